#include "floorplan/CWallEntry.h"

#include "floorplan/CFloorPlanRoom.h"
#include "floorplan/CFloorPlanWall.h"
#include "model/values/CIntersectPolygon.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <vector>

CPointD CWallEntry::GetPoint() const { return m_bStart ? m_pWall->m_ptStart : m_pWall->m_ptEnd; }

double CWallEntry::GetAngle() const
{
    double a = m_bStart ? m_pWall->GetAngleFromStart() : m_pWall->GetAngleFromEnd();
    while (a <= 0.0)
        a += 360.0;
    while (a > 360.0)
        a -= 360.0;
    return a;
}

int CompareWallEntries(const CWallEntry& a, const CWallEntry& b)
{
    const CPointD pa = a.GetPoint(), pb = b.GetPoint();
    if (!IsEqual(pa.y, pb.y, 0.01))
        return pa.y < pb.y ? -1 : 1;
    if (!IsEqual(pa.x, pb.x, 0.01))
        return pa.x < pb.x ? -1 : 1;
    const double aa = a.GetAngle(), ab = b.GetAngle();
    if (IsEqual(aa, ab, 0.01))
        return 0;
    return aa > ab ? -1 : 1;
}

namespace {

void QuickSort(CWallEntryArray& list, int lo, int hi)
{
    while (lo < hi) {
        const CWallEntry pivot = list[(lo + hi) / 2];
        int i = lo, j = hi;
        while (i <= j) {
            // The bounds guard the scans should the tolerant comparison
            // ever order three ends inconsistently.
            while (i < hi && CompareWallEntries(list[i], pivot) < 0)
                ++i;
            while (j > lo && CompareWallEntries(list[j], pivot) > 0)
                --j;
            if (i <= j) {
                const CWallEntry t = list[i];
                list[i] = list[j];
                list[j] = t;
                ++i;
                --j;
            }
        }
        // Recurse into the smaller half so the stack stays shallow.
        if (j - lo < hi - i) {
            QuickSort(list, lo, j);
            lo = i;
        } else {
            QuickSort(list, i, hi);
            hi = j;
        }
    }
}

bool Coincide(const CWallEntryArray& list, int i, int j)
{
    return list[i].GetPoint().IsNear(list[j].GetPoint(), 0.01);
}

}  // namespace

void SortWallEntries(CWallEntryArray& list)
{
    if (list.GetSize() > 1)
        QuickSort(list, 0, static_cast<int>(list.GetSize()) - 1);
}

int CountCoincidentAfter(const CWallEntryArray& list, int i)
{
    int n = 0;
    for (int j = i + 1; j < list.GetSize() && Coincide(list, i, j); ++j)
        ++n;
    return n;
}

int CountCoincidentBefore(const CWallEntryArray& list, int i)
{
    int n = 0;
    for (int j = i - 1; j >= 0 && Coincide(list, i, j); --j)
        ++n;
    return n;
}

int GetWallEndGroupSize(const CWallEntryArray& list, int i)
{
    return CountCoincidentBefore(list, i) + CountCoincidentAfter(list, i) + 1;
}

int FindOtherWallEnd(const CWallEntryArray& list, int i)
{
    for (int j = 0; j < list.GetSize(); ++j)
        if (j != i && list[j].m_pWall == list[i].m_pWall)
            return j;
    return i;
}

int NextRoomWallEntry(const CWallEntryArray& list, int i)
{
    const int a = FindOtherWallEnd(list, i);
    if (CountCoincidentBefore(list, a) == 0)
        return a + CountCoincidentAfter(list, a);
    return a - 1;
}

void RemoveWallEntries(CWallEntryArray& list, const CFloorPlanWall* wall)
{
    for (INT_PTR i = list.GetSize() - 1; i >= 0; --i)
        if (list[i].m_pWall == wall)
            list.RemoveAt(i);
}

void BuildWallEntries(const CFloorPlanProject& project, CWallEntryArray& list)
{
    list.RemoveAll();
    for (int i = 0; i < project.GetFloorPlanWallCount(); ++i) {
        CFloorPlanWall* wall = project.GetFloorPlanWall(i);
        if (!wall || wall->IsDegenerate())
            continue;
        list.Add(CWallEntry{wall, 1});
        list.Add(CWallEntry{wall, 0});
    }
    SortWallEntries(list);
}

std::vector<CWallLoop> TraceWallLoops(const CFloorPlanProject& project)
{
    std::vector<CWallLoop> loops;
    CWallEntryArray list;
    BuildWallEntries(project, list);
    while (list.GetSize() > 0) {
        // Dangling ends belong to no loop: take their walls out until every
        // point joins at least two ends.
        for (int i = 0; i < list.GetSize();) {
            const int g = GetWallEndGroupSize(list, i);
            if (g == 1) {
                RemoveWallEntries(list, list[i].m_pWall);
                i = 0;
            } else {
                i += g;
            }
        }
        if (list.GetSize() == 0)
            break;

        std::vector<int> path;
        bool closed = false;
        int cur = 0;
        // Each step adds a wall not yet on the path, so the walk ends within
        // as many steps as there are entries.
        for (INT_PTR guard = list.GetSize() + 1; guard > 0; --guard) {
            path.push_back(cur);
            cur = NextRoomWallEntry(list, cur);
            if (cur == path.front()) {
                closed = true;
                break;
            }
            bool cut = false;
            for (int p = static_cast<int>(path.size()) - 1; p >= 0; --p)
                if (list[path[static_cast<size_t>(p)]].m_pWall == list[cur].m_pWall) {
                    path.resize(static_cast<size_t>(p) + 1);
                    cut = true;
                    break;
                }
            if (cut)
                break;
        }

        if (closed) {
            CWallLoop loop;
            for (int e : path)
                loop.push_back(list[e].m_pWall);
            loops.push_back(std::move(loop));
        }

        // The walls of this walk that no other loop can use: from the first
        // entry on while the points pass through (two ends only), and back
        // from the last entry the same way.
        std::vector<CFloorPlanWall*> taken;
        const int n = static_cast<int>(path.size());
        taken.push_back(list[path[0]].m_pWall);
        for (int k = 1; k < n && GetWallEndGroupSize(list, path[static_cast<size_t>(k)]) <= 2; ++k)
            taken.push_back(list[path[static_cast<size_t>(k)]].m_pWall);
        if (GetWallEndGroupSize(list, path[0]) <= 2) {
            for (int k = n - 1; k >= 0; --k) {
                taken.push_back(list[path[static_cast<size_t>(k)]].m_pWall);
                if (k == 0 ||
                    GetWallEndGroupSize(list, FindOtherWallEnd(list, path[static_cast<size_t>(k) - 1])) >= 3)
                    break;
            }
        }
        for (CFloorPlanWall* w : taken)
            RemoveWallEntries(list, w);
    }
    return loops;
}

void RebuildFloorPlanRooms(CFloorPlanProject& project)
{
    // 1-2: the loops, each a new candidate room.
    std::vector<CFloorPlanRoom*> found;
    for (const CWallLoop& loop : TraceWallLoops(project)) {
        auto* room = new CFloorPlanRoom(&project);
        CObArray walls;
        for (CFloorPlanWall* w : loop)
            walls.Add(w);
        room->SetWalls(walls);
        room->m_nLevel = project.GetLevelAtPoint(room->GetBounds().TopLeft());
        found.push_back(room);
    }

    // 3: keep the rooms that match a loop, in the loops' order.
    int i = 0;
    for (CFloorPlanRoom* candidate : found) {
        int match = -1;
        for (int j = i; j < project.GetFloorPlanRoomCount(); ++j) {
            CFloorPlanRoom* r = project.GetFloorPlanRoom(j);
            if (r && r->SharesWallSet(candidate)) {
                match = j;
                break;
            }
        }
        if (match >= 0) {
            CFloorPlanRoom* r = project.GetFloorPlanRoom(match);
            if (match > i) {
                project.AddUndoFloorPlanRoomRenumber(r, match);
                project.RemoveFloorPlanRoomAt(match);
                project.InsertFloorPlanRoomAt(i, r);
            }
            r->PushUndoModify();
            r->SetWallsFrom(candidate);
            r->m_nLevel = candidate->m_nLevel;
            delete candidate;
        } else {
            project.AddUndoFloorPlanRoomInsert(candidate, i);
            project.InsertFloorPlanRoomAt(i, candidate);
            candidate->AddDefaultAnnotation();
        }
        ++i;
    }

    // 4: rooms left over no longer exist.
    // The views hear of them before they go: a removal outside undo
    // recording deletes the room, and a notice afterwards would reach freed
    // memory.
    CFloorPlanObjList gone;
    for (int j = project.GetFloorPlanRoomCount() - 1; j >= static_cast<int>(found.size()); --j)
        gone.Add(project.GetFloorPlanRoom(j));
    if (gone.GetSize() > 0)
        project.NotifyObjectsRemoved(gone);
    for (CFloorPlanObj* r : gone)
        project.RemoveObject(r);

    // 5: exterior flags and levels.
    const int roomCount = project.GetFloorPlanRoomCount();
    for (int w = 0; w < project.GetFloorPlanWallCount(); ++w) {
        CFloorPlanWall* wall = project.GetFloorPlanWall(w);
        if (!wall)
            continue;
        int holders = 0;
        for (int r = 0; r < roomCount; ++r)
            if (project.GetFloorPlanRoom(r)->HasWall(wall))
                ++holders;
        bool exterior = true;
        if (holders > 1) {
            exterior = false;
        } else {
            const CPointD S = project.ApplyFloorPlanZoomToPoint(wall->m_ptStart);
            const CPointD E = project.ApplyFloorPlanZoomToPoint(wall->m_ptEnd);
            auto atCorner = [&](const CPointD& p) {
                for (int r = 0; r < roomCount; ++r) {
                    CFloorPlanRoom* room = project.GetFloorPlanRoom(r);
                    if (room->HasWall(wall))
                        continue;
                    for (int h = 1; h <= room->GetHandleCount(); ++h)
                        if (room->GetHandle(h).IsNear(p, 0.1))
                            return true;
                }
                return false;
            };
            const bool startAtCorner = atCorner(S), endAtCorner = atCorner(E);
            if (!(startAtCorner && endAtCorner)) {
                const CRectD rs(S.x - 0.01, S.y - 0.01, S.x + 0.01, S.y + 0.01);
                const CRectD re(E.x - 0.01, E.y - 0.01, E.x + 0.01, E.y + 0.01);
                for (int r = 0; r < roomCount; ++r) {
                    CFloorPlanRoom* room = project.GetFloorPlanRoom(r);
                    if (room->HasWall(wall))
                        continue;
                    const bool hs = room->Intersects(rs) != FALSE, he = room->Intersects(re) != FALSE;
                    const bool inside = startAtCorner ? he : endAtCorner ? hs : (hs && he);
                    if (inside) {
                        exterior = false;
                        break;
                    }
                }
            }
        }
        wall->SetExterior(exterior ? TRUE : FALSE);
        wall->SetLevel(project.GetLevelAtPoint(wall->GetBounds().TopLeft()));
    }
}

// --- wall normalisation --------------------------------------------------------------

int ComparePoints(const CPointD& p, const CPointD& q)
{
    if (p.IsNear(q, 0.1))
        return 0;
    if (!IsEqual(p.y, q.y, 0.1))
        return q.y > p.y ? 1 : -1;
    return q.x > p.x ? 1 : -1;
}

namespace {

CPointD Rounded(const CPointD& p) { return CPointD(RoundNearest(p.x, 0.01), RoundNearest(p.y, 0.01)); }

bool Contains(const std::vector<CFloorPlanWall*>& list, const CFloorPlanWall* wall)
{
    return std::find(list.begin(), list.end(), wall) != list.end();
}

void SplitWallAt(CFloorPlanProject& project, CFloorPlanWall* wall, const CPointD& x)
{
    auto* copy = new CFloorPlanWall(*wall);
    copy->SetStart(x);
    project.AddUndoFloorPlanObjModify(wall);
    wall->SetEnd(x);
    project.AddFloorPlanWall(copy);
}

// The overlap of two collinear walls: which of them goes, or how B is cut
// back to A; nothing when they only touch end to end.
void ResolveCollinear(CFloorPlanProject& project, CFloorPlanWall* A, CFloorPlanWall* B, const CPointD& a1,
                      const CPointD& a2, const CPointD& b1, const CPointD& b2, std::vector<CFloorPlanWall*>& deleted,
                      BOOL& changed)
{
    const int dA = ComparePoints(a1, a2), dB = ComparePoints(b1, b2);
    const int s11 = ComparePoints(a1, b1), s12 = ComparePoints(a1, b2);
    const int s21 = ComparePoints(a2, b1), s22 = ComparePoints(a2, b2);
    CFloorPlanWall* gone = nullptr;
    if (s11 == 0 && s22 == 0)
        gone = B;
    else if (s11 == 0 && s22 == dA && s22 == dB)
        gone = A;
    else if (s11 == 0 && s22 != dA && s22 != dB)
        gone = B;
    else if (s11 != 0 && s12 == 0 && s21 == 0)
        gone = B;
    else if (s11 != 0 && s12 == 0 && s21 == dA && s21 != dB)
        gone = A;
    else if (s11 != 0 && s12 == 0 && s21 != dA && s21 == dB)
        gone = B;
    else if (s11 != 0 && s12 != 0 && s21 == 0 && s12 != dA && s12 == dB)
        gone = A;
    else if (s11 != 0 && s12 != 0 && s21 == 0 && s12 == dA && s12 != dB)
        gone = B;
    else if (s11 != 0 && s12 != 0 && s21 != 0 && s22 == 0 && s11 == dA && s11 == dB)
        gone = B;
    else if (s11 != 0 && s12 != 0 && s21 != 0 && s22 == 0 && s11 != dA && s11 != dB)
        gone = A;
    else if (s11 != 0 && s12 != 0 && s21 != 0 && s22 != 0) {
        if (s11 == s12 && s21 != s11 && s22 != s11) {
            gone = B;
        } else if (s11 != s12 && s21 == s11 && s22 != s11) {
            gone = A;
        } else if (s22 == s12 && s12 == dB) {
            project.AddUndoFloorPlanObjModify(B);
            B->SetStart(s21 == dB ? a1 : a2);
            changed = TRUE;
        } else if (s11 == s21 && s21 != dB) {
            project.AddUndoFloorPlanObjModify(B);
            B->SetEnd(s22 == dB ? a2 : a1);
            changed = TRUE;
        }
    }
    if (gone && !Contains(deleted, gone))
        deleted.push_back(gone);
}

}  // namespace

BOOL NormalizeFloorPlanWalls(CFloorPlanProject& project)
{
    BOOL changed = FALSE;
    if (project.GetFloorPlanWallCount() == 0)
        return FALSE;

    std::vector<CFloorPlanWall*> deleted;
    for (int i = 0; i < project.GetFloorPlanWallCount(); ++i) {
        CFloorPlanWall* w = project.GetFloorPlanWall(i);
        if (w && w->IsDegenerate())
            deleted.push_back(w);
    }

    // Overlaps and crossings; walls appended by splits take part as well.
    for (int ia = 0; ia + 1 < project.GetFloorPlanWallCount(); ++ia) {
        CFloorPlanWall* A = project.GetFloorPlanWall(ia);
        if (!A || Contains(deleted, A))
            continue;
        const CPointD a1 = Rounded(A->m_ptStart);
        CPointD a2 = Rounded(A->m_ptEnd);
        for (int ib = ia + 1; ib < project.GetFloorPlanWallCount(); ++ib) {
            CFloorPlanWall* B = project.GetFloorPlanWall(ib);
            if (!B || Contains(deleted, B))
                continue;
            const CPointD b1 = Rounded(B->m_ptStart), b2 = Rounded(B->m_ptEnd);
            CPointDArray points;
            const int meet = AddSegmentIntersection(a1, a2, b1, b2, points, 0.01);
            if (meet == 1 && points.GetSize() > 0) {
                const CPointD X = points[0];
                const bool endOfA = ComparePoints(X, a1) == 0 || ComparePoints(X, a2) == 0;
                const bool endOfB = ComparePoints(X, b1) == 0 || ComparePoints(X, b2) == 0;
                if (endOfA && endOfB)
                    continue;
                if (!endOfB) {
                    if (!endOfA) {
                        SplitWallAt(project, A, X);
                        a2 = X;
                    }
                    SplitWallAt(project, B, X);
                } else {
                    SplitWallAt(project, A, X);
                    a2 = X;
                }
                changed = TRUE;
            } else if (meet == -1) {
                ResolveCollinear(project, A, B, a1, a2, b1, b2, deleted, changed);
            }
        }
    }

    // Merges of collinear walls that continue each other.
    CWallEntryArray list;
    for (int i = 0; i < project.GetFloorPlanWallCount(); ++i) {
        CFloorPlanWall* wall = project.GetFloorPlanWall(i);
        if (!wall || Contains(deleted, wall))
            continue;
        list.Add(CWallEntry{wall, 1});
        list.Add(CWallEntry{wall, 0});
    }
    SortWallEntries(list);
    for (int i = 0; i < list.GetSize();) {
        const int g = GetWallEndGroupSize(list, i);
        if (g != 2) {
            i += g;
            continue;
        }
        CFloorPlanWall* W = list[i].m_pWall;
        CFloorPlanWall* V = list[i + 1].m_pWall;
        const int far = FindOtherWallEnd(list, i + 1);
        const bool straight =
            W != V && IsEqual(W->GetAngleAt(list[i].GetPoint()), V->GetAngleAt(list[far].GetPoint()), 0.01);
        if (!straight || W->DiffersInData(V)) {
            i += g;
            continue;
        }
        project.AddUndoFloorPlanObjModify(W);
        if (ComparePoints(W->m_ptStart, V->m_ptStart) == 0)
            W->SetStart(V->m_ptEnd);
        else if (ComparePoints(W->m_ptStart, V->m_ptEnd) == 0)
            W->SetStart(V->m_ptStart);
        else if (ComparePoints(W->m_ptEnd, V->m_ptStart) != 0)
            W->SetEnd(V->m_ptStart);
        else
            W->SetEnd(V->m_ptEnd);
        deleted.push_back(V);
        RemoveWallEntries(list, V);
        project.AddUndoFloorPlanObjModify(V);
        V->m_ptStart = CPointD(0, 0);
        V->m_ptEnd = CPointD(0, 0);
        CFloorPlanObjList attached;
        project.GetAttachedFloorPlanObjectsSorted(attached, V, false);
        for (INT_PTR k = attached.GetSize() - 1; k >= 0; --k)
            project.ReattachFloorPlanObject(attached[k], W);
        changed = TRUE;
        i = 0;
    }

    for (CFloorPlanWall* wall : deleted) {
        project.RemoveObject(wall);
        CFloorPlanObjList one;
        one.Add(wall);
        project.NotifyObjectsRemoved(one);
    }
    if (!deleted.empty())
        changed = TRUE;
    return changed;
}
