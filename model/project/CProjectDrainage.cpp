// Drain and vent sizing from drainage fixture units (DFU), and the stock
// length count of pipes.
#include "model/project/CProject.h"
#include "model/project/PipeUnitCount.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

namespace {

// Comparisons of DFU limits, stack sizes and lengths allow 0.1 so that a
// value a rounding step above a limit still fits it.
constexpr double kTolerance = 0.1;
bool AtMost(double v, double limit) { return v <= limit + kTolerance; }

struct SDrainRow {
    double dfu, size;
};

constexpr SDrainRow kHorizontalBranch[] = {{3, 1.5},    {6, 2},     {12, 2.5},   {20, 3},     {160, 4},   {360, 5},
                                           {620, 6},    {1400, 8},  {2500, 10},  {3900, 12},  {7000, 15}};

struct SStackRow {
    double dfu[3], size;  // one interval, up to three, more than three
};
constexpr SStackRow kStacks[] = {
    {{2, 4, 8}, 1.5},          {{6, 10, 24}, 2},         {{9, 20, 42}, 2.5},       {{20, 48, 72}, 3},
    {{90, 240, 500}, 4},       {{200, 540, 1100}, 5},    {{350, 960, 1900}, 6},    {{600, 2200, 3600}, 8},
    {{1000, 3800, 5600}, 10},  {{1500, 6000, 8400}, 12},
};

constexpr SDrainRow kBuildingSlope0[] = {{1400, 8}, {2500, 10}, {3900, 12}, {7000, 15}};
constexpr SDrainRow kBuildingSlope1[] = {{36, 3},    {180, 4},   {390, 5},   {700, 6},
                                         {1600, 8},  {2900, 10}, {4600, 12}, {8300, 15}};
constexpr SDrainRow kBuildingSlope2[] = {{1, 1.25}, {3, 1.5},   {21, 2},    {24, 2.5},   {42, 3},     {216, 4},
                                         {480, 5},  {840, 6},   {1920, 8},  {3500, 10},  {5600, 12},  {10000, 15}};
constexpr SDrainRow kBuildingSlope3[] = {{1, 1.25}, {3, 1.5},   {26, 2},    {31, 2.5},   {50, 3},     {250, 4},
                                         {575, 5},  {1000, 6},  {2300, 8},  {4200, 10},  {6700, 12},  {12000, 15}};

struct SVentRow {
    double stack, dfu;
    SDrainRow pairs[6];  // vent size and maximum developed length (ft); size 0 ends the row
};
// Each pair: {maximum length, vent size}, stored as {dfu=length, size}.
constexpr SVentRow kVents[] = {
    {1.25, 2, {{30, 1.25}}},
    {1.5, 8, {{50, 1.25}, {150, 1.5}}},
    {1.5, 10, {{30, 1.25}, {100, 1.5}}},
    {2, 12, {{30, 1.25}, {75, 1.5}, {200, 2}}},
    {2, 20, {{30, 1.25}, {50, 1.5}, {150, 2}}},
    {2.5, 42, {{26, 1.25}, {30, 1.5}, {100, 2}, {300, 2.5}}},
    {3, 10, {{42, 1.5}, {150, 2}, {360, 2.5}, {1040, 3}}},
    {3, 21, {{32, 1.5}, {110, 2}, {270, 2.5}, {810, 3}}},
    {3, 53, {{27, 1.5}, {94, 2}, {230, 2.5}, {680, 3}}},
    {3, 102, {{86, 2}, {210, 2.5}, {620, 3}}},
    {4, 43, {{25, 1.5}, {35, 2}, {85, 2.5}, {250, 3}, {980, 4}}},
    {4, 140, {{27, 2}, {65, 2.5}, {200, 3}, {750, 4}}},
    {4, 320, {{23, 2}, {55, 2.5}, {170, 3}, {640, 4}}},
    {4, 540, {{21, 2}, {50, 2.5}, {150, 3}, {580, 4}}},
    {5, 190, {{28, 2.5}, {82, 3}, {320, 4}, {990, 5}}},
    {5, 490, {{21, 2.5}, {63, 3}, {250, 4}, {760, 5}}},
    {5, 940, {{18, 2.5}, {53, 3}, {210, 4}, {670, 5}}},
    {5, 1400, {{16, 2.5}, {49, 3}, {190, 4}, {590, 5}}},
    {6, 500, {{33, 3}, {130, 4}, {400, 5}, {1000, 6}}},
    {6, 1100, {{26, 3}, {100, 4}, {310, 5}, {780, 6}}},
    {6, 2000, {{22, 3}, {84, 4}, {260, 5}, {660, 6}}},
    {6, 2900, {{20, 3}, {77, 4}, {240, 5}, {600, 6}}},
    {8, 1800, {{31, 4}, {95, 5}, {240, 6}, {940, 8}}},
    {8, 3400, {{24, 4}, {73, 5}, {190, 6}, {729, 8}}},
    {8, 5600, {{20, 4}, {62, 5}, {160, 6}, {610, 8}}},
    {8, 7600, {{18, 4}, {56, 5}, {140, 6}, {560, 8}}},
    {10, 4000, {{31, 5}, {78, 6}, {310, 8}, {960, 10}}},
    {10, 7200, {{24, 5}, {60, 6}, {240, 8}, {740, 10}}},
    {10, 11000, {{20, 5}, {51, 6}, {200, 8}, {630, 10}}},
    {10, 15000, {{18, 5}, {46, 6}, {180, 8}, {571, 10}}},
    {12, 7300, {{31, 6}, {120, 8}, {380, 10}, {940, 12}}},
    {12, 13000, {{24, 6}, {94, 8}, {300, 10}, {720, 12}}},
    {12, 20000, {{20, 6}, {79, 8}, {250, 10}, {610, 12}}},
    {12, 26000, {{18, 6}, {72, 8}, {230, 10}, {500, 12}}},
    {15, 15000, {{40, 8}, {130, 10}, {310, 12}}},
    {15, 25000, {{31, 8}, {96, 10}, {240, 12}}},
    {15, 38000, {{26, 8}, {81, 10}, {200, 12}}},
    {15, 50000, {{24, 8}, {74, 10}, {180, 12}}},
};

template <size_t N>
double LookUp(const SDrainRow (&rows)[N], double dfu)
{
    if (dfu <= 0.0)
        return 0.0;
    for (const SDrainRow& row : rows)
        if (AtMost(dfu, row.dfu))
            return row.size;
    return 0.0;  // beyond the table: no size fits
}

}  // namespace

double CProject::GetHorizontalBranchDrainSize(double dfu) const { return LookUp(kHorizontalBranch, dfu); }

double CProject::GetStackDrainSize(double dfu, int branchIntervals) const
{
    if (dfu <= 0.0)
        return 0.0;
    const int column = branchIntervals <= 1 ? 0 : branchIntervals <= 3 ? 1 : 2;
    for (const SStackRow& row : kStacks)
        if (AtMost(dfu, row.dfu[column]))
            return row.size;
    return 0.0;
}

double CProject::GetBuildingDrainSize(double dfu) const
{
    switch (m_nDrainageSlope) {
    case 0: return LookUp(kBuildingSlope0, dfu);
    case 1: return LookUp(kBuildingSlope1, dfu);
    case 2: return LookUp(kBuildingSlope2, dfu);
    case 3: return LookUp(kBuildingSlope3, dfu);
    default: return 0.0;
    }
}

double CProject::GetVentSize(double dfu, double stackSize, double developedLength) const
{
    if (dfu <= 0.0)
        return 0.0;
    for (const SVentRow& row : kVents) {
        if (!AtMost(stackSize, row.stack) || !AtMost(dfu, row.dfu))
            continue;
        for (const SDrainRow& pair : row.pairs) {
            if (pair.size <= 0.0)
                break;
            if (AtMost(developedLength, pair.dfu))
                return pair.size;
        }
    }
    return 0.0;
}

// ---- stock lengths -----------------------------------------------------------------------

double CountPipeUnits(std::vector<SPipeUnitInput*>& group, double unitLength, double minLength, double allowance,
                      bool countJoints)
{
    constexpr double kShortest = 1.0 / 12.0;  // one inch: shorter pieces count for nothing
    if (countJoints)
        for (SPipeUnitInput* pipe : group)
            pipe->nJointCount = 0;
    // A unit length of 0 or less, or one that is not a number, would never
    // use a length up: nothing is counted.
    if (!(unitLength > 0.0) || !std::isfinite(unitLength))
        return 0.0;

    struct SLength {
        double length;
        SPipeUnitInput* pipe;
    };
    std::vector<SLength> lengths;
    // Lengths that are not finite numbers (damaged data) count for nothing:
    // they would break the ordering of the offcuts.
    for (SPipeUnitInput* pipe : group)
        for (double l : pipe->segmentLengths)
            if (std::isfinite(l))
                lengths.push_back({l, pipe});
    // Ascending; equal lengths keep the order in which they came.
    std::stable_sort(lengths.begin(), lengths.end(),
                     [](const SLength& a, const SLength& b) { return a.length < b.length; });

    double units = 0.0, used = 0.0;
    std::multiset<double> offcuts;
    for (SLength item : lengths) {
        double l = item.length;
        if (l > unitLength) {
            // Whole units first, without a step per unit for very long runs.
            const double whole = std::ceil(l / unitLength) - 1.0;
            units += whole;
            used += whole * unitLength;
            l -= whole * unitLength;
            if (countJoints)
                item.pipe->nJointCount += static_cast<int>(whole);
        }
        if (l <= kShortest)
            continue;
        if (auto it = offcuts.lower_bound(l); it != offcuts.end()) {
            const double rest = *it - l;
            used += l;
            offcuts.erase(it);
            if (rest > kShortest)
                offcuts.insert(rest);
            continue;
        }
        // Two offcuts joined: the first long enough to start a piece, with
        // the first later one that completes the length.
        auto joinOffcuts = [&]() {
            for (auto r1 = offcuts.lower_bound(minLength); r1 != offcuts.end(); ++r1)
                for (auto r2 = std::next(r1); r2 != offcuts.end(); ++r2)
                    if (*r1 + *r2 >= l) {
                        const double rest = *r1 + *r2 - l;
                        offcuts.erase(r2);
                        offcuts.erase(r1);
                        if (rest > kShortest)
                            offcuts.insert(rest);
                        return true;
                    }
            return false;
        };
        const bool joined = joinOffcuts();
        if (joined) {
            used += l;
            if (countJoints)
                ++item.pipe->nJointCount;
        }
        if (joined)
            continue;
        units += 1.0;
        used += l;
        offcuts.insert(unitLength - l);
    }
    double sum = 0.0;
    for (double r : offcuts)
        sum += r;
    const double extra = allowance * used - sum;
    if (extra > 0.0)
        units += std::ceil(extra / unitLength);
    return units;
}
