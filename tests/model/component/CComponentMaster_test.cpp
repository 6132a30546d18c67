#include "model/component/CComponentMaster.h"

#include "model/document/Serialization.h"
#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

CDispObjLine* Line(double x1, double y1, double x2, double y2)
{
    return new CDispObjLine(CPointD(x1, y1), CPointD(x2, y2));
}

size_t LoadMaster(CComponentMaster& m, const Bytes& bytes, WORD version)
{
    TestFile file;
    file.SetVersionTable({{CComponentMaster::ClassId, version}, {CDispObj::CLASS_ID, CDispObj::CURRENT_VERSION},
                          {CDispObjRect::CLASS_ID, 1}, {CConnectPointMaster::ClassId, 1}});
    return Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { m.Serialize(ar, f); });
}

} // namespace

TEST(CComponentMaster, BoundsIgnoreFlatAreasButNotLines)
{
    CComponentMaster m;
    m.m_DispObjArray.Add(Line(0, 0, 1, 0));
    m.ComputeBounds();
    EXPECT_EQ(m.m_Bounds, CRectD(-0.005, -0.005, 0.005, 0.005));   // the union has no height

    CComponentMaster flat;
    flat.m_DispObjArray.Add(new CDispObjRect(CRectD(1, 0, 1, 2)));
    flat.ComputeBounds();
    EXPECT_EQ(flat.m_Bounds, CRectD(-0.005, -0.005, 0.005, 0.005));

    CComponentMaster both;
    both.m_DispObjArray.Add(new CDispObjRect(CRectD(0, 0, 1, 1)));
    both.m_DispObjArray.Add(Line(-1, 0.5, 0, 0.5));
    both.m_DispObjArray.Add(new CDispObjRect(CRectD(5, 5, 5, 9)));
    both.ComputeBounds();
    EXPECT_EQ(both.m_Bounds, CRectD(-1, 0, 1, 1));
}

TEST(CComponentMaster, MoveOriginLeavesTheControlsRegion)
{
    CComponentMaster m;
    m.m_DispObjArray.Add(new CDispObjRect(CRectD(0, 0, 2, 1)));
    m.ComputeBounds();
    auto* cp = new CConnectPointMaster;
    cp->m_displayData.m_offset = CPointD(2, 0.5);
    m.m_ConnectPointMasterArray.Add(cp);
    m.m_pControlsConnectPoints = new CControlsConnectPointsMaster;
    m.m_pControlsConnectPoints->m_region = CRectD(0, 0, 1, 1);
    m.MoveOrigin(CPointD(1, 0.5));
    EXPECT_EQ(m.m_Bounds, CRectD(-1, -0.5, 1, 0.5));
    EXPECT_EQ(cp->m_displayData.m_offset, CPointD(1, 0));
    EXPECT_EQ(m.m_pControlsConnectPoints->m_region, CRectD(0, 0, 1, 1));
    CRectD r;
    m.m_DispObjArray[0]->GetBoundingRect(r);
    EXPECT_EQ(r, CRectD(-1, -0.5, 1, 0.5));
}

TEST(CComponentMaster, Version0SizeAndEmptyEntries)
{
    CComponentMaster m;
    const Bytes bytes = ByteBuilder().w(42).i32(250).i32(100).dw(0).dw(2).w(0).w(0).dw(0);
    EXPECT_EQ(LoadMaster(m, bytes, 0), 0u);
    EXPECT_EQ(m.m_ShapeId, 42);
    EXPECT_EQ(m.m_Bounds, CRectD(0, 0, 2.5, 1.0));
    EXPECT_EQ(m.m_ConnectPointMasterArray.GetSize(), 0);
    EXPECT_TRUE(m.IsEmpty());
}

TEST(CComponentMaster, RoundTripAndUnsupportedPrimitive)
{
    CComponentMaster m(7);
    m.m_DispObjArray.Add(new CDispObjRect(CRectD(0, 0, 2, 1)));
    m.m_ConnectPointMasterArray.Add(new CConnectPointMaster);
    m.ComputeBounds();
    TestFile file;
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { m.Serialize(ar, f); });
    CComponentMaster back;
    TestFile readFile;
    readFile.SetVersionTable({{CComponentMaster::ClassId, 3}, {CDispObj::CLASS_ID, CDispObj::CURRENT_VERSION},
                              {CDispObjRect::CLASS_ID, 1}, {CConnectPointMaster::ClassId, 1},
                              {CConnectPointDisplayData::ClassId, CConnectPointDisplayData::CurrentVersion}});
    EXPECT_EQ(Load(readFile, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_EQ(back.m_ShapeId, 7);
    EXPECT_EQ(back.m_Bounds, CRectD(0, 0, 2, 1));
    EXPECT_EQ(back.m_DispObjArray.GetSize(), 1);
    EXPECT_EQ(back.m_ConnectPointMasterArray.GetSize(), 1);
    EXPECT_EQ(back.m_pControlsConnectPoints, nullptr);

    PromptGuard guard;
    CComponentMaster bad;
    const Bytes poly = ByteBuilder().w(1).d(0).d(0).d(1).d(1).dw(1).w(325);
    EXPECT_THROW(LoadMaster(bad, poly, 3), CException);
    CComponentMaster huge;
    EXPECT_THROW(LoadMaster(huge, ByteBuilder().w(1).d(0).d(0).d(1).d(1).dw(0x7FFFFFFF).w(321), 3), CException);
}
