#include "model/draw/CDispObj.h"

#include "model/document/COrvaneFile.h"
#include "platform/Prompt.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/CMyDC.h"
#include "platform/CRecordingDC.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Little-endian bytes as the archive writes them.
struct Bytes {
    std::vector<BYTE> data;
    Bytes& Byte(BYTE v) { data.push_back(v); return *this; }
    Bytes& Word(WORD v) { return Raw(&v, 2); }
    Bytes& Dword(DWORD v) { return Raw(&v, 4); }
    Bytes& Int(LONG v) { return Raw(&v, 4); }
    Bytes& Double(double v) { return Raw(&v, 8); }
    Bytes& Point(double x, double y) { return Double(x).Double(y); }
    Bytes& Raw(const void* p, size_t n)
    {
        const BYTE* b = static_cast<const BYTE*>(p);
        data.insert(data.end(), b, b + n);
        return *this;
    }
};

struct Version {
    WORD id;
    WORD version;
};

std::vector<BYTE> Store(CDispObj& obj)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        COrvaneFile file;
        obj.Serialize(ar, &file);
        ar.Close();
    }
    return mem.GetData();
}

// Reads obj from bytes with the given class-version table.
void Load(CDispObj& obj, const std::vector<BYTE>& bytes, std::initializer_list<Version> versions)
{
    CMemFile mem(bytes.data(), UINT(bytes.size()));
    CArchive ar(&mem, CArchive::load);
    COrvaneFile file;
    for (const Version& v : versions)
        file.SetVersion(v.id, v.version);
    obj.Serialize(ar, &file);
}

template <class T>
std::unique_ptr<T> RoundTrip(T& original, std::initializer_list<Version> versions)
{
    auto copy = std::make_unique<T>();
    Load(*copy, Store(original), versions);
    return copy;
}

constexpr Version kBase{0x140, 2};

// ---------------------------------------------------------------- storage

TEST(CDispObjStorage, BlackByColourIsStoredAsCodeOne)
{
    CDispObjLine line(CPointD(1, 2), CPointD(3, 4));
    line.m_LineColorCode = 0;
    line.m_LineColor = 0x000000;
    line.m_LineWidth = 0.02;
    const std::vector<BYTE> expected = Bytes().Byte(1).Double(0.02).Byte(1).Point(1, 2).Point(3, 4).data;
    EXPECT_EQ(Store(line), expected);
    auto copy = RoundTrip(line, {kBase, {0x141, 1}});
    EXPECT_EQ(copy->m_LineColorCode, 1);
    EXPECT_EQ(copy->m_Start, CPointD(1, 2));
    EXPECT_EQ(copy->m_End, CPointD(3, 4));
}

TEST(CDispObjStorage, ExplicitColoursFollowTheirCodes)
{
    CDispObjRect rect(CRectD(0, 0, 2, 1));
    rect.m_LineColorCode = 0;
    rect.m_LineColor = 0x123456;
    rect.m_FillColorCode = 0;
    rect.m_FillColor = 0xFFFFFF;
    const std::vector<BYTE> expected =
        Bytes().Byte(0).Dword(0x123456).Double(0.01).Byte(0).Dword(0xFFFFFF).Double(0).Double(0).Double(2).Double(1).data;
    EXPECT_EQ(Store(rect), expected);
}

TEST(CDispObjStorage, EveryKindStoresItsGeometry)
{
    CDispObjRoundRect round(CRectD(0, 0, 2, 1), CPointD(0.2, 0.1));
    EXPECT_EQ(Store(round), Bytes().Byte(1).Double(0.01).Byte(0).Dword(0xFFFFFF)
                                .Double(0).Double(0).Double(2).Double(1).Point(0.2, 0.1).data);

    CDispObjEllipse ellipse(CRectD(1, 1, 3, 2));
    EXPECT_EQ(Store(ellipse), Bytes().Byte(1).Double(0.01).Byte(0).Dword(0xFFFFFF)
                                  .Double(1).Double(1).Double(3).Double(2).data);

    CPointDArray pts;
    pts.Add(CPointD(0, 0));
    pts.Add(CPointD(1, 0));
    CDispObjPolyline polyline(CPointD(0, 0), pts);
    EXPECT_EQ(Store(polyline), Bytes().Byte(1).Double(0.01).Byte(1).Dword(2).Point(0, 0).Point(1, 0).data);

    auto back = RoundTrip(polyline, {kBase, {0x145, 1}, {0x147, 0}});
    ASSERT_EQ(back->m_Points.GetSize(), 2);
    EXPECT_EQ(back->m_Points[1], CPointD(1, 0));
}

TEST(CDispObjStorage, OldColourCodesAreRenumbered)
{
    struct Case {
        BYTE stored;
        BYTE loaded;
    };
    const Case cases[] = {{14, 62}, {4, 62}, {47, 62}, {5, 63}, {6, 64}, {7, 65}, {50, 65}, {8, 66},
                          {9, 67}, {10, 68}, {11, 69}, {55, 70}, {56, 56}, {3, 3}, {13, 13}, {23, 23}};
    for (const Case& c : cases) {
        // Version 1: codes, then the width in hundredths.
        const std::vector<BYTE> bytes = Bytes().Byte(c.stored).Byte(1).Byte(c.stored).Point(0, 0).Point(1, 1).data;
        CDispObjLine line;
        Load(line, bytes, {{0x140, 1}, {0x141, 1}});
        EXPECT_EQ(line.m_LineColorCode, c.loaded) << int(c.stored);
        // A line's fill code is always 1 once loaded.
        EXPECT_EQ(line.m_FillColorCode, 1);

        CDispObjRect rect;
        Load(rect, Bytes().Byte(1).Double(0.01).Byte(c.stored).Double(0).Double(0).Double(1).Double(1).data,
             {kBase, {0x142, 1}});
        EXPECT_EQ(rect.m_FillColorCode, c.loaded) << int(c.stored);
    }
}

TEST(CDispObjStorage, VersionZeroReadsHundredths)
{
    // Base version 0: line colour, width byte in hundredths, fill colour.
    const std::vector<BYTE> bytes =
        Bytes().Dword(0x0000FF).Byte(5).Dword(0x00FF00).Int(150).Int(-25).Int(300).Int(0).data;
    CDispObjLine line;
    Load(line, bytes, {{0x140, 0}, {0x141, 0}});
    EXPECT_EQ(line.m_LineColor, 0x0000FFu);
    EXPECT_DOUBLE_EQ(line.m_LineWidth, 0.05);
    EXPECT_EQ(line.m_FillColor, 0x00FF00u);
    EXPECT_EQ(line.m_LineColorCode, 1); // the default stays
    EXPECT_EQ(line.m_Start, CPointD(1.5, -0.25));
    EXPECT_EQ(line.m_End, CPointD(3.0, 0.0));

    CDispObjRoundRect round;
    Load(round, Bytes().Dword(0).Byte(1).Dword(0).Int(0).Int(0).Int(200).Int(100).Int(20).Int(10).data,
         {{0x140, 0}, {0x142, 0}, {0x143, 0}});
    EXPECT_EQ(round.m_Rect, CRectD(0, 0, 2, 1));
    EXPECT_EQ(round.m_Corner, CPointD(0.2, 0.1));

    CDispObjPolygon polygon;
    Load(polygon, Bytes().Dword(0).Byte(1).Dword(0).Dword(2).Int(100).Int(0).Int(0).Int(-100).data,
         {{0x140, 0}, {0x145, 0}, {0x146, 0}});
    ASSERT_EQ(polygon.m_Points.GetSize(), 2);
    EXPECT_EQ(polygon.m_Points[1], CPointD(0, -1));
}

TEST(CDispObjStorage, VersionOneReadsWidthAsHundredths)
{
    const std::vector<BYTE> bytes = Bytes().Byte(0).Dword(0x112233).Byte(3).Byte(0).Dword(0x445566)
                                        .Double(0).Double(0).Double(1).Double(1).data;
    CDispObjRect rect;
    Load(rect, bytes, {{0x140, 1}, {0x142, 1}});
    EXPECT_EQ(rect.m_LineColor, 0x112233u);
    EXPECT_DOUBLE_EQ(rect.m_LineWidth, 0.03);
    EXPECT_EQ(rect.m_FillColor, 0x445566u);
}

TEST(CDispObjStorage, ShortVersionZeroPointRaisesEndOfFile)
{
    const std::vector<BYTE> bytes = Bytes().Dword(0).Byte(1).Dword(0).Int(150).Int(-25).Int(300).data;
    CDispObjLine line;
    try {
        Load(line, bytes, {{0x140, 0}, {0x141, 0}});
        FAIL() << "a short point must not load";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
}

TEST(CDispObjStorage, UnreadableVersionsStopTheLoadNamingTheClass)
{
    struct Case {
        std::function<CDispObj*()> make;
        std::vector<Version> versions;
        const char* name;
    };
    const std::vector<BYTE> enough(256, 0);
    const Case cases[] = {
        {[] { return new CDispObjLine; }, {{0x140, 3}, {0x141, 1}}, "CDispObj"},
        {[] { return new CDispObjLine; }, {{0x141, 1}}, "CDispObj"},
        {[] { return new CDispObjLine; }, {kBase, {0x141, 2}}, "CDispObjLine"},
        {[] { return new CDispObjRect; }, {kBase}, "CDispObjRect"},
        {[] { return new CDispObjRoundRect; }, {kBase, {0x142, 1}, {0x143, 2}}, "CDispObjRoundRect"},
        {[] { return new CDispObjEllipse; }, {kBase, {0x142, 1}, {0x144, 1}}, "CDispObjEllipse"},
        {[] { return new CDispObjPolygon; }, {kBase, {0x145, 2}}, "CDispObjPoly"},
        {[] { return new CDispObjPolygon; }, {kBase, {0x145, 1}, {0x146, 1}}, "CDispObjPolygon"},
        {[] { return new CDispObjPolyline; }, {kBase, {0x145, 1}}, "CDispObjPolyline"},
    };
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    for (const Case& c : cases) {
        std::unique_ptr<CDispObj> obj(c.make());
        CMemFile mem(enough.data(), UINT(enough.size()));
        CArchive ar(&mem, CArchive::load);
        COrvaneFile file;
        for (const Version& v : c.versions)
            file.SetVersion(v.id, v.version);
        try {
            obj->Serialize(ar, &file);
            ADD_FAILURE() << c.name << " loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(std::string(e.what()).rfind(std::string(c.name) + " (", 0), 0u) << e.what();
        }
    }
    // The user was told once per failed load.
    EXPECT_EQ(prompt.Records().size(), std::size(cases));
}

TEST(CDispObjStorage, LoadRejectsPointCountBeyondTheData)
{
    // A count of two billion points with four bytes behind it.
    const std::vector<BYTE> bytes = Bytes().Byte(1).Double(0.01).Byte(1).Dword(0x7FFFFFFF).Dword(0).data;
    CDispObjPolyline polyline;
    EXPECT_THROW(Load(polyline, bytes, {kBase, {0x145, 1}, {0x147, 0}}), CArchiveException);
    EXPECT_EQ(polyline.m_Points.GetSize(), 0);
}

// ------------------------------------------------------------- geometry

TEST(CDispObjGeometry, ScaleMultipliesCoordinatesAndWidth)
{
    CDispObjRect rect(CRectD(0, 0, 1, 1));
    rect.Scale(2, 3);
    EXPECT_EQ(rect.m_Rect, CRectD(0, 0, 2, 3));
    EXPECT_DOUBLE_EQ(rect.m_LineWidth, 0.02);

    CDispObjRoundRect round(CRectD(0, 0, 1, 1), CPointD(0.2, 0.1));
    round.Scale(2, 3);
    EXPECT_DOUBLE_EQ(round.m_Corner.x, 0.4);
    EXPECT_DOUBLE_EQ(round.m_Corner.y, 0.3);
    EXPECT_DOUBLE_EQ(round.m_LineWidth, 0.02);

    CDispObjLine line(CPointD(1, 1), CPointD(2, -1));
    line.Scale(0.5, 4);
    EXPECT_EQ(line.m_Start, CPointD(0.5, 4));
    EXPECT_EQ(line.m_End, CPointD(1, -4));
    EXPECT_DOUBLE_EQ(line.m_LineWidth, 0.005);
}

TEST(CDispObjGeometry, RotateFlipTurnsPointsAndRectangles)
{
    const CRectD bounds(0, 0, 10, 4);
    CDispObjLine line(CPointD(2, 1), CPointD(0, 0));
    line.RotateFlip(4, bounds);
    EXPECT_EQ(line.m_Start, CPointD(8, 1));
    EXPECT_EQ(line.m_End, CPointD(10, 0));

    CDispObjRoundRect round(CRectD(0, 0, 2, 1), CPointD(0.2, 0.1));
    round.RotateFlip(1, CRectD(0, 0, 0, 0));
    EXPECT_EQ(round.m_Rect, CRectD(0, -2, 1, 0));  // turned and normalized
    EXPECT_EQ(round.m_Corner, CPointD(0.2, 0.1));  // the corner stays as it is

    CPointDArray pts;
    pts.Add(CPointD(2, 1));
    CDispObjPolygon polygon(CPointD(0, 0), pts);
    polygon.RotateFlip(1, bounds);
    EXPECT_EQ(polygon.m_Points[0], CPointD(1, 8));
}

TEST(CDispObjGeometry, OffsetMovesEveryCoordinate)
{
    CDispObjEllipse ellipse(CRectD(0, 0, 1, 1));
    ellipse.Offset(CSizeD(1, -1));
    EXPECT_EQ(ellipse.m_Rect, CRectD(1, -1, 2, 0));
    CPointDArray pts;
    pts.Add(CPointD(0, 0));
    pts.Add(CPointD(1, 1));
    CDispObjPolyline polyline(CPointD(0, 0), pts);
    polyline.Offset(CSizeD(0.5, 0.5));
    EXPECT_EQ(polyline.m_Points[1], CPointD(1.5, 1.5));
}

TEST(CDispObjGeometry, PolygonPointsAreStoredRelativeToTheOrigin)
{
    CPointDArray pts;
    pts.Add(CPointD(5, 5));
    pts.Add(CPointD(6, 5));
    pts.Add(CPointD(6, 6));
    CDispObjPolygon polygon(CPointD(5, 5), pts);
    ASSERT_EQ(polygon.m_Points.GetSize(), 3);
    EXPECT_EQ(polygon.m_Points[0], CPointD(0, 0));
    EXPECT_EQ(polygon.m_Points[1], CPointD(1, 0));
    EXPECT_EQ(polygon.m_Points[2], CPointD(1, 1));
    EXPECT_EQ(polygon.m_FillColorCode, 0);
    CDispObjPolyline polyline(CPointD(5, 5), pts);
    EXPECT_EQ(polyline.m_FillColorCode, 1);
}

TEST(CDispObjGeometry, BoundingRectangles)
{
    CRectD r;
    CDispObjLine(CPointD(3, 1), CPointD(1, 2)).GetBoundingRect(r);
    EXPECT_EQ(r, CRectD(1, 1, 3, 2));
    CDispObjRect(CRectD(2, 2, 0, 0)).GetBoundingRect(r);
    EXPECT_EQ(r, CRectD(0, 0, 2, 2));
    CDispObjPolygon().GetBoundingRect(r);
    EXPECT_EQ(r, CRectD(0, 0, 0, 0));

    CDispObjLine line(CPointD(0, 0), CPointD(1, 0));
    line.m_LineWidth = 0.1;
    line.GetInflatedBoundingRect(r);
    EXPECT_EQ(r, CRectD(-0.05, -0.05, 1.05, 0.05));

    CDispObjArray array;
    array.GetBoundingRect(r);
    EXPECT_EQ(r, CRectD(0, 0, 0, 0));
    array.Add(new CDispObjRect(CRectD(0, 0, 1, 1)));
    array.Add(new CDispObjLine(CPointD(3, -1), CPointD(2, 0.5)));
    array.GetBoundingRect(r);
    EXPECT_EQ(r, CRectD(0, -1, 3, 1));
    array.DeleteAll();
}

TEST(CDispObjGeometry, CloneCopiesEveryField)
{
    EXPECT_EQ(CDispObj().Clone(), nullptr);

    CDispObjRoundRect round(CRectD(0, 0, 2, 1), CPointD(0.2, 0.1));
    round.m_LineColorCode = 0;
    round.m_LineColor = 0x010203;
    round.m_LineWidth = 0.07;
    round.m_FillColorCode = 23;
    std::unique_ptr<CDispObj> clone(round.Clone());
    ASSERT_TRUE(clone->IsKindOf(RUNTIME_CLASS(CDispObjRoundRect)));
    auto* copy = static_cast<CDispObjRoundRect*>(clone.get());
    EXPECT_EQ(copy->m_wType, 0x143);
    EXPECT_EQ(copy->m_Rect, round.m_Rect);
    EXPECT_EQ(copy->m_Corner, round.m_Corner);
    EXPECT_EQ(copy->m_LineColor, 0x010203u);
    EXPECT_DOUBLE_EQ(copy->m_LineWidth, 0.07);
    EXPECT_EQ(copy->m_FillColorCode, 23);
}

TEST(CDispObjGeometry, TypeCodesAndDefaults)
{
    EXPECT_EQ(CDispObj().m_wType, 320);
    EXPECT_EQ(CDispObjLine().m_wType, 321);
    EXPECT_EQ(CDispObjRect().m_wType, 322);
    EXPECT_EQ(CDispObjRoundRect().m_wType, 323);
    EXPECT_EQ(CDispObjEllipse().m_wType, 324);
    EXPECT_EQ(CDispObjPoly().m_wType, 325);
    EXPECT_EQ(CDispObjPolygon().m_wType, 326);
    EXPECT_EQ(CDispObjPolyline().m_wType, 327);
    const CDispObj plain;
    EXPECT_EQ(plain.m_LineColorCode, 1);
    EXPECT_EQ(plain.m_LineColor, 0u);
    EXPECT_DOUBLE_EQ(plain.m_LineWidth, 0.01);
    EXPECT_EQ(plain.m_FillColorCode, 0);
    EXPECT_EQ(plain.m_FillColor, 0xFFFFFFu);
}

// -------------------------------------------------------------- drawing

// Draws obj at origin (1, 0.5) at the zoom, with a pen and brush selected as
// an owner selects them, and returns the recording.
std::string Record(const CDispObj& obj, double zoom)
{
    CRecordingDC rec;
    CMyDC dc(&rec, zoom);
    CPenBrushSelector tools(&dc, 0, 0.02, RGB(200, 0, 0), RGB(0, 0, 200));
    obj.Draw(&dc, CPointD(1, 0.5));
    return rec.GetText();
}

std::unique_ptr<CDispObj> MakeKind(int kind)
{
    CPointDArray pts;
    pts.Add(CPointD(0, 0));
    pts.Add(CPointD(0.5, 0.25));
    pts.Add(CPointD(0, 0.5));
    switch (kind) {
    case 0: return std::make_unique<CDispObjLine>(CPointD(0, 0), CPointD(0.5, 0.25));
    case 1: return std::make_unique<CDispObjRect>(CRectD(0, 0, 0.5, 0.25));
    case 2: return std::make_unique<CDispObjRoundRect>(CRectD(0, 0, 0.5, 0.25), CPointD(0.1, 0.05));
    case 3: return std::make_unique<CDispObjEllipse>(CRectD(0, 0, 0.5, 0.25));
    case 4: return std::make_unique<CDispObjPolygon>(CPointD(0, 0), pts);
    default: return std::make_unique<CDispObjPolyline>(CPointD(0, 0), pts);
    }
}

TEST(CDispObjDrawing, GoldenRecordingAtTwoZooms)
{
    struct Golden {
        const char* zoom1;
        const char* zoom25;
    };
    const Golden goldens[] = {
        {"LineTo 96,48 -> 144,72 pen=solid geometric flat miter w2 #C80000\n", "LineTo 240,120 -> 360,180 pen=solid geometric flat miter w5 #C80000\n"},
        {"Rectangle 96,48,144,72 pen=solid geometric flat miter w2 #C80000 brush=#0000C8\n", "Rectangle 240,120,360,180 pen=solid geometric flat miter w5 #C80000 brush=#0000C8\n"},
        {"RoundRect 96,48,144,72 corner=10,5 pen=solid geometric flat miter w2 #C80000 brush=#0000C8\n",
         "RoundRect 240,120,360,180 corner=24,12 pen=solid geometric flat miter w5 #C80000 brush=#0000C8\n"},
        {"Ellipse 96,48,144,72 pen=solid geometric flat miter w2 #C80000 brush=#0000C8\n", "Ellipse 240,120,360,180 pen=solid geometric flat miter w5 #C80000 brush=#0000C8\n"},
        {"Polygon 96,48 144,72 96,96 fill=alternate pen=solid geometric flat miter w2 #C80000 brush=#0000C8\n",
         "Polygon 240,120 360,180 240,240 fill=alternate pen=solid geometric flat miter w5 #C80000 brush=#0000C8\n"},
        {"Polyline 96,48 144,72 96,96 pen=solid geometric flat miter w2 #C80000\n", "Polyline 240,120 360,180 240,240 pen=solid geometric flat miter w5 #C80000\n"},
    };
    for (int kind = 0; kind < 6; ++kind) {
        const auto obj = MakeKind(kind);
        EXPECT_EQ(Record(*obj, 1.0), goldens[kind].zoom1) << "kind " << kind;
        EXPECT_EQ(Record(*obj, 2.5), goldens[kind].zoom25) << "kind " << kind;
    }
}

TEST(CDispObjDrawing, EmptyPolyKindsAndTheBaseDrawNothing)
{
    EXPECT_EQ(Record(CDispObjPolygon(), 1.0), "");
    EXPECT_EQ(Record(CDispObjPolyline(), 1.0), "");
    EXPECT_EQ(Record(CDispObjPoly(), 1.0), "");
    EXPECT_EQ(Record(CDispObj(), 1.0), "");
}

} // namespace
