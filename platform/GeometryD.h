// Points, sizes and rectangles of doubles in drawing units (inches on the
// drawing sheet), x to the right and y downward. Angles are radians counted
// counter-clockwise as seen on the screen, 0 along +x; because y grows
// downward, an angle a points along (cos a, -sin a).
//
// Stored as 8-byte little-endian doubles in field order: a point as x, y; a
// size as cx, cy; a rectangle as left, top, right, bottom.
//
// The types are plain values. None of the operations normalises a rectangle;
// CRectD::Normalize does that on request.
#pragma once

#include "platform/Collections.h"
#include "platform/Types.h"

class CArchive;
struct CPointD;

struct CSizeD {
    double cx = 0.0;
    double cy = 0.0;

    constexpr CSizeD() = default;
    constexpr CSizeD(double x, double y) : cx(x), cy(y) {}
    constexpr explicit CSizeD(const CSize& s) : cx(static_cast<double>(s.cx)), cy(static_cast<double>(s.cy)) {}

    // Each coordinate rounded half away from zero.
    CSize ToSize() const;
    // The vector of the given length in the direction of the angle.
    static CSizeD FromPolar(double angle, double length);

    // Exact comparison of every field.
    constexpr bool operator==(const CSizeD& o) const { return cx == o.cx && cy == o.cy; }
    // Both coordinates within tol (strictly).
    bool IsNear(const CSizeD& o, double tol) const;
    bool IsZero(double tol) const;

    void SetZero() { cx = cy = 0.0; }
    void Swap();
    constexpr double Dot(const CSizeD& v) const { return cx * v.cx + cy * v.cy; }

    constexpr CSizeD operator-() const { return {-cx, -cy}; }
    constexpr CSizeD operator+(const CSizeD& o) const { return {cx + o.cx, cy + o.cy}; }
    constexpr CSizeD operator-(const CSizeD& o) const { return {cx - o.cx, cy - o.cy}; }
    constexpr CSizeD operator*(double d) const { return {cx * d, cy * d}; }
    constexpr CSizeD operator/(double d) const { return {cx / d, cy / d}; }
    CSizeD& operator+=(const CSizeD& o) { cx += o.cx; cy += o.cy; return *this; }
    CSizeD& operator-=(const CSizeD& o) { cx -= o.cx; cy -= o.cy; return *this; }
    CSizeD& operator*=(double d) { cx *= d; cy *= d; return *this; }
    CSizeD& operator/=(double d) { cx /= d; cy /= d; return *this; }
};

struct CPointD {
    double x = 0.0;
    double y = 0.0;

    constexpr CPointD() = default;
    constexpr CPointD(double px, double py) : x(px), y(py) {}
    constexpr explicit CPointD(const CPoint& p) : x(static_cast<double>(p.x)), y(static_cast<double>(p.y)) {}

    // Each coordinate rounded half away from zero.
    CPoint ToPoint() const;

    constexpr bool operator==(const CPointD& o) const { return x == o.x && y == o.y; }
    // Both coordinates within tol (strictly).
    bool IsNear(const CPointD& o, double tol) const;

    void Offset(double dx, double dy) { x += dx; y += dy; }
    void Offset(const CSizeD& s) { x += s.cx; y += s.cy; }
    void Offset(const CPointD& p) { x += p.x; y += p.y; }
    void SetZero() { x = y = 0.0; }
    void Swap();
    // Snaps both coordinates to the nearest multiple of step; step 0 leaves
    // the point where it is.
    void RoundToGrid(double step);

    double DistanceTo(const CPointD& o) const;
    constexpr CPointD MidPoint(const CPointD& o) const { return {(x + o.x) * 0.5, (y + o.y) * 0.5}; }
    constexpr double Dot(const CSizeD& v) const { return x * v.cx + y * v.cy; }
    // Direction from this point to o in [0, 2*pi); a point to itself is 0.
    double AngleTo(const CPointD& o) const;
    // As AngleTo but in (0, 2*pi]: a zero angle is reported as 2*pi.
    double AngleToPositive(const CPointD& o) const;
    CPointD PointAt(double angle, double distance) const;
    // Moves pt along the ray from this point through pt so that it lies at
    // the given distance from this point.
    void PlaceAtDistance(CPointD& pt, double distance) const;
    // The point of the segment p-q nearest to this one; p for a segment of
    // zero length.
    CPointD ClosestPointOnSegment(const CPointD& p, const CPointD& q) const;

    constexpr CPointD operator-() const { return {-x, -y}; }
    constexpr CPointD operator+(const CSizeD& s) const { return {x + s.cx, y + s.cy}; }
    constexpr CPointD operator-(const CSizeD& s) const { return {x - s.cx, y - s.cy}; }
    constexpr CSizeD operator-(const CPointD& p) const { return {x - p.x, y - p.y}; }
    constexpr CPointD operator*(double d) const { return {x * d, y * d}; }
    constexpr CPointD operator/(double d) const { return {x / d, y / d}; }
    CPointD& operator+=(const CSizeD& s) { x += s.cx; y += s.cy; return *this; }
    CPointD& operator-=(const CSizeD& s) { x -= s.cx; y -= s.cy; return *this; }
    CPointD& operator+=(const CPointD& p) { x += p.x; y += p.y; return *this; }
    CPointD& operator-=(const CPointD& p) { x -= p.x; y -= p.y; return *this; }
    CPointD& operator*=(double d) { x *= d; y *= d; return *this; }
    CPointD& operator/=(double d) { x /= d; y /= d; return *this; }
};

constexpr CPointD operator+(const CSizeD& s, const CPointD& p) { return {s.cx + p.x, s.cy + p.y}; }
constexpr CPointD operator-(const CSizeD& s, const CPointD& p) { return {s.cx - p.x, s.cy - p.y}; }

struct CRectD {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    constexpr CRectD() = default;
    constexpr CRectD(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
    constexpr CRectD(const CPointD& tl, const CPointD& br) : left(tl.x), top(tl.y), right(br.x), bottom(br.y) {}
    constexpr CRectD(const CPointD& tl, const CSizeD& sz)
        : left(tl.x), top(tl.y), right(tl.x + sz.cx), bottom(tl.y + sz.cy) {}
    constexpr explicit CRectD(const CRect& r)
        : left(static_cast<double>(r.left)), top(static_cast<double>(r.top)),
          right(static_cast<double>(r.right)), bottom(static_cast<double>(r.bottom)) {}

    // Each side rounded half away from zero; not normalised.
    CRect ToRect() const;

    constexpr bool operator==(const CRectD& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    // All four sides within tol (strictly).
    bool IsNear(const CRectD& o, double tol) const;
    // Width or height exactly 0. A rectangle with negative width and a
    // non-zero height is not empty.
    constexpr bool IsEmpty() const { return right - left == 0.0 || bottom - top == 0.0; }
    constexpr bool IsNull() const { return left == 0.0 && top == 0.0 && right == 0.0 && bottom == 0.0; }
    // Inclusive on all four sides; meaningful for a normalised rectangle.
    constexpr bool Contains(const CPointD& p) const
    {
        return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
    }
    bool Contains(const CPointD& p, double tol) const;
    bool ContainsX(double x, double tol) const;
    bool ContainsY(double y, double tol) const;

    constexpr double Width() const { return right - left; }
    constexpr double Height() const { return bottom - top; }
    constexpr CSizeD Size() const { return {right - left, bottom - top}; }
    constexpr CPointD TopLeft() const { return {left, top}; }
    constexpr CPointD TopRight() const { return {right, top}; }
    constexpr CPointD BottomLeft() const { return {left, bottom}; }
    constexpr CPointD BottomRight() const { return {right, bottom}; }
    constexpr CPointD TopCenter() const { return {left + 0.5 * Width(), top}; }
    constexpr CPointD BottomCenter() const { return {left + 0.5 * Width(), bottom}; }
    constexpr CPointD LeftCenter() const { return {left, top + 0.5 * Height()}; }
    constexpr CPointD RightCenter() const { return {right, top + 0.5 * Height()}; }
    constexpr CPointD CenterPoint() const { return {left + 0.5 * Width(), top + 0.5 * Height()}; }

    void SetRect(double l, double t, double r, double b) { left = l; top = t; right = r; bottom = b; }
    void SetRect(const CPointD& tl, const CPointD& br) { SetRect(tl.x, tl.y, br.x, br.y); }
    void CopyRect(const CRectD& r) { *this = r; }
    void SetEmpty() { left = top = right = bottom = 0.0; }
    void Normalize();
    void OffsetBy(double dx, double dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void OffsetBy(const CSizeD& s) { OffsetBy(s.cx, s.cy); }
    void OffsetBy(const CPointD& p) { OffsetBy(p.x, p.y); }
    void Inflate(double dx, double dy) { Inflate(dx, dy, dx, dy); }
    void Inflate(const CSizeD& s) { Inflate(s.cx, s.cy, s.cx, s.cy); }
    void Inflate(double l, double t, double r, double b) { left -= l; top -= t; right += r; bottom += b; }
    void Inflate(const CRectD& r) { Inflate(r.left, r.top, r.right, r.bottom); }
    void Deflate(double dx, double dy) { Deflate(dx, dy, dx, dy); }
    void Deflate(const CSizeD& s) { Deflate(s.cx, s.cy, s.cx, s.cy); }
    void Deflate(double l, double t, double r, double b) { left += l; top += t; right -= r; bottom -= b; }
    void Deflate(const CRectD& r) { Deflate(r.left, r.top, r.right, r.bottom); }

    // The overlap of a and b. Each axis on which they do not overlap is reset
    // to 0 on both sides, independently of the other axis; rectangles that
    // only touch keep the touching coordinate. Answers IsEmpty of the result:
    // true when nothing of substance is shared.
    bool Intersect(const CRectD& a, const CRectD& b);
    // The bounds of two rectangles; an empty one is ignored, and two empty
    // ones give the null rectangle.
    void Union(const CRectD& a, const CRectD& b);
    // a grown to hold p; an empty a gives the degenerate rectangle at p.
    // Answers IsEmpty of the result.
    bool Union(const CRectD& a, const CPointD& p);
    // Grow to hold r or p, with no test for emptiness.
    void ExpandToInclude(const CRectD& r);
    void ExpandToInclude(const CPointD& p);
    void SwapLeftRight();
    void SwapTopBottom();
    // Transposes the rectangle: left <-> top, right <-> bottom.
    void Swap();

    constexpr CRectD operator*(double d) const { return {left * d, top * d, right * d, bottom * d}; }
    constexpr CRectD operator/(double d) const { return {left / d, top / d, right / d, bottom / d}; }
    constexpr CRectD operator+(const CPointD& p) const { return {left + p.x, top + p.y, right + p.x, bottom + p.y}; }
    constexpr CRectD operator+(const CSizeD& s) const { return {left + s.cx, top + s.cy, right + s.cx, bottom + s.cy}; }
    constexpr CRectD operator-(const CPointD& p) const { return {left - p.x, top - p.y, right - p.x, bottom - p.y}; }
    constexpr CRectD operator-(const CSizeD& s) const { return {left - s.cx, top - s.cy, right - s.cx, bottom - s.cy}; }
    // Inflated and deflated by the four sides of r.
    constexpr CRectD operator+(const CRectD& r) const
    {
        return {left - r.left, top - r.top, right + r.right, bottom + r.bottom};
    }
    constexpr CRectD operator-(const CRectD& r) const
    {
        return {left + r.left, top + r.top, right - r.right, bottom - r.bottom};
    }
    CRectD operator&(const CRectD& r) const;
    CRectD operator|(const CRectD& r) const;

    CRectD& operator*=(double d) { *this = *this * d; return *this; }
    CRectD& operator/=(double d) { *this = *this / d; return *this; }
    CRectD& operator+=(const CPointD& p) { OffsetBy(p); return *this; }
    CRectD& operator+=(const CSizeD& s) { OffsetBy(s); return *this; }
    CRectD& operator-=(const CPointD& p) { OffsetBy(-p.x, -p.y); return *this; }
    CRectD& operator-=(const CSizeD& s) { OffsetBy(-s.cx, -s.cy); return *this; }
    CRectD& operator+=(const CRectD& r) { Inflate(r); return *this; }
    CRectD& operator-=(const CRectD& r) { Deflate(r); return *this; }
    // In place; answers IsEmpty of the result as Intersect does.
    bool operator&=(const CRectD& r) { return Intersect(*this, r); }
    CRectD& operator|=(const CRectD& r) { Union(*this, r); return *this; }
    // In place; answers IsEmpty of the result as Union with a point does.
    bool operator|=(const CPointD& p) { return Union(*this, p); }
};

constexpr CRectD operator+(const CPointD& p, const CRectD& r) { return r + p; }
constexpr CRectD operator+(const CSizeD& s, const CRectD& r) { return r + s; }
// Each side subtracted from the point: (x - left, y - top, x - right, y - bottom).
constexpr CRectD operator-(const CPointD& p, const CRectD& r)
{
    return {p.x - r.left, p.y - r.top, p.x - r.right, p.y - r.bottom};
}
constexpr CRectD operator-(const CSizeD& s, const CRectD& r)
{
    return {s.cx - r.left, s.cy - r.top, s.cx - r.right, s.cy - r.bottom};
}

// Polyline and polygon vertices.
class CPointDArray : public CArray<CPointD, CPointD> {
public:
    // The null rectangle for no points, else the smallest rectangle holding
    // every point (degenerate for a single point).
    CRectD GetBounds() const;
};

// The stored forms: 8-byte little-endian doubles in field order (16 bytes
// for a point or a size, 32 for a rectangle).
CArchive& operator<<(CArchive& ar, const CPointD& p);
CArchive& operator>>(CArchive& ar, CPointD& p);
CArchive& operator<<(CArchive& ar, const CSizeD& s);
CArchive& operator>>(CArchive& ar, CSizeD& s);
CArchive& operator<<(CArchive& ar, const CRectD& r);
CArchive& operator>>(CArchive& ar, CRectD& r);
