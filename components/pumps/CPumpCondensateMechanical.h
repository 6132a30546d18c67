// The pressure-powered (mechanical) condensate pump of a steam system: a
// receiver that fills with condensate by gravity through its condensate inlet
// and is emptied through its liquid outlet by motive steam, the spent motive
// steam leaving through the exhaust. It has no motor. Each scenario record
// holds the entered pressures and what the calculation found: flows through
// the four connections, motive steam use, the back pressure to pump against,
// entering and leaving pressures and temperatures.
//
// Stored values are inch-pound: flows lb/h (mass) or gpm, pressures psig or
// psi, lengths in, lift ft, volumes gal. -998 marks a value that does not
// apply, -999 one that is not set.
//
// Stored form (class id 0x1042), after the CComponent part:
//   version 4: the selection input's condition rows as one block of up to 24
//              after the scenario records
//   version 2-3: system inlet flow, motive pressure and system back pressure
//              per scenario; the condition rows inside each record
//   version 1: the other-pressure-drop label once, not per scenario
//   version 0: the label per scenario; types of the first catalogue
#pragma once

#include "model/component/CComponent.h"
#include "model/paths/CSteamPathInfo.h"
#include "model/selection/CAPISelectionModule.h"
#include "plugins/common/SelectionRecords.h"

#include <vector>

class CPumpCondensateMechanical;

// Equal when the count, type, construction, maximum system pressure and
// filling head are equal and, per condition, the flows within 0.01 lb/h and
// the three pressures exactly.
BOOL IsSamePumpCondensateMechanicalSelectionData(const PumpCondensateMechanicalSelectionData& a,
                                                const PumpCondensateMechanicalSelectionData& b);
inline BOOL IsSameSelectionData(const PumpCondensateMechanicalSelectionData& a,
                                const PumpCondensateMechanicalSelectionData& b)
{
    return IsSamePumpCondensateMechanicalSelectionData(a, b);
}

class CAPISelectionPumpCondensateMechanical
    : public CAPISelectionModule<CPumpCondensateMechanical, PumpCondensateMechanicalSelectionData,
                                 PumpCondensateMechanicalSpecificationData> {
public:
    using CAPISelectionModule::CAPISelectionModule;
    BYTE GetInterfaceVersion() const override { return 2; }
    const char* GetTypeKey() const override { return "PumpCondensateMechanical"; }
};

// The plug-in files of a manufacturer code: code 5 has "Spirax Sarco/Pump,
// Condensate, Mechanical 2.so" under the selection folder; other codes none.
std::vector<CString> GetPumpCondensateMechanicalPluginPaths(WORD manufacturerCode);

class CPumpCondensateMechanical : public CComponent {
    DECLARE_DYNAMIC(CPumpCondensateMechanical)

public:
    static constexpr WORD ClassId = 0x1042;
    static constexpr WORD CurrentVersion = 4;
    static constexpr int RegistryRow = 103;

    struct CScenarioData {
        // --- stored ---
        double m_FlowPortion = 1.0;
        double m_MotivePressure = 80.0;
        double m_SystemBackPressure = 0.0;
        double m_ComponentPressureDrop = 0.5;
        double m_OtherPressureDrop = 0.0;
        double m_SystemInletFlow = 0.0;
        int m_SystemInletFlowStatus = 0;
        // --- computed ---
        double m_ComponentInletFlow = 0.0;
        int m_ComponentInletFlowStatus = 0;
        double m_MaxOperatingPressure = -998.0;
        double m_EnteringPressure = -998.0;
        int m_EnteringPressureStatus = 0;
        double m_EnteringTemperature = -999.0;
        double m_LeavingTemperature = -999.0;
        int m_LeavingTemperatureStatus = 0;
        CSteamBackPressureInfo m_BackPressureInfo;
        double m_ComponentInletFlowVolume = 0.0;
        double m_SystemOutletFlow = 0.0;
        int m_SystemOutletFlowStatus = 0;
        double m_ComponentOutletFlow = 0.0;
        int m_ComponentOutletFlowStatus = 0;
        double m_ComponentOutletFlowVolume = 0.0;
        double m_SystemMotiveFlow = 0.0;
        int m_SystemMotiveFlowStatus = 0;
        double m_ComponentMotiveFlow = 0.0;
        int m_ComponentMotiveFlowStatus = 0;
        double m_LeavingPressure = -998.0;
        int m_LeavingPressureStatus = 0;
        double m_TemperatureChange = 0.0;
        double m_ComponentTotalPressureDrop = 0.0;
        double m_TotalBackPressure = 0.0;
    };

    explicit CPumpCondensateMechanical(CProjectServices* project = nullptr);
    CPumpCondensateMechanical(CProjectServices* project, BYTE type);
    CPumpCondensateMechanical(const CPumpCondensateMechanical& other);
    CPumpCondensateMechanical& operator=(const CPumpCondensateMechanical& other);
    ~CPumpCondensateMechanical() override;

    bool operator!=(const CPumpCondensateMechanical& other) const;

    void SetType(BYTE type);
    BYTE GetType() const { return m_Type; }
    BOOL MatchTypeToManufacturer();
    int GetScenarioRecordCount() const { return static_cast<int>(m_ScenarioDataArray.GetSize()); }
    CScenarioData& GetScenarioData(int i) { return m_ScenarioDataArray[i]; }
    const CScenarioData& GetScenarioData(int i) const { return m_ScenarioDataArray[i]; }
    const PumpCondensateMechanicalSelectionData& GetSelectionInput() const { return m_SelectionInput; }

    // --- calculation ---
    void CalcFlows(int scenario);
    void CalcPressures(int scenario);
    double GetMaxOperatingPressure(int scenario) const;
    BOOL HasInletFlow(int scenario) const;
    int GetDesignScenario() const;

    // --- selection ---
    void FillSelectionData(PumpCondensateMechanicalSelectionData& out) const;
    BOOL BuildSelectionList(std::vector<PumpCondensateMechanicalSpecificationData>& list,
                            const PumpCondensateMechanicalSelectionData& request);
    BOOL ApplySelection(const PumpCondensateMechanicalSpecificationData* candidate,
                        const PumpCondensateMechanicalSelectionData& request, BOOL recordUndo);

    // --- overrides ---
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL IsDeletable() override { return m_FloorPlan == 0; }
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    void InitScenarioData(int scenario, BOOL reset) override;
    CString GetTypeName() override { return "Pump, Condensate, Mechanical"; }
    CString* GetLocationTextAddress() override { return &m_Location; }
    void PrepareNetworkTrace() override;
    void PrepareCalculation() override;
    void Calculate() override;
    void FinishCalculation() override;
    void OnUpdateCode(DWORD updateCode, int scenario) override;
    int GetConnectionCount() override { return 4; }
    void NameConnectPoint(int index) override;
    CComponent* Clone() const override { return new CPumpCondensateMechanical(*this); }
    void CopyFrom(const CComponent& other) override;
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;
    WORD GetShapeId(const CComponent& drawn) override;

    // --- output ---
    CString GetTypeAbbreviation() override;
    void UpdateCostData() override;
    void ResetControlPoints() override;
    void RefreshControlPoints() override;
    void GetControlPointTemplates(CMyArray<const CControlPointTemplate*>& templates) override;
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

    // Stored members, in stored order.
    BYTE m_UseMaxFillingHead = 0;
    BYTE m_Type = 2;
    CString m_Location;
    double m_AverageDischargeFlow = 90.0;  // gpm
    double m_DischargePerCycle = 9.0;      // gal
    CString m_OtherPressureDropLabel;
    double m_VerticalLift = 0.0;  // ft
    double m_Length = 0.0;
    double m_Width = 0.0;
    double m_Height = 0.0;
    double m_OperatingWeight = 0.0;
    double m_ConnectionCondensateIn = 0.0;
    double m_ConnectionCondensateOut = 0.0;
    double m_ConnectionMotive = 0.0;
    double m_ConnectionExhaust = 0.0;
    BYTE m_BodyConstruction = 7;
    double m_MinFillingHead = 12.0;
    double m_PressureRating = 250.0;
    BYTE m_SelectionBodyConstruction = 0;
    double m_MaxFillingHead = 39.0;
    PumpCondensateMechanicalSelectionData m_SelectionInput{};
    // Rebuilt by every calculation.
    BYTE m_InletFlowFromNetwork = 0;
    BYTE m_MotivePressureFromNetwork = 0;
    BYTE m_BackPressurePathPresent = 0;
    BYTE m_InletMedium = 0;
    int m_InletMediumStatus = 0;
    double m_PipeSizeCondensateIn = 0.0;
    double m_PipeSizeCondensateOut = 0.0;
    double m_PipeSizeMotive = 0.0;
    double m_PipeSizeExhaust = 0.0;
    double m_MaxSystemPressure = -998.0;
    double m_AverageDischargeFlowMass = 0.0;  // lb/h
    double m_VerticalLiftPressure = 0.0;      // psi
    double m_CycleVolume = 0.0;               // gal
    int m_CycleVolumeStatus = 0;
    CMyArray<CScenarioData> m_ScenarioDataArray;

private:
    void InitDefaults();
    void CopyPump(const CPumpCondensateMechanical& other);
};

// --- option tables ---
CString GetPumpCondensateMechanicalTypeText(BYTE type, BOOL shortForm);
CString GetPumpCondensateMechanicalConstructionText(BYTE code, BOOL anyForZero);
// The first offered manufacturer (5, then 0) whose types hold the type;
// 0xFFFF when none.
WORD GetPumpCondensateMechanicalManufacturerOfType(BYTE type);
// The index of the candidate the kind takes: the smallest average discharge
// flow, then condensate-in, then condensate-out connection; -1 for none.
int ChoosePumpCondensateMechanicalCandidate(const std::vector<PumpCondensateMechanicalSpecificationData>& list);

BOOL RegisterPumpCondensateMechanicalKind();
