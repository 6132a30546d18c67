#include "components/hydronic/CBypassHydronic.h"

#include "components/pumps/PumpFamily.h"
#include "model/component/CComponentServices.h"
#include "model/display/CConnectPoint.h"
#include "model/display/CProjectServices.h"
#include "model/project/CProject.h"
#include "model/update/CUpdateInfo.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CBypassHydronic, CComponent)

namespace {

enum : DWORD {
    UPD_FixesDeltaT = 0x03020000,
    UPD_SourceAvailability = 0x030A0000,
    UPD_DownstreamTemperature = 0x04000000,
    UPD_ConsumptionLoads = 0x04010000,
    UPD_Fluid = 0x05000000,
    UPD_Temperature = 0x05010000,
    UPD_SystemTemperature = 0x05020000,
    UPD_ReturnTemperature = 0x05030000,
    UPD_ThermodynamicFactor = 0x05040000,
    UPD_Flow = 0x06000000,
    UPD_ComponentFlowIn = 0x06020000,
    UPD_ComponentFlowOut = 0x06030000,
    UPD_PipeSize = 0x06060000,
};

constexpr DWORD kNotAvailable = 8;
constexpr DWORD kUntrusted = 0x10;

bool IsFixed(DWORD status) { return status == CBypassHydronic::kFixed; }

// The fields of one scenario seen from its supply and its load side.
struct SSides {
    double& Qs;
    DWORD& QsStatus;
    double& Ql;
    DWORD& QlStatus;
    double& TsIn;
    DWORD& TsInStatus;
    double& TsOut;
    DWORD& TsOutStatus;
    double& TlIn;
    DWORD& TlInStatus;
    double& TlOut;
    DWORD& TlOutStatus;
    double& QsNetwork;
    DWORD& QsNetworkStatus;
    double& QlNetwork;
    DWORD& QlNetworkStatus;
};

SSides SidesOf(CBypassHydronic::CScenarioData& d)
{
    if (d.m_bSecondarySupply)
        return {d.m_SecondaryFlow, d.m_SecondaryFlowStatus, d.m_PrimaryFlow, d.m_PrimaryFlowStatus,
                d.m_SecondaryEnteringTemp, d.m_SecondaryEnteringTempStatus, d.m_SecondaryLeavingTemp,
                d.m_SecondaryLeavingTempStatus, d.m_PrimaryEnteringTemp, d.m_PrimaryEnteringTempStatus,
                d.m_PrimaryLeavingTemp, d.m_PrimaryLeavingTempStatus, d.m_SecondaryInFlow, d.m_SecondaryInFlowStatus,
                d.m_PrimaryInFlow, d.m_PrimaryInFlowStatus};
    return {d.m_PrimaryFlow, d.m_PrimaryFlowStatus, d.m_SecondaryFlow, d.m_SecondaryFlowStatus,
            d.m_PrimaryEnteringTemp, d.m_PrimaryEnteringTempStatus, d.m_PrimaryLeavingTemp,
            d.m_PrimaryLeavingTempStatus, d.m_SecondaryEnteringTemp, d.m_SecondaryEnteringTempStatus,
            d.m_SecondaryLeavingTemp, d.m_SecondaryLeavingTempStatus, d.m_PrimaryInFlow, d.m_PrimaryInFlowStatus,
            d.m_SecondaryInFlow, d.m_SecondaryInFlowStatus};
}

// The loads at the load-side outlet: the consumers the load side serves.
CConsumptionLoadInfo& LoadOutletLoads(CBypassHydronic::CScenarioData& d)
{
    return d.m_bSecondarySupply ? d.m_LoadPrimaryOut : d.m_LoadSecondaryOut;
}

}  // namespace

// --- construction --------------------------------------------------------------------------

CBypassHydronic::CBypassHydronic(CProjectServices* project) : CComponent(project)
{
    InitBypassDefaults();
}

CBypassHydronic::CBypassHydronic(const CBypassHydronic& other) : CComponent(other)
{
    CopyBypass(other);
}

CBypassHydronic& CBypassHydronic::operator=(const CBypassHydronic& other)
{
    if (this != &other) {
        CComponent::operator=(other);
        CopyBypass(other);
    }
    return *this;
}

CBypassHydronic::~CBypassHydronic() = default;

void CBypassHydronic::InitBypassDefaults()
{
    m_objectType = ObjectType;
    const int scenarios = GetScenarioCount();
    m_KindPoints.Resize(4, scenarios);
    for (int i = 0; i < 4; ++i)
        m_KindPoints[i].Set(0, 0, 0);
    m_Fluid = CFluid();
    m_FluidStatus = 0;
    m_PrimaryPipeSize = m_SecondaryPipeSize = 0.0;
    m_ScenarioDataArray.RemoveAll();
    for (int i = 0; i < scenarios; ++i) {
        m_ScenarioDataArray.Add(MakeDefaultScenario());
        InitScenarioData(i, TRUE);
    }
    CalculateAndUpdateCostData();
}

void CBypassHydronic::CopyBypass(const CBypassHydronic& o)
{
    m_Fluid = o.m_Fluid;
    m_FluidStatus = o.m_FluidStatus;
    m_PrimaryPipeSize = o.m_PrimaryPipeSize;
    m_SecondaryPipeSize = o.m_SecondaryPipeSize;
    m_ScenarioDataArray.RemoveAll();
    for (INT_PTR i = 0; i < o.m_ScenarioDataArray.GetSize(); ++i) {
        m_ScenarioDataArray.Add(o.m_ScenarioDataArray[i]);
        InitScenarioData(static_cast<int>(i), FALSE);
    }
}

void CBypassHydronic::InitScenarioData(int scenario, BOOL reset)
{
    if (scenario < 0 || scenario >= static_cast<int>(m_ScenarioDataArray.GetSize()))
        return;
    CScenarioData& d = m_ScenarioDataArray[scenario];
    for (CConsumptionLoadInfo* loads : {&d.m_LoadPrimaryIn, &d.m_LoadPrimaryOut, &d.m_LoadSecondaryIn,
                                        &d.m_LoadSecondaryOut})
        loads->SetIndex(scenario, reset);
}

void CBypassHydronic::CopyFrom(const CComponent& other)
{
    if (const auto* bypass = dynamic_cast<const CBypassHydronic*>(&other)) {
        CComponent::operator=(other);
        CopyBypass(*bypass);
    }
}

void CBypassHydronic::ApplyScenarioEdits(const CArray<int>& edits)
{
    CComponent::ApplyScenarioEdits(edits);
    pumpfamily::ApplyScenarioRecordEdits(m_ScenarioDataArray, edits, [](int) { return MakeDefaultScenario(); });
    // Records moved, copied or inserted gather for their new position.
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        InitScenarioData(i, FALSE);
}

// --- small queries --------------------------------------------------------------------------

void CBypassHydronic::GetPrimaryFlows(CMyArray<double>* flows) const
{
    if (!flows)
        return;
    flows->RemoveAll();
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
        flows->Add(m_ScenarioDataArray[i].m_PrimaryFlow);
}

int CBypassHydronic::GetDesignScenario() const
{
    int best = 0;
    for (int i = 1; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        if (m_ScenarioDataArray[i].m_PrimaryFlow > m_ScenarioDataArray[best].m_PrimaryFlow)
            best = i;
    return best;
}

void CBypassHydronic::NameConnectPoint(int index)
{
    CConnectPoint* p = GetConnectPoint(index);
    if (!p || index < 0 || index > 3)
        return;
    bool outlet = false;
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize() && !outlet; ++i) {
        const CScenarioData& d = m_ScenarioDataArray[i];
        outlet = index < 2 ? d.m_PrimaryOut == index : d.m_SecondaryOut == index;
    }
    if (index < 2)
        p->SetName(outlet ? "Primary Out" : "Primary In");
    else
        p->SetName(outlet ? "Secondary Out" : "Secondary In");
}

// --- flow directions and roles ---------------------------------------------------------------

void CBypassHydronic::AssignRoles(CScenarioData& d)
{
    const BYTE* k = d.m_FlowKind;
    const bool reversed = k[0] == 2 && k[1] == 1 && k[2] == 2 && k[3] == 1;
    d.m_PrimaryIn = reversed ? 1 : 0;
    d.m_PrimaryOut = reversed ? 0 : 1;
    d.m_SecondaryIn = reversed ? 3 : 2;
    d.m_SecondaryOut = reversed ? 2 : 3;
}

void CBypassHydronic::DecideSupplySide(CScenarioData& d, const BOOL loads[4], const BOOL sources[4],
                                       const BOOL fixesDeltaT[4])
{
    if (loads[0] && loads[1] && !loads[2] && !loads[3])
        d.m_bSecondarySupply = 1;
    else if (loads[2] && loads[3] && !loads[0] && !loads[1])
        d.m_bSecondarySupply = 0;
    else
        d.m_bSecondarySupply = (sources[2] || sources[3]) ? 1 : 0;
    const int a = d.m_bSecondarySupply ? 2 : 0;
    d.m_bSupplySourcesFixDeltaT = (fixesDeltaT[a] && fixesDeltaT[a + 1]) ? 1 : 0;
}

int CBypassHydronic::ResolveKinds(BYTE k[4], const BOOL present[4])
{
    static constexpr BYTE kInletFirst[4] = {1, 2, 1, 2};
    static constexpr BYTE kOutletFirst[4] = {2, 1, 2, 1};
    const BYTE* rule = nullptr;
    if (k[0] == 1 || k[1] == 2 || k[2] == 1 || k[3] == 2)
        rule = kInletFirst;
    else if (k[0] == 2 || k[1] == 1 || k[2] == 2 || k[3] == 1)
        rule = kOutletFirst;
    if (!rule)
        return 0;
    int set = 0;
    for (int i = 0; i < 4; ++i)
        if (present[i] && k[i] == 0) {
            k[i] = rule[i];
            ++set;
        }
    return set;
}

int CBypassHydronic::ResolveFlowDirections(int scenario, int /*node*/)
{
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    CComponentServices* services = GetComponentServices();
    if (!project || !services)
        return 0;
    int nodes[4];
    BOOL present[4];
    BYTE kinds[4];
    for (int i = 0; i < 4; ++i) {
        nodes[i] = project->FindConnectInfo(this, i);
        present[i] = nodes[i] >= 0;
        kinds[i] = present[i] ? project->GetConnectPointFlowKind(this, i, scenario) : 0;
    }
    BYTE resolved[4] = {kinds[0], kinds[1], kinds[2], kinds[3]};
    const int set = ResolveKinds(resolved, present);
    for (int i = 0; i < 4; ++i)
        if (present[i] && resolved[i] != kinds[i])
            services->SetConnectInfoFlow(nodes[i], scenario, resolved[i]);
    return set;
}

void CBypassHydronic::ResetFlowSplit()
{
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    for (int s = 0; s < static_cast<int>(m_ScenarioDataArray.GetSize()); ++s) {
        CScenarioData& d = m_ScenarioDataArray[s];
        for (int c = 0; c < 4; ++c)
            d.m_FlowKind[c] = project ? project->GetConnectPointFlowKind(this, c, s) : 0;
        AssignRoles(d);
        BOOL loads[4];
        BOOL sources[4];
        BOOL fixesDeltaT[4];
        CMyArray<CComponent*> found;
        for (int c = 0; c < 4; ++c) {
            BYTE fixes = 0;
            loads[c] = TraceToEquipment(TRUE, s, TRUE, c, found, fixes);
            sources[c] = TraceToEquipment(TRUE, s, FALSE, c, found, fixes);
            fixesDeltaT[c] = sources[c] && fixes ? TRUE : FALSE;
        }
        DecideSupplySide(d, loads, sources, fixesDeltaT);
    }
}

int CBypassHydronic::JoinConnectorsOnRemove()
{
    CComponentServices* services = GetComponentServices();
    if (services) {
        CProjectDispObj* at[4];
        bool all = true;
        for (int i = 0; i < 4; ++i) {
            at[i] = services->FindConnectorAt(this, i);
            all = all && at[i] != nullptr;
        }
        if (all) {
            // Primary 1 continues into Secondary 2 and Primary 2 into
            // Secondary 1, as the water ran through the common pipe.
            JoinIntoTwoTees(at[0], at[3], at[1], at[2]);
            return 1;
        }
    }
    return CComponent::JoinConnectorsOnRemove();
}

// --- calculation -------------------------------------------------------------------------------

void CBypassHydronic::PrepareCalculation()
{
    CComponent::PrepareCalculation();
    CUpdateInfo fluid(UPD_Fluid, -1, this, 0, 2);
    fluid.AddResult(0, &m_Fluid, &m_FluidStatus);
    pumpfamily::ProcessNow(m_pProject, fluid);
    for (int s = 0; s < static_cast<int>(m_ScenarioDataArray.GetSize()); ++s) {
        CScenarioData& d = m_ScenarioDataArray[s];
        InitScenarioData(s, TRUE);
        auto* info = new CUpdateInfo(UPD_SystemTemperature, s, this, 0, 2);
        info->AddResult(0, &d.m_SystemTemperature, &d.m_SystemTemperatureStatus);
        PostUpdateInfo(info);
        info = new CUpdateInfo(UPD_ThermodynamicFactor, s, this);
        info->AddResult(0, &d.m_ThermodynamicFactor, &d.m_ThermodynamicFactorStatus);
        info->AddSource(&m_Fluid, &m_FluidStatus);
        info->AddSource(&d.m_SystemTemperature, &d.m_SystemTemperatureStatus);
        PostUpdateInfo(info);
        const int supplyOut = d.m_bSecondarySupply ? d.m_SecondaryOut : d.m_PrimaryOut;
        info = new CUpdateInfo(UPD_DownstreamTemperature, s, this, supplyOut);
        info->AddResult(0, &d.m_DownstreamTemperature, &d.m_DownstreamTemperatureStatus);
        if (d.m_bSecondarySupply)
            info->AddSource(&d.m_SecondaryLeavingTemp, &d.m_SecondaryLeavingTempStatus);
        else
            info->AddSource(&d.m_PrimaryLeavingTemp, &d.m_PrimaryLeavingTempStatus);
        PostUpdateInfo(info);
        const struct {
            int point;
            double* value;
            DWORD* status;
        } temps[] = {
            {d.m_PrimaryIn, &d.m_PrimaryEnteringTemp, &d.m_PrimaryEnteringTempStatus},
            {d.m_PrimaryOut, &d.m_PrimaryLeavingTemp, &d.m_PrimaryLeavingTempStatus},
            {d.m_SecondaryIn, &d.m_SecondaryEnteringTemp, &d.m_SecondaryEnteringTempStatus},
            {d.m_SecondaryOut, &d.m_SecondaryLeavingTemp, &d.m_SecondaryLeavingTempStatus},
        };
        for (const auto& t : temps) {
            info = new CUpdateInfo(UPD_Temperature, s, this, t.point);
            info->AddResult(0, t.value, t.status);
            PostUpdateInfo(info);
        }
        info = new CUpdateInfo(UPD_Flow, s, this, d.m_PrimaryIn);
        info->AddResult(0, &d.m_PrimaryInFlow, &d.m_PrimaryInFlowStatus);
        PostUpdateInfo(info);
        info = new CUpdateInfo(UPD_Flow, s, this, d.m_SecondaryIn);
        info->AddResult(0, &d.m_SecondaryInFlow, &d.m_SecondaryInFlowStatus);
        PostUpdateInfo(info);
        const struct {
            int point;
            CConsumptionLoadInfo* loads;
            DWORD* status;
        } loads[] = {
            {d.m_PrimaryIn, &d.m_LoadPrimaryIn, &d.m_LoadPrimaryInStatus},
            {d.m_PrimaryOut, &d.m_LoadPrimaryOut, &d.m_LoadPrimaryOutStatus},
            {d.m_SecondaryIn, &d.m_LoadSecondaryIn, &d.m_LoadSecondaryInStatus},
            {d.m_SecondaryOut, &d.m_LoadSecondaryOut, &d.m_LoadSecondaryOutStatus},
        };
        for (const auto& l : loads) {
            info = new CUpdateInfo(UPD_ConsumptionLoads, s, this, l.point);
            info->AddResult(0, l.loads, l.status);
            PostUpdateInfo(info);
        }
    }
}

void CBypassHydronic::FinishCalculation()
{
    CComponent::FinishCalculation();
    CUpdateInfo primary(UPD_PipeSize, -1, this, 0, 1);
    primary.AddResult(0, &m_PrimaryPipeSize, nullptr);
    pumpfamily::ProcessNow(m_pProject, primary);
    CUpdateInfo secondary(UPD_PipeSize, -1, this, 2, 3);
    secondary.AddResult(0, &m_SecondaryPipeSize, nullptr);
    pumpfamily::ProcessNow(m_pProject, secondary);
}

void CBypassHydronic::Calculate()
{
    CComponent::Calculate();
    for (int s = 0; s < static_cast<int>(m_ScenarioDataArray.GetSize()); ++s) {
        ComputeFlows(s, TRUE, TRUE);
        ComputeTemperatures(s);
    }
}

void CBypassHydronic::OnUpdateCode(DWORD code, int scenario)
{
    if (scenario < 0 || scenario >= static_cast<int>(m_ScenarioDataArray.GetSize())) {
        CComponent::OnUpdateCode(code, scenario);
        return;
    }
    switch (code) {
    case UPD_DownstreamTemperature:
    case UPD_ConsumptionLoads:
        ExchangeLoads(scenario);
        ComputeFlows(scenario, TRUE, TRUE);
        break;
    case UPD_Temperature:
    case UPD_Flow:
        ComputeFlows(scenario, TRUE, TRUE);
        ComputeTemperatures(scenario);
        break;
    case UPD_SystemTemperature:
    case UPD_ReturnTemperature:
    case UPD_ThermodynamicFactor:
        ComputeTemperatures(scenario);
        break;
    default:
        CComponent::OnUpdateCode(code, scenario);
        break;
    }
}

bool CBypassHydronic::IsSupplyFlowFromLoads(int scenario)
{
    CScenarioData& d = m_ScenarioDataArray[scenario];
    SSides x = SidesOf(d);
    const CConsumptionLoadInfo& supplyIn = d.m_bSecondarySupply ? d.m_LoadSecondaryIn : d.m_LoadPrimaryIn;
    return x.TsIn != kUnset && x.TlOut != kUnset && IsFixed(x.TsInStatus) && !IsFixed(x.TlOutStatus) &&
           !d.m_bSupplySourcesFixDeltaT && d.m_DownstreamTemperature == kUnset && supplyIn.m_bValid;
}

void CBypassHydronic::ComputeFlows(int scenario, BOOL takeSupplyFlow, BOOL takeLoadFlow)
{
    if (scenario < 0 || scenario >= static_cast<int>(m_ScenarioDataArray.GetSize()))
        return;
    CScenarioData& d = m_ScenarioDataArray[scenario];
    SSides x = SidesOf(d);
    if (IsSupplyFlowFromLoads(scenario)) {
        const CConsumptionLoadInfo& supplyIn = d.m_bSecondarySupply ? d.m_LoadSecondaryIn : d.m_LoadPrimaryIn;
        double flow = 0.0;
        int status = 0;
        supplyIn.GetTotalFlow(flow, status);
        x.Qs = flow;
        x.QsStatus = status ? static_cast<DWORD>(status) : 4;
    } else if (takeSupplyFlow) {
        x.Qs = x.QsNetwork;
        x.QsStatus = x.QsNetworkStatus;
    }
    if (takeLoadFlow) {
        x.Ql = x.QlNetwork;
        x.QlStatus = x.QlNetworkStatus;
    }
    ComputeBypassFlow(scenario);
}

void CBypassHydronic::ComputeBypassFlow(int scenario)
{
    CScenarioData& d = m_ScenarioDataArray[scenario];
    SSides x = SidesOf(d);
    const CConsumptionLoadInfo& loads = LoadOutletLoads(d);
    if (loads.GetPeakLoad() > 0.0 && !loads.AllFixTemperatureChange()) {
        x.Ql = x.Qs;
        x.QlStatus = x.QsStatus | static_cast<DWORD>(loads.GetStatus());
    }
    if (x.Qs > 0.0) {
        d.m_BypassFlow = x.Qs - x.Ql;
        d.m_BypassFlowStatus = x.QsStatus | x.QlStatus;
    } else {
        d.m_BypassFlow = 0.0;
        d.m_BypassFlowStatus = x.QsStatus;
    }
}

void CBypassHydronic::ExchangeLoads(int scenario)
{
    if (scenario < 0 || scenario >= static_cast<int>(m_ScenarioDataArray.GetSize()))
        return;
    CScenarioData& d = m_ScenarioDataArray[scenario];
    const bool secondary = d.m_bSecondarySupply != 0;
    CConsumptionLoadInfo& sIn = secondary ? d.m_LoadSecondaryIn : d.m_LoadPrimaryIn;
    CConsumptionLoadInfo& sOut = secondary ? d.m_LoadSecondaryOut : d.m_LoadPrimaryOut;
    const CConsumptionLoadInfo& lIn = secondary ? d.m_LoadPrimaryIn : d.m_LoadSecondaryIn;
    const CConsumptionLoadInfo& lOut = secondary ? d.m_LoadPrimaryOut : d.m_LoadSecondaryOut;
    // The inlet takes the inlet consumers of the outlet's record and the
    // outlet everything the inlet passes on; then each supply point sees the
    // load side's consumers in place of those it shares with the load side.
    sIn.ApplyBranch(sOut, 1);
    sOut.ApplyBranch(sIn, 0);
    sIn = sOut.Subtract(lIn).Combine(lOut);
    sOut = sIn.Subtract(lOut).Combine(lIn);
}

void CBypassHydronic::ComputeTemperatures(int scenario)
{
    if (scenario < 0 || scenario >= static_cast<int>(m_ScenarioDataArray.GetSize()))
        return;
    CScenarioData& d = m_ScenarioDataArray[scenario];
    SSides x = SidesOf(d);
    const CConsumptionLoadInfo& loadInfo = LoadOutletLoads(d);
    const struct {
        double peak;
        DWORD status;
    } loads{loadInfo.GetPeakLoad(), static_cast<DWORD>(loadInfo.GetStatus())};

    if (x.TsIn == kUnset) {
        if (IsFixed(x.TsInStatus) && x.TlIn != kUnset) {
            x.TlOut = x.TlIn;
            x.TlOutStatus = x.TlInStatus | x.TsInStatus;
        }
        return;
    }
    if (x.TlIn == kUnset) {
        if (d.m_BypassFlow < 0.0 || (x.TlOut != kUnset && IsFixed(x.TlOutStatus)))
            return;
        x.TlOut = x.TsIn;
        x.TlOutStatus = x.TlInStatus | x.TsInStatus | d.m_BypassFlowStatus;
        if (!IsFixed(x.TsOutStatus) && loads.peak == 0.0) {
            x.TsOut = x.TsIn;
            x.TsOutStatus = x.TsInStatus | loads.status | d.m_BypassFlowStatus;
        }
        return;
    }
    if (x.TlOut != kUnset && IsFixed(x.TlOutStatus) && (IsFixed(x.TsInStatus) || IsFixed(x.TlInStatus))) {
        // A fixed load-side supply temperature reached by mixing: the load
        // flow carries the load at that temperature change, the supply flow
        // is the share of it that must come from the supply side.
        const double span = std::fabs(x.TlOut - x.TlIn);
        if (IsFixed(x.TlInStatus) && d.m_ThermodynamicFactor > 0.0 && span > 0.0) {
            const double needed = loads.peak / (d.m_ThermodynamicFactor * span);
            if (needed > x.Ql) {
                x.Ql = needed;
                x.QlStatus = d.m_ThermodynamicFactorStatus | x.TlInStatus | x.TlOutStatus | loads.status;
                ComputeFlows(scenario, TRUE, FALSE);
            }
        }
        double share = 0.0;
        if (x.TsIn > x.TlIn && x.TlIn <= x.TlOut && x.TlOut <= x.TsIn)
            share = (x.TlOut - x.TlIn) / (x.TsIn - x.TlIn);
        else if (x.TlIn > x.TsIn && x.TsIn <= x.TlOut && x.TlOut <= x.TlIn)
            share = 1.0 - (x.TlOut - x.TsIn) / (x.TlIn - x.TsIn);
        const DWORD v = x.TsInStatus | x.TlInStatus | x.TlOutStatus;
        if (share != 0.0) {
            x.Qs = x.Ql * share;
            x.QsStatus = x.QlStatus | v;
            ComputeFlows(scenario, FALSE, TRUE);
        }
        x.TsOut = x.TlIn;
        x.TsOutStatus = v;
        return;
    }
    // Both inlets known: the outlets mix through the common pipe.
    if (((x.QsStatus | x.QlStatus | d.m_BypassFlowStatus) & kUntrusted) ||
        (IsFixed(x.TsOutStatus) && IsFixed(x.TlOutStatus)))
        return;
    const double w = d.m_BypassFlow;
    double tsOut = x.TlIn;
    double tlOut = x.TsIn;
    if (w > 0.0 && x.Qs > 0.0) {
        // Surplus supply water returns through the common pipe.
        const double r = w / x.Qs;
        tsOut = (1.0 - r) * x.TlIn + r * x.TsIn;
    } else if (w < 0.0 && x.Ql > 0.0) {
        // Load water recirculates and mixes into the load supply.
        const double r = -w / x.Ql;
        tlOut = r * x.TlIn + (1.0 - r) * x.TsIn;
    }
    const DWORD status = x.TlInStatus | x.QsStatus | x.QlStatus | x.TsInStatus | d.m_BypassFlowStatus;
    if (!IsFixed(x.TsOutStatus)) {
        x.TsOut = tsOut;
        x.TsOutStatus = status;
    }
    if (!IsFixed(x.TlOutStatus)) {
        x.TlOut = tlOut;
        x.TlOutStatus = status;
    }
}

// --- answers ------------------------------------------------------------------------------------

int CBypassHydronic::QueryValue(void* out, DWORD code, int scenario, int position)
{
    const int index = scenario < 0 ? 0 : scenario;
    if (index >= static_cast<int>(m_ScenarioDataArray.GetSize()))
        return CComponent::QueryValue(out, code, scenario, position);
    const CScenarioData& d = m_ScenarioDataArray[index];
    const auto answer = [out](double value, DWORD status) {
        if (out)
            *static_cast<double*>(out) = value;
        return static_cast<int>(status);
    };
    switch (code) {
    case UPD_FixesDeltaT:
        if (out)
            *static_cast<BYTE*>(out) = 0;
        return 2;
    case UPD_SourceAvailability:
        return kNotAvailable;
    case UPD_ConsumptionLoads: {
        // Only the supply side passes loads on: the load side's consumers
        // reach the supply side through the common pipe.
        const CConsumptionLoadInfo* loads = nullptr;
        if (d.m_bSecondarySupply)
            loads = position == d.m_SecondaryIn    ? &d.m_LoadSecondaryIn
                    : position == d.m_SecondaryOut ? &d.m_LoadSecondaryOut
                                                   : nullptr;
        else
            loads = position == d.m_PrimaryIn    ? &d.m_LoadPrimaryIn
                    : position == d.m_PrimaryOut ? &d.m_LoadPrimaryOut
                                                 : nullptr;
        if (!loads)
            return kNotAvailable;
        if (out)
            *static_cast<CConsumptionLoadInfo*>(out) = *loads;
        return loads->GetStatus() | 4;
    }
    case UPD_Temperature:
    case UPD_SystemTemperature:
    case UPD_ReturnTemperature:
        if (position == d.m_SecondaryOut)
            return answer(d.m_SecondaryLeavingTemp, d.m_SecondaryLeavingTempStatus);
        if (position == d.m_PrimaryOut)
            return answer(d.m_PrimaryLeavingTemp, d.m_PrimaryLeavingTempStatus);
        return kNotAvailable;
    case UPD_Flow:
    case UPD_ComponentFlowIn:
    case UPD_ComponentFlowOut:
        if (position == 0 || position == 1)
            return answer(d.m_PrimaryFlow, d.m_PrimaryFlowStatus);
        if (position == 2 || position == 3)
            return answer(d.m_SecondaryFlow, d.m_SecondaryFlowStatus);
        break;
    default:
        break;
    }
    return CComponent::QueryValue(out, code, scenario, position);
}
