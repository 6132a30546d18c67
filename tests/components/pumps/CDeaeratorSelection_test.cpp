#include "components/pumps/CDeaerator.h"

#include "model/project/CProject.h"
#include "reports/CDetailedReport.h"
#include "reports/CElectricalSchedule.h"
#include "reports/CEquipmentSchedule.h"
#include "tests/components/pumps/PumpTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

using pumptest::PumpProject;

namespace {

DeaeratorSpecificationData Candidate(double motor, double flow, double tank, double speed = 1750.0)
{
    DeaeratorSpecificationData c;
    std::memset(&c, 0, sizeof c);
    std::strcpy(c.Manufacturer, "Hurst");
    std::strcpy(c.Model, "DA-50");
    c.MotorSize = motor;
    c.AverageDischargeFlow = flow;
    c.TankSize = tank;
    c.MotorSpeed = speed;
    return c;
}

// A scenario that asks the boilers for their minimum output, as a
// calculation leaves it.
void GiveDemand(CDeaerator& d, int i, double load, double flow)
{
    CDeaerator::CScenarioData& s = d.GetScenarioData(i);
    s.m_SafetyMinBoilerLoad = load;
    s.m_SafetyMinBoilerFlow.m_Value = flow * 2.0;
    s.m_ComponentMinBoilerFlow.m_Value = flow;
    s.m_ComponentInputFlow.m_Value = flow;
    s.m_TotalBackPressure = 5.0;
}

TEST(CDeaeratorSelection, CandidateChoice)
{
    struct Case {
        std::vector<DeaeratorSpecificationData> list;
        BOOL bySpeed;
        int expected;
    } cases[] = {
        {{Candidate(5, 50, 200), Candidate(3, 60, 300), Candidate(3, 40, 300)}, FALSE, 2},
        {{Candidate(3, 40, 300), Candidate(3, 40, 250), Candidate(3, 40, 250)}, FALSE, 1},
        // The wanted speed comes first, the motor size only between equal distances.
        {{Candidate(3, 40, 300, 3500), Candidate(5, 40, 300, 1750), Candidate(4, 40, 300, 1750)}, TRUE, 2},
        {{}, FALSE, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseDeaeratorCandidate(c.list, c.bySpeed, 1750.0), c.expected);
}

TEST(CDeaeratorSelection, RequestCopyBackAndReselection)
{
    PumpProject project(3);
    project.flags |= ProjectFlag_50Hz;
    CDeaerator deaerator(&project, 25);
    deaerator.m_MaxSystemPressure = 15.0;
    deaerator.m_ConstructionSelection = 6;
    GiveDemand(deaerator, 0, 1.0e6, 900.0);
    GiveDemand(deaerator, 2, 2.0e6, 1800.0);
    DeaeratorSelectionData request;
    deaerator.FillSelectionData(request);
    EXPECT_EQ(request.ConditionCount, 2);
    EXPECT_EQ(request.DeaeratorType, 25);
    EXPECT_EQ(request.MotorCycles, 1);
    EXPECT_EQ(request.Construction, 6);
    EXPECT_EQ(request.MinBoilerFlow[1], 1800.0) << "without the safety factor";
    EXPECT_EQ(request.MinBoilerLoad[1], 2.0e6);
    DeaeratorSelectionData other = request;
    other.MinBoilerFlow[0] += 0.005;
    EXPECT_TRUE(IsEqualDeaeratorSelectionData(request, other));
    other.MaxSystemPressure += 1e-9;
    EXPECT_FALSE(IsEqualDeaeratorSelectionData(request, other));

    DeaeratorSpecificationData c = Candidate(3, 40, 300);
    c.Construction = 6;
    c.PressureRating = 50.0;
    EXPECT_TRUE(deaerator.ApplySpecification(c, request, FALSE));
    EXPECT_EQ(deaerator.GetModelText(), CString("DA-50"));
    EXPECT_EQ(deaerator.m_TankSize, 300.0);
    EXPECT_EQ(deaerator.m_PressureRating, 50.0);
    EXPECT_FALSE(deaerator.ApplySpecification(c, request, FALSE));
    EXPECT_FALSE(deaerator.NeedsReselection());
    deaerator.GetScenarioData(1).m_SafetyMinBoilerLoad = 5.0;
    deaerator.GetScenarioData(1).m_SafetyMinBoilerFlow.m_Value = 5.0;
    EXPECT_TRUE(deaerator.NeedsReselection()) << "a new condition";

    DeaeratorSpecificationData none;
    std::memset(&none, 0, sizeof none);
    EXPECT_TRUE(deaerator.ApplySpecification(none, request, FALSE));
    EXPECT_TRUE(deaerator.GetManufacturerText().IsEmpty());
    EXPECT_EQ(deaerator.m_MotorSize, 0.0);
}

TEST(CDeaeratorSelection, UnavailablePluginKeepsTheModel)
{
    PumpProject project(1);
    CDeaerator deaerator(&project, 25);
    deaerator.m_MaxSystemPressure = 15.0;
    GiveDemand(deaerator, 0, 1.0e6, 900.0);
    deaerator.SetManufacturerText("Hurst");
    deaerator.SetModelText("DA-50");
    for (WORD maker : {0, 8, 11}) {
        deaerator.SetManufacturer(maker);
        EXPECT_FALSE(deaerator.SelectAutomatically(0, FALSE));
        EXPECT_EQ(deaerator.GetSelectionStatus(), maker == 0 ? -7 : -6);
        EXPECT_EQ(deaerator.GetModelText(), CString("DA-50"));
    }
    EXPECT_EQ(GetDeaeratorPluginPaths(8).front().Right(20), CString("Hurst/Deaerator 4.so"));
}

TEST(CDeaeratorOutput, ScheduleReportAndElectricalLine)
{
    CProject project;
    auto* deaerator = new CDeaerator(&project, 27);  // four feed pumps
    project.AddComponent(deaerator);
    ASSERT_GE(deaerator->GetScenarioRecordCount(), 2);
    GiveDemand(*deaerator, 1, 1.0e6, 900.0);
    deaerator->m_Length = 60.0;
    deaerator->m_MotorSize = 0.0;
    EXPECT_EQ(deaerator->GetDesignScenario(), 1);

    CEquipmentSchedule schedule(&project);
    deaerator->AddToEquipmentSchedule(&schedule);
    schedule.FillPages();
    CEquipmentSchedulePage* page = schedule.GetPage(89, nullptr, FALSE);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->GetCell(0, 0).m_strText.Find("DEAERATOR SCHEDULE"), -1);
    const int row = page->m_nHeaderRows;
    EXPECT_TRUE(page->GetCell(row, 6).m_strText.IsEmpty()) << "no motor";
    EXPECT_TRUE(page->GetCell(row, 8).m_strText.IsEmpty()) << "no motor, no supply";
    EXPECT_EQ(page->GetCell(row, 9).m_strText, CString("120/1/60"));
    EXPECT_EQ(page->GetCell(row, 12).m_strText.Right(2), CString("//"));

    CDetailedReport report(&project);
    deaerator->AddToDetailedReport(&report);
    report.FillSections();
    CDetailedReportSection* section = report.GetSection(35, nullptr);
    ASSERT_NE(section, nullptr);
    int hidden = 0;
    for (const CReportDataSet* r : section->m_DataSets)
        if (r && r->m_strLabel == CString("Scenario data not shown because the flow is 0."))
            ++hidden;
    EXPECT_EQ(hidden, deaerator->GetScenarioRecordCount() - 1);

    deaerator->SetDocumentFlags(deaerator->GetDocumentFlags() | DOC_ELECTRICAL_SCHEDULE);
    CElectricalSchedule electrical(&project);
    deaerator->AddToElectricalSchedule(electrical);
    ASSERT_EQ(electrical.m_pPage->m_Entries.size(), 1u);
    EXPECT_EQ(electrical.m_pPage->m_Entries[0]->m_ElectricalData.m_nCount, 4) << "one motor per feed pump";

    pumptest::RevitRecorder r;
    EXPECT_EQ(deaerator->WriteRevitData(&r, nullptr), 1);
    EXPECT_EQ(r.order.front(), 65573);
    EXPECT_EQ(r.data[23], "") << "no motor, no motor size";
    EXPECT_EQ(r.data[703], "1e+06 1300/0");
}

}  // namespace
