#include "model/defaults/LegacyProjectDefaults.h"

#include "model/defaults/CProgramDefaults.h"
#include "platform/Settings.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace LegacyProjectDefaults {

namespace {

constexpr SVersion kVersions[] = {
    {9, 6}, {9, 5}, {9, 4}, {9, 3}, {9, 2}, {9, 1}, {9, 0}, {8, 4}, {8, 3}, {8, 2}, {8, 1}, {8, 0},
    {7, 9}, {7, 8}, {7, 7}, {7, 6}, {7, 5}, {7, 4}, {7, 3}, {7, 2}, {7, 1}, {7, 0}, {6, 3}, {6, 2},
    {6, 1}, {6, 0}, {5, 8}, {5, 7}, {5, 6}, {5, 5}, {5, 4}, {5, 3}, {5, 2}, {5, 1}, {5, 0}, {4, 5},
    {4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}, {3, 2}, {3, 1}, {3, 0}, {2, 2}, {2, 1}, {2, 0}, {1, 3},
};
static_assert(std::size(kVersions) == 48);

}  // namespace

std::span<const SVersion> Versions() { return kVersions; }

}  // namespace LegacyProjectDefaults

namespace {

// Versions compare as major * 100 + minor; 0 as an upper bound means none.
constexpr int V(int major, int minor) { return major * 100 + minor; }
constexpr int kAny = 0;
constexpr int kNone = 0;

// How a rule's value is read.
enum class EForm : BYTE {
    Current,            // the current form, into the default named by target section and entry
    ArrowSegment,       // read as current, then the default is 0.25 whatever was stored
    PageSizeHundredths, // "%d,%d" hundredths of an inch
    MarginsHundredths,  // "%d,%d,%d,%d" hundredths of an inch
    InvertedFlag,       // a flag stored with the opposite meaning
    AirDistribution,    // "%d,%d": heating, cooling
    OutsideAir,         // "%g,%g,%g,%g": winter dry bulb and humidity, summer dry and wet bulb
    AirStatePair,       // "%g,%g,%g,%g": heating then cooling state into air states n, n + 1
    Coordination,       // the old coordination switches
    PipeService,        // the pipe tables of service n under their current names
    Prefix,             // the text of prefix-table entry n
    CoilPrefixC,        // coil prefixes "C" become "OC"
    HydronicCallout,    // supply and return of hydronic callout row n (from 1)
    AllPresentAgain,    // absent values read so far do not make the version incomplete
};

struct SRule {
    int nFrom;              // first version the rule applies to
    int nTo;                // the first version it no longer applies to; kNone: none
    EForm eForm;
    const char* pszSection; // where the earlier version kept it
    const char* pszEntry;
    const char* pszToSection = nullptr;  // the current default; null: the same names
    const char* pszToEntry = nullptr;
    int n = 0;
};

constexpr const char* P = "Project";

// Entry names put together from parts; the rules keep pointers into them for
// the rest of the run (a deque never moves what it holds).
const char* Keep(std::string name)
{
    static std::deque<std::string> names;
    names.push_back(std::move(name));
    return names.back().c_str();
}

SRule Same(int from, int to, const char* section, const char* entry)
{
    return {from, to, EForm::Current, section, entry};
}
SRule Renamed(int from, int to, const char* entry, const char* currentEntry)
{
    return {from, to, EForm::Current, P, entry, P, currentEntry};
}
SRule Prefix(int from, int to, const char* section, const char* entry, int number)
{
    return {from, to, EForm::Prefix, section, entry, nullptr, nullptr, number};
}

// Hydronic callout rows (numbered from 1) read from the version given.
void AddCallouts(std::vector<SRule>& rules, int from, std::initializer_list<int> rows)
{
    for (int row : rows)
        rules.push_back({from, kNone, EForm::HydronicCallout, P, nullptr, nullptr, nullptr, row});
}

// The kinds whose unit and group prefixes sit in one section under changing
// names: unit entry and group entry for a version range.
void AddGroupPrefixes(std::vector<SRule>& rules, int from, int to, const char* section, const char* unit,
                      const char* group, int number)
{
    rules.push_back(Prefix(from, to, section, unit, number));
    rules.push_back(Prefix(from, to, section, group, number + 1));
}

std::vector<SRule> BuildRules()
{
    std::vector<SRule> r;
    auto same = [&](int from, const char* entry) { r.push_back(Same(from, kNone, P, entry)); };

    // Fonts.
    same(V(3, 1), "Font, Annotation, Project");
    for (const char* e : {"Font, Annotation, Schematic, Component ID, Major",
                          "Font, Annotation, Schematic, Component Other, Major",
                          "Font, Annotation, Schematic, Component ID, Minor",
                          "Font, Annotation, Schematic, Component Other, Minor"})
        same(V(5, 0), e);
    r.push_back(Renamed(V(4, 0), V(5, 0), "Font, Annotation, Schematic, Component ID",
                        "Font, Annotation, Schematic, Component ID, Major"));
    r.push_back(Renamed(V(4, 0), V(5, 0), "Font, Annotation, Schematic, Component Other",
                        "Font, Annotation, Schematic, Component Other, Major"));
    r.push_back(Renamed(V(3, 1), V(4, 0), "Font, Annotation, Component ID",
                        "Font, Annotation, Schematic, Component ID, Major"));
    r.push_back(Renamed(V(3, 1), V(4, 0), "Font, Annotation, Component Other",
                        "Font, Annotation, Schematic, Component Other, Major"));
    for (const char* e : {"Connector ID", "Connector Other", "Text"}) {
        const char* current = Keep(std::string("Font, Annotation, Schematic, ") + e);
        r.push_back(Same(V(4, 0), kNone, P, current));
        r.push_back(Renamed(V(3, 1), V(4, 0), Keep(std::string("Font, Annotation, ") + e), current));
    }

    // Printer.
    for (const char* e : {"Printer, Name", "Printer, Page Orientation", "Printer, Paper Size Number"})
        same(V(3, 1), e);
    same(V(4, 0), "Printer, Page Size");
    same(V(4, 0), "Printer, Page Margins");
    r.push_back({V(3, 1), V(4, 0), EForm::PageSizeHundredths, P, "Printer, Page Size"});
    r.push_back({V(3, 1), V(4, 0), EForm::MarginsHundredths, P, "Printer, Page Margins"});

    // Location names; then their absence no longer counts.
    same(V(7, 5), "Weather Country");
    same(V(7, 5), "Weather Province/State");
    same(V(7, 5), "Weather Station");
    r.push_back(Same(V(4, 0), V(7, 5), P, "Weather Country"));
    r.push_back(Renamed(V(4, 0), V(7, 5), "Weather State", "Weather Province/State"));
    r.push_back(Renamed(V(4, 0), V(7, 5), "Weather City", "Weather Station"));
    r.push_back({kAny, kNone, EForm::AllPresentAgain, P, nullptr});

    // Annotation.
    r.push_back(Renamed(V(5, 1), kNone, "Show Annotation Season Colors", "Show Annotation Colors"));
    r.push_back(Renamed(V(5, 1), kNone, "Annotation Color, Season, Heating", "Annotation Color, Heating"));
    r.push_back(Renamed(V(5, 1), kNone, "Annotation Color, Season, Cooling", "Annotation Color, Cooling"));
    r.push_back(Renamed(V(5, 1), kNone, "Annotation Color, Season, All", "Annotation Color, Heating/Cooling"));
    same(V(7, 7), "Annotation Type Hidden");

    // Connector arrows and indicators.
    same(V(9, 5), "Connector Arrows, Minimum Line Segment");
    r.push_back({V(2, 2), V(9, 5), EForm::ArrowSegment, P, "Connector Arrows, Minimum Line Segment"});
    same(V(2, 2), "Connector Arrows, Show");
    same(V(2, 2), "Connector Arrows, Spacing");
    same(V(7, 1), "Multiple Wiring Indicators, Show");
    same(V(7, 1), "Multiple Wiring Indicators, Minimum Line Segment");
    same(V(7, 1), "Multiple Wiring Indicators, Spacing");
    same(V(6, 3), "Display Type As Device Relative");
    same(V(6, 0), "Display Controls Wiring As Reference");
    same(V(6, 0), "Display ID In Controls Reference");

    // Coordination exports.
    r.push_back({kAny, kNone, EForm::Coordination, P, nullptr});
    same(V(4, 0), "Coordination, Export Files Read/Write");
    same(V(2, 0), "Coordination, Both Units of Measure");
    r.push_back(Renamed(V(1, 2), V(2, 0), "Schedule, Both Units of Measure", "Coordination, Both Units of Measure"));
    same(V(3, 2), "Coordination, Disable All");
    same(V(7, 0), "Coordination, Export DXF Schedules As Separate Sheets/Pages");
    r.push_back(Renamed(V(6, 2), V(7, 0), "Coordination, Export DXF Schedules As Separate Files",
                        "Coordination, Export DXF Schedules As Separate Sheets/Pages"));

    // Motors.
    same(kAny, "Motor, Large, Minimum Size");
    same(kAny, "Motor, Large, Voltage/Phase");
    same(kAny, "Motor, Small, Voltage/Phase");
    same(V(1, 3), "Motor Cycles 50 Hz");
    same(V(7, 4), "Motor, Energy Recovery, Air-to-Air, Voltage/Phase");
    same(V(4, 2), "Motor, Fan Coil, Voltage/Phase");
    same(V(5, 0), "Motor, Heat Pump, Fluid-to-Air, Voltage/Phase");
    same(V(8, 1), "Motor, Indoor Unit, VRF, Voltage/Phase");
    same(V(5, 1), "Motor, Terminal Unit, Single Duct, Electric Coil, Voltage/Phase");
    same(V(5, 1), "Motor, Terminal Unit, Fan Powered, No Electric Coil, Voltage/Phase");
    same(V(5, 1), "Motor, Terminal Unit, Fan Powered, Electric Coil, Voltage/Phase");
    same(V(8, 1), "Motor, Terminal Unit, Fan Powered, DOA, Voltage/Phase");
    same(V(7, 4), "Motor, Unit Heater, Voltage/Phase");

    // Air.
    r.push_back(Renamed(V(8, 0), kNone, "Air, Use Max Ventilation For All Seasons",
                        "Air, Use Max Ventilation For All Scenarios"));
    r.push_back({V(7, 7), kNone, EForm::AirDistribution, P, "Air, Distribution"});
    same(V(3, 0), "Air, Use Actual Static Pressure (Component)");
    same(V(3, 0), "Air, Use Actual Static Pressure (Duct)");
    same(V(3, 2), "Air, Exhaust Data In Space");
    same(V(5, 1), "Air, Calculate Terminal Fan External Static Pressure");
    same(V(5, 1), "Air, Calculate Terminal Downstream Static Pressure");
    r.push_back(Renamed(V(5, 0), V(5, 1), "Air, Calculate Terminal External Static Pressure",
                        "Air, Calculate Terminal Fan External Static Pressure"));
    r.push_back(Renamed(V(4, 0), V(5, 0), "Air, Calculate Fan Coil External Static Pressure",
                        "Air, Calculate Terminal Fan External Static Pressure"));
    same(V(4, 1), "Air, Ignore Negative Latent Loads In Coils");

    // Domestic and drainage.
    for (const char* e : {"Domestic, Use Actual Pressure Drop (Component)", "Domestic, Use Actual Pressure Drop (Pipe)",
                          "Domestic, Hunter Curve System Type", "Domestic, Conversion, Pipe",
                          "Domestic, Conversion, Water Heater, System Type 0",
                          "Domestic, Conversion, Water Heater, System Type 1",
                          "Domestic, Conversion, Water Heater, System Type 2",
                          "Domestic, Conversion, Water Heater, System Type 3", "DWV, Slope, Drainage"})
        same(V(7, 3), e);

    // Hydronic.
    same(V(3, 0), "Hydronic, Use Actual Head Loss (Component)");
    same(V(3, 0), "Hydronic, Use Actual Head Loss (Pipe)");
    r.push_back(Renamed(V(2, 1), V(3, 0), "Use Actual Head Loss", "Hydronic, Use Actual Head Loss (Component)"));
    same(V(3, 2), "Hydronic, Disable Fluid Head Factor");
    same(V(4, 2), "Hydronic, Valve, Balancing, Use Head Loss And Pipe Size For Selection");
    same(V(4, 2), "Hydronic, Pump, Ignore Flow And Head Loss Differential For Selection");

    // Hydronic callouts: rows added in later versions, four renamed rows.
    AddCallouts(r, V(9, 2), {14, 15});
    AddCallouts(r, V(7, 5), {4, 7, 16, 17, 18, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31});
    const char* const kOldCallouts[][2] = {
        {"Chiller, Air-Cooled, Heat Rec, Rec Condenser", "Chiller, Air-Cooled, Heat Rec, Heat Rec"},
        {"Chiller, Water-Cooled, Heat Rec, Rec Condenser", "Chiller, Water-Cooled, Heat Rec, Heat Rec"},
        {"Heat Pump, Air-Cooled, Heating", "Heat Pump, Air-to-Fluid, Heating"},
        {"Heat Pump, Air-Cooled, Cooling", "Heat Pump, Air-to-Fluid, Cooling"},
    };
    for (const auto& row : kOldCallouts)
        for (const char* end : {", Supply", ", Return"})
            r.push_back(Renamed(V(7, 2), V(7, 5), Keep(std::string("Hydronic, Callouts, ") + row[0] + end),
                                Keep(std::string("Hydronic, Callouts, ") + row[1] + end)));
    same(V(7, 2), "Hydronic, Callouts, Show Automatic");
    same(V(7, 2), "Hydronic, Callouts, Minimum Line Segment");
    same(V(7, 2), "Hydronic, Callouts, Spacing");
    same(V(7, 2), "Hydronic, Callouts, Glycol Prefix");
    AddCallouts(r, V(7, 2), {1, 2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 24, 25, 32, 33, 34, 35, 36, 37, 38, 39});

    // Heating values, refrigerant, steam, VRF.
    same(V(3, 1), "Heating Value, Natural Gas");
    same(V(3, 1), "Heating Value, Propane");
    for (const char* medium : {"Refrigerant", "VRF"}) {
        for (const char* e : {"Show Automatic", "Minimum Line Segment", "Spacing", "Liquid, Low Pressure",
                              "Liquid, High Pressure", "Vapor, Low Pressure", "Vapor, High Pressure"})
            r.push_back(Same(V(8, 1), kNone, P, Keep(std::string(medium) + ", Callouts, " + e)));
        if (std::string_view(medium) == "Refrigerant") {
            same(V(3, 0), "Steam, Use Actual Pressure Drop (Component)");
            same(V(3, 0), "Steam, Use Actual Pressure Drop (Pipe)");
            same(V(3, 2), "Steam, Ignore Steam Trap Pressure Drop For Sizing");
            same(V(4, 0), "Steam, Automatically Size Drip Traps");
            same(V(4, 0), "Steam, Warm-Up Time");
        }
    }

    // Options.
    same(V(1, 2), "Manual Recalculation");
    same(V(7, 6), "Paths Relative");
    r.push_back(Renamed(V(2, 0), V(7, 6), "Links Relative", "Paths Relative"));
    same(V(5, 2), "Display Grid, Schematic");
    same(V(1, 2), "Kavo Pairvane Design");
    same(V(2, 0), "Kavo Twin Tee");
    same(V(5, 4), "Kavo Vestra Design");
    same(V(1, 2), "Metric Units");
    same(V(3, 2), "Metric Units, SI");
    r.push_back({V(4, 0), kNone, EForm::InvertedFlag, P, "Input Weather Data", P, "Use ASHRAE Weather Data"});

    // Weather data.
    r.push_back({kAny, kNone, EForm::OutsideAir, P, "Outside Air"});
    r.push_back(Renamed(V(4, 0), kNone, "Mean Daily Range, Cooling", "Weather Data, Summer, Mean Daily Range"));
    r.push_back(Renamed(V(5, 0), kNone, "Mean Ground Temperature, Heating",
                        "Weather Data, Winter, Mean Ground Temperature"));
    same(kAny, "Altitude");
    for (const char* e : {"Latitude", "Latitude North", "Longitude", "Longitude East"})
        same(V(4, 0), e);

    // Kind sections. Air-state pairs go to the air states of ProjectDefaultTables.
    auto pair = [&](int from, const char* section, const char* entry, int firstState) {
        r.push_back({from, kNone, EForm::AirStatePair, section, entry, nullptr, nullptr, firstState});
    };
    auto kind = [&](int from, const char* section, std::initializer_list<const char*> entries) {
        for (const char* e : entries)
            r.push_back(Same(from, kNone, section, e));
    };
    const char* const kHeadLoss = "Ignore Design Head Loss For Selection";
    pair(V(5, 8), "Active Chilled Beam", "Primary Air", 3);
    pair(V(5, 8), "Active Chilled Beam", "Space Air", 5);
    r.push_back(Prefix(V(5, 8), kNone, "Active Chilled Beam", "ID", 0));
    kind(V(5, 8), "Active Chilled Beam", {kHeadLoss});
    kind(V(3, 2), "Duct", {"Cost Data", "Cost Data, Allowance"});
    pair(V(4, 3), "Fan Coil", "Entering Air", 7);
    kind(V(4, 3), "Fan Coil", {"Fan Speed", "Allowed Load Deficiency", "Allowed Airflow Deficiency", kHeadLoss});
    pair(V(7, 4), "Finned Radiator", "Entering Air", 9);
    kind(V(7, 4), "Finned Radiator", {"Allowed Load Deficiency", kHeadLoss});
    pair(V(5, 0), "Heat Pump, Fluid-to-Air", "Entering Air", 11);
    kind(V(5, 0), "Heat Pump, Fluid-to-Air",
         {"Fan Speed", "Allowed Load Deficiency", "Allowed Airflow Deficiency", kHeadLoss});
    pair(V(7, 4), "Passive Chilled Beam", "Space Air", 13);
    r.push_back(Prefix(V(7, 4), kNone, "Passive Chilled Beam", "ID", 168));
    kind(V(7, 4), "Passive Chilled Beam", {kHeadLoss});
    pair(V(7, 4), "Unit Heater", "Entering Air", 15);
    kind(V(7, 4), "Unit Heater", {"Allowed Load Deficiency", "Allowed Airflow Deficiency", kHeadLoss});
    const struct {
        const char* section;
        int from;
        int prefix;
    } kWiring[] = {{"Wiring, Control, Analog", V(6, 0), 252},
                   {"Wiring, Control, Digital", V(6, 0), 253},
                   {"Wiring, Control, Network", V(6, 0), 254},
                   {"Wiring, Control, Power", V(7, 1), 255}};
    for (const auto& w : kWiring) {
        kind(w.from, w.section, {"Cost Data", "Cost Data, Allowance"});
        r.push_back(Prefix(w.from, kNone, w.section, "ID", w.prefix));
    }

    // Pipe tables, from the first version that kept them under today's names.
    const struct {
        EPipeService service;
        int from;
    } kPipes[] = {{EPipeService::Domestic, V(7, 3)},   {EPipeService::DWV, V(7, 3)},
                  {EPipeService::Hydronic, V(3, 2)},   {EPipeService::Refrigerant, V(8, 1)},
                  {EPipeService::Steam, V(3, 2)},      {EPipeService::VRF, V(8, 1)}};
    for (const auto& p : kPipes)
        r.push_back({p.from, kNone, EForm::PipeService, GetPipeServiceInfo(p.service).pszSection, nullptr, nullptr,
                     nullptr, static_cast<int>(p.service)});
    r.push_back(Prefix(V(3, 0), kNone, "Pipe, Hydronic", "ID", 171));
    r.push_back(Prefix(V(2, 0), V(3, 0), "Pipe", "ID", 171));
    r.push_back(Prefix(V(1, 1), V(2, 0), "Pipe", "Default ID", 171));

    // Identification prefixes.
    const struct {
        const char* section;
        int number;
    } kPlainKinds[] = {{"Air Handler", 1},  {"Air Separator", 2}, {"Cooling Tower", 56}, {"Cooling Tower Sump", 57},
                       {"Duct", 74},        {"Expansion Tank", 78}, {"Filter", 89},    {"Heat Source-Sink", 124},
                       {"Hood", 125},       {"Louver", 155},      {"Plenum", 175},      {"Space", 192}};
    for (const auto& k : kPlainKinds) {
        r.push_back(Prefix(V(2, 0), kNone, k.section, "ID", k.number));
        r.push_back(Prefix(V(1, 1), V(2, 0), k.section, "Default ID", k.number));
    }
    const struct {
        const char* section;
        int number;
        int from;
    } kIDKinds[] = {
        {"Areaway", 4, V(3, 1)},
        {"Automatic Pump Trap", 5, V(3, 0)},
        {"Blowdown Separator", 6, V(4, 0)},
        {"Boiler Feed", 9, V(3, 0)},
        {"Branch Unit, HR, VRF", 10, V(8, 1)},
        {"Branch Unit, Hydronic, Simultaneous Usage", 11, V(9, 6)},
        {"Branch Unit, Hydronic, Single Usage", 12, V(9, 6)},
        {"Chemical Feed", 13, V(2, 0)},
        {"Chiller, Air-Cooled, Heat Recovery", 15, V(7, 2)},
        {"Chiller, Water-Cooled, Heat Recovery", 17, V(7, 2)},
        {"Condensate Neutralizer", 47, V(6, 2)},
        {"Condensate Return", 49, V(3, 0)},
        {"Condensing Unit, Air-Cooled", 50, V(8, 1)},
        {"Condensing Unit, Water-Cooled", 51, V(8, 1)},
        {"Controller", 52, V(6, 0)},
        {"Control Accessory", 53, V(6, 3)},
        {"Control Panel", 54, V(6, 0)},
        {"Controls Communication Interface", 55, V(6, 3)},
        {"Deaerator", 69, V(3, 0)},
        {"Diffuser", 70, V(5, 6)},
        {"Diffuser, Displacement", 71, V(9, 2)},
        {"Domestic Water Source", 72, V(7, 3)},
        {"Dry Cooler", 73, V(3, 2)},
        {"Energy Recovery, Air-to-Air, Single", 76, V(9, 2)},
        {"Evaporative Cooler", 77, V(3, 2)},
        {"Flash Vessel", 98, V(3, 0)},
        {"Flowmeter, Hydronic", 101, V(6, 3)},
        {"Flowmeter, Steam", 102, V(5, 7)},
        {"Fluid Filter", 104, V(7, 2)},
        {"Furnace", 105, V(9, 1)},
        {"Glycol Feed", 106, V(6, 2)},
        {"Grille", 107, V(5, 6)},
        {"Header, Hydronic", 108, V(7, 7)},
        {"Heat Pump, Air/Fluid-to-Fluid", 113, V(9, 2)},
        {"Heat Pump, Air-to-Fluid", 114, V(7, 5)},
        {"Heat Pump, Air-to-Fluid, Heat Recovery", 115, V(7, 5)},
        {"Heat Pump, Air-to-Fluid, Simultaneous", 116, V(7, 5)},
        {"Heat Pump, Air-to-Refrigerant", 117, V(8, 1)},
        {"Heat Pump, Fluid-to-Fluid, Heat Recovery", 121, V(7, 5)},
        {"Heat Pump, Fluid-to-Fluid, Simultaneous", 122, V(7, 5)},
        {"Heat Pump, Fluid-to-Refrigerant", 123, V(8, 1)},
        {"Hydraulic Separator", 126, V(4, 4)},
        {"Imposed Fixtures", 127, V(7, 3)},
        {"Indicator, Air", 142, V(2, 0)},
        {"Indicator, Steam", 144, V(3, 0)},
        {"Indicator, Domestic", 145, V(8, 2)},
        {"Manifold, Hydronic", 158, V(7, 7)},
        {"Mixing Center", 159, V(8, 1)},
        {"Mixing Center, Indirect", 160, V(8, 1)},
        {"Mixing Valve, Domestic", 161, V(8, 1)},
        {"Outdoor Unit, Heat Pump, Air-to-Refrigerant, VRF", 162, V(8, 1)},
        {"Outdoor Unit, Heat Pump, Fluid-to-Refrigerant, VRF", 163, V(8, 1)},
        {"Outdoor Unit, Heat Recovery, Air-to-Refrigerant, VRF", 164, V(8, 1)},
        {"Outdoor Unit, Heat Recovery, Fluid-to-Refrigerant, VRF", 165, V(8, 1)},
        {"Passive Chilled Beam", 168, V(7, 4)},
        {"Pipe, Domestic", 169, V(7, 3)},
        {"Pipe, DWV", 170, V(7, 3)},
        {"Pipe, Refrigerant", 172, V(8, 1)},
        {"Pipe, Steam", 173, V(3, 0)},
        {"Pipe, VRF", 174, V(8, 1)},
        {"Pump, Condensate, Mechanical", 180, V(3, 0)},
        {"Radiant Mixing Block", 181, V(4, 0)},
        {"Register", 182, V(5, 6)},
        {"Rooftop Unit", 183, V(3, 1)},
        {"Sanitary Sewer", 184, V(7, 3)},
        {"Sensor, Air", 185, V(2, 0)},
        {"Sensor, Steam", 187, V(3, 0)},
        {"Sensor, Domestic", 188, V(8, 2)},
        {"Sensor, Miscellaneous", 189, V(7, 1)},
        {"Solar Collector", 190, V(5, 1)},
        {"Sound Trap", 191, V(4, 3)},
        {"Stack", 193, V(3, 1)},
        {"Steam Filter", 194, V(3, 1)},
        {"Steam Separator", 195, V(3, 0)},
        {"Steam Trap", 196, V(3, 0)},
        {"Storage Tank, Holding", 197, V(3, 2)},
        {"Storage Tank, Mixing", 198, V(4, 3)},
        {"Surge Tank", 202, V(3, 0)},
        {"Tank Heater, Indirect", 203, V(5, 4)},
        {"Terminal Unit, Fan Powered, DOA", 210, V(8, 1)},
        {"Test Port, Steam", 212, V(3, 0)},
        {"Test Port, Domestic", 213, V(8, 2)},
        {"Twin Tee", 214, V(2, 0)},
        {"Valve, Balancing", 222, V(2, 0)},
        {"Valve, Control, 3-Way", 228, V(2, 0)},
        {"Valve, Control, Airflow", 229, V(5, 0)},
        {"Valve, Control, Pressure Independent", 230, V(7, 9)},
        {"Valve, Mixing, 2-Way", 232, V(7, 7)},
        {"Valve, Mixing, 3-Way", 233, V(7, 7)},
        {"Valve, Mixing, 4-Way", 234, V(7, 8)},
        {"Valve, Multiple-Purpose", 235, V(2, 0)},
        {"Valve, Zone, 2-Way", 243, V(7, 7)},
        {"Valve, Zone, 3-Way", 244, V(7, 7)},
        {"Variable Speed Drive", 245, V(6, 3)},
        {"Vent Through Roof", 246, V(7, 3)},
        {"Water Heater", 247, V(7, 3)},
        {"Water Heater, Indirect", 248, V(7, 3)},
        {"Water Meter", 249, V(7, 3)},
        {"Water Softener", 250, V(7, 3)},
        {"Quadrel Block", 256, V(4, 0)},
        // Sections renamed over the versions.
        {"Condensate Receiver", 48, V(3, 1)},
        {"Energy Recovery, Air-to-Air, Dual", 75, V(9, 2)},
        {"Indicator, Hydronic", 143, V(4, 0)},
        {"Joint, Expansion, Duct", 148, V(8, 4)},
        {"Manifold, Domestic", 157, V(7, 7)},
        {"Sensor, Hydronic", 186, V(4, 0)},
        {"Test Port, Hydronic", 211, V(4, 0)},
        {"Water Heater-Boiler", 251, V(7, 6)},
        {"Vestra Mixing Block", 152, V(5, 2)},
    };
    for (const auto& k : kIDKinds)
        r.push_back(Prefix(k.from, kNone, k.section, "ID", k.number));
    const struct {
        const char* section;
        int number;
        int from;
        int to;
    } kOldSections[] = {
        {"Receiver", 48, V(3, 0), V(3, 1)},
        {"Energy Recovery, Air-to-Air", 75, V(3, 2), V(9, 2)},
        {"Indicator, Fluid", 143, V(2, 0), V(4, 0)},
        {"Joint, Duct", 148, V(2, 0), V(8, 4)},
        {"Manifold", 157, V(7, 3), V(7, 7)},
        {"Sensor, Fluid", 186, V(2, 0), V(4, 0)},
        {"Test Port, Fluid", 211, V(2, 0), V(4, 0)},
        {"Water Heater/Boiler", 251, V(7, 5), V(7, 6)},
    };
    for (const auto& k : kOldSections)
        r.push_back(Prefix(k.from, k.to, k.section, "ID", k.number));
    r.push_back(Prefix(V(6, 1), kNone, "Vestra Mixing Block", "ID, Heating Only", 153));
    r.push_back(Prefix(V(6, 1), kNone, "Vestra Mixing Block", "ID, Cooling Only", 154));

    // Boilers and chillers.
    r.push_back(Prefix(V(3, 0), kNone, "Boiler", "ID, Hydronic", 7));
    r.push_back(Prefix(V(3, 0), kNone, "Boiler", "ID, Steam", 8));
    r.push_back(Prefix(V(2, 0), V(3, 0), "Boiler", "ID", 7));
    r.push_back(Prefix(V(1, 1), V(2, 0), "Boiler", "Default ID", 7));
    r.push_back(Prefix(V(2, 0), kNone, "Chiller, Air-Cooled", "ID", 14));
    r.push_back(Prefix(V(2, 0), kNone, "Chiller, Water-Cooled", "ID", 16));
    r.push_back(Prefix(V(1, 1), V(2, 0), "Chiller", "Default ID, Air-cooled", 14));
    r.push_back(Prefix(V(1, 1), V(2, 0), "Chiller", "Default ID, Water-cooled", 16));

    // Coils.
    const char* const C = "Coil";
    r.push_back(Prefix(V(9, 2), kNone, C, "ID, Refrigerant, Recovery", 42));
    {
        const char* const kPackaged[] = {"ID, Packaged Condensing Unit",          "ID, Packaged Heat Pump, Reheat",
                                         "ID, Packaged Heat Pump, Heating/Cooling", "ID, Packaged Heat Pump, Heating",
                                         "ID, Packaged Heat Pump, Cooling",        "ID, Packaged Heat Pump, Other"};
        const char* const kDX[] = {"ID, DX",
                                   "ID, DX - Heat Pump, Reheat",
                                   "ID, DX - Heat Pump, Heating/Cooling",
                                   "ID, DX - Heat Pump, Heating",
                                   "ID, DX - Heat Pump, Cooling",
                                   "ID, DX - Heat Pump, Other"};
        for (int i = 0; i < 6; ++i) {
            r.push_back(Prefix(V(8, 1), kNone, C, kPackaged[i], 36 + i));
            r.push_back(Prefix(V(3, 1), V(8, 1), C, kDX[i], 36 + i));
        }
        const char* const kRefrigerant[] = {"ID, Refrigerant, Heating/Cooling", "ID, Refrigerant, Heating",
                                            "ID, Refrigerant, Cooling", "ID, Refrigerant, Other"};
        for (int i = 0; i < 4; ++i)
            r.push_back(Prefix(V(8, 1), kNone, C, kRefrigerant[i], 43 + i));
        const char* const kHydronic[] = {"ID, Hydronic, Recovery",        "ID, Hydronic, Reheat",
                                         "ID, Hydronic, Heating/Cooling", "ID, Hydronic, Heating",
                                         "ID, Hydronic, Cooling",         "ID, Hydronic, Other",
                                         "ID, Steam, Reheat",             "ID, Steam, Heating",
                                         "ID, Steam, Other"};
        for (int i = 0; i < 9; ++i)
            r.push_back(Prefix(V(3, 0), kNone, C, kHydronic[i], 18 + i));
        const char* const kPlain[] = {"ID, Recovery", "ID, Reheat", "ID, Heating/Cooling",
                                      "ID, Heating",  "ID, Cooling", "ID, Other"};
        const char* const kDefault[] = {"Default ID, Recovery", "Default ID, Reheat", "Default ID, Heating/Cooling",
                                        "Default ID, Heating",  "Default ID, Cooling", "Default ID, Other"};
        for (int i = 0; i < 6; ++i) {
            r.push_back(Prefix(V(2, 0), V(3, 0), C, kPlain[i], 18 + i));
            r.push_back(Prefix(V(1, 1), V(2, 0), C, kDefault[i], 18 + i));
        }
        const char* const kFired[] = {"ID, Electric, Reheat",    "ID, Electric, Heating",    "ID, Electric, Other",
                                      "ID, Propane, Reheat",     "ID, Propane, Heating",     "ID, Propane, Other",
                                      "ID, Natural Gas, Reheat", "ID, Natural Gas, Heating", "ID, Natural Gas, Other"};
        for (int i = 0; i < 9; ++i)
            r.push_back(Prefix(V(3, 1), kNone, C, kFired[i], 27 + i));
    }
    r.push_back({kAny, V(6, 0), EForm::CoilPrefixC, C, nullptr});

    // Dampers and fans.
    {
        const char* const kAir[] = {"Outside Air", "Supply Air", "Return Air", "Return/Relief Air",
                                    "Relief Air",  "Exhaust Air", "Other Air"};
        const int kDamper[] = {58, 59, 60, 61, 62, 63, 65};
        const int kFan[] = {79, 80, 81, 82, 83, 84, 86};
        for (int i = 0; i < 7; ++i) {
            const char* id = Keep(std::string("ID, ") + kAir[i]);
            const char* old = Keep(std::string("Default ID, ") + kAir[i]);
            r.push_back(Prefix(V(2, 0), kNone, "Damper", id, kDamper[i]));
            r.push_back(Prefix(V(1, 1), V(2, 0), "Damper", old, kDamper[i]));
            r.push_back(Prefix(V(2, 0), kNone, "Fan", id, kFan[i]));
            r.push_back(Prefix(V(1, 1), V(2, 0), "Fan", old, kFan[i]));
        }
        r.push_back(Prefix(V(7, 0), kNone, "Damper", "ID, Transfer Air", 64));
        r.push_back(Prefix(V(7, 0), kNone, "Fan", "ID, Transfer Air", 85));
    }
    r.push_back(Prefix(V(3, 1), kNone, "Damper, Fire", "ID", 66));
    r.push_back(Prefix(V(3, 1), kNone, "Damper, Fire/Smoke", "ID", 67));
    r.push_back(Prefix(V(3, 1), kNone, "Damper, Smoke", "ID", 68));
    r.push_back(Prefix(V(2, 0), V(3, 1), "Damper, Fire/Smoke", "ID, Fire", 66));
    r.push_back(Prefix(V(2, 0), V(3, 1), "Damper, Fire/Smoke", "ID, Fire/Smoke", 67));
    r.push_back(Prefix(V(2, 0), V(3, 1), "Damper, Fire/Smoke", "ID, Smoke", 68));

    // Unit and group prefixes.
    for (const auto& [section, number] : {std::pair{"Fan Coil", 87}, std::pair{"Unit Heater", 215}}) {
        AddGroupPrefixes(r, V(4, 2), kNone, section, "ID", "ID, Group", number);
        AddGroupPrefixes(r, V(3, 0), V(4, 2), section, "ID, Hydronic", "ID, Group, Hydronic", number);
        AddGroupPrefixes(r, V(2, 0), V(3, 0), section, "ID", "ID, Group", number);
        AddGroupPrefixes(r, V(1, 1), V(2, 0), section, "Default ID", "Default ID, Group", number);
    }
    for (const auto& [section, oldSection, number] :
         {std::tuple{"Finned Radiator", "Finned Radiation", 90}, std::tuple{"Panel Radiator", "Panel Radiation", 166}}) {
        AddGroupPrefixes(r, V(4, 2), kNone, section, "ID", "ID, Group", number);
        AddGroupPrefixes(r, V(4, 0), V(4, 2), section, "ID, Hydronic", "ID, Group, Hydronic", number);
        AddGroupPrefixes(r, V(3, 0), V(4, 0), oldSection, "ID, Hydronic", "ID, Group, Hydronic", number);
        AddGroupPrefixes(r, V(2, 0), V(3, 0), oldSection, "ID", "ID, Group", number);
        AddGroupPrefixes(r, V(1, 1), V(2, 0), oldSection, "Default ID", "Default ID, Group", number);
    }
    AddGroupPrefixes(r, V(2, 0), kNone, "Heat Pump, Fluid-to-Air", "ID", "ID, Group", 118);
    AddGroupPrefixes(r, V(1, 1), V(2, 0), "Heat Pump, Fluid-to-Air", "Default ID", "Default ID, Group", 118);
    AddGroupPrefixes(r, V(8, 1), kNone, "Indoor Unit, VRF", "ID", "ID, Group", 146);
    AddGroupPrefixes(r, V(5, 1), kNone, "Terminal Unit, Dual Duct", "ID", "ID, Group", 206);
    AddGroupPrefixes(r, V(5, 1), kNone, "Terminal Unit, Fan Powered", "ID", "ID, Group", 208);
    AddGroupPrefixes(r, V(5, 1), kNone, "Terminal Unit, Single Duct", "ID", "ID, Group", 204);
    AddGroupPrefixes(r, V(4, 2), V(5, 1), "Terminal Box", "ID", "ID, Group", 204);
    AddGroupPrefixes(r, V(3, 0), V(4, 2), "Terminal Box", "ID, Hydronic", "ID, Group, Hydronic", 204);
    AddGroupPrefixes(r, V(2, 0), V(3, 0), "Terminal Box", "ID", "ID, Group", 204);
    AddGroupPrefixes(r, V(1, 1), V(2, 0), "Terminal Box", "Default ID", "Default ID, Group", 204);

    // Heat exchangers and fluid-to-fluid heat pumps.
    r.push_back(Prefix(V(3, 0), kNone, "Heat Exchanger", "ID, Hydronic-to-Hydronic", 109));
    r.push_back(Prefix(V(3, 0), kNone, "Heat Exchanger", "ID, Hydronic-to-Steam", 111));
    r.push_back(Prefix(V(3, 0), kNone, "Heat Exchanger", "ID, Steam-to-Hydronic", 110));
    r.push_back(Prefix(V(3, 0), kNone, "Heat Exchanger", "ID, Steam-to-Steam", 112));
    r.push_back(Prefix(V(2, 0), V(3, 0), "Heat Exchanger", "ID", 109));
    r.push_back(Prefix(V(1, 1), V(2, 0), "Heat Exchanger", "Default ID", 109));
    r.push_back(Prefix(V(2, 0), kNone, "Heat Pump, Fluid-to-Fluid", "ID", 120));
    r.push_back(Prefix(V(1, 1), V(2, 0), "Heat Pump, Fluid-to-Fluid", "Default ID", 120));

    // Imposed loads.
    {
        const char* const I = "Imposed Load";
        const char* const kRefrigerant[] = {"ID, Refrigerant, Heating/Cooling", "ID, Refrigerant, Heating",
                                            "ID, Refrigerant, Cooling",         "ID, Refrigerant, Other",
                                            "ID, VRF, Heating/Cooling",         "ID, VRF, Heating",
                                            "ID, VRF, Cooling",                 "ID, VRF, Other"};
        for (int i = 0; i < 8; ++i)
            r.push_back(Prefix(V(8, 1), kNone, I, kRefrigerant[i], 134 + i));
        const char* const kHydronic[] = {"ID, Hydronic, Heating/Cooling", "ID, Hydronic, Heating",
                                         "ID, Hydronic, Cooling",         "ID, Hydronic, Other",
                                         "ID, Steam, Heating",            "ID, Steam, Other"};
        for (int i = 0; i < 6; ++i)
            r.push_back(Prefix(V(3, 0), kNone, I, kHydronic[i], 128 + i));
        const char* const kPlain[] = {"ID, Heating/Cooling", "ID, Heating", "ID, Cooling", "ID, Other"};
        for (int i = 0; i < 4; ++i)
            r.push_back(Prefix(V(2, 0), V(3, 0), I, kPlain[i], 128 + i));
        r.push_back(Prefix(V(1, 1), V(2, 0), I, "Default ID, Heating", 129));
        r.push_back(Prefix(V(1, 1), V(2, 0), I, "Default ID, Cooling", 130));
        r.push_back(Prefix(V(1, 2), V(2, 0), I, "Default ID, Heating/Cooling", 128));
        r.push_back(Prefix(V(1, 2), V(2, 0), I, "Default ID, Other", 131));
    }

    // Pipe fittings and expansion joints.
    {
        const char* const kServices[] = {"ID, Hydronic", "ID, Steam", "ID, Domestic", "ID, DWV", "ID, Refrigerant",
                                         "ID, VRF"};
        for (int i = 0; i < 6; ++i)
            r.push_back(Prefix(V(8, 4), kNone, "Fitting, Pipe", kServices[i], 92 + i));
    }
    r.push_back(Prefix(V(8, 4), kNone, "Joint, Expansion, Pipe", "ID, Domestic", 151));
    r.push_back(Prefix(V(8, 2), V(8, 4), "Joint, Pipe, Expansion", "ID, Domestic", 151));
    r.push_back(Prefix(V(8, 4), kNone, "Joint, Expansion, Pipe", "ID, Hydronic", 149));
    r.push_back(Prefix(V(8, 4), kNone, "Joint, Expansion, Pipe", "ID, Steam", 150));
    r.push_back(Prefix(V(3, 0), kNone, "Joint, Pipe, Expansion", "ID, Hydronic", 149));
    r.push_back(Prefix(V(3, 0), kNone, "Joint, Pipe, Expansion", "ID, Steam", 150));
    r.push_back(Prefix(V(2, 0), V(3, 0), "Joint, Pipe, Expansion", "ID", 149));

    // Pumps and strainers.
    r.push_back(Prefix(V(2, 0), kNone, "Pump", "ID", 176));
    r.push_back(Prefix(V(2, 0), kNone, "Pump", "ID, Pairvane", 177));
    r.push_back(Prefix(V(2, 0), kNone, "Pump", "ID, Pairvane (heating season only)", 178));
    r.push_back(Prefix(V(2, 0), kNone, "Pump", "ID, Pairvane (cooling season only)", 179));
    r.push_back(Prefix(V(1, 1), V(2, 0), "Pump", "Default ID", 176));
    r.push_back(Prefix(V(1, 3), V(2, 0), "Pump", "Default ID, Pairvane", 177));
    r.push_back(Prefix(V(1, 3), V(2, 0), "Pump", "Default ID, Pairvane (heating season only)", 178));
    r.push_back(Prefix(V(1, 3), V(2, 0), "Pump", "Default ID, Pairvane (cooling season only)", 179));
    r.push_back(Prefix(V(8, 2), kNone, "Strainer", "ID, Domestic", 201));
    r.push_back(Prefix(V(3, 0), kNone, "Strainer", "ID, Hydronic", 199));
    r.push_back(Prefix(V(3, 0), kNone, "Strainer", "ID, Steam", 200));
    r.push_back(Prefix(V(2, 0), V(3, 0), "Strainer", "ID", 199));

    // Valves.
    r.push_back(Prefix(V(9, 0), kNone, "Valve, Manual", "ID, Hydronic", 217));
    r.push_back(Prefix(V(9, 0), kNone, "Valve, Manual", "ID, Steam", 218));
    r.push_back(Prefix(V(9, 0), kNone, "Valve, Manual", "ID, Domestic", 219));
    r.push_back(Prefix(V(7, 3), V(9, 0), "Valve", "ID, Domestic", 219));
    r.push_back(Prefix(V(3, 0), V(9, 0), "Valve", "ID, Hydronic", 217));
    r.push_back(Prefix(V(3, 0), V(9, 0), "Valve", "ID, Steam", 218));
    r.push_back(Prefix(V(2, 0), V(3, 0), "Valve", "ID", 217));
    r.push_back(Prefix(V(8, 2), kNone, "Valve, Backflow Preventer", "ID, Hydronic", 220));
    r.push_back(Prefix(V(8, 2), kNone, "Valve, Backflow Preventer", "ID, Domestic", 221));
    r.push_back(Prefix(V(2, 0), V(8, 2), "Valve, Backflow Preventer", "ID", 221));
    const struct {
        const char* section;
        int hydronic;
        int steam;
        int domestic;  // 0: none
        int domesticFrom;
    } kServiceValves[] = {{"Valve, Check", 223, 224, 225, V(8, 2)},
                          {"Valve, Control, 2-Way", 226, 227, 0, 0},
                          {"Valve, Pressure-Reducing", 236, 237, 238, V(7, 3)},
                          {"Valve, Relief", 239, 240, 241, V(8, 2)}};
    for (const auto& v : kServiceValves) {
        if (v.domestic)
            r.push_back(Prefix(v.domesticFrom, kNone, v.section, "ID, Domestic", v.domestic));
        r.push_back(Prefix(V(3, 0), kNone, v.section, "ID, Hydronic", v.hydronic));
        r.push_back(Prefix(V(3, 0), kNone, v.section, "ID, Steam", v.steam));
        r.push_back(Prefix(V(2, 0), V(3, 0), v.section, "ID", v.hydronic));
    }
    return r;
}

const std::vector<SRule>& Rules()
{
    static const std::vector<SRule> rules = BuildRules();
    return rules;
}

// Comma-separated decimal fields of an earlier form; false unless there are
// exactly n and each is a whole number.
bool ParseFields(const CString& text, size_t n, std::vector<double>& out)
{
    out.clear();
    std::string_view rest = text.str();
    while (true) {
        const size_t comma = rest.find(',');
        double v = 0.0;
        if (!StoredForm::ParseNumber(rest.substr(0, comma), v))
            return false;
        out.push_back(v);
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return out.size() == n;
}

class CLegacyReader {
public:
    CLegacyReader(ISettingsStore& store, int version, CProgramDefaults& defaults)
        : m_Store(store), m_nVersion(version), m_D(defaults)
    {
    }

    bool Run()
    {
        for (const SRule& rule : Rules())
            if (m_nVersion >= rule.nFrom && (rule.nTo == kNone || m_nVersion < rule.nTo))
                Apply(rule);
        return m_bAllRead;
    }

private:
    // The text of a present, non-empty value; clears the flag otherwise.
    bool Get(const char* section, const char* entry, CString& text)
    {
        if (m_Store.GetString(section, entry, text) && !text.IsEmpty())
            return true;
        m_bAllRead = false;
        return false;
    }
    bool Fields(const SRule& rule, size_t n, std::vector<double>& out)
    {
        CString text;
        if (!Get(rule.pszSection, rule.pszEntry, text))
            return false;
        if (ParseFields(text, n, out))
            return true;
        m_bAllRead = false;
        return false;
    }
    bool Integer(const char* section, const char* entry, int& value)
    {
        CString text;
        long long v = 0;
        if (!Get(section, entry, text))
            return false;
        if (!StoredForm::ParseInteger(text.str(), INT32_MIN, INT32_MAX, v)) {
            m_bAllRead = false;
            return false;
        }
        value = static_cast<int>(v);
        return true;
    }
    bool Flag(const char* section, const char* entry, bool& value)
    {
        int stored = 2;
        if (m_Store.GetInt(section, entry, stored) && (stored == 0 || stored == 1)) {
            value = stored == 1;
            return true;
        }
        m_bAllRead = false;
        return false;
    }
    double& Option(int index) { return m_D.m_Project.Option(index); }

    void Apply(const SRule& rule)
    {
        using namespace ProjectOptionDefaults;
        CProjectDefaults& p = m_D.m_Project;
        std::vector<double> f;
        switch (rule.eForm) {
        case EForm::Current:
            p.ReadOneFrom(m_Store, rule.pszToSection ? rule.pszToSection : rule.pszSection,
                          rule.pszToEntry ? rule.pszToEntry : rule.pszEntry, rule.pszSection, rule.pszEntry,
                          &m_bAllRead);
            break;
        case EForm::ArrowSegment:
            p.ReadOneFrom(m_Store, rule.pszSection, rule.pszEntry, nullptr, nullptr, &m_bAllRead);
            // Earlier versions stored a segment too long for small drawings.
            Option(ConnectorArrowMinimumSegment) = 0.25;
            break;
        case EForm::PageSizeHundredths:
            if (Fields(rule, 2, f))
                p.m_PageSize = CSizeD(f[0] / 100.0, f[1] / 100.0);
            break;
        case EForm::MarginsHundredths:
            if (Fields(rule, 4, f))
                p.m_PageMargins = CRectD(f[0] / 100.0, f[1] / 100.0, f[2] / 100.0, f[3] / 100.0);
            break;
        case EForm::InvertedFlag: {
            bool b = false;
            if (Flag(rule.pszSection, rule.pszEntry, b))
                Option(UseASHRAEWeatherData) = b ? 0.0 : 1.0;
            break;
        }
        case EForm::AirDistribution:
            if (Fields(rule, 2, f) && f[0] >= 0 && f[0] <= 255 && f[1] >= 0 && f[1] <= 255) {
                Option(AirDistributionHeating) = static_cast<BYTE>(f[0]);
                Option(AirDistributionCooling) = static_cast<BYTE>(f[1]);
            }
            break;
        case EForm::OutsideAir:
            if (Fields(rule, 4, f)) {
                p.WeatherWinter() = CPsychrometricData(f[0], CPsychrometricData::kRelativeHumidity, f[1]);
                p.WeatherSummer() = CPsychrometricData(f[2], CPsychrometricData::kWetBulb, f[3]);
            }
            break;
        case EForm::AirStatePair:
            if (Fields(rule, 4, f)) {
                const auto rows = ProjectDefaultTables::AirStates();
                for (int k = 0; k < 2; ++k) {
                    const size_t i = static_cast<size_t>(rule.n + k);
                    const int given = rows[i].bRelativeHumidity ? CPsychrometricData::kRelativeHumidity
                                                                : CPsychrometricData::kWetBulb;
                    p.m_AirStates[i] = CPsychrometricData(f[2 * k], given, f[2 * k + 1]);
                }
            }
            break;
        case EForm::Coordination:
            Coordination();
            break;
        case EForm::PipeService: {
            // Materials and connection types were added over the versions, so
            // an earlier set always lacks some of them; its present values
            // are taken without making the version incomplete.
            bool bIgnored = true;
            m_D.m_PipeMaterials.Service(static_cast<EPipeService>(rule.n)).ReadWrite(m_Store, false, &bIgnored);
            break;
        }
        case EForm::Prefix: {
            CString text;
            if (Get(rule.pszSection, rule.pszEntry, text))
                m_D.m_Prefixes.SetPrefix(static_cast<short>(rule.n), text);
            break;
        }
        case EForm::CoilPrefixC:
            // Before 6.0 "C" stood for the other coils; it names the controllers now.
            for (short n : {23, 26, 29, 32, 35, 41})
                if (m_D.m_Prefixes.GetPrefix(n) == "C")
                    m_D.m_Prefixes.SetPrefix(n, "OC");
            break;
        case EForm::HydronicCallout: {
            const auto texts = ProjectDefaultTables::Texts();
            const int first = ProjectDefaultTables::kFirstHydronicCallout + 2 * (rule.n - 1);
            for (int k = 0; k < 2; ++k) {
                const STextDefaultRow& row = texts[static_cast<size_t>(first + k)];
                p.ReadOneFrom(m_Store, row.pszSection, row.pszEntry, nullptr, nullptr, &m_bAllRead);
            }
            break;
        }
        case EForm::AllPresentAgain:
            m_bAllRead = true;
            break;
        }
    }

    void Coordination()
    {
        CMyArray<BYTE, BYTE>& list = m_D.m_Project.m_CoordinationEnable;
        list.RemoveAll();
        if (m_nVersion >= V(3, 2)) {
            for (int t = 0; t <= 12; ++t) {
                char enableName[48], formatName[48];
                std::snprintf(enableName, sizeof enableName, "Coordination, Enable %d", t);
                std::snprintf(formatName, sizeof formatName, "Coordination, Format %d", t);
                int enable = 0, format = 0;
                const bool bEnable = Integer(P, enableName, enable);
                const bool bFormat = Integer(P, formatName, format);
                if (bEnable && bFormat)
                    ConvertLegacyCoordinationSetting(list, t, enable, format);
            }
        } else if (m_nVersion >= V(2, 0)) {
            int v = 0;
            if (Integer(P, "Coordination Format, Schematic, Project", v) && v == 1)
                list.Add(0);
            if (Integer(P, "Coordination Format, Schedule, Equipment", v)) {
                if (v == 1)
                    list.Add(2);
                else if (v == 5 || v == 6) {
                    list.Add(2);
                    list.Add(1);
                } else if (v == 2 || v == 3)
                    list.Add(1);
            }
            if (Integer(P, "Coordination Format, Report, Detailed", v) && v == 4)
                list.Add(3);
        } else if (m_nVersion >= V(1, 2)) {
            bool b = false;
            if (Flag(P, "Schedule, Create", b) && b)
                list.Add(1);
            if (Flag(P, "Schedule, AutoCAD Format", b) && b)
                list.Add(2);
            Flag(P, "Schedule, Quattro Pro Format", b);  // no longer offered
        }
    }

    ISettingsStore& m_Store;
    int m_nVersion;
    CProgramDefaults& m_D;
    bool m_bAllRead = true;
};

}  // namespace

std::vector<std::string> LegacyProjectDefaults::UnknownTargets()
{
    std::vector<std::string> unknown;
    CMemorySettingsStore empty;
    CProjectDefaults d;
    bool bAllRead = true;
    for (const SRule& rule : Rules()) {
        if (rule.eForm != EForm::Current && rule.eForm != EForm::ArrowSegment)
            continue;
        const char* section = rule.pszToSection ? rule.pszToSection : rule.pszSection;
        const char* entry = rule.pszToEntry ? rule.pszToEntry : rule.pszEntry;
        if (!d.ReadOneFrom(empty, section, entry, nullptr, nullptr, &bAllRead))
            unknown.push_back(std::string(section) + "|" + entry);
    }
    return unknown;
}

bool ReadLegacyProjectDefaults(ISettingsStore& store, int nMajor, int nMinor, CProgramDefaults& defaults)
{
    return CLegacyReader(store, V(nMajor, nMinor), defaults).Run();
}

void ConvertLegacyCoordinationSetting(CMyArray<BYTE, BYTE>& list, int nOldType, int nEnable, int nFormat)
{
    if (nEnable != 1)
        return;
    // Old export types that stood for one export, and those that stood for a
    // pair chosen by their format: 0 the first, 1 and 2 the second, 4 and 5 both.
    struct SOldType {
        int nType;
        int nFirst;
        int nSecond;  // -1: a single export
    };
    static constexpr SOldType kTypes[] = {{0, 0, -1},  {2, 3, -1},  {5, 15, -1}, {8, 12, -1}, {9, 18, -1},
                                          {10, 16, -1}, {11, 17, -1}, {1, 2, 1},   {3, 5, 4},   {4, 7, 6},
                                          {6, 9, 8},   {7, 11, 10}, {12, 14, 13}};
    for (const SOldType& t : kTypes) {
        if (t.nType != nOldType)
            continue;
        const bool bFirst = t.nSecond < 0 || nFormat == 0 || nFormat == 4 || nFormat == 5;
        const bool bSecond = t.nSecond >= 0 && (nFormat == 1 || nFormat == 2 || nFormat == 4 || nFormat == 5);
        if (bFirst)
            list.AddUnique(static_cast<BYTE>(t.nFirst));
        if (bSecond)
            list.AddUnique(static_cast<BYTE>(t.nSecond));
        return;
    }
}
