#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/ConnectorFriction.h"
#include "model/update/CUpdateInfo.h"

#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace testsupport;

namespace {

class DomesticProject : public TestComponentProject {
public:
    ~DomesticProject() override
    {
        for (CUpdateInfo* i : queue)
            delete i;
    }
    void PostUpdateInfo(CUpdateInfo* info) override { queue.push_back(info); }
    BOOL UsesActualPipePressureDrop(BYTE medium) const override { return actualDrop && medium == 18; }
    void RequestCalculationPass(DWORD bit) override { passes |= bit; }
    std::vector<CUpdateInfo*> queue;
    BOOL actualDrop = FALSE;
    DWORD passes = 0;
};

// Water at 60 F.
constexpr double kDensity = 62.37;     // lb/ft3
constexpr double kViscosity = 7.56e-4;  // lb/(ft s)

struct DomesticCalc : ::testing::Test {
    DomesticCalc()
    {
        project.AddScenario("Peak", 1);
        project.AddScenario("Night", 1);
        pipe.m_bMaterial = 1;  // copper type L
        pipe.m_bConnectionType = 0;
        pipe.m_bFlags = CPipeDomestic::Flag_ConnectionTypeChosen;
        pipe.SyncScenarioRecords();
        pipe.SyncRecords();
    }
    void Water(double peak, double night)
    {
        for (INT_PTR i = 0; i < pipe.GetPipeData().GetSize(); ++i) {
            auto& r = pipe.GetPipeData()[i];
            r.m_dFlow = r.m_dPathFlow = i == 0 ? peak : night;
            r.m_dDensity = kDensity;
            r.m_dViscosity = kViscosity;
            r.m_dSpecificGravity = 1.0;
        }
    }
    DomesticProject project;
    CPipeDomestic pipe{&project};
};

TEST_F(DomesticCalc, SizesByVelocityThenUnitDropAndTheEquipmentsMinimum)
{
    struct Case {
        double flow;           // gpm
        double equipmentSize;  // in
        double nominal;        // in
        double velocityLimitSize;
    };
    // 10 gpm: 3/4 in holds the velocity but loses some 10 psi per 100 ft, so
    // the pipe grows to 1 in. 2 gpm fits 1/2 in, unless a fixture group asks
    // for 3/4 in.
    const Case cases[] = {{10, 0, 1.0, 0.75}, {2, 0, 0.5, 0.5}, {2, 0.75, 0.75, 0.5}, {0, 0.75, 0.75, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        Water(c.flow, c.flow / 2);
        pipe.m_dEnteredLength = 100;
        pipe.m_dConnectedEquipmentSize = c.equipmentSize;
        pipe.Calculate();
        EXPECT_EQ(pipe.m_dNominalSize, c.nominal) << c.flow << " " << c.equipmentSize;
        EXPECT_EQ(pipe.GetNominalSize(pipe.FindDiameterAtLeast(pipe.m_dRequiredDiameter)), c.velocityLimitSize);
        EXPECT_EQ(pipe.GetSizingResult(), Sizing_Sized);
        for (const auto& r : pipe.GetPipeData()) {
            EXPECT_LE(r.m_dVelocity, 8.0);
            EXPECT_LE(r.m_dUnitPressureDrop, 5.0);
        }
    }
}

TEST_F(DomesticCalc, FrictionOfOneInchCopperMatchesTheSmoothTubeLoss)
{
    // Type L 1 in at 10 gpm: 3.9 ft/s, Re 27 000, f 0.024 and so about 6.6 ft
    // of water (2.9 psi) per 100 ft.
    Water(10, 0);
    pipe.m_bFlags |= CPipeDomestic::Flag_SizeFixed;
    pipe.m_dNominalSize = 1.0;
    pipe.m_dEnteredLength = 100;
    pipe.Calculate();
    const auto& r = pipe.GetPipeData()[0];
    EXPECT_NEAR(r.m_dVelocity, 3.89, 0.01);
    EXPECT_NEAR(r.m_dUnitPressureDrop, 2.88, 0.1);
    double f = 0;
    pipe.CalcFrictionFactor(0, 1.0, f);
    EXPECT_DOUBLE_EQ(f, r.m_dFrictionFactor);
    EXPECT_NEAR(pipe.m_dVolume, 4.29, 0.01) << "gal in 100 ft of 1.025 in bore";
}

TEST_F(DomesticCalc, NoLargerSizeKeepsTheLargestAndSaysSo)
{
    Water(20000, 0);
    pipe.m_dEnteredLength = 50;
    pipe.Calculate();
    EXPECT_EQ(pipe.m_dNominalSize, 12.0);
    EXPECT_EQ(pipe.m_dInsideDiameter, 11.565);
    EXPECT_EQ(pipe.GetSizingResult(), Sizing_Undersized);
    EXPECT_NE(pipe.m_nSizeStatus & VALUE_UNDERSIZED, 0u);
    EXPECT_NE(pipe.GetSizingStatusText(), "");
    EXPECT_GT(pipe.GetPipeData()[0].m_dVelocity, 8.0);
}

TEST_F(DomesticCalc, ZeroLimitsNeverLeaveAFlowingPipeWithoutASize)
{
    for (int which = 0; which < 2; ++which) {
        Water(10, 0);
        pipe.m_dMaxVelocity = which == 0 ? 0.0 : 8.0;
        pipe.m_dMaxUnitPressureDrop = which == 1 ? 0.0 : 5.0;
        pipe.m_dConnectedEquipmentSize = 0.5;
        pipe.m_dEnteredLength = 40;
        pipe.Calculate();
        EXPECT_EQ(pipe.m_dRequiredDiameter, 0.0);
        EXPECT_GT(pipe.m_dNominalSize, 0.0) << which;
        EXPECT_GT(pipe.m_dInsideDiameter, 0.0) << which;
        EXPECT_EQ(pipe.GetSizingResult(), Sizing_Sized) << which << ": the other limit sizes it";
    }
    // Without either limit the smallest size carries the flow.
    pipe.m_dMaxVelocity = pipe.m_dMaxUnitPressureDrop = 0.0;
    pipe.m_dConnectedEquipmentSize = 0.0;
    pipe.Calculate();
    EXPECT_EQ(pipe.m_dNominalSize, 0.5);
    EXPECT_EQ(pipe.GetSizingResult(), Sizing_NoLimits);
}

TEST_F(DomesticCalc, PressureDropsOfPipeFittingsAndElevation)
{
    Water(10, 10);
    pipe.m_bFlags |= CPipeDomestic::Flag_SizeFixed;
    pipe.m_dNominalSize = 1.0;
    pipe.m_dEnteredLength = 100;
    pipe.m_bFittingMethod = 6;
    pipe.m_dFittingFactor = 1.5;
    pipe.m_dElevationChange = 23.067;  // 10 psi of water
    pipe.Calculate();
    const auto& r = pipe.GetPipeData()[0];
    // The design option charges at least 5 psi per 100 ft.
    EXPECT_DOUBLE_EQ(r.m_dPipePressureDrop, 5.0);
    EXPECT_DOUBLE_EQ(r.m_dFittingsPressureDrop, 2.5);
    EXPECT_NEAR(r.m_dTotalPressureDrop, 17.5, 1e-3);
    EXPECT_GT(r.m_dFittingPressureDrop[0], 0.0) << "per-fitting values are still worked out";

    project.actualDrop = TRUE;
    pipe.Calculate();
    EXPECT_NEAR(r.m_dPipePressureDrop, r.m_dUnitPressureDrop, 1e-9);
    EXPECT_LT(r.m_dPipePressureDrop, 5.0);

    // A pipe of no length is sized over 100 ft but loses only its rise.
    pipe.m_dEnteredLength = 0;
    pipe.Calculate();
    EXPECT_EQ(r.m_dPipePressureDrop, 0.0);
    EXPECT_EQ(r.m_dFittingsPressureDrop, 0.0);
    EXPECT_GT(r.m_dUnitPressureDrop, 0.0);
    EXPECT_NEAR(r.m_dTotalPressureDrop, 10.0, 1e-3);
}

TEST_F(DomesticCalc, FittingsByEveryMethodAgree)
{
    Water(10, 0);
    pipe.m_bFlags |= CPipeDomestic::Flag_SizeFixed;
    pipe.m_dNominalSize = 1.0;
    pipe.m_dEnteredLength = 100;
    pipe.m_nFittingCount[0] = 4;
    pipe.m_bFittingMethod = 3;
    auto& r = pipe.GetPipeData()[0];
    r.m_dK[0] = 0.9;
    pipe.Calculate();
    const double drop = r.m_dFittingPressureDrop[0], head = r.m_dFittingHeadLoss[0], cv = r.m_dCv[0],
                 length = r.m_dEquivalentLength[0];
    ASSERT_GT(drop, 0.0);
    EXPECT_NEAR(head, drop * 2.31, 1e-9);
    EXPECT_DOUBLE_EQ(r.m_dFittingTotalPressureDrop[0], 4 * drop);
    struct Given {
        BYTE method;
        double* value;
        double number;
    };
    const Given given[] = {{2, &r.m_dFittingHeadLoss[0], head}, {4, &r.m_dCv[0], cv}, {5, &r.m_dFittingPressureDrop[0], drop},
                           {9, &r.m_dEquivalentLength[0], length}};
    for (const Given& g : given) {
        for (double* v : {&r.m_dK[0], &r.m_dCv[0], &r.m_dEquivalentLength[0], &r.m_dFittingHeadLoss[0],
                          &r.m_dFittingPressureDrop[0]})
            *v = 0.0;
        *g.value = g.number;
        pipe.m_bFittingMethod = g.method;
        pipe.Calculate();
        // The Cv conversions (29.9 and 891) agree to 0.4 % only.
        const double tolerance = g.method == 4 ? 0.004 : 1e-9;
        EXPECT_NEAR(r.m_dK[0], 0.9, 0.9 * tolerance) << int(g.method);
        EXPECT_NEAR(r.m_dFittingPressureDrop[0], drop, drop * tolerance) << int(g.method);
        EXPECT_NEAR(r.m_dFittingsPressureDrop, 4 * r.m_dFittingPressureDrop[0], 1e-12) << int(g.method);
    }
}

TEST_F(DomesticCalc, PressuresAtBothEnds)
{
    struct Case {
        double entering;
        double downstream;
        BYTE flags;
        double leaving;   // NaN: entering - total
        double required;  // NaN: downstream + total
    };
    const double calc = std::nan("");
    const Case cases[] = {
        {60, 20, 0, calc, calc},
        {-998, -998, 0, -998, -998},
        {60, 20, CPipeDomestic::Record_LeavingPressureEntered, 42, calc},
    };
    Water(10, 0);
    pipe.m_dEnteredLength = 100;
    for (const Case& c : cases) {
        auto& r = pipe.GetPipeData()[0];
        r.m_bFlags = c.flags;
        r.m_dEnteringPressure = c.entering;
        r.m_dDownstreamPressure = c.downstream;
        r.m_dLeavingPressure = 42;
        pipe.Calculate();
        const double total = r.m_dTotalPressureDrop;
        ASSERT_GT(total, 0.0);
        EXPECT_DOUBLE_EQ(r.m_dLeavingPressure, std::isnan(c.leaving) ? c.entering - total : c.leaving) << c.entering;
        EXPECT_DOUBLE_EQ(r.m_dRequiredPressure, std::isnan(c.required) ? c.downstream + total : c.required);
    }
}

TEST_F(DomesticCalc, RequestsFollowTheFlowState)
{
    CComponent source(&project), fixture(&project);
    pipe.SetEnds(&source, 0, &fixture, 0);
    pipe.GetScenarioData()[0].m_nFlowState = FlowState_Forward;
    pipe.GetScenarioData()[1].m_nFlowState = FlowState_None;
    pipe.PrepareCalculation();
    std::vector<DWORD> codes;
    for (CUpdateInfo* i : project.queue)
        codes.push_back(i->m_nCode);
    // Service; no equipment size while a scenario has no direction; then the
    // pressures, flows and water of the flowing scenario.
    EXPECT_EQ(codes, (std::vector<DWORD>{0x09060000, 0x0A030000, 0x0A040000, 0x0B060000, 0x0A020000, 0x0A090000,
                                         0x0A070000, 0x0A0A0000}));
    EXPECT_EQ(project.queue[1]->m_pObject, &source) << "the entering pressure is sought upstream";
    EXPECT_EQ(project.queue[2]->m_pObject, &fixture);
    EXPECT_EQ(project.queue[6]->m_pObject, nullptr);
    EXPECT_EQ(pipe.m_nConnectedEquipmentSizeStatus, 2u);
    const auto& night = pipe.GetPipeData()[1];
    EXPECT_EQ(night.m_dEnteringPressure, -998.0);
    EXPECT_EQ(night.m_dFlow, 0.0);
    EXPECT_EQ(night.m_nFlowStatus, 2u);

    // Every scenario from start to end: the fixture end is asked for its
    // smallest pipe; an entered pressure asks for neither pressure.
    for (CUpdateInfo* i : project.queue)
        delete i;
    project.queue.clear();
    pipe.GetScenarioData()[1].m_nFlowState = FlowState_Forward;
    pipe.GetPipeData()[0].m_bFlags = CPipeDomestic::Record_EnteringPressureEntered;
    pipe.PrepareCalculation();
    ASSERT_GE(project.queue.size(), 2u);
    EXPECT_EQ(project.queue[1]->m_nCode, 0x0B070000u);
    EXPECT_EQ(project.queue[1]->m_pObject, &fixture);
    EXPECT_EQ(project.queue[2]->m_nCode, 0x0B060000u);
    pipe.SetEnds(nullptr, -1, nullptr, -1);
}

TEST_F(DomesticCalc, AnswersByEndAndService)
{
    CComponent source(&project), fixture(&project);
    pipe.SetEnds(&source, 0, &fixture, 0);
    pipe.GetScenarioData()[0].m_nFlowState = FlowState_Forward;
    auto& r = pipe.GetPipeData()[0];
    r.m_dLeavingPressure = 51;
    r.m_nLeavingPressureStatus = 2;
    r.m_dRequiredPressure = 33;
    r.m_nRequiredPressureStatus = 2;
    double v = 0;
    EXPECT_EQ(pipe.QueryValue(&v, 0x0A030000, 0, &fixture, 0), 2);
    EXPECT_EQ(v, 51.0);
    EXPECT_EQ(pipe.QueryValue(&v, 0x0A030000, 0, &source, 0), 8) << "not upstream";
    EXPECT_EQ(pipe.QueryValue(&v, 0x0A040000, 0, &source, 0), 8) << "service 0 asks no pressure";
    pipe.m_bService = 2;
    EXPECT_EQ(pipe.QueryValue(&v, 0x0A040000, 0, &source, 0), 2);
    EXPECT_EQ(v, 33.0);
    EXPECT_EQ(pipe.QueryValue(&v, 0x0A000000, 0, &source, 0), 1) << "temperature not entered";
    r.m_bFlags = CPipeDomestic::Record_TemperatureEntered;
    r.m_dTemperature = 140;
    EXPECT_EQ(pipe.QueryValue(&v, 0x0A000000, 0, &source, 0), 2);
    EXPECT_EQ(v, 140.0);
    BYTE copper = 0;
    EXPECT_EQ(pipe.QueryValue(&copper, 0x09070000, -1, nullptr, 0), 2);
    EXPECT_EQ(copper, 1);
    // No flow outside a dual run: no pressure drop is handed on.
    r.m_dFlow = 0;
    r.m_dTotalPressureDrop = 3;
    EXPECT_NE(pipe.QueryValue(&v, 0x0B0E0000, 0, nullptr, 0), 1);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(pipe.QueryValue(&v, 0x0B170000, 5, nullptr, 0), 1) << "no such scenario";
    pipe.SetEnds(nullptr, -1, nullptr, -1);
}

TEST_F(DomesticCalc, FloorPlanCouplingsAreCountedByTheProject)
{
    CComponent a(&project), b(&project);
    a.SetSymbolVariant(TRUE);
    b.SetSymbolVariant(TRUE);
    pipe.SetEnds(&a, 0, &b, 0);
    ASSERT_TRUE(pipe.IsOnFloorPlan());
    Water(5, 5);
    pipe.m_nFittingCount[4] = 2;
    pipe.PrepareCalculation();
    EXPECT_EQ(project.passes, 0x4000u);
    project.passes = 0;
    pipe.Calculate();
    pipe.SetJointCount(3);
    EXPECT_EQ(pipe.m_nAutoFittingCount[4], 3u);
    EXPECT_EQ(pipe.m_nTotalFittingCount[4], 5u) << "the recount takes effect at once";
    pipe.Calculate();
    EXPECT_EQ(pipe.m_nTotalFittingCount[4], 5u) << "and is kept by the next calculation";
    pipe.SetNominalSize(pipe.m_dNominalSize + 1);
    EXPECT_EQ(project.passes, 0x4000u) << "a new size asks for a recount";
    pipe.SetEnds(nullptr, -1, nullptr, -1);
}

TEST(DomesticCalcEmpty, ProjectWithoutScenariosCalculatesAndAnswers)
{
    DomesticProject none;
    CPipeDomestic pipe(&none);
    pipe.m_dEnteredLength = 10;
    pipe.PrepareCalculation();
    pipe.Calculate();
    pipe.FinishCalculation();
    double v = -1;
    EXPECT_EQ(pipe.QueryValue(&v, 0x0B170000, -1, nullptr, 0), 1);
    EXPECT_EQ(v, -1.0);
    EXPECT_EQ(pipe.m_dNominalSize, 0.0);
}

}  // namespace
