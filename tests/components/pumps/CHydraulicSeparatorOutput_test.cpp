#include "components/pumps/CHydraulicSeparator.h"

#include "model/project/CProject.h"
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(CHydraulicSeparatorOutput, ScheduleRowDimensionsAndSizes)
{
    CProject project;
    auto* sized = new CHydraulicSeparator(&project);
    project.AddComponent(sized);
    sized->m_Length = 20.0;
    sized->m_PrimaryConnectionSize = 3.0;
    auto* bare = new CHydraulicSeparator(&project);
    project.AddComponent(bare);
    EXPECT_EQ(sized->GetTypeAbbreviation(), project.GetIDPrefix(126));

    CEquipmentSchedule schedule(&project);
    sized->AddToEquipmentSchedule(&schedule);
    bare->AddToEquipmentSchedule(&schedule);
    schedule.FillPages();
    CEquipmentSchedulePage* page = schedule.GetPage(191, nullptr, FALSE);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->GetCell(0, 0).m_strText.Find("HYDRAULIC SEPARATOR SCHEDULE"), -1);
    const int row = page->m_nHeaderRows;
    const int lines = page->GetLinesPerRow();
    EXPECT_EQ(page->GetCell(row, 3).m_strText, CString("STANDARD"));
    const CString dims = page->GetCell(row, 6).m_strText;
    EXPECT_EQ(dims.Right(2), CString("//")) << "a length alone is followed by two blank parts: " << dims.str();
    EXPECT_FALSE(page->GetCell(row, 7).m_strText.IsEmpty()) << "primary pipe/connection size";
    EXPECT_TRUE(page->GetCell(row, 8).m_strText.IsEmpty());
    EXPECT_TRUE(page->GetCell(row + lines, 6).m_strText.IsEmpty()) << "no dimensions, no cell text";
}

TEST(CHydraulicSeparatorOutput, ReportShowsScenariosWithFlowAndCostNamesTheType)
{
    CProject project;
    auto* separator = new CHydraulicSeparator(&project);
    project.AddComponent(separator);
    ASSERT_GE(separator->GetBypassScenarioCount(), 2);
    separator->GetBypassData(0).m_PrimaryInFlow = 40.0;
    separator->GetBypassData(0).m_SecondaryInFlow = 30.0;
    separator->Calculate();
    CDetailedReport report(&project);
    separator->AddToDetailedReport(&report);
    report.FillSections();
    CDetailedReportSection* section = report.GetSection(78, nullptr);
    ASSERT_NE(section, nullptr);
    std::vector<std::string> labels;
    for (const CReportDataSet* row : section->m_DataSets)
        if (row)
            labels.push_back(row->m_strLabel.str());
    auto count = [&labels](const char* text) { return std::count(labels.begin(), labels.end(), std::string(text)); };
    EXPECT_EQ(count("Flow (Primary, Secondary, Bypass)"), 1);
    EXPECT_EQ(count("Scenario data not shown because the flow is 0."), separator->GetBypassScenarioCount() - 1);

    separator->m_Options = SEPARATOR_MICRO_BUBBLE;
    separator->SetManufacturerText("Kavo");
    separator->SetModelText("HS-400");
    separator->UpdateCostData();
    EXPECT_EQ(separator->GetCostData().m_strDescription,
              CString("Hydraulic Separator, Micro Bubble Removal (Kavo HS-400)"));
}

}  // namespace
