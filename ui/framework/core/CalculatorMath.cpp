#include "ui/framework/core/CalculatorMath.h"

#include <cmath>

namespace {

// The ratio of state 2 to state 1, or 0 when there is none: the base value
// must be above 0 for a fan and not 0 for a pump, and a negative ratio would
// give NaN under the fractional powers.
double Ratio(double given2, double base1, bool pumpLaws)
{
    bool usable = pumpLaws ? base1 != 0.0 : base1 > 0.0;
    if (!usable)
        return 0.0;
    double r = given2 / base1;
    if (!std::isfinite(r) || r < 0.0)
        return 0.0;
    return r;
}

}  // namespace

void CAffinityLaws::Calculate(bool pumpLaws)
{
    double r = 0.0;
    switch (m_nGiven) {
    case GivenFlow:
        r = Ratio(m_dFlow[1], m_dFlow[0], pumpLaws);
        m_dPressure[1] = r * r * m_dPressure[0];
        m_dPower[1] = r * r * r * m_dPower[0];
        m_dSpeed[1] = r * m_dSpeed[0];
        break;
    case GivenPressure:
        r = Ratio(m_dPressure[1], m_dPressure[0], pumpLaws);
        m_dFlow[1] = std::sqrt(r) * m_dFlow[0];
        m_dPower[1] = std::pow(r, 1.5) * m_dPower[0];
        m_dSpeed[1] = std::sqrt(r) * m_dSpeed[0];
        break;
    case GivenPower:
        r = Ratio(m_dPower[1], m_dPower[0], pumpLaws);
        m_dFlow[1] = std::cbrt(r) * m_dFlow[0];
        m_dPressure[1] = std::pow(r, 2.0 / 3.0) * m_dPressure[0];
        m_dSpeed[1] = std::cbrt(r) * m_dSpeed[0];
        break;
    case GivenSpeed:
        r = Ratio(m_dSpeed[1], m_dSpeed[0], pumpLaws);
        m_dFlow[1] = r * m_dFlow[0];
        m_dPressure[1] = r * r * m_dPressure[0];
        m_dPower[1] = r * r * r * m_dPower[0];
        break;
    default:
        break;
    }
}

double CombinedFlueDiameter(double first, double second, double third)
{
    double a = first / 2.0, b = second / 2.0, c = third / 2.0;
    double sum = a * a + 0.5 * b * b + 0.5 * c * c;
    if (!std::isfinite(sum))
        return 0.0;
    return 2.0 * std::sqrt(sum);
}

double MixFractionA(double airflowA, double airflowB)
{
    double total = airflowA + airflowB;
    if (!(total > 0.0))
        return 0.5;
    double x = airflowA / total;
    // One negative flow would put the mix outside both streams.
    if (x < 0.0 || x > 1.0)
        return 0.5;
    return x;
}

std::vector<double> CalculatorSteps(double minimum, double maximum, double increment)
{
    std::vector<double> out;
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || !std::isfinite(increment))
        return out;
    if (maximum < minimum || !(increment > 0.0))
        return out;
    // Counting rows rather than adding the increment again and again keeps
    // the last row exact and bounds the loop whatever the increment.
    double span = (maximum - minimum) / increment;
    int rows = span >= MaxCalculatorRows ? MaxCalculatorRows : static_cast<int>(std::floor(span + 1e-9)) + 1;
    out.reserve(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i)
        out.push_back(minimum + i * increment);
    return out;
}

double SecondPropertyStep(double minDryBulb, double maxDryBulb, double increment, double minimum, double maximum)
{
    if (!(increment > 0.0))
        return 0.0;
    double steps = (maxDryBulb - minDryBulb) / increment;
    if (steps == 0.0 || !std::isfinite(steps))
        return 0.0;
    return (maximum - minimum) / steps;
}
