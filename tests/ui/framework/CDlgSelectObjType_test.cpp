#include "ui/framework/CDlgSelectObjType.h"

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

TEST(CDlgSelectObjType, RowsSortedNothingPreselectedAndDoubleClickEdits)
{
    App();
    CDlgSelectObjType dlg({{"Pump", "P-1, P-2", 7}, {"Boiler", "B-1", 3}, {"Expansion Tank", "ET-1", 9}});
    dlg.show();
    QTreeWidget* list = dlg.GetList();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Boiler");
    EXPECT_EQ(list->topLevelItem(2)->text(0), "Pump");
    EXPECT_EQ(list->topLevelItem(2)->text(1), "P-1, P-2");
    EXPECT_EQ(dlg.GetSelected(), nullptr);
    EXPECT_FALSE(dlg.Control<QPushButton>(CDlgSelectObjType::IdEdit)->isEnabled());
    EXPECT_FALSE(dlg.Control<QPushButton>(CDlgSelectObjType::IdSelectOnly)->isEnabled());

    // Without a row the buttons do nothing even when reached.
    dlg.Control<QPushButton>(CDlgSelectObjType::IdSelectOnly)->click();
    EXPECT_TRUE(dlg.isVisible());

    list->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(dlg.Control<QPushButton>(CDlgSelectObjType::IdEdit)->isEnabled());
    emit list->itemDoubleClicked(list->topLevelItem(1), 0);
    EXPECT_EQ(dlg.result(), CDlgSelectObjType::IdEdit);
    ASSERT_NE(dlg.GetSelected(), nullptr);
    EXPECT_EQ(dlg.GetSelected()->m_nTag, 9);
}

TEST(CDlgSelectObjType, SelectOnlyEndsWithItsId)
{
    App();
    CDlgSelectObjType dlg({{"Valve", "V-1", 1}});
    dlg.show();
    dlg.SelectEntry(0);
    dlg.Control<QPushButton>(CDlgSelectObjType::IdSelectOnly)->click();
    EXPECT_EQ(dlg.result(), CDlgSelectObjType::IdSelectOnly);

    CDlgSelectObjType empty({});
    empty.show();
    EXPECT_FALSE(empty.Control<QPushButton>(CDlgSelectObjType::IdEdit)->isEnabled());
}

}  // namespace
