// Where equipment writes its data for the Revit link: each call appends one
// Data element (or, for the dual forms, one per unit system shown) under a
// numeric type id. Kinds call it from CEquipment::WriteRevitData, whose
// writer argument is one of these; the link implements it over its reply.
//
// Type ids 65536 to 131071 are kind markers: a kind writes "Yes" under its
// own marker first, which groups associated components when the link folds
// them into their host.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

class CFluid;
class CVoltPhase;

class CRevitDataWriter {
public:
    virtual ~CRevitDataWriter() = default;

    virtual void AddKindMarker(int typeId) = 0;
    // The "EquipmentDesc" and "ID" elements, then the description as data 1.
    virtual void AddEquipmentDesc(const CString& description, const CString& identification) = 0;
    virtual void AddText(int typeId, bool hasValue, const CString& text) = 0;
    virtual void AddYesNo(int typeId, bool hasValue, bool answer) = 0;
    virtual void AddUInt(int typeId, bool hasValue, unsigned long value) = 0;
    // A number 0 is written without text.
    virtual void AddUIntIfNonZero(int typeId, bool flag, unsigned long value) = 0;
    // Values with the unit of a quantity code; the optional forms write no
    // text for the quantity's not-set value, the dual forms a second element
    // in the secondary unit system when the project shows dual units.
    virtual void AddUnitValue(int typeId, bool hasValue, int quantity, double value, BYTE option) = 0;
    virtual void AddOptionalUnitValue(int typeId, bool hasValue, int quantity, double value, BYTE option) = 0;
    virtual void AddDualUnitValue(int primaryId, int secondaryId, bool hasValue, int quantity, double value,
                                  BYTE option) = 0;
    virtual void AddOptionalDualUnitValue(int primaryId, int secondaryId, bool hasValue, int quantity, double value,
                                          BYTE option) = 0;
    // The distinct formatted values joined by one blank.
    virtual void AddDualUnitValues(int primaryId, int secondaryId, bool hasValue, int quantity,
                                   const std::vector<double>& values, BYTE option) = 0;
    virtual void AddFluid(int typeId, bool hasValue, const CFluid& fluid) = 0;
    virtual void AddVoltPhase(int typeId, bool hasValue, const CVoltPhase& supply) = 0;
    virtual void AddVoltPhases(int typeId, bool hasValue, const std::vector<CVoltPhase>& supplies) = 0;
};

// The writer argument of CEquipment::WriteRevitData is always one of these.
inline CRevitDataWriter* AsRevitDataWriter(void* writer) { return static_cast<CRevitDataWriter*>(writer); }
