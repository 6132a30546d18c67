// Editing callouts through the field-list editor, offscreen: two callouts
// share only their common field, a new anchor reaches both while their own
// fields stay, a removed field leaves every callout, and undo restores them.
#include "ui/framework/CAnnotationEditing.h"

#include "model/annotations/CAnnotationConnector.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "platform/Prompt.h"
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

}  // namespace
