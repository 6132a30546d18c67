#include "model/display/CControlPoint.h"

#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"

#include <array>
#include <cstdlib>

namespace {

// Generated from the point-type table; index = point type code.
const char* const kPointTypeTexts[] = {
    "Air Differential Pressure", // 0
    "Air Differential Pressure, Building Interior", // 1
    "Air Differential Pressure, Return", // 2
    "Air Differential Pressure, Supply", // 3
    "Airflow", // 4
    "Airflow, Outside", // 5
    "Airflow, Return", // 6
    "Airflow, Supply", // 7
    "Airflow Detection", // 8
    "Airflow Velocity", // 9
    "Air Relative Humidity", // 10
    "Air Relative Humidity", // 11
    "Air Relative Humidity, Entering", // 12
    "Air Relative Humidity, Leaving", // 13
    "Air Relative Humidity, Mixed", // 14
    "", // 15
    "Air Relative Humidity, Outside", // 16
    "Air Relative Humidity, Return", // 17
    "Air Relative Humidity, Supply", // 18
    "Air Temperature", // 19
    "Air Temperature", // 20
    "Air Temperature, Entering", // 21
    "Air Temperature, Leaving", // 22
    "Air Temperature, Mixed", // 23
    "", // 24
    "Air Temperature, Outside", // 25
    "Air Temperature, Return", // 26
    "Air Temperature, Supply", // 27
    "Alarm, Emergency Exhaust at Chiller Room Exits", // 28
    "Alarm, Emergency Shutdown at Kitchen Exits", // 29
    "Alarm, High Fluid Level", // 30
    "Alarm, Low Fluid Level", // 31
    "Alarm, Low Static Pressure, Inlet", // 32
    "Alarm, Low Static Pressure, Outlet", // 33
    "Bypass Valve", // 34
    "CO2 Level", // 35
    "Control Valve", // 36
    "Control Valve, Condenser", // 37
    "Control Valve, Cooling", // 38
    "Control Valve, Evaporator", // 39
    "Control Valve, Heating", // 40
    "Control Valve, Source", // 41
    "Control Valve, Transfer", // 42
    "Cooling Tower Sump Level", // 43
    "Damper Position", // 44
    "Damper Position, Bypass", // 45
    "Damper Position, Face", // 46
    "Daylight Detection", // 47
    "Drain Valve", // 48
    "Electric Modulation", // 49
    "Emergency Shutdown", // 50
    "Emergency Shutdown at Exits", // 51
    "Emergency Ventilation at Exits", // 52
    "End Switch", // 53
    "Firing Rate", // 54
    "Firing Rate", // 55
    "Fluid Conductivity", // 56
    "Fluid Differential Pressure", // 57
    "Fluid Differential Pressure, Source", // 58
    "Fluid Differential Pressure, Transfer", // 59
    "Fluid Flow", // 60
    "Fluid Flow Detection", // 61
    "Fluid Flow Detection, Inlet", // 62
    "Fluid Flow Detection, Inlet, Condenser", // 63
    "Fluid Flow Detection, Inlet, Evaporator", // 64
    "Fluid Flow Detection, Inlet, Source", // 65
    "Fluid Flow Detection, Inlet, Transfer", // 66
    "Fluid Flow Velocity", // 67
    "Fluid Level", // 68
    "Fluid Temperature", // 69
    "Fluid Temperature, Inlet", // 70
    "Fluid Temperature, Inlet, Condenser", // 71
    "Fluid Temperature, Inlet, Evaporator", // 72
    "Fluid Temperature, Inlet, Source", // 73
    "Fluid Temperature, Inlet, Transfer", // 74
    "Fluid Temperature, Outlet", // 75
    "Fluid Temperature, Outlet, Condenser", // 76
    "Fluid Temperature, Outlet, Evaporator", // 77
    "Fluid Temperature, Outlet, Source", // 78
    "Fluid Temperature, Outlet, Transfer", // 79
    "Fluid Temperature, Primary, Return", // 80
    "Fluid Temperature, Primary, Return, Condenser", // 81
    "Fluid Temperature, Primary, Return, Evaporator", // 82
    "Fluid Temperature, Primary, Return, Source", // 83
    "Fluid Temperature, Primary, Return, Transfer", // 84
    "Fluid Temperature, Primary, Supply", // 85
    "Fluid Temperature, Primary, Supply, Condenser", // 86
    "Fluid Temperature, Primary, Supply, Evaporator", // 87
    "Fluid Temperature, Primary, Supply, Source", // 88
    "Fluid Temperature, Primary, Supply, Transfer", // 89
    "Fluid Temperature, Secondary, Return", // 90
    "Fluid Temperature, Secondary, Return, Condenser", // 91
    "Fluid Temperature, Secondary, Return, Evaporator", // 92
    "Fluid Temperature, Secondary, Return, Source", // 93
    "Fluid Temperature, Secondary, Return, Transfer", // 94
    "Fluid Temperature, Secondary, Supply", // 95
    "Fluid Temperature, Secondary, Supply, Condenser", // 96
    "Fluid Temperature, Secondary, Supply, Evaporator", // 97
    "Fluid Temperature, Secondary, Supply, Source", // 98
    "Fluid Temperature, Secondary, Supply, Transfer", // 99
    "Freeze Detection", // 100
    "High Fluid Level", // 101
    "Low Fluid Level", // 102
    "Make-Up Valve", // 103
    "", // 104
    "Occupied Override", // 105
    "", // 106
    "Occupied Status", // 107
    "Refrigerant Leak Detection", // 108
    "Refrigerant Level", // 109
    "Set Point", // 110
    "", // 111
    "Slab Moisture Level", // 112
    "Smoke Detection", // 113
    "Smoke Detection, Return", // 114
    "Smoke Detection, Supply", // 115
    "Speed Control", // 116
    "Start/Stop", // 117
    "Start/Stop", // 118
    "Start/Stop", // 119
    "Start/Stop", // 120
    "Start/Stop", // 121
    "Start/Stop, Fan", // 122
    "Status", // 123
    "Status", // 124
    "Status", // 125
    "Status", // 126
    "Status", // 127
    "Status", // 128
    "Status, Fan", // 129
    "Steam Condensate Level", // 130
    "Steam Conductivity", // 131
    "Steam Flow", // 132
    "Steam Flow Detection", // 133
    "Steam Flow Velocity", // 134
    "Steam Pressure", // 135
    "Steam Pressure, Outlet", // 136
    "Steam Pressure, Source", // 137
    "Steam Pressure, Supply", // 138
    "Steam Pressure, Transfer", // 139
    "Steam Temperature", // 140
    "Steam Temperature, Outlet", // 141
    "Steam Temperature, Source", // 142
    "Steam Temperature, Supply", // 143
    "Steam Temperature, Transfer", // 144
    "Sump Level", // 145
    "VSD Alarm", // 146
    "VSD Alarm, Fan", // 147
    "VSD Speed", // 148
    "VSD Speed, Fan", // 149
    "VSD Start/Stop", // 150
    "VSD Start/Stop, Fan", // 151
    "VSD Status", // 152
    "VSD Status, Fan", // 153
    "Vibration", // 154
    "VOC Level", // 155
    "Moisture Detection", // 156
    "Start/Stop", // 157
    "Status", // 158
    "Refrigerant Level", // 159
    "Fluid Temperature, Outlet, Primary Source", // 160
    "Fluid Temperature, Outlet, Secondary Source", // 161
    "Fluid Temperature, Inlet, Primary Source", // 162
    "Fluid Temperature, Inlet, Secondary Source", // 163
    "Fluid Temperature, Primary, Supply, Primary Source", // 164
    "Fluid Temperature, Primary, Supply, Secondary Source", // 165
    "Fluid Temperature, Primary, Return, Primary Source", // 166
    "Fluid Temperature, Primary, Return, Secondary Source", // 167
    "Fluid Temperature, Secondary, Supply, Primary Source", // 168
    "Fluid Temperature, Secondary, Supply, Secondary Source", // 169
    "Fluid Temperature, Secondary, Return, Primary Source", // 170
    "Fluid Temperature, Secondary, Return, Secondary Source", // 171
    "Fluid Differential Pressure, Primary Source", // 172
    "Fluid Differential Pressure, Secondary Source", // 173
    "Fluid Flow Detection, Inlet, Primary Source", // 174
    "Fluid Flow Detection, Inlet, Secondary Source", // 175
    "Control Valve, Primary Source", // 176
    "Control Valve, Secondary Source", // 177
    "Steam Temperature, Primary Source", // 178
    "Steam Temperature, Secondary Source", // 179
    "Steam Pressure, Primary Source", // 180
    "Steam Pressure, Secondary Source", // 181
    "Start/Stop, Injection", // 182
    "Start/Stop, Zone", // 183
    "Status, Injection", // 184
    "Status, Zone", // 185
    "Alarm, Low Static Pressure", // 186
    "Fluid Pressure", // 187
    "Alarm, Emergency", // 188
    "Alarm, Low Pressure", // 189
    "Start/Stop, Pump", // 190
    "Start/Stop, Spray Pump", // 191
    "Open/Close, Damper", // 192
    "Start/Stop, Compressor", // 193
    "Reversing Valve", // 194
    "Open/Close", // 195
    "Speed, Injection", // 196
    "Speed, Zone", // 197
    "Air Temperature, Space", // 198
    "Air Temperature, Floor", // 199
    "Control Communication Data", // 200
    "Speed", // 201
    "Fluid Temperature, Inlet", // 202
    "Fluid Temperature, Outlet", // 203
    "Fluid Differential Pressure", // 204
    "Snowmelt Detection", // 205
    "Fluid Temperature, Outlet, Heat Recovery", // 206
    "Fluid Temperature, Outlet, Tower Condenser", // 207
    "Fluid Temperature, Inlet, Heat Recovery", // 208
    "Fluid Temperature, Inlet, Tower Condenser", // 209
    "Fluid Temperature, Primary, Supply, Heat Recovery", // 210
    "Fluid Temperature, Primary, Supply, Tower Condenser", // 211
    "Fluid Temperature, Primary, Return, Heat Recovery", // 212
    "Fluid Temperature, Primary, Return, Tower Condenser", // 213
    "Fluid Temperature, Secondary, Supply, Heat Recovery", // 214
    "Fluid Temperature, Secondary, Supply, Tower Condenser", // 215
    "Fluid Temperature, Secondary, Return, Heat Recovery", // 216
    "Fluid Temperature, Secondary, Return, Tower Condenser", // 217
    "Fluid Flow Detection, Inlet, Heat Recovery", // 218
    "Fluid Flow Detection, Inlet, Tower Condenser", // 219
    "Control Valve, Heat Recovery", // 220
    "Control Valve, Tower Condenser", // 221
    "Start/Stop", // 222
    "Status", // 223
    "Firing Rate", // 224
    "Fluid Temperature, Manifold, Supply", // 225
    "Fluid Temperature, Manifold, Return", // 226
    "Fluid Temperature, Manifold, Supply, Transfer", // 227
    "Fluid Temperature, Manifold, Return, Transfer", // 228
    "Fluid Temperature, Outlet, Transfer 1", // 229
    "Fluid Temperature, Outlet, Transfer 2", // 230
    "Fluid Temperature, Inlet, Transfer 1", // 231
    "Fluid Temperature, Inlet, Transfer 2", // 232
    "Fluid Temperature, Primary, Supply, Transfer 1", // 233
    "Fluid Temperature, Primary, Supply, Transfer 2", // 234
    "Fluid Temperature, Primary, Return, Transfer 1", // 235
    "Fluid Temperature, Primary, Return, Transfer 2", // 236
    "Fluid Temperature, Secondary, Supply, Transfer 1", // 237
    "Fluid Temperature, Secondary, Supply, Transfer 2", // 238
    "Fluid Temperature, Secondary, Return, Transfer 1", // 239
    "Fluid Temperature, Secondary, Return, Transfer 2", // 240
    "Fluid Flow Detection, Inlet, Transfer 1", // 241
    "Fluid Flow Detection, Inlet, Transfer 2", // 242
    "Control Valve, Transfer 1", // 243
    "Control Valve, Transfer 2", // 244
    "Start/Stop", // 245
    "Status", // 246
    "Refrigerant Level", // 247
    "Refrigerant Temperature", // 248
    "Refrigerant Pressure", // 249
    "Refrigerant Flow", // 250
    "Thermostatic Expansion Valve", // 251
    "Control Valve, Branch 1", // 252
    "Control Valve, Branch 2", // 253
    "Control Valve, Branch 3", // 254
    "Control Valve, Branch 4", // 255
    "Control Valve, Branch 5", // 256
    "Control Valve, Branch 6", // 257
    "Control Valve, Branch 7", // 258
    "Control Valve, Branch 8", // 259
};
const char* const kDeviceTexts[] = {
    "Airflow Sensor", // 0
    "Airflow Station", // 1
    "Alarm", // 2
    "Boiler Controller", // 3
    "Chemical Feed System Controller", // 4
    "Chiller Controller", // 5
    "CO2 Sensor", // 6
    "Coil Controller", // 7
    "Conductivity Sensor", // 8
    "Current Sensor", // 9
    "Damper Actuator", // 10
    "Differential Pressure Sensor", // 11
    "Dry Cooler Controller", // 12
    "", // 13
    "", // 14
    "Flowmeter", // 15
    "Flow Sensor", // 16
    "Freeze Stat", // 17
    "Humidistat", // 18
    "Humidity Sensor", // 19
    "Level Sensor", // 20
    "Moisture Sensor", // 21
    "Motor Controller", // 22
    "Photo Sensor", // 23
    "Position Sensor", // 24
    "Pressure Sensor", // 25
    "Refrigerant Monitor", // 26
    "Remote Relay", // 27
    "Smoke Detector", // 28
    "", // 29
    "Temperature Sensor", // 30
    "", // 31
    "Thermostat", // 32
    "Trap Sensor", // 33
    "Valve Operator", // 34
    "Velocity Sensor", // 35
    "VSD Controller", // 36
    "Vibration Sensor", // 37
    "VOC Sensor", // 38
    "Wall Switch", // 39
    "Heat Pump Controller", // 40
    "Controller", // 41
    "Multiple Sensors", // 42
    "Snowmelt Sensor", // 43
    "Signal Converter", // 44
    "Transformer", // 45
    "Wireless Relay", // 46
};

constexpr int kPointTypeCount = static_cast<int>(sizeof(kPointTypeTexts) / sizeof(kPointTypeTexts[0]));
constexpr int kDeviceCount = static_cast<int>(sizeof(kDeviceTexts) / sizeof(kDeviceTexts[0]));
static_assert(kPointTypeCount == 260, "point types 0 to 259");

// Default device of each point type: the device, then the point types that
// default to it, as ranges.
struct DefaultRule {
    int value;
    const char* pointTypes;
};

const DefaultRule kDefaultDevices[] = {
    {0, "8"}, {1, "4-7"}, {2, "28,29,188"}, {3, "54,117,123"}, {4, "118,124"},
    {5, "109,119,125,245-247"}, {6, "35"}, {7, "49,55,120,126"}, {8, "56,131"}, {9, "127,129,184,185"},
    {10, "44-46"}, {11, "0-3,57-59,172,173,204"}, {15, "60,132,250"},
    {16, "61-66,133,174,175,218,219,241,242"}, {17, "100"}, {18, "10"}, {19, "11-14,16-18"},
    {20, "30,31,43,68,101,102,130,145"}, {21, "112,156"}, {22, "116"}, {23, "47"}, {24, "53"},
    {25, "32,33,135-139,180,181,186,187,189,249"}, {26, "108"}, {27, "121,122,182,183,190-195"},
    {28, "113-115"},
    {30, "19,21-23,25-27,69-99,140-144,160-171,178,179,198,199,202,203,206-217,225-240,248"},
    {32, "20,105,107,110"}, {33, "128"}, {34, "34,36-42,48,103,176,177,220,221,243,244,251-259"},
    {35, "9,67,134"}, {36, "146-153"}, {37, "154"}, {38, "155"}, {39, "50-52"}, {40, "157-159"},
    {41, "196,197,201"}, {42, "200"}, {43, "205"}, {49, "222-224"},
};

const DefaultRule kDefaultSignals[] = {
    {Signal_AnalogInput,
     "0-7,9-14,16-23,25-27,35,43,56-60,67,69-99,109,110,112,131,132,134-145,155,159-173,178-181,187,"
     "198-200,206-217,225-240,247,248,250"},
    {Signal_AnalogOutput,
     "34,36-42,44-46,49,54,55,103,148,149,176,177,196,197,201-204,220,221,224,243,244,251-259"},
    {Signal_DigitalInput,
     "8,28-33,47,50-52,61-66,68,100-102,105,108,113-115,123-130,133,146,147,152-154,156,158,174,175,"
     "184-186,188,189,205,218,219,223,241,242,246,249"},
    {Signal_DigitalOutput, "48,53,107,116-122,150,151,157,182,183,190-195,222,245"},
};

template <size_t N>
std::array<int, kPointTypeCount> BuildDefaults(const DefaultRule (&rules)[N], int none)
{
    std::array<int, kPointTypeCount> table;
    table.fill(none);
    for (const DefaultRule& rule : rules) {
        const char* p = rule.pointTypes;
        while (*p) {
            char* end = nullptr;
            long first = std::strtol(p, &end, 10);
            long last = first;
            p = end;
            if (*p == '-') {
                last = std::strtol(p + 1, &end, 10);
                p = end;
            }
            for (long k = first; k <= last && k < kPointTypeCount; ++k)
                table[static_cast<size_t>(k)] = rule.value;
            if (*p == ',')
                ++p;
        }
    }
    return table;
}

const std::array<int, kPointTypeCount>& DefaultDevices()
{
    static const auto table = BuildDefaults(kDefaultDevices, ControlPoint_None);
    return table;
}

const std::array<int, kPointTypeCount>& DefaultSignals()
{
    static const auto table = BuildDefaults(kDefaultSignals, Signal_None);
    return table;
}

} // namespace

int GetPointTypeCount() { return kPointTypeCount; }

CString GetPointTypeText(int pointType)
{
    if (pointType == ControlPoint_Custom)
        return "Other";
    if (pointType < 0 || pointType >= kPointTypeCount)
        return CString();
    return kPointTypeTexts[pointType];
}

CString GetDeviceTypeText(int deviceType)
{
    if (deviceType == ControlPoint_Custom)
        return "Other";
    if (deviceType < 0 || deviceType >= kDeviceCount)
        return CString();
    return kDeviceTexts[deviceType];
}

CString GetSignalTypeText(BYTE signal)
{
    switch (signal) {
    case Signal_AnalogInput: return "AI";
    case Signal_AnalogOutput: return "AO";
    case Signal_DigitalInput: return "DI";
    case Signal_DigitalOutput: return "DO";
    default: return CString();
    }
}

int GetDefaultDeviceType(int pointType)
{
    if (pointType == ControlPoint_Custom)
        return ControlPoint_Custom;
    if (pointType < 0 || pointType >= kPointTypeCount)
        return ControlPoint_None;
    return DefaultDevices()[static_cast<size_t>(pointType)];
}

BYTE GetDefaultSignalType(int pointType)
{
    if (pointType < 0 || pointType >= kPointTypeCount)
        return Signal_None;
    return static_cast<BYTE>(DefaultSignals()[static_cast<size_t>(pointType)]);
}

BYTE SwapSignalDirection(BYTE signal)
{
    switch (signal) {
    case Signal_AnalogInput: return Signal_AnalogOutput;
    case Signal_AnalogOutput: return Signal_AnalogInput;
    case Signal_DigitalInput: return Signal_DigitalOutput;
    case Signal_DigitalOutput: return Signal_DigitalInput;
    default: return signal;
    }
}

CControlPoint::CControlPoint(BYTE include, BYTE common, BYTE integral, int pointType)
    : m_include(include ? 1 : 0), m_common(common ? 1 : 0), m_integral(integral ? TRUE : FALSE)
{
    SetPointType(pointType);
}

bool CControlPoint::IsDifferent(const CControlPoint& o) const
{
    return m_include != o.m_include || m_common != o.m_common || (m_integral != 0) != (o.m_integral != 0) ||
           m_pointType != o.m_pointType || m_customPoint != o.m_customPoint || m_signalType != o.m_signalType ||
           m_deviceType != o.m_deviceType || m_customDevice != o.m_customDevice || m_note != o.m_note;
}

void CControlPoint::SetPointType(int type)
{
    m_pointType = type;
    m_customPoint.Empty();
    m_signalType = GetDefaultSignalType(type);
    m_deviceType = GetDefaultDeviceType(type);
}

void CControlPoint::SetCustomPointType(const CString& text)
{
    m_pointType = ControlPoint_Custom;
    m_customPoint = text;
    m_signalType = Signal_None;
    m_deviceType = ControlPoint_Custom;
}

CString CControlPoint::GetPointTypeName() const
{
    if (m_pointType == ControlPoint_Custom && !m_customPoint.IsEmpty())
        return m_customPoint;
    return GetPointTypeText(m_pointType);
}

CString CControlPoint::GetDeviceTypeName() const
{
    if (m_deviceType == ControlPoint_Custom && !m_customDevice.IsEmpty())
        return m_customDevice;
    return GetDeviceTypeText(m_deviceType);
}

CString CControlPoint::GetSignalTypeName() const
{
    return GetSignalTypeText(m_deviceRelative ? SwapSignalDirection(m_signalType) : m_signalType);
}

int CControlPoint::FindInTable(const CControlPointTemplate* table) const
{
    if (!table)
        return -1;
    for (int i = 0; table[i].pointType != ControlPoint_None; ++i)
        if (table[i].pointType == m_pointType)
            return i;
    return -1;
}

void CControlPoint::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << BYTE(m_include ? 1 : 0) << BYTE(m_common ? 1 : 0) << BYTE(m_integral ? 1 : 0);
        ar << m_pointType << m_customPoint << m_signalType << m_deviceType << m_customDevice << m_note;
        return;
    }
    const WORD version = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CControlPoint");
    ar >> m_include >> m_common;
    if (version >= 1) {
        BYTE integral = 0;
        ar >> integral;
        m_integral = integral ? TRUE : FALSE;
    }
    ar >> m_pointType >> m_customPoint >> m_signalType >> m_deviceType >> m_customDevice >> m_note;
    if (version == 0) {
        // Codes that were retired when the tables were tidied.
        switch (m_pointType) {
        case 15: m_pointType = 16; break;
        case 24: m_pointType = 25; break;
        case 104: m_pointType = 105; break;
        case 106: m_pointType = 107; break;
        case 111: m_pointType = 110; break;
        default: break;
        }
        switch (m_deviceType) {
        case 13: m_deviceType = 19; break;
        case 14: m_deviceType = 30; break;
        case 29: m_deviceType = 25; break;
        case 31: m_deviceType = 32; break;
        default: break;
        }
    }
}

void CControlPointArray::CreateFromTable(const CControlPointTemplate* table)
{
    if (!table)
        return;
    for (int i = 0; table[i].pointType != ControlPoint_None; ++i)
        Add(new CControlPoint(table[i].include, table[i].common, table[i].integral, table[i].pointType));
}

void CControlPointArray::UpdateFromTable(const CControlPointTemplate* table)
{
    for (CControlPoint* point : *this) {
        const int i = point->FindInTable(table);
        if (i >= 0 && table[i].integral)
            point->SetIntegral(TRUE);
    }
}

void CControlPointArray::SetDeviceRelative(BOOL relative)
{
    for (CControlPoint* point : *this)
        point->SetDeviceRelative(relative);
}

void CControlPointDescTypeArray::AddFromTable(const CControlPointTemplate* table)
{
    if (!table)
        return;
    for (int i = 0; table[i].pointType != ControlPoint_None; ++i)
        AddUnique(static_cast<DWORD>(table[i].pointType));
}

void CControlPointDescTypeArray::AddFromList(const int* list)
{
    if (!list)
        return;
    for (int i = 0; list[i] != -1; ++i)
        AddUnique(static_cast<DWORD>(list[i]));
}
