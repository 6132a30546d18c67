#include "model/connectors/CDuct.h"
#include "model/update/CUpdateInfo.h"

#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace testsupport;

namespace {

class QueueProject : public TestComponentProject {
public:
    ~QueueProject() override
    {
        for (CUpdateInfo* i : queue)
            delete i;
    }
    void PostUpdateInfo(CUpdateInfo* info) override { queue.push_back(info); }
    std::vector<CUpdateInfo*> queue;
};

struct DuctCalc : ::testing::Test {
    DuctCalc()
    {
        project.AddScenario("Cooling", 2);
        project.AddScenario("Heating", 1);
        duct.SyncDuctRecords();
    }
    // A round duct with its friction loss already known, ready for the
    // fitting and total step.
    CDuct& RoundDuct(double flow, double length)
    {
        duct.m_bShape = CDuct::Shape_Round;
        duct.m_bAirType = 1;  // outside air, made round in its standards row
        duct.m_bStandardShape[0] = CDuct::Shape_Round;
        duct.m_dDiameter = 14;
        duct.m_dLength = length;
        for (INT_PTR i = 0; i < duct.GetDuctData().GetSize(); ++i)
            duct.GetDuctData()[i].m_dAirflow = flow;
        return duct;
    }
    QueueProject project;
    CDuct duct{&project};
};

TEST_F(DuctCalc, FittingCategoryAndKindTexts)
{
    EXPECT_EQ(CDuct::GetFittingCategoryText(0), CString("Elbow 1"));
    EXPECT_EQ(CDuct::GetFittingCategoryText(5), CString("Junction, Main 2"));
    EXPECT_EQ(CDuct::GetFittingCategoryText(6), CString());
    EXPECT_EQ(CDuct::GetRectangularElbowText(4), CString("Mitered, 90\u00b0, Double Thick, 1 1/2\" Vane Spacing"));
    EXPECT_EQ(CDuct::GetRectangularElbowText(20), CString());
    EXPECT_EQ(CDuct::GetRoundJunctionText(15), CString("Converging, Wye, 45\u00b0 Entry"));
    EXPECT_EQ(CDuct::GetRoundJunctionText(16), CString());
    struct List {
        const BYTE* codes;
        int count;
    };
    for (List l : {List{CDuct::GetRectangularElbowList(), 18}, List{CDuct::GetRectangularJunctionList(), 13},
                   List{CDuct::GetRoundElbowList(), 13}, List{CDuct::GetRoundJunctionList(), 16}}) {
        for (int i = 0; i < l.count; ++i)
            EXPECT_EQ(l.codes[i], i);
        EXPECT_EQ(l.codes[l.count], 0xFF);
    }
}

TEST_F(DuctCalc, ElbowCoefficients)
{
    duct.m_dWidth = duct.m_dHeight = 12;
    duct.m_nWidthStatus = 0x100;
    duct.CalcRectangularElbowC(0, 0, 10);
    const double c10 = duct.GetDuctData()[0].m_dCFactor[0];
    duct.CalcRectangularElbowC(0, 1, 14);
    EXPECT_NEAR(duct.GetDuctData()[0].m_dCFactor[1], 0.60 * c10, 1e-12);
    EXPECT_EQ(duct.GetDuctData()[0].m_nCFactorStatus[1], 0x102u);
    EXPECT_EQ(duct.CalcRectangularElbowC(0, 0, 20), CDuct::FittingMethod_CFactor);
    EXPECT_EQ(duct.GetDuctData()[0].m_dCFactor[0], 0.0);
    EXPECT_EQ(duct.GetDuctData()[0].m_nCFactorStatus[0], 2u);

    for (double d : {3.0, 14.0, 60.0}) {
        duct.m_dDiameter = d;
        duct.CalcRoundElbowC(1, 0, 6);
        EXPECT_EQ(duct.GetDuctData()[1].m_dCFactor[0], 0.34);
    }
    duct.m_dDiameter = 2;
    duct.CalcRoundElbowC(1, 0, 0);
    EXPECT_EQ(duct.GetDuctData()[1].m_dCFactor[0], 0.0);
    duct.m_dDiameter = 12;
    duct.CalcRoundElbowC(1, 0, 0);
    EXPECT_EQ(duct.GetDuctData()[1].m_dCFactor[0], 0.0);
    duct.m_dDiameter = 8;
    duct.CalcRoundElbowC(1, 0, 0);
    EXPECT_EQ(duct.GetDuctData()[1].m_dCFactor[0], 0.11);
}

TEST_F(DuctCalc, JunctionCoefficientsFollowTheFlowSplit)
{
    RoundDuct(2000, 50);
    duct.m_bFittingMethod = CDuct::FittingMethod_Automatic;
    duct.GetDuctData()[0].m_nAirflowStatus = 0x200;
    duct.Calculate();
    const CDuct::CScenarioData& r = duct.GetDuctData()[0];
    // Branch 1: a round conical tee (kind 6 by default) with half the flow.
    EXPECT_GT(r.m_dCFactor[CDuct::DuctFittingCategory_JunctionBranch1], 0.0);
    // The coefficient carries the status of the flows it came from.
    duct.CalcRoundJunctionBranchC(0, CDuct::DuctFittingCategory_JunctionBranch1, 6);
    EXPECT_TRUE(r.m_nCFactorStatus[CDuct::DuctFittingCategory_JunctionBranch1] & 0x200);

    // 95% straight through leaves a branch flow ratio of 0.05, below every grid.
    duct.m_dMainAirflowPortion = 0.95;
    duct.Calculate();
    EXPECT_EQ(duct.GetDuctData()[0].m_dCFactor[CDuct::DuctFittingCategory_JunctionBranch1], 0.0);

    // No flow: flow-ratio kinds give 0, the dovetail wye (sizes only) still a value.
    CDuct rect(&project);
    rect.m_bFittingMethod = CDuct::FittingMethod_Automatic;
    rect.m_bStandardShape[1] = CDuct::Shape_Rectangular;
    rect.m_bAirType = 2;
    for (int i = 0; i < 2; ++i)
        rect.GetDuctData()[i].m_dAirflow = i == 0 ? 1000 : 0;
    rect.m_bRectangularFittingType[2] = 8;   // dovetail, branch
    rect.m_bRectangularFittingType[3] = 1;   // tee, branch
    rect.Calculate();
    EXPECT_NE(rect.GetDuctData()[1].m_dCFactor[2], 0.0);
    EXPECT_EQ(rect.GetDuctData()[1].m_dCFactor[3], 0.0);
    EXPECT_NE(rect.GetDuctData()[0].m_dCFactor[3], 0.0);
}

TEST_F(DuctCalc, FittingSectionsAreOneStepSmallerThanTheCommonSection)
{
    RoundDuct(1000, 20);
    duct.m_bFittingMethod = CDuct::FittingMethod_Automatic;
    duct.m_dMainAirflowPortion = 1.0;  // the main set is sized for the whole flow
    duct.Calculate();
    EXPECT_GT(duct.m_dFittingDiameter[0], 0.0);
    EXPECT_EQ(duct.m_dFittingDiameter[3], duct.m_dFittingDiameter[0] - duct.m_dRoundingPrecision);
    EXPECT_LT(duct.m_dFittingDiameter[1], duct.m_dFittingDiameter[0]);

    duct.m_bFittingMethod = CDuct::FittingMethod_FittingFactor;
    duct.Calculate();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(duct.m_dFittingDiameter[k] + duct.m_dFittingWidth[k] + duct.m_dFittingHeight[k], 0.0);
}

TEST_F(DuctCalc, FittingFactorAndDesignLoss)
{
    RoundDuct(1000, 100);
    duct.m_bFittingMethod = CDuct::FittingMethod_FittingFactor;
    duct.m_dFittingFactor = 1.5;
    duct.m_dMaxUnitStaticPressure = 0.05;
    duct.GetDuctData()[0].m_dDuctStaticPressure = 0.20;
    duct.CalcScenario(0);
    EXPECT_NEAR(duct.GetDuctData()[0].m_dFittingsStaticPressure, 0.10, 1e-12);
    EXPECT_NEAR(duct.GetDuctData()[0].m_dTotalStaticPressure, 0.30, 1e-12);

    // The design loss of the length is the floor unless actual losses are chosen.
    struct Case {
        DWORD flags;
        double expected;
    };
    for (Case c : {Case{0, 0.04}, Case{CDuct::kProjectFlagActualStaticPressure, 0.03}}) {
        project.flags = c.flags;
        RoundDuct(1000, 50);
        duct.m_dMaxUnitStaticPressure = 0.08;
        duct.GetDuctData()[0].m_dDuctStaticPressure = 0.03;
        duct.CalcScenario(0);
        EXPECT_NEAR(duct.GetDuctData()[0].m_dDuctStaticPressure, c.expected, 1e-12) << c.flags;
    }
}

TEST_F(DuctCalc, EnteredStaticPressureGivesCFactorAndEquivalentLength)
{
    RoundDuct(1000, 100);
    duct.m_bFittingMethod = CDuct::FittingMethod_StaticPressure;
    CDuct::CScenarioData& r = duct.GetDuctData()[0];
    r.m_dVelocityPressure = 0.10;
    r.m_dUnitStaticPressure = 0.08;
    r.m_dFittingStaticPressure[0] = 0.05;
    duct.m_nFittingQuantity[0] = 3;
    duct.CalcScenario(0);
    EXPECT_NEAR(r.m_dCFactor[0], 0.5, 1e-12);
    EXPECT_NEAR(r.m_dEquivalentLength[0], 62.5, 1e-9);
    EXPECT_NEAR(r.m_dFittingTotalStaticPressure[0], 0.15, 1e-12);

    // An entered equivalent length works back to the same pressure.
    duct.m_bFittingMethod = CDuct::FittingMethod_EquivalentLength;
    r.m_dFittingStaticPressure[0] = 0.0;
    duct.CalcScenario(0);
    EXPECT_NEAR(r.m_dFittingStaticPressure[0], 0.05, 1e-12);
    EXPECT_NEAR(r.m_dCFactor[0], 0.5, 1e-12);
}

TEST_F(DuctCalc, NegativeCoefficientLowersTheFittingsTotal)
{
    RoundDuct(1000, 100);
    duct.m_bFittingMethod = CDuct::FittingMethod_CFactor;
    CDuct::CScenarioData& r = duct.GetDuctData()[0];
    r.m_dVelocityPressure = 0.10;
    r.m_dUnitStaticPressure = 0.08;
    r.m_dCFactor[0] = -2.0;
    r.m_dCFactor[1] = 0.5;
    duct.m_nFittingQuantity[0] = duct.m_nFittingQuantity[1] = 1;
    duct.CalcScenario(0);
    EXPECT_NEAR(r.m_dFittingStaticPressure[0], -0.2, 1e-12);
    EXPECT_EQ(r.m_dEquivalentLength[0], 0.0);
    EXPECT_NEAR(r.m_dFittingsStaticPressure, -0.15, 1e-12);
}

TEST_F(DuctCalc, ZeroLengthReportsNoTotalButComputesFittings)
{
    RoundDuct(1000, 0);
    duct.m_bFittingMethod = CDuct::FittingMethod_CFactor;
    duct.GetDuctData()[0].m_dVelocityPressure = 0.1;
    duct.GetDuctData()[0].m_dCFactor[0] = 0.5;
    duct.m_nFittingQuantity[0] = 2;
    duct.CalcScenario(0);
    EXPECT_NEAR(duct.GetDuctData()[0].m_dFittingTotalStaticPressure[0], 0.1, 1e-12);
    EXPECT_EQ(duct.GetDuctData()[0].m_dTotalStaticPressure, 0.0);
}

TEST_F(DuctCalc, LimitsComeFromTheStandardsRowOfTheAirType)
{
    struct Case {
        BYTE airType, position;
        double velocity, unitLoss;
        BYTE shape, material;
    };
    for (Case c : {Case{2, 3, 500, 0.05, CDuct::Shape_Rectangular, 5}, Case{2, 1, 2500, 0.25, CDuct::Shape_Round, 3},
                   Case{2, 9, 1000, 0.05, CDuct::Shape_Rectangular, 5}, Case{7, 0, 300, 0.05, 0, 3},
                   Case{8, 0, 1000, 0.05, 0, 5}, Case{9, 0, 1000, 0.05, 0, 5}}) {
        CDuct d(&project);
        d.m_bAirType = c.airType;
        d.m_bSupplyAirPosition = c.position;
        d.m_dStandardMaxVelocity[11] = 300;
        d.Calculate();
        EXPECT_EQ(d.m_dMaxVelocity, c.velocity) << int(c.airType) << "/" << int(c.position);
        EXPECT_EQ(d.m_dMaxUnitStaticPressure, c.unitLoss);
        EXPECT_EQ(d.m_bShape, c.shape);
        EXPECT_EQ(d.m_bMaterial, c.material);
        EXPECT_EQ(d.m_dRoughness, CDuct::GetMaterialRoughness(c.material));
    }
    EXPECT_EQ(CDuct::GetMaterialRoughness(5), 0.003);
    EXPECT_EQ(CDuct::GetMaterialRoughness(9), 0.01);
    EXPECT_EQ(CDuct::GetMaterialText(3, TRUE), CString("Galv Steel"));
}

TEST_F(DuctCalc, AirTypeTexts)
{
    duct.m_bAirType = 2;
    duct.m_bSupplyAirPosition = 3;
    duct.FinishCalculation();
    EXPECT_EQ(duct.m_strAirType, CString("Supply Air, Final Branch"));
    EXPECT_EQ(duct.m_strAirTypeShort, CString("Supply Air, Final"));
    EXPECT_EQ(duct.GetFullTypeName(), CString("Duct, Supply Air, Final Branch"));
}

TEST_F(DuctCalc, ZeroAirflowGivesZeroResultsAndAnswer)
{
    duct.m_bAirType = 1;
    duct.m_dLength = 40;
    duct.GetDuctData()[0].m_dAirflow = 1000;
    duct.Calculate();
    const CDuct::CScenarioData& idle = duct.GetDuctData()[1];
    EXPECT_EQ(idle.m_dVelocity, 0.0);
    EXPECT_EQ(idle.m_dVelocityPressure, 0.0);
    EXPECT_EQ(idle.m_dDuctStaticPressure, 0.0);
    double answer = -1;
    duct.QueryValue(&answer, 0x022D0000, 1, nullptr, 0);
    EXPECT_EQ(answer, 0.0);
    duct.QueryValue(&answer, 0x022D0000, -1, nullptr, 0);  // -1: the first scenario
    EXPECT_GT(answer, 0.0);
    EXPECT_EQ(answer, duct.GetDuctData()[0].m_dTotalStaticPressure);
}

TEST_F(DuctCalc, ValueQueries)
{
    RoundDuct(1000, 10);
    duct.m_nDiameterStatus = 0x40;
    double d = 0;
    BYTE b = 9;
    EXPECT_EQ(duct.QueryValue(&d, 0x02320000, 0, nullptr, 0), 0x40);
    EXPECT_EQ(d, 14.0);
    EXPECT_EQ(duct.QueryValue(&b, 0x02310000, 0, nullptr, 0), 2);
    EXPECT_EQ(b, CDuct::Shape_Round);
    EXPECT_EQ(duct.QueryValue(nullptr, 0x02330000, 0, nullptr, 0), static_cast<int>(duct.m_nWidthStatus));
    EXPECT_EQ(duct.QueryValue(&d, 0x12345678, 0, nullptr, 0), 1);
    CMyPtrArray<CQueryObjectItem> items;
    duct.GetDuctData()[0].m_dTotalStaticPressure = 0.3;
    duct.QueryValue(&items, 0x022E0000, 0, nullptr, 0);
    ASSERT_EQ(items.GetSize(), 1);
    EXPECT_EQ(items[0]->m_pObject, &duct);
    EXPECT_EQ(items[0]->m_description, CString("Duct"));
    EXPECT_EQ(items[0]->m_value, 0.3);
    items.DeleteAll();
    // A scenario the duct has no record of answers nothing.
    EXPECT_EQ(duct.QueryValue(&d, 0x022D0000, 5, nullptr, 0), 1);
}

TEST_F(DuctCalc, PrepareAsksForAirTypeThenAirflowAndStatePerScenario)
{
    duct.PrepareCalculation();
    ASSERT_EQ(project.queue.size(), 5u);
    const DWORD codes[] = {0x021C0000, 0x02180000, 0x02270000, 0x02180000, 0x02270000};
    const int scenarios[] = {-1, 0, 0, 1, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(project.queue[i]->m_nCode, codes[i]);
        EXPECT_EQ(project.queue[i]->m_nScenario, scenarios[i]);
        EXPECT_EQ(project.queue[i]->m_pConnector, &duct);
    }
    EXPECT_EQ(duct.GetDuctData()[1].m_nAirflowStatus, 4u);
}

TEST_F(DuctCalc, CostLineDescribesTheDuctUnlessEdited)
{
    duct.m_bMaterial = 3;
    duct.UpdateCostData();
    EXPECT_EQ(duct.GetCostData().m_strDescription, CString("Duct, Galv Steel"));
    duct.GetCostData().m_strDescription = "Kitchen exhaust, welded";
    duct.GetCostData().m_bFlags |= 0x01;
    duct.UpdateCostData();
    EXPECT_EQ(duct.GetCostData().m_strDescription, CString("Kitchen exhaust, welded"));
}

TEST_F(DuctCalc, SupplyPositionSetOnEveryDuctOfAnArray)
{
    CDuct other(&project);
    CDuctArray ducts;
    ducts.Add(&duct);
    ducts.Add(&other);
    ducts.SetSupplyAirPosition(3);
    EXPECT_EQ(duct.m_bSupplyAirPosition, 3);
    EXPECT_EQ(other.m_bSupplyAirPosition, 3);
}

TEST(DuctCalcEmpty, ProjectWithoutScenariosCalculatesAndAnswers)
{
    TestProject none;
    CDuct duct(&none);
    duct.m_dLength = 10;
    duct.Calculate();
    double d = -1;
    EXPECT_EQ(duct.QueryValue(&d, 0x022D0000, -1, nullptr, 0), 1);
    EXPECT_EQ(d, -1.0);
}

}  // namespace
