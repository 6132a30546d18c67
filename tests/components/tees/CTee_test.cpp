// The tee base: port-order matching, scenario edits of the records, leg
// directions under orientation operations, connection names, and the flow
// states taken from the project's connection graph.
#include "components/tees/CTee.h"
#include "components/tees/CTeePipeHydronic.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/display/CConnectPoint.h"
#include "tests/model/project/FlowTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace projecttest;

namespace {

// A tee without a project has no scenario records: insert some.
void AddRecords(CTee& tee, int count)
{
    CArray<int> edits;
    for (int i = 0; i < count; ++i) {
        edits.Add(-2);
        edits.Add(i);
    }
    tee.ApplyScenarioEdits(edits);
}

struct PortCase {
    BYTE states[3];
    bool merge;
    bool divide;
    int a, b, c;  // of the pattern that matched
};

class TeePortOrder : public ::testing::TestWithParam<PortCase> {};

TEST_P(TeePortOrder, FindsMergeAndDivisionInConnectionOrder)
{
    const PortCase& k = GetParam();
    CTee tee;
    AddRecords(tee, 1);
    for (int i = 0; i < 3; ++i)
        tee.SetFlowState(0, i, k.states[i]);

    int a = -1, b = -1, c = -1;
    EXPECT_EQ(tee.FindPortOrderPairAndOne(0, a, b, c) != FALSE, k.merge);
    if (k.merge) {
        EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{k.a, k.b, k.c}));
    }
    a = b = c = -1;
    EXPECT_EQ(tee.FindPortOrderOneAndPair(-1, a, b, c) != FALSE, k.divide);
    if (k.divide) {
        EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{k.a, k.b, k.c}));
    }
    if (!k.merge && !k.divide) {
        EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{-1, -1, -1})) << "outputs untouched";
    }
}

INSTANTIATE_TEST_SUITE_P(States, TeePortOrder,
                         ::testing::Values(PortCase{{2, 1, 1}, true, false, 1, 2, 0},
                                           PortCase{{1, 1, 2}, true, false, 0, 1, 2},
                                           PortCase{{1, 2, 2}, false, true, 0, 1, 2},
                                           PortCase{{2, 2, 1}, false, true, 2, 0, 1},
                                           PortCase{{1, 2, 0}, false, false, 0, 0, 0},
                                           PortCase{{1, 3, 2}, false, false, 0, 0, 0},
                                           PortCase{{0, 0, 0}, false, false, 0, 0, 0}));

struct EditCase {
    std::vector<int> edits;
    std::vector<int> expected;  // record tags after the edit; empty: it throws
};

class TeeScenarioEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(TeeScenarioEdits, EditRecordsLikeTheProjectsScenarioList)
{
    struct Tagged {
        int tag = -1;  // -1: a new record, reset to 99
    };
    CMyArray<Tagged> records;
    for (int i = 0; i < 3; ++i)
        records.Add(Tagged{i});
    CArray<int> edits;
    for (int e : GetParam().edits)
        edits.Add(e);
    const auto reset = [](Tagged& t, int) { t.tag = 99; };
    if (GetParam().expected.empty()) {
        EXPECT_THROW(CTee::EditScenarioRecords(records, edits, reset), std::invalid_argument);
        return;
    }
    CTee::EditScenarioRecords(records, edits, reset);
    std::vector<int> tags;
    for (const Tagged& t : records)
        tags.push_back(t.tag);
    EXPECT_EQ(tags, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, TeeScenarioEdits,
                         ::testing::Values(EditCase{{-3, 0, 2}, {2, 0, 1, 2}},
                                           EditCase{{-4, 0, 2}, {1, 2, 0}},
                                           EditCase{{-4, 2, 0}, {2, 0, 1}},
                                           EditCase{{-1, 1}, {0, 2}},
                                           EditCase{{-2, 3}, {0, 1, 2, 99}},
                                           EditCase{{7, -1, 0, 5}, {1, 2}},
                                           EditCase{{-1}, {}},
                                           EditCase{{-1, 3}, {}},
                                           EditCase{{-3, 0, 3}, {}},
                                           EditCase{{-4, 0, 3}, {}}));

TEST(TeeBase, RecordsFollowTheScenarioEditsOfTheTee)
{
    CTee tee;
    AddRecords(tee, 2);
    ASSERT_EQ(tee.GetScenarioRecordCount(), 2);
    tee.SetFlowState(1, 2, 2);
    EXPECT_EQ(tee.GetFlowState(1, 2), 2);
    EXPECT_EQ(tee.GetFlowState(-1, 2), 0);
    EXPECT_THROW(tee.GetFlowState(2, 0), std::invalid_argument);
    EXPECT_THROW(tee.GetFlowState(0, 3), std::invalid_argument);
}

TEST(TeeBase, ConnectionsAreNamedOneToThree)
{
    CTee tee;
    EXPECT_EQ(tee.GetConnectionCount(), 3);
    EXPECT_EQ(tee.GetConnectPoint(0)->GetName(), CString("Connection 1"));
    EXPECT_EQ(tee.GetConnectPoint(2)->GetName(), CString("Connection 3"));
    EXPECT_THROW(tee.NameConnectPoint(3), std::invalid_argument);
    EXPECT_EQ(tee.GetShapeId(tee), SHAPE_FREE);
    EXPECT_EQ(tee.GetTypeAbbreviation(), CString("TEE"));
    EXPECT_FALSE(tee.IsMajorEquipment());
}

TEST(TeeBase, OrientationOperationsTurnTheLegs)
{
    // Operation: what 1, 2, 3, 4 become.
    const BYTE turns[8][4] = {{1, 2, 3, 4}, {4, 3, 1, 2}, {2, 1, 4, 3}, {3, 4, 2, 1},
                              {2, 1, 3, 4}, {3, 4, 1, 2}, {1, 2, 4, 3}, {4, 3, 2, 1}};
    for (BYTE op = 1; op <= 7; ++op)
        for (BYTE d = 1; d <= 4; ++d)
            EXPECT_EQ(CTee::TurnDirection(d, op), turns[op][d - 1]) << "op " << int(op) << " d " << int(d);
    EXPECT_EQ(CTee::TurnDirection(0, 3), 0);

    CTee tee(nullptr, 1, 2, 4);
    tee.ApplyOrientationOp(4);  // mirror left-right
    EXPECT_EQ(tee.GetConnectPoint(0)->GetDisplayData().m_direction, 2);
    EXPECT_EQ(tee.GetConnectPoint(1)->GetDisplayData().m_direction, 1);
    EXPECT_EQ(tee.GetConnectPoint(2)->GetDisplayData().m_direction, 4);
}

class TeeInProject : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        p = std::make_unique<CProject>(Document());
    }
    void TearDown() override
    {
        p.reset();
        ProjectTest::TearDown();
    }
    FlowComponent* Add(std::vector<BYTE> dirs)
    {
        auto* c = new FlowComponent(std::move(dirs));
        p->AddComponent(c);
        return c;
    }
    CConnector* Pipe(CProjectDispObj* a, int pa, CProjectDispObj* b, int pb, CPointD from, CPointD to)
    {
        auto* c = new CPipeHydronic(p.get());
        c->SetEnds(a, pa, b, pb);
        c->GetPoints().Add(from);
        c->GetPoints().Add(to);
        c->SyncScenarioRecords();
        p->AddConnector(c);
        return c;
    }
    std::unique_ptr<CProject> p;
};

TEST_F(TeeInProject, FlowStatesComeFromTheConnectionGraph)
{
    auto* tee = new CTeePipeHydronic(p.get());
    p->AddComponent(tee);
    FlowComponent* source = Add({2});
    FlowComponent* load1 = Add({1});
    FlowComponent* load2 = Add({1});
    CConnector* in = Pipe(source, 0, tee, 1, {0, 0}, {5, 0});
    Pipe(tee, 0, load1, 0, {5, 0}, {10, 0});
    Pipe(tee, 2, load2, 0, {5, 0}, {5, 5});
    p->RebuildConnectionGraph(FALSE);

    EXPECT_FALSE(tee->HasUnresolvedFlowPattern());
    EXPECT_EQ(tee->GetCachedConnector(1), in);
    int a, b, c;
    ASSERT_TRUE(tee->FindPortOrderOneAndPair(0, a, b, c));
    EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{1, 0, 2}));
}

TEST_F(TeeInProject, SettingAConnectionsStateMirrorsItOnThePipe)
{
    auto* tee = new CTeePipeHydronic(p.get());
    p->AddComponent(tee);
    FlowComponent* other = Add({0});
    Pipe(other, 0, tee, 0, {0, 0}, {5, 0});
    p->RebuildConnectionGraph(FALSE);
    OrvaneGlobals().m_bTeeFlowKindsChanged = FALSE;

    EXPECT_EQ(tee->SetConnectionFlowState(0, 1), 0);
    EXPECT_EQ(tee->GetFlowState(0, 0), 1);
    EXPECT_EQ(p->GetConnectPointFlowKind(tee, 0, 0), 1);
    const int node = p->FindConnectInfo(tee, 0);
    EXPECT_EQ(p->FlowKind(node ^ 1, 0), 2);
    EXPECT_TRUE(OrvaneGlobals().m_bTeeFlowKindsChanged);

    // A tee outside any connection graph changes nothing.
    CTeePipeHydronic loose(nullptr);
    OrvaneGlobals().m_bTeeFlowKindsChanged = FALSE;
    EXPECT_EQ(loose.SetConnectionFlowState(0, 1), -1);
    EXPECT_FALSE(OrvaneGlobals().m_bTeeFlowKindsChanged);
}

TEST_F(TeeInProject, ATeeThatLostALineIsDissolvedIntoOneLine)
{
    auto* tee = new CTeePipeHydronic(p.get());
    p->AddComponent(tee);
    FlowComponent* a = Add({2});
    FlowComponent* b = Add({1});
    CConnector* left = Pipe(a, 0, tee, 1, {0, 0}, {5, 0});
    Pipe(tee, 2, b, 0, {5, 0}, {10, 0});
    EXPECT_EQ(tee->TidyConnections(), 2);
    ASSERT_EQ(p->m_ConnectorArray.GetSize(), 1);
    EXPECT_EQ(p->m_ConnectorArray[0], left);
    EXPECT_TRUE(left->IsAttachedTo(a, 0));
    EXPECT_TRUE(left->IsAttachedTo(b, 0));
}

TEST_F(TeeInProject, ATeeWithThreeLinesStaysAndOneWithFewerGoes)
{
    auto* tee = new CTeePipeHydronic(p.get());
    p->AddComponent(tee);
    FlowComponent* a = Add({2, 1, 1});
    EXPECT_EQ(tee->TidyConnections(), 2) << "no line at all";
    Pipe(a, 0, tee, 0, {0, 0}, {5, 0});
    Pipe(a, 1, tee, 1, {0, 1}, {5, 1});
    Pipe(a, 2, tee, 2, {0, 2}, {5, 2});
    EXPECT_EQ(tee->TidyConnections(), 0);
    EXPECT_EQ(p->m_ConnectorArray.GetSize(), 3);
}

}  // namespace

namespace {

// Opens the pricing of a pipe tee to the test.
class PricedTee : public CTeePipeHydronic {
public:
    using CTeePipeHydronic::CTeePipeHydronic;
    void Price(const double sizes[3]) { PriceAsPipeTee(EPipeService::Hydronic, sizes); }
};

class TeePricing : public TeeInProject {
protected:
    void SetUp() override
    {
        TeeInProject::SetUp();
        tee = new PricedTee(p.get());
        p->AddComponent(tee);
        FlowComponent* other = Add({0, 0, 0});
        // New pipes are on the bill of materials; these start off it.
        for (int i = 0; i < 3; ++i) {
            lines[i] = Pipe(other, i, tee, i, {0, double(i)}, {5, double(i)});
            lines[i]->SetDocumentFlags(0);
        }
        CCostData pipe;
        pipe.m_dMaterialCost = 3.0;
        std::array<CCostData, 4> fittings;
        fittings[2].m_dMaterialCost = 10.0;
        for (double size : {2.0, 3.0, 4.0})
            p->SetPipeCostData(EPipeService::Hydronic, 0, 0, size, pipe, fittings);
    }
    PricedTee* tee = nullptr;
    CConnector* lines[3] = {};
};

TEST_F(TeePricing, AReducingTeeIsPricedAtItsLargestSizeWithTheMultiplier)
{
    const double sizes[3] = {2, 4, 3};
    tee->Price(sizes);
    const CCostData& cost = tee->GetCostData();
    EXPECT_DOUBLE_EQ(cost.m_dMaterialCost, 12.5);
    const CString expected = "Fitting, Pipe, Tee, " + GetSystemTypeName(0, true) + ", " + p->FormatValueDual(800, 4)
                             + " x " + p->FormatValueDual(800, 3) + " x " + p->FormatValueDual(800, 2);
    EXPECT_EQ(cost.m_strDescription, expected);
    EXPECT_EQ(tee->GetDocumentFlags(), 0u) << "no pipe on the bill of materials";

    const double equal[3] = {3, 3, 3};
    lines[1]->SetDocumentFlags(0x8);
    tee->Price(equal);
    EXPECT_DOUBLE_EQ(tee->GetCostData().m_dMaterialCost, 10.0);
    EXPECT_EQ(tee->GetDocumentFlags(), 0x8u) << "listed where its pipes are";
}

TEST_F(TeePricing, ATeeWithTwoPipesKeepsItsCostLine)
{
    const double sizes[3] = {2, 4, 3};
    tee->Price(sizes);
    p->RemoveObject(lines[2]);
    const double other[3] = {3, 3, 3};
    tee->Price(other);
    EXPECT_DOUBLE_EQ(tee->GetCostData().m_dMaterialCost, 12.5);
}

}  // namespace
