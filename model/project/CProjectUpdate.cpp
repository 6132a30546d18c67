// The update dispatcher: how a component gets a result that other objects of
// its system hold. A record's code either has a direct rule, computed from
// the record's sources and the project's settings, or a walk rule that
// follows the connection graph from the record's target and asks the objects
// it meets. Both kinds of rule are rows of tables keyed by code; a code in
// neither table runs no rule and answers its default with status 1.
#include "model/project/CProject.h"

#include "model/connectors/CConnector.h"
#include "model/project/CProjectUpdateRules.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/UpdateCodeTable.h"
#include "model/values/CFluid.h"

#include <algorithm>
#include <iterator>

namespace {

// ---- direct rules ------------------------------------------------------------------------------

using DirectRule = void (*)(CProject& p, CUpdateInfo& r);

// The supplies of the project settings answered as they are.
template <int N>
void EquipmentSupply(CProject& p, CUpdateInfo& r)
{
    r.SetVoltPhase(0, p.m_EquipmentSupply[N]);
    r.SetStatus(0, UPDSTAT_Answered);
}

void LargeMotorSupply(CProject& p, CUpdateInfo& r)
{
    r.SetVoltPhase(0, p.m_LargeMotorSupply);
    r.SetStatus(0, UPDSTAT_Answered);
}

void SmallMotorSupply(CProject& p, CUpdateInfo& r)
{
    r.SetVoltPhase(0, p.m_SmallMotorSupply);
    r.SetStatus(0, UPDSTAT_Answered);
}

constexpr DWORD kLargeMotorSupplyCode = 0x00070000;
constexpr DWORD kSmallMotorSupplyCode = 0x00080000;

// A motor at or above the large-motor minimum size runs on the large-motor
// supply. A host component the motor sits in may give its own supply; hosts
// are asked outward until one answers or says stop.
void MotorSupplyBySize(CProject& p, CUpdateInfo& r)
{
    const double size = r.GetSourceDouble(0);
    const DWORD sizeStatus = r.GetSourceStatus(0);
    const bool large = size >= p.m_dLargeMotorMinimumSize;
    const DWORD code = large ? kLargeMotorSupplyCode : kSmallMotorSupplyCode;
    // Hosts form a tree; the bound ends a cycle that damaged data could make.
    int guard = p.GetObjectCount() + 1;
    for (CProjectDispObj* h = r.m_pObject ? p.GetPhysicalHost(r.m_pObject) : nullptr; h && guard-- > 0;
         h = p.GetPhysicalHost(h)) {
        auto* host = dynamic_cast<CComponent*>(h);
        if (!host)
            continue;
        CVoltPhase supply;
        const int answer = host->QueryValue(&supply, code, r.m_nScenario, -1);
        if (answer == UPDSTAT_Stop)
            break;
        if (answer == UPDSTAT_NotAnswered)
            continue;
        r.SetVoltPhase(0, supply);
        r.SetStatus(0, sizeStatus | static_cast<DWORD>(answer));
        return;
    }
    r.SetVoltPhase(0, large ? p.m_LargeMotorSupply : p.m_SmallMotorSupply);
    r.SetStatus(0, sizeStatus | UPDSTAT_Answered);
}

// Fluid properties at a temperature: source 0 the fluid, source 1 the
// temperature (F).
const CFluid* SourceFluid(const CUpdateInfo& r) { return static_cast<const CFluid*>(r.GetSourcePointer(0)); }

DWORD FluidStatus(const CUpdateInfo& r) { return r.GetSourceStatus(0) | r.GetSourceStatus(1) | UPDSTAT_Answered; }

// Gallons per cubic foot.
constexpr double kGallonsPerCubicFoot = 7.48051948051948;

// Btu/h per gpm and F: density x specific heat x 60 min/h / gal per ft3.
void FluidHeatFactor(CProject&, CUpdateInfo& r)
{
    if (const CFluid* f = SourceFluid(r)) {
        const double t = r.GetSourceDouble(1);
        const double density = f->GetDensity(t), cp = f->GetSpecificHeat(t);
        if (density > 0.0 && cp > 0.0)
            r.SetDouble(0, density * cp * 60.0 / kGallonsPerCubicFoot);
    }
    r.SetStatus(0, FluidStatus(r));
}

void FluidSpecificHeat(CProject&, CUpdateInfo& r)
{
    if (const CFluid* f = SourceFluid(r))
        r.SetDouble(0, f->GetSpecificHeat(r.GetSourceDouble(1)));
    r.SetStatus(0, FluidStatus(r));
}

void FluidDensity(CProject&, CUpdateInfo& r)
{
    if (const CFluid* f = SourceFluid(r))
        r.SetDouble(0, f->GetDensity(r.GetSourceDouble(1)));
    r.SetStatus(0, FluidStatus(r));
}

void FluidSpecificVolume(CProject&, CUpdateInfo& r)
{
    if (const CFluid* f = SourceFluid(r))
        r.SetDouble(0, f->GetSpecificVolume(r.GetSourceDouble(1)));
    r.SetStatus(0, FluidStatus(r));
}

void FluidSpecificGravity(CProject& p, CUpdateInfo& r)
{
    if (const CFluid* f = SourceFluid(r))
        if (p.m_dWaterDensity > 0.0)
            r.SetDouble(0, f->GetDensity(r.GetSourceDouble(1)) / p.m_dWaterDensity);
    r.SetStatus(0, FluidStatus(r));
}

struct SDirectRow {
    DWORD code;
    DirectRule rule;
};

// Ascending by code.
constexpr SDirectRow kDirectRules[] = {
    {0x00060000, &MotorSupplyBySize},
    {0x00070000, &LargeMotorSupply},
    {0x00080000, &SmallMotorSupply},
    {0x00090000, &EquipmentSupply<0>},  // energy recovery, air-to-air
    {0x000A0000, &EquipmentSupply<1>},  // fan coil
    {0x000B0000, &EquipmentSupply<2>},  // heat pump, fluid-to-air
    {0x000C0000, &EquipmentSupply<3>},  // indoor unit, VRF
    {0x000D0000, &EquipmentSupply<4>},  // terminal unit, single duct, electric coil
    {0x000E0000, &EquipmentSupply<5>},  // terminal unit, fan powered, no electric coil
    {0x000F0000, &EquipmentSupply<6>},  // terminal unit, fan powered, electric coil
    {0x00100000, &EquipmentSupply<7>},  // terminal unit, fan powered, DOA
    {0x00110000, &EquipmentSupply<8>},  // unit heater
    {0x05040000, &FluidHeatFactor},
    {0x05050000, &FluidSpecificHeat},
    {0x05060000, &FluidDensity},
    {0x05070000, &FluidSpecificVolume},
    {0x05080000, &FluidSpecificGravity},
};

// ---- walk rules -------------------------------------------------------------------------------

enum class EWalk {
    FirstAnswer,         // the first answer, with the re-run check in traced mode
    FirstAnswerNoCheck,  // the first answer, taken as it is
    FirstAnswerByFlow,   // the first answer along connectors of one settled direction
    SumFirst,            // the sum of the first answers of every branch, re-run check
    SumFirstNoCheck,     // the same without the re-run check
    MaxFirst,            // the largest first answer of every branch, re-run check
    MinFirst,            // the smallest first answer of every branch
};

struct SWalkRow {
    DWORD code;
    EWalk rule;
    int filters;  // continuation filters of the branch step
    BOOL teeMode;
};

constexpr int kFilters = 3;  // the usual continuation: dual points and points without flow

// Ascending by code. The codes whose rule is one of the plain walks; the
// codes with rules of their own join as their media are built.
constexpr SWalkRow kWalkRules[] = {
    {0x00140000, EWalk::FirstAnswerNoCheck, 0, TRUE},  // usage of the unit a branch unit serves
    {0x02010000, EWalk::SumFirst, kFilters, FALSE},
    {0x02020000, EWalk::SumFirst, kFilters, FALSE},
    {0x020B0000, EWalk::SumFirst, kFilters, FALSE},
    {0x020D0000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x020E0000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x020F0000, EWalk::SumFirst, kFilters, FALSE},
    {0x02100000, EWalk::SumFirst, kFilters, FALSE},
    {0x02110000, EWalk::SumFirst, kFilters, FALSE},
    {0x02130000, EWalk::SumFirst, kFilters, FALSE},
    {0x02140000, EWalk::SumFirst, kFilters, FALSE},
    {0x02150000, EWalk::SumFirst, kFilters, FALSE},
    {0x02160000, EWalk::SumFirst, kFilters, FALSE},
    {0x02190000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x021A0000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x021B0000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x021C0000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x021D0000, EWalk::FirstAnswerNoCheck, kFilters, FALSE},
    {0x021E0000, EWalk::FirstAnswerNoCheck, kFilters, FALSE},
    {0x03020000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x030A0000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x030B0000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x06020000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x06030000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x06140000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x07080000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x07090000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x070C0000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x070F0000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x07100000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x07140000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x08010000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x08020000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x08150000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x09040000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x09050000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x09060000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x090B0000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x090C0000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x0A030000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x0B040000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x0B050000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x0B070000, EWalk::MaxFirst, kFilters, FALSE},
    {0x0B190000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x0C000000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x0C010000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x0C020000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x0D000000, EWalk::MaxFirst, kFilters, FALSE},
    {0x0D010000, EWalk::MaxFirst, kFilters, FALSE},
    {0x0E020000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x0E030000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x0E040000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x10020000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x10030000, EWalk::FirstAnswer, kFilters, FALSE},
    {0x10040000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x12020000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x12030000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x13020000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
    {0x13030000, EWalk::FirstAnswerByFlow, kFilters, FALSE},
};

bool IsFirstAnswerRule(EWalk rule)
{
    return rule == EWalk::FirstAnswer || rule == EWalk::FirstAnswerNoCheck || rule == EWalk::FirstAnswerByFlow;
}

static_assert(std::is_sorted(std::begin(kDirectRules), std::end(kDirectRules),
                             [](const SDirectRow& a, const SDirectRow& b) { return a.code < b.code; }));
static_assert(std::is_sorted(std::begin(kWalkRules), std::end(kWalkRules),
                             [](const SWalkRow& a, const SWalkRow& b) { return a.code < b.code; }));

template <class ROW, size_t N>
const ROW* FindRow(const ROW (&rows)[N], DWORD code)
{
    const auto it = std::lower_bound(std::begin(rows), std::end(rows), code,
                                     [](const ROW& row, DWORD c) { return row.code < c; });
    return it != std::end(rows) && it->code == code ? it : nullptr;
}

}  // namespace

void CProject::ProcessUpdate(CUpdateInfo& r)
{
    r.PropagateStatus();
    if (const SDirectRow* direct = FindRow(kDirectRules, r.m_nCode)) {
        direct->rule(*this, r);
        return;
    }
    if (UpdateRules::DirectRule direct = UpdateRules::FindDirect(r.m_nCode)) {
        direct(*this, r);
        return;
    }

    // The start of the walk: the nodes of the target's connect points (or of
    // the whole object), found once and kept for reruns.
    const bool fromConnector = r.m_pConnector != nullptr;
    auto gather = [this](CMyArray<int>& nodes, CProjectDispObj* object, const CMyArray<int>& points) {
        if (!nodes.IsEmpty() || !object)
            return;
        if (points.IsEmpty()) {
            FindConnectInfoAll(nodes, object, -1);
            return;
        }
        for (INT_PTR i = 0; i < points.GetSize(); ++i) {
            CMyArray<int> found;
            FindConnectInfoAll(found, object, points[i]);
            nodes.Append(found);
        }
    };
    gather(r.m_StartNodes, r.m_pObject, r.m_Points);
    CMyArray<int> path;
    const int end = fromConnector ? kConnectorEnd : kComponentEnd;
    for (INT_PTR i = 0; i < r.m_StartNodes.GetSize(); ++i)
        path.Add(r.m_StartNodes[i] | end);
    if (r.m_pObject2 && !r.m_Points2.IsEmpty()) {
        gather(r.m_StartNodes2, r.m_pObject2, r.m_Points2);
        for (INT_PTR i = 0; i < r.m_StartNodes2.GetSize(); ++i)
            path.Add(r.m_StartNodes2[i] | end);
    }
    const int starts = static_cast<int>(path.GetSize());

    if (const SWalkRow* walk = FindRow(kWalkRules, r.m_nCode))
        RunWalkRule(r, path, starts, walk->rule == EWalk::FirstAnswer        ? 0
                                     : walk->rule == EWalk::FirstAnswerNoCheck ? 1
                                     : walk->rule == EWalk::FirstAnswerByFlow  ? 2
                                     : walk->rule == EWalk::SumFirst           ? 3
                                     : walk->rule == EWalk::SumFirstNoCheck    ? 4
                                     : walk->rule == EWalk::MaxFirst           ? 5
                                                                               : 6,
                    walk->filters, walk->teeMode);
    else if (UpdateRules::GraphRule rule = UpdateRules::FindGraph(r.m_nCode))
        rule(*this, r, path, starts);
    // Results nobody answered say so.
    r.SetDefaultStatus(UPDSTAT_NotAnswered);
}

// The walk of the plain rules over the path from its start elements.
void CProject::RunWalkRule(CUpdateInfo& r, CMyArray<int>& path, int starts, int ruleIndex, int filters, BOOL teeMode)
{
    const auto rule = static_cast<EWalk>(ruleIndex);
    const bool first = IsFirstAnswerRule(rule);
    const bool check = rule == EWalk::FirstAnswer || rule == EWalk::FirstAnswerByFlow || rule == EWalk::SumFirst
                       || rule == EWalk::MaxFirst;
    const bool traced = (r.m_nFlags & UPDFLAG_InProgress) != 0;
    const UpdateCodeRow* row = FindUpdateCode(r.m_nCode);
    const UpdateValue valueType = row ? row->m_value : UpdateValue::RecordNoDefault;

    // The step answers -1, -2 or an index, not a count: what it appended is
    // told by the path's length.
    const INT_PTR before = path.GetSize();
    for (int i = 0; i < starts; ++i)
        AdvancePath(path, i);
    if (path.GetSize() == before && r.m_Children.IsEmpty()) {
        // A target without connections answers its default.
        r.SetStatus(0, UPDSTAT_Answered);
        return;
    }
    if (!first)
        r.SetDouble(0, rule == EWalk::SumFirst || rule == EWalk::SumFirstNoCheck ? 0.0 : r.GetDouble(0));
    bool anyAnswer = false;

    for (int i = starts; i < path.GetSize(); ++i) {
        const int element = path[i];
        // Answers are asked into a local of the code's type and taken only
        // when accepted, so that an answer sent back for a rerun leaves the
        // result as it was; records of other types are asked in place.
        double local = 0.0;
        BYTE localByte = 0;
        int localInt = 0;
        void* into = &local;
        if (first) {
            // Each slot is read as the type it holds: reading a byte result
            // as a double would read past it.
            if (valueType == UpdateValue::Double)
                local = r.GetDouble(0);
            else if (valueType == UpdateValue::Byte)
                localByte = r.GetByte(0);
            else if (valueType == UpdateValue::Int)
                localInt = r.GetInt(0);
            into = valueType == UpdateValue::Double ? static_cast<void*>(&local)
                   : valueType == UpdateValue::Byte ? static_cast<void*>(&localByte)
                   : valueType == UpdateValue::Int  ? static_cast<void*>(&localInt)
                                                    : r.GetResultPointer(0);
        }
        int answer = UPDSTAT_NotAnswered;
        if (element & kComponentEnd) {
            if (auto* c = dynamic_cast<CComponent*>(GetConnectInfoComponent(element)))
                answer = c->QueryValue(into, r.m_nCode, r.m_nScenario, GetConnectInfoOwnerIndex(element));
        } else if (element & kConnectorEnd) {
            const CConnectInfo* node = GetConnectInfo(element);
            if (auto* k = dynamic_cast<CConnector*>(GetConnectInfoConnector(element)))
                answer = k->QueryValue(into, r.m_nCode, r.m_nScenario, node ? node->m_pOwner : nullptr,
                                       node ? node->m_connectionIndex : -1);
        }
        if (answer == UPDSTAT_Stop)
            continue;
        if (answer == UPDSTAT_NotAnswered) {
            if (rule == EWalk::FirstAnswerByFlow && (element & kConnectorEnd)) {
                // Only connectors with one settled direction lead on.
                const BYTE kind = FlowKind(element & kNodeIndexMask, r.m_nScenario);
                if (kind == 0 || kind == 3 || kind == 4)
                    continue;
            }
            AdvancePathAtBranch(path, i, r.m_nScenario, filters, teeMode);
            continue;
        }
        if (check && r.MarkIncomplete(static_cast<DWORD>(answer)))
            return;  // an unsettled answer: the record runs again later
        if (rule == EWalk::FirstAnswerByFlow && traced) {
            // In traced mode the walk only looks for unsettled objects.
            AdvancePathAtBranch(path, i, r.m_nScenario, filters, teeMode);
            continue;
        }
        r.AddNumber(element);
        if (first) {
            if (valueType == UpdateValue::Double)
                r.SetDouble(0, local);
            else if (valueType == UpdateValue::Byte)
                r.SetByte(0, localByte);
            else if (valueType == UpdateValue::Int)
                r.SetInt(0, localInt);
            r.SetStatus(0, static_cast<DWORD>(answer));
            break;
        }
        switch (rule) {
        case EWalk::SumFirst:
        case EWalk::SumFirstNoCheck:
            r.AddToDouble(0, local);
            break;
        case EWalk::MaxFirst:
            // From the code's default (0 for most).
            r.SetDouble(0, std::max(r.GetDouble(0), local));
            break;
        case EWalk::MinFirst:
            r.SetDouble(0, anyAnswer ? std::min(r.GetDouble(0), local) : local);
            break;
        default:
            break;
        }
        anyAnswer = true;
        r.AddStatus(0, static_cast<DWORD>(answer));
        // The branch ends at its first answer; the walk goes on elsewhere.
    }
    if (rule == EWalk::FirstAnswerByFlow)
        r.SetDefaultStatus(UPDSTAT_Default);
}
