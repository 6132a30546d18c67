#include "ProjectTestSupport.h"

#include "model/update/CUpdateInfo.h"
#include "model/values/CFluid.h"

#include <deque>

using namespace projecttest;

namespace {

// Counts the calculation passes it takes part in.
class CountingComponent : public TestComponent {
public:
    void PrepareCalculation() override { ++prepared; }
    void Calculate() override { ++calculated; }
    BOOL NeedsReselection() override { return needsReselection; }
    BOOL SelectAutomatically(int, BOOL) override
    {
        ++selections;
        return TRUE;
    }
    int prepared = 0, calculated = 0, selections = 0;
    BOOL needsReselection = FALSE;
};

// A host whose user does what the script says, one input per poll.
class ScriptedHost : public RecordingHost {
public:
    int PollCalculationInput() override
    {
        ++polls;
        if (inputs.empty())
            return kCalcInputNone;
        const int next = inputs.front();
        inputs.pop_front();
        return next;
    }
    std::deque<int> inputs;
    int polls = 0;
};

class CalculationTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        m_scope = std::make_unique<CPromptServiceScope>(&m_prompt);
        m_project = std::make_unique<CProject>(Document(), TRUE, &m_host);
        for (int i = 0; i < 4; ++i) {
            m_parts.push_back(new CountingComponent);
            m_project->AddComponent(m_parts.back());
        }
    }
    void TearDown() override
    {
        m_project.reset();
        m_scope.reset();
        ProjectTest::TearDown();
    }
    // Objects that went through the calculation pass (prepared and calculated).
    int Calculated() const
    {
        int n = 0;
        for (const CountingComponent* c : m_parts)
            n += c->prepared;
        return n;
    }

    CScriptedPrompt m_prompt;
    std::unique_ptr<CPromptServiceScope> m_scope;
    ScriptedHost m_host;
    std::unique_ptr<CProject> m_project;
    std::vector<CountingComponent*> m_parts;
};

TEST_F(CalculationTest, ManualModeRunsNoObjectOperationUntilForced)
{
    m_project->SetManualCalculation(TRUE);
    m_project->Calculate(0);
    EXPECT_EQ(Calculated(), 0);
    EXPECT_TRUE(m_project->IsCalculationPending());

    m_project->RecalculateIfPending();
    EXPECT_EQ(Calculated(), 4);
    EXPECT_FALSE(m_project->IsCalculationPending());
}

TEST_F(CalculationTest, EscapeStopsTheRestAndSwitchesToManualCalculationOnce)
{
    // Polls: four after the flow-split resets, four after the splits, then
    // one after each object's calculation.
    m_host.inputs.assign(9, IProjectHost::kCalcInputNone);
    m_host.inputs.push_back(IProjectHost::kCalcInputEscape);
    m_project->Calculate(0);
    EXPECT_EQ(Calculated(), 2);
    EXPECT_TRUE(m_project->IsCalculationPending());
    EXPECT_TRUE(m_project->IsManualCalculation());
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_NE(m_host.messages[0].Find("Switching to manual calculation"), -1);

    m_host.inputs = {IProjectHost::kCalcInputEscape};
    m_project->Calculate(1);
    EXPECT_EQ(m_host.messages.size(), 1u) << "a cancel in manual mode says nothing";
    EXPECT_TRUE(m_project->IsCalculationPending());
}

TEST_F(CalculationTest, RightClickIsAQuestion)
{
    struct Case {
        int answer;
        bool cancelled;
    };
    for (const Case& c : {Case{IDNO, false}, Case{IDCANCEL, false}, Case{IDYES, true}}) {
        m_project->SetManualCalculation(FALSE);
        m_host.messages.clear();
        m_host.inputs = {IProjectHost::kCalcInputRightClick};
        m_prompt.Answer(c.answer);
        m_project->Calculate(0);
        EXPECT_EQ(m_project->IsCalculationPending() != FALSE, c.cancelled) << c.answer;
        EXPECT_EQ(m_host.messages.size(), c.cancelled ? 1u : 0u) << c.answer;
    }
    EXPECT_NE(m_prompt.Records().back().text.Find("Would you like to cancel calculations?"), -1);
}

TEST_F(CalculationTest, SelectEquipmentStopsAfterTenPasses)
{
    m_parts[0]->needsReselection = TRUE;
    m_project->SelectAllEquipment();
    EXPECT_EQ(m_parts[0]->selections, CProject::kMaxSelectionPasses);
    EXPECT_EQ(m_parts[1]->selections, 0);
}

TEST_F(CalculationTest, SelectEquipmentAfterACancelledRecalculationSelectsNothing)
{
    m_parts[0]->needsReselection = TRUE;
    m_project->SetManualCalculation(TRUE);
    m_project->Calculate(0);
    m_host.inputs = {IProjectHost::kCalcInputEscape};
    m_project->SelectAllEquipment();
    EXPECT_EQ(m_parts[0]->selections, 0);
    ASSERT_FALSE(m_host.messages.empty());
    EXPECT_NE(m_host.messages.back().Find("Equipment selection will not be completed."), -1);
}

// ---- dispatcher -------------------------------------------------------------------------------

TEST_F(CalculationTest, MotorSupplyFollowsTheLargeMotorMinimumSize)
{
    struct Case {
        double hp;
        int volts, phases;
    };
    ASSERT_EQ(m_project->m_dLargeMotorMinimumSize, 0.75);
    for (const Case& c : {Case{0.75, 460, 3}, Case{0.74, 120, 1}, Case{0.5, 120, 1}, Case{10, 460, 3}}) {
        CUpdateInfo r(0x00060000, 0, m_parts[0]);
        CVoltPhase supply;
        DWORD status = 0;
        r.AddResult(0, &supply, &status);
        const double size = c.hp;
        const DWORD sizeStatus = UPDSTAT_Default;
        r.AddSource(&size, &sizeStatus);
        m_project->ProcessUpdate(r);
        EXPECT_EQ(supply, CVoltPhase(c.volts, c.phases)) << c.hp;
        EXPECT_EQ(status, UPDSTAT_Answered | UPDSTAT_Default) << c.hp;
    }
}

TEST_F(CalculationTest, FluidHeatFactorOfWaterAt60FIsAbout500)
{
    CUpdateInfo r(0x05040000, 0, m_parts[0]);
    double factor = 0;
    DWORD status = 0;
    r.AddResult(0, &factor, &status);
    const CFluid water;
    const double t = 60.0;
    const DWORD answered = UPDSTAT_Answered;
    r.AddSource(&water, &answered);
    r.AddSource(&t, &answered);
    m_project->ProcessUpdate(r);
    EXPECT_NEAR(factor, 500.0, 1.0);
    EXPECT_EQ(status, UPDSTAT_Answered);
}

TEST_F(CalculationTest, UnknownCodesAnswerTheirDefaultUnanswered)
{
    CUpdateInfo r(0x7F010000, 0, m_parts[0]);
    double value = 0;
    DWORD status = 0;
    r.AddResult(0, &value, &status);
    status = 0;
    m_project->ProcessUpdate(r);
    EXPECT_EQ(status, UPDSTAT_NotAnswered);
}

TEST_F(CalculationTest, WalkCodeAtAnUnconnectedTargetAnswersItsDefault)
{
    CUpdateInfo r(0x00140000, 0, m_parts[0], 0);
    BYTE usage = 0;
    DWORD status = 0;
    r.AddResult(0, &usage, &status);
    m_project->ProcessUpdate(r);
    EXPECT_EQ(usage, 255);
    EXPECT_EQ(status, UPDSTAT_Answered);
}

// ---- queue --------------------------------------------------------------------------------------

TEST_F(CalculationTest, QueuedRecordOfARemovedObjectIsDroppedUnrun)
{
    auto* r = new CUpdateInfo(0x00080000, 0, m_parts[1]);
    CVoltPhase supply;
    DWORD status = 0;
    r->AddResult(0, &supply, &status);
    supply = CVoltPhase();
    status = 0;
    m_project->PostUpdateInfo(r);
    m_project->SuspendUndo();
    m_project->RemoveObjectWithDependants(m_parts[1]);  // deleted: undo recording is suspended
    m_project->ResumeUndo();
    m_parts.erase(m_parts.begin() + 1);
    m_project->ProcessUpdateQueue();
    EXPECT_EQ(m_project->GetQueuedUpdateCount(), 0);
    EXPECT_EQ(supply, CVoltPhase()) << "the record was not run";
    EXPECT_EQ(status, 0u);
}

}  // namespace

namespace {

// Answers one code with a value and a status word; passes everything else on.
class AnsweringComponent : public TestComponent {
public:
    AnsweringComponent(DWORD code, double value, int status) : m_code(code), m_value(value), m_status(status)
    {
        WithPoints({0, 0});
    }
    int QueryValue(void* out, DWORD code, int, int) override
    {
        if (code != m_code)
            return UPDSTAT_NotAnswered;
        *static_cast<double*>(out) = m_value;
        return m_status;
    }
    DWORD m_code;
    double m_value;
    int m_status;
};

class DispatcherWalkTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        p = std::make_unique<CProject>(Document());
        source = new TestComponent;
        source->WithPoints({0, 0});
        p->AddComponent(source);
    }
    void TearDown() override
    {
        p.reset();
        ProjectTest::TearDown();
    }
    // A component joined to the source's point by a pipe.
    AnsweringComponent* Join(int point, DWORD code, double value, int status)
    {
        auto* c = new AnsweringComponent(code, value, status);
        p->AddComponent(c);
        p->AddConnector(new TestConnector(source, c, nullptr, point, 0));
        return c;
    }
    std::unique_ptr<CProject> p;
    TestComponent* source = nullptr;
};

TEST_F(DispatcherWalkTest, FirstAnswerComesFromTheObjectAcrossThePipe)
{
    Join(1, 0x02190000, 42.0, UPDSTAT_Answered);
    p->RebuildConnectionGraph(FALSE);
    CUpdateInfo r(0x02190000, 0, source, 1);
    double value = 0;
    DWORD status = 0;
    r.AddResult(0, &value, &status);
    p->ProcessUpdate(r);
    EXPECT_EQ(value, 42.0);
    EXPECT_EQ(status, UPDSTAT_Answered);
    EXPECT_EQ(r.m_Answered.GetSize(), 1);
    // A second run finds its start nodes kept.
    const INT_PTR starts = r.m_StartNodes.GetSize();
    p->ProcessUpdate(r);
    EXPECT_EQ(r.m_StartNodes.GetSize(), starts);
}

TEST_F(DispatcherWalkTest, SumAndMaximumGatherOneAnswerPerBranch)
{
    struct Case {
        DWORD code;
        double expected;
    };
    for (const Case& c : {Case{0x020F0000, 25.0}, Case{0x0D000000, 15.0}}) {
        p = std::make_unique<CProject>(Document());
        source = new TestComponent;
        source->WithPoints({0, 0});
        p->AddComponent(source);
        Join(0, c.code, 10.0, UPDSTAT_Answered);
        Join(1, c.code, 15.0, UPDSTAT_Answered | UPDSTAT_Default);
        p->RebuildConnectionGraph(FALSE);
        CUpdateInfo r(c.code, 0, source, 0, 1);
        double value = 0;
        DWORD status = 0;
        r.AddResult(0, &value, &status);
        p->ProcessUpdate(r);
        EXPECT_EQ(value, c.expected) << std::hex << c.code;
        EXPECT_EQ(status & (UPDSTAT_Answered | UPDSTAT_Default), UPDSTAT_Answered | UPDSTAT_Default);
        EXPECT_EQ(r.m_Answered.GetSize(), 2);
    }
}

TEST_F(DispatcherWalkTest, TracedFirstAnswerWithoutTheSettledBitAsksForARerun)
{
    Join(1, 0x02190000, 42.0, UPDSTAT_Answered);
    p->RebuildConnectionGraph(FALSE);
    CUpdateInfo r(0x02190000, 0, source, 1);
    double value = 0;
    DWORD status = 0;
    r.AddResult(0, &value, &status);
    const double before = value;
    EXPECT_TRUE(r.Process(p.get())) << "run again later";
    EXPECT_EQ(value, before);
}

}  // namespace

#include "model/project/CCalculationHooks.h"

namespace {

// Answers one byte code with a fixed byte.
class ByteAnswer : public TestComponent {
public:
    ByteAnswer(DWORD code, BYTE value) : m_code(code), m_value(value) { WithPoints({0, 0}); }
    int QueryValue(void* out, DWORD code, int, int) override
    {
        if (code != m_code)
            return UPDSTAT_NotAnswered;
        *static_cast<BYTE*>(out) = m_value;
        return UPDSTAT_Answered;
    }
    DWORD m_code;
    BYTE m_value;
};

// A valve of a given kind that remembers what it serves and its air side.
class LinkedValve : public TestComponent, public IServedEquipmentLink, public IAirflowValveSide {
public:
    LinkedValve(WORD type, DWORD options) : m_options(options)
    {
        SetObjectType(type);
        WithPoints({0, 0});
    }
    DWORD GetServedEquipmentOptions() const override { return m_options; }
    void SetServedEquipment(CComponent* equipment, int point) override
    {
        served = equipment;
        servedPoint = point;
    }
    BYTE GetAirSide() const override { return side; }
    void SetAirSide(BYTE s) override { side = s; }
    DWORD m_options;
    CComponent* served = nullptr;
    int servedPoint = -2;
    BYTE side = 0;
};

class ValveLinkTest : public ProjectTest {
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
    template <class T>
    T* Add(T* c)
    {
        p->AddComponent(c);
        return c;
    }
    void Pipe(CProjectDispObj* a, int pa, CProjectDispObj* b, int pb)
    {
        p->AddConnector(new TestConnector(a, b, nullptr, pa, pb));
    }
    std::unique_ptr<CProject> p;
};

TEST_F(ValveLinkTest, BalancingValveLinksTheCircuitEndItServesWhenItsOptionAsks)
{
    for (DWORD options : {0x02u, 0x04u}) {
        p = std::make_unique<CProject>(Document());
        auto* valve = Add(new LinkedValve(0x1029, options));
        auto* coil = Add(new ByteAnswer(0x03000000, 1));
        Pipe(valve, 0, coil, 0);
        p->Calculate(1);
        if (options == 0x02) {
            EXPECT_EQ(valve->served, coil);
            EXPECT_EQ(valve->servedPoint, 0);
        } else {
            EXPECT_EQ(valve->served, nullptr) << "a balancing valve links on option 0x02 only";
            EXPECT_EQ(valve->servedPoint, -2);
        }
    }
}

TEST_F(ValveLinkTest, AirflowValveSideFromTheTwoDirections)
{
    struct Case {
        BYTE a, b, expected;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{0, 3, 3}, Case{1, 2, 2}, Case{0, 0, 2}, Case{3, 3, 3}}) {
        p = std::make_unique<CProject>(Document());
        auto* valve = Add(new LinkedValve(0x1061, 0));
        Pipe(valve, 0, Add(new ByteAnswer(0x021C0000, c.a)), 0);
        Pipe(valve, 1, Add(new ByteAnswer(0x021C0000, c.b)), 0);
        p->RebuildConnectionGraph(FALSE);
        EXPECT_TRUE(p->ResolveAirflowValveSides());
        EXPECT_EQ(valve->side, c.expected) << int(c.a) << "/" << int(c.b);
        // A valve with its side set is not asked again.
        EXPECT_FALSE(p->ResolveAirflowValveSides());
    }
}

}  // namespace
