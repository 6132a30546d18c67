// The property sheet window over two objects, offscreen: the title, blank
// differing values, an edit applied to both objects and the page tree.
#include "ui/framework/CPSTreeSheet.h"

#include "platform/Prompt.h"
#include "ui/framework/CContextHelp.h"
#include "ui/framework/CPPFieldPage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

struct TestFan {
    CString m_strId;
    double m_dAirflow = 0.0;  // cfm
    BYTE m_nFlags = 0;
    CString m_strTag;
    BYTE m_nStream = 6;
    bool operator==(const TestFan&) const = default;
};

enum : int { IdAirflow = 1101, IdBelt = 1102, IdTag = 1103, IdStream = 1104 };

std::vector<CPageDescriptor<TestFan>> FanPages()
{
    CPageDescriptor<TestFan> air;
    air.m_pszCaption = "Air{IconAir}::Airflow";
    air.m_Fields = {DoubleField<TestFan>(IdAirflow, "Airflow:", 1100, &TestFan::m_dAirflow),
                    CheckFlagField<TestFan>(IdBelt, "Belt drive", &TestFan::m_nFlags, 0x01)};
    air.m_Fields[0].m_pszGroup = "Airflow";
    air.m_Fields[1].m_pszGroup = "Drive";
    CPageDescriptor<TestFan> general;
    general.m_pszCaption = "General";
    const BYTE streams[] = {1, 3, 5, 6, 255};
    general.m_Fields = {TextField<TestFan>(IdTag, "Tag:", &TestFan::m_strTag),
                        OptionField<TestFan>(IdStream, "Air stream:", &TestFan::m_nStream, OptionList::AirStream,
                                             streams)};
    return {air, general};
}

class TwoFanSheet : public ::testing::Test {
protected:
    TestFan a, b;
    CScriptedPrompt prompt;
    CPromptServiceScope scope{&prompt};
    std::unique_ptr<CEditSession<TestFan>> session;
    std::unique_ptr<CEditSessionHost<TestFan>> host;
    std::unique_ptr<CPSTreeSheet> sheet;

    void SetUp() override
    {
        App();
        a.m_strId = "EF-1";
        a.m_dAirflow = 1000;
        a.m_strTag = "Roof";
        b = a;
        b.m_strId = "EF-2";
        b.m_dAirflow = 2500;
        b.m_nFlags = 0x01;
        session = std::make_unique<CEditSession<TestFan>>("Fan", std::vector<TestFan*>{&a, &b}, FanPages());
        session->GetHooks().m_Identify = [](TestFan& f) { return f.m_strId; };
        host = std::make_unique<CEditSessionHost<TestFan>>(*session);
        sheet = std::make_unique<CPSTreeSheet>(*host);
    }

    template <class W>
    W* Control(int page, int id)
    {
        return sheet->GetPage(page)->findChild<W*>(QString::number(id));
    }
};

}  // namespace

TEST_F(TwoFanSheet, ShowsTitleTreeAndBlankDifferingValues)
{
    EXPECT_EQ(sheet->windowTitle(), "Fan (EF-1, EF-2)");
    auto* tree = sheet->findChild<QTreeWidget*>("pageTree");
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Air");
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "Airflow");
    ASSERT_NE(Control<QLineEdit>(0, IdAirflow), nullptr);
    EXPECT_EQ(Control<QLineEdit>(0, IdAirflow)->text(), "");
    EXPECT_EQ(Control<QCheckBox>(0, IdBelt)->checkState(), Qt::PartiallyChecked);
    auto* units = sheet->GetPage(0)->findChild<QLabel*>(QString::number(IdAirflow) + "_units");
    ASSERT_NE(units, nullptr);
    EXPECT_FALSE(units->text().trimmed().isEmpty());
}

TEST_F(TwoFanSheet, AnEditReachesBothObjectsAndLeavesTheOthers)
{
    sheet->SetActivePage(1);
    EXPECT_EQ(Control<QLineEdit>(1, IdTag)->text(), "Roof");
    QLineEdit* tag = Control<QLineEdit>(1, IdTag);
    tag->setText("Penthouse");
    tag->setModified(true);
    emit tag->editingFinished();
    sheet->findChild<QPushButton*>("12321")->click();
    EXPECT_EQ(a.m_strTag, "Penthouse");
    EXPECT_EQ(b.m_strTag, "Penthouse");
    EXPECT_DOUBLE_EQ(a.m_dAirflow, 1000);
    EXPECT_DOUBLE_EQ(b.m_dAirflow, 2500);
    EXPECT_EQ(a.m_nFlags, 0);
    EXPECT_EQ(b.m_nFlags, 0x01);
    EXPECT_EQ(Control<QLineEdit>(0, IdAirflow)->text(), "");
    EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(TwoFanSheet, CancelWritesNothing)
{
    QLineEdit* airflow = Control<QLineEdit>(0, IdAirflow);
    airflow->setText("3000");
    airflow->setModified(true);
    emit airflow->editingFinished();
    sheet->findChild<QPushButton*>("2")->click();
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(a.m_dAirflow, 1000);
    EXPECT_DOUBLE_EQ(b.m_dAirflow, 2500);
}

TEST_F(TwoFanSheet, OkWritesTheEditedValueAndCloses)
{
    QLineEdit* airflow = Control<QLineEdit>(0, IdAirflow);
    airflow->setText("3000");
    airflow->setModified(true);
    emit airflow->editingFinished();
    sheet->findChild<QPushButton*>("1")->click();
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_NEAR(a.m_dAirflow, 3000, 1e-6);
    EXPECT_NEAR(b.m_dAirflow, 3000, 1e-6);
    EXPECT_EQ(b.m_nFlags, 0x01);
}

TEST_F(TwoFanSheet, DropDownListsOfferTheOptionTexts)
{
    sheet->SetActivePage(1);
    auto* combo = Control<QComboBox>(1, IdStream);
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(1), "Return Air");
    EXPECT_EQ(combo->currentText(), "Exhaust Air");
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    ASSERT_TRUE(sheet->ApplyNow());
    EXPECT_EQ(a.m_nStream, 3);
    EXPECT_EQ(b.m_nStream, 3);
}

namespace {

// One fan at a time, stepping through three; the drive page applies only to
// belt-driven fans.
class SteppingSheet : public ::testing::Test {
protected:
    TestFan fans[3];
    std::unique_ptr<CEditSession<TestFan>> session;
    std::unique_ptr<CEditSessionHost<TestFan>> host;
    std::unique_ptr<CPSTreeSheet> sheet;

    void SetUp() override
    {
        App();
        for (int i = 0; i < 3; ++i) {
            fans[i].m_strId.Format("EF-%d", i + 1);
            fans[i].m_dAirflow = 1000.0 * (i + 1);
        }
        fans[1].m_nFlags = 0x01;
        auto pages = FanPages();
        CPageDescriptor<TestFan> drive;
        drive.m_pszCaption = "Drive::Belt";
        drive.m_Fields = {DoubleField<TestFan>(1201, "Sheave ratio:", 0, &TestFan::m_dAirflow)};
        drive.m_Applies = [](const CFieldContext<TestFan>& c) { return (c.m_Object.m_nFlags & 0x01) != 0; };
        pages.push_back(drive);
        session = std::make_unique<CEditSession<TestFan>>("Fan", std::vector<TestFan*>{&fans[0]}, pages);
        session->GetHooks().m_Identify = [](TestFan& f) { return f.m_strId; };
        session->SetStepList({&fans[0], &fans[1], &fans[2]});
        host = std::make_unique<CEditSessionHost<TestFan>>(*session);
        sheet = std::make_unique<CPSTreeSheet>(*host);
    }
};

}  // namespace

TEST_F(SteppingSheet, StepsBetweenObjectsAndShowsTheirPages)
{
    auto* tree = sheet->findChild<QTreeWidget*>("pageTree");
    auto* prev = sheet->findChild<QPushButton*>("22");
    auto* next = sheet->findChild<QPushButton*>("23");
    EXPECT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_FALSE(prev->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    next->click();
    EXPECT_EQ(sheet->windowTitle(), "Fan (EF-2)");
    EXPECT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(sheet->GetPage(0)->findChild<QLineEdit*>(QString::number(IdAirflow))->text().left(4), "2000");
    sheet->SetActivePage(2);
    next->click();
    EXPECT_EQ(sheet->windowTitle(), "Fan (EF-3)");
    EXPECT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_NE(sheet->GetActivePage(), 2);
    EXPECT_FALSE(next->isEnabled());
}

TEST_F(SteppingSheet, PageSteppingFollowsTheTree)
{
    sheet->SelectNextPage(+1);
    EXPECT_EQ(sheet->GetActivePage(), 1);
    sheet->SelectNextPage(+1);
    EXPECT_EQ(sheet->GetActivePage(), 0);
    sheet->SelectNextPage(-1);
    EXPECT_EQ(sheet->GetActivePage(), 1);
}

TEST_F(TwoFanSheet, DefaultAndSpreadsheetButtons)
{
    double savedAirflow = -1;
    session->GetHooks().m_SaveDefaults = [&](TestFan& f) { savedAirflow = f.m_dAirflow; };
    CPSTreeSheet withButtons(*host, nullptr, CPSTreeSheet::FlagDefaultsButton | CPSTreeSheet::FlagSpreadsheetButton);
    withButtons.show();
    ASSERT_NE(withButtons.findChild<QPushButton*>("21"), nullptr);
    EXPECT_EQ(withButtons.findChild<QPushButton*>("21")->text(), "&Default");

    prompt.Answer(IDNO);
    withButtons.findChild<QPushButton*>("21")->click();
    EXPECT_EQ(savedAirflow, -1);
    prompt.Answer(IDYES);
    withButtons.findChild<QPushButton*>("21")->click();
    EXPECT_EQ(savedAirflow, 1000);  // the working copy is the first fan
    EXPECT_EQ(prompt.Texts().back(), "Do you want to use these settings to change the default settings?");

    withButtons.findChild<QPushButton*>("25")->click();
    EXPECT_EQ(withButtons.result(), CPSTreeSheet::SpreadsheetResult);

    CPSTreeSheet hidden(*host, nullptr, CPSTreeSheet::FlagDefaultsButton | CPSTreeSheet::FlagNoDefaultsButton);
    EXPECT_EQ(hidden.findChild<QPushButton*>("21"), nullptr);
    EXPECT_EQ(hidden.findChild<QPushButton*>("25"), nullptr);
}

TEST_F(TwoFanSheet, ButtonsCarryTheSheetsHelpTopics)
{
    struct Case {
        const char* button;
        unsigned topic;
    };
    const Case cases[] = {{"1", 3000}, {"2", 3001}, {"12321", 3002}, {"22", 3004}, {"23", 3005}, {"24", 3006}};
    for (const Case& c : cases) {
        auto* button = sheet->findChild<QPushButton*>(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        EXPECT_EQ(c.topic, GetHelpIdAt(button)) << c.button;
    }
}
