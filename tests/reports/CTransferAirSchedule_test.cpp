#include "reports/CTransferAirSchedule.h"

#include "tests/reports/CoordinationFixture.h"

#include <gtest/gtest.h>

using namespace coordination_test;

namespace {

// A space whose transfer paths are listed per own connect point.
class TestSpace : public CTransferAirSpace {
public:
    explicit TestSpace(const char* tag) : m_strTag(tag) {}

    CString GetIdentification(int) override { return m_strTag; }
    CString GetTypeName() override { return "Space"; }
    BOOL HasTransferAirOut() const override { return !m_Out.empty(); }
    BOOL HasTransferAirIn() const override { return m_bIn; }
    BYTE GetSpaceKind() const override { return m_nKind; }
    int FindPeakHeatingScenario() const override { return 1; }
    int FindPeakCoolingScenario() const override { return 2; }
    int FindPeakHeatingScenario2() const override { return 3; }
    int FindPeakCoolingScenario2() const override { return 4; }
    double QueryTransferAirflow(int scenario, int point) const override { return 100.0 * scenario + point; }
    std::vector<CTransferAirSpace*> FindTransferSpaces(int ownPoint, int farPoint, int) const override
    {
        return ownPoint == TransferOutPoint && farPoint == TransferInPoint ? m_Out : std::vector<CTransferAirSpace*>{};
    }

    CString m_strTag;
    std::vector<CTransferAirSpace*> m_Out;
    BOOL m_bIn = FALSE;
    BYTE m_nKind = 0;
};

} // namespace

TEST(CTransferAirSchedule, SpacesAreListedOnTheirPagesWithSortedTargets)
{
    TestProject project;
    TestSpace corridor("S-1"), office10("S-10"), office2("S-2"), closet("S-3");
    corridor.m_Out = {&office10, &office2};
    corridor.m_bIn = TRUE; // receives as well
    closet.m_nKind = 2;
    closet.m_Out = {};
    closet.m_bIn = TRUE;
    CTransferAirSchedule schedule(&project);
    for (TestSpace* s : {&office10, &closet, &corridor})
        schedule.AddSpace(s);
    schedule.FillPages();
    ASSERT_EQ(schedule.GetPageCount(), 2);

    const CSchedulePage& out = *schedule.m_pOutPage;
    const int row = out.m_nHeaderRows;
    EXPECT_EQ(out.GetCell(0, 0).m_strText, "TRANSFER AIR SCHEDULE, OUT");
    EXPECT_EQ(out.GetCell(row, 0).m_strText, "S-1");
    EXPECT_EQ(out.GetCell(row, 1).m_strText, "S-2, S-10");
    EXPECT_EQ(out.GetCell(row, 2).m_strText, "104"); // heating scenario 1, point 4
    EXPECT_EQ(out.GetCell(row, 3).m_strText, "204");

    const CTransferAirSchedulePageIn& in = *schedule.m_pInPage;
    ASSERT_EQ(in.m_Entries.size(), 2u);
    EXPECT_EQ(in.m_Entries[0]->m_strSpaceID, "S-1");
    EXPECT_EQ(in.m_Entries[1]->m_strSpaceID, "S-3");
    EXPECT_EQ(in.m_Entries[1]->m_strConnectedSpaces, "");
    EXPECT_EQ(in.m_Entries[1]->m_dHeatingAirflow, 3); // kind 2 heats at scenario 0
    EXPECT_EQ(in.m_Entries[1]->m_dCoolingAirflow, 403);
    EXPECT_EQ(in.GetCell(3, 0).m_strText, "TRANSFER TO");
    EXPECT_EQ(in.GetCell(1, 2).m_strText, "TRANSFER AIRFLOW");
}

TEST(CTransferAirSchedule, WithoutSpacesBothPagesKeepTheirHeadings)
{
    TestProject project;
    project.m_dwFlags |= ProjectFlag_BothUnits;
    CTransferAirSchedule schedule(&project);
    schedule.FillPages();
    ASSERT_EQ(schedule.GetPageCount(), 2);
    EXPECT_EQ(schedule.m_pInPage->GetHeading(1), "Transfer In");
    EXPECT_EQ(schedule.m_pOutPage->m_nHeaderRows, 5);
    EXPECT_EQ(schedule.m_pOutPage->GetCell(4, 2).m_strText, "(L/S)");
}

TEST(CTransferAirSchedule, DualUnitsGiveEachSpaceTwoLines)
{
    TestProject project;
    project.m_dwFlags |= ProjectFlag_BothUnits;
    TestSpace a("S-1"), b("S-2");
    a.m_Out = {&b};
    CTransferAirSchedule schedule(&project);
    schedule.AddSpace(&a);
    schedule.FillPages();
    const CSchedulePage& out = *schedule.m_pOutPage;
    const int row = out.m_nHeaderRows;
    EXPECT_EQ(out.m_nBodyLines, 2);
    EXPECT_EQ(out.GetCell(row, 2).m_strText, "104");
    EXPECT_EQ(out.GetCell(row + 1, 2).m_strText, "49");
}
