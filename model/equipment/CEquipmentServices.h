// What equipment asks of its project beyond what every placed object asks
// (CProjectServices). The project implements both interfaces; an equipment
// reaches this one through its project pointer, and without it (outside a
// project, or a stand-in project that does not offer it) gets the neutral
// answers below.
#pragma once

#include "platform/Types.h"

class CProjectServices;
class CUpdateInfo;

class CEquipmentServices {
public:
    virtual ~CEquipmentServices() = default;

    // The project's control-point option: signal types shown as the device
    // sees them.
    virtual BYTE GetControlPointOption() const { return 0; }
    // TRUE while the project calculates only its active scenario.
    virtual BOOL IsSingleScenarioMode() const { return FALSE; }
    virtual int GetActiveScenario() const { return 0; }
    // Takes ownership of an update record and queues it; a project without a
    // queue deletes it.
    virtual void PostUpdateInfo(CUpdateInfo* info);
};

// The equipment services of a project, or null.
CEquipmentServices* GetEquipmentServices(CProjectServices* project);
