#include "components/pumps/CPump.h"

#include "model/project/CProject.h"

#include "components/pumps/PumpFamily.h"
#include "data/symbols/ShapeRecords.h"
#include "model/component/CComponentServices.h"
#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/units/CUnitFormatter.h"
#include "platform/CArchive.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CPump, CComponent)

namespace {

// Long and schedule names of the types; only some types have a shorter
// schedule name.
struct SPumpTypeName {
    const char* longName;
    const char* shortName;  // null: the long name
};
constexpr SPumpTypeName kTypeNames[] = {
    {"Other", nullptr},
    {"Horizontal Frame-Mounted End-Suction", "Horiz Frame-Mount End-Suction"},
    {"Horizontal Close-Coupled End-Suction", "Horiz Close-Coupled End-Suction"},
    {"Vertical Close-Coupled Inline", nullptr},
    {"Sump", nullptr},
    {"Horizontal Inline", nullptr},
    {"Vertical Inline", nullptr},
    {"Horizontal Frame-Mounted Split-Case", "Horiz Frame-Mount Split-Case"},
    {"Circulator", nullptr},
    {"Horizontal Close-Coupled Inline", "Horiz Close-Coupled Inline"},
    {"Vertical Frame-Mounted Split-Case", "Vert Frame-Mount Split-Case"},
    {"Integral Variable Speed Drive", nullptr},
    {"Kavo, Tessaro", nullptr},
    {"Kavo, Selgrim", nullptr},
    {"Kavo, Brivo", nullptr},
    {"Deep Well Submersible", nullptr},
};

constexpr const char* kConstructionNames[] = {"Other", "Iron", "All Bronze", "Bronze Fitted", "Stainless Steel"};

constexpr BYTE kHydronicTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 255};
constexpr BYTE kDomesticTypes[] = {0, 3, 5, 6, 8, 9, 255};
constexpr BYTE kHydronicConstructions[] = {0, 1, 2, 3, 4, 255};
constexpr BYTE kDomesticConstructions[] = {0, 2, 3, 4, 255};
constexpr BYTE kMedia[] = {PUMP_MEDIUM_HYDRONIC, PUMP_MEDIUM_DOMESTIC, 255};
constexpr BYTE kConnectionTypes[] = {1, 5, 255};
constexpr BYTE kNone[] = {255};

// Types that took other codes before stored version 2.
BYTE RenumberVersion1Type(BYTE stored)
{
    switch (stored) {
    case 0: return 0;
    case 2: case 6: case 8: return 6;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    case 7: return 5;
    case 9: case 10: case 11: return 7;
    default: return 1;
    }
}

}  // namespace

// --- option tables ---------------------------------------------------------------------

CString GetPumpTypeString(BYTE type, BOOL shortForm)
{
    if (type >= std::size(kTypeNames))
        return CString();
    const SPumpTypeName& n = kTypeNames[type];
    return (shortForm && n.shortName) ? n.shortName : n.longName;
}

const BYTE* GetPumpTypeList(BYTE medium, BOOL)
{
    if (medium == PUMP_MEDIUM_HYDRONIC)
        return kHydronicTypes;
    if (medium == PUMP_MEDIUM_DOMESTIC)
        return kDomesticTypes;
    return kNone;
}

CString GetPumpConstructionString(BYTE code, BOOL anyForZero)
{
    if (code == 0 && anyForZero)
        return "All";
    return code < std::size(kConstructionNames) ? CString(kConstructionNames[code]) : CString();
}

const BYTE* GetPumpConstructionList(BYTE medium)
{
    if (medium == PUMP_MEDIUM_HYDRONIC)
        return kHydronicConstructions;
    if (medium == PUMP_MEDIUM_DOMESTIC)
        return kDomesticConstructions;
    return kNone;
}

const BYTE* GetPumpMediumList() { return kMedia; }
const BYTE* GetPumpConnectionTypeList() { return kConnectionTypes; }

BOOL PumpTypeAllowsSuctionSideDiffuser(BYTE type)
{
    return type <= 3 || type == 5 || type == 6 || type == 7 || type == 9;
}

BOOL PumpTypeAllowsDischargeSideDiffuser(BYTE type)
{
    return type == 3 || type == 5 || type == 6 || type == 7 || type == 9;
}

// --- per-scenario record ------------------------------------------------------------------

bool CPump::CScenarioData::StoredDiffers(const CScenarioData& o) const
{
    return m_EnteredFlow != o.m_EnteredFlow || m_FlowPortion != o.m_FlowPortion ||
           m_BalancingValveHeadLoss != o.m_BalancingValveHeadLoss || m_ControlValveHeadLoss != o.m_ControlValveHeadLoss ||
           m_VenturiHeadLoss != o.m_VenturiHeadLoss || m_MiscValvesHeadLoss != o.m_MiscValvesHeadLoss ||
           m_SuctionDiffuserHeadLoss != o.m_SuctionDiffuserHeadLoss || m_OtherHeadLoss != o.m_OtherHeadLoss ||
           m_BalancingValvePressureDrop != o.m_BalancingValvePressureDrop ||
           m_ControlValvePressureDrop != o.m_ControlValvePressureDrop ||
           m_VenturiPressureDrop != o.m_VenturiPressureDrop || m_MiscValvesPressureDrop != o.m_MiscValvesPressureDrop ||
           m_SuctionDiffuserPressureDrop != o.m_SuctionDiffuserPressureDrop ||
           m_OtherPressureDrop != o.m_OtherPressureDrop || m_ColdStartTemperature != o.m_ColdStartTemperature;
}

// --- construction ---------------------------------------------------------------------------

CPump::CPump(CProjectServices* project) : CComponent(project)
{
    InitDefaults();
}

CPump::CPump(CProjectServices* project, BYTE medium, BYTE type) : CComponent(project)
{
    InitDefaults();
    SetMedium(medium);
    m_Type = type;
    SetDefaultLocalLosses();
}

CPump::CPump(const CPump& other) : CComponent(other)
{
    CopyPump(other);
}

CPump& CPump::operator=(const CPump& other)
{
    if (this != &other) {
        CComponent::operator=(other);
        CopyPump(other);
    }
    return *this;
}

CPump::~CPump() = default;

BOOL CPump::Is50Hz() const
{
    return m_pProject && (m_pProject->GetFlags() & ProjectFlag_50Hz) != 0;
}

void CPump::InitDefaults()
{
    m_objectType = ClassId;
    m_HostHeatSourceSink = nullptr;
    const int scenarios = GetScenarioCount();
    m_KindPoints.Resize(2, scenarios);
    m_KindPoints[0].Set(0, m_Medium, Flow_In);
    m_KindPoints[1].Set(0, m_Medium, Flow_Out);

    SetDocumentFlags(0x1BB);
    SetSupportedDocuments(0x1BB);
    SetManufacturer(1);

    m_Flags = PF_IGNORE_PARALLEL;
    m_Medium = PUMP_MEDIUM_HYDRONIC;
    m_IsRecirculation = FALSE;
    m_Type = 1;
    m_Construction = 1;
    m_LocationFlag = FALSE;
    m_Fluid = CFluid();
    m_FluidVolume = 5.0;
    m_MotorSize = m_BrakeHorsepower = 0.0;
    m_MotorSpeed = m_PreferredMotorSpeed = Is50Hz() ? 1450.0 : 1750.0;
    m_VoltPhase = CVoltPhase(460, 3);

    m_ElectricalFlags = 0;
    m_PowerBy = m_StarterBy = m_DisconnectBy = 1;
    m_VSDBy = 0;
    m_VariableSpeedDrive.SetProject(m_pProject);
    m_VariableSpeedDrive.AttachToHost(this, 0);
    m_VariableSpeedDrive.SetHostOptions(m_ElectricalFlags & 1, m_PowerBy, m_DisconnectBy);

    m_Efficiency = 0.7;
    m_Height = m_Width = m_Length = m_OperatingWeight = m_NPSHR = m_SuctionSize = m_DischargeSize = 0.0;
    m_VariableSpeedControl = m_FlangeType = 0;
    m_ConnectionType = 1;
    m_SelectionConstruction = 0;
    m_MotorSizeMethod = m_SelectedMotorSizeMethod = 1;
    std::memset(&m_SelectionInput, 0, sizeof m_SelectionInput);
    m_SuctionPipeSize = m_DischargePipeSize = m_SystemPressure = 0.0;
    m_RecirculationFlow = 0.0;
    m_RecirculationFlowStatus = 0;
    m_ServedObject = nullptr;
    m_EstimatedBrakeHorsepower = 0.0;

    m_ScenarioDataArray.RemoveAll();
    for (int i = 0; i < scenarios; ++i) {
        m_ScenarioDataArray.Add(MakeDefaultScenario());
        InitScenarioData(i, TRUE);
    }
    SetDefaultLocalLosses();
    SetConnectPointMedium();
    ResetControlPoints();
    CalculateAndUpdateCostData();
}

CPump::CScenarioData CPump::MakeDefaultScenario() const
{
    return CScenarioData();
}

void CPump::InitScenario(int scenario)
{
    if (scenario < 0 || scenario >= m_ScenarioDataArray.GetSize())
        return;
    m_ScenarioDataArray[scenario] = MakeDefaultScenario();
    InitScenarioData(scenario, TRUE);
}

void CPump::InitScenarioData(int scenario, BOOL reset)
{
    if (scenario < 0 || scenario >= m_ScenarioDataArray.GetSize())
        return;
    CScenarioData& s = m_ScenarioDataArray[scenario];
    CNetworkPathServices* network = pumpfamily::GetNetwork(m_pProject);
    s.m_HeadInfo.Init(scenario, this, 0, 1, reset != FALSE, network);
    s.m_PressureDropInfo.Init(scenario, this, 0, 1, reset != FALSE, network);
}

void CPump::SetMedium(BYTE medium)
{
    m_Medium = medium;
    SetConnectPointMedium();
}

void CPump::SetConnectPointMedium()
{
    for (int i = 0; i < 2 && i < m_KindPoints.GetSize(); ++i) {
        CConnectPoint& p = m_KindPoints[i];
        const int scenarios = p.GetScenarioCount();
        const BYTE flow = p.GetDefaultFlow();
        CArray<BYTE> flows;
        for (int k = 0; k < scenarios; ++k)
            flows.Add(p.GetScenarioData(k));
        p.Set(p.GetPairing(), m_Medium, flow);
        for (int k = 0; k < scenarios; ++k)
            p.SetScenarioData(k, flows[k]);
    }
}

void CPump::SetDefaultLocalLosses()
{
    const bool circulator = m_Type == PUMP_TYPE_CIRCULATOR;
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        m_ScenarioDataArray[i].m_MiscValvesHeadLoss = circulator ? 1.0 : 4.0;
        m_ScenarioDataArray[i].m_MiscValvesPressureDrop = circulator ? 0.5 : 2.0;
    }
    if (m_Type <= 2)
        m_Flags |= PF_DIFFUSER_SUCTION;
    else
        m_Flags &= static_cast<WORD>(~PF_DIFFUSER_SUCTION);
    m_Flags &= static_cast<WORD>(~PF_DIFFUSER_DISCHARGE);
    SetDiffuserLosses();
}

void CPump::SetDiffuserLosses()
{
    int fitted = 0;
    if ((m_Flags & PF_DIFFUSER_SUCTION) && PumpTypeAllowsSuctionSideDiffuser(m_Type))
        ++fitted;
    if ((m_Flags & PF_DIFFUSER_DISCHARGE) && PumpTypeAllowsDischargeSideDiffuser(m_Type))
        ++fitted;
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        m_ScenarioDataArray[i].m_SuctionDiffuserHeadLoss = 3.0 * fitted;
        m_ScenarioDataArray[i].m_SuctionDiffuserPressureDrop = 1.5 * fitted;
    }
}

void CPump::SetDiffusers(BOOL suction, BOOL discharge)
{
    if (suction && PumpTypeAllowsSuctionSideDiffuser(m_Type))
        m_Flags |= PF_DIFFUSER_SUCTION;
    else
        m_Flags &= static_cast<WORD>(~PF_DIFFUSER_SUCTION);
    if (discharge && PumpTypeAllowsDischargeSideDiffuser(m_Type))
        m_Flags |= PF_DIFFUSER_DISCHARGE;
    else
        m_Flags &= static_cast<WORD>(~PF_DIFFUSER_DISCHARGE);
    m_GeometryDirty = TRUE;
}

void CPump::SetFlowPortion(double portion)
{
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
        m_ScenarioDataArray[i].m_FlowPortion = portion;
}

void CPump::MakePairvanePump()
{
    m_Flags |= PF_PAIRVANE;
    m_FlangeType = 1;
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    if (!project || !project->ContainsComponent(this))
        return;
    project->RebuildConnectionGraph(FALSE);
    m_ServedObject = nullptr;
    for (int s = 0; s < 2 && s < project->GetScenarioCount() && !m_ServedObject; ++s)
        m_ServedObject = project->FindEquipmentServedByPump(s, this, nullptr);
    UpdateAnnotations();
}

// --- copy and comparison ---------------------------------------------------------------------

void CPump::CopyPump(const CPump& o)
{
    m_Flags = o.m_Flags;
    m_Medium = o.m_Medium;
    m_IsRecirculation = o.m_IsRecirculation;
    m_Type = o.m_Type;
    m_Construction = o.m_Construction;
    m_LocationFlag = o.m_LocationFlag;
    m_LocationText = o.m_LocationText;
    m_Fluid = o.m_Fluid;
    m_FluidVolume = o.m_FluidVolume;
    m_OtherHeadLossName = o.m_OtherHeadLossName;
    m_OtherPressureDropName = o.m_OtherPressureDropName;
    m_MotorSize = o.m_MotorSize;
    m_BrakeHorsepower = o.m_BrakeHorsepower;
    m_MotorSpeed = o.m_MotorSpeed;
    m_VoltPhase = o.m_VoltPhase;
    m_ElectricalFlags = o.m_ElectricalFlags;
    m_PowerBy = o.m_PowerBy;
    m_StarterBy = o.m_StarterBy;
    m_DisconnectBy = o.m_DisconnectBy;
    m_VSDBy = o.m_VSDBy;
    m_VariableSpeedDrive = o.m_VariableSpeedDrive;
    m_VariableSpeedDrive.AttachToHost(this, 0);
    m_Height = o.m_Height;
    m_Width = o.m_Width;
    m_Length = o.m_Length;
    m_OperatingWeight = o.m_OperatingWeight;
    m_Efficiency = o.m_Efficiency;
    m_NPSHR = o.m_NPSHR;
    m_SuctionSize = o.m_SuctionSize;
    m_DischargeSize = o.m_DischargeSize;
    m_SuctionDiffuserModelSuction = o.m_SuctionDiffuserModelSuction;
    m_SuctionDiffuserModelDischarge = o.m_SuctionDiffuserModelDischarge;
    m_VariableSpeedControl = o.m_VariableSpeedControl;
    m_FlangeType = o.m_FlangeType;
    m_FlangeModel = o.m_FlangeModel;
    m_ConnectionType = o.m_ConnectionType;
    m_PreferredMotorSpeed = o.m_PreferredMotorSpeed;
    m_SelectionConstruction = o.m_SelectionConstruction;
    m_MotorSizeMethod = o.m_MotorSizeMethod;
    m_SelectedMotorSizeMethod = o.m_SelectedMotorSizeMethod;
    m_SelectionInput = o.m_SelectionInput;
    m_HostLocation = o.m_HostLocation;
    m_SuctionPipeSize = o.m_SuctionPipeSize;
    m_DischargePipeSize = o.m_DischargePipeSize;
    m_SystemPressure = o.m_SystemPressure;
    m_RecirculationFlow = o.m_RecirculationFlow;
    m_RecirculationFlowStatus = o.m_RecirculationFlowStatus;
    m_ServedObject = o.m_ServedObject;
    m_EstimatedBrakeHorsepower = o.m_EstimatedBrakeHorsepower;
    m_HostHeatSourceSink = o.m_HostHeatSourceSink;
    m_ScenarioDataArray.Copy(o.m_ScenarioDataArray);
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        InitScenarioData(i, FALSE);
    SetConnectPointMedium();
}

bool CPump::operator!=(const CPump& o) const
{
    if (IsDifferent(o))
        return true;
    if (m_Flags != o.m_Flags || m_Medium != o.m_Medium || m_IsRecirculation != o.m_IsRecirculation ||
        m_Type != o.m_Type || m_Construction != o.m_Construction || m_LocationFlag != o.m_LocationFlag ||
        m_LocationText != o.m_LocationText || m_Fluid != o.m_Fluid || m_FluidVolume != o.m_FluidVolume ||
        m_OtherHeadLossName != o.m_OtherHeadLossName || m_OtherPressureDropName != o.m_OtherPressureDropName ||
        m_MotorSize != o.m_MotorSize || m_BrakeHorsepower != o.m_BrakeHorsepower || m_MotorSpeed != o.m_MotorSpeed ||
        m_VoltPhase != o.m_VoltPhase || m_ElectricalFlags != o.m_ElectricalFlags || m_PowerBy != o.m_PowerBy ||
        m_StarterBy != o.m_StarterBy || m_DisconnectBy != o.m_DisconnectBy || m_VSDBy != o.m_VSDBy ||
        m_VariableSpeedDrive.IsDifferentFrom(o.m_VariableSpeedDrive) || m_Height != o.m_Height ||
        m_Width != o.m_Width || m_Length != o.m_Length || m_OperatingWeight != o.m_OperatingWeight ||
        m_Efficiency != o.m_Efficiency || m_NPSHR != o.m_NPSHR || m_SuctionSize != o.m_SuctionSize ||
        m_DischargeSize != o.m_DischargeSize || m_SuctionDiffuserModelSuction != o.m_SuctionDiffuserModelSuction ||
        m_SuctionDiffuserModelDischarge != o.m_SuctionDiffuserModelDischarge ||
        m_VariableSpeedControl != o.m_VariableSpeedControl || m_FlangeType != o.m_FlangeType ||
        m_FlangeModel != o.m_FlangeModel || m_ConnectionType != o.m_ConnectionType ||
        m_PreferredMotorSpeed != o.m_PreferredMotorSpeed || m_SelectionConstruction != o.m_SelectionConstruction ||
        m_MotorSizeMethod != o.m_MotorSizeMethod || m_SelectedMotorSizeMethod != o.m_SelectedMotorSizeMethod)
        return true;
    if (m_ScenarioDataArray.GetSize() != o.m_ScenarioDataArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
        if (m_ScenarioDataArray[i].StoredDiffers(o.m_ScenarioDataArray[i]))
            return true;
    const PumpSelectionData& a = m_SelectionInput;
    const PumpSelectionData& b = o.m_SelectionInput;
    for (int n = 0; n < pumpfamily::kMaxConditions; ++n) {
        if (std::fabs(a.SpecificGravity[n] - b.SpecificGravity[n]) >= 1e-9 ||
            std::fabs(a.MaxTemperature[n] - b.MaxTemperature[n]) >= 1e-9 ||
            std::fabs(a.Flow[n] - b.Flow[n]) >= 1e-9 || a.FlowPercentage[n] != b.FlowPercentage[n] ||
            std::fabs(a.Head[n] - b.Head[n]) >= 1e-9)
            return true;
    }
    return false;
}

void CPump::CopyFrom(const CComponent& other)
{
    if (const auto* pump = dynamic_cast<const CPump*>(&other))
        *this = *pump;
}

// --- placed-object overrides ----------------------------------------------------------------

BOOL CPump::IsDeletable()
{
    if (m_Medium != PUMP_MEDIUM_HYDRONIC && m_Medium != PUMP_MEDIUM_DOMESTIC)
        return FALSE;
    return m_FloorPlan == 0;
}

void CPump::SetProject(CProjectServices* project)
{
    CComponent::SetProject(project);
    m_VariableSpeedDrive.SetProject(project);
}

void CPump::ApplyScenarioEdits(const CArray<int>& edits)
{
    CComponent::ApplyScenarioEdits(edits);
    m_VariableSpeedDrive.ApplyScenarioEdits(edits);
    pumpfamily::ApplyScenarioRecordEdits(m_ScenarioDataArray, edits, [this](int) { return MakeDefaultScenario(); });
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        InitScenarioData(i, FALSE);
}

CString CPump::GetFullTypeName()
{
    if (m_Medium == PUMP_MEDIUM_HYDRONIC)
        return "Pump, Hydronic";
    if (m_Medium == PUMP_MEDIUM_DOMESTIC)
        return "Pump, Domestic";
    return "Pump";
}

BOOL CPump::HasLocationFlag()
{
    return (m_Flags & PF_PAIRVANE) || m_HostHeatSourceSink;
}

BYTE CPump::GetLocationFlag()
{
    if (HasLocationFlag())
        return m_LocationFlag ? 1 : 0;
    return CComponent::GetLocationFlag();
}

CString CPump::GetLocation()
{
    if (HasLocationFlag() && !m_LocationFlag)
        return m_HostLocation;
    return CComponent::GetLocation();
}

const BYTE* CPump::GetLocationFlagAddress()
{
    return reinterpret_cast<const BYTE*>(&m_LocationFlag);
}

void CPump::NameConnectPoint(int index)
{
    CConnectPoint* p = GetConnectPoint(index);
    if (!p || index < 0 || index > 1)
        return;
    CString name = m_Medium == PUMP_MEDIUM_HYDRONIC ? "Hydronic " : (m_Medium == PUMP_MEDIUM_DOMESTIC ? "Domestic " : "");
    name += index == 0 ? "In" : "Out";
    p->SetName(name);
}

WORD CPump::GetShapeId(const CComponent& drawn)
{
    if (m_pOwner && &drawn == this)
        return CComponent::GetShapeId(drawn);
    // The symbol source keeps one record per drawn variant; the options that
    // do not change a type's symbol are cleared before the look-up.
    BYTE suction = (m_Flags & PF_DIFFUSER_SUCTION) ? 1 : 0;
    BYTE discharge = (m_Flags & PF_DIFFUSER_DISCHARGE) ? 1 : 0;
    BYTE flange = 0;
    if (m_Type <= 2) {
        discharge = 0;
    } else if (m_Type == 4 || m_Type >= 10) {
        suction = discharge = 0;
    } else if (m_Type == PUMP_TYPE_CIRCULATOR) {
        suction = discharge = 0;
        flange = m_FlangeType;
    }
    if (m_FloorPlan && m_Type != PUMP_TYPE_CIRCULATOR)
        return CComponent::GetShapeId(drawn);
    const int id = FindRecordShapeId(RegistryRow, {static_cast<BYTE>(m_FloorPlan ? 1 : 0),
                                                   static_cast<BYTE>(drawn.IsTopView() ? 1 : 0), m_Type, suction,
                                                   discharge, flange});
    return id >= 0 ? static_cast<WORD>(id) : CComponent::GetShapeId(drawn);
}

void CPump::ConvertMotorSpeeds()
{
    if (CComponentServices* services = GetComponentServices())
        services->RecordComponentModify(this);
    // The standard speeds of the two supply frequencies; others scale by the
    // frequency ratio and round to 50 rpm.
    const bool to50 = Is50Hz();
    auto convert = [to50](double& speed) {
        static constexpr double pairs[][2] = {{3500, 2900}, {1750, 1450}, {1150, 950}};
        for (const auto& p : pairs) {
            if (speed == p[to50 ? 0 : 1]) {
                speed = p[to50 ? 1 : 0];
                return;
            }
        }
        speed = std::round((to50 ? speed / 1.2 : speed * 1.2) / 50.0) * 50.0;
    };
    convert(m_MotorSpeed);
    convert(m_PreferredMotorSpeed);
}

BOOL CPump::IsInProject() const
{
    const CComponentServices* services = GetComponentServices();
    return services && services->ContainsComponent(this);
}

// --- archive -------------------------------------------------------------------------------------

void CPump::Serialize(CArchive& ar, COrvaneFile* file)
{
    using pumpfamily::StoreBool;
    if (!ar.IsStoring()) {
        const WORD version = file ? file->GetVersion(ClassId) : COrvaneFile::kNoVersion;
        // A file written by a newer program stops here, before anything is
        // read into the pump.
        ReadClassVersion(ar, file, ClassId, CurrentVersion, "CPump");
        CComponent::Serialize(ar, file);
        ReadStored(ar, file, version);
        return;
    }
    if (file)
        file->SetVersion(ClassId, CurrentVersion);
    CComponent::Serialize(ar, file);
    ar << m_Flags << m_Medium;
    StoreBool(ar, m_IsRecirculation);
    ar << m_Type << m_Construction;
    StoreBool(ar, m_LocationFlag);
    ar << m_LocationText;
    m_Fluid.Serialize(ar, file);
    ar << m_FluidVolume << m_OtherHeadLossName << m_OtherPressureDropName;
    ar << m_MotorSize << m_BrakeHorsepower << m_MotorSpeed;
    m_VoltPhase.Serialize(ar, file);
    ar << m_ElectricalFlags << m_PowerBy << m_StarterBy << m_DisconnectBy << m_VSDBy;
    m_VariableSpeedDrive.Serialize(ar, file);
    ar << m_Height << m_Width << m_Length << m_OperatingWeight << m_Efficiency << m_NPSHR << m_SuctionSize
       << m_DischargeSize;
    ar << m_SuctionDiffuserModelSuction << m_SuctionDiffuserModelDischarge;
    ar << m_VariableSpeedControl << m_FlangeType << m_FlangeModel << m_ConnectionType << m_PreferredMotorSpeed;
    ar << m_SelectionConstruction << m_MotorSizeMethod << m_SelectedMotorSizeMethod;

    const PumpSelectionData& in = m_SelectionInput;
    ar << in.ConditionCount << in.PumpType << in.FluidType;
    ar << in.Concentration << in.SystemPressure << in.MotorSpeed;
    ar << in.Circulator << in.Hz50 << in.Construction << in.DiffuserSuction << in.DiffuserDischarge
       << in.DiffuserSuctionSmall << in.DiffuserDischargeSmall;
    ar << in.SuctionPipeSize << in.DischargePipeSize;
    ar << in.IgnoreDifferential << in.CheckValveSuffix << in.CheckValveModels << in.PreferSeries << in.VariableSpeed
       << in.FlangeType << in.ConnectionType;

    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        const CScenarioData& s = m_ScenarioDataArray[i];
        ar << s.m_EnteredFlow << s.m_FlowPortion << s.m_BalancingValveHeadLoss << s.m_ControlValveHeadLoss
           << s.m_VenturiHeadLoss << s.m_MiscValvesHeadLoss << s.m_SuctionDiffuserHeadLoss << s.m_OtherHeadLoss
           << s.m_BalancingValvePressureDrop << s.m_ControlValvePressureDrop << s.m_VenturiPressureDrop
           << s.m_MiscValvesPressureDrop << s.m_SuctionDiffuserPressureDrop << s.m_OtherPressureDrop
           << s.m_ColdStartTemperature;
    }
    ar << static_cast<BYTE>(pumpfamily::kMaxConditions);
    for (int n = 0; n < pumpfamily::kMaxConditions; ++n)
        ar << in.SpecificGravity[n] << in.MaxTemperature[n] << in.Flow[n] << in.FlowPercentage[n] << in.Head[n];
}

void CPump::ReadStored(CArchive& ar, COrvaneFile* file, WORD v)
{
    using pumpfamily::LoadBool;
    if (v == 0 && HasManufacturerAndModel())
        m_EquipmentFlags |= Flag_NoManufacturer;

    if (v >= 12) {
        ar >> m_Flags;
    } else {
        BYTE low = 0;
        BYTE high = 0;
        ar >> low;
        if (v == 0)
            low |= PF_PREFER_SPEED;
        if (v == 10 || v == 11)
            ar >> high;
        m_Flags = static_cast<WORD>(low | (high << 8));
    }
    if (v >= 19) {
        ar >> m_Medium;
        m_IsRecirculation = LoadBool(ar);
        ar >> m_Type;
    } else {
        m_Medium = PUMP_MEDIUM_HYDRONIC;
        m_IsRecirculation = FALSE;
        ar >> m_Type;
    }
    if (v < 2)
        m_Type = RenumberVersion1Type(m_Type);
    ar >> m_Construction;
    if (v >= 22)
        m_LocationFlag = LoadBool(ar);

    ar >> m_LocationText;
    m_Fluid.Serialize(ar, file);
    ar >> m_FluidVolume;
    if (v != 12)
        ar >> m_OtherHeadLossName;
    if (v >= 19)
        ar >> m_OtherPressureDropName;

    CUnitFormatter* formatter = m_pProject ? m_pProject->GetUnitFormatter() : nullptr;
    ar >> m_MotorSize;
    if (formatter)
        formatter->SnapMotorPowerToStandard(m_MotorSize);
    ar >> m_BrakeHorsepower >> m_MotorSpeed;
    m_VoltPhase.Serialize(ar, file);
    if (v >= 14)
        ar >> m_ElectricalFlags >> m_PowerBy >> m_StarterBy >> m_DisconnectBy >> m_VSDBy;
    if (v >= 18) {
        m_VariableSpeedDrive.Serialize(ar, file);
        m_VariableSpeedDrive.AttachToHost(this, 0);
    }
    ar >> m_Height >> m_Width >> m_Length >> m_OperatingWeight >> m_Efficiency;

    PumpSelectionData& in = m_SelectionInput;
    if (v >= 1) {
        ar >> m_NPSHR >> m_SuctionSize;
        if (m_pProject)
            m_SuctionSize = m_pProject->SnapPipeSizeToStandard(m_SuctionSize);
        ar >> m_DischargeSize;
        if (m_pProject)
            m_DischargeSize = m_pProject->SnapPipeSizeToStandard(m_DischargeSize);
        if (v >= 7)
            ar >> m_SuctionDiffuserModelSuction;
        if (v >= 8)
            ar >> m_SuctionDiffuserModelDischarge;
        if (v >= 16)
            ar >> m_VariableSpeedControl >> m_FlangeType >> m_FlangeModel;
        if (v >= 17)
            ar >> m_ConnectionType;
        ar >> m_PreferredMotorSpeed;
        if (v >= 3) {
            ar >> m_SelectionConstruction >> m_MotorSizeMethod;
            if (v < 5 && m_MotorSizeMethod != 0)
                m_MotorSizeMethod = 1;
            ar >> m_SelectedMotorSizeMethod;
            // The stored request is compared with new ones condition by
            // condition: a count beyond the arrays is a damaged file.
            in.ConditionCount = ReadScenarioCount(ar, file, "CPump");
        }
    }
    if (v >= 9) {
        ar >> in.PumpType >> in.FluidType >> in.Concentration >> in.SystemPressure >> in.MotorSpeed;
        ar >> in.Circulator >> in.Hz50 >> in.Construction >> in.DiffuserSuction >> in.DiffuserDischarge >>
            in.DiffuserSuctionSmall >> in.DiffuserDischargeSmall;
        ar >> in.SuctionPipeSize >> in.DischargePipeSize;
        if (v >= 15)
            ar >> in.IgnoreDifferential;
        if (v >= 16)
            ar >> in.CheckValveSuffix >> in.CheckValveModels >> in.PreferSeries >> in.VariableSpeed >> in.FlangeType;
        if (v >= 17)
            ar >> in.ConnectionType;
    }

    // The records follow the project's scenario list, known before the
    // components are read; no count is stored.
    const int scenarios = GetScenarioCount();
    m_ScenarioDataArray.RemoveAll();
    for (int i = 0; i < scenarios; ++i) {
        m_ScenarioDataArray.Add(MakeDefaultScenario());
        CScenarioData& s = m_ScenarioDataArray[i];
        if (v >= 19)
            ar >> s.m_EnteredFlow;
        ar >> s.m_FlowPortion >> s.m_BalancingValveHeadLoss >> s.m_ControlValveHeadLoss >> s.m_VenturiHeadLoss >>
            s.m_MiscValvesHeadLoss;
        s.m_SuctionDiffuserHeadLoss = 0.0;
        if (v >= 10)
            ar >> s.m_SuctionDiffuserHeadLoss;
        if (v == 12) {
            CString name;
            ar >> name;
            if (m_OtherHeadLossName.IsEmpty())
                m_OtherHeadLossName = name;
        }
        ar >> s.m_OtherHeadLoss;
        if (v >= 19)
            ar >> s.m_BalancingValvePressureDrop >> s.m_ControlValvePressureDrop >> s.m_VenturiPressureDrop >>
                s.m_MiscValvesPressureDrop >> s.m_SuctionDiffuserPressureDrop >> s.m_OtherPressureDrop;
        if (v >= 11)
            ar >> s.m_ColdStartTemperature;

        // Input entries beyond the arrays are read and dropped: a project
        // never has more scenarios than a request has conditions.
        const bool inArrays = i < pumpfamily::kMaxConditions;
        double sg = 0, temperature = 0, flow = 0, percentage = 0, head = 0;
        if (v >= 9 && v <= 20) {
            ar >> sg >> temperature >> flow >> percentage >> head;
            if (inArrays) {
                in.SpecificGravity[i] = sg;
                in.MaxTemperature[i] = temperature;
                in.Flow[i] = flow;
                in.FlowPercentage[i] = percentage;
                in.Head[i] = head;
            }
        } else if (v >= 1 && v <= 8) {
            BYTE fluid = 0;
            ar >> in.PumpType >> flow >> head >> fluid >> in.Concentration >> sg >> temperature >> in.MotorSpeed;
            in.FluidType = fluid;
            if (v >= 3)
                ar >> in.Construction;
            if (v >= 4)
                ar >> in.Circulator;
            if (v >= 5)
                ar >> percentage;
            if (v >= 6)
                ar >> in.Hz50;
            if (v >= 7)
                ar >> in.DiffuserSuction;
            if (v >= 8)
                ar >> in.DiffuserDischarge >> in.DiffuserSuctionSmall >> in.DiffuserDischargeSmall >>
                    in.SuctionPipeSize >> in.DischargePipeSize;
            if (inArrays) {
                in.Flow[i] = flow;
                in.Head[i] = head;
                in.SpecificGravity[i] = sg;
                in.MaxTemperature[i] = temperature;
                in.FlowPercentage[i] = percentage;
            }
        }
    }
    if (v >= 21) {
        const BYTE count = ReadScenarioCount(ar, file, "CPump");
        for (int n = 0; n < count; ++n)
            ar >> in.SpecificGravity[n] >> in.MaxTemperature[n] >> in.Flow[n] >> in.FlowPercentage[n] >> in.Head[n];
    }
    for (int i = 0; i < scenarios; ++i)
        InitScenarioData(i, TRUE);
    SetConnectPointMedium();
}

// --- registry ---------------------------------------------------------------------------------------

namespace {

CComponent* CreatePump(CProjectServices* project, const BYTE* record)
{
    return new CPump(project, PUMP_MEDIUM_HYDRONIC, record ? record[4] : 1);
}

void ConfigurePump(CComponent* component, const BYTE* record)
{
    auto* pump = dynamic_cast<CPump*>(component);
    if (!pump || !record)
        return;
    pump->SetSymbolVariant2(record[3] != 0);
    pump->SetDiffusers(record[5] != 0, record[6] != 0);
    pump->SetDiffuserLosses();
    pump->m_FlangeType = record[7];
}

}  // namespace

BOOL RegisterPumpKind()
{
    return RegisterComponentKindFromSymbols(CPump::RegistryRow, CreatePump, ConfigurePump);
}
