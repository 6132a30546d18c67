#include "model/project/CProjectUpdateRules.h"

#include "model/connectors/CConnector.h"
#include "model/connectors/CDuct.h"
#include "model/connectors/CPipeDWV.h"
#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/connectors/CPipePressurizedWater.h"
#include "model/connectors/CPipeRefrigerant.h"
#include "model/connectors/CPipeSteam.h"
#include "model/connectors/SaturatedSteam.h"
#include "model/paths/CAirSPInfoDownstream.h"
#include "model/paths/CAirSPInfoFan.h"
#include "model/project/CCalculationHooks.h"
#include "model/project/CProject.h"
#include "model/project/ProjectObjectTypes.h"
#include "model/update/CUpdateInfo.h"
#include "model/values/CFluid.h"
#include "model/values/CPsychrometricData.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace UpdateRules {

namespace {

constexpr int kFilters = 3;  // the usual continuation: dual points and points without flow
constexpr double kNotSet = -999.0;
constexpr double kNotApplicable = -998.0;
// Gallons per cubic foot.
constexpr double kGallonsPerCubicFoot = 7.48051948051948;
// The atmosphere the steam table's gauge pressures are measured against, psia.
constexpr double kStandardAtmosphere = 14.696;

// Type codes of the component kinds the rules single out.
enum : WORD {
    Type_Fan = 0x100C,
    Type_Space = 0x1013,
    Type_ValveControl2Way = 0x102A,
    Type_ValveRelief = 0x102D,
    Type_GlycolFeedSystem = 0x107A,
    Type_Furnace = 0x10AC,
};

CComponent* AsComponent(CProjectDispObj* obj) { return dynamic_cast<CComponent*>(obj); }
CConnector* AsConnector(CProjectDispObj* obj) { return dynamic_cast<CConnector*>(obj); }

// One run of a graph rule: the record, the path and the questions asked of
// the elements met.
struct Walk {
    CProject& p;
    CUpdateInfo& r;
    CMyArray<int>& path;
    int starts;

    int Scenario() const { return r.m_nScenario; }
    bool Traced() const { return (r.m_nFlags & UPDFLAG_InProgress) != 0; }

    // The start step: every start element steps onto what it is joined to.
    // Without anything to walk (and no child records), the first results
    // answer their default with status 2 and the rule ends.
    bool Start(int results = 1)
    {
        const INT_PTR before = path.GetSize();
        for (int i = 0; i < starts; ++i)
            p.AdvancePath(path, i);
        if (path.GetSize() > before || !r.m_Children.IsEmpty())
            return true;
        for (int k = 0; k < results; ++k)
            r.SetStatus(k, UPDSTAT_Answered);
        return false;
    }

    static bool IsComponentEnd(int e) { return (e & CProject::kComponentEnd) != 0; }
    static bool IsConnectorEnd(int e) { return !IsComponentEnd(e) && (e & CProject::kConnectorEnd) != 0; }
    CComponent* ComponentAt(int e) const { return AsComponent(p.GetConnectInfoComponent(e)); }
    CConnector* ConnectorAt(int e) const { return AsConnector(p.GetConnectInfoConnector(e)); }

    // Asks the element for a code into a value; 1 when it is neither a
    // component nor a connector end.
    int Ask(int e, void* into, DWORD code, int scenario) const
    {
        if (IsComponentEnd(e)) {
            CComponent* c = ComponentAt(e);
            return c ? c->QueryValue(into, code, scenario, p.GetConnectInfoOwnerIndex(e)) : UPDSTAT_NotAnswered;
        }
        if (IsConnectorEnd(e)) {
            const CConnectInfo* node = p.GetConnectInfo(e);
            CConnector* k = ConnectorAt(e);
            return k && node ? k->QueryValue(into, code, scenario, node->m_pOwner, node->m_connectionIndex)
                             : UPDSTAT_NotAnswered;
        }
        return UPDSTAT_NotAnswered;
    }
    int Ask(int e, void* into, DWORD code) const { return Ask(e, into, code, Scenario()); }
    // Asks the element for a double and adds an answer to the record's first
    // result with its status and the element; false when the element stops
    // the walk there.
    bool AddDoubleAnswer(int e, DWORD code) const
    {
        double value = 0.0;
        const int answer = Ask(e, &value, code);
        if (answer == UPDSTAT_Stop)
            return false;
        if (answer != UPDSTAT_NotAnswered) {
            r.AddToDouble(0, value);
            r.AddStatus(0, static_cast<DWORD>(answer));
            r.AddNumber(e);
        }
        return true;
    }
    // A yes/no question of a component at its point.
    bool AnswersYes(int e, DWORD code) const
    {
        if (!IsComponentEnd(e))
            return false;
        BYTE yes = 0;
        Ask(e, &yes, code);
        return yes != 0;
    }
    void Pass(int i, int filters = kFilters, BOOL teeMode = FALSE)
    {
        p.AdvancePathAtBranch(path, i, Scenario(), filters, teeMode);
    }
    // A connector end whose flow kind in the scenario is unresolved, both
    // ways or none leads nowhere definite.
    bool IsUnsettledConnector(int e) const
    {
        if (!IsConnectorEnd(e))
            return false;
        const BYTE kind = p.FlowKind(e & CProject::kNodeIndexMask, Scenario() < 0 ? 0 : Scenario());
        return kind == 0 || kind == 3 || kind == 4;
    }
};

// ---- direct rules ------------------------------------------------------------------------------

const CPsychrometricData& SourceAir(const CUpdateInfo& r)
{
    static const CPsychrometricData empty;
    const auto* air = static_cast<const CPsychrometricData*>(r.GetSourcePointer(0));
    return air ? *air : empty;
}

// Btu/lb F of air by its dry bulb (F).
void AirSpecificHeat(CProject&, CUpdateInfo& r)
{
    const double t = SourceAir(r).GetDryBulb();
    if (t == kNotSet) {
        r.SetDouble(0, 0.24);
        r.SetStatus(0, UPDSTAT_Default);
        return;
    }
    const double cp = t < 32.0 ? 0.239 : t < 200.0 ? 0.24 : t < 300.0 ? 0.241 : t < 400.0 ? 0.243 : t < 600.0 ? 0.245 : 0.25;
    r.SetDouble(0, cp);
    r.SetStatus(0, r.GetSourceStatus(0) | UPDSTAT_Answered);
}

// lb/h per cfm.
void AirMassFactor(CProject&, CUpdateInfo& r)
{
    r.SetDouble(0, SourceAir(r).GetDensity() * 60.0);
    r.SetStatus(0, r.GetSourceStatus(0) | UPDSTAT_Answered);
}

constexpr DWORD kAirSpecificHeatCode = 0x022A0000;

// Btu/h per cfm and F: density x specific heat x 60; the specific heat is
// asked of the dispatcher through a second record (1.08 for standard air).
void AirSensibleFactor(CProject& p, CUpdateInfo& r)
{
    CUpdateInfo second(kAirSpecificHeatCode, r.m_nScenario);
    double cp = 0.0;
    DWORD cpStatus = 0;
    second.AddResult(0, &cp, &cpStatus);
    const DWORD sourceStatus = r.GetSourceStatus(0);
    second.AddSource(r.GetSourcePointer(0), &sourceStatus);
    p.ProcessUpdate(second);
    r.SetDouble(0, SourceAir(r).GetDensity() * cp * 60.0);
    r.SetStatus(0, sourceStatus | cpStatus | UPDSTAT_Answered);
}

// Plain water at the source temperature (F).
const CFluid& Water()
{
    static const CFluid water(0, 0.0);
    return water;
}

void WaterHeatFactor(CProject&, CUpdateInfo& r)
{
    const double t = r.GetSourceDouble(0);
    const double density = Water().GetDensity(t), cp = Water().GetSpecificHeat(t);
    if (density > 0.0 && cp > 0.0)
        r.SetDouble(0, density * cp * 60.0 / kGallonsPerCubicFoot);
    r.SetStatus(0, r.GetSourceStatus(0) | UPDSTAT_Answered);
}

template <double (CFluid::*PROPERTY)(double) const>
void WaterProperty(CProject&, CUpdateInfo& r)
{
    r.SetDouble(0, (Water().*PROPERTY)(r.GetSourceDouble(0)));
    r.SetStatus(0, r.GetSourceStatus(0) | UPDSTAT_Answered);
}

void WaterSpecificGravity(CProject& p, CUpdateInfo& r)
{
    if (p.m_dWaterDensity > 0.0)
        r.SetDouble(0, Water().GetDensity(r.GetSourceDouble(0)) / p.m_dWaterDensity);
    r.SetStatus(0, r.GetSourceStatus(0) | UPDSTAT_Answered);
}

// Saturated steam at a gauge pressure over the project's atmosphere. Below 0
// psig, not applicable, or beyond the table every property is 0 and the
// saturation temperature is not set.
enum class ESteam { Temperature, LatentHeat, LiquidEnthalpy, VaporEnthalpy, LiquidDensity, VaporDensity,
                    LiquidViscosity, VaporViscosity };

double SteamProperty(const CProject& p, double psig, ESteam which)
{
    const double missing = which == ESteam::Temperature ? kNotSet : 0.0;
    if (psig < 0.0 || psig == kNotApplicable)
        return missing;
    CSaturatedSteamState s;
    if (!LookupSaturatedSteam(psig + p.m_dAtmosphericPressure - kStandardAtmosphere, s))
        return missing;
    switch (which) {
    case ESteam::Temperature: return s.m_dTemperature;
    case ESteam::LatentHeat: return s.m_dLatentHeat;
    case ESteam::LiquidEnthalpy: return s.m_dLiquidEnthalpy;
    case ESteam::VaporEnthalpy: return s.m_dLiquidEnthalpy + s.m_dLatentHeat;
    case ESteam::LiquidDensity: return s.m_dLiquidDensity;
    case ESteam::VaporDensity: return s.m_dVaporDensity;
    case ESteam::LiquidViscosity: return s.m_dLiquidViscosity;
    case ESteam::VaporViscosity: return s.m_dVaporViscosity;
    }
    return missing;
}

template <ESteam WHICH>
void SteamAtSource(CProject& p, CUpdateInfo& r)
{
    r.SetDouble(0, SteamProperty(p, r.GetSourceDouble(0), WHICH));
    r.SetStatus(0, r.GetSourceStatus(0) | UPDSTAT_Answered);
}

// The densities asked with a head of water: the source divided by the
// reference density of water gives the gauge pressure.
template <ESteam WHICH>
void SteamAtScaledSource(CProject& p, CUpdateInfo& r)
{
    const double psig = p.m_dWaterDensity > 0.0 ? r.GetSourceDouble(0) / p.m_dWaterDensity : -1.0;
    r.SetDouble(0, SteamProperty(p, psig, WHICH));
    r.SetStatus(0, r.GetSourceStatus(0) | UPDSTAT_Answered);
}

void SteamLatentHeatAtmospheric(CProject& p, CUpdateInfo& r)
{
    r.SetDouble(0, SteamProperty(p, 0.0, ESteam::LatentHeat));
    r.SetStatus(0, UPDSTAT_Answered);
}

// The static-pressure path records the asking component owns recompute
// themselves along the paths they hold.
void FanStaticPressure(CProject&, CUpdateInfo& r)
{
    auto* record = static_cast<CAirSPInfoFan*>(r.GetResultPointer(0));
    if (!record)
        return;
    record->Compute();
    r.SetStatus(0, record->m_nStatus);
}

void DownstreamStaticPressure(CProject&, CUpdateInfo& r)
{
    auto* record = static_cast<CAirSPInfoDownstream*>(r.GetResultPointer(0));
    if (!record)
        return;
    if (r.m_nFlags & UPDFLAG_InProgress) {
        // While the queue settles only a moved loss matters: it runs the
        // record again; the status stays what the direct form last gave.
        record->m_bBusy = 1;
        record->m_bChanged = 0;
        record->ComputeTraced();
        if (record->m_bChanged)
            r.m_nFlags |= UPDFLAG_Incomplete;
        record->m_bBusy = 0;
        return;
    }
    record->ComputeDirect();
    r.SetStatus(0, record->m_nStatus);
}

struct SDirectRow {
    DWORD code;
    DirectRule rule;
};

// Ascending by code.
constexpr SDirectRow kDirect[] = {
    {0x02280000, &AirSensibleFactor},
    {0x02290000, &AirMassFactor},
    {0x022A0000, &AirSpecificHeat},
    {0x022B0000, &FanStaticPressure},
    {0x022C0000, &DownstreamStaticPressure},
    {0x07160000, &SteamAtSource<ESteam::Temperature>},
    {0x07170000, &SteamAtSource<ESteam::LatentHeat>},
    {0x07180000, &SteamLatentHeatAtmospheric},
    {0x07190000, &SteamAtSource<ESteam::LiquidEnthalpy>},
    {0x071A0000, &SteamAtSource<ESteam::VaporEnthalpy>},
    {0x071B0000, &SteamAtSource<ESteam::LiquidDensity>},
    {0x071C0000, &SteamAtSource<ESteam::VaporDensity>},
    {0x071D0000, &SteamAtScaledSource<ESteam::LiquidDensity>},
    {0x071E0000, &SteamAtScaledSource<ESteam::VaporDensity>},
    {0x071F0000, &SteamAtSource<ESteam::LiquidViscosity>},
    {0x07200000, &SteamAtSource<ESteam::VaporViscosity>},
    {0x0A050000, &WaterHeatFactor},
    {0x0A070000, &WaterProperty<&CFluid::GetDensity>},
    {0x0A080000, &WaterProperty<&CFluid::GetSpecificVolume>},
    {0x0A090000, &WaterSpecificGravity},
    {0x0A0A0000, &WaterProperty<&CFluid::GetViscosity>},
};

// ---- network scans -----------------------------------------------------------------------------

// The network of the record's first start node; -1 without start nodes or
// with a network number outside the graph's.
int FirstNetwork(const CProject& p, const CUpdateInfo& r)
{
    if (r.m_StartNodes.IsEmpty())
        return -1;
    const CConnectInfo* node = p.GetConnectInfo(r.m_StartNodes[0]);
    if (!node || node->m_network < 0 || node->m_network >= p.m_NetworkCount)
        return -1;
    return node->m_network;
}

// The first component of the network that answers the record's code, with
// its answer in value; its node index, or -1 when none answers.
template <class T>
int FirstNetworkAnswer(CProject& p, const CUpdateInfo& r, int network, T& value)
{
    for (int n = 0; n < p.GetConnectInfoCount(); ++n) {
        const CConnectInfo& node = p.m_ConnectInfoArray[n];
        CComponent* component = node.m_network == network ? AsComponent(node.m_pOwner) : nullptr;
        T answer{};
        if (component
            && component->QueryValue(&answer, r.m_nCode, r.m_nScenario, node.m_connectionIndex) == UPDSTAT_Answered) {
            value = answer;
            return n;
        }
    }
    return -1;
}

// Relief valve and glycol feed in the network: the first node whose
// component qualifies answers yes.
template <bool (*QUALIFIES)(CProjectDispObj*)>
void NetworkHasComponent(CProject& p, CUpdateInfo& r, CMyArray<int>&, int)
{
    const int network = FirstNetwork(p, r);
    if (network >= 0)
        for (int n = 0; n < p.GetConnectInfoCount(); ++n) {
            const CConnectInfo& node = p.m_ConnectInfoArray[n];
            if (node.m_network == network && QUALIFIES(node.m_pOwner)) {
                r.SetByte(0, 1);
                r.SetStatus(0, UPDSTAT_Answered);
                r.AddNumber(n | CProject::kConnectorEnd);
                return;
            }
        }
    r.SetDefaultStatus(UPDSTAT_Answered);
}

bool IsProtectingReliefValve(CProjectDispObj* obj)
{
    if (!objtype::Is(obj, Type_ValveRelief))
        return false;
    const auto* valve = dynamic_cast<const IReliefValveKind*>(obj);
    if (!valve)
        return false;
    const BYTE type = valve->GetReliefValveType();
    return type == 0 || type == 1 || type == 5 || type == 6;
}

bool IsGlycolFeedSystem(CProjectDispObj* obj) { return objtype::Is(obj, Type_GlycolFeedSystem); }

// The largest answer of every node of the network (relief and operating
// pressures), once per scenario when the record is not per scenario.
void NetworkMaximum(CProject& p, CUpdateInfo& r, CMyArray<int>&, int)
{
    const int network = FirstNetwork(p, r);
    if (network < 0) {
        r.SetStatus(0, UPDSTAT_Answered);
        return;
    }
    const int first = r.m_nScenario < 0 ? 0 : r.m_nScenario;
    const int last = r.m_nScenario < 0 ? p.GetScenarioCount() - 1 : r.m_nScenario;
    bool any = false;
    double best = r.GetDouble(0);
    for (int n = 0; n < p.GetConnectInfoCount(); ++n) {
        const CConnectInfo& node = p.m_ConnectInfoArray[n];
        if (node.m_network != network)
            continue;
        CComponent* component = AsComponent(node.m_pOwner);
        CConnector* connector = component ? nullptr : AsConnector(node.m_pConnector);
        if (!component && !connector)
            continue;
        for (int s = first; s <= last; ++s) {
            double value = 0.0;
            const int answer = component ? component->QueryValue(&value, r.m_nCode, s, node.m_connectionIndex)
                                         : connector->QueryValue(&value, r.m_nCode, s, node.m_pOwner,
                                                                 node.m_connectionIndex);
            if (answer == UPDSTAT_Stop || answer == UPDSTAT_NotAnswered)
                continue;
            if (r.MarkIncomplete(static_cast<DWORD>(answer)))
                return;
            if (!any || value > best)
                best = value;
            any = true;
            r.SetDouble(0, best);
            r.AddStatus(0, static_cast<DWORD>(answer));
            r.AddNumber(n | (component ? CProject::kComponentEnd : CProject::kConnectorEnd));
        }
    }
    // No object of the network knows better: the default stands.
    r.SetDefaultStatus(UPDSTAT_Answered);
}

// The fluid of a network, asked of its components once per graph rebuild.
void NetworkFluid(CProject& p, CUpdateInfo& r, CMyArray<int>&, int)
{
    const int network = FirstNetwork(p, r);
    if (network < 0) {
        r.SetStatus(0, UPDSTAT_Answered);
        return;
    }
    if (network < p.m_NetworkFluidStatusArray.GetSize() && p.m_NetworkFluidStatusArray[network] != 0
        && network < static_cast<int>(p.m_NetworkFluidArray.size())) {
        r.SetFluid(0, p.m_NetworkFluidArray[static_cast<size_t>(network)]);
        r.SetStatus(0, static_cast<DWORD>(p.m_NetworkFluidStatusArray[network]));
        return;
    }
    CFluid fluid;
    const int n = FirstNetworkAnswer(p, r, network, fluid);
    if (n < 0) {
        r.SetDefaultStatus(UPDSTAT_Answered);
        return;
    }
    r.SetFluid(0, fluid);
    r.SetStatus(0, UPDSTAT_Answered);
    r.AddNumber(n | CProject::kComponentEnd);
    if (network < p.m_NetworkFluidStatusArray.GetSize()) {
        if (static_cast<int>(p.m_NetworkFluidArray.size()) < p.m_NetworkCount)
            p.m_NetworkFluidArray.resize(static_cast<size_t>(p.m_NetworkCount));
        p.m_NetworkFluidArray[static_cast<size_t>(network)] = fluid;
        p.m_NetworkFluidStatusArray[network] = UPDSTAT_Answered;
    }
}

// The refrigerant of a refrigerant or VRF network; one cache serves both,
// since a network has one medium.
void NetworkText(CProject& p, CUpdateInfo& r, CMyArray<int>&, int)
{
    r.SetText(0, CString());
    const int network = FirstNetwork(p, r);
    if (network < 0) {
        r.SetStatus(0, UPDSTAT_Answered);
        return;
    }
    const bool cached = network < p.m_NetworkTextStatusArray.GetSize() && network < p.m_NetworkTextArray.GetSize();
    if (cached && p.m_NetworkTextStatusArray[network] != 0) {
        r.SetText(0, p.m_NetworkTextArray[network]);
        r.SetStatus(0, static_cast<DWORD>(p.m_NetworkTextStatusArray[network]));
        return;
    }
    CString text;
    const int n = FirstNetworkAnswer(p, r, network, text);
    if (n < 0) {
        r.SetDefaultStatus(UPDSTAT_Answered);
        return;
    }
    r.SetText(0, text);
    r.SetStatus(0, UPDSTAT_Answered);
    r.AddNumber(n | CProject::kComponentEnd);
    if (cached) {
        p.m_NetworkTextArray[network] = text;
        p.m_NetworkTextStatusArray[network] = UPDSTAT_Answered;
    }
}

// The highest or lowest temperature of a hydronic or domestic network in a
// scenario, kept per network and scenario until the caches are emptied.
template <bool HIGHEST, bool DOMESTIC>
void NetworkExtreme(CProject& p, CUpdateInfo& r, CMyArray<int>&, int)
{
    constexpr DWORD kDomesticTemperature = 0x0A000000;
    r.SetDouble(0, kNotSet);
    r.SetStatus(0, 0);
    const int network = FirstNetwork(p, r);
    if (network < 0) {
        r.SetStatus(0, UPDSTAT_Answered);
        return;
    }
    const int scenario = r.m_nScenario < 0 ? 0 : r.m_nScenario;
    CMyArray<double>& values = HIGHEST ? p.m_NetworkScenarioValueArray1 : p.m_NetworkScenarioValueArray2;
    CMyArray<int>& statuses = HIGHEST ? p.m_NetworkScenarioStatusArray1 : p.m_NetworkScenarioStatusArray2;
    const INT_PTR key = static_cast<INT_PTR>(network) * p.GetScenarioCount() + scenario;
    const bool keyed = key < values.GetSize() && key < statuses.GetSize();
    if (keyed && statuses[key] != 0) {
        r.SetDouble(0, values[key]);
        r.SetStatus(0, static_cast<DWORD>(statuses[key]));
        return;
    }
    // Hydronic answers come from every network a start node lies in; a
    // domestic network is the first start node's alone.
    std::vector<int> networks{network};
    if (!DOMESTIC)
        for (INT_PTR i = 1; i < r.m_StartNodes.GetSize(); ++i)
            if (const CConnectInfo* node = p.GetConnectInfo(r.m_StartNodes[i]))
                if (std::find(networks.begin(), networks.end(), node->m_network) == networks.end())
                    networks.push_back(node->m_network);
    const DWORD code = DOMESTIC ? kDomesticTemperature : r.m_nCode;
    const WORD tee = DOMESTIC ? objtype::TeePipeDomestic : objtype::TeePipeHydronic;
    auto inNetworks = [&](const CConnectInfo& node) {
        return std::find(networks.begin(), networks.end(), node.m_network) != networks.end();
    };
    auto remember = [&] {
        if (keyed) {
            values[key] = r.GetDouble(0);
            statuses[key] = static_cast<int>(r.GetStatus(0));
        }
    };
    auto better = [](double value, double result) {
        return result == kNotSet || (HIGHEST ? value > result : value < result);
    };

    // Components first; a tee only passes the temperatures of its pipes on.
    for (int n = 0; n < p.GetConnectInfoCount(); ++n) {
        const CConnectInfo& node = p.m_ConnectInfoArray[n];
        CComponent* component = inNetworks(node) ? AsComponent(node.m_pOwner) : nullptr;
        if (!component || objtype::Is(component, tee))
            continue;
        double value = kNotSet;
        const int answer = component->QueryValue(&value, code, r.m_nScenario, node.m_connectionIndex);
        if (answer == UPDSTAT_Stop || answer == UPDSTAT_NotAnswered)
            continue;
        r.AddStatus(0, static_cast<DWORD>(answer));
        if (value != kNotSet && (!HIGHEST || answer == UPDSTAT_Answered) && better(value, r.GetDouble(0)))
            r.SetDouble(0, value);
        remember();
        r.AddNumber(n | CProject::kComponentEnd);
    }
    // Then the pipes.
    for (int n = 0; n < p.GetConnectInfoCount(); ++n) {
        const CConnectInfo& node = p.m_ConnectInfoArray[n];
        CConnector* connector = inNetworks(node) ? AsConnector(node.m_pConnector) : nullptr;
        if (!connector)
            continue;
        double value = kNotSet;
        const int answer = connector->QueryValue(&value, code, r.m_nScenario, node.m_pOwner, node.m_connectionIndex);
        if (answer == UPDSTAT_Stop || answer == UPDSTAT_NotAnswered || value == kNotSet)
            continue;
        if (!HIGHEST || answer == UPDSTAT_Answered) {
            if (better(value, r.GetDouble(0)))
                r.SetDouble(0, value);
            r.AddStatus(0, HIGHEST ? UPDSTAT_Answered : static_cast<DWORD>(answer));
            remember();
        }
        r.AddNumber(n | CProject::kConnectorEnd);
    }
    r.SetDefaultStatus(UPDSTAT_Answered);
}

// ---- walks of their own ------------------------------------------------------------------------

// The supply temperature that reaches a point along settled flow, held to
// -100 to 500 F.
void FirstTemperature(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    Walk w{p, r, path, starts};
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        double value = kNotSet;
        const int answer = w.Ask(e, &value, r.m_nCode);
        if (answer == UPDSTAT_Stop)
            continue;
        if (answer == UPDSTAT_NotAnswered) {
            if (!w.IsUnsettledConnector(e))
                w.Pass(i);
            continue;
        }
        if (r.MarkIncomplete(static_cast<DWORD>(answer)))
            return;
        if (w.Traced()) {
            // Traced, the walk only looks for objects not settled yet.
            w.Pass(i);
            continue;
        }
        DWORD status = static_cast<DWORD>(answer);
        if (value != kNotSet) {
            const double limited = std::clamp(value, -100.0, 500.0);
            if (limited != value)
                status |= UPDSTAT_Default;
            value = limited;
        }
        r.SetDouble(0, value);
        r.SetStatus(0, status);
        r.AddNumber(e);
        break;
    }
    r.SetDefaultStatus(UPDSTAT_Default);
}

// The warmest (or coldest) air state among the first answers of every branch.
template <bool WARMEST>
void ExtremeAirState(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    r.SetPsychrometricData(0, CPsychrometricData());
    Walk w{p, r, path, starts};
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        CPsychrometricData air;
        const int answer = w.Ask(e, &air, r.m_nCode);
        if (answer == UPDSTAT_Stop)
            continue;
        if (answer == UPDSTAT_NotAnswered) {
            w.Pass(i);
            continue;
        }
        r.AddStatus(0, static_cast<DWORD>(answer));
        r.AddNumber(e);
        const CPsychrometricData current = r.GetPsychrometricData(0);
        const double t = air.GetDryBulb(), held = current.GetDryBulb();
        bool replace = held == kNotSet;
        if (!replace && t != kNotSet)
            replace = WARMEST ? t > held : (t < held || (t == held && air.GetWetBulb() < current.GetWetBulb()));
        if (replace)
            r.SetPsychrometricData(0, air);
        // The branch ends at its first answer.
    }
}

// The record of the unit a section sits in. Sections drawn inside their unit
// are not piped to it, so the walk also starts from the unit itself.
void UnitRecord(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    Walk w{p, r, path, starts};
    auto addOwner = [&](int e) {
        CComponent* c = Walk::IsComponentEnd(e) ? w.ComponentAt(e) : nullptr;
        if (!c || !c->GetOwner())
            return;
        CMyArray<int> nodes;
        p.FindConnectInfoAll(nodes, c->GetOwner(), -1);
        for (INT_PTR k = 0; k < nodes.GetSize(); ++k)
            p.AddPathStep(path, nodes[k] | CProject::kComponentEnd);
    };
    const INT_PTR before = path.GetSize();
    for (int i = 0; i < starts; ++i)
        p.AdvancePath(path, i);
    for (int i = 0; i < starts; ++i)
        addOwner(path[i]);
    if (path.GetSize() == before && r.m_Children.IsEmpty()) {
        r.SetStatus(0, UPDSTAT_Answered);
        return;
    }
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        const int answer = w.Ask(e, r.GetResultPointer(0), r.m_nCode);
        if (answer == UPDSTAT_Stop)
            continue;
        if (answer == UPDSTAT_NotAnswered) {
            w.Pass(i);
            addOwner(e);
            continue;
        }
        r.SetStatus(0, static_cast<DWORD>(answer));
        r.AddNumber(e);
        break;
    }
    r.SetDefaultStatus(UPDSTAT_Answered);
}

// ---- flows and pipes of every medium -----------------------------------------------------------

// Largest flow: the largest answer of the first answering object of every
// branch (traced: of every object), with the companion value of the object
// that gave it. Tees of the medium are exempt from the re-run check: they
// pass on what reaches them.
struct SLargestFlow {
    DWORD code;
    DWORD asked;  // 0: the record's own code
    WORD exemptTee;
    DWORD companion;  // 0: none
    bool endsAnswered;  // unanswered results end with status 2 instead of 1
};

constexpr SLargestFlow kLargestFlows[] = {
    {0x06000000, 0x06000000, objtype::TeePipeHydronic, 0, false},
    {0x06040000, 0x06000000, objtype::TeePipeHydronic, 0x06030000, false},
    {0x08000000, 0x08000000, objtype::TeePipeSteam, 0, false},
    {0x08030000, 0x08000000, objtype::TeePipeSteam, 0x08020000, false},
    {0x0B000000, 0, objtype::TeePipeDomestic, 0, true},
    {0x0B010000, 0x0B010000, objtype::TeePipeDomestic, 0, false},
    {0x0B020000, 0, objtype::TeePipeDomestic, 0, true},
    {0x0B060000, 0x0B010000, objtype::TeePipeDomestic, 0x0B050000, false},
    {0x13010000, 0, objtype::TeePipePressurizedWater, 0, false},
};

template <class ROW, size_t N>
const ROW& RowOf(const ROW (&rows)[N], DWORD code)
{
    for (const ROW& row : rows)
        if (row.code == code)
            return row;
    return rows[0];  // never reached: every code of the graph table has its row
}

void LargestFlow(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    const SLargestFlow& row = RowOf(kLargestFlows, r.m_nCode);
    const int results = row.companion ? 2 : 1;
    Walk w{p, r, path, starts};
    r.SetDouble(0, 0.0);
    if (row.companion)
        r.SetDouble(1, 0.0);
    auto end = [&] {
        if (row.endsAnswered)
            r.SetDefaultStatus(UPDSTAT_Answered);
    };
    if (!w.Start(results))
        return;
    const DWORD asked = row.asked ? row.asked : r.m_nCode;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        double value = 0.0;
        const int answer = w.Ask(e, &value, asked);
        if (answer == UPDSTAT_Stop)
            continue;
        if (answer == UPDSTAT_NotAnswered) {
            w.Pass(i, 0);
            continue;
        }
        const bool exempt = Walk::IsComponentEnd(e) && objtype::Is(w.ComponentAt(e), row.exemptTee);
        if (!exempt && r.MarkIncomplete(static_cast<DWORD>(answer)))
            return end();
        r.AddStatus(0, static_cast<DWORD>(answer));
        r.AddNumber(e);
        if (value > r.GetDouble(0)) {
            r.SetDouble(0, value);
            r.AddStatus(0, static_cast<DWORD>(answer));
            if (row.companion) {
                const int second = w.Ask(e, r.GetResultPointer(1), row.companion);
                if (second != UPDSTAT_NotAnswered)
                    r.SetStatus(1, static_cast<DWORD>(second));
            }
        }
        if (w.Traced())
            w.Pass(i, 0);
    }
    end();
}

// The pipe classes of the pipe questions, matched exactly (a VRF pipe is a
// refrigerant pipe to the class chain, not to these questions).
bool IsPipeOf(CProjectDispObj* obj, const CRuntimeClass* cls) { return obj && obj->GetRuntimeClass() == cls; }

// Largest pipe reached: of the first pipes of the medium on every branch,
// the largest size with its companion value.
struct SLargestPipe {
    DWORD code;
    const CRuntimeClass* pipe;
    DWORD primary, companion;
    bool twinTeeExcludes;
    DWORD stop1, stop2;  // 0: none
};

const SLargestPipe& LargestPipeRow(DWORD code)
{
    static const SLargestPipe rows[] = {
        {0x06050000, RUNTIME_CLASS(CPipeHydronic), 0x06110000, 0x06120000, true, 0, 0},
        {0x08040000, RUNTIME_CLASS(CPipeSteam), 0x080D0000, 0x080E0000, false, 0, 0},
        {0x0B080000, RUNTIME_CLASS(CPipeDomestic), 0x0B140000, 0x0B150000, false, 0, 0},
        {0x0D020000, RUNTIME_CLASS(CPipeDWV), 0x0D060000, 0x0D070000, false, 0, 0},
        {0x0F010000, RUNTIME_CLASS(CPipeRefrigerant), 0x0F030000, 0x0F040000, true, 0x0E000000, 0x0E010000},
        {0x11010000, RUNTIME_CLASS(CPipeVRF), 0x11030000, 0x11040000, true, 0x10000000, 0x10010000},
        {0x14000000, RUNTIME_CLASS(CPipePressurizedWater), 0x14010000, 0x14020000, true, 0x12000000, 0x12010000},
    };
    return RowOf(rows, code);
}

void LargestPipeReached(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    const SLargestPipe& row = LargestPipeRow(r.m_nCode);
    Walk w{p, r, path, starts};
    r.SetDouble(0, 0.0);
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        CConnector* pipe = Walk::IsConnectorEnd(e) ? w.ConnectorAt(e) : nullptr;
        const bool counted = IsPipeOf(pipe, row.pipe)
                             && !(row.twinTeeExcludes
                                  && (pipe->GetEquipmentFlags() & CProject::kConnectorDirectionSetByPass));
        if (counted) {
            double size = 0.0;
            const int answer = w.Ask(e, &size, row.primary);
            if (answer == UPDSTAT_Stop || answer == UPDSTAT_NotAnswered)
                continue;
            r.AddStatus(0, static_cast<DWORD>(answer));
            r.AddNumber(e);
            if (size > r.GetDouble(0)) {
                r.SetDouble(0, size);
                r.AddStatus(0, static_cast<DWORD>(answer));
                double value = 0.0;
                const int second = w.Ask(e, &value, row.companion);
                if (second != UPDSTAT_NotAnswered) {
                    r.SetDouble(1, value);
                    r.AddStatus(1, static_cast<DWORD>(second));
                }
            }
            continue;  // the walk does not go past a pipe of the medium
        }
        if (row.stop1 && (w.AnswersYes(e, row.stop1) || w.AnswersYes(e, row.stop2)))
            continue;
        w.Pass(i);
    }
}

// The adjacent pipe with the smallest positive value, with its companion.
struct SAdjacentPipe {
    DWORD code;
    DWORD primary, companion;  // companion 0: none
};

constexpr SAdjacentPipe kAdjacentPipes[] = {
    {0x06060000, 0x06110000, 0x06120000}, {0x06070000, 0x06130000, 0},
    {0x08050000, 0x080D0000, 0x080E0000}, {0x08060000, 0x080F0000, 0},
    {0x0B090000, 0x0B140000, 0x0B150000}, {0x0B0A0000, 0x0B160000, 0},
    {0x0D030000, 0x0D060000, 0x0D070000}, {0x0F020000, 0x0F030000, 0x0F040000},
    {0x11020000, 0x11030000, 0x11040000},
};

void SmallestAdjacentPipe(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    const SAdjacentPipe& row = RowOf(kAdjacentPipes, r.m_nCode);
    Walk w{p, r, path, starts};
    r.SetDouble(0, 0.0);
    r.SetDouble(1, 0.0);
    if (!w.Start(2))
        return;
    // Only what the start step reached: the connectors at the start points.
    const INT_PTR adjacent = path.GetSize();
    for (INT_PTR i = starts; i < adjacent; ++i) {
        const int e = path[i];
        if (!Walk::IsConnectorEnd(e))
            continue;
        double v = 0.0;
        const int answer = w.Ask(e, &v, row.primary);
        if (answer == UPDSTAT_Stop || answer == UPDSTAT_NotAnswered)
            continue;
        if (r.MarkIncomplete(static_cast<DWORD>(answer)))
            return;
        double companion = 0.0;
        if (row.companion)
            w.Ask(e, &companion, row.companion);
        if (v > 0.0 && (r.GetDouble(0) == 0.0 || r.GetDouble(0) > v)) {
            r.SetDouble(0, v);
            r.SetDouble(1, companion);
        }
        r.AddStatus(0, static_cast<DWORD>(answer));
        r.AddStatus(1, static_cast<DWORD>(answer));
        r.AddNumber(e);
    }
}

// First connector answer: the pipe values asked past components.
void FirstConnectorAnswer(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    Walk w{p, r, path, starts};
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        if (!Walk::IsConnectorEnd(e)) {
            w.Pass(i);
            continue;
        }
        double value = 0.0;
        const int answer = w.Ask(e, &value, r.m_nCode);
        if (answer == UPDSTAT_Stop || answer == UPDSTAT_NotAnswered)
            continue;
        r.SetDouble(0, value);
        r.SetStatus(0, static_cast<DWORD>(answer));
        r.AddNumber(e);
        return;
    }
}

// ---- sums, extremes and firsts over the walk ---------------------------------------------------

enum class ECombine { Sum, Max, Min };

// Every answer counts and the walk goes on past it (sum or maximum), with
// the re-run check; sums of all end with status 2.
template <ECombine HOW>
void AllAnswers(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    Walk w{p, r, path, starts};
    r.SetDouble(0, 0.0);
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        double value = 0.0;
        const int answer = w.Ask(e, &value, r.m_nCode);
        if (answer == UPDSTAT_Stop)
            continue;
        if (answer != UPDSTAT_NotAnswered) {
            if (r.MarkIncomplete(static_cast<DWORD>(answer)))
                break;
            if (HOW == ECombine::Sum)
                r.AddToDouble(0, value);
            else if (value > r.GetDouble(0))
                r.SetDouble(0, value);
            r.AddStatus(0, static_cast<DWORD>(answer));
            r.AddNumber(e);
        }
        w.Pass(i);
    }
    if (HOW == ECombine::Sum)
        r.SetDefaultStatus(UPDSTAT_Answered);
}

// The first answer of every branch, combined: the minimum starts from "does
// not apply" (with the re-run check), the maximum continuing with filters 0
// starts at 0 whatever the code's default.
template <ECombine HOW>
void FirstAnswers(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    Walk w{p, r, path, starts};
    const double none = HOW == ECombine::Min ? kNotApplicable : 0.0;
    r.SetDouble(0, none);
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        double value = 0.0;
        const int answer = w.Ask(e, &value, r.m_nCode);
        if (answer == UPDSTAT_Stop)
            continue;
        if (answer == UPDSTAT_NotAnswered) {
            w.Pass(i, HOW == ECombine::Max ? 0 : kFilters);
            continue;
        }
        if (HOW == ECombine::Min && r.MarkIncomplete(static_cast<DWORD>(answer)))
            return;
        const double held = r.GetDouble(0);
        if (HOW == ECombine::Min ? (held == none || held > value) : value > held)
            r.SetDouble(0, value);
        r.AddStatus(0, static_cast<DWORD>(answer));
        r.AddNumber(e);
    }
    if (HOW == ECombine::Min)
        r.SetDefaultStatus(UPDSTAT_Answered);
}

// Two sums over every answering object: the first code asked into result 0,
// the second into result 1.
void PairSum(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    const DWORD first = r.m_nCode == 0x02DD0000 ? 0x02DE0000 : 0x02FE0000;
    const DWORD second = first + 0x00010000;
    Walk w{p, r, path, starts};
    r.SetDouble(0, 0.0);
    r.SetDouble(1, 0.0);
    if (w.Start(2)) {
        for (int i = starts; i < path.GetSize(); ++i) {
            const int e = path[i];
            double value = 0.0;
            const int answer = w.Ask(e, &value, first);
            if (answer == UPDSTAT_Stop)
                continue;
            if (answer != UPDSTAT_NotAnswered) {
                r.AddToDouble(0, value);
                r.AddStatus(0, static_cast<DWORD>(answer));
                r.AddNumber(e);
                double other = 0.0;
                const int answer2 = w.Ask(e, &other, second);
                if (answer2 != UPDSTAT_NotAnswered) {
                    r.AddToDouble(1, other);
                    r.AddStatus(1, static_cast<DWORD>(answer2));
                }
            }
            w.Pass(i);
        }
    }
    r.SetDefaultStatus(UPDSTAT_Answered);
}

// The largest flow among the first air devices of every branch (asked for
// their own flow code), as tees and in-duct devices size themselves.
void LargestFirstAirFlow(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    constexpr DWORD kAirFlow = 0x02190000;
    Walk w{p, r, path, starts};
    r.SetDouble(0, 0.0);
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        double value = 0.0;
        const int answer = w.Ask(e, &value, kAirFlow);
        if (answer == UPDSTAT_Stop)
            continue;
        if (answer == UPDSTAT_NotAnswered) {
            w.Pass(i);
            continue;
        }
        r.SetDouble(0, std::max(r.GetDouble(0), value));
        r.SetStatus(0, static_cast<DWORD>(answer));
        r.AddNumber(e);
    }
}

// The first air state met, looking no further than a space: the air a space
// holds is its own answer or none.
template <bool INTO_RESULT>
void FirstAirStateShortOfSpaces(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    Walk w{p, r, path, starts};
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        CPsychrometricData local = r.GetPsychrometricData(0);
        const int answer = w.Ask(e, INTO_RESULT ? r.GetResultPointer(0) : &local, r.m_nCode);
        if (answer == UPDSTAT_Stop)
            continue;
        if (answer == UPDSTAT_NotAnswered) {
            if (!(Walk::IsComponentEnd(e) && objtype::Is(w.ComponentAt(e), Type_Space)))
                w.Pass(i);
            continue;
        }
        if (!INTO_RESULT)
            r.SetPsychrometricData(0, local);
        r.SetStatus(0, static_cast<DWORD>(answer));
        r.AddNumber(e);
        return;
    }
}

// ---- drainage ------------------------------------------------------------------------------------

// The largest of the first drainage pipes on every branch; vent pipes and
// components are passed.
void LargestDrainPipeReached(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    Walk w{p, r, path, starts};
    r.SetDouble(0, 0.0);
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        if (Walk::IsConnectorEnd(e) && IsPipeOf(w.ConnectorAt(e), RUNTIME_CLASS(CPipeDWV))) {
            double size = 0.0;
            const int answer = w.Ask(e, &size, r.m_nCode);
            if (answer == UPDSTAT_Stop)
                continue;
            if (answer != UPDSTAT_NotAnswered) {
                r.AddStatus(0, static_cast<DWORD>(answer));
                r.AddNumber(e);
                if (size > r.GetDouble(0)) {
                    r.SetDouble(0, size);
                    r.AddStatus(0, static_cast<DWORD>(answer));
                }
                continue;
            }
        }
        w.Pass(i);
    }
}

// The length of the connectors reached through vent fittings.
void LengthAlongVents(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    constexpr DWORD kPipeType = 0x0C020000;
    constexpr DWORD kTotalLength = 0;
    Walk w{p, r, path, starts};
    r.SetDouble(0, 0.0);
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        if (Walk::IsComponentEnd(e)) {
            BYTE type = 0;
            const int answer = w.Ask(e, &type, kPipeType);
            if (answer == UPDSTAT_Stop)
                continue;
            if (answer != UPDSTAT_NotAnswered && type != 4 && type != 8)
                continue;  // the drainage side
        } else if (Walk::IsConnectorEnd(e)) {
            if (!w.AddDoubleAnswer(e, kTotalLength))
                continue;
        }
        w.Pass(i);
    }
}

// ---- other hydronic and steam walks ---------------------------------------------------------------

// Yes when every connector of the walk says yes.
void AllConnectorsYes(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    Walk w{p, r, path, starts};
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        if (Walk::IsConnectorEnd(e)) {
            r.AddNumber(e);
            BYTE yes = 0;
            w.Ask(e, &yes, r.m_nCode);
            if (!yes) {
                r.SetByte(0, 0);
                r.SetStatus(0, UPDSTAT_Answered);
                return;
            }
        }
        w.Pass(i);
    }
    r.SetByte(0, 1);
    r.SetStatus(0, UPDSTAT_Answered);
}

// The mean of the answers weighted by each component's weight (steam
// boilers feeding one header).
void WeightedMean(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    constexpr DWORD kWeight = 0x07100000;
    Walk w{p, r, path, starts};
    r.SetDouble(0, 0.0);
    double weight = 0.0;
    if (w.Start()) {
        for (int i = starts; i < path.GetSize(); ++i) {
            const int e = path[i];
            double value = 0.0;
            const int answer = w.Ask(e, &value, r.m_nCode);
            if (answer == UPDSTAT_Stop)
                continue;
            if (answer != UPDSTAT_NotAnswered) {
                if (r.MarkIncomplete(static_cast<DWORD>(answer)))
                    break;
                r.AddToDouble(0, value);
                r.AddStatus(0, static_cast<DWORD>(answer));
                r.AddNumber(e);
                if (Walk::IsComponentEnd(e)) {
                    double own = 1.0;
                    if (w.Ask(e, &own, kWeight) != UPDSTAT_NotAnswered)
                        weight += own;
                }
            }
            w.Pass(i);
        }
    }
    if (weight > 1.0)
        r.SetDouble(0, r.GetDouble(0) / weight);
    r.SetDefaultStatus(UPDSTAT_Answered);
}

// The sum of the first answers of every branch, not counting the asker's
// own object met again along a loop.
void SumFirstSkippingOrigin(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    Walk w{p, r, path, starts};
    r.SetDouble(0, 0.0);
    std::vector<CProjectDispObj*> origins;
    for (int i = 0; i < starts; ++i)
        origins.push_back(p.GetConnectInfoObject(path[i]));
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        if (std::find(origins.begin(), origins.end(), p.GetConnectInfoObject(e)) != origins.end())
            continue;
        double value = 0.0;
        const int answer = w.Ask(e, &value, r.m_nCode);
        if (answer == UPDSTAT_Stop)
            continue;
        if (answer == UPDSTAT_NotAnswered) {
            w.Pass(i);
            continue;
        }
        r.AddToDouble(0, value);
        r.AddStatus(0, static_cast<DWORD>(answer));
        r.AddNumber(e);
    }
}

// The first value along settled flow, taken as it is.
void FirstValueByFlow(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    Walk w{p, r, path, starts};
    if (w.Start()) {
        for (int i = starts; i < path.GetSize(); ++i) {
            const int e = path[i];
            double value = 0.0;
            const int answer = w.Ask(e, &value, r.m_nCode);
            if (answer == UPDSTAT_Stop)
                continue;
            if (answer == UPDSTAT_NotAnswered) {
                if (!w.IsUnsettledConnector(e))
                    w.Pass(i);
                continue;
            }
            r.SetDouble(0, value);
            r.AddStatus(0, static_cast<DWORD>(answer));
            r.AddNumber(e);
            break;
        }
    }
    r.SetDefaultStatus(UPDSTAT_Answered);
}

// The first answer along steam pipes of one kind (the source byte); a pipe of
// another kind ends the branch.
void FirstAlongSteamKind(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    const BYTE kind = r.GetSourceByte(0);
    Walk w{p, r, path, starts};
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        CConnector* k = Walk::IsConnectorEnd(e) ? w.ConnectorAt(e) : nullptr;
        if (k && k->IsKindOf(RUNTIME_CLASS(CPipeSteam))) {
            if (static_cast<CPipeSteam*>(k)->m_bSteamType == kind)
                w.Pass(i);
            continue;
        }
        double value = 0.0;
        const int answer = w.Ask(e, &value, r.m_nCode);
        if (answer == UPDSTAT_Stop)
            continue;
        if (answer == UPDSTAT_NotAnswered) {
            w.Pass(i);
            continue;
        }
        r.SetDouble(0, value);
        r.SetStatus(0, static_cast<DWORD>(answer));
        r.AddNumber(e);
        return;
    }
}

// Answers appended by the first answering object of every branch; circuit
// ends bound the search.
void CollectFirstAnswers(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    constexpr DWORD kCircuitEnd1 = 0x03000000, kCircuitEnd2 = 0x03010000;
    Walk w{p, r, path, starts};
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        const int answer = w.Ask(e, r.GetResultPointer(0), r.m_nCode);
        if (answer == UPDSTAT_Stop)
            continue;
        if (answer == UPDSTAT_NotAnswered) {
            if (!w.AnswersYes(e, kCircuitEnd2) && !w.AnswersYes(e, kCircuitEnd1))
                w.Pass(i, 0);
            continue;
        }
        r.AddStatus(0, static_cast<DWORD>(answer));
        r.AddNumber(e);
    }
}

// ---- sums over a class and system contents ---------------------------------------------------------

const CRuntimeClass* SourceClass(const CUpdateInfo& r)
{
    return static_cast<const CRuntimeClass*>(r.GetSourcePointer(0));
}

bool IsOfClass(CProjectDispObj* obj, const CRuntimeClass* cls) { return obj && cls && obj->IsKindOf(cls); }

// Two sums over the objects of a class (fans asking about their spaces); the
// branch ends at every object of the class.
void ClassSum(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    constexpr DWORD kFirst = 0x020B0000, kSecond = 0x020C0000;
    const CRuntimeClass* cls = SourceClass(r);
    Walk w{p, r, path, starts};
    r.SetDouble(0, 0.0);
    r.SetDouble(1, 0.0);
    if (!w.Start(2))
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        if (!IsOfClass(p.GetConnectInfoObject(e), cls)) {
            w.Pass(i);
            continue;
        }
        double value = 0.0;
        const int answer = w.Ask(e, &value, kFirst);
        if (answer == UPDSTAT_Stop || answer == UPDSTAT_NotAnswered)
            continue;
        r.AddToDouble(0, value);
        r.AddStatus(0, static_cast<DWORD>(answer));
        r.AddNumber(e);
        value = 0.0;
        const int answer2 = w.Ask(e, &value, kSecond);
        if (answer2 != UPDSTAT_NotAnswered) {
            r.AddToDouble(1, value);
            r.AddStatus(1, static_cast<DWORD>(answer2));
        }
    }
}

// The content of the objects of a class reached (answers continue the walk).
void ClassContent(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    constexpr DWORD kContent = 0x060D0000;
    const CRuntimeClass* cls = SourceClass(r);
    Walk w{p, r, path, starts};
    r.SetDouble(0, 0.0);
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        if (IsOfClass(p.GetConnectInfoObject(e), cls)) {
            if (!w.AddDoubleAnswer(e, kContent))
                continue;
        }
        w.Pass(i);
    }
}

// The length of the connectors up to the first component of a class.
void PipeLengthToClass(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    constexpr DWORD kTotalLength = 0;
    const CRuntimeClass* cls = SourceClass(r);
    Walk w{p, r, path, starts};
    r.SetDouble(0, 0.0);
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        if (Walk::IsComponentEnd(e)) {
            if (IsOfClass(w.ComponentAt(e), cls))
                continue;
        } else if (Walk::IsConnectorEnd(e)) {
            if (!w.AddDoubleAnswer(e, kTotalLength))
                continue;
        }
        w.Pass(i);
    }
}

// The content of a whole system reached from a tank, major equipment in
// result 0, pipes and other components in result 1; the tank itself is not
// counted. Summing forms add doubles; direct forms let every object add to
// the record the caller gave.
struct SContent {
    DWORD code;
    DWORD asked;
    bool direct;
};

constexpr SContent kContents[] = {
    {0x060F0000, 0x060D0000, false},
    {0x06100000, 0x060E0000, true},
    {0x0B120000, 0x0B100000, false},
    {0x0B130000, 0x0B110000, true},
};

void SystemContent(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    const SContent& row = RowOf(kContents, r.m_nCode);
    Walk w{p, r, path, starts};
    std::vector<CProjectDispObj*> origins;
    for (int i = 0; i < starts; ++i)
        origins.push_back(p.GetConnectInfoObject(path[i]));
    if (!row.direct) {
        r.SetDouble(0, 0.0);
        r.SetDouble(1, 0.0);
    }
    if (!w.Start(2))
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        if (std::find(origins.begin(), origins.end(), p.GetConnectInfoObject(e)) != origins.end())
            continue;
        CComponent* c = Walk::IsComponentEnd(e) ? w.ComponentAt(e) : nullptr;
        const int slot = c && c->IsMajorEquipment() ? 0 : 1;
        double value = 0.0;
        const int answer = w.Ask(e, row.direct ? r.GetResultPointer(slot) : &value, row.asked);
        if (answer == UPDSTAT_Stop)
            continue;
        if (answer != UPDSTAT_NotAnswered) {
            if (!row.direct)
                r.AddToDouble(slot, value);
            r.AddStatus(slot, static_cast<DWORD>(answer));
            r.AddNumber(e);
        }
        w.Pass(i, kFilters, TRUE);
    }
}

// ---- ducts ----------------------------------------------------------------------------------------

// Of the ducts at the start points, the smallest (or largest): a rectangular
// duct beats a round one; two rectangular ducts replace each other only when
// both sides are smaller (larger).
template <bool SMALLEST>
void AdjacentDuct(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    constexpr DWORD kRound = 0x02310000;
    Walk w{p, r, path, starts};
    if (!w.Start(5))
        return;
    bool taken = false;
    BYTE round = 0;
    double diameter = 0.0, width = 0.0, height = 0.0;
    const INT_PTR adjacent = path.GetSize();
    for (INT_PTR i = starts; i < adjacent; ++i) {
        const int e = path[i];
        if (!Walk::IsConnectorEnd(e) || !w.ConnectorAt(e) || !w.ConnectorAt(e)->IsKindOf(RUNTIME_CLASS(CDuct)))
            continue;
        BYTE isRound = 0;
        double v[4] = {};
        int answers[5];
        answers[0] = w.Ask(e, &isRound, kRound);
        if (answers[0] == UPDSTAT_Stop || answers[0] == UPDSTAT_NotAnswered)
            continue;
        for (int k = 0; k < 4; ++k)
            answers[k + 1] = w.Ask(e, &v[k], kRound + static_cast<DWORD>(k + 1) * 0x00010000);
        bool replace = !taken;
        if (taken) {
            if (!isRound)
                replace = round || (SMALLEST ? width > v[1] && height > v[2] : width < v[1] && height < v[2]);
            else
                replace = round && (SMALLEST ? diameter > v[0] : diameter < v[0]);
        }
        if (!replace)
            continue;
        taken = true;
        round = isRound;
        diameter = v[0];
        width = v[1];
        height = v[2];
        r.SetByte(0, isRound);
        r.SetStatus(0, static_cast<DWORD>(answers[0]));
        for (int k = 0; k < 4; ++k) {
            r.SetDouble(k + 1, v[k]);
            r.SetStatus(k + 1, static_cast<DWORD>(answers[k + 1]));
        }
    }
}

// Whether the duct at a start point is round: the first adjacent answer.
void AdjacentDuctRound(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    Walk w{p, r, path, starts};
    if (!w.Start())
        return;
    const INT_PTR adjacent = path.GetSize();
    for (INT_PTR i = starts; i < adjacent; ++i) {
        const int answer = w.Ask(path[i], r.GetResultPointer(0), r.m_nCode);
        if (answer != UPDSTAT_Stop && answer != UPDSTAT_NotAnswered) {
            r.SetStatus(0, static_cast<DWORD>(answer));
            return;
        }
    }
}

// ---- air paths and units -------------------------------------------------------------------------

// Air path tests: what kinds of air device lie along the paths from a space
// (the kinds answer 0x021A0000) and whether the paths end or come back.
void AirPathTest(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    constexpr DWORD kKind = 0x021A0000;
    Walk w{p, r, path, starts};
    bool a = false, b = false, c = false, d = false;
    auto endsEarly = [&] {
        switch (r.m_nCode) {
        case 0x02030000: return b;
        case 0x02040000: return d;
        default: return b || c;
        }
    };
    if (w.Start()) {
        for (int i = starts; i < path.GetSize(); ++i) {
            const int e = path[i];
            BYTE kind = 0;
            if (Walk::IsComponentEnd(e)) {
                const int answer = w.Ask(e, &kind, kKind);
                if (answer == UPDSTAT_Stop)
                    continue;
                if (answer == UPDSTAT_Answered) {
                    r.AddNumber(e);
                    a = a || kind == 1;
                    b = b || kind == 2;
                    c = c || kind == 3 || kind == 4;
                    d = d || kind == 4 || kind == 5;
                }
            }
            if (kind != 6) {
                const int step = p.AdvancePathAtBranch(path, i, w.Scenario(), kFilters, FALSE);
                if (step == -2)
                    d = true;  // a dead end
                else if (step != -1 && step < starts)
                    c = true;  // the walk came back to where it started
            }
            if (endsEarly())
                return r.SetDefaultStatus(UPDSTAT_Answered);
        }
        const bool yes = r.m_nCode == 0x02030000   ? a && !b && !c
                         : r.m_nCode == 0x02040000 ? c && !d
                                                   : d && !b && !c;
        if (yes) {
            r.SetByte(0, 1);
            r.SetStatus(0, UPDSTAT_Answered);
        }
    }
    r.SetDefaultStatus(UPDSTAT_Answered);
}

// Whether a device that answers yes lies before the boundary: a space (or,
// for 0x02060000, a fan) met first answers no at once.
void DeviceBeforeBoundary(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    Walk w{p, r, path, starts};
    bool found = false;
    if (w.Start()) {
        for (int i = starts; i < path.GetSize(); ++i) {
            const int e = path[i];
            CComponent* c = Walk::IsComponentEnd(e) ? w.ComponentAt(e) : nullptr;
            if (!c) {
                w.Pass(i);
                continue;
            }
            CComponent* unit = c->GetOwner() ? c->GetOwner() : c;
            if (objtype::Is(unit, Type_Space) || (r.m_nCode == 0x02060000 && objtype::Is(unit, Type_Fan))) {
                r.SetByte(0, 0);
                return;
            }
            BYTE yes = 0;
            const int answer = w.Ask(e, &yes, r.m_nCode);
            if (answer == UPDSTAT_Stop)
                continue;
            if (answer == UPDSTAT_NotAnswered) {
                w.Pass(i);
                continue;
            }
            r.AddStatus(0, static_cast<DWORD>(answer));
            r.AddNumber(e);
            if (yes)
                found = true;
            else
                w.Pass(i);
        }
    }
    r.SetByte(0, found ? 1 : 0);
}

// Whether a space is shared by several fans: the spaces reached from the fan
// outlets all say so.
void SpaceSharedByFans(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    constexpr DWORD kShared = 0x02080000;
    Walk w{p, r, path, starts};
    std::vector<CComponent*> outlets;
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        CComponent* c = Walk::IsComponentEnd(e) ? w.ComponentAt(e) : nullptr;
        const bool atOutlet = c && p.GetConnectInfoOwnerIndex(e) == 1
                              && (objtype::Is(c, Type_Fan) || objtype::Is(c->GetOwner(), Type_Fan));
        if (atOutlet) {
            if (std::find(outlets.begin(), outlets.end(), c) == outlets.end())
                outlets.push_back(c);
            continue;
        }
        w.Pass(i);
    }
    path.RemoveAll();
    for (CComponent* c : outlets) {
        const int node = p.FindConnectInfo(c, 1);
        if (node >= 0)
            path.Add(node | CProject::kComponentEnd);
    }
    Walk second{p, r, path, static_cast<int>(path.GetSize())};
    int yes = 0, no = 0;
    if (second.Start()) {
        for (int i = second.starts; i < path.GetSize(); ++i) {
            const int e = path[i];
            if (!Walk::IsComponentEnd(e)) {
                second.Pass(i);
                continue;
            }
            BYTE shared = 0;
            const int answer = second.Ask(e, &shared, kShared);
            if (answer == UPDSTAT_Stop)
                continue;
            if (answer == UPDSTAT_NotAnswered) {
                second.Pass(i);
                continue;
            }
            r.AddStatus(0, static_cast<DWORD>(answer));
            r.AddNumber(e);
            ++(shared ? yes : no);
        }
    }
    r.SetByte(0, yes > 1 && no == 0 ? 1 : 0);
}

// Whether an exhaust unit (kind byte 6) is reached before a space.
void ExhaustUnitReached(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    constexpr BYTE kExhaust = 6;
    Walk w{p, r, path, starts};
    if (w.Start()) {
        for (int i = starts; i < path.GetSize(); ++i) {
            const int e = path[i];
            CComponent* c = Walk::IsComponentEnd(e) ? w.ComponentAt(e) : nullptr;
            if (!c) {
                w.Pass(i);
                continue;
            }
            const IAirUnitKind* unit = nullptr;
            if (objtype::Is(c, Type_Furnace)) {
                r.AddNumber(e);
                w.Pass(i);
                continue;
            }
            if (auto* own = dynamic_cast<const IAirUnitKind*>(c); own && !c->GetOwner())
                unit = own;
            else if (c->GetOwner() && objtype::Is(c->GetOwner(), Type_Fan))
                unit = dynamic_cast<const IAirUnitKind*>(c->GetOwner());
            if (!unit) {
                if (!c->GetOwner() && objtype::Is(c, Type_Space))
                    continue;
                w.Pass(i);
                continue;
            }
            r.AddNumber(e);
            if (unit->GetAirUnitKind() == kExhaust) {
                r.SetByte(0, 1);
                r.SetStatus(0, UPDSTAT_Answered);
                return;
            }
            w.Pass(i);
        }
    }
    r.SetDefaultStatus(UPDSTAT_Answered);
}

// The identifications of the objects served, in the order met, each the
// first answer of some scenario.
void ServedNames(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    constexpr DWORD kServed = 0x02110000;
    Walk w{p, r, path, starts};
    auto* text = static_cast<CString*>(r.GetResultPointer(0));
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        int stops = 0;
        for (int s = 0; s < p.GetScenarioCount(); ++s) {
            double value = 0.0;
            const int answer = w.Ask(e, &value, kServed, s);
            if (answer == UPDSTAT_Stop) {
                ++stops;
                continue;
            }
            if (answer == UPDSTAT_NotAnswered)
                continue;
            r.AddStatus(0, static_cast<DWORD>(answer));
            if (text) {
                CProjectDispObj* obj = p.GetConnectInfoObject(e);
                if (!text->IsEmpty())
                    *text += ", ";
                *text += obj ? obj->GetIdentification(-1) : CString();
            }
            r.AddNumber(e);
            break;
        }
        if (stops == p.GetScenarioCount())
            continue;
        if (Walk::IsComponentEnd(e) && objtype::Is(w.ComponentAt(e), Type_Space))
            continue;
        w.Pass(i);
    }
}

// ---- steam valves ------------------------------------------------------------------------------------

constexpr DWORD kSteamBranchEnd = 0x07010000;

bool IsModulatingValve(CComponent* c)
{
    const auto* valve = dynamic_cast<const IControlValveMode*>(c);
    return valve && objtype::Is(c, Type_ValveControl2Way) && valve->GetControlType() == 1;
}

// The modulating 2-way valves reached (a component may add to the count
// itself when asked).
void ModulatingValveCount(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    Walk w{p, r, path, starts};
    r.SetInt(0, 0);
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        CComponent* c = Walk::IsComponentEnd(e) ? w.ComponentAt(e) : nullptr;
        if (c) {
            w.Ask(e, r.GetResultPointer(0), r.m_nCode);
            if (IsModulatingValve(c)) {
                r.AddToInt(0, 1);
                r.SetStatus(0, UPDSTAT_Answered);
                r.AddNumber(e);
            } else if (w.AnswersYes(e, kSteamBranchEnd)) {
                continue;
            }
        }
        w.Pass(i);
    }
}

// Yes when both a liquid relief valve and a modulating 2-way valve are
// reached before a branch ends.
void ReliefAndModulatingValve(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    Walk w{p, r, path, starts};
    bool relief = false, modulating = false;
    if (!w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        CComponent* c = Walk::IsComponentEnd(e) ? w.ComponentAt(e) : nullptr;
        if (!c) {
            w.Pass(i);
            continue;
        }
        BYTE ignored = 0;
        w.Ask(e, &ignored, r.m_nCode);
        const auto* valve = dynamic_cast<const IReliefValveKind*>(c);
        if (valve && objtype::Is(c, Type_ValveRelief)
            && (valve->GetReliefValveMedium() == 0 || valve->GetReliefValveMedium() == 2)) {
            r.AddNumber(e);
            relief = true;
        } else if (IsModulatingValve(c)) {
            r.AddNumber(e);
            modulating = true;
        } else if (!w.AnswersYes(e, kSteamBranchEnd)) {
            w.Pass(i);
        }
        if (relief && modulating) {
            r.SetByte(0, 1);
            r.SetStatus(0, UPDSTAT_Answered);
            return;
        }
    }
}

// ---- load and fixture-unit records ---------------------------------------------------------------

// A result record reset to nothing.
void ClearRecord(CUpdateInfo& r, int slot)
{
    const CUpdateRecordOps* ops = r.GetResultOps(slot);
    if (void* v = r.GetResultPointer(slot); v && ops)
        ops->m_pfnReset(v);
}

// A fresh record of a result's type for one answering object: entries
// cleared, gathering for the record's scenario.
class CLocalRecord {
public:
    CLocalRecord(const CUpdateInfo& r, int slot) : m_pOps(r.GetResultOps(slot))
    {
        const void* like = r.GetResultPointer(slot);
        if (m_pOps && like) {
            m_pValue = m_pOps->m_pfnCopy(like);
            m_pOps->m_pfnReset(m_pValue);
            m_pOps->m_pfnSetIndex(m_pValue, r.m_nScenario);
        }
    }
    ~CLocalRecord()
    {
        if (m_pValue)
            m_pOps->m_pfnDelete(m_pValue);
    }
    CLocalRecord(const CLocalRecord&) = delete;
    CLocalRecord& operator=(const CLocalRecord&) = delete;
    void* Get() const { return m_pValue; }
    // Merges this record into the result's by the record's own rule.
    void MergeInto(CUpdateInfo& r, int slot) const
    {
        if (void* v = r.GetResultPointer(slot); v && m_pValue)
            m_pOps->m_pfnCombine(v, m_pValue);
    }

private:
    const CUpdateRecordOps* m_pOps;
    void* m_pValue = nullptr;
};

// The loads (or humidification loads) the objects reached add to the
// result; the hydronic and water-heating forms walk on past an answering
// object, the others stop there.
template <bool PASS_ANSWERS>
void LoadCollection(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    Walk w{p, r, path, starts};
    ClearRecord(r, 0);
    void* result = r.GetResultPointer(0);
    if (!result || !w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        const int answer = w.Ask(e, result, r.m_nCode);
        if (answer == UPDSTAT_Stop)
            continue;
        if (answer == UPDSTAT_NotAnswered) {
            w.Pass(i, 0);
            continue;
        }
        if (r.MarkIncomplete(static_cast<DWORD>(answer)))
            return;
        r.AddStatus(0, static_cast<DWORD>(answer));
        r.AddNumber(e);
        if (PASS_ANSWERS)
            w.Pass(i, 0);
    }
    r.SetDefaultStatus(UPDSTAT_Answered);
}

// Each branch contributes the fixture units of the first object on it that
// answers; a water source answers stop and bounds the search.
void FixtureUnitMerge(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    Walk w{p, r, path, starts};
    ClearRecord(r, 0);
    if (!r.GetResultPointer(0) || !w.Start())
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        CLocalRecord local(r, 0);
        const int answer = w.Ask(e, local.Get(), r.m_nCode);
        if (answer == UPDSTAT_Stop)
            continue;
        if (answer == UPDSTAT_NotAnswered) {
            w.Pass(i, 0);
            continue;
        }
        if (r.MarkIncomplete(static_cast<DWORD>(answer)))
            return;
        local.MergeInto(r, 0);
        r.AddStatus(0, static_cast<DWORD>(answer));
        r.AddNumber(e);
    }
}

// The loads up to and through the first source (a component that says yes
// to the source question), stopping at anything but a tee passing the flow
// straight through beyond it.
struct SLoadMerge {
    DWORD code;
    DWORD sourceQuestion;
    bool resetByScenario;  // the result gathers for the record's scenario instead of being cleared
};

constexpr SLoadMerge kLoadMerges[] = {
    {0x04010000, 0x03000000, false},
    {0x07120000, 0x07000000, false},
    {0x0E070000, 0x0E000000, true},
    {0x10070000, 0x10000000, false},
};

void LoadMerge(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    const SLoadMerge& row = RowOf(kLoadMerges, r.m_nCode);
    Walk w{p, r, path, starts};
    ClearRecord(r, 0);
    if (row.resetByScenario)
        if (const CUpdateRecordOps* ops = r.GetResultOps(0); ops && r.GetResultPointer(0))
            ops->m_pfnSetIndex(r.GetResultPointer(0), r.m_nScenario);
    if (!r.GetResultPointer(0) || !w.Start())
        return;
    bool pastSource = false;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        CLocalRecord local(r, 0);
        const int answer = w.Ask(e, local.Get(), r.m_nCode);
        if (answer == UPDSTAT_Stop)
            continue;
        if (answer == UPDSTAT_NotAnswered) {
            w.Pass(i, 0);
            continue;
        }
        const bool source = w.AnswersYes(e, row.sourceQuestion);
        if (pastSource && Walk::IsComponentEnd(e) && !source) {
            CComponent* c = w.ComponentAt(e);
            if (!objtype::IsTee(c) || p.GetTeePortOrder(c, w.Scenario()) != 0)
                return;
        }
        local.MergeInto(r, 0);
        r.AddStatus(0, static_cast<DWORD>(answer));
        r.AddNumber(e);
        if (!source)
            return;
        pastSource = true;
        w.Pass(i, 0);
    }
}

// The one supply temperature that reaches a tee or bypass and the loads of
// the sources at that temperature; two different temperatures leave both
// undetermined.
void LoopTemperatureAndLoads(CProject& p, CUpdateInfo& r, CMyArray<int>& path, int starts)
{
    constexpr DWORD kCircuitEnd1 = 0x03000000, kCircuitEnd2 = 0x03010000;
    constexpr DWORD kTemperature = 0x05010000, kLoads = 0x04010000;
    Walk w{p, r, path, starts};
    const double own = r.GetSourceDouble(0);
    r.SetDouble(0, kNotSet);
    r.SetStatus(0, 0);
    ClearRecord(r, 1);
    r.SetStatus(1, 0);
    if (!w.Start(2))
        return;
    for (int i = starts; i < path.GetSize(); ++i) {
        const int e = path[i];
        double t = kNotSet;
        int answer = UPDSTAT_NotAnswered;
        CComponent* c = Walk::IsComponentEnd(e) ? w.ComponentAt(e) : nullptr;
        if (c) {
            if (w.AnswersYes(e, kCircuitEnd1))
                continue;
            answer = w.Ask(e, &t, kTemperature);
        } else if (Walk::IsConnectorEnd(e)) {
            answer = w.Ask(e, &t, kTemperature);
        } else {
            w.Pass(i);
            continue;
        }
        if (t != kNotSet && answer == UPDSTAT_Answered && t != own) {
            // The loads of the source at this temperature.
            CLocalRecord loads(r, 1);
            DWORD loadStatus = 0;
            if (loads.Get()) {
                const CConnectInfo* node = p.GetConnectInfo(e);
                CConnector* k = c ? nullptr : w.ConnectorAt(e);
                const bool atStart = k && node && node->m_pOwner == k->GetStartObject();
                std::unique_ptr<CUpdateInfo> second =
                    c ? std::make_unique<CUpdateInfo>(kLoads, r.m_nScenario, c, p.GetConnectInfoOwnerIndex(e))
                      : std::make_unique<CUpdateInfo>(kLoads, r.m_nScenario, k, atStart ? TRUE : FALSE,
                                                      atStart ? FALSE : TRUE);
                second->AddResultRecord(0, loads.Get(), &loadStatus, r.GetResultOps(1));
                p.ProcessUpdate(*second);
            }
            const double limited = std::clamp(t, -100.0, 500.0);
            if (r.GetDouble(0) == kNotSet) {
                r.SetDouble(0, limited);
                r.SetStatus(0, limited != t ? UPDSTAT_Answered | UPDSTAT_Default : static_cast<DWORD>(answer));
                loads.MergeInto(r, 1);
                r.SetStatus(1, loadStatus);
            } else if (r.GetDouble(0) == limited) {
                r.AddStatus(0, UPDSTAT_Answered);
                loads.MergeInto(r, 1);
                r.AddStatus(1, loadStatus);
            } else {
                r.SetDouble(0, kNotSet);
                r.SetStatus(0, UPDSTAT_NotAnswered);
                ClearRecord(r, 1);
                r.SetStatus(1, UPDSTAT_NotAnswered);
                return;
            }
            r.AddNumber(e);
            continue;
        }
        if (c && w.AnswersYes(e, kCircuitEnd2))
            continue;
        if (c && objtype::Is(c, objtype::TeePipeHydronic)) {
            const auto* tee = dynamic_cast<const ITeeSplitBranch*>(c);
            if (tee && tee->IsSplitBranch(w.Scenario() < 0 ? 0 : w.Scenario()))
                continue;
        }
        if (w.IsUnsettledConnector(e))
            continue;
        w.Pass(i);
    }
}

struct SGraphRow {
    DWORD code;
    GraphRule rule;
};

// Ascending by code.
constexpr SGraphRow kGraph[] = {
    {0x00040000, &UnitRecord},
    {0x00050000, &UnitRecord},
    {0x02000000, &ClassSum},
    {0x02030000, &AirPathTest},
    {0x02040000, &AirPathTest},
    {0x02050000, &AirPathTest},
    {0x02060000, &DeviceBeforeBoundary},
    {0x02070000, &DeviceBeforeBoundary},
    {0x02090000, &SpaceSharedByFans},
    {0x020A0000, &ExhaustUnitReached},
    {0x02120000, &ServedNames},
    {0x02170000, &LargestFirstAirFlow},
    {0x02180000, &LargestFirstAirFlow},
    {0x02200000, &ExtremeAirState<true>},
    {0x02210000, &ExtremeAirState<false>},
    {0x02220000, &FirstAirStateShortOfSpaces<false>},
    {0x02230000, &FirstAirStateShortOfSpaces<false>},
    {0x02240000, &FirstAirStateShortOfSpaces<false>},
    {0x02250000, &FirstAirStateShortOfSpaces<false>},
    {0x02260000, &FirstAirStateShortOfSpaces<true>},
    {0x02270000, &FirstAirStateShortOfSpaces<true>},
    {0x022F0000, &AdjacentDuct<true>},
    {0x02300000, &AdjacentDuct<false>},
    {0x02310000, &AdjacentDuctRound},
    {0x02DC0000, &AllAnswers<ECombine::Sum>},
    {0x02DD0000, &PairSum},
    {0x02EF0000, &AllAnswers<ECombine::Sum>},
    {0x02FC0000, &AllAnswers<ECombine::Sum>},
    {0x02FD0000, &PairSum},
    {0x03030000, &AllConnectorsYes},
    {0x03060000, &NetworkHasComponent<&IsProtectingReliefValve>},
    {0x03070000, &NetworkHasComponent<&IsGlycolFeedSystem>},
    {0x03080000, &NetworkMaximum},
    {0x03090000, &NetworkMaximum},
    {0x030C0000, &LoadCollection<true>},
    {0x030D0000, &LoadCollection<true>},
    {0x04000000, &LoopTemperatureAndLoads},
    {0x04010000, &LoadMerge},
    {0x05000000, &NetworkFluid},
    {0x05010000, &FirstTemperature},
    {0x05020000, &NetworkExtreme<true, false>},
    {0x05030000, &NetworkExtreme<false, false>},
    {0x06000000, &LargestFlow},
    {0x06040000, &LargestFlow},
    {0x06050000, &LargestPipeReached},
    {0x06060000, &SmallestAdjacentPipe},
    {0x06070000, &SmallestAdjacentPipe},
    {0x06090000, &ClassContent},
    {0x060A0000, &PipeLengthToClass},
    {0x060F0000, &SystemContent},
    {0x06100000, &SystemContent},
    {0x06110000, &FirstConnectorAnswer},
    {0x06120000, &FirstConnectorAnswer},
    {0x06160000, &AllAnswers<ECombine::Sum>},
    {0x06170000, &FirstAnswers<ECombine::Max>},
    {0x06180000, &CollectFirstAnswers},
    {0x07060000, &ModulatingValveCount},
    {0x07070000, &ReliefAndModulatingValve},
    {0x070A0000, &FirstAlongSteamKind},
    {0x070B0000, &FirstAlongSteamKind},
    {0x070D0000, &NetworkMaximum},
    {0x070E0000, &FirstAnswers<ECombine::Min>},
    {0x07110000, &LoadCollection<false>},
    {0x07120000, &LoadMerge},
    {0x07130000, &LoadCollection<false>},
    {0x07150000, &FirstValueByFlow},
    {0x07210000, &FirstAnswers<ECombine::Max>},
    {0x08000000, &LargestFlow},
    {0x08030000, &LargestFlow},
    {0x08040000, &LargestPipeReached},
    {0x08050000, &SmallestAdjacentPipe},
    {0x08060000, &SmallestAdjacentPipe},
    {0x080C0000, &SumFirstSkippingOrigin},
    {0x080D0000, &FirstConnectorAnswer},
    {0x08130000, &WeightedMean},
    {0x08140000, &WeightedMean},
    {0x08160000, &AllAnswers<ECombine::Max>},
    {0x09070000, &AllConnectorsYes},
    {0x09080000, &NetworkHasComponent<&IsProtectingReliefValve>},
    {0x09090000, &NetworkMaximum},
    {0x090A0000, &NetworkMaximum},
    {0x090D0000, &FixtureUnitMerge},
    {0x090E0000, &LoadCollection<true>},
    {0x0A000000, &FirstTemperature},
    {0x0A010000, &NetworkExtreme<true, true>},
    {0x0A020000, &NetworkExtreme<false, true>},
    {0x0A040000, &FirstAnswers<ECombine::Min>},
    {0x0B000000, &LargestFlow},
    {0x0B010000, &LargestFlow},
    {0x0B020000, &LargestFlow},
    {0x0B060000, &LargestFlow},
    {0x0B080000, &LargestPipeReached},
    {0x0B090000, &SmallestAdjacentPipe},
    {0x0B0A0000, &SmallestAdjacentPipe},
    {0x0B120000, &SystemContent},
    {0x0B130000, &SystemContent},
    {0x0B140000, &FirstConnectorAnswer},
    {0x0B150000, &FirstConnectorAnswer},
    {0x0C030000, &FixtureUnitMerge},
    {0x0D020000, &LargestPipeReached},
    {0x0D030000, &SmallestAdjacentPipe},
    {0x0D040000, &LargestDrainPipeReached},
    {0x0D050000, &LengthAlongVents},
    {0x0D060000, &FirstConnectorAnswer},
    {0x0E050000, &LoadCollection<false>},
    {0x0E060000, &LoadCollection<false>},
    {0x0E070000, &LoadMerge},
    {0x0F000000, &NetworkText},
    {0x0F010000, &LargestPipeReached},
    {0x0F020000, &SmallestAdjacentPipe},
    {0x0F030000, &FirstConnectorAnswer},
    {0x0F040000, &FirstConnectorAnswer},
    {0x10050000, &LoadCollection<false>},
    {0x10060000, &LoadCollection<false>},
    {0x10070000, &LoadMerge},
    {0x11000000, &NetworkText},
    {0x11010000, &LargestPipeReached},
    {0x11020000, &SmallestAdjacentPipe},
    {0x11030000, &FirstConnectorAnswer},
    {0x11040000, &FirstConnectorAnswer},
    {0x13000000, &LoadCollection<false>},
    {0x13010000, &LargestFlow},
    {0x14000000, &LargestPipeReached},
    {0x14010000, &FirstConnectorAnswer},
    {0x14020000, &FirstConnectorAnswer},
};

static_assert(std::is_sorted(std::begin(kDirect), std::end(kDirect),
                             [](const SDirectRow& a, const SDirectRow& b) { return a.code < b.code; }));
static_assert(std::is_sorted(std::begin(kGraph), std::end(kGraph),
                             [](const SGraphRow& a, const SGraphRow& b) { return a.code < b.code; }));

template <class ROW, size_t N>
const ROW* FindRow(const ROW (&rows)[N], DWORD code)
{
    const auto it = std::lower_bound(std::begin(rows), std::end(rows), code,
                                     [](const ROW& row, DWORD c) { return row.code < c; });
    return it != std::end(rows) && it->code == code ? it : nullptr;
}

}  // namespace

DirectRule FindDirect(DWORD code)
{
    const SDirectRow* row = FindRow(kDirect, code);
    return row ? row->rule : nullptr;
}

GraphRule FindGraph(DWORD code)
{
    const SGraphRow* row = FindRow(kGraph, code);
    return row ? row->rule : nullptr;
}

}  // namespace UpdateRules
