#include "ui/framework/core/CPsychrometricChartPlan.h"

#include <gtest/gtest.h>

namespace {

CChartStatePoint Point(int kind, const char* label, double db = 70, double w = 60)
{
    CChartStatePoint p;
    p.m_nKind = kind;
    p.m_strLabel = label;
    p.m_dDryBulb = db;
    p.m_dHumidityRatio = w;
    p.m_dRelativeHumidity = 0.5;
    return p;
}

struct Step {
    const char* process;
    const char* label;
    int from;
};

void ExpectPlot(const CPsychrometricChartPlan& plan, const std::vector<Step>& steps)
{
    ASSERT_EQ(plan.GetPlot().size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(plan.GetPlot()[i].m_strProcess, steps[i].process) << i;
        EXPECT_EQ(plan.GetPlot()[i].m_strLabel, steps[i].label) << i;
        EXPECT_EQ(plan.GetPlot()[i].m_nFrom, steps[i].from) << i;
    }
}

TEST(CPsychrometricChartPlan, MixedAirInTheMiddleDrawsALoop)
{
    CPsychrometricChartPlan plan;
    ASSERT_TRUE(plan.Build({Point(0, "OA"), Point(2, "RA"), Point(1, "MA"), Point(7, "CC"), Point(5, "SA"),
                            Point(3, "SP")}));
    ExpectPlot(plan, {{"Add State Point", "MA", 0},
                      {"Connect State Points", "RA", 0},
                      {"Connect State Points", "OA", 1},
                      {"Cooling Coil", "CC", 0},
                      {"Sensible Heating", "SA", 3},
                      {"Connect State Points", "MA", 4},
                      {"Add State Point", "SP", 5}});
    EXPECT_TRUE(plan.GetMessage().IsEmpty());
}

TEST(CPsychrometricChartPlan, OutsideAirOnlyFirstWithoutMixedAir)
{
    CPsychrometricChartPlan plan;
    ASSERT_TRUE(plan.Build({Point(0, "OA"), Point(8, "EC"), Point(3, "X")}));
    ExpectPlot(plan, {{"Add State Point", "OA", 0}, {"Evaporative Cooling", "EC", 0}, {"Add State Point", "X", 1}});

    EXPECT_FALSE(plan.Build({Point(6, "A"), Point(0, "OA"), Point(3, "X")}));
    EXPECT_EQ(plan.GetMessage(), "Missing outside air.");
    ExpectPlot(plan, {{"Add State Point", "A", 0}});

    // Two mixed-air points: only the separate points are sent.
    ASSERT_TRUE(plan.Build({Point(1, "M1"), Point(1, "M2"), Point(3, "X")}));
    ExpectPlot(plan, {{"Add State Point", "X", 0}});
}

TEST(CPsychrometricChartPlan, AxesRoundOutwardsWithMinimumSpans)
{
    struct Case { double lo, hi, w; double minDb, maxDb, maxW; } cases[] = {
        {35, 95, 80, 20, 100, 140},
        {-5, 95, 80, -10, 100, 140},
        {40, 105, 150, 20, 110, 160},
    };
    for (const Case& c : cases) {
        const CChartAxes a = CPsychrometricChartPlan::GetAxes({Point(0, "A", c.lo, 20), Point(2, "B", c.hi, c.w)});
        EXPECT_DOUBLE_EQ(a.m_dMinDryBulb, c.minDb) << c.lo;
        EXPECT_DOUBLE_EQ(a.m_dMaxDryBulb, c.maxDb) << c.hi;
        EXPECT_DOUBLE_EQ(a.m_dMaxHumidityRatio, c.maxW) << c.w;
    }
    EXPECT_EQ(CPsychrometricChartPlan::GetTitle("Tower", "Coil 1", "Summer"), "TOWER\nCOIL 1\nSUMMER");
}

}  // namespace
