// The flash vessel of a steam system: condensate at a higher pressure enters,
// part of it flashes to steam at the lower pressure held in the vessel, the
// flash steam and the remaining condensate leave through their own outlets.
// Each scenario record holds the entering and leaving pressures and the
// condensate flow (entered, or taken from the network when it answers them)
// and what the calculation found: the flash fraction and both outlet flows.
//
// Units: lb/h, psig, in, lb; -998 marks a value that does not apply.
//
// Stored form (class id 0x1049), after the CComponent part:
//   version 3: the stored request's rows as one block of up to 24 after the
//              scenario records
//   version 1-2: type, model data, request head, per-scenario flows and
//              pressures, each followed by that scenario's request row
//   version 0: option flags (bit 0x04: leaving at 0 psig), location, model
//              data; the flash steam outlet was connection 1
#pragma once

#include "model/component/CComponent.h"
#include "model/selection/CAPISelectionModule.h"
#include "plugins/common/SelectionRecords.h"

#include <vector>

enum : BYTE {
    FLASH_TYPE_OTHER = 0,
    FLASH_TYPE_BASIC = 1,
    FLASH_TYPE_RECOVERY = 2,
};

class CFlashVessel : public CComponent {
    DECLARE_DYNAMIC(CFlashVessel)

public:
    static constexpr WORD ClassId = 0x1049;
    static constexpr WORD CurrentVersion = 3;

    struct CScenarioData {
        // --- stored ---
        double m_EnteringPressure = 30.0;       // psig
        double m_LeavingPressure = 5.0;         // psig
        double m_CondensateFlow = 0.0;          // lb/h
        // --- computed ---
        double m_MaxOperatingPressure = -998.0; // psig, from the steam system
        DWORD m_EnteringPressureStatus = 0;
        DWORD m_CondensateFlowStatus = 0;
        double m_FlashFraction = 0.0;
        DWORD m_FlashFractionStatus = 0;
        double m_FlashSteamFlow = 0.0;          // lb/h
        DWORD m_FlashSteamFlowStatus = 0;
        double m_CondensateOutletFlow = 0.0;    // lb/h
        DWORD m_CondensateOutletFlowStatus = 0;
    };

    explicit CFlashVessel(CProjectServices* project = nullptr);
    CFlashVessel(CProjectServices* project, BYTE type);
    CFlashVessel(const CFlashVessel& other);
    CFlashVessel& operator=(const CFlashVessel& other);
    ~CFlashVessel() override;

    bool operator!=(const CFlashVessel& other) const;
    bool operator==(const CFlashVessel& other) const { return !(*this != other); }

    BOOL MatchTypeToManufacturer();
    void CalcFlash(int scenario);
    double GetMaxOperatingPressure(int scenario) const;
    BOOL HasFlashSteamFlow(int scenario) const;
    int GetDesignScenario() const;
    int GetScenarioRecordCount() const { return static_cast<int>(m_ScenarioDataArray.GetSize()); }
    CScenarioData& GetScenarioData(int i) { return m_ScenarioDataArray[i]; }
    void UpdateCostLine();

    void FillSelectionData(FlashVesselSelectionData& out) const;
    BOOL BuildSelectionList(std::vector<FlashVesselSpecificationData>& list, const FlashVesselSelectionData& request);
    BOOL ApplySelection(const FlashVesselSpecificationData& candidate, const FlashVesselSelectionData& request,
                        BOOL recordUndo);

    // --- overrides -----------------------------------------------------------------------------
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL IsDeletable() override { return m_FloorPlan == 0; }
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    CString GetTypeName() override { return "Flash Vessel"; }
    void PrepareNetworkTrace() override;
    void PrepareCalculation() override;
    void Calculate() override;
    void FinishCalculation() override;
    void UpdateCostData() override;
    CString GetTypeAbbreviation() override;
    CString* GetLocationTextAddress() override { return &m_Location; }
    int GetConnectionCount() override { return 4; }
    void NameConnectPoint(int index) override;
    CComponent* Clone() const override { return new CFlashVessel(*this); }
    void CopyFrom(const CComponent& other) override;
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;
    WORD GetShapeId(const CComponent& drawn) override;
    int MapStoredConnectionIndex(int index, COrvaneFile* file) override;

    void AddToEquipmentSchedule(CEquipmentSchedule* schedule) override;
    void FillEquipmentSchedulePage(CEquipmentSchedulePage* page) override;
    void AddToDetailedReport(CDetailedReport* report) override;
    void WriteDetailedReport(CDetailedReportSection* section) override;
    void AddToBillOfMaterials(CBillOfMaterials& bill) override;
    void AddToStructuralSchedule(CStructuralSchedule& schedule) override;

    BOOL CanSelect() override { return TRUE; }
    void CheckSelectionInput() override;
    BOOL NeedsReselection() override;
    BOOL SelectAutomatically(int mode, BOOL showProperties) override;
    CString GetSelectionStatusMessage() override;
    int WriteRevitData(void* writer, void* record) override;

    // --- stored ---------------------------------------------------------------------------------
    BYTE m_Type = FLASH_TYPE_RECOVERY;
    CString m_Location;
    double m_Diameter = 0.0;          // in
    double m_Height = 0.0;            // in
    double m_Weight = 0.0;            // lb
    double m_PressureRating = 250.0;  // psig
    FlashVesselSelectionData m_SelectionData {};
    CMyArray<CScenarioData> m_ScenarioDataArray;

    // --- computed ------------------------------------------------------------------------------------
    BYTE m_CondensateFlowFromNetwork = 0;
    BYTE m_EnteringPressureFromNetwork = 0;
    double m_MaxSystemPressure = -998.0;  // psig

private:
    void InitDefaults();
    void CopyMembers(const CFlashVessel& other);
};

CString GetFlashVesselTypeText(BYTE type, BOOL shortForm);
const WORD* GetFlashVesselManufacturerList();             // 5, 0, 0xFFFF
const BYTE* GetFlashVesselManufacturerTypeList(WORD maker);
WORD GetFlashVesselManufacturerOfType(BYTE type);         // 0xFFFF when none offers it

// The share of the entering condensate that flashes, from the liquid
// enthalpies at the entering and leaving pressures and the latent heat at the
// leaving pressure (Btu/lb): 0 when nothing flashes, else at least 0.01 and
// rounded up to 0.001.
double CalcFlashFraction(double hfIn, double hfOut, double hfg);

BOOL IsSameFlashVesselSelectionData(const FlashVesselSelectionData& a, const FlashVesselSelectionData& b);
inline BOOL IsSameSelectionData(const FlashVesselSelectionData& a, const FlashVesselSelectionData& b)
{
    return IsSameFlashVesselSelectionData(a, b);
}
// Maker 5 (Spirax Sarco) has "Spirax Sarco/Flash Vessel 1.so"; any other none.
std::vector<CString> GetFlashVesselPluginPaths(WORD maker);
// The candidate with the smallest diameter (the earlier on a tie); -1 for none.
int ChooseFlashVesselCandidate(const std::vector<FlashVesselSpecificationData>& list);

class CAPISelectionFlashVessel
    : public CAPISelectionModule<CFlashVessel, FlashVesselSelectionData, FlashVesselSpecificationData>
{
public:
    using CAPISelectionModule::CAPISelectionModule;
    BYTE GetInterfaceVersion() const override { return 1; }
    const char* GetTypeKey() const override { return "FlashVessel"; }
};
