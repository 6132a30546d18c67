// The coordination pages without their windows: the document boxes for a
// kind's mask, the packaged-schedule rule, cost lines written field by
// field, and the additional cost lines of several objects.
#include "ui/framework/core/CCoordinationPages.h"

#include "model/component/CComponent.h"
#include "model/defaults/CSortColumns.h"
#include "model/globals/COrvaneGlobals.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class CostOwner : public CComponent {
public:
    explicit CostOwner(const char* id, std::vector<double> materials = {})
    {
        SetIdentification(id);
        for (double m : materials) {
            auto* line = new CCostData(3);
            line->m_dMaterialCost = m;
            line->CalcTotals();
            GetCostDataArray().Add(line);
        }
    }
    ~CostOwner() override { GetCostDataArray().DeleteAll(); }
};

class CoordinationPagesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetOrvaneGlobals(); }
};

TEST_F(CoordinationPagesTest, BoxesFollowTheKindsDocumentsInNameOrder)
{
    CCoordinationFlagsEditor page;
    page.SetDocuments(0);
    EXPECT_FALSE(page.IsBoxVisible(0));
    EXPECT_EQ("Unknown", page.GetBoxText(0));

    page.SetDocuments(0x3FF);
    ASSERT_EQ(10u, page.GetEntries().size());
    EXPECT_TRUE(page.IsBoxVisible(9));
    EXPECT_FALSE(page.IsBoxVisible(10));
    for (int i = 1; i < 10; ++i)
        EXPECT_LT(std::strcmp(page.GetBoxText(i - 1), page.GetBoxText(i)), 0);
}

TEST_F(CoordinationPagesTest, PackagedScheduleWaitsForASetEquipmentSchedule)
{
    CCoordinationFlagsEditor page;
    page.SetDocuments(0x1 | 0x4);
    int packaged = page.GetEntries().FindFlag(0x4);
    int schedule = page.GetEntries().FindFlag(0x1);
    EXPECT_FALSE(page.IsBoxEnabled(packaged, true, 0x0));
    EXPECT_TRUE(page.IsBoxEnabled(packaged, true, 0x1));
    page.Compare(0x1, {0x0});  // the objects disagree on the schedule
    EXPECT_EQ(Check_Indeterminate, page.GetBoxState(schedule, 0x1));
    EXPECT_FALSE(page.IsBoxEnabled(packaged, true, 0x1));
    EXPECT_FALSE(page.IsBoxEnabled(schedule, false, 0x1));
}

TEST_F(CoordinationPagesTest, OnlyTheClickedDocumentIsWrittenBack)
{
    CCoordinationFlagsEditor page;
    page.SetDocuments(0x1 | 0x2 | 0x8);
    DWORD working = 0x1;
    page.Compare(working, {0x1 | 0x2});
    page.SetBox(page.GetEntries().FindFlag(0x8), true, working);
    DWORD other = 0x1 | 0x2;  // its detailed-report bit differs and stays
    page.WriteBack(other, working);
    EXPECT_EQ(0x1u | 0x2u | 0x8u, other);
}

TEST_F(CoordinationPagesTest, CostLineTakesOnlyTheChangedEnteredValues)
{
    CCostData working(3), other(2);
    working.m_dMaterialCost = 10;
    working.m_dLaborRate = 80;
    working.m_dLaborPerUnit = 2;
    other.m_dMaterialCost = 99;
    other.m_dLaborPerUnit = 1;
    CCostLineEditor page;
    page.Compare(working, {&other});
    EXPECT_TRUE(page.IsControlMixed(-1, 6449, 0));
    EXPECT_TRUE(page.IsControlMixed(-1, CostIdDescriptionGiven, 0));
    EXPECT_FALSE(page.IsEnabled(CostIdDescription, true, working));  // the check box is mixed
    EXPECT_FALSE(page.IsEnabled(6452, true, working));  // derived
    page.SetChanged(6444);
    page.WriteBack(other, working);
    EXPECT_EQ(99.0, other.m_dMaterialCost);
    EXPECT_EQ(80.0, other.m_dLaborRate);
    EXPECT_EQ(80.0, other.m_dLaborCost);  // rate x its own labour of 1
    EXPECT_EQ(2, other.m_bFlags);
}

TEST_F(CoordinationPagesTest, LaborRateOfThreeLinesLeavesTheirMaterialCosts)
{
    CostOwner a("P-1", {10, 20}), b("P-2", {30});
    CMyPtrArray<CCostData> working;
    CAdditionalCostEditor page;
    page.LoadObjects(working, {&a, &b});
    ASSERT_EQ(3u, page.GetEntries().size());
    EXPECT_TRUE(page.IsSeveralObjects());
    page.Select(page.GetEntries());
    EXPECT_TRUE(page.IsControlMixed(-1, 6449, 0));
    page.GetBuffer().m_dLaborRate = 50;
    page.GetBuffer().m_dLaborPerUnit = 0;
    page.ApplyField(6444);
    std::vector<double> materials;
    for (const auto& e : page.GetEntries()) {
        EXPECT_EQ(50.0, e->m_pLine->m_dLaborRate);
        materials.push_back(e->m_pLine->m_dMaterialCost);
    }
    EXPECT_EQ((std::vector<double>{10, 20, 30}), materials);

    CCostDataArray target;
    page.WriteBack(target, &a);
    ASSERT_EQ(2, target.GetSize());
    EXPECT_EQ(50.0, target[1]->m_dLaborRate);
    target.DeleteAll();
    working.DeleteAll();
}

TEST_F(CoordinationPagesTest, DeletingEveryLineLeavesBothObjectsWithout)
{
    CostOwner a("P-1", {10}), b("P-2", {30});
    CMyPtrArray<CCostData> working;
    CAdditionalCostEditor page;
    page.LoadObjects(working, {&a, &b});
    page.Select(page.GetEntries());
    page.DeleteSelected();
    EXPECT_TRUE(page.GetEntries().empty());
    EXPECT_EQ(0, working.GetSize());
    page.WriteBack(a.GetCostDataArray(), &a);
    page.WriteBack(b.GetCostDataArray(), &b);
    EXPECT_EQ(0, a.GetCostDataArray().GetSize());
    EXPECT_EQ(0, b.GetCostDataArray().GetSize());
}

TEST_F(CoordinationPagesTest, SortByIdentificationStillWorksWithOneObject)
{
    CostOwner a("P-1", {10, 30});
    CMyPtrArray<CCostData> working;
    CAdditionalCostEditor page;
    page.LoadObjects(working, {&a});
    EXPECT_EQ(2, page.GetColumnCount());
    CSortColumns sort(3, 2);
    auto rows = page.GetEntries();
    page.Sort(rows, sort, [](CEquipment* e) { return e ? e->GetIdentification(-1) : CString(); });
    // Equal identifications: the larger total decides.
    EXPECT_EQ(30.0, rows[0]->m_pLine->m_dMaterialCost);

    // Project mode: a new line has quantity 1 and no owner.
    CMyPtrArray<CCostData> projectLines;
    CAdditionalCostEditor project;
    project.LoadProject(projectLines);
    auto added = project.Create({});
    ASSERT_EQ(1u, added.size());
    EXPECT_EQ(1.0, added[0]->m_pLine->m_dQuantity);
    EXPECT_EQ(nullptr, added[0]->m_pOwner);
    EXPECT_EQ(1, projectLines.GetSize());
    projectLines.DeleteAll();
    working.DeleteAll();
}

}  // namespace
