// The thermal and hydraulic method of the shell-and-tube plug-in: one
// condition arranged by tube side and shell side, its range checks, the heat
// balance, the catalogue search for candidate designations, and the rating of
// a named model at a condition. Inch-pound units throughout: F, gpm, ft/s, ft
// of head, Btu/h, MBH, ft2, inches for geometry.
#pragma once

#include "FluidProperties.h"
#include "plugins/common/SelectionRecords.h"

#include <cstdint>

namespace ShellTube {

constexpr int kMaxCandidates = 200;
constexpr int kDesignationSize = 12;   // at most 11 characters and the terminator

// One condition of a selection, by side.
struct SizingCase {
    int32_t UnitsFlag;
    int32_t TubeFluid;
    int32_t ShellFluid;
    int32_t PassArrangement;
    int32_t TubeMaterial;             // internal tube code 0..10
    int32_t Reserved[2];
    int32_t SurfaceTableMode;
    double SaturationTemperature;     // F, steam only
    double TubeFlow;                  // gpm
    double ShellFlow;
    double TubeHeadLossLimit;         // ft
    double ShellHeadLossLimit;
    double TubeLengthLimit;           // ft, at most 10
    double Spare1;
    double TubeEntering, TubeLeaving, ShellEntering, ShellLeaving;   // F
    double TubeFouling, ShellFouling; // h ft2 F / Btu
    double TubeLoad, ShellLoad;       // MBH
    double TubeVelocityLimit, ShellVelocityLimit;                    // ft/s
    double TubeConcentration, ShellConcentration;                    // percent
    double MeanTemperatureDifference; // F
    double Spare2;
    double SteamPressure;             // psig
};

// A model at one condition, by side.
struct RatingCase {
    int32_t SteamSource;              // 2 when the source is steam
    int32_t TubeMaterial;
    int32_t TubeFluid, ShellFluid;
    double ShellDiameter;             // in
    int32_t BaffleSpacing;            // in, 0 for steam designations
    int32_t TubeLength;               // ft
    int32_t Passes;
    double MeanTemperatureDifference;
    double TubeEntering, ShellEntering, TubeLeaving, ShellLeaving;
    double TubeConcentration, ShellConcentration;
    double TubeFouling, ShellFouling;
    double TubeFlow, ShellFlow;
    double TubeHeadLossLimit, ShellHeadLossLimit;
    double TubeVelocityLimit, ShellVelocityLimit;
    double TubeLoad, ShellLoad;
    double SteamPressure;
    double SaturationTemperature;
};

// A designation read back into its parts.
struct ParsedDesignation {
    int Diameter;     // in
    int Passes;
    int TubeLength;   // ft
    int Spacing;      // in, 0 when there are no spacing digits
};

// Request fluid kind -> internal code; -1 for a kind the plug-in does not know.
int InternalFluidCode(uint8_t kind);
// Request tube type -> internal tube code (11 shares 10's data; 0 gives -1).
int InternalTubeCode(uint8_t tubeType);

// Fills the sizing case for condition i. Returns 0 when filled, 0x80000018
// for a steam source in the tubes, and 1 for an unknown fluid kind.
uint32_t FillSizingCase(SizingCase& c, const HeatExchangerSelectionData& r, int i);
// The range checks of a filled condition; 0 when it passes, else the code of
// the first failing check.
uint32_t ValidateConditions(SizingCase& c, bool sourceInTubes);
// Balances the condition and searches the catalogue: the number of candidate
// designations, left in `candidates` in ascending shell diameter, the
// four-pass family before the two-pass family.
int SelectForCondition(SizingCase& c, char (*candidates)[kDesignationSize]);

bool ParseDesignation(const char* designation, ParsedDesignation& out);

struct RatingResult {
    bool Passed;
    double TubeHeadLoss;   // ft
    double ShellHeadLoss;  // ft
    double TubeLeaving;    // F, of the best trial (0 when none was remembered)
    double ShellLeaving;
};
// Rates the named model at condition j of the request, with the request's
// flows and entering temperatures.
RatingResult RateModel(const char* designation, const HeatExchangerSelectionData& r, int j);

// Shared correlations, exposed for the tests of the method.
double MeanTemperatureDifference(int passes, double t1, double t2, double s1, double s2, bool steam,
                                 double saturationTemperature);
// Shortest length index of the diameter whose surface exceeds `required`, -1
// when none; `surface` receives it.
int ShortestLengthForArea(int diameterIndex, double required, bool fourPass, bool doubleWall, double* surface);

}  // namespace ShellTube
