// The object list dialogs, offscreen, driven through their controls: the
// "Include:" filter, selections handed to the view, double clicks, the
// coordination check list, shortcuts, and the remembered position.
#include "ui/framework/CDlgObjectList.h"

#include "model/component/CComponent.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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

class Listed : public CComponent {
public:
    Listed(const char* type, const char* id, DWORD docs, DWORD flags) : m_type(type)
    {
        SetObjectType(7);
        SetIdentification(id);
        SetSupportedDocuments(docs);
        SetDocumentFlags(flags);
    }
    CString GetTypeName() override { return m_type; }
    BOOL EditProperties(CProjectDispObjArray*, CWnd*, DWORD) override
    {
        ++m_nEdits;
        return TRUE;
    }
    CString m_type;
    int m_nEdits = 0;
};

class ObjectListDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ResetOrvaneGlobals();
        p = std::make_unique<CProject>(&m_document);
        a = new Listed("Pump", "P-1", 0x1 | 0x8, 0x1 | 0x8);
        b = new Listed("Pump", "P-2", 0x1 | 0x8, 0x1);
        p->AddComponent(a);
        p->AddComponent(b);
    }
    void TearDown() override { ResetOrvaneGlobals(); }

    int m_document = 0;
    std::unique_ptr<CProject> p;
    Listed* a = nullptr;
    Listed* b = nullptr;
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_Scope{&m_Prompt};
};

TEST_F(ObjectListDialogs, FindEquipmentSelectsInTheViewAndEditsOnlyASingleRow)
{
    std::vector<CProjectDispObj*> inView;
    CDlgObjectList dlg(ObjectListKind::FindEquipment, *p, [&](const auto& objs) { inView = objs; });
    dlg.show();
    EXPECT_EQ(" All Equipment", dlg.Control<QComboBox>(CDlgObjectList::IdInclude)->currentText());
    EXPECT_EQ(2u, dlg.GetRows().size());
    EXPECT_FALSE(dlg.Control<QPushButton>(1)->isEnabled());

    dlg.SelectEntries({0, 1});
    EXPECT_EQ(2u, inView.size());
    EXPECT_TRUE(dlg.Control<QPushButton>(CDlgObjectList::IdEdit)->isEnabled());
    dlg.OnDoubleClicked();
    EXPECT_EQ(0, a->m_nEdits + b->m_nEdits);
    dlg.SelectEntries({1});
    dlg.OnDoubleClicked();
    EXPECT_EQ(1, b->m_nEdits);

    dlg.Control<QPushButton>(CDlgObjectList::IdDelete)->click();
    EXPECT_EQ(CDlgObjectList::IdDelete, dlg.result());
}

TEST_F(ObjectListDialogs, CoordinationCheckListEditsBothRowsAndOkWritesThem)
{
    CDlgObjectList dlg(ObjectListKind::ManageCoordination, *p);
    dlg.show();
    auto* include = dlg.Control<QComboBox>(CDlgObjectList::IdInclude);
    include->setCurrentIndex(include->findText("Project"));
    dlg.OnIncludeChanged();
    EXPECT_EQ((std::vector<int>{0}), dlg.GetRows());
    include->setCurrentIndex(include->findText(" All Equipment"));
    dlg.OnIncludeChanged();
    ASSERT_EQ(2u, dlg.GetRows().size());

    dlg.SelectEntries({1, 2});
    auto* checks = dlg.Control<QListWidget>(CDlgObjectList::IdChecks);
    ASSERT_EQ(2, checks->count());
    QListWidgetItem* bom = checks->findItems("Bill of Materials", Qt::MatchExactly).value(0);
    ASSERT_TRUE(bom);
    EXPECT_EQ(Qt::PartiallyChecked, bom->checkState());
    bom->setCheckState(Qt::Checked);  // the user clicks it through to checked
    EXPECT_EQ(Qt::Checked, checks->findItems("Bill of Materials", Qt::MatchExactly).value(0)->checkState());
    EXPECT_EQ(0x1u, b->GetDocumentFlags());  // nothing written before OK

    dlg.Control<QPushButton>(1)->click();
    EXPECT_EQ(QDialog::Accepted, dlg.result());
    EXPECT_EQ(0x9u, b->GetDocumentFlags());
}

TEST_F(ObjectListDialogs, CancelledCoordinationWritesNothing)
{
    CDlgObjectList dlg(ObjectListKind::ManageCoordination, *p);
    dlg.show();
    dlg.SelectEntries({1});
    auto* checks = dlg.Control<QListWidget>(CDlgObjectList::IdChecks);
    checks->findItems("Equipment Schedule", Qt::MatchExactly).value(0)->setCheckState(Qt::Unchecked);
    dlg.Control<QPushButton>(2)->click();
    EXPECT_EQ(0x9u, a->GetDocumentFlags());
}

TEST_F(ObjectListDialogs, ShortcutCheckIsThreeStateOverDifferingRows)
{
    b->SetEquipmentFlags(CEquipment::Flag_OpenProperties);
    CDlgObjectList dlg(ObjectListKind::ManageShortcuts, *p);
    dlg.show();
    auto* check = dlg.Control<QCheckBox>(CDlgObjectList::IdShortcut);
    EXPECT_FALSE(check->isEnabled());
    dlg.SelectEntries({1, 2});
    EXPECT_EQ(Qt::PartiallyChecked, check->checkState());
    check->click();  // on to checked
    dlg.Control<QPushButton>(1)->click();
    EXPECT_TRUE(a->GetEquipmentFlags() & CEquipment::Flag_OpenProperties);
    EXPECT_TRUE(b->GetEquipmentFlags() & CEquipment::Flag_OpenProperties);
}

TEST_F(ObjectListDialogs, ReopensWhereItWasClosedAndWithItsFilter)
{
    QPoint closedAt;
    {
        CDlgObjectList dlg(ObjectListKind::FindEquipment, *p);
        dlg.show();
        auto* include = dlg.Control<QComboBox>(CDlgObjectList::IdInclude);
        include->setCurrentIndex(include->findText("Pump"));
        dlg.OnIncludeChanged();
        dlg.move(40, 30);
        closedAt = dlg.pos();
        dlg.reject();
    }
    CDlgObjectList again(ObjectListKind::FindEquipment, *p);
    again.show();
    EXPECT_EQ(closedAt, again.pos());
    EXPECT_EQ("Pump", again.Control<QComboBox>(CDlgObjectList::IdInclude)->currentText());
}

}  // namespace
