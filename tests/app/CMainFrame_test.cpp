#include "app/CComponentInsertBar.h"
#include "app/CComponentInsertTree.h"
#include "app/CMainFrame.h"
#include "app/CMyToolbar.h"
#include "app/COrvaneApp.h"
#include "app/ComponentButtons.h"

#include "AppTestSupport.h"

#include "platform/Prompt.h"
#include "platform/Settings.h"

#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class MainFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetComponentButtons();
        m_PreviousStore = SetSettingsStore(&m_Settings);
        m_PreviousPrompt = SetPromptService(&m_Prompt);
    }
    void TearDown() override
    {
        m_Frame.reset();
        m_App.reset();
        SetPromptService(m_PreviousPrompt);
        SetSettingsStore(m_PreviousStore);
    }
    CMainFrame& Make()
    {
        m_App = std::make_unique<COrvaneApp>();
        m_Frame = std::make_unique<CMainFrame>(m_App.get());
        EXPECT_TRUE(m_Frame->LoadFrame());
        m_Frame->m_UrlOpener = [this](const QUrl& url) { m_Opened.push_back(url); };
        return *m_Frame;
    }

    CMemorySettingsStore m_Settings;
    CScriptedPrompt m_Prompt;
    ISettingsStore* m_PreviousStore = nullptr;
    IPromptService* m_PreviousPrompt = nullptr;
    std::unique_ptr<COrvaneApp> m_App;
    std::unique_ptr<CMainFrame> m_Frame;
    std::vector<QUrl> m_Opened;
};

TEST_F(MainFrame, ComponentToolbarHasSixteenPagesInOrderWithWizardActiveOnAFirstStart)
{
    CMainFrame& f = Make();
    const QStringList expected = {"Wizard",   "Air Handler", "Rooftop Unit", "Space",       "Airflow",
                                  "Airflow 2", "Hydronic",   "Hydronic 2",   "Steam",       "Steam 2",
                                  "Domestic",  "Domestic 2", "Drain-Waste-Vent", "Refrigerant", "VRF",
                                  "Controls"};
    QTabWidget* tabs = f.GetComponentTabs();
    ASSERT_EQ(tabs->count(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(tabs->tabText(i), expected[i]);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Wizard"));
}

TEST_F(MainFrame, ActiveTabIsKeptFromOneRunToTheNext)
{
    {
        CMainFrame& f = Make();
        f.GetComponentTabs()->setCurrentIndex(6);
        f.SaveActiveTabs();
        m_Frame.reset();
    }
    EXPECT_EQ(m_Settings.GetProfileInt("Settings", "ActiveTab1", -1), 6);
    CMainFrame& f = Make();
    EXPECT_EQ(f.GetComponentTabs()->tabText(f.GetComponentTabs()->currentIndex()), QStringLiteral("Hydronic"));
}

TEST_F(MainFrame, PagesAreEquallyWideAndMenuButtonsSplit)
{
    CMainFrame& f = Make();
    const int width = f.GetToolbar(1000)->sizeHint().width();
    for (int tab = 1001; tab <= 1015; ++tab)
        EXPECT_EQ(f.GetToolbar(tab)->sizeHint().width(), width) << tab;
    QToolButton* plain = f.GetToolbar(1000)->FindButton(34000);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->menu(), nullptr);
    QToolButton* split = f.GetToolbar(1001)->FindButton(34026);
    ASSERT_NE(split, nullptr);
    ASSERT_NE(split->menu(), nullptr);
    EXPECT_EQ(split->popupMode(), QToolButton::MenuButtonPopup);
    split->click();
    EXPECT_EQ(f.m_nPressedComponentButton, 34026);
}

TEST_F(MainFrame, StatusBarShowsItsIndicatorsInOrder)
{
    CMainFrame& f = Make();
    QStringList texts;
    for (QLabel* l : f.statusBar()->findChildren<QLabel*>())
        if (l->objectName().startsWith(QStringLiteral("Indicator")))
            texts << l->text();
    EXPECT_EQ(texts, QStringList({"RECALC", "CAP", "NUM", "SCRL"}));
}

TEST_F(MainFrame, ControlBarCommandsShowAndHideTheirBars)
{
    CMainFrame& f = Make();
    f.show();
    CComponentInsertBar* pane = f.GetComponentsPane();
    ASSERT_TRUE(pane->isVisible());
    f.SendCommand(41122);
    EXPECT_FALSE(pane->isVisible());
    f.SendCommand(41122);
    EXPECT_TRUE(pane->isVisible());
    f.SendCommand(41124); // no bar of its own
    EXPECT_EQ(f.GetLastRoutedCommand(), 0);
}

TEST_F(MainFrame, BackupTimerFollowsTheOptions)
{
    CMainFrame& f = Make();
    m_App->m_bBackup = true;
    m_App->m_dBackupTime = 0.5;
    f.ResetBackupTimer();
    EXPECT_TRUE(f.IsBackupTimerRunning());
    EXPECT_EQ(f.GetBackupTimerInterval(), 30000);
    m_App->m_bBackup = false;
    f.ResetBackupTimer();
    EXPECT_FALSE(f.IsBackupTimerRunning());
}

TEST_F(MainFrame, HelpContextsFollowTheToolbarsAndUnknownIdsShowTheContents)
{
    CMainFrame& f = Make();
    const std::pair<int, int> contexts[] = {{57600, 100}, {57601, 101}, {57603, 102}, {32820, 200}, {33500, 300},
                                            {34000, 1000}, {34002, 1001}, {34020, 1100}, {34070, 1200}, {34552, 2121}};
    for (const auto& c : contexts)
        EXPECT_EQ(CMainFrame::FindHelpContext(c.first), c.second) << c.first;
    f.HtmlHelp(15, 12345);
    ASSERT_EQ(m_Opened.size(), 1u);
    EXPECT_TRUE(m_Opened[0].toString().endsWith(QStringLiteral("contents.html")));
}

TEST_F(MainFrame, TreeClicksAndComponentButtonsReachTheActiveProjectWindow)
{
    CMainFrame& f = Make();
    CComponentInsertTree* tree = f.GetComponentsPane()->GetTree();
    const CInsertTreeSearch& s = tree->GetSearch();
    int wizard = -1;
    for (int r = 0; r < s.GetRowCount(); ++r)
        if (s.GetRow(r).text == CString("Air Handler System Wizard"))
            wizard = r;
    ASSERT_GE(wizard, 0);
    tree->ClickRow(wizard);
    EXPECT_EQ(f.GetLastRoutedCommand(), 41000);
    EXPECT_EQ(f.m_nPressedComponentButton, 0); // the tree presses no button
    f.GetToolbar(1000)->FindButton(34002)->click();
    EXPECT_EQ(f.m_nPressedComponentButton, 34002);
    EXPECT_EQ(f.GetLastRoutedCommand(), 34002);
}

TEST(ComponentButtons, LookUpsFollowTheTable)
{
    ResetComponentButtons();
    EXPECT_EQ(ComponentButtons().size(), 257u);
    EXPECT_EQ(GetComponentButtonCommand(34027), nullptr); // the row of 34026 has a menu
    int* c = GetComponentButtonCommand(34001);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(*c, 41000);
    int* first = GetComponentButtonCommand(34026);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, 34027);
    EXPECT_EQ(FindComponentButtonMenu(34027), 20159);
    EXPECT_EQ(FindComponentButtonMenu(34000), 0);
    *first = 43170;
    EXPECT_EQ(*GetComponentButtonCommand(34026), 43170);
    ResetComponentButtons();
}

} // namespace
