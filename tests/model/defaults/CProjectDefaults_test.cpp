#include "model/defaults/CProjectDefaults.h"

#include "StoreHelpers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

using namespace ProjectDefaultTables;

namespace {

void ExpectState(const CPsychrometricData& s, double db, BYTE given, double second)
{
    EXPECT_EQ(s.GetDryBulb(), db);
    EXPECT_EQ(s.GetGiven(), CPsychrometricData::kDryBulb | given);
    EXPECT_EQ(given == CPsychrometricData::kWetBulb ? s.GetWetBulb() : s.GetRelativeHumidity(), second);
}

TEST(CProjectDefaults, FactoryValues)
{
    CProjectDefaults d;
    EXPECT_EQ(d.WeatherCountry(), "USA");
    EXPECT_TRUE(d.WeatherProvinceState().IsEmpty());
    EXPECT_TRUE(d.WeatherStation().IsEmpty());
    EXPECT_TRUE(d.PrinterName().IsEmpty());
    EXPECT_EQ(d.m_PageSize.cx, 8.5);
    EXPECT_EQ(d.m_PageSize.cy, 11);
    EXPECT_EQ(d.m_PageMargins.left, 0.5);
    EXPECT_EQ(d.m_PageMargins.bottom, 0.5);

    ExpectState(d.WeatherWinter(), 0, CPsychrometricData::kRelativeHumidity, 0.1);
    ExpectState(d.WeatherSummer(), 97, CPsychrometricData::kWetBulb, 62);
    ExpectState(d.WeatherEconomizer(), 50, CPsychrometricData::kRelativeHumidity, 0.5);
    ExpectState(d.m_AirStates[4], 54, CPsychrometricData::kRelativeHumidity, 0.8);  // chilled beam primary, cooling
    ExpectState(d.m_AirStates[8], 80, CPsychrometricData::kWetBulb, 67);           // fan coil entering, cooling

    EXPECT_EQ(d.MotorLarge(), CVoltPhase(460, 3));
    EXPECT_EQ(d.MotorSmall(), CVoltPhase(120, 1));
    EXPECT_EQ(d.EquipmentMotor(0), CVoltPhase(120, 1));
    EXPECT_EQ(d.EquipmentMotor(2), CVoltPhase(208, 1));
    EXPECT_EQ(d.EquipmentMotor(7), CVoltPhase(277, 1));
    EXPECT_EQ(d.EquipmentMotor(8), CVoltPhase(120, 1));

    EXPECT_EQ(d.Text(kFirstHydronicCallout), "HWS");
    EXPECT_EQ(d.HydronicCallout(0), "CHWS");
    EXPECT_EQ(d.HydronicCallout(1), "CHWR");
    EXPECT_EQ(d.HydronicCallout(69), "HWR");
    EXPECT_EQ(d.HydronicGlycolPrefix(), "G");
    EXPECT_EQ(d.RefrigerantCallout(0), "LP LIQ");
    EXPECT_EQ(d.VRFCallout(3), "HP VAP");

    for (const CCostData& c : d.m_Costs) {
        EXPECT_TRUE(c.IsZero());
        EXPECT_EQ(c.m_dQuantity, 1);
    }

    // The 17 annotation fonts, all Arial: (points, bold).
    const std::pair<double, bool> fonts[kFontCount] = {
        {10, true}, {8, true},   {8, false}, {4, true},  {4, false}, {8, false},  {8, false},  {10, true}, {10, true},
        {10, false}, {10, true}, {10, false}, {6, true}, {6, false}, {10, false}, {10, false}, {10, true}};
    for (int i = 0; i < kFontCount; ++i) {
        const COrvaneFont& f = d.m_AnnotationFonts[static_cast<size_t>(i)];
        EXPECT_EQ(f, COrvaneFont("Arial", fonts[i].first, fonts[i].second)) << "font " << i;
        EXPECT_EQ(f.GetSize(), fonts[i].first / 72.0) << "font " << i;
        EXPECT_EQ(f.GetRawLogFont().lfWeight, fonts[i].second ? 700 : 400) << "font " << i;
        EXPECT_STREQ(f.GetRawLogFont().lfFaceName, "Arial") << "font " << i;
    }

    // Arrays are built empty; the fill of a cycle puts the factory rows in.
    EXPECT_TRUE(d.m_PipeFixtureUnits.IsEmpty());
    d.m_CoordinationEnable.Add(1);
    d.FillTables();
    EXPECT_EQ(d.m_PipeFixtureUnits.GetSize(), 52);
    EXPECT_EQ(d.m_WaterHeaterFixtureUnits[3].GetSize(), 9);
    EXPECT_TRUE(d.m_CoordinationEnable.IsEmpty());
    EXPECT_TRUE(d.m_AnnotationTypeHidden.empty());
    d.EmptyTables();
    EXPECT_TRUE(d.m_WaterHeaterFixtureUnits[0].IsEmpty());
}

TEST(CProjectDefaults, WrittenSetReadsBackIdentically)
{
    CProjectDefaults d;
    d.FillTables();
    d.WeatherProvinceState() = "Ontario";
    d.WeatherSummer() = CPsychrometricData(91, CPsychrometricData::kWetBulb, 74);
    d.EquipmentMotor(4) = CVoltPhase(208, 3);
    d.WiringCost(2).m_dMaterialCost = 1.0 / 6.0;
    d.WiringCost(2).m_dLaborPerUnit = 0.25;
    d.m_AnnotationTypeHidden = {{12, {1, 2}}};
    d.m_CoordinationEnable.Add(1);
    CMemorySettingsStore store;
    EXPECT_TRUE(d.ReadWrite(store, true));

    EXPECT_EQ(Get(store, "Project", "Weather Data, Summer"), "0,91,74");
    EXPECT_EQ(Get(store, "Project", "Weather Data, Winter"), "1,0,0.1");
    EXPECT_EQ(Get(store, "Project", "Motor, Large, Voltage/Phase"), "460,3");
    EXPECT_EQ(Get(store, "Project", "Printer, Page Size"), "8.5,11");
    EXPECT_EQ(Get(store, "Project", "Printer, Page Margins"), "0.5,0.5,0.5,0.5");
    EXPECT_EQ(Get(store, "Wiring, Control, Network", "Cost Data"), "0.166667 0.25 0 0");
    EXPECT_EQ(Get(store, "Project", "Weather Station"), "");
    EXPECT_EQ(Get(store, "Project", "Coordination, Enable"), "1,1");
    EXPECT_EQ(Get(store, "Project", "Annotation Type Hidden"), "1,12,2,1,2");
    EXPECT_EQ(Get(store, "Project", "Domestic, Conversion, Water Heater, System Type 3").substr(0, 8), "9,1 4,50");

    CProjectDefaults r;
    EXPECT_TRUE(r.ReadWrite(store, false));
    EXPECT_EQ(r.WeatherProvinceState(), "Ontario");
    EXPECT_EQ(r.WeatherSummer(), d.WeatherSummer());
    EXPECT_EQ(r.EquipmentMotor(4), CVoltPhase(208, 3));
    EXPECT_EQ(r.WiringCost(2).m_dMaterialCost, 0.166667);
    EXPECT_EQ(r.m_AnnotationTypeHidden, d.m_AnnotationTypeHidden);
    EXPECT_EQ(r.m_PipeFixtureUnits.GetSize(), 52);
    EXPECT_EQ(r.m_WaterHeaterFixtureUnits[1].GetSize(), 16);

    // Writing what was read gives the same texts again.
    CMemorySettingsStore again;
    r.ReadWrite(again, true);
    EXPECT_EQ(Dump(again), Dump(store));
}

TEST(CProjectDefaults, EmptyStoredTextIsAValueNotAMissingEntry)
{
    CProjectDefaults d;
    CMemorySettingsStore store;
    d.ReadWrite(store, true);
    ASSERT_EQ(Get(store, "Project", "Weather Province/State"), "");

    CProjectDefaults r;
    r.WeatherProvinceState() = "changed";
    EXPECT_TRUE(r.ReadWrite(store, false));  // complete: the question is not asked again
    EXPECT_TRUE(r.WeatherProvinceState().IsEmpty());

    store.DeleteEntry("Project", "Weather Station");
    EXPECT_FALSE(r.ReadWrite(store, false));
}

TEST(CProjectDefaults, MalformedOrMissingEntriesKeepTheirDefault)
{
    CProjectDefaults d;
    CMemorySettingsStore store;
    d.ReadWrite(store, true);
    Put(store, "Project", "Weather Data, Winter", "1,54");          // two parts only
    Put(store, "Fan Coil", "Entering Air, Cooling", "1,54,0.8");    // well-formed
    Put(store, "Project", "Motor, Small, Voltage/Phase", "");       // empty number text
    Put(store, "Duct", "Cost Data", "1 2 3");                        // three of four
    Put(store, "Project", "Domestic, Conversion, Pipe", "60,1 3 15");  // count beyond the rows

    CProjectDefaults r;
    r.FillTables();
    EXPECT_FALSE(r.ReadWrite(store, false));
    ExpectState(r.WeatherWinter(), 0, CPsychrometricData::kRelativeHumidity, 0.1);
    ExpectState(r.m_AirStates[8], 54, CPsychrometricData::kRelativeHumidity, 0.8);
    EXPECT_EQ(r.MotorSmall(), CVoltPhase(120, 1));
    EXPECT_TRUE(r.DuctCost().IsZero());
    EXPECT_EQ(r.m_PipeFixtureUnits.GetSize(), 52);

    Put(store, "Project", "Motor, Small, Voltage/Phase", "208,1");
    CProjectDefaults s;
    s.ReadWrite(store, false);
    EXPECT_EQ(s.MotorSmall(), CVoltPhase(208, 1));
}

std::vector<BYTE> Binary(const ISettingsStore& store, const char* entry)
{
    std::vector<BYTE> bytes;
    store.GetBinary("Project", entry, bytes);
    return bytes;
}

TEST(CProjectDefaults, FontsAreStoredAsBinaryAndReadBackByteIdentically)
{
    CProjectDefaults d;
    LOGFONT lf = d.m_AnnotationFonts[2].GetRawLogFont();
    lf.SetFaceName("Courier New");
    lf.lfItalic = 1;
    lf.lfWeight = 600;
    lf.lfHeight = -17;
    d.m_AnnotationFonts[2].SetLogFont(lf);
    d.m_AnnotationFonts[2].SetPointSize(9.5);
    d.m_AnnotationFonts[2].SetColor(RGB(10, 20, 30));
    d.m_AnnotationFonts[12] = COrvaneFont("Courier New", 20, false);  // floor plan: run only

    CMemorySettingsStore store;
    d.ReadWrite(store, true);
    int fontEntries = 0;
    for (const CString& entry : store.GetEntries("Project"))
        if (entry.str().starts_with("Font,")) {
            ++fontEntries;
            EXPECT_EQ(Binary(store, entry.GetString()).size(), StoredForm::kFontBytes) << entry.str();
        }
    EXPECT_EQ(fontEntries, 8);

    CProjectDefaults r;
    EXPECT_TRUE(r.ReadWrite(store, false));
    EXPECT_EQ(r.m_AnnotationFonts[2], d.m_AnnotationFonts[2]);
    EXPECT_EQ(r.m_AnnotationFonts[2].GetColor(), RGB(10, 20, 30));
    EXPECT_EQ(r.m_AnnotationFonts[12], COrvaneFont("Arial", 6, true));

    CMemorySettingsStore again;
    r.ReadWrite(again, true);
    const char* entry = "Font, Annotation, Schematic, Component Other, Major";
    EXPECT_EQ(Binary(again, entry), Binary(store, entry));
}

TEST(CProjectDefaults, DamagedFontValueKeepsTheDefaultAndMarksTheSetIncomplete)
{
    const char* entry = "Font, Annotation, Schematic, Text";
    CProjectDefaults written;
    written.m_AnnotationFonts[7] = COrvaneFont("Courier New", 14, false);
    CMemorySettingsStore good;
    written.ReadWrite(good, true);
    const std::vector<BYTE> bytes = Binary(good, entry);
    ASSERT_EQ(bytes.size(), StoredForm::kFontBytes);

    auto withSize = [&](double inches) {
        std::vector<BYTE> b = bytes;
        const auto raw = std::bit_cast<std::uint64_t>(inches);
        for (int i = 0; i < 8; ++i)
            b[static_cast<size_t>(i)] = static_cast<BYTE>(raw >> (8 * i));
        return b;
    };
    const struct {
        const char* name;
        std::optional<std::vector<BYTE>> value;  // none: entry deleted
    } cases[] = {
        {"missing", std::nullopt},
        {"empty", std::vector<BYTE>{}},
        {"one byte short", std::vector<BYTE>(bytes.begin(), bytes.end() - 1)},
        {"one byte long", [&] { auto b = bytes; b.push_back(0); return b; }()},
        {"not a number", withSize(std::nan(""))},
        {"negative size", withSize(-0.1)},
        {"zero size", withSize(0.0)},
    };
    for (const auto& c : cases) {
        CMemorySettingsStore store;
        written.ReadWrite(store, true);
        if (c.value)
            store.WriteBinary("Project", entry, *c.value);
        else
            store.DeleteEntry("Project", entry);
        CProjectDefaults r;
        EXPECT_FALSE(r.ReadWrite(store, false)) << c.name;
        EXPECT_EQ(r.m_AnnotationFonts[7], COrvaneFont("Arial", 10, true)) << c.name;
        EXPECT_EQ(r.m_AnnotationFonts[0], COrvaneFont("Arial", 10, true)) << c.name;
    }

    // A text where a binary value belongs is not a font either.
    CMemorySettingsStore text;
    written.ReadWrite(text, true);
    Put(text, "Project", entry, "Arial,10,1");
    CProjectDefaults r;
    EXPECT_FALSE(r.ReadWrite(text, false));
    EXPECT_EQ(r.m_AnnotationFonts[7], COrvaneFont("Arial", 10, true));
}

TEST(CProjectDefaults, OlderFontValueGivesItsHeightInHundredthsOfAnInch)
{
    const char* entry = "Font, Annotation, Project";
    CProjectDefaults d;
    CMemorySettingsStore store;
    d.ReadWrite(store, true);
    // The older form: the LOGFONT and the colour, without the size in front.
    std::vector<BYTE> old = Binary(store, entry);
    old.erase(old.begin(), old.begin() + 8);
    ASSERT_EQ(old.size(), StoredForm::kOldFontBytes);
    const std::int32_t height = -25;  // a quarter of an inch
    for (int i = 0; i < 4; ++i)
        old[static_cast<size_t>(i)] = static_cast<BYTE>(static_cast<std::uint32_t>(height) >> (8 * i));
    store.WriteBinary("Project", entry, old);

    CProjectDefaults r;
    EXPECT_TRUE(r.ReadWrite(store, false));
    EXPECT_EQ(r.m_AnnotationFonts[0].GetSize(), 0.25);
    EXPECT_EQ(r.m_AnnotationFonts[0].GetRawLogFont().lfWeight, 700);
    EXPECT_STREQ(r.m_AnnotationFonts[0].GetRawLogFont().lfFaceName, "Arial");
    // Written back in the current form.
    CMemorySettingsStore again;
    r.ReadWrite(again, true);
    EXPECT_EQ(Binary(again, entry).size(), StoredForm::kFontBytes);
}

}  // namespace
