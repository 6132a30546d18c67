// The deaerator of a steam plant: it takes condensate returns and make-up
// water, heats them with steam to the saturation temperature of its operating
// pressure, stores the deaerated water and delivers it through 1 to 4 feed
// pumps (the type says how many) to the boilers. Each scenario record holds
// the flow share and the operating pressure the user enters, and the balance
// the calculation finds: condensate in, feedwater out, steam and make-up.
//
// Units: lb/h, gpm, psig, degF, Btu/h, ft, in, lb, hp, rpm; -998 marks a
// value that does not apply.
//
// Stored form (class id 0x1044), after the CComponent part:
//   version 9: the stored request's conditions as one block of up to 24
//   version 7-8: drive responsibility and the four drives
//   version 6: flags, the 32 types, safety factor, discharge flow, motor data,
//              starter responsibility, construction
//   version 5: old type with a pump count, disconnect responsibility
//   version 4: the stored request; electric feed pumps stored inside
//   version 3: emergency power and power responsibility
//   version 2: vertical lift and flow portion
//   version 0-1: old type, location, dimensions, control circuit
#pragma once

#include "components/drives/CVariableSpeedDrive.h"
#include "model/component/CComponent.h"
#include "model/selection/CAPISelectionModule.h"
#include "model/paths/CSteamPathInfo.h"
#include "model/values/CVoltPhase.h"
#include "plugins/common/SelectionRecords.h"

class CDeaerator : public CComponent {
    DECLARE_DYNAMIC(CDeaerator)

public:
    static constexpr WORD ClassId = 0x1044;
    static constexpr WORD CurrentVersion = 9;
    static constexpr int kDriveCount = 4;

    // A value with the status word the update records carry.
    struct CPair {
        double m_Value = 0.0;
        DWORD m_Status = 0;
    };

    struct CScenarioData {
        // --- stored ---
        double m_FlowPortion = 1.0;
        double m_EnteringPressure = 4.0;    // psig
        // --- computed ---
        CPair m_CondensateFlow[3];          // lb/h at Condensate In 1..3
        CSteamBackPressureInfo m_BackPressureInfo;
        CPair m_MakeUpTemperature {50.0, 0};
        CPair m_SystemMinBoilerFlow;
        CPair m_ComponentMinBoilerFlow;
        CPair m_SafetyMinBoilerFlow;
        double m_SystemMinBoilerLoad = 0.0; // Btu/h
        double m_ComponentMinBoilerLoad = 0.0;
        double m_SafetyMinBoilerLoad = 0.0;
        CPair m_SystemFlow;
        CPair m_ComponentCondensateFlow[3];
        CPair m_ComponentInputFlow;
        double m_ComponentInputVolumeFlow = 0.0;  // gpm
        CPair m_LiquidOutFlow;
        CPair m_ComponentOutputFlow;
        double m_ComponentOutputVolumeFlow = 0.0;
        CPair m_SteamFlow;
        CPair m_MakeUpFlow;
        double m_MakeUpVolumeFlow = 0.0;
        CPair m_LeavingPressure {-998.0, 0};
        double m_SystemBackPressure = 0.0;
        double m_TotalBackPressure = 0.0;
    };

    explicit CDeaerator(CProjectServices* project = nullptr);
    CDeaerator(CProjectServices* project, BYTE type);
    CDeaerator(const CDeaerator& other);
    CDeaerator& operator=(const CDeaerator& other);
    ~CDeaerator() override;

    bool operator!=(const CDeaerator& other) const;
    bool operator==(const CDeaerator& other) const { return !(*this != other); }

    void SetType(BYTE type);
    // Keeps type and manufacturer together after the manufacturer changed;
    // TRUE when the type changed.
    BOOL MatchTypeToManufacturer();
    BOOL ValidateManufacturer();
    int GetPumpCount() const;
    BOOL IsSelectionCondition(int scenario) const;
    int GetScenarioRecordCount() const { return static_cast<int>(m_ScenarioDataArray.GetSize()); }
    CScenarioData& GetScenarioData(int i) { return m_ScenarioDataArray[i]; }
    // The balance of one scenario from the liquid enthalpy at the entering
    // pressure, the vapour enthalpy of the steam and the liquid enthalpy at
    // 0 psig (Btu/lb), each with its status word.
    void CalculateScenario(int scenario, double hf, DWORD hfStatus, double hg, DWORD hgStatus, double hf0);
    void UpdateCostLine();

    // --- overrides -----------------------------------------------------------------------------
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL IsDeletable() override { return m_FloorPlan == 0; }
    void SetProject(CProjectServices* project) override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    void InitScenarioData(int scenario, BOOL reset) override;
    CString GetTypeName() override { return "Deaerator"; }
    void PrepareCalculation() override;
    void Calculate() override;
    void FinishCalculation() override;
    void UpdateCostData() override;
    CString GetTypeAbbreviation() override;
    CString* GetLocationTextAddress() override { return &m_Location; }
    int GetConnectionCount() override { return 6; }
    void NameConnectPoint(int index) override;
    CComponent* Clone() const override { return new CDeaerator(*this); }
    void CopyFrom(const CComponent& other) override;
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;
    CVariableSpeedDrive* GetVariableSpeedDrive(int index) override;
    CString GetPumpIdentification(int index) override;
    WORD GetShapeId(const CComponent& drawn) override;
    void ConvertMotorSpeeds() override;
    BOOL IsOnEmergencyPower() override { return (m_EmergencyPower & 1) != 0; }
    BYTE GetPowerProvidedBy() override { return m_PowerBy; }
    void ResetControlPoints() override;
    void RefreshControlPoints() override;
    void GetControlPointTemplates(CMyArray<const CControlPointTemplate*>& templates) override;

    BOOL CanSelect() override { return TRUE; }
    void CheckSelectionInput() override;
    CString GetSelectionStatusMessage() override;
    BOOL NeedsReselection() override;
    BOOL SelectAutomatically(int mode, BOOL showProperties) override;
    int WriteRevitData(void* writer, void* record) override;
    const WORD* GetAnnotationFields() override;
    void AddAnnotationFields(CMyArray<WORD>& fields, BYTE group) override;
    void AddAnnotationField(WORD field, CAnnotationLineWriter& writer) override;

    void AddToEquipmentSchedule(CEquipmentSchedule* schedule) override;
    void FillEquipmentSchedulePage(CEquipmentSchedulePage* page) override;
    void AddToDetailedReport(CDetailedReport* report) override;
    void WriteDetailedReport(CDetailedReportSection* section) override;
    void AddToBillOfMaterials(CBillOfMaterials& bill) override;
    void AddToElectricalSchedule(CElectricalSchedule& schedule) override;
    void AddToStructuralSchedule(CStructuralSchedule& schedule) override;
    // On the electrical page the control circuit's supply comes first.
    void AddScheduleNotes(CSchedulePage* page, std::vector<int>& refs) override;

    // The scenario with the largest component input flow; the first on ties.
    int GetDesignScenario() const;
    void FillSelectionData(DeaeratorSelectionData& out) const;
    BOOL BuildSelectionList(std::vector<DeaeratorSpecificationData>& list, const DeaeratorSelectionData& request);
    BOOL ApplySpecification(const DeaeratorSpecificationData& candidate, const DeaeratorSelectionData& request,
                            BOOL recordUndo);

    // --- stored ---------------------------------------------------------------------------------
    BYTE m_Flags = 0;                     // 0x01 user motor supply, 0x02 select by motor speed
    BYTE m_Type = 9;
    CString m_Location;
    double m_SafetyFactor = 2.0;
    double m_AverageDischargeFlow = 0.0;  // gpm
    double m_VerticalLift = 0.0;          // ft
    double m_Length = 0.0;                // in
    double m_Width = 0.0;
    double m_Height = 0.0;
    double m_OperatingWeight = 0.0;       // lb
    double m_TankSize = 0.0;              // gal
    double m_PressureRating = 250.0;      // psig
    double m_MotorSize = 0.0;             // hp
    double m_MotorSpeed = 1750.0;         // rpm
    double m_MotorSpeedSelection = 1750.0;
    CVoltPhase m_MotorSupply {460, 3};
    CVoltPhase m_ControlCircuitSupply {120, 1};
    BYTE m_EmergencyPower = 0;
    BYTE m_PowerBy = 1;
    BYTE m_StarterBy = 1;
    BYTE m_DisconnectBy = 1;
    BYTE m_VSDBy = 0;
    CVariableSpeedDrive m_DriveArray[kDriveCount];
    BYTE m_Construction = 6;
    BYTE m_ConstructionSelection = 0;
    // The request of the present model: count (0), type (1), maximum system
    // pressure (584), the two option bytes (592, 593) and per condition the
    // flow, load and back pressure at 8, 200 and 392.
    alignas(8) BYTE m_SelectionData[600] {};
    CMyArray<CScenarioData> m_ScenarioDataArray;

    // --- computed ------------------------------------------------------------------------------------
    double m_MaxSystemPressure = -998.0;      // psig
    double m_AverageDischargeMassFlow = 0.0;  // lb/h
    double m_VerticalLiftPressure = 0.0;      // psi

private:
    void InitDefaults();
    void CopyMembers(const CDeaerator& other);
    void AttachDrives();
    void ReadStored(CArchive& ar, COrvaneFile* file, WORD version);
    double* ConditionValue(int offset, int condition);
};

CString GetDeaeratorTypeText(BYTE type, BOOL shortForm);
CString GetDeaeratorConstructionText(BYTE code, BOOL allForZero);
// Manufacturer code of a type: 8 (Hurst) for 24-27, 11 (Cleaver-Brooks) for 28-31, else 0.
WORD GetDeaeratorManufacturerOfType(BYTE type);
const WORD* GetDeaeratorManufacturerList();   // 11, 8, 0, 0xFFFF
// The type that fits a manufacturer (the coupling of the type page).
BYTE MatchDeaeratorTypeToManufacturer(BYTE type, WORD maker);

// Equal count, type, option bytes and pressure; per condition the three
// values within 0.01.
BOOL IsEqualDeaeratorSelectionData(const DeaeratorSelectionData& a, const DeaeratorSelectionData& b);
inline BOOL IsSameSelectionData(const DeaeratorSelectionData& a, const DeaeratorSelectionData& b)
{
    return IsEqualDeaeratorSelectionData(a, b);
}
// Maker 8 has "Hurst/Deaerator 4.so", maker 11 "Cleaver-Brooks/Deaerator 4.so"; any other none.
std::vector<CString> GetDeaeratorPluginPaths(WORD maker);
// With bySpeed the candidate nearest the wanted motor speed; then (or
// otherwise) the smallest motor, then the smallest discharge flow, then the
// smallest tank; the earlier on a full tie. -1 for none.
int ChooseDeaeratorCandidate(const std::vector<DeaeratorSpecificationData>& list, BOOL bySpeed, double wantedSpeed);

class CAPISelectionDeaerator
    : public CAPISelectionModule<CDeaerator, DeaeratorSelectionData, DeaeratorSpecificationData>
{
public:
    using CAPISelectionModule::CAPISelectionModule;
    BYTE GetInterfaceVersion() const override { return 4; }
    const char* GetTypeKey() const override { return "Deaerator"; }
};
