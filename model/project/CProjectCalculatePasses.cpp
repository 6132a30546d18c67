// The network path passes of a calculation: results that need whole paths
// through a network (the head a hydronic pump must make, the pressure drop to
// the farthest domestic outlet, the static pressure a fan works against, the
// back pressure in a steam line, the flow reaching a drip trap). The
// components keep one path record per scenario and hand it out for the
// pass's update code; a pass gathers every record of the project and drives
// them through their steps in lock step, so that records of one scenario can
// take over each other's paths before they compute their results. Each pass clears its bit of the pass flags first and
// reports TRUE when the user cancelled.
#include "model/project/CProject.h"

#include "model/paths/CAirSPInfoDownstream.h"
#include "model/paths/CAirSPInfoFan.h"
#include "model/paths/CDomesticPressureDropInfo.h"
#include "model/paths/CHydronicHeadInfo.h"
#include "model/paths/CSteamPathInfo.h"

namespace {

BOOL PollProjectCancel(void* project) { return static_cast<CProject*>(project)->CheckCancelCalculation(); }

}  // namespace

template <class RECORD, class VISIT>
BOOL CProject::GatherPathRecords(DWORD bit, DWORD code, VISIT&& visit)
{
    m_CalcPassFlags &= ~bit;
    // Counts are read afresh: a component asked for its record may not
    // change the graph, but nothing here relies on that.
    for (int node = 0; node < GetConnectInfoCount(); ++node) {
        auto* component = dynamic_cast<CComponent*>(GetConnectInfoComponent(node | kComponentEnd));
        if (!component)
            continue;
        const int point = GetConnectInfoOwnerIndex(node | kComponentEnd);
        for (int scenario = 0; scenario < GetScenarioCount(); ++scenario) {
            RECORD* record = nullptr;
            component->QueryValue(&record, code, scenario, point);
            if (record)
                visit(*record);
            if (CheckCancelCalculation())
                return TRUE;
        }
    }
    return FALSE;
}

BOOL CProject::CalculateHydronicHeadPaths()
{
    CHydronicHeadInfoArray list;
    // A record traces its paths once; the traced flag keeps it in the list
    // once although its pump answers at both connections and every scenario.
    const BOOL cancelled = GatherPathRecords<CHydronicHeadInfo>(0x1, 0x06150000, [&](CHydronicHeadInfo& r) {
        if (r.IsBuilt())
            return;
        list.Add(&r);
        r.BuildPaths();
    });
    if (cancelled || list.IsEmpty())
        return cancelled;
    return RunHydronicHeadPasses(list, &PollProjectCancel, this);
}

BOOL CProject::CalculateDomesticPressureDropPaths()
{
    CDomesticPressureDropInfoArray list;
    const BOOL cancelled =
        GatherPathRecords<CDomesticPressureDropInfo>(0x2, 0x0B180000, [&](CDomesticPressureDropInfo& r) {
            if (r.IsBuilt())
                return;
            list.Add(&r);
            r.BuildPaths();
        });
    if (cancelled || list.IsEmpty())
        return cancelled;
    return RunDomesticPressureDropPasses(list, &PollProjectCancel, this);
}

BOOL CProject::CalculateFanStaticPressurePaths()
{
    CAirSPInfoFanArray list;
    const BOOL cancelled = GatherPathRecords<CAirSPInfoFan>(0x10, 0x02390000, [&](CAirSPInfoFan& r) {
        if (r.m_bTraced)
            return;
        list.Add(&r);
        r.TracePaths();
    });
    if (cancelled || list.IsEmpty())
        return cancelled;
    // Lock step: every record drops its repeated paths before any takes over
    // another's, and all have merged before the first sums its losses.
    const INT_PTR n = list.GetSize();
    for (int phase = 0; phase < 3; ++phase)
        for (INT_PTR i = 0; i < n; ++i) {
            CAirSPInfoFan& r = *list[i];
            if (phase == 0) {
                r.RemoveDuplicatePaths();
            } else if (phase == 1) {
                if (!r.m_bDone)
                    for (INT_PTR j = 0; j < n; ++j)
                        if (j != i && list[j]->m_bDone && list[j]->m_nScenario == r.m_nScenario)
                            r.MergePaths(*list[j]);
                r.RemoveDuplicatePaths();
            } else {
                r.FinishPaths();
            }
            if (CheckCancelCalculation())
                return TRUE;
        }
    return FALSE;
}

BOOL CProject::CalculateDownstreamStaticPressurePaths()
{
    CAirSPInfoDownstreamArray list;
    const BOOL cancelled =
        GatherPathRecords<CAirSPInfoDownstream>(0x20, 0x023A0000, [&](CAirSPInfoDownstream& r) {
            if (r.m_bTraced)
                return;
            list.Add(&r);
            r.TracePaths();
        });
    if (cancelled || list.IsEmpty())
        return cancelled;
    const INT_PTR n = list.GetSize();
    for (int phase = 0; phase < 2; ++phase)
        for (INT_PTR i = 0; i < n; ++i) {
            if (phase == 0)
                list[i]->RemoveDuplicatePaths();
            else
                list[i]->FinishPaths();
            if (CheckCancelCalculation())
                return TRUE;
        }
    return FALSE;
}

BOOL CProject::CalculateSteamBackPressurePaths()
{
    // Each record builds and evaluates its paths at once; a traced record
    // ignores a second call.
    return GatherPathRecords<CSteamBackPressureInfo>(0x100, 0x08170000,
                                                     [](CSteamBackPressureInfo& r) { r.BuildPaths(); });
}

BOOL CProject::CalculateSteamDripTrapFlowPaths()
{
    CSteamDripTrapFlowInfoArray list;
    const BOOL cancelled = GatherPathRecords<CSteamDripTrapFlowInfo>(0x200, 0x08180000, [&](CSteamDripTrapFlowInfo& r) {
        if (r.IsBuilt())
            return;
        list.Add(&r);
        r.BuildPaths();
    });
    if (cancelled || list.IsEmpty())
        return cancelled;
    // Lock step: every record trims before any takes over another's paths,
    // and all have merged before the first computes its flow.
    const INT_PTR n = list.GetSize();
    for (int phase = 0; phase < 3; ++phase)
        for (INT_PTR i = 0; i < n; ++i) {
            CSteamDripTrapFlowInfo& r = *list[i];
            if (phase == 0) {
                r.TrimToSteamPipe();
            } else if (phase == 1) {
                for (INT_PTR j = 0; j < n; ++j)
                    if (j != i && list[j]->GetScenario() == r.GetScenario())
                        r.TrimSharedTails(*list[j]);
                r.RemoveDuplicatePaths();
            } else {
                r.Compute();
            }
            if (CheckCancelCalculation())
                return TRUE;
        }
    return FALSE;
}

BOOL CProject::RunCalculationPass(DWORD bit)
{
    switch (bit) {
    case 0x1: return CalculateHydronicHeadPaths();
    case 0x2: return CalculateDomesticPressureDropPaths();
    case 0x10: return CalculateFanStaticPressurePaths();
    case 0x20: return CalculateDownstreamStaticPressurePaths();
    case 0x100: return CalculateSteamBackPressurePaths();
    case 0x200: return CalculateSteamDripTrapFlowPaths();
    default: return CalculatePipeUnits(bit);
    }
}
