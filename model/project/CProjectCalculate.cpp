// The project calculation: every object's passes in a fixed order over the
// object arrays, the settling of the update queue between them, and the
// user's way out (Escape, or a right click confirmed) between any two steps.
// The cancel is polled through the host; nothing here runs an event loop, so
// no command can reach the model in the middle of a calculation.
#include "model/project/CProject.h"

#include "platform/Prompt.h"

namespace {

constexpr const char* kCancelQuestion = "Would you like to cancel calculations?";
constexpr const char* kSwitchedToManual =
    "Project calculations cancelled. Switching to manual calculation.\n\nPress F9 to manually calculate.\nPress "
    "Shift-F9 to enable automatic calculations.";
constexpr const char* kSelectionIncomplete =
    "Since project calculations were cancelled before completion,\nEquipment selection will not be completed.";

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
