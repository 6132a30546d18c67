#include "components/pumps/CDeaerator.h"

#include "components/pumps/CPumpCondensateElectrical.h"
#include "components/pumps/PumpFamily.h"
#include "model/component/CComponentServices.h"
#include "model/connectors/SaturatedSteam.h"
#include "model/display/CConnectPoint.h"
#include "model/display/CControlPoint.h"
#include "model/display/CProjectServices.h"
#include "model/project/CProject.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/equipment/EquipmentCalc.h"
#include "model/units/CUnitFormatter.h"
#include "model/update/CUpdateInfo.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>

IMPLEMENT_DYNAMIC(CDeaerator, CComponent)

namespace {

enum : DWORD {
    UPD_MotorSupply = 0x00060000,
    UPD_MakeUpTemperatureA = 0x05010000,
    UPD_MakeUpTemperatureB = 0x05020000,
    UPD_MakeUpTemperatureC = 0x05030000,
    UPD_HydronicFlow = 0x06000000,
    UPD_HydronicFlowIn = 0x06020000,
    UPD_HydronicFlowOut = 0x06030000,
    UPD_SteamMediumA = 0x07080000,
    UPD_SteamMediumB = 0x07090000,
    UPD_MakeUpWaterTemperature = 0x070C0000,
    UPD_SteamSystemPressure = 0x070D0000,
    UPD_MaxOperatingPressure = 0x070E0000,
    UPD_FlowPortion = 0x07100000,
    UPD_SteamPressure = 0x07140000,
    UPD_OperatingPressure = 0x07150000,
    UPD_LiquidEnthalpy = 0x07190000,
    UPD_VapourEnthalpy = 0x071A0000,
    UPD_SystemFlow = 0x08000000,
    UPD_ComponentFlowA = 0x08010000,
    UPD_ComponentFlowB = 0x08020000,
    UPD_BackPressurePath = 0x08090000,
    UPD_InletPressure = 0x080A0000,
    UPD_BackPressureList = 0x080B0000,
    UPD_Unused080C = 0x080C0000,
    UPD_MinBoilerLoad = 0x08130000,
    UPD_MinBoilerFlow = 0x08140000,
    UPD_BackPressureInfo = 0x08170000,
};

constexpr WORD kMakerHurst = 8;
constexpr WORD kMakerCleaverBrooks = 11;
constexpr int kUnitFeetOfHead = 1751;
constexpr int kUnitPsi = 1752;

// Offsets of the stored request.
constexpr int kOffsetFlow = 8;
constexpr int kOffsetLoad = 200;
constexpr int kOffsetBackPressure = 392;
constexpr int kOffsetMaxSystemPressure = 584;

const char* const kArrangements[] = {"Other", "Vertical Spray", "Horizontal Spray", "Tray", "Low Profile Tray",
                                     "Tray with Separable Tank", "Oxy-Miser", "Spraymaster"};
const char* const kShortArrangements[] = {"Other", "Vertical Spray", "Horizontal Spray", "Tray", "Low Profile Tray",
                                          "Tray w/ Separable Tank", "Horizontal Spray", "Horizontal Spray"};
const char* const kPumps[] = {"1 Pump", "2 Pumps", "3 Pumps", "4 Pumps"};
const char* const kPlexes[] = {"Simplex", "Duplex", "Triplex", "Quadruplex"};
const char* const kConstructions[] = {"Other", "Carbon Steel", "Cast Iron", "Cast Steel",
                                      "Ductile Iron", "Stainless Steel", "Welded Steel"};

constexpr WORD kShapes[32][2] = {
    {961, 3393}, {651, 3394}, {652, 3395}, {653, 3396}, {969, 3397}, {663, 3398}, {664, 3399}, {665, 3400},
    {967, 3401}, {660, 3402}, {661, 3403}, {662, 3404}, {963, 3405}, {654, 3406}, {655, 3407}, {656, 3408},
    {965, 3409}, {657, 3410}, {658, 3411}, {659, 3412}, {981, 3413}, {828, 3414}, {829, 3415}, {830, 3416},
    {1602, 3417}, {1604, 3418}, {1606, 3419}, {1609, 3420}, {1603, 3421}, {1605, 3422}, {1607, 3423}, {1610, 3424},
};

constexpr CControlPointTemplate kPoints[] = {
    {1, 0, 1, 121}, {1, 0, 1, 127}, {1, 0, 0, 135}, {1, 0, 0, 140}, {1, 0, 0, 31}, {1, 0, 0, 30}, {0, 0, 0, -1}};

constexpr WORD kMakers[] = {kMakerCleaverBrooks, kMakerHurst, 0, 0xFFFF};

constexpr pumpfamily::SStatusText kStatusTexts[] = {
    {0x80000000, "Type is not selectable."},
    {0x80000001, "Boiler minimum output flow is invalid."},
    {0x80000002, "Boiler minimum output flow is below the minimum accepted value."},
    {0x80000003, "Boiler minimum output flow is above the maximum accepted value."},
    {0x80000004, "Boiler minimum output load is invalid."},
    {0x80000005, "Boiler minimum output load is below the minimum accepted value."},
    {0x80000006, "Boiler minimum output load is above the maximum accepted value."},
    {0x80000007, "Back pressure is invalid."},
    {0x80000008, "Back pressure is below the minimum accepted value."},
    {0x80000009, "Back pressure is above the maximum accepted value."},
    {0x8000000A, "Maximum system pressure is invalid."},
    {0x8000000B, "Maximum system pressure is below the minimum accepted value."},
    {0x8000000C, "Maximum system pressure is above the maximum accepted value."},
    {0x8000000D, "Motor cycles is not selectable."},
    {0x8000000E, "Construction type is not selectable."},
};

// A sum keeps bit 0x10 only when every term has it.
DWORD SumStatus(std::initializer_list<DWORD> terms)
{
    DWORD any = 0, all = 0x10;
    for (DWORD t : terms) {
        any |= t;
        all &= t;
    }
    return (any & ~0x10u) | all;
}

// Saturated condensate at the standard atmosphere (0 psig).
CSaturatedSteamState AtmosphericState()
{
    CSaturatedSteamState state;
    if (!LookupSaturatedSteam(0.0, state)) {
        state.m_dLiquidEnthalpy = 180.2;
        state.m_dLiquidDensity = 59.8;
    }
    return state;
}

}  // namespace

// --- tables and rules --------------------------------------------------------------------------

CString GetDeaeratorTypeText(BYTE type, BOOL shortForm)
{
    if (type >= 32)
        return CString();
    const int group = type / 4, pumps = type % 4;
    CString text;
    if (shortForm) {
        text.Format("%s, %s", kShortArrangements[group], kPumps[pumps]);
    } else if (group >= 6) {
        text.Format("%s, %s (Horizontal Spray, %s)", kArrangements[group], kPumps[pumps], kPlexes[pumps]);
    } else {
        text.Format("%s, %s (%s)", kArrangements[group], kPumps[pumps], kPlexes[pumps]);
    }
    return text;
}

CString GetDeaeratorConstructionText(BYTE code, BOOL allForZero)
{
    if (code == 0 && allForZero)
        return "All";
    return code < std::size(kConstructions) ? CString(kConstructions[code]) : CString();
}

WORD GetDeaeratorManufacturerOfType(BYTE type)
{
    if (type >= 24 && type <= 27)
        return kMakerHurst;
    if (type >= 28 && type <= 31)
        return kMakerCleaverBrooks;
    return 0;
}

const WORD* GetDeaeratorManufacturerList() { return kMakers; }

BYTE MatchDeaeratorTypeToManufacturer(BYTE type, WORD maker)
{
    if (GetDeaeratorManufacturerOfType(type) == maker)
        return type;
    const int pumps = type < 32 ? type % 4 + 1 : 0;
    switch (maker) {
    case 0:
        if (type == 24 || type == 28)
            return 8;
        if (type == 26 || type == 30)
            return 10;
        if (type == 27 || type == 31)
            return 11;
        return 9;
    case kMakerHurst:
        return pumps == 1 ? 24 : pumps == 3 ? 26 : pumps == 4 ? 27 : 25;
    case kMakerCleaverBrooks:
        return pumps == 1 ? 28 : pumps == 3 ? 30 : pumps == 4 ? 31 : 29;
    default:
        return type;
    }
}

// --- construction ----------------------------------------------------------------------------------

CDeaerator::CDeaerator(CProjectServices* project) : CComponent(project)
{
    InitDefaults();
}

CDeaerator::CDeaerator(CProjectServices* project, BYTE type) : CComponent(project)
{
    InitDefaults();
    SetType(type);
    Calculate();
    UpdateCostData();
}

CDeaerator::CDeaerator(const CDeaerator& other) : CComponent(other)
{
    CopyMembers(other);
}

CDeaerator& CDeaerator::operator=(const CDeaerator& other)
{
    if (this != &other) {
        CComponent::operator=(other);
        CopyMembers(other);
    }
    return *this;
}

CDeaerator::~CDeaerator() = default;

void CDeaerator::AttachDrives()
{
    for (int i = 0; i < kDriveCount; ++i) {
        m_DriveArray[i].SetProject(m_pProject);
        m_DriveArray[i].AttachToHost(this, i);
        m_DriveArray[i].SetHostOptions(m_EmergencyPower & 1, m_PowerBy, m_DisconnectBy);
    }
}

void CDeaerator::InitDefaults()
{
    const int scenarios = GetScenarioCount();
    m_KindPoints.Resize(6, scenarios);
    for (int i = 0; i < 3; ++i)
        m_KindPoints[i].Set(0, 2, Flow_In);
    m_KindPoints[3].Set(0, 2, Flow_Out);
    m_KindPoints[4].Set(1, 0, Flow_In);
    m_KindPoints[5].Set(2, 2, Flow_In);
    SetDocumentFlags(0x1BB);
    SetSupportedDocuments(0x1BB);
    m_objectType = ClassId;
    m_Flags = 0;
    SetType(9);
    m_SafetyFactor = 2.0;
    m_PressureRating = 250.0;
    m_AverageDischargeFlow = m_VerticalLift = m_Length = m_Width = m_Height = m_OperatingWeight = m_TankSize = 0.0;
    m_MotorSize = 0.0;
    const bool hz50 = m_pProject && (m_pProject->GetFlags() & ProjectFlag_50Hz);
    m_MotorSpeed = m_MotorSpeedSelection = hz50 ? 1450.0 : 1750.0;
    m_MotorSupply = CVoltPhase(460, 3);
    m_ControlCircuitSupply = CVoltPhase(120, 1);
    m_EmergencyPower = 0;
    m_PowerBy = m_StarterBy = m_DisconnectBy = 1;
    m_VSDBy = 0;
    AttachDrives();
    m_Construction = 6;
    m_ConstructionSelection = 0;
    std::memset(m_SelectionData, 0, sizeof m_SelectionData);
    m_MaxSystemPressure = -998.0;
    m_AverageDischargeMassFlow = m_VerticalLiftPressure = 0.0;
    m_ScenarioDataArray.RemoveAll();
    for (int i = 0; i < scenarios; ++i) {
        m_ScenarioDataArray.Add(CScenarioData());
        InitScenarioData(i, TRUE);
    }
    ResetControlPoints();
    CalculateAndUpdateCostData();
}

void CDeaerator::CopyMembers(const CDeaerator& o)
{
    m_Flags = o.m_Flags;
    m_Type = o.m_Type;
    m_Location = o.m_Location;
    m_SafetyFactor = o.m_SafetyFactor;
    m_AverageDischargeFlow = o.m_AverageDischargeFlow;
    m_VerticalLift = o.m_VerticalLift;
    m_Length = o.m_Length;
    m_Width = o.m_Width;
    m_Height = o.m_Height;
    m_OperatingWeight = o.m_OperatingWeight;
    m_TankSize = o.m_TankSize;
    m_PressureRating = o.m_PressureRating;
    m_MotorSize = o.m_MotorSize;
    m_MotorSpeed = o.m_MotorSpeed;
    m_MotorSpeedSelection = o.m_MotorSpeedSelection;
    m_MotorSupply = o.m_MotorSupply;
    m_ControlCircuitSupply = o.m_ControlCircuitSupply;
    m_EmergencyPower = o.m_EmergencyPower;
    m_PowerBy = o.m_PowerBy;
    m_StarterBy = o.m_StarterBy;
    m_DisconnectBy = o.m_DisconnectBy;
    m_VSDBy = o.m_VSDBy;
    for (int i = 0; i < kDriveCount; ++i) {
        m_DriveArray[i] = o.m_DriveArray[i];
        m_DriveArray[i].AttachToHost(this, i);
    }
    m_Construction = o.m_Construction;
    m_ConstructionSelection = o.m_ConstructionSelection;
    std::memcpy(m_SelectionData, o.m_SelectionData, sizeof m_SelectionData);
    m_MaxSystemPressure = o.m_MaxSystemPressure;
    m_AverageDischargeMassFlow = o.m_AverageDischargeMassFlow;
    m_VerticalLiftPressure = o.m_VerticalLiftPressure;
    m_ScenarioDataArray.RemoveAll();
    for (INT_PTR i = 0; i < o.m_ScenarioDataArray.GetSize(); ++i) {
        m_ScenarioDataArray.Add(o.m_ScenarioDataArray[i]);
        InitScenarioData(static_cast<int>(i), FALSE);
    }
}

double* CDeaerator::ConditionValue(int offset, int condition)
{
    return reinterpret_cast<double*>(m_SelectionData + offset + 8 * condition);
}

bool CDeaerator::operator!=(const CDeaerator& o) const
{
    if (IsDifferent(o))
        return true;
    if (m_Flags != o.m_Flags || m_Type != o.m_Type || m_Location != o.m_Location || m_SafetyFactor != o.m_SafetyFactor ||
        m_AverageDischargeFlow != o.m_AverageDischargeFlow || m_VerticalLift != o.m_VerticalLift ||
        m_Length != o.m_Length || m_Width != o.m_Width || m_Height != o.m_Height ||
        m_OperatingWeight != o.m_OperatingWeight || m_TankSize != o.m_TankSize ||
        m_PressureRating != o.m_PressureRating || m_MotorSize != o.m_MotorSize || m_MotorSpeed != o.m_MotorSpeed ||
        m_MotorSpeedSelection != o.m_MotorSpeedSelection || m_MotorSupply != o.m_MotorSupply ||
        m_ControlCircuitSupply != o.m_ControlCircuitSupply || m_EmergencyPower != o.m_EmergencyPower ||
        m_PowerBy != o.m_PowerBy || m_StarterBy != o.m_StarterBy || m_DisconnectBy != o.m_DisconnectBy ||
        m_VSDBy != o.m_VSDBy || m_Construction != o.m_Construction ||
        m_ConstructionSelection != o.m_ConstructionSelection)
        return true;
    for (int i = 0; i < kDriveCount; ++i)
        if (m_DriveArray[i].IsDifferentFrom(o.m_DriveArray[i]))
            return true;
    for (int at : {0, 1, 592, 593})
        if (m_SelectionData[at] != o.m_SelectionData[at])
            return true;
    double a = 0.0, b = 0.0;
    std::memcpy(&a, m_SelectionData + kOffsetMaxSystemPressure, 8);
    std::memcpy(&b, o.m_SelectionData + kOffsetMaxSystemPressure, 8);
    if (a != b)
        return true;
    if (m_ScenarioDataArray.GetSize() != o.m_ScenarioDataArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
        if (m_ScenarioDataArray[i].m_FlowPortion != o.m_ScenarioDataArray[i].m_FlowPortion ||
            m_ScenarioDataArray[i].m_EnteringPressure != o.m_ScenarioDataArray[i].m_EnteringPressure)
            return true;
    for (int offset : {kOffsetFlow, kOffsetLoad, kOffsetBackPressure})
        for (int k = 0; k < 24; ++k) {
            std::memcpy(&a, m_SelectionData + offset + 8 * k, 8);
            std::memcpy(&b, o.m_SelectionData + offset + 8 * k, 8);
            if (IsNotEqual(a, b, 1e-9))
                return true;
        }
    return false;
}

void CDeaerator::CopyFrom(const CComponent& other)
{
    if (const auto* d = dynamic_cast<const CDeaerator*>(&other))
        *this = *d;
}

void CDeaerator::SetType(BYTE type)
{
    m_Type = type;
    SetManufacturer(GetDeaeratorManufacturerOfType(type));
}

BOOL CDeaerator::MatchTypeToManufacturer()
{
    const BYTE type = MatchDeaeratorTypeToManufacturer(m_Type, GetManufacturer());
    if (type == m_Type)
        return FALSE;
    m_Type = type;
    return TRUE;
}

BOOL CDeaerator::ValidateManufacturer()
{
    for (const WORD* m = kMakers; *m != 0xFFFF; ++m)
        if (*m == GetManufacturer())
            return FALSE;
    SetManufacturer(0);
    return TRUE;
}

int CDeaerator::GetPumpCount() const { return m_Type < 32 ? m_Type % 4 + 1 : 0; }

BOOL CDeaerator::IsSelectionCondition(int scenario) const
{
    const CScenarioData& s = m_ScenarioDataArray[scenario];
    return s.m_SafetyMinBoilerLoad > 0.0 && s.m_SafetyMinBoilerFlow.m_Value > 0.0;
}

void CDeaerator::SetProject(CProjectServices* project)
{
    CComponent::SetProject(project);
    for (CVariableSpeedDrive& d : m_DriveArray)
        d.SetProject(project);
}

void CDeaerator::ApplyScenarioEdits(const CArray<int>& edits)
{
    CComponent::ApplyScenarioEdits(edits);
    for (CVariableSpeedDrive& d : m_DriveArray)
        d.ApplyScenarioEdits(edits);
    pumpfamily::ApplyScenarioRecordEdits(m_ScenarioDataArray, edits, [](int) { return CScenarioData(); });
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        InitScenarioData(i, FALSE);
}

void CDeaerator::InitScenarioData(int scenario, BOOL reset)
{
    if (scenario < 0 || scenario >= m_ScenarioDataArray.GetSize())
        return;
    m_ScenarioDataArray[scenario].m_BackPressureInfo.Init(scenario, this, 3, reset != FALSE,
                                                          pumpfamily::GetNetwork(m_pProject));
}

// --- placed-object overrides ------------------------------------------------------------------------

void CDeaerator::NameConnectPoint(int index)
{
    static const char* const kNames[] = {"Condensate In 1", "Condensate In 2", "Condensate In 3",
                                         "Liquid Out", "Hydronic Make-up In", "Steam In"};
    if (CConnectPoint* p = GetConnectPoint(index))
        if (index >= 0 && index < 6)
            p->SetName(kNames[index]);
}

CVariableSpeedDrive* CDeaerator::GetVariableSpeedDrive(int index)
{
    return index >= 0 && index < kDriveCount ? &m_DriveArray[index] : nullptr;
}

CString CDeaerator::GetPumpIdentification(int index)
{
    CString text;
    text.Format("PUMP-%d", index + 1);
    return text;
}

WORD CDeaerator::GetShapeId(const CComponent& drawn)
{
    if ((m_pOwner && &drawn == this) || m_Type >= 32)
        return CComponent::GetShapeId(drawn);
    return kShapes[m_Type][drawn.IsTopView() ? 1 : 0];
}

void CDeaerator::ConvertMotorSpeeds()
{
    if (CComponentServices* services = GetComponentServices())
        services->RecordComponentModify(this);
    const bool to50 = m_pProject && (m_pProject->GetFlags() & ProjectFlag_50Hz);
    auto convert = [to50](double& speed) {
        static constexpr double pairs[][2] = {{3500, 2900}, {1750, 1450}, {1150, 950}};
        for (const auto& p : pairs)
            if (speed == p[to50 ? 0 : 1]) {
                speed = p[to50 ? 1 : 0];
                return;
            }
        speed = std::round((to50 ? speed / 1.2 : speed * 1.2) / 50.0) * 50.0;
    };
    convert(m_MotorSpeed);
    convert(m_MotorSpeedSelection);
}

void CDeaerator::ResetControlPoints()
{
    RemoveAllControlPoints();
    GetControlPoints().CreateFromTable(kPoints);
}

void CDeaerator::RefreshControlPoints()
{
    CControlPointArray& points = GetControlPoints();
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        for (const CControlPointTemplate* t = kPoints; t->pointType != -1; ++t)
            if (t->pointType == points[i]->GetPointType() && t->integral)
                points[i]->SetIntegral(TRUE);
}

void CDeaerator::GetControlPointTemplates(CMyArray<const CControlPointTemplate*>& templates)
{
    templates.Add(kPoints);
}

// --- archive -------------------------------------------------------------------------------------------

void CDeaerator::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (!ar.IsStoring()) {
        const WORD v = file ? file->GetVersion(ClassId) : COrvaneFile::kNoVersion;
        ReadClassVersion(ar, file, ClassId, CurrentVersion, "CDeaerator");
        CComponent::Serialize(ar, file);
        ReadStored(ar, file, v);
        return;
    }
    if (file)
        file->SetVersion(ClassId, CurrentVersion);
    CComponent::Serialize(ar, file);
    ar << m_Flags << m_Type << m_Location;
    ar << m_SafetyFactor << m_AverageDischargeFlow << m_VerticalLift << m_Length << m_Width << m_Height
       << m_OperatingWeight << m_TankSize << m_PressureRating << m_MotorSize << m_MotorSpeed << m_MotorSpeedSelection;
    m_MotorSupply.Serialize(ar, file);
    m_ControlCircuitSupply.Serialize(ar, file);
    ar << m_EmergencyPower << m_PowerBy << m_StarterBy << m_DisconnectBy << m_VSDBy;
    for (CVariableSpeedDrive& d : m_DriveArray)
        d.Serialize(ar, file);
    ar << m_Construction << m_ConstructionSelection;
    ar << m_SelectionData[0] << m_SelectionData[1] << *ConditionValue(kOffsetMaxSystemPressure, 0) << m_SelectionData[592]
       << m_SelectionData[593];
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
        ar << m_ScenarioDataArray[i].m_FlowPortion << m_ScenarioDataArray[i].m_EnteringPressure;
    ar << static_cast<BYTE>(24);
    for (int k = 0; k < 24; ++k)
        ar << *ConditionValue(kOffsetFlow, k) << *ConditionValue(kOffsetLoad, k) << *ConditionValue(kOffsetBackPressure, k);
}

void CDeaerator::ReadStored(CArchive& ar, COrvaneFile* file, WORD v)
{
    if (v < 4 && HasManufacturerAndModel())
        m_EquipmentFlags |= Flag_NoManufacturer;
    BYTE oldType = 2, oldPumps = 0;
    double dropped = 0.0;
    BYTE droppedByte = 0;
    if (v >= 6) {
        ar >> m_Flags >> m_Type >> m_Location >> m_SafetyFactor >> m_AverageDischargeFlow >> m_VerticalLift;
    } else if (v == 5) {
        ar >> oldType >> oldPumps >> m_Location >> m_VerticalLift;
    } else {
        ar >> oldType >> m_Location;
        if (v >= 2)
            ar >> m_VerticalLift;
    }
    ar >> m_Length >> m_Width >> m_Height >> m_OperatingWeight >> m_TankSize;
    if (v < 6)
        ar >> dropped;
    if (v < 4)
        ar >> dropped >> droppedByte;
    ar >> m_PressureRating;
    if (v >= 1 && v <= 4) {
        m_ControlCircuitSupply.Serialize(ar, file);
        if (v >= 3)
            ar >> m_EmergencyPower >> m_PowerBy;
    } else if (v == 5) {
        CVoltPhase droppedSupply;
        droppedSupply.Serialize(ar, file);
        ar >> dropped;
        m_ControlCircuitSupply.Serialize(ar, file);
        ar >> m_EmergencyPower >> m_PowerBy >> m_DisconnectBy;
    } else if (v >= 6) {
        ar >> m_MotorSize >> m_MotorSpeed >> m_MotorSpeedSelection;
        m_MotorSupply.Serialize(ar, file);
        m_ControlCircuitSupply.Serialize(ar, file);
        ar >> m_EmergencyPower >> m_PowerBy >> m_StarterBy >> m_DisconnectBy;
        if (v >= 7) {
            ar >> m_VSDBy;
            for (int i = 0; i < kDriveCount; ++i) {
                m_DriveArray[i].AttachToHost(this, i);
                m_DriveArray[i].Serialize(ar, file);
            }
        }
        ar >> m_Construction >> m_ConstructionSelection;
    }
    if (v >= 4) {
        ar >> m_SelectionData[0] >> m_SelectionData[1] >> *ConditionValue(kOffsetMaxSystemPressure, 0);
        if (v < 6)
            ar >> droppedByte >> m_SelectionData[592];
        else
            ar >> m_SelectionData[592] >> m_SelectionData[593];
    }
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        CScenarioData& s = m_ScenarioDataArray[i];
        if (v >= 2)
            ar >> s.m_FlowPortion;
        ar >> s.m_EnteringPressure;
        if (v >= 4 && v <= 8) {
            double flow = 0.0, load = 0.0, back = 0.0;
            ar >> flow;
            if (v >= 6)
                ar >> load >> back;
            if (i < 24) {
                *ConditionValue(kOffsetFlow, static_cast<int>(i)) = flow;
                *ConditionValue(kOffsetLoad, static_cast<int>(i)) = load;
                *ConditionValue(kOffsetBackPressure, static_cast<int>(i)) = back;
            }
        }
    }
    if (v >= 9) {
        const BYTE n = ReadScenarioCount(ar, file, "CDeaerator");
        for (int k = 0; k < n; ++k)
            ar >> *ConditionValue(kOffsetFlow, k) >> *ConditionValue(kOffsetLoad, k) >> *ConditionValue(kOffsetBackPressure, k);
    }
    if (v < 5) {
        // The feed pumps were stored inside the deaerator; their count gives
        // the arrangement of the new types, their data is not kept.
        const DWORD count = orvane_detail::ReadObjectCount(ar);
        for (DWORD k = 0; k < count; ++k) {
            WORD code = 0;
            ar >> code;
            if (code != 0x1043)
                file->ThrowFileFormatError(ar, code, 0x1043, "CDeaerator: pumpArray: Unsupported Object Type");
            std::unique_ptr<CPumpCondensateElectrical> pump(new CPumpCondensateElectrical(m_pProject, this));
            pump->Serialize(ar, file);
        }
        oldPumps = static_cast<BYTE>(count > 255 ? 255 : count);
    }
    if (v < 6) {
        const int t = oldType <= 7 ? oldType : 2;
        const int k = oldPumps == 1 ? 0 : oldPumps == 3 ? 2 : oldPumps == 4 ? 3 : 1;
        SetType(static_cast<BYTE>(4 * t + k));
    }
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        InitScenarioData(i, TRUE);
}

// --- calculation -----------------------------------------------------------------------------------------

void CDeaerator::PrepareCalculation()
{
    CComponent::PrepareCalculation();
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        InitScenarioData(i, TRUE);
        CScenarioData& s = m_ScenarioDataArray[i];
        auto* path = new CUpdateInfo(UPD_BackPressurePath, i, this, 3);
        path->AddResult(0, &s.m_BackPressureInfo, nullptr);
        PostUpdateInfo(path);
        for (int c = 0; c < 3; ++c) {
            auto* flow = new CUpdateInfo(UPD_SystemFlow, i, this, c);
            flow->AddResult(0, &s.m_CondensateFlow[c].m_Value, &s.m_CondensateFlow[c].m_Status);
            PostUpdateInfo(flow);
        }
        auto* makeUp = new CUpdateInfo(UPD_MakeUpWaterTemperature, i, this, 3);
        makeUp->AddResult(0, &s.m_MakeUpTemperature.m_Value, &s.m_MakeUpTemperature.m_Status);
        PostUpdateInfo(makeUp);
        auto* minFlow = new CUpdateInfo(UPD_MinBoilerFlow, i, this, 3);
        minFlow->AddResult(0, &s.m_SystemMinBoilerFlow.m_Value, &s.m_SystemMinBoilerFlow.m_Status);
        PostUpdateInfo(minFlow);
        auto* minLoad = new CUpdateInfo(UPD_MinBoilerLoad, i, this, 3);
        minLoad->AddResult(0, &s.m_SystemMinBoilerLoad, nullptr);
        PostUpdateInfo(minLoad);
    }
}

void CDeaerator::CalculateScenario(int scenario, double hf, DWORD hfStatus, double hg, DWORD hgStatus, double hf0)
{
    CScenarioData& s = m_ScenarioDataArray[scenario];
    const CSaturatedSteamState atmosphere = AtmosphericState();
    s.m_SystemFlow.m_Value = s.m_CondensateFlow[0].m_Value + s.m_CondensateFlow[1].m_Value + s.m_CondensateFlow[2].m_Value;
    s.m_SystemFlow.m_Status =
        SumStatus({s.m_CondensateFlow[0].m_Status, s.m_CondensateFlow[1].m_Status, s.m_CondensateFlow[2].m_Status});
    for (int c = 0; c < 3; ++c)
        s.m_ComponentCondensateFlow[c].m_Status = static_cast<DWORD>(CalcProduct(
            s.m_ComponentCondensateFlow[c].m_Value, s.m_CondensateFlow[c].m_Value,
            static_cast<int>(s.m_CondensateFlow[c].m_Status), s.m_FlowPortion, 2));
    const double m = s.m_ComponentCondensateFlow[0].m_Value + s.m_ComponentCondensateFlow[1].m_Value +
                     s.m_ComponentCondensateFlow[2].m_Value;
    const DWORD ms = SumStatus({s.m_ComponentCondensateFlow[0].m_Status, s.m_ComponentCondensateFlow[1].m_Status,
                                s.m_ComponentCondensateFlow[2].m_Status});
    s.m_ComponentInputFlow = {m, ms};
    CalcGpmFromMassFlow(s.m_ComponentInputVolumeFlow, m, atmosphere.m_dLiquidDensity);
    s.m_LiquidOutFlow = s.m_SystemMinBoilerFlow;

    double l = 0.0;
    DWORD ls = s.m_ComponentMinBoilerFlow.m_Status;
    if (s.m_ComponentMinBoilerFlow.m_Value > 0.0) {
        l = m_AverageDischargeMassFlow > 0.0 ? m_AverageDischargeMassFlow : s.m_ComponentMinBoilerFlow.m_Value;
        ls |= 2;
    }
    s.m_ComponentOutputFlow = {l, ls};
    CalcGpmFromMassFlow(s.m_ComponentOutputVolumeFlow, l, atmosphere.m_dLiquidDensity);

    // Make-up water enthalpy in Btu/lb above 32 F.
    const double hw = s.m_MakeUpTemperature.m_Value - 32.0;
    const DWORD ts = s.m_MakeUpTemperature.m_Status;
    double steam = 0.0;
    DWORD steamStatus = 0;
    if (hf >= hw && hf0 >= hw && hg >= hw && hg != hw) {
        steam = ((hf - hw) * l + (hw - hf0) * m) / (hg - hw);
        if (steam > l - m)
            steam = l - m;
        steamStatus = ms | ts | hgStatus | hfStatus | ls | 2;
    } else {
        steamStatus = ts | hgStatus | hfStatus | 2;
    }
    s.m_SteamFlow = {steam, steamStatus};
    double makeUp = l - m - steam;
    if (makeUp < 0.0)
        makeUp = 0.0;
    s.m_MakeUpFlow = {makeUp, ms | steamStatus | ls};
    CalcGpmFromMassFlow(s.m_MakeUpVolumeFlow, makeUp, atmosphere.m_dLiquidDensity);
}

void CDeaerator::Calculate()
{
    CComponent::Calculate();
    m_VerticalLiftPressure = ConvertUnitValue(m_VerticalLift, kUnitFeetOfHead, kUnitPsi);
    const CSaturatedSteamState atmosphere = AtmosphericState();
    // 7.48 gal per ft3, as the deaerator makers' ratings use it.
    m_AverageDischargeMassFlow = atmosphere.m_dLiquidDensity * 60.0 * m_AverageDischargeFlow / 7.48;
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        CScenarioData& s = m_ScenarioDataArray[i];
        s.m_ComponentMinBoilerFlow.m_Status = static_cast<DWORD>(
            CalcProduct(s.m_ComponentMinBoilerFlow.m_Value, s.m_SystemMinBoilerFlow.m_Value,
                        static_cast<int>(s.m_SystemMinBoilerFlow.m_Status), s.m_FlowPortion, 2));
        s.m_SafetyMinBoilerFlow.m_Status = static_cast<DWORD>(
            CalcProduct(s.m_SafetyMinBoilerFlow.m_Value, s.m_ComponentMinBoilerFlow.m_Value,
                        static_cast<int>(s.m_ComponentMinBoilerFlow.m_Status), m_SafetyFactor, 2));
        s.m_ComponentMinBoilerLoad = s.m_SystemMinBoilerLoad * s.m_FlowPortion;
        s.m_SafetyMinBoilerLoad = m_SafetyFactor * s.m_ComponentMinBoilerLoad;

        double hf = 0.0, hg = 0.0, pressure = 0.0;
        DWORD hfStatus = 0, hgStatus = 0, pressureStatus = 0;
        static const DWORD kGiven = 2;
        {
            CUpdateInfo info(UPD_LiquidEnthalpy, i, this, 0);
            info.AddSource(&s.m_EnteringPressure, &kGiven);
            info.AddResult(0, &hf, &hfStatus);
            pumpfamily::ProcessNow(m_pProject, info);
        }
        {
            CUpdateInfo info(UPD_SteamSystemPressure, i, this, 3);
            info.AddResult(0, &pressure, &pressureStatus);
            pumpfamily::ProcessNow(m_pProject, info);
        }
        {
            CUpdateInfo info(UPD_VapourEnthalpy, i, this, 3);
            info.AddSource(&pressure, &pressureStatus);
            info.AddResult(0, &hg, &hgStatus);
            pumpfamily::ProcessNow(m_pProject, info);
        }
        CalculateScenario(i, hf, hfStatus, hg, hgStatus, atmosphere.m_dLiquidEnthalpy);

        s.m_SystemBackPressure = s.m_BackPressureInfo.GetBackPressure();
        if (!(s.m_ComponentInputFlow.m_Value > 0.0)) {
            s.m_TotalBackPressure = 0.0;
            s.m_LeavingPressure = {0.0, s.m_ComponentInputFlow.m_Status};
        } else {
            s.m_TotalBackPressure = s.m_SystemBackPressure + m_VerticalLiftPressure;
            s.m_LeavingPressure = {s.m_TotalBackPressure,
                                   static_cast<DWORD>(s.m_BackPressureInfo.GetStatus()) | 2 | s.m_ComponentInputFlow.m_Status};
        }
    }
    m_DriveArray[0].Calculate();
    for (int i = 1; i < kDriveCount; ++i) {
        m_DriveArray[i] = m_DriveArray[0];
        m_DriveArray[i].AttachToHost(this, i);
    }
}

void CDeaerator::FinishCalculation()
{
    CComponent::FinishCalculation();
    for (int i = 0; i < kDriveCount; ++i)
        m_DriveArray[i].AttachToHost(this, i);
    if (!(m_Flags & 0x01)) {
        CUpdateInfo supply(UPD_MotorSupply, -1, this);
        supply.AddSource(&m_MotorSize, nullptr);
        supply.AddResult(0, &m_MotorSupply, nullptr);
        pumpfamily::ProcessNow(m_pProject, supply);
    }
    CUpdateInfo pressure(UPD_SteamSystemPressure, -1, this, 3);
    pressure.AddResult(0, &m_MaxSystemPressure, nullptr);
    pumpfamily::ProcessNow(m_pProject, pressure);
}

int CDeaerator::QueryValue(void* out, DWORD code, int scenario, int position)
{
    const int index = scenario < 0 ? 0 : scenario;
    if (index >= m_ScenarioDataArray.GetSize())
        return CComponent::QueryValue(out, code, scenario, position);
    CScenarioData& s = m_ScenarioDataArray[index];
    auto give = [out](double v) {
        if (out)
            *static_cast<double*>(out) = v;
    };
    auto givePair = [&give](const CPair& p) {
        give(p.m_Value);
        return static_cast<int>(p.m_Status);
    };
    switch (code) {
    case UPD_MakeUpTemperatureA:
    case UPD_MakeUpTemperatureB:
    case UPD_MakeUpTemperatureC:
        return position == 4 ? givePair(s.m_MakeUpTemperature) : 8;
    case UPD_Unused080C:
        return 8;
    case UPD_HydronicFlow:
    case UPD_HydronicFlowIn:
    case UPD_HydronicFlowOut:
        if (position != 4)
            return 8;
        give(s.m_MakeUpVolumeFlow);
        return static_cast<int>(s.m_MakeUpFlow.m_Status);
    case UPD_SteamMediumA:
    case UPD_SteamMediumB:
        if (position == 3 || position == 5) {
            if (out)
                *static_cast<BYTE*>(out) = position == 3 ? 10 : 2;
            return 2;
        }
        return 8;
    case UPD_MaxOperatingPressure:
        if (position == 3 || position == 4)
            break;
        return 8;
    case UPD_FlowPortion:
        give(position == 4 || position == 5 ? 1.0 : s.m_FlowPortion);
        return 2;
    case UPD_SteamPressure:
        return position == 3 ? givePair(s.m_LeavingPressure) : 8;
    case UPD_OperatingPressure:
        give(s.m_EnteringPressure);
        return 2;
    case UPD_SystemFlow:
        if (position == 3)
            return givePair(s.m_LiquidOutFlow);
        if (position == 5)
            return givePair(s.m_SteamFlow);
        return 8;
    case UPD_ComponentFlowA:
    case UPD_ComponentFlowB:
        if (position >= 0 && position <= 2)
            return givePair(s.m_ComponentCondensateFlow[position]);
        if (position == 3)
            return givePair(s.m_ComponentOutputFlow);
        if (position == 5)
            return givePair(s.m_SteamFlow);
        return 8;
    case UPD_InletPressure:
        if (position >= 0 && position <= 2) {
            give(s.m_EnteringPressure);
            return 2;
        }
        return 8;
    case UPD_BackPressureList:
        if (out) {
            auto* list = static_cast<CMyPtrArray<CQueryObjectItem>*>(out);
            auto* item = new CQueryObjectItem;
            item->m_pObject = this;
            item->m_description = GetTypeName();
            item->m_value = s.m_EnteringPressure;
            list->Add(item);
        }
        return 2;
    case UPD_BackPressureInfo:
        if (out)
            *static_cast<CSteamBackPressureInfo**>(out) = &s.m_BackPressureInfo;
        return 2;
    default:
        break;
    }
    return CComponent::QueryValue(out, code, scenario, position);
}

void CDeaerator::UpdateCostLine()
{
    CCostData& cost = GetCostData();
    if (!(cost.m_bFlags & CCostData::Flag_UserDescription)) {
        cost.m_strDescription.Empty();
        cost.AppendDescription(GetTypeName(), ", ");
        cost.AppendDescription(GetDeaeratorTypeText(m_Type, TRUE), ", ");
        AppendManufacturerModelToCost();
    }
    cost.m_dQuantity = GetQuantity();
    cost.CalcTotals();
}

void CDeaerator::UpdateCostData()
{
    for (CVariableSpeedDrive& d : m_DriveArray)
        d.UpdateCostData();
    CComponent::UpdateCostData();
    UpdateCostLine();
}

void CDeaerator::CheckSelectionInput()
{
    int status = -1;
    bool flow = false, load = false;
    for (const CScenarioData& s : m_ScenarioDataArray) {
        flow = flow || s.m_SafetyMinBoilerFlow.m_Value > 0.0;
        load = load || s.m_SafetyMinBoilerLoad > 0.0;
    }
    if (!load) {
        status = static_cast<int>(0x80000004u);
    } else if (!flow) {
        status = static_cast<int>(0x80000001u);
    } else if (!(m_MaxSystemPressure > 0.0)) {
        status = static_cast<int>(0x8000000Au);
    } else {
        for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
            if (IsSelectionCondition(i) && !(m_ScenarioDataArray[i].m_TotalBackPressure > 0.0)) {
                status = static_cast<int>(0x80000007u);
                break;
            }
    }
    SetSelectionStatus(status);
}

CString CDeaerator::GetSelectionStatusMessage()
{
    if (const char* text = pumpfamily::FindStatusText(kStatusTexts, GetSelectionStatus()))
        return text;
    return CComponent::GetSelectionStatusMessage();
}

CString CDeaerator::GetTypeAbbreviation()
{
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    return project ? project->GetIDPrefix(69) : CString("DA");
}
