// Context help on dialog controls, offscreen: the owner's table reaches the
// controls, F1 asks about the focused control, Shift+F1 turns the next click
// into a question without pressing what was clicked, and a control without a
// topic shows nothing.
#include "ui/framework/CContextHelp.h"

#include "model/globals/COrvaneGlobals.h"
#include "ui/framework/CDlgCommon.h"
#include "ui/framework/CQtDataExchange.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

#include <vector>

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

constexpr CHelpEntry kTable[] = {{5567, 108001}, {1, 108003}};

class HelpDialog : public CDlgCommon {
public:
    HelpDialog() : CDlgCommon("Help", nullptr)
    {
        auto* form = new QFormLayout;
        GetMainLayout()->addLayout(form);
        m_pLength = AddEdit(form, 5567, "Length:");
        m_pOther = AddEdit(form, 5568, "Other:");
        m_pScenario = new QComboBox(this);
        m_pScenario->setObjectName(CQtDataExchange::ControlName(8481));
        form->addRow("Scenario:", m_pScenario);
        AddOkCancel();
    }
    std::span<const CHelpEntry> GetHelpTable() const override { return kTable; }
    QLineEdit* m_pLength;
    QLineEdit* m_pOther;
    QComboBox* m_pScenario;
};

QShortcut* ShortcutOf(QWidget& window, QKeySequence keys)
{
    for (QShortcut* s : window.findChildren<QShortcut*>())
        if (s->key() == keys)
            return s;
    return nullptr;
}

class ContextHelp : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        SetContextPopupShower([this](unsigned id, const QPoint&) { m_Shown.push_back(id); });
    }
    void TearDown() override { SetContextPopupShower({}); }
    std::vector<unsigned> m_Shown;
};

TEST_F(ContextHelp, ControlsCarryTheirTopicsAndTheScenarioComboItsOwn)
{
    HelpDialog dlg;
    dlg.show();
    struct Case {
        QWidget* control;
        unsigned topic;
    };
    const Case cases[] = {{dlg.m_pLength, 108001}, {dlg.Control<QPushButton>(1), 108003},
                          {dlg.m_pScenario, 3008}, {dlg.m_pOther, 0}, {dlg.Control<QPushButton>(2), 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.topic, GetHelpIdAt(c.control)) << c.control->objectName().toStdString();
        m_Shown.clear();
        EXPECT_EQ(c.topic != 0, ShowContextHelp(c.control, QPoint()));
        EXPECT_EQ(c.topic != 0 ? std::vector<unsigned>{c.topic} : std::vector<unsigned>{}, m_Shown);
    }
}

TEST_F(ContextHelp, F1AsksAboutTheFocusedControl)
{
    HelpDialog dlg;
    dlg.show();
    dlg.m_pLength->setFocus();
    QShortcut* f1 = ShortcutOf(dlg, QKeySequence(Qt::Key_F1));
    ASSERT_NE(nullptr, f1);
    // The focus is set on an offscreen window that may not be active: ask
    // the window which control it would give the focus.
    if (dlg.focusWidget() != dlg.m_pLength)
        GTEST_SKIP() << "no focus offscreen";
    emit f1->activated();
    EXPECT_EQ(std::vector<unsigned>{108001}, m_Shown);
}

TEST_F(ContextHelp, ShiftF1MakesTheNextClickAQuestion)
{
    HelpDialog dlg;
    dlg.show();
    QShortcut* ask = ShortcutOf(dlg, QKeySequence(Qt::SHIFT | Qt::Key_F1));
    ASSERT_NE(nullptr, ask);
    emit ask->activated();
    EXPECT_TRUE(IsInContextHelpMode(&dlg));
    QPushButton* ok = dlg.Control<QPushButton>(1);
    const QPointF at(ok->width() / 2.0, ok->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, ok->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ok, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, ok->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(ok, &release);
    EXPECT_EQ(std::vector<unsigned>{108003}, m_Shown);
    EXPECT_FALSE(IsInContextHelpMode(&dlg));
    EXPECT_TRUE(dlg.isVisible());  // the click did not press OK
    EXPECT_NE(QDialog::Accepted, dlg.result());

    // Escape gives up without a popup.
    emit ask->activated();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dlg.m_pLength, &escape);
    EXPECT_FALSE(IsInContextHelpMode(&dlg));
    EXPECT_EQ(1u, m_Shown.size());
}

}  // namespace
