// The control points page without its window: rows over one or several
// objects, the working point over a mixed selection, edits reaching every
// selected point, a chosen point type bringing its defaults, moving between
// the integral and external pages, and the write-back per object.
#include "ui/framework/core/CControlPointsEditor.h"

#include "model/component/CComponent.h"
#include "model/defaults/CSortColumns.h"
#include "model/globals/COrvaneGlobals.h"

#include <gtest/gtest.h>

namespace {

constexpr CControlPointTemplate kTemplates[] = {{1, 0, 1, 189}, {1, 0, 0, 31}, {0, 0, 0, -1}};

class PointOwner : public CComponent {
public:
    explicit PointOwner(const char* id)
    {
        SetIdentification(id);
        GetControlPoints().CreateFromTable(kTemplates);
    }
    ~PointOwner() override { GetControlPoints().DeleteAll(); }
    void GetControlPointTemplates(CMyArray<const CControlPointTemplate*>& t) override { t.Add(kTemplates); }
};

class ControlPointsEditorTest : public ::testing::Test {
protected:
    void SetUp() override { ResetOrvaneGlobals(); }
};

TEST_F(ControlPointsEditorTest, SeveralObjectsShowEveryOnesPointsAndAddOnePointEach)
{
    PointOwner a("AHU-1"), b("AHU-2");
    PointOwner working("AHU-1");
    CControlPointsEditor external(false);
    external.Compare(&working, {&a, &b});
    EXPECT_TRUE(external.IsSeveralObjects());
    EXPECT_EQ(6, external.GetColumnCount());
    ASSERT_EQ(2u, external.GetRows().size());
    EXPECT_EQ("AHU-2", external.GetColumnText(*external.GetRows()[1], 5));

    auto added = external.Add({&a, &b}, false);
    ASSERT_EQ(2u, added.size());
    EXPECT_EQ(ControlPoint_Custom, added[0]->m_pPoint->GetPointType());
    EXPECT_FALSE(added[0]->m_pPoint->IsIntegral());
    external.SetPointText("Flow switch");

    // Each object gets its own external points back; its integral ones stay.
    PointOwner target("AHU-2");
    external.WriteBack(target, &b);
    ASSERT_EQ(3, target.GetControlPoints().GetSize());
    EXPECT_TRUE(target.GetControlPoints()[0]->IsIntegral());
    EXPECT_EQ("Flow switch", target.GetControlPoints()[2]->GetCustomPoint());
}

TEST_F(ControlPointsEditorTest, MixedSignalsShowNoneAndOneClickSetsThemAll)
{
    PointOwner working("P-1");
    working.GetControlPoints()[1]->SetSignalType(Signal_DigitalInput);
    working.GetControlPoints()[0]->SetIntegral(FALSE);
    CControlPointsEditor page(false);
    page.Compare(&working, {&working});
    ASSERT_EQ(2u, page.GetRows().size());
    working.GetControlPoints()[0]->SetSignalType(Signal_AnalogInput);
    page.Select(page.GetRows());
    EXPECT_EQ(Signal_None, page.GetShownSignal());
    page.SetShownSignal(Signal_DigitalOutput);
    for (const auto& row : page.GetRows())
        EXPECT_EQ(Signal_DigitalOutput, row->m_pPoint->GetSignalType());
    EXPECT_TRUE(page.IsControlChanged(-1, CControlPointsEditor::IdSignal, 0));
}

TEST_F(ControlPointsEditorTest, ChosenPointTypeClearsTheTextAndBringsItsDefaults)
{
    PointOwner working("P-1");
    CControlPointsEditor page(false);
    page.Compare(&working, {&working});
    page.Add({&working}, false);
    page.SetPointText("Mine");
    page.Select(page.GetRows());
    EXPECT_TRUE(page.IsEnabled(CControlPointsEditor::IdPointType, true));
    EXPECT_FALSE(page.IsEnabled(CControlPointsEditor::IdPointText, true));  // one of them is a listed type

    page.ChoosePointType(189);
    for (const auto& row : page.GetRows()) {
        EXPECT_EQ(189, row->m_pPoint->GetPointType());
        EXPECT_TRUE(row->m_pPoint->GetCustomPoint().IsEmpty());
        EXPECT_EQ(GetDefaultSignalType(189), row->m_pPoint->GetSignalType());
        EXPECT_EQ(GetDefaultDeviceType(189), row->m_pPoint->GetDeviceType());
    }
    auto choices = page.GetPointTypeChoices(&working);
    EXPECT_EQ((std::vector<int>{189, 31, ControlPoint_Custom}), choices);
}

TEST_F(ControlPointsEditorTest, MovingTheOnlyIntegralPointEmptiesThePage)
{
    PointOwner working("P-1");
    CControlPointsEditor integral(true), external(false);
    integral.SetPartner(&external);
    external.SetPartner(&integral);
    integral.Compare(&working, {&working});
    external.Compare(&working, {&working});
    ASSERT_EQ(1u, integral.GetRows().size());
    EXPECT_EQ(", Integral", integral.GetCaptionDetail());

    integral.Select(integral.GetRows());
    EXPECT_TRUE(integral.IsEnabled(CControlPointsEditor::IdMove, true));
    integral.MoveSelected();
    EXPECT_TRUE(integral.GetRows().empty());
    EXPECT_EQ(2u, external.GetRows().size());
    EXPECT_FALSE(integral.IsEnabled(CControlPointsEditor::IdDelete, true));
    EXPECT_FALSE(integral.IsEnabled(CControlPointsEditor::IdMove, true));
    EXPECT_FALSE(working.GetControlPoints()[0]->IsIntegral());
}

TEST_F(ControlPointsEditorTest, ProjectPageShowsSignalsExchangedAndDeletesItsPoints)
{
    CControlPointArray points;
    auto* pt = new CControlPoint();
    pt->SetPointType(31);
    pt->SetSignalType(Signal_AnalogInput);
    points.Add(pt);
    {
        CControlPointsEditor page(points);
        EXPECT_TRUE(page.GetCaptionDetail().IsEmpty());
        ASSERT_EQ(1u, page.GetRows().size());
        EXPECT_EQ("AO", page.GetColumnText(*page.GetRows()[0], 1));
        page.Select(page.GetRows());
        EXPECT_EQ(Signal_AnalogOutput, page.GetShownSignal());
        page.DeleteSelected();
        EXPECT_TRUE(page.GetRows().empty());
    }
    EXPECT_EQ(0, points.GetSize());
}

TEST_F(ControlPointsEditorTest, SortPutsCommonPointsFirstThenByDescription)
{
    PointOwner working("P-1");
    CControlPointsEditor page(false);
    page.Compare(&working, {&working});
    page.Add({&working}, false);
    page.SetCommon(true);
    CSortColumns sort(6, 3);
    auto rows = page.GetRows();
    page.Sort(rows, sort);
    EXPECT_TRUE(rows[0]->m_pPoint->IsCommon());
}

}  // namespace
