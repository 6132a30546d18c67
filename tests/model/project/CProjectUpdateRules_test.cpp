#include "ProjectTestSupport.h"

#include "model/connectors/CPipeHydronic.h"
#include "model/paths/CAirSPInfoDownstream.h"
#include "model/paths/CAirSPInfoFan.h"
#include "model/project/CCalculationHooks.h"
#include "model/project/CDWVFixtureUnitInfo.h"
#include "model/project/ProjectObjectTypes.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/UpdateRecordTypes.h"
#include "model/values/CFluid.h"
#include "model/values/CPsychrometricData.h"

#include <functional>
#include <map>

using namespace projecttest;

namespace {

// Answers the codes of its table with a value and a status word; counts the
// questions asked.
class ScriptedComponent : public TestComponent {
public:
    ScriptedComponent() { WithPoints({0, 0}); }
    int QueryValue(void* out, DWORD code, int, int) override
    {
        ++asked[code];
        const auto it = answers.find(code);
        if (it == answers.end())
            return UPDSTAT_NotAnswered;
        it->second(out);
        return status;
    }
    std::map<DWORD, std::function<void(void*)>> answers;
    std::map<DWORD, int> asked;
    int status = UPDSTAT_Answered;
};

// A hydronic pipe that answers the codes of its table.
class ScriptedPipe : public CPipeHydronic {
public:
    ScriptedPipe(CProject* p, CProjectDispObj* start, int startPoint, CProjectDispObj* end, int endPoint)
        : CPipeHydronic(p)
    {
        SetEnds(start, startPoint, end, endPoint);
    }
    int QueryValue(void* out, DWORD code, int, CProjectDispObj*, int) override
    {
        const auto it = answers.find(code);
        if (it == answers.end())
            return UPDSTAT_NotAnswered;
        *static_cast<double*>(out) = it->second;
        return UPDSTAT_Answered;
    }
    std::map<DWORD, double> answers;
};

class UpdateRuleTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        p = std::make_unique<CProject>(Document());
        asker = Add();
    }
    void TearDown() override
    {
        p.reset();
        ProjectTest::TearDown();
    }
    ScriptedComponent* Add(WORD type = 0x1000)
    {
        auto* c = new ScriptedComponent;
        c->SetObjectType(type);
        p->AddComponent(c);
        return c;
    }
    // c joined to the asker's point by a pipe; returns c.
    ScriptedComponent* Pipe(ScriptedComponent* from, int point, ScriptedComponent* c)
    {
        p->AddConnector(new TestConnector(from, c, nullptr, point, 0));
        return c;
    }
    ScriptedPipe* RealPipe(CProjectDispObj* from, int fromPoint, CProjectDispObj* to, int toPoint)
    {
        auto* pipe = new ScriptedPipe(p.get(), from, fromPoint, to, toPoint);
        p->AddConnector(pipe);
        return pipe;
    }
    // Runs a record of two double results from the asker's points.
    std::pair<double, double> Ask2(DWORD code, std::initializer_list<int> points, DWORD flags = 0)
    {
        const std::vector<int> ids(points.begin(), points.end());
        std::vector<int> list = ids;
        list.push_back(-1);
        CUpdateInfo r(code, 0, asker, list.data());
        r.m_nFlags |= flags;
        double a = 0, b = 0;
        DWORD sa = 0, sb = 0;
        r.AddResult(0, &a, &sa);
        r.AddResult(1, &b, &sb);
        p->ProcessUpdate(r);
        return {a, b};
    }
    // Flow settled through every component: in at point 0, out at point 1.
    void SettleFlows()
    {
        for (int n = 0; n < p->GetConnectInfoCount(); ++n)
            p->SetFlowKind(n, 0, p->m_ConnectInfoArray[n].m_connectionIndex == 0 ? 1 : 2);
    }
    std::unique_ptr<CProject> p;
    ScriptedComponent* asker = nullptr;
};

template <class T>
std::function<void(void*)> Gives(T value)
{
    return [value](void* out) { *static_cast<T*>(out) = value; };
}

TEST_F(UpdateRuleTest, StaticPressureRecordsRecomputeAlongTheirPaths)
{
    auto* outlet = Pipe(asker, 1, Add());
    outlet->answers[0x022D0000] = Gives(0.3);
    p->RebuildConnectionGraph(FALSE);
    CAirSPInfoDownstream downstream;
    downstream.Set(0, asker, 1, &p->GetNetworkPathServices(), TRUE);
    downstream.TracePaths();
    struct Case {
        DWORD flags;
        bool rerun;
        DWORD status;
    } cases[] = {
        {UPDFLAG_InProgress, true, 0},   // the loss moved from nothing to 0.3: run again
        {UPDFLAG_InProgress, false, 0},  // settled
        {0, false, UPDSTAT_Answered},    // direct: the record's status
    };
    for (const Case& c : cases) {
        CUpdateInfo r(0x022C0000, 0, asker);
        DWORD status = 0;
        r.AddResult(0, &downstream, &status);
        r.m_nFlags |= c.flags;
        p->ProcessUpdate(r);
        EXPECT_EQ((r.m_nFlags & UPDFLAG_Incomplete) != 0, c.rerun) << c.flags;
        EXPECT_EQ(status, c.status) << c.flags;
        EXPECT_FALSE(downstream.m_bBusy);
    }
    EXPECT_DOUBLE_EQ(downstream.GetCriticalLoss(), 0.3);

    CAirSPInfoFan fan;
    fan.Set(1, 0, asker, 0, 1, &p->GetNetworkPathServices(), TRUE);
    fan.TracePaths();
    CUpdateInfo r(0x022B0000, 0, asker);
    DWORD status = 0;
    r.AddResult(0, &fan, &status);
    p->ProcessUpdate(r);
    EXPECT_DOUBLE_EQ(fan.GetCriticalDownstreamLoss(), 0.3);
    EXPECT_EQ(status, UPDSTAT_Answered | UPDSTAT_Default) << "no duct at the inlet: its side is a default";
}

TEST_F(UpdateRuleTest, AirSpecificHeatAndSensibleFactor)
{
    struct Case {
        DWORD code;
        double dryBulb;
        double expected;
        DWORD status;
    };
    CPsychrometricData standard(70.0, CPsychrometricData::kRelativeHumidity, 50.0);
    standard.Calculate(0.0);
    // The sensible factor of this state: its density x 0.24 x 60, 1.08 for
    // standard air of 0.075 lb/ft3.
    const double sensible = standard.GetDensity() * 0.24 * 60.0;
    for (const Case& c : {Case{0x022A0000, 200.0, 0.241, 2}, Case{0x022A0000, 32.0, 0.24, 2},
                          Case{0x022A0000, 31.9, 0.239, 2}, Case{0x022A0000, -999.0, 0.24, 4},
                          Case{0x022A0000, 650.0, 0.25, 2}, Case{0x02280000, 70.0, sensible, 2}}) {
        CPsychrometricData air = c.code == 0x02280000 ? standard : CPsychrometricData();
        if (c.code != 0x02280000 && c.dryBulb != -999.0)
            air.SetDryBulb(c.dryBulb);
        CUpdateInfo r(c.code, 0);
        double value = 0;
        DWORD status = 0;
        r.AddResult(0, &value, &status);
        const DWORD given = 0;
        r.AddSource(&air, &given);
        p->ProcessUpdate(r);
        EXPECT_NEAR(value, c.expected, 1e-9) << std::hex << c.code << " at " << c.dryBulb;
        EXPECT_EQ(status, c.status) << std::hex << c.code << " at " << c.dryBulb;
    }
}

TEST_F(UpdateRuleTest, WaterAndSteamPropertiesFromTheSource)
{
    p->m_dAtmosphericPressure = 14.696;  // sea level
    struct Case {
        DWORD code;
        double source;
        double expected;
        double tolerance;
    };
    for (const Case& c : {Case{0x0A050000, 60.0, 500.0, 2.0}, Case{0x0A090000, 60.0, 1.0, 0.002},
                          Case{0x07160000, 0.0, 212.0, 0.5}, Case{0x07160000, -1.0, -999.0, 0.0},
                          Case{0x07170000, 0.0, 970.0, 2.0}, Case{0x07190000, 5000.0, 0.0, 0.0}}) {
        CUpdateInfo r(c.code, 0);
        double value = 0;
        DWORD status = 0;
        r.AddResult(0, &value, &status);
        const double source = c.source;
        const DWORD given = UPDSTAT_Default;
        r.AddSource(&source, &given);
        p->ProcessUpdate(r);
        EXPECT_NEAR(value, c.expected, c.tolerance) << std::hex << c.code << " of " << c.source;
        EXPECT_EQ(status, UPDSTAT_Answered | UPDSTAT_Default) << std::hex << c.code;
    }
}

TEST_F(UpdateRuleTest, NetworkFluidIsAskedOncePerGraphRebuild)
{
    auto* boiler = Pipe(asker, 0, Add());
    boiler->answers[0x05000000] = Gives(CFluid(1, 30.0));
    p->RebuildConnectionGraph(FALSE);
    auto ask = [&] {
        CUpdateInfo r(0x05000000, 0, asker, 0);
        CFluid fluid;
        DWORD status = 0;
        r.AddResult(0, &fluid, &status);
        p->ProcessUpdate(r);
        EXPECT_EQ(fluid, CFluid(1, 30.0));
        EXPECT_EQ(status, UPDSTAT_Answered);
    };
    ask();
    ask();
    EXPECT_EQ(boiler->asked[0x05000000], 1);
    p->RebuildConnectionGraph(FALSE);
    ask();
    EXPECT_EQ(boiler->asked[0x05000000], 2);
}

TEST_F(UpdateRuleTest, NetworkTextWithoutAnAnswerIsNotCached)
{
    auto* coil = Pipe(asker, 0, Add());
    p->RebuildConnectionGraph(FALSE);
    int before = 0;
    for (int round = 1; round <= 2; ++round) {
        CUpdateInfo r(0x0F000000, 0, asker, 0);
        CString text = "stale";
        DWORD status = 0;
        r.AddResult(0, &text, &status);
        p->ProcessUpdate(r);
        EXPECT_EQ(text, "");
        EXPECT_EQ(status, UPDSTAT_Answered);
        EXPECT_GT(coil->asked[0x0F000000], before) << "scanned again";
        before = coil->asked[0x0F000000];
    }
}

TEST_F(UpdateRuleTest, NetworkMaximumTakesTheLargestAnswerOrKeepsItsDefault)
{
    auto* tank = Pipe(asker, 0, Add());
    auto* valve = Pipe(asker, 1, Add());
    p->RebuildConnectionGraph(FALSE);
    auto ask = [&] {
        CUpdateInfo r(0x03080000, 0, asker, 0);
        double pressure = 0;
        DWORD status = 0;
        r.AddResult(0, &pressure, &status);
        p->ProcessUpdate(r);
        return std::make_pair(pressure, status);
    };
    EXPECT_EQ(ask(), std::make_pair(30.0, DWORD{UPDSTAT_Answered})) << "no relief valve nor tank";
    tank->answers[0x03080000] = Gives(25.0);
    valve->answers[0x03080000] = Gives(40.0);
    EXPECT_EQ(ask().first, 40.0);
}

TEST_F(UpdateRuleTest, NetworkHighestTemperatureSkipsHydronicTeesAndIsCached)
{
    auto* tee = Pipe(asker, 0, Add(objtype::TeePipeHydronic));
    auto* boiler = Pipe(tee, 1, Add());
    tee->answers[0x05020000] = Gives(250.0);
    boiler->answers[0x05020000] = Gives(180.0);
    p->RebuildConnectionGraph(FALSE);
    auto ask = [&] {
        CUpdateInfo r(0x05020000, 0, asker, 0);
        double t = 0;
        DWORD status = 0;
        r.AddResult(0, &t, &status);
        p->ProcessUpdate(r);
        EXPECT_EQ(status, UPDSTAT_Answered);
        return t;
    };
    EXPECT_EQ(ask(), 180.0);
    const int asked = boiler->asked[0x05020000];
    EXPECT_EQ(ask(), 180.0);
    EXPECT_EQ(boiler->asked[0x05020000], asked) << "answered from the cache";
    EXPECT_EQ(tee->asked[0x05020000], 0);
}

TEST_F(UpdateRuleTest, FirstTemperatureIsHeldToItsRange)
{
    Pipe(asker, 0, Add())->answers[0x05010000] = Gives(600.0);
    p->RebuildConnectionGraph(FALSE);
    SettleFlows();
    CUpdateInfo r(0x05010000, 0, asker, 0);
    double t = 0;
    DWORD status = 0;
    r.AddResult(0, &t, &status);
    p->ProcessUpdate(r);
    EXPECT_EQ(t, 500.0);
    EXPECT_EQ(status, UPDSTAT_Answered | UPDSTAT_Default);
}

TEST_F(UpdateRuleTest, WarmestAndColdestAirStateOfTheBranches)
{
    CPsychrometricData mild(70.0, CPsychrometricData::kWetBulb, 60.0);
    CPsychrometricData hot(90.0, CPsychrometricData::kWetBulb, 70.0);
    CPsychrometricData hotDry(90.0, CPsychrometricData::kWetBulb, 65.0);
    auto* a = Pipe(asker, 0, Add());
    auto* b = Pipe(asker, 1, Add());
    auto* c = Pipe(b, 1, Add());
    a->answers[0x02200000] = a->answers[0x02210000] = Gives(mild);
    b->answers[0x02200000] = b->answers[0x02210000] = Gives(hot);
    c->answers[0x02200000] = c->answers[0x02210000] = Gives(hotDry);
    p->RebuildConnectionGraph(FALSE);
    for (DWORD code : {0x02200000u, 0x02210000u}) {
        CUpdateInfo r(code, 0, asker, 0, 1);
        CPsychrometricData air;
        DWORD status = 0;
        r.AddResult(0, &air, &status);
        p->ProcessUpdate(r);
        EXPECT_EQ(air.GetDryBulb(), code == 0x02200000 ? 90.0 : 70.0);
        EXPECT_EQ(c->asked[code], 0) << "the branch ends at its first answer";
        EXPECT_EQ(r.m_Answered.GetSize(), 2);
    }
}

TEST_F(UpdateRuleTest, SectionOfAnUnconnectedUnitGetsTheUnitRecord)
{
    auto* unit = Add();
    CUpdateUnitRecord held;
    held.m_bFlag1 = 1;
    held.m_dValue1 = 7.5;
    unit->answers[0x00040000] = Gives(held);
    Pipe(unit, 0, Add());  // the unit is piped; its section is not
    auto* coil = Add();
    coil->SetOwner(unit);
    p->RebuildConnectionGraph(FALSE);
    CUpdateInfo r(0x00040000, 0, coil, 0);
    CUpdateUnitRecord record;
    DWORD status = 0;
    r.AddResult(0, &record, &status);
    p->ProcessUpdate(r);
    EXPECT_EQ(record, held);
    EXPECT_EQ(status, UPDSTAT_Answered);
}

TEST_F(UpdateRuleTest, OutletsGetTheRecordOfTheirSpace)
{
    CUpdateSpaceRecord held;
    held.m_dValues[2] = 450.0;
    held.m_dwStatus[2] = UPDSTAT_Answered;
    Pipe(asker, 0, Add(0x1013))->answers[0x020D0000] = Gives(held);
    p->RebuildConnectionGraph(FALSE);
    CUpdateInfo r(0x020D0000, 0, asker, 0);
    CUpdateSpaceRecord record;
    DWORD status = 0;
    r.AddResult(0, &record, &status);
    p->ProcessUpdate(r);
    EXPECT_EQ(record, held);
    EXPECT_EQ(status, UPDSTAT_Answered);
}

TEST_F(UpdateRuleTest, LargestFlowStopsAtTheFirstAnswerUnlessTraced)
{
    auto* near = Pipe(asker, 0, Add());
    auto* far = Pipe(near, 1, Add());
    near->answers[0x06000000] = Gives(10.0);
    far->answers[0x06000000] = Gives(20.0);
    near->status = far->status = UPDSTAT_Answered | UPDSTAT_Settled;
    p->RebuildConnectionGraph(FALSE);
    SettleFlows();
    EXPECT_EQ(Ask2(0x06000000, {0}).first, 10.0);
    EXPECT_EQ(Ask2(0x06000000, {0}, UPDFLAG_InProgress).first, 20.0) << "traced, the walk goes on";
}

TEST_F(UpdateRuleTest, PipeSizesOfTheAdjacentAndTheReachedPipes)
{
    auto* valve = Add();
    auto* small = RealPipe(asker, 0, valve, 0);
    auto* large = RealPipe(asker, 1, Add(), 0);
    auto* zero = RealPipe(valve, 1, Add(), 0);
    small->answers = {{0x06110000, 1.5}, {0x06120000, 4.0}};
    large->answers = {{0x06110000, 2.0}, {0x06120000, 6.0}};
    zero->answers = {{0x06110000, 0.0}};
    p->RebuildConnectionGraph(FALSE);
    EXPECT_EQ(Ask2(0x06060000, {0, 1}), std::make_pair(1.5, 4.0)) << "smallest adjacent";
    EXPECT_EQ(Ask2(0x06050000, {0, 1}), std::make_pair(2.0, 6.0)) << "largest reached";

    // A pipe whose direction the twin-tee rule settled is walked through.
    large->SetEquipmentFlags(CProject::kConnectorDirectionSetByPass);
    EXPECT_EQ(Ask2(0x06050000, {0, 1}), std::make_pair(1.5, 4.0));
}

TEST_F(UpdateRuleTest, AirPathTestsByTheKindOfTheDeviceMet)
{
    struct Case {
        BYTE kind;
        BYTE test03, test04, test05;
    };
    // One device beyond the space's duct, then a dead end.
    for (const Case& c : {Case{1, 1, 0, 1}, Case{2, 0, 0, 0}, Case{3, 0, 0, 0}, Case{5, 0, 0, 1}}) {
        SetUp();
        Pipe(asker, 0, Add())->answers[0x021A0000] = Gives(c.kind);
        p->RebuildConnectionGraph(FALSE);
        const std::pair<DWORD, BYTE> expected[] = {{0x02030000, c.test03}, {0x02040000, c.test04}, {0x02050000, c.test05}};
        for (const auto& [code, yes] : expected) {
            CUpdateInfo r(code, 0, asker, 0);
            BYTE result = 9;
            DWORD status = 0;
            r.AddResult(0, &result, &status);
            p->ProcessUpdate(r);
            EXPECT_EQ(result, yes) << std::hex << code << " kind " << int(c.kind);
            EXPECT_EQ(status, UPDSTAT_Answered);
        }
    }
}

TEST_F(UpdateRuleTest, ServedNamesListTheAnsweringObjects)
{
    auto* a = Pipe(asker, 0, Add());
    auto* b = Pipe(asker, 1, Add());
    a->answers[0x02110000] = b->answers[0x02110000] = Gives(100.0);
    p->RebuildConnectionGraph(FALSE);
    CUpdateInfo r(0x02120000, 0, asker, 0, 1);
    CString names;
    DWORD status = 0;
    r.AddResult(0, &names, &status);
    p->ProcessUpdate(r);
    EXPECT_EQ(names, a->GetIdentification(-1) + ", " + b->GetIdentification(-1));
    EXPECT_EQ(status, UPDSTAT_Answered);
}

class ModulatingValve : public ScriptedComponent, public IControlValveMode {
public:
    BYTE GetControlType() const override { return 1; }
};

TEST_F(UpdateRuleTest, ModulatingValvesAreCountedUpToTheBranchEnd)
{
    auto* first = new ModulatingValve;
    first->SetObjectType(0x102A);
    p->AddComponent(first);
    Pipe(asker, 0, first);
    auto* end = Pipe(asker, 1, Add());
    end->answers[0x07010000] = Gives(BYTE{1});
    auto* beyond = new ModulatingValve;
    beyond->SetObjectType(0x102A);
    p->AddComponent(beyond);
    Pipe(end, 1, beyond);
    p->RebuildConnectionGraph(FALSE);
    SettleFlows();
    CUpdateInfo r(0x07060000, 0, asker, 0, 1);
    int count = 0;
    DWORD status = 0;
    r.AddResult(0, &count, &status);
    p->ProcessUpdate(r);
    EXPECT_EQ(count, 1) << "the valve beyond the branch end is not counted";
    EXPECT_EQ(status, UPDSTAT_Answered);
}

// A load list as the load records keep one: the loads of the objects that
// answered, for one scenario.
struct TestLoads {
    int scenario = -1;
    std::vector<double> loads;
    bool operator!=(const TestLoads& o) const { return scenario != o.scenario || loads != o.loads; }
};
void ResetUpdateResult(TestLoads& l) { l.loads.clear(); }
void SetUpdateResultIndex(TestLoads& l, int scenario)
{
    l.scenario = scenario;
    l.loads.clear();
}
void CombineUpdateResult(TestLoads& l, const TestLoads& other)
{
    l.loads.insert(l.loads.end(), other.loads.begin(), other.loads.end());
}

std::function<void(void*)> Adds(double load)
{
    return [load](void* out) { static_cast<TestLoads*>(out)->loads.push_back(load); };
}

class LoadRuleTest : public UpdateRuleTest {
protected:
    TestLoads Ask(DWORD code, std::initializer_list<int> points, DWORD* statusOut = nullptr)
    {
        std::vector<int> list(points.begin(), points.end());
        list.push_back(-1);
        CUpdateInfo r(code, 0, asker, list.data());
        TestLoads loads;
        DWORD status = 0;
        r.AddResult(0, &loads, &status);
        p->ProcessUpdate(r);
        if (statusOut)
            *statusOut = status;
        return loads;
    }
};

TEST_F(LoadRuleTest, CollectionsPassOrStopAtAnAnsweringObject)
{
    auto* near = Pipe(asker, 0, Add());
    auto* far = Pipe(near, 1, Add());
    for (DWORD code : {0x030C0000u, 0x07110000u}) {
        near->answers[code] = Adds(10.0);
        far->answers[code] = Adds(20.0);
    }
    p->RebuildConnectionGraph(FALSE);
    SettleFlows();
    DWORD status = 0;
    EXPECT_EQ(Ask(0x030C0000, {0}, &status).loads, (std::vector<double>{10.0, 20.0})) << "heating loads pass on";
    EXPECT_EQ(status, UPDSTAT_Answered);
    EXPECT_EQ(Ask(0x07110000, {0}).loads, (std::vector<double>{10.0})) << "steam loads stop at the first";
}

TEST_F(LoadRuleTest, FixtureUnitsOfTheFirstObjectOfEachBranch)
{
    auto* a = Pipe(asker, 0, Add());
    auto* b = Pipe(asker, 1, Add());
    auto* beyond = Pipe(a, 1, Add());
    a->answers[0x090D0000] = Adds(5.0);
    b->answers[0x090D0000] = Adds(7.0);
    beyond->answers[0x090D0000] = Adds(100.0);
    p->RebuildConnectionGraph(FALSE);
    SettleFlows();
    EXPECT_EQ(Ask(0x090D0000, {0, 1}).loads, (std::vector<double>{5.0, 7.0}));
}

TEST_F(LoadRuleTest, DrainageFixtureUnitsMergeByTheRecordsOwnRule)
{
    // Both branches lead to answers naming the same water closet: the tee's
    // record counts it once, gathered for the record's scenario.
    auto* a = Pipe(asker, 0, Add());
    auto* b = Pipe(asker, 1, Add());
    auto* wc = Add();
    auto* lavatory = Add();
    int scenarioSeen = -2;
    a->answers[0x0C030000] = [&](void* out) {
        auto* r = static_cast<CDWVFixtureUnitInfo*>(out);
        scenarioSeen = r->m_nScenario;
        r->AddEntry(wc, 0, 4.0, UPDSTAT_Answered, 1);
    };
    b->answers[0x0C030000] = [&](void* out) {
        auto* r = static_cast<CDWVFixtureUnitInfo*>(out);
        r->AddEntry(wc, 0, 4.0, UPDSTAT_Answered, 1);
        r->AddEntry(lavatory, 0, 1.0, UPDSTAT_Answered, 1);
    };
    p->RebuildConnectionGraph(FALSE);
    SettleFlows();
    CUpdateInfo r(0x0C030000, 0, asker, 0, 1);
    CDWVFixtureUnitInfo units;
    units.AddEntry(asker, 0, 99.0, 2, 1);  // a stale answer: cleared first
    DWORD status = 0;
    r.AddResult(0, &units, &status);
    p->ProcessUpdate(r);
    EXPECT_EQ(scenarioSeen, 0);
    EXPECT_EQ(units.GetTotalFixtureUnits(), 5.0);
    EXPECT_EQ(status, UPDSTAT_Answered);
}

TEST_F(LoadRuleTest, LoadMergeGoesThroughTheFirstSourceOnly)
{
    auto* source = Pipe(asker, 0, Add());
    auto* beyond = Pipe(source, 1, Add());
    source->answers[0x04010000] = Adds(10.0);
    source->answers[0x03000000] = Gives(BYTE{1});
    beyond->answers[0x04010000] = Adds(20.0);
    p->RebuildConnectionGraph(FALSE);
    SettleFlows();
    EXPECT_EQ(Ask(0x04010000, {0}).loads, (std::vector<double>{10.0})) << "the call ends at what lies past the source";
}

TEST_F(LoadRuleTest, LoopTemperatureIsTheOneSupplyTemperatureReached)
{
    auto* boiler = Pipe(asker, 0, Add());
    boiler->answers[0x05010000] = Gives(600.0);
    auto* other = Pipe(asker, 1, Add());
    // A circuit end met first hides what lies beyond it.
    auto* end = Pipe(other, 1, Add());
    end->answers[0x03000000] = Gives(BYTE{1});
    end->answers[0x05010000] = Gives(90.0);
    p->RebuildConnectionGraph(FALSE);
    SettleFlows();
    auto ask = [&](double& t, DWORD& status, TestLoads& loads) {
        CUpdateInfo r(0x04000000, 0, asker, 0, 1);
        DWORD loadStatus = 0;
        r.AddResult(0, &t, &status);
        r.AddResult(1, &loads, &loadStatus);
        const double own = 120.0;
        const DWORD given = 0;
        r.AddSource(&own, &given);
        p->ProcessUpdate(r);
    };
    double t = 0;
    DWORD status = 0;
    TestLoads loads;
    ask(t, status, loads);
    EXPECT_EQ(t, 500.0) << "held to the range";
    EXPECT_EQ(status, UPDSTAT_Answered | UPDSTAT_Default);
    EXPECT_EQ(end->asked[0x05010000], 0);

    other->answers[0x05010000] = Gives(160.0);  // a second, different supply temperature
    loads = TestLoads();
    ask(t, status, loads);
    EXPECT_EQ(t, -999.0);
    EXPECT_EQ(status, UPDSTAT_NotAnswered);
    EXPECT_TRUE(loads.loads.empty());
}

}  // namespace
