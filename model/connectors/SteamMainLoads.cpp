#include "model/connectors/SteamMainLoads.h"

#include <cmath>
#include <iterator>

namespace {

constexpr int kSizes = 14;
constexpr double kSizeColumns[kSizes] = {2, 2.5, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 24};

struct LoadRow {
    double psig;
    double zeroFCorrection;
    double load[kSizes];
};

#define LOADROW(p, c, ...) {p, c, {__VA_ARGS__}},
#define WARMUP_TABLE
const LoadRow kWarmup[] = {
#include "data/steam/SteamMainLoadsTable.inc"
};
#undef WARMUP_TABLE
const LoadRow kRunning[] = {
#include "data/steam/SteamMainLoadsTable.inc"
};
#undef LOADROW

template <std::size_t N>
double Lookup(const LoadRow (&rows)[N], double psig, double nominal, BOOL zeroF)
{
    if (!(psig >= 0.0) || !(nominal > 0.0))
        return 0.0;
    const LoadRow* row = nullptr;
    for (const LoadRow& r : rows)
        if (r.psig >= psig) {
            row = &r;
            break;
        }
    if (!row)
        return 0.0;
    for (int c = 0; c < kSizes; ++c)
        if (kSizeColumns[c] >= nominal)
            return row->load[c] * (zeroF ? row->zeroFCorrection : 1.0);
    return 0.0;
}

}  // namespace

double RunningLoadPer100Ft(double psig, double nominal, BOOL zeroF)
{
    return Lookup(kRunning, psig, nominal, zeroF);
}

double WarmupLoadPer100Ft(double psig, double nominal, BOOL zeroF, double minutes)
{
    if (!(minutes > 0.0))
        return 0.0;
    return Lookup(kWarmup, psig, nominal, zeroF) * 60.0 / minutes;
}
