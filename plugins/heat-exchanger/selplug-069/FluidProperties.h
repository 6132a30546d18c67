// Property look-ups in the compiled-in fluid tables, linear interpolation.
#pragma once

namespace ShellTube {

// Internal fluid codes of the sizing and rating.
enum : int { kWater = 0, kEthyleneGlycol = 1, kPropyleneGlycol = 2, kSteam = 6 };

struct FluidProperties {
    double SpecificGravity;   // density / 62.4 lb/ft3
    double Viscosity;         // lb/ft h
    double Conductivity;      // Btu/h ft F
    double SpecificHeat;      // Btu/lb F
};

struct SteamState {
    double LiquidVolume;      // ft3/lb
    double VapourVolume;      // ft3/lb
    double LatentHeat;        // Btu/lb
};

// Water ignores the concentration (percent). Arguments outside a table take
// its first or last row.
FluidProperties LookupFluidProperties(int fluid, double temperature, double concentration);
double SaturationTemperature(double gaugePressure);      // psig -> F
SteamState SteamProperties(double gaugePressure);        // psig
double VapourViscosity(double temperature);              // F -> lbf s/ft2

}  // namespace ShellTube
