#include "ui/framework/core/CScenarioEditor.h"

#include "platform/Prompt.h"

#include <gtest/gtest.h>

namespace {

class ScenarioEditorTest : public ::testing::Test {
protected:
    CScenarioArray project;
    CScriptedPrompt prompt;
    CPromptServiceScope scope{&prompt};

    void SetUp() override
    {
        project.Add(new CScenario("Peak Cooling", CScenario::Kind_SummerCooling));
        project.Add(new CScenario("Heating", CScenario::Kind_WinterHeating));
    }
    void TearDown() override { project.DeleteAll(); }
};

}  // namespace

TEST_F(ScenarioEditorTest, CopyAppendsTheSourceWithCopyAdded)
{
    CScenarioEditor editor(project);
    editor.Select(0);
    ASSERT_TRUE(editor.Copy());
    ASSERT_EQ(editor.GetCount(), 3);
    const CScenario& copy = editor.GetScenarios()[2];
    EXPECT_EQ(copy.GetDescription(), "Peak Cooling Copy");
    EXPECT_EQ(copy.GetKind(), CScenario::Kind_SummerCooling);
    EXPECT_EQ(copy.GetPreviousIndex(), -1);
    EXPECT_EQ(copy.GetCopyFromIndex(), 0);
    EXPECT_EQ(editor.GetNewText(2), "X");
    EXPECT_EQ(editor.GetNewText(0), "");
    // A new or copied scenario cannot be copied again.
    EXPECT_EQ(editor.GetSelected(), 2);
    EXPECT_FALSE(editor.CanCopy(true));
    EXPECT_FALSE(editor.Copy());
}

TEST_F(ScenarioEditorTest, TheTwentyFifthScenarioIsRefused)
{
    CScenarioEditor editor(project);
    while (editor.GetCount() < CScenarioEditor::MaxScenarios)
        ASSERT_TRUE(editor.Add());
    EXPECT_FALSE(editor.Add());
    editor.Select(1);
    EXPECT_FALSE(editor.Copy());
    EXPECT_EQ(editor.GetCount(), 24);
    ASSERT_EQ(prompt.Texts().size(), 2u);
    EXPECT_EQ(prompt.Texts()[0], "Maximum number of scenarios defined.");
    EXPECT_EQ(prompt.Texts()[1], "Maximum number of scenarios defined.");
}

TEST_F(ScenarioEditorTest, OkChecksInOrder)
{
    struct Case {
        const char* description;
        int usage;
        const char* message;
    } cases[] = {
        {"   ", 1, "The scenario description must not be blank."},
        {"Summer", -1, "The scenario usage value must be set."},
        {"HEATING", 3,
         "There are duplicate entries for the Heating.\n\nPlease ensure that only one entry exists for each scenario "
         "description."},
    };
    for (const Case& c : cases) {
        prompt.Clear();
        CScenarioEditor editor(project);
        editor.Add();
        editor.SetDescription(c.description);
        editor.SetUsage(c.usage);
        EXPECT_FALSE(editor.Validate()) << c.message;
        ASSERT_EQ(prompt.Texts().size(), 1u);
        EXPECT_EQ(prompt.Texts()[0], c.message);
    }
}

TEST_F(ScenarioEditorTest, AnEmptyListIsRefused)
{
    CScenarioEditor editor(project);
    editor.Select(1);
    editor.Delete();
    EXPECT_EQ(editor.GetSelected(), 0);
    editor.Delete();
    EXPECT_EQ(editor.GetSelected(), -1);
    EXPECT_FALSE(editor.CanEditSelected(true));
    EXPECT_FALSE(editor.Validate());
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0], "Must have at least one scenario defined.");
}

TEST_F(ScenarioEditorTest, MovesStopAtTheEnds)
{
    CScenarioEditor editor(project);
    editor.Select(0);
    EXPECT_FALSE(editor.CanMoveUp(true));
    EXPECT_FALSE(editor.MoveSelected(-1));
    EXPECT_TRUE(editor.MoveSelected(1));
    EXPECT_EQ(editor.GetSelected(), 1);
    EXPECT_EQ(editor.GetScenarios()[1].GetDescription(), "Peak Cooling");
    EXPECT_FALSE(editor.MoveSelected(1));
}

TEST_F(ScenarioEditorTest, CancelLeavesTheProjectScenariosAlone)
{
    {
        CScenarioEditor editor(project);
        editor.Select(0);
        editor.SetDescription("Renamed");
        editor.Delete();
        editor.Add();
    }
    ASSERT_EQ(project.GetSize(), 2);
    EXPECT_EQ(project[0]->GetDescription(), "Peak Cooling");
    EXPECT_EQ(project[1]->GetDescription(), "Heating");
}

TEST_F(ScenarioEditorTest, ResultCarriesTheMatchingIndexes)
{
    CScenarioEditor editor(project);
    editor.Select(1);
    editor.Copy();
    editor.MoveSelected(-1);
    editor.MoveSelected(-1);
    ASSERT_TRUE(editor.Validate());
    CScenarioArray result;
    editor.FillResult(result);
    ASSERT_EQ(result.GetSize(), 3);
    EXPECT_EQ(result[0]->GetCopyFromIndex(), 1);
    EXPECT_EQ(result[1]->GetPreviousIndex(), 0);
    EXPECT_EQ(result[2]->GetPreviousIndex(), 1);
    result.DeleteAll();
}
