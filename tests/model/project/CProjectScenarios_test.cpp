// Scenario merges, drain sizing and the pipe stock-length count.
#include "model/project/PipeUnitCount.h"
#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

namespace {

void SetScenarios(CProject& p, std::initializer_list<std::pair<const char*, BYTE>> list)
{
    CScenarioArray edited;
    for (const auto& [name, kind] : list)
        edited.Add(new CScenario(name, kind));
    p.ApplyScenarioList(edited);
    edited.DeleteAll();
}

CString Numbered(const char* format, int i)
{
    CString s;
    s.Format(format, i);
    return s;
}

std::vector<CString> Names(const CProject& p)
{
    std::vector<CString> out;
    for (int i = 0; i < p.GetScenarioCount(); ++i)
        out.push_back(p.GetScenario(i)->GetDescription());
    return out;
}

}  // namespace

TEST_F(ProjectTest, MergeUnitesAndAlignsScenarios)
{
    CProject target, source;
    SetScenarios(target, {{"Peak Cooling", CScenario::Kind_SummerCooling}, {"Winter", CScenario::Kind_WinterHeating}});
    SetScenarios(source, {{"WINTER", CScenario::Kind_WinterHeating}, {"Shoulder", CScenario::Kind_CustomHeating}});
    target.MergeScenarios(source);
    EXPECT_EQ(Names(target), (std::vector<CString>{"Peak Cooling", "Winter", "Shoulder"}));
    ASSERT_EQ(source.GetScenarioCount(), 3);
    EXPECT_EQ(source.GetScenario(1)->GetDescription(), "WINTER");
    EXPECT_EQ(source.GetScenario(2)->GetDescription(), "Shoulder");
    EXPECT_EQ(target.m_ScenarioDataArray.GetSize(), 3);
    EXPECT_EQ(source.m_ScenarioDataArray.GetSize(), 3);
}

TEST_F(ProjectTest, MergeAboveTwentyFourScenariosIsRefusedAndChangesNothing)
{
    CProject target, source;
    RecordingHost host;
    target.SetHost(&host);
    CScenarioArray ten, twenty;
    for (int i = 0; i < 10; ++i)
        ten.Add(new CScenario(Numbered("Target %d", i).GetString(), CScenario::Kind_CustomCooling));
    for (int i = 0; i < 20; ++i)
        twenty.Add(new CScenario(Numbered("Source %d", i).GetString(), CScenario::Kind_CustomHeating));
    target.ApplyScenarioList(ten);
    source.ApplyScenarioList(twenty);
    ten.DeleteAll();
    twenty.DeleteAll();
    const auto before = Names(target);
    const auto sourceBefore = Names(source);

    EXPECT_THROW(target.MergeScenarios(source), CProjectMergeRefused);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Merging would cause the maximum number of scenarios to be exceeded.");
    EXPECT_EQ(Names(target), before);
    EXPECT_EQ(Names(source), sourceBefore);
}

TEST_F(ProjectTest, MergeRefusalWithoutHostGoesToThePromptService)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    CProject target, source;
    CScenarioArray many;
    for (int i = 0; i < 24; ++i)
        many.Add(new CScenario(Numbered("S %d", i).GetString(), CScenario::Kind_CustomCooling));
    source.ApplyScenarioList(many);
    many.DeleteAll();
    EXPECT_THROW(target.MergeScenarios(source), CProjectMergeRefused);
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(target.GetScenarioCount(), 2);
}

TEST_F(ProjectTest, DrainSizesComeFromTheDfuTables)
{
    CProject p;
    EXPECT_EQ(p.GetHorizontalBranchDrainSize(6.05), 2.0);  // within 0.1 of 6
    EXPECT_EQ(p.GetHorizontalBranchDrainSize(6.2), 2.5);
    EXPECT_EQ(p.GetHorizontalBranchDrainSize(0), 0.0);
    EXPECT_EQ(p.GetStackDrainSize(30, 5), 2.5);
    EXPECT_EQ(p.GetStackDrainSize(30, 1), 4.0);
    EXPECT_EQ(p.GetStackDrainSize(30, 2), 3.0);
    // A 3 in stack with 60 DFU: the 53-DFU row does not qualify, the 102-DFU
    // row allows 86 ft of 2 in, 210 ft of 2.5 in and 620 ft of 3 in vent.
    EXPECT_EQ(p.GetVentSize(60, 3, 200), 2.5);
    EXPECT_EQ(p.GetVentSize(60, 3, 300), 3.0);
    EXPECT_EQ(p.GetVentSize(60, 3, 80), 2.0);
    EXPECT_EQ(p.GetVentSize(-1, 3, 300), 0.0);
    p.m_nDrainageSlope = 2;
    EXPECT_EQ(p.GetBuildingDrainSize(22), 2.5);
    p.m_nDrainageSlope = 7;
    EXPECT_EQ(p.GetBuildingDrainSize(22), 0.0);
}

TEST_F(ProjectTest, DfuBeyondTheLastRowIsNoSizeNotZeroFlow)
{
    CProject p;
    // A load no table row can carry answers 0, which the callers show as
    // "no size" instead of quietly picking the largest.
    EXPECT_EQ(p.GetHorizontalBranchDrainSize(7000.05), 15.0);
    EXPECT_EQ(p.GetHorizontalBranchDrainSize(7100), 0.0);
    EXPECT_EQ(p.GetStackDrainSize(9000, 4), 0.0);
}

TEST(PipeUnitCount, TwentyFiveFeetOfTenFootUnitsTakeThreeUnitsAndTwoJoints)
{
    SPipeUnitInput pipe{{25.0}};
    std::vector<SPipeUnitInput*> group{&pipe};
    EXPECT_EQ(CountPipeUnits(group, 10.0, 2.0, 0.1, true), 3.0);
    EXPECT_EQ(pipe.nJointCount, 2);
}

TEST(PipeUnitCount, OffcutsAreReusedAndJoined)
{
    // Two 6 ft pieces leave two 4 ft offcuts, which together cover 7 ft with
    // a joint.
    SPipeUnitInput a{{6.0, 6.0}}, b{{7.0}};
    std::vector<SPipeUnitInput*> group{&a, &b};
    EXPECT_EQ(CountPipeUnits(group, 10.0, 2.0, 0.0, true), 2.0);
    EXPECT_EQ(b.nJointCount, 1);
    // An offcut shorter than the minimum never starts a joined pair.
    SPipeUnitInput c{{6.0, 6.0}}, d{{7.0}};
    std::vector<SPipeUnitInput*> strict{&c, &d};
    EXPECT_EQ(CountPipeUnits(strict, 10.0, 5.0, 0.0, true), 3.0);
    EXPECT_EQ(d.nJointCount, 0);
}

TEST(PipeUnitCount, ShortPiecesAndReportCounts)
{
    SPipeUnitInput tiny{{0.05}};
    std::vector<SPipeUnitInput*> group{&tiny};
    EXPECT_EQ(CountPipeUnits(group, 10.0, 2.0, 0.1, true), 0.0);
    SPipeUnitInput pipe{{25.0}};
    pipe.nJointCount = 7;
    std::vector<SPipeUnitInput*> report{&pipe};
    EXPECT_EQ(CountPipeUnits(report, 10.0, 2.0, 0.1, false), 3.0);
    EXPECT_EQ(pipe.nJointCount, 7);
}

TEST(PipeUnitCount, UnitLengthOfZeroDoesNotLoop)
{
    SPipeUnitInput pipe{{25.0}};
    std::vector<SPipeUnitInput*> group{&pipe};
    EXPECT_EQ(CountPipeUnits(group, 0.0, 0.0, 0.1, true), 0.0);
    EXPECT_EQ(CountPipeUnits(group, -5.0, 0.0, 0.1, true), 0.0);
}

TEST_F(ProjectTest, FixtureUnitsTurnIntoFlowThroughTheTables)
{
    CProject p;
    auto& pipe = p.m_DomesticPipeFixtureUnitsToFlowArray;
    pipe.RemoveAll();
    pipe.Add({1, 3.0, 15.0});
    pipe.Add({5, 8.0, 25.0});
    pipe.Add({10, 12.0, 30.0});
    EXPECT_EQ(p.GetPipeFixtureUnitFlow(0, FALSE), 0.0);
    EXPECT_EQ(p.GetPipeFixtureUnitFlow(0.5, FALSE), 3.0);        // below the first row
    EXPECT_EQ(p.GetPipeFixtureUnitFlow(5.05, TRUE), 25.0);       // within 0.1 of a row
    EXPECT_DOUBLE_EQ(p.GetPipeFixtureUnitFlow(3, FALSE), 5.5);   // interpolated
    EXPECT_DOUBLE_EQ(p.GetPipeFixtureUnitFlow(7.5, TRUE), 27.5);
}

TEST_F(ProjectTest, FixtureUnitsBeyondTheLastRowDoNotGiveZeroFlow)
{
    CProject p;
    auto& pipe = p.m_DomesticPipeFixtureUnitsToFlowArray;
    pipe.RemoveAll();
    pipe.Add({5, 8.0, 25.0});
    pipe.Add({10, 12.0, 30.0});
    // Carried on along the last segment.
    EXPECT_DOUBLE_EQ(p.GetPipeFixtureUnitFlow(15, FALSE), 16.0);
    EXPECT_GT(p.GetPipeFixtureUnitFlow(1e6, TRUE), 30.0);
    // The built-in water-heater tables of every system type as well.
    CProject fresh;
    for (BYTE type = 0; type < 4; ++type) {
        fresh.m_nHunterCurveSystemType = type;
        const auto& table = fresh.m_DomesticWaterHeaterFixtureUnitsToFlowArray[type];
        ASSERT_GT(table.GetSize(), 1);
        const auto& last = table[table.GetSize() - 1];
        EXPECT_GE(fresh.GetHunterCurveFlow(last.m_dFixtureUnits * 2), last.m_dFlow) << int(type);
    }
}

namespace {

// An edited copy of the project's numbered list: each entry names a present
// position to keep (id), a present position to duplicate (source id, with
// id -1) or a new scenario.
struct Edit {
    const char* name;
    int id;
    int sourceId;
};

std::vector<int> ApplyEdits(CProject& p, std::initializer_list<Edit> edits)
{
    p.m_ScenarioArray.NumberForEditing();
    CScenarioArray list;
    for (const Edit& e : edits) {
        auto* s = new CScenario(e.name, CScenario::Kind_CustomHeating);
        s->SetPreviousIndex(e.id);
        s->SetCopyFromIndex(e.sourceId);
        list.Add(s);
    }
    auto result = p.ApplyScenarioList(list);
    list.DeleteAll();
    return result;
}

}  // namespace

TEST_F(ProjectTest, ScenarioEditsBecomeACompactEditList)
{
    CProject p(Document());
    SetScenarios(p, {{"A", 3}, {"B", 3}, {"C", 3}});
    p.m_ScenarioDataArray[1].m_dMeanDailyRange = 11;
    p.m_ScenarioDataArray[2].m_dMeanDailyRange = 22;
    EXPECT_EQ(ApplyEdits(p, {{"C", 2, -1}, {"A", 0, -1}}), (std::vector<int>{-1, 1, -4, 1, 0}));
    EXPECT_EQ(Names(p), (std::vector<CString>{"C", "A"}));
    EXPECT_EQ(p.GetScenarioData(0).m_dMeanDailyRange, 22);

    // A duplicate of the last scenario placed first copies its record.
    EXPECT_EQ(ApplyEdits(p, {{"A'", -1, 1}, {"C", 0, -1}, {"A", 1, -1}}), (std::vector<int>{-3, 0, 2}));
    EXPECT_EQ(p.m_ScenarioDataArray.GetSize(), 3);
    EXPECT_EQ(p.GetScenarioData(0).m_dMeanDailyRange, p.GetScenarioData(2).m_dMeanDailyRange);

    // Duplicating at the end.
    EXPECT_EQ(ApplyEdits(p, {{"A'", 0, -1}, {"C", 1, -1}, {"A", 2, -1}, {"C'", -1, 1}}), (std::vector<int>{-3, 3, 1}));

    // A new one at the front.
    EXPECT_EQ(ApplyEdits(p, {{"New", -1, -1}, {"A'", 0, -1}, {"C", 1, -1}, {"A", 2, -1}, {"C'", 3, -1}}),
              (std::vector<int>{-2, 0}));
    EXPECT_EQ(p.GetScenarioCount(), 5);

    // Only names change: no edits, but the project is marked and undo kept.
    p.ClearChanged();
    p.StartNewUndoLevel();
    EXPECT_TRUE(ApplyEdits(p, {{"N", 0, -1}, {"A'", 1, -1}, {"C", 2, -1}, {"A", 3, -1}, {"C'", 4, -1}}).empty());
    EXPECT_EQ(p.GetScenario(0)->GetDescription(), "N");
    EXPECT_TRUE(p.IsChanged());
    p.Undo();
    EXPECT_EQ(p.GetScenario(0)->GetDescription(), "New");
    EXPECT_EQ(p.GetScenario(5), nullptr);
    EXPECT_TRUE(p.IsHeatingScenario(0));
    EXPECT_FALSE(p.IsCoolingScenario(0));
    EXPECT_FALSE(p.IsEconomizerScenario(9));
}
