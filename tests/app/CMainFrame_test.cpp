#include "app/CComponentInsertBar.h"
#include "app/CComponentInsertTree.h"
#include "app/CMainFrame.h"
#include "app/CMyToolbar.h"
#include "app/COrvaneApp.h"
#include "app/ComponentButtons.h"

#include "AppTestSupport.h"

#include "platform/Prompt.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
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

// Presses the mouse on a widget the way a user's click reaches the program.
void PressOn(QWidget* w)
{
    const QPoint local = w->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), QPointF(w->mapToGlobal(local)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

QToolButton* StandardButton(CMainFrame& f, int id)
{
    for (QToolButton* b : f.GetToolbar(CMainFrame::ID_STANDARD_TOOLBAR)->findChildren<QToolButton*>())
        if (b->property("commandId").toInt() == id)
            return b;
    return nullptr;
}

TEST_F(MainFrame, ContextHelpModeShowsShortTextsInsteadOfRunningCommands)
{
    QTemporaryDir help;
    QFile popups(help.filePath(QStringLiteral("Popups.txt")));
    ASSERT_TRUE(popups.open(QIODevice::WriteOnly));
    popups.write("100 Create a new project.\\nThe project opens in its own window.\n101 Open a project\n");
    popups.close();

    struct Case {
        int button;             // Standard toolbar command clicked in the mode; 0 = the status bar
        const char* popup;      // expected short text; null = none shown
    };
    const Case cases[] = {
        {57600, "Create a new project.\nThe project opens in its own window."},
        {57601, "Open a project"},
        {57607, nullptr}, // a help context without a short text
        {0, nullptr},     // nothing that runs a command
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        m_Frame.reset(); // before the application it points to
        CMainFrame& f = Make();
        m_App->m_strHelpFolder = (help.path() + QStringLiteral("/")).toUtf8().constData();
        std::vector<QString> shown;
        f.m_PopupShower = [&shown](const QString& text) { shown.push_back(text); };
        f.SendCommand(CMainFrame::ID_CONTEXT_HELP);
        EXPECT_TRUE(f.IsInHelpMode());
        QWidget* target = c.button ? static_cast<QWidget*>(StandardButton(f, c.button)) : f.statusBar();
        ASSERT_NE(target, nullptr);
        PressOn(target);
        EXPECT_FALSE(f.IsInHelpMode());
        EXPECT_EQ(f.GetLastRoutedCommand(), 0); // the click ran nothing
        EXPECT_TRUE(m_Opened.empty());          // nor opened the contents
        if (c.popup) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], QString::fromUtf8(c.popup));
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

TEST_F(MainFrame, EscapeLeavesContextHelpModeAndPlainHelpStillOpensPages)
{
    CMainFrame& f = Make();
    f.EnterHelpMode();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&f, &escape);
    EXPECT_FALSE(f.IsInHelpMode());
    f.HtmlHelp(15, 57600);
    ASSERT_EQ(m_Opened.size(), 1u);
    EXPECT_TRUE(m_Opened[0].toString().endsWith(QStringLiteral("contents.html"))); // no page for 100 here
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
