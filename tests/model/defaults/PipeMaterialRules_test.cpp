#include "model/defaults/PipeMaterialRules.h"

#include <gtest/gtest.h>

namespace {

struct LengthCase {
    EPipeService service;
    int material;
    double size;
    double unit;
    double minimum;
};

TEST(PipeMaterialRules, UnitAndMinimumLengths)
{
    const LengthCase cases[] = {
        {EPipeService::Domestic, 0, 0.5, 20, 3},       // copper K, any size
        {EPipeService::Domestic, 0, 6, 20, 3},
        {EPipeService::Domestic, 15, 0.625, 500, 6},   // ViegaPEX Barrier at 5/8
        {EPipeService::Domestic, 15, 0.375, 300, 6},
        {EPipeService::Domestic, 15, 0.75, 100, 6},    // between the listed sizes
        {EPipeService::Domestic, 15, 1.0005, 150, 6},  // within 0.001 of 1 in
        {EPipeService::Domestic, 6, 2, 100, 6},
        {EPipeService::Domestic, 21, 2, 21, 3},
        {EPipeService::Domestic, 27, 4, 13, 3},
        {EPipeService::Domestic, 27, 3, 19, 3},
        {EPipeService::DWV, 0, 4, 10, 2},
        {EPipeService::DWV, 16, 4, 5, 1},
        {EPipeService::DWV, 20, 4, 13, 3},
        {EPipeService::DWV, 20, 6, 19, 3},
        {EPipeService::Hydronic, 0, 2, 21, 3},
        {EPipeService::Hydronic, 9, 1, 100, 6},
        {EPipeService::Hydronic, 26, 0.75, 100, 6},    // "at" a size, not "up to" it
        {EPipeService::Hydronic, 26, 1.25, 300, 6},
        {EPipeService::Hydronic, 26, 2, 200, 6},
        {EPipeService::Hydronic, 27, 1, 300, 6},
        {EPipeService::Hydronic, 27, 0.75, 100, 6},
        {EPipeService::Hydronic, 24, 4, 19, 3},
        {EPipeService::Hydronic, 23, 4, 13, 3},
        {EPipeService::PressurizedWater, 6, 0.25, 50, 5},
        {EPipeService::PressurizedWater, 3, 1, 20, 3},
        {EPipeService::Refrigerant, 0, 0.5, 100, 6},
        {EPipeService::VRF, 1, 0.5, 20, 3},
        {EPipeService::Steam, 1, 8, 21, 3},
    };
    for (const LengthCase& c : cases) {
        EXPECT_EQ(GetPipeUnitLength(c.service, c.material, c.size), c.unit)
            << GetPipeServiceInfo(c.service).pszWord << " " << c.material << " at " << c.size;
        EXPECT_EQ(GetPipeMinLength(c.service, c.material), c.minimum)
            << GetPipeServiceInfo(c.service).pszWord << " " << c.material;
    }
}

TEST(PipeMaterialRules, FittingsIndexCoversEachServiceExactly)
{
    EXPECT_EQ(GetPipeFittingsArrayCount(EPipeService::Domestic), 840);
    EXPECT_EQ(GetPipeFittingsArrayCount(EPipeService::DWV), 336);
    EXPECT_EQ(GetPipeFittingsArrayCount(EPipeService::Hydronic), 896);
    EXPECT_EQ(GetPipeFittingsArrayCount(EPipeService::PressurizedWater), 28);
    EXPECT_EQ(GetPipeFittingsArrayCount(EPipeService::Steam), 8);
    EXPECT_EQ(GetPipeFittingsIndex(EPipeService::Domestic, 29, 3, 6), 839);
    EXPECT_EQ(GetPipeFittingsIndex(EPipeService::Domestic, 30, 0, 0), -1);
    EXPECT_EQ(GetPipeFittingsIndex(EPipeService::Domestic, 0, 4, 0), -1);
    EXPECT_EQ(GetPipeFittingsIndex(EPipeService::Steam, 1, 3, 1), -1);
    EXPECT_EQ(GetPipeFittingsIndex(EPipeService::Steam, 1, 3, 0), 7);
}

TEST(PipeMaterialRules, PresetConnectionTypesAndDisallowedSizes)
{
    EXPECT_EQ(GetPipePresetConnectionType(EPipeService::Domestic, 16), 4);
    EXPECT_EQ(GetPipePresetConnectionType(EPipeService::Domestic, 18), 3);
    EXPECT_EQ(GetPipePresetConnectionType(EPipeService::Domestic, 28), 5);
    EXPECT_EQ(GetPipePresetConnectionType(EPipeService::Domestic, 29), 6);
    EXPECT_EQ(GetPipePresetConnectionType(EPipeService::Domestic, 0), 0);
    EXPECT_EQ(GetPipePresetConnectionType(EPipeService::DWV, 12), 2);
    EXPECT_EQ(GetPipePresetConnectionType(EPipeService::DWV, 20), 3);
    EXPECT_EQ(GetPipePresetConnectionType(EPipeService::Hydronic, 23), 1);
    EXPECT_EQ(GetPipePresetConnectionType(EPipeService::Hydronic, 19), 5);
    EXPECT_EQ(GetPipePresetConnectionType(EPipeService::Hydronic, 21), 4);
    EXPECT_EQ(GetPipePresetConnectionType(EPipeService::Hydronic, 25), 6);
    EXPECT_EQ(GetPipePresetConnectionType(EPipeService::Hydronic, 27), 7);
    EXPECT_EQ(GetPipePresetConnectionType(EPipeService::Steam, 0), 0);
    EXPECT_EQ(GetPipeFactoryDisallowedSizes(EPipeService::Steam), (std::vector<double>{0.5, 3.5}));
    EXPECT_EQ(GetPipeFactoryDisallowedSizes(EPipeService::VRF), (std::vector<double>{3.5}));
}

}  // namespace
