#include "platform/numeric/Numeric.h"

#include <cfenv>
#include <cmath>

bool IsEqual(double a, double b, double tol)
{
    return tol > std::fabs(a - b);
}

bool IsNotEqual(double a, double b, double tol)
{
    return std::fabs(a - b) >= tol;
}

bool IsGreater(double a, double b, double tol)
{
    return a > b && IsNotEqual(a, b, tol);
}

bool IsGreaterOrEqual(double a, double b, double tol)
{
    return a > b || IsEqual(a, b, tol);
}

bool IsLess(double a, double b, double tol)
{
    return a < b && IsNotEqual(a, b, tol);
}

bool IsLessOrEqual(double a, double b, double tol)
{
    return a < b || IsEqual(a, b, tol);
}

int RoundToInt(double x)
{
    return x >= 0.0 ? static_cast<int>(x + 0.5) : static_cast<int>(x - 0.5);
}

namespace {
// The step every step rounding works with; 0 means "leave x alone".
inline double EffectiveStep(double step)
{
    return step < 1e-9 ? 1e-9 : step;   // NaN compares false and propagates
}
}

double RoundNearest(double x, double step)
{
    if (step == 0.0)
        return x;
    const double s = EffectiveStep(step);
    if (x >= 0.0)
        return s * std::floor((x + 0.501 * s) / s);
    return s * std::ceil((x - 0.501 * s) / s);
}

double RoundDown(double x, double step)
{
    if (step == 0.0)
        return x;
    const double s = EffectiveStep(step);
    return s * std::floor(x / s);
}

double RoundUp(double x, double step)
{
    if (step == 0.0)
        return x;
    const double s = EffectiveStep(step);
    return s * std::floor((x + s - 1e-7) / s);
}

double SafeReciprocal(double x)
{
    return IsNotEqual(x, 0.0, 1e-5) ? 1.0 / x : 0.0;
}

void ResetFloatingPointControl()
{
    // On x86-64 doubles are computed in SSE registers at 53 bits, so precision
    // and infinity mode need no setting; what a plug-in can disturb is the
    // rounding mode and the exception state.
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);
#endif
}
