// Reading the settings store in the defaults tests.
#pragma once

#include "platform/Settings.h"

#include <map>
#include <string>

inline std::string Get(const ISettingsStore& store, const char* section, const char* entry)
{
    CString value;
    return store.GetString(section, entry, value) ? value.str() : std::string("<missing>");
}

inline void Put(ISettingsStore& store, const char* section, const char* entry, const char* value)
{
    store.WriteString(section, entry, value);
}

// Every entry of the sections the defaults use, as "section|entry" -> text.
inline std::map<std::string, std::string> Dump(const ISettingsStore& store)
{
    static const char* const sections[] = {
        "Project", "Active Chilled Beam", "Duct", "Fan Coil", "Finned Radiator", "Heat Pump, Fluid-to-Air",
        "Passive Chilled Beam", "Unit Heater", "Wiring, Control, Analog", "Wiring, Control, Digital",
        "Wiring, Control, Network", "Wiring, Control, Power", "Pipe, Domestic", "Pipe, DWV", "Pipe, Hydronic",
        "Pipe, Pressurized Water", "Pipe, Refrigerant", "Pipe, Steam", "Pipe, VRF", "_Internal"};
    std::map<std::string, std::string> all;
    for (const char* section : sections)
        for (const CString& entry : store.GetEntries(section))
            all[std::string(section) + "|" + entry.str()] = Get(store, section, entry.GetString());
    return all;
}
