#include "ProjectTestSupport.h"

#include "model/paths/CAirSPInfoDownstream.h"
#include "model/paths/CAirSPInfoFan.h"
#include "model/paths/CDomesticPressureDropInfo.h"
#include "model/paths/CHydronicHeadInfo.h"
#include "model/paths/CSteamPathInfo.h"

#include <deque>

using namespace projecttest;

namespace {

// A component that keeps one path record of each kind for every scenario and
// connection, as pumps and traps do, and counts how often a finished record
// lets it calculate again.
class PathRecordComponent : public TestComponent {
public:
    PathRecordComponent() { WithPoints({0, 0}); }
    void InitRecords(CProject& p)
    {
        CNetworkPathServices* net = &p.GetNetworkPathServices();
        m_head.Init(0, this, 0, 1, true, net);
        m_domestic.Init(0, this, 0, 1, true, net);
        m_back.Init(0, this, 1, true, net);
        m_drip.Init(0, this, 0, true, net);
    }
    int QueryValue(void* out, DWORD code, int scenario, int point) override
    {
        void* record = code == 0x06150000   ? static_cast<void*>(&m_head)
                       : code == 0x0B180000 ? static_cast<void*>(&m_domestic)
                       : code == 0x08170000 ? static_cast<void*>(&m_back)
                       : code == 0x08180000 ? static_cast<void*>(&m_drip)
                                            : nullptr;
        if (!record || scenario != 0)
            return TestComponent::QueryValue(out, code, scenario, point);
        *static_cast<void**>(out) = record;
        return 2;
    }
    void Calculate() override { ++recalculated; }

    CHydronicHeadInfo m_head;
    CDomesticPressureDropInfo m_domestic;
    CSteamBackPressureInfo m_back;
    CSteamDripTrapFlowInfo m_drip;
    int recalculated = 0;
};

class EscapeHost : public RecordingHost {
public:
    int PollCalculationInput() override
    {
        if (inputs.empty())
            return kCalcInputNone;
        const int next = inputs.front();
        inputs.pop_front();
        return next;
    }
    std::deque<int> inputs;
};

class PathPassTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        m_scope = std::make_unique<CPromptServiceScope>(&m_prompt);
        p = std::make_unique<CProject>(Document(), TRUE, &m_host);
        pump = new PathRecordComponent;
        auto* other = new TestComponent;
        other->WithPoints({0, 0});
        p->AddComponent(pump);
        p->AddComponent(other);
        // Both points piped, so the pump is met at two nodes.
        p->AddConnector(new TestConnector(pump, other, nullptr, 0, 0));
        p->AddConnector(new TestConnector(pump, other, nullptr, 1, 1));
        p->RebuildConnectionGraph(FALSE);
        pump->InitRecords(*p);
    }
    void TearDown() override
    {
        p.reset();
        m_scope.reset();
        ProjectTest::TearDown();
    }
    CScriptedPrompt m_prompt;
    std::unique_ptr<CPromptServiceScope> m_scope;
    EscapeHost m_host;
    std::unique_ptr<CProject> p;
    PathRecordComponent* pump = nullptr;
};

TEST_F(PathPassTest, EachPassFinishesEveryRecordOnceAndClearsItsBit)
{
    struct Case {
        DWORD bit;
        const char* name;
    };
    for (const Case& c : {Case{0x1, "hydronic head"}, Case{0x2, "domestic pressure drop"},
                          Case{0x100, "steam back pressure"}, Case{0x200, "drip-trap flow"}}) {
        pump->InitRecords(*p);
        pump->recalculated = 0;
        p->m_CalcPassFlags = c.bit | 0x4000;
        EXPECT_FALSE(p->RunCalculationPass(c.bit)) << c.name;
        EXPECT_EQ(p->m_CalcPassFlags, 0x4000u) << c.name;
        // The record is answered at two nodes: it is traced and finished once,
        // and its finishing lets the pump calculate again.
        EXPECT_EQ(pump->recalculated, 1) << c.name;
    }
}

TEST_F(PathPassTest, AProjectWithoutRecordsGathersNothingButClearsTheBit)
{
    for (DWORD bit : {0x1u, 0x2u, 0x10u, 0x20u, 0x100u, 0x200u}) {
        CProject empty(Document());
        empty.m_CalcPassFlags = bit;
        EXPECT_FALSE(empty.RunCalculationPass(bit));
        EXPECT_EQ(empty.m_CalcPassFlags, 0u) << bit;
    }
}

TEST_F(PathPassTest, ACancelDuringGatheringLeavesRecordsTracedButUnfinished)
{
    pump->recalculated = 0;
    m_host.inputs = {IProjectHost::kCalcInputEscape};
    p->m_CalcPassFlags = 0x1;
    EXPECT_TRUE(p->RunCalculationPass(0x1));
    EXPECT_TRUE(pump->m_head.IsBuilt());
    EXPECT_EQ(pump->recalculated, 0);
    EXPECT_TRUE(p->IsManualCalculation());
}

// A fan that hands out its static-pressure records at both its points.
class AirRecordComponent : public TestComponent {
public:
    AirRecordComponent() { WithPoints({0, 0}); }
    int QueryValue(void* out, DWORD code, int scenario, int point) override
    {
        void* record = code == 0x02390000 ? static_cast<void*>(&m_fan)
                       : code == 0x023A0000 ? static_cast<void*>(&m_downstream)
                                            : nullptr;
        if (!record || scenario != 0)
            return TestComponent::QueryValue(out, code, scenario, point);
        *static_cast<void**>(out) = record;
        return 2;
    }
    CAirSPInfoFan m_fan;
    CAirSPInfoDownstream m_downstream;
};

TEST_F(PathPassTest, AirStaticPressurePassesTraceAndFinishEveryRecordOnce)
{
    auto* fan = new AirRecordComponent;
    auto* outlet = new TestComponent;
    outlet->WithPoints({0});
    auto* intake = new TestComponent;
    intake->WithPoints({0});
    p->AddComponent(fan);
    p->AddComponent(outlet);
    p->AddComponent(intake);
    p->AddConnector(new TestConnector(fan, outlet, nullptr, 1, 0));
    p->AddConnector(new TestConnector(intake, fan, nullptr, 0, 0));
    p->RebuildConnectionGraph(FALSE);
    CNetworkPathServices* net = &p->GetNetworkPathServices();
    fan->m_fan.Set(1, 0, fan, 0, 1, net, TRUE);
    fan->m_downstream.Set(0, fan, 1, net, TRUE);

    p->m_CalcPassFlags = 0x10 | 0x20 | 0x4000;
    EXPECT_FALSE(p->RunCalculationPass(0x10));
    EXPECT_FALSE(p->RunCalculationPass(0x20));
    EXPECT_EQ(p->m_CalcPassFlags, 0x4000u);
    EXPECT_TRUE(fan->m_fan.m_bTraced);
    EXPECT_TRUE(fan->m_fan.m_bDone);
    EXPECT_EQ(fan->m_fan.GetDownstreamPaths().GetPathCount(), 1);
    EXPECT_EQ(fan->m_fan.GetUpstreamPaths().GetPathCount(), 1);
    EXPECT_TRUE(fan->m_downstream.m_bTraced);
    EXPECT_EQ(fan->m_downstream.GetPaths().GetPathCount(), 1);
    EXPECT_EQ(fan->m_downstream.m_nStatus, 2u) << "finished: nothing on the path reports a loss";
}

}  // namespace

#include "model/connectors/CPipeDWV.h"
#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/connectors/CPipePressurizedWater.h"
#include "model/connectors/CPipeRefrigerant.h"
#include "model/project/CCalculationHooks.h"

namespace {

// A floor-plan hydronic pipe of fixed segment lengths that keeps its joints.
class StockPipe : public CPipeHydronic {
public:
    StockPipe(CProject* p, CProjectDispObj* a, CProjectDispObj* b, std::vector<double> lengths)
        : CPipeHydronic(p), m_lengths(std::move(lengths))
    {
        SetEnds(a, 0, b, 0);
        m_bMaterial = 0;
        m_dNominalSize = 2.0;
    }
    void GetSegmentLengths(CArray<double>& out) override
    {
        out.RemoveAll();
        for (double l : m_lengths)
            out.Add(l);
    }
    int GetJointCount() const override { return joints; }
    void SetJointCount(int n) override { joints = n; }
    std::vector<double> m_lengths;
    int joints = -1;
};

TEST_F(ProjectTest, PipeUnitPassCountsJointsOfBillOfMaterialsPipesOnly)
{
    CProject p(Document());
    CPipeDiameterDataArray rows;
    rows.Add(CPipeDiameterData{2.0, 10.0, 2.0});  // 10 ft stock, 2 ft shortest joined offcut
    p.m_PipeServices[static_cast<size_t>(EPipeService::Hydronic)].m_DiameterData.assign(1, rows);
    p.m_PipeServices[static_cast<size_t>(EPipeService::Hydronic)].m_dWasteAllowance = 0.1;
    auto* a = new TestComponent;
    auto* b = new TestComponent;
    for (TestComponent* c : {a, b}) {
        c->WithPoints({0});
        c->SetSymbolVariant(TRUE);
        p.AddComponent(c);
    }
    auto* counted = new StockPipe(&p, a, b, {25.0});
    counted->SetDocumentFlags(0x8);
    auto* left = new StockPipe(&p, b, a, {25.0});  // not in the bill of materials
    left->SetDocumentFlags(0);
    p.AddConnector(counted);
    p.AddConnector(left);
    p.RebuildConnectionGraph(FALSE);
    // The rebuild lets the pipes calculate, which sizes them afresh.
    counted->m_dNominalSize = left->m_dNominalSize = 2.0;

    p.m_CalcPassFlags = 0x1000;
    EXPECT_FALSE(p.RunCalculationPass(0x1000));
    EXPECT_EQ(p.m_CalcPassFlags, 0u);
    EXPECT_EQ(counted->joints, 2) << "two full lengths cut from 25 ft";
    EXPECT_EQ(left->joints, -1);

    // The report's count leaves the joints alone: 25 ft is three units.
    counted->joints = 7;
    EXPECT_EQ(p.CountPipeUnits(0x1000, {counted}, FALSE), 3.0);
    EXPECT_EQ(counted->joints, 7);
}

TEST_F(ProjectTest, CouplingRecountOfEveryPipeService)
{
    // Each service's pass counts the joints of its own floor-plan pipes into
    // their automatic coupling count. Domestic and drain pipes cut their
    // entered length like a drawn one; the others are cut as drawn.
    struct Case {
        DWORD bit;
        EPipeService service;
        CConnector* (*make)(CProject* p);
    };
    auto fixed = [](auto* pipe) {
        pipe->m_bMaterial = 2;
        pipe->m_dNominalSize = 2.0;
        return pipe;
    };
    const Case cases[] = {
        {0x4000, EPipeService::Domestic, [](CProject* p) -> CConnector* {
             auto* d = new CPipeDomestic(p);
             d->m_bFlags = CPipeDomestic::Flag_SizeFixed;
             return d;
         }},
        {0x8000, EPipeService::DWV, [](CProject* p) -> CConnector* {
             auto* d = new CPipeDWV(p);
             d->m_bFlags = CPipeDWV::Flag_SizeFixed;
             return d;
         }},
        {0x1000, EPipeService::Hydronic, [](CProject* p) -> CConnector* {
             auto* d = new CPipeHydronic(p);
             d->m_bFlags = CPipeHydronic::Flag_SizeFixed;
             return d;
         }},
        {0x20000, EPipeService::PressurizedWater, [](CProject* p) -> CConnector* { return new CPipePressurizedWater(p); }},
        {0x2000, EPipeService::Refrigerant, [](CProject* p) -> CConnector* {
             auto* d = new CPipeRefrigerant(p);
             d->m_bFlags = CPipeRefrigerant::Flag_SizeFixed;
             return d;
         }},
        {0x10000, EPipeService::VRF, [](CProject* p) -> CConnector* {
             auto* d = new CPipeVRF(p);
             d->m_bFlags = CPipeRefrigerant::Flag_SizeFixed;
             return d;
         }},
    };
    for (const Case& c : cases) {
        CProject p(Document());
        CPipeDiameterDataArray rows;
        rows.Add(CPipeDiameterData{2.0, 10.0, 2.0});
        auto& service = p.m_PipeServices[static_cast<size_t>(c.service)];
        service.m_DiameterData.assign(3, rows);
        service.m_dWasteAllowance = 0.1;
        auto* a = new TestComponent;
        auto* b = new TestComponent;
        for (TestComponent* t : {a, b}) {
            t->WithPoints({0});
            t->SetSymbolVariant(TRUE);
            p.AddComponent(t);
        }
        CConnector* pipe = c.make(&p);
        if (auto* d = dynamic_cast<CPipeDomestic*>(pipe))
            fixed(d);
        else if (auto* w = dynamic_cast<CPipeDWV*>(pipe))
            fixed(w);
        else if (auto* h = dynamic_cast<CPipeHydronic*>(pipe))
            fixed(h);
        else if (auto* x = dynamic_cast<CPipePressurizedWater*>(pipe))
            fixed(x);
        else if (auto* r = dynamic_cast<CPipeRefrigerant*>(pipe))
            fixed(r);
        pipe->SetEnds(a, 0, b, 0);
        pipe->SetDocumentFlags(0x8);
        p.AddConnector(pipe);
        p.RebuildConnectionGraph(FALSE);
        if (auto* d = dynamic_cast<CPipeDomestic*>(pipe)) {
            d->m_dEnteredLength = 25.0;
        } else if (auto* w = dynamic_cast<CPipeDWV*>(pipe)) {
            w->m_dEnteredLength = 25.0;
        } else {
            // 25 ft drawn on the floor plan.
            pipe->GetPoints().RemoveAll();
            pipe->GetPoints().Add(CPointD(0, 0));
            pipe->GetPoints().Add(CPointD(p.ApplyFloorPlanZoom(25.0 * 12.0), 0));
        }
        p.m_CalcPassFlags = 0;
        pipe->PrepareCalculation();
        EXPECT_NE(p.m_CalcPassFlags & c.bit, 0u) << c.bit;
        EXPECT_FALSE(p.RunCalculationPass(c.bit));
        EXPECT_EQ(p.m_CalcPassFlags & c.bit, 0u);
        EXPECT_EQ(dynamic_cast<IPipeJointCount*>(pipe)->GetJointCount(), 2) << c.bit << ": two full lengths cut from 25 ft";
    }
}

}  // namespace
