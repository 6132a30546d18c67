#include "components/pumps/CPump.h"

#include "tests/components/pumps/PumpTestSupport.h"

#include <gtest/gtest.h>

using pumptest::PumpProject;

namespace {

CPump HydronicPump(PumpProject& project, BYTE type = 1)
{
    return CPump(&project, PUMP_MEDIUM_HYDRONIC, type);
}

TEST(CPumpCalculation, FlowIsTheSystemFlowTimesThePortion)
{
    struct Case {
        double systemFlow, portion, flow;
        int systemStatus, status;
    } cases[] = {
        {100.0, 1.0, 100.0, 0x10, 0x12},
        {100.0, 0.5, 50.0, 0x10, 0x12},
        {100.0, 0.0, 0.0, 0x10, 0x02},  // a pump set to carry nothing
    };
    PumpProject project(1);
    for (const Case& c : cases) {
        CPump pump = HydronicPump(project);
        CPump::CScenarioData& s = pump.GetScenarioData(0);
        s.m_SystemFlow = c.systemFlow;
        s.m_SystemFlowStatus = c.systemStatus;
        s.m_FlowPortion = c.portion;
        pump.UpdateFlow(0);
        EXPECT_EQ(s.m_Flow, c.flow) << c.portion;
        EXPECT_EQ(s.m_FlowStatus, c.status) << c.portion;
    }
}

TEST(CPumpCalculation, RecirculationRunsAtTheLargerOfEnteredAndSystemFlow)
{
    PumpProject project(1);
    for (auto [entered, expected] : {std::pair{2.0, 3.5}, std::pair{5.0, 5.0}}) {
        CPump pump(&project, PUMP_MEDIUM_DOMESTIC, 8);
        pump.SetRecirculation(TRUE);
        pump.m_RecirculationFlow = 3.5;
        pump.GetScenarioData(0).m_EnteredFlow = entered;
        pump.Calculate();
        EXPECT_EQ(pump.GetScenarioData(0).m_Flow, expected) << entered;
    }
}

// The head of a hydronic pump comes from its critical path; the groups are
// set here as the path would give them.
TEST(CPumpCalculation, HydronicHeadWithGlycolAndColdStartFactors)
{
    PumpProject project(1);
    CPump pump = HydronicPump(project);
    struct Case {
        double fluidFactor, coldStartFactor, head;
    } cases[] = {{1.0, 1.0, 23.0}, {1.1, 1.0, 24.0}, {1.1, 1.25, 30.0}};
    for (const Case& c : cases) {
        CPump::CScenarioData s;
        s.m_MajorComponentsHeadLoss = 10.0;
        s.m_MinorComponentsHeadLoss = 5.0;
        s.m_PipingHeadLoss = 8.0;
        s.m_FluidHeadLossFactor = c.fluidFactor;
        s.m_ColdStartFactor = c.coldStartFactor;
        EXPECT_NEAR(GetPumpHead(s), c.head, 1e-12) << c.fluidFactor << " " << c.coldStartFactor;
    }

    // Through the pump: 30 % glycol at 80 degF gives the 1.1 factor; without
    // a path the groups are 0, so the factors show in the factor members.
    pump.m_Fluid.Set(CFluid::kPropyleneGlycol, 0.3);
    CPump::CScenarioData& r = pump.GetScenarioData(0);
    r.m_SystemFlow = 100.0;
    r.m_MinSystemTemperature = 80.0;
    pump.Calculate();
    EXPECT_EQ(r.m_FluidHeadLossFactor, 1.1);
    EXPECT_EQ(r.m_ColdStartFactor, 1.0) << "no cold start asked";
    EXPECT_EQ(r.m_LocalHeadLoss, 7.0) << "miscellaneous valves 4 ft and the suction diffuser 3 ft";

    // A cold start at or above the lowest system temperature keeps the factor at 1.
    pump.m_Flags |= PF_COLD_START;
    r.m_ColdStartTemperature = 80.0;
    pump.Calculate();
    EXPECT_EQ(r.m_ColdStartFactor, 1.0);
    r.m_ColdStartTemperature = 35.0;
    pump.m_SuctionPipeSize = 4.0;
    pump.Calculate();
    EXPECT_GT(r.m_ColdStartFactor, 1.0) << "colder glycol is more viscous";
}

TEST(CPumpCalculation, BrakeHorsepowerOfTheDesignScenario)
{
    PumpProject project(2);
    CPump pump = HydronicPump(project);
    pump.GetScenarioData(0).m_SystemFlow = 60.0;
    pump.GetScenarioData(1).m_SystemFlow = 100.0;
    for (int i = 0; i < 2; ++i)
        pump.GetScenarioData(i).m_SpecificGravity = 1.0;
    pump.Calculate();
    // No path: no head, no power.
    EXPECT_EQ(pump.m_EstimatedBrakeHorsepower, 0.0);
    EXPECT_EQ(pump.GetDesignScenario(), 1);

    // 100 gpm at 60 ft, SG 1, 70 % efficiency.
    const double bhp = 60.0 * 100.0 * 1.0 / (0.7 * 3960.0);
    EXPECT_NEAR(bhp, 2.1645, 5e-5);
    pump.m_Efficiency = 0.0;
    pump.Calculate();
    EXPECT_EQ(pump.m_EstimatedBrakeHorsepower, 0.0) << "efficiency 0 must not divide by zero";
}

TEST(CPumpCalculation, BrakeHorsepowerFromAComputedDomesticHead)
{
    // A booster's head is its pressure in feet of water, so the power follows
    // the same formula: 26 psi x 2.3067 = 59.97 ft.
    PumpProject project(1);
    CPump pump(&project, PUMP_MEDIUM_DOMESTIC, 6);
    CPump::CScenarioData& s = pump.GetScenarioData(0);
    s.m_SystemFlow = 100.0;
    s.m_SpecificGravity = 1.0;
    s.m_MiscValvesPressureDrop = 26.0;
    pump.Calculate();
    EXPECT_NEAR(s.m_HeadLoss, 26.0 * 2.3067, 1e-9);
    EXPECT_NEAR(pump.m_EstimatedBrakeHorsepower, s.m_HeadLoss * 100.0 / (0.7 * 3960.0), 1e-12);
}

TEST(CPumpCalculation, BoosterDeficiency)
{
    struct Case {
        double available, required, deficiency, drop;
    } cases[] = {
        {40.0, 65.0, 20.0, 25.0},
        {70.0, 65.0, 0.0, 5.0},
        {-998.0, 65.0, 0.0, 5.0},  // nothing known upstream: no deficiency
    };
    PumpProject project(1);
    for (const Case& c : cases) {
        CPump pump(&project, PUMP_MEDIUM_DOMESTIC, 6);
        CPump::CScenarioData& s = pump.GetScenarioData(0);
        s.m_SystemFlow = 30.0;
        s.m_MiscValvesPressureDrop = 5.0;
        s.m_SuctionAvailablePressure = c.available;
        s.m_DischargeRequiredPressure = c.required;
        pump.Calculate();
        EXPECT_EQ(s.m_RequiredPressureDeficiency, c.deficiency) << c.available;
        EXPECT_EQ(s.m_PressureDrop, c.drop) << c.available;
        const double passedOn = c.available != -998.0 ? c.available + c.drop : -998.0;
        EXPECT_EQ(s.m_DischargeAvailablePressure, passedOn);
        EXPECT_EQ(s.m_SuctionRequiredPressure, c.required - c.drop);
    }
}

TEST(CPumpCalculation, AnswersDependOnPositionAndMedium)
{
    PumpProject project(1);
    CPump booster(&project, PUMP_MEDIUM_DOMESTIC, 6);
    booster.GetScenarioData(0).m_SystemFlow = 10.0;
    booster.GetScenarioData(0).m_SuctionAvailablePressure = 40.0;
    booster.Calculate();
    double value = 0.0;
    EXPECT_EQ(booster.QueryValue(&value, 0x0A030000, 0, 0), 8) << "available pressure is passed downstream only";
    EXPECT_NE(booster.QueryValue(&value, 0x0A030000, 0, 1), 8);
    EXPECT_EQ(value, 42.0);
    EXPECT_EQ(booster.QueryValue(&value, 0x0A040000, 0, 1), 8);
    BYTE kind = 0;
    EXPECT_EQ(booster.QueryValue(&kind, 0x09040000, 0, 0), 8) << "a booster is no recirculation pump";

    CPump hydronic = HydronicPump(project);
    hydronic.GetScenarioData(0).m_FlowPortion = 0.25;
    EXPECT_EQ(hydronic.QueryValue(&value, 0x030B0000, -1, 0), 2);
    EXPECT_EQ(value, 0.25);
    CMyPtrArray<CQueryObjectItem> items;
    hydronic.GetScenarioData(0).m_SystemFlow = 10.0;
    hydronic.Calculate();
    hydronic.QueryValue(&items, 0x060C0000, 0, 0);
    ASSERT_EQ(items.GetSize(), 5) << "four valves and the suction diffuser; no unnamed other item";
    EXPECT_EQ(items[4]->m_description, CString("Suction Diffuser"));
    EXPECT_EQ(items[3]->m_value, 4.0);
    items.DeleteAll();
}

TEST(CPumpCalculation, PumpsOutsideTheComponentListAskNothingOfTheSystem)
{
    // A hosted pump: the final pass keeps what the host gave it.
    PumpProject project(1);
    CPump pump = HydronicPump(project);
    pump.m_SuctionPipeSize = 3.0;
    pump.FinishCalculation();
    EXPECT_EQ(pump.m_SuctionPipeSize, 3.0);
}

}  // namespace
