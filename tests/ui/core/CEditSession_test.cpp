#include "ui/framework/core/CEditSession.h"

#include "model/undo/CUndoItem.h"
#include "tests/ui/core/FakeDataExchange.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A small edited class: plain members, a per-scenario record and a flag byte.
struct TestRecord {
    double m_dFlow = 0.0;  // gpm
    bool operator==(const TestRecord&) const = default;
};

struct TestPump {
    CString m_strId;
    double m_dHead = 0.0;  // ft
    BYTE m_nStages = 1;
    BYTE m_nFlags = 0;
    CString m_strModel;
    BYTE m_nStatus = 1;
    std::vector<TestRecord> m_Scenarios = std::vector<TestRecord>(2);
    bool operator==(const TestPump&) const = default;
};

enum : int { IdStatus = 1006, IdHead = 1001, IdStages = 1002, IdStandby = 1003, IdModel = 1004, IdFlow = 1005, IdHeadTwin = 2001 };

std::vector<CPageDescriptor<TestPump>> PumpPages()
{
    CPageDescriptor<TestPump> general;
    general.m_pszCaption = "General";
    general.m_Fields = {
        DoubleField<TestPump>(IdHead, "Head:", 0, &TestPump::m_dHead),
        ByteField<TestPump>(IdStages, "Stages:", &TestPump::m_nStages),
        CheckFlagField<TestPump>(IdStandby, "Standby", &TestPump::m_nFlags, 0x04),
        TextField<TestPump>(IdModel, "Model:", &TestPump::m_strModel),
        ScenarioDoubleField<TestPump>(IdFlow, "Flow:", 0, &TestPump::m_Scenarios, &TestRecord::m_dFlow),
        OptionField<TestPump>(IdStatus, "Status:", &TestPump::m_nStatus, OptionList::ConstructionStatus),
    };
    general.m_Fields[0].m_Twins = {{1, IdHeadTwin}};
    general.m_Fields[1].m_dMin = 1;
    general.m_Fields[1].m_dMax = 9;
    CPageDescriptor<TestPump> summary;
    summary.m_pszCaption = "Summary";
    summary.m_Fields = {DoubleField<TestPump>(IdHeadTwin, "Head:", 0, &TestPump::m_dHead)};
    summary.m_Fields[0].m_Twins = {{0, IdHead}};
    return {general, summary};
}

class RecordingUndo : public CUndoServices {
public:
    std::vector<std::unique_ptr<CUndoItem>> items;
    void AddUndoItem(CUndoItem* item) override { items.emplace_back(item); }
};

class TwoPumpSession : public ::testing::Test {
protected:
    TestPump a, b;
    RecordingUndo undo;
    FakeControls controls;
    std::unique_ptr<CEditSession<TestPump>> session;
    int afterWrite = 0;

    void SetUp() override
    {
        a.m_strId = "P-1";
        a.m_dHead = 40.0;
        a.m_strModel = "1510";
        a.m_Scenarios[1].m_dFlow = 100.0;
        b = a;
        b.m_strId = "P-2";
        b.m_dHead = 55.0;
        b.m_nFlags = 0x04;
        b.m_Scenarios[1].m_dFlow = 120.0;
        Open({&a, &b});
    }

    void Open(std::vector<TestPump*> objects)
    {
        session = std::make_unique<CEditSession<TestPump>>("Pump", objects, PumpPages(), &undo, nullptr, 2);
        session->GetHooks().m_Identify = [](TestPump& p) { return p.m_strId; };
        session->GetHooks().m_AfterWrite = [this] { ++afterWrite; };
        Show(0);
    }

    void Show(int page)
    {
        FakeDataExchange dx(controls, false);
        session->Exchange(dx, page, false);
    }

    void Edit(int page, int id, const char* text)
    {
        controls.Type(id, text);
        FakeDataExchange dx(controls, true);
        session->OnControlChanged(dx, page, id);
        Show(page);
    }

    bool Apply(int page = 0)
    {
        FakeDataExchange dx(controls, true);
        return session->Apply(&dx, page);
    }
};

}  // namespace

TEST_F(TwoPumpSession, TitleNamesEveryObject) { EXPECT_EQ(session->GetTitle(), "Pump (P-1, P-2)"); }

TEST_F(TwoPumpSession, DifferingValuesShowBlank)
{
    EXPECT_EQ(controls.texts[IdHead], "");
    EXPECT_EQ(controls.texts[IdStages], "1");
    EXPECT_EQ(controls.texts[IdModel], "1510");
    EXPECT_EQ(controls.checks[IdStandby], Check_Indeterminate);
    // The per-scenario value agrees in scenario 0 and differs in scenario 1.
    EXPECT_EQ(controls.texts[IdFlow], "0");
    session->SetShownScenario(1);
    Show(0);
    EXPECT_EQ(controls.texts[IdFlow], "");
    // The twin on the other page is blank as well.
    Show(1);
    EXPECT_EQ(controls.texts[IdHeadTwin], "");
}

TEST_F(TwoPumpSession, ApplyWritesOnlyTheEditedFieldToEveryObject)
{
    Edit(0, IdStages, "3");
    ASSERT_TRUE(Apply());
    EXPECT_EQ(a.m_nStages, 3);
    EXPECT_EQ(b.m_nStages, 3);
    // The differing fields keep each object's own value and stay blank.
    EXPECT_DOUBLE_EQ(a.m_dHead, 40.0);
    EXPECT_DOUBLE_EQ(b.m_dHead, 55.0);
    EXPECT_EQ(a.m_nFlags, 0);
    EXPECT_EQ(b.m_nFlags, 0x04);
    EXPECT_DOUBLE_EQ(b.m_Scenarios[1].m_dFlow, 120.0);
    Show(0);
    EXPECT_EQ(controls.texts[IdHead], "");
    EXPECT_EQ(controls.texts[IdStages], "3");
    EXPECT_FALSE(session->GetLists().HasChanges());
    EXPECT_EQ(undo.items.size(), 2u);
    EXPECT_EQ(afterWrite, 1);
}

TEST_F(TwoPumpSession, EditingAMixedControlMakesItCommon)
{
    Edit(0, IdHead, "60");
    EXPECT_FALSE(session->GetLists().IsControlMixed(-1, IdHead, 0));
    ASSERT_TRUE(Apply());
    EXPECT_DOUBLE_EQ(a.m_dHead, 60.0);
    EXPECT_DOUBLE_EQ(b.m_dHead, 60.0);
    // Compared again after the apply, the control is no longer mixed.
    EXPECT_FALSE(session->GetLists().IsControlMixed(-1, IdHead, 0));
    EXPECT_FALSE(session->GetLists().IsControlMixed(-1, IdHeadTwin, 1));
}

TEST_F(TwoPumpSession, ATwinEditWritesTheSharedValue)
{
    Show(1);
    Edit(1, IdHeadTwin, "70");
    ASSERT_TRUE(Apply(1));
    EXPECT_DOUBLE_EQ(a.m_dHead, 70.0);
    EXPECT_DOUBLE_EQ(b.m_dHead, 70.0);
}

TEST_F(TwoPumpSession, AnIndeterminateCheckBoxChangesNothing)
{
    Edit(0, IdStages, "2");
    ASSERT_TRUE(Apply());
    EXPECT_EQ(a.m_nFlags, 0);
    EXPECT_EQ(b.m_nFlags, 0x04);
    EXPECT_TRUE(session->GetLists().IsControlMixed(-1, IdStandby, 0));
}

TEST_F(TwoPumpSession, ApplyWithNothingChangedWritesNothing)
{
    ASSERT_TRUE(Apply());
    EXPECT_TRUE(undo.items.empty());
    EXPECT_EQ(afterWrite, 0);
    EXPECT_FALSE(session->HasWritten());
}

TEST_F(TwoPumpSession, OutOfRangeRefusesTheApply)
{
    Edit(0, IdStages, "12");
    EXPECT_FALSE(Apply());
    ASSERT_EQ(controls.warnings.size(), 1u);
    EXPECT_EQ(controls.warnings[0], "Enter an integer between 1 and 9.");
    EXPECT_EQ(a.m_nStages, 1);
    EXPECT_EQ(b.m_nStages, 1);
    EXPECT_TRUE(session->GetLists().IsControlChanged(-1, IdStages, 0));
    EXPECT_TRUE(undo.items.empty());
}

TEST_F(TwoPumpSession, ByteEditsClampAndRefuseNegatives)
{
    Edit(0, IdStages, "300");
    EXPECT_EQ(session->GetWorkingCopy()->m_nStages, 255);
    controls.focus = 0;
    controls.Type(IdStages, "-5");
    FakeDataExchange dx(controls, true);
    EXPECT_FALSE(session->Exchange(dx, 0, false));
    ASSERT_FALSE(controls.warnings.empty());
    EXPECT_EQ(controls.warnings.back(), "Enter a positive integer.");
    EXPECT_EQ(session->GetWorkingCopy()->m_nStages, 255);
}

TEST_F(TwoPumpSession, UndoRestoresTheObjectsAndRedoReappliesThem)
{
    Edit(0, IdStages, "4");
    ASSERT_TRUE(Apply());
    ASSERT_EQ(undo.items.size(), 2u);
    for (auto& item : undo.items)
        item->Undo(&undo);
    EXPECT_EQ(a.m_nStages, 1);
    EXPECT_EQ(b.m_nStages, 1);
    EXPECT_DOUBLE_EQ(b.m_dHead, 55.0);
    for (auto& item : undo.items)
        item->Redo(&undo);
    EXPECT_EQ(a.m_nStages, 4);
    EXPECT_EQ(b.m_nStages, 4);
}

TEST_F(TwoPumpSession, PerScenarioEditsReachOnlyTheirScenario)
{
    session->SetShownScenario(1);
    Show(0);
    Edit(0, IdFlow, "90");
    ASSERT_TRUE(Apply());
    EXPECT_DOUBLE_EQ(a.m_Scenarios[1].m_dFlow, 90.0);
    EXPECT_DOUBLE_EQ(b.m_Scenarios[1].m_dFlow, 90.0);
    EXPECT_DOUBLE_EQ(b.m_Scenarios[0].m_dFlow, 0.0);
    EXPECT_TRUE(session->GetLists().IsControlChanged(1, IdFlow, 0) == false);
}

TEST_F(TwoPumpSession, MixedListIsRebuiltOnEveryRefresh)
{
    b.m_dHead = a.m_dHead;
    session->Refresh();
    EXPECT_FALSE(session->GetLists().IsControlMixed(-1, IdHead, 0));
    Show(0);
    EXPECT_EQ(controls.texts[IdHead], "40");
}

TEST_F(TwoPumpSession, CancelLeavesTheObjectsAlone)
{
    Edit(0, IdStages, "5");
    session.reset();
    EXPECT_EQ(a.m_nStages, 1);
    EXPECT_EQ(b.m_nStages, 1);
}

TEST_F(TwoPumpSession, OneObjectGetsTheWholeWorkingCopy)
{
    Open({&a});
    EXPECT_EQ(session->GetTitle(), "Pump (P-1)");
    session->GetHooks().m_Recalculate = [](TestPump& p) { p.m_strModel = "recalculated"; };
    Edit(0, IdStages, "2");
    ASSERT_TRUE(Apply());
    EXPECT_EQ(a.m_nStages, 2);
    EXPECT_EQ(a.m_strModel, "recalculated");
    EXPECT_EQ(undo.items.size(), 1u);
}

TEST_F(TwoPumpSession, ScenarioSteppingWraps)
{
    EXPECT_EQ(session->GetShownScenario(), 0);
    session->ShowNextScenario();
    EXPECT_EQ(session->GetShownScenario(), 1);
    session->ShowNextScenario();
    EXPECT_EQ(session->GetShownScenario(), 0);
    session->ShowNextScenario(-1);
    EXPECT_EQ(session->GetShownScenario(), 1);
}

TEST_F(TwoPumpSession, SteppingAppliesThenShowsTheNextObject)
{
    TestPump c = a;
    c.m_strId = "P-3";
    Open({&b});
    session->SetStepList({&a, &b, &c});
    EXPECT_EQ(session->GetStepPosition(), 1);
    Edit(0, IdStages, "6");
    ASSERT_TRUE(session->Step(+1));
    EXPECT_EQ(b.m_nStages, 6);
    EXPECT_EQ(session->GetTitle(), "Pump (P-3)");
    EXPECT_FALSE(session->CanStepNext());
    EXPECT_FALSE(session->Step(+1));
    ASSERT_TRUE(session->Step(-1));
    ASSERT_TRUE(session->Step(-1));
    EXPECT_EQ(session->GetTitle(), "Pump (P-1)");
    EXPECT_FALSE(session->CanStepPrevious());
}

TEST_F(TwoPumpSession, SeveralObjectsDoNotStep)
{
    session->SetStepList({&a, &b});
    EXPECT_EQ(session->GetStepPosition(), -1);
    EXPECT_FALSE(session->CanStepNext());
}

TEST_F(TwoPumpSession, ARefusedPageKeepsTheObjectShown)
{
    Open({&a});
    session->SetStepList({&a, &b});
    Edit(0, IdStages, "12");
    FakeDataExchange dx(controls, true);
    EXPECT_FALSE(session->Step(+1, &dx, 0));
    EXPECT_EQ(session->GetStepPosition(), 0);
    EXPECT_EQ(a.m_nStages, 1);
}

TEST_F(TwoPumpSession, OptionListsShowAndReadByText)
{
    EXPECT_EQ(controls.texts[IdStatus], "New");
    b.m_nStatus = 3;
    session->Refresh();
    Show(0);
    EXPECT_EQ(controls.texts[IdStatus], "");
    Edit(0, IdStatus, "Existing to be Demolished");
    ASSERT_TRUE(Apply());
    EXPECT_EQ(a.m_nStatus, 3);
    EXPECT_EQ(b.m_nStatus, 3);
    // A text the list does not hold leaves the code.
    Edit(0, IdStatus, "Rebuilt");
    EXPECT_EQ(session->GetWorkingCopy()->m_nStatus, 3);
}

TEST(CEditSessionPages, PagesThatDoNotApplyAreHidden)
{
    TestPump p;
    auto pages = PumpPages();
    pages[1].m_Applies = [](const CFieldContext<TestPump>& c) { return c.m_Object.m_nStages > 1; };
    CEditSession<TestPump> session("Pump", {&p}, pages);
    EXPECT_EQ(session.GetHiddenPages(), std::vector<int>{1});
    p.m_nStages = 2;
    session.Refresh();
    EXPECT_TRUE(session.GetHiddenPages().empty());
}

TEST(CEditSessionValidation, FieldChecksRunOnApplyOnly)
{
    TestPump p;
    p.m_dHead = 10.0;
    auto pages = PumpPages();
    pages[0].m_Fields[0].m_Validate = [](CDataExchange& dx, int id, TestPump& o, int) {
        return DDV_TemperatureChangePositive(dx, id, o.m_dHead, DDV_CheckTemperatureChangeSign);
    };
    CEditSession<TestPump> session("Pump", {&p}, pages);
    FakeControls controls;
    controls.Type(IdHead, "-4");
    FakeDataExchange edit(controls, true);
    session.OnControlChanged(edit, 0, IdHead);
    EXPECT_TRUE(controls.warnings.empty());
    FakeDataExchange apply(controls, true);
    controls.Type(IdHead, "-4");
    EXPECT_FALSE(session.Apply(&apply, 0));
    ASSERT_EQ(controls.warnings.size(), 1u);
    EXPECT_EQ(controls.warnings[0], "Fluid temperature change must be a positive value.");
    EXPECT_DOUBLE_EQ(p.m_dHead, 10.0);
}

namespace {

// A list page's share of each object: the session hands every object's copy
// to the page before comparing it, so each keeps exactly its own lines.
TEST(CEditSessionPages, ListPagesCompareOnRefreshAndWriteEachObjectsShare)
{
    TestPump a, b;
    a.m_strModel = "A";
    b.m_strModel = "B";
    CEditSession<TestPump> session("Pump", {&a, &b}, PumpPages());
    int compared = 0;
    session.GetHooks().m_ComparePages = [&](TestPump&, const std::vector<TestPump*>& objects) {
        compared = static_cast<int>(objects.size());
    };
    session.GetHooks().m_WriteBackPages = [](TestPump& copy, TestPump& object) {
        copy.m_nStatus = &object == &copy ? 0 : static_cast<BYTE>(object.m_strModel == "A" ? 7 : 8);
    };
    session.Refresh();
    EXPECT_EQ(2, compared);
    ASSERT_TRUE(session.Apply());
    EXPECT_EQ(7, a.m_nStatus);
    EXPECT_EQ(8, b.m_nStatus);
    EXPECT_EQ("A", a.m_strModel);  // the differing field was not touched
}

}  // namespace
