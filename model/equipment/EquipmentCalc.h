// Small formula helpers shared by the calculations of every equipment kind and
// connector.
//
// Values with status: a calculated value travels with an int status word, a bit
// set telling where it came from; VALUE_CALCULATED (0x2) marks a value that a
// formula produced. A helper takes its inputs as (value, status) pairs and
// returns the status of its output: the OR of the status words of the inputs
// that took part, plus VALUE_CALCULATED where the formula itself counts as a
// calculation. When a guard fails the output is 0 (or the stated fallback) and
// the status is the OR of the inputs examined up to that guard. Helpers never
// throw and never divide by zero.
//
// All values are inch-pound: gpm, ft of head, psi, cfm, fpm, in. w.g., inches,
// lb/h, Btu/h. -999 marks a value that is not set, -998 one that does not apply.
#pragma once

#include "platform/Types.h"

#include <functional>
#include <span>

constexpr int VALUE_CALCULATED = 0x2;
constexpr double VALUE_UNSET = -999.0;
constexpr double VALUE_NOT_APPLICABLE = -998.0;

// Btu/h per watt.
constexpr double BTUH_PER_WATT = 3.41214163313;
// US gallons per cubic foot.
constexpr double GALLONS_PER_CUBIC_FOOT = 7.48051948051948;

// ---- Arithmetic with guards ----------------------------------------------

int CalcProduct(double& out, double a, int sa, double x, int sx);
int CalcRatioGuarded(double& out, double p, int sp, double x, int sx);
void DivideIfPositive(double& out, double p, double q);
void Multiply(double& out, double p, double q);
int CalcRemainingFraction(double& out, double c, int sc, double f, int sf);
int CalcRatioOfProduct(double& out, double p, int sp, double q, int sq, double r, int sr);
int CalcSignedRatio(BOOL positive, double& out, double p, int sp, double q, int sq, double r, int sr);
int CalcRatioBySign(BOOL positive, double& out, double p, int sp, double q, int sq, double r, int sr);
int CalcProductBySign(BOOL positive, double& out, double p, int sp, double q, int sq, double r, int sr);
int CalcRootRatioProduct(double& out, double p, int sp, double q, int sq, double r, int sr);
// A pressure drop (r) at flow p carried to a second flow q: (q / p)^2 * r.
int CalcSquaredRatioProduct(double& out, double p, int sp, double q, int sq, double r, int sr);
int CalcRatio(double& out, double p, int sp, double q, int sq);
int CalcPercentOf(double& out, double x, int sx, double pct, int sp);
int CalcPerPercent(double& out, double c, int sc, double pct, int sp);
int CalcProductIfPositive(double& out, double d, int sd, double c, int sc);
int CalcSumIfFlow(double& out, double a, int sa, double b, int sb, double flow, int sf);
// backPressure is the value of a steam back-pressure record's critical path
// (0 when it has none).
int CalcSumWithBackPressureIfFlow(double& out, double backPressure, double b, int sb, double flow, int sf);
int CalcDifferenceIfSet(double& out, double x, int sx, double y, int sy);
int CalcDifference(double& out, double x, int sx, double y, int sy);
int CalcSumIfSet(double& out, double x, int sx, double y, int sy);
int CalcDifferenceIfKnown(double& out, double x, int sx, double y, int sy);
void CalcDifferenceIfKnown(double& out, double x, double y);
int CalcMaxDifference(double& out, double d, int sd, double e, int se, double f, int sf, double margin);

// ---- Conversions and rules of thumb --------------------------------------

double KilowattsToHorsepower(double kW);
double CalcVoltAmperes(double x, WORD volts, BYTE phases);
double CalcHorsepowerFromAmps(double amps, WORD volts, BYTE phases);
double CalcAmpsFromVoltAmperes(double va, WORD volts, BYTE phases);
// p Btu/h over (r * q): horsepower of a load at a flow and an efficiency.
int CalcHorsepowerRatio(double& out, double p, int sp, double q, int sq, double r, int sr);
int ScaleBy400Over1200000(double& out, double p, int s);
int ScaleBy400Over432000(double& out, double p, int s);
// Mass flow (lb/h) to gpm and back at a water density (lb/ft3): the project
// passes the density of saturated water at its atmospheric pressure, or of
// water at 60 F.
void CalcGpmFromMassFlow(double& out, double lbPerHour, double density);
void CalcMassFlowFromGpm(double& out, double gpm, double density);
int CalcHeadFromPressure(double& out, double psi, int sp, double sg, int ssg);
int CalcPressureFromHead(double& out, double a, int sa, double b, int sb);
// K factor, flow in gpm and inside diameter in inches: head loss in ft.
int CalcHeadLossFromK(double& out, double K, int sK, double Q, int sQ, double d, int sd);
int CalcKFromHeadLoss(double& out, double h, int sh, double Q, int sQ, double d, int sd);
int CalcCvFromK(double& out, double K, int sK, double d, int sd);
int CalcKFromCv(double& out, double Cv, int sC, double d, int sd);
// Velocity in fpm, air density in lb/ft3: velocity pressure in in. w.g.
int CalcVelocityPressure(double& out, double V, int sV, double airDensity);
int CalcVelocityRect(double& out, double cfm, int sc, double w, int sw, double h, int sh);
int CalcVelocityRound(double& out, double cfm, int sc, double d, int sd);
int CalcFaceVelocity(double& out, double cfm, int sc, double a, int sa, double b, int sb);
int CalcSquareDuctSide(double& out, double cfm, int sc, double v, int sv);
int CalcRoundDuctDiameter(double& out, double cfm, int sc, double v, int sv);
// pressureRatio is the atmospheric pressure at the project's altitude over that
// at sea level.
int CalcFanBrakeHorsepower(double& out, double cfm, int sc, double sp, int ss, double eff, int se,
                           double pressureRatio);

// Freeze-protection outdoor temperature (F) from a scenario's design outdoor
// temperature: at most 50 F and at least the floor of the fluid (water 35 F;
// the glycols by concentration, a fraction).
double ClampFreezeProtectionTemperature(double designOutdoor, BYTE fluidType, double concentration);
// A value below, or within 0.001 of, the minimum becomes the minimum; returns
// whether it changed.
BOOL EnforceMinimum105(double& value);
BOOL EnforceMinimum345(double& value);

// ---- Refrigeration-cycle splits ------------------------------------------
// The EER forms need q >= 3.45 Btu/h per W and the COP forms q >= 1.05 (within
// 0.001); below that every output is 0 and the status of q is returned.

int SplitRejectionByEer(double& out, double& out2, double Q, int sQ, double q, int sq);
int SplitCapacityByEer(double& out, double& out2, double Q, int sQ, double q, int sq);
int RejectionFromCapacityByEer(double& out, double Q, int sQ, double q, int sq);
void CapacityFromRejectionByEer(double& out, double Q, double q);
int SplitRejectionByCop(double& out, double& out2, double Q, int sQ, double q, int sq);
int SplitCapacityByCop(double& out, double& out2, double Q, int sQ, double q, int sq);
int RejectionPartByCop(double& out, double Q, int sQ, double q, int sq);
void CapacityFromRejectionByCop(double& out, double Q, double q);

// ---- Decimal search ------------------------------------------------------
// Moves x from start in steps until f(x) crosses target; each following pass
// uses a tenth of the step in the opposite direction. Stops when f stops
// changing (undoing the last move) or the step falls below stopSize. Every
// pass is bounded, so a target that is never crossed ends the search too.
// Returns the final x.
double DecimalSearch(double start, double firstStep, double stopSize, double target,
                     const std::function<double(double)>& f);
// The most steps one pass takes before it gives up on crossing the target.
constexpr int DECIMAL_SEARCH_MAX_STEPS = 10000;

// ---- Design-scenario and code pickers ------------------------------------

struct CScenarioIndex {
    BYTE found = FALSE;
    int index = -1;
};

int FindMaxIndex(std::span<const double> values);
void FindMaxScenarioOfKinds(CScenarioIndex& out, std::span<const double> values,
                            std::span<const BYTE> kinds, BYTE k1, BYTE k2, BYTE k3);
void FindMaxScenarioOfKindsTieBreak(CScenarioIndex& out, std::span<const double> values,
                                    std::span<const double> tieValues, std::span<const BYTE> kinds,
                                    BYTE k1, BYTE k2, BYTE k3);
BOOL AllCodesEqual(std::span<const BYTE> codes, BYTE code);
BOOL ContainsCode(std::span<const BYTE> codes, BYTE code);
// values may be null (no list): TRUE.
BOOL IsNotInList(const std::span<const double>* values, double x);

// ---- Three-value calculation plan ----------------------------------------
// See CComponent::GetThreeValueCalcPlan; kept here as the pure table.
DWORD GetThreeValueCalcPlan(BOOL given1, BOOL given2, BOOL given3, BOOL alternative);


// ---- Pipe size lookups ---------------------------------------------------
// A pipe size table is a list of (nominal size, inside diameter) pairs in
// inches, ascending, ended by a pair whose nominal size is not positive; null
// means no table. Nominal sizes compare within 0.001.

struct PipeSizeRow {
    double nominal;
    double inside;
};
using PipeSizeTable = const PipeSizeRow*;

double NominalFromInsideDiameter(double x, PipeSizeTable table);
double InsideDiameterFromNominal(double x, PipeSizeTable table);
double PreviousNominalSize(double x, PipeSizeTable table);
double NominalSizeAtLeast(double x, PipeSizeTable table);
// excluded may be null (nothing excluded).
double SmallestInsideDiameterAtLeast(double x, PipeSizeTable table, const std::span<const double>* excluded);
