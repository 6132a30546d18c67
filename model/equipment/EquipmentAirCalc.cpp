#include "model/equipment/EquipmentAirCalc.h"

#include "model/equipment/EquipmentCalc.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsCalculated(const CPsychrometricData& s)
{
    return !s.NeedsRecalculation();
}

// A state at a dry bulb with the humidity ratio of another, calculated.
CPsychrometricData StateAt(double dryBulb, double grains, double altitude)
{
    CPsychrometricData t;
    t.SetDryBulb(dryBulb);
    t.SetHumidityRatio(grains);
    t.Calculate(altitude);
    return t;
}

int AfterChange(CPsychrometricData& out, const CPsychrometricData& s, int sS, double delta, int sDelta, double altitude)
{
    out = s;
    if (s.GetDryBulb() == VALUE_UNSET)
        return sS;
    out.SetDryBulb(s.GetDryBulb() + delta);
    out.SetHumidityRatio(s.GetHumidityRatio());
    out.Calculate(altitude);
    return sS | sDelta;
}

// The heat of a flow between two states by a property of them.
template <class F>
int HeatBetween(double& out, double flow, int sf, const CPsychrometricData& e, int sE, const CPsychrometricData& l, int sL,
                double factor, int sk, F difference)
{
    out = 0.0;
    if (!(flow > 0.0))
        return sf;
    if (!IsCalculated(e) || !IsCalculated(l))
        return sf | sE | sL;
    const double d = difference(e, l);
    if (!(d > 0.0))
        return sf | sE | sL;
    out = factor * flow * d;
    return sf | sE | sL | sk;
}

} // namespace

int CalcAirStateAfterRise(CPsychrometricData& out, const CPsychrometricData& s, int sS, double delta, int sDelta,
                          double altitude)
{
    return AfterChange(out, s, sS, delta, sDelta, altitude);
}

int CalcAirStateAfterDrop(CPsychrometricData& out, const CPsychrometricData& s, int sS, double delta, int sDelta,
                          double altitude)
{
    return AfterChange(out, s, sS, -delta, sDelta, altitude);
}

int CalcCoolingCoilLeavingAir(CPsychrometricData& out, const CPsychrometricData& e, int sE, const CPsychrometricData& r,
                              int sR, BOOL useGiven, double given, double maxRH, double altitude)
{
    double db = useGiven ? given : r.GetDryBulb();
    if (IsCalculated(e) && e.GetDryBulb() < db)
        db = e.GetDryBulb();
    out.SetDryBulb(db);
    if (db > e.GetDewPoint())
        out.SetHumidityRatio(e.GetHumidityRatio());
    else
        out.SetRelativeHumidity(1.0);
    out.Calculate(altitude);
    if (IsCalculated(out) && out.GetRelativeHumidity() > maxRH)
        out.SetRelativeHumidity(maxRH);
    return sE | (useGiven ? VALUE_CALCULATED : sR);
}

int CalcHeatingCoilLeavingAir(CPsychrometricData& out, const CPsychrometricData& e, int sE, const CPsychrometricData& r,
                              int sR, BOOL useGiven, double given)
{
    double db = useGiven ? given : r.GetDryBulb();
    if (IsCalculated(e) && e.GetDryBulb() > db)
        db = e.GetDryBulb();
    out.SetDryBulb(db);
    out.SetHumidityRatio(e.GetHumidityRatio());
    return sE | (useGiven ? VALUE_CALCULATED : sR);
}

void ApplyRecoveryEffectiveness(CPsychrometricData& o, const CPsychrometricData& x, double effectiveness, double altitude)
{
    if (!IsCalculated(x))
        return;
    o.SetHumidityRatio(x.GetHumidityRatio());
    o.Calculate(altitude);
    // An effectiveness of 0 or less recovers nothing (and must not divide).
    if (!(effectiveness > 0.0))
        return;
    if (o.GetDryBulb() > x.GetDryBulb()) {
        const double h = (o.GetEnthalpy() - x.GetEnthalpy()) * (1.0 / effectiveness - 1.0) + o.GetEnthalpy();
        if (h > 0.0) {
            const double db = o.GetDryBulb();
            o.Reset(0);
            o.SetDryBulb(db);
            o.SetEnthalpy(h);
        }
    }
}

double CalcSensibleEnthalpyRatio(const CPsychrometricData& s, const CPsychrometricData& r, double altitude)
{
    const CPsychrometricData t = StateAt(s.GetDryBulb(), r.GetHumidityRatio(), altitude);
    const double denominator = s.GetEnthalpy() - r.GetEnthalpy();
    return denominator == 0.0 ? 0.0 : (t.GetEnthalpy() - r.GetEnthalpy()) / denominator;
}

void FindHumidityRatioForRatio(CPsychrometricData& d, const CPsychrometricData& s, double target, double altitude)
{
    const double w = DecimalSearch(s.GetHumidityRatio(), -1.0, 1e-6, target, [&](double grains) {
        d.SetHumidityRatio(grains);
        d.Calculate(altitude);
        return CalcSensibleEnthalpyRatio(s, d, altitude);
    });
    d.SetHumidityRatio(w);
    d.Calculate(altitude);
}

void CalcAdiabaticLeavingAir(CPsychrometricData& out, const CPsychrometricData& e, const CPsychrometricData& d,
                             const CPsychrometricData& l, double altitude)
{
    if (!IsCalculated(e) || !IsCalculated(d) || !IsCalculated(l))
        return;
    const double wl = l.GetHumidityRatio() / 7000.0;
    if (!(wl > 0.0) || !(wl < e.GetHumidityRatio() / 7000.0))
        return;
    const CPsychrometricData t = StateAt(d.GetDryBulb(), e.GetHumidityRatio(), altitude);
    const double grains = l.GetHumidityRatio();
    const double db = DecimalSearch(l.GetDryBulb(), 10.0, 0.001, t.GetWetBulb(),
                                    [&](double x) { return StateAt(x, grains, altitude).GetWetBulb(); });
    out.SetDryBulb(db);
    out.SetHumidityRatio(grains);
    out.Calculate(altitude);
}

void CalcHumidifierLeavingAir(CPsychrometricData& out, const CPsychrometricData& target, const CPsychrometricData& e,
                              double maxRH, double altitude)
{
    if (!IsCalculated(e) || !(target.GetHumidityRatio() > 0.0))
        return;
    if (!(target.GetHumidityRatio() > e.GetHumidityRatio())) {
        out = e;
        return;
    }
    const double grains = target.GetHumidityRatio();
    const double wetBulb = e.GetWetBulb();
    double db = DecimalSearch(e.GetDryBulb(), -10.0, 0.001, wetBulb,
                              [&](double x) { return StateAt(x, grains, altitude).GetWetBulb(); });
    out.SetDryBulb(db);
    out.SetHumidityRatio(grains);
    out.Calculate(altitude);
    if (out.GetRelativeHumidity() > maxRH) {
        // Along the wet bulb the humidity falls as the dry bulb rises: the
        // search runs on the negated humidity so that it rises with x.
        const auto rhAt = [&](double x) {
            CPsychrometricData s;
            s.SetDryBulb(x);
            s.SetWetBulb(wetBulb);
            s.Calculate(altitude);
            return -s.GetRelativeHumidity();
        };
        db = DecimalSearch(out.GetDryBulb(), 1.0, 0.001, -maxRH, rhAt);
        out.Reset(0);
        out.SetDryBulb(db);
        out.SetWetBulb(wetBulb);
        out.Calculate(altitude);
    }
}

int CalcMoistureRate(double& out, double cfm, int sc, const CPsychrometricData& f, int sF, const CPsychrometricData& g,
                     int sG)
{
    out = 0.0;
    if (!(cfm > 0.0))
        return sc;
    const double difference = g.GetHumidityRatio() - f.GetHumidityRatio();
    if (IsCalculated(f) && IsCalculated(g) && difference > 0.0)
        out = f.GetDensity() * cfm * 60.0 * difference / 7000.0;
    return sc | sF | sG;
}

int CalcTotalHeatFromEnthalpy(double& out, double flow, int sf, const CPsychrometricData& e, int sE,
                              const CPsychrometricData& l, int sL, double factor, int sk)
{
    return HeatBetween(out, flow, sf, e, sE, l, sL, factor, sk,
                       [](const CPsychrometricData& a, const CPsychrometricData& b) { return a.GetEnthalpy() - b.GetEnthalpy(); });
}

int CalcTotalHeatHeating(double& out, double flow, int sf, const CPsychrometricData& e, int sE,
                         const CPsychrometricData& l, int sL, double factor, int sk)
{
    return HeatBetween(out, flow, sf, e, sE, l, sL, factor, sk,
                       [](const CPsychrometricData& a, const CPsychrometricData& b) { return b.GetEnthalpy() - a.GetEnthalpy(); });
}

int CalcSensibleHeatCooling(double& out, double flow, int sf, const CPsychrometricData& e, int sE,
                            const CPsychrometricData& l, int sL, double factor, int sk)
{
    return HeatBetween(out, flow, sf, e, sE, l, sL, factor, sk,
                       [](const CPsychrometricData& a, const CPsychrometricData& b) { return a.GetDryBulb() - b.GetDryBulb(); });
}

int CalcSensibleHeatHeating(double& out, double flow, int sf, const CPsychrometricData& e, int sE,
                            const CPsychrometricData& l, int sL, double factor, int sk)
{
    return HeatBetween(out, flow, sf, e, sE, l, sL, factor, sk,
                       [](const CPsychrometricData& a, const CPsychrometricData& b) { return b.GetDryBulb() - a.GetDryBulb(); });
}

double GetGlycolFrictionFactor(const CFluid& fluid, double temperature, BOOL glycolCorrectionOff)
{
    if (glycolCorrectionOff || !fluid.IsGlycol() || temperature == VALUE_UNSET)
        return 1.0;
    if (temperature < 60.0)
        return 1.45;
    if (temperature < 101.0)
        return 1.1;
    return 1.0;
}

double GetColdFluidPressureDropFactor(BOOL enabled, const CFluid& fluid, double t1, double t2, double diameter)
{
    if (!enabled || !(t1 > t2))
        return 1.0;
    const double ratio = RoundNearest(fluid.GetPressureDropRatio(t1, t2, diameter), 0.01);
    return ratio >= 1.0 ? ratio : 1.0;
}
