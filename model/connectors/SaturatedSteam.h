// Properties of saturated water and steam by gauge pressure, interpolated in
// the generated table data/steam/SaturatedSteamTable.inc (IAPWS-IF97).
// Pressures in psig over a standard atmosphere, temperatures in F,
// enthalpies in Btu/lb, densities in lb/ft3, viscosities in lb/(ft s).
#pragma once

#include "platform/Types.h"

struct CSaturatedSteamState {
    double m_dTemperature = 0.0;
    double m_dLiquidEnthalpy = 0.0;
    double m_dLatentHeat = 0.0;
    double m_dLiquidDensity = 0.0;
    double m_dVaporDensity = 0.0;
    double m_dLiquidViscosity = 0.0;
    double m_dVaporViscosity = 0.0;
};

// FALSE (and the state untouched) outside the table, -12 to 600 psig, and for
// a value that is not a number.
BOOL LookupSaturatedSteam(double psig, CSaturatedSteamState& state);
