// The air vent: a small valve on one hydronic connection at a high point of a
// loop (or on top of an air separator) that lets air out of the system.
// Automatic and manual vents are generic; the disc and float vents of Kavo
// are selected through the maker's plug-in by the loop's maximum system
// pressure. The vent keeps no per-scenario record and carries no flow.
//
// Units: in, psi.
//
// Stored form (class id 0x1060), after the CComponent part:
//   version 1: type, location, length, width, height, fitting size, pressure
//              rating, the stored request (count and type bytes, pressure)
//   version 0: an option byte (bit 0x02: manual) and a spare byte, location,
//              length, width, height, a dropped double, fitting size, a
//              dropped byte, pressure rating
#pragma once

#include "model/component/CComponent.h"
#include "model/selection/CAPISelectionModule.h"
#include "plugins/common/SelectionRecords.h"

#include <vector>

enum : BYTE {
    AIR_VENT_AUTOMATIC = 0,
    AIR_VENT_MANUAL = 1,
};

class CAirVent : public CComponent {
    DECLARE_DYNAMIC(CAirVent)

public:
    static constexpr WORD ClassId = 0x1060;
    static constexpr WORD CurrentVersion = 1;

    explicit CAirVent(CProjectServices* project = nullptr);
    CAirVent(CProjectServices* project, BYTE type);
    CAirVent(const CAirVent& other);
    CAirVent& operator=(const CAirVent& other);
    ~CAirVent() override;

    // Differs in the component part, an input or the stored request; the
    // fetched system pressure is not compared.
    BOOL IsDifferentVent(const CAirVent& other) const;

    // Sets the type and the maker that offers it.
    void SetType(BYTE type);
    // A maker outside the list becomes 0; TRUE when it changed.
    BOOL EnsureValidManufacturer();
    // Moves the type into the current maker's range; TRUE when it changed.
    BOOL AdjustTypeToManufacturer();
    void UpdateCostLine();

    void FillSelectionData(AirVentSelectionData& out) const;
    BOOL CollectSelectionResults(std::vector<AirVentSpecificationData>& list, const AirVentSelectionData& request);
    BOOL ApplySelection(const AirVentSpecificationData& candidate, const AirVentSelectionData& request,
                        BOOL recordUndo);

    // --- overrides -----------------------------------------------------------------------------
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL IsDeletable() override { return m_FloorPlan == 0; }
    CString GetTypeName() override { return "Air Vent"; }
    CString GetTypeAbbreviation() override;
    void FinishCalculation() override;
    void UpdateCostData() override;
    CString* GetLocationTextAddress() override { return &m_Location; }
    int GetConnectionCount() override { return 1; }
    void NameConnectPoint(int index) override;
    CComponent* Clone() const override { return new CAirVent(*this); }
    void CopyFrom(const CComponent& other) override;
    BOOL IsMajorEquipment() override { return FALSE; }
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;
    WORD GetShapeId(const CComponent& drawn) override;
    BOOL AutoOrientsOnInsert() override { return TRUE; }

    void AddToEquipmentSchedule(CEquipmentSchedule* schedule) override;
    void FillEquipmentSchedulePage(CEquipmentSchedulePage* page) override;
    void AddToDetailedReport(CDetailedReport* report) override;
    void WriteDetailedReport(CDetailedReportSection* section) override;
    void AddToBillOfMaterials(CBillOfMaterials& bill) override;
    void AddToStructuralSchedule(CStructuralSchedule& schedule) override;

    BOOL CanSelect() override { return m_Type != AIR_VENT_AUTOMATIC && m_Type != AIR_VENT_MANUAL; }
    void CheckSelectionInput() override;
    BOOL NeedsReselection() override;
    BOOL SelectAutomatically(int mode, BOOL showProperties) override;
    CString GetSelectionStatusMessage() override;
    int WriteRevitData(void* writer, void* record) override;

    // --- stored ---------------------------------------------------------------------------------
    BYTE m_Type = AIR_VENT_AUTOMATIC;
    CString m_Location;
    double m_Length = 0.0;            // in, of the selected model
    double m_Width = 0.0;
    double m_Height = 0.0;
    double m_FittingSize = 0.75;      // in, NPT
    double m_PressureRating = 150.0;  // psi
    AirVentSelectionData m_SelectionInput {};

    // --- computed ------------------------------------------------------------------------------------
    double m_MaxSystemPressure = 0.0;  // psi at the vent

private:
    void InitDefaults();
    void CopyMembers(const CAirVent& other);
};

CString GetAirVentTypeString(BYTE type, BOOL shortForm);
// Maker codes ended by 0xFFFF: 1 (Kavo) and 0 (none).
const WORD* GetAirVentManufacturerList();
// Vent types of a maker, ended by 0xFF.
const BYTE* GetAirVentTypeList(WORD maker);
// The first maker whose list holds the type; 0xFFFF when none does.
WORD FindAirVentManufacturer(BYTE type);
WORD ValidateAirVentManufacturer(WORD maker);
BYTE GetAirVentTypeForManufacturer(BYTE type, WORD maker);

// Equal count and type bytes and exactly equal pressure.
BOOL IsSameAirVentSelectionData(const AirVentSelectionData& a, const AirVentSelectionData& b);
inline BOOL IsSameSelectionData(const AirVentSelectionData& a, const AirVentSelectionData& b)
{
    return IsSameAirVentSelectionData(a, b);
}
// Maker 1 (Kavo) has "Kavo/Air Vent 0.so"; any other none.
std::vector<CString> GetAirVentPluginPaths(WORD maker);

class CAPISelectionAirVent : public CAPISelectionModule<CAirVent, AirVentSelectionData, AirVentSpecificationData> {
public:
    using CAPISelectionModule::CAPISelectionModule;
    BYTE GetInterfaceVersion() const override { return 0; }
    const char* GetTypeKey() const override { return "AirVent"; }
};
