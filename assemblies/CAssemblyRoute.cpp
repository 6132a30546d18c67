// Routing a new connector between two runs. The legs alternate between
// horizontal and vertical; each turn is chosen from the heading, the end
// direction, where the end lies and whether a leg must first clear the box
// of either object. Nothing checks for crossings with other objects.
#include "assemblies/CAssembly.h"

#include "model/component/CComponent.h"
#include "model/connectors/CConnector.h"
#include "platform/numeric/Numeric.h"

#include <vector>

namespace {

constexpr double kTol = 0.01;
constexpr double kStep = 0.1;
// Far more turns than any laid-out group needs; a route that has not met its
// end by then is left straight to the end.
constexpr int kMaxTurns = 64;

enum : BYTE { Left = 1, Right = 2, Up = 3, Down = 4 };

bool Meet(const CPointD& a, const CPointD& b) { return IsEqual(a.x, b.x, kTol) && IsEqual(a.y, b.y, kTol); }
bool IsDirection(BYTE d) { return d >= Left && d <= Down; }
bool IsHorizontal(BYTE d) { return d == Left || d == Right; }
BYTE Opposite(BYTE d) { return d == Left ? Right : d == Right ? Left : d == Up ? Down : Up; }

double Advance(const CPointD& p, BYTE d)
{
    switch (d) {
    case Left: return -p.x;
    case Right: return p.x;
    case Up: return -p.y;
    default: return p.y;
    }
}
double Front(const CRectD& r, BYTE d)
{
    switch (d) {
    case Left: return -r.left;
    case Right: return r.right;
    case Up: return -r.top;
    default: return r.bottom;
    }
}
double Back(const CRectD& r, BYTE d)
{
    switch (d) {
    case Left: return -r.right;
    case Right: return r.left;
    case Up: return -r.bottom;
    default: return r.top;
    }
}
bool ShortOfFront(const CPointD& p, const CRectD& r, BYTE d) { return IsLess(Advance(p, d), Front(r, d), kTol); }
bool PastBack(const CPointD& p, const CRectD& r, BYTE d) { return IsGreater(Advance(p, d), Back(r, d), kTol); }

enum class Target { Step, Stay, AtR, PastR, ClearR1, ClearR2, ClearBoth, BehindR2, Halfway };

// The move that sets q's coordinate along h to the target; the codes for a
// heading towards smaller coordinates, then towards larger ones.
CPtMove MoveFor(Target target, BYTE h, BYTE direction)
{
    struct Codes {
        int decreasing, increasing;
    };
    static constexpr Codes kCodes[] = {
        {0, 1},    // step
        {3, 3},    // stay
        {6, 6},    // at r
        {7, 8},    // past r
        {10, 12},  // clear R1
        {14, 16},  // clear R2
        {18, 20},  // clear both
        {16, 14},  // behind R2
        {21, 21},  // halfway
    };
    const Codes& c = kCodes[static_cast<int>(target)];
    int code = (h == Left || h == Up) ? c.decreasing : c.increasing;
    if (!IsHorizontal(h))
        code |= PTMOVE_Y;
    return CPtMove(code, direction, kStep);
}

struct RouteState {
    BYTE h, e;
    CPointD q, r;
    CRectD r1, r2;
    bool fm, tm;
};

CPtMove NextMove(const RouteState& s)
{
    const BYTE h = s.h;
    const BYTE e = s.e;
    if (!IsDirection(h) || !IsDirection(e))
        return CPtMove(-1, 0);
    const double qa = Advance(s.q, h);
    const double ra = Advance(s.r, h);
    const bool ahead = IsGreater(ra, qa, kTol);
    const bool behind = IsLess(ra, qa, kTol);
    // The side across h on which r lies; 0 when in line.
    BYTE t = 0;
    if (IsHorizontal(h)) {
        if (IsLess(s.r.y, s.q.y, kTol))
            t = Up;
        else if (IsGreater(s.r.y, s.q.y, kTol))
            t = Down;
    } else {
        if (IsLess(s.r.x, s.q.x, kTol))
            t = Left;
        else if (IsGreater(s.r.x, s.q.x, kTol))
            t = Right;
    }
    if (!ahead && !behind && t == 0)
        return CPtMove(-1, 0);  // already there
    const Target stayOrStep = s.fm ? Target::Stay : Target::Step;
    auto pick = [](bool a, bool b, Target neither) {
        if (a && b)
            return Target::ClearBoth;
        if (a)
            return Target::ClearR1;
        if (b)
            return Target::ClearR2;
        return neither;
    };
    const bool aBehind = t && ShortOfFront(s.q, s.r1, h) && ShortOfFront(s.q, s.r1, t);

    if (e == h || e == Opposite(h)) {
        if (t == 0) {
            if (h == Right && e == Right)
                return MoveFor(stayOrStep, h, Down);
            return MoveFor(Target::AtR, h, 0);
        }
        if (!ahead && !behind) {
            if (h == Right && e == Left)
                return MoveFor(s.fm ? Target::Stay : Target::Step, h, t);
            return MoveFor(s.fm && s.tm ? Target::AtR : Target::Step, h, t);
        }
        if (behind) {
            const bool b = ShortOfFront(s.q, s.r2, h) && PastBack(s.r, s.r2, t);
            return MoveFor(pick(aBehind, b, stayOrStep), h, t);
        }
        if (e == h) {
            const bool a = ShortOfFront(s.r, s.r1, h) && ShortOfFront(s.q, s.r1, t);
            const bool b = ShortOfFront(s.r, s.r2, h) && PastBack(s.r, s.r2, t);
            return MoveFor(pick(a, b, s.tm ? Target::AtR : Target::PastR), h, t);
        }
        const bool b = PastBack(s.r, s.r2, h) && PastBack(s.r, s.r2, t);
        return MoveFor(aBehind ? Target::ClearR1 : b ? Target::BehindR2 : Target::Halfway, h, t);
    }

    // The end direction runs across the heading.
    const bool upToLeft = h == Up && e == Left;
    if (behind) {
        if (t == 0)
            return MoveFor(stayOrStep, h, e);
        if (t == e) {
            const bool b = ShortOfFront(s.q, s.r2, h) && ShortOfFront(s.q, s.r2, t);
            return MoveFor(pick(aBehind, b, stayOrStep), h, t);
        }
        if (aBehind)
            return MoveFor(upToLeft ? Target::ClearBoth : Target::ClearR1, h, t);
        return MoveFor(stayOrStep, h, t);
    }
    if (ahead) {
        if (t == 0)
            return s.tm ? MoveFor(Target::AtR, h, 0) : MoveFor(stayOrStep, h, e);
        if (t == e)
            return MoveFor(aBehind ? Target::ClearR1 : stayOrStep, h, t);
        return MoveFor(Target::AtR, h, t);
    }
    if (t == e)
        return MoveFor(upToLeft ? Target::ClearR1 : Target::ClearR2, h, t);
    return MoveFor(stayOrStep, h, t);
}

// The connector's polyline while it is routed: a new vertex begins a leg at
// the current corner, and moving the last vertex drags the corner before it
// so that the last leg stays horizontal or vertical.
class Polyline {
public:
    void SetLast(CPointD p)
    {
        const size_t n = m_pts.size();
        if (n < 2) {
            m_pts.push_back(p);
            return;
        }
        if (p == m_pts[n - 1])
            return;
        if (p == m_pts[0]) {
            if (m_pts[n - 2].x == m_pts[n - 1].x)
                p.y += 0.001;
            else
                p.x += 0.001;
        }
        if (n > 2) {
            CPointD& corner = m_pts[n - 2];
            const CPointD& last = m_pts[n - 1];
            if (corner == last) {
                // A leg just begun has no direction yet: the corner stays.
            } else if (corner.y == last.y) {
                corner.y = p.y;
            } else if (corner.x == last.x) {
                corner.x = p.x;
            }
        }
        m_pts[n - 1] = p;
    }
    void AddPoint(const CPointD& p)
    {
        const size_t n = m_pts.size();
        if (n >= 2) {
            if (p == m_pts[n - 2])
                return;
            if (!p.IsNear(m_pts[n - 2], kTol))
                m_pts.push_back(p);
        } else {
            m_pts.push_back(p);
        }
        SetLast(p);
    }
    void CopyTo(CConnector& c) const
    {
        CPointDArray& points = c.GetPoints();
        points.RemoveAll();
        for (const CPointD& p : m_pts)
            points.Add(p);
    }

private:
    std::vector<CPointD> m_pts;
};

}  // namespace

void CAssembly::RouteConnector(CConnector* connector, const CComponentConnection& start,
                               const CComponentConnection& end)
{
    if (!connector || !start.IsValid())
        return;
    auto box = [this](CComponent* obj) { return m_bSymbolVariant ? obj->GetBounds() : obj->GetDrawBounds(FALSE); };

    RouteState s{};
    s.q = start.GetEndPoint(FALSE);
    s.h = start.m_pComponent->GetConnectPointDirection(start.m_Index);
    s.r1 = box(start.m_pComponent);
    const bool hasEnd = end.IsValid();
    if (hasEnd) {
        s.r = end.GetEndPoint(FALSE);
        s.e = end.m_pComponent->GetConnectPointDirection(end.m_Index);
        s.r2 = box(end.m_pComponent);
    }

    Polyline line;
    line.AddPoint(s.q);

    for (INT_PTR i = 0; i < start.m_Moves.GetSize(); ++i) {
        const CPtMove& m = start.m_Moves[i];
        const CPointD from = s.q;
        m.Apply(s.q, from, s.r, s.r1, s.r2);
        const bool turned = m.m_Direction != s.h;
        s.h = m.m_Direction;
        if (hasEnd && Meet(s.q, s.r))
            break;
        line.SetLast(s.q);
        if (turned)
            line.AddPoint(s.q);
    }
    s.fm = start.m_Moves.GetSize() > 0;
    const CPointD endVertex = hasEnd ? s.r : s.q;

    // The end run's corners, walked outward from its connect point.
    std::vector<CPointD> bends;
    for (INT_PTR i = 0; hasEnd && i < end.m_Moves.GetSize(); ++i) {
        const CPtMove& m = end.m_Moves[i];
        const CPointD at = s.r;
        m.Apply(s.r, s.q, at, s.r1, s.r2);
        const bool turned = m.m_Direction != s.e;
        s.e = m.m_Direction;
        if (Meet(s.r, s.q))
            break;
        if (turned)
            bends.push_back(s.r);
    }
    s.tm = end.m_Moves.GetSize() > 0;

    for (int turn = 0; turn < kMaxTurns && !Meet(s.q, s.r); ++turn) {
        const CPtMove m = NextMove(s);
        if (m.m_Code == -1)
            break;
        const CPointD from = s.q;
        m.Apply(s.q, from, s.r, s.r1, s.r2);
        s.h = m.m_Direction;
        if (Meet(s.q, s.r)) {
            if (s.tm) {
                line.SetLast(s.q);
                line.AddPoint(s.q);
            }
            break;
        }
        line.SetLast(s.q);
        line.AddPoint(s.q);
    }

    for (auto it = bends.rbegin(); it != bends.rend(); ++it) {
        line.SetLast(*it);
        line.AddPoint(*it);
    }
    line.SetLast(endVertex);
    line.CopyTo(*connector);
    // The ends are attached as they stand: the connector's own rerouting of
    // a two-point line would undo the route just laid.
    connector->SetEnds(start.m_pComponent, start.m_Index, hasEnd ? end.m_pComponent : nullptr,
                       hasEnd ? end.m_Index : -1);
    connector->Invalidate();
}
