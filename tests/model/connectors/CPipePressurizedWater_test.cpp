#include "model/connectors/CPipePressurizedWater.h"

#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

TEST(CPipePressurizedWater, RoundTripAndQueries)
{
    TestProject project;
    project.AddScenario("A", 1);
    CPipePressurizedWater pipe(&project);
    pipe.m_bMaterial = 5;
    pipe.m_strLocation = "Boiler feed";
    pipe.m_dEnteredLength = 30;
    pipe.m_dNominalSize = 1.5;
    pipe.m_nFittingCount[2] = 3;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { pipe.Serialize(ar, f); });
    EXPECT_EQ(file.GetVersion(CPipePressurizedWater::ClassId), 0);
    CPipePressurizedWater back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_FALSE(pipe.DiffersFrom(back));
    EXPECT_EQ(back.GetPipeData().GetSize(), 1);
    back.Calculate();
    double v = 0;
    EXPECT_EQ(back.QueryValue(&v, 0, 0, nullptr, -1), 2);
    EXPECT_DOUBLE_EQ(v, 30.0);
    EXPECT_EQ(back.QueryValue(&v, 0x14010000, 0, nullptr, -1), 2);
    EXPECT_DOUBLE_EQ(v, 1.5);
    EXPECT_EQ(back.GetMediumType(), 23);
}

TEST(CPipePressurizedWater, VolumeFlowFromMassFlow)
{
    TestProject project;
    project.AddScenario("A", 1);
    project.AddScenario("B", 1);
    CPipePressurizedWater pipe(&project);
    pipe.GetScenarioData()[0].m_nFlowState = FlowState_Forward;
    pipe.GetScenarioData()[1].m_nFlowState = FlowState_None;
    pipe.GetPipeData()[0].m_dMassFlow = 500 * 62.4 * 60 / 7.48051948051948;
    pipe.GetPipeData()[1].m_dMassFlow = 1000;
    pipe.UpdateVolumeFlows(62.4);
    EXPECT_NEAR(pipe.GetPipeData()[0].m_dFlow, 500.0, 1e-9);
    EXPECT_EQ(pipe.GetPipeData()[1].m_dFlow, 0.0);
    EXPECT_EQ(pipe.GetPipeData()[1].m_dMassFlow, 0.0);
}

TEST(CPipePressurizedWater, MaterialsAndTables)
{
    EXPECT_EQ(CPipePressurizedWater::GetMaterialText(0, FALSE), "Stainless Steel 316, Schedule 80S");
    EXPECT_EQ(CPipePressurizedWater::GetMaterialText(7, TRUE), "");
    EXPECT_DOUBLE_EQ(InsideDiameterFromNominal(0.3125, CPipePressurizedWater::GetPipeSizeTable(6)), 0.3125);
    EXPECT_DOUBLE_EQ(InsideDiameterFromNominal(0.375, CPipePressurizedWater::GetPipeSizeTable(0)), 0.423);
}

}  // namespace

#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"

namespace {

class FeedProject : public TestProject, public CUpdateServices {
public:
    void ProcessUpdate(CUpdateInfo& info) override
    {
        if (info.m_nCode == 0x13030000) {
            ++asked;
            info.SetDouble(0, 3000.0);  // lb/h
        }
    }
    double GetWaterDensity() const override { return 60.0; }
    int asked = 0;
};

TEST(CPipePressurizedWater, FeedWaterFlowAskedAtTheFinish)
{
    FeedProject project;
    project.AddScenario("A", 1);
    project.AddScenario("B", 1);
    CPipePressurizedWater pipe(&project);
    pipe.SyncScenarioRecords();
    pipe.GetScenarioData()[0].m_nFlowState = FlowState_Backward;
    pipe.GetScenarioData()[1].m_nFlowState = FlowState_Dual;
    pipe.FinishCalculation();
    EXPECT_EQ(project.asked, 1) << "only the flowing scenario asks";
    EXPECT_DOUBLE_EQ(pipe.GetPipeData()[0].m_dMassFlow, 3000.0);
    EXPECT_NEAR(pipe.GetPipeData()[0].m_dFlow, 3000.0 * 7.48051948 / (60.0 * 60.0), 1e-6);
    EXPECT_EQ(pipe.GetPipeData()[1].m_dFlow, 0.0);
}

}  // namespace
