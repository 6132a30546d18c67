// What the project asks of a floor-plan detail (a kind above the model) when
// a connector end attached to one of its connect points is dragged.
#pragma once

#include "platform/GeometryD.h"
#include "platform/Types.h"

class CComponent;

class IFloorPlanDetailPoints {
public:
    virtual ~IFloorPlanDetailPoints() = default;
    // Slides connect point index of drawn (the detail's marker or its
    // drawing) along its edge by delta; FALSE when nothing moved.
    virtual BOOL MoveConnectPointBy(CComponent& drawn, int index, const CSizeD& delta) = 0;
};
