// Lookups by global index, containment and position.
#include "model/project/CProject.h"

#include "model/component/CComponent.h"
#include "model/shapes/CProjectShape.h"
#include "model/viewports/CControlsViewport.h"

namespace {

// The arrays of the global object index, in index and drawing order.
template <class F>
void ForEachIndexedArray(const CProject& p, F&& f)
{
    f(static_cast<const CObArray&>(p.m_ComponentArray));
    f(static_cast<const CObArray&>(p.m_ConnectorArray));
    f(static_cast<const CObArray&>(p.m_FloorPlanWallArray));
    f(static_cast<const CObArray&>(p.m_FloorPlanRoomArray));
    f(static_cast<const CObArray&>(p.m_FloorPlanObjArray));
    f(static_cast<const CObArray&>(p.m_AnnotationArray));
    f(static_cast<const CObArray&>(p.m_ProjectShapeArray));
    f(static_cast<const CObArray&>(p.m_ControlsViewportArray));
}

}  // namespace

int CProject::GetObjectCount() const
{
    INT_PTR n = 0;
    ForEachIndexedArray(*this, [&](const CObArray& a) { n += a.GetSize(); });
    return static_cast<int>(n);
}

int CProject::IndexOfObject(const CProjectDispObj* object) const
{
    if (!object)
        return -1;
    INT_PTR base = 0, found = -1;
    ForEachIndexedArray(*this, [&](const CObArray& a) {
        if (found >= 0)
            return;
        for (INT_PTR i = 0; i < a.GetSize(); ++i)
            if (a.GetAt(i) == object) {
                found = base + i;
                return;
            }
        base += a.GetSize();
    });
    return static_cast<int>(found);
}

CProjectDispObj* CProject::ObjectAtIndex(int index) const
{
    if (index < 0)
        return nullptr;
    INT_PTR rest = index;
    CProjectDispObj* found = nullptr;
    ForEachIndexedArray(*this, [&](const CObArray& a) {
        if (found || rest < 0)
            return;
        if (rest < a.GetSize())
            found = static_cast<CProjectDispObj*>(a.GetAt(rest));
        rest -= a.GetSize();
    });
    return found;
}

CProjectDispObj* CProject::HitTest(const CPointD& point) const
{
    // Later arrays and later elements are drawn over earlier ones: search
    // from the end.
    const CRectD probe(point.x, point.y, point.x, point.y);
    CProjectDispObj* hit = nullptr;
    std::vector<const CObArray*> arrays;
    ForEachIndexedArray(*this, [&](const CObArray& a) { arrays.push_back(&a); });
    for (auto it = arrays.rbegin(); it != arrays.rend() && !hit; ++it)
        for (INT_PTR i = (*it)->GetSize() - 1; i >= 0; --i) {
            auto* obj = static_cast<CProjectDispObj*>((*it)->GetAt(i));
            if (!obj)
                continue;
            const CRectD r = obj->GetBounds();
            if (point.x >= std::min(r.left, r.right) && point.x <= std::max(r.left, r.right)
                && point.y >= std::min(r.top, r.bottom) && point.y <= std::max(r.top, r.bottom)) {
                hit = obj;
                break;
            }
        }
    (void)probe;
    return hit;
}

BOOL CProject::ContainsComponent(const CComponent* component) const
{
    return component && m_ComponentArray.Find(const_cast<CComponent*>(component)) >= 0;
}

CComponent* CProject::FindContainedComponent(const CComponent* owner, BYTE partCode) const
{
    for (CComponent* c : m_ComponentArray)
        if (c && c->GetOwner() == owner && c->GetPartType() == partCode)
            return c;
    return nullptr;
}

double CProject::ApplyZoom(double length, BOOL floorPlan) const
{
    return floorPlan ? length * m_dFloorPlanScaling : length * m_dSchematicScaling;
}

COrvaneFont* CProject::GetAnnotationFont(int style)
{
    if (style < 1 || style > static_cast<int>(m_Fonts.size()))
        return nullptr;
    return &m_Fonts[static_cast<size_t>(style - 1)];
}

COLORREF CProject::GetAnnotationColor(int colourStyle) const
{
    switch (colourStyle) {
    case 1: return m_crAnnotationHeating;
    case 2: return m_crAnnotationCooling;
    case 3: return m_crAnnotationHeatingCooling;
    default: return 0;
    }
}
