// The annotation field-list editor, offscreen: the common fields of two
// annotations, adding and ordering fields, a mixed anchor left unset until
// chosen, and OK only with a shown field.
#include "ui/framework/CDlgAnnotationFields.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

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

CString Name(WORD code)
{
    static const char* const names[] = {"Name", "Location", "Identification", "Flow"};
    return code < 4 ? names[code] : "?";
}

QStringList Texts(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

TEST(CDlgAnnotationFields, CommonFieldsOrderAndAnchor)
{
    App();
    CDlgAnnotationFields dlg(nullptr, Name);
    dlg.Load({{2, 3}, {3, 2, 1}}, {0, 1, 2, 3}, {4, 6});
    dlg.show();
    EXPECT_EQ(Texts(dlg.GetIncludedList()), QStringList({"Identification", "Flow"}));
    EXPECT_EQ(Texts(dlg.GetAvailableList()), QStringList({"Name", "Location"}));
    EXPECT_TRUE(dlg.GetLists().IsMixed());
    EXPECT_EQ(dlg.GetAnchor(), -1);
    for (int id : CDlgAnnotationFields::AnchorIds)
        EXPECT_FALSE(dlg.Control<QRadioButton>(id)->isChecked());
    EXPECT_FALSE(dlg.Control<QPushButton>(CDlgAnnotationFields::IdAdd)->isEnabled());

    dlg.GetAvailableList()->item(1)->setSelected(true);
    EXPECT_TRUE(dlg.Control<QPushButton>(CDlgAnnotationFields::IdAdd)->isEnabled());
    dlg.Control<QPushButton>(CDlgAnnotationFields::IdAdd)->click();
    EXPECT_EQ(Texts(dlg.GetIncludedList()), QStringList({"Identification", "Flow", "Location"}));
    EXPECT_TRUE(dlg.GetIncludedList()->item(2)->isSelected());
    dlg.Control<QPushButton>(CDlgAnnotationFields::IdMoveUp)->click();
    EXPECT_EQ(dlg.GetLists().GetIncluded(), (std::vector<WORD>{2, 1, 3}));
    EXPECT_TRUE(dlg.GetIncludedList()->item(1)->isSelected());

    dlg.Control<QRadioButton>(CDlgAnnotationFields::AnchorIds[2])->click();
    EXPECT_EQ(dlg.GetAnchor(), 2);
    EXPECT_TRUE(dlg.IsAnchorChanged());
}

TEST(CDlgAnnotationFields, OkNeedsAShownField)
{
    App();
    CDlgAnnotationFields dlg(nullptr, Name);
    dlg.Load({{0}}, {0, 1}, {0});
    dlg.show();
    EXPECT_TRUE(dlg.Control<QPushButton>(1)->isEnabled());
    EXPECT_TRUE(dlg.Control<QRadioButton>(CDlgAnnotationFields::AnchorIds[0])->isChecked());
    dlg.GetIncludedList()->item(0)->setSelected(true);
    dlg.Control<QPushButton>(CDlgAnnotationFields::IdRemove)->click();
    EXPECT_FALSE(dlg.Control<QPushButton>(1)->isEnabled());
}

}  // namespace
