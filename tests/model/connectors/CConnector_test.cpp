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

#include "model/connectors/CWiringControl.h"
#include "platform/CMyDC.h"
#include "platform/CRecordingDC.h"

namespace {

// A project that shows the marks along connectors and counts nothing else.
class MarksProject : public TestProject {
public:
    CConnectorDisplaySettings GetConnectorDisplaySettings() const override { return settings; }
    CConnectorDisplaySettings settings;
};

CConnector* HorizontalLine(CConnector* c, double length)
{
    c->GetPoints().Add(CPointD(0, 0));
    c->GetPoints().Add(CPointD(length, 0));
    return c;
}

TEST(CConnectorArrows, PlacedCentredAlongEachLongEnoughPiece)
{
    struct Case {
        double spacing;  // arrow spacing setting
        double length;   // of the line
        std::vector<double> at;
    };
    // Schematic, scale 1: arrow 0.03, minimum piece max(0.06, 0.25).
    const Case cases[] = {
        {2.0, 5.0, {1.5, 3.5}},  // 2.5 spacings: at 0.75 S and 1.75 S
        {2.0, 1.0, {0.5}},       // shorter than a spacing: one, in the middle
        {0.0, 3.0, {1.5}},       // no spacing: one in the middle
        {2.0, 0.2, {}},          // below the minimum piece
    };
    for (const Case& k : cases) {
        MarksProject project;
        project.AddScenario("A", 1);
        project.AddScenario("B", 2);
        project.settings.m_bShowArrows = TRUE;
        project.settings.m_dArrowSpacing = k.spacing;
        CConnector c(&project);
        HorizontalLine(&c, k.length);
        c.MergeFlowState(0, FlowState_Backward, FlowState_Unknown);  // reported backwards: runs forwards
        c.MergeFlowState(1, FlowState_Backward, FlowState_Unknown);
        c.RebuildRenderData();
        const auto& arrows = c.GetArrowRenderData();
        ASSERT_EQ(arrows.GetSize(), static_cast<INT_PTR>(k.at.size())) << k.length;
        for (size_t i = 0; i < k.at.size(); ++i) {
            // The tip lies one arrow size ahead of the position, the tails behind it.
            EXPECT_NEAR(arrows[static_cast<INT_PTR>(i)].m_ptB.x, k.at[i] + 0.03, 1e-12);
            EXPECT_LT(arrows[static_cast<INT_PTR>(i)].m_ptA.x, k.at[i]);
            EXPECT_NEAR(arrows[static_cast<INT_PTR>(i)].m_ptA.y, -arrows[static_cast<INT_PTR>(i)].m_ptC.y, 1e-12);
        }
    }
}

TEST(CConnectorArrows, OnlyWhenEveryScenarioAgrees)
{
    struct Case {
        BYTE first, second;
        int arrows;
        double tipOffset;
    };
    const Case cases[] = {
        {FlowState_Forward, FlowState_Forward, 1, 0.03},
        {FlowState_Backward, FlowState_Backward, 1, -0.03},
        {FlowState_Forward, FlowState_Backward, 0, 0},
        {FlowState_Forward, FlowState_Unknown, 0, 0},
        {FlowState_Dual, FlowState_Dual, 0, 0},
    };
    for (const Case& k : cases) {
        MarksProject project;
        project.AddScenario("A", 1);
        project.AddScenario("B", 2);
        project.settings.m_bShowArrows = TRUE;
        CConnector c(&project);
        HorizontalLine(&c, 1.0);
        c.GetScenarioData()[0].m_nFlowState = k.first;
        c.GetScenarioData()[1].m_nFlowState = k.second;
        c.RebuildRenderData();
        ASSERT_EQ(c.GetArrowRenderData().GetSize(), k.arrows) << int(k.first) << int(k.second);
        if (k.arrows) {
            EXPECT_NEAR(c.GetArrowRenderData()[0].m_ptB.x, 0.5 + k.tipOffset, 1e-12);
        }
    }
    // Without scenarios nothing is known about the flow.
    MarksProject none;
    none.settings.m_bShowArrows = TRUE;
    CConnector c(&none);
    HorizontalLine(&c, 1.0);
    c.RebuildRenderData();
    EXPECT_EQ(c.GetArrowRenderData().GetSize(), 0);
}

TEST(CConnectorArrows, CrossingsCutThePieces)
{
    // A crossing at x = 1 splits a 4-inch line into pieces of 1 and 3.
    class Project : public MarksProject {
    public:
        void FindCrossings(CProjectDispObj*, int, CArray<CConnectorIntersectData>& out) const override
        {
            CConnectorIntersectData d;
            d.m_pt = CPointD(1, 0);
            d.m_dAngle = d.m_dAngleReduced = std::numbers::pi / 2;
            out.Add(d);
        }
    } project;
    project.AddScenario("A", 1);
    project.settings.m_bShowArrows = TRUE;
    project.settings.m_dArrowSpacing = 0.0;
    CConnector c(&project);
    HorizontalLine(&c, 4.0);
    c.GetScenarioData()[0].m_nFlowState = FlowState_Forward;
    c.RebuildRenderData();
    ASSERT_EQ(c.GetArrowRenderData().GetSize(), 2);
    EXPECT_NEAR(c.GetArrowRenderData()[0].m_ptB.x, 0.5 + 0.03, 1e-12);
    EXPECT_NEAR(c.GetArrowRenderData()[1].m_ptB.x, 2.5 + 0.03, 1e-12);
}

TEST(CConnectorWireIndicators, OneStrokePerWireWhenSeveral)
{
    for (BYTE wires : {BYTE(1), BYTE(2), BYTE(3)}) {
        MarksProject project;
        project.settings.m_bShowWireIndicators = TRUE;
        project.settings.m_dIndicatorSpacing = 0.0;
        CWiringControlDigital c(&project);
        c.m_nWireCount = wires;
        HorizontalLine(&c, 2.0);
        c.RebuildRenderData();
        if (wires == 1) {
            EXPECT_EQ(c.GetWireIndicators().GetSize(), 0);
            continue;
        }
        ASSERT_EQ(c.GetWireIndicators().GetSize(), 1);
        const CPointDArray& p = c.GetWireIndicators()[0]->m_Points;
        ASSERT_EQ(p.GetSize(), 2 * wires);
        // Strokes every 2 w (w = 0.02) from n w before the middle, each
        // 6 w long at 45 degrees.
        for (int j = 0; j < wires; ++j) {
            const CPointD mid = p[2 * j].MidPoint(p[2 * j + 1]);
            EXPECT_NEAR(mid.x, 1.0 - wires * 0.02 + 0.04 * j, 1e-12);
            EXPECT_NEAR(p[2 * j].DistanceTo(p[2 * j + 1]), 0.12, 1e-12);
            EXPECT_NEAR(std::fabs(p[2 * j].x - p[2 * j + 1].x), std::fabs(p[2 * j].y - p[2 * j + 1].y), 1e-12);
        }
    }
}

TEST(CConnectorColours, DrawColourAndLineStyleFollowFlowAndStatus)
{
    struct Case {
        BYTE direction, state, status;
        BOOL solid;
        COLORREF colour;
        BYTE style;
    };
    const COLORREF warning = 0;  // the plain connector's warning colour
    const Case cases[] = {
        {FlowDirection_Dual, FlowState_Dual, 1, FALSE, RGB(128, 255, 128), 0},
        {FlowDirection_Automatic, FlowState_Dual, 1, FALSE, RGB(128, 255, 128), 0},
        {FlowDirection_None, FlowState_None, 1, FALSE, RGB(0, 128, 0), 0},
        {FlowDirection_Forward, FlowState_Forward, 1, FALSE, RGB(64, 192, 64), 0},
        {FlowDirection_Automatic, FlowState_Unknown, 1, FALSE, warning, 2},
        {FlowDirection_Automatic, FlowState_Conflict, 1, FALSE, warning, 1},
        {FlowDirection_Automatic, FlowState_Unknown, 1, TRUE, warning, 0},
        {FlowDirection_Automatic, FlowState_Unknown, 0, FALSE, warning, 0x11},
        {FlowDirection_Automatic, FlowState_Unknown, 3, TRUE, warning, 0x10},
    };
    for (const Case& k : cases) {
        TestProject project;
        project.AddScenario("A", 1);
        CConnector c(&project);
        c.GetScenarioData()[0] = {k.direction, k.state};
        c.SetInstallationStatus(k.status);
        c.m_bSolidLines = k.solid;
        EXPECT_EQ(c.GetDrawColor(), k.colour) << int(k.direction) << "/" << int(k.state);
        EXPECT_EQ(c.GetLineStyleCode(FALSE), k.style) << int(k.direction) << "/" << int(k.state);
    }
}

TEST(CConnectorColours, ViewportCopyDrawsAsItsMaster)
{
    TestProject project;
    project.AddScenario("A", 1);
    CConnector master(&project);
    master.m_bOverrideColor = TRUE;
    master.m_OverrideColor = RGB(10, 20, 30);
    master.m_bSolidLines = TRUE;
    CConnector copy(&project);
    copy.SetMaster(&master);
    copy.MarkViewportCopy();
    EXPECT_EQ(copy.GetDrawColor(), RGB(10, 20, 30));
    EXPECT_EQ(copy.GetLineStyleCode(FALSE), 0);
}

TEST(CConnectorColours, PenColourOfExistingAndDemolishedLines)
{
    struct Case {
        BYTE status;
        COLORREF colour, pen;
    };
    const Case cases[] = {
        {0, RGB(255, 0, 0), RGB(76, 76, 76)},  // grey of the same luminance
        {3, RGB(255, 0, 0), RGB(0, 0, 0)},
        {3, RGB(255, 255, 255), RGB(255, 255, 255)},
        {1, RGB(255, 0, 0), RGB(255, 0, 0)},
    };
    for (const Case& k : cases) {
        CConnector c;
        c.m_bOverrideColor = TRUE;
        c.m_OverrideColor = k.colour;
        c.SetInstallationStatus(k.status);
        EXPECT_EQ(c.GetPenColor(), k.pen) << int(k.status);
    }
    CArray<COLORREF> mix;
    mix.Add(RGB(255, 0, 10));
    mix.Add(RGB(0, 255, 11));
    EXPECT_EQ(CConnector::AverageColor(mix), RGB(127, 127, 10));
    EXPECT_EQ(CConnector::AverageColor(CArray<COLORREF>()), 0u);
}

TEST(CConnectorDrawing, CornersClosedByHalfThePen)
{
    TestProject project;
    project.AddScenario("A", 1);
    CConnector c(&project);
    c.GetPoints().Add(CPointD(1, 1));
    c.GetPoints().Add(CPointD(2, 1));
    c.GetPoints().Add(CPointD(2, 2));
    c.GetScenarioData()[0].m_nFlowState = FlowState_Forward;
    c.m_bOverrideColor = TRUE;
    c.m_OverrideColor = RGB(255, 0, 0);
    CRecordingDC target;
    CMyDC dc(&target, 10.0);  // 960 device units per inch: the 0.01-inch pen is 10 wide
    c.Draw(&dc);
    const auto& lines = target.GetLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("LineTo 960,960 -> 1925,960 pen=", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("LineTo 1920,955 -> 1920,1920 pen=", 0), 0u) << lines[1];
    EXPECT_NE(lines[0].find("w10 #FF0000"), std::string::npos) << lines[0];
}

TEST(CConnectorDrawing, TrackerIsThePolylineWithAThickPen)
{
    CConnector c;
    c.GetPoints().Add(CPointD(0, 0));
    c.GetPoints().Add(CPointD(1, 0));
    CRecordingDC target;
    CMyDC dc(&target, 1.0);
    c.DrawTracker(&dc, RGB(0, 0, 255), FALSE);
    ASSERT_EQ(target.GetLines().size(), 1u);
    EXPECT_EQ(target.GetLines()[0].rfind("Polyline 0,0 96,0 pen=", 0), 0u) << target.GetLines()[0];
    EXPECT_NE(target.GetLines()[0].find("w20 #0000FF"), std::string::npos) << target.GetLines()[0];
    // A line shown as reference labels has no tracker.
    target.ClearLines();
    c.m_bShowAsReference = 1;
    c.DrawTracker(&dc, RGB(0, 0, 255), FALSE);
    EXPECT_TRUE(target.GetLines().empty());
}

TEST(CConnectorHitTest, ZeroLengthLineCanBeHitAndEndsPickedUp)
{
    CConnector c;
    c.GetPoints().Add(CPointD(1, 1));
    c.GetPoints().Add(CPointD(1, 1));
    EXPECT_EQ(c.HitTestSegmentAt(CPointD(1, 1)), 1);
    EXPECT_TRUE(c.IsNearLastPoint(CPointD(1.05, 1.05)));
    EXPECT_FALSE(c.IsNearLastPoint(CPointD(3, 3)));
}

TEST(CConnectorTexts, FlowDirectionWords)
{
    struct Case {
        CPointD from, to;
        BYTE code;
        const char* text;
    };
    const Case cases[] = {
        {{2, 0}, {0, 0}, FlowDirection_Forward, "Flow Right to Left"},
        {{2, 0}, {0, 0}, FlowDirection_Backward, "Flow Left to Right"},
        {{0, 0}, {1, 1}, FlowDirection_Forward, "Flow Left to Right"},  // a tie reads across
        {{0, 0}, {0, 3}, FlowDirection_Forward, "Flow Top to Bottom"},
        {{0, 0}, {0, 3}, FlowDirection_Backward, "Flow Bottom to Top"},
        {{0, 0}, {1, 0}, FlowDirection_Automatic, "Automatic"},
        {{0, 0}, {1, 0}, FlowDirection_Dual, "Dual"},
        {{0, 0}, {1, 0}, FlowDirection_None, "None"},
        {{0, 0}, {1, 0}, 7, ""},
    };
    for (const Case& k : cases) {
        CConnector c;
        c.GetPoints().Add(k.from);
        c.GetPoints().Add(k.to);
        EXPECT_EQ(GetFlowDirectionText(k.code, c), CString(k.text)) << k.text;
    }
    EXPECT_EQ(GetFlowDirectionText(FlowDirection_Forward, CConnector()), CString());
}

}  // namespace

namespace {

// A free-shape stand-in is not needed for these cases: the ends are left
// free or the line is examined on its own.
CConnector* Line(CConnector* c, std::initializer_list<CPointD> points)
{
    c->GetPoints().RemoveAll();
    for (const CPointD& p : points)
        c->GetPoints().Add(p);
    return c;
}

TEST(CConnectorEditing, TidyRemovesJogsUpToTheMinimumLength)
{
    // Schematic minimum segment: 0.125 inch. A free line with a jog between
    // two vertical runs, away from both ends.
    struct Case {
        double jog;
        int points;
    };
    const Case cases[] = {{0.125, 4}, {0.13, 6}, {0.0, 4}};
    for (const Case& k : cases) {
        CConnector c;
        Line(&c, {{0, 0}, {1, 0}, {1, 1}, {1 + k.jog, 1}, {1 + k.jog, 2}, {3, 2}});
        EXPECT_EQ(c.TidyPath(nullptr), k.points) << k.jog;
        // Every segment is horizontal or vertical afterwards.
        for (int i = 1; i < c.GetPointCount(); ++i)
            EXPECT_TRUE(c.GetPoints()[i - 1].x == c.GetPoints()[i].x || c.GetPoints()[i - 1].y == c.GetPoints()[i].y);
    }
}

TEST(CConnectorEditing, TidyRestoresRightAnglesAndDropsAShortFreeEnd)
{
    CConnector c;
    Line(&c, {{0, 0}, {0, 1}, {2, 1.01}, {2, 3}, {2.05, 3}});
    c.TidyPath(nullptr);
    ASSERT_EQ(c.GetPointCount(), 4);
    EXPECT_EQ(c.GetPoints()[2], CPointD(2, 1));
    EXPECT_EQ(c.GetPoints()[3], CPointD(2, 3));
}

TEST(CConnectorEditing, AnyAngleTidyDropsCollinearPoints)
{
    CConnector c;
    c.m_bAllowAnyAngle = TRUE;
    Line(&c, {{0, 0}, {1, 1}, {2, 2.01}, {3, 0}});
    c.TidyPath(nullptr);
    ASSERT_EQ(c.GetPointCount(), 3);
    EXPECT_EQ(c.GetPoints()[1], CPointD(2, 2.01));
}

TEST(CConnectorEditing, CutLeavesAStubTowardsTheNewComponent)
{
    struct Case {
        int side;
        CPointD stub;  // the point added after the kept end (none: the end itself)
        int points;
    };
    // The kept part ends with a horizontal segment at (2, 0).
    const Case cases[] = {
        {3, {2, 0.01}, 3},
        {4, {2, -0.01}, 3},
        {1, {2, 0}, 2},  // a side across a horizontal segment adds nothing
    };
    for (const Case& k : cases) {
        CConnector c;
        Line(&c, {{0, 0}, {2, 0}, {2, 2}, {4, 2}});
        c.CutAfter(1, k.side);
        ASSERT_EQ(c.GetPointCount(), k.points) << k.side;
        EXPECT_EQ(c.GetPointAt(-1), k.stub) << k.side;
    }
    CConnector c;
    Line(&c, {{0, 0}, {2, 0}, {2, 2}, {4, 2}});
    c.CutBefore(2, 2);  // keeps points 1.. with a vertical first segment
    ASSERT_EQ(c.GetPointCount(), 4);
    EXPECT_EQ(c.GetPoints()[0], CPointD(1.99, 0));
    EXPECT_EQ(c.GetPoints()[1], CPointD(2, 0));
}

TEST(CConnectorEditing, JoinOfCollinearRunsLeavesNoPointBetween)
{
    CProjectDispObj removed;  // the component that went away
    CProjectDispObj start;    // keeps the joined line from being turned round
    CConnector a, b;
    a.SetEnds(&start, -1, &removed, 0);
    b.SetEnds(&removed, 1, nullptr, -1);
    Line(&a, {{0, 0}, {2, 0}});
    Line(&b, {{2, 0}, {5, 0}});
    a.JoinWith(&b, &removed);
    ASSERT_EQ(a.GetPointCount(), 2);
    EXPECT_EQ(a.GetPoints()[1], CPointD(5, 0));
    EXPECT_EQ(a.GetEndObject(), nullptr);
    EXPECT_EQ(b.GetStartObject(), nullptr);
}

TEST(CConnectorEditing, JoinAcrossACornerStaysOrthogonal)
{
    CProjectDispObj removed;
    CProjectDispObj start;
    CConnector a, b;
    a.SetEnds(&start, -1, &removed, 0);
    b.SetEnds(&removed, 1, nullptr, -1);
    Line(&a, {{0, 0}, {0, 2}});        // vertical into the removed component
    Line(&b, {{0.5, 2.5}, {3, 2.5}});  // horizontal out of it
    a.JoinWith(&b, &removed);
    ASSERT_EQ(a.GetPointCount(), 3);
    EXPECT_EQ(a.GetPoints()[1], CPointD(0, 2.5));
    EXPECT_EQ(a.GetPoints()[2], CPointD(3, 2.5));
}

TEST(CConnectorHandles, SegmentHandlesMoveTheirSegmentAcross)
{
    CConnector c;
    Line(&c, {{0, 0}, {2, 0}, {2, 2}, {4, 2}});
    ASSERT_EQ(c.GetHandleCount(), 3);
    EXPECT_EQ(c.GetHandle(2), CPointD(2, 1));
    EXPECT_EQ(c.GetHandleColor(2), RGB(0, 255, 0));
    EXPECT_EQ(c.GetHandle(9), CPointD(0, 0));
    // The middle (vertical) segment follows the pointer's x.
    EXPECT_EQ(c.MoveHandleTo(2, CPointD(3, 7)), 2);
    EXPECT_EQ(c.GetPoints()[1], CPointD(3, 0));
    EXPECT_EQ(c.GetPoints()[2], CPointD(3, 2));
}

TEST(CConnectorHandles, DraggingTheFirstSegmentOfAFixedStartInsertsAStub)
{
    TestProject project;
    CProjectDispObj fixed(&project);  // not a free-shape component: cannot move
    CConnector c(&project);
    Line(&c, {{0, 0}, {0, 2}, {4, 2}});
    c.SetEnds(&fixed, 0, nullptr, -1);
    Line(&c, {{0, 0}, {0, 2}, {4, 2}});
    EXPECT_EQ(c.MoveHandleTo(1, CPointD(1, 1)), 3);
    ASSERT_EQ(c.GetPointCount(), 5);
    EXPECT_EQ(c.GetPoints()[0], CPointD(0, 0));
    EXPECT_EQ(c.GetPoints()[1], CPointD(0, 0.5));  // a quarter of the segment along it
    EXPECT_EQ(c.GetPoints()[2], CPointD(1, 0.5));
    EXPECT_EQ(c.GetPoints()[3], CPointD(1, 2));
}

TEST(CConnectorHandles, AnyAngleVertices)
{
    CConnector c;
    c.m_bAllowAnyAngle = TRUE;
    Line(&c, {{0, 0}, {1, 1}, {2, 0}});
    EXPECT_EQ(c.GetHandleCount(), 3);
    EXPECT_TRUE(c.IsVertexHandle(3));
    EXPECT_FALSE(c.IsVertexHandle(4));
    EXPECT_EQ(c.GetDragAnchor(2), CPointD(2, 0));
    EXPECT_EQ(c.GetDragAnchor(3), CPointD(1, 1));
    EXPECT_EQ(c.MoveHandleTo(2, CPointD(1, 3)), 2);
    EXPECT_EQ(c.GetPoints()[1], CPointD(1, 3));
    // Dragging the first vertex keeps the end and makes a new bend.
    EXPECT_EQ(c.MoveHandleTo(1, CPointD(-1, -1)), 2);
    ASSERT_EQ(c.GetPointCount(), 4);
    EXPECT_EQ(c.GetPoints()[0], CPointD(0, 0));
    EXPECT_EQ(c.GetPoints()[1], CPointD(-1, -1));
}

TEST(CConnectorEditing, ScaleAndMirror)
{
    CConnector c;
    Line(&c, {{1, 1}, {3, 1}});
    c.ScaleXY(2.0, 0.5);
    EXPECT_EQ(c.GetPoints()[1], CPointD(6, 0.5));
}

}  // namespace
