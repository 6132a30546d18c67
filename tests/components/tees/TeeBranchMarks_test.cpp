// The branch marks of the hydronic and domestic tees: made from the loads and sources beyond
// each connection and kept only where a walk along a single path meets
// another tee with the same mark.
#include "components/tees/CTeePipeDomestic.h"
#include "components/tees/CTeePipeHydronic.h"
#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/CPipeHydronic.h"
#include "tests/model/project/FlowTestSupport.h"

#include <gtest/gtest.h>

using namespace projecttest;

namespace {

class BranchMarks : public ProjectTest {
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
    CTeePipeHydronic* Tee()
    {
        auto* t = new CTeePipeHydronic(p.get());
        p->AddComponent(t);
        return t;
    }
    void Pipe(CProjectDispObj* a, int pa, CProjectDispObj* b, int pb)
    {
        auto* c = new CPipeHydronic(p.get());
        c->SetEnds(a, pa, b, pb);
        c->GetPoints().Add(CPointD(0, 0));
        c->GetPoints().Add(CPointD(1, 0));
        c->SyncScenarioRecords();
        p->AddConnector(c);
    }
    std::unique_ptr<CProject> p;
};

TEST_F(BranchMarks, AMarkStaysWhereTheWalkMeetsTheSameMark)
{
    CTeePipeHydronic* a = Tee();
    CTeePipeHydronic* b = Tee();
    FlowComponent* valve = Add({2, 1});
    Pipe(valve, 0, a, 0);
    Pipe(b, 2, valve, 1);
    p->RebuildConnectionGraph(FALSE);

    a->GetHydronicData(0).m_SubsetMark[0] = 1;
    b->GetHydronicData(0).m_SubsetMark[2] = 1;
    a->ConfirmBranchMark(0, 0, 1);
    EXPECT_TRUE(a->GetBranchMark(0, 0, 1)) << "a valve without a flow of its own is passed";

    // A component with a flow of its own ends the walk: the mark goes.
    valve->m_flowAnswer = true;
    a->ConfirmBranchMark(0, 0, 1);
    EXPECT_FALSE(a->GetBranchMark(0, 0, 1));

    // A mark of the other kind does not confirm.
    valve->m_flowAnswer = false;
    a->GetHydronicData(0).m_ThroughMark[0] = 1;
    a->ConfirmBranchMark(0, 0, 0);
    EXPECT_FALSE(a->GetBranchMark(0, 0, 0));
}

TEST_F(BranchMarks, TheBranchWithoutSourcesOfItsOwnCarriesTheSubsetMark)
{
    // A division whose outlet 1 leads to a load and back to the source
    // through the common return, while outlet 2 leads to the source only.
    CTeePipeHydronic* tee = Tee();
    FlowComponent* source = Add({2});
    FlowComponent* load = Add({1, 2});
    FlowComponent* back = Add({1});
    source->Yes(0x03010000);
    back->Yes(0x03010000);
    load->Yes(0x03000000);
    Pipe(source, 0, tee, 0);
    Pipe(tee, 1, load, 0);
    Pipe(tee, 2, back, 0);
    p->RebuildConnectionGraph(FALSE);
    tee->RefreshConnectionStates();
    tee->SetFlowState(0, 0, 1);
    tee->SetFlowState(0, 1, 2);
    tee->SetFlowState(0, 2, 2);
    tee->ResetBranchMarks(0);
    const CTeePipeHydronic::CScenarioData& d = tee->GetHydronicData(0);
    EXPECT_TRUE(d.m_LoadReachable[1]);
    EXPECT_FALSE(d.m_LoadReachable[2]);
    EXPECT_TRUE(d.m_SourceReachable[2]);
    // Outlet 2 reaches a source, outlet 1 a load but no source, the inlet a
    // source: the source branch is the subset.
    EXPECT_EQ(d.m_SubsetMark[2], 1);
    EXPECT_EQ(d.m_SubsetMark[1], 0);
}

}  // namespace


namespace {

TEST_F(BranchMarks, AHotLoopBranchOfADomesticMergeIsMarkedThenConfirmedOrDropped)
{
    auto* tee = new CTeePipeDomestic(p.get());
    p->AddComponent(tee);
    FlowComponent* heater = Add({2});
    FlowComponent* main = Add({2});
    FlowComponent* loop = Add({1});
    heater->Yes(0x09010000);
    loop->Yes(0x09010000);
    main->Yes(0x09030000);
    for (auto [c, at] : {std::pair<FlowComponent*, int>{heater, 0}, {main, 1}, {loop, 2}}) {
        auto* pipe = new CPipeDomestic(p.get());
        pipe->SetEnds(c, 0, tee, at);
        pipe->GetPoints().Add(CPointD(0, 0));
        pipe->GetPoints().Add(CPointD(1, 0));
        pipe->SyncScenarioRecords();
        p->AddConnector(pipe);
    }
    p->RebuildConnectionGraph(FALSE);
    tee->RefreshConnectionStates();
    tee->SetFlowState(0, 0, 1);
    tee->SetFlowState(0, 1, 1);
    tee->SetFlowState(0, 2, 2);
    tee->ResetBranchMarks(0);
    EXPECT_TRUE(tee->GetBranchMark(0, 0, 1)) << "the inlet from the heater closes the hot loop";
    EXPECT_FALSE(tee->GetBranchMark(0, 1, 1));
    // No other tee carries the mark along the branch: it is dropped.
    tee->ComputeFlowSplit();
    EXPECT_FALSE(tee->GetBranchMark(0, 0, 1));
}

}  // namespace
