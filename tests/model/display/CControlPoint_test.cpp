#include "model/display/CControlPoint.h"

#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

TEST(CControlPoint, PointTypesBringTheirSignalAndDevice)
{
    struct Case {
        int pointType;
        BYTE signal;
        int device;
        const char* point;
        const char* signalText;
        const char* deviceText;
    };
    const Case cases[] = {
        {22, 0, 30, "Air Temperature, Leaving", "AI", "Temperature Sensor"},
        {117, 3, 3, "Start/Stop", "DO", "Boiler Controller"},
        {222, 3, 49, "Start/Stop", "DO", ""},  // device 49 has no name yet
        {259, 1, 34, "Control Valve, Branch 8", "AO", "Valve Operator"},
        {15, 255, -1, "", "", ""},
        {-1, 255, -1, "", "", ""},
        {400, 255, -1, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointType);
        CControlPoint p;
        p.SetPointType(c.pointType);
        EXPECT_EQ(p.GetSignalType(), c.signal);
        EXPECT_EQ(p.GetDeviceType(), c.device);
        EXPECT_EQ(p.GetPointTypeName(), c.point);
        EXPECT_EQ(p.GetSignalTypeName(), c.signalText);
        EXPECT_EQ(p.GetDeviceTypeName(), c.deviceText);
    }
    EXPECT_EQ(GetPointTypeCount(), 260);
    EXPECT_EQ(GetDeviceTypeText(46), "Wireless Relay");
    EXPECT_EQ(GetDeviceTypeText(13), "");
}

TEST(CControlPoint, CustomPointsAndDeviceRelativeSignals)
{
    CControlPoint p;
    p.SetCustomPointType("");
    EXPECT_EQ(p.GetPointTypeName(), "Other");
    EXPECT_EQ(p.GetDeviceTypeName(), "Other");
    EXPECT_EQ(p.GetSignalType(), 255);
    p.SetCustomPointType("Glycol Level");
    p.SetCustomDeviceType("Float Switch");
    EXPECT_EQ(p.GetPointTypeName(), "Glycol Level");
    EXPECT_EQ(p.GetDeviceTypeName(), "Float Switch");

    CControlPoint ai(1, 1, 0, 22);
    ai.SetDeviceRelative(TRUE);
    EXPECT_EQ(ai.GetSignalTypeName(), "AO");
    EXPECT_EQ(SwapSignalDirection(2), 3);
    EXPECT_EQ(SwapSignalDirection(255), 255);

    CControlPoint copy(ai);
    EXPECT_TRUE(copy.IsDeviceRelative());
    copy.SetDeviceRelative(FALSE);
    EXPECT_FALSE(copy.IsDifferent(ai));  // not a stored field
    copy.SetNote("n");
    EXPECT_TRUE(copy.IsDifferent(ai));
}

TEST(CControlPoint, StoresVersion1)
{
    CControlPoint p(1, 0, 1, 22);
    p.SetNote("Trend");
    TestFile file;
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { p.Serialize(ar, f); });
    EXPECT_EQ(bytes, Bytes(ByteBuilder().b(1).b(0).b(1).i32(22).s("").b(0).i32(30).s("").s("Trend")));
    EXPECT_EQ(file.GetVersion(CControlPoint::ClassId), 1);

    CControlPoint back;
    Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); });
    EXPECT_FALSE(back.IsDifferent(p));
}

TEST(CControlPoint, Version0RenumbersOldCodes)
{
    TestFile file;
    file.SetVersionTable({{CControlPoint::ClassId, 0}});
    const Bytes bytes = ByteBuilder().b(1).b(1).i32(15).s("").b(0).i32(13).s("").s("");
    CControlPoint p;
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { p.Serialize(ar, f); }), 0u);
    EXPECT_EQ(p.GetPointType(), 16);
    EXPECT_EQ(p.GetDeviceType(), 19);
    EXPECT_FALSE(p.IsIntegral());

    PromptGuard guard;
    file.SetVersionTable({{CControlPoint::ClassId, 2}});
    EXPECT_THROW(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { p.Serialize(ar, f); }), CUserException);
}

TEST(CControlPoint, TemplateTables)
{
    const CControlPointTemplate beam[] = {
        {1, 1, 0, 22}, {1, 1, 0, 13}, {1, 1, 1, 8}, {1, 1, 0, 110}, {0, 0, 0, -1},
    };
    const CControlPointTemplate empty[] = {{0, 0, 0, -1}};

    CControlPointArray points;
    points.CreateFromTable(empty);
    EXPECT_EQ(points.GetSize(), 0);
    points.CreateFromTable(beam);
    ASSERT_EQ(points.GetSize(), 4);
    EXPECT_TRUE(points.GetAt(2)->IsIntegral());
    EXPECT_EQ(points.GetAt(1)->FindInTable(beam), 1);

    points.GetAt(0)->SetIntegral(FALSE);
    const CControlPointTemplate integral[] = {{1, 1, 1, 22}, {0, 0, 0, -1}};
    points.UpdateFromTable(integral);
    EXPECT_TRUE(points.GetAt(0)->IsIntegral());
    EXPECT_FALSE(points.GetAt(1)->IsIntegral());

    points.SetDeviceRelative(TRUE);
    EXPECT_TRUE(points.GetAt(3)->IsDeviceRelative());
    points.DeleteAll();

    CControlPointDescTypeArray types;
    types.AddFromTable(beam);
    types.AddFromTable(integral);
    const int list[] = {110, 156, -1};
    types.AddFromList(list);
    EXPECT_EQ(types.GetSize(), 5);
}
