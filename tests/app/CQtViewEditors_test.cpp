// The dialogs behind the schematic view's editors, offscreen, answered as a
// user would: the managers hand back every entry's choice without writing
// it (the view writes with its own undo), and Cancel hands back nothing.
#include "app/CQtViewEditors.h"

#include "model/component/CComponent.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "tests/app/AppTestSupport.h"
#include "ui/framework/CDlgObjectList.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

class Listed : public CComponent {
public:
    explicit Listed(const char* id)
    {
        SetIdentification(id);
        SetSupportedDocuments(0x1);
        SetDocumentFlags(0x1);
    }
    CString GetTypeName() override { return "Pump"; }
};

// Runs action on the modal dialog once it is shown.
void WhenShown(std::function<void(CDlgObjectList&)> action)
{
    QTimer::singleShot(0, [action] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dlg = qobject_cast<CDlgObjectList*>(w); dlg && dlg->isVisible()) {
                action(*dlg);
                return;
            }
    });
}

class QtViewEditors : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetOrvaneGlobals();
        p = std::make_unique<CProject>(&m_document);
        a = new Listed("P-1");
        p->AddComponent(a);
    }
    int m_document = 0;
    std::unique_ptr<CProject> p;
    Listed* a = nullptr;
};

TEST_F(QtViewEditors, ShortcutsComeBackAsChoicesWithoutBeingWritten)
{
    CQtViewEditors editors;
    WhenShown([](CDlgObjectList& dlg) {
        dlg.SelectEntries({1});
        dlg.Control<QCheckBox>(CDlgObjectList::IdShortcut)->click();
        dlg.Control<QPushButton>(1)->click();
    });
    std::vector<CViewObjectChoice> result;
    ASSERT_TRUE(editors.ManageShortcuts(*p, result));
    ASSERT_EQ(2u, result.size());
    EXPECT_EQ(nullptr, result[0].m_pObject);  // the project
    EXPECT_EQ(0u, result[0].m_dwValue);
    EXPECT_EQ(a, result[1].m_pObject);
    EXPECT_EQ(1u, result[1].m_dwValue);
    EXPECT_FALSE(a->GetEquipmentFlags() & CEquipment::Flag_OpenProperties);
}

TEST_F(QtViewEditors, CancelledCoordinationGivesNothing)
{
    CQtViewEditors editors;
    WhenShown([](CDlgObjectList& dlg) { dlg.Control<QPushButton>(2)->click(); });
    std::vector<CViewObjectChoice> result;
    EXPECT_FALSE(editors.ManageCoordination(*p, result));
    EXPECT_TRUE(result.empty());
}

TEST_F(QtViewEditors, FindDialogAnswersWithTheCommandOfItsButton)
{
    CQtViewEditors editors;
    std::vector<CProjectDispObj*> selected;
    editors.m_SelectInView = [&](const std::vector<CProjectDispObj*>& objs) { selected = objs; };
    WhenShown([](CDlgObjectList& dlg) {
        dlg.SelectEntries({0});
        dlg.Control<QPushButton>(CDlgObjectList::IdDelete)->click();
    });
    EXPECT_EQ(CDlgObjectList::IdDelete, editors.RunFindDialog(32913, *p));
    ASSERT_EQ(1u, selected.size());
    EXPECT_EQ(a, selected[0]);
    WhenShown([](CDlgObjectList& dlg) { dlg.Control<QPushButton>(2)->click(); });
    EXPECT_EQ(2, editors.RunFindDialog(32913, *p));
}

}  // namespace

TEST(QtViewEditorFilters, ProgramFilterListsBecomeQtFilters)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||", "PDF Files (*.pdf);;All Files (*.*)"},
        {"Orvane Projects (*.orp)|*.orp|", "Orvane Projects (*.orp)"},
        {"", ""},
        {"Broken", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CQtViewEditors::ToQtFilter(c.in), c.out) << c.in;
}
