#include "FluidProperties.h"

#include "ShellTubeTables.h"
#include "plugins/common/PluginCore.h"

#include <cstdint>

namespace ShellTube {

namespace {

// One-dimensional look-up over rows sorted by column `key`: a row whose key
// equals x is used as it stands, otherwise the two rows around x are
// interpolated column by column. Outside the table the end row is used, so a
// caller never reads beyond it.
template <int Columns>
void Interpolate(const double (*rows)[Columns], int count, int key, double x, double* out)
{
    int upper = 0;
    while (upper < count && rows[upper][key] < x)
        ++upper;
    if (upper < count && rows[upper][key] == x) {
        for (int c = 0; c < Columns; ++c)
            out[c] = rows[upper][c];
        return;
    }
    if (upper == 0 || upper == count) {
        const double* row = rows[upper == 0 ? 0 : count - 1];
        for (int c = 0; c < Columns; ++c)
            out[c] = row[c];
        return;
    }
    const double* lo = rows[upper - 1];
    const double* hi = rows[upper];
    const double u = (x - lo[key]) / (hi[key] - lo[key]);
    for (int c = 0; c < Columns; ++c)
        out[c] = lo[c] + (hi[c] - lo[c]) * u;
}

// Temperature bracket within one concentration block: the exact row, or the
// rows just below and above (the end rows outside the block).
void BlockValues(const double (*block)[5], double temperature, double* out)
{
    Interpolate<5>(block, 26, 0, temperature, out);
}

FluidProperties Glycol(const double (*table)[26][5], double temperature, double concentration)
{
    // Concentrations 10, 20, ..., 90 %: an exact match uses one block.
    int lo = 0, hi = 0;
    double u = 0.0;
    if (concentration <= 10.0) {
        lo = hi = 0;
    } else if (concentration >= 90.0) {
        lo = hi = 8;
    } else {
        lo = static_cast<int>(concentration / 10.0) - 1;
        if ((lo + 1) * 10.0 == concentration) {
            hi = lo;
        } else {
            hi = lo + 1;
            u = (concentration - (lo + 1) * 10.0) / 10.0;
        }
    }
    double a[5], b[5];
    BlockValues(table[lo], temperature, a);
    BlockValues(table[hi], temperature, b);
    double v[5];
    for (int c = 0; c < 5; ++c)
        v[c] = a[c] + (b[c] - a[c]) * u;
    return {v[1] / 62.4, v[2] * 2.42, v[3], v[4]};
}

}  // namespace

FluidProperties LookupFluidProperties(int fluid, double temperature, double concentration)
{
    if (fluid == kEthyleneGlycol)
        return Glycol(kEthyleneGlycolTable, temperature, concentration);
    if (fluid == kPropyleneGlycol)
        return Glycol(kPropyleneGlycolTable, temperature, concentration);
    double v[5];
    Interpolate<5>(kWaterTable, kFluidRows, 0, temperature, v);
    return {v[1], v[2], v[3], v[4]};
}

double SaturationTemperature(double gaugePressure)
{
    // The steam rows carry no temperature column: row i is saturation at
    // 32 + 0.5 i F, so the row position is interpolated and turned back.
    const double psia = gaugePressure + 14.7;
    int upper = 0;
    while (upper < kFluidRows && kSteamTable[upper][0] < psia)
        ++upper;
    if (upper == kFluidRows)
        return 32.0 + 0.5 * (kFluidRows - 1);
    if (upper == 0 || kSteamTable[upper][0] == psia)
        return 32.0 + 0.5 * upper;
    const double lo = kSteamTable[upper - 1][0], hi = kSteamTable[upper][0];
    return 32.0 + 0.5 * ((upper - 1) + (psia - lo) / (hi - lo));
}

SteamState SteamProperties(double gaugePressure)
{
    double v[4];
    Interpolate<4>(kSteamTable, kFluidRows, 0, gaugePressure + 14.7, v);
    return {v[1], v[2], v[3]};
}

double VapourViscosity(double temperature)
{
    double v[3];
    Interpolate<3>(kVapourViscosityTable, kFluidRows, 0, temperature, v);
    return v[2] * 1e-7;
}

}  // namespace ShellTube

// Liquid properties for outside callers: fluid 0 water, 1 or 2 ethylene glycol,
// 3 or 4 propylene glycol; result 0 success, 1 temperature out of range, 2
// concentration out of range, 3 an unknown fluid or no result record. The
// result is left as it was unless the call succeeds.
ORVN_PLUGIN_EXPORT int32_t GetFluidProperties(uint32_t fluid, double* result, double temperature, double concentration)
{
    using namespace ShellTube;
    const uint8_t kind = static_cast<uint8_t>(fluid);
    int code = kWater;
    if (kind == 0) {
        if (!(temperature >= 32.0 && temperature <= 600.0))
            return 1;
    } else if (kind == 1 || kind == 2 || kind == 3 || kind == 4) {
        const double lowest = kind <= 2 ? 25.0 : 10.0;
        if (!(temperature >= lowest && temperature <= 250.0))
            return 1;
        if (!(concentration >= 10.0 && concentration <= 90.0))
            return 2;
        code = kind <= 2 ? kEthyleneGlycol : kPropyleneGlycol;
    } else {
        return 3;
    }
    if (!result)
        return 3;
    const FluidProperties p = LookupFluidProperties(code, temperature, concentration);
    result[0] = p.SpecificGravity;
    result[1] = p.Viscosity;
    result[2] = p.Conductivity;
    result[3] = p.SpecificHeat;
    return 0;
}
