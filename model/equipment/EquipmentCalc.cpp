#include "model/equipment/EquipmentCalc.h"

#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double PI = 3.141592653589793;

inline bool IsUnset(double v) { return v == VALUE_UNSET; }
inline bool IsNotApplicable(double v) { return v == VALUE_NOT_APPLICABLE; }
}

// ---- Arithmetic with guards ----------------------------------------------

int CalcProduct(double& out, double a, int sa, double x, int sx)
{
    if (!(x > 0.0)) {
        out = 0.0;
        return sx;
    }
    out = a * x;
    return sa | sx;
}

int CalcRatioGuarded(double& out, double p, int sp, double x, int sx)
{
    if (!(x > 0.0)) {
        out = 0.0;
        return sx;
    }
    out = p / x;
    return sp | sx;
}

void DivideIfPositive(double& out, double p, double q)
{
    out = q > 0.0 ? p / q : 0.0;
}

void Multiply(double& out, double p, double q)
{
    out = p * q;
}

int CalcRemainingFraction(double& out, double c, int sc, double f, int sf)
{
    if (!(c > 0.0)) {
        out = 0.0;
        return sc;
    }
    out = (f > 0.0 && f <= 1.0) ? (1.0 - f) * c : 0.0;
    return sc | sf;
}

int CalcRatioOfProduct(double& out, double p, int sp, double q, int sq, double r, int sr)
{
    out = 0.0;
    if (!(q > 0.0))
        return sq;
    if (!(p > 0.0))
        return sp | sq;
    if (r > 0.0)
        out = p / (r * q);
    return sp | sq | sr;
}

int CalcSignedRatio(BOOL positive, double& out, double p, int sp, double q, int sq, double r, int sr)
{
    out = 0.0;
    if (!(p > 0.0))
        return sp;
    if (!(q > 0.0))
        return sp | sq;
    if (r > 0.0)
        out = positive ? p / (r * q) : -(p / (r * q));
    return sp | sq | sr;
}

int CalcRatioBySign(BOOL positive, double& out, double p, int sp, double q, int sq, double r, int sr)
{
    out = 0.0;
    if (!(p > 0.0))
        return sp;
    if (!(r > 0.0))
        return sp | sr;
    if (positive && q > 0.0)
        out = p / (q * r);
    else if (!positive && q < 0.0)
        out = p / (-q * r);
    return sp | sr | sq;
}

int CalcProductBySign(BOOL positive, double& out, double p, int sp, double q, int sq, double r, int sr)
{
    out = 0.0;
    if (!(p > 0.0))
        return sp;
    if (!(r > 0.0))
        return sp | sr;
    if (positive && q > 0.0)
        out = r * p * q;
    else if (!positive && q < 0.0)
        out = r * p * (-q);
    return sp | sr | sq;
}

int CalcRootRatioProduct(double& out, double p, int sp, double q, int sq, double r, int sr)
{
    if (!(p > 0.0)) {
        out = 0.0;
        return sp;
    }
    // A negative ratio has no root; answer 0 rather than a NaN that would
    // spread through the rest of the calculation.
    const double ratio = r / p;
    out = ratio >= 0.0 ? q * std::sqrt(ratio) : 0.0;
    return sp | sq | sr;
}

int CalcSquaredRatioProduct(double& out, double p, int sp, double q, int sq, double r, int sr)
{
    if (!(p > 0.0)) {
        out = 0.0;
        return sp;
    }
    const double k = q / p;
    out = k * k * r;
    return sp | sq | sr;
}

int CalcRatio(double& out, double p, int sp, double q, int sq)
{
    out = 0.0;
    if (!(q > 0.0))
        return sq;
    if (p > 0.0)
        out = q / p;
    return sp | sq;
}

int CalcPercentOf(double& out, double x, int sx, double pct, int sp)
{
    if (!(x > 0.0)) {
        out = 0.0;
        return sx;
    }
    out = pct / 100.0 * x;
    return sx | sp;
}

int CalcPerPercent(double& out, double c, int sc, double pct, int sp)
{
    if (!(c > 0.0)) {
        out = 0.0;
        return sc;
    }
    out = pct > 0.0 ? c / (pct / 100.0) : 0.0;
    return sc | sp;
}

int CalcProductIfPositive(double& out, double d, int sd, double c, int sc)
{
    if (!(c > 0.0)) {
        out = 0.0;
        return sc;
    }
    out = d > 0.0 ? d * c : 0.0;
    return sd | sc;
}

int CalcSumIfFlow(double& out, double a, int sa, double b, int sb, double flow, int sf)
{
    if (!(flow > 0.0)) {
        out = 0.0;
        return sf;
    }
    out = a + b;
    return sa | sb | sf;
}

int CalcSumWithBackPressureIfFlow(double& out, double backPressure, double b, int sb, double flow, int sf)
{
    if (!(flow > 0.0)) {
        out = 0.0;
        return sf;
    }
    out = backPressure + b;
    return sb | sf;
}

int CalcDifferenceIfSet(double& out, double x, int sx, double y, int sy)
{
    if (IsUnset(x)) {
        out = x;
        return sx;
    }
    out = x - y;
    return sx | sy;
}

int CalcDifference(double& out, double x, int sx, double y, int sy)
{
    if (IsUnset(x)) {
        out = 0.0;
        return sx;
    }
    out = IsUnset(y) ? 0.0 : x - y;
    return sx | sy;
}

int CalcSumIfSet(double& out, double x, int sx, double y, int sy)
{
    if (IsUnset(x)) {
        out = x;
        return sx;
    }
    out = x + y;
    return sx | sy;
}

int CalcDifferenceIfKnown(double& out, double x, int sx, double y, int sy)
{
    if (IsNotApplicable(x)) {
        out = x;
        return sx;
    }
    out = x - y;
    return sx | sy;
}

void CalcDifferenceIfKnown(double& out, double x, double y)
{
    out = IsNotApplicable(x) ? x : x - y;
}

int CalcMaxDifference(double& out, double d, int sd, double e, int se, double f, int sf, double margin)
{
    if (IsNotApplicable(d)) {
        out = d;
        return sd;
    }
    out = std::max(d - e, f + margin);
    return sd | se | sf | VALUE_CALCULATED;
}

// ---- Conversions and rules of thumb --------------------------------------

double KilowattsToHorsepower(double kW)
{
    return kW * 1.341;
}

double CalcVoltAmperes(double x, WORD volts, BYTE phases)
{
    return x * volts * std::sqrt(static_cast<double>(phases));
}

double CalcHorsepowerFromAmps(double amps, WORD volts, BYTE phases)
{
    return RoundUp(amps * volts * std::sqrt(static_cast<double>(phases)) * 0.001341, 0.01);
}

double CalcAmpsFromVoltAmperes(double va, WORD volts, BYTE phases)
{
    if (volts == 0 || phases == 0)
        return 0.0;
    return va / (std::sqrt(static_cast<double>(phases)) * volts);
}

int CalcHorsepowerRatio(double& out, double p, int sp, double q, int sq, double r, int sr)
{
    out = 0.0;
    if (!(q > 0.0))
        return sq;
    if (!(r > 0.0))
        return sq | sr;
    out = p * 2544.43357764 / (r * q);
    return sp | sq | sr;
}

int ScaleBy400Over1200000(double& out, double p, int s)
{
    out = p * 400.0 / 1200000.0;
    return s;
}

int ScaleBy400Over432000(double& out, double p, int s)
{
    out = p * 400.0 / 432000.0;
    return s;
}

void CalcGpmFromMassFlow(double& out, double lbPerHour, double density)
{
    out = (lbPerHour > 0.0 && density > 0.0) ? lbPerHour * GALLONS_PER_CUBIC_FOOT / (density * 60.0) : 0.0;
}

void CalcMassFlowFromGpm(double& out, double gpm, double density)
{
    out = gpm > 0.0 ? density * 60.0 * gpm / GALLONS_PER_CUBIC_FOOT : 0.0;
}

int CalcHeadFromPressure(double& out, double psi, int sp, double sg, int ssg)
{
    if (!(sg > 0.0)) {
        out = 0.0;
        return ssg;
    }
    out = psi * 2.31 / sg;
    return sp | ssg | VALUE_CALCULATED;
}

int CalcPressureFromHead(double& out, double a, int sa, double b, int sb)
{
    if (!(a > 0.0)) {
        out = 0.0;
        return sa;
    }
    out = b * a / 2.31;
    return sa | sb | VALUE_CALCULATED;
}

int CalcHeadLossFromK(double& out, double K, int sK, double Q, int sQ, double d, int sd)
{
    if (!(d > 0.0)) {
        out = 0.0;
        return sd;
    }
    const double d2 = d * d;
    out = 0.00259 * K * Q * Q / (d2 * d2);
    return sK | sQ | sd | VALUE_CALCULATED;
}

int CalcKFromHeadLoss(double& out, double h, int sh, double Q, int sQ, double d, int sd)
{
    if (!(Q > 0.0)) {
        out = 0.0;
        return sQ;
    }
    const double d2 = d * d;
    out = h * d2 * d2 / (0.00259 * Q * Q);
    return sh | sQ | sd | VALUE_CALCULATED;
}

int CalcCvFromK(double& out, double K, int sK, double d, int sd)
{
    if (!(K > 0.0)) {
        out = 0.0;
        return sK;
    }
    out = 29.9 * d * d / std::sqrt(K);
    return sK | sd | VALUE_CALCULATED;
}

int CalcKFromCv(double& out, double Cv, int sC, double d, int sd)
{
    if (!(Cv > 0.0)) {
        out = 0.0;
        return sC;
    }
    const double d2 = d * d;
    out = 891.0 * d2 * d2 / (Cv * Cv);
    return sC | sd | VALUE_CALCULATED;
}

int CalcVelocityPressure(double& out, double V, int sV, double airDensity)
{
    if (!(V > 0.0)) {
        out = 0.0;
        return sV;
    }
    const double k = V / 1097.0;
    out = k * k * airDensity;
    return sV | VALUE_CALCULATED;
}

int CalcVelocityRect(double& out, double cfm, int sc, double w, int sw, double h, int sh)
{
    if (!(cfm > 0.0)) {
        out = 0.0;
        return sc;
    }
    const double area = w * h;
    out = area > 0.0 ? cfm / (area / 144.0) : 0.0;
    return sc | sw | sh;
}

int CalcVelocityRound(double& out, double cfm, int sc, double d, int sd)
{
    // A duct without a diameter has no velocity (and must not divide by zero).
    out = (cfm > 0.0 && d > 0.0) ? cfm / (PI * (d / 2.0) * (d / 2.0) / 144.0) : 0.0;
    return sc | sd;
}

int CalcFaceVelocity(double& out, double cfm, int sc, double a, int sa, double b, int sb)
{
    out = 0.0;
    if (!(cfm > 0.0))
        return sc;
    if (!(a > 0.0))
        return sc | sa;
    if (b > 0.0)
        out = RoundUp(cfm * 144.0 / (b * a), 1.0);
    return sc | sa | sb;
}

int CalcSquareDuctSide(double& out, double cfm, int sc, double v, int sv)
{
    out = (cfm > 0.0 && v > 0.0) ? RoundUp(std::sqrt(cfm * 144.0 / v), 1.0) : 0.0;
    return sc | sv;
}

int CalcRoundDuctDiameter(double& out, double cfm, int sc, double v, int sv)
{
    out = (cfm > 0.0 && v > 0.0) ? RoundUp(std::sqrt(cfm * 144.0 * 4.0 / (v * PI)), 1.0) : 0.0;
    return sc | sv;
}

int CalcFanBrakeHorsepower(double& out, double cfm, int sc, double sp, int ss, double eff, int se,
                           double pressureRatio)
{
    out = 0.0;
    if (!(cfm > 0.0))
        return sc;
    if (!(sp > 0.0))
        return sc | ss;
    if (eff > 0.0 && pressureRatio > 0.0)
        out = sp * cfm * 5.197 / (pressureRatio * 33000.0 * eff);
    return sc | ss | se | VALUE_CALCULATED;
}

double ClampFreezeProtectionTemperature(double designOutdoor, BYTE fluidType, double concentration)
{
    double t = std::min(designOutdoor, 50.0);
    double floor = -1e300;
    if (fluidType == 0) {
        floor = 35.0;
    } else if (fluidType >= 1 && fluidType <= 4) {
        if (concentration < 0.1)
            floor = 35.0;
        else if (concentration < 0.2)
            floor = 22.0;
        else if (concentration < 0.3)
            floor = 10.0;
        else if (concentration < 0.4)
            floor = -15.0;
    }
    return std::max(t, floor);
}

namespace {
BOOL EnforceMinimum(double& value, double minimum)
{
    if (value < minimum || IsEqual(value, minimum, 0.001)) {
        const BOOL changed = value != minimum;
        value = minimum;
        return changed;
    }
    return FALSE;
}
}

BOOL EnforceMinimum105(double& value)
{
    return EnforceMinimum(value, 1.05);
}

BOOL EnforceMinimum345(double& value)
{
    return EnforceMinimum(value, 3.45);
}

// ---- Refrigeration-cycle splits ------------------------------------------

namespace {
inline bool EerUsable(double q) { return IsGreaterOrEqual(q, 3.45, 0.001); }
inline bool CopUsable(double q) { return IsGreaterOrEqual(q, 1.05, 0.001); }
}

int SplitRejectionByEer(double& out, double& out2, double Q, int sQ, double q, int sq)
{
    if (!EerUsable(q)) {
        out = out2 = 0.0;
        return sq;
    }
    out2 = Q;
    out = Q / (q / BTUH_PER_WATT + 1.0);
    return sQ | sq;
}

int SplitCapacityByEer(double& out, double& out2, double Q, int sQ, double q, int sq)
{
    if (!EerUsable(q)) {
        out = out2 = 0.0;
        return sq;
    }
    out = Q / (q / BTUH_PER_WATT);
    out2 = Q + out;
    return sQ | sq;
}

int RejectionFromCapacityByEer(double& out, double Q, int sQ, double q, int sq)
{
    if (!EerUsable(q)) {
        out = 0.0;
        return sq;
    }
    out = Q / (q / BTUH_PER_WATT) + Q;
    return sQ | sq;
}

void CapacityFromRejectionByEer(double& out, double Q, double q)
{
    out = EerUsable(q) ? Q / (1.0 - 1.0 / (q / BTUH_PER_WATT)) : 0.0;
}

int SplitRejectionByCop(double& out, double& out2, double Q, int sQ, double q, int sq)
{
    if (!CopUsable(q)) {
        out = out2 = 0.0;
        return sq;
    }
    out2 = Q;
    out = Q / (q - 1.0);
    return sQ | sq;
}

int SplitCapacityByCop(double& out, double& out2, double Q, int sQ, double q, int sq)
{
    if (!CopUsable(q)) {
        out = out2 = 0.0;
        return sq;
    }
    out = Q / q;
    out2 = Q - Q / q;
    return sQ | sq;
}

int RejectionPartByCop(double& out, double Q, int sQ, double q, int sq)
{
    if (!CopUsable(q)) {
        out = 0.0;
        return sq;
    }
    out = Q - Q / q;
    return sQ | sq;
}

void CapacityFromRejectionByCop(double& out, double Q, double q)
{
    out = CopUsable(q) ? q / (q - 1.0) * Q : 0.0;
}

// ---- Decimal search ------------------------------------------------------

double DecimalSearch(double start, double firstStep, double stopSize, double target,
                     const std::function<double(double)>& f)
{
    double x = start;
    double step = firstStep;
    double fx = f(x);
    // A pass divides the step by ten; 40 passes take any sensible first step
    // far below any sensible stop size, and end the search when stopSize is 0
    // or not a number.
    for (int pass = 0; pass < 40; ++pass) {
        for (int n = 0; n < DECIMAL_SEARCH_MAX_STEPS && (fx - target) * step <= 0.0; ++n) {
            const double previous = fx;
            x += step;
            fx = f(x);
            if (fx == previous) {
                x -= step;
                return x;
            }
        }
        step /= -10.0;
        if (!(std::fabs(step) >= stopSize))
            return x;
    }
    return x;
}

// ---- Design-scenario and code pickers ------------------------------------

int FindMaxIndex(std::span<const double> values)
{
    int best = 0;
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i] > values[best])
            best = static_cast<int>(i);
    return best;
}

namespace {
bool KindMatches(BYTE kind, BYTE k1, BYTE k2, BYTE k3)
{
    return kind == k1 || (k2 != 0xFF && kind == k2) || (k3 != 0xFF && kind == k3);
}

void FindMaxOfKinds(CScenarioIndex& out, std::span<const double> values, const std::span<const double>* tie,
                    std::span<const BYTE> kinds, BYTE k1, BYTE k2, BYTE k3)
{
    out.found = FALSE;
    out.index = -1;
    const size_t n = std::min(values.size(), kinds.size());
    for (size_t i = 0; i < n; ++i) {
        if (!KindMatches(kinds[i], k1, k2, k3))
            continue;
        if (out.index < 0) {
            out.index = static_cast<int>(i);
            continue;
        }
        const double best = values[out.index];
        if (values[i] > best) {
            out.index = static_cast<int>(i);
        } else if (tie && values[i] == best && i < tie->size() && static_cast<size_t>(out.index) < tie->size()
                   && (*tie)[i] > (*tie)[out.index]) {
            out.index = static_cast<int>(i);
        }
    }
    out.found = out.index >= 0;
    if (out.index < 0)
        out.index = 0;
}
}

void FindMaxScenarioOfKinds(CScenarioIndex& out, std::span<const double> values,
                            std::span<const BYTE> kinds, BYTE k1, BYTE k2, BYTE k3)
{
    FindMaxOfKinds(out, values, nullptr, kinds, k1, k2, k3);
}

void FindMaxScenarioOfKindsTieBreak(CScenarioIndex& out, std::span<const double> values,
                                    std::span<const double> tieValues, std::span<const BYTE> kinds,
                                    BYTE k1, BYTE k2, BYTE k3)
{
    FindMaxOfKinds(out, values, &tieValues, kinds, k1, k2, k3);
}

BOOL AllCodesEqual(std::span<const BYTE> codes, BYTE code)
{
    return std::all_of(codes.begin(), codes.end(), [code](BYTE c) { return c == code; });
}

BOOL ContainsCode(std::span<const BYTE> codes, BYTE code)
{
    return std::any_of(codes.begin(), codes.end(), [code](BYTE c) { return c == code; });
}

BOOL IsNotInList(const std::span<const double>* values, double x)
{
    if (!values)
        return TRUE;
    return std::none_of(values->begin(), values->end(), [x](double v) { return std::fabs(v - x) < 1e-6; });
}

// ---- Three-value calculation plan ----------------------------------------

DWORD GetThreeValueCalcPlan(BOOL given1, BOOL given2, BOOL given3, BOOL alternative)
{
    // Codes: 1 given and kept, 4 computed from the other two, 2 neither (its
    // current value serves as an input).
    BYTE b0, b1, b2;
    if (given1) {
        b0 = 1;
        b1 = given2 ? 1 : 4;
        b2 = given3 ? 1 : (given2 ? 4 : 2);
    } else if (given2) {
        b0 = given3 ? 4 : 2;
        b1 = 1;
        b2 = given3 ? 1 : 4;
    } else {
        b0 = 2;
        b1 = 4;
        b2 = given3 ? 1 : 4;
    }
    BYTE b3 = alternative ? 1 : 4;
    if (!alternative && !given1 && !given2 && !given3)
        b3 = 2;
    return static_cast<DWORD>(b0) | (static_cast<DWORD>(b1) << 8) | (static_cast<DWORD>(b2) << 16)
           | (static_cast<DWORD>(b3) << 24);
}

// ---- Pipe size lookups ---------------------------------------------------

namespace {
// The rows of a table end at the first pair whose nominal size is not
// positive; a table never holds more rows than any standard lists, so a bound
// keeps a table without its end mark from running on.
constexpr int MAX_PIPE_SIZE_ROWS = 256;

template <class F>
const PipeSizeRow* FindRow(PipeSizeTable table, F match)
{
    for (int i = 0; i < MAX_PIPE_SIZE_ROWS && table[i].nominal > 0.0; ++i)
        if (match(table[i]))
            return &table[i];
    return nullptr;
}
}

double NominalFromInsideDiameter(double x, PipeSizeTable table)
{
    if (x == 0.0)
        return 0.0;
    if (!table)
        return x;
    const PipeSizeRow* row = FindRow(table, [x](const PipeSizeRow& r) { return IsEqual(r.inside, x, 0.001); });
    return row ? row->nominal : x;
}

double InsideDiameterFromNominal(double x, PipeSizeTable table)
{
    if (x == 0.0)
        return 0.0;
    if (!table)
        return x;
    const PipeSizeRow* row = FindRow(table, [x](const PipeSizeRow& r) { return IsEqual(r.nominal, x, 0.001); });
    return row ? row->inside : x;
}

double PreviousNominalSize(double x, PipeSizeTable table)
{
    if (x == 0.0)
        return 0.0;
    if (!table)
        return x;
    const PipeSizeRow* row = FindRow(table, [x](const PipeSizeRow& r) { return IsEqual(r.nominal, x, 0.001); });
    if (!row)
        return x;
    return row == table ? row->nominal : (row - 1)->nominal;
}

double NominalSizeAtLeast(double x, PipeSizeTable table)
{
    if (x == 0.0 || !table)
        return 0.0;
    const PipeSizeRow* row =
        FindRow(table, [x](const PipeSizeRow& r) { return IsGreaterOrEqual(r.nominal, x, 0.001); });
    return row ? row->nominal : 0.0;
}

double SmallestInsideDiameterAtLeast(double x, PipeSizeTable table, const std::span<const double>* excluded)
{
    if (x == 0.0 || !table)
        return 0.0;
    const PipeSizeRow* row = FindRow(table, [x, excluded](const PipeSizeRow& r) {
        return r.inside >= x && IsNotInList(excluded, r.nominal);
    });
    return row ? row->inside : 0.0;
}
