// The chart key-data page and the hidden-annotations page without their
// windows: which chart a scenario shows, relabelling, and hidden fields
// following the project until the component overrides them.
#include "ui/framework/core/CSharedPageEditors.h"

#include "model/component/CComponent.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "model/project/ComponentKinds.h"
#include "model/units/DataExchange.h"

#include <gtest/gtest.h>

namespace {

CChartStatePoint Point(int kind, const char* label, double db, double w)
{
    CChartStatePoint p;
    p.m_nKind = kind;
    p.m_strLabel = label;
    p.m_dDryBulb = db;
    p.m_dHumidityRatio = w;
    return p;
}

TEST(ChartKeyDataEditor, OneChartIsShownAtOnceTwoWaitForAChoice)
{
    CChartKeyDataEditor::Chart oneChart{Point(0, "OA", 35, 20), Point(1, "MA", 60, 50), Point(7, "SA", 95, 80)};
    CChartKeyDataEditor page(2, [&](int scenario) {
        std::vector<CChartKeyDataEditor::Chart> charts{oneChart};
        if (scenario == 1)
            charts.push_back({Point(3, "RA", 75, 60)});
        return charts;
    });
    page.Rebuild();
    EXPECT_EQ(0, page.GetChosenChart(0));
    EXPECT_FALSE(page.IsEnabled(CChartKeyDataEditor::IdChart, 0));
    EXPECT_TRUE(page.IsEnabled(CChartKeyDataEditor::IdDisplay, 0));
    EXPECT_EQ("1: OA, MA, SA", page.GetChartText(0, 0));

    EXPECT_EQ(-1, page.GetChosenChart(1));
    EXPECT_TRUE(page.IsEnabled(CChartKeyDataEditor::IdChart, 1));
    EXPECT_FALSE(page.IsEnabled(CChartKeyDataEditor::IdDisplay, 1));
    EXPECT_EQ(nullptr, page.GetShownChart(1));
    page.ChooseChart(1, 1);
    ASSERT_TRUE(page.GetShownChart(1));
    EXPECT_EQ(1u, page.GetShownChart(1)->size());

    EXPECT_FALSE(page.IsEnabled(CChartKeyDataEditor::IdLabel, 0));
    page.SelectPoint(0, 2);
    page.SetLabel(0, "SUP");
    EXPECT_EQ("1: OA, MA, SUP", page.GetChartText(0, 0));

    CPsychrometricChartPlan plan;
    CChartAxes axes;
    EXPECT_TRUE(page.Plan(0, plan, axes));
    EXPECT_EQ(20.0, axes.m_dMinDryBulb);
    EXPECT_EQ(100.0, axes.m_dMaxDryBulb);
    EXPECT_EQ(140.0, axes.m_dMaxHumidityRatio);
    // Mixed air, back to outside air, on to supply, and the line closing at mixed air.
    EXPECT_EQ(4u, plan.GetPlot().size());
}

constexpr WORD kFields[] = {2, 10, 11, 0xFFFF};

class FieldComponent : public CComponent {
public:
    FieldComponent() { SetObjectType(0x1012); }
    const WORD* GetAnnotationFields() override { return kFields; }
};

class HiddenAnnotations : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetOrvaneGlobals();
        p = std::make_unique<CProject>(&m_document);
        a = new FieldComponent;
        b = new FieldComponent;
        p->AddComponent(a);
        p->AddComponent(b);
        kind = GetComponentKindOfClass(0x1012, 0);
    }
    int m_document = 0;
    std::unique_ptr<CProject> p;
    FieldComponent* a = nullptr;
    FieldComponent* b = nullptr;
    WORD kind = 0;
};

TEST_F(HiddenAnnotations, OverrideStartsFromWhatTheProjectHidesAndOffLeavesTheListUnused)
{
    p->SetAnnotationTypeHidden(kind, 10, true);
    ASSERT_TRUE(a->IsAnnotationFieldHidden(10));
    CHiddenAnnotationsEditor page;
    page.Compare(*a, {a});
    EXPECT_FALSE(page.IsListEnabled(true, *a));

    page.SetOverride(*a, true);
    EXPECT_TRUE(a->HasOwnHiddenFields());
    EXPECT_TRUE(page.IsListEnabled(true, *a));
    ASSERT_EQ(1, a->GetHiddenFields().GetSize());
    EXPECT_EQ(10, a->GetHiddenFields()[0]);

    // The component's own choice now differs from the project's.
    EXPECT_TRUE(page.ApplyChecks(*a, {{11, Check_Checked}}));
    p->SetAnnotationTypeHidden(kind, 10, false);
    EXPECT_TRUE(a->IsAnnotationFieldHidden(10));
    EXPECT_TRUE(a->IsAnnotationFieldHidden(11));

    page.SetOverride(*a, false);
    EXPECT_EQ(2, a->GetHiddenFields().GetSize());
    EXPECT_FALSE(a->IsAnnotationFieldHidden(11));
}

TEST_F(HiddenAnnotations, SeveralComponentsShowDifferencesAndTakeOnlyChangedFields)
{
    for (FieldComponent* c : {a, b})
        c->SetOwnHiddenFields(TRUE);
    a->SetAnnotationFieldHidden(2, TRUE);
    b->SetAnnotationFieldHidden(10, TRUE);
    FieldComponent working(*a);
    CHiddenAnnotationsEditor page;
    page.Compare(working, {a, b});
    auto items = page.GetItems(working);
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ(Check_Indeterminate, items[0].m_nState);
    EXPECT_EQ(Check_Indeterminate, items[1].m_nState);
    EXPECT_EQ(Check_Unchecked, items[2].m_nState);

    EXPECT_TRUE(page.ApplyChecks(working, {{2, Check_Indeterminate}, {10, Check_Indeterminate}, {11, Check_Checked}}));
    page.WriteBack(*b, working);
    EXPECT_FALSE(b->IsAnnotationFieldHidden(2));
    EXPECT_TRUE(b->IsAnnotationFieldHidden(10));
    EXPECT_TRUE(b->IsAnnotationFieldHidden(11));
}

}  // namespace
