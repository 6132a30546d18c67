#include "platform/GeometryD.h"

#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kTwoPi = 6.283185307179586;

} // namespace

// ---------------------------------------------------------------- CSizeD

CSize CSizeD::ToSize() const
{
    return {RoundToInt(cx), RoundToInt(cy)};
}

CSizeD CSizeD::FromPolar(double angle, double length)
{
    // y grows downward, so a counter-clockwise angle has a negative y part.
    return {std::cos(angle) * length, -std::sin(angle) * length};
}

bool CSizeD::IsNear(const CSizeD& o, double tol) const
{
    return IsEqual(cx, o.cx, tol) && IsEqual(cy, o.cy, tol);
}

bool CSizeD::IsZero(double tol) const
{
    return IsEqual(cx, 0.0, tol) && IsEqual(cy, 0.0, tol);
}

void CSizeD::Swap()
{
    std::swap(cx, cy);
}

// ---------------------------------------------------------------- CPointD

CPoint CPointD::ToPoint() const
{
    return {RoundToInt(x), RoundToInt(y)};
}

bool CPointD::IsNear(const CPointD& o, double tol) const
{
    return IsEqual(x, o.x, tol) && IsEqual(y, o.y, tol);
}

void CPointD::Swap()
{
    std::swap(x, y);
}

void CPointD::RoundToGrid(double step)
{
    x = RoundNearest(x, step);
    y = RoundNearest(y, step);
}

double CPointD::DistanceTo(const CPointD& o) const
{
    const double dx = x - o.x;
    const double dy = y - o.y;
    return std::sqrt(dx * dx + dy * dy);
}

double CPointD::AngleTo(const CPointD& o) const
{
    // atan2 already lies in [-pi, pi]; one turn brings it into [0, 2*pi).
    // A NaN stays NaN rather than looping.
    double a = std::atan2(y - o.y, o.x - x);
    if (a < 0.0)
        a += kTwoPi;
    return a;
}

double CPointD::AngleToPositive(const CPointD& o) const
{
    double a = AngleTo(o);
    if (a <= 0.0)
        a += kTwoPi;
    return a;
}

CPointD CPointD::PointAt(double angle, double distance) const
{
    return *this + CSizeD::FromPolar(angle, distance);
}

void CPointD::PlaceAtDistance(CPointD& pt, double distance) const
{
    pt = PointAt(AngleTo(pt), distance);
}

CPointD CPointD::ClosestPointOnSegment(const CPointD& p, const CPointD& q) const
{
    const CSizeD v = q - p;
    const CSizeD w = *this - p;
    const double t = w.Dot(v);
    if (t <= 0.0)
        return p;
    const double len2 = v.Dot(v);
    if (t >= len2)
        return q;
    return p + v * (t / len2);
}

// ---------------------------------------------------------------- CRectD

CRect CRectD::ToRect() const
{
    return {RoundToInt(left), RoundToInt(top), RoundToInt(right), RoundToInt(bottom)};
}

bool CRectD::IsNear(const CRectD& o, double tol) const
{
    return IsEqual(left, o.left, tol) && IsEqual(top, o.top, tol) && IsEqual(right, o.right, tol)
        && IsEqual(bottom, o.bottom, tol);
}

bool CRectD::Contains(const CPointD& p, double tol) const
{
    return ContainsX(p.x, tol) && ContainsY(p.y, tol);
}

bool CRectD::ContainsX(double px, double tol) const
{
    return IsGreaterOrEqual(px, left, tol) && IsLessOrEqual(px, right, tol);
}

bool CRectD::ContainsY(double py, double tol) const
{
    return IsGreaterOrEqual(py, top, tol) && IsLessOrEqual(py, bottom, tol);
}

void CRectD::Normalize()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

bool CRectD::Intersect(const CRectD& a, const CRectD& b)
{
    const double l = std::max(a.left, b.left);
    const double t = std::max(a.top, b.top);
    const double r = std::min(a.right, b.right);
    const double btm = std::min(a.bottom, b.bottom);
    left = l;
    top = t;
    right = r;
    bottom = btm;
    if (left > right)
        left = right = 0.0;
    if (top > bottom)
        top = bottom = 0.0;
    return IsEmpty();
}

void CRectD::Union(const CRectD& a, const CRectD& b)
{
    const bool ea = a.IsEmpty();
    const bool eb = b.IsEmpty();
    if (ea && eb) {
        SetEmpty();
    } else if (ea) {
        *this = b;
    } else if (eb) {
        *this = a;
    } else {
        const CRectD u(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                       std::max(a.bottom, b.bottom));
        *this = u;
    }
}

bool CRectD::Union(const CRectD& a, const CPointD& p)
{
    if (a.IsEmpty()) {
        SetRect(p.x, p.y, p.x, p.y);
    } else {
        *this = a;
        ExpandToInclude(p);
    }
    return IsEmpty();
}

void CRectD::ExpandToInclude(const CRectD& r)
{
    left = std::min(left, r.left);
    top = std::min(top, r.top);
    right = std::max(right, r.right);
    bottom = std::max(bottom, r.bottom);
}

void CRectD::ExpandToInclude(const CPointD& p)
{
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
}

void CRectD::SwapLeftRight()
{
    std::swap(left, right);
}

void CRectD::SwapTopBottom()
{
    std::swap(top, bottom);
}

void CRectD::Swap()
{
    std::swap(left, top);
    std::swap(right, bottom);
}

CRectD CRectD::operator&(const CRectD& r) const
{
    CRectD out;
    out.Intersect(*this, r);
    return out;
}

CRectD CRectD::operator|(const CRectD& r) const
{
    CRectD out;
    out.Union(*this, r);
    return out;
}

// ---------------------------------------------------------------- CPointDArray

CRectD CPointDArray::GetBounds() const
{
    if (IsEmpty())
        return CRectD();
    const CPointD& first = GetAt(0);
    CRectD r(first.x, first.y, first.x, first.y);
    for (const CPointD& p : *this)
        r.ExpandToInclude(p);
    return r;
}

// ---------------------------------------------------------------- stored forms

CArchive& operator<<(CArchive& ar, const CPointD& p)
{
    return ar << p.x << p.y;
}

CArchive& operator>>(CArchive& ar, CPointD& p)
{
    return ar >> p.x >> p.y;
}

CArchive& operator<<(CArchive& ar, const CSizeD& s)
{
    return ar << s.cx << s.cy;
}

CArchive& operator>>(CArchive& ar, CSizeD& s)
{
    return ar >> s.cx >> s.cy;
}

CArchive& operator<<(CArchive& ar, const CRectD& r)
{
    return ar << r.left << r.top << r.right << r.bottom;
}

CArchive& operator>>(CArchive& ar, CRectD& r)
{
    return ar >> r.left >> r.top >> r.right >> r.bottom;
}
