#include "model/units/CUnitFormatter.h"

#include "model/globals/COrvaneGlobals.h"
#include "platform/numeric/Numeric.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <memory>
#include <string>

namespace {

// Unit-kind table. Rows: inch-pound, SI (m³/h), SI (l/s).
#define K(kind, stored, ip, ipf, ipn, si, sif, sin) \
    { kind, stored, { { ip, ipf, ipn }, { si, sif, sin }, { si, sif, sin } } }
#define K3(kind, stored, ip, ipf, ipn, si, sif, sin, sl, slf, sln) \
    { kind, stored, { { ip, ipf, ipn }, { si, sif, sin }, { sl, slf, sln } } }

const CUnitKindEntry kUnitKinds[] = {
    K(100, 150, 150, 0.000001, 0.000001, 150, 0.000001, 0.000001),
    K(101, 150, 150, 0.01, 0.01, 150, 0.01, 0.01),
    K(102, 150, 150, 0.1, 0.1, 150, 0.1, 0.1),
    K(103, 150, 150, 0.01, 0.01, 150, 0.01, 0.01),
    K(104, 150, 150, 0.1, 0.1, 150, 0.1, 0.1),
    K(105, 150, 150, 0.01, 0.01, 150, 0.01, 0.01),
    K(106, 150, 150, 0.001, 0.001, 150, 0.001, 0.001),
    K(200, 150, 250, 0.000001, 0.1, 250, 0.000001, 0.1),
    K(201, 150, 250, 1, 1, 250, 1, 1),
    K(202, 150, 250, 0.01, 0.1, 250, 0.01, 0.1),
    K(300, 150, 350, 0.001, 0.01, 351, 0.01, 0.1),
    K(301, 352, 352, 0.01, 0.01, 352, 0.01, 0.01),
    K(302, 353, 353, 0.001, 0.001, 353, 0.001, 0.001),
    K(400, 450, 450, 0.01, 0.1, 451, 0.01, 0.1),
    K(500, 550, 550, 0.01, 0.1, 551, 0.01, 0.1),
    K(600, 650, 650, 0.01, 0.1, 651, 0.01, 0.1),
    K(700, 750, 750, 0.01, 0.1, 751, 0.01, 0.1),
    K(701, 752, 752, 0.1, 1, 752, 0.1, 1),
    K(800, 855, 855, 0.001, 0.001, 856, 0.1, 1),
    K(801, 850, 850, 0.001, 0.001, 852, 0.1, 1),
    K(802, 850, 850, 0.01, 0.1, 852, 0.1, 1),
    K(803, 851, 851, 0.01, 0.1, 852, 1, 10),
    K(804, 851, 851, 0.01, 0.1, 853, 0.001, 0.01),
    K(805, 851, 851, 1, 1, 853, 1, 1),
    K(806, 850, 851, 0.01, 0.01, 853, 0.01, 0.01),
    K(807, 850, 854, 1, 1, 853, 0.01, 0.01),
    K(808, 850, 850, 0.1, 0.1, 853, 0.001, 0.001),
    K(900, 950, 950, 0.01, 0.1, 951, 0.001, 0.01),
    K(901, 954, 954, 0.1, 0.1, 956, 1, 1),
    K(1000, 1052, 1052, 0.01, 0.1, 1053, 0.001, 0.01),
    K(1001, 1050, 1050, 0.01, 0.1, 1051, 0.01, 0.1),
    K3(1100, 1150, 1150, 1, 1, 1152, 1, 1, 1153, 1, 1),
    K(1101, 1151, 1151, 0.01, 0.1, 1153, 0.001, 0.01),
    K(1102, 1155, 1155, 0.01, 0.1, 1156, 0.01, 0.1),
    K(1103, 1154, 1154, 0.01, 0.1, 1152, 1, 1),
    K(1104, 1154, 1154, 0.01, 0.1, 1152, 1, 1),
    K(1105, 1155, 1155, 0.01, 0.1, 1156, 0.01, 0.1),
    K(1200, 1250, 1250, 0.01, 0.1, 1251, 0.1, 1),
    K(1300, 1350, 1350, 1, 100, 1352, 0.1, 10),
    K(1301, 1350, 1351, 0.01, 0.1, 1353, 0.001, 0.01),
    K(1302, 1354, 1354, 0.001, 0.001, 1353, 0.001, 0.01),
    K(1303, 1353, 1353, 0.001, 0.01, 1353, 0.001, 0.01),
    K(1304, 1350, 1353, 0.001, 0.01, 1353, 0.001, 0.01),
    K(1305, 1355, 1355, 0.001, 0.001, 1356, 0.001, 0.01),
    K(1306, 1352, 1352, 1, 1, 1352, 1, 1),
    K(1400, 1450, 1450, 0.01, 0.1, 1451, 0.01, 0.1),
    K(1500, 1550, 1550, 0.01, 0.1, 1551, 0.01, 0.1),
    K(1600, 1651, 1651, 0.01, 0.1, 1653, 0.01, 0.1),
    K(1700, 1752, 1752, 0.01, 0.1, 1754, 0.01, 0.1),
    K(1701, 1750, 1750, 0.001, 0.01, 1753, 0.1, 1),
    K(1702, 1751, 1751, 0.01, 0.1, 1754, 0.01, 0.1),
    K(1800, 1850, 1850, 0.001, 0.01, 1852, 0.01, 0.1),
    K(1801, 1851, 1851, 0.01, 0.1, 1852, 0.01, 0.1),
    K(1802, 1854, 1854, 0.001, 0.001, 1852, 0.01, 0.1),
    K(1900, 1950, 1950, 0.1, 1, 1952, 0.001, 0.01),
    K(1901, 1951, 1951, 0.01, 0.1, 1952, 0.001, 0.01),
    K(1902, 1950, 1950, 0.1, 1, 1952, 0.001, 0.01),
    K(1903, 1953, 1953, 0.1, 0.1, 1954, 0.1, 0.1),
    K(2000, 2050, 2050, 0.001, 0.1, 2051, 0.001, 0.1),
    K(2100, 2150, 2150, 1, 1, 2150, 1, 1),
    K(2200, 2250, 2250, 0.01, 0.1, 2251, 0.01, 0.1),
    K(2300, 2350, 2350, 0.01, 0.1, 2351, 0.1, 1),
    K(2400, 2450, 2450, 0.0001, 0.0001, 2451, 1, 1),
    K(2500, 2550, 2550, 0.01, 0.01, 2551, 1, 1),
    K(2600, 2650, 2650, 0.01, 0.1, 2650, 0.01, 0.1),
    K(2800, 2850, 2850, 0.01, 0.1, 2850, 0.01, 0.1),
    K(2900, 2950, 2950, 1, 1, 2950, 1, 1),
    K(3000, 3050, 3050, 1, 1, 3051, 1, 1),
    K(3001, 3050, 3050, 1, 1, 3051, 1, 1),
    K(3100, 3150, 3150, 0.01, 0.01, 3150, 0.01, 0.01),
    K(3200, 3250, 3250, 0.01, 0.01, 3251, 0.01, 0.01),
    K(3300, 3350, 3350, 0.01, 0.1, 3351, 0.01, 0.1),
    K(3400, 3450, 3450, 0.01, 0.01, 3451, 0.01, 0.01),
    K(3500, 3550, 3550, 0.01, 0.1, 3551, 0.01, 0.1),
    K(3600, 3650, 3650, 0.01, 0.01, 3651, 0.01, 0.01),
    K(3700, 3750, 3750, 0.01, 0.1, 3751, 0.01, 0.1),
    K(3800, 3850, 3850, 0.0001, 0.0001, 3850, 0.0001, 0.0001),
    K(3900, 3950, 3950, 0.001, 0.001, 3951, 0.01, 0.01),
    K(4000, 4050, 4050, 1, 1, 4050, 1, 1),
    K3(4100, 4150, 4150, 0.1, 0.1, 4151, 0.1, 0.1, 4152, 0.1, 0.1),
    K(4200, 4250, 4250, 0.1, 0.1, 4251, 0.1, 0.1),
    K(4300, 4350, 4350, 0.001, 0.01, 4350, 0.001, 0.01),
    K(4400, 4450, 4450, 0.01, 0.01, 4451, 0.00001, 0.00001),
    K(4500, 4550, 4550, 1, 1, 4551, 1, 1),
    K(4600, 4650, 4650, 0.01, 0.01, 4650, 0.01, 0.01),
    K(4700, 4750, 4750, 0.01, 0.01, 4750, 0.01, 0.01),
    K(4800, 4850, 4850, 0.001, 0.01, 4850, 0.001, 0.01),
    K(4900, 4950, 4950, 0.01, 0.1, 4951, 0.01, 0.1),
    K(5000, 5050, 5050, 0.01, 0.1, 5051, 0.01, 0.1),
    K(0, 150, 150, 0.000001, 0.000001, 150, 0.000001, 0.000001),
};
#undef K
#undef K3

constexpr int kUnitKindCount = static_cast<int>(sizeof(kUnitKinds) / sizeof(kUnitKinds[0]));
static_assert(kUnitKindCount == 90, "89 unit kinds and the ending entry");

struct Factor {
    int from;
    int to;
    double factor;
};

// value[to] = value[from] * factor; read backwards, it divides.
const Factor kFactors[] = {
    {3850, 3851, 0.017453292519943295}, {1350, 1352, 0.293071070172}, {1350, 1353, 0.000293071070172},
    {4550, 4551, 0.000293071070172}, {1351, 1350, 12000}, {1357, 1350, 1000}, {1358, 1350, 1000000},
    {1752, 1751, 2.3067}, {150, 250, 100}, {150, 350, 12}, {150, 351, 1000}, {550, 551, 0.5555555555555556},
    {650, 651, 0.45359237}, {750, 751, 1}, {750, 752, 60}, {751, 752, 60}, {857, 851, 5280}, {858, 851, 3},
    {859, 851, 3280.839895}, {860, 851, 0.03280839895}, {851, 850, 12}, {854, 850, 12}, {850, 852, 25.4},
    {850, 860, 2.54}, {850, 853, 0.0254}, {851, 852, 304.8}, {851, 853, 0.3048}, {3351, 3350, 0.3048},
    {3451, 3450, 0.3048}, {952, 950, 27878400}, {953, 950, 9}, {950, 954, 144}, {950, 951, 0.09290304},
    {950, 955, 0.00000009290304}, {950, 956, 929.0304}, {950, 957, 92903.04}, {954, 956, 6.4516},
    {3551, 3550, 0.09290304}, {3651, 3650, 0.09290304}, {1050, 1051, 3.7854}, {1052, 1050, 7.48051948051948},
    {1052, 1051, 28.3169}, {1054, 1052, 147197952000}, {1055, 1052, 27}, {1052, 1056, 1728},
    {1052, 1053, 0.02831685}, {1052, 1057, 0.00000000002831685}, {1052, 1058, 28316.85},
    {1052, 1059, 28316850}, {3750, 3751, 3.7854}, {1150, 1152, 1.699}, {1150, 1153, 0.47195},
    {1154, 1152, 0.028316666666666667}, {1151, 1153, 0.06309}, {1151, 1158, 0.002228009259259259},
    {1155, 1156, 0.4536}, {5050, 5051, 0.4536}, {1250, 1251, 18.288}, {4150, 4151, 1.699},
    {4150, 4152, 0.47195}, {1354, 1353, 0.7457}, {1450, 1451, 0.961519259094488},
    {1550, 1551, 3.15459074506066}, {1750, 1753, 248.84}, {1751, 1754, 2.99}, {1651, 1653, 6.894757},
    {1752, 1754, 6.894757}, {1652, 1654, 0.006894757}, {1850, 1852, 8.16404199475066},
    {1851, 1852, 98.0971128608924}, {1851, 1853, 0.0980971128608924}, {1854, 1852, 226.2060367454068},
    {1854, 1853, 0.2262060367454068}, {1950, 1952, 0.00508}, {1951, 1952, 0.3048}, {1953, 1954, 1.609344},
    {2050, 2051, 1}, {2350, 2351, 8.361514127589158}, {2450, 2451, 4186.8}, {2550, 2551, 16.018461446100115},
    {3250, 3251, 1}, {3050, 3051, 37.3}, {3950, 3951, 5.678263}, {4250, 4251, 0.17611}, {4451, 4450, 645.16},
    {4950, 4951, 1.8226888305628464},
};
static_assert(sizeof(kFactors) / sizeof(kFactors[0]) == 86, "86 conversion pairs");

struct SizePair {
    double imperial;
    double metric;
};

// Nominal pipe sizes: inches and DN.
const SizePair kPipeSizes[] = {
    {0.125, 6}, {0.1875, 7}, {0.25, 8}, {0.375, 10}, {0.5, 15}, {0.625, 18}, {0.75, 20}, {1, 25},
    {1.25, 32}, {1.5, 40}, {2, 50}, {2.5, 65}, {3, 80}, {3.5, 90}, {4, 100}, {4.5, 115},
};

// Standard motor sizes: hp and kW.
const SizePair kMotorSizes[] = {
    {0.05, 0.04}, {0.08, 0.06}, {0.125, 0.09}, {0.2, 0.15}, {0.25, 0.18}, {0.33, 0.25}, {0.5, 0.37},
    {0.75, 0.55}, {1, 0.75}, {1.5, 1.1}, {2, 1.5}, {3, 2.2}, {4, 3}, {5, 3.7}, {5.5, 4}, {7.5, 5.5},
    {10, 7.5}, {15, 11}, {20, 15}, {25, 18.5}, {30, 22}, {40, 30}, {50, 37}, {60, 45}, {75, 55},
    {100, 75}, {125, 90}, {150, 110}, {200, 150}, {215, 160}, {250, 185}, {270, 200}, {300, 225},
    {335, 250}, {375, 280}, {420, 315}, {475, 355}, {535, 400},
};

template <size_t N>
bool IsStandardIn(const SizePair (&table)[N], bool metric, double value, double tol, bool& pastEnd)
{
    pastEnd = false;
    for (const SizePair& p : table) {
        double v = metric ? p.metric : p.imperial;
        if (IsEqual(v, value, tol))
            return true;
        if (v > value)
            return false;
    }
    pastEnd = true;
    return false;
}

// Standard-size conversion: the matching entry of the other column, else the
// fallback.
template <size_t N>
double ConvertStandard(const SizePair (&table)[N], bool fromMetric, double value, double fallback)
{
    for (const SizePair& p : table) {
        double from = fromMetric ? p.metric : p.imperial;
        if (IsEqual(from, value, 0.001))
            return fromMetric ? p.imperial : p.metric;
        if (from > value)
            return fallback;
    }
    return fallback;
}

CString FormatG15(double value)
{
    // CString formats in the C locale whatever locale the program runs in.
    return CString::Formatted("%.*g", 15, value);
}

// Copies text into a caller buffer; returns the length written.
int CopyOut(char* buffer, int size, const CString& text)
{
    if (!buffer || size <= 0)
        return 0;
    int n = text.GetLength();
    if (n > size - 1)
        n = size - 1;
    std::memcpy(buffer, text.GetString(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

bool IsValidUtf8(const char* s)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        int extra;
        if (*p < 0x80) extra = 0;
        else if ((*p & 0xE0) == 0xC0) extra = 1;
        else if ((*p & 0xF0) == 0xE0) extra = 2;
        else if ((*p & 0xF8) == 0xF0) extra = 3;
        else return false;
        ++p;
        for (int i = 0; i < extra; ++i, ++p)
            if ((*p & 0xC0) != 0x80)
                return false;
    }
    return true;
}

} // namespace

const CUnitKindEntry* GetUnitKindTable() { return kUnitKinds; }
int GetUnitKindTableSize() { return kUnitKindCount; }

double ConvertUnitValue(double v, int from, int to)
{
    if (from == to)
        return v;

    // Temperatures have different zero points.
    if (from >= 450 && from <= 453) {
        switch (from * 10000 + to) {
        case 4500451: return (v - 32.0) / 1.8;
        case 4500452: return v + 459.67;
        case 4500453: return (v + 459.67) / 1.8;
        case 4510450: return v * 1.8 + 32.0;
        case 4510452: return v * 1.8 + 491.67;
        case 4510453: return v + 273.15;
        case 4520450: return v - 459.67;
        // Rankine to Celsius: 491.67 °R is 0 °C.
        case 4520451: return (v - 491.67) / 1.8;
        case 4520453: return v / 1.8;
        case 4530450: return v * 1.8 - 459.67;
        case 4530451: return v - 273.15;
        case 4530452: return v * 1.8;
        default: return v;
        }
    }
    // Enthalpy: the inch-pound and SI scales have different zero points.
    if (from == 2250)
        return to == 2251 ? (v - 7.686) * 2.326 : v;
    if (from == 2251)
        return to == 2250 ? v / 2.326 + 7.686 : v;

    // Nominal pipe sizes go through the standard table.
    if (from == 855) {
        if (to != 856)
            return v;
        if (!IsStandardPipeSizeInch(v))
            return ConvertUnitValue(v, 850, 852);
        return ConvertStandard(kPipeSizes, false, v, RoundNearest(v * 25.0, 25.0));
    }
    if (from == 856) {
        if (to != 855)
            return v;
        if (!IsStandardPipeSizeDn(v))
            return ConvertUnitValue(v, 852, 850);
        return ConvertStandard(kPipeSizes, true, v, RoundNearest(v / 25.0, 1.0));
    }
    // Standard motor sizes.
    if (from == 1355)
        return to == 1356 ? ConvertStandard(kMotorSizes, false, v, v * 0.75) : v;
    if (from == 1356)
        return to == 1355 ? ConvertStandard(kMotorSizes, true, v, v / 0.75) : v;

    for (const Factor& f : kFactors) {
        if (f.from == from && f.to == to)
            return v * f.factor;
        if (f.from == to && f.to == from)
            return v / f.factor;
    }
    return v;
}

double GetUnsetValue(int kind)
{
    switch (kind) {
    case 200: return 1.0;
    case 400: return ORVN_ValueNotSet;
    case 1600: return ORVN_ValueNotApplicable;
    default: return 0.0;
    }
}

CString FormatPlainNumber(double value) { return FormatG15(value); }

bool IsStandardMotorHp(double hp)
{
    bool pastEnd;
    return IsStandardIn(kMotorSizes, false, hp, 0.001, pastEnd);
}

bool IsStandardMotorKw(double kw)
{
    bool pastEnd;
    return IsStandardIn(kMotorSizes, true, kw, 0.001, pastEnd);
}

bool IsStandardPipeSizeInch(double inches)
{
    bool pastEnd;
    if (IsStandardIn(kPipeSizes, false, inches, 0.001, pastEnd))
        return true;
    // Past the table every whole inch is a standard size.
    return pastEnd && IsEqual(inches, RoundNearest(inches, 1.0), 0.001);
}

bool IsStandardPipeSizeDn(double dn)
{
    bool pastEnd;
    if (IsStandardIn(kPipeSizes, true, dn, 0.1, pastEnd))
        return true;
    return pastEnd && IsEqual(dn, RoundNearest(dn, 25.0), 0.1);
}

// ---------------------------------------------------------------------------

CUnitFormatter::CUnitFormatter() : CUnitFormatter(NoLocale{})
{
    InitCurrencyFromLocale();
}

CUnitFormatter::CUnitFormatter(NoLocale) : m_currencySymbol("$")
{
    SelectQuantity(0, false, true);
}

namespace {
int ValidSystem(int system) { return (system >= 0 && system <= 2) ? system : 0; }
} // namespace

void CUnitFormatter::SetPrimarySystem(int system)
{
    m_primarySystem = ValidSystem(system);
    m_currentSystem = m_primarySystem;
}

void CUnitFormatter::SetSecondarySystem(int system) { m_secondarySystem = ValidSystem(system); }
void CUnitFormatter::SetCurrentSystem(int system) { m_currentSystem = ValidSystem(system); }

void CUnitFormatter::ApplyProjectFlags(DWORD flags)
{
    const bool litres = (flags & 0x400000) != 0;
    if (flags & 0x20) {
        SetPrimarySystem(litres ? UnitSystem_SILitres : UnitSystem_SI);
        SetSecondarySystem(UnitSystem_InchPound);
    } else {
        SetPrimarySystem(UnitSystem_InchPound);
        SetSecondarySystem(litres ? UnitSystem_SILitres : UnitSystem_SI);
    }
    SetDualDisplay((flags & 0x8) != 0);
}

void CUnitFormatter::SetCurrency(const CString& symbol, double step, bool before, bool space)
{
    m_currencySymbol = symbol;
    m_currencyStep = step;
    m_currencyBefore = before ? 1 : 0;
    m_currencySpace = space ? 1 : 0;
}

void CUnitFormatter::InitCurrencyFromLocale()
{
    // Only the monetary category of the user's locale is consulted, through a
    // locale object of its own, so that the process's number formatting (the
    // C locale) is left alone.
    locale_t loc = newlocale(LC_MONETARY_MASK, "", static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0))
        return;
    const char* symbol = nl_langinfo_l(CRNCYSTR, loc);
    // CRNCYSTR carries a placement sign before the symbol: '-' before the
    // number, '+' after, '.' in place of the decimal point.
    if (symbol && symbol[0] && symbol[1] && IsValidUtf8(symbol + 1))
        m_currencySymbol = CString(symbol + 1);
    const char* digits = nl_langinfo_l(__FRAC_DIGITS, loc);
    if (digits) {
        int d = static_cast<unsigned char>(digits[0]);
        if (d >= 0 && d <= 6)
            m_currencyStep = std::pow(10.0, -d);
    }
    const char* precedes = nl_langinfo_l(__P_CS_PRECEDES, loc);
    const char* separated = nl_langinfo_l(__P_SEP_BY_SPACE, loc);
    if (precedes && separated) {
        int p = static_cast<unsigned char>(precedes[0]);
        int s = static_cast<unsigned char>(separated[0]);
        if ((p == 0 || p == 1) && s <= 2) {
            m_currencyBefore = static_cast<BYTE>(p);
            m_currencySpace = s != 0 ? 1 : 0;
        }
    }
    freelocale(loc);
}

void CUnitFormatter::SelectQuantity(int kind, bool fine, bool marks)
{
    m_fine = fine ? 1 : 0;
    m_marks = marks ? 1 : 0;
    const CUnitKindEntry* e = kUnitKinds;
    while (e->kind != 0 && e->kind != kind)
        ++e;
    m_pKind = e;
}

const CUnitKindEntry::Row& CUnitFormatter::CurrentRow() const
{
    return m_pKind->rows[ValidSystem(m_currentSystem)];
}

bool CUnitFormatter::IsMoneyUnit(int unit) const
{
    switch (unit) {
    case 3150: case 3250: case 3251: case 3450: case 3451: case 3650: case 3651:
        return true;
    default:
        return false;
    }
}

double CUnitFormatter::RoundForDisplay(double x) const
{
    const CUnitKindEntry::Row& row = CurrentRow();
    double step;
    if (IsMoneyUnit(row.displayUnit))
        step = m_currencyStep;
    else
        step = m_fine ? row.fineStep : row.normalStep;
    if (m_pKind->kind != 400 && m_pKind->kind != 2200 && x > 0.0 && x < step) {
        // A small positive value shows as one step rather than as 0, so that
        // "something" never reads as "nothing"; noise below a millionth of a
        // step still reads 0.
        x = (x < step / 1000000.0) ? 0.0 : step;
    }
    // + 0.0 turns a negative zero into 0 so that nothing shows "-0".
    return RoundNearest(x, step) + 0.0;
}

double CUnitFormatter::ConvertToDisplay(int kind, double stored, bool fine)
{
    SelectQuantity(kind, fine, false);
    return RoundForDisplay(ConvertUnitValue(stored, m_pKind->storedUnit, CurrentRow().displayUnit));
}

double CUnitFormatter::ConvertFromDisplay(int kind, double shown, bool fine)
{
    SelectQuantity(kind, fine, false);
    return ConvertUnitValue(RoundForDisplay(shown), CurrentRow().displayUnit, m_pKind->storedUnit);
}

double CUnitFormatter::GetRoundingStep(int kind, bool fine)
{
    SelectQuantity(kind, fine, false);
    const CUnitKindEntry::Row& row = CurrentRow();
    if (IsMoneyUnit(row.displayUnit))
        return m_currencyStep;
    return fine ? row.fineStep : row.normalStep;
}

CString CUnitFormatter::FormatNumber(double stored) const
{
    if ((m_pKind->kind == 400 && stored == ORVN_ValueNotSet) ||
        (m_pKind->kind == 1600 && stored == ORVN_ValueNotApplicable))
        return CString("?");
    double shown = ConvertUnitValue(stored, m_pKind->storedUnit, CurrentRow().displayUnit);
    return FormatG15(RoundForDisplay(shown));
}

int CUnitFormatter::FormatNumber(char* buffer, int size, double stored) const
{
    return CopyOut(buffer, size, FormatNumber(stored));
}

CString CUnitFormatter::FormatValue(int kind, double stored, bool fine)
{
    SelectQuantity(kind, fine, false);
    return FormatNumber(stored);
}

int CUnitFormatter::FormatValue(char* buffer, int size, int kind, double stored, bool fine)
{
    return CopyOut(buffer, size, FormatValue(kind, stored, fine));
}

CString CUnitFormatter::CurrencyLabel() const
{
    CString label;
    if (m_currencyBefore) {
        label = m_currencySymbol;
        label += m_currencySpace ? " #" : "#";
    } else {
        label = m_currencySpace ? "# " : "#";
        label += m_currencySymbol;
    }
    return label;
}

CString CUnitFormatter::GetUnitPattern(int unit) const
{
    switch (unit) {
    case 250: return "#%";
    case 350: return "# in/ft";
    case 351: return "# mm/m";
    case 450: return "#°F";
    case 451: return "#°C";
    case 452: return "#°R";
    case 453: return "#°K";
    case 550: return "#°F";
    case 551: return "#°C";
    case 650: return "# lb";
    case 651: return "# kg";
    case 750: return "# hr";
    case 751: return "# h";
    case 752: return "# min";
    case 850: case 855: return m_marks ? "#\"" : "# in";
    case 851: return m_marks ? "#'" : "# ft";
    case 852: return "# mm";
    case 853: return "# m";
    case 854: return "#' #\"";
    case 856: return "# mm";
    case 857: return "# mi";
    case 858: return "# yd";
    case 859: return "# km";
    case 860: return "# cm";
    case 950: return "# ft²";
    case 951: return "# m²";
    case 952: return "# mi²";
    case 953: return "# yd²";
    case 954: return "# in²";
    case 955: return "# km²";
    case 956: return "# cm²";
    case 957: return "# mm²";
    case 1050: return "# gal";
    case 1051: return "# l";
    case 1052: return "# ft³";
    case 1053: return "# m³";
    case 1054: return "# mi³";
    case 1055: return "# yd³";
    case 1056: return "# in³";
    case 1057: return "# km³";
    case 1058: return "# cm³";
    case 1059: return "# mm³";
    case 1150: return "# cfm";
    case 1151: return "# gpm";
    case 1152: return "# m³/h";
    case 1153: return "# l/s";
    case 1154: return "# ft³/hr";
    case 1155: return "# lb/h";
    case 1156: return "# kg/h";
    case 1157: return "# gph";
    case 1158: return "# ft³/s";
    case 1250: return "# cfm/ft²";
    case 1251: return "# m³/h/m²";
    case 1350: return "# Btu/h";
    case 1351: return "# tons";
    case 1352: return "# W";
    case 1353: return "# kW";
    case 1354: case 1355: return "# hp";
    case 1356: return "# kW";
    case 1357: return "# MBH";
    case 1358: return "# MBtu/h";
    case 1450: return "# Btu/h/ft";
    case 1451: return "# W/m";
    case 1550: return "# Btu/h/ft²";
    case 1551: return "# W/m²";
    case 1651: return "# psig";
    case 1652: return "# psia";
    case 1653: return "# kPa";
    case 1654: return "# MPa";
    case 1750: return "# in. H2O";
    case 1751: return "# ft";
    case 1752: return "# psi";
    case 1753: return "# Pa";
    case 1754: return "# kPa";
    case 1850: return "# in. H2O/100'";
    case 1851: return "# ft/100'";
    case 1852: return "# Pa/m";
    case 1853: return "# kPa/m";
    case 1854: return "# psi/100'";
    case 1950: return "# fpm";
    case 1951: return "# fps";
    case 1952: return "# m/s";
    case 1953: return "# mph";
    case 1954: return "# km/h";
    case 2050: return "# amp";
    case 2051: return "# A";
    case 2150: return "# rpm";
    case 2250: return "# Btu/lb";
    case 2251: return "# kJ/kg";
    case 2350: return "# Btu·m/gal·°F";
    case 2351: return "# W·s/l·°C";
    case 2450: return "# Btu/lb·°F";
    case 2451: return "# J/(kg·C)";
    case 2550: return "# lb/ft³";
    case 2551: return "# kg/m³";
    case 2650: return "# /hr";
    case 2850: return "# ohm";
    case 2950: return "# ppm";
    case 3050: return "# Btu/ft³";
    case 3051: return "# kJ/m³";
    case 3150: return CurrencyLabel();
    case 3250: return CurrencyLabel() + "/hr";
    case 3251: return CurrencyLabel() + "/h";
    case 3450: return CurrencyLabel() + "/ft";
    case 3451: return CurrencyLabel() + "/m";
    case 3650: return CurrencyLabel() + "/ft²";
    case 3651: return CurrencyLabel() + "/m²";
    case 3350: return "# hr/ft";
    case 3351: return "# h/m";
    case 3550: return "# hr/ft²";
    case 3551: return "# h/m²";
    case 3750: return "# gal/ton";
    case 3751: return "# l/ton";
    case 3850: return "#°";
    case 3851: return "# radians";
    case 3950: return "# Btu/h·ft²·°F";
    case 3951: return "# W/(m²·°C)";
    case 4050: return "# dB";
    case 4150: return "# cfm/person";
    case 4151: return "# m³/h/person";
    case 4152: return "# l/s/person";
    case 4250: return "# ft²·°F·h/Btu";
    case 4251: return "# (m²·°C)/W";
    case 4350: case 4850: return "# kW/ton";
    case 4450: return "# kW/in²";
    case 4451: return "# kW/mm²";
    case 4550: return "# Btu/h/day";
    case 4551: return "# kW/day";
    case 4650: return "# wsfu";
    case 4750: return "# dfu";
    case 4950: return "#°F/ft";
    case 4951: return "#°C/m";
    case 5050: return "# lb/h";
    case 5051: return "# kg/h";
    default: return "#";
    }
}

CString CUnitFormatter::GetCurrentPattern() const { return GetUnitPattern(CurrentRow().displayUnit); }

CString CUnitFormatter::FormatWithLabel(double stored) const
{
    const std::string label(GetCurrentPattern().GetString());
    int places = 0;
    for (char c : label)
        if (c == '#')
            ++places;

    std::string out;
    if (places == 1) {
        const std::string number(FormatNumber(stored).GetString());
        for (char c : label) {
            if (c == '#') out += number;
            else out += c;
        }
        return CString(out.c_str());
    }
    if (places == 2 && CurrentRow().displayUnit == 854) {
        // Feet and inches: the stored value is in inches.
        double feet = RoundDown(stored / 12.0, 1.0);
        double inches = RoundNearest(stored - 12.0 * feet, 1.0);
        if (inches == 12.0) {
            inches = 0.0;
            feet += 1.0;
        }
        CString f = FormatPlainNumber(feet + 0.0);
        if (inches == 0.0)
            return f + "'";
        return f + "' " + FormatPlainNumber(inches + 0.0) + "\"";
    }
    return CString();
}

int CUnitFormatter::FormatWithLabel(char* buffer, int size, double stored) const
{
    return CopyOut(buffer, size, FormatWithLabel(stored));
}

CString CUnitFormatter::FormatValueString(int kind, double stored, bool fine, bool marks)
{
    SelectQuantity(kind, fine, marks);
    return FormatWithLabel(stored);
}

int CUnitFormatter::FormatValueWithUnits(char* buffer, int size, int kind, double stored, bool fine, bool marks)
{
    return CopyOut(buffer, size, FormatValueString(kind, stored, fine, marks));
}

CString CUnitFormatter::FormatValueDual(int kind, double stored, bool fine, bool marks)
{
    SelectQuantity(kind, fine, marks);
    CString primary = FormatWithLabel(stored);
    if (!m_dualDisplay)
        return primary;
    m_currentSystem = m_secondarySystem;
    CString secondary = FormatWithLabel(stored);
    m_currentSystem = m_primarySystem;
    if (secondary == primary)
        return primary;
    return primary + " (" + secondary + ")";
}

int CUnitFormatter::FormatValueDual(char* buffer, int size, int kind, double stored, bool fine, bool marks)
{
    return CopyOut(buffer, size, FormatValueDual(kind, stored, fine, marks));
}

CString CUnitFormatter::FormatUnits(int kind, bool keepLeadingSpace, bool marks)
{
    SelectQuantity(kind, false, marks);
    CString label = GetCurrentPattern();
    label.Remove('#');
    if (!keepLeadingSpace)
        label.TrimLeft();
    return label;
}

int CUnitFormatter::FormatUnits(char* buffer, int size, int kind, bool keepLeadingSpace, bool marks)
{
    return CopyOut(buffer, size, FormatUnits(kind, keepLeadingSpace, marks));
}

void CUnitFormatter::SnapMotorPowerToStandard(double& hp) const
{
    if (m_primarySystem != UnitSystem_SI && m_primarySystem != UnitSystem_SILitres)
        return;
    double kw = ConvertUnitValue(hp, 1354, 1353);
    if (!IsStandardMotorHp(hp) && IsStandardMotorKw(kw))
        hp = ConvertUnitValue(kw, 1356, 1355);
}

void CUnitFormatter::SnapPipeSizeToStandard(double& inches) const
{
    if (m_primarySystem != UnitSystem_SI && m_primarySystem != UnitSystem_SILitres)
        return;
    double mm = ConvertUnitValue(inches, 850, 852);
    if (!IsStandardPipeSizeInch(inches) && IsStandardPipeSizeDn(mm))
        inches = ConvertUnitValue(mm, 856, 855);
}

// The program-wide instance lives with the other program-wide objects.
CUnitFormatter& GetProgramUnitFormatter() { return DefaultUnitFormatter(); }

void ResetProgramUnitFormatter() { DefaultUnitFormatter() = CUnitFormatter(); }
