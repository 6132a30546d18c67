// The project paints itself: every placed object in a fixed layer order, one
// printed page, the selection marks, and a chosen set of objects; with the
// geometry that drawing, printing and export share (extents, page grid) and
// the walks the view's selection commands use.
#include "model/project/CProject.h"

#include "model/annotations/CAnnotationKinds.h"
#include "model/display/CAnnotation.h"
#include "model/shapes/CProjectShape.h"
#include "platform/CMyDC.h"

#include <algorithm>
#include <cmath>

namespace {

// The device rectangle of the object's drawing bounds (labels included) is
// visible in the device context.
bool IsVisible(CProjectDispObj* obj, CMyDC* dc)
{
    CRect r = dc->ToDeviceRect(obj->GetDrawBounds(FALSE));
    r.NormalizeRect();
    // A perfectly thin object (a horizontal line) still has a pixel to test.
    if (r.right == r.left)
        ++r.right;
    if (r.bottom == r.top)
        ++r.bottom;
    return dc->RectVisible(r) != FALSE;
}

bool HasExtent(const CProjectDispObj* obj)
{
    const auto* a = dynamic_cast<const CAnnotation*>(obj);
    return a && a->HasExtent();
}

bool Contains(const CObArray* objects, const CObject* obj)
{
    for (INT_PTR i = 0; i < objects->GetSize(); ++i)
        if (objects->GetAt(i) == obj)
            return true;
    return false;
}

// The shapes to paint for one entry of the shape array: a group stands for
// its members.
void CollectLeafShapes(CProjectShape* shape, CObArray& leaves)
{
    if (shape)
        shape->CollectShapes(leaves);
}

}  // namespace

void CProject::PaintLayers(CMyDC* dc, const CObArray* only)
{
    // With a list: only the listed objects, without the visibility test
    // (except floor-plan labels); without: every object that is visible.
    auto paint = [&](CProjectDispObj* obj, bool alwaysTest = false) {
        if (!obj)
            return;
        if (only && !Contains(only, obj))
            return;
        if ((!only || alwaysTest) && !IsVisible(obj, dc))
            return;
        obj->Draw(dc);
    };
    auto shapes = [&](bool onTop) {
        for (CProjectShape* shape : m_ProjectShapeArray) {
            CObArray leaves;
            CollectLeafShapes(shape, leaves);
            for (INT_PTR i = 0; i < leaves.GetSize(); ++i) {
                auto* leaf = static_cast<CProjectShape*>(leaves[i]);
                if (leaf && (leaf->IsDisplayedOnTop() != FALSE) == onTop)
                    paint(leaf);
            }
        }
    };
    auto annotationsOf = [&](const CRuntimeClass* cls, bool alwaysTest) {
        for (CProjectDispObj* a : m_AnnotationArray)
            if (a && a->IsKindOf(cls) && HasExtent(a))
                paint(a, alwaysTest);
    };

    shapes(false);
    if (!dc->IsPrinting())
        for (CControlsViewport* v : m_ControlsViewportArray)
            paint(v);
    for (CProjectDispObj* o : m_FloorPlanRoomArray)
        paint(o);
    for (CProjectDispObj* o : m_FloorPlanWallArray)
        paint(o);
    for (CProjectDispObj* o : m_FloorPlanObjArray)
        paint(o);
    annotationsOf(RUNTIME_CLASS(CAnnotationFloorPlanObj), true);
    for (CComponent* c : m_ComponentArray)
        paint(c);
    for (CProjectDispObj* c : m_ConnectorArray) {
        if (!c)
            continue;
        paint(c);
        // A connector's labels go right over it, also when only they are
        // listed.
        CObArray labels;
        GetConnectorAnnotations(c, labels);
        for (INT_PTR i = 0; i < labels.GetSize(); ++i) {
            auto* a = static_cast<CProjectDispObj*>(labels[i]);
            if (HasExtent(a))
                paint(a, true);
        }
    }
    shapes(true);
    annotationsOf(RUNTIME_CLASS(CAnnotationProject), false);
    annotationsOf(RUNTIME_CLASS(CAnnotationText), false);
}

void CProject::Draw(CMyDC* dc)
{
    PaintLayers(dc, nullptr);
}

void CProject::DrawObjects(CMyDC* dc, const CObArray& objects)
{
    PaintLayers(dc, &objects);
}

void CProject::DrawPage(CMyDC* dc, int page)
{
    const int saved = dc->SaveDC();
    const CPointD origin = GetPageOrigin(page);
    CRect area = dc->ToDeviceRect(CRectD(origin, GetPrintableSize()));
    area.NormalizeRect();
    if (dc->IntersectClipRect(area) != NULLREGION)
        Draw(dc);
    dc->RestoreDC(saved);
}

void CProject::DrawSelectionTrackers(CMyDC* dc, const std::function<bool(const CProjectDispObj*)>& isSelected)
{
    // Marks are for the screen only.
    if (dc->IsPrinting())
        return;
    auto mark = [&](CProjectDispObj* obj) {
        if (obj && IsVisible(obj, dc) && isSelected(obj))
            obj->DrawTracker(dc, RGB(240, 240, 240), TRUE);
    };
    for (CProjectShape* shape : m_ProjectShapeArray) {
        CObArray leaves;
        CollectLeafShapes(shape, leaves);
        for (INT_PTR i = 0; i < leaves.GetSize(); ++i)
            mark(static_cast<CProjectDispObj*>(leaves[i]));
    }
    for (CProjectDispObj* a : m_AnnotationArray)
        if (HasExtent(a))
            mark(a);
    for (CComponent* c : m_ComponentArray)
        if (c && c->GetShapeId(*c) != SHAPE_FREE)
            mark(c);
    for (CProjectDispObj* c : m_ConnectorArray)
        mark(c);
}

// ---- page grid ------------------------------------------------------------------------

CSizeD CProject::GetPrintableSize() const
{
    return CSizeD(m_OrientedPageSize.cx - m_PageMargins.left - m_PageMargins.right,
                  m_OrientedPageSize.cy - m_PageMargins.top - m_PageMargins.bottom);
}

CPointD CProject::GetPageOrigin(int page) const
{
    const CSizeD size = GetPrintableSize();
    const int across = std::max(m_nPagesAcross, 1);
    const int n = std::max(page, 1) - 1;
    return CPointD((n % across) * size.cx, (n / across) * size.cy);
}

CPointD CProject::GetSheetOrigin(int page) const
{
    const int across = std::max(m_nPagesAcross, 1);
    const int n = std::max(page, 1) - 1;
    return CPointD((n % across) * m_OrientedPageSize.cx, (n / across) * m_OrientedPageSize.cy);
}

void CProject::GetPageCellAt(const CPointD& point, int& column, int& row) const
{
    column = row = -1;
    if (point.x < 0.0 || point.y < 0.0)
        return;
    const CSizeD size = GetPrintableSize();
    auto cell = [](double v, double length, double extent) {
        if (v < length)
            return 0;
        if (!(length > 0.0) || v > extent)
            return -1;
        const double k = std::floor(v / length);
        return k > 1e6 ? -1 : static_cast<int>(k);
    };
    column = cell(point.x, size.cx, m_DrawingExtent.x);
    row = cell(point.y, size.cy, m_DrawingExtent.y);
}

CPointD CProject::GetDrawingExtents() const
{
    CPointD extent(0.0, 0.0);
    auto grow = [&](CProjectDispObj* obj) {
        if (!obj)
            return;
        const CRectD r = obj->GetDrawBounds(FALSE);
        extent.x = std::max(extent.x, r.right);
        extent.y = std::max(extent.y, r.bottom);
    };
    for (CProjectShape* s : m_ProjectShapeArray)
        grow(s);
    for (CControlsViewport* v : m_ControlsViewportArray)
        grow(v);
    for (CProjectDispObj* a : m_AnnotationArray)
        if (HasExtent(a))
            grow(a);
    for (CProjectDispObj* c : m_ConnectorArray)
        grow(c);
    for (CComponent* c : m_ComponentArray)
        grow(c);
    for (CProjectDispObj* w : m_FloorPlanWallArray)
        grow(w);
    for (CProjectDispObj* o : m_FloorPlanObjArray)
        grow(o);
    // A background placed over several pages makes the drawing as large.
    if (m_BackgroundPageSpan.cx > 0 || m_BackgroundPageSpan.cy > 0) {
        const CSizeD size = GetPrintableSize();
        extent.x = std::max(extent.x, m_BackgroundPageSpan.cx * size.cx);
        extent.y = std::max(extent.y, m_BackgroundPageSpan.cy * size.cy);
    }
    return extent;
}

// ---- selection walks and queries ----------------------------------------------------------

bool CProject::HasObjects() const
{
    return m_ComponentArray.GetSize() || m_ConnectorArray.GetSize() || m_FloorPlanWallArray.GetSize() ||
           m_FloorPlanObjArray.GetSize() || m_AnnotationArray.GetSize() || m_ProjectShapeArray.GetSize() ||
           m_ControlsViewportArray.GetSize();
}

void CProject::ForEachSelectable(const std::function<void(CProjectDispObj*)>& visit, const CRectD* within)
{
    auto take = [&](CProjectDispObj* obj, bool annotation) {
        if (!obj || (annotation && !HasExtent(obj)))
            return;
        if (within && !obj->Intersects(*within))
            return;
        visit(obj);
    };
    for (CControlsViewport* v : m_ControlsViewportArray)
        take(v, false);
    for (CProjectShape* s : m_ProjectShapeArray)
        take(s, false);
    for (CProjectDispObj* a : m_AnnotationArray)
        take(a, true);
    for (CProjectDispObj* c : m_ConnectorArray)
        take(c, false);
    for (CComponent* c : m_ComponentArray)
        take(c, false);
    for (CProjectDispObj* w : m_FloorPlanWallArray)
        take(w, false);
    for (CProjectDispObj* r : m_FloorPlanRoomArray)
        take(r, false);
    for (CProjectDispObj* o : m_FloorPlanObjArray)
        take(o, false);
}

void CProject::SelectAll(const std::function<void(CProjectDispObj*)>& select)
{
    ForEachSelectable(select, nullptr);
}

void CProject::SelectIntersecting(const std::function<void(CProjectDispObj*)>& select, const CRectD& rect)
{
    ForEachSelectable(select, &rect);
}

void CProject::GetComponentsOfClassIntersecting(const CRectD& rect, const CRuntimeClass* cls, CObArray& out) const
{
    for (CComponent* c : m_ComponentArray)
        if (c && c->IsKindOf(cls) && c->Intersects(rect))
            out.Add(c);
}

void CProject::GetRoomLoadAdjustments(const CProjectDispObj*, double& a, double& b, double& c) const
{
    a = b = c = 0.0;
}

// ---- annotations of connectors and floor-plan objects -----------------------------------------

void CProject::GetConnectorAnnotations(const CProjectDispObj* connector, CObArray& out) const
{
    for (CProjectDispObj* obj : m_AnnotationArray) {
        const auto* a = dynamic_cast<const CAnnotation*>(obj);
        if (a && connector && a->GetAnnotatedConnector() == connector)
            out.Add(obj);
    }
}

void CProject::GetFloorPlanObjAnnotations(const CProjectDispObj* object, CObArray& out) const
{
    for (CProjectDispObj* obj : m_AnnotationArray) {
        const auto* a = dynamic_cast<const CAnnotationFloorPlanObj*>(obj);
        if (a && object && a->m_pFloorPlanObj == object)
            out.Add(obj);
    }
}
