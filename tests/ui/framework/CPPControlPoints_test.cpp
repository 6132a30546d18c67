// The control points page, offscreen: Add over two objects, a check box
// that springs back on a page that may not change anything, and the page
// placed in a sheet refreshed when shown.
#include "ui/framework/CPPControlPoints.h"

#include "model/component/CComponent.h"
#include "model/globals/COrvaneGlobals.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <QApplication>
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

constexpr CControlPointTemplate kTemplates[] = {{1, 0, 0, 31}, {0, 0, 0, -1}};

class PointOwner : public CComponent {
public:
    explicit PointOwner(const char* id)
    {
        SetIdentification(id);
        GetControlPoints().CreateFromTable(kTemplates);
    }
    ~PointOwner() override { GetControlPoints().DeleteAll(); }
    void GetControlPointTemplates(CMyArray<const CControlPointTemplate*>& t) override { t.Add(kTemplates); }
};

class ControlPointsPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ResetOrvaneGlobals();
        m_Editor.Compare(&m_Working, {&a, &b});
    }
    CPPControlPoints::CSheetLink Link()
    {
        CPPControlPoints::CSheetLink link;
        link.m_Working = [this] { return &m_Working; };
        link.m_Edited = [this] { return std::vector<CEquipment*>{&a, &b}; };
        link.m_Editable = [this] { return m_bEditable; };
        link.m_Changed = [this] { ++m_nChanges; };
        return link;
    }
    PointOwner a{"P-1"}, b{"P-2"}, m_Working{"P-1"};
    CControlPointsEditor m_Editor{false};
    bool m_bEditable = true;
    int m_nChanges = 0;
};

TEST_F(ControlPointsPage, AddMakesOnePointPerObjectAndSelectsThem)
{
    CPPControlPoints page(m_Editor, Link());
    page.Refresh();
    auto* list = page.findChild<QTreeWidget*>("5309");
    ASSERT_EQ(2, list->topLevelItemCount());
    EXPECT_EQ(6, list->columnCount());  // with the identification of each point's object
    page.findChild<QPushButton*>("6814")->click();
    EXPECT_EQ(4, list->topLevelItemCount());
    EXPECT_EQ(2u, m_Editor.GetSelected().size());
    EXPECT_EQ(1, m_nChanges);
    EXPECT_TRUE(page.findChild<QPushButton*>("5464")->isEnabled());
    page.findChild<QPushButton*>("5464")->click();
    EXPECT_EQ(2, list->topLevelItemCount());
}

TEST_F(ControlPointsPage, RowCheckBoxSpringsBackWhenNothingMayChange)
{
    m_bEditable = false;
    CPPControlPoints page(m_Editor, Link());
    page.Refresh();
    auto* list = page.findChild<QTreeWidget*>("5309");
    QTreeWidgetItem* item = list->topLevelItem(0);
    ASSERT_EQ(Qt::Checked, item->checkState(0));
    item->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Qt::Checked, list->topLevelItem(0)->checkState(0));
    for (const auto& row : m_Editor.GetRows())
        EXPECT_TRUE(row->m_pPoint->IsIncluded());
    EXPECT_EQ(0, m_nChanges);
    EXPECT_FALSE(page.findChild<QPushButton*>("6814")->isEnabled());
}

}  // namespace
