#include "model/project/ComponentKinds.h"

#include "model/display/CProjectDispObj.h"

namespace {

struct SKindRow {
    WORD kind;
    const char* name;  // null: the number names no kind
    WORD classCode;    // 0: no component class
    int medium;        // -1 any medium, -2 any but steam (2) and domestic (18), else that medium
};

// The kind table, in kind order.
// clang-format off
constexpr SKindRow kKinds[kComponentKindCount] = {
    {0, "Active Chilled Beam", 0x1072, -1},
    {1, "Air Handler", 0x1001, -1},
    {2, "Air Separator", 0x1002, -1},
    {3, "Air Vent", 0x1060, -1},
    {4, "Areaway", 0x104C, -1},
    {5, "Automatic Pump Trap", 0x1041, -1},
    {6, "Blowdown Separator", 0x1056, -1},
    {7, "Boiler", 0x1003, -1},
    {8, "Boiler Feed", 0x1046, -1},
    {9, "Chemical Feed System", 0x1004, -1},
    {10, "Chiller, Air-Cooled", 0x1005, -1},
    {11, "Chiller, Air-Cooled, Heat Recovery", 0x1085, -1},
    {12, "Chiller, Water-Cooled", 0x1006, -1},
    {13, "Chiller, Water-Cooled, Heat Recovery", 0x1086, -1},
    {14, "Coil", 0x1015, -1},
    {15, "Condensate Neutralizer", 0x1079, -1},
    {16, "Condensate Receiver", 0x1045, -1},
    {17, "Condensate Return", 0x1048, -1},
    {18, "Control Accessory", 0x1076, -1},
    {19, "Controller", 0x1074, -1},
    {20, "Control Panel", 0x1077, -1},
    {21, "Controls Communication Interface", 0x1075, -1},
    {22, "Cooling Tower", 0x1007, -1},
    {23, "Cooling Tower Sump", 0x1008, -1},
    {24, "Damper", 0x1009, -1},
    {25, "Damper, Fire", 0x104D, -1},
    {26, "Damper, Fire/Smoke", 0x104F, -1},
    {27, "Damper, Smoke", 0x104E, -1},
    {28, "Deaerator", 0x1044, -1},
    {29, "Diffuser", 0x106B, -1},
    {30, "Domestic Water Source", 0x1089, -1},
    {31, "Dry Cooler", 0x1055, -1},
    {32, "Energy Recovery, Air-to-Air, Dual Stream", 0x1053, -1},
    {33, "Evaporative Cooler", 0x1051, -1},
    {34, "Expansion Tank", 0x100B, -1},
    {35, "Fan", 0x100C, -1},
    {36, "Fan Coil", 0x101E, -1},
    {37, "Fan Coil Group", 0x101F, -1},
    {38, "Filter", 0x100D, -1},
    {39, "Finned Radiator", 0x101C, -1},
    {40, "Finned Radiator Group", 0x101D, -1},
    {41, "Fixture", 0x0000, -1},
    {42, "Flash Vessel", 0x1049, -1},
    {43, "Floor Plan Detail", 0x1078, -1},
    {44, "Flowmeter", 0x106F, -1},
    {45, "Flow Switch", 0x1071, -1},
    {46, "Fluid Filter", 0x1087, -1},
    {47, "Glycol Feed System", 0x107A, -1},
    {48, "Grille", 0x106D, -1},
    {49, "Heat Exchanger", 0x100E, -1},
    {50, "Heat Pump, Air-to-Fluid", 0x1067, -1},
    {51, "Heat Pump, Air-to-Fluid, Heat Recovery", 0x1092, -1},
    {52, "Heat Pump, Air-to-Fluid, Simultaneous", 0x1094, -1},
    {53, "Heat Pump, Fluid-to-Air", 0x1025, -1},
    {54, "Heat Pump, Fluid-to-Air Group", 0x1026, -1},
    {55, "Heat Pump, Fluid-to-Fluid", 0x1023, -1},
    {56, "Heat Pump, Fluid-to-Fluid, Heat Recovery", 0x1093, -1},
    {57, "Heat Pump, Fluid-to-Fluid, Simultaneous", 0x1095, -1},
    {58, "Heat Source-Sink", 0x1022, -1},
    {59, "Hood", 0x1014, -1},
    {60, "Hydraulic Separator", 0x105B, -1},
    {61, "Imposed Fixtures", 0x1088, -1},
    {62, "Imposed Load", 0x1027, -1},
    {63, "Indicator, Air", 0x1037, -1},
    {64, "Indicator, Fluid", 0x1032, -2},
    {65, "Indicator, Steam", 0x1032, 2},
    {66, "Joint, Expansion, Duct", 0x1036, -1},
    {67, "Fitting, Pipe", 0x1031, -1},
    {68, "Joint, Expansion, Pipe", 0x103B, -1},
    {69, "Vestra Mixing Block", 0x1068, -1},
    {70, "Louver", 0x100F, -1},
    {71, "Low Water Cutoff", 0x106E, -1},
    {72, "Manifold, Domestic", 0x108F, -1},
    {73, "Panel Radiator", 0x101A, -1},
    {74, "Panel Radiator Group", 0x101B, -1},
    {75, "Passive Chilled Beam", 0x1090, -1},
    {76, "Pump", 0x1012, -1},
    {77, "Pump, Condensate, Mechanical", 0x1042, -1},
    {78, "Radiant Mixing Block", 0x1057, -1},
    {79, "Register", 0x106C, -1},
    {80, "Rooftop Unit", 0x104A, -1},
    {81, "Sanitary Sewer", 0x108B, -1},
    {82, "Sensor, Air", 0x1038, -1},
    {83, "Sensor, Fluid", 0x1033, -2},
    {84, "Sensor, Steam", 0x1033, 2},
    {85, "Sensor, Miscellaneous", 0x107F, -1},
    {86, "Solar Collector", 0x1066, -1},
    {87, "Sound Trap", 0x1054, -1},
    {88, "Space", 0x1013, -1},
    {89, "Stack", 0x104B, -1},
    {90, "Steam Filter", 0x1050, -1},
    {91, "Steam Separator", 0x103F, -1},
    {92, "Steam Trap", 0x1040, -1},
    {93, "Storage Tank, Holding", 0x1052, -1},
    {94, "Storage Tank, Mixing", 0x1059, -1},
    {95, "Strainer", 0x1030, -1},
    {96, "Surge Tank", 0x1047, -1},
    {97, "Tank Heater, Indirect", 0x106A, -1},
    {98, "Terminal Unit, Single Duct", 0x1016, -1},
    {99, "Terminal Unit, Single Duct Group", 0x1017, -1},
    {100, "Terminal Unit, Dual Duct", 0x1062, -1},
    {101, "Terminal Unit, Dual Duct Group", 0x1063, -1},
    {102, "Terminal Unit, Fan Powered", 0x1064, -1},
    {103, "Terminal Unit, Fan Powered Group", 0x1065, -1},
    {104, "Test Port, Fluid", 0x1034, -2},
    {105, "Test Port, Steam", 0x1034, 2},
    {106, "Twin Tee", 0x103C, -1},
    {107, "Unit Heater", 0x1018, -1},
    {108, "Unit Heater Group", 0x1019, -1},
    {109, "Valve, Manual", 0x1028, -1},
    {110, "Valve, Backflow Preventer", 0x102E, -1},
    {111, "Valve, Balancing", 0x1029, -1},
    {112, "Valve, Check", 0x102B, -1},
    {113, "Valve, Control, 2-Way", 0x102A, -1},
    {114, "Valve, Control, 3-Way", 0x103A, -1},
    {115, "Valve, Control, Airflow", 0x1061, -1},
    {116, "Valve, Differential Bypass", 0x1070, -1},
    {117, "Valve, Mixing, 2-Way", 0x105E, -1},
    {118, "Valve, Mixing, 3-Way", 0x105F, -1},
    {119, "Valve, Multiple-Purpose", 0x102C, -1},
    {120, "Valve, Pressure-Reducing", 0x102F, -1},
    {121, "Valve, Relief", 0x102D, -1},
    {122, "Valve, Zone, 2-Way", 0x105C, -1},
    {123, "Valve, Zone, 3-Way", 0x105D, -1},
    {124, "Variable Speed Drive", 0x107E, -1},
    {125, "Vent Through Roof", 0x108C, -1},
    {126, "Water Heater", 0x1083, -1},
    {127, "Water Heater-Boiler", 0x108A, -1},
    {128, "Water Heater, Indirect", 0x1084, -1},
    {129, "Water Meter", 0x108E, -1},
    {130, "Water Softener", 0x108D, -1},
    {131, "Quadrel Block", 0x1058, -1},
    {132, "Manifold, Hydronic", 0x1096, -1},
    {133, "Header, Hydronic", 0x1097, -1},
    {134, nullptr, 0x0000, -1},
    {135, "Valve, Mixing, 4-Way", 0x1099, -1},
    {136, "Valve, Control, Pressure Independent", 0x109A, -1},
    {137, "Mixing Center", 0x109B, -1},
    {138, "Mixing Center, Indirect", 0x109C, -1},
    {139, "Condensing Unit, Air-Cooled", 0x109D, -1},
    {140, "Condensing Unit, Water-Cooled", 0x109E, -1},
    {141, "Heat Pump, Air-to-Refrigerant", 0x109F, -1},
    {142, "Heat Pump, Fluid-to-Refrigerant", 0x10A1, -1},
    {143, "Outdoor Unit, Heat Pump, Air-to-Refrigerant, VRF", 0x10A3, -1},
    {144, "Outdoor Unit, Heat Pump, Fluid-to-Refrigerant, VRF", 0x10A4, -1},
    {145, "Outdoor Unit, Heat Recovery, Air-to-Refrigerant, VRF", 0x10A5, -1},
    {146, "Outdoor Unit, Heat Recovery, Fluid-to-Refrigerant, VRF", 0x10A6, -1},
    {147, "Terminal Unit, Fan Powered, DOA", 0x10A7, -1},
    {148, "Indoor Unit, VRF", 0x10A8, -1},
    {149, "Indoor Unit, VRF Group", 0x10A9, -1},
    {150, "Mixing Valve, Domestic", 0x10AA, -1},
    {151, "Branch Unit, Heat Recovery, VRF", 0x10AB, -1},
    {152, "Indicator, Domestic", 0x1032, 18},
    {153, "Sensor, Domestic", 0x1033, 18},
    {154, "Test Port, Domestic", 0x1034, 18},
    {155, "Furnace", 0x10AC, -1},
    {156, "Heat Pump, Air/Fluid-to-Fluid", 0x10AD, -1},
    {157, "Diffuser, Displacement", 0x10AE, -1},
    {158, "Energy Recovery, Air-to-Air, Single Stream", 0x10AF, -1},
    {159, "Branch Unit, Hydronic, Simultaneous Usage", 0x10B0, -1},
    {160, "Branch Unit, Hydronic, Single Usage", 0x10B1, -1},
    {161, "Humidifier Dispersion Grid", 0x10B2, -1},
    {162, "Humidifier Steam Generator", 0x10B3, -1},
    {163, "Humidifier Steam-to-Steam Generator", 0x10B4, -1},
    {164, "Condensate Cooler", 0x10B5, -1},
    {165, "Humidifier Pressurized Water Generator", 0x10B7, -1},
    {166, "Humidifier Pressurized Water/Compressed Air Generator", 0x10B8, -1},
};
// clang-format on

}  // namespace

CString GetComponentKindName(WORD kind)
{
    if (kind == kNoComponentKind)
        return CString();
    if (kind >= kComponentKindCount || !kKinds[kind].name)
        return "???";
    return kKinds[kind].name;
}

WORD GetComponentKindOfClass(WORD classCode, BYTE medium)
{
    if (classCode == 0)
        return kNoComponentKind;
    for (const SKindRow& row : kKinds) {
        if (row.classCode != classCode)
            continue;
        if (row.medium == -1 || row.medium == medium || (row.medium == -2 && medium != 2 && medium != 18))
            return row.kind;
    }
    return kNoComponentKind;
}

WORD GetComponentKindClass(WORD kind)
{
    return kind < kComponentKindCount && kKinds[kind].name ? kKinds[kind].classCode : 0;
}

WORD GetComponentKind(const CProjectDispObj* object, BYTE medium)
{
    return object ? GetComponentKindOfClass(object->GetObjectType(), medium) : kNoComponentKind;
}
