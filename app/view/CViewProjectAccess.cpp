#include "app/view/CViewProjectAccess.h"

#include "model/annotations/CAnnotationKinds.h"
#include "model/display/CAnnotation.h"
#include "model/project/CProject.h"
#include "model/shapes/CProjectShape.h"
#include "model/shapes/CProjectShapeGroup.h"
#include "platform/CMyDC.h"

#include <cmath>
#include <cstring>

CSizeD CViewProjectAccess::GetPageDrawingSize(const CProject& p)
{
    return CSizeD(p.m_OrientedPageSize.cx - p.m_PageMargins.left - p.m_PageMargins.right,
                  p.m_OrientedPageSize.cy - p.m_PageMargins.top - p.m_PageMargins.bottom);
}

int CViewProjectAccess::GetPageCount(const CProject& p)
{
    return std::max(p.m_nPagesAcross, 1) * std::max(p.m_nPagesDown, 1);
}

CPointD CViewProjectAccess::GetPageOrigin(const CProject& p, int page)
{
    const CSizeD size = GetPageDrawingSize(p);
    const int across = std::max(p.m_nPagesAcross, 1);
    const int n = std::max(page, 1) - 1;
    return CPointD((n % across) * size.cx, (n / across) * size.cy);
}

void CViewProjectAccess::PageFromPoint(const CProject& p, const CPointD& point, int& column, int& row)
{
    column = row = -1;
    if (point.x < 0.0 || point.y < 0.0)
        return;
    const CSizeD size = GetPageDrawingSize(p);
    auto cell = [](double v, double length, double extent) {
        if (!(length > 0.0))
            return -1;
        if (v < length)
            return 0;
        if (v > extent)
            return -1;
        return static_cast<int>(std::floor(v / length));
    };
    // The extent the page grid was counted for; pages reach at least as far.
    const double extentX = std::max(p.m_DrawingExtent.x, std::max(p.m_nPagesAcross, 1) * size.cx);
    const double extentY = std::max(p.m_DrawingExtent.y, std::max(p.m_nPagesDown, 1) * size.cy);
    column = cell(point.x, size.cx, extentX);
    row = cell(point.y, size.cy, extentY);
    if (column >= std::max(p.m_nPagesAcross, 1))
        column = -1;
    if (row >= std::max(p.m_nPagesDown, 1))
        row = -1;
}

namespace {

bool IsVisible(CProjectDispObj* obj, CMyDC* dc)
{
    const CRectD bounds = obj->GetDrawBounds(FALSE);
    CRect r = dc->ToDeviceRect(bounds);
    r.NormalizeRect();
    // Thin objects (a horizontal line) still get a pixel to be tested with.
    if (r.right == r.left)
        ++r.right;
    if (r.bottom == r.top)
        ++r.bottom;
    return dc->RectVisible(r);
}

void DrawIfVisible(CProjectDispObj* obj, CMyDC* dc)
{
    if (obj && IsVisible(obj, dc))
        obj->Draw(dc);
}

bool HasExtent(CProjectDispObj* obj)
{
    const CAnnotation* a = dynamic_cast<const CAnnotation*>(obj);
    return a && a->HasExtent();
}

void DrawShapes(CProject& p, CMyDC* dc, bool onTop)
{
    for (CProjectShape* shape : p.m_ProjectShapeArray) {
        if (!shape)
            continue;
        // Only a group has members to paint instead of itself.
        if (!shape->IsKindOf(RUNTIME_CLASS(CProjectShapeGroup))) {
            if ((shape->IsDisplayedOnTop() != FALSE) == onTop)
                DrawIfVisible(shape, dc);
            continue;
        }
        CObArray leaves;
        shape->CollectShapes(leaves);
        for (INT_PTR i = 0; i < leaves.GetSize(); ++i) {
            auto* leaf = static_cast<CProjectShape*>(leaves[i]);
            if (leaf && (leaf->IsDisplayedOnTop() != FALSE) == onTop)
                DrawIfVisible(leaf, dc);
        }
    }
}

void DrawAnnotationsOf(CProject& p, CMyDC* dc, const CRuntimeClass* cls)
{
    for (CProjectDispObj* a : p.m_AnnotationArray)
        if (a && a->IsKindOf(cls) && HasExtent(a))
            DrawIfVisible(a, dc);
}

template <class ARRAY> CProjectDispObj* HitLastFirst(const ARRAY& array, const CRectD& pick,
                                                    const std::function<bool(CProjectDispObj*)>& accept)
{
    for (INT_PTR i = array.GetSize() - 1; i >= 0; --i) {
        CProjectDispObj* obj = array.GetAt(i);
        if (obj && accept(obj) && obj->Intersects(pick))
            return obj;
    }
    return nullptr;
}

}  // namespace

void CViewProjectAccess::DrawObjects(CProject& p, CMyDC* dc)
{
    DrawShapes(p, dc, false);
    if (!dc->IsPrinting())
        for (CControlsViewport* v : p.m_ControlsViewportArray)
            DrawIfVisible(v, dc);
    for (CProjectDispObj* o : p.m_FloorPlanRoomArray)
        DrawIfVisible(o, dc);
    for (CProjectDispObj* o : p.m_FloorPlanWallArray)
        DrawIfVisible(o, dc);
    for (CProjectDispObj* o : p.m_FloorPlanObjArray)
        DrawIfVisible(o, dc);
    DrawAnnotationsOf(p, dc, RUNTIME_CLASS(CAnnotationFloorPlanObj));
    for (CComponent* c : p.m_ComponentArray)
        DrawIfVisible(c, dc);
    for (CProjectDispObj* c : p.m_ConnectorArray)
        DrawIfVisible(c, dc);
    DrawShapes(p, dc, true);
    DrawAnnotationsOf(p, dc, RUNTIME_CLASS(CAnnotationProject));
    DrawAnnotationsOf(p, dc, RUNTIME_CLASS(CAnnotationText));
}

void CViewProjectAccess::DrawPage(CProject& p, CMyDC* dc, int page)
{
    const int saved = dc->SaveDC();
    const CPointD origin = GetPageOrigin(p, page);
    const CSizeD size = GetPageDrawingSize(p);
    CRect area = dc->ToDeviceRect(CRectD(origin, size));
    area.NormalizeRect();
    if (dc->IntersectClipRect(area) != NULLREGION)
        DrawObjects(p, dc);
    dc->RestoreDC(saved);
}

CProjectDispObj* CViewProjectAccess::HitTestObject(CProject& p, const CPointD& point, bool schematicOnly)
{
    const CRectD pick(point.x, point.y, point.x + 0.01, point.y + 0.01);
    auto any = [](CProjectDispObj*) { return true; };
    auto annotation = [](const CRuntimeClass* cls) {
        return [cls](CProjectDispObj* o) { return o->IsKindOf(cls) && HasExtent(o); };
    };
    auto onTop = [](bool top) {
        return [top](CProjectDispObj* o) { return (static_cast<CProjectShape*>(o)->IsDisplayedOnTop() != FALSE) == top; };
    };
    CProjectDispObj* hit = HitLastFirst(p.m_AnnotationArray, pick, annotation(RUNTIME_CLASS(CAnnotationText)));
    if (!hit)
        hit = HitLastFirst(p.m_AnnotationArray, pick, annotation(RUNTIME_CLASS(CAnnotationProject)));
    if (!hit)
        hit = HitLastFirst(p.m_ProjectShapeArray, pick, onTop(true));
    if (!hit)
        hit = HitLastFirst(p.m_ConnectorArray, pick, any);
    if (!hit)
        hit = HitLastFirst(p.m_ComponentArray, pick, any);
    if (!hit)
        hit = HitLastFirst(p.m_AnnotationArray, pick, annotation(RUNTIME_CLASS(CAnnotationFloorPlanObj)));
    if (!hit && !schematicOnly) {
        hit = HitLastFirst(p.m_FloorPlanObjArray, pick, any);
        if (!hit)
            hit = HitLastFirst(p.m_FloorPlanWallArray, pick, any);
        if (!hit)
            hit = HitLastFirst(p.m_FloorPlanRoomArray, pick, any);
    }
    if (!hit)
        hit = HitLastFirst(p.m_ControlsViewportArray, pick, any);
    if (!hit)
        hit = HitLastFirst(p.m_ProjectShapeArray, pick, onTop(false));
    return hit;
}

CComponent* CViewProjectAccess::HitTestComponent(CProject& p, const CPointD& point)
{
    const CRectD pick(point.x, point.y, point.x + 0.01, point.y + 0.01);
    for (INT_PTR i = p.m_ComponentArray.GetSize() - 1; i >= 0; --i) {
        CComponent* c = p.m_ComponentArray.GetAt(i);
        if (c && c->Intersects(pick))
            return c;
    }
    return nullptr;
}

namespace {
bool IsOfClassNamed(const CObject* obj, const char* className)
{
    for (const CRuntimeClass* cls = obj->GetRuntimeClass(); cls; cls = cls->m_pBaseClass)
        if (std::strcmp(cls->m_lpszClassName, className) == 0)
            return true;
    return false;
}
}  // namespace

CComponent* CViewProjectAccess::FindContainingComponent(CProject& p, CComponent* component, const char* className)
{
    if (!component)
        return nullptr;
    const CPointD centre = component->GetBounds().CenterPoint();
    for (CComponent* c : p.m_ComponentArray)
        if (c && c != component && IsOfClassNamed(c, className) && c->GetBounds().Contains(centre))
            return c;
    return nullptr;
}

void CViewProjectAccess::ForEachSelectable(CProject& p, const std::function<void(CProjectDispObj*)>& visit)
{
    auto all = [&](const auto& array, bool annotations) {
        for (INT_PTR i = 0; i < array.GetSize(); ++i) {
            CProjectDispObj* obj = array.GetAt(i);
            if (obj && (!annotations || HasExtent(obj)))
                visit(obj);
        }
    };
    all(p.m_ControlsViewportArray, false);
    all(p.m_ProjectShapeArray, false);
    all(p.m_AnnotationArray, true);
    all(p.m_ConnectorArray, false);
    all(p.m_ComponentArray, false);
    all(p.m_FloorPlanWallArray, false);
    all(p.m_FloorPlanRoomArray, false);
    all(p.m_FloorPlanObjArray, false);
}

bool CViewProjectAccess::HasObjects(const CProject& p)
{
    return p.m_ComponentArray.GetSize() || p.m_ConnectorArray.GetSize() || p.m_FloorPlanWallArray.GetSize() ||
           p.m_FloorPlanObjArray.GetSize() || p.m_AnnotationArray.GetSize() || p.m_ProjectShapeArray.GetSize() ||
           p.m_ControlsViewportArray.GetSize();
}
