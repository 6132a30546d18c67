#include "app/view/CViewProjectAccess.h"

#include "floorplan/CFloorPlanWall.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/component/CComponent.h"
#include "model/connectors/CConnector.h"
#include "model/display/CAnnotation.h"
#include "model/project/CProject.h"
#include "model/undo/CUndoModify.h"
#include "model/shapes/CProjectShape.h"
#include "model/shapes/CProjectShapeGroup.h"
#include "platform/CMyDC.h"

#include <cmath>
#include <cstring>


int CViewProjectAccess::GetPageCount(const CProject& p)
{
    return std::max(p.m_nPagesAcross, 1) * std::max(p.m_nPagesDown, 1);
}



namespace {



bool HasExtent(CProjectDispObj* obj)
{
    const CAnnotation* a = dynamic_cast<const CAnnotation*>(obj);
    return a && a->HasExtent();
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



void CViewProjectAccess::SetSchematicScale(CProject& p, double scale)
{
    const double old = p.m_dSchematicScaling;
    if (!(scale > 0.0) || !(old > 0.0) || scale == old)
        return;
    // Each object the project rescales records its state first, so Undo
    // puts the drawing back together with the scale and fonts (which the
    // caller's project item keeps).
    p.ForEachSelectable([&p](CProjectDispObj* obj) {
        if (auto* component = dynamic_cast<CComponent*>(obj)) {
            if (!component->GetOwner())
                component->PushUndoModify();
        } else if (auto* connector = dynamic_cast<CConnector*>(obj)) {
            p.AddUndoItem(new CUndoConnectorModify(connector));
        } else if (!obj->IsFloorPlanObject() && !obj->IsFloorPlanRoom() && !dynamic_cast<CFloorPlanWall*>(obj)) {
            obj->PushUndoModify();
        }
    }, nullptr);
    p.SetSchematicScaling(scale, FALSE);
    for (CComponent* c : p.m_ComponentArray)
        if (c)
            c->ArrangeContents();
    p.UpdateConnectorRoutes(nullptr, FALSE);
}
