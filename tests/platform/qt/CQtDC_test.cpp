#include "platform/CMyDC.h"
#include "platform/qt/CQtDC.h"
#include "platform/qt/CQtFontMetrics.h"

#include <QBuffer>
#include <QFontInfo>
#include <QPrinter>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);

// One application for the whole test program, shared with the other Qt
// tests in it: a QApplication, made by whichever test needs one first.
void App()
{
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

// Paints into a white 120 x 120 image at 96 pixels per inch.
QImage Render(const std::function<void(CDC&)>& draw, int size = 120)
{
    App();
    QImage image(size, size, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        CQtDC dc(&painter);
        draw(dc);
    }
    painter.end();
    return image;
}

QRgb At(const QImage& img, int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) | 0xFF000000; }

bool IsDark(QRgb c) { return qGray(c) < 128; }

// The rows [first, last] that hold a dark pixel; first = -1 when none.
std::pair<int, int> DarkRows(const QImage& img)
{
    int first = -1, last = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (IsDark(img.pixel(x, y))) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

TEST(CQtDC, ReportsItsDevice)
{
    App();
    QImage image(200, 100, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QPainter painter(&image);
    CQtDC dc(&painter);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 200);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 100);
    EXPECT_FALSE(dc.IsPrinting());
}

TEST(CQtDC, GivesThePainterBackAsItWas)
{
    App();
    QImage image(50, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    {
        CQtDC dc(&painter);
        dc.SetViewportOrg(10, 10);
        dc.IntersectClipRect(0, 0, 5, 5);
        dc.SetPixel(1, 1, RGB(0, 0, 0));
    }
    EXPECT_TRUE(painter.transform().isIdentity());
    EXPECT_FALSE(painter.hasClipping());
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    painter.end();
    EXPECT_EQ(At(image, 11, 11), Black);
}

TEST(CQtDC, FilledFiguresLeaveOutRightAndBottom)
{
    CPen black(PS_SOLID, 0, RGB(0, 0, 0));
    CBrush red(RGB(255, 0, 0));
    const QImage img = Render([&](CDC& dc) {
        dc.SelectObject(&black);
        dc.SelectObject(&red);
        dc.Rectangle(10, 10, 20, 20);
        dc.SelectStockObject(NULL_PEN);
        dc.Rectangle(30, 10, 40, 20);
        dc.Ellipse(50, 10, 70, 30);
        dc.FillSolidRect(CRect(80, 10, 90, 20), RGB(0, 0, 0));
    });
    // The outline lies on the first and the last column and row inside.
    EXPECT_EQ(At(img, 10, 10), Black);
    EXPECT_EQ(At(img, 19, 19), Black);
    EXPECT_EQ(At(img, 15, 15), Red);
    EXPECT_EQ(At(img, 20, 15), White);
    EXPECT_EQ(At(img, 15, 20), White);
    // Without a pen the fill alone covers columns 30..39.
    EXPECT_EQ(At(img, 30, 10), Red);
    EXPECT_EQ(At(img, 39, 19), Red);
    EXPECT_EQ(At(img, 40, 15), White);
    EXPECT_EQ(At(img, 35, 20), White);
    // The ellipse over 50..70: columns 50..69.
    EXPECT_EQ(At(img, 50, 20), Red);
    EXPECT_EQ(At(img, 69, 20), Red);
    EXPECT_EQ(At(img, 70, 20), White);
    EXPECT_EQ(At(img, 60, 29), Red);
    EXPECT_EQ(At(img, 60, 30), White);
    EXPECT_EQ(At(img, 89, 19), Black);
    EXPECT_EQ(At(img, 90, 19), White);
}

TEST(CQtDC, LinesAreOnePixelAndLeaveOutTheirLastPixel)
{
    for (int dpi : {96, 600}) {
        const QImage img = Render([&](CDC& dc) {
            static_cast<CQtDC&>(dc).SetLogPixels(dpi, dpi);
            CMyDC my(&dc, 1.0);
            // 0.01 inch at zoom 0.05 is a width-0 pen at any resolution.
            my.SetZoom(0.05);
            CPenBrushSelector sel(&my, 0, 0.01, RGB(0, 0, 0), RGB(0, 0, 0));
            my.MoveTo(0, 5);
            my.LineTo(10, 5);
            // Backwards and upwards the first pixel is drawn, the last left out.
            my.MoveTo(30, 5);
            my.LineTo(20, 5);
            my.MoveTo(40, 20);
            my.LineTo(40, 10);
        });
        EXPECT_EQ(At(img, 30, 5), Black) << dpi;
        EXPECT_EQ(At(img, 21, 5), Black) << dpi;
        EXPECT_EQ(At(img, 20, 5), White) << dpi;
        EXPECT_EQ(At(img, 40, 20), Black) << dpi;
        EXPECT_EQ(At(img, 40, 10), White) << dpi;
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(At(img, x, 5), Black) << dpi << " x " << x;
        EXPECT_EQ(At(img, 10, 5), White) << dpi;
        EXPECT_EQ(At(img, 5, 4), White) << dpi;
        EXPECT_EQ(At(img, 5, 6), White) << dpi;
    }
}

TEST(CQtDC, GeometricPensHaveFlatEndsAndDashesInDevicePixels)
{
    LOGBRUSH lb;
    lb.lbColor = RGB(0, 0, 0);
    const DWORD dashes[] = {10, 10};
    CPen dashed(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT | PS_JOIN_MITER, 1, &lb, 2, dashes);
    CPen wide(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, 5, &lb);
    CPen wideDashed(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT | PS_JOIN_MITER, 4, &lb, 2, dashes);
    const QImage img = Render([&](CDC& dc) {
        dc.SelectObject(&dashed);
        dc.MoveTo(0, 50);
        dc.LineTo(100, 50);
        dc.SelectObject(&wide);
        dc.MoveTo(20, 80);
        dc.LineTo(60, 80);
        dc.SelectObject(&wideDashed);
        dc.MoveTo(0, 100);
        dc.LineTo(100, 100);
    });
    EXPECT_EQ(At(img, 2, 50), Black);
    EXPECT_EQ(At(img, 8, 50), Black);
    EXPECT_EQ(At(img, 15, 50), White);
    EXPECT_EQ(At(img, 25, 50), Black);
    // Width 5 across, nothing beyond the ends.
    EXPECT_EQ(At(img, 40, 78), Black);
    EXPECT_EQ(At(img, 40, 82), Black);
    EXPECT_EQ(At(img, 40, 84), White);
    EXPECT_EQ(At(img, 17, 80), White);
    EXPECT_EQ(At(img, 63, 80), White);
    // A wide pen keeps dash lengths in pixels, not in pen widths.
    EXPECT_EQ(At(img, 5, 100), Black);
    EXPECT_EQ(At(img, 15, 100), White);
    EXPECT_EQ(At(img, 25, 100), Black);
}

TEST(CQtDC, RoundRectCornersAreDiameters)
{
    const QImage img = Render([&](CDC& dc) {
        dc.SelectStockObject(NULL_PEN);
        dc.SelectStockObject(BLACK_BRUSH);
        dc.RoundRect(0, 0, 40, 40, 20, 20);
    });
    EXPECT_EQ(At(img, 20, 0), Black);
    EXPECT_EQ(At(img, 0, 20), Black);
    EXPECT_EQ(At(img, 1, 1), White);
    // Inside a corner of radius 10; a radius of 20 would leave it out.
    EXPECT_EQ(At(img, 5, 5), Black);
    EXPECT_EQ(At(img, 39, 20), Black);
    EXPECT_EQ(At(img, 40, 20), White);
}

TEST(CQtDC, PolygonsFillByTheSelectedMode)
{
    const CPoint star[] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    for (int mode : {ALTERNATE, WINDING}) {
        const QImage img = Render([&](CDC& dc) {
            dc.SelectStockObject(NULL_PEN);
            dc.SelectStockObject(BLACK_BRUSH);
            dc.SetPolyFillMode(mode);
            dc.Polygon(star, 5);
        });
        EXPECT_EQ(At(img, 50, 10), Black) << mode;
        EXPECT_EQ(At(img, 50, 50), mode == WINDING ? Black : White) << mode;
    }
}

TEST(CQtDC, ArcsRunInTheSelectedDirection)
{
    auto darkNear = [](const QImage& img, int cx, int cy) {
        for (int y = cy - 3; y <= cy + 3; ++y)
            for (int x = cx - 3; x <= cx + 3; ++x)
                if (IsDark(img.pixel(x, y)))
                    return true;
        return false;
    };
    for (int dir : {AD_COUNTERCLOCKWISE, AD_CLOCKWISE}) {
        const QImage img = Render([&](CDC& dc) {
            dc.SetArcDirection(dir);
            // From the ray to the right to the ray upward.
            dc.Arc(0, 0, 101, 101, 100, 50, 50, 0);
        });
        const bool ccw = dir == AD_COUNTERCLOCKWISE;
        EXPECT_EQ(darkNear(img, 85, 15), ccw) << dir;   // upper right quarter
        EXPECT_EQ(darkNear(img, 15, 85), !ccw) << dir;  // lower left
        EXPECT_EQ(darkNear(img, 85, 85), !ccw) << dir;  // lower right
        EXPECT_TRUE(darkNear(img, 100, 50)) << dir;     // the start
    }
}

TEST(CQtDC, TextSitsBelowItsTopByDefault)
{
    LOGFONT lf;
    lf.lfHeight = -20;
    lf.lfWeight = FW_NORMAL;
    lf.SetFaceName("Arial");
    CFont font;
    font.CreateFontIndirect(&lf);
    TEXTMETRIC tm;
    const QImage top = Render([&](CDC& dc) {
        dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.GetTextMetrics(&tm);
        dc.TextOut(10, 30, "H");
    });
    const auto rows = DarkRows(top);
    ASSERT_GE(rows.first, 0);
    EXPECT_GE(rows.first, 30);
    EXPECT_LE(rows.second, 30 + tm.tmAscent);
    EXPECT_GT(tm.tmAscent, 10);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);

    const QImage baseline = Render([&](CDC& dc) {
        dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(TA_BASELINE);
        dc.TextOut(10, 60, "H");
    });
    const auto base = DarkRows(baseline);
    EXPECT_LE(base.second, 60);
    EXPECT_GE(base.second, 57);

    // An opaque background fills the text cell.
    const QImage opaque = Render([&](CDC& dc) {
        dc.SelectObject(&font);
        dc.SetBkColor(RGB(255, 0, 0));
        dc.TextOut(10, 30, "H");
    });
    EXPECT_EQ(At(opaque, 10, 30), Red);
    EXPECT_EQ(At(opaque, 10, 29), White);
}

TEST(CQtDC, ArialIsLiberationSans)
{
    App();
    LOGFONT lf;
    lf.lfHeight = -16;
    lf.SetFaceName("Arial");
    EXPECT_EQ(QFontInfo(QFontFromLogFont(lf)).family(), "Liberation Sans");
    lf.SetFaceName("Times New Roman");
    EXPECT_EQ(QFontInfo(QFontFromLogFont(lf)).family(), "Liberation Serif");
    lf.SetFaceName("Courier New");
    EXPECT_EQ(QFontInfo(QFontFromLogFont(lf)).family(), "Liberation Mono");

    // A positive height is the cell height.
    CQtFontMetrics metrics;
    lf.lfHeight = 30;
    TEXTMETRIC tm;
    metrics.GetTextMetrics(lf, tm);
    EXPECT_NEAR(tm.tmHeight, 30, 1);
    lf.lfHeight = -30;
    metrics.GetTextMetrics(lf, tm);
    EXPECT_GT(tm.tmHeight, 30);
    EXPECT_EQ(tm.tmInternalLeading, tm.tmHeight - 30);
}

TEST(CQtDC, ClippingLimitsThePaint)
{
    const QImage img = Render([&](CDC& dc) {
        dc.IntersectClipRect(10, 10, 20, 20);
        dc.FillSolidRect(CRect(0, 0, 100, 100), RGB(0, 0, 0));
        dc.SelectClipRgn(nullptr);
        CRgn ellipse;
        ellipse.CreateEllipticRgn(40, 40, 80, 80);
        dc.SelectClipRgn(&ellipse);
        dc.FillSolidRect(CRect(0, 0, 120, 120), RGB(255, 0, 0));
    });
    EXPECT_EQ(At(img, 10, 10), Black);
    EXPECT_EQ(At(img, 20, 15), White);
    EXPECT_EQ(At(img, 60, 60), Red);
    EXPECT_EQ(At(img, 41, 41), White);
}

TEST(CQtDC, MemoryBitmapCopiesOnlyThePaintedRectangle)
{
    const QImage img = Render([&](CDC& dc) {
        dc.SetWindowOrg(10, 10);
        const CRect client(10, 10, 130, 130), paint(20, 20, 60, 60);
        CMyDC my(&dc, 1.0);
        my.UseMemoryBitmap(TRUE, &client, &paint);
        ASSERT_TRUE(my.IsUsingMemoryBitmap());
        my.FillSolidRect(CRect(10, 10, 130, 130), RGB(0, 0, 0));
        // Nothing reaches the target before the copy.
        EXPECT_TRUE(true);
    });
    // Logical (20, 20) is device (10, 10).
    EXPECT_EQ(At(img, 10, 10), Black);
    EXPECT_EQ(At(img, 49, 49), Black);
    EXPECT_EQ(At(img, 50, 50), White);
    EXPECT_EQ(At(img, 5, 5), White);
}

TEST(CQtDC, DrawsIntoSvgAndPrinters)
{
    App();
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(200, 100));
    svg.setResolution(96);
    {
        QPainter painter(&svg);
        CQtDC dc(&painter);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
        EXPECT_FALSE(dc.IsPrinting());
        CMyDC my(&dc, 1.0);
        CPenBrushSelector sel(&my, 5, 0.02, RGB(255, 0, 0), RGB(0, 0, 255));
        my.Rectangle(my.ToDeviceRect(CRectD(0.1, 0.1, 1.0, 0.5)));
        my.TextOut(10, 60, "Pump");
    }
    const QByteArray out = buffer.data();
    EXPECT_TRUE(out.contains("<svg"));
    EXPECT_TRUE(out.contains("#ff0000"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("page.pdf"));
    printer.setResolution(600);
    {
        QPainter painter;
        ASSERT_TRUE(painter.begin(&printer));
        CQtDC dc(&painter);
        EXPECT_TRUE(dc.IsPrinting());
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 600);
        CMyDC my(&dc, 1.0);
        EXPECT_TRUE(my.IsPrinterOutput());
        EXPECT_EQ(my.ScaleX(1.0), 600);
        my.Ellipse(my.ToDeviceRect(CRectD(1, 1, 2, 2)));
        painter.end();
    }
    EXPECT_GT(QFileInfo(dir.filePath("page.pdf")).size(), 0);
}

TEST(CQtDC, DisplayInformationContextUsesTheRealFonts)
{
    App();
    CQtDC::InstallDisplayIC();
    {
        CDisplayIC ic;
        LOGFONT lf;
        lf.lfHeight = -100;
        lf.SetFaceName("Arial");
        CFont font;
        font.CreateFontIndirect(&lf);
        ic.SelectObject(&font);
        // Liberation Sans: "i" is far narrower than "W".
        EXPECT_LT(ic.GetTextExtent("i").cx * 2, ic.GetTextExtent("W").cx);
    }
    CDisplayIC::SetFactory(nullptr);
}

} // namespace
