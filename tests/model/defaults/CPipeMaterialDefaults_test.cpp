#include "model/defaults/CPipeMaterialDefaults.h"

#include "StoreHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sizes of a few made-up dimension tables: every material gets 1/2 to 4 in.
std::vector<double> TestSizes(EPipeService, int)
{
    return {0.375, 0.5, 0.625, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4, 0};
}

TEST(CPipeMaterialDefaults, FactoryFill)
{
    CPipeMaterialDefaults p;
    p.FactoryFill(TestSizes);
    auto& dom = p.Service(EPipeService::Domestic);
    ASSERT_EQ(dom.m_DiameterData[15].GetSize(), 11);  // the closing 0 is not a size
    EXPECT_EQ(dom.m_DiameterData[15][2], (CPipeDiameterData{0.625, 500, 6}));
    EXPECT_EQ(dom.m_DiameterData[0][4], (CPipeDiameterData{1, 20, 3}));
    EXPECT_EQ(dom.m_ConnectionType[29], 6);
    EXPECT_EQ(dom.m_DisallowSizes[0], std::vector<double>{3.5});
    EXPECT_EQ(p.Service(EPipeService::Steam).m_DisallowSizes[1], (std::vector<double>{0.5, 3.5}));

    // Only the insulated barrier PEX hydronic materials have factory costs.
    auto& hyd = p.Service(EPipeService::Hydronic);
    EXPECT_EQ(hyd.m_CostSizes[26], (std::vector<double>{0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4}));
    const double labor26[] = {1, 1, 3, 1, 2, 1, 1.5, 100.0 / 60.0};
    ASSERT_EQ(hyd.m_CostData[26].size(), 8u);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(hyd.m_CostData[26][i].m_dLaborPerUnit, labor26[i], 1e-12) << i;
    EXPECT_EQ(hyd.m_CostSizes[27], (std::vector<double>{0.75, 1, 1.25, 1.5}));
    const double labor27[] = {0.7 * 100 / 60, 3.5, 0.7 * 200 / 60, 0.8 * 100 / 60};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(hyd.m_CostData[27][i].m_dLaborPerUnit, labor27[i], 1e-12) << i;
    // Fittings of connection type 7: elbows empty, tee by size, coupling 1/3 h.
    EXPECT_EQ(hyd.Fittings(26, 0, 7).size(), 8u);
    EXPECT_TRUE(hyd.Fittings(26, 0, 7)[0].IsZero());
    EXPECT_NEAR(hyd.Fittings(26, 2, 7)[3].m_dLaborPerUnit, 0.5, 1e-12);    // 1 1/2 in
    EXPECT_NEAR(hyd.Fittings(26, 2, 7)[4].m_dLaborPerUnit, 40.0 / 60, 1e-12);  // 2 in
    EXPECT_NEAR(hyd.Fittings(27, 3, 7)[0].m_dLaborPerUnit, 1.0 / 3, 1e-12);
    EXPECT_TRUE(hyd.Fittings(26, 2, 0).empty());
    for (int s = 0; s < kPipeServiceCount; ++s) {
        auto& svc = p.Service(static_cast<EPipeService>(s));
        for (int m = 0; m < svc.GetMaterialCount(); ++m)
            if (!(s == static_cast<int>(EPipeService::Hydronic) && (m == 26 || m == 27))) {
                EXPECT_TRUE(svc.m_CostSizes[static_cast<size_t>(m)].empty()) << s << "/" << m;
            }
    }
}

TEST(CPipeMaterialDefaults, RefillAfterCycleDoesNotDuplicateCosts)
{
    CPipeMaterialDefaults p;
    p.FactoryFill(TestSizes);
    p.FactoryFill(TestSizes);  // a second fill replaces equal sizes
    EXPECT_EQ(p.Service(EPipeService::Hydronic).m_CostData[26].size(), 8u);
    p.ClearCosts();
    EXPECT_TRUE(p.Service(EPipeService::Hydronic).m_CostData[26].empty());
    EXPECT_EQ(p.Service(EPipeService::Hydronic).m_DiameterData[26].GetSize(), 11);  // kept
    p.FactoryFill(TestSizes);
    EXPECT_EQ(p.Service(EPipeService::Hydronic).m_CostData[26].size(), 8u);
    EXPECT_EQ(p.Service(EPipeService::Hydronic).Fittings(26, 3, 7).size(), 8u);
}

TEST(CPipeMaterialDefaults, SetCostKeepsSizesAscendingAndRemovesOnEmpty)
{
    CPipeServiceDefaults dom(EPipeService::Domestic);
    CCostData pipe;
    pipe.m_dMaterialCost = 4;
    std::array<CCostData, kPipeFittingKinds> fit;
    fit[1].m_dMaterialCost = 2;
    ASSERT_TRUE(dom.SetCost(3, 1, 2.0, pipe, fit));
    ASSERT_TRUE(dom.SetCost(3, 1, 1.0, pipe, fit));
    ASSERT_TRUE(dom.SetCost(3, 1, 1.5, pipe, fit));
    EXPECT_EQ(dom.m_CostSizes[3], (std::vector<double>{1, 1.5, 2}));
    EXPECT_EQ(dom.Fittings(3, 1, 1).size(), 3u);
    EXPECT_EQ(dom.Fittings(3, 1, 1)[0].m_dMaterialCost, 2);
    pipe.m_dMaterialCost = 9;
    ASSERT_TRUE(dom.SetCost(3, 1, 1.5004, pipe, fit));  // same size within 0.001
    EXPECT_EQ(dom.m_CostData[3][1].m_dMaterialCost, 9);
    EXPECT_EQ(dom.m_CostSizes[3].size(), 3u);
    ASSERT_TRUE(dom.SetCost(3, 1, 1.5, CCostData(), fit));
    EXPECT_EQ(dom.m_CostSizes[3], (std::vector<double>{1, 2}));
    EXPECT_EQ(dom.Fittings(3, 0, 1).size(), 2u);
    EXPECT_FALSE(dom.SetCost(30, 0, 1, pipe, fit));
    EXPECT_FALSE(dom.SetCost(3, 7, 1, pipe, fit));
}

TEST(CPipeMaterialDefaults, StoredEntriesRoundTrip)
{
    CPipeMaterialDefaults p;
    p.FactoryFill(TestSizes);
    CMemorySettingsStore store;
    bool all = true;
    p.ReadWrite(store, true, &all);
    EXPECT_EQ(Get(store, "Pipe, Steam", "Disallow Sizes, 0"), "2,0.5,3.5");
    EXPECT_EQ(Get(store, "Pipe, Domestic", "Fitting Connection Type, 29"), "6");
    EXPECT_EQ(Get(store, "Pipe, Domestic", "Diameter Data, 15").substr(0, 14), "11,0.375 300 6");
    EXPECT_EQ(Get(store, "Pipe, Hydronic", "Cost Size, 27"), "4,0.75,1,1.25,1.5");
    EXPECT_EQ(Get(store, "Pipe, Hydronic", "Cost Data, 27").substr(0, 14), "4,0 1.16667 0 ");
    EXPECT_EQ(Get(store, "Pipe, Hydronic", "Cost Data, 26, Fitting 3, Connection Type 7").substr(0, 14), "8,0 0.333333 0");
    EXPECT_EQ(Get(store, "Pipe, VRF", "Cost Data, 1, Fitting 2"), "0");
    EXPECT_EQ(Get(store, "Pipe, Steam", "Fitting Connection Type, 0"), "<missing>");

    CPipeMaterialDefaults r;
    r.FactoryFill(TestSizes);
    r.ClearCosts();
    all = true;
    r.ReadWrite(store, false, &all);
    EXPECT_TRUE(all);
    CMemorySettingsStore again;
    r.ReadWrite(again, true, &all);
    EXPECT_EQ(Dump(again), Dump(store));
}

TEST(CPipeMaterialDefaults, ReadingStoredLengthsAndSizes)
{
    CPipeMaterialDefaults p;
    p.FactoryFill(TestSizes);
    CMemorySettingsStore store;
    bool all = true;
    p.ReadWrite(store, true, &all);
    // A size the material does not have, a unit length below 0.1 ft, a good one.
    Put(store, "Pipe, Domestic", "Diameter Data, 0", "3,0.875 99 9,1 0.05 5,2 40 0");
    Put(store, "Pipe, Domestic", "Disallow Sizes, 0", "3,3.5,3.5,4");
    Put(store, "Pipe, Domestic", "Fitting Connection Type, 1", "9");  // beyond the 7 types
    all = true;
    p.ReadWrite(store, false, &all);
    EXPECT_FALSE(all);
    auto& dom = p.Service(EPipeService::Domestic);
    EXPECT_EQ(dom.m_DiameterData[0][4], (CPipeDiameterData{1, 20, 5}));
    EXPECT_EQ(dom.m_DiameterData[0][7], (CPipeDiameterData{2, 40, 3}));
    EXPECT_EQ(dom.m_DiameterData[0].GetSize(), 11);
    EXPECT_EQ(dom.m_DisallowSizes[0], (std::vector<double>{3.5, 4}));
    EXPECT_EQ(dom.m_ConnectionType[1], 0);
}

TEST(CPipeMaterialDefaults, ReadRejectsCostRecordsNotParallelToSizes)
{
    CPipeMaterialDefaults p;
    p.FactoryFill(TestSizes);
    CMemorySettingsStore store;
    bool all = true;
    p.ReadWrite(store, true, &all);
    Put(store, "Pipe, Hydronic", "Cost Size, 26", "2,1,2");  // eight records follow
    all = true;
    p.ReadWrite(store, false, &all);
    EXPECT_FALSE(all);
    auto& hyd = p.Service(EPipeService::Hydronic);
    EXPECT_EQ(hyd.m_CostSizes[26].size(), 8u);
    EXPECT_EQ(hyd.m_CostData[26].size(), 8u);
}

}  // namespace
