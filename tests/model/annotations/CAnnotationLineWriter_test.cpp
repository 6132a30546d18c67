#include "model/annotations/CAnnotationLineWriter.h"

#include "model/units/CUnitFormatter.h"
#include "model/values/CPsychrometricData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the items as text: items split by " || ", lines by " | ", each
// segment as <style>text.
class RecordingSink : public IAnnotationTextSink {
public:
    struct Segment {
        std::string text;
        int style;
    };
    using Line = std::vector<Segment>;
    using Item = std::vector<Line>;

    void NewItem() override { items.emplace_back(); }
    void NewLine() override { items.back().emplace_back(); }
    void AddSegment(const CString& text, int style) override
    {
        Line& line = items.back().back();
        if (!line.empty() && line.back().style == style)
            line.back().text += text.GetString();
        else
            line.push_back({text.GetString(), style});
    }
    void AddText(const CString& text, int style) override
    {
        std::string s = text.GetString();
        size_t start = 0;
        for (;;) {
            const size_t lf = s.find('\n', start);
            NewLine();
            AddSegment(CString(s.substr(start, lf == std::string::npos ? std::string::npos : lf - start)), style);
            if (lf == std::string::npos)
                break;
            start = lf + 1;
        }
    }
    void AddVerticalText(const CString& text, int style) override
    {
        for (char c : std::string(text.GetString())) {
            NewLine();
            AddSegment(CString(std::string(1, c)), style);
        }
    }

    std::string Text() const
    {
        std::string out;
        for (size_t i = 0; i < items.size(); ++i) {
            if (i)
                out += " || ";
            for (size_t j = 0; j < items[i].size(); ++j) {
                if (j)
                    out += " | ";
                for (const Segment& s : items[i][j])
                    out += "<" + std::to_string(s.style) + ">" + s.text;
            }
        }
        return out;
    }

    std::vector<Item> items;
};

class LineWriterTest : public ::testing::Test {
protected:
    LineWriterTest() : formatter(CUnitFormatter::NoLocale{}), writer(sink, formatter) {}

    RecordingSink sink;
    CUnitFormatter formatter;
    CAnnotationLineWriter writer;
};

TEST_F(LineWriterTest, QuantityLineLayouts)
{
    struct Case {
        const char* what;
        double heating;
        double cooling;
        bool twoLines;
        const char* text;
    };
    const Case cases[] = {
        {"equal values", 70, 70, false, "<3>70<0>°F"},
        {"cooling not set", 70, -999, false, "<1>70<0>°F"},
        {"heating not set", -999, 75, false, "<2>75<0>°F"},
        {"one line", 70, 75, false, "<1>70<0>/<2>75<0>°F"},
        {"two lines", 70, 75, true, "<1>70<0>°F | <2>75<0>°F"},
    };
    for (const Case& c : cases) {
        RecordingSink s;
        CAnnotationLineWriter w(s, formatter);
        CAnnotationLineFormat format;
        format.m_bTwoLines = c.twoLines;
        w.AddQuantityLine(format, 400, TRUE, TRUE, c.heating, c.cooling, false, false);
        EXPECT_EQ(s.Text(), c.text) << c.what;
    }
}

TEST_F(LineWriterTest, QuantityLineShowFlagsAndFixedLayouts)
{
    CAnnotationLineFormat format;
    writer.AddQuantityLine(format, 400, FALSE, FALSE, 70, 75, false, false);
    EXPECT_TRUE(sink.items.empty());
    writer.AddQuantityLine(format, 400, FALSE, TRUE, 70, 75, false, false);
    EXPECT_EQ(sink.Text(), "<2>75<0>°F");

    CAnnotationLineFormat notSet;
    notSet.m_Layout = AnnotationLayout_NotSet;
    CAnnotationLineFormat tooLarge;
    tooLarge.m_Layout = 8;
    CAnnotationLineFormat fixedPair;
    fixedPair.m_Layout = AnnotationLayout_Both;
    RecordingSink s;
    CAnnotationLineWriter w(s, formatter);
    w.AddQuantityLine(tooLarge, 400, TRUE, TRUE, 70, 75, false, false);
    EXPECT_TRUE(s.items.empty());
    w.AddQuantityLine(notSet, 400, TRUE, TRUE, 70, 75, false, false);
    w.AddQuantityLine(fixedPair, 400, TRUE, TRUE, 70, 75, false, false);
    EXPECT_EQ(s.Text(), "<0>?°F || <1>70<0>/<2>75<0>°F");
}

TEST_F(LineWriterTest, DecideOnlyStoresTheLayoutAndAddsNothing)
{
    CAnnotationLineFormat format;
    format.m_Layout = AnnotationLayout_DecideOnly;
    format.m_bTwoLines = TRUE;
    writer.AddQuantityLine(format, 400, TRUE, TRUE, 70, 75, false, false);
    EXPECT_TRUE(sink.items.empty());
    EXPECT_EQ(format.m_Layout, AnnotationLayout_TwoLines);

    CAnnotationLineFormat pair;
    pair.m_Layout = AnnotationLayout_DecideOnly;
    writer.AddTextPairLine(pair, TRUE, TRUE, "A", "");
    EXPECT_EQ(pair.m_Layout, AnnotationLayout_Heating);
    EXPECT_TRUE(sink.items.empty());
}

TEST_F(LineWriterTest, LabelAndSuffixAroundTheValues)
{
    CAnnotationLineFormat format;
    format.SetLabelEC();
    format.m_Suffix = " max";
    writer.AddQuantityLine(format, 400, TRUE, TRUE, 70, 75, false, false);
    EXPECT_EQ(sink.Text(), "<0>EC: <1>70<0>/<2>75<0>°F max");
}

TEST_F(LineWriterTest, DualUnitsAddTheSecondSystem)
{
    formatter.SetDualDisplay(true);
    CAnnotationLineFormat format;
    writer.AddQuantityLine(format, 400, TRUE, TRUE, 68, 68, false, false);
    writer.AddValueLine(format, 1100, 100, false);
    writer.AddQuantityLine(format, 400, TRUE, TRUE, 68, 86, false, false);
    EXPECT_EQ(sink.Text(), "<3>68<0>°F (<3>20<0>°C) || <0>100 cfm (170 m³/h) || "
                           "<1>68<0>/<2>86<0>°F (<1>20<0>/<2>30<0>°C)");
    EXPECT_EQ(formatter.GetCurrentSystem(), formatter.GetPrimarySystem());
}

TEST_F(LineWriterTest, DualUnitsWithTheSameLabelAddNothing)
{
    formatter.SetDualDisplay(true);
    CAnnotationLineFormat format;
    // A percentage reads alike in both systems.
    writer.AddValuePairLine(format, 202, 0.5, 0.6, false, false);
    writer.AddValueLine(format, 202, 0.5, false);
    EXPECT_EQ(sink.Text(), "<0>50/60%" " || " "<0>50%");
}

TEST_F(LineWriterTest, PairsAndTriples)
{
    CAnnotationLineFormat format;
    writer.AddValuePairLine(format, 400, 70, 75, false, false);
    writer.AddValueTripleLine(format, 400, 70, 75, 80, false, false, false);
    format.m_Separator = ", ";
    writer.AddQuantityPairLine(format, 400, 1100, 70, 100, false, false);
    writer.AddQuantityTripleLine(format, 400, 1100, 400, 70, 100, 55, false, false, false);
    EXPECT_EQ(sink.Text(), "<0>70/75°F || <0>70/75/80°F || <0>70°F, 100 cfm || <0>70°F, 100 cfm, 55°F");
}

TEST_F(LineWriterTest, TextBlocks)
{
    writer.AddText("");
    EXPECT_TRUE(sink.items.empty());
    writer.AddText("ONE\nTWO");
    CAnnotationLineFormat vertical;
    vertical.m_bVertical = TRUE;
    writer.AddTextBlock(vertical, "AB");
    EXPECT_EQ(sink.Text(), "<0>ONE | <0>TWO || <0>A | <0>B");
}

TEST_F(LineWriterTest, TextPairs)
{
    struct Case {
        BOOL showHeating;
        BOOL showCooling;
        const char* heating;
        const char* cooling;
        const char* text;
    };
    const Case cases[] = {
        {TRUE, TRUE, "ON", "ON", "<3>ON"},
        {TRUE, TRUE, "ON", "", "<1>ON"},
        {TRUE, TRUE, "", "OFF", "<2>OFF"},
        {TRUE, TRUE, "ON", "OFF", "<1>ON<0>/<2>OFF"},
        {TRUE, FALSE, "ON", "OFF", "<1>ON"},
        {FALSE, FALSE, "ON", "OFF", ""},
    };
    for (const Case& c : cases) {
        RecordingSink s;
        CAnnotationLineWriter w(s, formatter);
        CAnnotationLineFormat format;
        w.AddTextPairLine(format, c.showHeating, c.showCooling, c.heating, c.cooling);
        EXPECT_EQ(s.Text(), c.text) << c.heating << "/" << c.cooling;
    }
    CAnnotationLineFormat vertical;
    vertical.m_bVertical = TRUE;
    writer.AddTextPairLine(vertical, TRUE, TRUE, "AB", "AB");
    EXPECT_EQ(sink.Text(), "<3>A | <3>B");
}

TEST_F(LineWriterTest, AirStatesAndPsychrometricLines)
{
    CPsychrometricData heating(70, CPsychrometricData::kRelativeHumidity, 0.3);
    CPsychrometricData cooling(75, CPsychrometricData::kRelativeHumidity, 0.5);
    CAnnotationLineFormat format;
    writer.AddAirStateLine(format, TRUE, TRUE, heating, cooling, false, false);
    writer.AddAirStateLine(format, TRUE, FALSE, heating, cooling, false, false);
    writer.AddAirStateLine(format, TRUE, TRUE, heating, heating, false, false);
    writer.AddPsychrometricLine(format, 1, TRUE, TRUE, heating, cooling, false, false);
    writer.AddPsychrometricLine(format, 4, TRUE, TRUE, heating, cooling, false, false);
    writer.AddPsychrometricLine(format, 2, TRUE, TRUE, heating, cooling, false, false);
    EXPECT_EQ(sink.Text(), "<1>70°F, 30% | <2>75°F, 50% || <1>70°F, 30% || <3>70°F, 30% || "
                           "<1>70<0>/<2>75<0>°F || <1>30<0>/<2>50<0>%");
}

} // namespace
