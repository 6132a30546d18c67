#include "components/pumps/CHydraulicSeparator.h"

#include "components/pumps/PumpFamily.h"
#include "model/component/CComponentServices.h"
#include "model/connectors/CConnector.h"
#include "model/display/CConnectPoint.h"
#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/project/CProject.h"
#include "model/selection/SelectionFolder.h"
#include "model/update/CUpdateInfo.h"
#include "platform/ByteFlags.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

#include <cmath>
#include <cstring>

IMPLEMENT_DYNAMIC(CHydraulicSeparator, CBypassHydronic)

namespace {

enum : DWORD {
    UPD_MaxSystemPressure = 0x03080000,
    UPD_Head = 0x060B0000,
    UPD_CriticalPath = 0x060C0000,
    UPD_Volume = 0x060D0000,
    UPD_VolumeList = 0x060E0000,
};

// Project option: present the selected vessel's head loss rather than the design value.
constexpr DWORD kFlagUseActualHeadLoss = 0x800;
constexpr WORD kMakerKavo = 1;
constexpr BYTE kConnectionTypes[] = {0, 2, 1, 8, 255};

constexpr pumpfamily::SStatusText kStatusTexts[] = {
    {0x80000000, "Primary flow is invalid."},
    {0x80000001, "Secondary flow is invalid."},
    {0x80000002, "Primary flow is below the minimum accepted value."},
    {0x80000003, "Secondary flow is below the minimum accepted value."},
    {0x80000004, "Primary flow is above the maximum accepted value."},
    {0x80000005, "Secondary flow is above the maximum accepted value."},
    {0x80000006, "Primary head loss is invalid."},
    {0x80000007, "Secondary head loss is invalid."},
    {0x80000008, "Primary head loss is below the minimum accepted value."},
    {0x80000009, "Secondary head loss is below the minimum accepted value."},
    {0x8000000A, "Primary head loss is above the maximum accepted value."},
    {0x8000000B, "Secondary head loss is above the maximum accepted value."},
    {0x8000000C, "Maximum system pressure is invalid."},
    {0x8000000D, "Maximum system pressure is below the minimum accepted value."},
    {0x8000000E, "Maximum system pressure is above the maximum accepted value."},
    {0x8000000F, "ASME certification is not selectable."},
};

bool HeaderDiffers(const HydraulicSeparatorSelectionData& a, const HydraulicSeparatorSelectionData& b)
{
    return a.ConditionCount != b.ConditionCount || a.MicroBubbleType != b.MicroBubbleType ||
           a.AsmeRequired != b.AsmeRequired || a.ConnectionType != b.ConnectionType || a.FluidType != b.FluidType ||
           a.Concentration != b.Concentration || a.PrimaryPipeSize != b.PrimaryPipeSize ||
           a.SecondaryPipeSize != b.SecondaryPipeSize || a.MaxSystemPressure != b.MaxSystemPressure;
}

}  // namespace

// --- tables and rules --------------------------------------------------------------------------

CString GetHydraulicSeparatorTypeText(BOOL microBubble, BOOL shortForm)
{
    if (!microBubble)
        return "Standard";
    return shortForm ? "Air Removal" : "Micro Bubble Removal";
}

const BYTE* GetHydraulicSeparatorConnectionTypes() { return kConnectionTypes; }

BOOL IsSameHydraulicSeparatorSelectionData(const HydraulicSeparatorSelectionData& a,
                                           const HydraulicSeparatorSelectionData& b)
{
    if (HeaderDiffers(a, b))
        return FALSE;
    const int n = a.ConditionCount < 24 ? a.ConditionCount : 24;
    for (int k = 0; k < n; ++k)
        if (IsNotEqual(a.PrimaryFlow[k], b.PrimaryFlow[k], 0.01) ||
            IsNotEqual(a.SecondaryFlow[k], b.SecondaryFlow[k], 0.01) ||
            a.PrimaryHeadLoss[k] != b.PrimaryHeadLoss[k] || a.SecondaryHeadLoss[k] != b.SecondaryHeadLoss[k])
            return FALSE;
    return TRUE;
}

std::vector<CString> GetHydraulicSeparatorPluginPaths(WORD maker)
{
    std::vector<CString> paths;
    if (maker == kMakerKavo)
        paths.push_back(GetSelectionPluginPath("Kavo/Hydraulic Separator 1.so"));
    return paths;
}

int ChooseHydraulicSeparatorCandidate(const std::vector<HydraulicSeparatorSpecificationData>& list,
                                      double primaryPipeSize, double secondaryPipeSize)
{
    int best = -1;
    double bestDistance = 999999999.0;
    bool uncertifiedMet = false;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const HydraulicSeparatorSpecificationData& c = list[i];
        const double distance =
            std::fabs(c.ConnectionSize - secondaryPipeSize) + std::fabs(c.ConnectionSize - primaryPipeSize);
        bool take = false;
        if (c.AsmeCertified == 0)
            take = !uncertifiedMet || distance < bestDistance;
        else
            take = !uncertifiedMet && distance < bestDistance;
        if (take) {
            best = i;
            bestDistance = distance;
            uncertifiedMet = uncertifiedMet || c.AsmeCertified == 0;
        }
    }
    return best;
}

// --- construction ----------------------------------------------------------------------------------

CHydraulicSeparator::CHydraulicSeparator(CProjectServices* project) : CBypassHydronic(project)
{
    InitDefaults();
}

CHydraulicSeparator::CHydraulicSeparator(const CHydraulicSeparator& other) : CBypassHydronic(other)
{
    CopySeparator(other);
}

CHydraulicSeparator& CHydraulicSeparator::operator=(const CHydraulicSeparator& other)
{
    if (this != &other) {
        CBypassHydronic::operator=(other);
        CopySeparator(other);
    }
    return *this;
}

CHydraulicSeparator::~CHydraulicSeparator() = default;

void CHydraulicSeparator::InitDefaults()
{
    m_objectType = ClassId;
    const int scenarios = GetScenarioCount();
    m_KindPoints.Resize(6, scenarios);
    m_KindPoints[4].Set(0, 0, 4);
    m_KindPoints[5].Set(0, 0, 4);
    SetDocumentFlags(0x1AB);
    SetSupportedDocuments(0x1AB);
    SetManufacturer(kMakerKavo);
    m_Options = 0;
    m_Location.Empty();
    m_FluidVolume = 0.1;
    m_Length = m_Width = m_Height = m_Weight = 0.0;
    m_PrimaryConnectionSize = m_SecondaryConnectionSize = m_DrainConnectionSize = 0.0;
    m_PrimaryConnectionType = m_SecondaryConnectionType = 2;
    m_SelectionConnectionType = 0;
    std::memset(&m_SelectionData, 0, sizeof m_SelectionData);
    m_MaxSystemPressure = 0.0;
    m_ScenarioArray.RemoveAll();
    for (int i = 0; i < scenarios; ++i)
        m_ScenarioArray.Add(CScenarioData());
    ResetControlPoints();
    CalculateAndUpdateCostData();
}

void CHydraulicSeparator::CopySeparator(const CHydraulicSeparator& o)
{
    m_Options = o.m_Options;
    m_Location = o.m_Location;
    m_FluidVolume = o.m_FluidVolume;
    m_Length = o.m_Length;
    m_Width = o.m_Width;
    m_Height = o.m_Height;
    m_Weight = o.m_Weight;
    m_PrimaryConnectionSize = o.m_PrimaryConnectionSize;
    m_PrimaryConnectionType = o.m_PrimaryConnectionType;
    m_SecondaryConnectionSize = o.m_SecondaryConnectionSize;
    m_SecondaryConnectionType = o.m_SecondaryConnectionType;
    m_DrainConnectionSize = o.m_DrainConnectionSize;
    m_SelectionConnectionType = o.m_SelectionConnectionType;
    m_SelectionData = o.m_SelectionData;
    m_MaxSystemPressure = o.m_MaxSystemPressure;
    m_ScenarioArray.RemoveAll();
    for (INT_PTR i = 0; i < o.m_ScenarioArray.GetSize(); ++i)
        m_ScenarioArray.Add(o.m_ScenarioArray[i]);
}

void CHydraulicSeparator::CopyFrom(const CComponent& other)
{
    if (const auto* separator = dynamic_cast<const CHydraulicSeparator*>(&other))
        *this = *separator;
}

bool CHydraulicSeparator::operator!=(const CHydraulicSeparator& o) const
{
    if (IsDifferent(o))
        return true;
    if (m_Options != o.m_Options || m_Location != o.m_Location || m_FluidVolume != o.m_FluidVolume ||
        m_Length != o.m_Length || m_Width != o.m_Width || m_Height != o.m_Height || m_Weight != o.m_Weight ||
        m_PrimaryConnectionSize != o.m_PrimaryConnectionSize ||
        m_SecondaryConnectionSize != o.m_SecondaryConnectionSize || m_DrainConnectionSize != o.m_DrainConnectionSize ||
        m_PrimaryConnectionType != o.m_PrimaryConnectionType ||
        m_SecondaryConnectionType != o.m_SecondaryConnectionType ||
        m_SelectionConnectionType != o.m_SelectionConnectionType)
        return true;
    const HydraulicSeparatorSelectionData& a = m_SelectionData;
    const HydraulicSeparatorSelectionData& b = o.m_SelectionData;
    if (HeaderDiffers(a, b))
        return true;
    if (m_ScenarioArray.GetSize() != o.m_ScenarioArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_ScenarioArray.GetSize(); ++i) {
        const CScenarioData& x = m_ScenarioArray[i];
        const CScenarioData& y = o.m_ScenarioArray[i];
        if (x.m_DesignPrimaryHeadLoss != y.m_DesignPrimaryHeadLoss ||
            x.m_ActualPrimaryHeadLoss != y.m_ActualPrimaryHeadLoss ||
            x.m_DesignSecondaryHeadLoss != y.m_DesignSecondaryHeadLoss ||
            x.m_ActualSecondaryHeadLoss != y.m_ActualSecondaryHeadLoss)
            return true;
    }
    for (int k = 0; k < 24; ++k)
        if (IsNotEqual(a.PrimaryFlow[k], b.PrimaryFlow[k], 1e-9) ||
            IsNotEqual(a.SecondaryFlow[k], b.SecondaryFlow[k], 1e-9) ||
            a.PrimaryHeadLoss[k] != b.PrimaryHeadLoss[k] || a.SecondaryHeadLoss[k] != b.SecondaryHeadLoss[k])
            return true;
    return false;
}

void CHydraulicSeparator::ApplyScenarioEdits(const CArray<int>& edits)
{
    CBypassHydronic::ApplyScenarioEdits(edits);
    pumpfamily::ApplyScenarioRecordEdits(m_ScenarioArray, edits, [](int) { return CScenarioData(); });
}

// --- placed-object overrides ------------------------------------------------------------------------

void CHydraulicSeparator::NameConnectPoint(int index)
{
    if (index == 4 || index == 5) {
        if (CConnectPoint* p = GetConnectPoint(index))
            p->SetName(index == 4 ? "Vent" : "Drain");
        return;
    }
    CBypassHydronic::NameConnectPoint(index);
}

WORD CHydraulicSeparator::GetShapeId(const CComponent& drawn)
{
    if (m_pOwner && &drawn == this)
        return CComponent::GetShapeId(drawn);
    if (!IsFloorPlanSymbol())
        return drawn.IsTopView() ? 4195 : 731;
    return drawn.IsTopView() ? 764 : 2371;
}

int CHydraulicSeparator::TidyConnections()
{
    // A symbol without a vent point keeps no vent: the vent and its pipe go
    // together.
    int position = 0;
    if (FindPointInList(4, position))
        return 0;
    CComponentServices* services = GetComponentServices();
    if (!services)
        return 0;
    CProjectDispObj* pipe = services->FindConnectorAt(this, 4);
    if (!pipe)
        return 0;
    CProjectDispObj* vent = nullptr;
    if (const auto* connector = dynamic_cast<const CConnector*>(pipe))
        vent = services->IsConnectorStartAt(pipe, this, 4) ? connector->GetEndObject() : connector->GetStartObject();
    if (vent)
        services->RemoveObject(vent);
    services->RemoveObject(pipe);
    return 1;
}

// --- archive -------------------------------------------------------------------------------------------

void CHydraulicSeparator::Serialize(CArchive& ar, COrvaneFile* file)
{
    HydraulicSeparatorSelectionData& s = m_SelectionData;
    if (ar.IsStoring()) {
        if (file)
            file->SetVersion(ClassId, CurrentVersion);
        CComponent::Serialize(ar, file);
        ar << m_Options << m_Location;
        ar << m_FluidVolume << m_Length << m_Width << m_Height << m_Weight << m_PrimaryConnectionSize;
        ar << m_PrimaryConnectionType << m_SecondaryConnectionSize << m_SecondaryConnectionType;
        ar << m_DrainConnectionSize << m_SelectionConnectionType;
        ar << s.ConditionCount << s.MicroBubbleType << s.AsmeRequired << s.ConnectionType << s.FluidType;
        ar << s.Concentration << s.PrimaryPipeSize << s.SecondaryPipeSize << s.MaxSystemPressure;
        for (INT_PTR i = 0; i < m_ScenarioArray.GetSize(); ++i) {
            const CScenarioData& d = m_ScenarioArray[i];
            ar << d.m_DesignPrimaryHeadLoss << d.m_ActualPrimaryHeadLoss << d.m_DesignSecondaryHeadLoss
               << d.m_ActualSecondaryHeadLoss;
        }
        ar << static_cast<BYTE>(24);
        for (int k = 0; k < 24; ++k)
            ar << s.PrimaryFlow[k] << s.SecondaryFlow[k] << s.PrimaryHeadLoss[k] << s.SecondaryHeadLoss[k];
        return;
    }
    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CHydraulicSeparator");
    CComponent::Serialize(ar, file);
    if (v == 0) {
        ar >> m_Location;
        ar >> m_FluidVolume >> m_Length >> m_Width >> m_Height >> m_Weight >> m_PrimaryConnectionSize;
        ar >> m_SecondaryConnectionSize;
    } else {
        ar >> m_Options >> m_Location;
        ar >> m_FluidVolume >> m_Length >> m_Width >> m_Height >> m_Weight >> m_PrimaryConnectionSize;
        ar >> m_PrimaryConnectionType >> m_SecondaryConnectionSize >> m_SecondaryConnectionType;
        ar >> m_DrainConnectionSize >> m_SelectionConnectionType;
        ar >> s.ConditionCount >> s.MicroBubbleType >> s.AsmeRequired >> s.ConnectionType >> s.FluidType;
        ar >> s.Concentration >> s.PrimaryPipeSize >> s.SecondaryPipeSize >> s.MaxSystemPressure;
        // The project sized the records to its scenarios before the load.
        for (INT_PTR i = 0; i < m_ScenarioArray.GetSize(); ++i) {
            CScenarioData& d = m_ScenarioArray[i];
            ar >> d.m_DesignPrimaryHeadLoss >> d.m_ActualPrimaryHeadLoss >> d.m_DesignSecondaryHeadLoss >>
                d.m_ActualSecondaryHeadLoss;
            if (v < 3) {
                double pf = 0.0, sf = 0.0, ph = 0.0, sh = 0.0;
                ar >> pf >> sf >> ph >> sh;
                if (i < 24) {
                    s.PrimaryFlow[i] = pf;
                    s.SecondaryFlow[i] = sf;
                    s.PrimaryHeadLoss[i] = ph;
                    s.SecondaryHeadLoss[i] = sh;
                }
            }
        }
        if (v >= 3) {
            const BYTE n = ReadScenarioCount(ar, file, "CHydraulicSeparator");
            for (int k = 0; k < n; ++k)
                ar >> s.PrimaryFlow[k] >> s.SecondaryFlow[k] >> s.PrimaryHeadLoss[k] >> s.SecondaryHeadLoss[k];
        }
    }
    if (m_pProject) {
        m_PrimaryConnectionSize = m_pProject->SnapPipeSizeToStandard(m_PrimaryConnectionSize);
        m_SecondaryConnectionSize = m_pProject->SnapPipeSizeToStandard(m_SecondaryConnectionSize);
        m_DrainConnectionSize = m_pProject->SnapPipeSizeToStandard(m_DrainConnectionSize);
    }
}

// --- calculation -----------------------------------------------------------------------------------------

BOOL CHydraulicSeparator::HasPrimaryAndSecondaryFlow(int scenario) const
{
    if (scenario < 0 || scenario >= GetBypassScenarioCount())
        return FALSE;
    const CBypassHydronic::CScenarioData& d = GetBypassData(scenario);
    return d.m_PrimaryFlow > 0.0 && d.m_SecondaryFlow > 0.0;
}

double CHydraulicSeparator::GetPrimaryHeadLoss(int scenario) const
{
    if (scenario < 0 || scenario >= m_ScenarioArray.GetSize())
        return 0.0;
    const CScenarioData& s = m_ScenarioArray[scenario];
    const bool useActual = m_pProject && (m_pProject->GetFlags() & kFlagUseActualHeadLoss);
    return useActual && s.m_ActualPrimaryHeadLoss > 0.0 ? s.m_ActualPrimaryHeadLoss : s.m_DesignPrimaryHeadLoss;
}

double CHydraulicSeparator::GetSecondaryHeadLoss(int scenario) const
{
    if (scenario < 0 || scenario >= m_ScenarioArray.GetSize())
        return 0.0;
    const CScenarioData& s = m_ScenarioArray[scenario];
    const bool useActual = m_pProject && (m_pProject->GetFlags() & kFlagUseActualHeadLoss);
    return useActual && s.m_ActualSecondaryHeadLoss > 0.0 ? s.m_ActualSecondaryHeadLoss
                                                          : s.m_DesignSecondaryHeadLoss;
}

double CHydraulicSeparator::GetConnectionTemperature(int scenario, int point) const
{
    if (scenario < 0 || scenario >= GetBypassScenarioCount() || point < 0 || point > 3)
        return kUnset;
    const CBypassHydronic::CScenarioData& d = GetBypassData(scenario);
    if (point < 2)
        return d.m_PrimaryIn == point ? d.m_PrimaryEnteringTemp : d.m_PrimaryLeavingTemp;
    return d.m_SecondaryIn == point ? d.m_SecondaryEnteringTemp : d.m_SecondaryLeavingTemp;
}

void CHydraulicSeparator::FinishCalculation()
{
    CBypassHydronic::FinishCalculation();
    CUpdateInfo pressure(UPD_MaxSystemPressure, -1, this, 0, 3);
    pressure.AddResult(0, &m_MaxSystemPressure, nullptr);
    pumpfamily::ProcessNow(m_pProject, pressure);
}

int CHydraulicSeparator::QueryValue(void* out, DWORD code, int scenario, int position)
{
    const int index = scenario < 0 ? 0 : scenario;
    if (index >= m_ScenarioArray.GetSize() || index >= GetBypassScenarioCount())
        return CBypassHydronic::QueryValue(out, code, scenario, position);
    const CBypassHydronic::CScenarioData& d = GetBypassData(index);
    const bool primary = position == 0 || position == 1;
    const bool secondary = position == 2 || position == 3;
    const double flow = primary ? d.m_PrimaryFlow : d.m_SecondaryFlow;
    const DWORD flowStatus = primary ? d.m_PrimaryFlowStatus : d.m_SecondaryFlowStatus;
    auto addItem = [this, out](double value) {
        auto* list = static_cast<CMyPtrArray<CQueryObjectItem>*>(out);
        auto* item = new CQueryObjectItem;
        item->m_pObject = this;
        item->m_description = GetTypeName();
        item->m_value = value;
        list->Add(item);
    };
    switch (code) {
    case UPD_Head:
        if (!primary && !secondary)
            break;
        if (out)
            *static_cast<double*>(out) =
                flow == 0.0 ? 0.0 : (primary ? GetPrimaryHeadLoss(index) : GetSecondaryHeadLoss(index));
        return static_cast<int>(flowStatus | 2);
    case UPD_CriticalPath:
        if (!primary && !secondary)
            break;
        if (flow != 0.0 && out)
            addItem(primary ? GetPrimaryHeadLoss(index) : GetSecondaryHeadLoss(index));
        return static_cast<int>(flowStatus | 2);
    case UPD_Volume:
        if (out)
            *static_cast<double*>(out) = m_FluidVolume;
        return 2;
    case UPD_VolumeList:
        if (out)
            addItem(m_FluidVolume);
        return 2;
    default:
        break;
    }
    return CBypassHydronic::QueryValue(out, code, scenario, position);
}

// --- selection -----------------------------------------------------------------------------------------------

void CHydraulicSeparator::CheckSelectionInput()
{
    int status = -1;
    bool anyPrimary = false, anySecondary = false;
    for (int i = 0; i < GetBypassScenarioCount(); ++i) {
        anyPrimary = anyPrimary || GetBypassData(i).m_PrimaryFlow > 0.0;
        anySecondary = anySecondary || GetBypassData(i).m_SecondaryFlow > 0.0;
    }
    if (anyPrimary && anySecondary) {
        for (int i = 0; i < static_cast<int>(m_ScenarioArray.GetSize()); ++i) {
            if (!HasPrimaryAndSecondaryFlow(i))
                continue;
            if (m_ScenarioArray[i].m_DesignPrimaryHeadLoss <= 0.0) {
                status = static_cast<int>(0x80000006u);
                break;
            }
            if (m_ScenarioArray[i].m_DesignSecondaryHeadLoss <= 0.0) {
                status = static_cast<int>(0x80000007u);
                break;
            }
        }
    } else {
        status = static_cast<int>(anyPrimary ? 0x80000001u : 0x80000000u);
    }
    SetSelectionStatus(status);
}

void CHydraulicSeparator::FillSelectionData(HydraulicSeparatorSelectionData& out) const
{
    std::memset(&out, 0, sizeof out);
    out.MicroBubbleType = (m_Options & SEPARATOR_MICRO_BUBBLE) ? 1 : 0;
    out.AsmeRequired = (m_Options & SEPARATOR_ASME_REQUIRED) ? 1 : 0;
    out.ConnectionType = m_SelectionConnectionType;
    out.FluidType = m_Fluid.GetType();
    out.Concentration = m_Fluid.GetConcentration() * 100.0;
    out.PrimaryPipeSize = m_PrimaryPipeSize;
    out.SecondaryPipeSize = m_SecondaryPipeSize;
    out.MaxSystemPressure = m_MaxSystemPressure;
    int n = 0;
    for (int i = 0; i < static_cast<int>(m_ScenarioArray.GetSize()) && n < 24; ++i) {
        if (!HasPrimaryAndSecondaryFlow(i))
            continue;
        out.PrimaryFlow[n] = GetBypassData(i).m_PrimaryFlow;
        out.SecondaryFlow[n] = GetBypassData(i).m_SecondaryFlow;
        out.PrimaryHeadLoss[n] = m_ScenarioArray[i].m_DesignPrimaryHeadLoss;
        out.SecondaryHeadLoss[n] = m_ScenarioArray[i].m_DesignSecondaryHeadLoss;
        ++n;
    }
    out.ConditionCount = static_cast<uint8_t>(n);
}

BOOL CHydraulicSeparator::BuildSelectionList(std::vector<HydraulicSeparatorSpecificationData>& list,
                                             const HydraulicSeparatorSelectionData& request)
{
    int status = -1;
    const BOOL found = pumpfamily::RunPluginSelection<CAPISelectionHydraulicSeparator>(
        GetManufacturer(), GetHydraulicSeparatorPluginPaths(GetManufacturer()), request, list, status);
    if (!found)
        SetSelectionStatus(status);
    return found;
}

BOOL CHydraulicSeparator::ApplySelection(const HydraulicSeparatorSpecificationData& c,
                                         const HydraulicSeparatorSelectionData& request, BOOL recordUndo)
{
    const CString maker = pumpfamily::FieldText(c.Manufacturer);
    const CString model = pumpfamily::FieldText(c.Model);
    const bool certified = (m_Options & SEPARATOR_ASME_CERTIFIED) != 0;
    bool changed = GetManufacturerText() != maker || GetModelText() != model || m_Length != c.Length ||
                   m_Width != c.Width || m_Height != c.Height || m_Weight != c.Weight ||
                   m_PrimaryConnectionSize != c.ConnectionSize || m_SecondaryConnectionSize != c.ConnectionSize ||
                   m_PrimaryConnectionType != c.ConnectionType || m_SecondaryConnectionType != c.ConnectionType ||
                   m_DrainConnectionSize != c.DrainSize || certified != (c.AsmeCertified != 0);
    int k = 0;
    for (int i = 0; i < static_cast<int>(m_ScenarioArray.GetSize()) && !changed; ++i)
        if (HasPrimaryAndSecondaryFlow(i) && k < 24) {
            changed = IsNotEqual(m_ScenarioArray[i].m_ActualPrimaryHeadLoss, c.PrimaryHeadLoss[k], 0.001) ||
                      IsNotEqual(m_ScenarioArray[i].m_ActualSecondaryHeadLoss, c.SecondaryHeadLoss[k], 0.001);
            ++k;
        }
    if (changed) {
        if (recordUndo)
            if (CComponentServices* services = GetComponentServices())
                services->RecordComponentModify(this);
        SetManufacturerText(maker);
        SetModelText(model);
        m_Length = c.Length;
        m_Width = c.Width;
        m_Height = c.Height;
        m_Weight = c.Weight;
        m_PrimaryConnectionSize = m_SecondaryConnectionSize = c.ConnectionSize;
        m_PrimaryConnectionType = m_SecondaryConnectionType = c.ConnectionType;
        m_DrainConnectionSize = c.DrainSize;
        SetByteFlags(c.AsmeCertified != 0, m_Options, SEPARATOR_ASME_CERTIFIED);
        k = 0;
        for (int i = 0; i < static_cast<int>(m_ScenarioArray.GetSize()); ++i)
            if (HasPrimaryAndSecondaryFlow(i) && k < 24) {
                m_ScenarioArray[i].m_ActualPrimaryHeadLoss = c.PrimaryHeadLoss[k];
                m_ScenarioArray[i].m_ActualSecondaryHeadLoss = c.SecondaryHeadLoss[k];
                ++k;
            }
    }
    SetSelectedManufacturer(GetManufacturer());
    m_SelectionData = request;
    return changed ? TRUE : FALSE;
}

BOOL CHydraulicSeparator::NeedsReselection()
{
    if (GetManufacturer() != GetSelectedManufacturer())
        return TRUE;
    HydraulicSeparatorSelectionData request;
    FillSelectionData(request);
    return IsSameHydraulicSeparatorSelectionData(request, m_SelectionData) ? FALSE : TRUE;
}

BOOL CHydraulicSeparator::SelectAutomatically(int mode, BOOL showProperties)
{
    CheckSelectionInput();
    return pumpfamily::SelectFromPlugin<HydraulicSeparatorSelectionData, HydraulicSeparatorSpecificationData>(
        *this, mode, showProperties, [this](auto& request) { FillSelectionData(request); },
        [this](auto& list, const auto& request) { BuildSelectionList(list, request); },
        [this](const auto& list) {
            return ChooseHydraulicSeparatorCandidate(list, m_PrimaryPipeSize, m_SecondaryPipeSize);
        },
        [this](const auto& chosen, const auto& request, BOOL undo) { return ApplySelection(chosen, request, undo); });
}

CString CHydraulicSeparator::GetSelectionStatusMessage()
{
    if (const char* text = pumpfamily::FindStatusText(kStatusTexts, GetSelectionStatus()))
        return text;
    return CComponent::GetSelectionStatusMessage();
}

CString CHydraulicSeparator::GetTypeAbbreviation()
{
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    return project ? project->GetIDPrefix(126) : CString("HS");
}
