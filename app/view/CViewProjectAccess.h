// What the schematic view asks of the project about pages, painting, hit
// tests and selection walks: the printed page grid laid over the drawing, the
// project's layer order of painting with its visibility test, the order in
// which objects are hit and selected.
#pragma once

#include "platform/GeometryD.h"

#include <functional>

class CComponent;
class CMyDC;
class CProject;
class CProjectDispObj;

class CViewProjectAccess {
public:
    // Printable size of one page: the oriented paper less its margins.
    static CSizeD GetPageDrawingSize(const CProject& project);
    // Drawing origin of page n (from 1, row by row).
    static CPointD GetPageOrigin(const CProject& project, int page);
    // Column and row (from 0) of the page under a drawing point; -1 for an
    // axis on which the point lies before the drawing or beyond its extent.
    static void PageFromPoint(const CProject& project, const CPointD& point, int& column, int& row);
    static int GetPageCount(const CProject& project);

    // Paints every object whose drawing bounds are visible in dc, in the
    // project's layer order.
    static void DrawObjects(CProject& project, CMyDC* dc);
    // Paints page n clipped to its drawing area.
    static void DrawPage(CProject& project, CMyDC* dc, int page);

    // The topmost object under the point (a square of 0.01 drawing units from
    // it); floor-plan objects, walls and rooms are left out for the schematic
    // only. Null when nothing is hit.
    static CProjectDispObj* HitTestObject(CProject& project, const CPointD& point, bool schematicOnly);
    // The topmost component under the point (the same 0.01 square).
    static CComponent* HitTestComponent(CProject& project, const CPointD& point);
    // The component of the named class (or a class derived from it) whose
    // bounds hold the centre of the component's bounds; null when none.
    static CComponent* FindContainingComponent(CProject& project, CComponent* component, const char* className);
    // Every selectable object in selection order: controls viewports, shapes,
    // shown annotations, connectors, components, walls, rooms, floor-plan
    // objects.
    static void ForEachSelectable(CProject& project, const std::function<void(CProjectDispObj*)>& visit);
    // Any component, connector, wall, floor-plan object, annotation, shape or
    // controls viewport.
    static bool HasObjects(const CProject& project);
};
