// The options dialog and the small project-edit dialogs, offscreen: the
// backup interval's limits and its read-only state, the profile text the
// program writes from the dialog's result, and that Cancel or a refused OK
// leaves the program's options alone.
#include "ui/framework/CDlgOptions.h"

#include "app/COrvaneApp.h"
#include "platform/Prompt.h"
#include "platform/Settings.h"
#include "ui/framework/CDlgProjectEdits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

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

void Type(CDlgCommon& dlg, int id, const char* text)
{
    auto* edit = dlg.Control<QLineEdit>(id);
    ASSERT_NE(edit, nullptr) << id;
    edit->selectAll();
    edit->insert(QString::fromUtf8(text));
}

class OptionsDialog : public ::testing::Test {
protected:
    void SetUp() override { App(); }
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_Scope{&m_Prompt};
};

TEST_F(OptionsDialog, IntervalLimitsAreOneMinuteToOneDay)
{
    struct Case { const char* text; bool accepted; double minutes; } cases[] = {
        {"0.5", false, 0}, {"1441", false, 0}, {"1", true, 1.0}, {"1440", true, 1440.0}, {"2.5", true, 2.5},
        {"abc", false, 0},
    };
    for (const Case& c : cases) {
        m_Prompt.Clear();
        CProgramOptions program;
        int applied = 0;
        CDlgOptions dlg(nullptr, program, [&](const CProgramOptions& o) {
            program = o;
            ++applied;
        });
        dlg.show();
        // The text as it stands when OK is pressed (while typing, the edit
        // holds the focus and is left alone).
        auto* edit = dlg.Control<QLineEdit>(CDlgOptions::IdBackupMinutes);
        edit->setText(c.text);
        edit->setModified(true);
        dlg.accept();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted) << c.text;
        EXPECT_EQ(applied, c.accepted ? 1 : 0) << c.text;
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(program.m_dBackupMinutes, c.minutes);
            EXPECT_TRUE(m_Prompt.Texts().empty()) << c.text;
        } else {
            EXPECT_DOUBLE_EQ(program.m_dBackupMinutes, 5.0) << c.text;
            ASSERT_EQ(m_Prompt.Texts().size(), 1u) << c.text;
            EXPECT_EQ(m_Prompt.Texts()[0],
                      CString(c.text[0] == 'a' ? "Enter a number." : "Enter a number between 1 and 1440."));
        }
    }
}

TEST_F(OptionsDialog, IntervalIsReadOnlyWithoutBackupAndCancelChangesNothing)
{
    CProgramOptions program;
    bool applied = false;
    CDlgOptions dlg(nullptr, program, [&](const CProgramOptions&) { applied = true; });
    dlg.show();
    EXPECT_FALSE(dlg.Control<QLineEdit>(CDlgOptions::IdBackupMinutes)->isReadOnly());
    dlg.Control<QCheckBox>(CDlgOptions::IdBackup)->click();
    EXPECT_TRUE(dlg.Control<QLineEdit>(CDlgOptions::IdBackupMinutes)->isReadOnly());
    EXPECT_EQ(dlg.GetOptions().m_bBackup, 0);
    dlg.reject();
    EXPECT_FALSE(applied);
    EXPECT_EQ(program.m_bBackup, 1);
}

TEST_F(OptionsDialog, ProgramStoresTheIntervalAsTyped)
{
    CMemorySettingsStore store;
    ISettingsStore* previous = SetSettingsStore(&store);
    {
        COrvaneApp app;
        CProgramOptions current{app.m_bBackup, app.m_dBackupTime, app.m_bExpandPropertyTree};
        CDlgOptions dlg(nullptr, current, [&](const CProgramOptions& o) {
            app.m_bBackup = o.m_bBackup != 0;
            app.m_dBackupTime = o.m_dBackupMinutes;
            app.m_bExpandPropertyTree = o.m_bExpandPropertyTree != 0;
            app.SaveAppOptions();
        });
        dlg.show();
        Type(dlg, CDlgOptions::IdBackupMinutes, "2.5");
        dlg.Control<QCheckBox>(CDlgOptions::IdExpandTree)->click();
        dlg.accept();
    }
    SetSettingsStore(previous);
    EXPECT_EQ(store.GetProfileString("Options", "Backup, Time"), "2.5");
    EXPECT_EQ(store.GetProfileInt("Options", "Backup", -1), 1);
    EXPECT_EQ(store.GetProfileInt("Options", "Expand Property Tree", -1), 0);
}

TEST_F(OptionsDialog, ObjectOrderTakesAWholeNumberWithinTheGroup)
{
    struct Case { const char* text; const char* message; int number; } cases[] = {
        {"3", nullptr, 3}, {"1", nullptr, 1}, {"0", "Enter an integer between 1 and 4.", 2},
        {"5", "Enter an integer between 1 and 4.", 2}, {"2.5", "Enter an integer.", 2}, {"x", "Enter an integer.", 2},
    };
    for (const Case& c : cases) {
        m_Prompt.Clear();
        CDlgObjectOrder dlg;
        dlg.m_nCurrentNumber = dlg.m_nNewNumber = 2;
        dlg.m_nObjectCount = 4;
        dlg.show();
        EXPECT_EQ(dlg.Control<QLineEdit>(CDlgObjectOrder::IdCurrent)->text(), "2");
        Type(dlg, CDlgObjectOrder::IdNew, c.text);
        dlg.accept();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.message == nullptr) << c.text;
        if (c.message) {
            ASSERT_EQ(m_Prompt.Texts().size(), 1u) << c.text;
            EXPECT_EQ(m_Prompt.Texts()[0], c.message);
        } else {
            EXPECT_EQ(dlg.m_nNewNumber, c.number);
        }
    }
}

TEST_F(OptionsDialog, PdfScaleAndMergePartsReadBack)
{
    CDlgPDFBackgroundScaling scale(nullptr);
    scale.show();
    Type(scale, CDlgPDFBackgroundScaling::IdScale, "150");
    scale.accept();
    EXPECT_DOUBLE_EQ(scale.m_dScale, 1.5);

    CDlgMergeProjectProperties merge;
    merge.m_dwParts = MergeNotes | 0x100;  // a bit the dialog does not show stays
    merge.show();
    EXPECT_TRUE(merge.Control<QCheckBox>(6853)->isChecked());
    merge.Control<QCheckBox>(6853)->click();
    merge.Control<QCheckBox>(6856)->click();
    merge.accept();
    EXPECT_EQ(merge.m_dwParts, DWORD(MergeControlPoints | 0x100));
}

}  // namespace
