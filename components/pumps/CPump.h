// The pump of the schematic: a hydronic pump (chilled, heating or condenser
// water) or a domestic-water pump (recirculation or booster). Each scenario
// record holds the entered local losses and what the calculation found: the
// flow, the head of the critical circuit (hydronic) or the pressure the pump
// must add (domestic), and the values the selection sends to the pump
// catalogue. A hydronic pump of a known type is selected from the co-maker's
// catalogue through the pump plug-in.
//
// Stored values are inch-pound: flows gpm, heads ft, pressures psi,
// temperatures degF, powers hp, speeds rpm, sizes in. -998 marks a value that
// does not apply, -999 one that is not set.
//
// Stored form (class id 0x1012), after the CComponent part:
//   version 22: the location flag
//   version 21: the selection input's condition arrays as one block of up to
//               24 entries after the scenario records
//   version 19: domestic medium, recirculation flag, domestic local items and
//               their name, entered flow
//   version 18: the variable-speed drive
//   version 15-17: the remaining selection bytes, variable-speed control,
//               flanges, selection connection type
//   version 14: electrical responsibilities
//   version 12: flags as a WORD (this version alone keeps the other-item name
//               in every record)
//   version 11: cold start temperature
//   version 10: second flag byte, suction diffuser head loss item
//   version 9:  selection input out of the records, system pressure
//   version 7-8: diffuser models and diffuser selection bytes
//   version 6:  the 50 Hz selection byte
//   version 5:  percentages, three motor size methods
//   version 4:  Pairvane selection byte
//   version 3:  selection construction, motor size method, input count
//   version 2:  the current type numbering
//   version 1:  NPSHR, connection sizes, preferred speed, input per record
#pragma once

#include "model/project/IPumpDesignPoint.h"
#include "components/drives/CVariableSpeedDrive.h"
#include "model/component/CComponent.h"
#include "model/project/CCalculationHooks.h"
#include "model/paths/CDomesticPressureDropInfo.h"
#include "model/paths/CHydronicHeadInfo.h"
#include "model/selection/PumpSelection.h"
#include "model/values/CFluid.h"
#include "model/values/CVoltPhase.h"

#include <vector>

// Option bits of CPump::m_Flags.
enum : WORD {
    PF_USER_VOLTPHASE = 0x0001,
    PF_USER_FLUID = 0x0002,
    PF_PREFER_SPEED = 0x0004,
    PF_PAIRVANE = 0x0008,
    PF_DIFFUSER_SUCTION = 0x0010,
    PF_DIFFUSER_DISCHARGE = 0x0020,
    PF_DIFFUSER_SUCTION_GROOVED = 0x0040,
    PF_DIFFUSER_DISCHARGE_GROOVED = 0x0080,
    PF_COLD_START = 0x0100,
    PF_IFC = 0x0200,
    PF_THREE_SPEED = 0x0400,
    PF_PREFER_SERIES = 0x0800,
    PF_IGNORE_PARALLEL = 0x1000,
    PF_STOP_SERIES_PATH = 0x2000,
};

// Service of a pump (the connection medium codes).
enum : BYTE {
    PUMP_MEDIUM_HYDRONIC = 0,
    PUMP_MEDIUM_DOMESTIC = 18,
};

// Pump type codes.
enum : BYTE {
    PUMP_TYPE_OTHER = 0,
    PUMP_TYPE_CIRCULATOR = 8,
    PUMP_TYPE_DEEP_WELL = 15,
};

class CPump : public CComponent, public IPumpDesignPoint, public IServedEquipmentLink {
    DECLARE_DYNAMIC(CPump)

public:
    static constexpr WORD ClassId = 0x1012;
    static constexpr WORD CurrentVersion = 22;
    // The row of the component registry and the symbol source.
    static constexpr int RegistryRow = 102;

    struct CScenarioData {
        // --- stored ---
        double m_EnteredFlow = 0.0;
        double m_FlowPortion = 1.0;
        double m_BalancingValveHeadLoss = 0.0;
        double m_ControlValveHeadLoss = 0.0;
        double m_VenturiHeadLoss = 0.0;
        double m_MiscValvesHeadLoss = 4.0;
        double m_SuctionDiffuserHeadLoss = 0.0;
        double m_OtherHeadLoss = 0.0;
        double m_BalancingValvePressureDrop = 0.0;
        double m_ControlValvePressureDrop = 0.0;
        double m_VenturiPressureDrop = 0.0;
        double m_MiscValvesPressureDrop = 2.0;
        double m_SuctionDiffuserPressureDrop = 0.0;
        double m_OtherPressureDrop = 0.0;
        double m_ColdStartTemperature = 50.0;
        // --- computed ---
        double m_SystemFlow = 0.0;
        int m_SystemFlowStatus = 0;
        double m_MaxSystemTemperature = 0.0;
        double m_MinSystemTemperature = 0.0;
        CHydronicHeadInfo m_HeadInfo;
        CDomesticPressureDropInfo m_PressureDropInfo;
        double m_SpecificGravity = 0.0;
        double m_SuctionAvailablePressure = -998.0;
        int m_SuctionAvailablePressureStatus = 0;
        double m_DischargeRequiredPressure = -998.0;
        int m_DischargeRequiredPressureStatus = 0;
        double m_Flow = 0.0;
        int m_FlowStatus = 0;
        double m_FluidHeadLossFactor = 0.0;
        double m_ColdStartFactor = 0.0;
        double m_LocalHeadLoss = 0.0;
        double m_MajorComponentsHeadLoss = 0.0;
        double m_MinorComponentsHeadLoss = 0.0;
        double m_PipingHeadLoss = 0.0;
        double m_HeadLoss = 0.0;
        double m_LocalPressureDrop = 0.0;
        double m_LocalPressureDropTotal = 0.0;
        double m_MajorComponentsPressureDrop = 0.0;
        double m_MinorComponentsPressureDrop = 0.0;
        double m_PipingPressureDrop = 0.0;
        double m_RequiredPressureDeficiency = 0.0;
        double m_PressureDrop = 0.0;
        int m_PressureDropStatus = 0;
        double m_DischargeAvailablePressure = -998.0;
        int m_DischargeAvailablePressureStatus = 0;
        double m_SuctionRequiredPressure = -998.0;
        int m_SuctionRequiredPressureStatus = 0;

        // The fifteen stored members differ.
        bool StoredDiffers(const CScenarioData& o) const;
    };

    explicit CPump(CProjectServices* project = nullptr);
    CPump(CProjectServices* project, BYTE medium, BYTE type);
    CPump(const CPump& other);
    CPump& operator=(const CPump& other);
    ~CPump() override;

    // TRUE when the component part, a stored member, a record's stored
    // members or the stored selection input's condition entries differ.
    bool operator!=(const CPump& other) const;
    bool operator==(const CPump& other) const { return !(*this != other); }

    // --- construction helpers ------------------------------------------------------
    void InitDefaults();
    CScenarioData MakeDefaultScenario() const;
    void InitScenario(int scenario);
    void SetMedium(BYTE medium);
    void SetConnectPointMedium();
    void SetDefaultLocalLosses();
    void SetDiffuserLosses();
    void SetDiffusers(BOOL suction, BOOL discharge);
    void SetFlowPortion(double portion);
    // Makes the pump a Pairvane circulator with shut-off flanges. The object
    // it serves is found by the project after its next calculation.
    // Makes the pump a Pairvane circulator; a pump placed in a project finds
    // the object it serves at once, so that its callout names it.
    void MakePairvanePump();
    CProjectDispObj* GetServedObject() const { return m_ServedObject; }
    // The project's search after a calculation: a Pairvane pump keeps the
    // first object found.
    DWORD GetServedEquipmentOptions() const override { return m_Flags; }
    void SetServedEquipment(CComponent* equipment, int point) override { m_ServedObject = equipment; }

    // --- fields -----------------------------------------------------------------------
    WORD GetFlags() const { return m_Flags; }
    void SetFlags(WORD flags) { m_Flags = flags; }
    BOOL HasFlag(WORD bit) const { return (m_Flags & bit) != 0; }
    BYTE GetMedium() const { return m_Medium; }
    BOOL IsRecirculation() const { return m_IsRecirculation; }
    void SetRecirculation(BOOL r) { m_IsRecirculation = r ? TRUE : FALSE; }
    BYTE GetType() const { return m_Type; }
    void SetType(BYTE type) { m_Type = type; }
    int GetScenarioRecordCount() const { return static_cast<int>(m_ScenarioDataArray.GetSize()); }
    CScenarioData& GetScenarioData(int i) { return m_ScenarioDataArray[i]; }
    const CScenarioData& GetScenarioData(int i) const { return m_ScenarioDataArray[i]; }
    CVariableSpeedDrive& GetDrive() { return m_VariableSpeedDrive; }
    const PumpSelectionData& GetSelectionInput() const { return m_SelectionInput; }

    // --- calculation ----------------------------------------------------------------------
    void UpdateFlow(int scenario);
    void UpdateDomesticPressures(int scenario);
    void UpdateMotorSupply();
    void UpdateHostLocation();
    void SetDefaultColdStartTemperatures();
    int GetDesignScenario() const;
    double GetDesignFlow() const override;
    double GetDesignHead() const override;
    BOOL HasFlow(int scenario) const;

    // --- selection ------------------------------------------------------------------------
    void BuildSelectionInput(PumpSelectionData& out);
    BOOL RunSelection(std::vector<PumpSpecificationData>& list, const PumpSelectionData& request);
    // The index of the candidate the pump's rule picks; -1 for an empty list.
    int ChooseCandidate(const std::vector<PumpSpecificationData>& list) const;
    BOOL TakeCandidate(const PumpSpecificationData& candidate, const PumpSelectionData& request, BOOL recordUndo);
    void GetSelectedSpecificationData(PumpSpecificationData& out);
    void UpdateDriveFromSelection();

    // --- overrides --------------------------------------------------------------------------
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL IsDeletable() override;
    void SetProject(CProjectServices* project) override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    void InitScenarioData(int scenario, BOOL reset) override;
    CString GetTypeName() override { return "Pump"; }
    CString GetFullTypeName() override;
    void PrepareCalculation() override;
    void Calculate() override;
    void FinishCalculation() override;
    void OnUpdateCode(DWORD updateCode, int scenario) override;
    void GetAssociatedObjects(CObArray& objects) override;
    BOOL HasLocationFlag() override;
    BYTE GetLocationFlag() override;
    CString GetLocation() override;
    const BYTE* GetLocationFlagAddress() override;
    CString* GetLocationTextAddress() override { return &m_LocationText; }
    int GetConnectionCount() override { return 2; }
    void NameConnectPoint(int index) override;
    CComponent* Clone() const override { return new CPump(*this); }
    void CopyFrom(const CComponent& other) override;
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;
    CVariableSpeedDrive* GetVariableSpeedDrive(int) override { return &m_VariableSpeedDrive; }
    WORD GetShapeId(const CComponent& drawn) override;
    void ConvertMotorSpeeds() override;
    BOOL AutoOrientsOnInsert() override { return m_Type == PUMP_TYPE_CIRCULATOR; }
    BOOL IsOnEmergencyPower() override { return (m_ElectricalFlags & 1) != 0; }
    BYTE GetPowerProvidedBy() override { return m_PowerBy; }

    // --- output ---
    CString GetTypeAbbreviation() override;
    CString GetIdentification(int unit = -1) override;
    void UpdateCostData() override;
    void ResetControlPoints() override;
    void RefreshControlPoints() override;
    void GetControlPointTemplates(CMyArray<const CControlPointTemplate*>& templates) override;
    const WORD* GetAnnotationFields() override;
    void AddAnnotationFields(CMyArray<WORD>& fields, BYTE group) override;
    void AddAnnotationField(WORD field, CAnnotationLineWriter& writer) override;
    void AppendWebQueryParameters(CStringArray& pairs, BOOL withUnits) override;
    void AddToEquipmentSchedule(CEquipmentSchedule* schedule) override;
    void AddToDetailedReport(CDetailedReport* report) override;
    void WriteDetailedReport(CDetailedReportSection* section) override;
    void FillEquipmentSchedulePage(CEquipmentSchedulePage* page) override;
    void AddToBillOfMaterials(CBillOfMaterials& bill) override;
    void AddToElectricalSchedule(CElectricalSchedule& schedule) override;
    void AddToStructuralSchedule(CStructuralSchedule& schedule) override;
    void AddToControlsSchedule(CControlsSchedule& schedule) override;

    BOOL CanSelect() override;
    void CheckSelectionInput() override;
    BOOL NeedsReselection() override;
    BOOL SelectAutomatically(int mode, BOOL showProperties) override;
    CString GetSelectionStatusMessage() override;
    int WriteRevitData(void* writer, void* record) override;

    // Members are public to the pump's pages, schedules and tests, as the
    // other kinds keep theirs: the pump's rules live in its operations.
    WORD m_Flags = 0x1000;
    BYTE m_Medium = 0;
    BOOL m_IsRecirculation = FALSE;
    BYTE m_Type = 1;
    BYTE m_Construction = 1;
    BOOL m_LocationFlag = FALSE;
    CString m_LocationText;
    CFluid m_Fluid;
    double m_FluidVolume = 5.0;
    CString m_OtherHeadLossName;
    CString m_OtherPressureDropName;
    double m_MotorSize = 0.0;
    double m_BrakeHorsepower = 0.0;
    double m_MotorSpeed = 1750.0;
    CVoltPhase m_VoltPhase{460, 3};
    BYTE m_ElectricalFlags = 0;
    BYTE m_PowerBy = 1;
    BYTE m_StarterBy = 1;
    BYTE m_DisconnectBy = 1;
    BYTE m_VSDBy = 0;
    CVariableSpeedDrive m_VariableSpeedDrive;
    double m_Height = 0.0;
    double m_Width = 0.0;
    double m_Length = 0.0;
    double m_OperatingWeight = 0.0;
    double m_Efficiency = 0.7;
    double m_NPSHR = 0.0;
    double m_SuctionSize = 0.0;
    double m_DischargeSize = 0.0;
    CString m_SuctionDiffuserModelSuction;
    CString m_SuctionDiffuserModelDischarge;
    BYTE m_VariableSpeedControl = 0;
    BYTE m_FlangeType = 0;
    CString m_FlangeModel;
    BYTE m_ConnectionType = 1;
    double m_PreferredMotorSpeed = 1750.0;
    BYTE m_SelectionConstruction = 0;
    BYTE m_MotorSizeMethod = 1;
    BYTE m_SelectedMotorSizeMethod = 1;
    PumpSelectionData m_SelectionInput{};
    CString m_HostLocation;
    double m_SuctionPipeSize = 0.0;
    double m_DischargePipeSize = 0.0;
    double m_SystemPressure = 0.0;
    double m_RecirculationFlow = 0.0;
    int m_RecirculationFlowStatus = 0;
    CProjectDispObj* m_ServedObject = nullptr;  // not owned
    double m_EstimatedBrakeHorsepower = 0.0;
    // The heat source or sink that owns a hosted (well) pump; not owned.
    CComponent* m_HostHeatSourceSink = nullptr;
    CMyArray<CScenarioData> m_ScenarioDataArray;

private:
    void CopyPump(const CPump& other);
    void ReadStored(CArchive& ar, COrvaneFile* file, WORD version);
    void CalculateHydronic(CScenarioData& s);
    void CalculateDomestic(int scenario, CScenarioData& s);
    BOOL IsInProject() const;
    // The control-point table of the drive arrangement and model; null for none.
    const CControlPointTemplate* GetControlPointTable() const;
    void FillFlangeSchedulePage(CEquipmentSchedulePage* page);
    BOOL Is50Hz() const;
};

// --- option tables (texts and lists of the pump's pages and schedules) ----------------

// Long name (shortForm FALSE) or schedule name of a type; "" for unknown codes.
CString GetPumpTypeString(BYTE type, BOOL shortForm);
// 255-terminated type codes offered for a medium.
const BYTE* GetPumpTypeList(BYTE medium, BOOL isRecirculation);
// Construction name; code 0 reads "All" with anyForZero.
CString GetPumpConstructionString(BYTE code, BOOL anyForZero);
const BYTE* GetPumpConstructionList(BYTE medium);
const BYTE* GetPumpMediumList();
const BYTE* GetPumpConnectionTypeList();
BOOL PumpTypeAllowsSuctionSideDiffuser(BYTE type);
BOOL PumpTypeAllowsDischargeSideDiffuser(BYTE type);

// The index of the candidate a pump's rule picks from a list: the catalogue
// priority first, then (when a preferred speed is given, that is >= 0) the
// speed closest to it, the higher efficiency, the smaller motor sizes and
// brake horsepowers and the smaller NPSHR; the earlier candidate on a full
// tie. -1 for an empty list.
int ChoosePumpCandidate(const std::vector<PumpSpecificationData>& list, double preferredSpeed);

// The head of a hydronic record from its path groups and its fluid and cold
// start factors, ft.
double GetPumpHead(const CPump::CScenarioData& record);

// 1 when a catalogue model has an integral drive of the first group, 2 of
// the second group, 0 when it has none (by its model-code prefix).
int GetPumpIntegralDriveGroup(const CString& model);

// Registers the pump's row of the component registry.
BOOL RegisterPumpKind();
