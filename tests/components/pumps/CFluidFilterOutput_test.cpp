#include "components/pumps/CFluidFilter.h"

#include "model/project/CProject.h"
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(CFluidFilterOutput, ScheduleRowsForFullAndSideStream)
{
    CProject project;
    auto* full = new CFluidFilter(&project, FILTER_TYPE_FULL_STREAM);
    project.AddComponent(full);
    full->m_ConnectionSize = 2.0;
    auto* side = new CFluidFilter(&project, FILTER_TYPE_SIDE_STREAM);
    project.AddComponent(side);
    EXPECT_EQ(full->GetTypeAbbreviation(), project.GetIDPrefix(104));

    CEquipmentSchedule schedule(&project);
    full->AddToEquipmentSchedule(&schedule);
    side->AddToEquipmentSchedule(&schedule);
    schedule.FillPages();
    CEquipmentSchedulePage* page = schedule.GetPage(147, nullptr, FALSE);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->GetCell(0, 0).m_strText.Find("FLUID FILTER SCHEDULE"), -1);
    const int row = page->m_nHeaderRows;
    const int lines = page->GetLinesPerRow();
    EXPECT_EQ(page->GetCell(row, 3).m_strText, CString("FULL STREAM"));
    EXPECT_FALSE(page->GetCell(row, 7).m_strText.IsEmpty()) << "connection size";
    EXPECT_EQ(page->GetCell(row + lines, 6).m_strText, CString("N/A")) << "a side stream adds no head";
    EXPECT_TRUE(page->GetCell(row + lines, 7).m_strText.IsEmpty());
}

TEST(CFluidFilterOutput, ReportShowsScenariosWithFlow)
{
    CProject project;
    auto* filter = new CFluidFilter(&project);
    project.AddComponent(filter);
    ASSERT_GE(filter->GetScenarioRecordCount(), 2);
    filter->GetScenarioData(0).m_SystemFlow = 100.0;
    filter->Calculate();
    CDetailedReport report(&project);
    filter->AddToDetailedReport(&report);
    report.FillSections();
    CDetailedReportSection* section = report.GetSection(54, nullptr);
    ASSERT_NE(section, nullptr);
    std::vector<std::string> labels;
    for (const CReportDataSet* row : section->m_DataSets)
        if (row)
            labels.push_back(row->m_strLabel.str());
    auto count = [&labels](const char* text) { return std::count(labels.begin(), labels.end(), std::string(text)); };
    EXPECT_EQ(count("Flow (System, Portion, Component)"), 1);
    EXPECT_EQ(count("Filter (Design, Actual)"), 1);
    EXPECT_EQ(count("Other"), 1);
    EXPECT_EQ(count("Scenario data not shown because the flow is 0."), filter->GetScenarioRecordCount() - 1);
}

}  // namespace
