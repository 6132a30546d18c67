#include "model/annotations/CAnnotationPoint.h"

#include "model/document/COrvaneFile.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Bytes {
    std::vector<BYTE> data;
    Bytes& Byte(BYTE v) { data.push_back(v); return *this; }
    Bytes& Word(WORD v) { return Raw(&v, 2); }
    Bytes& Int(LONG v) { return Raw(&v, 4); }
    Bytes& Point(double x, double y) { return Raw(&x, 8).Raw(&y, 8); }
    Bytes& Raw(const void* p, size_t n)
    {
        const BYTE* b = static_cast<const BYTE*>(p);
        data.insert(data.end(), b, b + n);
        return *this;
    }
};

void Load(CAnnotationPoint& point, const std::vector<BYTE>& bytes, WORD version)
{
    CMemFile mem(bytes.data(), UINT(bytes.size()));
    CArchive ar(&mem, CArchive::load);
    COrvaneFile file;
    file.SetVersion(0x11, version);
    point.Serialize(ar, &file);
}

CMyArray<WORD> Fields(std::initializer_list<WORD> codes)
{
    CMyArray<WORD> fields;
    for (WORD c : codes)
        fields.Add(c);
    return fields;
}

std::vector<WORD> FieldsOf(const CAnnotationPoint& point)
{
    std::vector<WORD> codes;
    for (INT_PTR i = 0; i < point.m_Fields.GetSize(); ++i)
        codes.push_back(point.m_Fields[i]);
    return codes;
}

TEST(CAnnotationPoint, DefaultsAndCopies)
{
    CAnnotationPoint point;
    EXPECT_EQ(point.m_wType, 17);
    EXPECT_EQ(point.m_Position, CPointD(0, 0));
    EXPECT_EQ(point.m_Alignment, 0);
    EXPECT_EQ(point.m_Fields.GetSize(), 0);

    CAnnotationPoint placed(CPointD(1, 2), 5, Fields({2, 70}));
    CAnnotationPoint copy(placed);
    EXPECT_EQ(copy.m_Position, CPointD(1, 2));
    EXPECT_EQ(copy.m_Alignment, 5);
    EXPECT_EQ(FieldsOf(copy), (std::vector<WORD>{2, 70}));
    copy.m_Fields[0] = 3;
    EXPECT_EQ(placed.m_Fields[0], 2);
}

TEST(CAnnotationPoint, StoredBytesAndRoundTrip)
{
    CAnnotationPoint point(CPointD(1.5, -0.5), 7, Fields({2, 623}));
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        COrvaneFile file;
        point.Serialize(ar, &file);
        ar.Close();
        EXPECT_EQ(file.GetVersion(0x11), 3);
    }
    EXPECT_EQ(mem.GetData(), Bytes().Point(1.5, -0.5).Byte(7).Word(2).Word(2).Word(623).data);
    CAnnotationPoint back;
    Load(back, mem.GetData(), 3);
    EXPECT_EQ(back.m_Position, CPointD(1.5, -0.5));
    EXPECT_EQ(back.m_Alignment, 7);
    EXPECT_EQ(FieldsOf(back), (std::vector<WORD>{2, 623}));
}

TEST(CAnnotationPoint, OlderVersionsLoad)
{
    struct Case {
        WORD version;
        std::vector<BYTE> bytes;
        CPointD position;
        std::vector<WORD> fields;
    };
    const Case cases[] = {
        {3, Bytes().Point(1, 2).Byte(1).Word(3).Word(2).Word(630).Word(632).data, {1, 2}, {2, 25, 27}},
        {2, Bytes().Point(1, 2).Byte(1).Byte(2).Byte(5).Byte(9).data, {1, 2}, {5, 9}},
        {1, Bytes().Point(1, 2).Byte(1).Byte(14).data, {1, 2}, {14}},
        {0, Bytes().Int(250).Int(100).Byte(1).Byte(3).data, {2.5, 1.0}, {3}},
    };
    for (const Case& c : cases) {
        CAnnotationPoint point;
        Load(point, c.bytes, c.version);
        EXPECT_EQ(point.m_Position, c.position) << "version " << c.version;
        EXPECT_EQ(point.m_Alignment, 1);
        EXPECT_EQ(FieldsOf(point), c.fields) << "version " << c.version;
    }
}

TEST(CAnnotationPoint, DamagedDataStopsTheLoad)
{
    CAnnotationPoint point;
    // Version 0 with a position cut short.
    EXPECT_THROW(Load(point, Bytes().Int(250).Byte(1).data, 0), CArchiveException);
    // More field codes than the data holds.
    EXPECT_THROW(Load(point, Bytes().Point(0, 0).Byte(0).Word(5000).Word(1).data, 3), CArchiveException);
    // An alignment that is no anchor.
    EXPECT_THROW(Load(point, Bytes().Point(0, 0).Byte(9).Word(0).data, 3), CArchiveException);

    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    try {
        Load(point, Bytes().Point(0, 0).Byte(0).Word(0).data, 4);
        FAIL();
    } catch (const CUserException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("CAnnotationPoint (", 0), 0u) << e.what();
    }
}

TEST(CAnnotationPoint, TransformTurnsPositionAndAlignment)
{
    CAnnotationPoint point(CPointD(1, 0.5), 1, Fields({2}));
    point.Transform(4, CRectD(0, 0, 0, 0));
    EXPECT_EQ(point.m_Position, CPointD(-1, 0.5));
    EXPECT_EQ(point.m_Alignment, 3);
    point.Transform(0, CRectD(0, 0, 0, 0));
    EXPECT_EQ(point.m_Position, CPointD(-1, 0.5));
    point.Scale(2, 3);
    EXPECT_EQ(point.m_Position, CPointD(-2, 1.5));
}

} // namespace
