#include "platform/Prompt.h"
#include "platform/StringResources.h"

#include <gtest/gtest.h>

namespace {

TEST(Prompt, ScriptedAnswersAndRecordsEveryBox)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    prompt.Answer(IDYES).Answer(IDCANCEL);
    EXPECT_EQ(AfxMessageBox("Backup files found.", MB_OK | MB_ICONINFORMATION), IDOK);  // notices need no script
    EXPECT_EQ(AfxMessageBox("Recover them?", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(AfxMessageBox("Save changes?", MB_YESNOCANCEL), IDCANCEL);
    ASSERT_EQ(prompt.Records().size(), 3u);
    EXPECT_EQ(prompt.Texts()[1], "Recover them?");
    EXPECT_EQ(prompt.Records()[1].type & MB_ICONMASK, MB_ICONQUESTION);
    EXPECT_TRUE(prompt.Errors().empty());
    EXPECT_EQ(prompt.Unused(), 0u);
}

TEST(Prompt, UnscriptedQuestionFailsLoudly)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    EXPECT_THROW(AfxMessageBox("Would you like to cancel calculations?", MB_YESNO), CPromptScriptError);
    ASSERT_EQ(prompt.Errors().size(), 1u);
    EXPECT_NE(prompt.Errors()[0].Find("Would you like to cancel calculations?"), -1);
    prompt.Answer(IDOK);  // not a button of a yes/no box
    EXPECT_THROW(AfxMessageBox("Continue?", MB_YESNO), CPromptScriptError);
    EXPECT_EQ(prompt.Errors().size(), 2u);
}

TEST(Prompt, UnattendedServiceTakesTheSafeChoice)
{
    ASSERT_EQ(SetPromptService(nullptr), nullptr);
    EXPECT_EQ(SafeAnswer(MB_OK), IDOK);
    EXPECT_EQ(SafeAnswer(MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(SafeAnswer(MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(SafeAnswer(MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(AfxMessageBox("unattended question", MB_YESNO), IDNO);
}

TEST(Prompt, ScopeRestoresThePreviousService)
{
    CScriptedPrompt outer, inner;
    {
        CPromptServiceScope a(&outer);
        {
            CPromptServiceScope b(&inner);
            EXPECT_EQ(&GetPromptService(), &inner);
        }
        EXPECT_EQ(&GetPromptService(), &outer);
        StringResources::Register(7001, "Read error");
        AfxMessageBox(7001u);
        EXPECT_EQ(outer.Texts().at(0), "Read error");
    }
    EXPECT_NE(&GetPromptService(), &outer);
}

}  // namespace
