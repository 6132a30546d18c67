#include "model/component/ComponentTypeNames.h"

#include <iterator>

namespace {

// Display names of the component type codes of the identification-prefix
// table, by code. Code 242 is unused.
const char* const kPrefixTypeNames[] = {
    "Active Chilled Beam",   // 0
    "Air Handler",   // 1
    "Air Separator",   // 2
    "Air Vent",   // 3
    "Areaway",   // 4
    "Automatic Pump Trap",   // 5
    "Blowdown Separator",   // 6
    "Boiler, Hydronic",   // 7
    "Boiler, Steam",   // 8
    "Boiler Feed",   // 9
    "Branch Unit, Heat Recovery, VRF",   // 10
    "Branch Unit, Hydronic, Simultaneous Usage",   // 11
    "Branch Unit, Hydronic, Single Usage",   // 12
    "Chemical Feed System",   // 13
    "Chiller, Air-Cooled",   // 14
    "Chiller, Air-Cooled, Heat Recovery",   // 15
    "Chiller, Water-Cooled",   // 16
    "Chiller, Water-Cooled, Heat Recovery",   // 17
    "Coil, Hydronic, Recovery",   // 18
    "Coil, Hydronic, Reheat",   // 19
    "Coil, Hydronic, Heating/Cooling",   // 20
    "Coil, Hydronic, Heating",   // 21
    "Coil, Hydronic, Cooling",   // 22
    "Coil, Hydronic, Other",   // 23
    "Coil, Steam, Reheat",   // 24
    "Coil, Steam, Heating",   // 25
    "Coil, Steam, Other",   // 26
    "Coil, Electric, Reheat",   // 27
    "Coil, Electric, Heating",   // 28
    "Coil, Electric, Other",   // 29
    "Coil, Propane, Reheat",   // 30
    "Coil, Propane, Heating",   // 31
    "Coil, Propane, Other",   // 32
    "Coil, Natural Gas, Reheat",   // 33
    "Coil, Natural Gas, Heating",   // 34
    "Coil, Natural Gas, Other",   // 35
    "Coil, Packaged Condensing Unit",   // 36
    "Coil, Packaged Heat Pump, Reheat",   // 37
    "Coil, Packaged Heat Pump, Heating/Cooling",   // 38
    "Coil, Packaged Heat Pump, Heating",   // 39
    "Coil, Packaged Heat Pump, Cooling",   // 40
    "Coil, Packaged Heat Pump, Other",   // 41
    "Coil, Refrigerant, Recovery",   // 42
    "Coil, Refrigerant, Heating/Cooling",   // 43
    "Coil, Refrigerant, Heating",   // 44
    "Coil, Refrigerant, Cooling",   // 45
    "Coil, Refrigerant, Other",   // 46
    "Condensate Neutralizer",   // 47
    "Condensate Receiver",   // 48
    "Condensate Return",   // 49
    "Condensing Unit, Air-Cooled",   // 50
    "Condensing Unit, Water-Cooled",   // 51
    "Controller",   // 52
    "Control Accessory",   // 53
    "Control Panel",   // 54
    "Controls Communication Interface",   // 55
    "Cooling Tower",   // 56
    "Cooling Tower Sump",   // 57
    "Damper, Outside Air",   // 58
    "Damper, Supply Air",   // 59
    "Damper, Return Air",   // 60
    "Damper, Return/Relief Air",   // 61
    "Damper, Relief Air",   // 62
    "Damper, Exhaust Air",   // 63
    "Damper, Transfer Air",   // 64
    "Damper, Other Air",   // 65
    "Damper, Fire",   // 66
    "Damper, Fire/Smoke",   // 67
    "Damper, Smoke",   // 68
    "Deaerator",   // 69
    "Diffuser",   // 70
    "Diffuser, Displacement",   // 71
    "Domestic Water Source",   // 72
    "Dry Cooler",   // 73
    "Duct",   // 74
    "Energy Recovery, Air-to-Air, Dual Stream",   // 75
    "Energy Recovery, Air-to-Air, Single Stream",   // 76
    "Evaporative Cooler",   // 77
    "Expansion Tank",   // 78
    "Fan, Outside Air",   // 79
    "Fan, Supply Air",   // 80
    "Fan, Return Air",   // 81
    "Fan, Return/Relief Air",   // 82
    "Fan, Relief Air",   // 83
    "Fan, Exhaust Air",   // 84
    "Fan, Transfer Air",   // 85
    "Fan, Other Air",   // 86
    "Fan Coil",   // 87
    "Fan Coil Group",   // 88
    "Filter",   // 89
    "Finned Radiator",   // 90
    "Finned Radiator Group",   // 91
    "Fitting, Pipe, Hydronic",   // 92
    "Fitting, Pipe, Steam",   // 93
    "Fitting, Pipe, Domestic",   // 94
    "Fitting, Pipe, DWV",   // 95
    "Fitting, Pipe, Refrigerant",   // 96
    "Fitting, Pipe, VRF",   // 97
    "Flash Vessel",   // 98
    "Floor Plan Detail, Side View",   // 99
    "Floor Plan Detail, Top View",   // 100
    "Flowmeter, Hydronic",   // 101
    "Flowmeter, Steam",   // 102
    "Flow Switch",   // 103
    "Fluid Filter",   // 104
    "Furnace",   // 105
    "Glycol Feed System",   // 106
    "Grille",   // 107
    "Header, Hydronic",   // 108
    "Heat Exchanger, Hydronic-to-Hydronic",   // 109
    "Heat Exchanger, Steam-to-Hydronic",   // 110
    "Heat Exchanger, Hydronic-to-Steam",   // 111
    "Heat Exchanger, Steam-to-Steam",   // 112
    "Heat Pump, Air/Fluid-to-Fluid",   // 113
    "Heat Pump, Air-to-Fluid",   // 114
    "Heat Pump, Air-to-Fluid, Heat Recovery",   // 115
    "Heat Pump, Air-to-Fluid, Simultaneous",   // 116
    "Heat Pump, Air-to-Refrigerant",   // 117
    "Heat Pump, Fluid-to-Air",   // 118
    "Heat Pump Group, Fluid-to-Air",   // 119
    "Heat Pump, Fluid-to-Fluid",   // 120
    "Heat Pump, Fluid-to-Fluid, Heat Recovery",   // 121
    "Heat Pump, Fluid-to-Fluid, Simultaneous",   // 122
    "Heat Pump, Fluid-to-Refrigerant",   // 123
    "Heat Source-Sink",   // 124
    "Hood",   // 125
    "Hydraulic Separator",   // 126
    "Imposed Fixtures",   // 127
    "Imposed Load, Hydronic, Heating/Cooling",   // 128
    "Imposed Load, Hydronic, Heating",   // 129
    "Imposed Load, Hydronic, Cooling",   // 130
    "Imposed Load, Hydronic, Other",   // 131
    "Imposed Load, Steam, Heating",   // 132
    "Imposed Load, Steam, Other",   // 133
    "Imposed Load, Refrigerant, Heating/Cooling",   // 134
    "Imposed Load, Refrigerant, Heating",   // 135
    "Imposed Load, Refrigerant, Cooling",   // 136
    "Imposed Load, Refrigerant, Other",   // 137
    "Imposed Load, VRF, Heating/Cooling",   // 138
    "Imposed Load, VRF, Heating",   // 139
    "Imposed Load, VRF, Cooling",   // 140
    "Imposed Load, VRF, Other",   // 141
    "Indicator, Air",   // 142
    "Indicator, Fluid",   // 143
    "Indicator, Steam",   // 144
    "Indicator, Domestic",   // 145
    "Indoor Unit, VRF",   // 146
    "Indoor Unit, VRF Group",   // 147
    "Joint, Expansion, Duct",   // 148
    "Joint, Expansion, Pipe, Hydronic",   // 149
    "Joint, Expansion, Pipe, Steam",   // 150
    "Joint, Expansion, Pipe, Domestic",   // 151
    "Vestra Mixing Block",   // 152
    "Vestra Mixing Block, Heating Only",   // 153
    "Vestra Mixing Block, Cooling Only",   // 154
    "Louver",   // 155
    "Low Water Cutoff",   // 156
    "Manifold, Domestic",   // 157
    "Manifold, Hydronic",   // 158
    "Mixing Center",   // 159
    "Mixing Center, Indirect",   // 160
    "Mixing Valve, Domestic",   // 161
    "Outdoor Unit, Heat Pump, Air-to-Refrigerant, VRF",   // 162
    "Outdoor Unit, Heat Pump, Fluid-to-Refrigerant, VRF",   // 163
    "Outdoor Unit, Heat Recovery, Air-to-Refrigerant, VRF",   // 164
    "Outdoor Unit, Heat Recovery, Fluid-to-Refrigerant, VRF",   // 165
    "Panel Radiator",   // 166
    "Panel Radiator Group",   // 167
    "Passive Chilled Beam",   // 168
    "Pipe, Domestic",   // 169
    "Pipe, Drain-Waste-Vent",   // 170
    "Pipe, Hydronic",   // 171
    "Pipe, Refrigerant",   // 172
    "Pipe, Steam",   // 173
    "Pipe, VRF",   // 174
    "Plenum",   // 175
    "Pump",   // 176
    "Pump, Pairvane®",   // 177
    "Pump, Pairvane® (Heating Only)",   // 178
    "Pump, Pairvane® (Cooling Only)",   // 179
    "Pump, Condensate, Mechanical",   // 180
    "Radiant Mixing Block",   // 181
    "Register",   // 182
    "Rooftop Unit",   // 183
    "Sanitary Sewer",   // 184
    "Sensor, Air",   // 185
    "Sensor, Fluid",   // 186
    "Sensor, Steam",   // 187
    "Sensor, Domestic",   // 188
    "Sensor, Miscellaneous",   // 189
    "Solar Collector",   // 190
    "Sound Trap",   // 191
    "Space",   // 192
    "Stack",   // 193
    "Steam Filter",   // 194
    "Steam Separator",   // 195
    "Steam Trap",   // 196
    "Storage Tank, Holding",   // 197
    "Storage Tank, Mixing",   // 198
    "Strainer, Hydronic",   // 199
    "Strainer, Steam",   // 200
    "Strainer, Domestic",   // 201
    "Surge Tank",   // 202
    "Tank Heater, Indirect",   // 203
    "Terminal Unit, Single Duct",   // 204
    "Terminal Unit, Single Duct Group",   // 205
    "Terminal Unit, Dual Duct",   // 206
    "Terminal Unit, Dual Duct Group",   // 207
    "Terminal Unit, Fan Powered",   // 208
    "Terminal Unit, Fan Powered Group",   // 209
    "Terminal Unit, Fan Powered, DOA",   // 210
    "Test Port, Fluid",   // 211
    "Test Port, Steam",   // 212
    "Test Port, Domestic",   // 213
    "Twin Tee",   // 214
    "Unit Heater",   // 215
    "Unit Heater Group",   // 216
    "Valve, Manual, Hydronic",   // 217
    "Valve, Manual, Steam",   // 218
    "Valve, Manual, Domestic",   // 219
    "Valve, Backflow Preventer, Hydronic",   // 220
    "Valve, Backflow Preventer, Domestic",   // 221
    "Valve, Balancing",   // 222
    "Valve, Check, Hydronic",   // 223
    "Valve, Check, Steam",   // 224
    "Valve, Check, Domestic",   // 225
    "Valve, Control, 2-Way, Hydronic",   // 226
    "Valve, Control, 2-Way, Steam",   // 227
    "Valve, Control, 3-Way",   // 228
    "Valve, Control, Airflow",   // 229
    "Valve, Control, Pressure Independent",   // 230
    "Valve, Differential Bypass",   // 231
    "Valve, Mixing, 2-Way",   // 232
    "Valve, Mixing, 3-Way",   // 233
    "Valve, Mixing, 4-Way",   // 234
    "Valve, Multiple-Purpose",   // 235
    "Valve, Pressure-Reducing, Hydronic",   // 236
    "Valve, Pressure-Reducing, Steam",   // 237
    "Valve, Pressure-Reducing, Domestic",   // 238
    "Valve, Relief, Hydronic",   // 239
    "Valve, Relief, Steam",   // 240
    "Valve, Relief, Domestic",   // 241
    "???",   // 242
    "Valve, Zone, 2-Way",   // 243
    "Valve, Zone, 3-Way",   // 244
    "Variable Speed Drive",   // 245
    "Vent Through Roof",   // 246
    "Water Heater",   // 247
    "Water Heater, Indirect",   // 248
    "Water Meter",   // 249
    "Water Softener",   // 250
    "Water Heater-Boiler",   // 251
    "Wiring, Control, Analog",   // 252
    "Wiring, Control, Digital",   // 253
    "Wiring, Control, Network",   // 254
    "Wiring, Control, Power",   // 255
    "Quadrel Block",   // 256
    "Floor Plan Door",   // 257
    "Floor Plan Room",   // 258
    "Floor Plan Skylight",   // 259
    "Floor Plan Wall",   // 260
    "Floor Plan Window",   // 261
    "Humidifier Dispersion Grid",   // 262
    "Humidifier Steam Generator",   // 263
    "Humidifier Steam-to-Steam Generator",   // 264
    "Condensate Cooler",   // 265
    "Pipe, Pressurized Water",   // 266
    "Humidifier Pressurized Water Generator",   // 267
    "Humidifier Pressurized Water/Compressed Air Generator",   // 268
};
static_assert(std::size(kPrefixTypeNames) == 269);

const char* const kAnchorNames[] = {
    "Middle Center", "Top Left", "Top Center", "Top Right", "Middle Right",
    "Bottom Right", "Bottom Center", "Bottom Left", "Middle Left",
};

// The anchor (1 to 8, clockwise from the top-left corner) that each anchor
// becomes under orientation operations 1 to 7.
const BYTE kAnchorTransform[7][8] = {
    {7, 8, 1, 2, 3, 4, 5, 6},
    {5, 6, 7, 8, 1, 2, 3, 4},
    {3, 4, 5, 6, 7, 8, 1, 2},
    {3, 2, 1, 8, 7, 6, 5, 4},
    {1, 8, 7, 6, 5, 4, 3, 2},
    {7, 6, 5, 4, 3, 2, 1, 8},
    {5, 4, 3, 2, 1, 8, 7, 6},
};

} // namespace

CString GetAnchorName(BYTE anchor)
{
    return anchor < std::size(kAnchorNames) ? CString(kAnchorNames[anchor]) : CString();
}

CPointD GetRectAnchorPoint(const CRectD& r, BYTE anchor)
{
    switch (anchor) {
    case 0: return r.CenterPoint();
    case 1: return r.TopLeft();
    case 2: return r.TopCenter();
    case 3: return r.TopRight();
    case 4: return r.RightCenter();
    case 5: return r.BottomRight();
    case 6: return r.BottomCenter();
    case 7: return r.BottomLeft();
    case 8: return r.LeftCenter();
    default: return {0.0, 0.0};
    }
}

BYTE TransformAnchor(BYTE op, BYTE anchor)
{
    if (op < 1 || op > 7 || anchor < 1 || anchor > 8)
        return anchor;
    return kAnchorTransform[op - 1][anchor - 1];
}

CString GetPrefixTypeName(WORD code)
{
    if (code >= std::size(kPrefixTypeNames))
        return CString("???");
    return CString(kPrefixTypeNames[code]);
}
