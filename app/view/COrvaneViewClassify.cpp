// COrvaneView: classifying equipment, showing control points and associated
// equipment, swapping two components, and the system wizard commands.
#include "app/view/COrvaneView.h"

#include "app/view/CViewDocument.h"
#include "model/component/CComponent.h"
#include "model/connectors/CConnector.h"
#include "model/display/CConnectPoint.h"
#include "model/equipment/CEquipment.h"
#include "model/project/CProject.h"
#include "model/undo/CUndoModify.h"
#include "platform/Prompt.h"

#include <vector>

namespace {

// The installation status each Classification entry sets (51594 to 51599
// have none).
int StatusOfClassification(UINT id)
{
    switch (id) {
    case 51590: return 0;  // existing to remain
    case 51591: return 3;  // existing to be demolished
    case 51592: return 1;  // new
    case 51593: return 2;  // future
    default: return -1;
    }
}

// The components whose control points the user may show or hide.
bool HasControlPointSwitch(CProjectDispObj* obj)
{
    auto* component = dynamic_cast<CComponent*>(obj);
    return component && component->IsDeletable() && component->ControlPointsAllowed() && !component->IsViewportCopy();
}

}  // namespace

void COrvaneView::OnClassification(UINT id)
{
    CProject* p = GetProject();
    const int status = StatusOfClassification(id);
    if (!p || !p->IsEditable() || status < 0)
        return;
    p->StartNewUndoLevel();
    CProjectDispObjArray list;
    for (CProjectDispObj* obj : m_Selection) {
        if (!obj->IsDeletable() || !dynamic_cast<CEquipment*>(obj))
            continue;
        // A part is classified through its owner, a viewport copy through
        // the line it copies.
        if (auto* component = dynamic_cast<CComponent*>(obj); component && component->GetOwner())
            obj = component->GetOwner();
        else if (auto* connector = dynamic_cast<CConnector*>(obj); connector && connector->IsViewportCopy() && connector->GetMaster())
            obj = connector->GetMaster();
        list.Add(obj);
    }
    for (CProjectDispObj* obj : list) {
        auto* equipment = dynamic_cast<CEquipment*>(obj);
        if (!equipment)
            continue;
        if (auto* connector = dynamic_cast<CConnector*>(obj))
            p->AddUndoItem(new CUndoConnectorModify(connector));
        else if (dynamic_cast<CComponent*>(obj))
            obj->PushUndoModify();
        equipment->SetInstallationStatus(static_cast<BYTE>(status));
        obj->SetModified();
        InvalidateObject(obj);
    }
    p->SetModifiedFlag();
}

void COrvaneView::OnShowControlPoints()
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return;
    const bool fromSelection = m_Selection.GetSize() > 0;
    if (fromSelection)
        p->StartNewUndoLevel();
    std::vector<CComponent*> candidates;
    bool anyShown = false;
    for (CProjectDispObj* obj : fromSelection ? m_Selection : m_InsertObjects)
        if (HasControlPointSwitch(obj)) {
            auto* component = static_cast<CComponent*>(obj);
            candidates.push_back(component);
            anyShown = anyShown || component->ShowsControlPoints();
        }
    if (candidates.empty())
        return;
    for (CComponent* component : candidates) {
        InvalidateObject(component);
        component->PushUndoModify();
        component->SetShowControlPoints(!anyShown);
        component->OnChanged();
        InvalidateObject(component);
    }
    p->SetModifiedFlag();
}

void COrvaneView::OnShowAssociatedEquipment()
{
    if (m_HighlightedObjects.GetSize() > 0) {
        OnUpdate(nullptr, HintClearHighlights, nullptr);
        OnUpdate(nullptr, HintRedrawAll, nullptr);
    }
    for (CProjectDispObj* obj : m_Selection) {
        if (!obj->IsDeletable())
            continue;
        CObArray associated;
        obj->GetAssociatedObjects(associated);
        for (CObject* o : associated)
            if (auto* d = dynamic_cast<CProjectDispObj*>(o))
                m_HighlightedObjects.Add(d);
    }
    OnUpdate(nullptr, HintRedrawAll, nullptr);
}

void COrvaneView::OnSwapComponents()
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return;
    p->StartNewUndoLevel();
    CComponent* ab[2] = {nullptr, nullptr};
    int found = 0;
    for (CProjectDispObj* obj : m_Selection) {
        auto* component = dynamic_cast<CComponent*>(obj);
        if (!component || !component->IsDeletable())
            continue;
        // A third component leaves the choice open: nothing is swapped.
        if (found == 2)
            return;
        ab[found++] = component;
    }
    if (found != 2)
        return;
    CComponent* a = ab[0];
    CComponent* b = ab[1];
    std::vector<std::pair<int, int>> pairs;
    if (!MatchConnectPoints(a, b, pairs)) {
        AfxMessageBox("The two components don't have matching connections.", MB_OK);
        return;
    }
    // Both targets are taken before either component moves.
    InvalidateObject(a);
    InvalidateObject(b);
    a->PushUndoModify();
    b->PushUndoModify();
    p->SuspendRoutes();
    if (!pairs.empty()) {
        const CPointD whereB = b->GetConnectPointLocation(pairs[0].second);
        const CPointD whereA = a->GetConnectPointLocation(pairs[0].first);
        a->MoveConnectPointTo(pairs[0].first, whereB, FALSE);
        b->MoveConnectPointTo(pairs[0].second, whereA, FALSE);
    } else {
        const CPointD pa = a->GetPosition(), pb = b->GetPosition();
        a->MoveTo(pb);
        b->MoveTo(pa);
    }
    // The lines at each pair change sides; both are looked up first.
    std::vector<std::pair<CConnector*, CConnector*>> lines;
    for (const auto& [ia, ib] : pairs) {
        CObArray atA, atB;
        p->GetConnectorsAt(atA, a, ia);
        p->GetConnectorsAt(atB, b, ib);
        lines.emplace_back(atA.GetSize() == 1 ? dynamic_cast<CConnector*>(atA[0]) : nullptr,
                           atB.GetSize() == 1 ? dynamic_cast<CConnector*>(atB[0]) : nullptr);
    }
    auto reattach = [p](CConnector* line, CComponent* from, int fromPoint, CComponent* to, int toPoint) {
        if (!line)
            return;
        p->AddUndoItem(new CUndoConnectorModify(line));
        if (line->IsStartAttachedTo(from, fromPoint))
            line->SetStart(to, toPoint, FALSE);
        else
            line->SetEnd(to, toPoint, FALSE);
    };
    for (size_t i = 0; i < pairs.size(); ++i) {
        reattach(lines[i].first, a, pairs[i].first, b, pairs[i].second);
        reattach(lines[i].second, b, pairs[i].second, a, pairs[i].first);
    }
    p->ResumeRoutes();
    p->UpdateConnectorRoutes(a, FALSE);
    p->UpdateConnectorRoutes(b, FALSE);
    p->RebuildConnectionGraph(FALSE);
    p->Calculate();
    p->SetModifiedFlag();
    InvalidateObject(a);
    InvalidateObject(b);
    RedrawAllViews();
}

BOOL COrvaneView::MatchConnectPoints(CComponent* a, CComponent* b, std::vector<std::pair<int, int>>& pairs)
{
    pairs.clear();
    const int n = a->GetConnectionCount();
    if (n != b->GetConnectionCount())
        return FALSE;
    std::vector<bool> used(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        const CConnectPoint* pa = a->GetConnectPoint(i);
        int match = -1;
        for (int k = 0; k < n && match < 0; ++k) {
            const CConnectPoint* pb = b->GetConnectPoint(k);
            if (!used[static_cast<size_t>(k)] && pa && pb && pa->GetMedium() == pb->GetMedium() &&
                pa->GetDefaultFlow() == pb->GetDefaultFlow())
                match = k;
        }
        if (match < 0)
            return FALSE;
        used[static_cast<size_t>(match)] = true;
        pairs.emplace_back(i, match);
    }
    return TRUE;
}

BOOL COrvaneView::OnDisplayCommand(UINT id)
{
    if (id >= ID_CLASSIFICATION_FIRST && id <= ID_CLASSIFICATION_LAST) {
        OnClassification(id);
        return TRUE;
    }
    // The system wizards are not part of the program yet: their commands
    // stay disabled and do nothing.
    if (id >= ID_SYSTEM_WIZARD_FIRST && id <= ID_SYSTEM_WIZARD_LAST)
        return TRUE;
    switch (id) {
    case ID_SHOW_CONTROL_POINTS: OnShowControlPoints(); return TRUE;
    case ID_SHOW_ASSOCIATED_EQUIPMENT: OnShowAssociatedEquipment(); return TRUE;
    case ID_SWAP_COMPONENTS: OnSwapComponents(); return TRUE;
    case ID_INSERT_DUPLICATE: OnInsertDuplicate(); return TRUE;
    case ID_INSERT_WINDOW:
    case ID_INSERT_SKYLIGHT:
    case ID_INSERT_DOOR:
    case ID_CONTROLS_VIEWPORT: OnFloorPlanCommand(id); return TRUE;
    default: return OnCoordinationCommand(id);
    }
}

BOOL COrvaneView::OnUpdateDisplayCommand(UINT id, CCmdUIState& ui)
{
    CProject* p = GetProject();
    const BOOL editable = p && p->IsEditable();
    if (id >= ID_CLASSIFICATION_FIRST && id <= ID_CLASSIFICATION_LAST)
        return TRUE;
    if (id >= ID_SYSTEM_WIZARD_FIRST && id <= ID_SYSTEM_WIZARD_LAST) {
        ui.Enable(FALSE);
        return TRUE;
    }
    switch (id) {
    case ID_SHOW_CONTROL_POINTS: {
        bool candidate = false, shown = false;
        for (CProjectDispObj* obj : m_Selection.GetSize() > 0 ? m_Selection : m_InsertObjects)
            if (HasControlPointSwitch(obj)) {
                candidate = true;
                shown = shown || static_cast<CComponent*>(obj)->ShowsControlPoints();
            }
        ui.Enable(editable && candidate);
        ui.SetCheck(shown ? 1 : 0);
        return TRUE;
    }
    case ID_SHOW_ASSOCIATED_EQUIPMENT: {
        if (m_HighlightedObjects.GetSize() > 0) {
            ui.Enable(TRUE);
            ui.SetCheck(1);
            return TRUE;
        }
        bool any = false;
        for (CProjectDispObj* obj : m_Selection) {
            if (any || !obj->IsDeletable())
                continue;
            CObArray scratch;
            obj->GetAssociatedObjects(scratch);
            any = scratch.GetSize() > 0;
        }
        ui.Enable(any);
        ui.SetCheck(0);
        return TRUE;
    }
    case ID_SWAP_COMPONENTS: {
        int components = 0;
        for (CProjectDispObj* obj : m_Selection)
            if (auto* c = dynamic_cast<CComponent*>(obj); c && c->IsDeletable())
                ++components;
        ui.Enable(editable && components == 2);
        return TRUE;
    }
    case ID_INSERT_DUPLICATE: ui.Enable(CanInsertDuplicate()); return TRUE;
    case ID_INSERT_WINDOW:
    case ID_INSERT_SKYLIGHT:
    case ID_INSERT_DOOR:
    case ID_CONTROLS_VIEWPORT: OnUpdateFloorPlanCommand(id, ui); return TRUE;
    default: return OnUpdateCoordinationCommand(id, ui);
    }
}
