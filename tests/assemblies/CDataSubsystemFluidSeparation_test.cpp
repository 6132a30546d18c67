#include "assemblies/CDataSubsystemFluidSeparation.h"

#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

namespace {

class FluidSeparationTest : public ProjectTest {};

TEST_F(FluidSeparationTest, FirstRunAnswers)
{
    const CDataSubsystemFluidSeparation d;
    EXPECT_EQ(d.m_pProject, nullptr);
    EXPECT_EQ(d.m_Usage, CDataSubsystemFluidSeparation::HeatingOnly);
    EXPECT_FALSE(d.m_PrimaryLoop);
    EXPECT_TRUE(d.m_InletMultiplePurposeValve && !d.m_InletBalancingValve && d.m_InletControlValve);
    EXPECT_EQ(d.m_HeatExchanger.m_Quantity, 2u);
    EXPECT_EQ(d.m_HeatExchanger.m_Fluid, CFluid(3, 0.30));
    EXPECT_FALSE(d.m_IncludeSourcePump);
    EXPECT_EQ(d.m_SourcePump.m_Quantity, 2u);
    EXPECT_EQ(d.m_TransferPump.m_Quantity, 2u);
    EXPECT_EQ(d.m_TransferPump.m_Type, 6);
    // The default transfer fluid is a glycol.
    EXPECT_TRUE(d.m_IncludeGlycolFeed);
    EXPECT_EQ(d.m_GlycolFeedSystem.m_Quantity, 1u);
    EXPECT_EQ(d.m_ExpansionTank.m_VolumePortion, 1.0);
    EXPECT_EQ(d.m_AirSeparator.m_Type, 4);
    EXPECT_TRUE(d.HasMultipleHeatExchangers());
}

TEST_F(FluidSeparationTest, UsageNeedsScenariosOfItsKinds)
{
    CProject heatingOnly(Document());
    heatingOnly.m_ScenarioArray[1]->SetKind(CScenario::Kind_CustomHeating);
    CProject both(Document());

    const struct {
        CProject* project;
        int usage;
        bool ok;
        int after;
    } kCases[] = {
        {&heatingOnly, CDataSubsystemFluidSeparation::HeatingOnly, true, 0},
        {&heatingOnly, CDataSubsystemFluidSeparation::CoolingOnly, false, -1},
        {&heatingOnly, CDataSubsystemFluidSeparation::HeatingAndCooling, false, -1},
        {&both, CDataSubsystemFluidSeparation::HeatingAndCooling, true, 2},
        {&both, CDataSubsystemFluidSeparation::UsageFailed, false, -1},
        {nullptr, CDataSubsystemFluidSeparation::HeatingOnly, false, -1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.usage);
        CDataSubsystemFluidSeparation d;
        d.SetDocument(c.project);
        d.m_Usage = c.usage;
        EXPECT_EQ(d.CheckUsage(), c.ok);
        EXPECT_EQ(d.m_Usage, c.after);
    }
}

TEST_F(FluidSeparationTest, HeatExchangerPageCheck)
{
    struct Case {
        const char* what;
        int usage;
        void (*edit)(CDataHeatExchanger&);
        bool ok;
    };
    const Case kCases[] = {
        {"defaults, heating", 0, [](CDataHeatExchanger&) {}, true},
        {"defaults, both", 2, [](CDataHeatExchanger&) {}, true},
        {"no heat exchanger", 0, [](CDataHeatExchanger& h) { h.m_Quantity = 0; }, false},
        {"heating portion above 1", 0, [](CDataHeatExchanger& h) { h.m_LoadPortionHeating = 1.01; }, false},
        {"heating portion unused", 1, [](CDataHeatExchanger& h) { h.m_LoadPortionHeating = 5; }, true},
        {"heating entering not below leaving", 0, [](CDataHeatExchanger& h) { h.m_EnteringHeating = 140; }, false},
        {"cooling leaving not below entering", 1, [](CDataHeatExchanger& h) { h.m_LeavingCooling = 58; }, false},
        {"cooling portion negative", 2, [](CDataHeatExchanger& h) { h.m_LoadPortionCooling = -0.1; }, false},
        {"cooling portion exactly 1", 1, [](CDataHeatExchanger& h) { h.m_LoadPortionCooling = 1.0; }, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CDataSubsystemFluidSeparation d;
        d.m_Usage = c.usage;
        c.edit(d.m_HeatExchanger);
        EXPECT_EQ(d.CheckHeatExchanger(), c.ok);
    }

    CDataSubsystemFluidSeparation d;
    d.m_PrimaryLoop = true;
    d.CopyPrimaryLoopFlag();
    EXPECT_TRUE(d.m_HeatExchanger.m_OwnTemperaturesHeating && d.m_HeatExchanger.m_OwnTemperaturesCooling);
}

TEST_F(FluidSeparationTest, PumpTankAndGlycolPageChecks)
{
    CDataSubsystemFluidSeparation d;
    EXPECT_TRUE(d.CheckSourcePump() && d.CheckTransferPump() && d.CheckExpansionTank() && d.CheckGlycolFeed());
    d.m_SourcePump.m_Quantity = 0;
    d.m_TransferPump.m_Quantity = 0;
    EXPECT_FALSE(d.CheckSourcePump());
    EXPECT_FALSE(d.CheckTransferPump());

    d.m_ExpansionTank.m_VolumePortion = 1.01;
    EXPECT_FALSE(d.CheckExpansionTank());
    d.m_ExpansionTank.m_VolumePortion = 1.0;
    d.m_ExpansionTank.m_Quantity = 0;
    EXPECT_FALSE(d.CheckExpansionTank());

    d.m_GlycolFeedSystem.m_VolumePortion = 2.0;
    EXPECT_FALSE(d.CheckGlycolFeed());
    // Not included: the page passes whatever its record holds.
    d.m_IncludeGlycolFeed = false;
    EXPECT_TRUE(d.CheckGlycolFeed());

    // Water as the transfer fluid needs no glycol feed.
    d.m_HeatExchanger.m_Fluid = CFluid(0, 0);
    EXPECT_FALSE(d.NeedsGlycolFeed());
    d.m_HeatExchanger.m_Quantity = 1;
    EXPECT_FALSE(d.HasMultipleHeatExchangers());
}

} // namespace
