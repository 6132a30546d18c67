// The view base and the percentage dialogs, offscreen: scroll bars that follow
// a drawing smaller than the window, the wheel and the arrow keys, the zoom
// menu's marks, and the range checks of the custom zoom and scale.
#include "ui/framework/CCommonView.h"

#include "platform/Prompt.h"
#include "ui/framework/CDlgViewZoom.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>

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

class DrawingView : public CCommonView {
public:
    CSize GetTotalSize() override { return CSize(LONG(m_w * GetZoom()), LONG(m_h * GetZoom())); }
    int m_w = 400;
    int m_h = 3000;
};

TEST(CCommonView, ScrollBarsFollowTheDrawing)
{
    App();
    DrawingView v;
    v.resize(1000, 600);
    v.show();
    v.SetActive(true);
    v.UpdateScrollBars(false);
    const int cw = v.viewport()->width();
    QScrollBar* h = v.horizontalScrollBar();
    EXPECT_EQ(h->minimum(), -cw);
    EXPECT_EQ(h->maximum(), -400);
    EXPECT_EQ(h->value(), -400);  // scroll x 0, less the drawing's width
    h->setValue(-cw);             // dragged to the far left
    EXPECT_EQ(v.GetScrollPosition().x, 400 - cw);

    QScrollBar* vert = v.verticalScrollBar();
    EXPECT_EQ(vert->minimum(), 0);
    EXPECT_EQ(vert->maximum(), 3000 - v.viewport()->height());
    vert->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(v.GetScrollPosition().y, v.viewport()->height() / 2);
    EXPECT_EQ(vert->value(), v.viewport()->height() / 2);

    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&v, &down);
    EXPECT_EQ(v.GetScrollPosition().y, v.viewport()->height() / 2 + v.viewport()->height() / 10);
}

TEST(CCommonView, WheelZoomsAndTheMenuMarksThePreset)
{
    App();
    DrawingView v;
    v.resize(800, 600);
    v.show();
    v.SetActive(true);
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(v.viewport(), &wheel);
    EXPECT_DOUBLE_EQ(v.GetZoom(), 1.2);

    QMenu menu;
    v.FillZoomMenu(&menu);
    v.OnZoom(ZoomCmd200);
    emit menu.aboutToShow();
    for (QAction* a : menu.actions()) {
        if (a->isSeparator())
            continue;
        const UINT id = a->data().toUInt();
        EXPECT_EQ(a->isChecked(), id == ZoomCmd200) << id;
    }
    EXPECT_EQ(CCommonView::GetActiveCommonView(), &v);
}

// Types text into an edit as the user would, so the exchange reads it.
void Type(CDlgCommon& dlg, int id, const char* text)
{
    auto* edit = dlg.Control<QLineEdit>(id);
    ASSERT_NE(edit, nullptr);
    edit->setText(text);
    edit->setModified(true);
}

TEST(CDlgViewZoom, RefusesAPercentOutsideTheLimits)
{
    App();
    struct Case { const char* text; double lower, upper; bool accepted; const char* message; } cases[] = {
        {"10", 0.1, 10.0, true, nullptr},
        {"1000", 0.1, 10.0, true, nullptr},
        {"9.9", 0.1, 10.0, false, "Enter a number between 10 and 1000."},
        {"1001", 0.1, 10.0, false, "Enter a number between 10 and 1000."},
        {"50", 1.0, 4.0, false, "Enter a number between 100 and 400."},
    };
    for (const Case& c : cases) {
        CScriptedPrompt prompt;
        CPromptServiceScope scope{&prompt};
        CDlgViewZoom dlg;
        dlg.m_dZoom = 1.0;
        dlg.m_dLowerLimit = c.lower;
        dlg.m_dUpperLimit = c.upper;
        dlg.show();
        EXPECT_EQ(dlg.Control<QLineEdit>(CDlgViewZoom::EditId)->text(), "100%") << c.text;
        Type(dlg, CDlgViewZoom::EditId, c.text);
        dlg.accept();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted) << c.text;
        if (c.message) {
            ASSERT_EQ(prompt.Texts().size(), 1u) << c.text;
            EXPECT_EQ(prompt.Texts()[0], c.message);
        } else {
            EXPECT_TRUE(prompt.Texts().empty()) << c.text;
            EXPECT_NEAR(dlg.m_dZoom, atof(c.text) / 100.0, 1e-12);
        }
    }
}

TEST(CDlgSchematicScaling, RangeIsTenToOneThousandPercent)
{
    App();
    CScriptedPrompt prompt;
    CPromptServiceScope scope{&prompt};
    CDlgSchematicScaling dlg(nullptr);
    dlg.m_dScale = 1.5;
    dlg.show();
    Type(dlg, CDlgSchematicScaling::EditId, "5");
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dlg.m_dScale, 0.05);  // the caller reads it after OK only
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0], "Enter a number between 10 and 1000.");
}

}  // namespace
