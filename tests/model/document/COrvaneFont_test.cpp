#include "model/document/COrvaneFont.h"

#include "platform/CMyDC.h"
#include "platform/CRecordingDC.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

TEST(COrvaneFont, MetricsScaleWithTheSize)
{
    COrvaneFont font("Arial", 12, false);
    EXPECT_DOUBLE_EQ(font.GetSize(), 12.0 / 72.0);
    const double height = font.GetTextHeight();
    EXPECT_GT(height, font.GetSize() * 0.9);
    font.Scale(2);
    EXPECT_NEAR(font.GetTextHeight(), 2 * height, 1e-12);
    int count = 0;
    double* widths = font.GetCharWidths("ab°€", &count);
    EXPECT_EQ(count, 4);
    EXPECT_GT(widths[0], 0);
    EXPECT_DOUBLE_EQ(widths[3], font.GetMaxCharWidth());  // beyond the measured 256
    delete[] widths;
    const CSizeD extent = font.GetTextExtent("ABC");
    EXPECT_GT(extent.cx, 0);
    EXPECT_GT(extent.cy, 0);
}

TEST(COrvaneFont, ComparesSizeLogFontAndColour)
{
    COrvaneFont a("Arial", 10, false), b(a);
    EXPECT_FALSE(a != b);
    b.SetColor(RGB(1, 0, 0));
    EXPECT_TRUE(a != b);
    COrvaneFont c("Arial", 10, true);
    EXPECT_TRUE(a != c);
    COrvaneFont d("Arial", 11, false);
    EXPECT_TRUE(a != d);
}

TEST(COrvaneFont, StoresSizeLogFontAndColour)
{
    COrvaneFont font("Arial", 9, true);
    font.SetColor(RGB(10, 20, 30));
    TestFile file;
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { font.Serialize(ar, f); });
    ASSERT_EQ(bytes.size(), 8u + 60u + 4u);
    EXPECT_EQ(bytes[8 + 16], 0xBC);  // weight 700, low byte
    EXPECT_EQ(bytes[8 + 28], 'A');   // the face name
    EXPECT_EQ(file.GetVersion(COrvaneFont::ClassId), 1);
    COrvaneFont back;
    Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); });
    EXPECT_FALSE(back != font);
}

TEST(COrvaneFont, Version0TakesTheSizeFromTheHeight)
{
    ByteBuilder b;
    b.i32(-25).i32(0).i32(0).i32(0).i32(400);
    for (int i = 0; i < 8; ++i) b.b(0);
    const char face[32] = "Arial";
    for (char c : face) b.b(static_cast<unsigned char>(c));
    b.dw(0x00FF00);
    TestFile file;
    file.SetVersionTable({{COrvaneFont::ClassId, 0}});
    COrvaneFont font;
    EXPECT_EQ(Load(file, b, [&](CArchive& ar, COrvaneFile* f) { font.Serialize(ar, f); }), 0u);
    EXPECT_DOUBLE_EQ(font.GetSize(), 0.25);
    EXPECT_EQ(font.GetColor(), 0x00FF00u);
}

TEST(COrvaneFont, LoadKeepsADamagedSizeAndFaceSafe)
{
    ByteBuilder b;
    b.d(1e308).i32(0).i32(0).i32(0).i32(0).i32(400);
    for (int i = 0; i < 8; ++i) b.b(0);
    for (int i = 0; i < 32; ++i) b.b('X');  // no terminating zero
    b.dw(0);
    TestFile file;
    file.SetVersionTable({{COrvaneFont::ClassId, 1}});
    COrvaneFont font;
    Load(file, b, [&](CArchive& ar, COrvaneFile* f) { font.Serialize(ar, f); });
    EXPECT_DOUBLE_EQ(font.GetSize(), 12.0 / 72.0);
    EXPECT_EQ(font.GetRawLogFont().lfFaceName[31], '\0');
}

TEST(COrvaneFont, SelectsADeviceFontForTheZoom)
{
    CRecordingDC target;
    CMyDC dc(&target, 2.0);
    COrvaneFont font("Arial", 12, false);
    CFont* previous = font.SelectFont(&dc);
    ASSERT_NE(dc.GetCurrentFont(), nullptr);
    EXPECT_EQ(dc.GetCurrentFont()->GetLogFont().lfHeight, -dc.ScaleY(12.0 / 72.0));
    dc.SelectObject(previous);
    EXPECT_EQ(font.SelectFont(nullptr), nullptr);
}
