#include "model/connectors/ConnectorFriction.h"

#include "model/display/CProjectServices.h"

#include <cmath>

double SolveColebrook(double a, double b, double c, double reynolds)
{
    if (!(reynolds > 0.0) || !(c > 0.0) || b < 0.0 || !std::isfinite(reynolds))
        return 0.0;
    // In x = 1/sqrt(f) the equation is g(x) = x - a + 2 log10(b + c x / Re) = 0,
    // and g rises strictly with x: one root at most, bracketed and then
    // narrowed by Newton steps kept inside the bracket.
    const double k = c / reynolds;
    auto g = [&](double x) { return x - a + 2.0 * std::log10(b + k * x); };
    double lo = 1e-12;
    if (g(lo) >= 0.0)
        return 0.0;  // no positive root: the friction factor would be unbounded
    double hi = 1.0;
    while (g(hi) < 0.0) {
        hi *= 2.0;
        if (hi > 1e12)
            return 0.0;
    }
    double x = 0.5 * (lo + hi);
    for (int i = 0; i < 200; ++i) {
        const double gx = g(x);
        if (gx < 0.0)
            lo = x;
        else
            hi = x;
        const double dg = 1.0 + 2.0 * k / ((b + k * x) * std::log(10.0));
        double next = x - gx / dg;
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        if (std::fabs(next - x) <= 1e-15 * x) {
            x = next;
            break;
        }
        x = next;
    }
    return 1.0 / (x * x);
}

double DuctFrictionFactor(double roughnessFt, double hydraulicDiameterIn, double reynolds)
{
    if (!(hydraulicDiameterIn > 0.0))
        return 0.0;
    return SolveColebrook(0.0, 12.0 * roughnessFt / (3.7 * hydraulicDiameterIn), 2.51, reynolds);
}

double PipeFrictionFactor(double roughness, double diameter, double reynolds)
{
    if (!(diameter > 0.0))
        return 0.0;
    return SolveColebrook(1.74, 2.0 * roughness / diameter, 18.7, reynolds);
}

double DarcyWeisbachHeadLoss(double f, double lengthFt, double diameterFt, double velocityFps)
{
    if (!(diameterFt > 0.0))
        return 0.0;
    // 64.348 ft/s2 is twice the standard gravity.
    return f * (lengthFt / diameterFt) * velocityFps * velocityFps / 64.348;
}

double HuebscherEquivalentDiameter(double width, double height)
{
    if (!(width > 0.0) || !(height > 0.0))
        return 0.0;
    return 1.3 * std::pow(width * height, 0.625) / std::pow(width + height, 0.25);
}

CString GetSizingStatusText(BYTE result)
{
    switch (result) {
    case Sizing_Undersized: return "Undersized: no larger size is available";
    case Sizing_NoLimits: return "Not sized: no maximum velocity or unit loss";
    default: return CString();
    }
}

double PipeInsideDiameter(double nominal, PipeSizeTable table)
{
    if (nominal == 0.0)
        return 0.0;
    const double d = InsideDiameterFromNominal(nominal, table);
    return d != 0.0 ? d : nominal;
}

double PipeNominalSize(double diameter, PipeSizeTable table)
{
    if (diameter == 0.0)
        return 0.0;
    const double n = NominalFromInsideDiameter(diameter, table);
    return n != 0.0 ? n : diameter;
}

double PipeDiameterAtLeast(double diameter, PipeSizeTable table, const CProjectServices* project, BYTE medium,
                           BYTE material)
{
    if (diameter == 0.0 || !table)
        return 0.0;
    for (PipeSizeTable row = table; row->nominal > 0.0; ++row)
        if (row->inside >= diameter && !(project && project->IsPipeSizeExcluded(medium, material, row->nominal)))
            return row->inside;
    return 0.0;
}
