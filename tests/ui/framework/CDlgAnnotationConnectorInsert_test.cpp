// The connector annotation insert dialog, offscreen: which fields it offers
// under the project's display flags, OK only with a field chosen, and the
// minimum segment length used only for several connectors.
#include "ui/framework/CDlgAnnotationConnectorInsert.h"

#include "model/annotations/AnnotationFieldNames.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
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

class FieldPipe : public CPipeHydronic {
public:
    explicit FieldPipe(const WORD* fields) : m_pFields(fields) {}
    const WORD* GetAnnotationFields() override { return m_pFields; }
    const WORD* m_pFields;
};

constexpr WORD FieldsA[] = {2, 10, 11, 0xFFFF};
constexpr WORD FieldsB[] = {11, 12, 0xFFFF};

class AnnotationInsert : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ResetOrvaneGlobals();
        p = std::make_unique<CProject>(&m_document);
    }
    static std::vector<int> Offered(CDlgCommon& dlg)
    {
        std::vector<int> codes;
        auto* list = dlg.Control<QListWidget>(CDlgAnnotationConnectorInsert::IdFields);
        for (int i = 0; i < list->count(); ++i)
            codes.push_back(list->item(i)->data(Qt::UserRole).toInt());
        return codes;
    }
    int m_document = 0;
    std::unique_ptr<CProject> p;
    FieldPipe a{FieldsA}, b{FieldsB};
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_Scope{&m_Prompt};
};

TEST_F(AnnotationInsert, OffersEachFieldOnceAsTheDisplayFlagsAllow)
{
    struct Case { DWORD flags; std::vector<int> codes; } cases[] = {
        {0x4 | 0x8, {2, 10, 11, 12}},
        {0x8, {10, 11, 12}},   // pipe names hidden: no identification
        {0x4, {2}},
    };
    for (const Case& c : cases) {
        p->m_dwAnnotationVisibility = c.flags;
        CDlgAnnotationConnectorInsert dlg(p.get(), {&a, &b});
        dlg.show();
        EXPECT_EQ(c.codes, Offered(dlg)) << c.flags;
    }
}

TEST_F(AnnotationInsert, NeedsAChosenFieldAndUsesTheMinimumOnlyForSeveralConnectors)
{
    p->m_dwAnnotationVisibility = 0x3FF;
    CDlgAnnotationConnectorInsert one(p.get(), {&a});
    one.show();
    EXPECT_FALSE(one.Control<QPushButton>(1)->isEnabled());
    EXPECT_FALSE(one.Control<QPushButton>(CDlgAnnotationConnectorInsert::IdDelete)->isEnabled());
    auto* list = one.Control<QListWidget>(CDlgAnnotationConnectorInsert::IdFields);
    list->item(2)->setSelected(true);
    list->item(0)->setSelected(true);
    EXPECT_EQ((std::vector<WORD>{2, 11}), one.GetChosenFields());
    EXPECT_TRUE(one.Control<QPushButton>(1)->isEnabled());
    EXPECT_EQ(0.0, one.GetMinimumSegmentToUse());

    CDlgAnnotationConnectorInsert two(p.get(), {&a, &b});
    two.show();
    EXPECT_EQ(0.5, two.GetMinimumSegmentToUse());
    two.Control<QListWidget>(CDlgAnnotationConnectorInsert::IdFields)->item(1)->setSelected(true);
    two.Control<QPushButton>(CDlgAnnotationConnectorInsert::IdDelete)->click();
    EXPECT_EQ(CDlgAnnotationConnectorInsert::IdDelete, two.result());
}

}  // namespace
