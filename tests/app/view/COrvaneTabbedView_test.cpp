#include "tests/app/AppTestSupport.h"
#include "tests/app/view/ViewTestSupport.h"

#include "app/view/COrvaneTabbedView.h"
#include "app/view/COrvaneViewWidget.h"

using namespace viewtest;

namespace {

class TabbedViewTest : public ViewTest {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ViewTest::SetUp();
    }
    void SetScenarios(std::initializer_list<std::pair<const char*, BYTE>> list)
    {
        CScenarioArray edited;
        for (const auto& [name, kind] : list)
            edited.Add(new CScenario(name, kind));
        m_pProject->ApplyScenarioList(edited);
        edited.DeleteAll();
    }
};

}  // namespace

TEST_F(TabbedViewTest, TabsFollowTheScenarios)
{
    COrvaneTabbedView tabs(&m_Document);
    ASSERT_EQ(tabs.GetTabCount(), 2 + m_pProject->GetScenarioCount());
    EXPECT_EQ(tabs.GetTabText(0), "Scenario Manager");
    EXPECT_EQ(tabs.GetTabText(1), "Overview");
    EXPECT_EQ(tabs.GetActiveTab(), 1);

    SetScenarios({{"Winter", CScenario::Kind_WinterHeating}, {"Summer", CScenario::Kind_SummerCooling}});
    tabs.UpdateTabs();
    ASSERT_EQ(tabs.GetTabCount(), 4);
    EXPECT_EQ(tabs.GetTabText(2), "Winter");
    EXPECT_EQ(tabs.GetTabColour(2), COrvaneTabbedView::kHeatingColour);
    EXPECT_EQ(tabs.GetTabColour(3), COrvaneTabbedView::kCoolingColour);
    EXPECT_EQ(tabs.GetTabColour(1), COrvaneTabbedView::kActiveColour);

    SetScenarios({{"Summer", CScenario::Kind_SummerCooling}});
    tabs.UpdateTabs();
    ASSERT_EQ(tabs.GetTabCount(), 3);
    EXPECT_EQ(tabs.GetTabText(2), "Summer");
}

TEST_F(TabbedViewTest, ScenarioTabShowsThatScenario)
{
    SetScenarios({{"Winter", CScenario::Kind_WinterHeating}, {"Summer", CScenario::Kind_SummerCooling}});
    COrvaneTabbedView tabs(&m_Document);
    tabs.ActivateTab(3);
    EXPECT_EQ(m_pProject->m_nCurrentScenario, 1);
    EXPECT_EQ(m_pProject->m_bShowScenarioValues, 1);
    EXPECT_EQ(tabs.GetTabColour(3), COrvaneTabbedView::kActiveColour);
    EXPECT_EQ(tabs.GetTabTextColour(3), RGB(0, 0, 255));
    EXPECT_TRUE(tabs.GetViewWidget(3)->GetView().IsActive());
    EXPECT_FALSE(tabs.GetViewWidget(1)->GetView().IsActive());

    UINT sent = 0;
    tabs.m_CommandSink = [&](UINT id) { sent = id; };
    tabs.ActivateTab(0);
    EXPECT_EQ(tabs.GetActiveTab(), 1);
    EXPECT_EQ(sent, COrvaneTabbedView::ID_SCENARIO_MANAGER);
    EXPECT_EQ(m_pProject->m_bShowScenarioValues, 0);
}
