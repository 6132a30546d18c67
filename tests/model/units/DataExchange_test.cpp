#include "model/units/DataExchange.h"

#include "model/units/CUnitFormatter.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace testsupport;

namespace {

// Controls by id, as a dialog would hold them.
class FakeExchange : public CDataExchange {
public:
    explicit FakeExchange(bool saving) : CDataExchange(saving) {}

    bool IsModified(int id) const override { return modified.count(id) && modified.at(id); }
    CString GetText(int id) const override { return texts.count(id) ? texts.at(id) : CString(); }
    void SetText(int id, const CString& t) override { texts[id] = t; }
    bool HasFocus(int id) const override { return id == focus; }
    int GetCheck(int id) const override { return checks.count(id) ? checks.at(id) : 0; }
    void SetCheck(int id, int state) override { checks[id] = state; }
    void Warn(const CString& text) override { warnings.push_back(text); }

    // Types text into a control as the user would.
    void Type(int id, const char* text)
    {
        texts[id] = text;
        modified[id] = true;
    }

    std::map<int, CString> texts;
    std::map<int, bool> modified;
    std::map<int, int> checks;
    int focus = -1;
    std::vector<CString> warnings;
};

} // namespace

TEST(DataExchange, ParsesNumbersFromTheStartOfTheText)
{
    struct Case {
        const char* text;
        bool ok;
        unsigned long value;
    };
    const Case unsignedCases[] = {
        {"300", true, 300}, {"  \t42 cfm", true, 42}, {"0", true, 0}, {"007", true, 7}, {"-5", false, 0},
        {"abc", false, 0},  {"", false, 0},           {" ", false, 0}, {"99999999999999999999999", true, ULONG_MAX},
    };
    for (const Case& c : unsignedCases) {
        SCOPED_TRACE(c.text);
        unsigned long v = 12345;
        EXPECT_EQ(ParseUnsigned(c.text, v), c.ok);
        if (c.ok) {
            EXPECT_EQ(v, c.value);
        }
    }

    double d = 0;
    EXPECT_TRUE(ParseDouble(" 12.5 gpm", d));
    EXPECT_DOUBLE_EQ(d, 12.5);
    EXPECT_TRUE(ParseDouble("-3e2", d));
    EXPECT_DOUBLE_EQ(d, -300);
    EXPECT_TRUE(ParseDouble("0.0", d));
    EXPECT_DOUBLE_EQ(d, 0);
    EXPECT_FALSE(ParseDouble("cfm", d));
    EXPECT_FALSE(ParseDouble("nan", d));
    EXPECT_FALSE(ParseDouble("1e999", d));
    EXPECT_FALSE(ParseDouble(nullptr, d));
}

TEST(DataExchange, ByteEditsStoreTheirLimitAndRejectSigns)
{
    struct Case {
        const char* typed;
        bool ok;
        BYTE stored;
    };
    const Case cases[] = {{"300", true, 255}, {"0", true, 0}, {"12 units", true, 12}, {"-1", false, 7}, {"x", false, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FakeExchange dx(true);
        dx.Type(1, c.typed);
        BYTE value = 7;
        EXPECT_EQ(DDX_ByteValue(dx, 1, value), c.ok);
        EXPECT_EQ(value, c.stored);
        EXPECT_EQ(dx.HasFailed(), !c.ok);
        if (!c.ok) {
            EXPECT_EQ(dx.warnings, std::vector<CString>{CString("Enter a positive integer.")});
        }
    }

    FakeExchange words(true);
    words.Type(2, "70000");
    WORD w = 0;
    EXPECT_TRUE(DDX_WordValue(words, 2, w));
    EXPECT_EQ(w, 65535);
    words.Type(3, "4000000000");
    int i = 0;
    EXPECT_TRUE(DDX_IntValue(words, 3, i));
    EXPECT_EQ(i, INT_MAX);
}

TEST(DataExchange, UnchangedAndFocusedControlsAreLeftAlone)
{
    FakeExchange dx(true);
    dx.texts[1] = "garbage";  // shown but not typed into
    BYTE value = 9;
    EXPECT_TRUE(DDX_ByteValue(dx, 1, value));
    EXPECT_EQ(value, 9);

    dx.Type(2, "oops");
    dx.focus = 2;  // the control being typed in: no message, no change
    EXPECT_TRUE(DDX_ByteValue(dx, 2, value));
    EXPECT_EQ(value, 9);
    EXPECT_TRUE(dx.warnings.empty());

    FakeExchange load(false);
    load.texts[3] = "typing";
    load.focus = 3;
    BYTE shown = 5;
    DDX_ByteValue(load, 3, shown);
    EXPECT_EQ(load.texts[3], "typing");
    load.m_bRefreshAll = true;  // a whole page reloads: the focused control too
    DDX_ByteValue(load, 3, shown);
    EXPECT_EQ(load.texts[3], "5");
    DDX_ByteValue(load, 4, shown, true);
    EXPECT_EQ(load.texts[4], "");
}

TEST(DataExchange, CheckBoxesOverBitsWithThreeStates)
{
    FakeExchange load(false);
    BYTE flags = 0x06;
    DDX_CheckByteFlag(load, 1, flags, 0x02, true);
    DDX_CheckByteFlag(load, 2, flags, 0x01, true);
    DDX_CheckByteFlag(load, 3, flags, 0x02, false);
    EXPECT_EQ(load.checks[1], Check_Checked);
    EXPECT_EQ(load.checks[2], Check_Unchecked);
    EXPECT_EQ(load.checks[3], Check_Unchecked);

    FakeExchange save(true);
    save.checks[1] = Check_Unchecked;
    save.checks[2] = Check_Checked;
    save.checks[3] = Check_Indeterminate;  // mixed values of several objects
    DDX_CheckByteFlag(save, 1, flags, 0x02, true);
    DDX_CheckByteFlag(save, 2, flags, 0x01, true);
    DDX_CheckByteFlag(save, 3, flags, 0x04, true);
    EXPECT_EQ(flags, 0x05);
    save.checks[4] = Check_Checked;
    DDX_CheckByteFlag(save, 4, flags, 0x08, false);  // checked clears when inverted
    EXPECT_EQ(flags, 0x05);

    BYTE b = 0;
    save.checks[5] = Check_Checked;
    DDX_CheckBool(save, 5, b, true);
    EXPECT_EQ(b, 1);
    save.checks[5] = Check_Indeterminate;
    b = 7;
    DDX_CheckBool(save, 5, b, true);
    EXPECT_EQ(b, 7);
}

TEST(DataExchange, TextsAndBlanks)
{
    FakeExchange load(false);
    CString text = "Tag";
    DDX_TextOrBlank(load, 1, text, true);
    EXPECT_EQ(load.texts[1], "");
    DDX_TextOrBlank(load, 1, text, false);
    EXPECT_EQ(load.texts[1], "Tag");

    FakeExchange save(true);
    save.texts[1] = "New";
    DDX_TextOrBlank(save, 1, text, true);
    EXPECT_EQ(text, "Tag");
    DDX_TextOrBlank(save, 1, text, false);
    EXPECT_EQ(text, "New");
}

TEST(DataExchange, RangeChecksNameTheirLimits)
{
    FakeExchange dx(true);
    EXPECT_TRUE(DDV_ByteRange(dx, 1, 5, 1, 10));
    EXPECT_FALSE(DDV_ByteRange(dx, 1, 11, 1, 10));
    EXPECT_FALSE(DDV_DoubleRange(dx, 2, 0.5, 1, 2.5));
    EXPECT_FALSE(DDV_PercentRange(dx, 3, 1.5, 0, 1));
    EXPECT_TRUE(DDV_PercentRange(dx, 3, 1.0, 0, 1));
    ASSERT_EQ(dx.warnings.size(), 3u);
    EXPECT_EQ(dx.warnings[0], "Enter an integer between 1 and 10.");
    EXPECT_EQ(dx.warnings[1], "Enter a number between 1 and 2.5.");
    EXPECT_EQ(dx.warnings[2], "Enter a number between 0 and 100.");
    EXPECT_EQ(dx.GetFailedControl(), 1);  // the first failure is kept

    FakeExchange load(false);
    EXPECT_TRUE(DDV_DwordRange(load, 1, 99, 1, 10));  // nothing while loading
    EXPECT_TRUE(load.warnings.empty());
}

TEST(DataExchange, TemperatureChangeSigns)
{
    FakeExchange dx(true);
    EXPECT_TRUE(DDV_TemperatureChangeNegative(dx, 1, 5, 0));  // check switched off
    EXPECT_FALSE(DDV_TemperatureChangeNegative(dx, 1, 0, DDV_CheckTemperatureChangeSign));
    EXPECT_TRUE(DDV_TemperatureChangeNegative(dx, 1, -1, DDV_CheckTemperatureChangeSign));
    EXPECT_FALSE(DDV_TemperatureChangePositive(dx, 1, -1, DDV_CheckTemperatureChangeSign));
    EXPECT_TRUE(DDV_TemperatureChangePositive(dx, 1, 10, DDV_CheckTemperatureChangeSign));
    ASSERT_EQ(dx.warnings.size(), 2u);
    EXPECT_EQ(dx.warnings[0], "Fluid temperature change must be a negative value.");
    EXPECT_EQ(dx.warnings[1], "Fluid temperature change must be a positive value.");
}

TEST(DataExchange, UnitValuesGoThroughTheProjectFormatter)
{
    TestProject project;
    project.formatter.SetPrimarySystem(UnitSystem_SI);

    FakeExchange load(false);
    double stored = 68.0;
    EXPECT_FALSE(DDX_UnitValue(load, 1, 400, stored, &project));
    EXPECT_EQ(load.texts[1], "20°C");
    double length = 144;
    EXPECT_FALSE(DDX_UnitValue(load, 2, 803, length, nullptr));  // program-wide formatter, marks on
    EXPECT_EQ(load.texts[2], "144'");

    FakeExchange save(true);
    save.Type(1, "25 °C");
    EXPECT_TRUE(DDX_UnitValue(save, 1, 400, stored, &project));
    EXPECT_DOUBLE_EQ(stored, 77.0);

    save.Type(3, "warm");
    double untouched = 1.5;
    EXPECT_TRUE(DDX_UnitValue(save, 3, 400, untouched, &project));
    EXPECT_DOUBLE_EQ(untouched, 1.5);
    EXPECT_TRUE(save.HasFailed());
    EXPECT_EQ(save.warnings, std::vector<CString>{CString("Enter a number.")});

    FakeExchange unmodified(true);
    unmodified.texts[4] = "20.4";  // shown rounded, never read back unless typed
    double precise = 68.7;
    EXPECT_FALSE(DDX_UnitValue(unmodified, 4, 400, precise, &project));
    EXPECT_DOUBLE_EQ(precise, 68.7);
}

TEST(DataExchange, MoneyAcceptsTheCurrencySymbol)
{
    TestProject project;
    project.formatter.SetCurrency("€", 0.01, false, true);
    FakeExchange save(true);
    save.Type(1, "12.50 €");
    double cost = 0;
    EXPECT_TRUE(DDX_UnitValue(save, 1, 3100, cost, &project));
    EXPECT_DOUBLE_EQ(cost, 12.5);

    project.formatter.SetCurrency("$", 0.01, true, false);
    save.Type(2, "$1234.567");
    EXPECT_TRUE(DDX_UnitValue(save, 2, 3400, cost, &project));
    EXPECT_DOUBLE_EQ(cost, 1234.57);
    EXPECT_FALSE(save.HasFailed());
}
