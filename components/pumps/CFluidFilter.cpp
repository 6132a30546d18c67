#include "components/pumps/CFluidFilter.h"

#include "components/pumps/PumpFamily.h"
#include "model/component/CComponentServices.h"
#include "model/display/CConnectPoint.h"
#include "model/display/CProjectServices.h"
#include "model/project/CProject.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/selection/SelectionFolder.h"
#include "model/update/CUpdateInfo.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

#include <cstring>
#include <iterator>

IMPLEMENT_DYNAMIC(CFluidFilter, CComponent)

namespace {

enum : DWORD {
    UPD_FlowPortion = 0x030B0000,
    UPD_MaxSystemPressure = 0x03080000,
    UPD_Fluid = 0x05000000,
    UPD_SystemFlow = 0x06000000,
    UPD_ComponentFlowIn = 0x06020000,
    UPD_ComponentFlowOut = 0x06030000,
    UPD_PipeSize = 0x06060000,
    UPD_Head = 0x060B0000,
    UPD_CriticalPath = 0x060C0000,
    UPD_Volume = 0x060D0000,
    UPD_VolumeList = 0x060E0000,
};

// Project option: present the selected filter's head loss rather than the design value.
constexpr DWORD kFlagUseActualHeadLoss = 0x800;
constexpr WORD kMakerAxiom = 36;

struct STypeName {
    const char* longName;
    const char* shortName;
};
constexpr STypeName kTypeNames[] = {
    {"Side Stream", "Side Stream"},
    {"Full Stream", "Full Stream"},
    {"SFP Series (Side Stream Filter Package)", "Side Stream Filter Package"},
};
constexpr WORD kMakers[] = {kMakerAxiom, 0, 0xFFFF};
constexpr BYTE kAxiomTypes[] = {FILTER_TYPE_SIDE_STREAM_PACKAGE, 0xFF};
constexpr BYTE kOtherTypes[] = {FILTER_TYPE_SIDE_STREAM, FILTER_TYPE_FULL_STREAM, 0xFF};
constexpr BYTE kNoTypes[] = {0xFF};

constexpr pumpfamily::SStatusText kStatusTexts[] = {
    {0x80000000, "Type is not selectable."},
    {0x80000001, "Fluid type is invalid."},
    {0x80000002, "Secondary fluid concentration is invalid."},
    {0x80000003, "Secondary fluid concentration is below the minimum accepted value."},
    {0x80000004, "Secondary fluid concentration is above the maximum accepted value."},
    {0x80000005, "Flow is invalid."},
    {0x80000006, "Flow is below the minimum accepted value."},
    {0x80000007, "Flow is above the maximum accepted value."},
    {0x80000008, "Head loss is invalid."},
    {0x80000009, "Head loss is below the minimum accepted value."},
    {0x8000000A, "Head loss is above the maximum accepted value."},
    {0x8000000B, "Maximum system pressure is invalid."},
    {0x8000000C, "Maximum system pressure is below the minimum accepted value."},
    {0x8000000D, "Maximum system pressure is above the maximum accepted value."},
    {0x8000000E, "Pipe size is invalid."},
};

}  // namespace

// --- tables and rules --------------------------------------------------------------------------

CString GetFluidFilterTypeText(BYTE type, BOOL shortForm)
{
    if (type >= std::size(kTypeNames))
        return CString();
    return shortForm ? kTypeNames[type].shortName : kTypeNames[type].longName;
}

const WORD* GetFluidFilterManufacturerList() { return kMakers; }

const BYTE* GetFluidFilterManufacturerTypeList(WORD maker)
{
    if (maker == kMakerAxiom)
        return kAxiomTypes;
    if (maker == 0)
        return kOtherTypes;
    return kNoTypes;
}

WORD GetFluidFilterManufacturerForType(BYTE type)
{
    return pumpfamily::FindMakerOfType(kMakers, &GetFluidFilterManufacturerTypeList, type);
}

BOOL IsSameFluidFilterSelectionData(const FluidFilterSelectionData& a, const FluidFilterSelectionData& b)
{
    if (a.ConditionCount != b.ConditionCount || a.FilterType != b.FilterType || a.FluidType != b.FluidType ||
        a.Concentration != b.Concentration || a.MaxSystemPressure != b.MaxSystemPressure || a.PipeSize != b.PipeSize)
        return FALSE;
    const int n = a.ConditionCount < 24 ? a.ConditionCount : 24;
    for (int k = 0; k < n; ++k)
        if (IsNotEqual(a.Flow[k], b.Flow[k], 0.01) || a.HeadLoss[k] != b.HeadLoss[k])
            return FALSE;
    return TRUE;
}

std::vector<CString> GetFluidFilterPluginPaths(WORD maker)
{
    std::vector<CString> paths;
    if (maker == kMakerAxiom)
        paths.push_back(GetSelectionPluginPath("Axiom/Fluid Filter 1.so"));
    return paths;
}

int ChooseFluidFilterCandidate(const std::vector<FluidFilterSpecificationData>& list)
{
    int best = -1;
    double smallest = 999999999.0;
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (list[i].ConnectionSize < smallest) {
            smallest = list[i].ConnectionSize;
            best = i;
        }
    return best;
}

// --- construction ----------------------------------------------------------------------------------

CFluidFilter::CFluidFilter(CProjectServices* project) : CComponent(project)
{
    InitDefaults();
}

CFluidFilter::CFluidFilter(CProjectServices* project, BYTE type) : CComponent(project)
{
    InitDefaults();
    SetType(type);
}

CFluidFilter::CFluidFilter(const CFluidFilter& other) : CComponent(other)
{
    CopyFilter(other);
}

CFluidFilter& CFluidFilter::operator=(const CFluidFilter& other)
{
    if (this != &other) {
        CComponent::operator=(other);
        CopyFilter(other);
    }
    return *this;
}

CFluidFilter::~CFluidFilter() = default;

void CFluidFilter::InitDefaults()
{
    m_objectType = ClassId;
    const int scenarios = GetScenarioCount();
    m_KindPoints.Resize(3, scenarios);
    m_KindPoints[0].Set(0, 0, Flow_In);
    m_KindPoints[1].Set(0, 0, Flow_Out);
    m_KindPoints[2].Set(1, 0, Flow_None);
    SetDocumentFlags(0x0AB);
    SetSupportedDocuments(0x1AB);
    m_Options = 0;
    m_Type = FILTER_TYPE_FULL_STREAM;
    const WORD maker = GetFluidFilterManufacturerForType(m_Type);
    SetManufacturer(maker == 0xFFFF ? 0 : maker);
    m_Location.Empty();
    m_FluidVolume = 1.0;
    m_OtherHeadLossName.Empty();
    m_Length = m_Width = m_Height = m_ConnectionSize = 0.0;
    m_PressureRating = 125.0;
    std::memset(&m_SelectionData, 0, sizeof m_SelectionData);
    m_Fluid = CFluid();
    m_FluidStatus = 0;
    m_PipeSize = 0.0;
    m_MaxSystemPressure = -998.0;
    m_ScenarioDataArray.RemoveAll();
    for (int i = 0; i < scenarios; ++i)
        m_ScenarioDataArray.Add(CScenarioData());
    SetPortionsFromType();
    CalculateAndUpdateCostData();
}

void CFluidFilter::CopyFilter(const CFluidFilter& o)
{
    m_Options = o.m_Options;
    m_Type = o.m_Type;
    m_Location = o.m_Location;
    m_FluidVolume = o.m_FluidVolume;
    m_OtherHeadLossName = o.m_OtherHeadLossName;
    m_Length = o.m_Length;
    m_Width = o.m_Width;
    m_Height = o.m_Height;
    m_ConnectionSize = o.m_ConnectionSize;
    m_PressureRating = o.m_PressureRating;
    m_SelectionData = o.m_SelectionData;
    m_ScenarioDataArray.RemoveAll();
    for (INT_PTR i = 0; i < o.m_ScenarioDataArray.GetSize(); ++i)
        m_ScenarioDataArray.Add(o.m_ScenarioDataArray[i]);
    m_Fluid = o.m_Fluid;
    m_FluidStatus = o.m_FluidStatus;
    m_PipeSize = o.m_PipeSize;
    m_MaxSystemPressure = o.m_MaxSystemPressure;
}

bool CFluidFilter::operator!=(const CFluidFilter& o) const
{
    if (IsDifferent(o))
        return true;
    if (m_Options != o.m_Options || m_Type != o.m_Type || m_Location != o.m_Location ||
        m_FluidVolume != o.m_FluidVolume || m_OtherHeadLossName != o.m_OtherHeadLossName || m_Length != o.m_Length ||
        m_Width != o.m_Width || m_Height != o.m_Height || m_ConnectionSize != o.m_ConnectionSize ||
        m_PressureRating != o.m_PressureRating)
        return true;
    const FluidFilterSelectionData& a = m_SelectionData;
    const FluidFilterSelectionData& b = o.m_SelectionData;
    if (a.ConditionCount != b.ConditionCount || a.FilterType != b.FilterType || a.FluidType != b.FluidType ||
        a.Concentration != b.Concentration || a.MaxSystemPressure != b.MaxSystemPressure || a.PipeSize != b.PipeSize)
        return true;
    for (int k = 0; k < 24; ++k)
        if (a.Flow[k] != b.Flow[k] || a.HeadLoss[k] != b.HeadLoss[k])
            return true;
    if (m_ScenarioDataArray.GetSize() != o.m_ScenarioDataArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        const CScenarioData& x = m_ScenarioDataArray[i];
        const CScenarioData& y = o.m_ScenarioDataArray[i];
        if (x.m_FlowPortion != y.m_FlowPortion || x.m_DesignHeadLoss != y.m_DesignHeadLoss ||
            x.m_ActualHeadLoss != y.m_ActualHeadLoss || x.m_OtherHeadLoss != y.m_OtherHeadLoss)
            return true;
    }
    return false;
}

void CFluidFilter::CopyFrom(const CComponent& other)
{
    if (const auto* filter = dynamic_cast<const CFluidFilter*>(&other))
        *this = *filter;
}

void CFluidFilter::SetPortionsFromType()
{
    const double portion = IsSideStream() ? 0.1 : 1.0;
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
        m_ScenarioDataArray[i].m_FlowPortion = portion;
}

void CFluidFilter::SetType(BYTE type)
{
    m_Type = type;
    const WORD maker = GetFluidFilterManufacturerForType(type);
    SetManufacturer(maker == 0xFFFF ? 0 : maker);
    SetPortionsFromType();
}

BOOL CFluidFilter::OnManufacturerChanged()
{
    const WORD maker = GetManufacturer();
    if (pumpfamily::TypeListHas(GetFluidFilterManufacturerTypeList(maker), m_Type))
        return FALSE;
    BYTE type = m_Type;
    if (maker == 0)
        type = FILTER_TYPE_SIDE_STREAM;
    else if (maker == kMakerAxiom)
        type = FILTER_TYPE_SIDE_STREAM_PACKAGE;
    if (type == m_Type)
        return FALSE;
    SetType(type);
    // SetType picks the type's maker; the user's choice stands.
    SetManufacturer(maker);
    return TRUE;
}

BOOL CFluidFilter::ValidateManufacturer()
{
    const WORD maker = GetManufacturer();
    if (maker == kMakerAxiom || maker == 0)
        return FALSE;
    SetManufacturer(0);
    return TRUE;
}

BOOL CFluidFilter::HasFlow(int scenario) const
{
    return scenario >= 0 && scenario < m_ScenarioDataArray.GetSize() && m_ScenarioDataArray[scenario].m_Flow > 0.0;
}

double CFluidFilter::GetFilterHeadLoss(int scenario) const
{
    if (IsSideStream() || scenario < 0 || scenario >= m_ScenarioDataArray.GetSize())
        return 0.0;
    const CScenarioData& s = m_ScenarioDataArray[scenario];
    const bool useActual = m_pProject && (m_pProject->GetFlags() & kFlagUseActualHeadLoss);
    if (useActual && s.m_ActualHeadLoss > 0.0)
        return s.m_ActualHeadLoss;
    return s.m_DesignHeadLoss;
}

int CFluidFilter::GetDesignScenario() const
{
    int best = 0;
    for (int i = 1; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        if (m_ScenarioDataArray[i].m_Flow > m_ScenarioDataArray[best].m_Flow)
            best = i;
    return best;
}

void CFluidFilter::ApplyScenarioEdits(const CArray<int>& edits)
{
    CComponent::ApplyScenarioEdits(edits);
    pumpfamily::ApplyScenarioRecordEdits(m_ScenarioDataArray, edits, [](int) { return CScenarioData(); });
}

// --- placed-object overrides ------------------------------------------------------------------------

void CFluidFilter::NameConnectPoint(int index)
{
    static const char* const kNames[] = {"In", "Out", "Drain"};
    if (CConnectPoint* p = GetConnectPoint(index))
        if (index >= 0 && index < 3)
            p->SetName(kNames[index]);
}

WORD CFluidFilter::GetShapeId(const CComponent& drawn)
{
    static constexpr WORD kShapes[3][2] = {{2672, 3976}, {2673, 3977}, {2674, 3978}};
    if ((m_pOwner && &drawn == this) || m_Type > 2)
        return CComponent::GetShapeId(drawn);
    return kShapes[m_Type][drawn.IsTopView() ? 1 : 0];
}

// --- archive -------------------------------------------------------------------------------------------

void CFluidFilter::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        if (file)
            file->SetVersion(ClassId, CurrentVersion);
        CComponent::Serialize(ar, file);
        ar << m_Options << m_Type << m_Location << m_FluidVolume << m_OtherHeadLossName;
        ar << m_Length << m_Width << m_Height << m_ConnectionSize << m_PressureRating;
        const FluidFilterSelectionData& s = m_SelectionData;
        ar << s.ConditionCount << s.FilterType << s.FluidType << s.Concentration << s.MaxSystemPressure << s.PipeSize;
        for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
            const CScenarioData& d = m_ScenarioDataArray[i];
            ar << d.m_FlowPortion << d.m_DesignHeadLoss << d.m_ActualHeadLoss << d.m_OtherHeadLoss;
        }
        ar << static_cast<BYTE>(24);
        for (int k = 0; k < 24; ++k)
            ar << s.Flow[k] << s.HeadLoss[k];
        return;
    }
    const WORD v = file ? file->GetVersion(ClassId) : COrvaneFile::kNoVersion;
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CFluidFilter");
    CComponent::Serialize(ar, file);
    ar >> m_Options >> m_Type >> m_Location >> m_FluidVolume >> m_OtherHeadLossName;
    ar >> m_Length >> m_Width >> m_Height >> m_ConnectionSize >> m_PressureRating;
    if (m_pProject)
        m_ConnectionSize = m_pProject->SnapPipeSizeToStandard(m_ConnectionSize);
    FluidFilterSelectionData& s = m_SelectionData;
    ar >> s.ConditionCount >> s.FilterType >> s.FluidType >> s.Concentration >> s.MaxSystemPressure >> s.PipeSize;
    // The project sized the records to its scenarios before the load.
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        CScenarioData& d = m_ScenarioDataArray[i];
        ar >> d.m_FlowPortion >> d.m_DesignHeadLoss >> d.m_ActualHeadLoss >> d.m_OtherHeadLoss;
        if (v < 2) {
            double flow = 0.0, head = 0.0;
            ar >> flow >> head;
            if (i < 24) {
                s.Flow[i] = flow;
                s.HeadLoss[i] = head;
            }
        }
    }
    if (v >= 2) {
        const BYTE n = ReadScenarioCount(ar, file, "CFluidFilter");
        for (int k = 0; k < n; ++k)
            ar >> s.Flow[k] >> s.HeadLoss[k];
    }
}

// --- calculation -----------------------------------------------------------------------------------------

void CFluidFilter::PrepareCalculation()
{
    CComponent::PrepareCalculation();
    CUpdateInfo fluid(UPD_Fluid, -1, this, 0, 1);
    fluid.AddResult(0, &m_Fluid, &m_FluidStatus);
    pumpfamily::ProcessNow(m_pProject, fluid);
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        CScenarioData& s = m_ScenarioDataArray[i];
        auto* flow = new CUpdateInfo(UPD_SystemFlow, i, this, 0, 1);
        flow->AddResult(0, &s.m_SystemFlow, &s.m_SystemFlowStatus);
        PostUpdateInfo(flow);
    }
}

void CFluidFilter::Calculate()
{
    CComponent::Calculate();
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        CScenarioData& s = m_ScenarioDataArray[i];
        s.m_Flow = s.m_SystemFlow * s.m_FlowPortion;
        s.m_FlowStatus = s.m_SystemFlowStatus | 2;
        s.m_TotalHeadLoss = IsSideStream() ? 0.0 : s.m_OtherHeadLoss + GetFilterHeadLoss(i);
    }
}

void CFluidFilter::FinishCalculation()
{
    CComponent::FinishCalculation();
    CUpdateInfo pipe(UPD_PipeSize, -1, this, 0, 1);
    pipe.AddResult(0, &m_PipeSize, nullptr);
    pumpfamily::ProcessNow(m_pProject, pipe);
    CUpdateInfo pressure(UPD_MaxSystemPressure, -1, this, 0, 1);
    pressure.AddResult(0, &m_MaxSystemPressure, nullptr);
    pumpfamily::ProcessNow(m_pProject, pressure);
    if (!(m_EquipmentFlags & Flag_NoManufacturer))
        SelectAutomatically(0, FALSE);
    else if (!(m_Options & FILTER_USER_CONNECTION_SIZE))
        m_ConnectionSize = m_PipeSize;
}

int CFluidFilter::QueryValue(void* out, DWORD code, int scenario, int position)
{
    const int index = scenario < 0 ? 0 : scenario;
    if (index >= m_ScenarioDataArray.GetSize())
        return CComponent::QueryValue(out, code, scenario, position);
    CScenarioData& s = m_ScenarioDataArray[index];
    auto setDouble = [out](double v) {
        if (out)
            *static_cast<double*>(out) = v;
    };
    auto addItem = [this, out](const CString& text, double value) {
        auto* list = static_cast<CMyPtrArray<CQueryObjectItem>*>(out);
        auto* item = new CQueryObjectItem;
        item->m_pObject = this;
        item->m_description = text;
        item->m_value = value;
        list->Add(item);
    };
    switch (code) {
    case UPD_FlowPortion:
        setDouble(s.m_FlowPortion);
        return 2;
    case UPD_ComponentFlowIn:
    case UPD_ComponentFlowOut:
        setDouble(s.m_Flow);
        return static_cast<int>(s.m_FlowStatus);
    case UPD_Head:
        if (IsSideStream())
            break;
        setDouble(s.m_Flow == 0.0 ? 0.0 : s.m_TotalHeadLoss);
        return static_cast<int>(s.m_FlowStatus | 2);
    case UPD_CriticalPath:
        if (IsSideStream())
            break;
        if (s.m_Flow != 0.0 && out) {
            addItem(GetTypeName(), GetFilterHeadLoss(index));
            if (s.m_OtherHeadLoss != 0.0 || !m_OtherHeadLossName.IsEmpty())
                addItem(m_OtherHeadLossName, s.m_OtherHeadLoss);
        }
        return static_cast<int>(s.m_FlowStatus | 2);
    case UPD_Volume:
        setDouble(m_FluidVolume);
        return 2;
    case UPD_VolumeList:
        if (out)
            addItem(GetTypeName(), m_FluidVolume);
        return 2;
    default:
        break;
    }
    return CComponent::QueryValue(out, code, scenario, position);
}

void CFluidFilter::UpdateCostLine()
{
    CCostData& cost = GetCostData();
    if (!(cost.m_bFlags & CCostData::Flag_UserDescription)) {
        cost.m_strDescription.Empty();
        cost.AppendDescription(GetTypeName(), ", ");
        cost.AppendDescription(GetFluidFilterTypeText(m_Type, FALSE), ", ");
        AppendManufacturerModelToCost();
    }
    cost.m_dQuantity = GetQuantity();
    cost.CalcTotals();
}

void CFluidFilter::UpdateCostData()
{
    CComponent::UpdateCostData();
    UpdateCostLine();
}

void CFluidFilter::AppendWebQueryParameters(CStringArray& pairs, BOOL withUnits)
{
    CComponent::AppendWebQueryParameters(pairs, withUnits);
    CString size;
    size.Format("%g", RoundNearest(m_ConnectionSize, 0.001));
    pairs.Add("connectionsize");
    pairs.Add(size);
}

// --- selection -----------------------------------------------------------------------------------------------

void CFluidFilter::CheckSelectionInput()
{
    int status = -1;
    bool anyFlow = false;
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        anyFlow = anyFlow || HasFlow(i);
    if (!anyFlow) {
        status = static_cast<int>(0x80000005u);
    } else {
        for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
            if (HasFlow(i) && m_ScenarioDataArray[i].m_DesignHeadLoss <= 0.0) {
                status = static_cast<int>(0x80000008u);
                break;
            }
    }
    SetSelectionStatus(status);
}

void CFluidFilter::FillSelectionData(FluidFilterSelectionData& out) const
{
    std::memset(&out, 0, sizeof out);
    out.FilterType = m_Type;
    out.FluidType = m_Fluid.GetType();
    out.Concentration = m_Fluid.GetConcentration() * 100.0;
    int n = 0;
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()) && n < 24; ++i) {
        if (!HasFlow(i))
            continue;
        out.Flow[n] = m_ScenarioDataArray[i].m_Flow;
        out.HeadLoss[n] = m_ScenarioDataArray[i].m_DesignHeadLoss;
        ++n;
    }
    out.ConditionCount = static_cast<uint8_t>(n);
    out.MaxSystemPressure = m_MaxSystemPressure;
    out.PipeSize = m_PipeSize;
}

BOOL CFluidFilter::BuildSelectionList(std::vector<FluidFilterSpecificationData>& list,
                                      const FluidFilterSelectionData& request)
{
    int status = -1;
    const BOOL found = pumpfamily::RunPluginSelection<CAPISelectionFluidFilter>(
        GetManufacturer(), GetFluidFilterPluginPaths(GetManufacturer()), request, list, status);
    if (!found)
        SetSelectionStatus(status);
    return found;
}

BOOL CFluidFilter::ApplySelection(const FluidFilterSpecificationData& c, const FluidFilterSelectionData& request,
                                  BOOL recordUndo)
{
    const CString maker = pumpfamily::FieldText(c.Manufacturer);
    const CString model = pumpfamily::FieldText(c.Model);
    bool changed = GetManufacturerText() != maker || GetModelText() != model || m_Length != c.Length ||
                   m_Width != c.Width || m_Height != c.Height || m_FluidVolume != c.FluidVolume ||
                   m_ConnectionSize != c.ConnectionSize || m_PressureRating != c.PressureRating;
    int k = 0;
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()) && !changed; ++i)
        if (HasFlow(i) && k < 24)
            changed = IsNotEqual(m_ScenarioDataArray[i].m_ActualHeadLoss, c.HeadLoss[k++], 0.001);
    if (changed) {
        if (recordUndo)
            if (CComponentServices* services = GetComponentServices())
                services->RecordComponentModify(this);
        SetManufacturerText(maker);
        SetModelText(model);
        m_Length = c.Length;
        m_Width = c.Width;
        m_Height = c.Height;
        m_FluidVolume = c.FluidVolume;
        m_ConnectionSize = c.ConnectionSize;
        m_PressureRating = c.PressureRating;
        k = 0;
        for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
            if (HasFlow(i) && k < 24)
                m_ScenarioDataArray[i].m_ActualHeadLoss = c.HeadLoss[k++];
    }
    SetSelectedManufacturer(GetManufacturer());
    m_SelectionData = request;
    return changed ? TRUE : FALSE;
}

BOOL CFluidFilter::NeedsReselection()
{
    if (GetManufacturer() != GetSelectedManufacturer())
        return TRUE;
    FluidFilterSelectionData request;
    FillSelectionData(request);
    return IsSameFluidFilterSelectionData(request, m_SelectionData) ? FALSE : TRUE;
}

BOOL CFluidFilter::SelectAutomatically(int mode, BOOL showProperties)
{
    CheckSelectionInput();
    return pumpfamily::SelectFromPlugin<FluidFilterSelectionData, FluidFilterSpecificationData>(
        *this, mode, showProperties, [this](auto& request) { FillSelectionData(request); },
        [this](auto& list, const auto& request) { BuildSelectionList(list, request); },
        [](const auto& list) { return ChooseFluidFilterCandidate(list); },
        [this](const auto& chosen, const auto& request, BOOL undo) { return ApplySelection(chosen, request, undo); });
}

CString CFluidFilter::GetSelectionStatusMessage()
{
    if (const char* text = pumpfamily::FindStatusText(kStatusTexts, GetSelectionStatus()))
        return text;
    return CComponent::GetSelectionStatusMessage();
}

CString CFluidFilter::GetTypeAbbreviation()
{
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    return project ? project->GetIDPrefix(104) : CString("FF");
}
