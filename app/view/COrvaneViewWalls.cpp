// COrvaneView: drawing floor-plan walls as a chain of clicks.
#include "app/view/COrvaneView.h"

#include "floorplan/CFloorPlanWall.h"
#include "model/project/CProject.h"

CFloorPlanWall* COrvaneView::GetDrawnWall() const
{
    if ((m_Mode != ModeDrawWall && m_Mode != ModeDrawWallAlternate) || m_InsertObjects.GetSize() != 1)
        return nullptr;
    return dynamic_cast<CFloorPlanWall*>(m_InsertObjects[0]);
}

void COrvaneView::OnWallPress(const CPointD& point)
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable()) {
        SetMode(ModeSelect);
        return;
    }
    // Walls keep true lengths on the floor-plan grid.
    const CPointD at = p->ToFloorPlanGridPoint(point);
    CFloorPlanWall* drawn = GetDrawnWall();
    // A click on the middle of another wall splits it there.
    const CRectD pick(point.x, point.y, point.x + 0.01, point.y + 0.01);
    for (INT_PTR i = p->m_FloorPlanWallArray.GetSize() - 1; i >= 0; --i) {
        auto* wall = dynamic_cast<CFloorPlanWall*>(p->m_FloorPlanWallArray[i]);
        if (wall && wall != drawn && wall->Intersects(pick)) {
            InvalidateObject(wall);
            wall->SplitAt(at);
            break;
        }
    }
    if (drawn) {
        drawn->SetEnd(at);
        InvalidateObject(drawn);
        p->StartNewUndoLevel();
    }
    // The next wall of the chain starts where this one ends.
    auto* wall = new CFloorPlanWall(p, at, at);
    p->AddFloorPlanWall(wall);
    SetInsertObject(wall);
    InvalidateAll();
}

void COrvaneView::OnWallMove(const CPointD& point)
{
    CProject* p = GetProject();
    CFloorPlanWall* drawn = GetDrawnWall();
    if (!p || !drawn)
        return;
    InvalidateObject(drawn);
    drawn->SetEnd(p->ToFloorPlanGridPoint(point));
    InvalidateAll();
}
