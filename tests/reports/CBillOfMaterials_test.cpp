#include "reports/CBillOfMaterials.h"

#include "tests/reports/CoordinationFixture.h"

#include <gtest/gtest.h>

using namespace coordination_test;

namespace {

CCostData Line(const char* description, double material, double quantity = 1, BYTE kind = 0, double length = 0)
{
    CCostData cost(0, description, quantity, length);
    cost.m_dMaterialCost = material;
    cost.m_nQuantityKind = kind;
    cost.CalcTotals();
    return cost;
}

struct BillFixture : ::testing::Test {
    TestProject project;
    CBillOfMaterials bill{&project};
    CBillOfMaterialsPage& page = *bill.m_pPage;

    int BodyRow(int i) const { return page.m_nHeaderRows + i; }
    CString Cell(int row, int col) const { return page.GetCell(row, col).m_strText; }
};

} // namespace

TEST_F(BillFixture, ExistingEquipmentIsLeftOutButItsAdditionalLinesStay)
{
    TestObject existing("P-1");
    existing.m_nStatus = 0;
    TestObject demolished("P-2");
    demolished.m_nStatus = 3;
    page.InsertEntry(new CBillOfMaterialsPage::CEntry(&existing, Line("Pump", 100)));
    page.InsertEntry(new CBillOfMaterialsPage::CEntry(&demolished, Line("Pump", 100)));
    page.InsertEntry(new CBillOfMaterialsPage::CEntry(nullptr, Line("Pump base", 20)));
    ASSERT_EQ(page.m_Entries.size(), 1u);
    EXPECT_EQ(page.m_Entries[0]->m_CostData.m_strDescription, "Pump base");
}

TEST_F(BillFixture, LikeLinesMergeIntoOneWithSortedTags)
{
    TestObject p10("P-10"), p9("P-9");
    page.InsertEntry(new CBillOfMaterialsPage::CEntry(&p10, Line("Inline pump", 100)));
    page.InsertEntry(new CBillOfMaterialsPage::CEntry(&p9, Line("Inline pump", 100)));
    bill.Build();
    ASSERT_EQ(page.m_Entries.size(), 1u);
    const int row = BodyRow(0);
    EXPECT_EQ(Cell(row, 0), "INLINE PUMP");
    EXPECT_EQ(Cell(row, 1), "P-9, P-10");
    EXPECT_EQ(Cell(row, 2), "2.0 EA.");
    EXPECT_EQ(Cell(row, 3), "100.00");
    EXPECT_EQ(Cell(row, 7), "200");
    EXPECT_EQ(Cell(row + 1, 0), "TOTAL");
    EXPECT_EQ(Cell(row + 1, 7), "200");
}

TEST_F(BillFixture, LongJoinedTagsPrintVariousButASingleLongTagPrintsInFull)
{
    TestObject a("AIR-HANDLER-1"), b("AIR-HANDLER-2"), c("AN-EXTREMELY-LONG-TAG-NAME-1");
    CBillOfMaterialsPage::CEntry two(&a, Line("Unit", 1));
    two.m_Equipment.push_back(&b);
    EXPECT_EQ(two.GetIdentificationText(), "VARIOUS");
    CBillOfMaterialsPage::CEntry one(&c, Line("Unit", 1));
    EXPECT_EQ(one.GetIdentificationText(), "AN-EXTREMELY-LONG-TAG-NAME-1");
    CBillOfMaterialsPage::CEntry none(nullptr, Line("Unit", 1));
    EXPECT_EQ(none.GetIdentificationText(), "");
}

TEST_F(BillFixture, LinesSortByDescriptionThenLargerTotalFirst)
{
    page.InsertEntry(new CBillOfMaterialsPage::CEntry(nullptr, Line("Valve", 10)));
    page.InsertEntry(new CBillOfMaterialsPage::CEntry(nullptr, Line("Strainer", 5)));
    page.InsertEntry(new CBillOfMaterialsPage::CEntry(nullptr, Line("Valve", 10, 3)));
    ASSERT_EQ(page.m_Entries.size(), 3u);
    EXPECT_EQ(page.m_Entries[0]->m_CostData.m_strDescription, "Strainer");
    EXPECT_EQ(page.m_Entries[1]->m_CostData.m_dTotalCost, 30);
    EXPECT_EQ(page.m_Entries[2]->m_CostData.m_dTotalCost, 10);
}

TEST_F(BillFixture, PipeRunsBecomePiecesWithTheirLengthInTheDescription)
{
    TestObject pipe1("HWS-1"), pipe2("HWS-2");
    page.InsertEntry(new CBillOfMaterialsPage::CEntry(&pipe1, Line("2 in copper", 3, 240.4, CCostData::Quantity_PipeHydronic, 250)));
    // Drawn at the alternate size: counted in stock lengths by the project.
    pipe2.m_bAlternateSize = TRUE;
    project.m_StockLengths[CCostData::Quantity_PipeDomestic] = 12;
    page.InsertEntry(new CBillOfMaterialsPage::CEntry(&pipe2, Line("1 in copper", 2, 200, CCostData::Quantity_PipeDomestic, 200)));
    bill.Build();
    ASSERT_EQ(page.m_Entries.size(), 2u);
    EXPECT_EQ(Cell(BodyRow(0), 0), "1 IN COPPER (200 FT)");
    EXPECT_EQ(Cell(BodyRow(0), 2), "12.0 EA.");
    EXPECT_EQ(Cell(BodyRow(1), 0), "2 IN COPPER (250 FT)");
    EXPECT_EQ(Cell(BodyRow(1), 2), "241.0 EA.");
    EXPECT_DOUBLE_EQ(page.m_Entries[1]->m_CostData.m_dTotalCost, 723);
    EXPECT_EQ(Cell(BodyRow(2), 7), "747");
}

TEST_F(BillFixture, AreaAndLengthQuantitiesCarryTheirUnits)
{
    page.InsertEntry(new CBillOfMaterialsPage::CEntry(nullptr, Line("Insulation", 2, 120, CCostData::Quantity_Area)));
    page.InsertEntry(new CBillOfMaterialsPage::CEntry(nullptr, Line("Trench", 4, 30, CCostData::Quantity_Length)));
    bill.Build();
    EXPECT_EQ(Cell(BodyRow(0), 2), "120 SQ FT");
    EXPECT_EQ(Cell(BodyRow(1), 2), "30 FT");
}

TEST_F(BillFixture, EmptyBillPrintsHeadingsAndAZeroTotal)
{
    bill.Build();
    ASSERT_EQ(bill.GetPageCount(), 1);
    EXPECT_EQ(Cell(0, 0), "BILL OF MATERIALS");
    EXPECT_EQ(Cell(1, 3), "COST PER UNIT");
    EXPECT_EQ(Cell(BodyRow(0), 0), "TOTAL");
    EXPECT_EQ(Cell(BodyRow(0), 7), "0");
    EXPECT_EQ(page.GetCell(BodyRow(0), 0).m_nBorderBottom, 2);
}

TEST(CBillOfMaterials, TitleCarriesTheProjectName)
{
    TestProject project;
    project.m_strName = "Clinic";
    CBillOfMaterials bill(&project);
    EXPECT_EQ(bill.m_pPage->GetCell(0, 0).m_strText, "CLINIC BILL OF MATERIALS");
}
