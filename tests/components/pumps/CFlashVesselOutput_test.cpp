#include "components/pumps/CFlashVessel.h"

#include "model/project/CProject.h"
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(CFlashVesselOutput, ScheduleRowAndReportByScenario)
{
    CProject project;
    auto* vessel = new CFlashVessel(&project);
    project.AddComponent(vessel);
    ASSERT_GE(vessel->GetScenarioRecordCount(), 2);
    vessel->GetScenarioData(0).m_CondensateFlow = 1000.0;
    vessel->GetScenarioData(0).m_FlashSteamFlow = 53.0;
    EXPECT_EQ(vessel->GetTypeAbbreviation(), project.GetIDPrefix(98));

    CEquipmentSchedule schedule(&project);
    vessel->AddToEquipmentSchedule(&schedule);
    schedule.FillPages();
    CEquipmentSchedulePage* page = schedule.GetPage(142, nullptr, FALSE);
    ASSERT_NE(page, nullptr);
    const int row = page->m_nHeaderRows;
    EXPECT_EQ(page->GetCell(row, 3).m_strText, CString("FLASH RECOVERY"));
    EXPECT_NE(page->GetCell(row, 5).m_strText.Find("53"), -1);
    EXPECT_TRUE(page->GetCell(row, 6).m_strText.IsEmpty()) << "no diameter or height";

    CDetailedReport report(&project);
    vessel->AddToDetailedReport(&report);
    report.FillSections();
    CDetailedReportSection* section = report.GetSection(51, nullptr);
    ASSERT_NE(section, nullptr);
    std::vector<std::string> labels;
    for (const CReportDataSet* r : section->m_DataSets)
        if (r)
            labels.push_back(r->m_strLabel.str());
    auto count = [&labels](const char* t) { return std::count(labels.begin(), labels.end(), std::string(t)); };
    EXPECT_EQ(count("Flow (Component, Flash steam)"), 1);
    EXPECT_EQ(count("Scenario data not shown because the flow is 0."), vessel->GetScenarioRecordCount() - 1);
}

}  // namespace
