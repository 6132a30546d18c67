#include "model/units/CUnitFormatter.h"

#include "model/globals/COrvaneGlobals.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace {

CUnitFormatter MakeFormatter(int primary = UnitSystem_InchPound, int secondary = UnitSystem_SI, bool dual = false)
{
    CUnitFormatter f(CUnitFormatter::NoLocale{});
    f.SetPrimarySystem(primary);
    f.SetSecondarySystem(secondary);
    f.SetDualDisplay(dual);
    return f;
}

} // namespace

TEST(CUnitFormatter, TablesHaveTheirDocumentedSizes)
{
    EXPECT_EQ(GetUnitKindTableSize(), 90);
    EXPECT_EQ(GetUnitKindTable()[GetUnitKindTableSize() - 1].kind, 0);
}

TEST(CUnitFormatter, FormatsValuesWithLabels)
{
    struct Case {
        int system;
        int kind;
        double stored;
        bool fine;
        bool marks;
        const char* expected;
    };
    const Case cases[] = {
        {0, 1300, 12345, false, false, "12300 Btu/h"},
        {1, 1300, 12345, false, false, "3620 W"},
        {1, 400, 68, false, false, "20°C"},
        {0, 400, 68, false, false, "68°F"},
        {0, 400, -999, false, false, "?°F"},
        {1, 400, -999, false, false, "?°C"},
        {0, 1600, -998, false, false, "? psig"},
        {0, 1100, 350, false, false, "350 cfm"},
        {1, 1100, 100, false, false, "170 m³/h"},
        {2, 1100, 100, false, false, "47 l/s"},
        {0, 202, 0.125, false, false, "12.5%"},
        {0, 101, 0.004, false, false, "0.01"},           // a small value shows one step
        {0, 101, 0.000000001, false, false, "0"},         // noise shows 0
        {0, 101, -0.0001, false, false, "0"},             // never "-0"
        {0, 807, 63, false, false, "5' 3\""},
        {0, 807, 71.6, false, false, "6'"},               // 11.6 in rounds to 12 and carries
        {0, 807, 72, false, false, "6'"},
        {1, 807, 63, false, false, "1.6 m"},
        {1, 800, 2, false, false, "50 mm"},
        {1, 800, 6, false, false, "150 mm"},
        {1, 800, 2.2, false, false, "56 mm"},
        {0, 800, 2, false, false, "2 in"},
        {0, 800, 2, false, true, "2\""},
        {1, 1305, 7.5, false, false, "5.5 kW"},
        {1, 1305, 7.2, false, false, "5.4 kW"},
        {0, 803, 10, false, true, "10'"},
        {0, 2300, 1, false, false, "1 Btu·m/gal·°F"},
        {0, 900, 12.34, false, false, "12.3 ft²"},
        {0, 0, 1.23456789, false, false, "1.234568"},     // unknown kinds: plain, 0.000001
        {0, 4242, 5, false, false, "5"},
        {0, 1300, 12345, true, false, "12345 Btu/h"},     // fine step
        {1, 2200, 30, false, false, "51.9 kJ/kg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        CUnitFormatter f = MakeFormatter(c.system);
        EXPECT_EQ(f.FormatValueString(c.kind, c.stored, c.fine, c.marks), c.expected);
    }
}

TEST(CUnitFormatter, PlaceholdersShowAsQuestionMarks)
{
    for (int system : {0, 1, 2}) {
        CUnitFormatter f = MakeFormatter(system);
        EXPECT_EQ(f.FormatValue(400, -999), "?");
        EXPECT_EQ(f.FormatValue(1600, -998), "?");
        EXPECT_NE(f.FormatValue(400, -998), "?");
        EXPECT_NE(f.FormatValue(1100, -999), "?");
    }
}

TEST(CUnitFormatter, DualDisplayAddsTheSecondarySystem)
{
    CUnitFormatter f = MakeFormatter(UnitSystem_InchPound, UnitSystem_SI, true);
    EXPECT_EQ(f.FormatValueDual(1100, 100), "100 cfm (170 m³/h)");
    EXPECT_EQ(f.FormatValueDual(101, 3.25), "3.25");  // the same text is not repeated
    EXPECT_EQ(f.FormatValueDual(202, 0.75), "75%");
    EXPECT_EQ(f.GetCurrentSystem(), UnitSystem_InchPound);

    f.SetDualDisplay(false);
    EXPECT_EQ(f.FormatValueDual(1100, 100), "100 cfm");

    CUnitFormatter si = MakeFormatter(UnitSystem_SILitres, UnitSystem_InchPound, true);
    EXPECT_EQ(si.FormatValueDual(1100, 100), "47 l/s (100 cfm)");

    char buffer[12];
    EXPECT_EQ(f.FormatValueDual(buffer, sizeof(buffer), 1100, 100), 7);
    EXPECT_STREQ(buffer, "100 cfm");
    char tiny[5];
    EXPECT_EQ(f.FormatValueWithUnits(tiny, sizeof(tiny), 1100, 12345), 4);  // cut, still ended
    EXPECT_STREQ(tiny, "1234");
}

TEST(CUnitFormatter, ProjectFlagsChooseTheSystems)
{
    CUnitFormatter f(CUnitFormatter::NoLocale{});
    f.ApplyProjectFlags(0x20 | 0x400000 | 0x8);
    EXPECT_EQ(f.GetPrimarySystem(), 2);
    EXPECT_EQ(f.GetCurrentSystem(), 2);
    EXPECT_EQ(f.GetSecondarySystem(), 0);
    EXPECT_TRUE(f.IsDualDisplay());
    f.ApplyProjectFlags(0x400000);
    EXPECT_EQ(f.GetPrimarySystem(), 0);
    EXPECT_EQ(f.GetSecondarySystem(), 2);
    EXPECT_FALSE(f.IsDualDisplay());
    f.ApplyProjectFlags(0x20);
    EXPECT_EQ(f.GetPrimarySystem(), 1);
    f.SetPrimarySystem(17);  // a damaged setting
    EXPECT_EQ(f.GetPrimarySystem(), 0);
}

TEST(CUnitFormatter, UnitLabelsForColumnHeads)
{
    CUnitFormatter f = MakeFormatter(UnitSystem_SILitres);
    EXPECT_EQ(f.FormatUnits(1100), "l/s");
    EXPECT_EQ(f.FormatUnits(1100, true), " l/s");
    EXPECT_EQ(f.FormatUnits(400), "°C");
    CUnitFormatter ip = MakeFormatter();
    EXPECT_EQ(ip.FormatUnits(802, false, true), "\"");
    EXPECT_EQ(ip.FormatUnits(802, false, false), "in");
    EXPECT_EQ(ip.GetUnitPattern(4152), "# l/s/person");
    EXPECT_EQ(ip.GetUnitPattern(9999), "#");
    EXPECT_EQ(ip.GetUnitPattern(150), "#");
}

TEST(CUnitFormatter, CurrencyFollowsItsPlacement)
{
    CUnitFormatter f = MakeFormatter();
    EXPECT_EQ(f.FormatValueString(3100, 12.5), "$12.5");
    EXPECT_EQ(f.FormatValueString(3600, 3), "$3/ft²");
    f.SetCurrency("€", 0.01, false, true);
    EXPECT_EQ(f.FormatValueString(3100, 12.5), "12.5 €");
    EXPECT_EQ(f.FormatValueString(3100, 12.345), "12.35 €");
    f.SetCurrency("kr", 1, true, true);
    EXPECT_EQ(f.FormatValueString(3100, 12.5), "kr 13");
    EXPECT_DOUBLE_EQ(f.GetRoundingStep(3400), 1.0);
}

TEST(CUnitFormatter, ConvertsBetweenStoredAndShownValues)
{
    CUnitFormatter f = MakeFormatter(UnitSystem_SI);
    EXPECT_DOUBLE_EQ(f.ConvertToDisplay(400, 68), 20.0);
    EXPECT_NEAR(f.ConvertFromDisplay(400, 20), 68.0, 1e-9);
    EXPECT_NEAR(f.ConvertFromDisplay(1100, 170), 170 / 1.699, 1e-9);
    EXPECT_DOUBLE_EQ(f.GetRoundingStep(1300), 10.0);
    EXPECT_DOUBLE_EQ(f.GetRoundingStep(1300, true), 0.1);
    // Temperatures and enthalpies are never raised to one step.
    EXPECT_DOUBLE_EQ(MakeFormatter().ConvertToDisplay(400, 0.001), 0.0);
}

TEST(CUnitFormatter, ConvertUnitValueRules)
{
    EXPECT_DOUBLE_EQ(ConvertUnitValue(5, 1150, 1150), 5);
    EXPECT_DOUBLE_EQ(ConvertUnitValue(212, 450, 451), 100);
    EXPECT_NEAR(ConvertUnitValue(0, 451, 453), 273.15, 1e-12);
    EXPECT_NEAR(ConvertUnitValue(491.67, 452, 451), 0, 1e-12);  // freezing point in Rankine
    EXPECT_NEAR(ConvertUnitValue(ConvertUnitValue(37, 451, 452), 452, 451), 37, 1e-12);
    EXPECT_DOUBLE_EQ(ConvertUnitValue(5, 450, 1150), 5);  // temperature to anything else
    EXPECT_NEAR(ConvertUnitValue(30, 2250, 2251), (30 - 7.686) * 2.326, 1e-12);
    EXPECT_NEAR(ConvertUnitValue(ConvertUnitValue(30, 2250, 2251), 2251, 2250), 30, 1e-12);
    EXPECT_DOUBLE_EQ(ConvertUnitValue(10, 1151, 1153), 0.6309);
    EXPECT_DOUBLE_EQ(ConvertUnitValue(12000, 1350, 1351), 1);  // read backwards: divides
    EXPECT_DOUBLE_EQ(ConvertUnitValue(3, 857, 853), 3);        // never chained
    EXPECT_DOUBLE_EQ(ConvertUnitValue(2, 855, 856), 50);
    EXPECT_DOUBLE_EQ(ConvertUnitValue(2.2, 855, 856), 2.2 * 25.4);
    EXPECT_DOUBLE_EQ(ConvertUnitValue(6, 855, 856), 150);      // past the table: whole inches x 25
    EXPECT_DOUBLE_EQ(ConvertUnitValue(150, 856, 855), 6);
    EXPECT_DOUBLE_EQ(ConvertUnitValue(40, 856, 855), 1.5);
    EXPECT_DOUBLE_EQ(ConvertUnitValue(7.5, 1355, 1356), 5.5);
    EXPECT_DOUBLE_EQ(ConvertUnitValue(7.2, 1355, 1356), 7.2 * 0.75);
    EXPECT_DOUBLE_EQ(ConvertUnitValue(5.5, 1356, 1355), 7.5);
    EXPECT_DOUBLE_EQ(ConvertUnitValue(5, 1355, 1353), 5);
}

TEST(CUnitFormatter, StandardSizes)
{
    EXPECT_TRUE(IsStandardMotorHp(7.5));
    EXPECT_FALSE(IsStandardMotorHp(7.2));
    EXPECT_FALSE(IsStandardMotorHp(600));
    EXPECT_TRUE(IsStandardMotorKw(5.5));
    EXPECT_TRUE(IsStandardPipeSizeInch(0.1875));
    EXPECT_FALSE(IsStandardPipeSizeInch(2.2));
    EXPECT_TRUE(IsStandardPipeSizeInch(8));
    EXPECT_FALSE(IsStandardPipeSizeInch(8.5));
    EXPECT_TRUE(IsStandardPipeSizeDn(65));
    EXPECT_TRUE(IsStandardPipeSizeDn(200));
    EXPECT_FALSE(IsStandardPipeSizeDn(210));
    EXPECT_EQ(GetUnsetValue(200), 1.0);
    EXPECT_EQ(GetUnsetValue(400), -999.0);
    EXPECT_EQ(GetUnsetValue(1600), -998.0);
    EXPECT_EQ(GetUnsetValue(1100), 0.0);
}

TEST(CUnitFormatter, MetricProjectsSnapToStandardSizes)
{
    CUnitFormatter si = MakeFormatter(UnitSystem_SI);
    double hp = 7.3755;  // 5.5 kW exactly
    si.SnapMotorPowerToStandard(hp);
    EXPECT_DOUBLE_EQ(hp, 7.5);
    double pipe = 1.9685;  // 50 mm
    si.SnapPipeSizeToStandard(pipe);
    EXPECT_DOUBLE_EQ(pipe, 2);

    CUnitFormatter ip = MakeFormatter();
    double unchanged = 7.3755;
    ip.SnapMotorPowerToStandard(unchanged);
    EXPECT_DOUBLE_EQ(unchanged, 7.3755);
}

TEST(CUnitFormatter, FormattingIgnoresTheUserLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    CUnitFormatter f = MakeFormatter();
    EXPECT_EQ(f.FormatValueString(202, 0.125), "12.5%");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(CUnitFormatter, ProgramWideFormatterCanBeReset)
{
    CUnitFormatter& f = GetProgramUnitFormatter();
    EXPECT_EQ(&f, &DefaultUnitFormatter());
    f.SetPrimarySystem(UnitSystem_SI);
    ResetOrvaneGlobals();
    EXPECT_EQ(GetProgramUnitFormatter().GetPrimarySystem(), UnitSystem_InchPound);
    EXPECT_EQ(GetProgramUnitFormatter().GetSecondarySystem(), UnitSystem_SI);
    EXPECT_FALSE(GetProgramUnitFormatter().IsDualDisplay());
}
