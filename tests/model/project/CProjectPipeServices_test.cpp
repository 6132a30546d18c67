// The pipe-service tables of a project: lengths by row or built-in rule, cost
// lines kept in step with the ascending cost sizes.
#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

namespace {

CCostData Cost(double material)
{
    CCostData c;
    c.m_dMaterialCost = material;
    return c;
}

std::array<CCostData, 4> Fittings(double base)
{
    return {Cost(base + 1), Cost(base + 2), Cost(base + 3), Cost(base + 4)};
}

}  // namespace

TEST_F(ProjectTest, PipeLengthsComeFromTheRowOfThatDiameterElseTheRule)
{
    CProject p;
    auto& rows = p.m_PipeServices[static_cast<size_t>(EPipeService::Domestic)].m_DiameterData[15];
    rows.RemoveAll();
    EXPECT_DOUBLE_EQ(p.GetUnitLengthDomestic(15, 0.5), 250.0);
    rows.Add(CPipeDiameterData{0.5, 240.0, 4.0});
    EXPECT_DOUBLE_EQ(p.GetUnitLengthDomestic(15, 0.5), 240.0);
    EXPECT_DOUBLE_EQ(p.GetMinimumLengthDomestic(15, 0.5), 4.0);

    p.m_PipeServices[static_cast<size_t>(EPipeService::DWV)].m_DiameterData[20].RemoveAll();
    EXPECT_DOUBLE_EQ(p.GetUnitLengthDWV(20, 4.0), 13.0);
    EXPECT_DOUBLE_EQ(p.GetUnitLengthDWV(20, 4.0005), 13.0);
    EXPECT_DOUBLE_EQ(p.GetUnitLengthDWV(20, 4.01), 19.0);
}

TEST_F(ProjectTest, PipeRowEditsIgnoreLengthsThatAreNotSet)
{
    CProjectPipeService s;
    s.m_DiameterData.resize(1);
    s.m_DiameterData[0].Add(CPipeDiameterData{1.0, 20.0, 3.0});
    s.m_DiameterData[0].Add(CPipeDiameterData{2.0, 20.0, 3.0});
    s.SetUnitLengthAll(0, 0.05);
    EXPECT_DOUBLE_EQ(s.m_DiameterData[0][1].m_dUnitLength, 20.0);
    s.SetUnitLengthAll(0, 21.0);
    s.SetMinimumLengthAll(0, 6.0);
    EXPECT_DOUBLE_EQ(s.m_DiameterData[0][1].m_dUnitLength, 21.0);
    EXPECT_DOUBLE_EQ(s.m_DiameterData[0][1].m_dMinLength, 6.0);
    s.UpdateRow(0, 2.0, 10.0, 0.0);
    EXPECT_DOUBLE_EQ(s.m_DiameterData[0][1].m_dUnitLength, 10.0);
    EXPECT_DOUBLE_EQ(s.m_DiameterData[0][1].m_dMinLength, 6.0);
    s.UpdateRow(0, 3.0, 99.0, 99.0);  // no such row
    s.UpdateRow(5, 2.0, 99.0, 99.0);  // no such material
    EXPECT_DOUBLE_EQ(s.m_DiameterData[0][1].m_dUnitLength, 10.0);
}

TEST_F(ProjectTest, PipeCostSizesStayAscendingWithTheirLines)
{
    CProject p;
    const auto hydronic = EPipeService::Hydronic;
    auto& s = p.m_PipeServices[static_cast<size_t>(hydronic)];
    const int material = 3, connection = 2;
    s.m_CostSize[material].clear();
    s.m_CostData[material].clear();

    p.SetPipeCostData(hydronic, material, connection, 2.0, Cost(20), Fittings(20));
    p.SetPipeCostData(hydronic, material, connection, 1.0, Cost(10), Fittings(10));
    p.SetPipeCostData(hydronic, material, connection, 3.0, Cost(30), Fittings(30));
    EXPECT_EQ(s.m_CostSize[material], (std::vector<double>{1.0, 2.0, 3.0}));

    CCostData pipe;
    std::array<CCostData, 4> fittings;
    p.GetPipeCostData(hydronic, material, connection, 1.0004, pipe, fittings);
    EXPECT_DOUBLE_EQ(pipe.m_dMaterialCost, 10.0);
    EXPECT_DOUBLE_EQ(fittings[2].m_dMaterialCost, 13.0);
    p.GetPipeCostData(hydronic, material, connection, 3.0, pipe, fittings);
    EXPECT_DOUBLE_EQ(fittings[3].m_dMaterialCost, 34.0);
    // Another connection type has no fitting lines: cleared fittings.
    p.GetPipeCostData(hydronic, material, 0, 3.0, pipe, fittings);
    EXPECT_DOUBLE_EQ(pipe.m_dMaterialCost, 30.0);
    EXPECT_TRUE(fittings[0].IsZero());

    // An empty pipe cost removes a listed size and changes nothing otherwise.
    p.SetPipeCostData(hydronic, material, connection, 5.0, CCostData(), Fittings(50));
    EXPECT_EQ(s.m_CostSize[material].size(), 3u);
    p.SetPipeCostData(hydronic, material, connection, 2.0, CCostData(), Fittings(0));
    EXPECT_EQ(s.m_CostSize[material], (std::vector<double>{1.0, 3.0}));
    p.GetPipeCostData(hydronic, material, connection, 3.0, pipe, fittings);
    EXPECT_DOUBLE_EQ(fittings[0].m_dMaterialCost, 31.0);
    p.GetPipeCostData(hydronic, material, connection, 2.0, pipe, fittings);
    EXPECT_TRUE(pipe.IsZero());
}

TEST_F(ProjectTest, PipeCostsOfServicesWithoutConnectionTypesAndBadMaterials)
{
    CProject p;
    const auto steam = EPipeService::Steam;
    p.m_PipeServices[static_cast<size_t>(steam)].m_CostSize[0].clear();
    p.m_PipeServices[static_cast<size_t>(steam)].m_CostData[0].clear();
    p.SetPipeCostData(steam, 0, 5, 1.0, Cost(7), Fittings(7));
    CCostData pipe;
    std::array<CCostData, 4> fittings;
    p.GetPipeCostData(steam, 0, 0, 1.0, pipe, fittings);
    EXPECT_DOUBLE_EQ(pipe.m_dMaterialCost, 7.0);
    EXPECT_DOUBLE_EQ(fittings[1].m_dMaterialCost, 9.0);
    // Out-of-range materials are refused without touching anything.
    p.SetPipeCostData(steam, 99, 0, 1.0, Cost(7), Fittings(7));
    p.SetPipeCostData(steam, -1, 0, 1.0, Cost(7), Fittings(7));
    p.GetPipeCostData(steam, 99, 0, 1.0, pipe, fittings);
    EXPECT_TRUE(pipe.IsZero());
}

TEST_F(ProjectTest, RefreshGivesFittingLinesThePipeRates)
{
    CProject p;
    const auto hydronic = EPipeService::Hydronic;
    CCostData pipe = Cost(5);
    pipe.m_dLaborRate = 80.0;
    p.SetPipeCostData(hydronic, 1, 0, 1.0, pipe, Fittings(1));
    p.RefreshDerivedSettings();
    CCostData gotPipe;
    std::array<CCostData, 4> fittings;
    p.GetPipeCostData(hydronic, 1, 0, 1.0, gotPipe, fittings);
    EXPECT_DOUBLE_EQ(fittings[0].m_dLaborRate, 80.0);
    EXPECT_DOUBLE_EQ(fittings[0].m_dMaterialCost, 2.0);
}
