#include "components/pumps/CGlycolFeedSystem.h"

#include "components/boilers/CChemicalFeedSystem.h"

#include "components/pumps/PumpFamily.h"
#include "model/component/CComponentServices.h"
#include "model/display/CConnectPoint.h"
#include "model/display/CControlPoint.h"
#include "model/display/CProjectServices.h"
#include "model/project/CProject.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/selection/SelectionFolder.h"
#include "model/update/CUpdateInfo.h"
#include "platform/CArchive.h"

#include <cstring>
#include <iterator>

IMPLEMENT_DYNAMIC(CGlycolFeedSystem, CComponent)

namespace {

enum : DWORD {
    UPD_HydronicFluid = 0x05000000,
    UPD_HydronicVolumes = 0x060F0000,
};

constexpr double kFeetOfHeadPerPsi = 2.3067;
// The fill pressure keeps the top of the loop 4 psi above the atmosphere.
constexpr double kFillAllowance = 4.0;

constexpr WORD kMakerAxiom = 36;

struct STypeName {
    const char* longName;
    const char* shortName;
};
// Codes 4 and 6 are retired: no texts.
constexpr STypeName kTypeNames[] = {
    {"Other", "Other"},
    {"Standard", "Standard"},
    {" Any Standard Glycol Feeder", "Standard"},
    {"MF200 Mini Feeder PRESSURE PAL (Standard)", "Standard"},
    {"", ""},
    {"MF300 Mini Feeder PRESSURE PAL (Standard)", "Standard"},
    {"", ""},
    {"SF100 (Standard)", "Standard"},
    {"SF100-HP (Standard, High Pressure)", "Standard, High Pressure"},
    {"SF100-UHP (Standard, Ultra High Pressure)", "Standard, Ultra High Pressure"},
    {"SF100-L (Standard, Large Capacity)", "Standard, Large Capacity"},
    {"SF100-HP-L (Standard, High Pressure, Large Capacity)", "Standard, High Pressure, Large"},
    {"SF100-D (Duplex Unit)", "Duplex Unit"},
    {"SF100-D-P (Duplex Unit, Control Panel)", "Duplex, Control Panel"},
    {"SF100-2PRV (Supply 2 Separate Systems)", "Supply 2 Separate Systems"},
    {"DMF150 Mini Feeder PRESSURE PAL (Standard)", "Standard"},
    {"DMF300 Mini Feeder PRESSURE PAL (Standard)", "Standard"},
};

constexpr WORD kMakers[] = {kMakerAxiom, 0, 0xFFFF};
constexpr BYTE kAxiomTypes[] = {2, 15, 16, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 0xFF};
constexpr BYTE kOtherTypes[] = {0, 1, 0xFF};

// Alarm points: 189 low pressure, 31 low fluid level, 30 high fluid level.
constexpr CControlPointTemplate kPointsStandard[] = {{1, 0, 1, 189}, {1, 0, 1, 31}, {0, 0, 0, 30}, {0, 0, 0, -1}};
constexpr CControlPointTemplate kPointsMini[] = {{1, 0, 1, 189}, {0, 0, 0, 31}, {0, 0, 0, 30}, {0, 0, 0, -1}};
constexpr CControlPointTemplate kPointsSF100[] = {{1, 0, 1, 31}, {0, 0, 0, 189}, {0, 0, 0, 30}, {0, 0, 0, -1}};
constexpr CControlPointTemplate kPointsPanel[] = {{1, 0, 1, 31}, {1, 0, 1, 30}, {0, 0, 0, 189}, {0, 0, 0, -1}};

const CControlPointTemplate* TemplatesOf(BYTE type)
{
    switch (type) {
    case 0: case 1: case 2: return kPointsStandard;
    case 3: case 5: case 15: case 16: return kPointsMini;
    case 7: case 8: case 9: case 10: case 11: case 12: case 14: return kPointsSF100;
    case 13: return kPointsPanel;
    default: return nullptr;
    }
}

struct SShape {
    BYTE type;
    WORD plain, alt, floorPlain, floorAlt;   // 0: none
};
constexpr SShape kShapes[] = {
    {0, 362, 3979, 1891, 1272},   {1, 376, 3980, 2283, 1130},   {2, 2541, 3981, 2531, 2530},
    {3, 2542, 3982, 2533, 2532},  {5, 2543, 3984, 2535, 2534},  {7, 2544, 3986, 2537, 2536},
    {8, 2564, 3987, 2551, 2550},  {9, 2565, 3988, 2553, 2552},  {10, 2545, 3989, 2539, 2538},
    {11, 2566, 3990, 2555, 2554}, {12, 2567, 3991, 2557, 2556}, {13, 2568, 3992, 2559, 2558},
    {14, 2569, 3993, 2561, 2560}, {15, 8374, 8375, 8373, 8372}, {16, 1144, 1145, 0, 0},
};

constexpr pumpfamily::SStatusText kStatusTexts[] = {
    {0x80000000, "Type is not selectable."},
    {0x80000001, "Fluid type is invalid."},
    {0x80000002, "Secondary fluid concentration is invalid."},
    {0x80000003, "Secondary fluid concentration is below the minimum accepted value."},
    {0x80000004, "Secondary fluid concentration is above the maximum accepted value."},
    {0x80000005, "System volume is invalid."},
    {0x80000006, "System volume is below the minimum accepted value."},
    {0x80000007, "System volume is above the maximum accepted value.\n\nPOSSIBLE SOLUTIONS:\n\nSelect a large unit.\n\nor\n\n"
                 "Contact the manufacturer for a custom solution."},
    {0x80000008, "Cold static fill pressure is invalid."},
    {0x80000009, "Cold static fill pressure is below the minimum accepted value."},
    {0x8000000a, "Cold static fill pressure is above the maximum accepted value.\n\nPOSSIBLE SOLUTIONS:\n\nSelect another type.\n\nor\n\n"
                 "Contact the manufacturer for a custom solution."},
};

}  // namespace

// --- tables and rules --------------------------------------------------------------------------

CString GetGlycolFeedSystemTypeString(BYTE type, BOOL shortForm)
{
    if (type >= std::size(kTypeNames))
        return CString();
    return shortForm ? kTypeNames[type].shortName : kTypeNames[type].longName;
}

const WORD* GetGlycolFeedSystemManufacturerList() { return kMakers; }

const BYTE* GetGlycolFeedSystemManufacturerTypeList(WORD maker)
{
    return maker == kMakerAxiom ? kAxiomTypes : kOtherTypes;
}

WORD FindGlycolFeedSystemManufacturer(BYTE type)
{
    return pumpfamily::FindMakerOfType(kMakers, &GetGlycolFeedSystemManufacturerTypeList, type);
}

WORD ValidateGlycolFeedSystemManufacturer(WORD maker)
{
    for (const WORD* m = kMakers; *m != 0xFFFF; ++m)
        if (*m == maker)
            return maker;
    return 0;
}

BYTE MatchGlycolFeedSystemTypeToManufacturer(BYTE type, WORD maker)
{
    if (FindGlycolFeedSystemManufacturer(type) == maker)
        return type;
    if (maker == 0)
        return 1;
    if (maker == kMakerAxiom)
        return 2;
    return type;
}

BOOL IsSameGlycolFeedSystemSelectionData(const GlycolFeedSystemSelectionData& a, const GlycolFeedSystemSelectionData& b)
{
    return a.ConditionCount == b.ConditionCount && a.FeederType == b.FeederType && a.FluidType == b.FluidType &&
           a.Concentration == b.Concentration && a.SystemVolume == b.SystemVolume && a.FillPressure == b.FillPressure;
}

std::vector<CString> GetGlycolFeedSystemPluginPaths(WORD maker)
{
    std::vector<CString> paths;
    if (maker == kMakerAxiom)
        paths.push_back(GetSelectionPluginPath("Axiom/Glycol Feed System 0.so"));
    return paths;
}

int ChooseGlycolFeedSystemCandidate(const std::vector<GlycolFeedSystemSpecificationData>& list)
{
    int best = -1;
    double smallest = 999999999.0;
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (list[i].TankSize < smallest) {
            smallest = list[i].TankSize;
            best = i;
        }
    return best;
}

// --- construction ----------------------------------------------------------------------------------

CGlycolFeedSystem::CGlycolFeedSystem(CProjectServices* project) : CComponent(project)
{
    InitDefaults();
}

CGlycolFeedSystem::CGlycolFeedSystem(CProjectServices* project, BYTE feederType) : CComponent(project)
{
    InitDefaults();
    SetType(feederType);
    ResetControlPoints();
}

CGlycolFeedSystem::CGlycolFeedSystem(const CGlycolFeedSystem& other) : CComponent(other)
{
    CopyFeeder(other);
}

namespace {

// Glycol feeder types as old chemical feed systems stored them (5 to 17) in
// today's codes; anything else becomes a standard feeder.
BYTE GlycolTypeOfOldChemicalFeeder(BYTE type)
{
    if (type == 5)
        return 2;
    if (type == 6 || type == 7)
        return 3;
    if (type == 8 || type == 9)
        return 5;
    if (type >= 10 && type <= 17)
        return static_cast<BYTE>(type - 3);
    return 1;
}

}  // namespace

CGlycolFeedSystem::CGlycolFeedSystem(const CChemicalFeedSystem& old) : CComponent(old)
{
    // The component part carries the old kind's points and object type; the
    // feeder's own defaults replace them, the user's report choices stay.
    const DWORD documents = GetDocumentFlags();
    InitDefaults();
    SetDocumentFlags(documents);
    SetType(GlycolTypeOfOldChemicalFeeder(old.m_Type));
    m_Location = old.m_Location;
    m_VolumePortion = old.m_VolumePortion;
    m_OtherVolume = old.m_OtherVolume;
    m_StaticHeight = old.m_StaticHeight;
    m_Length = old.m_Length;
    m_Width = old.m_Width;
    m_Height = old.m_Height;
    m_FittingSize = old.m_NPTFitting;
    m_TankSize = old.m_TankSize;
    m_PressureRating = old.m_PressureRating;
    m_ControlCircuit = old.m_ControlCircuit;
    m_EmergencyPower = old.m_EmergencyPower;
    m_PowerBy = old.m_PowerBy;
    m_DisconnectBy = old.m_DisconnectBy;
    m_AlarmPanel = old.m_AlarmPanel;
    m_AlarmPanelModel = old.m_AlarmPanelModel;
    UpdateAlarmPanelFromType();
    ResetControlPoints();
    CalculateAndUpdateCostData();
}

CGlycolFeedSystem& CGlycolFeedSystem::operator=(const CGlycolFeedSystem& other)
{
    if (this != &other) {
        CComponent::operator=(other);
        CopyFeeder(other);
    }
    return *this;
}

CGlycolFeedSystem::~CGlycolFeedSystem() = default;

void CGlycolFeedSystem::InitDefaults()
{
    m_objectType = ClassId;
    m_KindPoints.Resize(1, GetScenarioCount());
    m_KindPoints[0].Set(0, 0, Flow_None);
    SetDocumentFlags(0x1BB);
    SetSupportedDocuments(0x1BB);
    m_FeederType = 1;
    const WORD maker = FindGlycolFeedSystemManufacturer(m_FeederType);
    SetManufacturer(maker == 0xFFFF ? 0 : maker);
    m_Location.Empty();
    m_VolumePortion = 1.0;
    m_OtherVolume = m_StaticHeight = 0.0;
    m_Length = m_Width = m_Height = m_Weight = m_FittingSize = 0.0;
    m_TankSize = 2.5;
    m_PressureRating = 150.0;
    m_ControlCircuit = CVoltPhase(120, 1);
    m_EmergencyPower = 0;
    m_PowerBy = m_DisconnectBy = 1;
    m_AlarmPanel = 0;
    m_AlarmPanelModel.Empty();
    std::memset(&m_SelectionData, 0, sizeof m_SelectionData);
    UpdateAlarmPanelFromType();
    ResetControlPoints();
    CalculateAndUpdateCostData();
}

void CGlycolFeedSystem::CopyFeeder(const CGlycolFeedSystem& o)
{
    m_FeederType = o.m_FeederType;
    m_Location = o.m_Location;
    m_VolumePortion = o.m_VolumePortion;
    m_OtherVolume = o.m_OtherVolume;
    m_StaticHeight = o.m_StaticHeight;
    m_Length = o.m_Length;
    m_Width = o.m_Width;
    m_Height = o.m_Height;
    m_Weight = o.m_Weight;
    m_FittingSize = o.m_FittingSize;
    m_TankSize = o.m_TankSize;
    m_PressureRating = o.m_PressureRating;
    m_ControlCircuit = o.m_ControlCircuit;
    m_EmergencyPower = o.m_EmergencyPower;
    m_PowerBy = o.m_PowerBy;
    m_DisconnectBy = o.m_DisconnectBy;
    m_AlarmPanel = o.m_AlarmPanel;
    m_AlarmPanelModel = o.m_AlarmPanelModel;
    m_SelectionData = o.m_SelectionData;
    m_Fluid = o.m_Fluid;
    m_ComponentsVolume = o.m_ComponentsVolume;
    m_PipingVolume = o.m_PipingVolume;
    m_SystemVolume = o.m_SystemVolume;
    m_FillPressure = o.m_FillPressure;
}

bool CGlycolFeedSystem::operator!=(const CGlycolFeedSystem& o) const
{
    if (IsDifferent(o))
        return true;
    const GlycolFeedSystemSelectionData& a = m_SelectionData;
    const GlycolFeedSystemSelectionData& b = o.m_SelectionData;
    const bool requestDiffers = a.ConditionCount != b.ConditionCount || a.FeederType != b.FeederType ||
                                a.FluidType != b.FluidType || a.Concentration != b.Concentration ||
                                IsNotEqual(a.SystemVolume, b.SystemVolume, 1e-9) ||
                                IsNotEqual(a.FillPressure, b.FillPressure, 1e-9) || a.AlarmPanel != b.AlarmPanel;
    return requestDiffers || m_FeederType != o.m_FeederType || m_Location != o.m_Location ||
           m_VolumePortion != o.m_VolumePortion || m_OtherVolume != o.m_OtherVolume ||
           m_StaticHeight != o.m_StaticHeight || m_Length != o.m_Length || m_Width != o.m_Width ||
           m_Height != o.m_Height || m_Weight != o.m_Weight || m_FittingSize != o.m_FittingSize ||
           m_TankSize != o.m_TankSize || m_PressureRating != o.m_PressureRating ||
           m_ControlCircuit != o.m_ControlCircuit || m_EmergencyPower != o.m_EmergencyPower ||
           m_PowerBy != o.m_PowerBy || m_DisconnectBy != o.m_DisconnectBy || m_AlarmPanel != o.m_AlarmPanel ||
           m_AlarmPanelModel != o.m_AlarmPanelModel;
}

void CGlycolFeedSystem::CopyFrom(const CComponent& other)
{
    if (const auto* feeder = dynamic_cast<const CGlycolFeedSystem*>(&other))
        *this = *feeder;
}

void CGlycolFeedSystem::SetType(BYTE feederType)
{
    m_FeederType = feederType;
    const WORD maker = FindGlycolFeedSystemManufacturer(feederType);
    SetManufacturer(maker == 0xFFFF ? 0 : maker);
    UpdateAlarmPanelFromType();
}

BOOL CGlycolFeedSystem::MatchTypeToManufacturer()
{
    const BYTE matched = MatchGlycolFeedSystemTypeToManufacturer(m_FeederType, GetManufacturer());
    if (matched == m_FeederType)
        return FALSE;
    SetType(matched);
    return TRUE;
}

BOOL CGlycolFeedSystem::ValidateManufacturer()
{
    const WORD valid = ValidateGlycolFeedSystemManufacturer(GetManufacturer());
    if (valid == GetManufacturer())
        return FALSE;
    SetManufacturer(valid);
    return TRUE;
}

void CGlycolFeedSystem::UpdateAlarmPanelFromType()
{
    const BYTE t = m_FeederType;
    if (t <= 3 || t == 5 || t == 15 || t == 16)
        m_AlarmPanel = 0;
    else if (t >= 7 && t <= 14)
        m_AlarmPanel = 1;
}

void CGlycolFeedSystem::ResetControlPoints()
{
    RemoveAllControlPoints();
    if (const CControlPointTemplate* table = TemplatesOf(m_FeederType))
        GetControlPoints().CreateFromTable(table);
}

void CGlycolFeedSystem::GetControlPointTemplates(CMyArray<const CControlPointTemplate*>& templates)
{
    if (const CControlPointTemplate* table = TemplatesOf(m_FeederType))
        templates.Add(table);
}

// --- placed-object overrides ------------------------------------------------------------------------

void CGlycolFeedSystem::NameConnectPoint(int index)
{
    if (CConnectPoint* p = GetConnectPoint(index))
        p->SetName(index == 0 ? "Hydronic Out" : "");
}

WORD CGlycolFeedSystem::GetShapeId(const CComponent& drawn)
{
    if (m_pOwner && &drawn == this)
        return CComponent::GetShapeId(drawn);
    const bool alt = drawn.IsTopView();
    for (const SShape& s : kShapes) {
        if (s.type != m_FeederType)
            continue;
        const WORD id = m_FloorPlan ? (alt ? s.floorAlt : s.floorPlain) : (alt ? s.alt : s.plain);
        if (id)
            return id;
    }
    return CComponent::GetShapeId(drawn);
}

int CGlycolFeedSystem::MapStoredConnectionIndex(int index, COrvaneFile*)
{
    // Older feeders had more connections; anything beyond the one left joins it.
    return index > static_cast<int>(m_KindPoints.GetSize()) - 1 ? 0 : index;
}

int CGlycolFeedSystem::QueryValue(void* out, DWORD code, int scenario, int position)
{
    switch (code) {
    case 0x04010000:
    case 0x06000000:
    case 0x06020000:
    case 0x06030000:
    case 0x060B0000:
        return 8;   // no flow passes the feeder's connection
    case 0x05010000:
    case 0x05020000:
    case 0x05030000:
        if (out)
            *static_cast<double*>(out) = -999.0;
        return 2;
    default:
        return CComponent::QueryValue(out, code, scenario, position);
    }
}

// --- archive -------------------------------------------------------------------------------------------

void CGlycolFeedSystem::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        if (file)
            file->SetVersion(ClassId, CurrentVersion);
        CComponent::Serialize(ar, file);
        ar << m_FeederType << m_Location << m_VolumePortion << m_OtherVolume << m_StaticHeight << m_Length << m_Width
           << m_Height << m_Weight << m_FittingSize << m_TankSize << m_PressureRating;
        m_ControlCircuit.Serialize(ar, file);
        ar << m_EmergencyPower << m_PowerBy << m_DisconnectBy << static_cast<BYTE>(m_AlarmPanel ? 1 : 0)
           << m_AlarmPanelModel;
        const GlycolFeedSystemSelectionData& s = m_SelectionData;
        ar << s.ConditionCount << s.FeederType << s.FluidType << s.Concentration << s.SystemVolume << s.FillPressure
           << s.AlarmPanel;
        return;
    }
    const WORD v = file ? file->GetVersion(ClassId) : COrvaneFile::kNoVersion;
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CGlycolFeedSystem");
    CComponent::Serialize(ar, file);
    ar >> m_FeederType;
    if (v < 3) {
        if (m_FeederType == 4)
            m_FeederType = 3;
        else if (m_FeederType == 6)
            m_FeederType = 5;
    }
    ar >> m_Location;
    if (v >= 1)
        ar >> m_VolumePortion >> m_OtherVolume >> m_StaticHeight;
    ar >> m_Length >> m_Width >> m_Height >> m_Weight >> m_FittingSize;
    if (m_pProject)
        m_FittingSize = m_pProject->SnapPipeSizeToStandard(m_FittingSize);
    ar >> m_TankSize >> m_PressureRating;
    m_ControlCircuit.Serialize(ar, file);
    ar >> m_EmergencyPower >> m_PowerBy;
    if (v >= 2)
        ar >> m_DisconnectBy;
    BYTE alarm = 0;
    ar >> alarm >> m_AlarmPanelModel;
    m_AlarmPanel = alarm ? 1 : 0;
    GlycolFeedSystemSelectionData& s = m_SelectionData;
    ar >> s.ConditionCount >> s.FeederType >> s.FluidType >> s.Concentration >> s.SystemVolume >> s.FillPressure >>
        s.AlarmPanel;
}

// --- calculation -----------------------------------------------------------------------------------------

void CGlycolFeedSystem::FinishCalculation()
{
    CComponent::FinishCalculation();
    CUpdateInfo fluid(UPD_HydronicFluid, -1, this, 0);
    fluid.AddResult(0, &m_Fluid, nullptr);
    pumpfamily::ProcessNow(m_pProject, fluid);
    CUpdateInfo volumes(UPD_HydronicVolumes, -1, this, 0);
    volumes.AddResult(0, &m_ComponentsVolume, nullptr);
    volumes.AddResult(1, &m_PipingVolume, nullptr);
    pumpfamily::ProcessNow(m_pProject, volumes);
}

void CGlycolFeedSystem::CalcVolumeAndPressure()
{
    m_SystemVolume = (m_PipingVolume + m_ComponentsVolume) * m_VolumePortion + m_OtherVolume;
    m_FillPressure = m_StaticHeight / kFeetOfHeadPerPsi + kFillAllowance;
}

void CGlycolFeedSystem::UpdateCostLine()
{
    CCostData& cost = GetCostData();
    if (!(cost.m_bFlags & CCostData::Flag_UserDescription)) {
        cost.m_strDescription.Empty();
        cost.AppendDescription(GetTypeName(), ", ");
        cost.AppendDescription(GetGlycolFeedSystemTypeString(m_FeederType, TRUE), ", ");
        AppendManufacturerModelToCost();
    }
    cost.m_dQuantity = GetQuantity();
    cost.CalcTotals();
}

void CGlycolFeedSystem::UpdateCostData()
{
    CComponent::UpdateCostData();
    CalcVolumeAndPressure();
    // The feeder follows the loop: every calculation selects it again unless
    // the user keeps a model of their own.
    if (!(m_EquipmentFlags & Flag_NoManufacturer))
        SelectAutomatically(0, FALSE);
    UpdateCostLine();
}

// --- selection -----------------------------------------------------------------------------------------------

void CGlycolFeedSystem::CheckSelectionInput()
{
    int status = -1;
    if (m_SystemVolume <= 0.0)
        status = static_cast<int>(0x80000005u);
    else if (m_FillPressure <= 0.0)
        status = static_cast<int>(0x80000008u);
    SetSelectionStatus(status);
}

void CGlycolFeedSystem::BuildSelectionData(GlycolFeedSystemSelectionData& out) const
{
    std::memset(&out, 0, sizeof out);
    out.ConditionCount = 1;
    out.FeederType = m_FeederType;
    out.FluidType = m_Fluid.GetType();
    out.Concentration = m_Fluid.GetConcentration() * 100.0;
    out.SystemVolume = m_SystemVolume;
    out.FillPressure = m_FillPressure;
    out.AlarmPanel = m_AlarmPanel ? 1 : 0;
}

BOOL CGlycolFeedSystem::RunSelection(std::vector<GlycolFeedSystemSpecificationData>& list,
                                     const GlycolFeedSystemSelectionData& request)
{
    int status = -1;
    const BOOL found = pumpfamily::RunPluginSelection<CAPISelectionGlycolFeedSystem>(
        GetManufacturer(), GetGlycolFeedSystemPluginPaths(GetManufacturer()), request, list, status);
    if (!found)
        SetSelectionStatus(status);
    return found;
}

BOOL CGlycolFeedSystem::ApplySelection(const GlycolFeedSystemSpecificationData& c,
                                       const GlycolFeedSystemSelectionData& request, BOOL recordUndo)
{
    const CString maker = pumpfamily::FieldText(c.Manufacturer);
    const CString model = pumpfamily::FieldText(c.Model);
    const CString panel = pumpfamily::FieldText(c.AlarmPanelModel);
    const bool same = GetManufacturerText() == maker && GetModelText() == model && m_AlarmPanelModel == panel &&
                      m_TankSize == c.TankSize && m_Length == c.Length && m_Width == c.Width && m_Height == c.Height &&
                      m_Weight == c.Weight && m_FittingSize == c.FittingSize && m_PressureRating == c.PressureRating;
    if (!same) {
        if (recordUndo)
            if (CComponentServices* services = GetComponentServices())
                services->RecordComponentModify(this);
        SetManufacturerText(maker);
        SetModelText(model);
        m_AlarmPanelModel = panel;
        m_TankSize = c.TankSize;
        m_Length = c.Length;
        m_Width = c.Width;
        m_Height = c.Height;
        m_Weight = c.Weight;
        m_FittingSize = c.FittingSize;
        m_PressureRating = c.PressureRating;
    }
    SetSelectedManufacturer(GetManufacturer());
    m_SelectionData = request;
    return same ? FALSE : TRUE;
}

BOOL CGlycolFeedSystem::NeedsReselection()
{
    if (GetManufacturer() != GetSelectedManufacturer())
        return TRUE;
    GlycolFeedSystemSelectionData request;
    BuildSelectionData(request);
    return IsSameGlycolFeedSystemSelectionData(request, m_SelectionData) ? FALSE : TRUE;
}

BOOL CGlycolFeedSystem::SelectAutomatically(int mode, BOOL showProperties)
{
    CheckSelectionInput();
    return pumpfamily::SelectFromPlugin<GlycolFeedSystemSelectionData, GlycolFeedSystemSpecificationData>(
        *this, mode, showProperties, [this](auto& request) { BuildSelectionData(request); },
        [this](auto& list, const auto& request) { RunSelection(list, request); },
        [](const auto& list) { return ChooseGlycolFeedSystemCandidate(list); },
        [this](const auto& chosen, const auto& request, BOOL undo) { return ApplySelection(chosen, request, undo); });
}

CString CGlycolFeedSystem::GetSelectionStatusMessage()
{
    if (const char* text = pumpfamily::FindStatusText(kStatusTexts, GetSelectionStatus()))
        return text;
    return CComponent::GetSelectionStatusMessage();
}

CString CGlycolFeedSystem::GetTypeAbbreviation()
{
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    return project ? project->GetIDPrefix(106) : CString("GF");
}
