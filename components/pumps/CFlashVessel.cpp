#include "components/pumps/CFlashVessel.h"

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

IMPLEMENT_DYNAMIC(CFlashVessel, CComponent)

namespace {

enum : DWORD {
    UPD_SystemFlow = 0x08000000,
    UPD_ComponentFlowA = 0x08010000,
    UPD_ComponentFlowB = 0x08020000,
    UPD_SteamPressure = 0x07140000,
    UPD_OperatingPressure = 0x07150000,
    UPD_LiquidEnthalpy = 0x07190000,
    UPD_LatentHeat = 0x07170000,
    UPD_MaxOperatingPressure = 0x070E0000,
    UPD_MaxSystemPressure = 0x070D0000,
    UPD_SteamMediumA = 0x07080000,
    UPD_SteamMediumB = 0x07090000,
    UPD_SteamFlowOffered = 0x02EF0000,
};

constexpr WORD kMakerSpiraxSarco = 5;
constexpr double kNotApplicable = -998.0;

struct STypeName {
    const char* longName;
    const char* shortName;
};
constexpr STypeName kTypeNames[] = {
    {"Other", "Other"},
    {"Basic", "Basic"},
    {"FRV (Flash Recovery Vessel)", "Flash Recovery"},
};
constexpr WORD kMakers[] = {kMakerSpiraxSarco, 0, 0xFFFF};
constexpr BYTE kSpiraxTypes[] = {FLASH_TYPE_RECOVERY, 0xFF};
constexpr BYTE kOtherTypes[] = {FLASH_TYPE_OTHER, FLASH_TYPE_BASIC, 0xFF};
constexpr BYTE kNoTypes[] = {0xFF};

constexpr pumpfamily::SStatusText kStatusTexts[] = {
    {0x80000000, "Type is not selectable."},
    {0x80000001, "Condensate flow is invalid."},
    {0x80000002, "Condensate flow is below the minimum accepted value."},
    {0x80000003, "Condensate flow is above the maximum accepted value."},
    {0x80000004, "Flash steam flow is invalid."},
    {0x80000005, "Flash steam flow is below the minimum accepted value."},
    {0x80000006, "Flash steam flow is above the maximum accepted value."},
    {0x80000007, "Maximum operating pressure is invalid."},
    {0x80000008, "Maximum operating pressure is below the minimum accepted value."},
    {0x80000009, "Maximum operating pressure is above the maximum accepted value."},
    {0x8000000A, "Maximum system pressure is invalid."},
    {0x8000000B, "Maximum system pressure is below the minimum accepted value."},
    {0x8000000C, "Maximum system pressure is above the maximum accepted value."},
};

}  // namespace

// --- tables and rules --------------------------------------------------------------------------

CString GetFlashVesselTypeText(BYTE type, BOOL shortForm)
{
    if (type >= std::size(kTypeNames))
        return CString();
    return shortForm ? kTypeNames[type].shortName : kTypeNames[type].longName;
}

const WORD* GetFlashVesselManufacturerList() { return kMakers; }

const BYTE* GetFlashVesselManufacturerTypeList(WORD maker)
{
    if (maker == kMakerSpiraxSarco)
        return kSpiraxTypes;
    if (maker == 0)
        return kOtherTypes;
    return kNoTypes;
}

WORD GetFlashVesselManufacturerOfType(BYTE type)
{
    return pumpfamily::FindMakerOfType(kMakers, &GetFlashVesselManufacturerTypeList, type);
}

double CalcFlashFraction(double hfIn, double hfOut, double hfg)
{
    if (!(hfOut < hfIn) || !IsNotEqual(hfOut, hfIn, 0.001) || !(hfg > 0.0))
        return 0.0;
    double f = (hfIn - hfOut) / hfg;
    // Below 1 % the vessel is sized for 1 %: a trace of flash still needs its outlet.
    if (f < 0.01)
        f = 0.01;
    return RoundUp(f, 0.001);
}

BOOL IsSameFlashVesselSelectionData(const FlashVesselSelectionData& a, const FlashVesselSelectionData& b)
{
    if (a.ConditionCount != b.ConditionCount || a.VesselType != b.VesselType || a.MaxSystemPressure != b.MaxSystemPressure)
        return FALSE;
    const int n = a.ConditionCount < 24 ? a.ConditionCount : 24;
    for (int k = 0; k < n; ++k)
        if (IsNotEqual(a.CondensateFlow[k], b.CondensateFlow[k], 0.01) ||
            IsNotEqual(a.FlashSteamFlow[k], b.FlashSteamFlow[k], 0.01) ||
            a.MaxOperatingPressure[k] != b.MaxOperatingPressure[k])
            return FALSE;
    return TRUE;
}

std::vector<CString> GetFlashVesselPluginPaths(WORD maker)
{
    std::vector<CString> paths;
    if (maker == kMakerSpiraxSarco)
        paths.push_back(GetSelectionPluginPath("Spirax Sarco/Flash Vessel 1.so"));
    return paths;
}

int ChooseFlashVesselCandidate(const std::vector<FlashVesselSpecificationData>& list)
{
    int best = -1;
    double smallest = 999999999.0;
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (list[i].Diameter < smallest) {
            smallest = list[i].Diameter;
            best = i;
        }
    return best;
}

// --- construction ----------------------------------------------------------------------------------

CFlashVessel::CFlashVessel(CProjectServices* project) : CComponent(project)
{
    InitDefaults();
}

CFlashVessel::CFlashVessel(CProjectServices* project, BYTE type) : CComponent(project)
{
    InitDefaults();
    m_Type = type;
    const WORD maker = GetFlashVesselManufacturerOfType(type);
    SetManufacturer(maker == 0xFFFF ? 0 : maker);
}

CFlashVessel::CFlashVessel(const CFlashVessel& other) : CComponent(other)
{
    CopyMembers(other);
}

CFlashVessel& CFlashVessel::operator=(const CFlashVessel& other)
{
    if (this != &other) {
        CComponent::operator=(other);
        CopyMembers(other);
    }
    return *this;
}

CFlashVessel::~CFlashVessel() = default;

void CFlashVessel::InitDefaults()
{
    const int scenarios = GetScenarioCount();
    m_KindPoints.Resize(4, scenarios);
    m_KindPoints[0].Set(0, 2, Flow_In);
    m_KindPoints[1].Set(0, 2, Flow_Out);
    m_KindPoints[2].Set(0, 2, Flow_Out);
    m_KindPoints[3].Set(0, 2, Flow_None);
    m_objectType = ClassId;
    SetDocumentFlags(0x0AB);
    SetSupportedDocuments(0x1AB);
    m_Type = FLASH_TYPE_RECOVERY;
    const WORD maker = GetFlashVesselManufacturerOfType(m_Type);
    SetManufacturer(maker == 0xFFFF ? 0 : maker);
    m_Location.Empty();
    m_Diameter = m_Height = m_Weight = 0.0;
    m_PressureRating = 250.0;
    std::memset(&m_SelectionData, 0, sizeof m_SelectionData);
    m_CondensateFlowFromNetwork = m_EnteringPressureFromNetwork = 0;
    m_MaxSystemPressure = kNotApplicable;
    m_ScenarioDataArray.RemoveAll();
    for (int i = 0; i < scenarios; ++i)
        m_ScenarioDataArray.Add(CScenarioData());
    CalculateAndUpdateCostData();
}

void CFlashVessel::CopyMembers(const CFlashVessel& o)
{
    m_Type = o.m_Type;
    m_Location = o.m_Location;
    m_Diameter = o.m_Diameter;
    m_Height = o.m_Height;
    m_Weight = o.m_Weight;
    m_PressureRating = o.m_PressureRating;
    m_SelectionData = o.m_SelectionData;
    m_CondensateFlowFromNetwork = o.m_CondensateFlowFromNetwork;
    m_EnteringPressureFromNetwork = o.m_EnteringPressureFromNetwork;
    m_MaxSystemPressure = o.m_MaxSystemPressure;
    m_ScenarioDataArray.RemoveAll();
    for (INT_PTR i = 0; i < o.m_ScenarioDataArray.GetSize(); ++i)
        m_ScenarioDataArray.Add(o.m_ScenarioDataArray[i]);
}

bool CFlashVessel::operator!=(const CFlashVessel& o) const
{
    if (IsDifferent(o))
        return true;
    if (m_Type != o.m_Type || m_Location != o.m_Location || m_Diameter != o.m_Diameter || m_Height != o.m_Height ||
        m_Weight != o.m_Weight || m_PressureRating != o.m_PressureRating)
        return true;
    const FlashVesselSelectionData& a = m_SelectionData;
    const FlashVesselSelectionData& b = o.m_SelectionData;
    if (a.ConditionCount != b.ConditionCount || a.VesselType != b.VesselType || a.MaxSystemPressure != b.MaxSystemPressure)
        return true;
    for (int k = 0; k < 24; ++k)
        if (IsNotEqual(a.CondensateFlow[k], b.CondensateFlow[k], 1e-9) ||
            IsNotEqual(a.FlashSteamFlow[k], b.FlashSteamFlow[k], 1e-9) ||
            a.MaxOperatingPressure[k] != b.MaxOperatingPressure[k])
            return true;
    if (m_ScenarioDataArray.GetSize() != o.m_ScenarioDataArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        const CScenarioData& x = m_ScenarioDataArray[i];
        const CScenarioData& y = o.m_ScenarioDataArray[i];
        if (x.m_CondensateFlow != y.m_CondensateFlow || x.m_EnteringPressure != y.m_EnteringPressure ||
            x.m_LeavingPressure != y.m_LeavingPressure)
            return true;
    }
    return false;
}

void CFlashVessel::CopyFrom(const CComponent& other)
{
    if (const auto* vessel = dynamic_cast<const CFlashVessel*>(&other))
        *this = *vessel;
}

BOOL CFlashVessel::MatchTypeToManufacturer()
{
    const WORD maker = GetManufacturer();
    BYTE type = m_Type;
    if (!pumpfamily::TypeListHas(GetFlashVesselManufacturerTypeList(maker), m_Type)) {
        if (maker == 0)
            type = FLASH_TYPE_BASIC;
        else if (maker == kMakerSpiraxSarco)
            type = FLASH_TYPE_RECOVERY;
    }
    if (type == m_Type)
        return FALSE;
    m_Type = type;
    return TRUE;
}

double CFlashVessel::GetMaxOperatingPressure(int scenario) const
{
    const CScenarioData& s = m_ScenarioDataArray[scenario];
    if (s.m_MaxOperatingPressure != kNotApplicable && s.m_MaxOperatingPressure > s.m_EnteringPressure)
        return s.m_MaxOperatingPressure;
    return s.m_EnteringPressure;
}

BOOL CFlashVessel::HasFlashSteamFlow(int scenario) const
{
    const CScenarioData& s = m_ScenarioDataArray[scenario];
    return s.m_CondensateFlow > 0.0 && s.m_FlashSteamFlow > 0.0;
}

int CFlashVessel::GetDesignScenario() const
{
    int best = 0;
    for (int i = 1; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        if (m_ScenarioDataArray[i].m_CondensateFlow > m_ScenarioDataArray[best].m_CondensateFlow)
            best = i;
    return best;
}

void CFlashVessel::ApplyScenarioEdits(const CArray<int>& edits)
{
    CComponent::ApplyScenarioEdits(edits);
    pumpfamily::ApplyScenarioRecordEdits(m_ScenarioDataArray, edits, [](int) { return CScenarioData(); });
}

// --- placed-object overrides ------------------------------------------------------------------------

void CFlashVessel::NameConnectPoint(int index)
{
    static const char* const kNames[] = {"Condensate In", "Condensate Out", "Flash Steam Out", "Relief"};
    if (CConnectPoint* p = GetConnectPoint(index))
        p->SetName(index >= 0 && index < 4 ? kNames[index] : "");
}

WORD CFlashVessel::GetShapeId(const CComponent& drawn)
{
    static constexpr WORD kShapes[3][2] = {{2135, 3941}, {834, 3942}, {2136, 3943}};
    if ((m_pOwner && &drawn == this) || m_Type > 2)
        return CComponent::GetShapeId(drawn);
    return kShapes[m_Type][drawn.IsTopView() ? 1 : 0];
}

int CFlashVessel::MapStoredConnectionIndex(int index, COrvaneFile* file)
{
    // The first stored form had the flash steam outlet at 1 and the
    // condensate outlet at 2.
    if (file && file->GetVersion(ClassId) == 0) {
        if (index == 1)
            return 2;
        if (index == 2)
            return 1;
    }
    return index;
}

// --- archive -------------------------------------------------------------------------------------------

void CFlashVessel::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        if (file)
            file->SetVersion(ClassId, CurrentVersion);
        CComponent::Serialize(ar, file);
        ar << m_Type << m_Location << m_Diameter << m_Height << m_Weight << m_PressureRating;
        const FlashVesselSelectionData& s = m_SelectionData;
        ar << s.ConditionCount << s.VesselType << s.MaxSystemPressure;
        for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
            const CScenarioData& d = m_ScenarioDataArray[i];
            ar << d.m_CondensateFlow << d.m_EnteringPressure << d.m_LeavingPressure;
        }
        ar << static_cast<BYTE>(24);
        for (int k = 0; k < 24; ++k)
            ar << s.CondensateFlow[k] << s.FlashSteamFlow[k] << s.MaxOperatingPressure[k];
        return;
    }
    const WORD v = file ? file->GetVersion(ClassId) : COrvaneFile::kNoVersion;
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CFlashVessel");
    CComponent::Serialize(ar, file);
    if (v == 0) {
        if (HasManufacturerAndModel())
            m_EquipmentFlags |= Flag_NoManufacturer;
        BYTE oldFlags = 0;
        double unused = 0.0;
        ar >> oldFlags >> m_Location >> unused >> m_Height >> m_Diameter >> m_Weight >> m_PressureRating;
        if (oldFlags & 0x04)
            for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
                m_ScenarioDataArray[i].m_LeavingPressure = 0.0;
        return;
    }
    ar >> m_Type >> m_Location >> m_Diameter >> m_Height >> m_Weight >> m_PressureRating;
    FlashVesselSelectionData& s = m_SelectionData;
    ar >> s.ConditionCount >> s.VesselType >> s.MaxSystemPressure;
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        CScenarioData& d = m_ScenarioDataArray[i];
        ar >> d.m_CondensateFlow >> d.m_EnteringPressure >> d.m_LeavingPressure;
        if (v < 3) {
            double row[3];
            ar >> row[0] >> row[1] >> row[2];
            if (i < 24) {
                s.CondensateFlow[i] = row[0];
                s.FlashSteamFlow[i] = row[1];
                s.MaxOperatingPressure[i] = row[2];
            }
        }
    }
    if (v >= 3) {
        const BYTE n = ReadScenarioCount(ar, file, "CFlashVessel");
        for (int k = 0; k < n; ++k)
            ar >> s.CondensateFlow[k] >> s.FlashSteamFlow[k] >> s.MaxOperatingPressure[k];
    }
}

// --- calculation -----------------------------------------------------------------------------------------

void CFlashVessel::PrepareNetworkTrace()
{
    m_CondensateFlowFromNetwork = m_EnteringPressureFromNetwork = 0;
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        if (!m_CondensateFlowFromNetwork) {
            double flow = 0.0;
            DWORD status = 0;
            CUpdateInfo info(UPD_SystemFlow, i, this, 0);
            info.AddResult(0, &flow, &status);
            pumpfamily::ProcessNow(m_pProject, info);
            m_CondensateFlowFromNetwork = (status & UPDSTAT_Answered) ? 1 : 0;
        }
        if (!m_EnteringPressureFromNetwork) {
            double pressure = 0.0;
            DWORD status = 0;
            CUpdateInfo info(UPD_SteamPressure, i, this, 0);
            info.AddResult(0, &pressure, &status);
            pumpfamily::ProcessNow(m_pProject, info);
            m_EnteringPressureFromNetwork = (status & UPDSTAT_Answered) ? 1 : 0;
        }
    }
}

void CFlashVessel::PrepareCalculation()
{
    CComponent::PrepareCalculation();
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        CScenarioData& s = m_ScenarioDataArray[i];
        if (m_CondensateFlowFromNetwork) {
            auto* flow = new CUpdateInfo(UPD_SystemFlow, i, this, 0);
            flow->AddResult(0, &s.m_CondensateFlow, &s.m_CondensateFlowStatus);
            PostUpdateInfo(flow);
        }
        if (m_EnteringPressureFromNetwork) {
            auto* pressure = new CUpdateInfo(UPD_SteamPressure, i, this, 0);
            pressure->AddResult(0, &s.m_EnteringPressure, &s.m_EnteringPressureStatus);
            PostUpdateInfo(pressure);
        }
    }
}

void CFlashVessel::CalcFlash(int scenario)
{
    CScenarioData& s = m_ScenarioDataArray[scenario];
    static const DWORD kGiven = 2;
    double hfIn = 0.0, hfOut = 0.0, hfg = 0.0;
    DWORD s1 = 0, s2 = 0, s3 = 0;
    {
        CUpdateInfo info(UPD_LiquidEnthalpy, scenario, this, 0);
        info.AddSource(&s.m_EnteringPressure, &s.m_EnteringPressureStatus);
        info.AddResult(0, &hfIn, &s1);
        pumpfamily::ProcessNow(m_pProject, info);
    }
    {
        CUpdateInfo info(UPD_LiquidEnthalpy, scenario, this, 0);
        info.AddSource(&s.m_LeavingPressure, &kGiven);
        info.AddResult(0, &hfOut, &s2);
        pumpfamily::ProcessNow(m_pProject, info);
    }
    {
        CUpdateInfo info(UPD_LatentHeat, scenario, this, 0);
        info.AddSource(&s.m_LeavingPressure, &kGiven);
        info.AddResult(0, &hfg, &s3);
        pumpfamily::ProcessNow(m_pProject, info);
    }
    const DWORD h = s1 | s2 | s3;
    s.m_FlashFraction = CalcFlashFraction(hfIn, hfOut, hfg);
    s.m_FlashFractionStatus = h;
    s.m_FlashSteamFlow = s.m_CondensateFlow * s.m_FlashFraction;
    s.m_FlashSteamFlowStatus = s.m_CondensateFlowStatus | h;
    s.m_CondensateOutletFlow = s.m_CondensateFlow - s.m_FlashSteamFlow;
    s.m_CondensateOutletFlowStatus = s.m_CondensateFlowStatus | h;
}

void CFlashVessel::Calculate()
{
    CComponent::Calculate();
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        CalcFlash(i);
}

void CFlashVessel::FinishCalculation()
{
    CComponent::FinishCalculation();
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        CUpdateInfo info(UPD_MaxOperatingPressure, i, this, 0);
        info.AddResult(0, &m_ScenarioDataArray[i].m_MaxOperatingPressure, nullptr);
        pumpfamily::ProcessNow(m_pProject, info);
    }
    CUpdateInfo system(UPD_MaxSystemPressure, -1, this, 0, 1);
    system.AddResult(0, &m_MaxSystemPressure, nullptr);
    pumpfamily::ProcessNow(m_pProject, system);
}

int CFlashVessel::QueryValue(void* out, DWORD code, int scenario, int position)
{
    const int index = scenario < 0 ? 0 : scenario;
    if (index >= m_ScenarioDataArray.GetSize())
        return CComponent::QueryValue(out, code, scenario, position);
    const CScenarioData& s = m_ScenarioDataArray[index];
    auto setDouble = [out](double v) {
        if (out)
            *static_cast<double*>(out) = v;
    };
    switch (code) {
    case UPD_SteamMediumA:
    case UPD_SteamMediumB:
        if (position == 0)
            return 8;
        if (position == 1 || position == 2) {
            if (out)
                *static_cast<BYTE*>(out) = position == 1 ? 4 : 3;
            return 2;
        }
        break;
    case UPD_MaxOperatingPressure:
        if (position == 0 || position == 2)
            return 8;
        break;
    case UPD_SteamPressure:
        if (position == 1 || position == 2) {
            setDouble(s.m_LeavingPressure);
            return 2;
        }
        return 8;
    case UPD_OperatingPressure:
        setDouble(s.m_LeavingPressure);
        return 2;
    case UPD_SteamFlowOffered:
        if (position == 2) {
            setDouble(s.m_FlashSteamFlow);
            return static_cast<int>(s.m_FlashSteamFlowStatus);
        }
        return 8;
    case UPD_SystemFlow:
    case UPD_ComponentFlowA:
    case UPD_ComponentFlowB:
        if (position == 1) {
            setDouble(s.m_CondensateOutletFlow);
            return static_cast<int>(s.m_CondensateOutletFlowStatus);
        }
        if (position == 2) {
            setDouble(s.m_FlashSteamFlow);
            return static_cast<int>(s.m_FlashSteamFlowStatus);
        }
        return 8;
    default:
        break;
    }
    return CComponent::QueryValue(out, code, scenario, position);
}

void CFlashVessel::UpdateCostLine()
{
    CCostData& cost = GetCostData();
    if (!(cost.m_bFlags & CCostData::Flag_UserDescription)) {
        cost.m_strDescription.Empty();
        cost.AppendDescription(GetTypeName(), ", ");
        cost.AppendDescription(GetFlashVesselTypeText(m_Type, FALSE), ", ");
        AppendManufacturerModelToCost();
    }
    cost.m_dQuantity = GetQuantity();
    cost.CalcTotals();
}

void CFlashVessel::UpdateCostData()
{
    CComponent::UpdateCostData();
    // The vessel follows its flows and pressures: every cost update selects
    // it again unless the user keeps a model of their own.
    if (!(m_EquipmentFlags & Flag_NoManufacturer))
        SelectAutomatically(0, FALSE);
    UpdateCostLine();
}

// --- selection -----------------------------------------------------------------------------------------------

void CFlashVessel::CheckSelectionInput()
{
    int status = -1;
    bool flash = false, condensate = false;
    for (const CScenarioData& s : m_ScenarioDataArray) {
        flash = flash || s.m_FlashSteamFlow > 0.0;
        condensate = condensate || s.m_CondensateFlow > 0.0;
    }
    if (flash && condensate) {
        for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
            if (HasFlashSteamFlow(i) && m_ScenarioDataArray[i].m_EnteringPressure <= 0.0) {
                status = static_cast<int>(0x80000007u);
                break;
            }
    } else {
        status = static_cast<int>(condensate ? 0x80000004u : 0x80000001u);
    }
    SetSelectionStatus(status);
}

void CFlashVessel::FillSelectionData(FlashVesselSelectionData& out) const
{
    std::memset(&out, 0, sizeof out);
    out.VesselType = m_Type;
    double largestEntering = kNotApplicable;
    int n = 0;
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()) && n < 24; ++i) {
        if (!HasFlashSteamFlow(i))
            continue;
        const CScenarioData& s = m_ScenarioDataArray[i];
        out.CondensateFlow[n] = s.m_CondensateFlow;
        out.FlashSteamFlow[n] = s.m_FlashSteamFlow;
        out.MaxOperatingPressure[n] = GetMaxOperatingPressure(i);
        if (largestEntering == kNotApplicable || s.m_EnteringPressure > largestEntering)
            largestEntering = s.m_EnteringPressure;
        ++n;
    }
    out.ConditionCount = static_cast<uint8_t>(n);
    out.MaxSystemPressure = largestEntering;
    if (m_MaxSystemPressure != kNotApplicable && m_MaxSystemPressure > out.MaxSystemPressure)
        out.MaxSystemPressure = m_MaxSystemPressure;
}

BOOL CFlashVessel::BuildSelectionList(std::vector<FlashVesselSpecificationData>& list,
                                      const FlashVesselSelectionData& request)
{
    int status = -1;
    const BOOL found = pumpfamily::RunPluginSelection<CAPISelectionFlashVessel>(
        GetManufacturer(), GetFlashVesselPluginPaths(GetManufacturer()), request, list, status);
    if (!found)
        SetSelectionStatus(status);
    return found;
}

BOOL CFlashVessel::ApplySelection(const FlashVesselSpecificationData& c, const FlashVesselSelectionData& request,
                                  BOOL recordUndo)
{
    const CString maker = pumpfamily::FieldText(c.Manufacturer);
    const CString model = pumpfamily::FieldText(c.Model);
    const bool same = GetManufacturerText() == maker && GetModelText() == model && m_Diameter == c.Diameter &&
                      m_Height == c.Height && m_Weight == c.Weight && m_PressureRating == c.PressureRating;
    if (!same) {
        if (recordUndo)
            if (CComponentServices* services = GetComponentServices())
                services->RecordComponentModify(this);
        SetManufacturerText(maker);
        SetModelText(model);
        m_Diameter = c.Diameter;
        m_Height = c.Height;
        m_Weight = c.Weight;
        m_PressureRating = c.PressureRating;
    }
    SetSelectedManufacturer(GetManufacturer());
    m_SelectionData = request;
    return same ? FALSE : TRUE;
}

BOOL CFlashVessel::NeedsReselection()
{
    if (GetManufacturer() != GetSelectedManufacturer())
        return TRUE;
    FlashVesselSelectionData request;
    FillSelectionData(request);
    return IsSameFlashVesselSelectionData(request, m_SelectionData) ? FALSE : TRUE;
}

BOOL CFlashVessel::SelectAutomatically(int mode, BOOL showProperties)
{
    CheckSelectionInput();
    return pumpfamily::SelectFromPlugin<FlashVesselSelectionData, FlashVesselSpecificationData>(
        *this, mode, showProperties, [this](auto& request) { FillSelectionData(request); },
        [this](auto& list, const auto& request) { BuildSelectionList(list, request); },
        [](const auto& list) { return ChooseFlashVesselCandidate(list); },
        [this](const auto& chosen, const auto& request, BOOL undo) { return ApplySelection(chosen, request, undo); });
}

CString CFlashVessel::GetSelectionStatusMessage()
{
    if (const char* text = pumpfamily::FindStatusText(kStatusTexts, GetSelectionStatus()))
        return text;
    return CComponent::GetSelectionStatusMessage();
}

CString CFlashVessel::GetTypeAbbreviation()
{
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    return project ? project->GetIDPrefix(98) : CString("FV");
}
