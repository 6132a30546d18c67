#include "model/project/PipeUnitCount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(PipeUnitCount, DamagedLengthsEndWithoutCountingThem)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double unitLength;
        std::vector<double> segments;
        double expected;
    };
    const Case cases[] = {
        {"unit length 0", 0.0, {5.0}, 0.0},
        {"negative unit length", -20.0, {5.0}, 0.0},
        {"unit length not a number", nan, {5.0}, 0.0},
        {"infinite unit length", inf, {5.0}, 0.0},
        {"a segment not a number is left out", 20.0, {nan, 5.0}, 1.0},
        {"an infinite segment is left out", 20.0, {inf, 5.0}, 1.0},
        {"plain lengths", 20.0, {15.0, 15.0}, 2.0},
    };
    for (const Case& c : cases) {
        SPipeUnitInput pipe;
        pipe.segmentLengths = c.segments;
        std::vector<SPipeUnitInput*> group{&pipe};
        const double units = CountPipeUnits(group, c.unitLength, 0.0, 0.0, true);
        EXPECT_EQ(units, c.expected) << c.what;
        EXPECT_TRUE(std::isfinite(units)) << c.what;
    }
}

}  // namespace
