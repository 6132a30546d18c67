#include "model/connectors/CConnector.h"

#include "model/document/Serialization.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

Bytes Concat(const Bytes& a, const Bytes& b)
{
    Bytes all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

// The CEquipment part of a default connector as the current version writes it,
// with the versions it registered.
struct EquipmentPart {
    Bytes bytes;
    std::vector<std::pair<WORD, WORD>> versions;
};

EquipmentPart StoreEquipmentPart()
{
    TestFile file;
    CEquipment eq;
    EquipmentPart part;
    part.bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { eq.Serialize(ar, f); });
    for (const CObjectVersion& v : file.GetVersionTable())
        part.versions.emplace_back(v.m_wClassId, v.m_wVersion);
    return part;
}

// Reads a connector whose own part (after the CEquipment part) is given, as
// the stored version.
size_t LoadConnector(CConnector& c, TestProject& project, WORD version, const Bytes& own)
{
    EquipmentPart part = StoreEquipmentPart();
    TestFile file(&project);
    part.versions.emplace_back(CConnector::ClassId, version);
    file.SetVersionTable(part.versions);
    return Load(file, Concat(part.bytes, own), [&](CArchive& ar, COrvaneFile* f) { c.Serialize(ar, f); });
}

TEST(CConnectorStoredForm, Version2PointsAreHundredthsOfAnInch)
{
    TestProject project;
    project.AddScenario("Heating", 1);
    project.AddScenario("Cooling", 2);
    CConnector c(&project);
    ByteBuilder own;
    own.i32(-1).i32(-1).i32(-1).i32(-1);  // ends and connections
    own.b(1).b(2);                        // flow directions per scenario
    own.i32(2).i32(150).i32(-25).i32(300).i32(-25);
    EXPECT_EQ(LoadConnector(c, project, 2, own), 0u);
    ASSERT_EQ(c.GetPointCount(), 2);
    EXPECT_DOUBLE_EQ(c.GetPoints()[0].x, 1.5);
    EXPECT_DOUBLE_EQ(c.GetPoints()[0].y, -0.25);
    EXPECT_DOUBLE_EQ(c.GetPoints()[1].x, 3.0);
    EXPECT_EQ(c.GetFlowDirection(0), 1);
    EXPECT_EQ(c.GetFlowDirection(1), 2);
    EXPECT_FALSE(c.m_bAllowAnyAngle);
}

// Version 1 kept one direction byte for the first two scenarios. A project
// with fewer scenarios must not be written past its records.
TEST(CConnectorStoredForm, Version1DirectionFitsOneOrNoScenario)
{
    for (int scenarios = 0; scenarios <= 3; ++scenarios) {
        TestProject project;
        for (int i = 0; i < scenarios; ++i)
            project.AddScenario("S", 1);
        CConnector c(&project);
        ByteBuilder own;
        own.i32(-1).i32(-1).i32(-1).i32(-1).b(3);
        own.i32(2).i32(0).i32(0).i32(100).i32(0);
        EXPECT_EQ(LoadConnector(c, project, 1, own), 0u) << scenarios;
        ASSERT_EQ(c.GetScenarioRecordCount(), scenarios);
        for (int i = 0; i < scenarios; ++i)
            EXPECT_EQ(c.GetFlowDirection(i), i < 2 ? 3 : 0);
        EXPECT_EQ(c.GetFlowState(5), 0);  // out of range reads as not determined
    }
}

TEST(CConnectorStoredForm, Version5ReadsMasterButNotAnyAngle)
{
    TestProject project;
    project.AddScenario("S", 1);
    CConnector master(&project);
    master.m_bSingleLine = 0;
    project.objects.push_back(&master);
    CConnector c(&project);
    ByteBuilder own;
    own.i32(-1).i32(-1).i32(-1).i32(-1);
    own.b(1).dw(0x123456).b(1);  // override, colour, solid lines
    own.b(4);                    // one scenario
    own.i32(3).d(0).d(0).d(1).d(0).d(1).d(0);  // repeated last point
    own.b(1).i32(0);
    EXPECT_EQ(LoadConnector(c, project, 5, own), 0u);
    EXPECT_EQ(c.GetMaster(), &master);
    EXPECT_TRUE(c.IsViewportCopy());
    EXPECT_EQ(c.m_bSingleLine, 0);
    EXPECT_FALSE(c.m_bAllowAnyAngle);
    EXPECT_TRUE(c.m_bOverrideColor);
    EXPECT_EQ(c.m_OverrideColor, 0x123456u);
    EXPECT_EQ(c.GetPointCount(), 2);  // the repeat is gone
    EXPECT_EQ(c.GetMediumType(), Medium_Unknown);
}

TEST(CConnectorStoredForm, TwoEqualPointsBothStay)
{
    TestProject project;
    CConnector c(&project);
    ByteBuilder own;
    own.i32(-1).i32(-1).i32(-1).i32(-1).b(0).dw(0).b(0).b(0);
    own.i32(2).d(1).d(1).d(1).d(1).b(0).i32(-1);
    EXPECT_EQ(LoadConnector(c, project, 7, own), 0u);
    EXPECT_EQ(c.GetPointCount(), 2);
}

TEST(CConnectorStoredForm, LoadRejectsPointCountBeyondTheStream)
{
    TestProject project;
    CConnector c(&project);
    ByteBuilder own;
    own.i32(-1).i32(-1).i32(-1).i32(-1).b(0).dw(0).b(0).b(0);
    own.i32(0x7FFFFFFF);
    EXPECT_THROW(LoadConnector(c, project, 7, own), CArchiveException);
}

TEST(CConnectorStoredForm, LoadRejectsNewerVersion)
{
    PromptGuard guard;
    TestProject project;
    CConnector c(&project);
    EXPECT_ANY_THROW(LoadConnector(c, project, 8, Bytes{}));
}

TEST(CConnectorStoredForm, RoundTripKeepsEverythingStored)
{
    TestProject project;
    project.AddScenario("A", 1);
    project.AddScenario("B", 2);
    CConnector c(&project);
    c.GetPoints().Add(CPointD(1, 2));
    c.GetPoints().Add(CPointD(1, 5));
    c.GetPoints().Add(CPointD(4, 5));
    c.m_bOverrideColor = TRUE;
    c.m_OverrideColor = RGB(1, 2, 3);
    c.m_bAllowAnyAngle = TRUE;
    c.GetScenarioData()[1].m_nFlowDirection = 2;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { c.Serialize(ar, f); });
    CConnector back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_FALSE(c.Compare(back));
}

// --- flow states ------------------------------------------------------------------

TEST(CConnectorFlow, MergeFlowStateTable)
{
    struct Case {
        BYTE code, current, expected;
    };
    const Case cases[] = {
        {0, 0, 0}, {0, 3, 3}, {1, 0, 2}, {1, 1, 5}, {1, 2, 2}, {2, 0, 1}, {2, 1, 1}, {2, 2, 5},
        {3, 0, 3}, {3, 4, 3}, {4, 0, 4}, {4, 3, 3}, {4, 4, 4}, {4, 1, 5},
    };
    TestProject project;
    project.AddScenario("A", 1);
    for (const Case& k : cases) {
        CConnector c(&project);
        c.GetScenarioData()[0].m_nFlowState = 4;
        c.MergeFlowState(0, k.code, k.current);
        EXPECT_EQ(c.GetFlowState(0), k.expected) << int(k.code) << "," << int(k.current);
    }
    CConnector c(&project);
    c.GetScenarioData()[0].m_nFlowState = 4;
    c.MergeFlowState(0, 5, 0);  // out of the table: unchanged
    c.MergeFlowState(0, 1, 7);
    c.MergeFlowState(3, 1, 1);  // no such scenario: nothing written
    EXPECT_EQ(c.GetFlowState(0), 4);
}

TEST(CConnectorFlow, FlowStateQueries)
{
    TestProject project;
    project.AddScenario("A", 1);
    project.AddScenario("B", 1);
    CConnector c(&project);
    EXPECT_TRUE(c.AllFlowStatesAre(0));
    c.GetScenarioData()[0].m_nFlowState = 1;
    c.GetScenarioData()[1].m_nFlowState = 1;
    EXPECT_TRUE(c.FlowStatesAllEqual(1, 2));
    c.GetScenarioData()[1].m_nFlowState = 2;
    EXPECT_FALSE(c.FlowStatesAllEqual(1, 2));
    EXPECT_TRUE(c.AnyFlowStateIs(2));
    EXPECT_FALSE(c.AllFlowStatesAre(1));
    CConnector empty;
    EXPECT_TRUE(empty.FlowStatesAllEqual(1, 2));
    EXPECT_TRUE(empty.AllFlowStatesAre(3));
}

TEST(CConnectorFlow, ScenarioEdits)
{
    TestProject project;
    project.AddScenario("A", 1);
    project.AddScenario("B", 1);
    CConnector c(&project);
    c.GetScenarioData()[0].m_nFlowDirection = 1;
    c.GetScenarioData()[1].m_nFlowDirection = 2;
    CArray<int> ops;
    for (int v : {-3, 0, 1, -4, 0, 2, -2, 5, 99, -1, 9})  // copy, move, bad insert, junk, bad remove
        ops.Add(v);
    c.ApplyScenarioEdits(ops);
    ASSERT_EQ(c.GetScenarioRecordCount(), 3);
    EXPECT_EQ(c.GetFlowDirection(0), 1);
    EXPECT_EQ(c.GetFlowDirection(1), 2);
    EXPECT_EQ(c.GetFlowDirection(2), 2);
}

// --- geometry --------------------------------------------------------------------------

TEST(CConnectorGeometry, SegmentLengthsAndBends)
{
    TestProject project;
    CConnector c(&project);
    for (CPointD p : {CPointD(0, 0), CPointD(12, 0), CPointD(12, 24), CPointD(24, 36)})
        c.GetPoints().Add(p);
    CArray<double> lengths;
    c.GetSegmentLengths(lengths);
    ASSERT_EQ(lengths.GetSize(), 3);
    EXPECT_DOUBLE_EQ(lengths[0], 1.0);
    EXPECT_DOUBLE_EQ(lengths[1], 2.0);
    EXPECT_NEAR(lengths[2], std::sqrt(2.0), 1e-12);
    EXPECT_EQ(c.CountBends(std::numbers::pi / 2), 1);
    EXPECT_EQ(c.CountBends(std::numbers::pi / 4), 1);
    EXPECT_EQ(c.GetBounds(), CRectD(0, 0, 24, 36));
}

TEST(CConnectorGeometry, CopyOfDiagonalTwoPointLineStaysAndKeepsRecords)
{
    TestProject project;
    project.AddScenario("A", 1);
    CConnector c(&project);
    c.GetPoints().Add(CPointD(0, 0));
    c.GetPoints().Add(CPointD(1, 0));
    c.GetScenarioData()[0].m_nFlowDirection = 3;
    CConnector copy(c);
    EXPECT_FALSE(c.Compare(copy));
    copy.GetPoints()[1].x = 2;
    EXPECT_TRUE(c.Compare(copy));
}

}  // namespace

namespace {

TEST(CConnectorHitTest, BandAroundSegmentsAndZeroLength)
{
    TestProject project;
    CConnector c(&project);
    for (CPointD p : {CPointD(0, 0), CPointD(2, 0), CPointD(2, 2)})
        c.GetPoints().Add(p);
    // Half extent 0.01 + stub 0.08: the band reaches 0.0225 each side.
    EXPECT_EQ(c.HitTestSegmentAt(CPointD(1.0, 0.01)), 1);
    EXPECT_EQ(c.HitTestSegmentAt(CPointD(2.005, 1.0)), 2);
    EXPECT_EQ(c.HitTestSegmentAt(CPointD(1.0, 0.5)), 0);
    EXPECT_TRUE(c.Intersects(CRectD(0.5, -1, 0.6, 1)));
    EXPECT_FALSE(c.Intersects(CRectD(5, 5, 6, 6)));
    c.m_bShowAsReference = 1;
    EXPECT_FALSE(c.Intersects(CRectD(0.5, -1, 0.6, 1)));

    CConnector dot(&project);
    dot.GetPoints().Add(CPointD(1, 1));
    dot.GetPoints().Add(CPointD(1, 1));
    EXPECT_EQ(dot.HitTestSegmentAt(CPointD(1, 1)), 1);
    const CRectD b = dot.GetDrawBounds(TRUE);
    EXPECT_LT(b.left, 1.0);
    EXPECT_GT(b.bottom, 1.0);
}

}  // namespace

namespace {

// A project that reports one vertical line crossing at x = 1 (and another at
// x = 1 + 1.5 stubs when asked), and counts its searches.
class CrossingProject : public TestProject {
public:
    void FindCrossings(CProjectDispObj*, int segment, CArray<CConnectorIntersectData>& out) const override
    {
        ++searches;
        for (double x : xs) {
            CConnectorIntersectData d;
            d.m_pt = CPointD(x, 0);
            d.m_dAngle = reduced == 0.0 ? 0.0 : 3 * std::numbers::pi / 2;
            d.m_dAngleReduced = reduced;
            out.Add(d);
        }
    }
    DWORD GetConnectorLayoutRevision() const override { return revision; }
    mutable int searches = 0;
    DWORD revision = 1;
    std::vector<double> xs{1.0};
    double reduced = std::numbers::pi / 2;  // the crossed lines are vertical
};

TEST(CConnectorRenderData, HorizontalLineJumpsOverVertical)
{
    CrossingProject project;
    CConnector c(&project);
    c.GetPoints().Add(CPointD(0, 0));
    c.GetPoints().Add(CPointD(2, 0));
    c.RebuildRenderData();
    const double stub = c.GetStubLength();
    ASSERT_EQ(c.GetRenderData().GetSize(), 2);
    EXPECT_NEAR(c.GetRenderData()[0].m_ptEnd.x, 1.0 - stub, 1e-12);
    EXPECT_NEAR(c.GetRenderData()[1].m_ptStart.x, 1.0 + stub, 1e-12);

    // Two crossings 1.5 stubs apart share one gap.
    project.xs = {1.0, 1.0 + 1.5 * stub};
    project.revision = 2;
    c.RebuildRenderData();
    ASSERT_EQ(c.GetRenderData().GetSize(), 2);
    EXPECT_NEAR(c.GetRenderData()[1].m_ptStart.x, 1.0 + 2.5 * stub, 1e-12);
}

TEST(CConnectorRenderData, VerticalLineIsNotBroken)
{
    CrossingProject project;
    CConnector c(&project);
    c.GetPoints().Add(CPointD(1, -1));
    c.GetPoints().Add(CPointD(1, 1));
    project.reduced = 0.0;  // crossed by a horizontal line at (1, 0)
    c.RebuildRenderData();
    EXPECT_EQ(c.GetRenderData().GetSize(), 1);
}

TEST(CConnectorRenderData, RedrawDoesNotSearchCrossingsAgain)
{
    CrossingProject project;
    CConnector c(&project);
    c.GetPoints().Add(CPointD(0, 0));
    c.GetPoints().Add(CPointD(2, 0));
    c.RebuildRenderData();
    const int first = project.searches;
    for (int i = 0; i < 10; ++i)
        c.RebuildRenderData();
    EXPECT_EQ(project.searches, first);
    c.Offset(CSizeD(0, 1));  // the line moved
    c.RebuildRenderData();
    EXPECT_GT(project.searches, first);
    const int second = project.searches;
    project.revision = 7;  // a neighbour moved
    c.RebuildRenderData();
    EXPECT_GT(project.searches, second);
}

}  // namespace
