// The entries of the program-wide project defaults: for each default its
// settings section and entry name and its factory value. One table per kind
// of value, read by CProjectDefaults for building, storing and reading.
#pragma once

#include "platform/Types.h"

#include <span>

struct STextDefaultRow {
    const char* pszSection;
    const char* pszEntry;
    const char* pszFactory;
};

// Air state given by dry bulb (F) and one second property: relative humidity
// (a fraction) or wet bulb (F).
struct SAirStateDefaultRow {
    const char* pszSection;
    const char* pszEntry;
    double dDryBulb;
    bool bRelativeHumidity;
    double dSecond;
};

struct SVoltPhaseDefaultRow {
    const char* pszSection;
    const char* pszEntry;
    WORD nVolts;
    BYTE nPhases;
};

struct SCostDefaultRow {
    const char* pszSection;
    const char* pszEntry;
};

// An annotation font: face, size in points, bold. Fonts without an entry are
// kept for the run only.
struct SFontDefaultRow {
    const char* pszFace;
    double dPoints;
    bool bBold;
    const char* pszEntry;  // section "Project"; null: not stored
};

namespace ProjectDefaultTables {

// Weather location and printer, then the hydronic callout labels (78, Supply
// before Return per row), the glycol prefix, then four refrigerant and four
// VRF callout labels.
std::span<const STextDefaultRow> Texts();
constexpr int kWeatherCountry = 0;
constexpr int kWeatherProvinceState = 1;
constexpr int kWeatherStation = 2;
constexpr int kPrinterName = 3;
constexpr int kFirstHydronicCallout = 4;     // eight single labels, then the array of 70
constexpr int kHydronicCalloutSingles = 8;
constexpr int kHydronicCalloutCount = 70;
constexpr int kHydronicGlycolPrefix = kFirstHydronicCallout + kHydronicCalloutSingles + kHydronicCalloutCount;
constexpr int kFirstRefrigerantCallout = kHydronicGlycolPrefix + 1;
constexpr int kFirstVRFCallout = kFirstRefrigerantCallout + 4;
constexpr int kTextCount = kFirstVRFCallout + 4;

// Weather design states, then the equipment preferences.
std::span<const SAirStateDefaultRow> AirStates();
constexpr int kWeatherWinter = 0;
constexpr int kWeatherSummer = 1;
constexpr int kWeatherEconomizer = 2;
constexpr int kAirStateCount = 17;

// Large and small motors, then the nine per-equipment supplies.
std::span<const SVoltPhaseDefaultRow> VoltPhases();
constexpr int kMotorLarge = 0;
constexpr int kMotorSmall = 1;
constexpr int kFirstEquipmentMotor = 2;
constexpr int kEquipmentMotorCount = 9;
constexpr int kVoltPhaseCount = 11;

// Duct, then the four kinds of control wiring (analog, digital, network, power).
std::span<const SCostDefaultRow> Costs();
constexpr int kDuctCost = 0;
constexpr int kFirstWiringCost = 1;
constexpr int kWiringCostCount = 4;
constexpr int kCostCount = 5;

std::span<const SFontDefaultRow> Fonts();
constexpr int kFontCount = 17;

}  // namespace ProjectDefaultTables
