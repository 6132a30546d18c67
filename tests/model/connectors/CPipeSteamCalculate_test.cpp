#include "model/connectors/CPipeSteam.h"
#include "model/connectors/SaturatedSteam.h"
#include "model/connectors/SteamMainLoads.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"

#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace testsupport;

namespace {

class SteamProject : public TestComponentProject {
public:
    ~SteamProject() override
    {
        for (CUpdateInfo* i : queue)
            delete i;
    }
    void PostUpdateInfo(CUpdateInfo* info) override { queue.push_back(info); }
    DWORD GetDesignOptions() const override { return options; }
    double GetSteamWarmUpTime() const override { return warmUp; }
    std::vector<CUpdateInfo*> queue;
    DWORD options = 0;
    double warmUp = 60.0;
};

struct SteamCalc : ::testing::Test {
    SteamCalc()
    {
        project.AddScenario("Heating", 1);
        project.AddScenario("Night", 1);
        pipe.SyncScenarioRecords();
        pipe.SyncRecords();
    }
    // Saturated properties at an entering and a terminating pressure, as the
    // project would answer them, and a flow in every scenario.
    void Steam(double entering, double terminating, double flow)
    {
        CSaturatedSteamState e, t;
        ASSERT_TRUE(LookupSaturatedSteam(entering, e));
        ASSERT_TRUE(LookupSaturatedSteam(terminating, t));
        for (INT_PTR i = 0; i < pipe.GetSteamData().GetSize(); ++i) {
            auto& r = pipe.GetSteamData()[i];
            r.m_dEnteringPressure = entering;
            r.m_dTerminatingPressure = terminating;
            r.m_dFlow = i == 0 ? flow : flow / 2;
            r.m_dVaporDensity = e.m_dVaporDensity;
            r.m_dLiquidDensity = e.m_dLiquidDensity;
            r.m_dVaporViscosity = e.m_dVaporViscosity;
            r.m_dLiquidViscosity = e.m_dLiquidViscosity;
            r.m_dFlashVaporDensity = t.m_dVaporDensity;
            r.m_dFlashVaporViscosity = t.m_dVaporViscosity;
            r.m_dEnteringLiquidEnthalpy = e.m_dLiquidEnthalpy;
            r.m_dTerminatingLiquidEnthalpy = t.m_dLiquidEnthalpy;
            r.m_dTerminatingLatentHeat = t.m_dLatentHeat;
        }
    }
    SteamProject project;
    CPipeSteam pipe{&project};
};

TEST_F(SteamCalc, DesignFlowBySteamService)
{
    Steam(15, 0, 1000);
    auto& r = pipe.GetSteamData()[0];
    struct Case {
        BYTE type;
        double flow;
        double density;
    };
    const Case cases[] = {
        {1, 1000, r.m_dVaporDensity},
        {4, 2000, r.m_dLiquidDensity},  // before a trap: safety factor 2
        {8, 1000, r.m_dLiquidDensity},
        {11, 1000, r.m_dLiquidDensity},
    };
    for (const Case& c : cases) {
        pipe.m_bSteamType = c.type;
        pipe.UpdateDesignFlow(0);
        EXPECT_DOUBLE_EQ(r.m_dDesignFlow, c.flow) << int(c.type);
        EXPECT_DOUBLE_EQ(r.m_dDensity, c.density) << int(c.type);
        EXPECT_EQ(r.m_dFlashPortion, 1.0);
    }
    // After a trap the flash steam of the condensate, at the terminating
    // pressure's vapour density.
    pipe.m_bSteamType = 6;
    r.m_dEnteringLiquidEnthalpy = 218.9;
    r.m_dTerminatingLiquidEnthalpy = 180.2;
    r.m_dTerminatingLatentHeat = 970.3;
    pipe.UpdateDesignFlow(0);
    EXPECT_DOUBLE_EQ(r.m_dFlashPortion, 0.040);
    EXPECT_NEAR(r.m_dDesignFlow, 40.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.m_dDensity, r.m_dFlashVaporDensity);
    EXPECT_EQ(pipe.m_dDesignMaxVelocity, 4000.0);
}

TEST_F(SteamCalc, SupplyMainSizesToItsLimits)
{
    pipe.m_bSteamType = 1;
    pipe.m_dLength = 100;
    Steam(15, 15, 2000);
    pipe.Calculate();
    const auto& r = pipe.GetSteamData()[0];
    EXPECT_GT(pipe.m_dNominalSize, 0.0);
    EXPECT_LE(r.m_dVelocity, 6000.0);
    EXPECT_LE(r.m_dUnitPressureDrop, 2.0);
    EXPECT_GT(r.m_dFrictionFactor, 0.0);
    // One size smaller breaks a limit.
    CPipeSteam smaller(pipe);
    smaller.m_bFlags |= CPipeSteam::Flag_SizeFixed;
    smaller.m_dNominalSize = smaller.GetNextSmallerSize(pipe.m_dNominalSize);
    smaller.Calculate();
    const auto& s = smaller.GetSteamData()[0];
    EXPECT_TRUE(s.m_dVelocity > 6000.0 || s.m_dUnitPressureDrop > 2.0);
    EXPECT_EQ(smaller.m_dNominalSize, pipe.GetNextSmallerSize(pipe.m_dNominalSize));  // fixed size kept
    // The leaving pressure follows from the total drop.
    EXPECT_NEAR(r.m_dLeavingPressure, 15 - r.m_dTotalPressureDrop, 1e-12);
}

TEST_F(SteamCalc, NoLargerSizeKeepsTheLargestAndReportsUndersized)
{
    pipe.m_bSteamType = 1;
    Steam(0, 0, 5e7);
    pipe.Calculate();
    EXPECT_EQ(pipe.m_dNominalSize, 144.0);
    EXPECT_GT(pipe.m_dInsideDiameter, 0.0);
    EXPECT_EQ(pipe.GetSizingResult(), Sizing_Undersized);
    EXPECT_GT(pipe.GetSteamData()[0].m_dVelocity, 6000.0);
}

TEST_F(SteamCalc, BlowdownTakesItsSizeAndNeverGrows)
{
    pipe.m_bSteamType = 11;
    pipe.m_dBlowdownSize = 1;
    Steam(100, 0, 50000);
    pipe.Calculate();
    EXPECT_EQ(pipe.m_dNominalSize, 1.0);
    EXPECT_GT(pipe.GetSteamData()[0].m_dVelocity, pipe.m_dDesignMaxVelocity);
}

TEST_F(SteamCalc, BeforeTrapReturnIsAtLeastTheMinimumSize)
{
    pipe.m_bSteamType = 4;
    pipe.m_dMinimumSize = 1.5;
    Steam(15, 0, 10);
    pipe.Calculate();
    EXPECT_EQ(pipe.m_dNominalSize, 1.5);
}

TEST_F(SteamCalc, DesignDropAndFittingFactor)
{
    struct Case {
        DWORD options;
        double pipeDrop;
    };
    for (Case c : {Case{0, 1.0}, Case{CPipeSteam::Option_UseActualPressureDrop, 0.3}}) {
        project.options = c.options;
        pipe.m_bSteamType = 1;
        pipe.m_dLength = 50;
        pipe.m_bFittingMethod = CPipeSteam::FittingMethod_Factor;
        pipe.m_dFittingFactor = 1.5;
        Steam(15, 15, 1000);
        pipe.UpdateDesignFlow(0);
        auto& r = pipe.GetSteamData()[0];
        r.m_dPipePressureDrop = 0.3;
        pipe.CalculateFittings(0);
        EXPECT_NEAR(r.m_dPipePressureDrop, c.pipeDrop, 1e-12);
        EXPECT_NEAR(r.m_dFittingsPressureDrop, 0.5 * c.pipeDrop, 1e-12);
        EXPECT_NEAR(r.m_dTotalPressureDrop, 1.5 * c.pipeDrop, 1e-12);
    }
}

TEST_F(SteamCalc, ZeroLengthUsesHundredFeetForUnitValuesOnly)
{
    pipe.m_bSteamType = 1;
    pipe.m_dLength = 0;
    pipe.m_bFittingMethod = CPipeSteam::FittingMethod_Automatic;
    pipe.m_nFittingCount[0] = 2;
    Steam(15, 15, 1000);
    pipe.Calculate();
    const auto& r = pipe.GetSteamData()[0];
    EXPECT_GT(r.m_dUnitPressureDrop, 0.0);
    EXPECT_EQ(r.m_dPipePressureDrop, 0.0);
    EXPECT_EQ(r.m_dFittingsPressureDrop, 0.0);
    EXPECT_GT(r.m_dFittingPressureDrop[0], 0.0);  // the fitting itself is still worked out
}

TEST_F(SteamCalc, FittingConversionsAgree)
{
    pipe.m_bSteamType = 1;
    pipe.m_dLength = 100;
    pipe.m_bFittingMethod = CPipeSteam::FittingMethod_K;
    Steam(15, 15, 1000);
    pipe.Calculate();
    auto& r = pipe.GetSteamData()[0];
    r.m_dK[0] = 0.5;
    pipe.CalculateFittings(0);
    const double drop = r.m_dFittingPressureDrop[0];
    const double length = r.m_dEquivalentLength[0];
    ASSERT_GT(drop, 0.0);
    EXPECT_NEAR(length, drop / (r.m_dUnitPressureDrop / 100.0), 1e-9);
    // Entering the pressure drop found gives back the K factor (to the 0.3%
    // by which the two flow-coefficient constants, 891 and 29.9^2, differ).
    pipe.m_bFittingMethod = CPipeSteam::FittingMethod_PressureDrop;
    r.m_dK[0] = 0.0;
    pipe.CalculateFittings(0);
    EXPECT_NEAR(r.m_dK[0], 0.5, 0.002);
    pipe.m_bFittingMethod = CPipeSteam::FittingMethod_EquivalentLength;
    r.m_dK[0] = 0.0;
    pipe.CalculateFittings(0);
    EXPECT_NEAR(r.m_dFittingPressureDrop[0], drop, 1e-9);
    EXPECT_NEAR(r.m_dK[0], 0.5, 0.002);
}

TEST_F(SteamCalc, EnteredLeavingPressureGivesTheTotal)
{
    pipe.m_bSteamType = 1;
    pipe.m_dLength = 100;
    Steam(15, 15, 1000);
    auto& r = pipe.GetSteamData()[0];
    r.m_bFlags = 0x02;
    r.m_dLeavingPressure = 12;
    pipe.Calculate();
    EXPECT_DOUBLE_EQ(r.m_dTotalPressureDrop, 3.0);
    EXPECT_EQ(r.m_dLeavingPressure, 12.0);
    r.m_dLeavingPressure = 20;  // above the entering pressure: no negative drop
    pipe.Calculate();
    EXPECT_EQ(r.m_dTotalPressureDrop, 0.0);
}

TEST_F(SteamCalc, CondensateLoadsOfSupplyMains)
{
    pipe.m_bSteamType = 1;
    pipe.m_bFlags |= CPipeSteam::Flag_SizeFixed;
    pipe.m_dNominalSize = 4;
    pipe.m_dLength = 200;
    Steam(10, 10, 100);
    pipe.Calculate();
    const auto& r = pipe.GetSteamData()[0];
    EXPECT_NEAR(r.m_dWarmupLoad, 2 * WarmupLoadPer100Ft(10, 4, FALSE, 60), 1e-9);
    EXPECT_NEAR(r.m_dRunningLoad, 2 * RunningLoadPer100Ft(10, 4, FALSE), 1e-9);
    EXPECT_GT(r.m_dRunningLoad, 0.0);
    double answer = 0;
    pipe.QueryValue(&answer, 0x08110000, 0, nullptr, 0);
    EXPECT_EQ(answer, std::max(r.m_dWarmupLoad, r.m_dRunningLoad));

    project.warmUp = 0;  // no warm-up time: no warm-up load
    pipe.Calculate();
    EXPECT_EQ(r.m_dWarmupLoad, 0.0);

    pipe.m_bSteamType = 8;  // a liquid return carries no main loads
    pipe.Calculate();
    EXPECT_EQ(r.m_dWarmupLoad + r.m_dRunningLoad, 0.0);
    EXPECT_EQ(pipe.QueryValue(&answer, 0x08110000, 0, nullptr, 0), 1);
}

TEST(SteamMainLoads, RowAndColumnAtOrAbove)
{
    // 12 psig reads the 15 psig row, 4.5 in the 5 in column.
    EXPECT_EQ(RunningLoadPer100Ft(12, 4.5, FALSE), RunningLoadPer100Ft(15, 5, FALSE));
    EXPECT_LT(RunningLoadPer100Ft(10, 5, FALSE), RunningLoadPer100Ft(15, 5, FALSE));
    EXPECT_GT(RunningLoadPer100Ft(15, 5, TRUE), RunningLoadPer100Ft(15, 5, FALSE));
    EXPECT_NEAR(WarmupLoadPer100Ft(15, 5, FALSE, 30), 2 * WarmupLoadPer100Ft(15, 5, FALSE, 60), 1e-12);
    for (double bad : {-1.0, 601.0})
        EXPECT_EQ(RunningLoadPer100Ft(bad, 4, FALSE), 0.0);
    EXPECT_EQ(RunningLoadPer100Ft(15, 26, FALSE), 0.0);
    EXPECT_EQ(RunningLoadPer100Ft(15, 0, FALSE), 0.0);
    EXPECT_EQ(WarmupLoadPer100Ft(15, 4, FALSE, 0), 0.0);
    EXPECT_GT(RunningLoadPer100Ft(0, 0.5, FALSE), 0.0);  // small pipes read the 2 in column
}

TEST_F(SteamCalc, UndeterminedFlowClearsTheRecordsAndAsksNoFlow)
{
    pipe.PrepareCalculation();
    ASSERT_EQ(project.queue.size(), 3u);  // steam type, minimum and blowdown size
    for (const auto& r : pipe.GetSteamData()) {
        EXPECT_EQ(r.m_dEnteringPressure, -998.0);
        EXPECT_EQ(r.m_dLeavingPressure, -998.0);
    }
    pipe.FinishCalculation();
    for (const auto& r : pipe.GetSteamData()) {
        EXPECT_EQ(r.m_dEnteringTemperature, -999.0);
        EXPECT_EQ(r.m_dTemperatureChange, 0.0);
    }
}

TEST_F(SteamCalc, KnownFlowDirectionAsksForFlowPressuresAndProperties)
{
    pipe.GetScenarioData()[0].m_nFlowState = FlowState_Forward;
    pipe.PrepareCalculation();
    // steam type, minimum, blowdown; then flow, entering and terminating
    // pressure and nine properties for scenario 0.
    EXPECT_EQ(project.queue.size(), 3u + 3u + 9u);
    EXPECT_EQ(project.queue[3]->m_nCode, 0x08020000u);
    EXPECT_EQ(project.queue[4]->m_nCode, 0x07140000u);
}

TEST(SteamCalcEmpty, ProjectWithoutScenariosCalculatesAndAnswers)
{
    TestProject none;
    CPipeSteam pipe(&none);
    pipe.m_bSteamType = 1;
    pipe.Calculate();
    pipe.FinishCalculation();
    double v = -1;
    EXPECT_EQ(pipe.QueryValue(&v, 0x08150000, -1, nullptr, 0), 1);
    EXPECT_EQ(v, -1.0);
}

// Answers at once what the pipe asks during a query: the latent heat of the
// pressure it passes (900 + psig, for telling) and the largest connected pipe.
class AnsweringSteamProject : public SteamProject, public CUpdateServices {
public:
    void ProcessUpdate(CUpdateInfo& info) override
    {
        asked.push_back(info.m_nCode);
        if (info.m_nCode == 0x07170000) {
            info.SetDouble(0, 900.0 + info.GetSourceDouble(0));
            info.SetStatus(0, 2 | info.GetSourceStatus(0));
        } else if (info.m_nCode == 0x08040000) {
            info.SetDouble(0, 3.0);
            info.SetDouble(1, 3.068);
            info.SetStatus(0, 2);
            info.SetStatus(1, 2);
        }
    }
    std::vector<DWORD> asked;
};

TEST(SteamCalcAnswers, EnteredPressureLatentHeatAndConnectedSizesAskedAtOnce)
{
    AnsweringSteamProject project;
    project.AddScenario("Heating", 1);
    CPipeSteam pipe(&project);
    pipe.SyncScenarioRecords();
    pipe.SyncRecords();
    auto& r = pipe.GetSteamData()[0];
    r.m_dEnteringPressure = 15;
    r.m_nEnteringPressureStatus = 0x40;
    double v = 0;
    EXPECT_EQ(pipe.QueryValue(&v, 0x07210000, 0, nullptr, 0), 1) << "no entered pressure";
    EXPECT_TRUE(project.asked.empty());
    r.m_bFlags |= 0x01;
    EXPECT_EQ(pipe.QueryValue(&v, 0x07210000, 0, nullptr, 0), 0x42);
    EXPECT_EQ(v, 915.0);
    EXPECT_EQ(pipe.QueryValue(&v, 0x07210000, -1, nullptr, 0), 1) << "needs a real scenario";

    pipe.RequestConnectedSizes();
    EXPECT_EQ(project.asked.back(), 0x08040000u);
    EXPECT_EQ(pipe.m_dConnectedSize, 3.0);
    EXPECT_EQ(pipe.m_dConnectedDiameter, 3.068);
    // The answer of a queued request re-sizes the pipe at once.
    pipe.m_bFlags |= CPipeSteam::Flag_ConnectedSize;
    pipe.OnUpdateCode(0x08040000, -1);
    EXPECT_EQ(pipe.m_dNominalSize, 3.0);
    EXPECT_EQ(pipe.m_dInsideDiameter, 3.068);
}

}  // namespace
