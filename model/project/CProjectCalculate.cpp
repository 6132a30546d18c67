// The project calculation: every object's passes in a fixed order over the
// object arrays, the settling of the update queue between them, and the
// user's way out (Escape, or a right click confirmed) between any two steps.
// The cancel is polled through the host; nothing here runs an event loop, so
// no command can reach the model in the middle of a calculation.
#include "model/project/CProject.h"

#include "model/project/CCalculationHooks.h"
#include "model/update/CUpdateInfo.h"
#include "model/project/ProjectObjectTypes.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kCancelQuestion = "Would you like to cancel calculations?";
constexpr const char* kSwitchedToManual =
    "Project calculations cancelled. Switching to manual calculation.\n\nPress F9 to manually calculate.\nPress "
    "Shift-F9 to enable automatic calculations.";
constexpr const char* kSelectionIncomplete =
    "Since project calculations were cancelled before completion,\nEquipment selection will not be completed.";

// How each kind of valve finds what it serves: its type code, the option
// bits of which any asks for the link, the ports searched from (-1: none),
// and whether it looks for its serving pump or allows several items of
// equipment (the one whose identification sorts first is taken).
struct SValveLink {
    WORD type;
    DWORD options;
    int ports[3];
    bool servingPump;
    bool severalAllowed;
};

constexpr SValveLink kValveLinks[] = {
    {0x102A, 0x02 | 0x04, {0, 1, -1}, false, false},  // control valve, 2-way
    {0x103A, 0x02 | 0x04, {0, 1, 2}, false, false},   // control valve, 3-way (second option byte)
    {0x109A, 0x02 | 0x04, {0, 1, -1}, false, false},  // control valve, pressure independent
    {0x1029, 0x02, {0, 1, -1}, false, false},         // balancing valve
    {0x102C, 0x02, {0, 1, -1}, true, false},          // multiple-purpose valve
    {0x1068, 0x04, {0, 1, -1}, false, true},          // Vestra mixing block
};

// The pump option that asks for the served equipment.
constexpr DWORD kPumpLinksServedEquipment = 0x08;

// View hints sent after a calculation.
constexpr int kHintDropMarks = 7;
constexpr int kHintRedraw = 0;

}  // namespace

BOOL CProject::CheckCancelCalculation()
{
    const int input = m_pHost ? m_pHost->PollCalculationInput() : IProjectHost::kCalcInputNone;
    bool cancel = input == IProjectHost::kCalcInputEscape;
    if (input == IProjectHost::kCalcInputRightClick)
        cancel = AfxMessageBox(kCancelQuestion, MB_YESNOCANCEL) == IDYES;
    if (!cancel)
        return FALSE;
    m_bCalculationPending = 1;
    if (IsManualCalculation())
        return TRUE;
    SetManualCalculation(TRUE);
    SetModifiedFlag();
    ShowMessage(kSwitchedToManual);
    return TRUE;
}

BOOL CProject::ResetAndComputeFlowSplits()
{
    // Counts are read afresh at every step: an object may add or remove others.
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i) {
        if (CComponent* c = m_ComponentArray.GetAt(i))
            c->ResetFlowSplit();
        if (CheckCancelCalculation())
            return TRUE;
    }
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i) {
        if (CComponent* c = m_ComponentArray.GetAt(i))
            c->ComputeFlowSplit();
        if (CheckCancelCalculation())
            return TRUE;
    }
    return FALSE;
}

void CProject::LinkPumpsToServedEquipment()
{
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i) {
        CComponent* c = m_ComponentArray.GetAt(i);
        auto* link = dynamic_cast<IServedEquipmentLink*>(c);
        if (!link || !objtype::Is(c, objtype::Pump) || !(link->GetServedEquipmentOptions() & kPumpLinksServedEquipment))
            continue;
        for (int s = 0; s < GetScenarioCount(); ++s) {
            int point = -1;
            if (auto* served = dynamic_cast<CComponent*>(FindEquipmentServedByPump(s, c, &point))) {
                link->SetServedEquipment(served, point);
                break;
            }
        }
    }
}

void CProject::LinkValvesToServedEquipment()
{
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i) {
        CComponent* c = m_ComponentArray.GetAt(i);
        auto* link = dynamic_cast<IServedEquipmentLink*>(c);
        if (!link)
            continue;
        const WORD type = objtype::TypeOf(c);
        const auto row = std::find_if(std::begin(kValveLinks), std::end(kValveLinks),
                                      [type](const SValveLink& v) { return v.type == type; });
        if (row == std::end(kValveLinks) || !(link->GetServedEquipmentOptions() & row->options))
            continue;
        for (int s = 0; s < GetScenarioCount(); ++s) {
            CComponent* found = nullptr;
            int point = -1;
            if (row->servingPump)
                FindServingPump(s, found, c, row->ports[0], row->ports[1]);
            else
                FindServedEquipment(s, found, point, c, row->ports[0], row->ports[1], row->ports[2],
                                    row->severalAllowed);
            if (found) {
                link->SetServedEquipment(found, point);
                break;
            }
        }
    }
}

BOOL CProject::ResolveAirflowValveSides()
{
    constexpr WORD kValveControlAirflow = 0x1061;
    constexpr DWORD kAirSideCode = 0x021C0000;
    BOOL changed = FALSE;
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i) {
        CComponent* c = m_ComponentArray.GetAt(i);
        auto* valve = dynamic_cast<IAirflowValveSide*>(c);
        if (!valve || !objtype::Is(c, kValveControlAirflow) || valve->GetAirSide() != 0)
            continue;
        auto sideAt = [&](int point) {
            CUpdateInfo r(kAirSideCode, -1, c, point);
            BYTE side = 0;
            DWORD status = 0;
            r.AddResult(0, &side, &status);
            ProcessUpdate(r);
            return side;
        };
        const BYTE a = sideAt(0), b = sideAt(1);
        BYTE side = b == 0 || a == b ? a : a == 0 ? b : 2;
        if (side == 0)
            side = 2;
        valve->SetAirSide(side);
        changed = TRUE;
    }
    return changed;
}

void CProject::Calculate(BYTE force)
{
    // The arrays every pass walks, floor-plan objects before rooms.
    CObArray* const arrays[] = {&m_ComponentArray, &m_ConnectorArray, &m_FloorPlanWallArray, &m_FloorPlanObjArray,
                                &m_FloorPlanRoomArray};
    auto forEach = [&](auto&& step) {
        for (CObArray* array : arrays)
            for (INT_PTR i = 0; i < array->GetSize(); ++i) {
                if (auto* obj = static_cast<CProjectDispObj*>(array->GetAt(i)))
                    step(*obj);
                if (CheckCancelCalculation())
                    return true;
            }
        return false;
    };

    RefreshDerivedSettings();
    ClearUpdateQueue();
    RebuildFloorPlanRooms();
    if (!force && IsManualCalculation()) {
        RebuildConnectionGraph(FALSE);
        m_bCalculationPending = 1;
    } else {
        RebuildConnectionGraph(TRUE);
        bool cancelled = ResetAndComputeFlowSplits() != FALSE;
        if (!cancelled)
            cancelled = forEach([](CProjectDispObj& o) {
                o.PrepareCalculation();
                o.Calculate();
            });
        // Also after a cancel: the links only read the graph.
        LinkPumpsToServedEquipment();
        LinkValvesToServedEquipment();
        if (cancelled) {
            m_bCalculationPending = 1;
        } else {
            m_bCalculationPending = 0;
            ProcessUpdateQueue();
            forEach([](CProjectDispObj& o) {
                o.FinishCalculation();
                o.CalculateAndUpdateCostData();
            });
            RefreshAnnotationTexts();
        }
    }
    UpdatePageLayout(FALSE);
    ClearUpdateQueue();
    if (m_pDocument && m_pHost) {
        m_pHost->UpdateViews(kHintDropMarks);
        m_pHost->UpdateViews(kHintRedraw);
    }
}

void CProject::RecalculateIfPending()
{
    if (m_bCalculationPending)
        Calculate(1);
}

void CProject::SelectAllEquipment()
{
    CObArray items;
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i)
        if (CComponent* c = m_ComponentArray.GetAt(i)) {
            CObArray own;
            c->CollectEquipment(own);
            for (INT_PTR k = 0; k < own.GetSize(); ++k) {
                auto* e = static_cast<CEquipment*>(own.GetAt(k));
                if (e && !(e->GetEquipmentFlags() & CEquipment::Flag_NoManufacturer))
                    items.Add(e);
            }
        }
    for (INT_PTR i = 0; i < m_ConnectorArray.GetSize(); ++i)
        if (auto* e = dynamic_cast<CEquipment*>(m_ConnectorArray.GetAt(i)))
            if (!(e->GetEquipmentFlags() & CEquipment::Flag_NoManufacturer))
                items.Add(e);

    RecalculateIfPending();
    if (m_bCalculationPending) {
        ShowMessage(kSelectionIncomplete);
        return;
    }
    for (int pass = 0; pass < kMaxSelectionPasses; ++pass) {
        bool needed = false, selected = false;
        for (INT_PTR i = 0; i < items.GetSize(); ++i) {
            auto* e = static_cast<CEquipment*>(items.GetAt(i));
            if (!e->NeedsReselection())
                continue;
            needed = true;
            if (e->SelectAutomatically(1, FALSE))
                selected = true;
        }
        if (selected) {
            SetModifiedFlag();
            Calculate(1);
        }
        if (!needed)
            break;
    }
    if (m_pHost)
        m_pHost->UpdateViews(kHintRedraw);
}
