#include "platform/CDCObjects.h"

#include <gtest/gtest.h>

namespace {

TEST(CRgn, RectangleRegionLeavesOutRightAndBottom)
{
    CRgn r;
    ASSERT_TRUE(r.CreateRectRgn(10, 10, 20, 20));
    EXPECT_TRUE(r.PtInRegion(10, 10));
    EXPECT_TRUE(r.PtInRegion(19, 19));
    EXPECT_FALSE(r.PtInRegion(20, 19));
    EXPECT_FALSE(r.PtInRegion(19, 20));
    EXPECT_TRUE(r.RectInRegion(CRect(19, 19, 30, 30)));
    EXPECT_FALSE(r.RectInRegion(CRect(20, 0, 30, 30)));
    EXPECT_FALSE(r.RectInRegion(CRect(0, 0, 10, 10)));
    EXPECT_TRUE(r.RectInRegion(CRect(30, 30, 0, 0)));   // taken normalized
}

TEST(CRgn, EllipseRegion)
{
    CRgn e;
    ASSERT_TRUE(e.CreateEllipticRgn(0, 0, 100, 50));
    EXPECT_TRUE(e.PtInRegion(50, 25));
    EXPECT_TRUE(e.PtInRegion(1, 25));
    EXPECT_FALSE(e.PtInRegion(0, 0));
    EXPECT_FALSE(e.PtInRegion(99, 49));
    EXPECT_FALSE(e.RectInRegion(CRect(0, 0, 10, 5)));         // the corner of the box
    EXPECT_TRUE(e.RectInRegion(CRect(-50, 20, 2, 30)));       // reaches in at the left
    EXPECT_TRUE(e.RectInRegion(CRect(-10, -10, 200, 200)));   // holds it all
    CRect box;
    EXPECT_EQ(e.GetRgnBox(&box), COMPLEXREGION);
    EXPECT_EQ(box, CRect(0, 0, 100, 50));

    CRgn flat;
    flat.CreateEllipticRgn(0, 0, 100, 0);
    EXPECT_FALSE(flat.RectInRegion(CRect(-10, -10, 200, 200)));
    EXPECT_EQ(flat.GetRgnBox(&box), NULLREGION);
}

TEST(CRgn, RoundRectRegionCornersAreDiameters)
{
    CRgn rr;
    ASSERT_TRUE(rr.CreateRoundRectRgn(0, 0, 100, 60, 40, 20));
    EXPECT_TRUE(rr.PtInRegion(50, 0));      // top edge between the corners
    EXPECT_TRUE(rr.PtInRegion(0, 30));      // left edge between the corners
    EXPECT_FALSE(rr.PtInRegion(0, 0));
    EXPECT_FALSE(rr.PtInRegion(3, 2));      // outside a 20 x 10 radius corner
    EXPECT_TRUE(rr.PtInRegion(20, 1));      // the corner ellipse's top
    EXPECT_FALSE(rr.RectInRegion(CRect(97, 57, 110, 70)));
    EXPECT_TRUE(rr.RectInRegion(CRect(80, 50, 110, 70)));

    // A corner larger than the rectangle rounds the whole side: an ellipse.
    CRgn big, ellipse;
    big.CreateRoundRectRgn(0, 0, 40, 40, 400, 400);
    ellipse.CreateEllipticRgn(0, 0, 40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(big.PtInRegion(x, y), ellipse.PtInRegion(x, y)) << x << "," << y;
}

TEST(CRgn, PolygonRegionFillModes)
{
    // A five-pointed star: the centre pentagon is crossed twice.
    const CPoint star[] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    CRgn alternate, winding;
    ASSERT_TRUE(alternate.CreatePolygonRgn(star, 5, ALTERNATE));
    ASSERT_TRUE(winding.CreatePolygonRgn(star, 5, WINDING));
    EXPECT_FALSE(alternate.PtInRegion(50, 50));
    EXPECT_TRUE(winding.PtInRegion(50, 50));
    EXPECT_TRUE(alternate.PtInRegion(50, 10));   // a point of the star
    EXPECT_FALSE(alternate.PtInRegion(10, 80));
    EXPECT_FALSE(alternate.RectInRegion(CRect(45, 45, 55, 55)));
    EXPECT_TRUE(winding.RectInRegion(CRect(45, 45, 55, 55)));
}

TEST(CRgn, BandOfASegmentInThousandths)
{
    // The pick band of a segment from (1, 1) to (3, 2) inches, 0.05 inch either side.
    const int f = 50;
    const CPoint band[] = {{1000 - f, 1000 + f}, {1000 + f, 1000 - f}, {3000 + f, 2000 - f}, {3000 - f, 2000 + f}};
    CRgn rgn;
    ASSERT_TRUE(rgn.CreatePolygonRgn(band, 4, ALTERNATE));
    EXPECT_TRUE(rgn.RectInRegion(CRect(1990, 1490, 2010, 1510)));   // on the segment
    EXPECT_FALSE(rgn.RectInRegion(CRect(1990, 1200, 2010, 1300)));  // above it
    EXPECT_TRUE(rgn.RectInRegion(CRect(0, 0, 5000, 5000)));         // a rubber band around it

    // A band of no width holds no pixel.
    const CPoint line[] = {{0, 0}, {0, 0}, {1000, 1000}, {1000, 1000}};
    CRgn thin;
    ASSERT_TRUE(thin.CreatePolygonRgn(line, 4, ALTERNATE));
    EXPECT_FALSE(thin.RectInRegion(CRect(-10, -10, 2000, 2000)));
}

TEST(CRgn, HugeRegionsAnswerWithoutScanningEveryRow)
{
    // Coordinates a damaged file can produce, in thousandths of an inch.
    const int big = 100000000;
    CRgn ellipse;
    ellipse.CreateEllipticRgn(-big, -big, big, big);
    EXPECT_TRUE(ellipse.RectInRegion(CRect(-big, -big, big, big)));
    EXPECT_FALSE(ellipse.RectInRegion(CRect(-big, -big, -big + 1000, -big + 1000)));
    CRect box;
    EXPECT_EQ(ellipse.GetRgnBox(&box), COMPLEXREGION);
    EXPECT_EQ(box, CRect(-big, -big, big, big));

    const CPoint band[] = {{-50, 0}, {50, 0}, {50, big}, {-50, big}};
    CRgn tall;
    tall.CreatePolygonRgn(band, 4, ALTERNATE);
    EXPECT_TRUE(tall.RectInRegion(CRect(-10, 1000, 10, big / 2)));       // inside, no edge crossed
    EXPECT_TRUE(tall.RectInRegion(CRect(-1000, 1000, 1000, big / 2)));   // across it
    EXPECT_FALSE(tall.RectInRegion(CRect(100, 0, 1000, big)));           // beside it
    EXPECT_TRUE(tall.RectInRegion(CRect(-10, 10, 10, 20)));              // a pick, row by row
    EXPECT_EQ(tall.GetRgnBox(&box), COMPLEXREGION);
    EXPECT_EQ(box, CRect(-50, 0, 50, big));
}

TEST(CRgn, CreationFailuresAndUncreatedRegions)
{
    CRgn r;
    const CPoint one[] = {{1, 1}};
    EXPECT_FALSE(r.CreatePolygonRgn(one, 1, ALTERNATE));
    EXPECT_FALSE(r.CreatePolygonRgn(nullptr, 3, ALTERNATE));
    EXPECT_FALSE(r.CreatePolygonRgn(one, 1, 7));
    EXPECT_EQ(r.GetSafeHandle(), nullptr);
    EXPECT_FALSE(r.PtInRegion(1, 1));
    EXPECT_FALSE(r.RectInRegion(CRect(0, 0, 10, 10)));
    CRect box;
    EXPECT_EQ(r.GetRgnBox(&box), ERROR);

    ASSERT_TRUE(r.CreateRectRgn(0, 0, 5, 5));
    EXPECT_TRUE(r.DeleteObject());
    EXPECT_FALSE(r.PtInRegion(1, 1));
    EXPECT_FALSE(r.DeleteObject());
}

TEST(CPen, ExtendedPensCheckTheirDashes)
{
    LOGBRUSH lb;
    lb.lbColor = RGB(1, 2, 3);
    const DWORD dashes[] = {5, 2};
    CPen pen;
    EXPECT_FALSE(pen.CreatePen(PS_GEOMETRIC | PS_USERSTYLE, 2, &lb, 0, nullptr));
    EXPECT_FALSE(pen.CreatePen(PS_GEOMETRIC | PS_SOLID, 2, &lb, 2, dashes));
    EXPECT_FALSE(pen.CreatePen(PS_GEOMETRIC | PS_USERSTYLE, 2, &lb, 17, dashes));
    ASSERT_TRUE(pen.CreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, -3, &lb, 2, dashes));
    EXPECT_EQ(pen.GetWidth(), 0);
    EXPECT_EQ(pen.GetDashes(), (std::vector<DWORD>{5, 2}));
    EXPECT_EQ(pen.GetEndCap(), PS_ENDCAP_FLAT);
}

} // namespace
