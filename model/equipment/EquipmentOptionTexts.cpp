#include "model/equipment/EquipmentOptionTexts.h"

#include <array>
#include <iterator>

namespace {

struct TextRow {
    const char* text;
    const char* alternate;   // the short, abbreviated or "without Air" form
    COLORREF color;
};

template <size_t N>
const TextRow* Row(const TextRow (&table)[N], BYTE code)
{
    return code < N ? &table[code] : nullptr;
}

const TextRow kAirStreams[] = {
    {"Other Air", "Other", RGB(0, 0, 0)},
    {"Outside Air", "Outside", RGB(0, 0, 255)},
    {"Supply Air", "Supply", RGB(128, 0, 128)},
    {"Return Air", "Return", RGB(255, 0, 0)},
    {"Return/Relief Air", "Return/Relief", RGB(255, 128, 0)},
    {"Relief Air", "Relief", RGB(255, 255, 0)},
    {"Exhaust Air", "Exhaust", RGB(0, 128, 0)},
    {"Transfer Air", "Transfer", RGB(139, 69, 19)},
    {"Transfer Air, In", "Transfer, In", RGB(139, 69, 19)},
    {"Transfer Air, Out", "Transfer, Out", RGB(139, 69, 19)},
};

const char* const kStatus[] = {"Existing to Remain", "New", "Future", "Existing to be Demolished"};
const char* const kEfficiency[] = {"APLV", "IPLV", "NPLV", "EER", "SEER"};
const char* const kEerSeer[] = {"EER", "SEER"};
const BYTE kEfficiencyList[] = {0, 1, 2, 3, 4, 0xFF};
const BYTE kEerSeerList[] = {0, 1, 0xFF};
const char* const kPipeJoints[] = {"Other", "Thread", "Flange", "Groove", "Butt Weld",
                                   "Sweat", "Solder", "Socket Weld", "Victaulic"};

const COLORREF kDrain = RGB(0, 160, 0);
const COLORREF kVent = RGB(160, 0, 160);
const TextRow kDWVServices[] = {
    {"Other", nullptr, 0},
    {"Sanitary Drainage - Other", nullptr, 0},
    {"Vent - Other", nullptr, 0},
    {"Sanitary Drainage - Horizontal Branch", nullptr, kDrain},
    {"Vent - Individual Branch", nullptr, kVent},
    {"Sanitary Drainage - Stack, 1 Interval", nullptr, kDrain},
    {"Sanitary Drainage - Stack, 2 or 3 Intervals", nullptr, kDrain},
    {"Sanitary Drainage - Stack, 4 or More Intervals", nullptr, kDrain},
    {"Vent - Stack", nullptr, kVent},
    {"Sanitary Drainage - Building Drain/Sewer", nullptr, kDrain},
};

const TextRow kDomesticServices[] = {
    {"Other", nullptr, 0},
    {"Cold", nullptr, RGB(0, 0, 255)},
    {"Hot", nullptr, RGB(255, 0, 0)},
    {"Recirc.", nullptr, RGB(255, 128, 0)},
};

const char* const kHardness[] = {"Hard", "Moderate", "Soft", "Pure"};
const char* const kMotorSizing[] = {"Design", "Non-Overloading", "Non-Overloading + 1 Size"};
const char* const kPressureDropMethods[] = {
    "",
    "Automatic",
    "Input Head Loss",
    "Input K Factor (Resistance Coefficient)",
    "Input Cv Factor (Flow Coefficient)",
    "Input Pressure Drop",
    "Input Fitting Factor",
    "Input C Factor (Resistance Coefficient)",
    "Input Static Pressure",
    "Input Equivalent Length",
};

const TextRow kRefrigerantStates[] = {
    {"Unknown", "Unknown", 0},
    {"Vapor - High Pressure / Temperature", "HP Vapor", RGB(255, 200, 200)},
    {"Saturation - High Pressure / Temperature", "HP Saturation", RGB(255, 100, 100)},
    {"Liquid - High Pressure / Temperature", "HP Liquid", RGB(255, 0, 0)},
    {"Liquid - Low Pressure / Temperature", "LP Liquid", RGB(0, 0, 255)},
    {"Saturation - Low Pressure / Temperature", "LP Saturation", RGB(100, 100, 255)},
    {"Vapor - Low Pressure / Temperature", "LP Vapor", RGB(200, 200, 255)},
};

const char* const kSteamServices[] = {
    "Other", "Supply", "Supply - Secondary", "Supply - Flash",
    "Return - Before Trap", "Return - Before Trap",
    "Return - After Trap", "Return - After Trap",
    "Return - Liquid", "Return - Liquid", "Return - Liquid",
    "Blowdown", "Atmospheric",
};

const TextRow kUsages[] = {
    {"None", "None", RGB(255, 255, 255)},
    {"Heating", "Heating", RGB(255, 0, 0)},
    {"Cooling", "Cooling", RGB(0, 0, 255)},
    {"Heating Recovery", "Heat Rec", RGB(128, 0, 192)},
    {"Cooling Recovery", "Cool Rec", RGB(192, 0, 128)},
    {"Heating Delivery", "Heat Del", RGB(192, 0, 0)},
    {"Cooling Delivery", "Cool Del", RGB(0, 0, 192)},
    {"Reheat", "Reheat", RGB(255, 128, 128)},
    {"Heating Rec/Del", "Heating", RGB(128, 0, 192)},
    {"Cooling Rec/Del", "Cooling", RGB(192, 0, 128)},
    {"Pass-Through", "Pass", RGB(128, 128, 128)},
    {"Flash Delivery", "Flash Del", RGB(192, 0, 0)},
    {"Humidification", "Humid", 0},
};

// Preference orders of the usage codes, most preferred first.
const BYTE kHeatingOrder[] = {1, 11, 8, 5, 3};
const BYTE kCoolingOrder[] = {2, 7, 9, 6, 4};

struct FieldText {
    WORD field;
    const char* text;
};
const FieldText kFixedFields[] = {
    {52, "TRANSFER"},  {53, "SOURCE"},      {65, "RADIANT"},     {67, "BOILER/CHILLER"},
    {87, "SECONDARY"}, {88, "PRIMARY"},     {226, "POINTS LIST"}, {227, "POINT"},
    {228, "DESCRIPTION"}, {229, "DEVICE"},  {621, "INPUTS"},     {622, "OUTPUTS"},
    {626, "NC"},       {627, "NO"},         {635, "ZONE"},       {636, "INJECTION"},
    {652, "DOMESTIC"}, {653, "HYDRONIC"},   {663, "VSD"},        {664, "TRANSFER 1"},
    {665, "TRANSFER 2"}, {666, "HEAT REC"}, {680, "H"},          {681, "C"},
    {682, "S"},        {683, "R"},          {684, "ERV"},
};

template <size_t N>
CString Text(const char* const (&table)[N], BYTE code)
{
    return code < N ? CString(table[code]) : CString();
}

} // namespace

CString GetAirStreamText(BYTE kind, BOOL shortReturnRelief, BOOL withoutAir)
{
    const TextRow* row = Row(kAirStreams, kind);
    if (!row)
        return CString();
    if (kind == 4 && shortReturnRelief)
        return CString(withoutAir ? "Ret/Rlf" : "Ret/Rlf Air");
    return CString(withoutAir ? row->alternate : row->text);
}

COLORREF GetAirStreamColor(BYTE kind, BOOL dark)
{
    if (kind == 5 && dark)
        return RGB(170, 170, 0);
    const TextRow* row = Row(kAirStreams, kind);
    return row ? row->color : 0;
}

CString GetEquipmentStatusText(BYTE status) { return Text(kStatus, status); }
CString GetEfficiencyRatingText(BYTE code) { return Text(kEfficiency, code); }
CString GetEerSeerText(BYTE code) { return Text(kEerSeer, code); }
const BYTE* GetEfficiencyRatingList() { return kEfficiencyList; }
const BYTE* GetEerSeerList() { return kEerSeerList; }

CString GetPipeJointText(BYTE code, BOOL allForZero)
{
    if (code == 0 && allForZero)
        return CString("All");
    return Text(kPipeJoints, code);
}

CString GetDWVServiceText(BYTE code)
{
    const TextRow* row = Row(kDWVServices, code);
    return row ? CString(row->text) : CString();
}

COLORREF GetDWVServiceColor(BYTE code)
{
    const TextRow* row = Row(kDWVServices, code);
    return row ? row->color : 0;
}

CString GetDomesticServiceText(BYTE code)
{
    const TextRow* row = Row(kDomesticServices, code);
    return row ? CString(row->text) : CString();
}

COLORREF GetDomesticServiceColor(BYTE code)
{
    const TextRow* row = Row(kDomesticServices, code);
    return row ? row->color : 0;
}

CString GetWaterHardnessText(BYTE code) { return Text(kHardness, code); }
CString GetMotorSizingText(BYTE code) { return Text(kMotorSizing, code); }
CString GetPressureDropMethodText(BYTE code) { return Text(kPressureDropMethods, code); }

CString GetRefrigerantStateText(BYTE code, BOOL abbreviated)
{
    const TextRow* row = Row(kRefrigerantStates, code);
    return row ? CString(abbreviated ? row->alternate : row->text) : CString();
}

COLORREF GetRefrigerantStateColor(BYTE code)
{
    const TextRow* row = Row(kRefrigerantStates, code);
    return row ? row->color : 0;
}

CString GetSteamServiceText(BYTE code) { return Text(kSteamServices, code); }

CString GetUsageText(BYTE code, BOOL abbreviated)
{
    const TextRow* row = Row(kUsages, code);
    return row ? CString(abbreviated ? row->alternate : row->text) : CString();
}

COLORREF GetUsageColor(BYTE code)
{
    const TextRow* row = Row(kUsages, code);
    return row ? row->color : 0;
}

int GetUsagePreference(BOOL heating, BYTE code)
{
    const std::span<const BYTE> order = heating ? std::span<const BYTE>(kHeatingOrder)
                                                : std::span<const BYTE>(kCoolingOrder);
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == code)
            return 100 - static_cast<int>(i);
    return 0;
}

BYTE ChoosePreferredUsage(BOOL heating, std::span<const BYTE> codes)
{
    BYTE best = 0;
    int bestPreference = 0;
    for (BYTE code : codes) {
        const int p = GetUsagePreference(heating, code);
        if (p > bestPreference) {
            bestPreference = p;
            best = code;
        }
    }
    return best;
}

const char* GetEquipmentFixedFieldText(WORD field)
{
    for (const FieldText& f : kFixedFields)
        if (f.field == field)
            return f.text;
    return nullptr;
}
