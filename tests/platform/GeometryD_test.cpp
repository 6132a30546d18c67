#include "platform/GeometryD.h"

#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/CFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

void ExpectRect(const CRectD& r, double l, double t, double rr, double b)
{
    EXPECT_DOUBLE_EQ(r.left, l);
    EXPECT_DOUBLE_EQ(r.top, t);
    EXPECT_DOUBLE_EQ(r.right, rr);
    EXPECT_DOUBLE_EQ(r.bottom, b);
}

} // namespace

TEST(GeometryD, ConversionsRoundHalvesAwayFromZero)
{
    const CRect r = CRectD(-0.5, 0.5, 1.49, -1.5).ToRect();
    EXPECT_EQ(r, CRect(-1, 1, 1, -2));
    EXPECT_EQ(CPointD(2.5, -2.5).ToPoint(), CPoint(3, -3));
    EXPECT_EQ(CSizeD(0.49, -0.51).ToSize(), CSize(0, -1));

    const CPointD p(CPoint(-3, 4));
    EXPECT_EQ(p, CPointD(-3.0, 4.0));
    ExpectRect(CRectD(CRect(-1, 2, 3, 4)), -1, 2, 3, 4);
    ExpectRect(CRectD(CPointD(1, 2), CSizeD(3, 4)), 1, 2, 4, 6);
    ExpectRect(CRectD(CPointD(1, 2), CPointD(-3, -4)), 1, 2, -3, -4);
}

TEST(GeometryD, AnglesCountCounterClockwiseWithYDownward)
{
    const CPointD o(5, 5);
    EXPECT_DOUBLE_EQ(o.AngleTo(o), 0.0);
    EXPECT_DOUBLE_EQ(o.AngleToPositive(o), 2 * kPi);
    EXPECT_DOUBLE_EQ(o.AngleTo({5, 0}), kPi / 2);      // above on the screen
    EXPECT_DOUBLE_EQ(o.AngleTo({5, 10}), 3 * kPi / 2); // below
    EXPECT_DOUBLE_EQ(o.AngleTo({0, 5}), kPi);
    EXPECT_DOUBLE_EQ(o.AngleToPositive({10, 5}), 2 * kPi);

    const CPointD right = o.PointAt(0, 2);
    EXPECT_TRUE(right.IsNear({7, 5}, 1e-12));
    const CPointD up = o.PointAt(kPi / 2, 2);
    EXPECT_TRUE(up.IsNear({5, 3}, 1e-12));

    CPointD pt(8, 9); // direction (3, 4) from o
    o.PlaceAtDistance(pt, 10);
    EXPECT_TRUE(pt.IsNear({11, 13}, 1e-9));
}

TEST(GeometryD, NaNAngleDoesNotHang)
{
    const double nan = std::nan("");
    EXPECT_TRUE(std::isnan(CPointD(0, 0).AngleTo({nan, 1})));
    EXPECT_TRUE(std::isnan(CPointD(0, 0).AngleToPositive({nan, 1})));
}

TEST(GeometryD, ClosestPointOnSegment)
{
    const CPointD p(0, 0), q(10, 0);
    EXPECT_EQ(CPointD(-5, 3).ClosestPointOnSegment(p, q), p);
    EXPECT_EQ(CPointD(15, 3).ClosestPointOnSegment(p, q), q);
    EXPECT_EQ(CPointD(4, 3).ClosestPointOnSegment(p, q), CPointD(4, 0));
    // A segment of zero length answers its point without dividing by zero.
    EXPECT_EQ(CPointD(4, 3).ClosestPointOnSegment(p, p), p);
}

TEST(GeometryD, PointAndSizeHelpers)
{
    CPointD p(1.26, -1.24);
    p.RoundToGrid(0);
    EXPECT_EQ(p, CPointD(1.26, -1.24));
    p.RoundToGrid(0.5);
    EXPECT_EQ(p, CPointD(1.5, -1.0));

    EXPECT_DOUBLE_EQ(CPointD(0, 0).DistanceTo({3, 4}), 5.0);
    EXPECT_EQ(CPointD(0, 0).MidPoint({3, 4}), CPointD(1.5, 2));
    EXPECT_DOUBLE_EQ(CPointD(2, 3).Dot({4, 5}), 23.0);
    EXPECT_TRUE(CSizeD(0.0005, -0.0005).IsZero(0.001));
    EXPECT_FALSE(CSizeD(0.001, 0).IsZero(0.001)); // strictly within
    EXPECT_TRUE(CPointD(1, 1).IsNear({1.0009, 0.9991}, 0.001));
    EXPECT_FALSE(CPointD(1, 1).IsNear({1.0011, 1}, 0.001));
}

TEST(GeometryD, Arithmetic)
{
    const CPointD p(1, 2);
    const CSizeD s(10, 20);
    EXPECT_EQ(-p, CPointD(-1, -2));
    EXPECT_EQ(p + s, CPointD(11, 22));
    EXPECT_EQ(s + p, CPointD(11, 22));
    EXPECT_EQ(p - s, CPointD(-9, -18));
    EXPECT_EQ(s - p, CPointD(9, 18));
    EXPECT_EQ(CPointD(5, 5) - p, CSizeD(4, 3));
    EXPECT_EQ(p * 2, CPointD(2, 4));
    EXPECT_EQ(s / 10, CSizeD(1, 2));
    EXPECT_TRUE(CPointD(1, 2) != CPointD(1, 2.0000001));

    const CRectD r(1, 2, 3, 4);
    ExpectRect(r * 2, 2, 4, 6, 8);
    ExpectRect(r + p, 2, 4, 4, 6);
    ExpectRect(p + r, 2, 4, 4, 6);
    ExpectRect(r - s, -9, -18, -7, -16);
    // A point minus a rectangle subtracts each side from the point.
    ExpectRect(CPointD(10, 10) - r, 9, 8, 7, 6);
    ExpectRect(r + CRectD(1, 1, 2, 2), 0, 1, 5, 6);
    ExpectRect(r - CRectD(1, 1, 2, 2), 2, 3, 1, 2);

    CPointD q = p;
    q += CPointD(1, 1);
    q -= CSizeD(0.5, 0.5);
    q *= 2;
    EXPECT_EQ(q, CPointD(3, 5));
}

TEST(GeometryD, IntersectResetsEachAxisOnItsOwn)
{
    CRectD r;
    EXPECT_TRUE(r.Intersect({0, 0, 10, 10}, {20, 5, 30, 8}));
    ExpectRect(r, 0, 5, 0, 8);

    EXPECT_FALSE(r.Intersect({0, 0, 10, 10}, {5, 5, 15, 15}));
    ExpectRect(r, 5, 5, 10, 10);

    // Touching rectangles keep the shared coordinate with zero width.
    EXPECT_TRUE(r.Intersect({0, 0, 10, 10}, {10, 2, 20, 8}));
    ExpectRect(r, 10, 2, 10, 8);

    CRectD a(0, 0, 10, 10);
    EXPECT_TRUE(a &= CRectD(20, 20, 30, 30));
    EXPECT_TRUE(a.IsNull());
}

TEST(GeometryD, UnionIgnoresEmptyOperands)
{
    CRectD r;
    r.Union({0, 0, 0, 5}, {1, 2, 3, 4});
    ExpectRect(r, 1, 2, 3, 4);
    r.Union({0, 0, 0, 5}, {1, 1, 3, 1});
    ExpectRect(r, 0, 0, 0, 0);
    ExpectRect(CRectD(0, 0, 1, 1) | CRectD(2, -1, 3, 0.5), 0, -1, 3, 1);

    CRectD e;
    EXPECT_TRUE(e.Union(CRectD(), CPointD(4, 5)));
    ExpectRect(e, 4, 5, 4, 5);
    CRectD g(0, 0, 1, 1);
    EXPECT_FALSE(g |= CPointD(-2, 3));
    ExpectRect(g, -2, 0, 1, 3);
}

TEST(GeometryD, EmptinessContainmentAndMutators)
{
    CRectD r(5, 5, 3, 9);
    EXPECT_FALSE(r.IsEmpty()); // negative width is not empty
    r.Normalize();
    ExpectRect(r, 3, 5, 5, 9);

    const CRectD box(0, 0, 10, 10);
    EXPECT_TRUE(box.Contains({10, 10}));
    EXPECT_FALSE(box.Contains({10.0001, 5}));
    EXPECT_TRUE(box.Contains({10.0001, -0.0001}, 0.001));
    EXPECT_FALSE(box.ContainsX(10.01, 0.001));
    EXPECT_TRUE(box.ContainsY(-0.0009, 0.001));

    EXPECT_EQ(box.CenterPoint(), CPointD(5, 5));
    EXPECT_EQ(box.TopCenter(), CPointD(5, 0));
    EXPECT_EQ(box.RightCenter(), CPointD(10, 5));
    EXPECT_EQ(box.BottomLeft(), CPointD(0, 10));
    EXPECT_EQ(box.Size(), CSizeD(10, 10));

    CRectD m(1, 2, 3, 4);
    m.Inflate(1, 2);
    ExpectRect(m, 0, 0, 4, 6);
    m.Deflate(1, 0, 0, 1);
    ExpectRect(m, 1, 0, 4, 5);
    m.OffsetBy(CSizeD(1, 1));
    ExpectRect(m, 2, 1, 5, 6);
    m.Swap();
    ExpectRect(m, 1, 2, 6, 5);
    m.SwapLeftRight();
    ExpectRect(m, 6, 2, 1, 5);
    m.ExpandToInclude(CPointD(-1, 7)); // no normalising, no emptiness test
    ExpectRect(m, -1, 2, 1, 7);
}

TEST(GeometryD, PointArrayBounds)
{
    CPointDArray pts;
    ExpectRect(pts.GetBounds(), 0, 0, 0, 0);
    pts.Add({3, -2});
    ExpectRect(pts.GetBounds(), 3, -2, 3, -2);
    pts.Add({-1, 5});
    pts.Add({7, 1});
    ExpectRect(pts.GetBounds(), -1, -2, 7, 5);
}

TEST(GeometryD, StoredBytes)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << CPointD(1.0, -2.0) << CSizeD(0.5, 0) << CRectD(1, 2, 3, 4);
        ar.Close();
    }
    const std::vector<BYTE>& bytes = file.GetData();
    ASSERT_EQ(bytes.size(), 16u + 16u + 32u);
    // 1.0 and -2.0 as little-endian IEEE doubles.
    const std::vector<BYTE> point(bytes.begin(), bytes.begin() + 16);
    EXPECT_EQ(point, (std::vector<BYTE>{0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0xC0}));
    EXPECT_EQ(bytes[16 + 6], 0xE0); // 0.5
    EXPECT_EQ(bytes[16 + 7], 0x3F);

    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    CPointD p;
    CSizeD s;
    CRectD r;
    in >> p >> s >> r;
    EXPECT_EQ(p, CPointD(1, -2));
    EXPECT_EQ(s, CSizeD(0.5, 0));
    EXPECT_EQ(r, CRectD(1, 2, 3, 4));
    // A cut record raises instead of reading garbage.
    EXPECT_THROW(in >> p, CArchiveException);
}
