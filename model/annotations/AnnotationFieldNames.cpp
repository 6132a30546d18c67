// Display names of the annotation field codes. The names are what the user
// picks from when choosing or hiding the fields of an annotation; the text a
// field shows is written by the annotated object, not here.
#include "model/annotations/AnnotationFieldNames.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

struct FieldName {
    WORD code;
    const char* name;
};

// Named codes outside the control-point blocks, ascending by code. Codes
// 614-617, 630 and 632 are deliberately absent: they have no name.
constexpr FieldName kFieldNames[] = {
    {0, "Name"},
    {1, "Location"},
    {2, "Identification"},
    {3, "Size"},
    {4, "Airflow"},
    {5, "Temperature"},
    {6, "Static Pressure"},
    {7, "Velocity"},
    {8, "Length"},
    {9, "Diameter"},
    {10, "Flow"},
    {11, "Head Loss"},
    {12, "Pressure"},
    {13, "Pressure Drop"},
    {14, "Load Data"},
    {15, "Dimensions"},
    {16, "Load"},
    {17, "Leaving Fluid Temperature or Steam Pressure"},
    {18, "Entering Fluid Temperature or Steam Pressure"},
    {19, "Portion (Conditional)"},
    {20, "Leaving Fluid Temperature"},
    {21, "Entering Fluid Temperature"},
    {22, "Load (Evaporator)"},
    {23, "Flow (Evaporator)"},
    {24, "Leaving Fluid Temperature (Evaporator)"},
    {25, "Leaving Fluid Temperature (Condenser)"},
    {26, "Entering Fluid Temperature (Evaporator)"},
    {27, "Entering Fluid Temperature (Condenser)"},
    {28, "Leaving Air Temperature"},
    {29, "Entering Air Temperature"},
    {30, "Leaving Air Temperature (Outside/Supply)"},
    {31, "Entering Air Temperature (Outside/Supply)"},
    {32, "Leaving Air Temperature (Return/Exhaust)"},
    {33, "Entering Air Temperature (Return/Exhaust)"},
    {34, "Tank Volume"},
    {35, "Leaving Fluid Temperature or Steam Pressure (Coil 1)"},
    {36, "Leaving Fluid Temperature or Steam Pressure (Coil 2)"},
    {37, "Entering Fluid Temperature or Steam Pressure (Coil 1)"},
    {38, "Entering Fluid Temperature or Steam Pressure (Coil 2)"},
    {39, "Load (Coil 1)"},
    {40, "Flow (Coil 1)"},
    {41, "Portion (Coil 1, Conditional)"},
    {42, "Load (Coil 2)"},
    {43, "Flow (Coil 2)"},
    {44, "Portion (Coil 2, Conditional)"},
    {45, "Filtration Type"},
    {46, "Leaving Fluid Temperature or Steam Pressure (Transfer)"},
    {47, "Leaving Fluid Temperature or Steam Pressure (Source)"},
    {48, "Entering Fluid Temperature or Steam Pressure (Transfer)"},
    {49, "Entering Fluid Temperature or Steam Pressure (Source)"},
    {50, "Flow (Transfer)"},
    {51, "Flow (Source)"},
    {52, "Text: Transfer"},
    {53, "Text: Source"},
    {54, "Leaving Fluid Temperature (Transfer)"},
    {55, "Leaving Fluid Temperature (Source)"},
    {56, "Entering Fluid Temperature (Transfer)"},
    {57, "Entering Fluid Temperature (Source)"},
    {58, "Load (Transfer)"},
    {59, "Load (Source)"},
    {60, "Limits"},
    {61, "Leaving Fluid Temperature (Transfer/Radiant)"},
    {62, "Leaving Fluid Temperature (Injection/Boiler/Chiller)"},
    {63, "Entering Fluid Temperature (Transfer/Radiant)"},
    {64, "Entering Fluid Temperature (Injection/Boiler/Chiller)"},
    {65, "Text: Radiant"},
    {66, "Flow (Transfer/Radiant)"},
    {67, "Text: Boiler/Chiller"},
    {68, "Flow (Injection/Boiler/Chiller)"},
    {69, "Description"},
    {70, "Type"},
    {71, "Air Conditions"},
    {72, "Tank Size"},
    {73, "Entering Air (Heating)"},
    {74, "Entering Air (Cooling)"},
    {75, "Entering Steam Pressure"},
    {76, "Leaving Steam Pressure"},
    {77, "Temperature (Primary 1)"},
    {78, "Temperature (Primary 2)"},
    {79, "Temperature (Secondary 1)"},
    {80, "Temperature (Secondary 2)"},
    {81, "Leaving Fluid Temperature (Zone)"},
    {82, "Leaving Fluid Temperature (Injection)"},
    {83, "Entering Fluid Temperature (Zone)"},
    {84, "Entering Fluid Temperature (Injection)"},
    {85, "Flow (Zone)"},
    {86, "Flow (Injection)"},
    {87, "Text: Secondary"},
    {88, "Text: Primary"},
    {89, "Indicator: Pressurization"},
    {90, "Leaving Fluid Temperature or Steam Pressure (Primary Source)"},
    {91, "Leaving Fluid Temperature or Steam Pressure (Secondary Source)"},
    {92, "Entering Fluid Temperature or Steam Pressure (Primary Source)"},
    {93, "Entering Fluid Temperature or Steam Pressure (Secondary Source)"},
    {94, "Flow (Primary Source)"},
    {95, "Flow (Secondary Source)"},
    {96, "Quantity (Conditional)"},
    {97, "Control, Description, Network 1"},
    {226, "Text: Points List"},
    {227, "Text: Point"},
    {228, "Text: Description"},
    {229, "Text: Device"},
    {618, "Manufacturer"},
    {619, "Model"},
    {620, "Manufacturer, Model"},
    {621, "Text: Inputs"},
    {622, "Text: Outputs"},
    {623, "Reference"},
    {624, "Control, Description, Network 2"},
    {625, "Control, Name, Network"},
    {626, "Text: NC"},
    {627, "Text: NO"},
    {628, "Control, Description, Power"},
    {629, "Control, Name, Power"},
    {631, "Leaving Fluid Temperature (Heat Recovery)"},
    {633, "Entering Fluid Temperature (Heat Recovery)"},
    {634, "Callout"},
    {635, "Text: Zone"},
    {636, "Text: Injection"},
    {637, "Leaving Water Temperature"},
    {638, "Leaving Water Pressure"},
    {639, "Entering Water Temperature (Cold)"},
    {640, "Entering Water Temperature (Hot)"},
    {641, "Flow (Cold)"},
    {642, "Flow (Hot)"},
    {643, "Load (Domestic)"},
    {644, "Load (Hydronic)"},
    {645, "Flow (Domestic)"},
    {646, "Flow (Hydronic)"},
    {647, "Leaving Fluid Temperature (Domestic)"},
    {648, "Leaving Fluid Temperature (Hydronic)"},
    {649, "Entering Fluid Temperature (Domestic)"},
    {650, "Entering Fluid Temperature (Hydronic)"},
    {651, "Fixture Units"},
    {652, "Text: Domestic"},
    {653, "Text: Hydronic"},
    {654, "Required Pressure"},
    {655, "Load (Transfer 1)"},
    {656, "Load (Transfer 2)"},
    {657, "Flow (Transfer 1)"},
    {658, "Flow (Transfer 2)"},
    {659, "Leaving Fluid Temperature (Transfer 1)"},
    {660, "Leaving Fluid Temperature (Transfer 2)"},
    {661, "Entering Fluid Temperature (Transfer 1)"},
    {662, "Entering Fluid Temperature (Transfer 2)"},
    {663, "Text: VSD (Conditional)"},
    {664, "Text: Transfer 1"},
    {665, "Text: Transfer 2"},
    {666, "Text: Heat Recovery"},
    {667, "Load (Heat Recovery)"},
    {668, "Flow (Heat Recovery)"},
    {669, "Entering Fluid Temperature 1"},
    {670, "Entering Fluid Temperature 2"},
    {671, "Leaving Air Temperature (Precool)"},
    {672, "Entering Air Temperature (Precool)"},
    {673, "Leaving Air Temperature (Reheat)"},
    {674, "Entering Air Temperature (Reheat)"},
    {675, "Manufacturer (Preferred)"},
    {676, "Leaving Fluid Temperature Coil 1"},
    {677, "Entering Fluid Temperature Coil 1"},
    {678, "Leaving Fluid Temperature Coil 2"},
    {679, "Entering Fluid Temperature Coil 2"},
    {680, "\"H\" For Heating"},
    {681, "\"C\" For Cooling"},
    {682, "\"S\" For Supply"},
    {683, "\"R\" For Return"},
    {684, "ERV"},
};

// The control-point fields come in four blocks of 128 codes: points 1-32 of
// each point kind, interleaved AI, DI, AO, DO.
struct ControlBlock {
    WORD first;
    const char* prefix;
};

constexpr ControlBlock kControlBlocks[] = {
    {98, "Control, Name & Description, "},
    {230, "Control, Name, "},
    {358, "Control, Desc, "},
    {486, "Control, Device, "},
};

constexpr int kPointsPerKind = 32;
constexpr int kPointKinds = 4;
constexpr const char* kPointKindNames[kPointKinds] = {"AI", "DI", "AO", "DO"};

constexpr bool IsSortedByCode()
{
    for (size_t i = 1; i < std::size(kFieldNames); ++i)
        if (kFieldNames[i - 1].code >= kFieldNames[i].code)
            return false;
    return true;
}
static_assert(IsSortedByCode(), "the field-name table must stay sorted for the binary search");

} // namespace

CString GetAnnotationFieldName(WORD code)
{
    for (const ControlBlock& block : kControlBlocks) {
        const int offset = int(code) - int(block.first);
        if (offset >= 0 && offset < kPointsPerKind * kPointKinds) {
            const int kind = offset % kPointKinds;
            const int point = offset / kPointKinds + 1;
            CString name;
            name.Format("%s%s %d", block.prefix, kPointKindNames[kind], point);
            return name;
        }
    }
    const auto it = std::lower_bound(std::begin(kFieldNames), std::end(kFieldNames), code,
                                     [](const FieldName& f, WORD c) { return f.code < c; });
    if (it != std::end(kFieldNames) && it->code == code)
        return CString(it->name);
    return CString();
}
