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
