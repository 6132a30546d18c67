// The program's standard option lists: one table per list (code, text), the
// order a list shows, and the value helpers of motors and supplies. Every
// dialog fills, selects and reads its choice controls from these tables, so
// texts, order and stored codes agree everywhere.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <span>
#include <vector>

struct COptionEntry {
    BYTE m_nCode;
    const char* m_pszText;
};

enum class OptionList {
    AirStream,            // 0-9, long texts
    ConstructionStatus,   // list order 0, 3, 1, 2
    FluidKind,            // 0-4
    EfficiencyRating,     // 0-4
    EerSeer,              // 0-1
    ConnectionType,       // 0-8 ("Other")
    DisconnectBy,         // 0, 1, 2
    PowerBy,              // 1, 2, 3
    StarterBy,            // 0, 1, 2
    VsdBy,                // 0, 1, 3, 2
    EnergySource,         // system types by code
    HeadLossMethod,       // 1-9
};

// The list's entries in the order a control shows them.
std::span<const COptionEntry> GetOptionList(OptionList list);
// The text of a code; empty for a code the list lacks.
CString GetOptionText(OptionList list, BYTE code);
// The entries of a caller's code list, ended by 255 (the stored form of code
// lists); codes without a text are left out. allText turns the connection
// type 0 into "All".
std::vector<COptionEntry> GetOptionEntries(OptionList list, const BYTE* codes, bool allText = false);

// Refrigerant names, shown in this order with item data 0.
std::span<const char* const> GetRefrigerantNames();

// The 31 standard motor powers, horsepower (unit code 1305).
std::span<const double> GetStandardMotorPowers();
// The first standard power not below the power; above the largest one the
// power rounded up to a multiple of 100 hp.
double NextStandardMotorPower(double power);

// Motor speeds, rpm (unit code 2100): the three of 50 Hz or of 60 Hz.
std::span<const double> GetMotorSpeeds(bool fiftyHertz);
// Moves a speed between 60 Hz and 50 Hz: the standard speeds map onto each
// other, any other speed scales by 1.2 to the nearest 50 rpm.
void ConvertMotorSpeed(double& speed, bool toFiftyHertz);

// Reads a typed supply such as "460v/3ph" or "460/3". Returns false (the
// supply stays) for a text without "/", a volts figure without phases or
// phases without volts; "0/0" unsets the supply.
bool ParseSupplyText(const CString& text, int& volts, int& phases);

// The standard colours of the colour buttons.
struct CNamedColor {
    const char* m_pszName;
    BYTE r, g, b;
};
std::span<const CNamedColor> GetStandardColors();
