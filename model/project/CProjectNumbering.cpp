// Identification prefixes and automatic numbers: objects that share a prefix
// (and a numbering group) are numbered in array order.
#include "model/project/CProject.h"

#include "floorplan/CFloorPlanObj.h"
#include "floorplan/CFloorPlanRoom.h"
#include "floorplan/CFloorPlanWall.h"
#include "model/component/CComponent.h"
#include "model/display/CAnnotation.h"
#include "model/undo/CUndoInsertRemove.h"

namespace {

// The array an object is numbered in, or null for a class without numbers.
const CMyObArray<CProjectDispObj>* NumberingArrayOf(const CProject& p, const CProjectDispObj* obj, UndoArray& kind)
{
    if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanWall))) {
        kind = UndoArray::FloorPlanWalls;
        return &p.m_FloorPlanWallArray;
    }
    if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom))) {
        kind = UndoArray::FloorPlanRooms;
        return &p.m_FloorPlanRoomArray;
    }
    if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanObj))) {
        kind = UndoArray::FloorPlanObjects;
        return &p.m_FloorPlanObjArray;
    }
    if (obj->IsKindOf(RUNTIME_CLASS(CAnnotation))) {
        kind = UndoArray::Annotations;
        return &p.m_AnnotationArray;
    }
    // Connectors are held by their base class until their own classes exist:
    // an object of the connector array counts there.
    if (p.m_ConnectorArray.Find(const_cast<CProjectDispObj*>(obj)) >= 0) {
        kind = UndoArray::Connectors;
        return &p.m_ConnectorArray;
    }
    return nullptr;
}

}  // namespace

CString CProject::GetIDPrefix(WORD key) const
{
    for (const SPrefixData& entry : m_PrefixDataArray)
        if (static_cast<WORD>(entry.nType) == key)
            return entry.strPrefix;
    return CPrefixDataArray::kUnknownPrefix;
}

CProjectDispObj* CProject::GetPhysicalHost(const CProjectDispObj* obj) const
{
    for (const CPhysicalConnection* pc : m_PhysicalConnectionArray)
        if (pc && pc->GetAttached() == obj)
            return pc->GetHost();
    return nullptr;
}

CProjectDispObj* CProject::GetNumberingGroup(const CProjectDispObj* obj) const
{
    // Hosts come from files and are not trusted: a cycle ends the walk.
    CProjectDispObj* host = nullptr;
    const CProjectDispObj* at = obj;
    for (INT_PTR steps = 0; steps <= m_PhysicalConnectionArray.GetSize(); ++steps) {
        CProjectDispObj* next = GetPhysicalHost(at);
        if (!next || next == obj)
            break;
        host = next;
        at = next;
    }
    return host;
}

CProjectDispObj* CProject::GetTopPhysicalHost(const CProjectDispObj* object) const { return GetNumberingGroup(object); }

CComponent* CProject::GetOutermostHost(const CProjectDispObj* object) const
{
    CProjectDispObj* host = GetNumberingGroup(object);
    return host && host->IsKindOf(RUNTIME_CLASS(CComponent)) ? static_cast<CComponent*>(host) : nullptr;
}

BOOL CProject::NumberingCounts(const CProjectDispObj* candidate, const CProjectDispObj* obj, const CString& prefix,
                               const CProjectDispObj* group) const
{
    if (!candidate || candidate->HasUserIdentification())
        return FALSE;
    auto* c = const_cast<CProjectDispObj*>(candidate);
    if (c->GetIdentificationPrefix() != prefix)
        return FALSE;
    const bool grouped = obj->IsKindOf(RUNTIME_CLASS(CComponent))
                         || (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanObj)) && !obj->IsKindOf(RUNTIME_CLASS(CFloorPlanWall))
                             && !obj->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom)));
    if (grouped && group && GetNumberingGroup(candidate) != group)
        return FALSE;
    return TRUE;
}

int CProject::NumberingWeight(CProjectDispObj* candidate) const
{
    if (candidate->IsKindOf(RUNTIME_CLASS(CFloorPlanWall)) || candidate->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom))
        || candidate->IsKindOf(RUNTIME_CLASS(CAnnotation)))
        return 1;
    return candidate->HasSingleIdentification() ? 1 : std::max(1, candidate->GetQuantity());
}

namespace {

// Walks the objects numbered together with obj in array order.
template <class F>
void ForEachNumbered(const CProject& p, const CProjectDispObj* obj, F&& f)
{
    auto* self = const_cast<CProjectDispObj*>(obj);
    const CString prefix = self->GetIdentificationPrefix();
    const CProjectDispObj* group = p.GetNumberingGroup(obj);
    auto visit = [&](CProjectDispObj* candidate, INT_PTR index) { return f(candidate, index, prefix, group); };
    if (obj->IsKindOf(RUNTIME_CLASS(CComponent))) {
        for (INT_PTR i = 0; i < p.m_ComponentArray.GetSize(); ++i) {
            CComponent* c = p.m_ComponentArray[i];
            if (c && c->GetOwner())
                continue;  // parts carry their owner's number
            if (!visit(c, i))
                return;
        }
        return;
    }
    UndoArray kind;
    if (const auto* array = NumberingArrayOf(p, obj, kind))
        for (INT_PTR i = 0; i < array->GetSize(); ++i)
            if (!visit(array->GetAt(i), i))
                return;
}

}  // namespace

int CProject::GetSequenceNumber(const CProjectDispObj* obj) const
{
    if (!obj)
        return 0;
    if (obj->HasUserIdentification())
        return 1;
    int running = 1, answer = 0;
    ForEachNumbered(*this, obj, [&](CProjectDispObj* c, INT_PTR, const CString& prefix, const CProjectDispObj* group) {
        if (!NumberingCounts(c, obj, prefix, group))
            return true;
        if (c == obj) {
            answer = running;
            return false;
        }
        running += NumberingWeight(c);
        return true;
    });
    return answer;
}

int CProject::CountSameTypeObjects(const CProjectDispObj* obj) const
{
    if (!obj)
        return 0;
    if (obj->HasUserIdentification())
        return 1;
    int total = 0;
    ForEachNumbered(*this, obj, [&](CProjectDispObj* c, INT_PTR, const CString& prefix, const CProjectDispObj* group) {
        if (NumberingCounts(c, obj, prefix, group))
            total += NumberingWeight(c);
        return true;
    });
    return total;
}

void CProject::SetSequenceNumber(CProjectDispObj* obj, int number)
{
    if (!obj || obj->HasUserIdentification())
        return;
    UndoArray kind = UndoArray::Components;
    if (!obj->IsKindOf(RUNTIME_CLASS(CComponent)) && !NumberingArrayOf(*this, obj, kind))
        return;
    if (kind == UndoArray::FloorPlanRooms || kind == UndoArray::Annotations)
        return;  // rooms and annotations keep their places

    int running = 1;
    INT_PTR from = -1, to = -1;
    ForEachNumbered(*this, obj, [&](CProjectDispObj* c, INT_PTR i, const CString& prefix, const CProjectDispObj* group) {
        if (!NumberingCounts(c, obj, prefix, group))
            return true;
        if (c == obj)
            from = i;
        if (running == number)
            to = i;
        if (from >= 0 && to >= 0)
            return false;
        running += NumberingWeight(c);
        return true;
    });
    if (from < 0 || to < 0 || from == to)
        return;

    if (kind == UndoArray::Components) {
        auto* c = static_cast<CComponent*>(obj);
        if (!m_nUndoSuspend)
            AddUndoItem(new CUndoComponentRenumber(c, static_cast<int>(from)));
        RemoveComponentAt(static_cast<int>(from));
        InsertComponentAt(c, static_cast<int>(to));
        OrderPartsAfterHosts();
    }
    else {
        if (!m_nUndoSuspend) {
            if (kind == UndoArray::Connectors)
                AddUndoItem(new CUndoConnectorRenumber(obj, static_cast<int>(from)));
            else if (kind == UndoArray::FloorPlanWalls)
                AddUndoItem(new CUndoFloorPlanWallRenumber(obj, static_cast<int>(from)));
            else
                AddUndoItem(new CUndoFloorPlanObjRenumber(obj, static_cast<int>(from)));
        }
        RemoveObjectAt(kind, static_cast<int>(from), -1);
        InsertObjectAt(kind, static_cast<int>(to), obj, -1);
    }
    RefreshAnnotationTexts();
}

void CProject::RefreshAnnotationTexts()
{
    for (CProjectDispObj* a : m_AnnotationArray)
        if (a && a->IsKindOf(RUNTIME_CLASS(CAnnotation)))
            static_cast<CAnnotation*>(a)->RebuildText();
    for (CComponent* c : m_ComponentArray)
        if (c)
            c->RecalcGeometry(FALSE, FALSE);
}
