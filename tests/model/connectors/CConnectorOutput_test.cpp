// What the connector kinds hand out: cost lines, bill of materials, schedule
// rows, detailed report sections and callout fields.
#include "model/connectors/CConnectorOutput.h"

#include "model/connectors/CDuct.h"
#include "model/connectors/CPipeDWV.h"
#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/connectors/CPipePressurizedWater.h"
#include "model/connectors/CPipeRefrigerant.h"
#include "model/connectors/CPipeSteam.h"
#include "model/connectors/CWiringControl.h"
#include "model/defaults/PipeMaterialRules.h"
#include "model/document/Serialization.h"
#include "model/equipment/EquipmentCalc.h"
#include "platform/numeric/Numeric.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/project/ProjectTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace testsupport;

namespace {

// The labels of a report section in order; blank rows as "".
std::vector<CString> Labels(const CReportSection& section)
{
    std::vector<CString> labels;
    for (const CReportDataSet* row : section.m_DataSets)
        labels.push_back(row ? row->m_strLabel : CString());
    return labels;
}

int CountLabel(const std::vector<CString>& labels, const char* label)
{
    int n = 0;
    for (const CString& l : labels)
        n += l == label;
    return n;
}

CConnector* MakeOfEveryKind(int k, CProjectServices* p = nullptr)
{
    switch (k) {
    case 0: return new CDuct(p);
    case 1: return new CPipeHydronic(p);
    case 2: return new CPipeSteam(p);
    case 3: return new CPipeDomestic(p);
    case 4: return new CPipeDWV(p);
    case 5: return new CPipeRefrigerant(p);
    case 6: return new CPipeVRF(p);
    case 7: return new CPipePressurizedWater(p);
    case 8: return new CWiringControlAnalog(p);
    case 9: return new CWiringControlDigital(p);
    case 10: return new CWiringControlNetwork(p);
    default: return new CWiringControlPower(p);
    }
}
constexpr int kKindCount = 12;

}  // namespace

TEST(CConnectorOutput, EveryKindHasATableWithItsPageSectionAndFields)
{
    struct Case {
        int page, section;
        std::vector<WORD> fields;
    } cases[kKindCount] = {
        {333, 165, {2, 3, 4, 5, 6, 7, 8}},     {336, 168, {2, 9, 10, 5, 11, 7, 8, 634}},
        {339, 171, {2, 9, 10, 12, 13, 7, 8}},  {334, 166, {2, 9, 651, 10, 5, 12, 13, 7, 8}},
        {335, 167, {2, 9, 651, 8}},            {338, 170, {2, 9, 8, 634}},
        {340, 172, {2, 9, 8, 634}},            {337, 169, {2, 9, 10, 8}},
        {341, 173, {2, 8}},                    {342, 174, {2, 8}},
        {343, 175, {2, 8}},                    {344, 176, {2, 8}},
    };
    for (int k = 0; k < kKindCount; ++k) {
        std::unique_ptr<CConnector> c(MakeOfEveryKind(k));
        SCOPED_TRACE(c->GetTypeName().GetString());
        const connectoroutput::Kind* kind = connectoroutput::FindKind(*c);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->schedulePage, cases[k].page);
        EXPECT_EQ(kind->reportSection, cases[k].section);
        std::vector<WORD> fields;
        for (const WORD* f = c->GetAnnotationFields(); *f != 0xFFFF; ++f)
            fields.push_back(*f);
        EXPECT_EQ(fields, cases[k].fields);
        // A new line is on the bill of materials and related documents only.
        EXPECT_EQ(c->GetDocumentFlags(), 0x88u);
        EXPECT_EQ(c->GetEquipmentFlags(), 0);
    }
    CConnector plain;
    EXPECT_EQ(connectoroutput::FindKind(plain), nullptr);
}

TEST(CConnectorOutput, CostQuantities)
{
    struct Case {
        const char* name;
        std::function<CConnector*()> make;
        double quantity;
        BYTE kind;
    } cases[] = {
        {"round duct", [] {
             auto* d = new CDuct;
             d->m_bShape = CDuct::Shape_Round;
             d->m_dDiameter = 12;
             d->m_dLength = 10;
             return d;
         }, 10 * 3.14159265358979 * 1.05, CCostData::Quantity_Area},
        {"rectangular duct", [] {
             auto* d = new CDuct;
             d->m_bShape = CDuct::Shape_Rectangular;
             d->m_dWidth = 12;
             d->m_dHeight = 8;
             d->m_dLength = 10;
             return d;
         }, 35.0, CCostData::Quantity_Area},
        {"wire", [] {
             auto* w = new CWiringControlDigital;
             w->m_dLength = 100;
             return w;
         }, 105.0, CCostData::Quantity_Length},
        // Without a project's stick length the run's own length is counted.
        {"steam pipe", [] {
             auto* p = new CPipeSteam;
             p->m_dLength = 45.004;
             return p;
         }, 45.01, CCostData::Quantity_PipeSteam},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<CConnector> c(k.make());
        c->UpdateCostData();
        EXPECT_NEAR(c->GetCostData().m_dQuantity, k.quantity, 1e-9);
        EXPECT_EQ(c->GetCostData().m_nQuantityKind, k.kind);
    }
}

TEST(CConnectorOutput, EditedDescriptionStaysWhileTheQuantityFollows)
{
    CDuct duct;
    duct.m_bShape = CDuct::Shape_Rectangular;
    duct.m_dWidth = 12;
    duct.m_dHeight = 8;
    duct.m_dLength = 10;
    duct.GetCostData().m_strDescription = "Kitchen exhaust";
    duct.GetCostData().m_bFlags |= CCostData::Flag_UserDescription;
    duct.UpdateCostData();
    EXPECT_EQ(duct.GetCostData().m_strDescription, "Kitchen exhaust");
    EXPECT_DOUBLE_EQ(duct.GetCostData().m_dQuantity, 35.0);
    duct.GetCostData().m_bFlags = 0;
    duct.m_bMaterial = 3;
    duct.UpdateCostData();
    EXPECT_EQ(duct.GetCostData().m_strDescription, "Duct, Galv Steel");
}

TEST(CConnectorOutput, FittingLinesCountTheirGroupsAndOnlyUsedOnesJoinTheBill)
{
    CPipeDomestic pipe;
    pipe.m_dLength = 47;
    pipe.m_nTotalFittingCount[0] = 12;  // elbows 90: 10 entered, 2 drawn
    pipe.m_nTotalFittingCount[2] = 1;   // tee, line
    pipe.m_nTotalFittingCount[3] = 2;   // tee, branch
    pipe.UpdateCostData();
    EXPECT_DOUBLE_EQ(pipe.m_FittingCost[0].m_dQuantity, 12.0);
    EXPECT_DOUBLE_EQ(pipe.m_FittingCost[1].m_dQuantity, 0.0);
    EXPECT_DOUBLE_EQ(pipe.m_FittingCost[2].m_dQuantity, 3.0);

    CBillOfMaterials bill(nullptr);
    pipe.AddToBillOfMaterials(bill);
    EXPECT_EQ(bill.m_pPage->m_Entries.size(), 3u);  // the pipe, its elbows and its tees
    pipe.SetDocumentFlags(0);
    CBillOfMaterials none(nullptr);
    pipe.AddToBillOfMaterials(none);
    EXPECT_TRUE(none.m_pPage->m_Entries.empty());
}

class ConnectorCostProjectTest : public projecttest::ProjectTest {};

TEST_F(ConnectorCostProjectTest, PipeCountsStickLengthsOfTheProjectsTable)
{
    CProject project(Document());
    CPipeSteam pipe(&project);
    pipe.m_dNominalSize = 2.0;
    pipe.m_dLength = 45.0;
    pipe.UpdateCostData();
    const double stick = project.GetPipeUnitLength(EPipeService::Steam, pipe.m_bMaterial, 2.0);
    ASSERT_GT(stick, 0.0);
    EXPECT_DOUBLE_EQ(pipe.GetCostData().m_dQuantity, RoundUp(45.0 / stick, 0.01));
    EXPECT_DOUBLE_EQ(pipe.GetCostData().m_dLength, 45.0);
    EXPECT_EQ(pipe.GetCostData().m_strDescription.Find("Pipe, Steam, "), 0);
}

TEST(CConnectorOutput, ScheduleShowsTheLargestAirflowAndOnlyIncludedLines)
{
    TestProject project;
    for (const char* name : {"A", "B", "C"})
        project.AddScenario(name, 1);
    CDuct duct(&project);
    duct.SyncDuctRecords();
    ASSERT_EQ(duct.GetDuctData().GetSize(), 3);
    duct.GetDuctData()[0].m_dAirflow = 800;
    duct.GetDuctData()[1].m_dAirflow = 1200;
    duct.GetDuctData()[2].m_dAirflow = 1200;
    duct.GetDuctData()[1].m_dVelocity = 900;
    duct.GetDuctData()[2].m_dVelocity = 950;
    duct.m_bShape = CDuct::Shape_Rectangular;
    duct.m_dWidth = 14;
    duct.m_dHeight = 10;

    CEquipmentSchedule skipped(nullptr);
    duct.AddToEquipmentSchedule(&skipped);
    EXPECT_EQ(skipped.GetPageCount(), 0);  // the schedule bit is off

    duct.SetDocumentFlags(duct.GetDocumentFlags() | DOC_EQUIPMENT_SCHEDULE);
    CEquipmentSchedule schedule(nullptr);
    duct.AddToEquipmentSchedule(&schedule);
    schedule.FillPages();
    ASSERT_EQ(schedule.GetPageCount(), 1);
    CSchedulePage* page = schedule.GetPageAt(0);
    EXPECT_EQ(page->m_nColumns, 11);
    const int row = page->m_nHeaderRows;
    EXPECT_EQ(page->GetCell(row, 4).m_strText, "1200");
    EXPECT_EQ(page->GetCell(row, 6).m_strText, "900");  // the first of the tied scenarios
    EXPECT_EQ(page->GetCell(row, 7).m_strText, "14/10");
}

TEST(CConnectorOutput, DuctReportByMethodAndAirflow)
{
    TestProject project;
    project.AddScenario("Heating", 1);
    project.AddScenario("Cooling", 2);
    struct Case {
        BYTE method;
        int factorRows, categoryRows;
    } cases[] = {{6, 1, 0}, {1, 0, 6}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.method);
        CDuct duct(&project);
        duct.SyncDuctRecords();
        duct.GetDuctData()[0].m_dAirflow = 500;
        duct.m_bFittingMethod = k.method;
        duct.SetDocumentFlags(DOC_DETAILED_REPORT);
        CDetailedReport report(nullptr);
        duct.AddToDetailedReport(&report);
        report.FillSections();
        ASSERT_EQ(report.m_Sections.size(), 1u);
        const std::vector<CString> labels = Labels(*report.m_Sections[0]);
        EXPECT_EQ(CountLabel(labels, "Duct fitting factor"), k.factorRows);
        EXPECT_EQ(CountLabel(labels, "Equivalent length, C factor"), k.categoryRows);
        EXPECT_EQ(CountLabel(labels, "Airflow"), 1);
        EXPECT_EQ(CountLabel(labels, "Scenario data not shown because the airflow is 0."), 1);
        EXPECT_EQ(CountLabel(labels, "Length, Diameter"), 1);  // a new duct's calculated shape is round
    }
}

TEST(CConnectorOutput, ScenarioRowsOfPipesWithoutFlowValuesOnlyForSetDirections)
{
    TestProject project;
    project.AddScenario("A", 1);
    project.AddScenario("B", 2);
    CPipeRefrigerant pipe(&project);
    pipe.SyncRecords();
    pipe.SyncScenarioRecords();
    pipe.SetDocumentFlags(DOC_DETAILED_REPORT);
    auto write = [&] {
        CDetailedReport report(nullptr);
        pipe.AddToDetailedReport(&report);
        report.FillSections();
        return Labels(*report.m_Sections[0]);
    };
    EXPECT_EQ(CountLabel(write(), "Flow direction"), 0);
    pipe.GetScenarioData()[1].m_nFlowDirection = FlowDirection_Forward;
    EXPECT_EQ(CountLabel(write(), "Flow direction"), 1);
    EXPECT_EQ(CountLabel(write(), "Fittings"), 1);
}

TEST(CConnectorOutput, CalloutFieldGroupsAndTexts)
{
    TestProject project;
    CPipeSteam pipe(&project);
    struct Case {
        BYTE group;
        WORD field;
    } cases[] = {{32, 9}, {33, 10}, {34, 12}, {35, 13}, {36, 7}, {37, 8}, {40, 2}};
    for (const Case& k : cases) {
        CMyArray<WORD> fields;
        pipe.AddAnnotationFields(fields, k.group);
        ASSERT_EQ(fields.GetSize(), 1);
        EXPECT_EQ(fields[0], k.field) << int(k.group);
    }
    pipe.m_dLength = 120;
    CString text;
    ASSERT_TRUE(pipe.GetAnnotationFieldLine(8, text));
    EXPECT_NE(text.Find("120"), -1);
    pipe.m_dNominalSize = 2;
    pipe.m_bFlags |= CPipeSteam::Flag_SizeFixed;
    const CString full = pipe.GetFullTypeName();
    EXPECT_EQ(full.Find("Pipe, Steam, "), 0);
    EXPECT_EQ(full.Right(1), "*");
}

TEST(CConnectorOutput, LineColoursAndStylesByServiceTemperatureAndPressure)
{
    TestProject project;
    project.AddScenario("Heating", 1);
    project.AddScenario("Cooling", 2);

    struct DomesticCase {
        BYTE service;
        COLORREF colour;
        BYTE state;
    } domestic[] = {{0, 0x000000, 0}, {1, 0xFF0000, 5}, {2, 0x0000FF, 6}, {3, 0x0080FF, 7}};
    for (const DomesticCase& k : domestic) {
        CPipeDomestic pipe(&project);
        pipe.m_bService = k.service;
        EXPECT_EQ(pipe.GetWarningColor(), k.colour) << int(k.service);
        EXPECT_EQ(pipe.GetWarningState(FALSE), k.state) << int(k.service);
    }

    // Hot and cold scenarios average channel by channel; no flow, no say.
    CPipeHydronic hydronic(&project);
    hydronic.SyncRecords();
    auto& h = hydronic.GetPipeData();
    h[0].m_dPipeFlow = 10;
    h[0].m_dTemperature = 180;
    EXPECT_EQ(hydronic.GetWarningColor(), 0x0000FFu);
    h[1].m_dTemperature = 40;
    EXPECT_EQ(hydronic.GetWarningColor(), 0x0000FFu);
    h[1].m_dPipeFlow = 5;
    EXPECT_EQ(hydronic.GetWarningColor(), RGB(127, 0, 127));

    CPipeSteam steam(&project);
    steam.SyncRecords();
    steam.m_bSteamType = 1;
    auto& s = steam.GetSteamData();
    for (int i = 0; i < 2; ++i) {
        s[i].m_dFlow = 100;
        s[i].m_dEnteringPressure = 15;
        s[i].m_dLeavingPressure = 14;
    }
    EXPECT_EQ(steam.GetWarningColor(), RGB(255, 0, 0));
    s[1].m_dEnteringPressure = VALUE_NOT_APPLICABLE;
    EXPECT_EQ(steam.GetWarningColor(), 0u);
    EXPECT_EQ(steam.GetWarningState(FALSE), 0);
    s[0].m_bFlags |= 0x01;  // the user entered the pressure
    EXPECT_EQ(steam.GetWarningState(FALSE), 11);
    EXPECT_EQ(steam.GetWarningState(TRUE), 0);
}

TEST_F(ConnectorCostProjectTest, RefrigerantCalloutNamesThePhasesOfHeatingAndOtherScenarios)
{
    CProject project(Document());
    project.GetScenarios().DeleteAll();
    project.GetScenarios().Add(new CScenario("Winter", CScenario::Kind_WinterHeating));
    project.GetScenarios().Add(new CScenario("Summer", CScenario::Kind_SummerCooling));
    project.GetScenarios().Add(new CScenario("Peak", CScenario::Kind_CustomCooling));
    project.m_strRefrigerantCallout = {"LL", "HL", "SV", "HG"};  // phases 4, 3, 6 and 1
    CPipeVRF pipe(&project);
    pipe.SyncRecords();
    ASSERT_EQ(pipe.GetPipeData().GetSize(), 3);
    const BYTE phases[3] = {6, 6, 1};
    for (int s = 0; s < 3; ++s)
        pipe.GetPipeData()[s].m_bPhase = phases[s];
    const connectoroutput::AnnotationField* callout = nullptr;
    for (const connectoroutput::AnnotationField& f : connectoroutput::FindKind(pipe)->fields)
        if (f.code == 634)
            callout = &f;
    ASSERT_NE(callout, nullptr);
    EXPECT_EQ(callout->text(pipe, -1, 0), "SV");
    EXPECT_EQ(callout->text(pipe, -1, 1), "HG/SV");
    pipe.m_strCalloutText = "RL-1";
    EXPECT_EQ(callout->text(pipe, -1, 0), "RL-1");
    EXPECT_EQ(callout->text(pipe, -1, 1), "");
}

TEST_F(ConnectorCostProjectTest, HydronicCalloutsAlongLongEnoughSegmentsWhenTheFlowAgrees)
{
    CProject project(Document());
    project.GetScenarios().DeleteAll();
    project.GetScenarios().Add(new CScenario("Winter", CScenario::Kind_WinterHeating));
    project.GetScenarios().Add(new CScenario("Summer", CScenario::Kind_SummerCooling));
    // At the schematic scale of 0.01 these are a spacing of 10 and a
    // shortest segment of 1.
    project.m_dHydronicCalloutSpacing = 1000;
    project.m_dHydronicCalloutMinimumSegment = 100;
    CPipeHydronic pipe(&project);
    pipe.SyncScenarioRecords();
    ASSERT_EQ(pipe.GetScenarioRecordCount(), 2);
    for (const CPointD& p : {CPointD(0, 0), CPointD(30, 0), CPointD(30, 25), CPointD(30.5, 25)})
        pipe.GetPoints().Add(p);
    struct Case {
        BYTE first, second;
        int labels;
    } cases[] = {{1, 1, 5}, {1, 0, 5}, {1, 2, 0}, {0, 4, 0}};
    for (const Case& k : cases) {
        pipe.GetScenarioData()[0].m_nFlowState = k.first;
        pipe.GetScenarioData()[1].m_nFlowState = k.second;
        pipe.RebuildRenderData();
        // Three on the 30 run, two on the 25 run, none on the short stub.
        EXPECT_EQ(pipe.GetAnnotations().GetSize(), k.labels) << int(k.first) << "/" << int(k.second);
    }
    pipe.m_bFlags |= CPipeHydronic::Flag_NoAnnotations;
    pipe.GetScenarioData()[1].m_nFlowState = 1;
    pipe.RebuildRenderData();
    EXPECT_EQ(pipe.GetAnnotations().GetSize(), 0);
    EXPECT_EQ(pipe.GetExtraMargin(), 0.0);
}

TEST_F(ConnectorCostProjectTest, TagPrefixOfEachKindFromTheProjectsTable)
{
    CProject project(Document());
    const WORD codes[kKindCount] = {74, 171, 173, 169, 170, 172, 174, 266, 252, 253, 254, 255};
    for (int k = 0; k < kKindCount; ++k) {
        std::unique_ptr<CConnector> c(MakeOfEveryKind(k, &project));
        EXPECT_EQ(c->GetTypeAbbreviation(), project.GetIDPrefix(codes[k])) << k;
    }
}

TEST(CConnectorOutput, EndCapsAndSealsOfInsulatedPipeOnly)
{
    struct Case {
        BYTE material, caps, seals;
        size_t entries;
    } cases[] = {{26, 2, 0, 2}, {27, 2, 3, 3}, {0, 2, 3, 1}};
    for (const Case& k : cases) {
        CPipeHydronic pipe;
        pipe.m_bMaterial = k.material;
        pipe.m_bEndCapCount = k.caps;
        pipe.m_bSealCount = k.seals;
        pipe.UpdateCostData();
        CBillOfMaterials bill(nullptr);
        pipe.AddToBillOfMaterials(bill);
        EXPECT_EQ(bill.m_pPage->m_Entries.size(), k.entries) << int(k.material);
        if (k.material == 27) {
            EXPECT_DOUBLE_EQ(pipe.m_EndCapCost.m_dQuantity, 2.0);
            EXPECT_DOUBLE_EQ(pipe.m_SealCost.m_dQuantity, 3.0);
        }
    }
}
