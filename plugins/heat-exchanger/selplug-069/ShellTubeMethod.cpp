#include "ShellTubeMethod.h"

#include "ShellTubeTables.h"
#include "plugins/common/PluginCore.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace ShellTube {

namespace {

struct TubeMaterial {
    double SizingDiameter;   // inside diameter used by the sizing, in
    double RatingDiameter;   // inside diameter used by the rating, in (differs for steel)
    double WallResistance;   // h ft2 F / Btu
};

const TubeMaterial kTubes[11] = {
    {0.68, 0.68, 0.000015},   {0.652, 0.652, 0.000021}, {0.62, 0.62, 0.000028},  {0.68, 0.68, 0.00012},
    {0.652, 0.652, 0.000157}, {0.652, 0.652, 0.000064}, {0.63, 0.652, 0.000151}, {0.652, 0.652, 0.000434},
    {0.652, 0.652, 0.000434}, {0.472, 0.472, 0.0006},   {0.472, 0.472, 0.0006}};

constexpr double kTemperatureOffset = 0.001;   // F, ends of the balancing bisection
constexpr double kLoadTolerance = 0.0005;      // relative

bool IsDoubleWall(int tubeCode) { return tubeCode == 9 || tubeCode == 10; }

const TubeMaterial& Tube(int code)
{
    static const TubeMaterial none = {0, 0, 0};
    return code >= 0 && code <= 10 ? kTubes[code] : none;
}

int DiameterIndex(double diameter)
{
    for (int d = 0; d < kDiameterCount; ++d)
        if (kDiameters[d].Diameter == diameter)
            return d;
    return -1;
}

int SpacingIndex(double spacing)
{
    for (int k = 0; k < kSpacingCount; ++k)
        if (kSpacings[k] == spacing)
            return k;
    return -1;
}

int TubesPerPass(int d, bool fourPass)
{
    if (d < 0)
        return 0;
    return fourPass ? kDiameters[d].TubesPerPassFour : kDiameters[d].TubesPerPassTwo;
}

double Surface(int d, int lengthIndex, bool fourPass, bool doubleWall)
{
    if (d < 0 || lengthIndex < 0 || lengthIndex >= kLengthCount)
        return 0.0;
    if (doubleWall)
        return kSurfaceDoubleWall[d][lengthIndex];
    return fourPass ? kSurfaceFourPass[d][lengthIndex] : kSurfaceTwoPass[d][lengthIndex];
}

double TubeVelocity(double flow, double insideDiameter, int tubesPerPass)
{
    return flow * 0.4085 / (insideDiameter * insideDiameter * tubesPerPass);
}

double TubeReynolds(double velocity, double insideDiameter, const FluidProperties& p)
{
    return (insideDiameter / 12.0) * velocity * p.SpecificGravity * 62.4 * 3600.0 / p.Viscosity;
}

// Gnielinski's form with Petukhov's friction factor; 0.472 in is a fixed
// reference length for every tube material.
double TubeFilmFromReynolds(double re, double k, double cp, double mu)
{
    const double f = std::pow(0.79 * std::log(re) - 1.64, -2.0);
    const double pr = cp * mu / k;
    return (k * 12.0 / 0.472) * (f / 8.0) * (re - 1000.0) * pr / (1.0 + 12.7 * std::sqrt(f / 8.0) * (std::pow(pr, 0.67) - 1.0));
}

double ShellReynolds(double velocity, const FluidProperties& p)
{
    return velocity * 0.0625 * p.SpecificGravity * 62.4 * 3600.0 / p.Viscosity;
}

// Shell-side film coefficient in its two Reynolds bands; 0 outside them.
double ShellFilm(double velocity, const FluidProperties& p)
{
    const double re = ShellReynolds(velocity, p);
    const double rho = 62.4 * p.SpecificGravity;
    if (re >= 100.0 && re < 10000.0)
        return 169.3 * std::pow(rho, 0.509) * std::pow(velocity, 0.509) * std::pow(p.SpecificHeat, 0.333) *
               std::pow(p.Conductivity, 0.667) / std::pow(p.Viscosity, 0.176);
    if (re >= 10000.0 && re < 1000000.0)
        return 92.8 * std::pow(rho, 0.669) * std::pow(velocity, 0.669) * std::pow(p.SpecificHeat, 0.333) *
               std::pow(p.Conductivity, 0.667) / std::pow(p.Viscosity, 0.336);
    return 0.0;
}

double DoubleWallCorrection(double h) { return h / (1.0 + 3.023e-5 * h); }

// Overall coefficient (Btu/h ft2 F) of a double-wall bundle from the tube
// Reynolds number and tube fluid, the outside coefficient hs, both fouling
// factors and an extra resistance.
double DoubleWallCoefficient(double re, double k, double cp, double mu, double hs, double rft, double rfs, double extra)
{
    const double outside = 1.0 / hs + rfs;
    const double m = std::sqrt(3.387092847624219 / outside);
    const double o = std::sqrt(1.0901162790697676);
    const double c = std::cos(std::atan(0.5161290322580645) * 57.29746936176985 * 3.1415 / 180.0);
    const double u = (((0.75 * 0.75 - 0.688 * 0.688) * 1.57075 * 19.0 / c) + 0.671495625) * 0.006944444444444444;
    const double C = u + 0.0016060046111111108;
    const double mm = m * 0.0025833333333333333;
    const double D = 1.0 / (o * mm * mm / 3.0 + 1.0);
    const double ht = TubeFilmFromReynolds(re, k, cp, mu);
    const double inverse = (1.0 / ht) * 144.0 * C / 3.1415 / 0.472 +
                           std::log(1.4576271186440677) * 12.0 * C * 0.5 / 3.1415 / 230.43 +
                           rft * 144.0 * C / 3.1415 / 0.472 + outside + extra * 144.0 * C / 3.1415 / 0.593 +
                           (1.0 - D) / (0.0016060046111111108 / u + D) * outside;
    return 1.0 / inverse;
}

double TubeHeadLoss(double flow, const FluidProperties& p, double lengthFeet, int passes, int tubesPerPass, double id)
{
    return 0.002183 * std::pow(flow, 1.8) * std::pow(p.Viscosity, 0.2) * lengthFeet * passes /
           (std::pow(62.4 * p.SpecificGravity, 0.2) * std::pow(static_cast<double>(tubesPerPass), 1.8) * std::pow(id, 4.8));
}

double ShellHeadLoss(double flow, const FluidProperties& p, int d, int k, double spacing, int baffles)
{
    const double F = d >= 0 ? kDiameters[d].CrossFlow : 0.0;
    const double G = d >= 0 ? kDiameters[d].LossFactor : 0.0;
    const double H = d >= 0 && k >= 0 ? kWindowFactor[d][k] : 0.0;
    return 1.4 * (3.586e-4 * (baffles + 1) * std::pow(62.4 * p.SpecificGravity / spacing, 0.885) * std::pow(flow / F, 1.885) *
                      std::pow(p.Viscosity / 2.42, 0.115) +
                  G * G * H);
}

double Load(double dt, const FluidProperties& p, double flow)   // MBH
{
    return std::fabs(dt) * 500.0 * p.SpecificGravity * p.SpecificHeat * flow / 1000.0;
}

// Condensing coefficient of steam on the bundle of diameter d with tubes of
// length index li, from the condensate and vapour state of the current trial.
struct CondensingState {
    double VapourFlow;       // ft3/s
    double LiquidDensity, VapourDensity;   // lb/ft3
    double LatentHeat;       // Btu/lb
    FluidProperties Condensate;
    double VapourViscosity;  // lb/ft h
    double FilmDifference;   // F
};

CondensingState Condensing(double duty, double steamPressure, double saturationTemperature, double meanTube)
{
    const SteamState s = SteamProperties(steamPressure);
    CondensingState c;
    const double w = duty / s.LatentHeat;
    c.VapourFlow = s.VapourVolume * w / 3600.0;
    c.LiquidDensity = 1.0 / s.LiquidVolume;
    c.VapourDensity = 1.0 / s.VapourVolume;
    c.LatentHeat = s.LatentHeat;
    c.Condensate = LookupFluidProperties(kWater, saturationTemperature, 0.0);
    c.VapourViscosity = VapourViscosity(saturationTemperature) * 32.17 * 3600.0;
    c.FilmDifference = saturationTemperature - meanTube;
    return c;
}

double CondensingCoefficient(int d, int li, const CondensingState& s)
{
    const double k = s.Condensate.Conductivity, mul = s.Condensate.Viscosity;
    const double area = ((kLengthCodes[li] * 0.5 * 12.0 - 1.0) / 12.0) * (kDiameters[d].VapourWidth / 12.0);
    const double vv = s.VapourFlow / area;
    const double n = std::sqrt(static_cast<double>(kDiameters[d].TotalTubes));
    const double hg = 0.728 * k * 16.0 *
                      std::pow(0.0625 * 0.0625 * 0.0625 * (s.LiquidDensity - s.VapourDensity) * s.LiquidDensity * 32.17 *
                                   s.LatentHeat * 3600.0 * 3600.0 / (mul * s.FilmDifference * k),
                               0.25) *
                      std::pow(n, -0.08);
    const double u = std::sqrt(s.LiquidDensity * mul / (s.VapourDensity * s.VapourViscosity));
    const double x = u * k * s.FilmDifference / (s.LatentHeat * mul);
    const double v = std::sqrt(s.LiquidDensity * 0.098175 * vv / (mul / 3600.0));
    const double hs = std::pow(1.0 / x + 1.0, 0.333) * k * 0.9 * 16.0 * v * std::pow(n, -0.14);
    double hc = std::pow(std::pow(hg, 4.0) + std::pow(hs, 4.0), 0.25);
    if (hc < 1500.0)
        hc = 1500.0;
    if (hc > 2000.0)
        hc = 2000.0;
    return hc;
}

// Working state of the sizing search of one condition.
struct SearchState {
    double Duty = 0.0;              // Btu/h
    FluidProperties Tube {};
    FluidProperties Shell {};
    bool SteamMode = false;
    int Count = 0;
};

SearchState g_Search;

void AddCandidate(char (*candidates)[kDesignationSize], const char* text)
{
    if (g_Search.Count >= kMaxCandidates)
        return;
    PluginCore::CopyText(candidates[g_Search.Count], kDesignationSize, text);
    ++g_Search.Count;
}

bool BalanceLiquid(SizingCase& c)
{
    if (c.ShellFlow == 0.0 || c.TubeEntering == 0.0 || c.TubeLeaving == 0.0 || c.ShellEntering == 0.0 || c.ShellLeaving == 0.0)
        return false;
    g_Search.Shell = LookupFluidProperties(c.ShellFluid, (c.ShellEntering + c.ShellLeaving) / 2.0, c.ShellConcentration);
    g_Search.Tube = LookupFluidProperties(c.TubeFluid, (c.TubeEntering + c.TubeLeaving) / 2.0, c.TubeConcentration);
    c.ShellLoad = Load(c.ShellEntering - c.ShellLeaving, g_Search.Shell, c.ShellFlow);
    c.TubeFlow = c.ShellLoad * 1000.0 /
                 (std::fabs(c.TubeEntering - c.TubeLeaving) * 500.0 * g_Search.Tube.SpecificGravity * g_Search.Tube.SpecificHeat);
    const double ti = c.TubeEntering, to = c.TubeLeaving, si = c.ShellEntering, so = c.ShellLeaving;
    // Counter-current without a temperature cross, either side the hot one.
    if (!((ti > to && to > so && so > si) || (si > so && so > to && to > ti)))
        return false;
    c.TubeLoad = Load(ti - to, g_Search.Tube, c.TubeFlow);
    g_Search.Duty = (c.TubeLoad > c.ShellLoad ? c.TubeLoad : c.ShellLoad) * 1000.0;
    return !(std::fabs(c.ShellLoad - c.TubeLoad) * 1000.0 / g_Search.Duty > kLoadTolerance);
}

bool BalanceSteam(SizingCase& c)
{
    int given = 0;
    given += c.TubeLeaving != 0.0;
    given += c.TubeFlow != 0.0;
    given += c.TubeEntering != 0.0;
    given += c.SteamPressure != 0.0;
    given += c.SaturationTemperature != 0.0;
    if (given < 3)
        return false;
    if (c.TubeEntering > c.SaturationTemperature || c.TubeLeaving > c.SaturationTemperature || c.TubeEntering > c.TubeLeaving)
        return false;
    g_Search.Tube = LookupFluidProperties(c.TubeFluid, (c.TubeEntering + c.TubeLeaving) / 2.0, c.TubeConcentration);
    c.TubeLoad = Load(c.TubeEntering - c.TubeLeaving, g_Search.Tube, c.TubeFlow);
    g_Search.Duty = c.TubeLoad * 1000.0;
    return true;
}

int LengthFeet(int lengthIndex) { return kLengthCodes[lengthIndex] / 2; }

void SizeLiquidShell(SizingCase& c, int d, bool fourPass, char (*candidates)[kDesignationSize])
{
    const int passes = fourPass ? 4 : 2;
    const bool doubleWall = IsDoubleWall(c.TubeMaterial);
    const TubeMaterial& tube = Tube(c.TubeMaterial);
    const int tubesPerPass = TubesPerPass(d, fourPass);
    const FluidProperties& sp = g_Search.Shell;
    const FluidProperties& tp = g_Search.Tube;
    c.MeanTemperatureDifference =
        MeanTemperatureDifference(passes, c.TubeEntering, c.TubeLeaving, c.ShellEntering, c.ShellLeaving, false, 0.0);
    // The lowest shell velocity worth trying: shell Reynolds number 200.
    const double lowest = 200.0 * sp.Viscosity / (3.9 * sp.SpecificGravity * 3600.0);
    const double wholeFeetLimit = std::floor(c.TubeLengthLimit);
    int reached = -1;   // length index of an earlier spacing that failed on head loss
    for (int k = 0; k < kSpacingCount; ++k) {
        const double bundle = kBundleFactor[d][k];
        if (bundle == 0.0)
            continue;
        if (bundle == 99.0)
            break;
        const double spacing = kSpacings[k];
        const double vs = c.ShellFlow / (kDiameters[d].CrossFlow * spacing);
        if (vs < lowest)
            break;
        if (vs > 4.0 || vs > c.ShellVelocityLimit)
            continue;
        const double res = ShellReynolds(vs, sp);
        if (res < 100.0)
            break;
        if (res >= 1000000.0)
            continue;
        const double shellFilm = ShellFilm(vs, sp);
        const double effective = bundle * shellFilm;
        const double vt = TubeVelocity(c.TubeFlow, tube.SizingDiameter, tubesPerPass);
        if (vt > c.TubeVelocityLimit || vt > 8.0)
            break;
        const double ret = TubeReynolds(vt, tube.SizingDiameter, tp);
        if (ret < 3000.0)
            break;
        double u;
        if (doubleWall) {
            u = DoubleWallCoefficient(ret, tp.Conductivity, tp.SpecificHeat, tp.Viscosity, shellFilm, c.TubeFouling,
                                      c.ShellFouling, 0.004);
        } else {
            const double ht = TubeFilmFromReynolds(ret, tp.Conductivity, tp.SpecificHeat, tp.Viscosity);
            u = 1.0 / (1.0 / ht + 1.0 / effective + tube.WallResistance + c.TubeFouling + c.ShellFouling);
        }
        const double required = g_Search.Duty / (c.MeanTemperatureDifference * u);
        double surface = 0.0;
        int li = ShortestLengthForArea(d, required, fourPass, doubleWall, &surface);
        if (li < 0 || wholeFeetLimit < LengthFeet(li))
            break;
        int baffles = kBaffleCount[d][k][li];
        while (baffles == 0) {
            li = ShortestLengthForArea(d, surface + 0.1, fourPass, doubleWall, &surface);
            if (li < 0)
                return;
            if (wholeFeetLimit < LengthFeet(li))
                break;
            baffles = kBaffleCount[d][k][li];
        }
        if (LengthFeet(li) > c.TubeLengthLimit)
            break;
        if (reached >= 0 && li > reached)
            break;
        reached = li;
        if (TubeHeadLoss(c.TubeFlow, tp, LengthFeet(li), passes, tubesPerPass, tube.SizingDiameter) > c.TubeHeadLossLimit)
            continue;
        if (ShellHeadLoss(c.ShellFlow, sp, d, k, spacing, baffles) > c.ShellHeadLossLimit)
            continue;
        char text[32];
        std::snprintf(text, sizeof text, "%c%02d%1d%02d-%d%c%c", fourPass ? kFourPassLetter : kTwoPassLetter,
                      static_cast<int>(kDiameters[d].Diameter), passes, kLengthCodes[li], static_cast<int>(spacing),
                      kLiquidLetter, doubleWall ? kDoubleWallLetter : ' ');
        AddCandidate(candidates, text);
        return;
    }
}

void SizeSteamShell(SizingCase& c, int d, bool fourPass, char (*candidates)[kDesignationSize])
{
    const int passes = fourPass ? 4 : 2;
    const bool doubleWall = IsDoubleWall(c.TubeMaterial);
    const TubeMaterial& tube = Tube(c.TubeMaterial);
    const int tubesPerPass = TubesPerPass(d, fourPass);
    const FluidProperties& tp = g_Search.Tube;
    const CondensingState steam = Condensing(g_Search.Duty, c.SteamPressure, c.SaturationTemperature,
                                             (c.TubeEntering + c.TubeLeaving) / 2.0);
    c.MeanTemperatureDifference =
        MeanTemperatureDifference(passes, c.TubeEntering, c.TubeLeaving, 0.0, 0.0, true, c.SaturationTemperature);
    const double vt = TubeVelocity(c.TubeFlow, tube.SizingDiameter, tubesPerPass);
    if (vt > c.TubeVelocityLimit || vt > 8.0)
        return;
    const double ret = TubeReynolds(vt, tube.SizingDiameter, tp);
    if (ret < 3500.0)
        return;
    const double ht = TubeFilmFromReynolds(ret, tp.Conductivity, tp.SpecificHeat, tp.Viscosity);
    int li = kDiameters[d].Diameter <= 10.0 ? 0 : 1;
    double required = 0.0;
    for (;;) {
        double hc = CondensingCoefficient(d, li, steam);
        double u;
        if (doubleWall) {
            hc = DoubleWallCorrection(hc);
            u = DoubleWallCoefficient(ret, tp.Conductivity, tp.SpecificHeat, tp.Viscosity, hc, c.TubeFouling, c.ShellFouling, 0.0);
        } else {
            u = 1.0 / (1.0 / hc + 1.0 / ht + tube.WallResistance + c.TubeFouling + c.ShellFouling);
        }
        required = g_Search.Duty / (c.MeanTemperatureDifference * u);
        if (Surface(d, li, fourPass, doubleWall) < required && li < kLengthCount - 1)
            ++li;
        else
            break;
    }
    double surface = 0.0;
    li = ShortestLengthForArea(d, required, fourPass, doubleWall, &surface);
    if (li < 0 || LengthFeet(li) > c.TubeLengthLimit)
        return;
    if (TubeHeadLoss(c.TubeFlow, tp, LengthFeet(li), passes, tubesPerPass, tube.SizingDiameter) > c.TubeHeadLossLimit)
        return;
    char text[32];
    if (doubleWall)
        std::snprintf(text, sizeof text, "%c%02d%1d%02d-%c%c", fourPass ? kFourPassLetter : kTwoPassLetter,
                      static_cast<int>(kDiameters[d].Diameter), passes, kLengthCodes[li], kSteamLetter, kDoubleWallLetter);
    else
        std::snprintf(text, sizeof text, "%c%02d%1d%02d-%c", fourPass ? kFourPassLetter : kTwoPassLetter,
                      static_cast<int>(kDiameters[d].Diameter), passes, kLengthCodes[li], kSteamLetter);
    AddCandidate(candidates, text);
}

}  // namespace

int InternalFluidCode(uint8_t kind)
{
    switch (kind) {
    case 0: return kWater;
    case 1:
    case 2: return kEthyleneGlycol;
    case 3:
    case 4: return kPropyleneGlycol;
    case 16: return kSteam;
    default: return -1;
    }
}

int InternalTubeCode(uint8_t tubeType) { return tubeType == 11 ? 9 : static_cast<int>(tubeType) - 1; }

uint32_t FillSizingCase(SizingCase& c, const HeatExchangerSelectionData& r, int i)
{
    const bool s = r.SourceInTubes != 0;
    const int source = InternalFluidCode(r.SourceFluidKind), transfer = InternalFluidCode(r.TransferFluidKind);
    std::memset(&c, 0, sizeof c);
    if (s && source == kSteam)
        return 0x80000018u;
    if (source < 0 || transfer < 0)
        return 1;
    c.TubeFluid = s ? source : transfer;
    c.ShellFluid = s ? transfer : source;
    c.TubeMaterial = InternalTubeCode(r.TubeType);
    c.ShellFlow = s ? r.TransferFlow[i] : r.SourceFlow[i];
    c.TubeHeadLossLimit = s ? r.SourceMaxHeadLoss[i] : r.TransferMaxHeadLoss[i];
    c.ShellHeadLossLimit = s ? r.TransferMaxHeadLoss[i] : r.SourceMaxHeadLoss[i];
    c.TubeEntering = s ? r.SourceEnteringTemperature[i] : r.TransferEnteringTemperature[i];
    c.TubeLeaving = s ? r.SourceLeavingTemperature[i] : r.TransferLeavingTemperature[i];
    c.ShellEntering = s ? r.TransferEnteringTemperature[i] : r.SourceEnteringTemperature[i];
    c.ShellLeaving = s ? r.TransferLeavingTemperature[i] : r.SourceLeavingTemperature[i];
    c.TubeFouling = s ? r.SourceFoulingFactor : r.TransferFoulingFactor;
    c.ShellFouling = s ? r.TransferFoulingFactor : r.SourceFoulingFactor;
    c.TubeVelocityLimit = s ? r.SourceMaxVelocity : r.TransferMaxVelocity;
    c.ShellVelocityLimit = s ? r.TransferMaxVelocity : r.SourceMaxVelocity;
    c.TubeConcentration = s ? r.SourceConcentration : r.TransferConcentration;
    c.ShellConcentration = s ? r.TransferConcentration : r.SourceConcentration;
    c.TubeLengthLimit = r.MaxTubeLength < 10.0 ? r.MaxTubeLength : 10.0;
    if (source == kSteam) {
        c.SteamPressure = r.SourceSteamPressure[i];
        if (c.SteamPressure != 0.0) {
            c.SaturationTemperature = SaturationTemperature(c.SteamPressure);
            c.TubeFlow = r.TransferFlow[i];
        }
    }
    return 0;
}

uint32_t ValidateConditions(SizingCase& c, bool sourceInTubes)
{
    if (c.TubeVelocityLimit > 7.5)
        c.TubeVelocityLimit = 7.5;
    if (c.ShellVelocityLimit > 4.0)
        c.ShellVelocityLimit = 4.0;
    if (c.TubeLengthLimit < 0.1)
        return 0x80000030u;
    if (static_cast<uint32_t>(c.TubeMaterial) > 10u)
        return 0x80000031u;
    const double ti = c.TubeEntering, to = c.TubeLeaving, si = c.ShellEntering, so = c.ShellLeaving;
    auto isGlycol = [](int code) { return code == kEthyleneGlycol || code == kPropyleneGlycol; };
    auto limitOf = [&](int code) { return isGlycol(code) ? 250.0 : 450.0; };
    if (sourceInTubes) {
        const int src = c.TubeFluid, xfer = c.ShellFluid;
        if (si == to) return 0x80000034u;
        if (ti < to && si < to) return 0x80000033u;
        if (si < so && ti < so) return 0x80000032u;
        if (src > 2) return 0x80000018u;
        if (isGlycol(src) && c.TubeConcentration < 10.0) return 0x8000001Au;
        if (isGlycol(src) && c.TubeConcentration > 90.0) return 0x8000001Bu;
        if (ti > limitOf(src)) return 0x80000022u;
        if (to > limitOf(src)) return 0x80000023u;
        if (c.TubeFouling > 0.1) return 0x8000002Bu;
        if (c.TubeVelocityLimit < 0.1) return 0x8000002Du;
        if (xfer > 2) return 0x80000001u;
        if (isGlycol(xfer) && c.ShellConcentration < 10.0) return 0x80000003u;
        if (isGlycol(xfer) && c.ShellConcentration > 90.0) return 0x80000004u;
        if (c.ShellFlow < 0.1) return 0x80000006u;
        if (c.ShellFlow > 1750.0) return 0x80000007u;
        if (si > limitOf(xfer)) return isGlycol(xfer) ? 0x8000000Fu : 0x8000000Bu;
        if (so > limitOf(xfer)) return 0x8000000Cu;
        if (c.ShellFouling > 0.1) return 0x80000014u;
        if (c.ShellVelocityLimit < 0.1) return 0x80000016u;
        return 0;
    }
    const int src = c.ShellFluid, xfer = c.TubeFluid;
    const bool steam = src == kSteam;
    if (so == ti) return 0x80000034u;
    if (ti < to && si < to) return 0x80000032u;
    if (!steam && si < so && ti < so) return 0x80000033u;
    if (!steam && src != kWater && !isGlycol(src)) return 0x80000018u;
    if (isGlycol(src) && c.ShellConcentration < 10.0) return 0x8000001Au;
    if (isGlycol(src) && c.ShellConcentration > 90.0) return 0x8000001Bu;
    if (!steam) {
        if (c.ShellFlow > 1750.0) return 0x8000001Eu;
        if (si > limitOf(src)) return 0x80000026u;
        if (so > limitOf(src)) return 0x80000023u;
    }
    if (c.ShellFouling > 0.1) return 0x8000002Bu;
    if (c.ShellVelocityLimit < 0.1) return 0x8000002Du;
    if (xfer > 2) return 0x80000001u;
    if (isGlycol(xfer) && c.TubeConcentration < 10.0) return 0x80000003u;
    if (isGlycol(xfer) && c.TubeConcentration > 90.0) return 0x80000004u;
    if (c.TubeFlow > 6100.0) return 0x80000007u;
    if (ti > limitOf(xfer)) return 0x8000000Bu;
    if (to > limitOf(xfer)) return 0x8000000Cu;
    if (c.TubeFouling > 0.1) return 0x80000014u;
    if (c.TubeVelocityLimit < 0.1) return 0x80000016u;
    return 0;
}

double MeanTemperatureDifference(int passes, double t1, double t2, double s1, double s2, bool steam, double ts)
{
    if (steam)
        return ((ts - t1) - (ts - t2)) / std::log((ts - t1) / (ts - t2));
    (void)passes;   // both families use the one-shell, 2N-pass form
    if (t1 == s1)
        return 0.0;
    const bool tubeHot = t1 > s1;
    const double hi = tubeHot ? t1 : s1, ho = tubeHot ? t2 : s2;
    const double ci = tubeHot ? s1 : t1, co = tubeHot ? s2 : t2;
    const double r = std::sqrt((hi - ho) * (hi - ho) + (co - ci) * (co - ci));
    const double sum = hi + ho - ci - co;
    return r / std::log((sum + r) / (sum - r));
}

int ShortestLengthForArea(int d, double required, bool fourPass, bool doubleWall, double* surface)
{
    if (d < 0)
        return -1;
    for (int li = kDiameters[d].Diameter <= 12.0 ? 0 : 1; li < kLengthCount; ++li) {
        const double s = Surface(d, li, fourPass, doubleWall);
        if (s > required) {
            if (surface)
                *surface = s;
            return li;
        }
    }
    return -1;
}

int SelectForCondition(SizingCase& c, char (*candidates)[kDesignationSize])
{
    g_Search = SearchState();
    g_Search.SteamMode = c.TubeFluid == kSteam || c.ShellFluid == kSteam;
    if (!(g_Search.SteamMode ? BalanceSteam(c) : BalanceLiquid(c)))
        return 0;
    for (int d = 0; d < kDiameterCount; ++d) {
        for (int family = 0; family < 2; ++family) {
            const bool fourPass = family == 0;
            if (c.ShellFluid == kSteam)
                SizeSteamShell(c, d, fourPass, candidates);
            else
                SizeLiquidShell(c, d, fourPass, candidates);
        }
    }
    return g_Search.Count;
}

bool ParseDesignation(const char* text, ParsedDesignation& out)
{
    out = ParsedDesignation {0, 0, 0, 0};
    if (!text || !text[0])
        return false;
    const size_t n = std::strlen(text);
    auto digit = [&](size_t at) { return at < n && text[at] >= '0' && text[at] <= '9' ? text[at] - '0' : 0; };
    out.Diameter = digit(1) * 10 + digit(2);
    out.Passes = digit(3);
    out.TubeLength = (digit(4) * 10 + digit(5)) / 2;
    for (size_t at = 7; at < n && text[at] >= '0' && text[at] <= '9'; ++at)
        out.Spacing = out.Spacing * 10 + (text[at] - '0');
    return true;
}

// ---- rating -----------------------------------------------------------------------

namespace {

struct Trial {
    bool Found;
    double Tube;    // tube outlet, F
    double Shell;   // shell outlet, F
};

struct RatingState {
    RatingCase Case {};
    int Diameter = -1;        // index
    int SpacingIndex = -1;
    int LengthIndex = -1;
    bool FourPass = true;
    bool DoubleWall = false;
    double ModelSurface = 0.0;
    double Vs = 0.0, Vt = 0.0;
    FluidProperties Tube {}, Shell {};
    double BestRequired = 0.0, BestTube = 0.0, BestShell = 0.0;
    bool EnoughSurface = false;
};

RatingState g_Rating;

double TubeLoadAt(double t)
{
    RatingCase& c = g_Rating.Case;
    g_Rating.Tube = LookupFluidProperties(c.TubeFluid, (c.TubeEntering + t) / 2.0, c.TubeConcentration);
    c.TubeLoad = Load(c.TubeEntering - t, g_Rating.Tube, c.TubeFlow);
    return c.TubeLoad;
}

// The shell outlet whose shell load matches the current tube load, by
// bisection between the shell inlet and the tube outlet.
bool ShellOutletForLoad(double si, double ti, double t, double& out)
{
    if (ti == t)
        return false;
    RatingCase& c = g_Rating.Case;
    double nearEnd, farEnd;
    if (ti < t) {
        nearEnd = si - kTemperatureOffset;
        farEnd = t + kTemperatureOffset;
    } else {
        nearEnd = si + kTemperatureOffset;
        farEnd = t - kTemperatureOffset;
    }
    const double opposite = farEnd;
    const double tubeLoad = c.TubeLoad;
    double x = nearEnd;
    bool hasPrevious = false;
    double previous = 0.0;
    // The interval halves each step: 200 steps reach any double's resolution.
    for (int step = 0; step < 200; ++step) {
        g_Rating.Shell = LookupFluidProperties(c.ShellFluid, (x + si) / 2.0, c.ShellConcentration);
        const double shellLoad = Load(x - si, g_Rating.Shell, c.ShellFlow);
        c.ShellLoad = shellLoad;
        const double larger = shellLoad > tubeLoad ? shellLoad : tubeLoad;
        if (larger > 0.0 && std::fabs(shellLoad - tubeLoad) / larger < kLoadTolerance) {
            out = x;
            return true;
        }
        if (std::fabs(x - opposite) < 0.00001) {
            out = previous;
            return hasPrevious;
        }
        if (shellLoad > tubeLoad)
            farEnd = x;
        else
            nearEnd = x;
        previous = x;
        hasPrevious = true;
        x = (nearEnd + farEnd) / 2.0;
    }
    out = previous;
    return hasPrevious;
}

double FilmOfRatingTube(double* reynolds)
{
    const FluidProperties& tp = g_Rating.Tube;
    const double id = Tube(g_Rating.Case.TubeMaterial).RatingDiameter;
    *reynolds = TubeReynolds(g_Rating.Vt, id, tp);
    return TubeFilmFromReynolds(*reynolds, tp.Conductivity, tp.SpecificHeat, tp.Viscosity);
}

// TRUE when the trial (tube outlet t, shell outlet s) needs more surface than
// the model has.
bool LiquidTrialLacksSurface(double t, double s)
{
    RatingCase& c = g_Rating.Case;
    const FluidProperties& sp = g_Rating.Shell;
    const FluidProperties& tp = g_Rating.Tube;
    const double res = ShellReynolds(g_Rating.Vs, sp);
    if (res < 100.0 || res >= 1000000.0)
        return false;
    const double shellFilm = ShellFilm(g_Rating.Vs, sp);
    double ret = 0.0;
    const double ht = FilmOfRatingTube(&ret);
    if (ret < 3500.0)
        return false;
    const double duty = (c.TubeLoad > c.ShellLoad ? c.TubeLoad : c.ShellLoad) * 1000.0;
    const double bundle = g_Rating.Diameter >= 0 && g_Rating.SpacingIndex >= 0 ? kBundleFactor[g_Rating.Diameter][g_Rating.SpacingIndex] : 0.0;
    const double effective = bundle * shellFilm;
    double u;
    if (g_Rating.DoubleWall)
        u = DoubleWallCoefficient(ret, tp.Conductivity, tp.SpecificHeat, tp.Viscosity, shellFilm, c.TubeFouling, c.ShellFouling, 0.004);
    else
        u = 1.0 / (1.0 / ht + 1.0 / effective + Tube(c.TubeMaterial).WallResistance + c.TubeFouling + c.ShellFouling);
    const double required = duty / (c.MeanTemperatureDifference * u);
    if (required <= g_Rating.ModelSurface && required > g_Rating.BestRequired) {
        g_Rating.BestRequired = required;
        g_Rating.BestTube = t;
        g_Rating.BestShell = s;
    }
    return required > g_Rating.ModelSurface;
}

Trial LiquidSearch(double step, double start, double limit, bool heating)
{
    RatingCase& c = g_Rating.Case;
    const double ti = c.TubeEntering, si = c.ShellEntering;
    Trial last {false, 0.0, 0.0};
    for (double t = start; heating ? t <= limit : t >= limit; t += heating ? step : -step) {
        if (t == ti)
            continue;
        TubeLoadAt(t);
        double s = 0.0;
        if (!ShellOutletForLoad(si, ti, t, s)) {
            if (last.Found)
                return last;
            continue;
        }
        c.MeanTemperatureDifference = MeanTemperatureDifference(c.Passes, ti, t, si, s, false, 0.0);
        if (LiquidTrialLacksSurface(t, s))
            return Trial {true, t, s};
        last = Trial {true, t, s};
    }
    return Trial {false, 0.0, 0.0};
}

bool RateLiquidShell()
{
    RatingCase& c = g_Rating.Case;
    if (c.TubeFlow == 0.0 || c.TubeEntering == 0.0 || c.ShellFlow == 0.0 || c.ShellEntering == 0.0)
        return false;
    const double cross = g_Rating.Diameter >= 0 ? kDiameters[g_Rating.Diameter].CrossFlow : 0.0;
    g_Rating.Vs = c.ShellFlow / (c.BaffleSpacing * cross);
    if (!(g_Rating.Vs <= 4.0))
        return false;
    g_Rating.Vt = TubeVelocity(c.TubeFlow, Tube(c.TubeMaterial).RatingDiameter, TubesPerPass(g_Rating.Diameter, g_Rating.FourPass));
    if (!(g_Rating.Vt <= 8.0))
        return false;
    const double ti = c.TubeEntering, si = c.ShellEntering;
    const bool heating = ti < si;
    const double start = heating ? ti + 0.1 : ti - 0.1;
    const double limit = heating ? si - 0.1 : si + 0.1;
    double found = start;
    bool evaluated = false;
    if (std::fabs(si - ti) >= 4.0) {
        double step = 4.0;
        Trial trial = LiquidSearch(step, start, limit, heating);
        if (!trial.Found)
            return false;
        for (;;) {
            step /= 2.0;
            if (!(step > 0.0001))
                break;
            trial = LiquidSearch(step, heating ? trial.Tube - step : trial.Tube + step, limit, heating);
            if (!trial.Found)
                return false;
        }
        found = trial.Tube;
        evaluated = true;
    }
    const double tubeOut = heating ? found - 0.1 : found + 0.1;
    double shellOut = 0.0;
    if (tubeOut != ti) {
        TubeLoadAt(tubeOut);
        ShellOutletForLoad(si, ti, tubeOut, shellOut);
    } else if (!evaluated) {
        // Entering temperatures too close for any trial: the head losses
        // take the properties at the entering temperatures.
        g_Rating.Tube = LookupFluidProperties(c.TubeFluid, ti, c.TubeConcentration);
        g_Rating.Shell = LookupFluidProperties(c.ShellFluid, si, c.ShellConcentration);
    }
    c.TubeLeaving = g_Rating.BestTube;
    c.ShellLeaving = g_Rating.BestShell;
    return true;
}

bool SteamTrialLacksSurface(double t)
{
    RatingCase& c = g_Rating.Case;
    const double duty = c.TubeLoad * 1000.0;
    const CondensingState steam = Condensing(duty, c.SteamPressure, c.SaturationTemperature, (c.TubeEntering + t) / 2.0);
    double ret = 0.0;
    const double ht = FilmOfRatingTube(&ret);
    if (ret < 3500.0)
        return false;
    // Length index whose code is the first at or above twice the tube length.
    int li = 0;
    while (li < kLengthCount - 1 && kLengthCodes[li] < 2 * c.TubeLength)
        ++li;
    double hc = CondensingCoefficient(g_Rating.Diameter, li, steam);
    const FluidProperties& tp = g_Rating.Tube;
    double u;
    if (g_Rating.DoubleWall) {
        hc = DoubleWallCorrection(hc);
        u = DoubleWallCoefficient(ret, tp.Conductivity, tp.SpecificHeat, tp.Viscosity, hc, c.TubeFouling, c.ShellFouling, 0.0);
    } else {
        u = 1.0 / (1.0 / hc + 1.0 / ht + Tube(c.TubeMaterial).WallResistance + c.TubeFouling + c.ShellFouling);
    }
    if (duty / (c.MeanTemperatureDifference * u) > g_Rating.ModelSurface)
        return true;
    g_Rating.EnoughSurface = true;
    return false;
}

bool SteamSearch(double step, double start, double& found)
{
    RatingCase& c = g_Rating.Case;
    const double ti = c.TubeEntering;
    for (double t = start; t < c.SaturationTemperature; t += step) {
        if (t == ti)
            continue;
        TubeLoadAt(t);
        c.MeanTemperatureDifference = MeanTemperatureDifference(c.Passes, ti, t, 0.0, 0.0, true, c.SaturationTemperature);
        if (SteamTrialLacksSurface(t)) {
            found = t;
            return true;
        }
    }
    return false;
}

bool RateSteamShell()
{
    RatingCase& c = g_Rating.Case;
    if (c.SteamPressure == 0.0 && c.SaturationTemperature == 0.0)
        c.SaturationTemperature = 212.0;
    if (c.TubeFlow == 0.0 || c.TubeEntering == 0.0)
        return false;
    if (g_Rating.Diameter < 0)
        return false;
    g_Rating.Vt = TubeVelocity(c.TubeFlow, Tube(c.TubeMaterial).RatingDiameter, TubesPerPass(g_Rating.Diameter, g_Rating.FourPass));
    if (!(g_Rating.Vt <= 8.0))
        return false;
    double found = 0.0;
    if (!SteamSearch(4.0, c.TubeEntering + 0.1, found))
        return false;
    if (!SteamSearch(2.0, found - 4.0, found))
        return false;
    if (!SteamSearch(0.1, found - 2.0, found))
        return false;
    c.TubeLeaving = found - 0.1;
    return g_Rating.EnoughSurface;
}

}  // namespace

RatingResult RateModel(const char* designation, const HeatExchangerSelectionData& r, int j)
{
    RatingResult result {false, 0.0, 0.0, 0.0, 0.0};
    ParsedDesignation p;
    if (!ParseDesignation(designation, p) || j < 0 || j >= ORVN_SELECTION_MAX_CONDITIONS)
        return result;
    const bool s = r.SourceInTubes != 0;
    const int source = InternalFluidCode(r.SourceFluidKind), transfer = InternalFluidCode(r.TransferFluidKind);
    if (source < 0 || transfer < 0)
        return result;

    g_Rating = RatingState();
    RatingCase& c = g_Rating.Case;
    c.SteamSource = source == kSteam ? 2 : 0;
    c.TubeFluid = s ? source : transfer;
    c.ShellFluid = s ? transfer : source;
    c.TubeMaterial = InternalTubeCode(r.TubeType);
    c.ShellDiameter = p.Diameter;
    c.BaffleSpacing = p.Spacing;
    c.TubeLength = p.TubeLength;
    c.Passes = p.Passes;
    c.TubeFouling = s ? r.SourceFoulingFactor : r.TransferFoulingFactor;
    c.ShellFouling = s ? r.TransferFoulingFactor : r.SourceFoulingFactor;
    c.TubeConcentration = s ? r.SourceConcentration : r.TransferConcentration;
    c.ShellConcentration = s ? r.TransferConcentration : r.SourceConcentration;
    c.TubeVelocityLimit = s ? r.SourceMaxVelocity : r.TransferMaxVelocity;
    c.ShellVelocityLimit = s ? r.TransferMaxVelocity : r.SourceMaxVelocity;
    if (c.TubeVelocityLimit > 7.5)
        c.TubeVelocityLimit = 7.5;
    if (c.ShellVelocityLimit > 4.0)
        c.ShellVelocityLimit = 4.0;
    c.TubeFlow = s ? r.SourceFlow[j] : r.TransferFlow[j];
    c.ShellFlow = s ? r.TransferFlow[j] : r.SourceFlow[j];
    c.TubeHeadLossLimit = s ? r.SourceMaxHeadLoss[j] : r.TransferMaxHeadLoss[j];
    c.ShellHeadLossLimit = s ? r.TransferMaxHeadLoss[j] : r.SourceMaxHeadLoss[j];
    c.TubeEntering = s ? r.SourceEnteringTemperature[j] : r.TransferEnteringTemperature[j];
    c.TubeLeaving = s ? r.SourceLeavingTemperature[j] : r.TransferLeavingTemperature[j];
    c.ShellEntering = s ? r.TransferEnteringTemperature[j] : r.SourceEnteringTemperature[j];
    c.ShellLeaving = s ? r.TransferLeavingTemperature[j] : r.SourceLeavingTemperature[j];
    c.SteamPressure = r.SourceSteamPressure[j];
    if (c.SteamPressure != 0.0) {
        c.SaturationTemperature = SaturationTemperature(c.SteamPressure);
        c.TubeFlow = r.TransferFlow[j];
    }

    g_Rating.Diameter = DiameterIndex(p.Diameter);
    g_Rating.SpacingIndex = SpacingIndex(p.Spacing);
    g_Rating.FourPass = p.Passes != 2;
    g_Rating.DoubleWall = IsDoubleWall(c.TubeMaterial);
    g_Rating.LengthIndex = p.TubeLength >= 2 && p.TubeLength <= 10 ? p.TubeLength - 2 : -1;
    g_Rating.ModelSurface = Surface(g_Rating.Diameter, g_Rating.LengthIndex, g_Rating.FourPass, g_Rating.DoubleWall);

    const bool steam = c.ShellFluid == kSteam;
    if (!(steam ? RateSteamShell() : RateLiquidShell()))
        return result;

    const int tubesPerPass = TubesPerPass(g_Rating.Diameter, g_Rating.FourPass);
    result.Passed = true;
    result.TubeHeadLoss = TubeHeadLoss(c.TubeFlow, g_Rating.Tube, c.TubeLength, c.Passes, tubesPerPass,
                                       Tube(c.TubeMaterial).RatingDiameter);
    if (!steam) {
        const int baffles = g_Rating.Diameter >= 0 && g_Rating.SpacingIndex >= 0 && g_Rating.LengthIndex >= 0
                                ? kBaffleCount[g_Rating.Diameter][g_Rating.SpacingIndex][g_Rating.LengthIndex]
                                : 0;
        result.ShellHeadLoss = ShellHeadLoss(c.ShellFlow, g_Rating.Shell, g_Rating.Diameter, g_Rating.SpacingIndex,
                                             c.BaffleSpacing, baffles);
    }
    result.TubeLeaving = c.TubeLeaving;
    result.ShellLeaving = c.ShellLeaving;
    return result;
}

}  // namespace ShellTube
