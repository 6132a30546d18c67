#include "components/boilers/CChemicalFeedSystem.h"

#include "components/pumps/CGlycolFeedSystem.h"
#include "components/pumps/PumpFamily.h"
#include "model/component/CComponentServices.h"
#include "model/display/CConnectPoint.h"
#include "model/display/CControlPoint.h"
#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/project/CProject.h"
#include "model/selection/SelectionFolder.h"
#include "model/units/CUnitFormatter.h"
#include "model/update/CUpdateInfo.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

#include <cstring>
#include <iterator>

IMPLEMENT_DYNAMIC(CChemicalFeedSystem, CComponent)

namespace {

enum : DWORD {
    UPD_MaxSystemPressure = 0x03080000,
    UPD_ConsumptionLoads = 0x04010000,
    UPD_Fluid = 0x05000000,
    UPD_Temperature = 0x05010000,
    UPD_SystemTemperature = 0x05020000,
    UPD_ReturnTemperature = 0x05030000,
    UPD_SystemFlow = 0x06000000,
    UPD_ComponentFlowIn = 0x06020000,
    UPD_ComponentFlowOut = 0x06030000,
    UPD_Head = 0x060B0000,
    UPD_Volumes = 0x060F0000,
};

// The fill pressure keeps the top of the loop 4 psi above the atmosphere.
constexpr double kFillAllowance = 4.0;
constexpr WORD kMakerAxiom = 36;

struct SType {
    const char* longName;
    const char* shortName;
    // Shape ids by (floor plan, top view): set/set, set/clear, clear/set,
    // clear/clear; 0 for a type without symbols of its own.
    WORD shapes[4];
};
constexpr SType kTypes[] = {
    {"Other, Manual", "Other, Manual", {2528, 2529, 3116, 2540}},
    {"By-Pass Feeder", "By-Pass Feeder", {1128, 2279, 3114, 370}},
    {"Chemical Feeder", "Chemical Feeder", {1129, 2282, 3115, 375}},
    {"", "", {0, 0, 0, 0}},
    {"Other, Automatic", "Other, Automatic", {1131, 1152, 3117, 377}},
    {"CBF Series (Chemical Pot Feeder; Same Side Tees)", "Chemical Pot Feeder", {243, 248, 3118, 346}},
    {"CBF Series (Chemical Pot Feeder; Opposite Side Tees)", "Chemical Pot Feeder", {356, 407, 3119, 415}},
};

constexpr WORD kMakers[] = {kMakerAxiom, 0, 0xFFFF};
constexpr BYTE kAxiomTypes[] = {5, 6, 0xFF};
constexpr BYTE kOtherTypes[] = {0, 4, 1, 2, 0xFF};

// Alarm points of an automatic feeder: 189 low pressure, 31 low and 30 high fluid level.
constexpr CControlPointTemplate kPoints[] = {{1, 0, 1, 189}, {1, 0, 1, 31}, {1, 0, 0, 30}, {0, 0, 0, -1}};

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
    {0x80000008, "Maximum system pressure is invalid."},
    {0x80000009, "Maximum system pressure is below the minimum accepted value."},
    {0x8000000A, "Maximum system pressure is above the maximum accepted value."},
    {0x8000000B, "Cold static fill pressure is invalid."},
    {0x8000000C, "Cold static fill pressure is below the minimum accepted value."},
    {0x8000000D, "Cold static fill pressure is above the maximum accepted value.\n\nPOSSIBLE SOLUTIONS:\n\nSelect another "
                 "type.\n\nor\n\nContact the manufacturer for a custom solution."},
};

}  // namespace

// --- tables and rules --------------------------------------------------------------------------

CString GetChemicalFeedSystemTypeString(BYTE type, BOOL shortForm)
{
    if (type >= std::size(kTypes))
        return CString();
    return shortForm ? kTypes[type].shortName : kTypes[type].longName;
}

const WORD* GetChemicalFeedSystemManufacturerList() { return kMakers; }

const BYTE* GetChemicalFeedSystemManufacturerTypeList(WORD maker)
{
    return maker == kMakerAxiom ? kAxiomTypes : kOtherTypes;
}

WORD GetChemicalFeedSystemTypeManufacturer(BYTE type)
{
    return pumpfamily::FindMakerOfType(kMakers, &GetChemicalFeedSystemManufacturerTypeList, type);
}

BYTE MatchChemicalFeedSystemTypeToManufacturer(BYTE type, WORD maker)
{
    if (pumpfamily::TypeListHas(GetChemicalFeedSystemManufacturerTypeList(maker), type))
        return type;
    if (maker == 0)
        return 1;
    if (maker == kMakerAxiom)
        return 5;
    return type;
}

BOOL IsSameChemicalFeedSystemSelectionData(const ChemicalFeedSystemSelectionData& a,
                                           const ChemicalFeedSystemSelectionData& b)
{
    return a.ConditionCount == b.ConditionCount && a.ChemicalFeedSystemType == b.ChemicalFeedSystemType &&
           a.FluidType == b.FluidType && a.FluidConcentration == b.FluidConcentration &&
           a.SystemVolume == b.SystemVolume && a.MaximumSystemPressure == b.MaximumSystemPressure &&
           a.ColdStaticFillPressure == b.ColdStaticFillPressure;
}

std::vector<CString> GetChemicalFeedSystemPluginPaths(WORD maker)
{
    std::vector<CString> paths;
    if (maker == kMakerAxiom)
        paths.push_back(GetSelectionPluginPath("Axiom/Chemical Feed System 0.so"));
    return paths;
}

int ChooseChemicalFeedSystemCandidate(const std::vector<ChemicalFeedSystemSpecificationData>& list)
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

CComponent* ReplaceOldGlycolFeeder(CProjectServices* project, CComponent* read)
{
    const auto* feeder = dynamic_cast<const CChemicalFeedSystem*>(read);
    if (!feeder || feeder->GetLoadedVersion() >= 3 ||
        pumpfamily::TypeListHas(GetChemicalFeedSystemManufacturerTypeList(0), feeder->m_Type))
        return nullptr;
    auto* glycol = new CGlycolFeedSystem(*feeder);
    glycol->SetProject(project);
    return glycol;
}

// --- construction ----------------------------------------------------------------------------------

CChemicalFeedSystem::CChemicalFeedSystem(CProjectServices* project) : CComponent(project)
{
    InitDefaults();
}

CChemicalFeedSystem::CChemicalFeedSystem(CProjectServices* project, BYTE type) : CComponent(project)
{
    InitDefaults();
    SetType(type);
    ResetControlPoints();
}

CChemicalFeedSystem::CChemicalFeedSystem(const CChemicalFeedSystem& other) : CComponent(other)
{
    CopyMembers(other);
}

CChemicalFeedSystem& CChemicalFeedSystem::operator=(const CChemicalFeedSystem& other)
{
    if (this != &other) {
        CComponent::operator=(other);
        CopyMembers(other);
    }
    return *this;
}

CChemicalFeedSystem::~CChemicalFeedSystem() = default;

void CChemicalFeedSystem::InitDefaults()
{
    m_objectType = ClassId;
    m_KindPoints.Resize(3, GetScenarioCount());
    m_KindPoints[0].Set(0, 0, Flow_None);
    m_KindPoints[1].Set(0, 0, Flow_None);
    m_KindPoints[2].Set(1, 0, Flow_None);
    SetDocumentFlags(0x1BB);
    SetSupportedDocuments(0x1BB);
    SetType(1);
    m_Location.Empty();
    m_VolumePortion = 1.0;
    m_OtherVolume = m_StaticHeight = 0.0;
    m_Length = m_Width = m_Height = m_NPTFitting = 0.0;
    m_TankSize = 2.5;
    m_PressureRating = 150.0;
    m_ControlCircuit = CVoltPhase(120, 1);
    m_EmergencyPower = 0;
    m_PowerBy = m_DisconnectBy = 1;
    m_AlarmPanel = 0;
    m_AlarmPanelModel.Empty();
    std::memset(&m_SelectionData, 0, sizeof m_SelectionData);
    m_ComponentsVolume = m_PipingVolume = m_MaximumSystemPressure = 0.0;
    ResetControlPoints();
    CalculateAndUpdateCostData();
}

void CChemicalFeedSystem::CopyMembers(const CChemicalFeedSystem& o)
{
    m_Type = o.m_Type;
    m_Location = o.m_Location;
    m_VolumePortion = o.m_VolumePortion;
    m_OtherVolume = o.m_OtherVolume;
    m_StaticHeight = o.m_StaticHeight;
    m_Length = o.m_Length;
    m_Width = o.m_Width;
    m_Height = o.m_Height;
    m_NPTFitting = o.m_NPTFitting;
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
    m_MaximumSystemPressure = o.m_MaximumSystemPressure;
    m_TotalVolume = o.m_TotalVolume;
    m_ColdStaticFillPressure = o.m_ColdStaticFillPressure;
    m_LoadedVersion = o.m_LoadedVersion;
}

bool CChemicalFeedSystem::operator!=(const CChemicalFeedSystem& o) const
{
    if (IsDifferent(o))
        return true;
    const ChemicalFeedSystemSelectionData& a = m_SelectionData;
    const ChemicalFeedSystemSelectionData& b = o.m_SelectionData;
    const bool requestDiffers = a.ConditionCount != b.ConditionCount ||
                                a.ChemicalFeedSystemType != b.ChemicalFeedSystemType || a.FluidType != b.FluidType ||
                                a.FluidConcentration != b.FluidConcentration ||
                                IsNotEqual(a.SystemVolume, b.SystemVolume, 1e-9) ||
                                IsNotEqual(a.MaximumSystemPressure, b.MaximumSystemPressure, 1e-9) ||
                                IsNotEqual(a.ColdStaticFillPressure, b.ColdStaticFillPressure, 1e-9);
    return requestDiffers || m_Type != o.m_Type || m_Location != o.m_Location ||
           m_VolumePortion != o.m_VolumePortion || m_OtherVolume != o.m_OtherVolume ||
           m_StaticHeight != o.m_StaticHeight || m_Length != o.m_Length || m_Width != o.m_Width ||
           m_Height != o.m_Height || m_NPTFitting != o.m_NPTFitting || m_TankSize != o.m_TankSize ||
           m_PressureRating != o.m_PressureRating || m_ControlCircuit != o.m_ControlCircuit ||
           m_EmergencyPower != o.m_EmergencyPower || m_PowerBy != o.m_PowerBy || m_DisconnectBy != o.m_DisconnectBy ||
           m_AlarmPanel != o.m_AlarmPanel || m_AlarmPanelModel != o.m_AlarmPanelModel;
}

void CChemicalFeedSystem::CopyFrom(const CComponent& other)
{
    if (const auto* feeder = dynamic_cast<const CChemicalFeedSystem*>(&other))
        *this = *feeder;
}

void CChemicalFeedSystem::SetType(BYTE type)
{
    m_Type = type;
    const WORD maker = GetChemicalFeedSystemTypeManufacturer(type);
    SetManufacturer(maker == 0xFFFF ? 0 : maker);
}

BOOL CChemicalFeedSystem::OnManufacturerChanged()
{
    const BYTE matched = MatchChemicalFeedSystemTypeToManufacturer(m_Type, GetManufacturer());
    if (matched == m_Type)
        return FALSE;
    SetType(matched);
    return TRUE;
}

void CChemicalFeedSystem::ResetControlPoints()
{
    RemoveAllControlPoints();
    if (IsAutomatic())
        GetControlPoints().CreateFromTable(kPoints);
}

void CChemicalFeedSystem::RefreshControlPoints()
{
    if (IsAutomatic())
        GetControlPoints().UpdateFromTable(kPoints);
}

void CChemicalFeedSystem::GetControlPointTemplates(CMyArray<const CControlPointTemplate*>& templates)
{
    if (IsAutomatic())
        templates.Add(kPoints);
}

// --- placed-object overrides ------------------------------------------------------------------------

void CChemicalFeedSystem::NameConnectPoint(int index)
{
    static const char* const kNames[] = {"Hydronic In", "Hydronic Out", "Drain"};
    if (CConnectPoint* p = GetConnectPoint(index))
        p->SetName(index >= 0 && index < 3 ? kNames[index] : "");
}

WORD CChemicalFeedSystem::GetShapeId(const CComponent& drawn)
{
    if (m_Type >= std::size(kTypes) || kTypes[m_Type].shapes[0] == 0 || (m_pOwner && &drawn == this))
        return CComponent::GetShapeId(drawn);
    const WORD* shapes = kTypes[m_Type].shapes;
    return shapes[(m_FloorPlan ? 0 : 2) + (drawn.IsTopView() ? 0 : 1)];
}

int CChemicalFeedSystem::TidyConnections()
{
    int position = 0;
    if (FindPointInList(0, position))
        return 0;
    CComponentServices* services = GetComponentServices();
    CProjectDispObj* connector = services ? services->FindConnectorAt(this, 0) : nullptr;
    if (!connector)
        return 0;
    services->RemoveObject(connector);
    return 1;
}

int CChemicalFeedSystem::QueryValue(void* out, DWORD code, int scenario, int position)
{
    switch (code) {
    case UPD_ConsumptionLoads:
    case UPD_SystemFlow:
    case UPD_ComponentFlowIn:
    case UPD_ComponentFlowOut:
    case UPD_Head:
        return 8;  // no design flow passes the feeder
    case UPD_Temperature:
    case UPD_SystemTemperature:
    case UPD_ReturnTemperature:
        if (out)
            *static_cast<double*>(out) = -999.0;
        return 2;
    default:
        return CComponent::QueryValue(out, code, scenario, position);
    }
}

CString CChemicalFeedSystem::GetTypeAbbreviation()
{
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    return project ? project->GetIDPrefix(13) : CString("CFS");
}

// --- archive -------------------------------------------------------------------------------------------

void CChemicalFeedSystem::Serialize(CArchive& ar, COrvaneFile* file)
{
    ChemicalFeedSystemSelectionData& s = m_SelectionData;
    if (ar.IsStoring()) {
        if (file)
            file->SetVersion(ClassId, CurrentVersion);
        CComponent::Serialize(ar, file);
        ar << m_Type << m_Location << m_VolumePortion << m_OtherVolume << m_StaticHeight << m_Length << m_Width
           << m_Height << m_NPTFitting << m_TankSize << m_PressureRating;
        m_ControlCircuit.Serialize(ar, file);
        ar << m_EmergencyPower << m_PowerBy << m_DisconnectBy << static_cast<BYTE>(m_AlarmPanel ? 1 : 0)
           << m_AlarmPanelModel;
        ar << s.ConditionCount << s.ChemicalFeedSystemType << s.FluidType << s.FluidConcentration << s.SystemVolume
           << s.MaximumSystemPressure << s.ColdStaticFillPressure << s.AlarmPanel;
        return;
    }
    const WORD v = file ? file->GetVersion(ClassId) : COrvaneFile::kNoVersion;
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CChemicalFeedSystem");
    CComponent::Serialize(ar, file);
    m_LoadedVersion = v;
    ar >> m_Type >> m_Location;
    if (v >= 5)
        ar >> m_VolumePortion >> m_OtherVolume >> m_StaticHeight;
    ar >> m_Length >> m_Width >> m_Height;
    if (v <= 3) {
        double dropped = 0.0;
        ar >> dropped;
    }
    ar >> m_NPTFitting;
    if (m_pProject)
        m_NPTFitting = m_pProject->SnapPipeSizeToStandard(m_NPTFitting);
    if (v <= 1) {
        // An "other" feeder run by a controller was told by this byte.
        BYTE control = 0;
        ar >> control;
        if (m_Type == 0 && control == 2)
            m_Type = 4;
    }
    ar >> m_TankSize >> m_PressureRating;
    m_ControlCircuit.Serialize(ar, file);
    if (v >= 1)
        ar >> m_EmergencyPower >> m_PowerBy;
    if (v >= 6)
        ar >> m_DisconnectBy;
    if (v >= 2) {
        BYTE alarm = 0;
        ar >> alarm >> m_AlarmPanelModel;
        m_AlarmPanel = alarm ? 1 : 0;
    }
    if (v >= 4)
        ar >> s.ConditionCount >> s.ChemicalFeedSystemType >> s.FluidType >> s.FluidConcentration >>
            s.SystemVolume >> s.MaximumSystemPressure >> s.ColdStaticFillPressure >> s.AlarmPanel;
}

// --- calculation -----------------------------------------------------------------------------------------

void CChemicalFeedSystem::FinishCalculation()
{
    CComponent::FinishCalculation();
    CUpdateInfo fluid(UPD_Fluid, -1, this, 1);
    fluid.AddResult(0, &m_Fluid, nullptr);
    pumpfamily::ProcessNow(m_pProject, fluid);
    CUpdateInfo volumes(UPD_Volumes, -1, this, 1);
    volumes.AddResult(0, &m_ComponentsVolume, nullptr);
    volumes.AddResult(1, &m_PipingVolume, nullptr);
    pumpfamily::ProcessNow(m_pProject, volumes);
    CUpdateInfo pressure(UPD_MaxSystemPressure, -1, this, 1);
    pressure.AddResult(0, &m_MaximumSystemPressure, nullptr);
    pumpfamily::ProcessNow(m_pProject, pressure);
    Calculate();
}

void CChemicalFeedSystem::Calculate()
{
    CComponent::Calculate();
    m_TotalVolume = (m_ComponentsVolume + m_PipingVolume) * m_VolumePortion + m_OtherVolume;
    m_ColdStaticFillPressure = ConvertUnitValue(m_StaticHeight, 1751, 1752) + kFillAllowance;
}

void CChemicalFeedSystem::UpdateCostLine()
{
    CCostData& cost = GetCostData();
    if (!(cost.m_bFlags & CCostData::Flag_UserDescription)) {
        cost.m_strDescription.Empty();
        cost.AppendDescription(GetTypeName(), ", ");
        cost.AppendDescription(GetChemicalFeedSystemTypeString(m_Type, TRUE), ", ");
        AppendManufacturerModelToCost();
    }
    cost.m_dQuantity = GetQuantity();
    cost.CalcTotals();
}

void CChemicalFeedSystem::UpdateCostData()
{
    CComponent::UpdateCostData();
    // The model follows the loop: every cost update selects it again unless
    // the user keeps a model of their own.
    if (!(m_EquipmentFlags & Flag_NoManufacturer))
        SelectAutomatically(0, FALSE);
    UpdateCostLine();
}

// --- selection -----------------------------------------------------------------------------------------------

void CChemicalFeedSystem::CheckSelectionInput()
{
    int status = -1;
    if (!CanSelect())
        status = static_cast<int>(0x80000000u);
    else if (m_TotalVolume <= 0.0)
        status = static_cast<int>(0x80000005u);
    else if (m_MaximumSystemPressure <= 0.0)
        status = static_cast<int>(0x80000008u);
    else if (m_ColdStaticFillPressure <= 0.0)
        status = static_cast<int>(0x8000000Bu);
    SetSelectionStatus(status);
}

void CChemicalFeedSystem::FillSelectionData(ChemicalFeedSystemSelectionData& out) const
{
    std::memset(&out, 0, sizeof out);
    out.ConditionCount = 1;
    out.ChemicalFeedSystemType = m_Type;
    out.FluidType = m_Fluid.GetType();
    out.FluidConcentration = m_Fluid.GetConcentration() * 100.0;
    out.SystemVolume = m_TotalVolume;
    out.MaximumSystemPressure = m_MaximumSystemPressure;
    out.ColdStaticFillPressure = m_ColdStaticFillPressure;
    out.AlarmPanel = m_AlarmPanel ? 1 : 0;
}

BOOL CChemicalFeedSystem::BuildSelectionList(std::vector<ChemicalFeedSystemSpecificationData>& list,
                                             const ChemicalFeedSystemSelectionData& request)
{
    int status = -1;
    const BOOL found = pumpfamily::RunPluginSelection<CAPISelectionChemicalFeedSystem>(
        GetManufacturer(), GetChemicalFeedSystemPluginPaths(GetManufacturer()), request, list, status);
    if (!found)
        SetSelectionStatus(status);
    return found;
}

BOOL CChemicalFeedSystem::TakeSelection(const ChemicalFeedSystemSpecificationData& c,
                                        const ChemicalFeedSystemSelectionData& request, BOOL recordUndo)
{
    const CString maker = pumpfamily::FieldText(c.Manufacturer);
    const CString model = pumpfamily::FieldText(c.Model);
    const CString panel = pumpfamily::FieldText(c.AlarmPanelModel);
    const bool same = GetManufacturerText().CompareNoCase(maker) == 0 && GetModelText().CompareNoCase(model) == 0 &&
                      m_AlarmPanelModel.CompareNoCase(panel) == 0 && m_TankSize == c.TankSize &&
                      m_Length == c.Length && m_Width == c.Width && m_Height == c.Height &&
                      m_NPTFitting == c.NPTFitting && m_PressureRating == c.PressureRating;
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
        m_NPTFitting = c.NPTFitting;
        m_PressureRating = c.PressureRating;
    }
    SetSelectedManufacturer(GetManufacturer());
    m_SelectionData = request;
    return same ? FALSE : TRUE;
}

BOOL CChemicalFeedSystem::NeedsReselection()
{
    if (GetManufacturer() != GetSelectedManufacturer())
        return TRUE;
    ChemicalFeedSystemSelectionData request;
    FillSelectionData(request);
    return IsSameChemicalFeedSystemSelectionData(request, m_SelectionData) ? FALSE : TRUE;
}

BOOL CChemicalFeedSystem::SelectAutomatically(int mode, BOOL showProperties)
{
    if (!CanSelect())
        return FALSE;
    CheckSelectionInput();
    return pumpfamily::SelectFromPlugin<ChemicalFeedSystemSelectionData, ChemicalFeedSystemSpecificationData>(
        *this, mode, showProperties, [this](auto& request) { FillSelectionData(request); },
        [this](auto& list, const auto& request) { BuildSelectionList(list, request); },
        [](const auto& list) { return ChooseChemicalFeedSystemCandidate(list); },
        [this](const auto& chosen, const auto& request, BOOL undo) { return TakeSelection(chosen, request, undo); });
}

CString CChemicalFeedSystem::GetSelectionStatusMessage()
{
    if (const char* text = pumpfamily::FindStatusText(kStatusTexts, GetSelectionStatus()))
        return text;
    return CComponent::GetSelectionStatusMessage();
}
