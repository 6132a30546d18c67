#include "model/values/CFluid.h"

#include "model/document/Serialization.h"
#include "model/units/CUnitFormatter.h"
#include "model/units/DataExchange.h"
#include "platform/numeric/Numeric.h"

#include <cmath>
#include <cstddef>
#include <iterator>

namespace {

struct WaterRow {
    double t;   // F
    double values[4]; // density, specific volume, specific heat, viscosity
};

// Saturated liquid water by whole degrees, ended by the -999 row.
constexpr WaterRow kWaterTable[] = {
#define ROW(t, d, v, c, m) {t, {d, v, c, m}},
#include "data/fluids/WaterTable.inc"
#undef ROW
    {-999, {0, 0, 0, 0}},
};

// Unit codes of the temperature scales.
constexpr int kFahrenheit = 450, kCelsius = 451, kKelvin = 453;

double ToKelvin(double f)
{
    return ConvertUnitValue(f, kFahrenheit, kKelvin);
}

double ToCelsius(double f)
{
    return ConvertUnitValue(f, kFahrenheit, kCelsius);
}

// g/cm3 -> lb/ft3, kJ/kg K -> Btu/lb F, cP -> lb/ft s.
constexpr double kDensityFactor = 62.43;
constexpr double kSpecificHeatFactor = 0.2389;
constexpr double kViscosityFactor = 6.7197e-4;

// ln(mu in cP) = a3 r^3 + a2 r^2 + a1 r + a0 with r = 100 / (T C + 150), one
// row per tenth of concentration from 0.1 to 0.9.
struct ViscosityFit {
    double a3, a2, a1, a0;
};

constexpr ViscosityFit kEthyleneViscosity[9] = {
    {-5.705187, 9.670462, 1.275797, -2.784025},
    {17.804386, -26.584096, 20.073711, -5.771479},
    {1.580838, -2.598312, 9.220338, -4.131341},
    {10.424694, -16.157128, 16.646279, -5.308022},
    {13.350874, -21.884463, 20.633186, -5.973387},
    {0.475438, -1.049606, 10.745727, -4.445322},
    {-3.308922, 4.980537, 8.651699, -4.181244},
    {-0.886828, -0.356454, 12.784475, -4.923279},
    {7.602772, -11.212568, 17.258353, -5.269528},
};

constexpr ViscosityFit kPropyleneViscosity[9] = {
    {12.107103, -17.05032, 15.216541, -5.176636},
    {0.099566, 2.403565, 5.748991, -3.555581},
    {-13.253644, 26.343772, -6.964216, -1.227971},
    {-15.227457, 34.555485, -12.591385, 0.055586},
    {-9.68714, 22.298364, -3.602168, -1.739976},
    {-19.298299, 38.796378, -11.358073, -0.508594},
    {-15.555585, 32.391546, -7.294841, -1.10106},
    {-25.541014, 48.924449, -15.061717, 0.18499},
    {-9.231777, 21.156465, 0.898157, -2.462041},
};

// The friction-factor search takes a few dozen steps for any real pipe; the
// bound only keeps a damaged input from stepping for ever.
constexpr int kMaxFrictionSteps = 100000;

// Unit kind of a fraction shown in whole percent ("30%").
constexpr int kWholePercentKind = 201;

} // namespace

double GetWaterProperty(double t, int column)
{
    if (column < 1 || column > 4 || t < 32.0)
        return 0.0;
    const std::size_t c = static_cast<std::size_t>(column - 1);
    for (std::size_t i = 0; kWaterTable[i].t != -999; ++i) {
        const WaterRow& row = kWaterTable[i];
        if (row.t >= t) {
            if (i == 0)
                return row.values[c];
            const WaterRow& prev = kWaterTable[i - 1];
            return row.values[c] - (row.t - t) / (row.t - prev.t) * (row.values[c] - prev.values[c]);
        }
    }
    return 0.0;
}

// ---------------------------------------------------------------- CFluid

void CFluid::SetType(BYTE type)
{
    m_Type = type;
    if (!IsMixture())
        m_Concentration = 0.0;
    else if (m_Concentration == 0.0)
        m_Concentration = 0.3;
    ClampConcentration();
}

void CFluid::SetConcentration(double concentration)
{
    m_Concentration = concentration;
    ClampConcentration();
}

void CFluid::ClampConcentration()
{
    if (m_Type == kPropyleneGlycolHighTemperature && m_Concentration > kMaxPropyleneHighTemperature)
        m_Concentration = kMaxPropyleneHighTemperature;
}

CString CFluid::GetTypeName(BYTE type)
{
    switch (type) {
    case kWater: return "Water";
    case kEthyleneGlycol: return "Ethylene Glycol";
    case kEthyleneGlycolHighTemperature: return "Ethylene Glycol (High Temperature)";
    case kPropyleneGlycol: return "Propylene Glycol";
    case kPropyleneGlycolHighTemperature: return "Propylene Glycol (High Temperature)";
    default: return "";
    }
}

CString CFluid::GetName(bool shortForm) const
{
    if (m_Type == kWater)
        return "Water";
    const char* pattern;
    switch (m_Type) {
    case kEthyleneGlycol: pattern = shortForm ? "%s E Gly" : "%s Ethylene Glycol"; break;
    case kEthyleneGlycolHighTemperature:
        pattern = shortForm ? "%s E Gly H" : "%s Ethylene Glycol - High Temperature";
        break;
    case kPropyleneGlycol: pattern = shortForm ? "%s P Gly" : "%s Propylene Glycol"; break;
    case kPropyleneGlycolHighTemperature:
        pattern = shortForm ? "%s P Gly H" : "%s Propylene Glycol - High Temperature";
        break;
    default: pattern = "%s Unknown"; break;
    }
    char percent[50];
    GetProgramUnitFormatter().FormatValueWithUnits(percent, sizeof percent, kWholePercentKind, m_Concentration);
    return CString::Formatted(pattern, percent);
}

bool CFluid::IsInvalidTemperature(double t)
{
    return t == -999.0 || t < -100.0;
}

double CFluid::GetDensity(double t) const
{
    if (IsInvalidTemperature(t) || m_Type > 4)
        return 0.0;
    if (m_Type == kWater)
        return RoundNearest(GetWaterProperty(t, 1), 1e-6);
    const double T = ToKelvin(t);
    const double c = m_Concentration * 100.0;
    double g = 0.0;
    switch (m_Type) {
    case kEthyleneGlycol:
        g = 0.87289601 + 0.0011361723 * T + 0.0021903255 * c - 2.2152925e-6 * T * c - 2.4349197e-6 * T * T
            - 7.6031853e-9 * T * c * c;
        break;
    case kEthyleneGlycolHighTemperature:
        g = 0.95267711 + 0.00062134026 * T + 0.0032281289 * c - 4.9711833e-6 * T * c - 1.6110116e-6 * T * T
            - 5.7752682e-6 * c * c + 2.8786435e-11 * T * T * c * c;
        break;
    case kPropyleneGlycol:
        if (m_Concentration < 0.8) {
            g = 0.87469968 + 0.0011070306 * T + 0.0020517617 * c - 2.3559419e-6 * T * T - 9.7591622e-9 * c * T * T
                - 5.20688e-8 * T * c * c + 1.0819718e-10 * T * T * c * c;
        } else {
            g = 1.2587437 - 0.00050753514 * T - 0.00019054781 * c - 4.6231761e-7 * T * T;
        }
        break;
    case kPropyleneGlycolHighTemperature:
        g = 0.85899772 + 0.001205285 * T + 0.0025300285 * c - 4.4133509e-6 * T * c - 2.5125903e-6 * T * T
            - 3.1528176e-8 * T * c * c + 5.8535065e-11 * T * T * c * c;
        break;
    }
    return RoundNearest(g * kDensityFactor, 1e-6);
}

double CFluid::GetSpecificVolume(double t) const
{
    if (m_Type == kWater)
        return GetWaterProperty(t, 2);
    const double density = GetDensity(t);
    if (density == 0.0)
        return 0.0;
    return RoundNearest(1.0 / density, 1e-6);
}

double CFluid::GetSpecificHeat(double t) const
{
    if (IsInvalidTemperature(t) || m_Type > 4)
        return 0.0;
    if (m_Type == kWater)
        return RoundNearest(GetWaterProperty(t, 3), 1e-7);
    const double T = ToCelsius(t);
    const double c = m_Concentration * 100.0;
    double cp = 0.0;
    switch (m_Type) {
    case kEthyleneGlycol:
    case kEthyleneGlycolHighTemperature:
        cp = 4.09745 - 0.012812 * c - 6.3e-5 * c * c + 0.001175 * T + 4.9e-5 * c * T;
        break;
    case kPropyleneGlycol:
        cp = 4.133717 - 0.007 * c - 1.12e-4 * c * c + 0.001021 * T + 5.4e-5 * c * T;
        break;
    case kPropyleneGlycolHighTemperature:
        cp = 4.174301 - 0.007689 * c - 8.1e-5 * c * c + 0.000259 * T + 6.4e-5 * c * T;
        break;
    }
    return RoundNearest(cp * kSpecificHeatFactor, 1e-7);
}

double CFluid::GetViscosity(double t) const
{
    return ViscosityAt(t, m_Concentration);
}

double CFluid::ViscosityAt(double t, double concentration) const
{
    if (IsInvalidTemperature(t) || m_Type > 4)
        return 0.0;
    if (m_Type == kWater)
        return RoundNearest(GetWaterProperty(t, 4), 1e-9);

    const ViscosityFit* fits = m_Type <= 2 ? kEthyleneViscosity : kPropyleneViscosity;
    int row = -1;
    if (IsEqual(concentration, 0.1, 0.001) || concentration < 0.1) {
        row = 0;
    } else {
        for (int k = 2; k <= 9 && row < 0; ++k)
            if (IsEqual(concentration, k / 10.0, 0.001))
                row = k - 1;
        if (row < 0 && concentration > 0.9)
            row = 8;
    }
    if (row >= 0) {
        const ViscosityFit& f = fits[row];
        const double r = 100.0 / (ToCelsius(t) + 150.0);
        const double g = ((f.a3 * r + f.a2) * r + f.a1) * r + f.a0;
        return RoundNearest(std::exp(g) * kViscosityFactor, 1e-9);
    }

    // Between the rows: the quadratic through three neighbouring rows, in
    // percent, in Newton's divided-difference form.
    int lower = 7;
    for (int k = 2; k <= 7; ++k) {
        if (concentration < k / 10.0) {
            lower = k - 1;
            break;
        }
    }
    const double x0 = lower * 10.0, x1 = x0 + 10.0, x2 = x0 + 20.0;
    const double y0 = ViscosityAt(t, lower / 10.0);
    const double y1 = ViscosityAt(t, (lower + 1) / 10.0);
    const double y2 = ViscosityAt(t, (lower + 2) / 10.0);
    const double f01 = (y1 - y0) / (x1 - x0);
    const double f12 = (y2 - y1) / (x2 - x1);
    const double f012 = (f12 - f01) / (x2 - x0);
    const double x = concentration * 100.0;
    return RoundNearest(y0 + (x - x0) * f01 + (x - x0) * (x - x1) * f012, 1e-9);
}

double CFluid::FrictionLoss(double t, double diameterFt) const
{
    constexpr double kVelocity = 8.0; // ft/s
    const double rho = GetDensity(t);
    const double mu = GetViscosity(t);
    const double re = rho != 0.0 && mu != 0.0 ? diameterFt * kVelocity * rho / mu : 0.0;
    double f = 0.0;
    if (re > 0.0) {
        // Colebrook for a smooth pipe, solved by decimal stepping.
        double step = -0.1;
        int steps = 0;
        do {
            step = -step / 10.0;
            double h;
            do {
                f += step;
                h = f > 0.0 ? std::pow(1.74 - 2.0 * std::log10(0.00001 / diameterFt + 18.7 / (re * std::sqrt(f))), -2.0)
                            : 0.0;
            } while (++steps < kMaxFrictionSteps && f > 0.0 && (f - h) * step <= 0.0);
        } while (std::fabs(step) >= 1e-6);
    }
    return f * (100.0 / diameterFt) * (kVelocity * kVelocity / 64.348);
}

double CFluid::GetPressureDropRatio(double firstTemp, double secondTemp, double diameterInches) const
{
    if (!(diameterInches > 0.0))
        diameterInches = 1.0;
    const double d = diameterInches / 12.0;
    const double first = FrictionLoss(firstTemp, d);
    const double second = FrictionLoss(secondTemp, d);
    if (first > 0.0 && second > 0.0)
        return second / first;
    return 1.0;
}

void CFluid::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(kClassId, kVersion);
        ar << m_Type << m_Concentration;
    } else {
        ReadClassVersion(ar, file, kClassId, kVersion, "CFluid");
        // Taken as stored: a file may hold what the setters would clamp.
        ar >> m_Type >> m_Concentration;
    }
}

bool DDX_FluidConcentration(CDataExchange& dx, int controlId, CFluid& fluid, CProjectServices* project, bool blank,
                            bool fine)
{
    double concentration = fluid.GetConcentration();
    const bool edited = DDX_UnitValue(dx, controlId, kWholePercentKind, concentration, project, blank, fine);
    if (dx.IsSaving() && edited)
        fluid.SetConcentration(concentration);
    return edited;
}

bool DDX_FluidTypeText(CDataExchange& dx, int controlId, CFluid& fluid, bool blank)
{
    if (dx.IsSaving())
        return true;
    CString name = CFluid::GetTypeName(fluid.GetType());
    return DDX_TextOrBlank(dx, controlId, name, blank);
}
