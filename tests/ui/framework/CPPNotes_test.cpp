// The notes page, offscreen: rows of two objects' notes, a mixed text that
// typing replaces in both, the document check list and Open.
#include "ui/framework/CPPNotes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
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

TEST(CPPNotes, TwoObjectsNotesEditedTogether)
{
    App();
    CNoteArray pump, valve;
    pump.Add(new CNote("Check seal", 0x1));
    valve.Add(new CNote("Tag valve", 0x9));
    CPPNotes page(true);
    page.GetEditor().LoadObjects({{"P-1", 0x33F, &pump}, {"V-1", 0x9, &valve}});
    page.Refill();
    page.show();
    auto* list = page.findChild<QTreeWidget*>("5344");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->columnCount(), 4);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Check seal");
    EXPECT_EQ(list->topLevelItem(0)->text(3), "P-1");
    EXPECT_FALSE(page.findChild<QPushButton*>("5453")->isEnabled());

    list->selectAll();
    auto* text = page.findChild<QPlainTextEdit*>("5310");
    EXPECT_TRUE(text->toPlainText().isEmpty());  // the texts differ
    EXPECT_TRUE(page.findChild<QPushButton*>("5453")->isEnabled());
    text->setPlainText("Coordinate");
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Coordinate");
    EXPECT_EQ(list->topLevelItem(1)->text(0), "Coordinate");

    // The bill of materials: both notes may name it; one has it.
    auto* checks = page.findChild<QListWidget*>("6443");
    QListWidgetItem* bill = nullptr;
    for (int i = 0; i < checks->count(); ++i)
        if (checks->item(i)->text() == "Bill of Materials")
            bill = checks->item(i);
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->checkState(), Qt::PartiallyChecked);
    bill->setCheckState(Qt::Checked);
    CNoteArray pumpOut;
    page.GetEditor().WriteBack(0, pumpOut);
    ASSERT_EQ(pumpOut.GetSize(), 1);
    EXPECT_EQ(pumpOut[0]->GetDocumentFlags(), DWORD(0x9));
    EXPECT_EQ(pumpOut[0]->GetText(), "Coordinate");
    pumpOut.DeleteAll();
    pump.DeleteAll();
    valve.DeleteAll();
}

TEST(CPPNotes, OpenWithOneLinkAndCreateSelectsTheNewNotes)
{
    App();
    CNoteArray notes;
    CNote* note = new CNote("Manual", 0x1);
    note->SetLinkedFile("/docs/manual.pdf");
    notes.Add(note);
    CPPNotes page(true);
    CString opened;
    page.m_OpenLink = [&](const CString& link) { opened = link; };
    page.GetEditor().LoadProject(notes, 0x3FF);
    page.Refill();
    page.show();
    EXPECT_FALSE(page.findChild<QPushButton*>("5455")->isEnabled());
    page.SelectRows({0});
    EXPECT_TRUE(page.findChild<QPushButton*>("5455")->isEnabled());
    emit page.findChild<QTreeWidget*>("5344")->itemDoubleClicked(nullptr, 0);
    EXPECT_EQ(opened, "/docs/manual.pdf");

    page.OnCreate();
    EXPECT_EQ(notes.GetSize(), 2);
    EXPECT_EQ(page.GetEditor().GetSelection(), std::vector<int>{1});
    EXPECT_EQ(page.findChild<QTreeWidget*>("5344")->topLevelItem(0)->text(0), "NEEDS TEXT");  // empty text sorts first
    notes.DeleteAll();
}

}  // namespace
