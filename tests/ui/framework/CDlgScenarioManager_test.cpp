// The scenario manager window, offscreen: the rows it shows, the buttons it
// enables, its refusals, and that Cancel leaves the project's scenarios alone
// while OK and the apply step carry a copy to the project.
#include "ui/framework/CDlgScenarioManager.h"

#include "model/project/CProject.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "test_ui_framework";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        app = new QApplication(argc, argv);
    return *app;
}

void SetScenarios(CProject& p, std::initializer_list<std::pair<const char*, BYTE>> list)
{
    CScenarioArray edited;
    for (const auto& [name, kind] : list)
        edited.Add(new CScenario(name, kind));
    p.ApplyScenarioList(edited);
    edited.DeleteAll();
}

class ScenarioManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        SetScenarios(m_Project, {{"Winter Design", CScenario::Kind_WinterHeating},
                                 {"Peak Cooling", CScenario::Kind_SummerCooling}});
    }
    QTreeWidget* List(CDlgScenarioManager& d) { return d.Control<QTreeWidget>(CDlgScenarioManager::IdList); }
    bool Enabled(CDlgScenarioManager& d, int id) { return d.Control<QWidget>(id)->isEnabled(); }
    CString Row(CDlgScenarioManager& d, int row)
    {
        QTreeWidgetItem* item = List(d)->topLevelItem(row);
        if (!item)
            return "<none>";
        return CString((item->text(0) + "|" + item->text(1) + "|" + item->text(2)).toUtf8().constData());
    }

    CProject m_Project;
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_Scope{&m_Prompt};
};

TEST_F(ScenarioManager, CopyAppendsAMarkedCopyAndIsNotOfferedForNewRows)
{
    CDlgScenarioManager dlg(&m_Project);
    dlg.show();
    EXPECT_EQ(Row(dlg, 0), "|Winter Design|Winter Heating");
    EXPECT_FALSE(Enabled(dlg, CDlgScenarioManager::IdDescription));
    EXPECT_FALSE(Enabled(dlg, CDlgScenarioManager::UsageRadioIds[0]));

    dlg.SelectScenario(1);
    EXPECT_TRUE(Enabled(dlg, CDlgScenarioManager::IdCopy));
    EXPECT_TRUE(Enabled(dlg, CDlgScenarioManager::IdMoveUp));
    EXPECT_FALSE(Enabled(dlg, CDlgScenarioManager::IdMoveDown));
    dlg.Control<QPushButton>(CDlgScenarioManager::IdCopy)->click();
    EXPECT_EQ(Row(dlg, 2), "X|Peak Cooling Copy|Summer Cooling");
    EXPECT_EQ(dlg.Control<QLineEdit>(CDlgScenarioManager::IdDescription)->text(), "Peak Cooling Copy");
    EXPECT_FALSE(Enabled(dlg, CDlgScenarioManager::IdCopy));

    dlg.Control<QPushButton>(CDlgScenarioManager::IdAdd)->click();
    EXPECT_EQ(Row(dlg, 3), "X||");
    for (int id : CDlgScenarioManager::UsageRadioIds)
        EXPECT_FALSE(dlg.Control<QRadioButton>(id)->isChecked());
}

TEST_F(ScenarioManager, TypingAndClickingEditTheSelectedScenarioOnly)
{
    CDlgScenarioManager dlg(&m_Project);
    dlg.show();
    dlg.SelectScenario(0);
    QLineEdit* edit = dlg.Control<QLineEdit>(CDlgScenarioManager::IdDescription);
    edit->selectAll();
    edit->insert("  Design Heat  ");  // as typed: textEdited fires
    dlg.Control<QRadioButton>(CDlgScenarioManager::UsageRadioIds[3])->click();
    EXPECT_EQ(Row(dlg, 0), "|Design Heat|Custom Heating");
    EXPECT_TRUE(dlg.Control<QRadioButton>(CDlgScenarioManager::UsageRadioIds[3])->isChecked());
    EXPECT_FALSE(dlg.Control<QRadioButton>(CDlgScenarioManager::UsageRadioIds[0])->isChecked());
    EXPECT_EQ(m_Project.GetScenario(0)->GetDescription(), "Winter Design");
}

TEST_F(ScenarioManager, RefusalsKeepTheDialogOpen)
{
    struct Case {
        const char* name;
        void (*edit)(CDlgScenarioManager&);
        const char* message;
    } cases[] = {
        {"empty",
         [](CDlgScenarioManager& d) {
             d.SelectScenario(0);
             d.OnDelete();
             d.OnDelete();
         },
         "Must have at least one scenario defined."},
        {"blank", [](CDlgScenarioManager& d) { d.OnAdd(); }, "The scenario description must not be blank."},
        {"duplicate",
         [](CDlgScenarioManager& d) {
             d.OnAdd();
             d.GetEditor().SetDescription("PEAK COOLING");
             d.GetEditor().SetUsage(1);
         },
         "There are duplicate entries for the Peak Cooling.\n\nPlease ensure that only one entry exists for each "
         "scenario description."},
    };
    for (const Case& c : cases) {
        m_Prompt.Clear();
        CDlgScenarioManager dlg(&m_Project);
        dlg.show();
        c.edit(dlg);
        dlg.accept();
        EXPECT_NE(dlg.result(), QDialog::Accepted) << c.name;
        ASSERT_EQ(m_Prompt.Texts().size(), 1u) << c.name;
        EXPECT_EQ(m_Prompt.Texts()[0], c.message);
    }
}

TEST_F(ScenarioManager, AddingBeyondTwentyFourIsRefused)
{
    CDlgScenarioManager dlg(&m_Project);
    dlg.show();
    for (int i = 2; i < CScenarioEditor::MaxScenarios; ++i)
        dlg.OnAdd();
    EXPECT_TRUE(m_Prompt.Texts().empty());
    dlg.OnAdd();
    dlg.SelectScenario(0);
    dlg.OnCopy();
    EXPECT_EQ(List(dlg)->topLevelItemCount(), 24);
    ASSERT_EQ(m_Prompt.Texts().size(), 2u);
    EXPECT_EQ(m_Prompt.Texts()[0], "Maximum number of scenarios defined.");
    EXPECT_EQ(m_Prompt.Texts()[1], "Maximum number of scenarios defined.");
}

TEST_F(ScenarioManager, DeleteSelectsTheNextOrTheNewLastRow)
{
    CDlgScenarioManager dlg(&m_Project);
    dlg.show();
    dlg.SelectScenario(1);
    dlg.OnDelete();
    EXPECT_EQ(dlg.GetEditor().GetSelected(), 0);
    dlg.OnDelete();
    EXPECT_EQ(dlg.GetEditor().GetSelected(), -1);
    EXPECT_FALSE(Enabled(dlg, CDlgScenarioManager::IdDescription));
    EXPECT_FALSE(Enabled(dlg, CDlgScenarioManager::IdDelete));
    EXPECT_TRUE(Enabled(dlg, CDlgScenarioManager::IdAdd));
}

TEST_F(ScenarioManager, CancelLeavesTheProjectAndOkCarriesTheCopy)
{
    {
        CDlgScenarioManager dlg(&m_Project);
        dlg.show();
        dlg.SelectScenario(1);
        dlg.OnCopy();
        dlg.MoveSelected(-1);
        dlg.reject();
    }
    ASSERT_EQ(m_Project.GetScenarioCount(), 2);
    EXPECT_EQ(m_Project.GetScenario(1)->GetDescription(), "Peak Cooling");

    CDlgScenarioManager dlg(&m_Project);
    dlg.show();
    dlg.SelectScenario(1);
    dlg.OnCopy();
    dlg.MoveSelected(-1);
    dlg.MoveSelected(-1);
    dlg.accept();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    CScenarioArray result;
    dlg.FillResult(result);
    CDlgScenarioManager::ApplyResult(m_Project, result);
    result.DeleteAll();
    ASSERT_EQ(m_Project.GetScenarioCount(), 3);
    EXPECT_EQ(m_Project.GetScenario(0)->GetDescription(), "Peak Cooling Copy");
    EXPECT_EQ(m_Project.GetScenario(2)->GetDescription(), "Peak Cooling");
}

}  // namespace
