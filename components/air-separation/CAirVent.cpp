#include "components/air-separation/CAirVent.h"

#include "components/pumps/PumpFamily.h"
#include "model/component/CComponentServices.h"
#include "model/display/CConnectPoint.h"
#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/project/CProject.h"
#include "model/selection/SelectionFolder.h"
#include "model/update/CUpdateInfo.h"
#include "platform/CArchive.h"

#include <cstring>
#include <iterator>

IMPLEMENT_DYNAMIC(CAirVent, CComponent)

namespace {

enum : DWORD {
    UPD_MaxSystemPressure = 0x03080000,
    UPD_Temperature = 0x05010000,
    UPD_SystemTemperature = 0x05020000,
    UPD_ReturnTemperature = 0x05030000,
    UPD_SystemFlow = 0x06000000,
    UPD_ComponentFlowIn = 0x06020000,
    UPD_ComponentFlowOut = 0x06030000,
};

constexpr WORD kMakerKavo = 1;

struct SType {
    const char* longName;
    const char* shortName;
    // Shape ids: schematic, schematic top view, floor plan, floor plan top view.
    WORD shapes[4];
};
constexpr SType kTypes[] = {
    {"Automatic", "Automatic", {1893, 2928, 1091, 1598}},
    {"Manual", "Manual", {1897, 2929, 1092, 1597}},
    {"Tamberlet (Automatic, Disc)", "Automatic, Disc", {1898, 2930, 1093, 1790}},
    {"Floriel (Automatic, Float)", "Automatic, Float", {1903, 2931, 1095, 1791}},
    {"Floriel, with Waste Connector (Automatic, Float)", "Automatic, Float", {1905, 2932, 1096, 1792}},
    {"Floriel Compact (Automatic, Float)", "Automatic, Float", {1909, 2933, 1097, 1794}},
    {"Corveline (Automatic, Conical Float)", "Automatic, Conical Float", {1911, 2934, 1094, 1796}},
};

constexpr WORD kMakers[] = {kMakerKavo, 0, 0xFFFF};
constexpr BYTE kKavoTypes[] = {2, 3, 4, 5, 6, 0xFF};
constexpr BYTE kGenericTypes[] = {AIR_VENT_AUTOMATIC, AIR_VENT_MANUAL, 0xFF};
constexpr BYTE kNoTypes[] = {0xFF};

constexpr pumpfamily::SStatusText kStatusTexts[] = {
    {0x80000000, "Type is not selectable."},
    {0x80000001, "Maximum system pressure is invalid."},
    {0x80000002, "Maximum system pressure is below the minimum accepted value."},
    {0x80000003, "Maximum system pressure is above the maximum accepted value."},
};

}  // namespace

// --- tables and rules --------------------------------------------------------------------------

CString GetAirVentTypeString(BYTE type, BOOL shortForm)
{
    if (type >= std::size(kTypes))
        return CString();
    return shortForm ? kTypes[type].shortName : kTypes[type].longName;
}

const WORD* GetAirVentManufacturerList() { return kMakers; }

const BYTE* GetAirVentTypeList(WORD maker)
{
    if (maker == kMakerKavo)
        return kKavoTypes;
    if (maker == 0)
        return kGenericTypes;
    return kNoTypes;
}

WORD FindAirVentManufacturer(BYTE type)
{
    return pumpfamily::FindMakerOfType(kMakers, &GetAirVentTypeList, type);
}

WORD ValidateAirVentManufacturer(WORD maker)
{
    for (const WORD* m = kMakers; *m != 0xFFFF; ++m)
        if (*m == maker)
            return maker;
    return 0;
}

BYTE GetAirVentTypeForManufacturer(BYTE type, WORD maker)
{
    if (pumpfamily::TypeListHas(GetAirVentTypeList(maker), type))
        return type;
    if (maker == 0)
        return AIR_VENT_AUTOMATIC;
    if (maker == kMakerKavo)
        return 2;
    return type;
}

BOOL IsSameAirVentSelectionData(const AirVentSelectionData& a, const AirVentSelectionData& b)
{
    return a.ConditionCount == b.ConditionCount && a.VentType == b.VentType &&
           a.MaxSystemPressure == b.MaxSystemPressure;
}

std::vector<CString> GetAirVentPluginPaths(WORD maker)
{
    std::vector<CString> paths;
    if (maker == kMakerKavo)
        paths.push_back(GetSelectionPluginPath("Kavo/Air Vent 0.so"));
    return paths;
}

// --- construction ----------------------------------------------------------------------------------

CAirVent::CAirVent(CProjectServices* project) : CComponent(project)
{
    InitDefaults();
}

CAirVent::CAirVent(CProjectServices* project, BYTE type) : CComponent(project)
{
    InitDefaults();
    SetType(type);
}

CAirVent::CAirVent(const CAirVent& other) : CComponent(other)
{
    CopyMembers(other);
}

CAirVent& CAirVent::operator=(const CAirVent& other)
{
    if (this != &other) {
        CComponent::operator=(other);
        CopyMembers(other);
    }
    return *this;
}

CAirVent::~CAirVent() = default;

void CAirVent::InitDefaults()
{
    m_objectType = ClassId;
    m_KindPoints.Resize(1, GetScenarioCount());
    m_KindPoints[0].Set(0, 0, Flow_None);
    SetDocumentFlags(0xAB);
    SetSupportedDocuments(0x1AB);
    SetType(AIR_VENT_AUTOMATIC);
    m_Location.Empty();
    m_Length = m_Width = m_Height = 0.0;
    m_FittingSize = 0.75;
    m_PressureRating = 150.0;
    std::memset(&m_SelectionInput, 0, sizeof m_SelectionInput);
    m_MaxSystemPressure = 0.0;
    CalculateAndUpdateCostData();
}

void CAirVent::CopyMembers(const CAirVent& o)
{
    m_Type = o.m_Type;
    m_Location = o.m_Location;
    m_Length = o.m_Length;
    m_Width = o.m_Width;
    m_Height = o.m_Height;
    m_FittingSize = o.m_FittingSize;
    m_PressureRating = o.m_PressureRating;
    m_SelectionInput = o.m_SelectionInput;
    m_MaxSystemPressure = o.m_MaxSystemPressure;
}

BOOL CAirVent::IsDifferentVent(const CAirVent& o) const
{
    if (IsDifferent(o))
        return TRUE;
    const bool differs = m_Type != o.m_Type || m_Location != o.m_Location || m_Length != o.m_Length ||
                         m_Width != o.m_Width || m_Height != o.m_Height || m_FittingSize != o.m_FittingSize ||
                         m_PressureRating != o.m_PressureRating ||
                         !IsSameAirVentSelectionData(m_SelectionInput, o.m_SelectionInput);
    return differs ? TRUE : FALSE;
}

void CAirVent::CopyFrom(const CComponent& other)
{
    if (const auto* vent = dynamic_cast<const CAirVent*>(&other))
        *this = *vent;
}

void CAirVent::SetType(BYTE type)
{
    m_Type = type;
    const WORD maker = FindAirVentManufacturer(type);
    SetManufacturer(maker == 0xFFFF ? 0 : maker);
}

BOOL CAirVent::EnsureValidManufacturer()
{
    const WORD valid = ValidateAirVentManufacturer(GetManufacturer());
    if (valid == GetManufacturer())
        return FALSE;
    SetManufacturer(valid);
    return TRUE;
}

BOOL CAirVent::AdjustTypeToManufacturer()
{
    const BYTE type = GetAirVentTypeForManufacturer(m_Type, GetManufacturer());
    if (type == m_Type)
        return FALSE;
    SetType(type);
    return TRUE;
}

// --- placed-object overrides ------------------------------------------------------------------------

void CAirVent::NameConnectPoint(int index)
{
    if (CConnectPoint* p = GetConnectPoint(index))
        p->SetName(index == 0 ? "Hydronic Connection" : "");
}

WORD CAirVent::GetShapeId(const CComponent& drawn)
{
    if (m_Type >= std::size(kTypes) || (m_pOwner && &drawn == this))
        return CComponent::GetShapeId(drawn);
    const WORD* shapes = kTypes[m_Type].shapes;
    return shapes[(m_FloorPlan ? 2 : 0) + (drawn.IsTopView() ? 1 : 0)];
}

int CAirVent::QueryValue(void* out, DWORD code, int scenario, int position)
{
    switch (code) {
    case UPD_Temperature:
    case UPD_SystemTemperature:
    case UPD_ReturnTemperature:
        if (out)
            *static_cast<double*>(out) = -999.0;
        return 2;
    case UPD_SystemFlow:
    case UPD_ComponentFlowIn:
    case UPD_ComponentFlowOut:
        return 8;  // no flow passes a vent
    default:
        return CComponent::QueryValue(out, code, scenario, position);
    }
}

CString CAirVent::GetTypeAbbreviation()
{
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    return project ? project->GetIDPrefix(3) : CString("AV");
}

// --- archive -------------------------------------------------------------------------------------------

void CAirVent::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        if (file)
            file->SetVersion(ClassId, CurrentVersion);
        CComponent::Serialize(ar, file);
        ar << m_Type << m_Location << m_Length << m_Width << m_Height << m_FittingSize << m_PressureRating;
        ar << m_SelectionInput.ConditionCount << m_SelectionInput.VentType << m_SelectionInput.MaxSystemPressure;
        return;
    }
    const WORD v = file ? file->GetVersion(ClassId) : COrvaneFile::kNoVersion;
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CAirVent");
    CComponent::Serialize(ar, file);
    if (v >= 1) {
        ar >> m_Type >> m_Location >> m_Length >> m_Width >> m_Height >> m_FittingSize >> m_PressureRating;
        ar >> m_SelectionInput.ConditionCount >> m_SelectionInput.VentType >> m_SelectionInput.MaxSystemPressure;
    } else {
        // The first vents were generic: bit 0x02 of their option byte made them manual.
        BYTE options = 0, spare = 0, droppedByte = 0;
        double droppedDouble = 0.0;
        ar >> options >> spare;
        m_Type = (options & 0x02) ? AIR_VENT_MANUAL : AIR_VENT_AUTOMATIC;
        const WORD maker = FindAirVentManufacturer(m_Type);
        SetManufacturer(maker == 0xFFFF ? 0 : maker);
        ar >> m_Location >> m_Length >> m_Width >> m_Height >> droppedDouble >> m_FittingSize >> droppedByte;
        ar >> m_PressureRating;
    }
    if (m_pProject)
        m_FittingSize = m_pProject->SnapPipeSizeToStandard(m_FittingSize);
}

// --- calculation -----------------------------------------------------------------------------------------

void CAirVent::FinishCalculation()
{
    CComponent::FinishCalculation();
    CUpdateInfo pressure(UPD_MaxSystemPressure, -1, this, 0);
    pressure.AddResult(0, &m_MaxSystemPressure, nullptr);
    pumpfamily::ProcessNow(m_pProject, pressure);
}

void CAirVent::UpdateCostLine()
{
    CCostData& cost = GetCostData();
    if (!(cost.m_bFlags & CCostData::Flag_UserDescription)) {
        cost.m_strDescription.Empty();
        cost.AppendDescription(GetTypeName(), ", ");
        cost.AppendDescription(GetAirVentTypeString(m_Type, TRUE), ", ");
        AppendManufacturerModelToCost();
    }
    cost.m_dQuantity = GetQuantity();
    cost.CalcTotals();
}

void CAirVent::UpdateCostData()
{
    CComponent::UpdateCostData();
    // A catalogue vent follows the system pressure: every cost update selects it again.
    if (!(m_EquipmentFlags & Flag_NoManufacturer))
        SelectAutomatically(0, FALSE);
    UpdateCostLine();
}

// --- selection -----------------------------------------------------------------------------------------------

void CAirVent::CheckSelectionInput()
{
    int status = -1;
    if (!CanSelect())
        status = static_cast<int>(0x80000000u);
    else if (m_MaxSystemPressure <= 0.0)
        status = static_cast<int>(0x80000001u);
    SetSelectionStatus(status);
}

void CAirVent::FillSelectionData(AirVentSelectionData& out) const
{
    std::memset(&out, 0, sizeof out);
    out.ConditionCount = 1;
    out.VentType = m_Type;
    out.MaxSystemPressure = m_MaxSystemPressure;
}

BOOL CAirVent::CollectSelectionResults(std::vector<AirVentSpecificationData>& list, const AirVentSelectionData& request)
{
    int status = -1;
    const BOOL found = pumpfamily::RunPluginSelection<CAPISelectionAirVent>(
        GetManufacturer(), GetAirVentPluginPaths(GetManufacturer()), request, list, status);
    if (!found)
        SetSelectionStatus(status);
    return found;
}

BOOL CAirVent::ApplySelection(const AirVentSpecificationData& c, const AirVentSelectionData& request, BOOL recordUndo)
{
    const CString maker = pumpfamily::FieldText(c.Manufacturer);
    const CString model = pumpfamily::FieldText(c.Model);
    const bool changed = GetManufacturerText() != maker || GetModelText() != model || m_Length != c.Length ||
                         m_Width != c.Width || m_Height != c.Height || m_FittingSize != c.FittingSize ||
                         m_PressureRating != c.PressureRating;
    if (changed) {
        if (recordUndo)
            if (CComponentServices* services = GetComponentServices())
                services->RecordComponentModify(this);
        SetManufacturerText(maker);
        SetModelText(model);
        m_Length = c.Length;
        m_Width = c.Width;
        m_Height = c.Height;
        m_FittingSize = c.FittingSize;
        m_PressureRating = c.PressureRating;
    }
    SetSelectedManufacturer(GetManufacturer());
    m_SelectionInput = request;
    return changed ? TRUE : FALSE;
}

BOOL CAirVent::NeedsReselection()
{
    if (GetManufacturer() != GetSelectedManufacturer())
        return TRUE;
    AirVentSelectionData request;
    FillSelectionData(request);
    return IsSameAirVentSelectionData(request, m_SelectionInput) ? FALSE : TRUE;
}

BOOL CAirVent::SelectAutomatically(int mode, BOOL showProperties)
{
    if (!CanSelect())
        return FALSE;
    CheckSelectionInput();
    // The first model the plug-in lists is taken.
    return pumpfamily::SelectFromPlugin<AirVentSelectionData, AirVentSpecificationData>(
        *this, mode, showProperties, [this](auto& request) { FillSelectionData(request); },
        [this](auto& list, const auto& request) { CollectSelectionResults(list, request); },
        [](const auto& list) { return list.empty() ? -1 : 0; },
        [this](const auto& chosen, const auto& request, BOOL undo) { return ApplySelection(chosen, request, undo); });
}

CString CAirVent::GetSelectionStatusMessage()
{
    if (const char* text = pumpfamily::FindStatusText(kStatusTexts, GetSelectionStatus()))
        return text;
    return CComponent::GetSelectionStatusMessage();
}
