// The sheet in wizard mode, offscreen: the buttons each page gets for its
// place and completeness once the event at hand is done, stepping, and
// Finish running the wizard's work.
#include "ui/framework/CPSWizardSheet.h"

#include "model/project/CProject.h"
#include "ui/framework/core/WizardFiles.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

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

class AnswerPage : public CPPWizardCommon {
public:
    using CPPWizardCommon::CPPWizardCommon;
    bool IsPageComplete() const override { return m_bComplete; }
    void SetComplete(bool complete)
    {
        m_bComplete = complete;
        RefreshState();
    }
    bool m_bComplete = false;
};

class TestWizard : public CPSWizardSheet {
public:
    TestWizard() : CPSWizardSheet("Hydronic System Wizard") {}
    int m_nFinished = 0;

protected:
    bool OnFinish() override
    {
        ++m_nFinished;
        return true;
    }
};

void Settle() { QCoreApplication::processEvents(); }

TEST(CPSWizardSheet, ButtonsFollowThePage)
{
    App();
    TestWizard wizard;
    auto* first = new AnswerPage(&wizard);
    auto* last = new AnswerPage(&wizard);
    wizard.AddPage(first, "Plant");
    wizard.AddPage(last, "Pumps");
    wizard.show();
    Settle();
    EXPECT_EQ(wizard.GetWizardButtonFlags(), 0u);  // first and incomplete: only Cancel
    EXPECT_FALSE(wizard.Button(CPSWizardSheet::IdNext)->isEnabled());
    EXPECT_EQ(wizard.windowTitle(), "Plant");

    first->SetComplete(true);
    EXPECT_EQ(wizard.GetWizardButtonFlags(), 0u);  // posted, not yet applied
    Settle();
    EXPECT_EQ(wizard.GetWizardButtonFlags(), DWORD(WizardNext));

    wizard.Button(CPSWizardSheet::IdNext)->click();
    Settle();
    EXPECT_EQ(wizard.GetActiveIndex(), 1);
    EXPECT_EQ(wizard.GetWizardButtonFlags(), DWORD(WizardBack | WizardDisabledFinish));
    EXPECT_TRUE(wizard.Button(CPSWizardSheet::IdFinish)->isVisible());
    EXPECT_FALSE(wizard.Button(CPSWizardSheet::IdFinish)->isEnabled());
    wizard.Button(CPSWizardSheet::IdFinish)->click();
    EXPECT_EQ(wizard.m_nFinished, 0);

    last->SetComplete(true);
    Settle();
    wizard.Button(CPSWizardSheet::IdFinish)->click();
    EXPECT_EQ(wizard.m_nFinished, 1);
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
}

TEST(CPSWizardSheet, OnePageIsFirstAndLast)
{
    App();
    TestWizard wizard;
    auto* only = new AnswerPage(&wizard);
    only->m_bComplete = true;
    wizard.AddPage(only, "");
    wizard.show();
    Settle();
    EXPECT_EQ(wizard.GetWizardButtonFlags(), DWORD(WizardFinish));
    EXPECT_FALSE(wizard.Button(CPSWizardSheet::IdBack)->isEnabled());
    EXPECT_EQ(wizard.windowTitle(), "Hydronic System Wizard");
}

class InsertingWizard : public CPSWizardSheet {
public:
    explicit InsertingWizard(CProject* project) : CPSWizardSheet("Insert System"), m_pProject(project) {}
    CProject* GetProject() const override { return m_pProject; }
    CProject* m_pProject;
};

TEST(CPSWizardSheet, InsertingPagesAskTheirSheetForTheProject)
{
    App();
    CProject target;
    CProject* project = &target;
    InsertingWizard inserting(project);
    auto* page = new CPPWizardCommonInsert(&inserting);
    inserting.AddPage(page, "");
    EXPECT_EQ(project, page->GetProject());

    TestWizard plain;
    auto* other = new CPPWizardCommonInsert(&plain);
    plain.AddPage(other, "");
    EXPECT_EQ(nullptr, other->GetProject());
}

}  // namespace
