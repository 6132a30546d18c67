#include "model/connectors/DuctFittings.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct Row {
    const char* what;
    std::function<double(double)> lookup;
    double input;
    double c;
};

// Rows of the published fitting data that must come back exactly.
TEST(DuctFittings, PublishedRowsAreKept)
{
    auto mitered = [](double hw) { return DuctFittingCRectMitered90(hw, 1.0); };
    auto dieStamped = [](double d) { return DuctFittingCRoundDieStamped90R15(d); };
    auto fiveGore = [](double d) { return DuctFittingCRound5Gore90R15(d); };
    auto dovetail = [](double a) { return DuctFittingCRectDivWyeDovetail(10, 10, a * 10, 10); };
    auto doubleWyeMain = [](double q) { return DuctFittingCRectDivDoubleWyeMain(1000, q * 1000); };
    auto convTee45 = [](double q) { return DuctFittingCRectConvTee45Branch(1000, q * 1000); };
    const std::vector<Row> rows = {
        {"mitered", mitered, 0.25, 1.3},   {"mitered", mitered, 0.5, 1.27},  {"mitered", mitered, 0.75, 1.23},
        {"mitered", mitered, 1, 1.18},     {"mitered", mitered, 1.5, 1.13},  {"mitered", mitered, 2, 1.07},
        {"mitered", mitered, 3, 0.98},     {"mitered", mitered, 4, 0.92},    {"mitered", mitered, 5, 0.89},
        {"mitered", mitered, 6, 0.85},     {"mitered", mitered, 8, 0.83},    {"die", dieStamped, 3, 0.3},
        {"die", dieStamped, 4, 0.21},      {"die", dieStamped, 5, 0.16},     {"die", dieStamped, 6, 0.14},
        {"die", dieStamped, 7, 0.12},      {"die", dieStamped, 8, 0.11},     {"die", dieStamped, 9, 0.11},
        {"die", dieStamped, 10, 0.11},     {"5-gore", fiveGore, 3, 0.41},    {"5-gore", fiveGore, 30, 0.1},
        {"5-gore", fiveGore, 60, 0.07},    {"dovetail", dovetail, 0.5, 0.3}, {"dovetail", dovetail, 1, 1},
        {"dwye", doubleWyeMain, 0.1, 32},  {"dwye", doubleWyeMain, 0.2, 6.5}, {"dwye", doubleWyeMain, 0.3, 2.22},
        {"dwye", doubleWyeMain, 0.4, 0.87}, {"dwye", doubleWyeMain, 0.5, 0.4}, {"dwye", doubleWyeMain, 0.6, 0.17},
        {"dwye", doubleWyeMain, 0.8, 0.03}, {"dwye", doubleWyeMain, 1, 0},  {"conv45", convTee45, 0.1, -18},
        {"conv45", convTee45, 0.2, -3.25}, {"conv45", convTee45, 0.3, -0.64}, {"conv45", convTee45, 0.4, 0.53},
        {"conv45", convTee45, 0.5, 0.76},  {"conv45", convTee45, 1, 0.91},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(r.lookup(r.input), r.c, 1e-12) << r.what << " at " << r.input;
}

TEST(DuctFittings, ListsInterpolateAndGiveZeroOutside)
{
    EXPECT_NEAR(DuctFittingCRectMitered90(0.375, 1), (1.3 + 1.27) / 2, 1e-12);
    EXPECT_NEAR(DuctFittingCRound5Gore90R15(45), (0.1 + 0.07) / 2, 1e-12);
    EXPECT_EQ(DuctFittingCRectMitered90(0.2, 1), 0.0);  // below the first H/W
    EXPECT_EQ(DuctFittingCRectMitered90(9, 1), 0.0);    // above the last
    EXPECT_EQ(DuctFittingCRoundDieStamped90R15(2.5), 0.0);
    EXPECT_EQ(DuctFittingCRoundDieStamped90R15(12), 0.0);
    EXPECT_EQ(DuctFittingCRoundPleated90(3), 0.0);  // pleated elbows start at 4 in
}

TEST(DuctFittings, InputsThatAreNotPositiveGiveZero)
{
    EXPECT_EQ(DuctFittingCRectMitered90(0, 12), 0.0);
    EXPECT_EQ(DuctFittingCRectMitered90(12, -1), 0.0);
    EXPECT_EQ(DuctFittingCRoundDieStamped90R15(0), 0.0);
    EXPECT_EQ(DuctFittingCRectDivTeeBranch(0, 0, 12, 12, 8, 8), 0.0);
    EXPECT_EQ(DuctFittingCRectDivTeeRoundTapBranch(1000, 500, 12, 12, 0), 0.0);
    EXPECT_EQ(DuctFittingCRectConvTee45Branch(1000, 0), 0.0);
    EXPECT_EQ(DuctFittingCRoundConvTeeBranch(1000, 500, 10, 0, 8), 0.0);
    EXPECT_EQ(DuctFittingCRectDivWyeDovetail(0, 12, 6, 12), 0.0);
}

// The first grid variable is the flow ratio, the second the area ratio: a
// transposed lookup would answer the same for both calls.
TEST(DuctFittings, GridsReadFlowRatioThenAreaRatio)
{
    const double lowFlowSmallBranch = DuctFittingCRectDivTeeBranch(1000, 100, 10, 10, 2, 10);   // 0.1, 0.2
    const double highFlowSmallBranch = DuctFittingCRectDivTeeBranch(1000, 200, 10, 10, 1, 10);  // 0.2, 0.1
    // The branch velocity ratio (flow over area) sets the loss: 0.5 against 2.
    EXPECT_LT(lowFlowSmallBranch, highFlowSmallBranch);
    EXPECT_GT(highFlowSmallBranch, 2.0);
}

TEST(DuctFittings, GridInterpolationAndRange)
{
    auto tee = [](double q, double a) { return DuctFittingCRectDivTeeBranch(1000, q * 1000, 10, 10, a * 10, 10); };
    // Bilinear: the centre of a cell is the mean of its four corners.
    const double mid = tee(0.35, 0.45);
    EXPECT_NEAR(mid, (tee(0.3, 0.4) + tee(0.4, 0.4) + tee(0.3, 0.5) + tee(0.4, 0.5)) / 4, 1e-9);
    // Within 0.001 of a cell of a line counts as on it.
    EXPECT_DOUBLE_EQ(tee(0.30005, 0.4), tee(0.3, 0.4));
    EXPECT_DOUBLE_EQ(tee(0.9, 0.9), tee(0.89999999, 0.9));
    // A branch flow ratio of 0.05 lies outside every flow grid.
    EXPECT_EQ(tee(0.05, 0.5), 0.0);
    EXPECT_EQ(tee(0.5, 0.95), 0.0);
    EXPECT_EQ(DuctFittingCRoundDivTeeConicalBranch(1000, 50, 10, 8), 0.0);
    // Three-variable grids check their third variable too.
    EXPECT_EQ(DuctFittingCRoundDivCross45Branch(1000, 250, 10, 4, 7), 0.0);  // (D3/D0)^2 = 0.16 < 0.2
    EXPECT_NE(DuctFittingCRoundDivCross45Branch(1000, 250, 10, 8, 7), 0.0);
    EXPECT_EQ(DuctFittingCRectDivWyeSmoothBranch(1000, 500, 10, 10, 4, 10, 5, 10), 0.0);  // A3/A0 0.4 < 0.5
    EXPECT_NE(DuctFittingCRectDivWyeSmoothBranch(1000, 500, 10, 10, 6, 10, 5, 10), 0.0);
}

TEST(DuctFittings, RoundConvergingTeeHasASmallDuctTable)
{
    // Same ratios on a 10 in and a 12 in common section.
    const double small = DuctFittingCRoundConvTeeBranch(1000, 400, 10, 10 * 0.8, 10 * 0.7);
    const double large = DuctFittingCRoundConvTeeBranch(1000, 400, 12, 12 * 0.8, 12 * 0.7);
    EXPECT_NE(small, 0.0);
    EXPECT_NE(large, 0.0);
    EXPECT_NE(small, large);
    EXPECT_DOUBLE_EQ(small, DuctFittingCRoundConvTeeBranch(1000, 400, 9, 9 * 0.8, 9 * 0.7));
}

TEST(DuctFittings, ConvergingCoefficientsGoNegativeAtSmallBranchFlow)
{
    EXPECT_LT(DuctFittingCRoundConvWye45Branch(1000, 100, 10, 10, 7), 0.0);
    EXPECT_GT(DuctFittingCRoundConvWye45Branch(1000, 800, 10, 10, 7), 0.0);
}

}  // namespace
