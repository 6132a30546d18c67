#include "model/display/CAnnotation.h"

#include "platform/CMyDC.h"
#include "platform/CRecordingDC.h"
#include "tests/model/ModelTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

using namespace testsupport;

namespace {

// A project with its seventeen text styles and annotation colours.
class AnnotationProject : public TestProject {
public:
    AnnotationProject()
    {
        for (int style = 1; style <= 17; ++style)
            fonts[style] = COrvaneFont("Arial", 8 + style, false);
    }
    COrvaneFont* GetAnnotationFont(int style) override
    {
        auto it = fonts.find(style);
        return it == fonts.end() ? nullptr : &it->second;
    }
    BOOL ShowAnnotationColors() const override { return showColours; }
    COLORREF GetAnnotationColor(int style) const override { return style == 1 ? RGB(255, 0, 0) : RGB(0, 0, 255); }
    void RecordModify(CProjectDispObj* object) override { recorded.push_back(object); }

    std::map<int, COrvaneFont> fonts;
    BOOL showColours = FALSE;
    std::vector<CProjectDispObj*> recorded;
};

class TestAnnotation : public CAnnotation {
public:
    using CAnnotation::CAnnotation;
    CAnnotation* Clone() const override { return new TestAnnotation(*this); }
    void RebuildText() override
    {
        RemoveAllItems();
        auto* item = new CAnnotationTextData;
        item->AddText("P-1", TextColour_Plain);
        AddItem(item);
        SetItemFont(0, 2);
        RecalcExtent();
    }
    CPointD GetAnchorPoint() override { return m_anchor; }
    BOOL UsesAlternateStyles() override { return m_alternate; }
    void SetExtent(double w, double h) { m_extent = CSizeD(w, h); }

    CPointD m_anchor;
    BOOL m_alternate = FALSE;
};

class OtherAnnotation : public TestAnnotation {
    DECLARE_DYNAMIC(OtherAnnotation)
public:
    using TestAnnotation::TestAnnotation;
};
IMPLEMENT_DYNAMIC(OtherAnnotation, CAnnotation)

void ExpectRect(const CRectD& r, double l, double t, double rr, double b)
{
    EXPECT_NEAR(r.left, l, 1e-12);
    EXPECT_NEAR(r.top, t, 1e-12);
    EXPECT_NEAR(r.right, rr, 1e-12);
    EXPECT_NEAR(r.bottom, b, 1e-12);
}

} // namespace

TEST(CAnnotation, BoundsFollowTheAlignment)
{
    TestAnnotation a;
    a.SetExtent(2, 1);
    a.SetPosition(CPointD(10, 10));
    a.SetAlignment(Align_BottomRight);
    a.SetPosition(CPointD(10, 10));
    ExpectRect(a.GetBounds(), 8, 9, 10, 10);
    a.SetAlignment(Align_TopLeft);
    EXPECT_DOUBLE_EQ(a.GetPosition().x, 8);
    EXPECT_DOUBLE_EQ(a.GetPosition().y, 9);
    ExpectRect(a.GetBounds(), 8, 9, 10, 10);
    a.SetAlignment(Align_Centre);
    EXPECT_DOUBLE_EQ(a.GetPosition().x, 9);
    EXPECT_DOUBLE_EQ(a.GetPosition().y, 9.5);
    a.SetAlignment(42);  // unknown codes count as the centre
    ExpectRect(a.GetBounds(), 8, 9, 10, 10);

    const struct {
        BYTE alignment;
        double left, top;
    } cases[] = {{2, -1, 0}, {3, -2, 0}, {4, -2, -0.5}, {6, -1, -1}, {7, 0, -1}, {8, 0, -0.5}};
    for (const auto& c : cases) {
        TestAnnotation b;
        b.m_anchor = CPointD(100, 200);
        b.SetExtent(2, 1);
        b.SetAlignment(c.alignment);
        b.SetPosition(CPointD(0, 0));
        ExpectRect(b.GetBounds(), 100 + c.left, 200 + c.top, 102 + c.left, 201 + c.top);
    }
}

TEST(CAnnotation, EmptyTextHasATinyDrawBox)
{
    TestAnnotation a;
    a.m_anchor = CPointD(1, 1);
    a.SetPosition(CPointD(2, 3));
    EXPECT_FALSE(a.HasExtent());
    ExpectRect(a.GetBounds(), 3, 4, 3, 4);
    const CRectD d = a.GetDrawBounds(FALSE);
    EXPECT_NEAR(d.Width(), 0.02, 1e-12);
    EXPECT_NEAR(d.Height(), 0.02, 1e-12);
    EXPECT_TRUE(a.Intersects(CRectD(3.005, 4.005, 2.9, 3.9)));  // the query is normalized
    EXPECT_FALSE(a.Intersects(CRectD(5, 5, 6, 6)));
}

TEST(CAnnotation, TextItemsSplitIntoLinesAndSegments)
{
    CAnnotationTextData item;
    item.AddText("", TextColour_Plain);
    EXPECT_TRUE(item.IsEmpty());
    item.AddText("ab\r\ncd\r\n", TextColour_Plain);
    ASSERT_EQ(item.m_lines.GetSize(), 3);
    EXPECT_EQ(item.m_lines.GetAt(0)->m_segments.GetAt(0)->m_text, "ab");
    EXPECT_EQ(item.m_lines.GetAt(1)->m_segments.GetAt(0)->m_text, "cd");
    EXPECT_EQ(item.m_lines.GetAt(2)->m_segments.GetAt(0)->m_text, "");

    CAnnotationTextLine same;
    same.AddSegment("12", TextColour_Cooling);
    same.AddSegment("cfm", TextColour_Cooling);
    ASSERT_EQ(same.m_segments.GetSize(), 1);
    EXPECT_EQ(same.m_segments.GetAt(0)->m_text, "12cfm");
    CAnnotationTextLine mixed;
    mixed.AddSegment("12", TextColour_Cooling);
    mixed.AddSegment("cfm", TextColour_Plain);
    EXPECT_EQ(mixed.m_segments.GetSize(), 2);

    CAnnotationTextData vertical;
    vertical.AddVerticalText("a°\nb", TextColour_Plain);
    ASSERT_EQ(vertical.m_lines.GetSize(), 5);
    EXPECT_EQ(vertical.m_lines.GetAt(1)->m_segments.GetAt(0)->m_text, "°");
    EXPECT_EQ(vertical.m_lines.GetAt(2)->m_segments.GetAt(0)->m_text, "");
    EXPECT_EQ(vertical.m_lines.GetAt(4)->m_segments.GetSize(), 0);

    CAnnotationTextDataArray items;
    auto* upper = new CAnnotationTextData;
    upper->AddText("p-1 flow: 12.5 gpm ±é", TextColour_Plain);
    items.Add(upper);
    items.MakeUpper();
    EXPECT_EQ(upper->m_lines.GetAt(0)->m_segments.GetAt(0)->m_text, "P-1 FLOW: 12.5 GPM ±É");
}

TEST(CAnnotation, FontsComeFromTheStylesOrTheOwnFont)
{
    AnnotationProject project;
    TestAnnotation a(&project);
    EXPECT_EQ(a.GetFont(3), &project.fonts[3]);
    EXPECT_EQ(a.GetFont(0), &project.fonts[8]);
    EXPECT_EQ(a.GetFont(18), &project.fonts[8]);
    a.m_alternate = TRUE;
    EXPECT_EQ(a.GetFont(0), &project.fonts[17]);

    TestAnnotation lone;  // no project: a default font stands in
    EXPECT_NE(lone.GetFont(2), nullptr);

    COrvaneFont own("Courier", 10, true);
    TestAnnotation owned(&project, CPointD(1, 1), Align_TopLeft, &own);
    EXPECT_EQ(owned.GetFlags(), CAnnotation::Flag_OwnFont);
    EXPECT_EQ(owned.GetFont(5), &owned.GetOwnFont());
    owned.AddItem(new CAnnotationTextData);
    owned.SetItemFont(0, 5);
    EXPECT_EQ(owned.GetItems().GetAt(0)->m_textStyle, 0);
    a.AddItem(new CAnnotationTextData);
    a.AddItem(new CAnnotationTextData);
    a.SetItemFont(1, 6);
    EXPECT_EQ(a.GetItems().GetAt(0)->m_textStyle, -1);
    EXPECT_EQ(a.GetItems().GetAt(1)->m_textStyle, 6);
    a.SetItemFillClass(0, 1);
    EXPECT_EQ(a.GetItems().GetAt(1)->m_fillClass, 1);
}

TEST(CAnnotation, MeasuresItsText)
{
    AnnotationProject project;
    TestAnnotation a(&project);
    a.RebuildText();
    ASSERT_TRUE(a.HasExtent());
    const COrvaneFont& font = project.fonts[2];
    EXPECT_NEAR(a.GetExtent().cy, font.GetTextHeight(), 1e-12);
    EXPECT_NEAR(a.GetExtent().cx, font.GetTextExtent("P-1").cx, 1e-12);

    TestAnnotation lone;  // measuring needs the project
    lone.RebuildText();
    EXPECT_FALSE(lone.HasExtent());
}

TEST(CAnnotation, CopiesLeaveTheTextToBeRebuilt)
{
    AnnotationProject project;
    COrvaneFont own("Courier", 10, false);
    TestAnnotation a(&project, CPointD(1, 2), Align_Right, &own);
    a.RebuildText();
    TestAnnotation b(a);
    EXPECT_FALSE(b != a);
    EXPECT_EQ(b.GetItemCount(), 0);
    EXPECT_FALSE(b.HasExtent());
    b.SetAlignment(Align_Left);
    EXPECT_TRUE(b != a);

    TestAnnotation c(&project);
    EXPECT_EQ(c.CopyFrom(a), &c);
    EXPECT_DOUBLE_EQ(c.GetPosition().y, 2);
    OtherAnnotation other(&project);
    EXPECT_EQ(other.CopyFrom(a), nullptr);

    std::unique_ptr<CAnnotation> clone(a.Clone());
    EXPECT_FALSE(*clone != a);
}

TEST(CAnnotation, HandleMovesTheText)
{
    TestProject project;
    TestAnnotation a(&project);
    a.m_anchor = CPointD(5, 5);
    a.SetPosition(CPointD(1, 1));
    EXPECT_EQ(a.GetHandleCount(), 1);
    EXPECT_DOUBLE_EQ(a.GetHandle(1).x, 6);
    EXPECT_EQ(a.MoveHandleTo(1, CPointD(7, 9)), 1);
    EXPECT_DOUBLE_EQ(a.GetPosition().x, 2);
    EXPECT_DOUBLE_EQ(a.GetPosition().y, 4);
    EXPECT_EQ(project.modifiedCount, 1);
    a.SetAbsolutePosition(CPointD(5, 5));
    EXPECT_DOUBLE_EQ(a.GetPosition().x, 0);
    a.Scale(2, 3);
    EXPECT_NE(a.GetHandleCursor(1), nullptr);
}

TEST(CAnnotation, TransformsAreRecordedForUndo)
{
    AnnotationProject project;
    TestAnnotation a(&project);
    a.SetPosition(CPointD(2, 1));
    a.SetAlignment(Align_TopLeft);
    a.SetPosition(CPointD(2, 1));
    a.Transform(4, CRectD(0, 0, 10, 4));  // mirror left-right
    EXPECT_DOUBLE_EQ(a.GetPosition().x, 8);
    EXPECT_EQ(a.GetAlignment(), Align_TopRight);
    ASSERT_EQ(project.recorded.size(), 1u);
    EXPECT_EQ(project.recorded[0], &a);

    // Within the frame spanned by the anchor and the offset: a quarter turn
    // keeps the frame's top-left corner, so (3, 1) becomes (1, 0).
    a.SetPosition(CPointD(3, 1));
    a.TransformOffset(1);
    EXPECT_DOUBLE_EQ(a.GetPosition().x, 1);
    EXPECT_DOUBLE_EQ(a.GetPosition().y, 0);
    EXPECT_EQ(project.recorded.size(), 2u);
}

TEST(CAnnotation, StoresVersion2)
{
    TestAnnotation a;
    a.SetPosition(CPointD(1.5, -0.25));
    a.SetAlignment(Align_Bottom);
    a.SetPosition(CPointD(1.5, -0.25));
    TestFile file;
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { a.Serialize(ar, f); });
    const Bytes base = ByteBuilder().dw(0).b(0).s("").b(0).s("").b(0).dw(0);
    Bytes expected = base;
    const Bytes own = ByteBuilder().b(0).d(1.5).d(-0.25).b(6);
    expected.insert(expected.end(), own.begin(), own.end());
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(file.GetVersion(CAnnotation::ClassId), 2);
    EXPECT_EQ(file.GetVersion(COrvaneFont::ClassId), 0xFFFF);  // no own font, none stored

    COrvaneFont font("Arial", 9, true);
    font.SetColor(RGB(1, 2, 3));
    TestAnnotation withFont(nullptr, CPointD(0, 0), Align_Centre, &font);
    TestFile fontFile;
    const Bytes fontBytes = Store(fontFile, [&](CArchive& ar, COrvaneFile* f) { withFont.Serialize(ar, f); });
    EXPECT_EQ(fontBytes.size(), base.size() + 1 + 16 + 1 + 8 + 60 + 4);
    TestAnnotation back;
    Load(fontFile, fontBytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); });
    EXPECT_FALSE(back != withFont);
    EXPECT_EQ(back.GetOwnFont().GetColor(), RGB(1, 2, 3));
}

TEST(CAnnotation, OlderVersionsKeptTheOffsetInHundredths)
{
    const Bytes base = ByteBuilder().dw(0).b(0).s("").b(0).s("").b(0).dw(0);
    struct Case {
        WORD version;
        Bytes own;
    };
    const Case cases[] = {
        {1, ByteBuilder().b(0).i32(150).i32(-25).b(3)},
        {0, ByteBuilder().i32(150).i32(-25).b(3)},
    };
    for (const Case& c : cases) {
        Bytes bytes = base;
        bytes.insert(bytes.end(), c.own.begin(), c.own.end());
        TestFile file;
        file.SetVersionTable({{CProjectDispObj::ClassId, 4}, {CAnnotation::ClassId, c.version}});
        TestAnnotation a;
        EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { a.Serialize(ar, f); }), 0u);
        EXPECT_DOUBLE_EQ(a.GetPosition().x, 1.5);
        EXPECT_DOUBLE_EQ(a.GetPosition().y, -0.25);
        EXPECT_EQ(a.GetAlignment(), 3);
    }

    PromptGuard guard;
    TestFile newer;
    newer.SetVersionTable({{CProjectDispObj::ClassId, 4}, {CAnnotation::ClassId, 3}});
    TestAnnotation a;
    try {
        Load(newer, base, [&](CArchive& ar, COrvaneFile* f) { a.Serialize(ar, f); });
        FAIL();
    } catch (const CUserException& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("CAnnotation"));
    }
}

TEST(CAnnotation, DrawsColouredSegmentsInMeasuredCells)
{
    AnnotationProject project;
    project.showColours = TRUE;
    TestAnnotation a(&project);
    auto* item = new CAnnotationTextData;
    item->AddText("ID", TextColour_Plain);
    item->m_lines.GetAt(0)->AddSegment(" 5", TextColour_Heating);
    a.AddItem(item);
    a.SetItemFont(0, 1);
    a.RecalcExtent();
    a.SetAlignment(Align_TopLeft);
    a.SetPosition(CPointD(1, 1));

    CRecordingDC target;
    CMyDC dc(&target, 1.0);
    a.Draw(&dc);
    ASSERT_EQ(target.GetLines().size(), 2u);
    EXPECT_THAT(target.GetLines()[0], ::testing::StartsWith("TextOut 96,96 \"ID\""));
    EXPECT_THAT(target.GetLines()[0], ::testing::HasSubstr("color=#000000 bk=#FFFFFF"));
    EXPECT_THAT(target.GetLines()[1], ::testing::HasSubstr("\" 5\""));
    EXPECT_THAT(target.GetLines()[1], ::testing::HasSubstr("color=#FF0000"));

    target.ClearLines();
    a.DrawTracker(&dc, RGB(0, 0, 255), TRUE);
    ASSERT_EQ(target.GetLines().size(), 1u);
    EXPECT_THAT(target.GetLines()[0], ::testing::StartsWith("Rectangle 95,95,"));

    // Outside a project, with no scenarios and no fonts, drawing still works.
    TestAnnotation lone;
    auto* text = new CAnnotationTextData;
    text->AddText("X", TextColour_Cooling);
    lone.AddItem(text);
    target.ClearLines();
    lone.Draw(&dc);
    EXPECT_EQ(target.GetLines().size(), 1u);
}

#include <random>

TEST(CAnnotation, LoadSurvivesDamagedFiles)
{
    PromptGuard guard;
    // A valid stream with notes and an own font, then cut short and damaged
    // byte by byte: every read ends either loaded or with an archive or
    // format error, never with a crash or a huge allocation.
    AnnotationProject project;
    COrvaneFont font("Arial", 9, true);
    TestAnnotation source(&project, CPointD(1, 2), Align_Right, &font);
    source.SetIdentification("A-1");
    source.AddNote(new CNote("note", 3));
    TestFile file(&project);
    const Bytes good = Store(file, [&](CArchive& ar, COrvaneFile* f) { source.Serialize(ar, f); });

    std::mt19937 random(12345);
    int loaded = 0, rejected = 0;
    for (int round = 0; round < 400; ++round) {
        Bytes bytes = good;
        if (round < static_cast<int>(good.size())) {
            bytes.resize(static_cast<size_t>(round));
        } else {
            for (int k = 0; k < 3; ++k)
                bytes[random() % bytes.size()] = static_cast<BYTE>(random());
        }
        TestAnnotation target(&project);
        try {
            Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { target.Serialize(ar, f); });
            ++loaded;
        } catch (const CArchiveException&) {
            ++rejected;
        } catch (const CUserException&) {
            ++rejected;
        }
    }
    EXPECT_GT(loaded, 0);
    EXPECT_GT(rejected, 0);
}
