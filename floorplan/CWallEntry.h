// Rooms from walls: the sorted list of wall ends and the tracing of the
// closed loops that walls form.
//
// Every wall end is an entry; the list is sorted by point (y, then x, within
// 0.01 in) and, among the ends that meet at one point (a group), by the
// direction in which each wall leaves that point, largest angle first. A loop
// is traced by arriving at a point along one wall and leaving along the wall
// of the next greater angle there, so each closed chain of walls is walked
// once round its inside.
//
// RebuildFloorPlanRooms runs the whole pass for a project: it traces the
// loops, keeps each existing room whose wall set still matches a loop (so it
// keeps its number, zone and load data), adds rooms for new loops, removes
// rooms that no longer exist, and sets every wall's exterior flag and level.
#pragma once

#include "floorplan/CFloorPlanProject.h"
#include "platform/Collections.h"

#include <vector>

class CFloorPlanWall;

struct CWallEntry {
    CFloorPlanWall* m_pWall = nullptr;  // not owned
    BYTE m_bStart = 1;                  // 1 the wall's start, 0 its end

    CPointD GetPoint() const;
    // Degrees in (0, 360]: the direction the wall leaves this end; 0 is 360.
    double GetAngle() const;
};

using CWallEntryArray = CArray<CWallEntry, const CWallEntry&>;

// -1, 0 or 1: y ascending, x ascending (0.01 in tolerance), angle descending
// (0.01 degree tolerance).
int CompareWallEntries(const CWallEntry& a, const CWallEntry& b);
void SortWallEntries(CWallEntryArray& list);
int CountCoincidentAfter(const CWallEntryArray& list, int i);
int CountCoincidentBefore(const CWallEntryArray& list, int i);
int GetWallEndGroupSize(const CWallEntryArray& list, int i);
// The first entry other than i with i's wall; i when there is none.
int FindOtherWallEnd(const CWallEntryArray& list, int i);
// Where a loop goes on after arriving over entry i's wall.
int NextRoomWallEntry(const CWallEntryArray& list, int i);
void RemoveWallEntries(CWallEntryArray& list, const CFloorPlanWall* wall);
// Both ends of every wall of the project that is not degenerate, sorted.
void BuildWallEntries(const CFloorPlanProject& project, CWallEntryArray& list);

// Traces the closed loops of the project's walls: one wall list per loop, in
// chain order, loops in the order of the sorted wall ends.
using CWallLoop = std::vector<CFloorPlanWall*>;
std::vector<CWallLoop> TraceWallLoops(const CFloorPlanProject& project);

// The project's room pass (see above).
void RebuildFloorPlanRooms(CFloorPlanProject& project);

// Point order of the wall normalisation: 0 when both coordinates are within
// 0.1 in; +1 when q lies lower (greater y) or on the same level and to the
// right; -1 otherwise.
int ComparePoints(const CPointD& p, const CPointD& q);

// Brings the project's walls into the form rooms are traced from: walls of
// no length and walls lying within another go, overlapping walls are cut
// back, crossing walls are split at the crossing, and collinear walls that
// continue each other with equal properties become one (their openings move
// to the wall that remains). TRUE when any wall changed.
BOOL NormalizeFloorPlanWalls(CFloorPlanProject& project);
