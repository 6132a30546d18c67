// Editing callouts through the field-list editor and free text through the
// text editor, offscreen: two callouts share only their common field, a new
// anchor reaches both while their own fields stay, a removed field leaves
// every callout, the font switch and font reach only what the user set, an
// emptied text cannot be confirmed, and undo restores them.
#include "ui/framework/CAnnotationEditing.h"

#include "model/annotations/CAnnotationConnector.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "platform/Prompt.h"
#include "ui/framework/CDlgAnnotationFields.h"
#include "ui/framework/CDlgAnnotationText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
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

// A pipe whose callouts may show three fields.
class FieldPipe : public CPipeHydronic {
public:
    const WORD* GetAnnotationFields() override
    {
        static const WORD kFields[] = {10, 11, 12, 0xFFFF};
        return kFields;
    }
};

std::vector<WORD> Fields(const CAnnotationConnector& a)
{
    return std::vector<WORD>(a.m_Fields.GetData(), a.m_Fields.GetData() + a.m_Fields.GetSize());
}

class AnnotationEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ResetOrvaneGlobals();
        p = std::make_unique<CProject>(&m_document);
        first.m_pConnector = &pipe;
        second.m_pConnector = &pipe;
        for (WORD code : {WORD(10), WORD(11)})
            first.m_Fields.Add(code);
        for (WORD code : {WORD(11), WORD(12)})
            second.m_Fields.Add(code);
    }
    int m_document = 0;
    std::unique_ptr<CProject> p;
    FieldPipe pipe;
    CAnnotationConnector first, second;
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_Scope{&m_Prompt};
};

TEST_F(AnnotationEditing, NewAnchorReachesBothAndTheirOwnFieldsStay)
{
    const bool ok = EditAnnotationFields(p.get(), {&first, &second}, nullptr, [](CDlgAnnotationFields& dlg) {
        dlg.show();
        EXPECT_EQ(1, dlg.GetIncludedList()->count());  // only the field both show
        EXPECT_TRUE(dlg.GetLists().IsMixed());
        dlg.Control<QRadioButton>(CDlgAnnotationFields::AnchorIds[3])->click();
        dlg.Control<QPushButton>(1)->click();
        return dlg.result();
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(3, first.GetAlignment());
    EXPECT_EQ(3, second.GetAlignment());
    EXPECT_EQ((std::vector<WORD>{10, 11}), Fields(first));
    EXPECT_EQ((std::vector<WORD>{11, 12}), Fields(second));
    p->Undo();
    EXPECT_NE(3, first.GetAlignment());
}

TEST_F(AnnotationEditing, RemovedFieldLeavesEveryCalloutAndCancelChangesNothing)
{
    EXPECT_FALSE(EditAnnotationFields(p.get(), {&first, &second}, nullptr, [](CDlgAnnotationFields& dlg) {
        dlg.show();
        dlg.Control<QRadioButton>(CDlgAnnotationFields::AnchorIds[5])->click();
        dlg.reject();
        return dlg.result();
    }));
    EXPECT_EQ((std::vector<WORD>{10, 11}), Fields(first));

    const bool ok = EditAnnotationFields(p.get(), {&first}, nullptr, [](CDlgAnnotationFields& dlg) {
        dlg.show();
        dlg.GetIncludedList()->setCurrentRow(0);
        dlg.Control<QPushButton>(CDlgAnnotationFields::IdRemove)->click();
        dlg.Control<QPushButton>(1)->click();
        return dlg.result();
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ((std::vector<WORD>{11}), Fields(first));
}

TEST_F(AnnotationEditing, FontNeedsTheOverrideAndReachesEveryCallout)
{
    // The two callouts draw in different fonts of their own.
    COrvaneFont big("Liberation Sans", 14.0, true);
    first.SetOwnFontFlag(TRUE);
    second.SetOwnFontFlag(TRUE);
    second.SetOwnFont(big);
    COrvaneFont chosen("Liberation Serif", 9.0, false);
    chosen.SetColor(RGB(200, 0, 0));
    const bool ok = EditAnnotationFields(p.get(), {&first, &second}, nullptr, [&](CDlgAnnotationFields& dlg) {
        dlg.SetFontChooser([&](COrvaneFont& f) {
            f = chosen;
            return true;
        });
        dlg.show();
        auto* check = dlg.Control<QCheckBox>(CDlgAnnotationFields::IdOverrideFont);
        auto* font = dlg.Control<QPushButton>(CDlgAnnotationFields::IdFont);
        EXPECT_TRUE(check->isTristate());  // several callouts
        EXPECT_EQ(Qt::Checked, check->checkState());
        EXPECT_TRUE(font->isEnabled());
        check->click();  // off: no font to choose
        EXPECT_FALSE(font->isEnabled());
        check->setCheckState(Qt::PartiallyChecked);
        check->click();  // on again
        EXPECT_EQ(Qt::Checked, check->checkState());
        font->click();
        dlg.Control<QPushButton>(1)->click();
        return dlg.result();
    });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(first.GetOwnFont() == chosen);
    EXPECT_TRUE(second.GetOwnFont() == chosen);
    EXPECT_TRUE(first.HasOwnFont());
    EXPECT_EQ(0, first.GetAlignment());  // untouched
    p->Undo();
    EXPECT_TRUE(second.GetOwnFont() == big);
}

TEST_F(AnnotationEditing, MixedOverrideLeftUndecidedKeepsEachCalloutsSwitch)
{
    first.SetOwnFontFlag(TRUE);
    const bool ok = EditAnnotationFields(p.get(), {&first, &second}, nullptr, [](CDlgAnnotationFields& dlg) {
        dlg.show();
        auto* check = dlg.Control<QCheckBox>(CDlgAnnotationFields::IdOverrideFont);
        EXPECT_EQ(Qt::PartiallyChecked, check->checkState());
        EXPECT_FALSE(dlg.Control<QPushButton>(CDlgAnnotationFields::IdFont)->isEnabled());
        dlg.Control<QRadioButton>(CDlgAnnotationFields::AnchorIds[1])->click();
        dlg.Control<QPushButton>(1)->click();
        return dlg.result();
    });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(first.HasOwnFont());
    EXPECT_FALSE(second.HasOwnFont());
    EXPECT_EQ(1, second.GetAlignment());
}

class TextEditing : public AnnotationEditing {
protected:
    CAnnotationText one, two;
};

TEST_F(TextEditing, MixedTextStaysBlankAndUnchangedWhileANewAnchorIsWritten)
{
    one.m_Text = "Boiler room";
    two.m_Text = "Mechanical\nroom";
    const bool ok = EditAnnotationText(p.get(), {&one, &two, &first}, nullptr, [](CDlgAnnotationText& dlg) {
        dlg.show();
        EXPECT_TRUE(dlg.GetTextEdit()->toPlainText().isEmpty());
        EXPECT_TRUE(dlg.Control<QPushButton>(1)->isEnabled());
        dlg.Control<QRadioButton>(CDlgAnnotationText::AnchorIds[7])->click();
        dlg.Control<QPushButton>(1)->click();
        return dlg.result();
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(CString("Boiler room"), one.m_Text);
    EXPECT_EQ(CString("Mechanical\nroom"), two.m_Text);
    EXPECT_EQ(7, one.GetAlignment());
    EXPECT_EQ(7, two.GetAlignment());
    EXPECT_EQ(0, first.GetAlignment());  // not free text: not edited
}

TEST_F(TextEditing, EmptiedTextCannotBeConfirmedAndTypedTextIsWritten)
{
    one.m_Text = "Old";
    const bool ok = EditAnnotationText(p.get(), {&one}, nullptr, [](CDlgAnnotationText& dlg) {
        dlg.show();
        EXPECT_EQ("Old", dlg.GetTextEdit()->toPlainText());
        EXPECT_FALSE(dlg.Control<QCheckBox>(CDlgAnnotationText::IdOverrideFont)->isTristate());
        dlg.GetTextEdit()->clear();
        EXPECT_FALSE(dlg.Control<QPushButton>(1)->isEnabled());
        dlg.GetTextEdit()->setPlainText("Pump room\nLevel 2");
        EXPECT_TRUE(dlg.Control<QPushButton>(1)->isEnabled());
        dlg.Control<QPushButton>(1)->click();
        return dlg.result();
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(CString("Pump room\nLevel 2"), one.m_Text);
    p->Undo();
    EXPECT_EQ(CString("Old"), one.m_Text);
}

}  // namespace
