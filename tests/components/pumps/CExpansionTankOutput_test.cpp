#include "components/pumps/CExpansionTank.h"

#include "model/project/CProject.h"
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CExpansionTankOutput, HydronicAndDomesticTanksHaveTheirOwnPages)
{
    CProject project;
    auto* hydronic = new CExpansionTank(&project, TANK_MEDIUM_HYDRONIC, 2);
    project.AddComponent(hydronic);
    hydronic->SetManufacturerText("Kavo");
    hydronic->SetModelText("VB-40");
    hydronic->m_TankVolume = 40.0;
    hydronic->m_TankFlags = TANK_ASME_CERTIFIED;
    auto* domestic = new CExpansionTank(&project, TANK_MEDIUM_DOMESTIC, 6);
    project.AddComponent(domestic);

    CEquipmentSchedule schedule(&project);
    hydronic->AddToEquipmentSchedule(&schedule);
    domestic->AddToEquipmentSchedule(&schedule);
    schedule.FillPages();

    CEquipmentSchedulePage* h = schedule.GetPage(103, nullptr, FALSE);
    CEquipmentSchedulePage* d = schedule.GetPage(102, nullptr, FALSE);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_NE(h->GetCell(0, 0).m_strText.Find("EXPANSION TANK SCHEDULE"), -1);
    EXPECT_NE(d->GetCell(0, 0).m_strText.Find("DOMESTIC EXPANSION TANK SCHEDULE"), -1);
    const int row = h->m_nHeaderRows;
    EXPECT_EQ(h->GetCell(row, 1).m_strText, CString("KAVO VB-40"));
    EXPECT_EQ(h->GetCell(row, 3).m_strText, CString("VERT BLADDER, FULL")) << "schedules are upper case";
    EXPECT_EQ(h->GetCell(row, 4).m_strText, CString("WATER"));
    EXPECT_FALSE(h->GetCell(row, 9).m_strText.IsEmpty()) << "tank size";
    EXPECT_TRUE(h->GetCell(row, 10).m_strText.IsEmpty()) << "no diameter or height";
    EXPECT_FALSE(h->GetCell(row, 12).m_strText.IsEmpty()) << "the ASME note";
    EXPECT_EQ(d->GetCell(d->m_nHeaderRows, 3).m_strText, CString("VERT DIAPH, FLOOR"));
}

TEST(CExpansionTankOutput, DetailedReportRows)
{
    CProject project;
    auto* tank = new CExpansionTank(&project, TANK_MEDIUM_HYDRONIC, 2);
    project.AddComponent(tank);
    CDetailedReport report(&project);
    tank->AddToDetailedReport(&report);
    report.FillSections();
    CDetailedReportSection* section = report.GetSection(43, nullptr);
    ASSERT_NE(section, nullptr);
    std::vector<std::string> labels;
    for (const CReportDataSet* row : section->m_DataSets)
        if (row)
            labels.push_back(row->m_strLabel.str());
    for (const char* expected : {"Type, Location, Classification", "Fluid type", "Static head above tank",
                                 "Pressure (Minimum fill, Maximum working, Relief valve)", "Volume (Component)",
                                 "Automatic selection", "ASME certified, ASME certification required", "NPT fitting"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), expected), labels.end()) << expected;
}

}  // namespace
