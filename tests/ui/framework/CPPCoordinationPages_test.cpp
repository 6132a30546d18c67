// The coordination pages, offscreen: the document boxes of a kind with the
// packaged-schedule rule, and a labour rate typed over three selected cost
// lines of two objects.
#include "ui/framework/CPPCoordinationPages.h"

#include "model/component/CComponent.h"
#include "model/globals/COrvaneGlobals.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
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

class CostOwner : public CComponent {
public:
    CostOwner(const char* id, std::vector<double> materials)
    {
        SetIdentification(id);
        for (double m : materials) {
            auto* line = new CCostData(3);
            line->m_dMaterialCost = m;
            line->CalcTotals();
            GetCostDataArray().Add(line);
        }
    }
    ~CostOwner() override { GetCostDataArray().DeleteAll(); }
};

class CoordinationPagesUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ResetOrvaneGlobals();
    }
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_Scope{&m_Prompt};
};

TEST_F(CoordinationPagesUi, PackagedScheduleFollowsTheEquipmentScheduleBox)
{
    DWORD working = 0;
    int changes = 0;
    CPPCoordination::CSheetLink link;
    link.m_WorkingFlags = [&]() -> DWORD& { return working; };
    link.m_Documents = [] { return DWORD(0x1 | 0x4); };
    link.m_Changed = [&] { ++changes; };
    CPPCoordination page(link);
    auto box = [&](DWORD bit) {
        const int i = page.GetEditor().GetEntries().FindFlag(bit);
        return page.findChild<QCheckBox*>(QString::number(CCoordinationFlagsEditor::BoxIds[i]));
    };
    EXPECT_EQ("Equipment Schedule", box(0x1)->text());
    EXPECT_FALSE(box(0x4)->isEnabled());
    EXPECT_TRUE(page.findChild<QCheckBox*>(QString::number(CCoordinationFlagsEditor::BoxIds[2]))->isHidden());
    box(0x1)->click();
    EXPECT_EQ(0x1u, working);
    EXPECT_EQ(1, changes);
    EXPECT_TRUE(box(0x4)->isEnabled());
}

TEST_F(CoordinationPagesUi, LaborRateTypedOverThreeLinesKeepsTheirMaterialCosts)
{
    CostOwner a("P-1", {10, 20}), b("P-2", {30});
    CMyPtrArray<CCostData> workingLines;
    CAdditionalCostEditor editor;
    editor.LoadObjects(workingLines, {&a, &b});
    CPPCoordinationCostAdditional::CSheetLink link;
    link.m_Edited = [&] { return std::vector<CEquipment*>{&a, &b}; };
    CPPCoordinationCostAdditional page(editor, link);
    page.Refresh();
    auto* list = page.findChild<QTreeWidget*>("5309");
    ASSERT_EQ(3, list->topLevelItemCount());
    EXPECT_EQ(3, list->columnCount());
    page.SelectEntries(editor.GetEntries());
    auto* material = page.findChild<QLineEdit*>("6449");
    EXPECT_TRUE(material->text().isEmpty());  // the lines differ
    auto* rate = page.findChild<QLineEdit*>("6444");
    rate->setText("50");
    rate->setModified(true);
    page.OnFieldEdited(6444);
    std::vector<double> materials;
    for (const auto& e : editor.GetEntries()) {
        EXPECT_NEAR(50.0, e->m_pLine->m_dLaborRate, 1e-9);
        materials.push_back(e->m_pLine->m_dMaterialCost);
    }
    EXPECT_EQ((std::vector<double>{10, 20, 30}), materials);
    EXPECT_TRUE(m_Prompt.Texts().empty());

    page.findChild<QPushButton*>("5464")->click();
    EXPECT_EQ(0, list->topLevelItemCount());
    EXPECT_FALSE(page.findChild<QPushButton*>("5464")->isEnabled());
    workingLines.DeleteAll();
}

}  // namespace
