// What the schematic view asks of the project beyond its own drawing and
// selection walks: the order in which objects are hit under the mouse, the
// component under a point, and the cabinet or space that holds a component.
#pragma once

#include "platform/GeometryD.h"

class CComponent;
class CProject;
class CProjectDispObj;

class CViewProjectAccess {
public:
    // Number of printed pages (pages across x pages down).
    static int GetPageCount(const CProject& project);

    // The topmost object under the point (a square of 0.01 drawing units from
    // it); floor-plan objects, walls and rooms are left out for the schematic
    // only. Null when nothing is hit.
    static CProjectDispObj* HitTestObject(CProject& project, const CPointD& point, bool schematicOnly);
    // The topmost component under the point (the same 0.01 square).
    static CComponent* HitTestComponent(CProject& project, const CPointD& point);
    // The component of the named class (or a class derived from it) whose
    // bounds hold the centre of the component's bounds; null when none.
    static CComponent* FindContainingComponent(CProject& project, CComponent* component, const char* className);

    // Makes scale the schematic scale and moves everything drawn by the
    // ratio of the new scale to the old, about the drawing's origin (symbols
    // follow the scale by themselves). Nothing for a scale of zero or less.
    static void SetSchematicScale(CProject& project, double scale);
    // Splits and joins the floor-plan walls where they cross; TRUE when
    // anything changed. Nothing yet: the walls keep the shape they were drawn.
    static BOOL MergeWalls(CProject& project) { return FALSE; }
};
