// The compiled-in data of the shell-and-tube plug-in: bundle geometry per shell
// diameter, spacing and tube length, the model catalogue, the volume table and
// the fluid-property tables. Generated into ShellTubeTables.inc.
#pragma once

namespace ShellTube {

constexpr int kDiameterCount = 13;
constexpr int kSpacingCount = 16;
constexpr int kLengthCount = 9;
constexpr int kFluidRows = 1136;   // 32 F to 599.5 F by 0.5 F

struct ShellDiameterData {
    double Diameter;          // in
    double CrossFlow;         // F: gpm per ft/s per in of baffle spacing
    double LossFactor;        // G
    int TubesPerPassFour;     // four-pass family
    int TubesPerPassTwo;      // two-pass family
    double VapourWidth;       // in
    int TotalTubes;
};

struct CatalogueRow {
    char Key[20];
    double Column[9];         // 0 length in, 1 width in, 2 weight lb, 3 shell OD in, 4 surface ft2, 5 and 7 volumes gal
};

extern const ShellDiameterData kDiameters[kDiameterCount];
extern const double kSpacings[kSpacingCount];       // in
extern const int kLengthCodes[kLengthCount];        // twice the tube length in ft
// Bundle factor: 0 spacing not offered, 99 ends the spacings of the diameter.
extern const double kBundleFactor[kDiameterCount][kSpacingCount];
extern const double kWindowFactor[kDiameterCount][kSpacingCount];
extern const unsigned char kBaffleCount[kDiameterCount][kSpacingCount][kLengthCount];
extern const double kSurfaceFourPass[kDiameterCount][kLengthCount];   // ft2
extern const double kSurfaceTwoPass[kDiameterCount][kLengthCount];
extern const double kSurfaceDoubleWall[kDiameterCount][kLengthCount];
// Shell-side and tube-side volumes (gal) by volume diameter and volume length.
extern const double kVolumeTwoPass[11][13][2];
extern const double kVolumeFourPass[11][13][2];
extern const int kVolumeDiameters[11];
extern const int kVolumeLengths[13];
extern const CatalogueRow kCatalogue[];             // ended by the key "end"

// Fluid tables: water (F, specific gravity, viscosity lb/ft h, conductivity,
// specific heat), saturated steam (psia, liquid and vapour ft3/lb, latent heat
// Btu/lb; row i at 32 + 0.5 i F), vapour viscosity (F, spare, 1e-7 lbf s/ft2),
// glycols per concentration 10..90 % (F, lb/ft3, cP, conductivity, specific heat).
extern const double kWaterTable[kFluidRows][5];
extern const double kSteamTable[kFluidRows][4];
extern const double kVapourViscosityTable[kFluidRows][3];
extern const double kEthyleneGlycolTable[9][26][5];
extern const double kPropyleneGlycolTable[9][26][5];

// Designation letters.
constexpr char kFourPassLetter = 'Q';
constexpr char kTwoPassLetter = 'T';
constexpr char kLiquidLetter = 'L';
constexpr char kSteamLetter = 'S';
constexpr char kDoubleWallLetter = 'D';

}  // namespace ShellTube
