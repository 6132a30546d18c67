#include "model/values/CIntersectPolygon.h"

#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>

using CPolygon = CIntersectPolygon::CPolygon;
using CVertex = CPolygon::CVertex;

namespace {

// Crossings closer than this to a vertex, or to each other, are one point.
constexpr double kMergeTolerance = 1e-6;

// The ray of the inside test starts this far to the left.
constexpr double kRayStart = -1e9;

// The inside test moves its ray off a vertex at most this many times. Each
// move changes the ray's slope; a handful suffices for any real outline, and
// an outline with no height (where the ray cannot leave the line) ends here.
constexpr int kMaxRayMoves = 64;

int TurnSign(const CPointD& a, const CPointD& b, const CPointD& c)
{
    const double v = (c.y - b.y) * (b.x - a.x) - (b.y - a.y) * (c.x - b.x);
    return v > 0.0 ? 1 : (v < 0.0 ? -1 : 0);
}

CRectD NormalizedRect(const CPointD& a, const CPointD& b)
{
    CRectD r(a, b);
    r.Normalize();
    return r;
}

bool RectsApart(const CRectD& a, const CRectD& b)
{
    return a.left > b.right || b.left > a.right || a.top > b.bottom || b.top > a.bottom;
}

double SafeRatio(double num, double den)
{
    return den != 0.0 ? num / den : 0.0;
}

bool AllFinite(const CPointDArray& points)
{
    for (const CPointD& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    return true;
}

// The outline without repeated consecutive points (a closing copy of the first
// point included): they add no area but make zero-length edges.
CPointDArray WithoutRepeats(const CPointDArray& points)
{
    CPointDArray out;
    for (const CPointD& p : points)
        if (out.IsEmpty() || !(out[out.GetUpperBound()] == p))
            out.Add(p);
    while (out.GetSize() > 1 && out[out.GetUpperBound()] == out[0])
        out.RemoveAt(out.GetUpperBound());
    return out;
}

} // namespace

// ---------------------------------------------------------------- CPolygon

CPolygon::CPolygon(const CPointDArray& points)
{
    for (const CPointD& p : points)
        Append(p);
}

CPolygon::CPolygon(const CPolygon& other)
{
    CVertex* v = other.m_First;
    for (int i = 0; i < other.m_Count; ++i, v = v->next)
        if (v->input)
            Append(v->point);
}

CPolygon::~CPolygon()
{
    CVertex* v = m_First;
    for (int i = 0; i < m_Count; ++i) {
        CVertex* next = v->next;
        delete v;
        v = next;
    }
    m_First = nullptr;
    m_Count = -1;
}

void CPolygon::Append(const CPointD& point)
{
    auto* v = new CVertex;
    v->point = point;
    v->input = true;
    if (!m_First) {
        v->prev = v->next = v;
        m_First = v;
    } else {
        CVertex* last = m_First->prev;
        v->prev = last;
        v->next = m_First;
        last->next = v;
        m_First->prev = v;
    }
    ++m_Count;
}

CPointDArray CPolygon::GetPoints() const
{
    CPointDArray out;
    CVertex* v = m_First;
    for (int i = 0; i < m_Count; ++i, v = v->next)
        out.Add(v->point);
    return out;
}

double CPolygon::GetArea() const
{
    if (m_Count < 3)
        return 0.0;
    double sum = 0.0;
    CVertex* v = m_First;
    for (int i = 0; i < m_Count; ++i, v = v->next)
        sum += v->next->point.y * v->point.x - v->point.y * v->next->point.x;
    return std::fabs(sum) * 0.5;
}

CRectD CPolygon::GetBounds() const
{
    CRectD r;
    bool any = false;
    CVertex* v = m_First;
    for (int i = 0; i < m_Count; ++i, v = v->next) {
        if (!v->input)
            continue;
        if (!any) {
            r.SetRect(v->point.x, v->point.y, v->point.x, v->point.y);
            any = true;
        } else {
            r.ExpandToInclude(v->point);
        }
    }
    return r;
}

int CPolygon::GetOrientation() const
{
    if (m_Count <= 2)
        return 0;
    int sum = 0;
    CVertex* v = m_First;
    for (int i = 0; i < m_Count; ++i, v = v->next)
        sum += TurnSign(v->point, v->next->point, v->next->next->point);
    return sum > 0 ? 1 : (sum < 0 ? -1 : 0);
}

void CPolygon::MakePositive()
{
    if (GetOrientation() != -1)
        return;
    CVertex* v = m_First;
    for (int i = 0; i < m_Count; ++i) {
        CVertex* next = v->next;
        std::swap(v->prev, v->next);
        v = next;
    }
}

CVertex* CPolygon::NextInput(CVertex* v) const
{
    CVertex* n = v->next;
    for (int i = 0; i < m_Count && !n->input; ++i)
        n = n->next;
    return n;
}

bool CPolygon::ContainsPoint(const CPointD& t) const
{
    if (m_Count < 3 || !m_First)
        return false;
    // Only input vertices form the edges; find the first.
    CVertex* start = m_First;
    for (int i = 0; i < m_Count && !start->input; ++i)
        start = start->next;
    if (!start->input)
        return false;

    const CRectD bounds = GetBounds();
    // The ray starts left of every vertex, even of outlines drawn far out.
    CPointD r(std::min(kRayStart, bounds.left - 1.0), t.y);
    double h = 10.0;
    CIntersectionArray hits;
    for (int moves = 0; moves <= kMaxRayMoves; ++moves) {
        int crossings = 0;
        bool moveRay = false;
        CVertex* v = start;
        do {
            CVertex* w = NextInput(v);
            if (CIntersectPolygon::IntersectSegments(r, t, v->point, w->point, &hits)) {
                if (hits.GetSize() == 1) {
                    const CPointD& p = hits[0].point;
                    if (p == t)
                        return false; // on the boundary
                    if (p == v->point || p == w->point) {
                        moveRay = true;
                        break;
                    }
                    ++crossings;
                } else {
                    moveRay = true; // the ray runs along the edge
                    break;
                }
            }
            v = w;
        } while (v != start);
        if (!moveRay)
            return crossings % 2 == 1;

        // Tilt the ray by moving its far end and count again.
        r.y += h;
        if (r.y > bounds.bottom) {
            for (int k = 0; k < 400 && bounds.top + h > bounds.bottom; ++k)
                h /= 10.0;
            r.y = bounds.top + h;
        }
    }
    return false;
}

bool CPolygon::ContainsPolygon(const CPolygon& other) const
{
    if (other.m_Count <= 0)
        return false;
    CVertex* v = other.m_First;
    for (int i = 0; i < other.m_Count; ++i, v = v->next)
        if (v->input && !ContainsPoint(v->point))
            return false;
    return !EdgesMeet(other);
}

bool CPolygon::ExcludesPolygon(const CPolygon& other) const
{
    CVertex* v = other.m_First;
    for (int i = 0; i < other.m_Count; ++i, v = v->next)
        if (v->input && ContainsPoint(v->point))
            return false;
    return !EdgesMeet(other);
}

bool CPolygon::EdgesMeet(const CPolygon& other) const
{
    if (m_Count < 2 || other.m_Count < 2)
        return false;
    CVertex* v = m_First;
    for (int i = 0; i < m_Count; ++i, v = v->next) {
        if (!v->input)
            continue;
        CVertex* vn = NextInput(v);
        CVertex* w = other.m_First;
        for (int j = 0; j < other.m_Count; ++j, w = w->next) {
            if (!w->input)
                continue;
            if (CIntersectPolygon::IntersectSegments(v->point, vn->point, w->point, other.NextInput(w)->point))
                return true;
        }
    }
    return false;
}

bool CPolygon::IsSameShape(const CPolygon& other) const
{
    if (m_Count <= 0 || m_Count != other.m_Count)
        return false;
    CVertex* o = other.m_First;
    int j = 0;
    for (; j < other.m_Count; ++j, o = o->next)
        if (o->point == m_First->point)
            break;
    if (j == other.m_Count)
        return false;
    CVertex* v = m_First;
    for (int i = 0; i < m_Count; ++i, v = v->next, o = o->next)
        if (!(v->point == o->point))
            return false;
    return true;
}

void CPolygon::InsertCrossing(CVertex* p, CVertex* q, CVertex* r)
{
    // Takes over p's neighbour in the node that stands for the crossing.
    auto merge = [p](CVertex* into) {
        into->intersection = true;
        into->neighbour = p->neighbour;
        if (p->neighbour)
            p->neighbour->neighbour = into;
        delete p;
    };
    if (p->point.IsNear(q->point, kMergeTolerance)) {
        q->alpha = 0.0;
        merge(q);
        return;
    }
    if (p->point.IsNear(r->point, kMergeTolerance)) {
        r->alpha = 0.0;
        merge(r);
        return;
    }
    CVertex* at = q;
    for (int i = 0; i <= m_Count && at != r && (at == q || IsLess(at->alpha, p->alpha, kMergeTolerance)); ++i)
        at = at->next;
    if (p->point.IsNear(at->point, kMergeTolerance)) {
        merge(at);
        return;
    }
    p->prev = at->prev;
    p->next = at;
    at->prev->next = p;
    at->prev = p;
    ++m_Count;
}

// ---------------------------------------------------------------- CIntersectPolygon

bool CIntersectPolygon::IntersectSegments(const CPointD& p1, const CPointD& p2, const CPointD& q1, const CPointD& q2,
                                          CPolygon::CIntersectionArray* list)
{
    if (list)
        list->RemoveAll();
    const CRectD rp = NormalizedRect(p1, p2);
    const CRectD rq = NormalizedRect(q1, q2);
    if (RectsApart(rp, rq))
        return false;

    const double d = (p2.x - p1.x) * (q2.y - q1.y) - (q2.x - q1.x) * (p2.y - p1.y);
    const double nr = (p1.y - q1.y) * (q2.x - q1.x) - (p1.x - q1.x) * (q2.y - q1.y);
    const double ns = (p1.y - q1.y) * (p2.x - p1.x) - (p1.x - q1.x) * (p2.y - p1.y);

    if (d != 0.0) {
        const double r = nr / d;
        const double s = ns / d;
        CPointD point;
        if (((r == 0.0 || r == 1.0) && s >= 0.0 && s <= 1.0) || ((s == 0.0 || s == 1.0) && r >= 0.0 && r <= 1.0)) {
            point = r == 0.0 ? p1 : r == 1.0 ? p2 : s == 0.0 ? q1 : q2;
        } else if (r > 0.0 && r < 1.0 && s > 0.0 && s < 1.0) {
            point = p1 + (p2 - p1) * r;
        } else {
            return false;
        }
        if (list)
            list->Add({point, r, s});
        return true;
    }

    if (nr != 0.0 || ns != 0.0)
        return false;
    if (!list)
        return true;
    // Collinear: the overlap runs between two corners of the shared box.
    CRectD overlap;
    overlap.Intersect(rp, rq);
    CPointD e1, e2;
    if ((p2.x - p1.x) * (p2.y - p1.y) >= 0.0) {
        e1 = overlap.TopLeft();
        e2 = overlap.BottomRight();
    } else {
        e1 = overlap.BottomLeft();
        e2 = overlap.TopRight();
    }
    const double lp = p1.DistanceTo(p2);
    const double lq = q1.DistanceTo(q2);
    list->Add({e1, SafeRatio(p1.DistanceTo(e1), lp), SafeRatio(q1.DistanceTo(e1), lq)});
    if (!(e2 == e1))
        list->Add({e2, SafeRatio(p1.DistanceTo(e2), lp), SafeRatio(q1.DistanceTo(e2), lq)});
    return true;
}

namespace {

// Inside (+1) or outside (-1) of other for the midpoint of q and its
// neighbour n along the ring, or 0 when n is a crossing shared with the
// other ring's neighbours of q's twin (the edge runs along the other outline).
int SideTowards(const CVertex* q, const CVertex* n, const CPolygon& other)
{
    const CVertex* twin = q->neighbour;
    if (n->intersection && twin && (n->neighbour == twin->prev || n->neighbour == twin->next))
        return 0;
    return other.ContainsPoint(q->point.MidPoint(n->point)) ? 1 : -1;
}

void Classify(CPolygon& ring, const CPolygon& other)
{
    CVertex* q = ring.GetFirst();
    for (int i = 0; i < ring.GetCount(); ++i, q = q->next) {
        if (!q->intersection || !q->neighbour) {
            q->type = CPolygon::kNone;
            q->crossing = false;
            continue;
        }
        const int before = SideTowards(q, q->prev, other);
        const int after = SideTowards(q, q->next, other);
        int type;
        if (before == -1)
            type = after == -1 ? CPolygon::kTouchOutside : CPolygon::kEnter;
        else if (before == 0)
            type = after == 1 ? CPolygon::kEnter : (after == -1 ? CPolygon::kExit : CPolygon::kNone);
        else
            type = after == 1 ? CPolygon::kTouchInside : CPolygon::kExit;
        q->type = type;
        if ((type == CPolygon::kEnter || type == CPolygon::kExit) && q->prev->intersection && q->prev->type == type) {
            q->couple = q->prev;
            q->prev->couple = q;
        }
        const CVertex* n = q->neighbour;
        q->crossing = TurnSign(n->prev->point, q->prev->point, q->next->point)
                   != TurnSign(n->prev->point, q->prev->point, n->next->point);
    }
}

// The first vertex a piece can start from, or null.
CVertex* FindStart(const CPolygon& ring)
{
    CVertex* v = ring.GetFirst();
    for (int i = 0; i < ring.GetCount(); ++i, v = v->next) {
        if (!v->intersection || v->type < CPolygon::kEnter || v->type > CPolygon::kTouchInside)
            continue;
        if (v->type == CPolygon::kEnter && v->couple) {
            if (v->couple->type != CPolygon::kEnter)
                continue;
            return v->couple;
        }
        if (v->type == CPolygon::kExit && v->couple && v->couple->type != CPolygon::kExit)
            continue;
        return v;
    }
    return nullptr;
}

// Walks one piece from v; false when the walk could not close (a pair of
// outlines that only touch along part of an edge can lead the rules astray).
bool Trace(CVertex* v, CPolygon& piece, int maxSteps)
{
    enum { kForward = 1, kBackward = 2, kJumpOut = 3, kJumpIn = 4 };
    int m = kJumpOut;
    CVertex* u = nullptr;
    CVertex* x = v;
    for (int step = 0; step < maxSteps; ++step) {
        if (x->type != CPolygon::kNone) {
            const bool crossing = x->crossing;
            if (m == kForward || m == kBackward) {
                switch (x->type) {
                case CPolygon::kEnter:
                    x->type = CPolygon::kNone;
                    if (!(m == kForward && x->couple && u && u->couple == x))
                        m = m == kForward ? kJumpOut : kJumpIn;
                    break;
                case CPolygon::kExit:
                    x->type = CPolygon::kNone;
                    if (!(m == kBackward && x->couple && u && u->couple == x))
                        m = m == kForward ? kJumpOut : kJumpIn;
                    break;
                case CPolygon::kTouchOutside:
                case CPolygon::kTouchInside:
                    if (x->type == CPolygon::kTouchOutside)
                        x->type = m == kForward ? CPolygon::kExit : CPolygon::kEnter;
                    else
                        x->type = m == kForward ? CPolygon::kEnter : CPolygon::kExit;
                    if (m == kForward)
                        m = crossing ? kJumpIn : kJumpOut;
                    else
                        m = crossing ? kJumpOut : kJumpIn;
                    break;
                default: break;
                }
            } else {
                switch (x->type) {
                case CPolygon::kEnter:
                    x->type = CPolygon::kNone;
                    m = kForward;
                    break;
                case CPolygon::kExit:
                    x->type = CPolygon::kNone;
                    m = kBackward;
                    break;
                case CPolygon::kTouchOutside:
                    x->type = CPolygon::kNone;
                    m = (crossing && m == kJumpOut) || (!crossing && m == kJumpIn) ? kJumpOut : kJumpIn;
                    break;
                case CPolygon::kTouchInside:
                    x->type = m == kJumpOut ? CPolygon::kEnter : CPolygon::kExit;
                    m = m == kJumpOut ? kBackward : kForward;
                    break;
                default: break;
                }
            }
        }
        u = x;
        if (m == kForward) {
            piece.Append(x->point);
            x = x->next;
        } else if (m == kBackward) {
            piece.Append(x->point);
            x = x->prev;
        } else {
            x = x->neighbour;
            if (!x)
                return false;
        }
        if (x == v)
            return true;
    }
    return false;
}

} // namespace

void CIntersectPolygon::Clip(const CPolygon& A, const CPolygon& B, CPolygonArray& result)
{
    result.clear();
    CPolygon a(A);
    CPolygon b(B);
    a.MakePositive();
    b.MakePositive();
    if (a.GetCount() <= 0 || b.GetCount() <= 0)
        return;
    if (RectsApart(a.GetBounds(), b.GetBounds()))
        return;

    if (a.IsSameShape(b)) {
        result.push_back(std::make_unique<CPolygon>(a));
        return;
    }
    if (a.ContainsPolygon(b)) {
        result.push_back(std::make_unique<CPolygon>(b));
        return;
    }
    if (b.ContainsPolygon(a)) {
        result.push_back(std::make_unique<CPolygon>(a));
        return;
    }

    // Link every crossing of an edge of a with an edge of b into both rings.
    CPolygon::CIntersectionArray hits;
    const int inputA = a.GetCount();
    const int inputB = b.GetCount();
    CVertex* s = a.GetFirst();
    for (int i = 0; i < inputA; ++i) {
        CVertex* s2 = a.NextInput(s);
        CVertex* p = b.GetFirst();
        for (int j = 0; j < inputB; ++j) {
            CVertex* p2 = b.NextInput(p);
            if (IntersectSegments(s->point, s2->point, p->point, p2->point, &hits)) {
                for (const CPolygon::CIntersection& hit : hits) {
                    auto* d = new CVertex;
                    auto* e = new CVertex;
                    d->point = e->point = hit.point;
                    d->intersection = e->intersection = true;
                    d->alpha = hit.alpha1;
                    e->alpha = hit.alpha2;
                    d->neighbour = e;
                    e->neighbour = d;
                    a.InsertCrossing(d, s, s2);
                    b.InsertCrossing(e, p, p2);
                }
            }
            p = p2;
        }
        s = s2;
    }

    Classify(a, b);
    Classify(b, a);

    // Each piece takes at most every vertex of both rings a few times; the
    // number of pieces is at most the number of crossings.
    const int maxSteps = 4 * (a.GetCount() + b.GetCount()) + 8;
    const int maxPieces = a.GetCount() + b.GetCount();
    for (int k = 0; k < maxPieces; ++k) {
        CVertex* start = FindStart(a);
        if (!start)
            break;
        auto piece = std::make_unique<CPolygon>();
        if (Trace(start, *piece, maxSteps)) {
            result.push_back(std::move(piece));
        } else if (start->type != CPolygon::kNone) {
            // Never start twice from a vertex whose walk could not close.
            start->type = CPolygon::kNone;
        }
    }
}

namespace {

double Cross(const CPointD& o, const CPointD& a, const CPointD& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Area of the overlap of two triangles, each given counter-clockwise in the
// x-right, y-up sense (positive Cross), by clipping one against the other's
// three edges.
double TriangleOverlap(const CPointD* s, const CPointD* c)
{
    CPointD bufA[9], bufB[9];
    CPointD* in = bufA;
    CPointD* out = bufB;
    int n = 3;
    std::copy(s, s + 3, in);
    for (int e = 0; e < 3 && n > 0; ++e) {
        const CPointD& c1 = c[e];
        const CPointD& c2 = c[(e + 1) % 3];
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const CPointD& p = in[i];
            const CPointD& q = in[(i + 1) % n];
            const double dp = Cross(c1, c2, p);
            const double dq = Cross(c1, c2, q);
            if (dp >= 0.0)
                out[m++] = p;
            if ((dp >= 0.0) != (dq >= 0.0) && dp != dq)
                out[m++] = p + (q - p) * (dp / (dp - dq));
        }
        std::swap(in, out);
        n = m;
    }
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += in[i].x * in[(i + 1) % n].y - in[(i + 1) % n].x * in[i].y;
    return std::fabs(sum) * 0.5;
}

// The overlap area of two simple outlines from their triangle fans: each
// outline is the signed sum of the triangles (first vertex, v[i], v[i+1]), so
// the overlap is the signed sum of the overlaps of every pair of triangles.
// It does not trace boundaries, so touching vertices and edges that run along
// each other cost it nothing.
double OverlapByTriangles(const CPointDArray& a, const CPointDArray& b)
{
    struct Tri {
        CPointD p[3];
        int sign;
    };
    auto fan = [](const CPointDArray& poly, double& signedArea) {
        std::vector<Tri> out;
        signedArea = 0.0;
        for (INT_PTR i = 1; i + 1 < poly.GetSize(); ++i) {
            const double cr = Cross(poly[0], poly[i], poly[i + 1]);
            signedArea += cr;
            if (cr > 0.0)
                out.push_back({{poly[0], poly[i], poly[i + 1]}, 1});
            else if (cr < 0.0)
                out.push_back({{poly[0], poly[i + 1], poly[i]}, -1});
        }
        return out;
    };
    double areaA = 0.0, areaB = 0.0;
    const std::vector<Tri> ta = fan(a, areaA);
    const std::vector<Tri> tb = fan(b, areaB);
    if (areaA == 0.0 || areaB == 0.0)
        return 0.0;
    double sum = 0.0;
    for (const Tri& x : ta)
        for (const Tri& y : tb)
            sum += x.sign * y.sign * TriangleOverlap(x.p, y.p);
    const double area = (areaA > 0.0) == (areaB > 0.0) ? sum : -sum;
    return std::max(area, 0.0);
}

} // namespace

double CIntersectPolygon::GetIntersectionArea(const CPointDArray& a, const CPointDArray& b)
{
    if (a.IsEmpty() || b.IsEmpty() || !AllFinite(a) || !AllFinite(b))
        return 0.0;
    const CPointDArray ra = WithoutRepeats(a);
    const CPointDArray rb = WithoutRepeats(b);
    CPolygonArray pieces;
    Clip(CPolygon(ra), CPolygon(rb), pieces);
    double traced = 0.0;
    for (const auto& piece : pieces)
        traced += piece->GetArea();

    // Outlines that share part of an edge can lead the tracing to a wrong
    // piece. The triangle sum is exact for any pair of simple outlines; when
    // the two disagree beyond rounding, it holds.
    const double check = OverlapByTriangles(ra, rb);
    const double scale = std::max({1.0, traced, check});
    if (std::fabs(traced - check) > 1e-9 * scale)
        return check;
    return traced;
}

// ---------------------------------------------------------------- segment lists

int AddSegmentIntersection(const CPointD& p1, const CPointD& p2, const CPointD& q1, const CPointD& q2,
                           CPointDArray& points, double tol)
{
    if (std::max(p1.x, p2.x) < std::min(q1.x, q2.x) || std::max(q1.x, q2.x) < std::min(p1.x, p2.x)
        || std::max(p1.y, p2.y) < std::min(q1.y, q2.y) || std::max(q1.y, q2.y) < std::min(p1.y, p2.y))
        return 0;
    const double ax = p2.x - p1.x, ay = p2.y - p1.y;
    const double bx = q1.x - q2.x, by = q1.y - q2.y;
    const double cx = p1.x - q1.x, cy = p1.y - q1.y;
    const double f = ay * bx - by * ax;
    const double e = cx * by - cy * bx;
    const double g = cy * ax - cx * ay;
    if (f > 0.0) {
        if (e < 0.0 || e > f || g < 0.0 || g > f)
            return 0;
    } else {
        if (e > 0.0 || e < f || g > 0.0 || g < f)
            return 0;
    }
    if (f == 0.0)
        return -1;
    if (!(std::isfinite(e) && std::isfinite(f)))
        return 0;

    const CPointD point(p1.x + e / f * ax, p1.y + e / f * ay);
    for (const CPointD& listed : points)
        if (listed.IsNear(point, tol))
            return 1;
    const double own = std::fabs(point.x - p1.x) + std::fabs(point.y - p1.y);
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const CPointD& listed = points[i];
        if (std::fabs(listed.x - p1.x) + std::fabs(listed.y - p1.y) > own) {
            points.InsertAt(i, point);
            return 1;
        }
    }
    points.Add(point);
    return 1;
}

void AddSegmentIntersections(const CPointDArray& pairs, const CPointD& p1, const CPointD& p2, CPointDArray& points,
                             double tol)
{
    for (INT_PTR i = 0; i + 1 < pairs.GetSize(); i += 2)
        AddSegmentIntersection(p1, p2, pairs[i], pairs[i + 1], points, tol);
}
