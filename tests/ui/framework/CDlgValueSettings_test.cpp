// The single-value setting dialogs, offscreen: their limits, a caller's
// out-of-range value refused at OK, and the rounding precision changed only
// by a successful OK.
#include "ui/framework/CDlgValueSettings.h"

#include "model/globals/COrvaneGlobals.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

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

void Enter(CDlgCommon& dlg, int id, const char* text)
{
    auto* edit = dlg.Control<QLineEdit>(id);
    edit->setText(text);
    edit->setModified(true);
}

class ValueSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ResetOrvaneGlobals();
    }
    void TearDown() override { ResetOrvaneGlobals(); }
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_Scope{&m_Prompt};
};

TEST_F(ValueSettings, LimitsOfWidthAndResize)
{
    struct Case { bool width; const char* text; const char* message; } cases[] = {
        {true, "0", nullptr},     {true, "10", nullptr},
        {true, "10.5", "Enter a number between 0 and 10."}, {true, "-1", "Enter a number between 0 and 10."},
        {false, "1", nullptr},    {false, "10000", nullptr},
        {false, "0.9", "Enter a number between 1 and 10000."}, {false, "10001", "Enter a number between 1 and 10000."},
    };
    for (const Case& c : cases) {
        m_Prompt.Clear();
        std::unique_ptr<CDlgCommon> dlg;
        if (c.width)
            dlg = std::make_unique<CDlgPenWidth>(nullptr);
        else
            dlg = std::make_unique<CDlgResize>(nullptr);
        dlg->show();
        Enter(*dlg, c.width ? int(CDlgPenWidth::IdWidth) : int(CDlgResize::IdScale), c.text);
        dlg->accept();
        EXPECT_EQ(dlg->result() == QDialog::Accepted, c.message == nullptr) << c.text;
        if (c.message) {
            ASSERT_EQ(m_Prompt.Texts().size(), 1u) << c.text;
            EXPECT_EQ(m_Prompt.Texts()[0], c.message);
        }
    }
}

TEST_F(ValueSettings, UntouchedOutOfRangeWidthIsRefused)
{
    CDlgPenWidth dlg(nullptr);
    dlg.m_dWidth = 12.0;
    dlg.show();
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(m_Prompt.Texts().size(), 1u);
    EXPECT_EQ(m_Prompt.Texts()[0], "Enter a number between 0 and 10.");

    CDlgResize resize(nullptr);
    resize.show();
    EXPECT_EQ(resize.Control<QLineEdit>(CDlgResize::IdScale)->text(), "100%");
}

TEST_F(ValueSettings, LengthTakesAnyNumberInFeet)
{
    CDlgPDFBackgroundLength dlg(nullptr);
    dlg.show();
    Enter(dlg, CDlgPDFBackgroundLength::IdLength, "25");
    dlg.accept();
    EXPECT_DOUBLE_EQ(dlg.m_dLength, 300.0);
    CDlgPDFBackgroundLength negative(nullptr);
    negative.show();
    Enter(negative, CDlgPDFBackgroundLength::IdLength, "-2");
    negative.accept();
    EXPECT_EQ(negative.result(), QDialog::Accepted);
}

TEST_F(ValueSettings, RoundingPrecisionChangesOnlyTheChosenOneOnOk)
{
    double* precision = OrvaneGlobals().m_ToolDialogs.m_dRoundingPrecision;
    {
        CDlgRoundingPrecision dlg(nullptr);
        dlg.m_bSecond = 1;
        dlg.show();
        EXPECT_TRUE(dlg.Control<QLineEdit>(CDlgRoundingPrecision::IdPrecision)->text().startsWith("0.1"));
        Enter(dlg, CDlgRoundingPrecision::IdPrecision, "0.25");
        dlg.reject();
    }
    EXPECT_DOUBLE_EQ(precision[1], 0.1);
    CDlgRoundingPrecision dlg(nullptr);
    dlg.m_bSecond = 1;
    dlg.show();
    Enter(dlg, CDlgRoundingPrecision::IdPrecision, "0.25");
    dlg.accept();
    EXPECT_DOUBLE_EQ(precision[1], 0.25);
    EXPECT_DOUBLE_EQ(precision[0], 0.005);
}

}  // namespace
