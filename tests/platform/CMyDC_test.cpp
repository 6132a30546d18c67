#include "platform/CMyDC.h"
#include "platform/CRecordingDC.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(CMyDC, ScaleIsPixelsPerInchTimesZoom)
{
    CRecordingDC screen;
    CMyDC dc(&screen, 1.0);
    EXPECT_EQ(dc.ScaleX(1.0), 96);
    EXPECT_EQ(dc.ScaleY(1.0), 96);

    CRecordingDC printer;
    printer.SetLogPixels(600, 300);
    CMyDC pdc(&printer, 1.0);
    EXPECT_EQ(pdc.ScaleX(1.0), 600);
    EXPECT_EQ(pdc.ScaleY(1.0), 300);
    pdc.SetZoom(0.5);
    EXPECT_DOUBLE_EQ(pdc.GetScaleX(), 300.0);
    EXPECT_EQ(pdc.ScaleY(2.0), 300);
}

TEST(CMyDC, ScaleRoundsHalvesAwayFromZero)
{
    CRecordingDC screen;
    for (double zoom : {1.0, 0.05, 2.5}) {
        CMyDC dc(&screen, zoom);
        const double s = dc.GetScaleX();
        EXPECT_EQ(dc.ScaleX(0.5 / s), 1) << zoom;
        EXPECT_EQ(dc.ScaleX(-0.5 / s), -1) << zoom;
        EXPECT_EQ(dc.ScaleY(1.49 / s), 1) << zoom;
        EXPECT_EQ(dc.ScaleY(-2.5 / s), -3) << zoom;
    }
}

TEST(CMyDC, WildValuesStayInsideTheDeviceRange)
{
    CRecordingDC screen;
    CMyDC dc(&screen, 1.0);
    EXPECT_EQ(dc.ScaleX(1e300), 134217727);
    EXPECT_EQ(dc.ScaleY(-1e300), -134217727);
    EXPECT_EQ(dc.ScaleX(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(dc.ScaleX(std::numeric_limits<double>::infinity()), 134217727);
}

TEST(CMyDC, ConversionsBothWays)
{
    CRecordingDC screen;
    screen.SetLogPixels(96, 120);
    CMyDC dc(&screen, 2.5);
    EXPECT_EQ(dc.ToDevice(CPointD(0.1, -0.1)), CPoint(24, -30));
    // Corners are rounded on their own and the rectangle is not normalized.
    EXPECT_EQ(dc.ToDeviceRect(CRectD(1.0, 1.0, 0.5, 0.25)), CRect(240, 300, 120, 75));
    EXPECT_DOUBLE_EQ(dc.ToDrawingX(1), 1.0 / 240.0);
    EXPECT_DOUBLE_EQ(dc.ToDrawingY(-3), -3.0 / 300.0);
    const CRectD r = dc.ToDrawingRect(CRect(240, 300, 480, 600));
    EXPECT_DOUBLE_EQ(r.left, 1.0);
    EXPECT_DOUBLE_EQ(r.top, 1.0);
    EXPECT_DOUBLE_EQ(r.right, 2.0);
    EXPECT_DOUBLE_EQ(r.bottom, 2.0);

    CMyDC none(nullptr, 1.0);
    EXPECT_EQ(none.ScaleX(5.0), 0);
    EXPECT_DOUBLE_EQ(none.ToDrawingX(5), 0.0);
}

TEST(CMyDC, PrinterOutputIsPrintingWithoutPreview)
{
    CRecordingDC printer;
    printer.SetPrinting(TRUE);
    CMyDC dc(&printer, 1.0);
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_TRUE(dc.IsPrinterOutput());
    dc.SetPreview(true);
    EXPECT_FALSE(dc.IsPrinterOutput());

    CRecordingDC screen;
    CMyDC sdc(&screen, 1.0);
    EXPECT_FALSE(sdc.IsPrinterOutput());
}

TEST(CMyDC, DrawsIntoTheTargetsOwnContext)
{
    CRecordingDC screen;
    CMyDC dc(&screen, 1.0);
    CPen pen(PS_SOLID, 3, RGB(1, 2, 3));
    dc.SelectObject(&pen);
    // A pen selected through the wrapper is the target's pen.
    EXPECT_EQ(screen.GetCurrentPen()->GetWidth(), 3);
    dc.MoveTo(0, 0);
    dc.LineTo(10, 0);
    ASSERT_EQ(screen.GetLines().size(), 1u);
    EXPECT_EQ(screen.GetLines()[0], "LineTo 0,0 -> 10,0 pen=solid w3 #010203");
}

TEST(CMyDC, MemoryBitmapIsCopiedBackOnDestruction)
{
    CRecordingDC screen;
    screen.SetMemoryDeviceAllowed(true);
    screen.SetWindowOrg(100, 50);
    const CRect client(100, 50, 500, 350), paint(120, 60, 200, 100);
    {
        CMyDC dc(&screen, 1.0);
        dc.UseMemoryBitmap(TRUE, &client, &paint);
        EXPECT_TRUE(dc.IsUsingMemoryBitmap());
        EXPECT_EQ(dc.GetWindowOrg(), CPoint(100, 50));
        CRect box;
        dc.GetClipBox(&box);
        EXPECT_EQ(box, paint);
        EXPECT_FALSE(dc.RectVisible(CRect(300, 200, 310, 210)));
        dc.Rectangle(120, 60, 130, 70);
        EXPECT_EQ(screen.GetLines().size(), 1u);
    }
    ASSERT_EQ(screen.GetLines().size(), 2u);
    EXPECT_EQ(screen.GetLines()[0], "[mem] Rectangle 120,60,130,70 pen=solid w0 #000000 brush=#FFFFFF");
    EXPECT_EQ(screen.GetLines()[1], "BitBlt 120,60,200,100 from=120,60");
}

TEST(CMyDC, MemoryBitmapFallsBackToTheTarget)
{
    const CRect client(0, 0, 400, 300), paint(0, 0, 10, 10);
    struct Case { const char* what; bool allowed; int mapMode; bool bothRects; };
    const Case cases[] = {
        {"target cannot make one", false, MM_TEXT, true},
        {"other mapping mode", true, 2, true},
        {"copy rectangle missing", true, MM_TEXT, false},
    };
    for (const Case& c : cases) {
        CRecordingDC screen;
        screen.SetMemoryDeviceAllowed(c.allowed);
        screen.SetMapMode(c.mapMode);
        {
            CMyDC dc(&screen, 1.0);
            dc.UseMemoryBitmap(TRUE, &client, c.bothRects ? &paint : nullptr);
            EXPECT_FALSE(dc.IsUsingMemoryBitmap()) << c.what;
            EXPECT_EQ(dc.GetSafeHdc(), screen.GetSafeHdc()) << c.what;
            dc.SetPixel(1, 1, RGB(255, 0, 0));
        }
        ASSERT_EQ(screen.GetLines().size(), 1u) << c.what;
        EXPECT_EQ(screen.GetLines()[0], "SetPixel 1,1 #FF0000") << c.what;
    }
}

TEST(CMyDC, DashTable)
{
    CMyArray<double> p;
    p.Add(9.0);
    GetDashPattern(0, p);
    EXPECT_TRUE(p.IsEmpty());
    GetDashPattern(200, p);
    EXPECT_TRUE(p.IsEmpty());
    GetDashPattern(18, p);
    EXPECT_TRUE(p.IsEmpty());

    struct Row { BYTE style; std::vector<double> pattern; };
    const Row rows[] = {
        {1, {0.2, 0.05}},
        {2, {0.03, 0.03}},
        {4, {0.05, 0.05, 0.02, 0.05}},
        {5, {0.5, 0.03, 0.05, 0.03}},
        {6, {0.5, 0.03, 0.05, 0.03, 0.05, 0.03}},
        {7, {0.5, 0.03, 0.05, 0.03, 0.05, 0.03, 0.05, 0.03}},
        {8, {0.3, 0.05}},
        {9, {0.05, 0.02}},
        {11, {0.05, 0.05, 0.02, 0.05, 0.02, 0.05}},
        {12, {0.02, 0.02}},
        {15, {0.02, 0.02}},
        {16, {0.01, 0.01}},
        {17, {0.08, 0.02}},
    };
    for (const Row& r : rows) {
        GetDashPattern(r.style, p);
        EXPECT_EQ(std::vector<double>(p.begin(), p.end()), r.pattern) << int(r.style);
    }
    GetDashPattern(3, p);
    CMyArray<double> q;
    GetDashPattern(4, q);
    EXPECT_EQ(std::vector<double>(p.begin(), p.end()), std::vector<double>(q.begin(), q.end()));
}

TEST(CPenBrushSelector, SelectsAGeometricPenAndRestores)
{
    CRecordingDC screen;
    CPen before(PS_SOLID, 1, RGB(9, 9, 9));
    CBrush beforeBrush(RGB(8, 8, 8));
    screen.SelectObject(&before);
    screen.SelectObject(&beforeBrush);
    {
        CMyDC dc(&screen, 1.0);
        CPenBrushSelector sel(&dc, 1, 0.02, RGB(255, 0, 0), RGB(0, 255, 0));
        const CPen* pen = screen.GetCurrentPen();
        EXPECT_EQ(pen->GetStyle(), PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER | PS_USERSTYLE);
        EXPECT_EQ(pen->GetWidth(), 2);                                   // 1.92
        EXPECT_EQ(pen->GetDashes(), (std::vector<DWORD>{19, 5}));         // 19.2, 4.8
        EXPECT_EQ(pen->GetColor(), RGB(255, 0, 0));
        EXPECT_EQ(screen.GetCurrentBrush()->GetColor(), RGB(0, 255, 0));
    }
    EXPECT_TRUE(*screen.GetCurrentPen() == before);
    EXPECT_TRUE(*screen.GetCurrentBrush() == beforeBrush);
}

TEST(CPenBrushSelector, SolidStylesAndThinPens)
{
    CRecordingDC screen;
    CMyDC dc(&screen, 0.05);
    for (BYTE style : {BYTE(0), BYTE(200)}) {
        CPenBrushSelector sel(&dc, style, 0.01, 0, 0);
        // 0.01 inch at zoom 0.05 on 96 pixels per inch is 0.048 pixel: a
        // width-0 pen, drawn one pixel wide.
        EXPECT_EQ(screen.GetCurrentPen()->GetWidth(), 0);
        EXPECT_EQ(screen.GetCurrentPen()->GetLineStyle(), PS_SOLID);
        EXPECT_TRUE(screen.GetCurrentPen()->GetDashes().empty());
    }
}

// Draws one of every primitive the way the display objects do: through the
// zoomed conversions, with a selector for pen and brush.
void DrawEveryPrimitive(CMyDC& dc)
{
    CPenBrushSelector sel(&dc, 1, 0.02, RGB(255, 0, 0), RGB(255, 255, 0));
    dc.MoveTo(dc.ToDevice(CPointD(0.5, 0.25)));
    dc.LineTo(dc.ToDevice(CPointD(1.5, 0.75)));
    dc.Rectangle(dc.ToDeviceRect(CRectD(0.1, 0.2, 1.1, 0.7)));
    dc.RoundRect(dc.ToDeviceRect(CRectD(0.1, 0.2, 1.1, 0.7)), dc.ToDevice(CPointD(0.2, 0.1)));
    dc.Ellipse(dc.ToDeviceRect(CRectD(0.25, 0.25, 0.75, 0.5)));
    const CPoint tri[] = {dc.ToDevice(CPointD(0, 0)), dc.ToDevice(CPointD(1, 0)), dc.ToDevice(CPointD(0.5, 0.5))};
    dc.Polygon(tri, 3);
    const CPoint zig[] = {dc.ToDevice(CPointD(0.1, 0.1)), dc.ToDevice(CPointD(0.2, 0.3)), dc.ToDevice(CPointD(0.3, 0.1))};
    dc.Polyline(zig, 3);
    const int oldDir = dc.SetArcDirection(AD_COUNTERCLOCKWISE);
    dc.Arc(dc.ToDeviceRect(CRectD(0, 0, 1, 1)), dc.ToDevice(CPointD(0.5, 0)), dc.ToDevice(CPointD(0, 0.5)));
    dc.SetArcDirection(oldDir);
    dc.SetPixel(dc.ToDevice(CPointD(0.01, 0.01)), RGB(0, 0, 255));

    LOGFONT lf;
    lf.lfHeight = -dc.ScaleY(12.0 / 72.0);
    lf.lfWeight = FW_NORMAL;
    lf.SetFaceName("Arial");
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    const COLORREF oldColour = dc.SetTextColor(RGB(0, 0, 255));
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const CPoint at = dc.ToDevice(CPointD(0.5, 1.0));
    dc.TextOut(at.x, at.y, "Ab");
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldColour);
    dc.SelectObject(oldFont);
}

TEST(CMyDC, RecordsEveryPrimitiveAtZoomOneAndTwoAndAHalf)
{
    struct Case { double zoom; const char* expected; };
    const Case cases[] = {
        {1.0,
         "LineTo 48,24 -> 144,72 pen=user geometric flat miter w2 #FF0000 dash=19,5\n"
         "Rectangle 10,19,106,67 pen=user geometric flat miter w2 #FF0000 dash=19,5 brush=#FFFF00\n"
         "RoundRect 10,19,106,67 corner=19,10 pen=user geometric flat miter w2 #FF0000 dash=19,5 brush=#FFFF00\n"
         "Ellipse 24,24,72,48 pen=user geometric flat miter w2 #FF0000 dash=19,5 brush=#FFFF00\n"
         "Polygon 0,0 96,0 48,48 fill=alternate pen=user geometric flat miter w2 #FF0000 dash=19,5 brush=#FFFF00\n"
         "Polyline 10,10 19,29 29,10 pen=user geometric flat miter w2 #FF0000 dash=19,5\n"
         "Arc 0,0,96,96 start=48,0 end=0,48 ccw pen=user geometric flat miter w2 #FF0000 dash=19,5\n"
         "SetPixel 1,1 #0000FF\n"
         "TextOut 48,96 \"Ab\" font=\"Arial\" h-16 w400 color=#0000FF bk=transparent dx=10,10\n"},
        {2.5,
         "LineTo 120,60 -> 360,180 pen=user geometric flat miter w5 #FF0000 dash=48,12\n"
         "Rectangle 24,48,264,168 pen=user geometric flat miter w5 #FF0000 dash=48,12 brush=#FFFF00\n"
         "RoundRect 24,48,264,168 corner=48,24 pen=user geometric flat miter w5 #FF0000 dash=48,12 brush=#FFFF00\n"
         "Ellipse 60,60,180,120 pen=user geometric flat miter w5 #FF0000 dash=48,12 brush=#FFFF00\n"
         "Polygon 0,0 240,0 120,120 fill=alternate pen=user geometric flat miter w5 #FF0000 dash=48,12 brush=#FFFF00\n"
         "Polyline 24,24 48,72 72,24 pen=user geometric flat miter w5 #FF0000 dash=48,12\n"
         "Arc 0,0,240,240 start=120,0 end=0,120 ccw pen=user geometric flat miter w5 #FF0000 dash=48,12\n"
         "SetPixel 2,2 #0000FF\n"
         "TextOut 120,240 \"Ab\" font=\"Arial\" h-40 w400 color=#0000FF bk=transparent dx=24,24\n"},
    };
    for (const Case& c : cases) {
        CRecordingDC screen;
        CMyDC dc(&screen, c.zoom);
        DrawEveryPrimitive(dc);
        EXPECT_EQ(screen.GetText(), c.expected) << "zoom " << c.zoom;
        // Everything selected for the drawing was put back.
        EXPECT_EQ(screen.GetCurrentPen()->GetWidth(), 0);
        EXPECT_EQ(screen.GetCurrentFont()->GetLogFont().lfHeight, -13);
        EXPECT_EQ(screen.GetTextColor(), RGB(0, 0, 0));
        EXPECT_EQ(screen.GetBkMode(), OPAQUE);
    }
}

} // namespace
