// The chart key-data page and the hidden-annotations page, offscreen: a
// scenario with one chart shows its points at once and another waits for a
// choice; relabelling reaches the chart; "Display Chart" draws what can be
// drawn and tells what is missing; hidden fields follow the project until
// the override, and only the fields the user set reach the components.
#include "ui/framework/CPPSharedPages.h"

#include "model/component/CComponent.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "model/project/ComponentKinds.h"
#include "platform/Prompt.h"
#include "ui/framework/CPsychrometricChart.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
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

CChartStatePoint Point(int kind, const char* label, double db, double w)
{
    CChartStatePoint p;
    p.m_nKind = kind;
    p.m_strLabel = label;
    p.m_dDryBulb = db;
    p.m_dWetBulb = db - 5;
    p.m_dRelativeHumidity = 0.5;
    p.m_dHumidityRatio = w;
    return p;
}

class SharedPagesUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ResetOrvaneGlobals();
    }
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_Scope{&m_Prompt};
};

TEST_F(SharedPagesUi, ChartPageFollowsTheShownScenarioAndDrawsItsChart)
{
    const CChartKeyDataEditor::Chart cooling{Point(1, "MA", 78, 60), Point(7, "SA", 55, 58)};
    // Scenario 1 has two charts; the second draws outside air after supply.
    const CChartKeyDataEditor::Chart late{Point(7, "SA", 55, 58), Point(0, "OA", 95, 100)};
    CChartKeyDataEditor editor(2, [&](int scenario) {
        return scenario == 0 ? std::vector<CChartKeyDataEditor::Chart>{cooling}
                             : std::vector<CChartKeyDataEditor::Chart>{cooling, late};
    });
    int shown = 0;
    std::vector<CString> messages;
    std::vector<size_t> drawn;
    CPPKeyDataPsychrometricChart::CSheetLink link;
    link.m_ShownScenario = [&] { return shown; };
    link.m_ProjectName = [] { return CString("Office"); };
    link.m_ScenarioName = [](int) { return CString("Peak cooling"); };
    link.m_Notify = [&](const CString& m) { messages.push_back(m); };
    link.m_Show = [&](CPsychrometricChart& chart) { drawn.push_back(chart.GetPoints().size()); };
    CPPKeyDataPsychrometricChart page(editor, link);

    auto* combo = page.findChild<QComboBox*>("8264");
    auto* list = page.findChild<QTreeWidget*>("5309");
    auto* display = page.findChild<QPushButton*>("8262");
    auto* label = page.findChild<QLineEdit*>("8301");
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ("1: MA, SA", combo->currentText());
    ASSERT_EQ(2, list->topLevelItemCount());
    EXPECT_EQ("SA", list->topLevelItem(1)->text(0));
    EXPECT_TRUE(display->isEnabled());
    EXPECT_FALSE(label->isEnabled());

    list->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(label->isEnabled());
    EXPECT_EQ("SA", label->text());
    label->setText("SUP");
    emit label->textEdited("SUP");
    EXPECT_EQ("SUP", list->topLevelItem(1)->text(0));
    EXPECT_EQ("1: MA, SUP", editor.GetChartText(0, 0));
    display->click();
    EXPECT_EQ(std::vector<size_t>{3}, drawn);  // mixed air, supply, the line closing at mixed air
    EXPECT_TRUE(messages.empty());

    shown = 1;
    page.Refresh();
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_EQ(0, list->topLevelItemCount());
    EXPECT_FALSE(display->isEnabled());
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(2, list->topLevelItemCount());
    display->click();
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(CString("Missing outside air."), messages[0]);
    EXPECT_EQ(2u, drawn.size());  // what could be drawn is still shown
}

constexpr WORD kFields[] = {2, 10, 11, 0xFFFF};

class FieldComponent : public CComponent {
public:
    FieldComponent() { SetObjectType(0x1012); }
    const WORD* GetAnnotationFields() override { return kFields; }
};

TEST_F(SharedPagesUi, HiddenFieldsOverrideStartsFromTheProjectAndWritesOnlyWhatWasSet)
{
    int document = 0;
    CProject project(&document);
    auto* a = new FieldComponent;
    auto* b = new FieldComponent;
    project.AddComponent(a);
    project.AddComponent(b);
    project.SetAnnotationTypeHidden(GetComponentKindOfClass(0x1012, 0), 10, true);
    b->SetOwnHiddenFields(TRUE);
    b->SetAnnotationFieldHidden(11, TRUE);

    FieldComponent working;
    working.SetProject(&project);
    working.SetObjectType(0x1012);
    int changes = 0;
    CPPAnnotationsHidden::CSheetLink link;
    link.m_Working = [&]() -> CComponent& { return working; };
    link.m_Edited = [&] { return std::vector<CComponent*>{a, b}; };
    link.m_Changed = [&] { ++changes; };
    CPPAnnotationsHidden page(link);
    auto* override = page.findChild<QCheckBox*>("8001");
    auto* list = page.findChild<QListWidget*>("5309");
    EXPECT_EQ(Qt::PartiallyChecked, override->checkState());
    EXPECT_FALSE(list->isEnabled());
    ASSERT_EQ(3, list->count());

    override->click();  // from mixed to on: the project's choice for the kind to start from
    EXPECT_EQ(Qt::Checked, override->checkState());
    EXPECT_TRUE(list->isEnabled());
    EXPECT_TRUE(working.IsAnnotationFieldHidden(10));
    // Field 2 hidden by the user; the others left as each component has them.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == 2)
            list->item(i)->setCheckState(Qt::Checked);
    EXPECT_GE(changes, 2);

    for (CComponent* c : {static_cast<CComponent*>(a), static_cast<CComponent*>(b)})
        page.WriteBack(*c);
    EXPECT_TRUE(a->HasOwnHiddenFields());
    EXPECT_TRUE(a->IsAnnotationFieldHidden(2));
    EXPECT_TRUE(b->IsAnnotationFieldHidden(2));
    EXPECT_TRUE(b->IsAnnotationFieldHidden(11));   // its own, not touched
    EXPECT_FALSE(a->IsAnnotationFieldHidden(11));
    working.SetProject(nullptr);
}

}  // namespace
