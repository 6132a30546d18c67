#include "app/ComponentButtons.h"

#include <map>

namespace {

struct Category {
    const char* caption;
    int firstButton;
    int lastButton;
    std::vector<const char*> names; // one per button, in button order
};

// The kinds behind the buttons, by category. The names are the program's
// own; a button past the end of its category's names has no tree row.
const std::vector<Category>& Categories()
{
    static const std::vector<Category> categories = {
        {"Wizards", 34000, 34014,
         {"Air Handler System Wizard", "Rooftop Unit System Wizard", "Hydronic System Wizard",
          "Hydronic Subloop Wizard", "Steam Generation Wizard", "Boiler System Wizard",
          "Hydronic Generation Wizard", "Terminal Wizard"}},
        {"Air Handler", 34020, 34062,
         {"Air Handler", "Air Handler Section", "Plenum", "Cooling Coil", "Heating Coil", "Preheat Coil",
          "Reheat Coil", "Supply Fan", "Return Fan", "Exhaust Fan", "Filter", "Final Filter", "Damper",
          "Outdoor Air Damper", "Energy Recovery Wheel", "Plate Energy Recovery", "Humidifier",
          "Evaporative Cooler", "Sound Trap", "Air Sensor", "Mixing Box", "Economizer"}},
        {"Rooftop Unit", 34070, 34112,
         {"Rooftop Unit", "Rooftop Unit Section", "Plenum", "Cooling Coil", "Heating Coil", "Gas Furnace",
          "Electric Heater", "Supply Fan", "Return Fan", "Exhaust Fan", "Filter", "Damper",
          "Outdoor Air Damper", "Energy Recovery Wheel", "Humidifier", "Evaporative Cooler", "Sound Trap",
          "Air Sensor", "Condensing Section", "Compressor", "Economizer", "Hot Gas Reheat"}},
        {"Space", 34120, 34166,
         {"Space", "Diffuser", "Displacement Diffuser", "Grille", "Register", "Active Chilled Beam",
          "Passive Chilled Beam", "Fan Coil", "Fan Coil Group", "Finned Radiator", "Panel Radiator",
          "Unit Heater", "Radiant Panel", "Terminal Unit Single Duct", "Terminal Unit Dual Duct",
          "Terminal Unit Fan Powered", "Heat Pump Fluid to Air", "VRF Indoor Unit", "Space Sensor",
          "Thermostat", "Imposed Cooling Load", "Imposed Heating Load", "Hood", "Fixture"}},
        {"Airflow", 34168, 34212,
         {"Duct", "Duct Tee", "Fan", "Damper", "Fire Damper", "Smoke Damper", "Fire and Smoke Damper",
          "Louver", "Filter", "Plenum", "Duct Expansion Joint", "Areaway", "Stack", "Sound Trap",
          "Energy Recovery Unit Dual Stream", "Energy Recovery Unit Single Stream", "Furnace", "Coil",
          "Airflow Control Valve", "Air Indicator", "Airflow Meter", "Hood", "Humidifier Dispersion Grid"}},
        {"Hydronic", 34220, 34334,
         {"Pipe", "Pipe Tee", "Pump", "Boiler", "Chiller Air Cooled", "Chiller Water Cooled",
          "Cooling Tower", "Dry Cooler", "Heat Exchanger", "Expansion Tank", "Air Separator", "Air Vent",
          "Hydraulic Separator", "Glycol Feed System", "Fluid Filter", "Strainer", "Balancing Valve",
          "Check Valve", "Control Valve 2-Way", "Control Valve 3-Way", "Pressure Independent Control Valve",
          "Differential Bypass Valve", "Manual Valve", "Mixing Valve 3-Way", "Mixing Valve 4-Way",
          "Zone Valve 2-Way", "Zone Valve 3-Way", "Relief Valve", "Pressure Reducing Valve",
          "Manifold", "Header", "Mixing Block", "Radiant Mixing Block", "Quadrel Pump Block",
          "Heat Pump Fluid to Fluid", "Heat Pump Air to Fluid", "Heat Recovery Heat Pump",
          "Simultaneous Heat Pump", "Heat Source", "Heat Sink", "Solar Collector", "Storage Tank",
          "Buffer Tank", "Variable Speed Drive", "Flowmeter", "Flow Switch", "Fluid Sensor",
          "Fluid Indicator", "Test Port", "Twin Tee", "Pipe Fitting", "Pipe Expansion Joint",
          "Hydronic Branch Unit", "Heat Recovery Branch Unit", "Hydronic Bypass", "Deaerator",
          "Fluid Test Port", "Low Water Cutoff"}},
        {"Steam", 34340, 34400,
         {"Steam Pipe", "Steam Tee", "Steam Boiler", "Boiler Feed Unit", "Pump Trap", "Blowdown Separator",
          "Chemical Feed System", "Condensate Cooler", "Condensate Neutralizer", "Condensate Receiver",
          "Condensate Return Unit", "Condensate Pump", "Steam Trap", "Steam Separator", "Steam Filter",
          "Flash Vessel", "Steam Humidifier", "Steam to Steam Humidifier", "Steam Heat Exchanger",
          "Pressure Reducing Valve", "Relief Valve", "Control Valve 2-Way", "Strainer", "Check Valve",
          "Manual Valve", "Surge Tank", "Indirect Tank Heater", "Low Water Cutoff", "Vent Through Roof",
          "Steam Sensor", "Steam Meter"}},
        {"Domestic", 34402, 34452,
         {"Domestic Pipe", "Domestic Tee", "Water Heater", "Water Heater Boiler", "Indirect Water Heater",
          "Domestic Mixing Valve", "Recirculation Pump", "Booster Pump", "Expansion Tank", "Storage Tank",
          "Mixing Storage Tank", "Backflow Preventer", "Water Meter", "Water Softener", "Domestic Water Source",
          "Domestic Manifold", "Fixture", "Balancing Valve", "Check Valve", "Manual Valve",
          "Pressure Reducing Valve", "Relief Valve", "Strainer", "Solar Collector", "Heat Exchanger",
          "Fluid Sensor"}},
        {"Drain-Waste-Vent", 34460, 34466, {"Drain Pipe", "Sanitary Sewer", "Vent Through Roof", "Fixture"}},
        {"Refrigerant", 34470, 34484,
         {"Refrigerant Pipe", "Condensing Unit Air Cooled", "Condensing Unit Water Cooled", "Evaporator Coil",
          "Heat Pump Air to Refrigerant", "Heat Pump Fluid to Refrigerant", "Refrigerant Sensor",
          "Refrigerant Tee"}},
        {"VRF", 34490, 34506,
         {"VRF Pipe", "VRF Indoor Unit", "VRF Indoor Unit Group", "VRF Branch Selector", "VRF Header",
          "VRF Outdoor Unit Air Source", "VRF Outdoor Unit Heat Recovery", "VRF Outdoor Unit Fluid Source",
          "VRF Tee"}},
        {"Controls", 34510, 34552,
         {"Analog Wire", "Digital Wire", "Network Wire", "Power Wire", "Controller", "Control Panel",
          "Controls Communication Interface", "Air Sensor", "Fluid Sensor", "Air Indicator",
          "Fluid Indicator", "Flow Switch", "Flowmeter", "Low Water Cutoff", "Control Accessory",
          "Relay", "Transformer", "Occupancy Sensor", "Carbon Dioxide Sensor", "Pressure Sensor",
          "Humidity Sensor", "Temperature Sensor"}},
    };
    return categories;
}

const std::map<int, CString>& ButtonNames()
{
    static const std::map<int, CString> names = [] {
        std::map<int, CString> m;
        for (const Category& c : Categories()) {
            int id = c.firstButton;
            for (const char* name : c.names) {
                if (id > c.lastButton)
                    break;
                m[id] = name;
                id += 2;
            }
        }
        return m;
    }();
    return names;
}

// The variants of a button's menu: the plain kind and the catalogues of the
// makers that offer it. The command ids stand in for the view's insert
// commands, which own the final blocks.
const std::map<int, ShellMenuItem>& ButtonMenus()
{
    static const std::map<int, ShellMenuItem> menus = [] {
        static const char* const makers[] = {"No Manufacturer", "Kavo", "Titus", "Spirax Sarco"};
        std::map<int, ShellMenuItem> m;
        for (const ComponentButtonRow& row : MakeComponentButtonRows()) {
            if (row.menuResourceId == 0)
                continue;
            ShellMenuItem popup;
            popup.text = ButtonNames().count(row.buttonId) ? ButtonNames().at(row.buttonId) : CString("Component");
            popup.id = -1;
            const int base = row.currentCommand ? row.currentCommand - row.currentCommand % 10 : 60000 + (row.menuResourceId - 20100) * 10;
            for (int i = 0; i < 4; ++i) {
                ShellMenuItem item;
                item.text = makers[i];
                item.id = base + i + 1;
                popup.children.push_back(item);
            }
            ShellMenuItem menu;
            menu.id = -1;
            menu.children.push_back(popup);
            m.emplace(row.menuResourceId, menu);
        }
        return m;
    }();
    return menus;
}

} // namespace

std::vector<ComponentButtonRow>& ComponentButtons()
{
    static std::vector<ComponentButtonRow> rows = MakeComponentButtonRows();
    return rows;
}

void ResetComponentButtons() { ComponentButtons() = MakeComponentButtonRows(); }

int FindComponentButtonMenu(int id)
{
    for (const ComponentButtonRow& r : ComponentButtons())
        if (r.buttonId == id || r.menuCommandId == id)
            return r.menuResourceId;
    return 0;
}

int* GetComponentButtonCommand(int id)
{
    for (ComponentButtonRow& r : ComponentButtons()) {
        if (r.buttonId == id || (r.menuCommandId == id && r.menuResourceId == 0)) {
            if (r.currentCommand == 0)
                r.currentCommand = r.menuCommandId ? r.menuCommandId : r.buttonId;
            return &r.currentCommand;
        }
    }
    return nullptr;
}

CString GetComponentButtonName(int id)
{
    if (id % 2 == 1)
        --id;
    const auto it = ButtonNames().find(id);
    return it == ButtonNames().end() ? CString() : it->second;
}

const std::vector<ComponentPageRow>& ComponentPages()
{
    static const std::vector<ComponentPageRow> pages = {
        {1000, "Wizard", 59424, 144, 34000, 34014},
        {1001, "Air Handler", 59424, 145, 34020, 34062},
        {1002, "Rooftop Unit", 59424, 146, 34070, 34112},
        {1003, "Space", 59424, 147, 34120, 34166},
        {1004, "Airflow", 59424, 148, 34168, 34190},
        {1005, "Airflow 2", 59424, 149, 34192, 34212},
        {1006, "Hydronic", 59424, 150, 34220, 34276},
        {1007, "Hydronic 2", 59424, 151, 34278, 34334},
        {1008, "Steam", 59424, 152, 34340, 34370},
        {1009, "Steam 2", 59424, 153, 34372, 34400},
        {1010, "Domestic", 59424, 154, 34402, 34428},
        {1011, "Domestic 2", 59424, 155, 34430, 34452},
        {1012, "Drain-Waste-Vent", 59424, 156, 34460, 34466},
        {1013, "Refrigerant", 59424, 157, 34470, 34484},
        {1014, "VRF", 59424, 158, 34490, 34506},
        {1015, "Controls", 59424, 159, 34510, 34552},
    };
    return pages;
}

const ShellMenuItem& ComponentInsertMenu()
{
    static const ShellMenuItem menu = [] {
        ShellMenuItem root;
        root.id = -1;
        for (const Category& c : Categories()) {
            ShellMenuItem popup;
            popup.text = c.caption;
            popup.id = -1;
            for (int id = c.firstButton; id <= c.lastButton; id += 2) {
                const CString name = GetComponentButtonName(id);
                if (name.IsEmpty())
                    continue;
                ShellMenuItem item;
                item.text = name;
                item.id = id + 1;
                popup.children.push_back(item);
            }
            root.children.push_back(popup);
        }
        return root;
    }();
    return menu;
}

const ShellMenuItem* LoadComponentMenu(int menuResourceId)
{
    const auto it = ButtonMenus().find(menuResourceId);
    return it == ButtonMenus().end() ? nullptr : &it->second;
}
