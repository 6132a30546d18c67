#include "model/defaults/ProjectDefaultTables.h"

#include <array>
#include <string>
#include <vector>

namespace ProjectDefaultTables {

namespace {

// Hydronic callouts: equipment part of the entry, supply label, return label.
// The first four rows are single defaults; the other 35 rows form the array.
struct SCalloutRow {
    const char* pszEquipment;
    const char* pszSupply;
    const char* pszReturn;
};
const SCalloutRow kHydronicCallouts[] = {
    {"Boiler", "HWS", "HWR"},
    {"Chiller, Air-Cooled", "CHWS", "CHWR"},
    {"Chiller, Air-Cooled, Heat Rec, Evaporator", "CHWS", "CHWR"},
    {"Chiller, Air-Cooled, Heat Rec, Heat Rec", "HWS", "HWR"},
    {"Chiller, Water-Cooled, Evaporator", "CHWS", "CHWR"},
    {"Chiller, Water-Cooled, Heat Rec, Evaporator", "CHWS", "CHWR"},
    {"Chiller, Water-Cooled, Heat Rec, Heat Rec", "HWS", "HWR"},
    {"Coil, Recovery, Heating", "HWS", "HWR"},
    {"Coil, Recovery, Cooling", "CWS", "CWR"},
    {"Cooling Tower", "CWS", "CWR"},
    {"Dry Cooler", "CWS", "CWR"},
    {"Heat Exchanger, Transfer, Heating", "HWS", "HWR"},
    {"Heat Exchanger, Transfer, Cooling", "CWS", "CWR"},
    {"Heat Pump, Air/Fluid-to-Fluid, Transfer, Heating", "HWS", "HWR"},
    {"Heat Pump, Air/Fluid-to-Fluid, Transfer, Cooling", "CWS", "CWR"},
    {"Heat Pump, Air-to-Fluid, Heating", "HWS", "HWR"},
    {"Heat Pump, Air-to-Fluid, Cooling", "CWS", "CWR"},
    {"Heat Pump, Air-to-Fluid, Heat Rec, Transfer, Heating", "HWS", "HWR"},
    {"Heat Pump, Air-to-Fluid, Heat Rec, Transfer, Cooling", "CWS", "CWR"},
    {"Heat Pump, Air-to-Fluid, Heat Rec, Heat Rec", "HWS", "HWR"},
    {"Heat Pump, Air-to-Fluid, Simultaneous, Transfer 1, Heating", "HWS", "HWR"},
    {"Heat Pump, Air-to-Fluid, Simultaneous, Transfer 1, Cooling", "CWS", "CWR"},
    {"Heat Pump, Air-to-Fluid, Simultaneous, Transfer 2", "HWS", "HWR"},
    {"Heat Pump, Fluid-to-Fluid, Transfer, Heating", "HWS", "HWR"},
    {"Heat Pump, Fluid-to-Fluid, Transfer, Cooling", "CWS", "CWR"},
    {"Heat Pump, Fluid-to-Fluid, Heat Rec, Transfer, Heating", "HWS", "HWR"},
    {"Heat Pump, Fluid-to-Fluid, Heat Rec, Transfer, Cooling", "CWS", "CWR"},
    {"Heat Pump, Fluid-to-Fluid, Heat Rec, Heat Rec", "HWS", "HWR"},
    {"Heat Pump, Fluid-to-Fluid, Simultaneous, Transfer 1, Heating", "HWS", "HWR"},
    {"Heat Pump, Fluid-to-Fluid, Simultaneous, Transfer 1, Cooling", "CWS", "CWR"},
    {"Heat Pump, Fluid-to-Fluid, Simultaneous, Transfer 2", "HWS", "HWR"},
    {"Heat Source-Sink, Heating", "HWS", "HWR"},
    {"Heat Source-Sink, Cooling", "CWS", "CWR"},
    {"Solar Collector", "HWS", "HWR"},
    {"Storage Tank, Mixing, Transfer, Heating", "HWS", "HWR"},
    {"Storage Tank, Mixing, Transfer, Cooling", "CWS", "CWR"},
    {"Tank Heater, Indirect, Transfer, Heating", "HWS", "HWR"},
    {"Tank Heater, Indirect, Transfer, Cooling", "CWS", "CWR"},
    {"Quadrel Block, Transfer", "HWS", "HWR"},
};

const char* const kPipeCalloutKinds[4][2] = {
    {"Liquid, Low Pressure", "LP LIQ"},
    {"Liquid, High Pressure", "HP LIQ"},
    {"Vapor, Low Pressure", "LP VAP"},
    {"Vapor, High Pressure", "HP VAP"},
};

// The entry names of the callouts are built once; the table keeps pointers
// into these strings for the rest of the run.
struct STextTable {
    std::vector<std::string> names;
    std::vector<STextDefaultRow> rows;

    STextTable()
    {
        names.reserve(kTextCount);
        auto add = [this](const char* section, std::string entry, const char* factory) {
            names.push_back(std::move(entry));
            rows.push_back({section, nullptr, factory});
        };
        add("Project", "Weather Country", "USA");
        add("Project", "Weather Province/State", "");
        add("Project", "Weather Station", "");
        add("Project", "Printer, Name", "");
        for (const SCalloutRow& r : kHydronicCallouts) {
            add("Project", std::string("Hydronic, Callouts, ") + r.pszEquipment + ", Supply", r.pszSupply);
            add("Project", std::string("Hydronic, Callouts, ") + r.pszEquipment + ", Return", r.pszReturn);
        }
        add("Project", "Hydronic, Callouts, Glycol Prefix", "G");
        for (const char* medium : {"Refrigerant, Callouts, ", "VRF, Callouts, "})
            for (const auto& kind : kPipeCalloutKinds)
                add("Project", std::string(medium) + kind[0], kind[1]);
        // names no longer grows: its strings stay where they are.
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].pszEntry = names[i].c_str();
    }
};

const SAirStateDefaultRow kAirStates[] = {
    {"Project", "Weather Data, Winter", 0, true, 0.1},
    {"Project", "Weather Data, Summer", 97, false, 62},
    {"Project", "Weather Data, Economizer", 50, true, 0.5},
    {"Active Chilled Beam", "Primary Air, Heating", 68, true, 0.55},
    {"Active Chilled Beam", "Primary Air, Cooling", 54, true, 0.8},
    {"Active Chilled Beam", "Space Air, Heating", 70, true, 0.5},
    {"Active Chilled Beam", "Space Air, Cooling", 75, true, 0.5},
    {"Fan Coil", "Entering Air, Heating", 65, false, 52},
    {"Fan Coil", "Entering Air, Cooling", 80, false, 67},
    {"Finned Radiator", "Entering Air, Heating", 65, true, 0.4},
    {"Finned Radiator", "Entering Air, Cooling", 80, true, 0.5},
    {"Heat Pump, Fluid-to-Air", "Entering Air, Heating", 65, false, 52},
    {"Heat Pump, Fluid-to-Air", "Entering Air, Cooling", 80, false, 67},
    {"Passive Chilled Beam", "Space Air, Heating", 70, true, 0.5},
    {"Passive Chilled Beam", "Space Air, Cooling", 75, true, 0.5},
    {"Unit Heater", "Entering Air, Heating", 65, true, 0.4},
    {"Unit Heater", "Entering Air, Cooling", 80, true, 0.5},
};
static_assert(std::size(kAirStates) == kAirStateCount);

const SVoltPhaseDefaultRow kVoltPhases[] = {
    {"Project", "Motor, Large, Voltage/Phase", 460, 3},
    {"Project", "Motor, Small, Voltage/Phase", 120, 1},
    {"Project", "Motor, Energy Recovery, Air-to-Air, Voltage/Phase", 120, 1},
    {"Project", "Motor, Fan Coil, Voltage/Phase", 120, 1},
    {"Project", "Motor, Heat Pump, Fluid-to-Air, Voltage/Phase", 208, 1},
    {"Project", "Motor, Indoor Unit, VRF, Voltage/Phase", 208, 1},
    {"Project", "Motor, Terminal Unit, Single Duct, Electric Coil, Voltage/Phase", 277, 1},
    {"Project", "Motor, Terminal Unit, Fan Powered, No Electric Coil, Voltage/Phase", 277, 1},
    {"Project", "Motor, Terminal Unit, Fan Powered, Electric Coil, Voltage/Phase", 277, 1},
    {"Project", "Motor, Terminal Unit, Fan Powered, DOA, Voltage/Phase", 277, 1},
    {"Project", "Motor, Unit Heater, Voltage/Phase", 120, 1},
};
static_assert(std::size(kVoltPhases) == kVoltPhaseCount);

const SCostDefaultRow kCosts[] = {
    {"Duct", "Cost Data"},
    {"Wiring, Control, Analog", "Cost Data"},
    {"Wiring, Control, Digital", "Cost Data"},
    {"Wiring, Control, Network", "Cost Data"},
    {"Wiring, Control, Power", "Cost Data"},
};
static_assert(std::size(kCosts) == kCostCount);

// 0 to 7: project and schematic fonts (stored); 8 to 16: floor-plan fonts.
const SFontDefaultRow kFonts[] = {
    {"Arial", 10, true, "Font, Annotation, Project"},
    {"Arial", 8, true, "Font, Annotation, Schematic, Component ID, Major"},
    {"Arial", 8, false, "Font, Annotation, Schematic, Component Other, Major"},
    {"Arial", 4, true, "Font, Annotation, Schematic, Component ID, Minor"},
    {"Arial", 4, false, "Font, Annotation, Schematic, Component Other, Minor"},
    {"Arial", 8, false, "Font, Annotation, Schematic, Connector ID"},
    {"Arial", 8, false, "Font, Annotation, Schematic, Connector Other"},
    {"Arial", 10, true, "Font, Annotation, Schematic, Text"},
    {"Arial", 10, true, nullptr},   // floor plan ID
    {"Arial", 10, false, nullptr},  // floor plan other
    {"Arial", 10, true, nullptr},   // component ID, major
    {"Arial", 10, false, nullptr},  // component other, major
    {"Arial", 6, true, nullptr},    // component ID, minor
    {"Arial", 6, false, nullptr},   // component other, minor
    {"Arial", 10, false, nullptr},  // connector ID
    {"Arial", 10, false, nullptr},  // connector other
    {"Arial", 10, true, nullptr},   // text
};
static_assert(std::size(kFonts) == kFontCount);

}  // namespace

std::span<const STextDefaultRow> Texts()
{
    static const STextTable table;
    return table.rows;
}

std::span<const SAirStateDefaultRow> AirStates() { return kAirStates; }
std::span<const SVoltPhaseDefaultRow> VoltPhases() { return kVoltPhases; }
std::span<const SCostDefaultRow> Costs() { return kCosts; }
std::span<const SFontDefaultRow> Fonts() { return kFonts; }

}  // namespace ProjectDefaultTables
