#include "model/connectors/CPipeSteam.h"

#include "model/document/Serialization.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

TEST(CPipeSteam, FlashPortion)
{
    double portion = 0;
    CPipeSteam::CalcFlashPortion(portion, 218.9, 2, 180.2, 2, 970.3, 2);
    EXPECT_DOUBLE_EQ(portion, 0.040);  // 38.7 / 970.3 = 0.03988 rounded up
    CPipeSteam::CalcFlashPortion(portion, 180.2, 2, 180.2, 2, 970.3, 2);
    EXPECT_DOUBLE_EQ(portion, 0.01);
    CPipeSteam::CalcFlashPortion(portion, 218.9, 2, 180.2, 2, 0.0, 2);
    EXPECT_DOUBLE_EQ(portion, 0.01);
}

TEST(CPipeSteam, AfterTrapDesignFlowTakesTheFlashPortion)
{
    TestProject project;
    project.AddScenario("Heating", 1);
    CPipeSteam pipe(&project);
    pipe.m_bSteamType = 6;
    auto& r = pipe.GetSteamData()[0];
    r.m_dFlow = 1000;
    r.m_dEnteringLiquidEnthalpy = 218.9;
    r.m_dTerminatingLiquidEnthalpy = 180.2;
    r.m_dTerminatingLatentHeat = 970.3;
    pipe.UpdateDesignFlows();
    EXPECT_NEAR(r.m_dDesignFlow, 40.0, 1e-9);
    pipe.m_bSteamType = 1;
    pipe.UpdateDesignFlows();
    EXPECT_DOUBLE_EQ(r.m_dDesignFlow, 1000.0);
}

TEST(CPipeSteam, SizesAndGroups)
{
    TestProject project;
    CPipeSteam pipe(&project);
    EXPECT_DOUBLE_EQ(pipe.GetNominalSize(7.981), 8.0);
    pipe.m_bMaterial = 1;
    EXPECT_DOUBLE_EQ(pipe.GetNominalSize(7.981), 7.981);
    pipe.m_bMaterial = 0;
    EXPECT_DOUBLE_EQ(pipe.FindDiameterAtLeast(6.1), 7.981);
    EXPECT_DOUBLE_EQ(pipe.GetInsideDiameter(144), 143.25);
    EXPECT_EQ(CPipeSteam::GetStandardsGroup(5), 1);
    EXPECT_EQ(CPipeSteam::GetStandardsGroup(7), 2);
    EXPECT_EQ(CPipeSteam::GetStandardsGroup(11), 3);
    EXPECT_EQ(CPipeSteam::GetStandardsGroup(12), 4);
    EXPECT_EQ(CPipeSteam::GetStandardsGroup(40), 0);
    EXPECT_EQ(CPipeSteam::GetMaterialText(1, FALSE), "Steel, Extra Strong");
}

TEST(CPipeSteam, RoundTripVersion11)
{
    TestProject project;
    project.AddScenario("A", 1);
    project.AddScenario("B", 1);
    CPipeSteam pipe(&project);
    pipe.m_strLocation = "Boiler room";
    pipe.m_dMaxVelocity[4] = 3000;
    pipe.m_nFittingCount[4] = 2;
    pipe.GetSteamData()[1].m_dEnteringPressure = 15;
    pipe.GetSteamData()[1].m_bFlags = 1;
    pipe.GetSteamData()[0].m_dEquivalentLength[3] = 4.5;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { pipe.Serialize(ar, f); });
    CPipeSteam back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_FALSE(pipe.DiffersFrom(back));
}

// Version 0: no safety factors, no before-trap or atmospheric standards, two
// unit drops stored divided by 16, four counts without a count byte, and per
// scenario only K, Cv and pressure drop of four kinds.
TEST(CPipeSteam, ReadsVersion0)
{
    TestProject project;
    project.AddScenario("A", 1);
    CConnector base(&project);
    TestFile file(&project);
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { base.Serialize(ar, f); });
    ByteBuilder own;
    own.b(0).b(1).s("Vault").d(1.2).b(6);
    own.d(0.25).d(0.125).d(1.0);         // unit drops: supply, after trap, liquid
    own.d(5000).d(3000).d(300);          // velocities: supply, after trap, liquid
    own.d(50).d(2).d(1.939);
    own.dw(1).dw(2).dw(3).dw(4);
    for (int i = 0; i < 4; ++i)
        own.d(0.5).d(20).d(0.01);
    const Bytes ownBytes = own;
    bytes.insert(bytes.end(), ownBytes.begin(), ownBytes.end());
    std::vector<std::pair<WORD, WORD>> versions;
    for (const CObjectVersion& v : file.GetVersionTable())
        versions.emplace_back(v.m_wClassId, v.m_wVersion);
    versions.emplace_back(CPipeSteam::ClassId, 0);
    TestFile old(&project);
    old.SetVersionTable(versions);
    CPipeSteam pipe(&project);
    EXPECT_EQ(Load(old, bytes, [&](CArchive& ar, COrvaneFile* f) { pipe.Serialize(ar, f); }), 0u);
    EXPECT_EQ(pipe.m_bFlags, 0x30);
    EXPECT_DOUBLE_EQ(pipe.m_dSafetyFactor[1], 2.0);
    EXPECT_DOUBLE_EQ(pipe.m_dMaxUnitPressureDrop[0], 4.0);
    EXPECT_DOUBLE_EQ(pipe.m_dMaxUnitPressureDrop[1], 0.5);
    EXPECT_DOUBLE_EQ(pipe.m_dMaxUnitPressureDrop[2], 2.0);
    EXPECT_DOUBLE_EQ(pipe.m_dMaxUnitPressureDrop[3], 1.0);
    EXPECT_DOUBLE_EQ(pipe.m_dMaxVelocity[1], 100);
    EXPECT_DOUBLE_EQ(pipe.m_dMaxVelocity[2], 3000);
    EXPECT_EQ(pipe.m_nFittingCount[3], 4u);
    EXPECT_EQ(pipe.m_nFittingCount[4], 0u);
    EXPECT_DOUBLE_EQ(pipe.GetSteamData()[0].m_dFittingPressureDrop[3], 0.01);
    EXPECT_EQ(pipe.GetSteamData()[0].m_bFlags, 1);  // free end: the stored pressure is the user's
}

TEST(CPipeSteam, LoadRejectsCostCountAboveTotal)
{
    PromptGuard guard;
    TestProject project;
    CPipeSteam pipe(&project);
    TestFile file(&project);
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { pipe.Serialize(ar, f); });
    bool patched = false;
    for (size_t i = 0; i + 21 < bytes.size() && !patched; ++i)
        if (bytes[i] == 5 && bytes[i + 21] == 4 &&
            std::all_of(bytes.begin() + i + 1, bytes.begin() + i + 21, [](BYTE b) { return b == 0; })) {
            bytes[i + 21] = 5;
            patched = true;
        }
    ASSERT_TRUE(patched);
    CPipeSteam back(&project);
    EXPECT_ANY_THROW(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }));
}

}  // namespace
