#include "model/values/CIntersectPolygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

CPointDArray Ring(std::initializer_list<CPointD> points)
{
    CPointDArray out;
    for (const CPointD& p : points)
        out.Add(p);
    return out;
}

// The rectangle as a ring starting at its top-left corner, clockwise on the
// screen.
CPointDArray Box(double l, double t, double r, double b)
{
    return Ring({{l, t}, {r, t}, {r, b}, {l, b}});
}

CPointDArray Reversed(const CPointDArray& in)
{
    CPointDArray out;
    for (INT_PTR i = in.GetUpperBound(); i >= 0; --i)
        out.Add(in[i]);
    return out;
}

CPointDArray Rotated(const CPointDArray& in, INT_PTR by)
{
    CPointDArray out;
    for (INT_PTR i = 0; i < in.GetSize(); ++i)
        out.Add(in[(i + by) % in.GetSize()]);
    return out;
}

struct OverlapCase {
    const char* name;
    CPointDArray a;
    CPointDArray b;
    double area;
};

std::vector<OverlapCase> OverlapCases()
{
    const CPointDArray ell = Ring({{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}});
    return {
        {"Identical", Box(0, 0, 10, 10), Box(0, 0, 10, 10), 100},
        {"Nested", Box(0, 0, 10, 10), Box(2, 3, 6, 8), 20},
        {"Disjoint", Box(0, 0, 10, 10), Box(20, 0, 30, 10), 0},
        {"SharedEdge", Box(0, 0, 10, 10), Box(10, 0, 20, 10), 0},
        {"TouchingCorner", Box(0, 0, 10, 10), Box(10, 10, 20, 20), 0},
        {"OffsetSquares", Box(0, 0, 10, 10), Box(5, 5, 15, 15), 25},
        {"CrossedBars", Box(0, 4, 10, 6), Box(4, 0, 6, 10), 4},
        {"EllAgainstSquare", ell, Box(3, 3, 12, 12), 24},
        {"InsideOnLeftEdge", Box(0, 0, 10, 10), Box(0, 2, 5, 5), 15},
        {"Triangles", Ring({{0, 0}, {10, 0}, {0, 10}}), Ring({{0, 0}, {10, 0}, {10, 10}}), 25},
        {"StraddlingBar", Box(0, 0, 10, 10), Box(-5, 4, 15, 6), 20},
    };
}

} // namespace

TEST(CIntersectPolygon, OverlapAreas)
{
    for (const OverlapCase& c : OverlapCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(CIntersectPolygon::GetIntersectionArea(c.a, c.b), c.area, 1e-9);
        EXPECT_NEAR(CIntersectPolygon::GetIntersectionArea(c.b, c.a), c.area, 1e-9);

        // The traced pieces alone give the same area.
        CIntersectPolygon::CPolygonArray pieces;
        CIntersectPolygon::Clip(CIntersectPolygon::CPolygon(c.a), CIntersectPolygon::CPolygon(c.b), pieces);
        double traced = 0;
        for (const auto& piece : pieces)
            traced += piece->GetArea();
        EXPECT_NEAR(traced, c.area, 1e-9);
        if (c.area == 0) {
            EXPECT_TRUE(pieces.empty() || traced == 0);
        }
    }
}

TEST(CIntersectPolygon, AreaDoesNotDependOnRingDirectionOrStart)
{
    for (const OverlapCase& c : OverlapCases()) {
        for (int reverseA = 0; reverseA < 2; ++reverseA) {
            for (int reverseB = 0; reverseB < 2; ++reverseB) {
                for (INT_PTR start = 0; start < c.a.GetSize(); ++start) {
                    SCOPED_TRACE(std::string(c.name) + " start " + std::to_string(start) + " reversed "
                                 + std::to_string(reverseA) + std::to_string(reverseB));
                    CPointDArray a = Rotated(c.a, start);
                    CPointDArray b = Rotated(c.b, (start + 1) % c.b.GetSize());
                    if (reverseA)
                        a = Reversed(a);
                    if (reverseB)
                        b = Reversed(b);
                    EXPECT_NEAR(CIntersectPolygon::GetIntersectionArea(a, b), c.area, 1e-9);
                }
            }
        }
    }
}

TEST(CIntersectPolygon, EmptyAndDegenerateInput)
{
    EXPECT_EQ(CIntersectPolygon::GetIntersectionArea({}, Box(0, 0, 1, 1)), 0.0);
    EXPECT_EQ(CIntersectPolygon::GetIntersectionArea(Box(0, 0, 1, 1), {}), 0.0);
    EXPECT_EQ(CIntersectPolygon::GetIntersectionArea(Ring({{0, 0}, {5, 5}}), Box(0, 0, 10, 10)), 0.0);
    const CIntersectPolygon::CPolygon two(Ring({{0, 0}, {5, 5}}));
    EXPECT_EQ(two.GetArea(), 0.0);
    EXPECT_EQ(two.GetOrientation(), 0);
    EXPECT_TRUE(CIntersectPolygon::CPolygon().GetBounds().IsNull());
}

TEST(CIntersectPolygon, ClosedRingsAndRepeatedPointsCountOnce)
{
    CPointDArray closed = Box(0, 0, 10, 10);
    closed.InsertAt(2, CPointD(10, 0));
    closed.Add({0, 0});
    EXPECT_NEAR(CIntersectPolygon::GetIntersectionArea(closed, Box(5, 5, 15, 15)), 25, 1e-9);
}

TEST(CIntersectPolygon, BadInputEnds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(CIntersectPolygon::GetIntersectionArea(Ring({{0, 0}, {nan, 0}, {10, 10}}), Box(0, 0, 10, 10)), 0.0);
    EXPECT_EQ(CIntersectPolygon::GetIntersectionArea(Ring({{0, 0}, {inf, 0}, {10, 10}}), Box(0, 0, 10, 10)), 0.0);
    // Flat outlines, outlines folded back on themselves and huge coordinates
    // must all come back.
    CIntersectPolygon::GetIntersectionArea(Ring({{0, 5}, {10, 5}, {20, 5}}), Box(0, 0, 10, 10));
    CIntersectPolygon::GetIntersectionArea(Ring({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), Box(2, 2, 8, 8));
    CIntersectPolygon::GetIntersectionArea(Ring({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}}),
                                           Box(5, -5, 15, 5));
    CIntersectPolygon::GetIntersectionArea(Box(-1e300, -1e300, 1e300, 1e300), Box(0, 0, 1, 1));
    SUCCEED();
}

TEST(CIntersectPolygon, ContainsPointIsStrict)
{
    const CIntersectPolygon::CPolygon square(Box(0, 0, 10, 10));
    EXPECT_TRUE(square.ContainsPoint({5, 5}));
    EXPECT_FALSE(square.ContainsPoint({10, 5}));  // on an edge
    EXPECT_FALSE(square.ContainsPoint({0, 0}));   // on a vertex
    EXPECT_FALSE(square.ContainsPoint({15, 5}));
    // The ray from the left passes exactly through the vertex (5, 0) of the
    // diamond; it is moved and the crossings counted again.
    const CIntersectPolygon::CPolygon diamond(Ring({{0, 5}, {5, 0}, {10, 5}, {5, 10}}));
    EXPECT_TRUE(diamond.ContainsPoint({7, 5}));
    EXPECT_FALSE(diamond.ContainsPoint({11, 5}));
    // An outline drawn far to the left still holds its centre.
    const CIntersectPolygon::CPolygon far(Box(-3e9, 0, -3e9 + 10, 10));
    EXPECT_TRUE(far.ContainsPoint({-3e9 + 5, 5}));
    // A flat outline holds nothing and the test still ends.
    const CIntersectPolygon::CPolygon flat(Ring({{0, 5}, {10, 5}, {20, 5}}));
    EXPECT_FALSE(flat.ContainsPoint({5, 5}));
}

TEST(CIntersectPolygon, ShapeAndContainment)
{
    using CPolygon = CIntersectPolygon::CPolygon;
    const CPolygon square(Box(0, 0, 10, 10));
    const CPolygon same(Rotated(Box(0, 0, 10, 10), 2));
    const CPolygon inner(Box(0, 2, 5, 5));
    const CPolygon strictlyInner(Box(1, 2, 5, 5));
    const CPolygon apart(Box(20, 20, 30, 30));
    EXPECT_TRUE(square.IsSameShape(same));
    EXPECT_FALSE(square.IsSameShape(CPolygon(Reversed(Box(0, 0, 10, 10)))));
    EXPECT_FALSE(square.ContainsPolygon(inner)); // corners on the edge
    EXPECT_TRUE(square.ContainsPolygon(strictlyInner));
    EXPECT_TRUE(square.ExcludesPolygon(apart));
    EXPECT_FALSE(square.ExcludesPolygon(strictlyInner));

    CPolygon negative(Reversed(Box(0, 0, 10, 10)));
    EXPECT_EQ(negative.GetOrientation(), -1);
    negative.MakePositive();
    EXPECT_EQ(negative.GetOrientation(), 1);
    EXPECT_DOUBLE_EQ(negative.GetArea(), 100);

    const CPolygon copy(square);
    EXPECT_EQ(copy.GetCount(), 4);
    EXPECT_TRUE(copy.GetBounds().IsNear(CRectD(0, 0, 10, 10), 1e-12));
}

TEST(CIntersectPolygon, IntersectSegments)
{
    CIntersectPolygon::CPolygon::CIntersectionArray list;
    // A plain crossing.
    ASSERT_TRUE(CIntersectPolygon::IntersectSegments({0, 0}, {10, 10}, {0, 10}, {10, 0}, &list));
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_TRUE(list[0].point.IsNear({5, 5}, 1e-12));
    EXPECT_DOUBLE_EQ(list[0].alpha1, 0.5);
    // Meeting at an end point reports the end point itself.
    ASSERT_TRUE(CIntersectPolygon::IntersectSegments({0, 0}, {10, 0}, {10, 0}, {10, 10}, &list));
    EXPECT_EQ(list[0].point, CPointD(10, 0));
    EXPECT_DOUBLE_EQ(list[0].alpha1, 1.0);
    EXPECT_DOUBLE_EQ(list[0].alpha2, 0.0);
    // Parallel, apart and collinear overlap.
    EXPECT_FALSE(CIntersectPolygon::IntersectSegments({0, 0}, {10, 0}, {0, 1}, {10, 1}, &list));
    EXPECT_FALSE(CIntersectPolygon::IntersectSegments({0, 0}, {10, 0}, {20, 0}, {30, 0}, &list));
    ASSERT_TRUE(CIntersectPolygon::IntersectSegments({0, 0}, {10, 10}, {5, 5}, {15, 15}, &list));
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[0].point, CPointD(5, 5));
    EXPECT_EQ(list[1].point, CPointD(10, 10));
    EXPECT_DOUBLE_EQ(list[0].alpha1, 0.5);
    EXPECT_DOUBLE_EQ(list[1].alpha2, 0.5);
    // Falling diagonal: the overlap runs from bottom-left to top-right.
    ASSERT_TRUE(CIntersectPolygon::IntersectSegments({0, 10}, {10, 0}, {5, 5}, {20, -10}, &list));
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[0].point, CPointD(5, 5));
    EXPECT_EQ(list[1].point, CPointD(10, 0));
    EXPECT_TRUE(CIntersectPolygon::IntersectSegments({0, 0}, {10, 0}, {5, 0}, {15, 0}));
    // A list is emptied even when nothing meets.
    EXPECT_FALSE(CIntersectPolygon::IntersectSegments({0, 0}, {1, 0}, {5, 5}, {6, 6}, &list));
    EXPECT_TRUE(list.IsEmpty());
}

TEST(CIntersectPolygon, NonConvexOutlinesSharingEdges)
{
    const CPointDArray ell = Ring({{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}});
    EXPECT_NEAR(CIntersectPolygon::GetIntersectionArea(ell, Box(0, 0, 5, 10)), 50, 1e-9);
    EXPECT_NEAR(CIntersectPolygon::GetIntersectionArea(ell, Box(5, 0, 10, 10)), 25, 1e-9);
    EXPECT_NEAR(CIntersectPolygon::GetIntersectionArea(ell, Box(5, 5, 10, 10)), 0, 1e-9);
    EXPECT_NEAR(CIntersectPolygon::GetIntersectionArea(ell, ell), 75, 1e-9);
    // A U-shaped room over a bar that spans both arms.
    const CPointDArray u = Ring({{0, 0}, {3, 0}, {3, 7}, {7, 7}, {7, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_NEAR(CIntersectPolygon::GetIntersectionArea(u, Box(-1, 2, 11, 4)), 12, 1e-9);
}

TEST(CIntersectPolygon, CrossingsNearAVertexMerge)
{
    // The second square's edge passes within 1e-7 of the first one's corner:
    // the crossing merges into the corner and the area is still found.
    const double eps = 1e-7;
    EXPECT_NEAR(CIntersectPolygon::GetIntersectionArea(Box(0, 0, 10, 10), Box(5, 10 - eps, 15, 20)), 0.0, 1e-5);
    EXPECT_NEAR(CIntersectPolygon::GetIntersectionArea(Box(0, 0, 10, 10), Box(10 - eps, 5, 20, 15)), 0.0, 1e-5);
    EXPECT_NEAR(CIntersectPolygon::GetIntersectionArea(Box(0, 0, 10, 10), Box(5, 5 + eps, 15, 15)), 25, 1e-5);
}

TEST(CIntersectPolygon, SegmentListsStaySortedAndUnique)
{
    CPointDArray points;
    const CPointD p1(0, 0), p2(10, 0);
    EXPECT_EQ(AddSegmentIntersection(p1, p2, {7, -1}, {7, 1}, points, 0.01), 1);
    EXPECT_EQ(AddSegmentIntersection(p1, p2, {3, -1}, {3, 1}, points, 0.01), 1);
    EXPECT_EQ(AddSegmentIntersection(p1, p2, {3.005, -1}, {3.005, 1}, points, 0.01), 1); // within tol
    EXPECT_EQ(AddSegmentIntersection(p1, p2, {5, 1}, {5, 3}, points, 0.01), 0);           // misses
    EXPECT_EQ(AddSegmentIntersection(p1, p2, {0, 1}, {10, 1}, points, 0.01), 0);          // parallel
    EXPECT_EQ(AddSegmentIntersection(p1, p2, {5, 0}, {15, 0}, points, 0.01), -1);         // collinear
    ASSERT_EQ(points.GetSize(), 2);
    EXPECT_EQ(points[0], CPointD(3, 0));
    EXPECT_EQ(points[1], CPointD(7, 0));

    CPointDArray pairs = Ring({{5, -1}, {5, 1}, {1, -1}, {1, 1}, {9, 9}});
    AddSegmentIntersections(pairs, p1, p2, points, 0.01);
    ASSERT_EQ(points.GetSize(), 4);
    EXPECT_EQ(points[0], CPointD(1, 0));
    EXPECT_EQ(points[2], CPointD(5, 0));
}

TEST(CIntersectPolygon, PartlySharedEdgesGiveTheTrueOverlap)
{
    // Rectangles on a coarse grid touch, share parts of edges and nest in
    // every way (rooms stacked over one another do exactly this); the area
    // must agree with the plain overlap of the boxes even where the tracing
    // of the boundaries goes astray.
    unsigned seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
    };
    int mismatches = 0;
    for (int i = 0; i < 3000; ++i) {
        const int l1 = next(6), t1 = next(6), l2 = next(6), t2 = next(6);
        const int r1 = l1 + 1 + next(5), b1 = t1 + 1 + next(5), r2 = l2 + 1 + next(5), b2 = t2 + 1 + next(5);
        const double w = std::max(0, std::min(r1, r2) - std::max(l1, l2));
        const double h = std::max(0, std::min(b1, b2) - std::max(t1, t2));
        const double got = CIntersectPolygon::GetIntersectionArea(Box(l1, t1, r1, b1), Box(l2, t2, r2, b2));
        if (std::fabs(got - w * h) > 1e-9) {
            ++mismatches;
            ADD_FAILURE() << "(" << l1 << "," << t1 << "," << r1 << "," << b1 << ") x (" << l2 << "," << t2 << ","
                          << r2 << "," << b2 << "): " << got << " instead of " << w * h;
        }
        if (mismatches > 10)
            break;
    }
}
