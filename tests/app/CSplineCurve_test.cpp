#include "app/CSplineCurve.h"

#include "platform/CRecordingDC.h"

#include <gtest/gtest.h>

namespace {

CPointDArray Points(std::initializer_list<CPointD> pts)
{
    CPointDArray a;
    for (const CPointD& p : pts)
        a.Add(p);
    return a;
}

TEST(CSplineCurve, TwoPointsGiveTheStraightSegment)
{
    CSplineCurve curve(Points({{0, 0}, {40, 30}}));
    curve.ComputeControlPoints();
    for (const CPointD& t : curve.GetTangents()) {
        EXPECT_NEAR(t.x, 40.0, 40.0 * 0.0005);
        EXPECT_NEAR(t.y, 30.0, 30.0 * 0.0005);
    }
    const std::vector<CPoint> pts = curve.GetPiecePoints(0);
    ASSERT_EQ(pts.size(), 41u); // one step per device unit of the larger extent
    for (size_t i = 0; i < pts.size(); ++i)
        EXPECT_LE(std::abs(pts[i].y - static_cast<int>(pts[i].x * 0.75)), 1) << i;
    EXPECT_EQ(pts.back(), CPoint(40, 30));
}

TEST(CSplineCurve, EvenPointsOnALineFollowTheLine)
{
    CSplineCurve curve(Points({{0, 0}, {10, 10}, {20, 20}, {30, 30}}));
    curve.ComputeControlPoints();
    for (double h : curve.GetRatios())
        EXPECT_DOUBLE_EQ(h, 1.0);
    for (int k = 0; k < 3; ++k)
        for (const CPoint& p : curve.GetPiecePoints(k))
            EXPECT_LE(std::abs(p.x - p.y), 1);
}

TEST(CSplineCurve, ShortPieceDrawsOneStepAndNegativesTruncateTowardZero)
{
    CSplineCurve curve(Points({{-2.7, -1.2}, {-2.0, -1.0}}));
    curve.ComputeControlPoints();
    const std::vector<CPoint> pts = curve.GetPiecePoints(0);
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_EQ(pts[0], CPoint(-2, -1));
}

TEST(CSplineCurve, DrawIsOneUnbrokenLineFromTheFirstPoint)
{
    CSplineCurve curve(Points({{0, 0}, {5, 8}, {12, 9}}));
    curve.ComputeControlPoints();
    CRecordingDC dc;
    curve.Draw(&dc);
    const std::vector<std::string>& lines = dc.GetLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("LineTo 0,0 ->", 0), 0u) << lines.front();
    // Every line starts where the one before ended: the pieces are joined.
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string prevEnd = lines[i - 1].substr(lines[i - 1].find("-> ") + 3);
        const std::string start = lines[i].substr(7, lines[i].find(" ->") - 7);
        EXPECT_EQ(prevEnd.substr(0, prevEnd.find(' ')), start) << i;
    }
    EXPECT_NE(lines.back().find("-> 12,9"), std::string::npos) << lines.back();
}

TEST(CSplineCurve, FewerThanTwoPointsDrawNothing)
{
    CSplineCurve curve(Points({{3, 3}}));
    curve.ComputeControlPoints();
    CRecordingDC dc;
    curve.Draw(&dc);
    EXPECT_TRUE(dc.GetText().empty());
}

} // namespace
