// The project side of the floor plan: hosts of floor-plan objects through
// the physical connections, their undo records, the outdoor conditions of
// room loads, and the room and wall passes run over the project's walls.
#include "model/project/CProject.h"

#include "floorplan/CFloorPlanObj.h"
#include "floorplan/CWallEntry.h"
#include "model/undo/CUndoModify.h"

namespace {

CFloorPlanObj* AsFloorPlanObj(CProjectDispObj* obj)
{
    return obj && obj->IsKindOf(RUNTIME_CLASS(CFloorPlanObj)) ? static_cast<CFloorPlanObj*>(obj) : nullptr;
}

}  // namespace

CFloorPlanObj* CProject::GetFloorPlanHost(const CFloorPlanObj* obj) const
{
    return AsFloorPlanObj(GetPhysicalHost(obj));
}

void CProject::GetAttachedFloorPlanObjects(const CFloorPlanObj* host, CFloorPlanObjList& list) const
{
    for (CPhysicalConnection* pc : m_PhysicalConnectionArray)
        if (pc && host && pc->GetHost() == host)
            if (CFloorPlanObj* attached = AsFloorPlanObj(pc->GetAttached()))
                list.Add(attached);
}

void CProject::ReattachFloorPlanObject(CFloorPlanObj* obj, CFloorPlanObj* newHost)
{
    for (CPhysicalConnection* pc : m_PhysicalConnectionArray) {
        if (!pc || pc->GetAttached() != obj)
            continue;
        if (m_nUndoSuspend == 0)
            AddUndoItem(new CUndoPhysicalConnectionModify(pc));
        pc->SetObjects(newHost, obj);
        if (newHost)
            newHost->ArrangeContents();
        return;
    }
}

void CProject::AddPhysicalConnection(CFloorPlanObj* host, CFloorPlanObj* obj)
{
    if (host && obj)
        AddPhysicalConnection(new CPhysicalConnection(this, host, obj));
}

void CProject::AddUndoFloorPlanObjModify(CFloorPlanObj* obj)
{
    if (m_nUndoSuspend == 0 && obj)
        AddUndoItem(new CUndoFloorPlanObjModify(obj));
}

void CProject::NotifyObjectsRemoved(const CFloorPlanObjList& objects)
{
    for (CFloorPlanObj* obj : objects)
        InvalidateObject(obj);
}

bool CProject::GetOutdoorDesignConditions(double& winterDryBulb, double& summerDryBulb, double& summerHumidityRatio,
                                          double& dailyRange) const
{
    winterDryBulb = m_WinterOutdoor.GetDryBulb();
    summerDryBulb = m_SummerOutdoor.GetDryBulb();
    summerHumidityRatio = m_SummerOutdoor.GetHumidityRatio();
    dailyRange = m_dSummerMeanDailyRange;
    return true;
}

void CProject::RebuildFloorPlanRooms()
{
    ::RebuildFloorPlanRooms(*this);
}

BOOL CProject::NormalizeFloorPlanWalls()
{
    return ::NormalizeFloorPlanWalls(*this);
}
