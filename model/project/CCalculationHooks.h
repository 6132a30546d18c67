// What the update dispatcher, the calculation driver and the steps after
// loading ask of component kinds beyond the component base: the type of a
// relief valve, the equipment a pump or a control valve serves, and the air
// side of an airflow control valve. A kind implements the interface beside
// its component base; the project finds it by dynamic cast, so a kind that
// does not implement it is simply left alone.
#pragma once

#include "platform/Types.h"

class CComponent;

class IReliefValveKind {
public:
    virtual ~IReliefValveKind() = default;
    // The relief-valve type byte; types 0, 1, 5 and 6 protect a closed
    // hydronic or domestic network.
    virtual BYTE GetReliefValveType() const = 0;
    // The medium byte; media 0 and 2 are the liquids a steam trap's
    // modulating valve question looks for.
    virtual BYTE GetReliefValveMedium() const = 0;
};

// 2-way control valves: their control type, 1 modulating.
class IControlValveMode {
public:
    virtual ~IControlValveMode() = default;
    virtual BYTE GetControlType() const = 0;
};

// Air units (fans, fan coils, fluid-to-air heat pumps, VRF indoor units,
// terminal units, unit heaters and their groups): the stored kind byte of
// the unit; 6 is an exhaust unit.
class IAirUnitKind {
public:
    virtual ~IAirUnitKind() = default;
    virtual BYTE GetAirUnitKind() const = 0;
};

// Pumps and control valves that remember the equipment they serve.
class IServedEquipmentLink {
public:
    virtual ~IServedEquipmentLink() = default;
    // The option bits that ask for the link (a pump's option word; a valve's
    // option byte, a 3-way valve's second option byte).
    virtual DWORD GetServedEquipmentOptions() const = 0;
    // The equipment found and its connect point (-1 when the search gives
    // none); a multiple-purpose valve receives its serving pump.
    virtual void SetServedEquipment(CComponent* equipment, int point) = 0;
};

class IAirflowValveSide {
public:
    virtual ~IAirflowValveSide() = default;
    // 0 not set yet, else the side of the air path the valve sits on.
    virtual BYTE GetAirSide() const = 0;
    virtual void SetAirSide(BYTE side) = 0;
};

// Pipes that keep the number of joints their cutting from stock lengths
// needs (the pipe-unit passes write it).
class IPipeJointCount {
public:
    virtual ~IPipeJointCount() = default;
    virtual int GetJointCount() const = 0;
    virtual void SetJointCount(int joints) = 0;
};

// Hydronic tees: whether the tee splits the branch it sits on in a scenario
// (the loop temperature walk does not look past such a tee).
class ITeeSplitBranch {
public:
    virtual ~ITeeSplitBranch() = default;
    virtual BOOL IsSplitBranch(int scenario) const = 0;
};

// Components read from files that still carry the retired redundant
// setting (a second, identical unit): loading adds the second unit as a
// component of its own.
class IRedundantComponent {
public:
    virtual ~IRedundantComponent() = default;
    virtual BOOL HasRedundantSetting() const = 0;
};
