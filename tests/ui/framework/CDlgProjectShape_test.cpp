// "Project Shape Properties", offscreen: changes reach the shapes at once
// and undo, the width arrows and their floor, and a group whose members
// differ.
#include "ui/framework/CDlgProjectShape.h"

#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "model/shapes/CProjectShapeGroup.h"
#include "model/shapes/CProjectShapeRect.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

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

class ProjectShapeDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ResetOrvaneGlobals();
        p = std::make_unique<CProject>(&m_document);
    }
    CProjectShapeRect* Rect(double width, COLORREF fill)
    {
        auto* r = new CProjectShapeRect(p.get(), TRUE, RGB(0, 0, 0), width, TRUE, fill, CPointD(1, 1));
        m_owned.emplace_back(r);
        return r;
    }
    int m_document = 0;
    std::unique_ptr<CProject> p;
    std::vector<std::unique_ptr<CProjectShape>> m_owned;
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_Scope{&m_Prompt};
};

TEST_F(ProjectShapeDialog, WidthArrowsStepByAHundredthAndStopAtIt)
{
    struct Case { double start; bool up; double expected; } cases[] = {
        {0.02, true, 0.03}, {0.02, false, 0.01}, {0.01, false, 0.01},
    };
    for (const Case& c : cases) {
        CProjectShapeRect* r = Rect(c.start, RGB(255, 255, 0));
        CDlgProjectShape dlg(p.get(), {r});
        dlg.show();
        dlg.OnSpin(c.up);
        EXPECT_NEAR(c.expected, r->m_LineWidth, 1e-12) << c.start << (c.up ? " up" : " down");
        EXPECT_FALSE(dlg.Control<QLineEdit>(CShapeEditor::IdWidth)->text().isEmpty());
    }
}

TEST_F(ProjectShapeDialog, ColourReachesTheShapeBeforeOkAndUndoes)
{
    CProjectShapeRect* r = Rect(0.01, RGB(255, 255, 0));
    {
        p->StartNewUndoLevel();
        CDlgProjectShape dlg(p.get(), {r});
        dlg.show();
        dlg.OnColorChosen(CShapeEditor::IdLineColor, RGB(0, 0, 255));
        EXPECT_EQ(RGB(0, 0, 255), r->m_LineColor);
        dlg.reject();  // Cancel keeps what was applied
    }
    EXPECT_EQ(RGB(0, 0, 255), r->m_LineColor);
    p->Undo();
    EXPECT_EQ(RGB(0, 0, 0), r->m_LineColor);
}

TEST_F(ProjectShapeDialog, GroupWithDifferentFillsShowsTheFillMixedAndRefusesDefaults)
{
    CProjectShapeArray members;
    members.Add(Rect(0.01, RGB(255, 0, 0)));
    members.Add(Rect(0.01, RGB(0, 255, 0)));
    CProjectShapeGroup group(p.get(), members);
    int defaultsSet = 0;
    CDlgProjectShape dlg(p.get(), {&group}, [&](const CShapeEditor::CValues&) { ++defaultsSet; });
    dlg.show();
    EXPECT_TRUE(dlg.GetEditor().IsMultiple());
    EXPECT_TRUE(dlg.GetEditor().IsControlMixed(-1, CShapeEditor::IdFillColor, 0));
    EXPECT_TRUE(dlg.Control<QPushButton>(CShapeEditor::IdFillColor)->text().isEmpty());
    EXPECT_FALSE(dlg.Control<QPushButton>(CDlgProjectShape::IdSetDefaults)->isEnabled());

    // One fill colour for all: both members take it and defaults may be set.
    dlg.OnColorChosen(CShapeEditor::IdFillColor, RGB(1, 2, 3));
    CObArray leaves;
    group.CollectShapes(leaves);
    ASSERT_EQ(2, leaves.GetSize());
    for (INT_PTR i = 0; i < leaves.GetSize(); ++i)
        EXPECT_EQ(RGB(1, 2, 3), static_cast<CProjectShape*>(leaves.GetAt(i))->m_FillColor);
    EXPECT_TRUE(dlg.Control<QPushButton>(CDlgProjectShape::IdSetDefaults)->isEnabled());
    dlg.Control<QPushButton>(CDlgProjectShape::IdSetDefaults)->click();
    EXPECT_EQ(1, defaultsSet);
}

}  // namespace
