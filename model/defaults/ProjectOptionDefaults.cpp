#include "model/defaults/ProjectOptionDefaults.h"

namespace ProjectOptionDefaults {

namespace {

using K = SOptionDefaultRow;
constexpr const char* P = "Project";

// clang-format off
constexpr SOptionDefaultRow kRows[Count] = {
    {P, "Connector Arrows, Show", K::Flag, 1},
    {P, "Kavo Twin Tee", K::Flag, 1},
    {P, "Coordination, Both Units of Measure", K::Flag, 0},
    {P, "Motor Cycles 50 Hz", K::Flag, 0},
    {P, "Metric Units", K::Flag, 0},
    {P, "Kavo Pairvane Design", K::Flag, 0},
    {P, "Manual Recalculation", K::Flag, 0},
    {P, "Paths Relative", K::Flag, 1},
    {P, "Hydronic, Use Actual Head Loss (Component)", K::Flag, 0},
    {P, "Hydronic, Use Actual Head Loss (Pipe)", K::Flag, 0},
    {P, "Air, Use Actual Static Pressure (Component)", K::Flag, 0},
    {P, "Air, Use Actual Static Pressure (Duct)", K::Flag, 0},
    {P, "Steam, Use Actual Pressure Drop (Component)", K::Flag, 0},
    {P, "Steam, Use Actual Pressure Drop (Pipe)", K::Flag, 0},
    {P, "Coordination, Disable All", K::Flag, 0},
    {P, "Steam, Ignore Steam Trap Pressure Drop For Sizing", K::Flag, 1},
    {P, "Air, Exhaust Data In Space", K::Flag, 1},
    {P, "Metric Units, SI", K::Flag, 0},
    {P, "Hydronic, Disable Fluid Head Factor", K::Flag, 1},
    {P, "Steam, Automatically Size Drip Traps", K::Flag, 1},
    {P, "Coordination, Export Files Read/Write", K::Flag, 1},
    {P, "Air, Calculate Terminal Fan External Static Pressure", K::Flag, 1},
    {P, "Air, Ignore Negative Latent Loads In Coils", K::Flag, 1},
    {P, "Hydronic, Valve, Balancing, Use Head Loss And Pipe Size For Selection", K::Flag, 0},
    {P, "Hydronic, Pump, Ignore Flow And Head Loss Differential For Selection", K::Flag, 0},
    {P, "Air, Calculate Terminal Downstream Static Pressure", K::Flag, 1},
    {P, "Kavo Vestra Design", K::Flag, 0},

    {P, "Domestic, Use Actual Pressure Drop (Component)", K::Flag, 0},
    {P, "Domestic, Use Actual Pressure Drop (Pipe)", K::Flag, 0},
    {P, "Air, Use Max Ventilation For All Scenarios", K::Flag, 1},

    {P, "Display Grid, Schematic", K::Flag, 1},
    {P, "Show Annotation Colors", K::Flag, 1},
    {P, "Annotation Color, Heating", K::Colour, 255},
    {P, "Annotation Color, Cooling", K::Colour, 16711680},
    {P, "Annotation Color, Heating/Cooling", K::Colour, 8388736},
    {P, "Connector Arrows, Minimum Line Segment", K::Real, 0.25},
    {P, "Connector Arrows, Spacing", K::Real, 2},
    {P, "Multiple Wiring Indicators, Show", K::Flag, 1},
    {P, "Multiple Wiring Indicators, Minimum Line Segment", K::Real, 0.5},
    {P, "Multiple Wiring Indicators, Spacing", K::Real, 4},
    {P, "Display Type As Device Relative", K::Flag, 0},
    {P, "Display Controls Wiring As Reference", K::Flag, 0},
    {P, "Display ID In Controls Reference", K::Flag, 1},
    {P, "Coordination, Export DXF Schedules As Separate Sheets/Pages", K::Flag, 0},

    {P, "Motor, Large, Minimum Size", K::Real, 0.75},
    {P, "Air, Distribution, Heating", K::Byte, 2},
    {P, "Air, Distribution, Cooling", K::Byte, 0},
    {P, "Domestic, Hunter Curve System Type", K::Byte, 3},
    {P, "DWV, Slope, Drainage", K::Byte, 1},
    {P, "Hydronic, Callouts, Show Automatic", K::Flag, 1},
    {P, "Hydronic, Callouts, Minimum Line Segment", K::Real, 2},
    {P, "Hydronic, Callouts, Spacing", K::Real, 4},
    {P, "Heating Value, Natural Gas", K::Real, 850},
    {P, "Heating Value, Propane", K::Real, 2000},
    {P, "Refrigerant, Callouts, Show Automatic", K::Flag, 1},
    {P, "Refrigerant, Callouts, Minimum Line Segment", K::Real, 2},
    {P, "Refrigerant, Callouts, Spacing", K::Real, 4},
    {P, "Steam, Warm-Up Time", K::Real, 60},
    {P, "VRF, Callouts, Show Automatic", K::Flag, 1},
    {P, "VRF, Callouts, Minimum Line Segment", K::Real, 2},
    {P, "VRF, Callouts, Spacing", K::Real, 4},
    {P, "Revit Consolidate Related Components", K::Flag, 1},

    {P, "Use ASHRAE Weather Data", K::Flag, 1},
    {P, "Weather Data, Winter, Mean Ground Temperature", K::Real, 50},
    {P, "Weather Data, Summer, Mean Daily Range", K::Real, 20},
    {P, "Weather Data, Economizer, Mean Daily Range", K::Real, 20},
    {P, "Altitude", K::Real, 1000},
    {P, "Latitude", K::Real, 40},
    {P, "Latitude North", K::Flag, 1},
    {P, "Longitude", K::Real, 111},
    {P, "Longitude East", K::Flag, 0},

    {P, "Printer, Page Orientation", K::Integer, 2},
    {P, "Printer, Paper Size Number", K::Integer, 0},

    {"Active Chilled Beam", "Ignore Design Head Loss For Selection", K::Flag, 0},
    {"Duct", "Cost Data, Allowance", K::Real, 0.1},
    {"Fan Coil", "Fan Speed", K::Byte, 2},
    {"Fan Coil", "Allowed Load Deficiency", K::Real, 0.1},
    {"Fan Coil", "Allowed Airflow Deficiency", K::Real, 0.1},
    {"Fan Coil", "Ignore Design Head Loss For Selection", K::Flag, 0},
    {"Finned Radiator", "Allowed Load Deficiency", K::Real, 0.1},
    {"Finned Radiator", "Ignore Design Head Loss For Selection", K::Flag, 0},
    {"Heat Pump, Fluid-to-Air", "Fan Speed", K::Byte, 2},
    {"Heat Pump, Fluid-to-Air", "Allowed Load Deficiency", K::Real, 0.1},
    {"Heat Pump, Fluid-to-Air", "Allowed Airflow Deficiency", K::Real, 0.1},
    {"Heat Pump, Fluid-to-Air", "Ignore Design Head Loss For Selection", K::Flag, 0},
    {"Passive Chilled Beam", "Ignore Design Head Loss For Selection", K::Flag, 0},
    {"Unit Heater", "Allowed Load Deficiency", K::Real, 0.1},
    {"Unit Heater", "Allowed Airflow Deficiency", K::Real, 0.25},
    {"Unit Heater", "Ignore Design Head Loss For Selection", K::Flag, 0},
    {"Wiring, Control, Analog", "Cost Data, Allowance", K::Real, 0.05},
    {"Wiring, Control, Digital", "Cost Data, Allowance", K::Real, 0.05},
    {"Wiring, Control, Network", "Cost Data, Allowance", K::Real, 0.05},
    {"Wiring, Control, Power", "Cost Data, Allowance", K::Real, 0.05},

    {nullptr, "Display Grid, Floor Plan", K::Flag, 1},
    {nullptr, "Snap To Grid, Floor Plan", K::Flag, 1},
    {nullptr, "Grid Spacing, Schematic", K::Real, 0.5},
    {nullptr, "Grid Divisions, Schematic", K::Integer, 5},
    {nullptr, "Scaling, Floor Plan", K::Real, 1.0 / 48.0},
    {nullptr, "Guide, Vertical Start", K::Real, 0.75},
    {nullptr, "Guide, Horizontal Start", K::Real, 0.75},
    {nullptr, "Guide, Horizontal Spacing", K::Real, 7.5},
    {nullptr, "Levels Above", K::Integer, 0},
    {nullptr, "Levels Below", K::Integer, 0},
};
// clang-format on

}  // namespace

std::span<const SOptionDefaultRow> Rows() { return kRows; }

}  // namespace ProjectOptionDefaults
