// COrvaneView: the object, coordinates, updates, selection and commands.
// Painting is in COrvaneViewDraw.cpp, the mouse and keys in
// COrvaneViewMouse.cpp.
#include "app/view/COrvaneView.h"

#include "app/view/CInsertCommandTable.h"
#include "app/view/CViewDocument.h"
#include "app/view/IViewClipboard.h"
#include "model/component/CComponent.h"
#include "model/connectors/CConnector.h"
#include "model/project/CProject.h"
#include "model/shapes/CProjectShapeGroup.h"
#include "model/undo/CUndoModify.h"
#include "platform/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

COLORREF COrvaneView::s_BackgroundColour = COrvaneView::kBackgroundColour;
int* COrvaneView::s_pPressedComponentButton = nullptr;

COrvaneView::COrvaneView(CViewDocument* document) : m_pDocument(document), m_Measure(&m_MeasureTarget, 1.0)
{
    // The kinds built so far become insertable with the first view.
    static const bool s_bFactories = (RegisterInsertFactories(), true);
    (void)s_bFactories;
    SetZoomLimits(0.05, 100.0);
    SetZoomStep(0.05);
    if (m_pDocument)
        m_pDocument->AddView(this);
    ProfileViewSettings(FALSE);
}

void COrvaneView::ProfileViewSettings(BOOL write)
{
    ISettingsStore& store = GetSettingsStore();
    if (write) {
        CString text;
        text.Format("%d", m_ViewType);
        store.WriteString("View", "View Type", text);
        const ShapeDefaults& d = s_ShapeDefaults;
        text.Format("%g", d.lineWidth);
        store.WriteString("Project Shape", "Line Width", text);
        text.Format("%u", static_cast<unsigned>(d.lineColour));
        store.WriteString("Project Shape", "Line Color", text);
        text.Format("%u", static_cast<unsigned>(d.fillColour));
        store.WriteString("Project Shape", "Fill Color", text);
        store.WriteInt("Project Shape", "Is On Top", d.onTop ? 1 : 0);
        return;
    }
    // A missing, empty or unreadable entry keeps normal view; only the two
    // known view types are taken.
    CString text;
    int type = 0;
    if (store.GetString("View", "View Type", text) && SettingsText::ParseInt(text, type) && (type == 0 || type == 1))
        m_ViewType = type;
    // The defaults of new shapes; an entry that does not read keeps its value.
    ShapeDefaults& d = s_ShapeDefaults;
    if (store.GetString("Project Shape", "Line Width", text) && !text.IsEmpty()) {
        char* end = nullptr;
        const double width = std::strtod(text.GetString(), &end);
        if (end && *end == 0 && std::isfinite(width) && width >= 0.0)
            d.lineWidth = width;
    }
    int value = 0;
    if (store.GetString("Project Shape", "Line Color", text) && SettingsText::ParseInt(text, value))
        d.lineColour = static_cast<COLORREF>(value);
    if (store.GetString("Project Shape", "Fill Color", text) && SettingsText::ParseInt(text, value))
        d.fillColour = static_cast<COLORREF>(value);
    if (store.GetInt("Project Shape", "Is On Top", value) && (value == 0 || value == 1))
        d.onTop = value;
}

COrvaneView::~COrvaneView()
{
    ClearInsertNext();
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

CProject* COrvaneView::GetProject() const { return m_pDocument ? m_pDocument->GetProject() : nullptr; }

void COrvaneView::SetWindow(IViewWindow* window)
{
    m_pWindow = window;
    const int dpi = window && window->GetLogPixels() > 0 ? window->GetLogPixels() : 96;
    m_MeasureTarget.SetLogPixels(dpi, dpi);
}

const CMyDC& COrvaneView::Measure() const
{
    // The zoom may have changed since the last conversion.
    m_Measure.SetZoom(GetZoom());
    return m_Measure;
}

double COrvaneView::GetPixelsPerInch() const
{
    return m_pWindow && m_pWindow->GetLogPixels() > 0 ? m_pWindow->GetLogPixels() : 96.0;
}

CSize COrvaneView::GetClientSize() const { return m_pWindow ? m_pWindow->GetClientSize() : CSize(0, 0); }

CRect COrvaneView::GetClientRect() const
{
    const CSize size = GetClientSize();
    return CRect(0, 0, size.cx, size.cy);
}

CRect COrvaneView::GetLogicalClientRect() const { return ClientToLogicalRect(GetClientRect()); }

void COrvaneView::InvalidateView(bool erase)
{
    if (m_pWindow)
        m_pWindow->InvalidateClient(nullptr);
}

void COrvaneView::InvalidateClientRect(const CRect& rect, bool erase)
{
    if (m_pWindow)
        m_pWindow->InvalidateClient(&rect);
}

void COrvaneView::ShowScrollBar(bool horizontal, const CScrollAxis& axis, int position)
{
    if (m_pWindow)
        m_pWindow->SetScrollBar(horizontal ? 0 : 1, axis.m_nMin, axis.m_nMax, axis.m_nPage, position);
}

// ---- coordinates ---------------------------------------------------------------

int COrvaneView::DrawingToClientX(double x) const
{
    const CProject* p = GetProject();
    if (m_ViewType != 1 || !p)
        return Measure().ScaleX(x);
    const double w = p->GetPrintableSize().cx;
    const double n = w > 0.0 ? std::trunc(x / w) : 0.0;
    return Measure().ScaleX((n + 1.0) * p->m_PageMargins.left + x + n * (kPageGap + p->m_PageMargins.right));
}

int COrvaneView::DrawingToClientY(double y) const
{
    const CProject* p = GetProject();
    if (m_ViewType != 1 || !p)
        return Measure().ScaleY(y);
    const double h = p->GetPrintableSize().cy;
    const double n = h > 0.0 ? std::trunc(y / h) : 0.0;
    return Measure().ScaleY((n + 1.0) * p->m_PageMargins.top + y + n * (kPageGap + p->m_PageMargins.bottom));
}

CRect COrvaneView::DrawingToClientRect(const CRectD& r) const
{
    return CRect(DrawingToClientX(r.left), DrawingToClientY(r.top), DrawingToClientX(r.right),
                 DrawingToClientY(r.bottom));
}

namespace {
// A sheet coordinate (drawing units from the first sheet's edge) back to the
// drawing: margins and gaps belong to no drawing area; a point in a gap or
// margin after a page lands on that page's far edge.
double SheetToDrawing(double d, double leadMargin, double trailMargin, double pageLength)
{
    if (d <= leadMargin || !(pageLength > 0.0))
        return 0.0;
    d -= leadMargin;
    const double span = trailMargin + COrvaneView::kPageGap + leadMargin;
    double result = 0.0;
    // Each pass consumes a page and a span; a bound keeps a wild value from
    // looping for long.
    for (int guard = 0; guard < 1000000; ++guard) {
        if (d <= pageLength)
            return result + d;
        result += pageLength;
        d -= pageLength;
        if (d < span)
            return result;
        d -= span;
    }
    return result;
}
}  // namespace

double COrvaneView::ClientToDrawingX(int x) const
{
    const CProject* p = GetProject();
    const double d = Measure().ToDrawingX(x);
    if (m_ViewType != 1 || !p)
        return d;
    return SheetToDrawing(d, p->m_PageMargins.left, p->m_PageMargins.right,
                          p->GetPrintableSize().cx);
}

double COrvaneView::ClientToDrawingY(int y) const
{
    const CProject* p = GetProject();
    const double d = Measure().ToDrawingY(y);
    if (m_ViewType != 1 || !p)
        return d;
    return SheetToDrawing(d, p->m_PageMargins.top, p->m_PageMargins.bottom,
                          p->GetPrintableSize().cy);
}

CRectD COrvaneView::DeviceRectToDrawing(const CRect& r) const
{
    const CPointD a = ClientToDrawing(r.TopLeft()), b = ClientToDrawing(r.BottomRight());
    return CRectD(a, b);
}

CSize COrvaneView::GetTotalSize()
{
    const CProject* p = GetProject();
    if (!p)
        return CSize(0, 0);
    const int across = std::max(p->m_nPagesAcross, 1), down = std::max(p->m_nPagesDown, 1);
    if (m_ViewType == 1) {
        const CPoint s = Measure().ToDevice(CPointD((across - 1) * kPageGap + across * p->m_OrientedPageSize.cx,
                                                    (down - 1) * kPageGap + down * p->m_OrientedPageSize.cy));
        return CSize(s.x, s.y);
    }
    const CSizeD page = p->GetPrintableSize();
    const CPoint s = Measure().ToDevice(CPointD(across * page.cx, down * page.cy));
    return CSize(s.x, s.y);
}

CPoint COrvaneView::GetPageSize(CDC* dc, int page)
{
    const CProject* p = GetProject();
    if (!p || !dc)
        return CPoint(0, 0);
    CMyDC mdc(dc, GetZoom(dc->IsPrinting() != FALSE));
    const CPointD o = p->GetPageOrigin(page);
    return mdc.ToDevice(CPointD(o.x + p->m_PrinterMargins.left - p->m_PageMargins.left,
                                o.y + p->m_PrinterMargins.top - p->m_PageMargins.top));
}

void COrvaneView::EnsureVisible(const CRectD& r)
{
    if (r.Width() == 0.0 || r.Height() == 0.0)
        return;
    const CRectD visible = DeviceRectToDrawing(GetLogicalClientRect());
    auto axis = [](double lo, double hi, double visLo, double visHi, int current, int loPixel, int overHi) {
        if (hi - lo >= visHi - visLo)
            return loPixel;
        if (lo < visLo) {
            if (loPixel > 20)
                return loPixel - 20;
            if (loPixel > 0)
                return 0;
            return loPixel;
        }
        if (hi > visHi)
            return current + overHi + 20;
        return current;
    };
    const int x = axis(r.left, r.right, visible.left, visible.right, GetScrollPosition().x, DrawingToClientX(r.left),
                       DrawingToClientX(r.right - visible.right));
    const int y = axis(r.top, r.bottom, visible.top, visible.bottom, GetScrollPosition().y, DrawingToClientY(r.top),
                       DrawingToClientY(r.bottom - visible.bottom));
    if (x == GetScrollPosition().x && y == GetScrollPosition().y)
        return;
    ScrollTo(x, y, true);
}

void COrvaneView::EnsureSelectionVisible() { EnsureVisible(GetDrawBoundsUnion(m_Selection)); }

// ---- updates ----------------------------------------------------------------------

void COrvaneView::InvalidateObject(CProjectDispObj* obj)
{
    if (!obj || !m_pWindow)
        return;
    CRect r = DrawingToClientRect(obj->GetDrawBounds(TRUE));
    r.NormalizeRect();
    if (r.IsRectEmpty() && r.Width() == 0 && r.Height() == 0)
        return;
    r.InflateRect(1, 1);
    r = LogicalToClientRect(r);
    if (IsActive() && IsSelected(obj))
        r.InflateRect(4, 4);
    m_pWindow->InvalidateClient(&r);
}

void COrvaneView::OnUpdate(COrvaneView* sender, int hint, CObject* pHint)
{
    switch (hint) {
    case HintRedrawAll:
        InvalidateAll();
        break;
    case HintRedrawObject:
        InvalidateObject(dynamic_cast<CProjectDispObj*>(pHint));
        break;
    case HintRedrawObjects: {
        const auto* list = pHint ? dynamic_cast<const CObArray*>(pHint) : &m_Selection;
        if (list)
            for (INT_PTR i = 0; i < list->GetSize(); ++i)
                InvalidateObject(static_cast<CProjectDispObj*>(list->GetAt(i)));
        break;
    }
    case HintObjectsRemoved: {
        const auto* list = dynamic_cast<const CObArray*>(pHint);
        if (!list || list == &m_Selection)
            break;
        for (INT_PTR i = list->GetSize() - 1; i >= 0; --i) {
            auto* obj = static_cast<CProjectDispObj*>(list->GetAt(i));
            InvalidateObject(obj);
            RemoveFromSelection(obj);
        }
        break;
    }
    case HintClearSelection:
        if (m_Selection.GetSize() == 0)
            break;
        OnUpdate(sender, HintRedrawObjects, nullptr);
        m_Selection.RemoveAll();
        break;
    case HintSelectMode:
        SetMode(ModeSelect);
        break;
    case HintOpenProperties:
        OpenPendingProperties();
        break;
    case HintClearMarks:
        m_HoverObjects.RemoveAll();
        m_HighlightedObjects.RemoveAll();
        m_pHotComponent = nullptr;
        m_HotConnectPoint = -1;
        break;
    case HintClearHover:
        m_HoverObjects.RemoveAll();
        break;
    case HintClearHighlights:
        m_HighlightedObjects.RemoveAll();
        break;
    case HintClearHotPoint:
        m_pHotComponent = nullptr;
        m_HotConnectPoint = -1;
        break;
    default:
        break;
    }
}

void COrvaneView::SyncOtherViews()
{
    if (!m_pDocument)
        return;
    for (COrvaneView* other : m_pDocument->GetViews())
        if (other != this)
            other->CopyViewState(*this);
}

void COrvaneView::OnActivationChanged()
{
    if (!IsActive())
        HideMouseTip();
    if (m_Selection.GetSize() > 0)
        OnUpdate(nullptr, HintRedrawObjects, nullptr);
}

void COrvaneView::RedrawAllViews()
{
    InvalidateAll();
    if (m_pDocument)
        m_pDocument->UpdateAllViews(this, HintRedrawAll, nullptr);
}

// ---- selection -----------------------------------------------------------------------

BOOL COrvaneView::IsSelected(const CObject* obj) const
{
    for (INT_PTR i = m_Selection.GetSize() - 1; i >= 0; --i)
        if (m_Selection[i] == obj)
            return TRUE;
    return FALSE;
}

void COrvaneView::RemoveFromSelection(CProjectDispObj* obj)
{
    for (INT_PTR i = m_Selection.GetSize() - 1; i >= 0; --i)
        if (m_Selection[i] == obj) {
            m_Selection.RemoveAt(i);
            return;
        }
}

void COrvaneView::Select(CProjectDispObj* obj, BOOL add)
{
    if (!add)
        OnUpdate(nullptr, HintClearSelection, nullptr);
    if (!obj || IsSelected(obj))
        return;
    m_Selection.Add(obj);
    InvalidateObject(obj);
}

void COrvaneView::Deselect(CProjectDispObj* obj)
{
    for (INT_PTR i = m_Selection.GetSize() - 1; i >= 0; --i)
        if (m_Selection[i] == obj) {
            InvalidateObject(obj);
            m_Selection.RemoveAt(i);
            return;
        }
}

void COrvaneView::SelectInRect(const CRectD& rect, BOOL add)
{
    CProject* p = GetProject();
    if (!p)
        return;
    if (!add)
        OnUpdate(nullptr, HintClearSelection, nullptr);
    CRectD pick = rect;
    pick.Normalize();
    p->SelectIntersecting([&](CProjectDispObj* obj) { Select(obj, TRUE); }, pick);
}

void COrvaneView::SelectAll()
{
    if (CProject* p = GetProject())
        p->SelectAll([&](CProjectDispObj* obj) { Select(obj, TRUE); });
}

int COrvaneView::HitTestHandle(CProjectDispObj* obj, const CPoint& logical)
{
    if (!obj)
        return 0;
    if (auto* c = dynamic_cast<CComponent*>(obj); c && c->IsViewportCopy())
        return 0;
    if (auto* c = dynamic_cast<CConnector*>(obj); c && c->IsViewportCopy())
        return 0;
    for (int i = 1; i <= obj->GetHandleCount(); ++i) {
        const CPoint at = DrawingToClient(obj->GetHandle(i));
        CRect r = obj->GetHandleRect(i, at);
        r.NormalizeRect();
        if (r.PtInRect(logical))
            return i;
    }
    return 0;
}

// ---- modes -------------------------------------------------------------------------

void COrvaneView::SetMode(int mode)
{
    m_Mode = mode;
    m_bInsertAssembly = false;
    UpdateCursor();
    const bool keepsSelection = (mode >= ModePan && mode <= ModeZoomAreaDrag) ||
                                (mode >= ModePdfMove && mode <= ModeMiddlePdfMove);
    if (!keepsSelection)
        OnUpdate(nullptr, HintClearSelection, nullptr);
    if (mode < 15) {
        if (m_pWindow)
            m_pWindow->SetMouseCapture(false);
        ClearInsertObjects();
        ClearInsertNext();
    }
}

void COrvaneView::UpdateCursor()
{
    int cursor = CursorArrow;
    switch (m_Mode) {
    case ModeSelect:
        if (m_pHotComponent && m_HotConnectPoint != -1)
            cursor = CursorConnect90;
        break;
    case ModePan: cursor = CursorPan; break;
    case ModePanDrag:
    case ModeMiddlePan: cursor = CursorPanning; break;
    case ModeZoomArea:
    case ModeZoomAreaDrag: cursor = CursorZoom; break;
    case ModePdfMove: cursor = CursorPdfMove; break;
    case ModePdfMoveDrag:
    case ModeMiddlePdfMove: cursor = CursorPdfMoving; break;
    case ModeConnect90: cursor = CursorConnect90; break;
    case ModeConnectAnyAngle: cursor = CursorConnectAnyAngle; break;
    default:
        if (m_Mode == ModeDrawWall || m_Mode == ModeDrawWallAlternate || (m_Mode >= 24 && m_Mode <= 35))
            cursor = CursorDraw;
        break;
    }
    if (m_pWindow)
        m_pWindow->SetCursorShape(cursor);
}

void COrvaneView::ClearInsertObjects()
{
    for (INT_PTR i = 0; i < m_InsertObjects.GetSize(); ++i)
        if (auto* c = dynamic_cast<CConnector*>(m_InsertObjects[i])) {
            InvalidateObject(c->GetStartObject());
            InvalidateObject(c->GetEndObject());
        }
    m_InsertObjects.RemoveAll();
    if (m_HoverObjects.GetSize() > 0) {
        m_HoverObjects.RemoveAll();
        InvalidateAll();
    }
    if (m_HighlightedObjects.GetSize() > 0) {
        m_HighlightedObjects.RemoveAll();
        InvalidateAll();
    }
}

void COrvaneView::CancelCurrentMode()
{
    if (m_Mode < 15) {
        SetMode(ModeSelect);
        return;
    }
    CProject* p = GetProject();
    const int wallMode = (m_Mode == ModeDrawWall || m_Mode == ModeDrawWallAlternate) && m_InsertObjects.GetSize() > 0
                             ? m_Mode
                             : -1;
    const bool levelEmpty = !p || p->IsCurrentUndoLevelEmpty();
    // Every view of the document leaves the insertion.
    OnUpdate(this, HintSelectMode, nullptr);
    if (m_pDocument)
        m_pDocument->UpdateAllViews(this, HintSelectMode, nullptr);
    m_InsertObjects.RemoveAll();
    if (!levelEmpty && p) {
        // The insertion's objects were added in the current level: undoing it
        // takes them out again (and frees them), so no list may keep them.
        OnUpdate(this, HintClearMarks, nullptr);
        if (m_pDocument)
            m_pDocument->UpdateAllViews(this, HintClearMarks, nullptr);
        p->UndoAndDiscard();
        RedrawAllViews();
    }
    ClearInsertObjects();
    if (wallMode != -1) {
        m_Mode = wallMode;
        UpdateCursor();
    }
}

bool COrvaneView::BeginEdit()
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return false;
    p->StartNewUndoLevel();
    return true;
}

// ---- commands ------------------------------------------------------------------------

namespace {
bool IsArrangeableKind(CProjectDispObj* obj)
{
    return dynamic_cast<CComponent*>(obj) || dynamic_cast<CProjectShape*>(obj);
}
}  // namespace

BOOL COrvaneView::OnCommand(UINT id)
{
    CProject* p = GetProject();
    if (id >= ZoomCmd25 && id <= ZoomCmdLast)
        return OnZoomCommand(id) ? TRUE : FALSE;
    // The Classification entries lie inside the insert-command range.
    if (id >= ID_CLASSIFICATION_FIRST && id <= ID_CLASSIFICATION_LAST)
        return OnDisplayCommand(id);
    if (id >= CInsertCommandTable::FirstId && id <= CInsertCommandTable::LastId) {
        OnInsertCommand(id);
        return TRUE;
    }
    if (id >= kComponentButtonFirst && id <= kComponentButtonLast) {
        OnComponentButton(id);
        return TRUE;
    }
    switch (id) {
    case ID_SELECT:
        if (p)
            p->StartNewUndoLevel();
        SetMode(ModeSelect);
        return TRUE;
    case ID_ESCAPE:
        CancelCurrentMode();
        return TRUE;
    case ID_CONNECT_90:
    case ID_CONNECT_ANY_ANGLE:
        if (BeginEdit())
            SetMode(id == ID_CONNECT_90 ? ModeConnect90 : ModeConnectAnyAngle);
        return TRUE;
    case ID_PAN:
        SetMode(ModePan);
        return TRUE;
    case ID_ZOOM_AREA:
        SetMode(ModeZoomArea);
        return TRUE;
    case ID_SELECT_ALL:
        SelectAll();
        return TRUE;
    case ID_MIRROR_LEFT_RIGHT: ReorientSelection(4); return TRUE;
    case ID_MIRROR_TOP_BOTTOM: ReorientSelection(6); return TRUE;
    case ID_ROTATE_LEFT: ReorientSelection(1); return TRUE;
    case ID_ROTATE_RIGHT: ReorientSelection(3); return TRUE;
    case ID_MOVE_TO_FRONT: OnMoveInOrder(TRUE, TRUE); return TRUE;
    case ID_MOVE_FORWARD: OnMoveInOrder(TRUE, FALSE); return TRUE;
    case ID_MOVE_BACKWARD: OnMoveInOrder(FALSE, FALSE); return TRUE;
    case ID_MOVE_TO_BACK: OnMoveInOrder(FALSE, TRUE); return TRUE;
    case ID_REPEAT_INSERTION:
        if (m_LastInsertCommand != 0)
            OnCommand(m_LastInsertCommand);
        return TRUE;
    case ID_COMPONENT_TOP_VIEW: {
        if (!p || !p->IsEditable())
            return TRUE;
        const bool fromSelection = m_Selection.GetSize() > 0;
        if (fromSelection)
            p->StartNewUndoLevel();
        for (CProjectDispObj* obj : fromSelection ? m_Selection : m_InsertObjects)
            if (auto* component = dynamic_cast<CComponent*>(obj); component && component->IsDeletable()) {
                InvalidateObject(component);
                component->PushUndoModify();
                component->ToggleTopView();
                InvalidateObject(component);
                p->UpdateConnectorRoutes(component);
            }
        return TRUE;
    }
    case ID_DRAW_WALL:
    case ID_DRAW_WALL_ALTERNATE:
        if (BeginEdit())
            SetMode(id == ID_DRAW_WALL ? ModeDrawWall : ModeDrawWallAlternate);
        return TRUE;
    case ID_GROUP: OnGroup(); return TRUE;
    case ID_UNGROUP: OnUngroup(); return TRUE;
    case ID_EDIT_DELETE: OnEditDelete(); return TRUE;
    case ID_EDIT_COPY: OnEditCopy(); return TRUE;
    case ID_EDIT_CUT: OnEditCut(); return TRUE;
    case ID_EDIT_PASTE: OnEditPaste(); return TRUE;
    case ID_NORMAL_VIEW:
    case ID_PRINT_VIEW:
        CancelCurrentMode();
        m_ViewType = id == ID_PRINT_VIEW ? 1 : 0;
        ProfileViewSettings(TRUE);
        UpdateScrollBars(true);
        InvalidateAll();
        return TRUE;
    case ID_SCHEMATIC_GRID:
        if (p && p->IsEditable()) {
            p->ToggleSchematicGrid();
            RedrawAllViews();
        }
        return TRUE;
    case ID_CONNECTOR_ARROWS:
        if (p && p->IsEditable()) {
            p->ToggleConnectorArrows();
            RedrawAllViews();
        }
        return TRUE;
    case ID_LOCK_POSITION: {
        if (!BeginEdit())
            return TRUE;
        bool anyLocked = false;
        for (CProjectDispObj* obj : m_Selection)
            anyLocked = anyLocked || (obj->IsDeletable() && obj->IsPositionLocked());
        for (CProjectDispObj* obj : m_Selection)
            if (obj->IsDeletable()) {
                obj->PushUndoModify();
                obj->SetPositionLocked(!anyLocked);
                obj->SetModified();
            }
        p->SetModifiedFlag();
        OnUpdate(nullptr, HintRedrawObjects, nullptr);
        return TRUE;
    }
    default:
        break;
    }
    if (id >= ID_SHAPE_FIRST && id <= ID_SHAPE_LAST) {
        OnShapeCommand(id);
        return TRUE;
    }
    if (id >= ID_ALIGN_FIRST && id <= ID_ALIGN_LAST) {
        OnAlign(id);
        return TRUE;
    }
    if (id >= ID_SPACE_EVENLY_FIRST && id <= ID_SPACE_EVENLY_LAST) {
        OnSpaceEvenly(id);
        return TRUE;
    }
    if (id >= ID_COLOR_SCHEME_FIRST && id <= ID_COLOR_SCHEME_LAST) {
        if (id <= ID_COLOR_SCHEME_FIRST + 2 && BeginEdit()) {
            p->AddUndoItem(new CUndoProjectModify(p));
            p->m_nColorMode = static_cast<BYTE>(id - ID_COLOR_SCHEME_FIRST);
            p->SetModifiedFlag();
            RedrawAllViews();
        }
        return TRUE;
    }
    return OnProjectCommand(id);
}

BOOL COrvaneView::OnUpdateCommand(UINT id, CCmdUIState& ui)
{
    const CProject* p = GetProject();
    const BOOL editable = p && p->IsEditable();
    if (id >= ID_CLASSIFICATION_FIRST && id <= ID_CLASSIFICATION_LAST)
        return OnUpdateDisplayCommand(id, ui);
    if (id >= CInsertCommandTable::FirstId && id <= CInsertCommandTable::LastId) {
        OnUpdateInsertCommand(id, ui);
        return TRUE;
    }
    if (id >= kComponentButtonFirst && id <= kComponentButtonLast) {
        OnUpdateComponentButton(id, ui);
        return TRUE;
    }
    if (id >= ZoomCmd25 && id <= ZoomCmdLast) {
        const CCommandState state = GetZoomCommandState(id);
        ui.Enable(state.m_bEnabled);
        ui.SetRadio(state.m_bRadio);
        return TRUE;
    }
    switch (id) {
    case ID_SELECT: ui.SetRadio(m_Mode < 4); return TRUE;
    case ID_CONNECT_90:
        ui.Enable(editable);
        ui.SetRadio(m_Mode == ModeConnect90);
        return TRUE;
    case ID_CONNECT_ANY_ANGLE:
        ui.Enable(editable);
        ui.SetRadio(m_Mode == ModeConnectAnyAngle);
        return TRUE;
    case ID_PAN: ui.SetRadio(m_Mode >= ModePan && m_Mode <= ModeMiddlePan); return TRUE;
    case ID_ZOOM_AREA: ui.SetRadio(m_Mode == ModeZoomArea || m_Mode == ModeZoomAreaDrag); return TRUE;
    case ID_SELECT_ALL: ui.Enable(p && p->HasObjects()); return TRUE;
    case ID_EDIT_DELETE:
    case ID_EDIT_CUT:
    case ID_EDIT_COPY: {
        bool deletable = false;
        for (CProjectDispObj* obj : m_Selection)
            deletable = deletable || obj->IsDeletable();
        // A locked project may be copied from.
        ui.Enable(deletable && (id == ID_EDIT_COPY || editable));
        return TRUE;
    }
    case ID_EDIT_PASTE: ui.Enable(editable && GetViewClipboard().HasProject()); return TRUE;
    case ID_MIRROR_LEFT_RIGHT:
    case ID_MIRROR_TOP_BOTTOM:
    case ID_ROTATE_LEFT:
    case ID_ROTATE_RIGHT: {
        bool turnable = false;
        for (CProjectDispObj* obj : m_Selection.GetSize() > 0 ? m_Selection : m_InsertObjects)
            turnable = turnable || (obj->IsDeletable() && (IsArrangeableKind(obj) || obj->IsFloorPlanObject()));
        ui.Enable(editable && turnable);
        return TRUE;
    }
    case ID_MOVE_TO_FRONT:
    case ID_MOVE_FORWARD:
    case ID_MOVE_BACKWARD:
    case ID_MOVE_TO_BACK:
        ui.Enable(editable && m_Selection.GetSize() == 1 && IsArrangeableKind(m_Selection[0]));
        return TRUE;
    case ID_REPEAT_INSERTION: ui.Enable(editable && m_LastInsertCommand != 0); return TRUE;
    case ID_DRAW_WALL:
    case ID_DRAW_WALL_ALTERNATE:
        ui.Enable(editable);
        ui.SetRadio(m_Mode == (id == ID_DRAW_WALL ? ModeDrawWall : ModeDrawWallAlternate));
        return TRUE;
    case ID_GROUP:
    case ID_UNGROUP: {
        int shapes = 0;
        bool group = false;
        for (CProjectDispObj* obj : m_Selection) {
            shapes += dynamic_cast<CProjectShape*>(obj) ? 1 : 0;
            group = group || dynamic_cast<CProjectShapeGroup*>(obj);
        }
        ui.Enable(editable && (id == ID_GROUP ? shapes >= 2 : group));
        return TRUE;
    }
    case ID_COMPONENT_TOP_VIEW: {
        CComponent* first = nullptr;
        for (CProjectDispObj* obj : m_Selection.GetSize() > 0 ? m_Selection : m_InsertObjects)
            if (auto* c = dynamic_cast<CComponent*>(obj); c && !first && c->IsDeletable())
                first = c;
        ui.Enable(editable && first);
        ui.SetCheck(first && first->IsTopView() ? 1 : 0);
        return TRUE;
    }
    case ID_NORMAL_VIEW: ui.SetRadio(m_ViewType == 0); return TRUE;
    case ID_PRINT_VIEW: ui.SetRadio(m_ViewType == 1); return TRUE;
    case ID_SCHEMATIC_GRID:
        ui.Enable(editable);
        ui.SetCheck(p && p->m_bShowSchematicGrid ? 1 : 0);
        return TRUE;
    case ID_CONNECTOR_ARROWS:
        ui.Enable(editable);
        ui.SetCheck(p && (p->m_dwFlags & ProjectFlag_ShowConnectorArrows) ? 1 : 0);
        return TRUE;
    case ID_LOCK_POSITION: {
        bool deletable = false, locked = false;
        for (CProjectDispObj* obj : m_Selection)
            if (obj->IsDeletable()) {
                deletable = true;
                locked = locked || obj->IsPositionLocked();
            }
        ui.Enable(editable && deletable);
        ui.SetCheck(locked ? 1 : 0);
        return TRUE;
    }
    default:
        break;
    }
    if (id >= ID_SHAPE_FIRST && id <= ID_SHAPE_LAST) {
        OnUpdateShapeCommand(id, ui);
        return TRUE;
    }
    if ((id >= ID_ALIGN_FIRST && id <= ID_ALIGN_LAST) || (id >= ID_SPACE_EVENLY_FIRST && id <= ID_SPACE_EVENLY_LAST)) {
        const bool align = id <= ID_ALIGN_LAST;
        const bool used = align ? id <= ID_ALIGN_FIRST + 5 : id <= ID_SPACE_EVENLY_FIRST + 1;
        int count = 0;
        for (CProjectDispObj* obj : m_Selection)
            if (obj->IsDeletable() && IsArrangeableKind(obj))
                ++count;
        ui.Enable(editable && used && count >= (align ? 2 : 3));
        return TRUE;
    }
    if (id >= ID_COLOR_SCHEME_FIRST && id <= ID_COLOR_SCHEME_LAST) {
        if (!editable) {
            ui.Enable(FALSE);
            ui.SetCheck(0);
        } else if (id <= ID_COLOR_SCHEME_FIRST + 2) {
            ui.SetRadio(p->m_nColorMode == id - ID_COLOR_SCHEME_FIRST);
        } else {
            ui.Enable(FALSE);
        }
        return TRUE;
    }
    return OnUpdateProjectCommand(id, ui);
}
