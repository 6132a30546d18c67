#include "components/pumps/CPump.h"

#include "model/annotations/CAnnotationLineWriter.h"
#include "model/project/CProject.h"
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"
#include "tests/components/pumps/PumpTestSupport.h"

#include <gtest/gtest.h>

using pumptest::PumpProject;

namespace {

TEST(CPumpOutput, HostedPumpTakesItsHostsIdentification)
{
    PumpProject project(1);
    CComponent host(&project);
    host.SetIdentification("B-1");
    CPump pump(&project, PUMP_MEDIUM_HYDRONIC, PUMP_TYPE_DEEP_WELL);
    pump.SetUserPrefix(TRUE, "P");
    pump.m_HostHeatSourceSink = &host;
    EXPECT_EQ(pump.GetIdentification(-1), CString("P-B-1"));
    pump.SetIdentification("WP-7");
    EXPECT_EQ(pump.GetIdentification(-1), CString("WP-7")) << "a typed identification wins";
}

TEST(CPumpOutput, PairvanePrefixFollowsTheScenariosWithFlow)
{
    CProject project;
    auto* pump = new CPump(&project, PUMP_MEDIUM_HYDRONIC, PUMP_TYPE_CIRCULATOR);
    project.AddComponent(pump);
    int heating = -1, cooling = -1;
    for (int i = 0; i < project.GetScenarioCount(); ++i)
        (pump->IsScenarioHeating(i) ? heating : cooling) = i;
    ASSERT_GE(heating, 0);
    ASSERT_GE(cooling, 0);
    EXPECT_EQ(pump->GetTypeAbbreviation(), project.GetIDPrefix(176));
    pump->m_Flags |= PF_PAIRVANE;
    EXPECT_EQ(pump->GetTypeAbbreviation(), project.GetIDPrefix(177)) << "no flow anywhere";
    pump->GetScenarioData(heating).m_Flow = 5.0;
    EXPECT_EQ(pump->GetTypeAbbreviation(), project.GetIDPrefix(178));
    pump->GetScenarioData(heating).m_Flow = 0.0;
    pump->GetScenarioData(cooling).m_Flow = 5.0;
    EXPECT_EQ(pump->GetTypeAbbreviation(), project.GetIDPrefix(179));
    pump->GetScenarioData(heating).m_Flow = 5.0;
    EXPECT_EQ(pump->GetTypeAbbreviation(), project.GetIDPrefix(177));
}

TEST(CPumpOutput, ControlPointsFollowTheDriveArrangement)
{
    struct Case {
        BYTE vsdBy;
        const char* model;
        int points;
    } cases[] = {
        {0, "", 6}, {1, "", 6}, {2, "", 0}, {3, "1510", 0}, {3, "VS25", 1}, {3, "IV-3", 1}, {3, "E-90", 3},
    };
    PumpProject project(1);
    for (const Case& c : cases) {
        CPump pump(&project, PUMP_MEDIUM_HYDRONIC, 1);
        pump.m_VSDBy = c.vsdBy;
        pump.SetModelText(c.model);
        pump.ResetControlPoints();
        EXPECT_EQ(pump.GetControlPoints().GetSize(), c.points) << int(c.vsdBy) << " " << c.model;
    }
}

TEST(CPumpOutput, CostLineNamesTypeServiceAndModel)
{
    PumpProject project(1);
    CPump pump(&project, PUMP_MEDIUM_HYDRONIC, 1);
    pump.SetManufacturerText("Kavo");
    pump.SetModelText("1510-2AC");
    pump.UpdateCostData();
    const CString& text = pump.GetCostData().m_strDescription;
    EXPECT_EQ(text.Find("Pump, Horiz Frame-Mount End-Suction, Hydronic"), 0) << text.GetString();
    EXPECT_NE(text.Find("(Kavo 1510-2AC)"), -1) << text.GetString();

    pump.GetCostData().m_bFlags |= CCostData::Flag_UserDescription;
    pump.GetCostData().m_strDescription = "typed";
    pump.UpdateCostData();
    EXPECT_EQ(pump.GetCostData().m_strDescription, CString("typed"));
}

TEST(CPumpOutput, WebQueryPairs)
{
    PumpProject project(1);
    CPump pump(&project, PUMP_MEDIUM_HYDRONIC, 1);
    pump.m_MotorSize = 7.5;
    pump.m_MotorSpeed = 1755.0;
    pump.m_SystemPressure = 44.5;
    pump.m_Flags |= PF_PAIRVANE | PF_DIFFUSER_SUCTION;
    pump.m_FlangeType = 1;  // but no flange model: no pair
    CStringArray pairs;
    pump.AppendWebQueryParameters(pairs, FALSE);
    auto value = [&pairs](const char* name) {
        for (INT_PTR i = 0; i + 1 < pairs.GetSize(); i += 2)
            if (pairs[i] == name)
                return pairs[i + 1];
        return CString("(absent)");
    };
    EXPECT_EQ(value("motorhp"), CString("7.5"));
    EXPECT_EQ(value("motorspeed"), CString("1760"));
    EXPECT_EQ(value("systempressure"), CString("45"));
    EXPECT_EQ(value("pairvane"), CString("1"));
    EXPECT_EQ(value("suctiondiffusermodelsuctionside"), CString("(absent)"));
    EXPECT_EQ(value("flangemodel"), CString("(absent)"));
}

TEST(CPumpOutput, SchedulePagesByMediumWithNotApplicableCells)
{
    CProject project;
    auto* pump = new CPump(&project, PUMP_MEDIUM_HYDRONIC, 1);
    project.AddComponent(pump);
    pump->m_Efficiency = 1.0;  // efficiency does not apply
    pump->m_FlangeType = 2;
    pump->m_FlangeModel = "F-3";
    auto* domestic = new CPump(&project, PUMP_MEDIUM_DOMESTIC, 6);
    project.AddComponent(domestic);

    CEquipmentSchedule schedule(&project);
    pump->AddToEquipmentSchedule(&schedule);
    domestic->AddToEquipmentSchedule(&schedule);
    ASSERT_NE(schedule.GetPage(238, nullptr, FALSE), nullptr);
    schedule.FillPages();

    CEquipmentSchedulePage* hydronic = schedule.GetPage(238, nullptr, FALSE);
    const int row = hydronic->m_nHeaderRows;
    EXPECT_EQ(hydronic->GetCell(0, 0).m_strText.Find("PUMP SCHEDULE"), hydronic->GetCell(0, 0).m_strText.GetLength() - 13);
    EXPECT_EQ(hydronic->GetCell(row, 7).m_strText, CString("N/A"));
    EXPECT_EQ(hydronic->GetCell(row, 9).m_strText, CString("")) << "no motor: no motor cells";
    EXPECT_EQ(hydronic->GetCell(row, 12).m_strText, CString(""));
    EXPECT_EQ(hydronic->GetCell(row, 5).m_strText, CString("WATER"));

    CEquipmentSchedulePage* flanges = schedule.GetPage(237, nullptr, FALSE);
    EXPECT_EQ(flanges->GetCell(flanges->m_nHeaderRows, 0).m_strText, "F-" + pump->GetIdentification(-1));
    EXPECT_EQ(flanges->GetCell(flanges->m_nHeaderRows, 3).m_strText, CString("STANDARD CLASMOR"));
    EXPECT_NE(schedule.GetPage(236, nullptr, FALSE), nullptr);
}

}  // namespace

namespace {

// The rows of the pump's report section as "label: value | value" lines.
std::vector<std::string> ReportLines(CProject& project, CPump& pump)
{
    CDetailedReport report(&project);
    pump.AddToDetailedReport(&report);
    report.FillSections();
    std::vector<std::string> lines;
    CDetailedReportSection* section = report.GetSection(104, nullptr);
    for (const CReportDataSet* row : section->m_DataSets) {
        if (!row)
            continue;
        std::string line = row->m_strLabel.str() + ":";
        for (const CReportDataValue& v : row->m_Values)
            line += " " + v.m_strText.str() + " |";
        lines.push_back(line);
    }
    return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& start)
{
    for (const std::string& l : lines)
        if (l.rfind(start, 0) == 0)
            return true;
    return false;
}

TEST(CPumpOutput, DetailedReportShowsScenariosWithFlowAndNotApplicablePower)
{
    CProject project;
    auto* pump = new CPump(&project, PUMP_MEDIUM_HYDRONIC, 1);
    project.AddComponent(pump);
    ASSERT_GE(pump->GetScenarioRecordCount(), 2);
    pump->GetScenarioData(0).m_Flow = 50.0;
    pump->m_Efficiency = 1.0;
    std::vector<std::string> lines = ReportLines(project, *pump);
    EXPECT_TRUE(HasLine(lines, "Scenario data not shown because the flow is 0.")) << "the second scenario";
    EXPECT_TRUE(HasLine(lines, "Head loss (System major components"));
    EXPECT_TRUE(HasLine(lines, "Motor size, Brake horsepower (Estimated, Actual):"));
    for (const std::string& l : lines)
        if (l.rfind("Motor size, Brake", 0) == 0) {
            EXPECT_NE(l.find("| n/a | n/a |"), std::string::npos) << l;
        }

    // With automatic selection off the entered power shows.
    pump->SetEquipmentFlags(pump->GetEquipmentFlags() | CEquipment::Flag_NoManufacturer);
    lines = ReportLines(project, *pump);
    for (const std::string& l : lines)
        if (l.rfind("Motor size, Brake", 0) == 0) {
            EXPECT_EQ(l.find("| n/a | n/a |"), std::string::npos) << l;
        }
}

}  // namespace

namespace {

class TextCollector : public IAnnotationTextSink {
public:
    void NewItem() override {}
    void NewLine() override { text += "\n"; }
    void AddSegment(const CString& s, int) override { text += s.str(); }
    void AddText(const CString& s, int) override { text += s.str(); }
    void AddVerticalText(const CString& s, int) override { text += s.str(); }
    std::string text;
};

TEST(CPumpOutput, FlowPortionCalloutOnlyForASharedFlow)
{
    PumpProject project(2);
    CPump pump(&project, PUMP_MEDIUM_HYDRONIC, 1);
    for (int i = 0; i < 2; ++i)
        pump.GetScenarioData(i).m_Flow = 40.0 + i;
    auto write = [&](WORD field) {
        TextCollector sink;
        CAnnotationLineWriter writer(sink, project.formatter);
        pump.AddAnnotationField(field, writer);
        return sink.text;
    };
    EXPECT_EQ(write(19), "");
    EXPECT_NE(write(10).find("41"), std::string::npos) << write(10);
    pump.SetFlowPortion(0.5);
    const std::string portion = write(19);
    EXPECT_NE(portion.find("(50"), std::string::npos) << portion;
    EXPECT_EQ(portion.back(), ')') << portion;
}

}  // namespace

namespace {

TEST(CPumpPairvane, ServedObjectIsFoundAndNamesTheLocation)
{
    CProject project;
    auto* pump = new CPump(&project, PUMP_MEDIUM_HYDRONIC, 1);
    project.AddComponent(pump);
    auto* coil = new CPump(&project, PUMP_MEDIUM_HYDRONIC, 1);
    project.AddComponent(coil);
    pump->MakePairvanePump();
    EXPECT_EQ(pump->GetServedObject(), nullptr) << "no piping, nothing served";
    EXPECT_EQ(pump->m_FlangeType, 1);

    // The project's search after a calculation asks only Pairvane pumps.
    IServedEquipmentLink& link = *pump;
    EXPECT_NE(link.GetServedEquipmentOptions() & PF_PAIRVANE, 0u);
    link.SetServedEquipment(coil, 0);
    EXPECT_EQ(pump->GetServedObject(), coil);
    EXPECT_EQ(static_cast<IServedEquipmentLink&>(*coil).GetServedEquipmentOptions() & PF_PAIRVANE, 0u);
}

}  // namespace
