#include "ui/framework/core/OptionLists.h"

#include "platform/numeric/Numeric.h"

#include <cmath>
#include <cstdlib>

namespace {

const COptionEntry kAirStreams[] = {
    {0, "Other Air"},        {1, "Outside Air"},       {2, "Supply Air"},      {3, "Return Air"},
    {4, "Return/Relief Air"}, {5, "Relief Air"},       {6, "Exhaust Air"},     {7, "Transfer Air"},
    {8, "Transfer Air, In"}, {9, "Transfer Air, Out"},
};
const COptionEntry kStatus[] = {
    {0, "Existing to Remain"}, {3, "Existing to be Demolished"}, {1, "New"}, {2, "Future"},
};
const COptionEntry kFluids[] = {
    {0, "Water"},
    {1, "Ethylene Glycol"},
    {2, "Ethylene Glycol (High Temperature)"},
    {3, "Propylene Glycol"},
    {4, "Propylene Glycol (High Temperature)"},
};
const COptionEntry kRatings[] = {{0, "APLV"}, {1, "IPLV"}, {2, "NPLV"}, {3, "EER"}, {4, "SEER"}};
const COptionEntry kEerSeer[] = {{0, "EER"}, {1, "SEER"}};
const COptionEntry kConnections[] = {
    {0, "Other"}, {1, "Thread"}, {2, "Flange"},      {3, "Groove"},    {4, "Butt Weld"},
    {5, "Sweat"}, {6, "Solder"}, {7, "Socket Weld"}, {8, "Victaulic"},
};
const COptionEntry kDisconnectBy[] = {{0, "None"}, {1, "Electrical"}, {2, "Mechanical"}};
const COptionEntry kPowerBy[] = {{1, "Electrical"}, {2, "Mechanical"}, {3, "ATC"}};
const COptionEntry kStarterBy[] = {{0, "None"}, {1, "Electrical"}, {2, "Mechanical"}};
const COptionEntry kVsdBy[] = {{0, "None"}, {1, "Electrical"}, {3, "Integral by Mechanical"}, {2, "Mechanical"}};
const COptionEntry kEnergySources[] = {
    {0, "Hydronic"},
    {1, "Air"},
    {2, "Saturated Steam"},
    {3, "Natural Gas"},
    {4, "#2 Fuel Oil"},
    {5, "Propane"},
    {6, "#6 Fuel Oil"},
    {7, "Electric"},
    {8, "Packaged Condensing Unit"},
    {9, "Packaged Air Heat Pump"},
    {12, "#5 Fuel Oil"},
    {14, "Wiring, Control, Analog"},
    {15, "Wiring, Control, Digital"},
    {16, "Wiring, Control, Network"},
    {17, "Wiring, Control, Power"},
    {18, "Domestic"},
    {19, "Drain-Waste-Vent"},
    {20, "Refrigerant"},
    {21, "VRF (Variable Refrigerant Flow)"},
    {22, "Packaged Fluid Heat Pump"},
    {23, "Pressurized Water"},
    {252, "Other"},
    {253, "None"},
    {254, "Unknown"},
};
const COptionEntry kHeadLossMethods[] = {
    {1, "Automatic"},
    {2, "Input Head Loss"},
    {3, "Input K Factor (Resistance Coefficient)"},
    {4, "Input Cv Factor (Flow Coefficient)"},
    {5, "Input Pressure Drop"},
    {6, "Input Fitting Factor"},
    {7, "Input C Factor (Resistance Coefficient)"},
    {8, "Input Static Pressure"},
    {9, "Input Equivalent Length"},
};

const char* const kRefrigerants[] = {"R-22",  "R-113", "R-123",  "R-123A",   "R-134A",
                                     "R-407C", "R-410A", "HCFC-123", "HFC-134A", "HFC-407C"};

// Horsepower.
const double kMotorPowers[] = {0.0,  0.05, 0.067, 0.083, 0.125, 0.143, 0.167, 0.2,  0.25, 0.33, 0.5,
                               0.75, 1.0,  1.5,   2.0,   3.0,   5.0,   7.5,   10.0, 15.0, 20.0, 25.0,
                               30.0, 40.0, 50.0,  60.0,  75.0,  100.0, 125.0, 150.0, 200.0};

// rpm; 50 Hz and 60 Hz speeds pair up by position.
const double kSpeeds50[] = {950.0, 1450.0, 2900.0};
const double kSpeeds60[] = {1150.0, 1750.0, 3500.0};

const CNamedColor kColors[] = {
    {"Black", 0, 0, 0},       {"Navy", 0, 0, 128},       {"Blue", 0, 0, 255},       {"Green", 0, 128, 0},
    {"Teal", 0, 128, 128},    {"Lime", 0, 255, 0},       {"Aqua", 0, 255, 255},     {"Maroon", 128, 0, 0},
    {"Purple", 128, 0, 128},  {"Olive", 128, 128, 0},    {"Gray", 128, 128, 128},   {"Silver", 192, 192, 192},
    {"Red", 255, 0, 0},       {"Fuchsia", 255, 0, 255},  {"Yellow", 255, 255, 0},   {"White", 255, 255, 255},
};

// Code lists are bounded by their end mark; a list without one is cut here
// rather than read past its end.
constexpr int kMaxCodeListLength = 256;

}  // namespace

std::span<const COptionEntry> GetOptionList(OptionList list)
{
    switch (list) {
    case OptionList::AirStream: return kAirStreams;
    case OptionList::ConstructionStatus: return kStatus;
    case OptionList::FluidKind: return kFluids;
    case OptionList::EfficiencyRating: return kRatings;
    case OptionList::EerSeer: return kEerSeer;
    case OptionList::ConnectionType: return kConnections;
    case OptionList::DisconnectBy: return kDisconnectBy;
    case OptionList::PowerBy: return kPowerBy;
    case OptionList::StarterBy: return kStarterBy;
    case OptionList::VsdBy: return kVsdBy;
    case OptionList::EnergySource: return kEnergySources;
    case OptionList::HeadLossMethod: return kHeadLossMethods;
    }
    return {};
}

CString GetOptionText(OptionList list, BYTE code)
{
    for (const COptionEntry& e : GetOptionList(list))
        if (e.m_nCode == code)
            return e.m_pszText;
    return CString();
}

std::vector<COptionEntry> GetOptionEntries(OptionList list, const BYTE* codes, bool allText)
{
    std::vector<COptionEntry> out;
    if (!codes)
        return out;
    for (int i = 0; i < kMaxCodeListLength && codes[i] != 255; ++i) {
        for (const COptionEntry& e : GetOptionList(list)) {
            if (e.m_nCode != codes[i])
                continue;
            const char* text = e.m_pszText;
            if (allText && list == OptionList::ConnectionType && e.m_nCode == 0)
                text = "All";
            out.push_back({e.m_nCode, text});
            break;
        }
    }
    return out;
}

std::span<const char* const> GetRefrigerantNames() { return kRefrigerants; }

std::span<const double> GetStandardMotorPowers() { return kMotorPowers; }

double NextStandardMotorPower(double power)
{
    for (double p : kMotorPowers)
        if (!(p < power))
            return p;
    if (std::isnan(power))
        return kMotorPowers[0];
    return RoundUp(power, 100.0);
}

std::span<const double> GetMotorSpeeds(bool fiftyHertz)
{
    if (fiftyHertz)
        return kSpeeds50;
    return kSpeeds60;
}

void ConvertMotorSpeed(double& speed, bool toFiftyHertz)
{
    const double* from = toFiftyHertz ? kSpeeds60 : kSpeeds50;
    const double* to = toFiftyHertz ? kSpeeds50 : kSpeeds60;
    for (int i = 0; i < 3; ++i) {
        if (speed == from[i]) {
            speed = to[i];
            return;
        }
    }
    speed = RoundNearest(toFiftyHertz ? speed / 1.2 : speed * 1.2, 50.0);
}

bool ParseSupplyText(const CString& text, int& volts, int& phases)
{
    int slash = text.Find('/');
    if (text.IsEmpty() || slash < 0)
        return false;
    // atoi gives 0 for a part without a number; the figures are bounded so a
    // long run of digits cannot overflow.
    auto number = [](const CString& part) {
        long v = std::strtol(part, nullptr, 10);
        if (v < 0 || v > 100000)
            return 0;
        return static_cast<int>(v);
    };
    int v = number(text.Left(slash));
    int p = number(text.Mid(slash + 1));
    if (v != 0) {
        if (p == 0)
            return false;
        volts = v;
        phases = p;
        return true;
    }
    if (p != 0)
        return false;
    volts = 0;
    phases = 0;
    return true;
}

std::span<const CNamedColor> GetStandardColors() { return kColors; }
