// The wizard answer records: their first-run answers, how long the answers
// last, and the binding of a record to the project of a run.
#include "assemblies/CWizardRecords.h"

#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

namespace {

class WizardRecordsTest : public ProjectTest {};

TEST_F(WizardRecordsTest, AirSystemRecordsMakeTheirOwnKindOfSystem)
{
    CWizardRecords& r = WizardRecords();
    const struct {
        CSystemCabinet& record;
        BYTE cabinetType;
    } kCases[] = {{r.m_SystemCabinetAirHandler, 1}, {r.m_SystemCabinetRooftopUnit, 7}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(int(c.cabinetType));
        CSystemCabinet& s = c.record;
        EXPECT_EQ(s.m_pProject, nullptr);
        EXPECT_FALSE(s.m_bHasHeatingScenario || s.m_bHasCoolingScenario);
        EXPECT_EQ(s.m_nDetailLevel, CSystemCabinet::DetailSystem);
        EXPECT_EQ(s.m_bArrangeSpacesHorizontally, 0);
        EXPECT_EQ(s.m_nSystemCount, 1);
        EXPECT_EQ(s.m_nCurrentSystem, -1);
        EXPECT_EQ(s.m_Systems.GetSize(), 0);
        EXPECT_EQ(s.m_bCoilOrderNeedsRebuild, 1);
        for (const CDataCoil& list : s.m_CoilOrders)
            EXPECT_EQ(list.GetSize(), 0);
        EXPECT_EQ(s.m_pImportData, nullptr);
        CString label;
        s.GetZoneLabel(label, TRUE);
        EXPECT_EQ(label, "Zone");
        s.GetZoneLabel(label, FALSE);
        EXPECT_EQ(label, "Zones");

        s.SetSystemCount();
        ASSERT_EQ(s.m_Systems.GetSize(), 1);
        EXPECT_EQ(s.m_Systems[0]->m_nCabinetType, c.cabinetType);
        EXPECT_EQ(s.m_Systems[0]->m_bRemainder, 1);
        EXPECT_EQ(s.m_nCurrentSystem, 0);
    }
    // Answers under one command never show under the other.
    EXPECT_NE(&r.m_SystemCabinetAirHandler.m_Systems, &r.m_SystemCabinetRooftopUnit.m_Systems);

    CSystemCabinet groups(1, 1, 1);
    CString label;
    groups.GetZoneLabel(label, TRUE);
    EXPECT_EQ(label, "Group");
}

TEST_F(WizardRecordsTest, SystemCountGrowsByCopiesOfTheLastAndShrinksFromTheEnd)
{
    CSystemCabinet& s = WizardRecords().m_SystemCabinetAirHandler;
    s.m_nSystemCount = 2;
    s.SetSystemCount();
    s.m_Systems[1]->m_strID = "AHU-2";
    s.m_Systems[1]->m_nUsage = 2;
    s.m_Systems[1]->m_Zones.Add(new CSystemCabinet::CLevel2);
    s.m_Systems[1]->m_Zones[0]->m_strID = "Z-1";

    s.m_nSystemCount = 4;
    s.SetSystemCount();
    ASSERT_EQ(s.m_Systems.GetSize(), 4);
    for (int i = 2; i < 4; ++i) {
        EXPECT_EQ(s.m_Systems[i]->m_strID, "AHU-2");
        EXPECT_EQ(s.m_Systems[i]->m_nUsage, 2);
        ASSERT_EQ(s.m_Systems[i]->m_Zones.GetSize(), 1);
        // A deep copy: each system owns its zones.
        EXPECT_NE(s.m_Systems[i]->m_Zones[0], s.m_Systems[1]->m_Zones[0]);
        EXPECT_EQ(s.m_Systems[i]->m_Zones[0]->m_strID, "Z-1");
    }
    EXPECT_EQ(s.m_nCurrentSystem, 0);

    s.m_nSystemCount = 1;
    s.SetSystemCount();
    ASSERT_EQ(s.m_Systems.GetSize(), 1);
    EXPECT_EQ(s.m_Systems[0]->m_strID, "");
    EXPECT_EQ(s.m_nCurrentSystem, 0);

    // A mistyped count cannot make the record allocate without bound, and a
    // negative one empties the list.
    s.m_nSystemCount = 2000000000;
    s.SetSystemCount();
    EXPECT_EQ(s.m_Systems.GetSize(), CSystemCabinet::kMaxSystems);
    s.m_nSystemCount = -3;
    s.SetSystemCount();
    EXPECT_EQ(s.m_Systems.GetSize(), 0);
}

TEST_F(WizardRecordsTest, TerminalSystemsStartWithTheRemainderBoxCleared)
{
    CSystemTerminal& t = WizardRecords().m_SystemTerminal;
    EXPECT_EQ(t.m_nSystemCount, 1);
    EXPECT_EQ(t.m_nCurrentSystem, -1);
    EXPECT_EQ(t.m_nSystemType, -1);
    EXPECT_EQ(t.m_nTerminalType, -1);
    for (const CString& prefix : t.m_strIDPrefix)
        EXPECT_TRUE(prefix.IsEmpty());
    t.SetSystemCount();
    ASSERT_EQ(t.m_Systems.GetSize(), 1);
    EXPECT_EQ(t.m_Systems[0]->m_bRemainder, 0);
}

TEST_F(WizardRecordsTest, AnswersLastUntilTheProgramStartsAgain)
{
    WizardRecords().m_SystemCabinetAirHandler.m_nSystemCount = 3;
    WizardRecords().m_SystemHydronicSystem.m_nLoopCount = 5;
    WizardRecords().m_DataPumpComponent.m_Quantity = 4;
    // The next run finds them; the other record of the same kind does not.
    EXPECT_EQ(WizardRecords().m_SystemCabinetAirHandler.m_nSystemCount, 3);
    EXPECT_EQ(WizardRecords().m_SystemCabinetRooftopUnit.m_nSystemCount, 1);
    EXPECT_EQ(WizardRecords().m_SystemHydronicSystem.m_nLoopCount, 5);
    EXPECT_EQ(WizardRecords().m_SystemHydronicSubloop.m_nLoopCount, 0);

    ResetOrvaneGlobals();
    EXPECT_EQ(WizardRecords().m_SystemCabinetAirHandler.m_nSystemCount, 1);
    EXPECT_EQ(WizardRecords().m_SystemHydronicSystem.m_nLoopCount, 0);
    EXPECT_EQ(WizardRecords().m_DataPumpComponent.m_Quantity, 1u);
}

TEST_F(WizardRecordsTest, BindingRecomputesOnlyTheScenarioFlags)
{
    CProject both(Document());
    CProject heatingOnly(Document());
    heatingOnly.m_ScenarioArray[1]->SetKind(CScenario::Kind_CustomHeating);

    CSystemHydronic& h = WizardRecords().m_SystemHydronicSubloop;
    h.m_nLoopCount = 2;
    h.SetDocument(&both);
    EXPECT_EQ(h.m_pProject, &both);
    EXPECT_TRUE(h.m_bHasHeatingScenario);
    EXPECT_TRUE(h.m_bHasCoolingScenario);
    h.SetDocument(&heatingOnly);
    EXPECT_EQ(h.m_pProject, &heatingOnly);
    EXPECT_TRUE(h.m_bHasHeatingScenario);
    EXPECT_FALSE(h.m_bHasCoolingScenario);
    EXPECT_EQ(h.m_nLoopCount, 2);

    CSystemCabinet& c = WizardRecords().m_SystemCabinetRooftopUnit;
    c.SetDocument(&heatingOnly);
    EXPECT_TRUE(c.m_bHasHeatingScenario && !c.m_bHasCoolingScenario);
    CSystemTerminal& t = WizardRecords().m_SystemTerminal;
    t.SetDocument(&both);
    EXPECT_TRUE(t.m_bHasHeatingScenario && t.m_bHasCoolingScenario);
}

TEST_F(WizardRecordsTest, HydronicRecordsFirstRunAnswers)
{
    const CSystemHydronic& h = WizardRecords().m_SystemHydronicSystem;
    EXPECT_EQ(h.m_RemainderOfLoops, 1);
    EXPECT_EQ(WizardRecords().m_SystemHydronicSubloop.m_RemainderOfLoops, 1);
    EXPECT_EQ(h.m_PipingDistribution, CSystemHydronic::kNone);
    EXPECT_EQ(h.m_SystemUsage, CSystemHydronic::kNone);
    EXPECT_EQ(h.m_LoopsHorizontal, 1);
    EXPECT_EQ(h.m_VerticalFlowUp + h.m_VerticalBuildLeft + h.m_HorizontalFlowLeft + h.m_HorizontalBuildUp, 0);
    EXPECT_EQ(h.m_MechanicalRoomLocation, 0);
    EXPECT_EQ(h.m_nCurrentLoop, -1);
    EXPECT_EQ(h.m_HeatingSource, CSystemHydronic::kNone);
    EXPECT_EQ(h.m_InletMultiplePurposeValve * 4 + h.m_InletBalancingValve * 2 + h.m_InletControlValve, 5);
    EXPECT_EQ(h.m_BuildingSupplyTemperature, 170.0);
    EXPECT_EQ(h.m_BuildingReturnTemperature, 140.0);

    const CDataHydronicGeneration& g = WizardRecords().m_DataHydronicGeneration;
    EXPECT_EQ(g.m_pProject, nullptr);
    EXPECT_EQ(g.m_Usage, -1);
    EXPECT_FALSE(g.m_PrimaryLoop);
    EXPECT_EQ(g.m_FlowDirection, CDataHydronicGeneration::FlowLeft);
    for (int v : {g.m_HeatingSource, g.m_CoolingSource, g.m_HeatingPumping, g.m_CoolingPumping, g.m_CondenserPumping,
                  g.m_HeatPumpSourcePumping, g.m_StorageTankPumping})
        EXPECT_EQ(v, -1);
    EXPECT_TRUE(g.m_InletMultiplePurposeValve && !g.m_InletBalancingValve && g.m_InletControlValve);
    EXPECT_TRUE(g.m_ManifoldedTowers);
    for (bool include : g.m_IncludeGlycolFeed)
        EXPECT_TRUE(include);
    EXPECT_EQ(g.m_Equipment.m_Pumps.size(), 10u);
    EXPECT_EQ(g.m_Equipment.m_Boiler.m_Type, 21);
}

TEST_F(WizardRecordsTest, SteamAndPumpComponentFirstRunAnswers)
{
    SCatalogueLookups lookups;
    lookups.manufacturerOfType = [](ECatalogueKind kind, BYTE medium, BYTE type) -> WORD {
        return kind == ECatalogueKind::BoilerSteam && medium == 2 && type == 11 ? 14 : kNoManufacturer;
    };
    ResetOrvaneGlobals(lookups, {});
    const CDataSteamGeneration& s = WizardRecords().m_DataSteamGeneration;
    EXPECT_EQ(s.m_Boiler.m_Quantity, 1u);
    EXPECT_EQ(s.m_Boiler.m_Type, 11);
    EXPECT_EQ(s.m_Boiler.m_Manufacturer, 14);
    EXPECT_TRUE(s.m_IncludePressureReducingValve);
    EXPECT_FALSE(s.m_IncludeControlValve2Way || s.m_IncludeFlowmeter || s.m_IncludeCondensatePump);
    EXPECT_EQ(s.m_CondensateReturnOption, CDataSteamGeneration::ReturnNone);
    EXPECT_TRUE(s.m_OutletGateValve && s.m_OutletControlValve);
    EXPECT_EQ(s.m_PressureReducingValve.m_Manufacturer, kNoManufacturer);

    const CDataPump& p = WizardRecords().m_DataPumpComponent;
    EXPECT_EQ(p.m_Quantity, 1u);
    EXPECT_EQ(p.m_FlowPortion, 1.0);
    EXPECT_EQ(p.m_Type, 6);
    EXPECT_FALSE(p.m_SuctionDiffuserSuction || p.m_SuctionDiffuserDischarge);
    EXPECT_TRUE(p.m_InletButterflyValve && p.m_OutletMultiplePurposeValve);
    EXPECT_FALSE(p.m_SideStreamFilter || p.m_BypassChemicalFeed);
    ResetOrvaneGlobals(SCatalogueLookups{}, {});
}

} // namespace
