#include "model/values/CPsychrometricData.h"

#include "model/document/Serialization.h"
#include "model/units/CUnitFormatter.h"
#include "model/units/DataExchange.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGrainsPerLb = 7000.0;
constexpr double kRankineOffset = 459.67;
// Unit codes of the temperature scales.
constexpr int kFahrenheit = 450, kRankine = 452;

// The wet-bulb search moves by at most this many steps in all; the search of
// a sane state needs a few hundred. It keeps a state that has no wet bulb
// (a humidity ratio below what any wet bulb gives) from walking for ever.
constexpr int kMaxWetBulbSteps = 100000;

} // namespace

double GetAtmosphericPressure(double altitudeFt)
{
    return 14.696 * std::pow(1.0 - 6.8754e-6 * altitudeFt, 5.2559);
}

double GetSaturationPressure(double t)
{
    if (t == CPsychrometricData::kNotSet)
        return 0.0;
    const double T = ConvertUnitValue(t, kFahrenheit, kRankine);
    double x;
    if (t < 32.0) {
        x = -10214.165 / T - 4.8932428 - 0.0053765794 * T + 1.9202377e-7 * T * T
            + 3.5575832e-10 * T * T * T - 9.0344688e-14 * T * T * T * T + 4.1635019 * std::log(T);
    } else {
        x = -10440.397 / T - 11.29465 - 0.027022355 * T + 1.289036e-5 * T * T - 2.4780681e-9 * T * T * T
            + 6.5459673 * std::log(T);
    }
    return std::exp(x);
}

double GetHumidityRatioFromPressure(double p, double pw)
{
    if (p == pw)
        return 0.0;
    return 0.621945 * pw / (p - pw);
}

double GetHumidityRatioFromWetBulb(double t, double tStar, double wsStar)
{
    return ((1093.0 - 0.556 * tStar) * wsStar - 0.240 * (t - tStar)) / (1093.0 + 0.444 * t - tStar);
}

double GetRelativeHumidity(double p, double pws, double mu)
{
    if (pws == 0.0 || p == 0.0)
        return 0.0;
    return mu / (1.0 - (1.0 - mu) * pws / p);
}

double GetMoistAirDensity(double t, double p, double w)
{
    if (p == 0.0)
        return 0.0;
    const double v = 0.370486 * (t + kRankineOffset) * (1.0 + 1.607858 * w) / p;
    if (!(v > 0.0))
        return 0.0;
    return 1.0 / v;
}

double GetEnthalpy(double t, double w)
{
    return 0.240 * t + w * (1061.0 + 0.444 * t);
}

double GetHumidityRatioFromEnthalpy(double t, double h)
{
    return (h - 0.240 * t) / (1061.0 + 0.444 * t);
}

double GetDewPoint(double t, double pw)
{
    if (!(pw > 0.0))
        return CPsychrometricData::kNotSet;
    const double a = std::log(pw);
    if (t < 32.0)
        return 90.12 + 26.142 * a + 0.8927 * a * a;
    return 100.45 + 33.193 * a + 2.319 * a * a + 0.17074 * a * a * a + 1.2063 * std::pow(pw, 0.1984);
}

double GetWetBulb(double t, double p, double w)
{
    auto ratioAt = [&](double tStar) {
        return GetHumidityRatioFromWetBulb(t, tStar, GetHumidityRatioFromPressure(p, GetSaturationPressure(tStar)));
    };
    double tStar = t;
    double step = 100.0;
    int steps = 0;
    do {
        step = -step / 10.0;
        double wc;
        do {
            tStar += step;
            wc = ratioAt(tStar);
        } while (++steps < kMaxWetBulbSteps && tStar < t && std::fabs(step) >= 1e-6 && (wc - w) * step <= 0.0);
    } while (std::fabs(step) >= 1e-6);
    return std::min(t, tStar);
}

// ---------------------------------------------------------------- CPsychrometricData

CPsychrometricData::CPsychrometricData()
{
    Reset(0);
}

CPsychrometricData::CPsychrometricData(double dryBulb, BYTE which, double value)
{
    Reset(0);
    SetDryBulb(dryBulb);
    switch (which) {
    case kWetBulb: SetWetBulb(value); break;
    case kRelativeHumidity: SetRelativeHumidity(value); break;
    case kHumidityRatio: SetHumidityRatio(value); break;
    default: break;
    }
}

void CPsychrometricData::Reset(BYTE given)
{
    m_Given = given;
    m_DryBulb = kNotSet;
    m_WetBulb = kNotSet;
    m_RelativeHumidity = 0.0;
    m_HumidityRatio = 0.0;
    m_Enthalpy = 0.0;
    m_Altitude = kAltitudeNotComputed;
    m_Density = 0.0;
    m_DewPoint = kNotSet;
    m_RecalculationNeeded = TRUE;
}

void CPsychrometricData::SetGiven(BYTE bits, double& field, double value)
{
    if (bits != m_Given || field != value) {
        m_Given = bits;
        field = value;
        m_RecalculationNeeded = TRUE;
    }
}

void CPsychrometricData::SetDryBulb(double x)
{
    SetGiven(static_cast<BYTE>(m_Given | kDryBulb), m_DryBulb, x);
}

void CPsychrometricData::SetWetBulb(double x)
{
    SetGiven(static_cast<BYTE>((m_Given & kDryBulb) | kWetBulb), m_WetBulb, x);
}

void CPsychrometricData::SetRelativeHumidity(double x)
{
    SetGiven(static_cast<BYTE>((m_Given & kDryBulb) | kRelativeHumidity), m_RelativeHumidity, x);
}

void CPsychrometricData::SetHumidityRatio(double grainsPerLb)
{
    SetGiven(static_cast<BYTE>((m_Given & kDryBulb) | kHumidityRatio), m_HumidityRatio, grainsPerLb);
}

void CPsychrometricData::SetEnthalpy(double x)
{
    SetGiven(static_cast<BYTE>((m_Given & kDryBulb) | kEnthalpy), m_Enthalpy, x);
}

void CPsychrometricData::Calculate(double altitude)
{
    if (IsNotEqual(altitude, m_Altitude, 0.1)) {
        m_Altitude = altitude;
        m_RecalculationNeeded = TRUE;
    } else if (!m_RecalculationNeeded) {
        return;
    }

    const double p = GetAtmosphericPressure(m_Altitude);
    if (m_DryBulb == kNotSet || !(m_DryBulb > -500.0))
        return;

    const double pws = GetSaturationPressure(m_DryBulb);
    const double ws = GetHumidityRatioFromPressure(p, pws);
    auto rhFromRatio = [&](double w) { return ::GetRelativeHumidity(p, pws, ws == 0.0 ? 0.0 : w / ws); };

    double w = 0.0;
    bool outOfRange = false;
    switch (m_Given) {
    case kDryBulb | kWetBulb:
        if (m_WetBulb == kNotSet)
            return;
        if (!(m_WetBulb < m_DryBulb)) {
            // At or above the dry bulb the air is saturated.
            m_RelativeHumidity = 1.0;
            outOfRange = true;
            break;
        }
        w = GetHumidityRatioFromWetBulb(m_DryBulb, m_WetBulb,
                                        GetHumidityRatioFromPressure(p, GetSaturationPressure(m_WetBulb)));
        m_HumidityRatio = kGrainsPerLb * w;
        m_RelativeHumidity = rhFromRatio(w);
        break;
    case kDryBulb | kRelativeHumidity:
        m_RelativeHumidity = std::clamp(m_RelativeHumidity, 0.0, 1.0);
        w = GetHumidityRatioFromPressure(p, m_RelativeHumidity * pws);
        m_HumidityRatio = kGrainsPerLb * w;
        break;
    case kDryBulb | kHumidityRatio:
        w = m_HumidityRatio / kGrainsPerLb;
        m_RelativeHumidity = rhFromRatio(w);
        break;
    case kDryBulb | kEnthalpy:
        w = GetHumidityRatioFromEnthalpy(m_DryBulb, m_Enthalpy);
        m_HumidityRatio = kGrainsPerLb * w;
        m_RelativeHumidity = rhFromRatio(w);
        break;
    default:
        return;
    }

    if (m_Given != (kDryBulb | kRelativeHumidity) && (outOfRange || m_RelativeHumidity > 1.0 || m_RelativeHumidity < 0.0)) {
        // Beyond saturation or below dry air: solve the clamped state from
        // dry bulb and relative humidity, which overwrites the given value.
        m_RelativeHumidity = m_RelativeHumidity > 1.0 || outOfRange ? 1.0 : 0.0;
        const BYTE given = m_Given;
        m_Given = kDryBulb | kRelativeHumidity;
        Calculate(m_Altitude);
        m_Given = given;
        return;
    }

    m_Density = GetMoistAirDensity(m_DryBulb, p, w);
    if (m_Given != (kDryBulb | kEnthalpy))
        m_Enthalpy = ::GetEnthalpy(m_DryBulb, w);
    m_DewPoint = ::GetDewPoint(m_DryBulb, m_RelativeHumidity * pws);
    if (m_Given != (kDryBulb | kWetBulb))
        m_WetBulb = ::GetWetBulb(m_DryBulb, p, w);
    m_RecalculationNeeded = FALSE;
}

bool CPsychrometricData::operator!=(const CPsychrometricData& o) const
{
    if (m_Given != o.m_Given)
        return true;
    if ((m_Given & kDryBulb) && IsNotEqual(m_DryBulb, o.m_DryBulb, 0.001))
        return true;
    if ((m_Given & kWetBulb) && IsNotEqual(m_WetBulb, o.m_WetBulb, 0.001))
        return true;
    if ((m_Given & kRelativeHumidity) && IsNotEqual(m_RelativeHumidity, o.m_RelativeHumidity, 0.00001))
        return true;
    if ((m_Given & kHumidityRatio) && IsNotEqual(m_HumidityRatio, o.m_HumidityRatio, 0.00001))
        return true;
    if ((m_Given & kEnthalpy) && IsNotEqual(m_Enthalpy, o.m_Enthalpy, 0.00001))
        return true;
    return false;
}

bool CPsychrometricData::IsDifferent(const CPsychrometricData& o) const
{
    return IsNotEqual(m_DryBulb, o.m_DryBulb, 0.01) || IsNotEqual(m_WetBulb, o.m_WetBulb, 0.01)
        || IsNotEqual(m_HumidityRatio, o.m_HumidityRatio, 0.01) || IsNotEqual(m_Enthalpy, o.m_Enthalpy, 0.01)
        || IsNotEqual(m_RelativeHumidity, o.m_RelativeHumidity, 0.0001);
}

void CPsychrometricData::Serialize(CArchive& ar, COrvaneFile* file)
{
    double* const values[] = {&m_DryBulb, &m_WetBulb, &m_RelativeHumidity, &m_HumidityRatio, &m_Enthalpy};
    if (ar.IsStoring()) {
        file->SetVersion(kClassId, kVersion);
        ar << m_Given;
        for (int i = 0; i < 5; ++i)
            if (m_Given & (1 << i))
                ar << *values[i];
        return;
    }
    const WORD version = ReadClassVersion(ar, file, kClassId, kVersion, "CPsychrometricData");
    ar >> m_Given;
    for (int i = 0; i < 5; ++i)
        if (m_Given & (1 << i))
            ar >> *values[i];
    // Version 0 kept the humidity ratio in lb/lb.
    if (version == 0 && (m_Given & kHumidityRatio))
        m_HumidityRatio *= kGrainsPerLb;
    m_RecalculationNeeded = TRUE;
}

bool DDX_PsychrometricValue(CDataExchange& dx, int controlId, BYTE which, CPsychrometricData& data,
                            CProjectServices* project, bool blank, bool fine)
{
    constexpr int kTemperature = 400, kPercent = 200, kEnthalpyKind = 2200;
    double value = 0.0;
    int kind = 0;
    switch (which) {
    case CPsychrometricData::kDryBulb: value = data.GetDryBulb(); kind = kTemperature; break;
    case CPsychrometricData::kWetBulb: value = data.GetWetBulb(); kind = kTemperature; break;
    case CPsychrometricData::kRelativeHumidity: value = data.GetRelativeHumidity(); kind = kPercent; break;
    case CPsychrometricData::kEnthalpy: value = data.GetEnthalpy(); kind = kEnthalpyKind; break;
    case CPsychrometricData::kDewPoint: value = data.GetDewPoint(); kind = kTemperature; break;
    default: return false;
    }
    const bool shownOnly = which == CPsychrometricData::kEnthalpy || which == CPsychrometricData::kDewPoint;
    if (dx.IsSaving() && shownOnly)
        return false;
    const bool edited = DDX_UnitValue(dx, controlId, kind, value, project, blank, fine);
    if (dx.IsSaving() && edited) {
        switch (which) {
        case CPsychrometricData::kDryBulb: data.SetDryBulb(value); break;
        case CPsychrometricData::kWetBulb: data.SetWetBulb(value); break;
        case CPsychrometricData::kRelativeHumidity: data.SetRelativeHumidity(value); break;
        default: break;
        }
    }
    return edited;
}
