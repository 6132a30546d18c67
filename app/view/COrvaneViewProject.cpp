// COrvaneView: the commands that open editors on the selection or on the
// project, the project-wide operations (calculation, equipment selection,
// scenarios, inserting another project, finding), the annotation commands,
// schematic scaling and the tool dialogs.
#include "app/view/COrvaneView.h"

#include "app/view/CViewDocument.h"
#include "app/view/IViewClipboard.h"
#include "app/view/IViewEditors.h"
#include "components/pumps/CGlycolFeedSystem.h"
#include "model/annotations/CAnnotationConnector.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/component/CComponent.h"
#include "model/connectors/CConnector.h"
#include "model/display/CConnectPoint.h"
#include "model/document/COrvaneProjectFile.h"
#include "model/equipment/CEquipment.h"
#include "model/project/CProject.h"
#include "model/project/ProjectImage.h"
#include "model/shapes/CProjectShape.h"
#include "model/undo/CUndoModify.h"
#include "model/update/CUpdateInfo.h"
#include "model/values/CFluid.h"
#include "model/values/CScenario.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"
#include "platform/numeric/Numeric.h"

#include <memory>

namespace {

// Junction symbols (tees and the like) have no editor of their own.
bool IsFreeShapeComponent(CProjectDispObj* obj)
{
    auto* component = dynamic_cast<CComponent*>(obj);
    return component && component->GetShapeId(*component) == SHAPE_FREE;
}

// The kinds the Properties View edits.
bool IsPropertiesKind(CProjectDispObj* obj)
{
    return dynamic_cast<CEquipment*>(obj) || obj->IsFloorPlanObject() || dynamic_cast<CAnnotationConnector*>(obj) ||
           dynamic_cast<CAnnotationFloorPlanObj*>(obj) || dynamic_cast<CAnnotationProject*>(obj) ||
           dynamic_cast<CAnnotationText*>(obj) || dynamic_cast<CProjectShape*>(obj);
}

// Parts are edited through the component that owns them, followers through
// their master connector.
CProjectDispObj* EditedObjectOf(CProjectDispObj* obj)
{
    if (auto* component = dynamic_cast<CComponent*>(obj); component && component->GetOwner())
        return component->GetOwner();
    if (auto* connector = dynamic_cast<CConnector*>(obj); connector && connector->GetMaster())
        return connector->GetMaster();
    return obj;
}

constexpr BYTE kHydronicMedium = 0;
// The fluid a component carries at a connection, and whether the loop of a
// connection already has a glycol feed system.
constexpr DWORD kFluidQuery = 0x05000000;
constexpr DWORD kLoopHasGlycolFeed = 0x03070000;
// QueryValue: the component gave the value.
constexpr int kQueryAnswered = 2;

struct SchematicScaleEntry {
    UINT id;
    double scale;
};
constexpr SchematicScaleEntry kSchematicScales[] = {
    {41010, 0.25}, {41011, 0.5}, {41012, 0.75}, {41013, 1.0}, {41015, 1.5},
    {41016, 2.0},  {41017, 2.5}, {41018, 3.0},  {41019, 4.0}, {41020, 5.0},
};

bool IsToolDialog(UINT id)
{
    switch (id) {
    case COrvaneView::ID_OPTIONS:
    case COrvaneView::ID_FLUID_PROPERTIES:
    case COrvaneView::ID_BOILER_FLUE_SIZE:
    case COrvaneView::ID_PUMP_LAWS:
    case COrvaneView::ID_AIR_PROPERTIES:
    case COrvaneView::ID_MIXED_AIR:
    case COrvaneView::ID_FAN_LAWS: return true;
    default: return false;
    }
}

}  // namespace

// ---- scaling ----------------------------------------------------------------------------

double COrvaneView::SchematicScaleOf(UINT id)
{
    for (const SchematicScaleEntry& e : kSchematicScales)
        if (e.id == id)
            return e.scale;
    return 0.0;
}

void COrvaneView::OnSchematicScaling(UINT id)
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return;
    double scale = SchematicScaleOf(id);
    if (id == ID_SCHEMATIC_SCALING_CUSTOM) {
        scale = p->m_dSchematicScaling;
        if (!m_pDocument->GetEditors().AskSchematicScaling(*p, scale))
            return;
    }
    // A zero or negative scale would collapse or mirror the drawing.
    if (!(scale > 0.0))
        return;
    p->StartNewUndoLevel();
    p->AddUndoItem(new CUndoProjectModify(p));
    p->SetSchematicScale(scale, FALSE);
    p->SetModifiedFlag();
    RedrawAllViews();
}

// ---- Properties View and Spreadsheet View ---------------------------------------------

void COrvaneView::OnEditSelection(BOOL spreadsheet)
{
    CProject* p = GetProject();
    if (!p || m_Mode > ModeDragHandles)
        return;
    p->StartNewUndoLevel();
    if (m_Selection.GetSize() == 0 && !spreadsheet) {
        m_pDocument->GetEditors().EditProjectProperties(*p, IViewEditors::PageProperties);
        return;
    }
    if (m_Selection.GetSize() != 1) {
        EditTypeGroups(spreadsheet);
        return;
    }
    CProjectDispObj* obj = EditedObjectOf(m_Selection[0]);
    // Prev and Next of the sheet step through every object of the class.
    CProjectDispObjArray sameClass;
    const CRuntimeClass* cls = obj->GetRuntimeClass();
    p->ForEachSelectable([&](CProjectDispObj* o) {
        if (o->GetRuntimeClass() == cls)
            sameClass.Add(o);
    }, nullptr);
    const BOOL applied = spreadsheet ? obj->EditScenarios(&sameClass, 0) : obj->EditProperties(&sameClass, nullptr, 0x80000000);
    // A text annotation emptied in its editor has nothing left to show.
    if (auto* text = dynamic_cast<CAnnotationText*>(obj)) {
        const CRectD r = text->GetBounds();
        if (IsEqual(r.Width(), 0.0, 1e-9) || IsEqual(r.Height(), 0.0, 1e-9)) {
            InvalidateObject(text);
            RemoveFromSelection(text);
            p->RemoveObject(text);
        }
    }
    if (applied) {
        if (auto* component = dynamic_cast<CComponent*>(obj); component && p->ContainsComponent(component))
            OfferGlycolFeedSystem(component);
    } else if (!p->IsCurrentUndoLevelEmpty()) {
        p->UndoAndDiscard();
    }
    RedrawAllViews();
}

void COrvaneView::OfferGlycolFeedSystem(CComponent* component)
{
    CProject* p = GetProject();
    if (!p || !component || component->SkipGlycolFeedPrompt())
        return;
    // The first hydronic connection that carries a glycol.
    int glycolPoint = -1;
    for (int i = 0; i < component->GetConnectionCount() && glycolPoint < 0; ++i) {
        const CConnectPoint* point = component->GetConnectPoint(i);
        if (!point || point->GetMedium() != kHydronicMedium)
            continue;
        CFluid fluid;
        if (component->QueryValue(&fluid, kFluidQuery, -1, i) == kQueryAnswered && fluid.IsGlycol())
            glycolPoint = i;
    }
    if (glycolPoint < 0)
        return;
    // A loop that already has its feed system is not asked about again.
    BOOL fed = FALSE;
    CUpdateInfo loopHasFeed(kLoopHasGlycolFeed, -1, component, glycolPoint);
    loopHasFeed.AddResult(0, &fed, nullptr);
    p->ProcessUpdate(loopHasFeed);
    if (fed)
        return;
    const CString name = component->GetIdentification(-1);
    CString question;
    question.Format("Would you like to add a glycol feed system for %s?", name.GetString());
    if (AfxMessageBox(question, MB_YESNOCANCEL) == IDYES) {
        BYTE type = 0;
        double staticHeight = 0.0;
        if (m_pDocument->GetEditors().AskGlycolFeedSystem(*p, type, staticHeight)) {
            auto* feeder = new CGlycolFeedSystem(p, type);
            feeder->SetStaticHeight(staticHeight);
            StartComponentInsertion(feeder);
            return;
        }
    }
    question.Format("Would you like to disable asking about adding a glycol feed system for %s?", name.GetString());
    if (AfxMessageBox(question, MB_YESNOCANCEL) == IDYES)
        component->SetEquipmentFlags(component->GetEquipmentFlags() | CEquipment::Flag_NoGlycolFeedPrompt);
}

void COrvaneView::EditTypeGroups(BOOL spreadsheet)
{
    CProject* p = GetProject();
    CTypeGroupList groups;
    for (CProjectDispObj* obj : m_Selection) {
        if (IsFreeShapeComponent(obj))
            continue;
        if (spreadsheet ? dynamic_cast<CEquipment*>(obj) != nullptr : IsPropertiesKind(obj))
            obj->AddToTypeGroups(groups);
    }
    if (groups.GetSize() == 0)
        return;
    CTypeGroup* group = FindCommonTypeGroup(groups);
    bool edit = true;
    if (!group) {
        int chosen = -1;
        const int answer = m_pDocument->GetEditors().SelectTypeToEdit(groups, chosen);
        if (answer == IViewEditors::SelectTypeCancel || chosen < 0 || chosen >= groups.GetSize())
            return;
        group = groups[chosen];
        edit = answer == IViewEditors::SelectTypeEdit;
    }
    OnUpdate(nullptr, HintRedrawObjects, nullptr);
    CProjectDispObjArray kept;
    kept.Copy(m_Selection);
    auto inGroup = [group](CProjectDispObj* o) {
        for (CProjectDispObj* g : group->m_objects)
            if (g == o)
                return true;
        return false;
    };
    for (INT_PTR i = m_Selection.GetSize() - 1; i >= 0; --i) {
        CProjectDispObj* obj = m_Selection[i];
        if (!inGroup(obj) && !inGroup(EditedObjectOf(obj)))
            m_Selection.RemoveAt(i);
    }
    if (edit && group->m_objects.GetSize() > 0) {
        CProjectDispObj* first = group->m_objects[0];
        const BOOL applied =
            spreadsheet ? first->EditScenarios(&group->m_objects, 0) : first->EditProperties(&group->m_objects, nullptr, 0);
        if (!applied && !p->IsCurrentUndoLevelEmpty())
            p->UndoAndDiscard();
        m_Selection.Copy(kept);
    }
    OnUpdate(nullptr, HintRedrawObjects, nullptr);
}

void COrvaneView::OpenPendingProperties()
{
    CProject* p = GetProject();
    if (!p || !m_pDocument)
        return;
    const CString id = m_pDocument->GetOpenPropertiesRequest();
    if (!id.IsEmpty()) {
        CProjectDispObj* found = nullptr;
        for (INT_PTR i = 0; !found && i < p->GetComponentCount(); ++i)
            if (CComponent* c = p->GetComponent(static_cast<int>(i)); c && c->GetIdentification() == id)
                found = c;
        for (INT_PTR i = 0; !found && i < p->GetConnectorCount(); ++i)
            if (CProjectDispObj* c = p->GetConnector(static_cast<int>(i)); c && c->GetIdentification() == id)
                found = c;
        // A name that matches nothing opens nothing.
        if (!found)
            return;
        Select(found, FALSE);
        EnsureSelectionVisible();
    }
    OnEditSelection(FALSE);
}

// ---- annotations ---------------------------------------------------------------------------

void COrvaneView::OnAnnotationCommand(UINT id)
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return;
    p->StartNewUndoLevel();
    const CPointD at = ClientToDrawing(m_DragStart);
    if (id == ID_PROJECT_ANNOTATION) {
        // Edited before it joins the project: Cancel leaves nothing behind.
        std::unique_ptr<CAnnotationProject> annotation(new CAnnotationProject(p));
        if (!annotation->EditProperties(nullptr, nullptr, 0))
            return;
        SetMode(ModeInsertAnnotation);
        CAnnotationProject* placed = annotation.release();
        p->AddAnnotation(placed);
        SetInsertObject(placed);
        InvalidateObject(placed);
        placed->SetPosition(at);
        InvalidateObject(placed);
        return;
    }
    auto* annotation = new CAnnotationText(p);
    SetMode(ModeInsertAnnotation);
    p->AddAnnotation(annotation);
    SetInsertObject(annotation);
    if (!annotation->EditProperties(nullptr, nullptr, 0)) {
        // Undoing the level takes the annotation out again.
        CancelCurrentMode();
        return;
    }
    InvalidateObject(annotation);
    annotation->SetPosition(at);
    InvalidateObject(annotation);
}

void COrvaneView::OnAnnotationMouseMove(const CPointD& point)
{
    if (m_InsertObjects.GetSize() != 1)
        return;
    auto* annotation = dynamic_cast<CAnnotation*>(m_InsertObjects[0]);
    if (!annotation)
        return;
    InvalidateObject(annotation);
    annotation->SetPosition(point);
    InvalidateObject(annotation);
}

// ---- project-wide commands ---------------------------------------------------------------

void COrvaneView::OnFindCommand(UINT id)
{
    CProject* p = GetProject();
    if (!p)
        return;
    CancelCurrentMode();
    p->StartNewUndoLevel();
    const int answer = m_pDocument->GetEditors().RunFindDialog(id, *p);
    if (answer == IDOK)
        return;
    if (answer == ID_FIND_RESULT_PROPERTIES && id == ID_FIND_EQUIPMENT)
        OnEditSelection(FALSE);
    else if (answer == ID_FIND_RESULT_DELETE)
        OnEditDelete();
    else
        OnUpdate(nullptr, HintClearSelection, nullptr);
}

BOOL COrvaneView::OnProjectCommand(UINT id)
{
    CProject* p = GetProject();
    if (id >= ID_SCHEMATIC_SCALING_FIRST && id <= ID_SCHEMATIC_SCALING_LAST) {
        OnSchematicScaling(id);
        return TRUE;
    }
    // The floor-plan scale entries are shown but never enabled.
    if (id >= ID_FLOOR_PLAN_SCALING_FIRST && id <= ID_FLOOR_PLAN_SCALING_LAST)
        return TRUE;
    if (id >= ID_PDF_PROPERTIES && id <= ID_PDF_ROTATE_RIGHT) {
        OnPdfCommand(id);
        return TRUE;
    }
    if (IsToolDialog(id)) {
        if (p)
            m_pDocument->GetEditors().ShowToolDialog(id, *p);
        return TRUE;
    }
    switch (id) {
    case ID_PROPERTIES_VIEW: OnEditSelection(FALSE); return TRUE;
    case ID_SPREADSHEET_VIEW: OnEditSelection(TRUE); return TRUE;
    case ID_PROJECT_ANNOTATION:
    case ID_TEXT_ANNOTATION: OnAnnotationCommand(id); return TRUE;
    case ID_FIND_EQUIPMENT:
    case ID_FIND_UNCONNECTED: OnFindCommand(id); return TRUE;
    case ID_SELECT_EQUIPMENT:
        if (BeginEdit()) {
            p->SelectAllEquipment();
            RedrawAllViews();
        }
        return TRUE;
    case ID_SCENARIO_MANAGER: {
        if (!p || !p->IsEditable())
            return TRUE;
        CScenarioArray result;
        if (!m_pDocument->GetEditors().EditScenarioList(*p, result))
            return TRUE;
        p->StartNewUndoLevel();
        p->ApplyScenarioList(result, TRUE);
        m_pDocument->UpdateAllViews(nullptr, HintRedrawAll, nullptr);
        p->Calculate(FALSE);
        return TRUE;
    }
    case ID_RECALCULATE:
        if (p) {
            p->MergeWalls();
            p->Calculate(TRUE);
            RedrawAllViews();
        }
        return TRUE;
    case ID_MANUAL_RECALCULATION:
        if (p && p->IsEditable()) {
            p->ToggleManualRecalculation();
            p->RecalculateIfPending();
            RedrawAllViews();
        }
        return TRUE;
    case ID_FILE_INSERT: OnFileInsert(); return TRUE;
    case ID_CONVERT_COMPONENTS:
        // The conversion wizard is not part of the program yet: the command
        // stays disabled, and a stray call only checks the calculation.
        if (p && p->IsCalculationPending())
            AfxMessageBox("Project needs to be recalculated before converting components.", MB_OK);
        return TRUE;
    case ID_MERGE_PROJECT_PROPERTIES: OnMergeProjectProperties(); return TRUE;
    default: return OnDisplayCommand(id);
    }
}

BOOL COrvaneView::OnUpdateProjectCommand(UINT id, CCmdUIState& ui)
{
    CProject* p = GetProject();
    const BOOL editable = p && p->IsEditable();
    if (id >= ID_SCHEMATIC_SCALING_FIRST && id <= ID_SCHEMATIC_SCALING_LAST) {
        const double scale = SchematicScaleOf(id);
        if (!editable || (scale == 0.0 && id != ID_SCHEMATIC_SCALING_CUSTOM)) {
            ui.Enable(FALSE);
            return TRUE;
        }
        bool mark;
        if (id == ID_SCHEMATIC_SCALING_CUSTOM) {
            mark = true;
            for (const SchematicScaleEntry& e : kSchematicScales)
                mark = mark && p->m_dSchematicScaling != e.scale;
        } else {
            mark = p->m_dSchematicScaling == scale;
        }
        ui.SetRadio(mark);
        return TRUE;
    }
    if (id >= ID_FLOOR_PLAN_SCALING_FIRST && id <= ID_FLOOR_PLAN_SCALING_LAST) {
        ui.Enable(FALSE);
        ui.SetRadio(FALSE);
        return TRUE;
    }
    if (id >= ID_PDF_PROPERTIES && id <= ID_PDF_ROTATE_RIGHT) {
        OnUpdatePdfCommand(id, ui);
        return TRUE;
    }
    if (IsToolDialog(id))
        return TRUE;
    const bool selecting = m_Mode <= ModeDragHandles;
    switch (id) {
    case ID_PROPERTIES_VIEW: {
        bool editableKind = false;
        for (CProjectDispObj* obj : m_Selection)
            editableKind = editableKind || (IsPropertiesKind(obj) && !IsFreeShapeComponent(obj));
        ui.Enable(selecting && (m_Selection.GetSize() <= 1 || editableKind));
        return TRUE;
    }
    case ID_SPREADSHEET_VIEW: {
        bool equipment = false;
        for (CProjectDispObj* obj : m_Selection)
            equipment = equipment || (dynamic_cast<CEquipment*>(obj) && !IsFreeShapeComponent(obj));
        ui.Enable(selecting && equipment);
        return TRUE;
    }
    case ID_PROJECT_ANNOTATION:
    case ID_TEXT_ANNOTATION: {
        const DWORD flag = id == ID_PROJECT_ANNOTATION ? 0x10 : 0x20;
        ui.Enable(editable && (p->m_dwAnnotationVisibility & flag) != 0);
        return TRUE;
    }
    case ID_SELECT_EQUIPMENT: ui.Enable(editable); return TRUE;
    case ID_SCENARIO_MANAGER:
    case ID_FILE_INSERT:
    case ID_FIND_EQUIPMENT:
    case ID_FIND_UNCONNECTED: return TRUE;
    case ID_RECALCULATE: ui.SetCheck(p && p->IsCalculationPending() ? 1 : 0); return TRUE;
    case ID_MANUAL_RECALCULATION:
        ui.Enable(editable);
        ui.SetCheck(p && p->IsManualCalculation() ? 1 : 0);
        return TRUE;
    case ID_INDICATOR_RECALC: ui.Enable(p && p->IsCalculationPending()); return TRUE;
    case ID_CONVERT_COMPONENTS: ui.Enable(FALSE); return TRUE;
    case ID_MERGE_PROJECT_PROPERTIES: ui.Enable(editable && GetViewClipboard().HasProject()); return TRUE;
    default: return OnUpdateDisplayCommand(id, ui);
    }
}

void COrvaneView::OnMergeProjectProperties()
{
    CProject* p = GetProject();
    std::vector<BYTE> data;
    if (!p || !p->IsEditable() || !GetViewClipboard().GetProject(data))
        return;
    // The clipboard is outside data: the project reader checks it, and a
    // refused stream changes nothing.
    CProject source(p->GetDocument());
    try {
        ReadProjectImage(source, data);
    } catch (const std::exception& e) {
        AfxMessageBox(e.what(), MB_OK);
        return;
    }
    DWORD parts = 0;
    if (!m_pDocument->GetEditors().AskMergeProjectProperties(*p, parts) || parts == 0)
        return;
    p->StartNewUndoLevel();
    p->AddUndoItem(new CUndoProjectModify(p));
    p->MergeProjectProperties(source, parts);
    p->SetModifiedFlag();
    RedrawAllViews();
}

void COrvaneView::OnFileInsert()
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return;
    const CString path = m_pDocument->GetEditors().AskOpenFileName(
        "Insert", "Orvane Projects (*.orp)|*.orp|All Files (*.*)|*.*||");
    if (path.IsEmpty())
        return;
    CFile file;
    if (!file.Open(path, CFile::modeRead)) {
        AfxMessageBox("Unable to open " + path, MB_OK);
        return;
    }
    // The file is outside data: the project reader checks everything it
    // reads, and a refused file leaves the open project as it was.
    COrvaneProjectFile loaded(p->GetDocument(), nullptr, TRUE);
    try {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
        ar.Close();
    } catch (const CUserException&) {
        // The reader has shown why.
        return;
    } catch (const std::exception& e) {
        AfxMessageBox(e.what(), MB_OK);
        return;
    }
    CProject* source = loaded.GetProject();
    if (!source)
        return;
    // Project annotations describe their own project: never inserted.
    for (INT_PTR i = source->m_AnnotationArray.GetSize() - 1; i >= 0; --i)
        if (CProjectDispObj* obj = source->m_AnnotationArray.GetAt(i); obj && dynamic_cast<CAnnotationProject*>(obj))
            source->RemoveObject(obj);
    if (source->HasObjects())
        InsertProject(*source);
}
