#include "model/connectors/SaturatedSteam.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

struct SteamRow {
    double psig;
    CSaturatedSteamState state;
};

#define ROW(p, t, hf, hfg, rf, rg, mf, mg) {p, {t, hf, hfg, rf, rg, mf, mg}},
const SteamRow kRows[] = {
#include "data/steam/SaturatedSteamTable.inc"
};
#undef ROW

double Mix(double a, double b, double f)
{
    return a + (b - a) * f;
}

}  // namespace

BOOL LookupSaturatedSteam(double psig, CSaturatedSteamState& state)
{
    if (!(psig >= kRows[0].psig && psig <= std::prev(std::end(kRows))->psig))
        return FALSE;
    const SteamRow* hi =
        std::lower_bound(std::begin(kRows), std::end(kRows), psig, [](const SteamRow& r, double p) { return r.psig < p; });
    if (hi == std::begin(kRows)) {
        state = hi->state;
        return TRUE;
    }
    const SteamRow* lo = hi - 1;
    const double f = (psig - lo->psig) / (hi->psig - lo->psig);
    const CSaturatedSteamState& a = lo->state;
    const CSaturatedSteamState& b = hi->state;
    state.m_dTemperature = Mix(a.m_dTemperature, b.m_dTemperature, f);
    state.m_dLiquidEnthalpy = Mix(a.m_dLiquidEnthalpy, b.m_dLiquidEnthalpy, f);
    state.m_dLatentHeat = Mix(a.m_dLatentHeat, b.m_dLatentHeat, f);
    state.m_dLiquidDensity = Mix(a.m_dLiquidDensity, b.m_dLiquidDensity, f);
    state.m_dVaporDensity = Mix(a.m_dVaporDensity, b.m_dVaporDensity, f);
    state.m_dLiquidViscosity = Mix(a.m_dLiquidViscosity, b.m_dLiquidViscosity, f);
    state.m_dVaporViscosity = Mix(a.m_dVaporViscosity, b.m_dVaporViscosity, f);
    return TRUE;
}
