#include "platform/CDC.h"
#include "platform/CRecordingDC.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CDC, SelectReturnsThePreviousObjectAndItOutlivesTheCaller)
{
    CRecordingDC dc;
    CPen* stock = dc.GetCurrentPen();
    ASSERT_NE(stock, nullptr);
    CPen* previous = nullptr;
    {
        auto red = std::make_unique<CPen>(PS_DASH, 1, RGB(255, 0, 0));
        EXPECT_EQ(dc.SelectObject(red.get()), stock);
        auto blue = std::make_unique<CPen>(PS_SOLID, 4, RGB(0, 0, 255));
        previous = dc.SelectObject(blue.get());
    }
    // The caller's red pen is gone; what came back still describes it.
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->GetColor(), RGB(255, 0, 0));
    dc.SelectObject(previous);
    dc.MoveTo(0, 0);
    dc.LineTo(5, 5);
    EXPECT_EQ(dc.GetLines().back(), "LineTo 0,0 -> 5,5 pen=dash w1 #FF0000");

    // An object that was never created selects as nothing.
    CBrush uncreated;
    EXPECT_EQ(dc.SelectObject(&uncreated), nullptr);
    EXPECT_EQ(dc.GetCurrentBrush()->GetColor(), RGB(255, 255, 255));
    EXPECT_EQ(dc.SelectObject(static_cast<const CPen*>(nullptr)), nullptr);
}

TEST(CDC, SettersReturnThePreviousValue)
{
    CRecordingDC dc;
    EXPECT_EQ(dc.SetTextColor(RGB(1, 2, 3)), RGB(0, 0, 0));
    EXPECT_EQ(dc.SetTextColor(RGB(4, 5, 6)), RGB(1, 2, 3));
    EXPECT_EQ(dc.SetBkColor(RGB(7, 8, 9)), RGB(255, 255, 255));
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(dc.SetBkMode(99), 0);
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(dc.SetArcDirection(AD_CLOCKWISE), AD_COUNTERCLOCKWISE);
    EXPECT_EQ(dc.SetPolyFillMode(WINDING), ALTERNATE);
    EXPECT_EQ(dc.SetTextAlign(TA_BASELINE), TA_TOP);

    CDC none;
    EXPECT_EQ(none.SetTextColor(0), CLR_INVALID);
    EXPECT_FALSE(none.LineTo(1, 1));
    EXPECT_EQ(none.GetDeviceCaps(LOGPIXELSX), 0);
}

TEST(CDC, SaveAndRestore)
{
    CRecordingDC dc;
    const int level = dc.SaveDC();
    dc.SetTextColor(RGB(255, 0, 0));
    CBrush brush(RGB(1, 1, 1));
    dc.SelectObject(&brush);
    dc.IntersectClipRect(0, 0, 10, 10);
    dc.SaveDC();
    dc.SetTextColor(RGB(0, 255, 0));
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetTextColor(), RGB(255, 0, 0));
    EXPECT_TRUE(dc.RestoreDC(level));
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetCurrentBrush()->GetColor(), RGB(255, 255, 255));
    EXPECT_TRUE(dc.RectVisible(CRect(50, 50, 60, 60)));
    EXPECT_FALSE(dc.RestoreDC(level));
    EXPECT_FALSE(dc.RestoreDC(0));
}

TEST(CDC, ClippingAndVisibility)
{
    CRecordingDC dc;
    dc.SetSize(CSize(800, 600));
    CRect box;
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(0, 0, 800, 600));
    EXPECT_FALSE(dc.RectVisible(CRect(-20, -20, -10, -10)));   // off the device

    // Logical and device differ by the window origin.
    dc.SetWindowOrg(100, 0);
    dc.IntersectClipRect(110, 10, 210, 60);
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(110, 10, 210, 60));
    EXPECT_TRUE(dc.RectVisible(CRect(200, 50, 300, 100)));
    EXPECT_FALSE(dc.RectVisible(CRect(210, 10, 300, 100)));     // right edge lies outside
    EXPECT_TRUE(dc.PtVisible(209, 59));
    EXPECT_FALSE(dc.PtVisible(210, 59));

    // A region (device units) replaces the clip.
    CRgn ellipse;
    ellipse.CreateEllipticRgn(0, 0, 100, 100);
    EXPECT_EQ(dc.SelectClipRgn(&ellipse), COMPLEXREGION);
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(100, 0, 200, 100));
    EXPECT_TRUE(dc.PtVisible(150, 50));
    EXPECT_FALSE(dc.RectVisible(CRect(100, 0, 105, 5)));         // the corner outside the ellipse
    dc.SelectClipRgn(nullptr);
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(100, 0, 900, 600));
}

TEST(CDC, TextIsPlacedByItsAlignment)
{
    CRecordingDC dc;   // default font: em 13, cell 13, ascent 10, characters 8 wide
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, 13);
    EXPECT_EQ(tm.tmAscent, 10);
    EXPECT_EQ(dc.GetTextExtent("abc"), CSize(24, 13));

    struct Case { UINT align; const char* at; };
    const Case cases[] = {
        {TA_LEFT | TA_TOP, "TextOut 100,50 "},
        {TA_RIGHT | TA_TOP, "TextOut 76,50 "},
        {TA_CENTER | TA_BASELINE, "TextOut 88,40 "},
        {TA_LEFT | TA_BOTTOM, "TextOut 100,37 "},
    };
    for (const Case& c : cases) {
        dc.ClearLines();
        dc.SetTextAlign(c.align);
        dc.TextOut(100, 50, "abc");
        ASSERT_EQ(dc.GetLines().size(), 1u);
        EXPECT_EQ(dc.GetLines()[0].rfind(c.at, 0), 0u) << dc.GetLines()[0];
    }

    // With TA_UPDATECP the text starts at the current position and moves it.
    dc.SetTextAlign(TA_UPDATECP);
    dc.MoveTo(5, 6);
    dc.TextOut(0, 0, "ab");
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(21, 6));
}

TEST(CDC, ExtTextOutKeepsTheCellsItIsGiven)
{
    CRecordingDC dc;
    dc.SetBkColor(RGB(0, 128, 0));
    const CRect cell(10, 20, 40, 35);
    const int dx[] = {7, 9, 11};
    // Three characters, one of them two bytes long.
    dc.ExtTextOut(10, 20, ETO_OPAQUE | ETO_CLIPPED, &cell, "a\xC3\xA9\"", dx);
    EXPECT_EQ(dc.GetLines().back(),
              "TextOut 10,20 \"a\xC3\xA9\\\"\" font=\"Arial\" h-13 w400 color=#000000 bk=#008000 "
              "opaque=10,20,40,35 clip=10,20,40,35 dx=7,9,11");
    EXPECT_EQ(dc.GetCharWidths("a\xC3\xA9").size(), 2u);
    int widths[3] = {};
    EXPECT_TRUE(dc.GetCharWidth(0x41, 0x43, widths));
    EXPECT_EQ(widths[2], 8);
    EXPECT_FALSE(dc.GetCharWidth(0x41, 0x100, widths));
}

TEST(CDC, ArcToMovesToTheEndOfTheArc)
{
    CRecordingDC dc;
    dc.MoveTo(0, 0);
    // The end ray points straight down from the centre (50, 25).
    dc.ArcTo(0, 0, 100, 50, 100, 25, 50, 200);
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(50, 50));
    EXPECT_EQ(dc.GetLines().back(), "ArcTo 0,0,100,50 start=100,25 end=50,200 ccw from=0,0 pen=solid w0 #000000");
    EXPECT_EQ(CDCDevice::ArcPoint(CRect(0, 0, 100, 100), CPoint(100, 0)), CPoint(85, 15));
}

TEST(CDC, DisplayInformationContextMeasuresWithoutADisplay)
{
    CDisplayIC ic;
    EXPECT_EQ(ic.GetDeviceCaps(LOGPIXELSY), 96);
    LOGFONT lf;
    lf.lfHeight = -100;
    lf.SetFaceName("Arial");
    CFont font;
    font.CreateFontIndirect(&lf);
    ic.SelectObject(&font);
    EXPECT_EQ(ic.GetTextExtent("xy"), CSize(120, 100));
}

TEST(CDC, FacesLongerThanTheFieldStayTerminated)
{
    LOGFONT lf;
    lf.SetFaceName("An extremely long face name that does not fit");
    EXPECT_EQ(std::string(lf.lfFaceName).size(), 31u);
    LOGFONT raw;
    std::memset(raw.lfFaceName, 'x', sizeof raw.lfFaceName);
    CFont font;
    font.CreateFontIndirect(&raw);
    EXPECT_EQ(std::string(font.GetLogFont().lfFaceName).size(), 31u);
}

} // namespace
