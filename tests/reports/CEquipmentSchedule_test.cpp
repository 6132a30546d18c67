#include "reports/CEquipmentSchedule.h"

#include "reports/CDetailedReport.h"
#include "tests/reports/CoordinationFixture.h"

#include <gtest/gtest.h>

using namespace coordination_test;

namespace {

// Finds the first row whose column 0 reads text.
int FindRow(const CSchedulePage& page, const char* text)
{
    for (int r = 0; r < page.m_nLines; ++r)
        if (page.GetCell(r, 0).m_strText == text)
            return r;
    return -1;
}

} // namespace

TEST(CEquipmentSchedule, SmallProjectGetsAProjectPageAndOnePagePerKind)
{
    TestProject project;
    project.m_strName = "Clinic";
    TestPump p10("P-10", 120, 40), p2("P-2", 80, 35);
    p2.m_Notes = {{0x1, "Provide spare seal kit."}, {0x2, "Report only."}};
    p10.m_nStatus = 2;
    TestObject pipe("HWS-1", "Pipe"); // a connector that writes no schedule
    auto schedule = CEquipmentSchedule::Build(&project, {&p10, &p2}, {&pipe});

    ASSERT_EQ(schedule->GetPageCount(), 2);
    auto* projectPage = dynamic_cast<CEquipmentSchedulePage*>(schedule->GetPageAt(0));
    auto* pumpPage = dynamic_cast<CEquipmentSchedulePage*>(schedule->GetPageAt(1));
    ASSERT_TRUE(projectPage && pumpPage);
    EXPECT_EQ(projectPage->m_nPageId, 0);
    EXPECT_EQ(project.m_nProjectPageFills, 1);
    EXPECT_EQ(pumpPage->m_nPageId, TestPump::PageId);

    // Natural order of tags: P-2 before P-10, each with its own note numbers.
    const int r2 = FindRow(*pumpPage, "P-2");
    const int r10 = FindRow(*pumpPage, "P-10");
    ASSERT_GT(r2, 0);
    EXPECT_EQ(r10, r2 + 1);
    EXPECT_EQ(pumpPage->GetCell(r2, 1).m_strText, "80");
    EXPECT_EQ(pumpPage->GetCell(r2, 3).m_strText, "1");
    EXPECT_EQ(pumpPage->GetCell(r10, 3).m_strText, "2");
    EXPECT_EQ(FindRow(*pumpPage, "1. PROVIDE SPARE SEAL KIT."), r10 + 2);
    EXPECT_EQ(FindRow(*pumpPage, "2. FUTURE EQUIPMENT"), r10 + 3);
    EXPECT_EQ(FindRow(*pumpPage, "REPORT ONLY."), -1);
    EXPECT_EQ(pumpPage->GetCell(0, 0).m_strText, "PUMP SCHEDULE");
}

TEST(CEquipmentSchedule, NothingFlaggedLeavesNoPage)
{
    TestProject project;
    project.m_dwFlags = 0;
    TestPump pump("P-1", 10, 10);
    pump.m_dwDocumentFlags = 0;
    auto schedule = CEquipmentSchedule::Build(&project, {&pump}, {});
    EXPECT_EQ(schedule->GetPageCount(), 0);
}

TEST(CEquipmentSchedule, PageOfKindsThatAllDeclineIsRemoved)
{
    TestProject project;
    project.m_dwFlags = 0;
    TestPump pump("P-1", 10, 10);
    pump.m_bDeclines = TRUE;
    auto schedule = CEquipmentSchedule::Build(&project, {&pump}, {});
    EXPECT_EQ(schedule->GetPageCount(), 0);
}

TEST(CEquipmentSchedule, PageIdMinusOneDoesNothing)
{
    TestProject project;
    CEquipmentSchedule schedule(&project);
    TestPump pump("P-1", 10, 10);
    EXPECT_EQ(schedule.GetPage(-1, &pump, FALSE), nullptr);
    EXPECT_EQ(schedule.GetPageCount(), 0);
    CDetailedReport report(&project);
    EXPECT_EQ(report.GetSection(-1, &pump), nullptr);
    EXPECT_TRUE(report.m_Sections.empty());
}

TEST(CEquipmentSchedule, NoteBitsOfPagesAndSections)
{
    CEquipmentSchedulePage page(1);
    CDetailedReportSection section(1);
    const CNote reportOnly("x", 0x2), usual("y", CNote::DefaultDocuments);
    EXPECT_TRUE(section.IncludesNote(&reportOnly));
    EXPECT_FALSE(page.IncludesNote(&reportOnly));
    EXPECT_TRUE(page.IncludesNote(&usual));
    EXPECT_FALSE(page.IncludesNote(nullptr));
}

TEST(CDetailedReport, SmallProjectReportHasTheProjectAndOneSectionPerKind)
{
    TestProject project;
    project.m_strName = "Clinic";
    project.m_dwFlags |= ProjectFlag_BothUnits;
    TestPump p10("P-10", 120, 40), p2("P-2", 80, 35);
    p2.m_Notes = {{0x2, "Report note."}};
    auto report = CDetailedReport::Build(&project, {&p10, &p2}, {});
    ASSERT_EQ(report->m_Sections.size(), 2u);
    const CReportSection* pumps = report->m_Sections[1];
    ASSERT_GE(pumps->m_DataSets.size(), 4u);
    EXPECT_EQ(pumps->m_DataSets[0]->m_strLabel, "Pump");
    EXPECT_EQ(pumps->m_DataSets[2]->m_strLabel, "P-2");
    EXPECT_EQ(pumps->m_DataSets[2]->m_nKind, ReportRow_Equipment);
    // The flow row of P-2 carries its value in both unit systems.
    const CReportDataSet* flow = nullptr;
    for (const CReportDataSet* row : pumps->m_DataSets)
        if (row && row->m_strLabel == "Flow" && !flow)
            flow = row;
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->m_Values[0].m_strText, "80 CFM");
    EXPECT_EQ(flow->m_Values[0].m_strSecond, "38 L/S");

    CReportSectionArray sorted;
    report->GetSortedSections(sorted);
    EXPECT_EQ(sorted[0]->GetSortKey(), "Project");
    EXPECT_EQ(sorted[1]->GetSortKey(), "Pump");
}
