#include "model/display/CConnectPoint.h"

#include "model/display/CProjectDispObj.h"
#include "platform/CMyDC.h"
#include "platform/CRecordingDC.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

CConnectPoint MakePoint(BYTE medium, BYTE direction, double length = 0.2, CPointD offset = CPointD(1, 2))
{
    CConnectPoint p(0, medium, Flow_In);
    CConnectPointDisplayData d;
    d.m_direction = direction;
    d.m_length = length;
    d.m_offset = offset;
    p.SetDisplayData(d);
    return p;
}

void ExpectPoint(const CPointD& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
}

} // namespace

TEST(ConnectPointCodes, MediaAndFlowTexts)
{
    EXPECT_EQ(GetSystemTypeName(Medium_Steam, false), "Saturated Steam");
    EXPECT_EQ(GetSystemTypeName(Medium_Steam, true), "Steam");
    EXPECT_EQ(GetSystemTypeName(Medium_VRF, false), "VRF (Variable Refrigerant Flow)");
    EXPECT_EQ(GetSystemTypeName(10, false), "");
    EXPECT_EQ(GetSystemTypeName(255, true), "");
    EXPECT_EQ(GetFlowDirectionName(Flow_Both), "Both");
    EXPECT_EQ(GetFlowDirectionName(9), "");
    EXPECT_TRUE(IsSignalWiringMedium(Medium_WiringNetwork));
    EXPECT_FALSE(IsSignalWiringMedium(Medium_WiringPower));
}

TEST(ConnectPointCodes, DirectionsTurnWithTheOrientationOperations)
{
    const BYTE expected[8][4] = {
        {1, 2, 3, 4}, {4, 3, 1, 2}, {2, 1, 4, 3}, {3, 4, 2, 1}, {2, 1, 3, 4}, {3, 4, 1, 2}, {1, 2, 4, 3}, {4, 3, 2, 1},
    };
    for (BYTE op = 0; op <= 7; ++op)
        for (BYTE d = 1; d <= 4; ++d)
            EXPECT_EQ(TransformDirection(op, d), expected[op][d - 1]) << int(op) << " " << int(d);
    EXPECT_EQ(TransformDirection(1, 0), 0);
    EXPECT_EQ(TransformDirection(9, 2), 2);
}

TEST(CConnectPoint, ScenarioEntriesFollowTheProjectsEdits)
{
    CConnectPoint p(1, Medium_Hydronic, Flow_Out);
    p.SetScenarioCount(3);
    p.SetScenarioData(0, Flow_In);
    p.SetScenarioData(1, Flow_Both);
    // entries: In, Both, 0
    CArray<int> insert;
    insert.Add(-2);
    insert.Add(0);
    p.ApplyScenarioEdits(insert);
    EXPECT_EQ(p.GetScenarioCount(), 4);
    EXPECT_EQ(p.GetScenarioData(0), Flow_Out);  // the default flow

    CArray<int> move;
    move.Add(-4);
    move.Add(0);
    move.Add(2);
    p.ApplyScenarioEdits(move);  // Out moves to position 2
    EXPECT_EQ(p.GetScenarioData(0), Flow_In);
    EXPECT_EQ(p.GetScenarioData(2), Flow_Out);

    CArray<int> mixed;
    for (int v : {-3, 0, 1, -1, 4, 99, -1, 50, -4})  // copy, remove, junk, out of range, cut short
        mixed.Add(v);
    p.ApplyScenarioEdits(mixed);
    EXPECT_EQ(p.GetScenarioCount(), 4);
    EXPECT_EQ(p.GetScenarioData(0), Flow_Both);

    EXPECT_THROW(p.SetScenarioData(4, Flow_In), std::out_of_range);
    EXPECT_EQ(p.GetScenarioData(-1), Flow_Unknown);
    p.SetAllScenarios(Flow_None);
    EXPECT_EQ(p.GetCommonScenarioData(), Flow_None);
    p.SetScenarioData(1, Flow_In);
    EXPECT_EQ(p.GetCommonScenarioData(), Flow_Unknown);
}

TEST(CConnectPoint, NoScenariosNeverFails)
{
    CConnectPoint p(0, Medium_Air, Flow_In);
    EXPECT_EQ(p.GetScenarioCount(), 0);
    EXPECT_EQ(p.GetCommonScenarioData(), Flow_Unknown);
    EXPECT_EQ(p.GetScenarioData(0), Flow_Unknown);
    p.UpdateGeometry(CConnectPointHost{}, p.GetCommonScenarioData());
}

TEST(CConnectPoint, CopyAndPrototypeCopy)
{
    CConnectPoint a = MakePoint(Medium_Air, Direction_Left);
    a.SetName("AI: Airflow");
    a.SetScenarioCount(2);
    CConnectPoint b(a);
    EXPECT_EQ(b.GetName(), "AI: Airflow");
    EXPECT_EQ(b.GetScenarioCount(), 2);
    EXPECT_EQ(b.GetDisplayData(), a.GetDisplayData());

    CConnectPoint target = MakePoint(Medium_Hydronic, Direction_Down, 0.5);
    target.Set(0, Medium_Hydronic, Flow_Out);
    target.CopyFromPrototype(a);
    EXPECT_EQ(target.GetMedium(), Medium_Air);
    EXPECT_EQ(target.GetName(), "AI: Airflow");
    EXPECT_EQ(target.GetDefaultFlow(), Flow_Out);                 // kept
    EXPECT_EQ(target.GetDisplayData().m_direction, Direction_Down);  // kept
}

TEST(CConnectPoint, StubsAndArrows)
{
    TestProject project;
    CConnectPointHost host;
    host.position = CPointD(10, 10);
    host.project = &project;

    // No direction or no length: no stub.
    CConnectPoint none = MakePoint(Medium_Hydronic, Direction_None);
    none.UpdateGeometry(host, Flow_In);
    EXPECT_EQ(none.GetStubKind(), 0);
    CConnectPoint empty = MakePoint(Medium_Hydronic, Direction_Left, 0.0);
    empty.UpdateGeometry(host, Flow_In);
    EXPECT_EQ(empty.GetStubKind(), 0);
    EXPECT_FALSE(empty.GetArrow().m_valid);

    // A hydronic stub toward smaller x with flow in: one line, the arrow
    // pointing toward larger x (into the symbol).
    CConnectPoint water = MakePoint(Medium_Hydronic, Direction_Left);
    water.UpdateGeometry(host, Flow_In);
    EXPECT_EQ(water.GetStubKind(), 1);
    ExpectPoint(water.GetStubLine(0)[0], 11, 12);
    ExpectPoint(water.GetStubLine(0)[1], 10.8, 12);
    ASSERT_TRUE(water.GetArrow().m_valid);
    const CPointD* a = water.GetArrow().m_points;
    ExpectPoint(a[0], 10.9 - 0.03, 12 + 0.03);
    ExpectPoint(a[1], 10.9 + 0.03, 12);
    ExpectPoint(a[2], 10.9 - 0.03, 12 - 0.03);
    ExpectPoint(a[3], 10.9 + 0.03, 12);

    // Flow 3 or 4 never draws an arrow.
    for (BYTE flow : {Flow_Both, Flow_None, Flow_Unknown}) {
        water.UpdateGeometry(host, flow);
        EXPECT_FALSE(water.GetArrow().m_valid);
    }

    // An air stub (vertical) draws two lines w = 0.02 away on each side.
    CConnectPoint air = MakePoint(Medium_Air, Direction_Down);
    host.verticalScale = 2;
    air.UpdateGeometry(host, Flow_Out);
    EXPECT_EQ(air.GetStubKind(), 2);
    ExpectPoint(air.GetStubLine(0)[0], 10.98, 12);
    ExpectPoint(air.GetStubLine(0)[1], 10.98, 12.4);
    ExpectPoint(air.GetStubLine(1)[0], 11.02, 12);
    ASSERT_TRUE(air.GetArrow().m_valid);
    ExpectPoint(air.GetArrow().m_points[1], 11 + 0.02, 12.2 + 0.03);  // tip side toward larger y

    // Without the arrow flag, no arrow.
    CConnectPoint plain = MakePoint(Medium_Hydronic, Direction_Up);
    plain.GetDisplayData().SetArrow(false);
    plain.UpdateGeometry(host, Flow_In);
    EXPECT_EQ(plain.GetStubKind(), 1);
    EXPECT_FALSE(plain.GetArrow().m_valid);
}

TEST(CConnectPoint, ConnectionLocationAndTransform)
{
    CConnectPoint p = MakePoint(Medium_Hydronic, Direction_Right, 0.5, CPointD(1, 0));
    CConnectPointHost host;
    host.objectScale = 2;
    host.horizontalScale = 1.5;
    ExpectPoint(p.GetConnectionLocation(host), 1 + 0.5 * 2 * 1.5, 0);

    p.Transform(1, CRectD(0, 0, 2, 1));  // quarter turn
    ExpectPoint(p.GetDisplayData().m_offset, 0, 1);
    EXPECT_EQ(p.GetDisplayData().m_direction, Direction_Up);
    p.Scale(2, 3);
    ExpectPoint(p.GetDisplayData().m_offset, 0, 3);
    EXPECT_DOUBLE_EQ(p.GetDisplayData().m_length, 0.5);
}

TEST(CConnectPoint, DrawsTheArrowInDeviceUnits)
{
    CRecordingDC target;
    CMyDC dc(&target, 1.0);
    CConnectPoint p = MakePoint(Medium_Hydronic, Direction_Left, 0.2, CPointD(0, 0));
    p.DrawArrow(&dc);
    EXPECT_TRUE(target.GetLines().empty());
    CConnectPointHost host;
    host.position = CPointD(1, 1);
    p.UpdateGeometry(host, Flow_In);
    p.DrawArrow(&dc);
    ASSERT_EQ(target.GetLines().size(), 2u);
    EXPECT_EQ(target.GetLines()[0].rfind("LineTo 84,99 -> 89,96", 0), 0u) << target.GetLines()[0];
    EXPECT_EQ(target.GetLines()[1].rfind("LineTo 84,93 -> 89,96", 0), 0u) << target.GetLines()[1];
}

TEST(CConnectPointDisplayData, StoresVersion2)
{
    CConnectPointDisplayData d;
    d.m_direction = 3;
    d.m_length = 0.25;
    d.m_offset = CPointD(1.5, -2);
    TestFile file;
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { d.Serialize(ar, f); });
    EXPECT_EQ(bytes, Bytes(ByteBuilder().b(1).b(3).d(0.25).d(1.5).d(-2)));
    CConnectPointDisplayData back;
    Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); });
    EXPECT_EQ(back, d);
}

TEST(CConnectPointDisplayData, OlderVersionsLoadIntoTheCurrentForm)
{
    struct Case {
        WORD version;
        Bytes bytes;
        double length;
        CPointD offset;
    };
    const Case cases[] = {
        {1, ByteBuilder().b(1).b(3).d(0.2).d(1.0).d(2.0), 0.2, {1.0, 2.2}},
        {1, ByteBuilder().b(1).b(2).d(0.5).d(1.0).d(2.0), 0.5, {0.5, 2.0}},
        {0, ByteBuilder().b(1).b(1).b(20).i32(150).i32(-25), 0.2, {1.5, -0.25}},
    };
    for (const Case& c : cases) {
        TestFile file;
        file.SetVersionTable({{CConnectPointDisplayData::ClassId, c.version}});
        CConnectPointDisplayData d;
        EXPECT_EQ(Load(file, c.bytes, [&](CArchive& ar, COrvaneFile* f) { d.Serialize(ar, f); }), 0u);
        EXPECT_DOUBLE_EQ(d.m_length, c.length);
        ExpectPoint(d.m_offset, c.offset.x, c.offset.y);
    }
    PromptGuard guard;
    TestFile missing;
    CConnectPointDisplayData d;
    EXPECT_THROW(Load(missing, ByteBuilder().b(1), [&](CArchive& ar, COrvaneFile* f) { d.Serialize(ar, f); }),
                 CUserException);
}

TEST(CConnectPointMaster, StoresIndexThenDisplayData)
{
    CConnectPointMaster m;
    m.m_index = static_cast<int>(0x80000001u);
    m.m_displayData.m_direction = 2;
    TestFile file;
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { m.Serialize(ar, f); });
    EXPECT_EQ(bytes, Bytes(ByteBuilder().dw(0x80000001u).b(1).b(2).d(0.2).d(0).d(0)));
    EXPECT_EQ(file.GetVersion(CConnectPointMaster::ClassId), 1);
    EXPECT_EQ(file.GetVersion(CConnectPointDisplayData::ClassId), 2);
}

TEST(CConnectPointMaster, Version0UnpacksItsWord)
{
    TestFile file;
    file.SetVersionTable({{CConnectPointMaster::ClassId, 0}});
    const DWORD packed = (3u << 12) | (2u << 28) | (0u << 26);
    CConnectPointMaster m;
    m.m_displayData.m_flags = 0;
    EXPECT_EQ(Load(file, ByteBuilder().dw(packed).i32(5).i32(-7),
                   [&](CArchive& ar, COrvaneFile* f) { m.Serialize(ar, f); }),
              0u);
    EXPECT_EQ(m.m_index, 3);
    EXPECT_EQ(m.m_displayData.m_direction, 2);
    EXPECT_DOUBLE_EQ(m.m_displayData.m_length, 20.0);
    EXPECT_TRUE(m.m_displayData.HasArrow());
    ExpectPoint(m.m_displayData.m_offset, 5, -7);

    const DWORD shorter = (1u << 26);
    Load(file, ByteBuilder().dw(shorter).i32(0).i32(0), [&](CArchive& ar, COrvaneFile* f) { m.Serialize(ar, f); });
    EXPECT_DOUBLE_EQ(m.m_displayData.m_length, 15.0);
}

TEST(CControlsConnectPointsMaster, StoresRegionThenDisplayData)
{
    CControlsConnectPointsMaster m;
    EXPECT_DOUBLE_EQ(m.m_displayData.m_length, 0.1);
    m.m_region = CRectD(0, 0, 1, 0.5);
    TestFile file;
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { m.Serialize(ar, f); });
    EXPECT_EQ(bytes, Bytes(ByteBuilder().d(0).d(0).d(1).d(0.5).b(1).b(0).d(0.1).d(0).d(0)));
    CControlsConnectPointsMaster back;
    back.m_displayData.m_length = 9;
    Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); });
    EXPECT_DOUBLE_EQ(back.m_region.right, 1);
    EXPECT_DOUBLE_EQ(back.m_displayData.m_length, 0.1);
}

TEST(CConnectPointArray, ResizesPointsAndScenarios)
{
    CConnectPointArray points;
    points.Resize(3, 2);
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_EQ(points[2].GetScenarioCount(), 2);
    points.SetScenarioCount(0);
    EXPECT_EQ(points[0].GetScenarioCount(), 0);
}
