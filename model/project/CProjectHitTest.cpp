// CProject: what lies under the mouse, which cabinet or space holds a
// component, and the user's rescaling of the schematic.
#include "model/project/CProject.h"

#include "floorplan/CFloorPlanWall.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/component/CComponent.h"
#include "model/connectors/CConnector.h"
#include "model/display/CAnnotation.h"
#include "model/undo/CUndoModify.h"

#include <cstring>
#include <functional>

namespace {

// An annotation without an extent draws nothing and so cannot be clicked.
bool IsShownAnnotation(CProjectDispObj* obj)
{
    const auto* a = dynamic_cast<const CAnnotation*>(obj);
    return a && a->HasExtent();
}

// The square a click covers, drawing units.
CRectD PickSquare(const CPointD& point) { return CRectD(point.x, point.y, point.x + 0.01, point.y + 0.01); }

template <class ARRAY>
CProjectDispObj* HitLastFirst(const ARRAY& array, const CRectD& pick, const std::function<bool(CProjectDispObj*)>& accept)
{
    for (INT_PTR i = array.GetSize() - 1; i >= 0; --i) {
        CProjectDispObj* obj = array.GetAt(i);
        if (obj && accept(obj) && obj->Intersects(pick))
            return obj;
    }
    return nullptr;
}

bool IsOfClassNamed(const CObject* obj, const char* className)
{
    for (const CRuntimeClass* cls = obj->GetRuntimeClass(); cls; cls = cls->m_pBaseClass)
        if (std::strcmp(cls->m_lpszClassName, className) == 0)
            return true;
    return false;
}

}  // namespace

CProjectDispObj* CProject::HitTestObject(const CPointD& point, BOOL schematicOnly)
{
    const CRectD pick = PickSquare(point);
    auto any = [](CProjectDispObj*) { return true; };
    auto annotation = [](const CRuntimeClass* cls) {
        return [cls](CProjectDispObj* o) { return o->IsKindOf(cls) && IsShownAnnotation(o); };
    };
    auto onTop = [](bool top) {
        return [top](CProjectDispObj* o) { return (static_cast<CProjectShape*>(o)->IsDisplayedOnTop() != FALSE) == top; };
    };
    if (CProjectDispObj* hit = HitLastFirst(m_AnnotationArray, pick, annotation(RUNTIME_CLASS(CAnnotationText))))
        return hit;
    if (CProjectDispObj* hit = HitLastFirst(m_AnnotationArray, pick, annotation(RUNTIME_CLASS(CAnnotationProject))))
        return hit;
    if (CProjectDispObj* hit = HitLastFirst(m_ProjectShapeArray, pick, onTop(true)))
        return hit;
    // A connector's labels lie over it: a click on one picks the label, which
    // can then be dragged on its own.
    for (INT_PTR i = m_ConnectorArray.GetSize() - 1; i >= 0; --i) {
        CProjectDispObj* connector = m_ConnectorArray.GetAt(i);
        if (!connector)
            continue;
        CObArray labels;
        GetConnectorAnnotations(connector, labels);
        for (INT_PTR j = labels.GetSize() - 1; j >= 0; --j) {
            auto* label = static_cast<CProjectDispObj*>(labels[j]);
            if (IsShownAnnotation(label) && label->Intersects(pick))
                return label;
        }
        if (connector->Intersects(pick))
            return connector;
    }
    // A component's labels belong to it: a click on one picks the component.
    for (INT_PTR i = m_ComponentArray.GetSize() - 1; i >= 0; --i) {
        CComponent* component = m_ComponentArray.GetAt(i);
        if (!component)
            continue;
        for (CProjectDispObj* obj : m_AnnotationArray) {
            auto* label = dynamic_cast<CAnnotationComponent*>(obj);
            if (label && label->m_pComponent == component && IsShownAnnotation(label) && label->Intersects(pick))
                return component;
        }
        if (component->Intersects(pick))
            return component;
    }
    if (CProjectDispObj* hit = HitLastFirst(m_AnnotationArray, pick, annotation(RUNTIME_CLASS(CAnnotationFloorPlanObj))))
        return hit;
    if (!schematicOnly) {
        if (CProjectDispObj* hit = HitLastFirst(m_FloorPlanObjArray, pick, any))
            return hit;
        if (CProjectDispObj* hit = HitLastFirst(m_FloorPlanWallArray, pick, any))
            return hit;
        if (CProjectDispObj* hit = HitLastFirst(m_FloorPlanRoomArray, pick, any))
            return hit;
    }
    if (CProjectDispObj* hit = HitLastFirst(m_ControlsViewportArray, pick, any))
        return hit;
    return HitLastFirst(m_ProjectShapeArray, pick, onTop(false));
}

CComponent* CProject::HitTestComponent(const CPointD& point) const
{
    const CRectD pick = PickSquare(point);
    for (INT_PTR i = m_ComponentArray.GetSize() - 1; i >= 0; --i) {
        CComponent* c = m_ComponentArray.GetAt(i);
        if (c && c->Intersects(pick))
            return c;
    }
    return nullptr;
}

CComponent* CProject::FindContainingComponentOfClass(CComponent* component, const char* className) const
{
    if (!component || !className)
        return nullptr;
    const CRectD bounds = component->GetDrawBounds(TRUE);
    for (INT_PTR i = m_ComponentArray.GetSize() - 1; i >= 0; --i) {
        CComponent* c = m_ComponentArray.GetAt(i);
        if (c && c != component && IsOfClassNamed(c, className) && c->Intersects(bounds))
            return c;
    }
    return nullptr;
}

int CProject::GetPageCount() const { return std::max(m_nPagesAcross, 1) * std::max(m_nPagesDown, 1); }

void CProject::SetSchematicScale(double scale, BOOL fromCopy)
{
    const double old = m_dSchematicScaling;
    if (!(scale > 0.0) || !(old > 0.0) || scale == old)
        return;
    // Each object about to be rescaled records its state first, so Undo puts
    // the drawing back together with the scale and fonts (which the caller's
    // project item keeps). The floor plan has a scale of its own.
    ForEachSelectable([this](CProjectDispObj* obj) {
        if (auto* component = dynamic_cast<CComponent*>(obj)) {
            if (!component->GetOwner())
                component->PushUndoModify();
        } else if (auto* connector = dynamic_cast<CConnector*>(obj)) {
            AddUndoItem(new CUndoConnectorModify(connector));
        } else if (!obj->IsFloorPlanObject() && !obj->IsFloorPlanRoom() && !dynamic_cast<CFloorPlanWall*>(obj)) {
            obj->PushUndoModify();
        }
    }, nullptr);
    SetSchematicScaling(scale, fromCopy);
    for (CComponent* c : m_ComponentArray)
        if (c)
            c->ArrangeContents();
    UpdateConnectorRoutes(nullptr, FALSE);
}
