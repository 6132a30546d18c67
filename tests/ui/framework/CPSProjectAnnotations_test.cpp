// The project's "Annotations..." sheet, offscreen: the annotation boxes and
// controls options reach the project only on OK and come back on undo, a
// colour set to "Default" takes the program default of that moment, hiding
// and showing a kind's last field leaves no record, and Cancel changes
// nothing.
#include "ui/framework/CPSProjectAnnotations.h"

#include "components/pumps/PumpFamily.h"
#include "model/defaults/ProjectOptionDefaults.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "model/project/ComponentKinds.h"
#include "platform/Prompt.h"
#include "ui/framework/CPPFieldPage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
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

class ProjectAnnotationsSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ResetOrvaneGlobals();
        RegisterPumpFamilyKinds();
        p = std::make_unique<CProject>(&m_document);
    }
    template <class W>
    static W* Find(CPSTreeSheet& sheet, int page, int id)
    {
        return sheet.GetPage(page)->findChild<W*>(QString::number(id));
    }
    int m_document = 0;
    std::unique_ptr<CProject> p;
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_Scope{&m_Prompt};
};

TEST_F(ProjectAnnotationsSheet, OkWritesTheBoxesAndUndoBringsThemBack)
{
    const DWORD before = p->m_dwAnnotationVisibility;
    ASSERT_TRUE(before & 0x10);
    ASSERT_TRUE(before & 0x200);
    p->StartNewUndoLevel();
    const bool ok = EditProjectAnnotationSettings(*p, nullptr, [](CPSTreeSheet& sheet) {
        EXPECT_EQ(0, sheet.GetActivePage());
        Find<QCheckBox>(sheet, 0, 5118)->click();  // "Project" off
        Find<QCheckBox>(sheet, 0, 7182)->click();  // minor components' "Information" off
        sheet.SetActivePage(3);
        Find<QCheckBox>(sheet, 3, 7543)->click();  // control point types device relative
        sheet.findChild<QPushButton*>("1")->click();
        return sheet.result();
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(before & ~DWORD(0x10 | 0x200), p->m_dwAnnotationVisibility);
    EXPECT_EQ(1, p->m_bControlPointTypeDeviceRelative);
    p->Undo();
    EXPECT_EQ(before, p->m_dwAnnotationVisibility);
    EXPECT_EQ(0, p->m_bControlPointTypeDeviceRelative);
}

TEST_F(ProjectAnnotationsSheet, DefaultColourIsTheProgramDefaultOfThatMomentAndCancelKeepsAll)
{
    p->m_crAnnotationHeating = RGB(1, 2, 3);
    double& programDefault = ProgramDefaults().m_Project.Option(ProjectOptionDefaults::AnnotationColorHeating);
    programDefault = RGB(200, 10, 10);
    EXPECT_FALSE(EditProjectAnnotationSettings(*p, nullptr, [](CPSTreeSheet& sheet) {
        sheet.SetActivePage(1);
        auto* colours = sheet.GetPage(1)->findChild<CPPProjectAnnotationsColors*>();
        colours->SetDefault(AnnotationSettingsIdHeating);
        sheet.reject();
        return sheet.result();
    }));
    EXPECT_EQ(RGB(1, 2, 3), p->m_crAnnotationHeating);

    ASSERT_TRUE(EditProjectAnnotationSettings(*p, nullptr, [](CPSTreeSheet& sheet) {
        sheet.SetActivePage(1);
        sheet.GetPage(1)->findChild<CPPProjectAnnotationsColors*>()->SetDefault(AnnotationSettingsIdHeating);
        sheet.findChild<QPushButton*>("1")->click();
        return sheet.result();
    }));
    EXPECT_EQ(RGB(200, 10, 10), p->m_crAnnotationHeating);
    programDefault = RGB(0, 0, 0);
    EXPECT_EQ(RGB(200, 10, 10), p->m_crAnnotationHeating);
}

TEST_F(ProjectAnnotationsSheet, HidingAndShowingAKindsLastFieldLeavesNoRecord)
{
    const WORD pump = GetComponentKindOfClass(0x1012, 0);
    p->m_AnnotationTypeHiddenArray.clear();
    ASSERT_TRUE(EditProjectAnnotationSettings(*p, nullptr, [&](CPSTreeSheet& sheet) {
        sheet.SetActivePage(2);
        auto* page = sheet.GetPage(2)->findChild<CPPProjectAnnotationsHidden*>();
        auto* fields = sheet.GetPage(2)->findChild<QListWidget*>(QString::number(AnnotationSettingsIdHiddenFields));
        EXPECT_EQ(0, fields->count());  // no kind chosen yet
        page->ChooseKind(pump);
        EXPECT_GT(fields->count(), 1);
        QListWidgetItem* first = fields->item(0);
        first->setCheckState(Qt::Checked);
        const WORD field = static_cast<WORD>(first->data(Qt::UserRole).toInt());
        sheet.findChild<QPushButton*>("12321")->click();  // Apply
        EXPECT_TRUE(p->IsAnnotationTypeHidden(pump, field));
        EXPECT_EQ(1u, p->m_AnnotationTypeHiddenArray.size());
        fields->item(0)->setCheckState(Qt::Unchecked);
        sheet.findChild<QPushButton*>("1")->click();
        return sheet.result();
    }));
    EXPECT_TRUE(p->m_AnnotationTypeHiddenArray.empty());
}

}  // namespace
