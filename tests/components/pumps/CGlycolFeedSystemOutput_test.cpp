#include "components/pumps/CGlycolFeedSystem.h"

#include "model/project/CProject.h"
#include "reports/CElectricalSchedule.h"
#include "reports/CEquipmentSchedule.h"

#include <gtest/gtest.h>

namespace {

TEST(CGlycolFeedSystemOutput, AlarmPanelCostLine)
{
    CProject project;
    CGlycolFeedSystem feeder(&project, 7);
    feeder.SetManufacturerText("Axiom");
    feeder.m_AlarmPanelModel = "RIA10-1-SAA";
    EXPECT_EQ(feeder.MakeAlarmPanelCostLine().m_strDescription, CString("Glycol Feed System, Alarm Panel (Axiom RIA10-1-SAA)"));
    EXPECT_EQ(feeder.GetTypeAbbreviation(), project.GetIDPrefix(106));
}

TEST(CGlycolFeedSystemOutput, ScheduleRow)
{
    CProject project;
    auto* feeder = new CGlycolFeedSystem(&project, 1);
    project.AddComponent(feeder);
    feeder->m_StaticHeight = 23.067;
    feeder->CalcVolumeAndPressure();
    CEquipmentSchedule schedule(&project);
    feeder->AddToEquipmentSchedule(&schedule);
    schedule.FillPages();
    CEquipmentSchedulePage* page = schedule.GetPage(151, nullptr, FALSE);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->GetCell(0, 0).m_strText.Find("GLYCOL FEED SYSTEM SCHEDULE"), -1);
    const int row = page->m_nHeaderRows;
    EXPECT_EQ(page->GetCell(row, 3).m_strText, CString("STANDARD"));
    EXPECT_NE(page->GetCell(row, 6).m_strText.Find("14"), -1) << "cold fill pressure";
    EXPECT_NE(page->GetCell(row, 8).m_strText.Find("120"), -1) << "control circuit";
    EXPECT_FALSE(page->GetCell(row, 9).m_strText.IsEmpty()) << "a dash without an alarm panel";
    EXPECT_TRUE(page->GetCell(row, 11).m_strText.IsEmpty()) << "no fitting";
}

TEST(CGlycolFeedSystemOutput, ElectricalLineAndControlCircuitNote)
{
    CProject project;
    auto* feeder = new CGlycolFeedSystem(&project, 1);
    project.AddComponent(feeder);
    feeder->SetDocumentFlags(feeder->GetDocumentFlags() | DOC_ELECTRICAL_SCHEDULE);
    feeder->m_PowerBy = 2;
    CElectricalSchedule schedule(&project);
    feeder->AddToElectricalSchedule(schedule);
    ASSERT_EQ(schedule.m_pPage->m_Entries.size(), 1u);
    const CElectricalData& d = schedule.m_pPage->m_Entries[0]->m_ElectricalData;
    EXPECT_EQ(d.m_strDescription, CString("Glycol Feed System"));
    EXPECT_EQ(d.m_nPowerBy, 2);
    EXPECT_EQ(d.m_nStarterBy, 0);
    EXPECT_TRUE(d.m_VoltPhase.IsUndefined()) << "the line carries no supply of its own";
    schedule.Build();
    bool noted = false;
    for (const CString& note : schedule.m_pPage->m_Notes)
        noted = noted || note.Find("120V/1PH/60HZ") != -1 || note.Find("120v/1ph/60Hz") != -1;
    EXPECT_TRUE(noted);
}

}  // namespace

