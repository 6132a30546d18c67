// A page with per-scenario values, offscreen: the scenario combo lists the
// project's scenarios, the per-scenario edit is tinted by the kind of the
// shown scenario, and choosing in the combo or F6 shows another scenario.
#include "ui/framework/CPSTreeSheet.h"

#include "model/display/CProjectServices.h"
#include "model/values/CScenario.h"
#include "platform/Prompt.h"
#include "ui/framework/CPPFieldPage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <array>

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

struct CoilRecord {
    double m_dCapacity = 0.0;  // Btu/h
    bool operator==(const CoilRecord&) const = default;
};

struct TestCoil {
    std::array<CoilRecord, 2> m_Records;
    CString m_strTag;
    bool operator==(const TestCoil&) const = default;
};

class TwoScenarios : public CProjectServices {
public:
    int GetScenarioCount() const override { return 2; }
    CScenario* GetScenario(int i) const override
    {
        return i >= 0 && i < 2 ? const_cast<CScenario*>(&m_Scenarios[size_t(i)]) : nullptr;
    }
    std::array<CScenario, 2> m_Scenarios{CScenario("Winter", CScenario::Kind_WinterHeating),
                                         CScenario("Summer", CScenario::Kind_SummerCooling)};
};

enum : int { IdCapacity = 1201, IdTag = 1202 };

QColor Tint(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

TEST(CPPFieldPage, ScenarioComboAndTints)
{
    App();
    CScriptedPrompt prompt;
    CPromptServiceScope scope{&prompt};
    TwoScenarios project;
    TestCoil coil;
    coil.m_Records[0].m_dCapacity = 10000;
    coil.m_Records[1].m_dCapacity = 20000;
    CPageDescriptor<TestCoil> page;
    page.m_pszCaption = "Capacity";
    page.m_Fields = {ScenarioDoubleField<TestCoil>(IdCapacity, "Capacity:", 0, &TestCoil::m_Records,
                                                   &CoilRecord::m_dCapacity),
                     TextField<TestCoil>(IdTag, "Tag:", &TestCoil::m_strTag)};
    CEditSession<TestCoil> session("Coil", {&coil}, {page}, nullptr, &project, 2);
    CEditSessionHost<TestCoil> host(session);
    CPSTreeSheet sheet(host);
    sheet.show();
    CPPFieldPage* p = sheet.GetPage(0);
    auto* combo = p->findChild<QComboBox*>("8481");
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "Summer");
    EXPECT_EQ(combo->currentIndex(), 0);
    auto* capacity = p->findChild<QLineEdit*>("1201");
    auto* tag = p->findChild<QLineEdit*>("1202");
    EXPECT_EQ(capacity->palette().color(QPalette::Base), Tint(RGB(255, 233, 233)));
    EXPECT_NE(tag->palette().color(QPalette::Base), Tint(RGB(255, 233, 233)));
    EXPECT_TRUE(capacity->text().startsWith("10"));

    emit combo->activated(1);
    EXPECT_EQ(session.GetShownScenario(), 1);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(capacity->palette().color(QPalette::Base), Tint(RGB(233, 233, 255)));
    EXPECT_TRUE(capacity->text().startsWith("20"));

    sheet.ShowNextScenario(+1);  // F6 wraps
    EXPECT_EQ(session.GetShownScenario(), 0);
}

}  // namespace
