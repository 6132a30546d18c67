#include "model/connectors/CDuct.h"

#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace testsupport;

namespace {

struct DuctFixture : ::testing::Test {
    DuctFixture()
    {
        project.AddScenario("Cooling", 2);
        project.AddScenario("Heating", 1);
    }
    TestProject project;
};

TEST_F(DuctFixture, RoundDuctExample)
{
    CDuct duct(&project);
    duct.m_bShape = CDuct::Shape_Round;
    duct.m_dMaxVelocity = 1000;
    duct.m_dMaxUnitStaticPressure = 10;  // not limiting
    duct.m_dRoundingPrecision = 2;
    duct.SizeDuct();
    duct.GetDuctData()[0].m_dAirflow = 1000;
    duct.GetDuctData()[1].m_dAirflow = 600;
    duct.SizeDuct();
    EXPECT_DOUBLE_EQ(duct.m_dDiameter, 14.0);
    EXPECT_NEAR(duct.GetDuctData()[0].m_dVelocity, 935.4, 0.1);
    EXPECT_EQ(duct.GetSizingResult(), Sizing_Sized);
    EXPECT_GT(duct.GetDuctData()[0].m_dUnitStaticPressure, 0.0);
}

TEST_F(DuctFixture, UnitStaticPressureLimitGrowsByPrecision)
{
    CDuct duct(&project);
    duct.m_bShape = CDuct::Shape_Round;
    duct.m_dMaxVelocity = 1000;
    duct.m_dMaxUnitStaticPressure = 0.05;
    duct.GetDuctData()[0].m_dAirflow = 1000;
    duct.SizeDuct();
    const double d = duct.m_dDiameter;
    EXPECT_GT(d, 14.0);
    EXPECT_DOUBLE_EQ(std::fmod(d, 2.0), 0.0);
    EXPECT_LE(duct.GetDuctData()[0].m_dUnitStaticPressure, 0.05);
    // One precision step smaller breaks the limit.
    CDuct smaller(&project);
    smaller.m_bShape = CDuct::Shape_Round;
    smaller.m_bFlags = CDuct::Flag_DiameterFixed;
    smaller.m_dDiameter = d - 2.0;
    smaller.GetDuctData()[0].m_dAirflow = 1000;
    smaller.SizeDuct();
    EXPECT_GT(smaller.GetDuctData()[0].m_dUnitStaticPressure, 0.05);
}

TEST_F(DuctFixture, RectangularStaysSquareAndFixedHeightSolvesWidth)
{
    CDuct duct(&project);
    duct.m_bShape = CDuct::Shape_Rectangular;
    duct.m_dMaxUnitStaticPressure = 0.08;
    duct.GetDuctData()[0].m_dAirflow = 2000;
    duct.SizeDuct();
    EXPECT_DOUBLE_EQ(duct.m_dWidth, duct.m_dHeight);
    EXPECT_LE(duct.GetDuctData()[0].m_dUnitStaticPressure, 0.08);

    CDuct flat(&project);
    flat.m_bShape = CDuct::Shape_Rectangular;
    flat.m_bFlags = CDuct::Flag_HeightFixed;
    flat.m_dHeight = 8;
    flat.m_dMaxUnitStaticPressure = 10;
    flat.GetDuctData()[0].m_dAirflow = 1000;
    flat.SizeDuct();
    EXPECT_DOUBLE_EQ(flat.m_dHeight, 8.0);
    EXPECT_GE(HuebscherEquivalentDiameter(flat.m_dWidth, 8.0), 24.0 * std::sqrt(1000.0 / (M_PI * 1000.0)));
}

TEST_F(DuctFixture, ZeroAirflowAndZeroLimitsAndNoScenarios)
{
    CDuct still(&project);
    still.SizeDuct();
    EXPECT_EQ(still.m_dDiameter, 0.0);
    EXPECT_EQ(still.GetDuctData()[0].m_dVelocity, 0.0);

    // A limit of 0 must not grow the duct without end.
    CDuct unlimited(&project);
    unlimited.m_dMaxVelocity = 0;
    unlimited.m_dDiameter = 10;
    unlimited.GetDuctData()[0].m_dAirflow = 1000;
    unlimited.SizeDuct();
    EXPECT_EQ(unlimited.GetSizingResult(), Sizing_NoLimits);

    TestProject empty;
    CDuct lonely(&empty);
    lonely.SizeDuct();
    EXPECT_EQ(lonely.m_dDiameter, 0.0);
}

TEST_F(DuctFixture, NoLargerSizeReportsUndersized)
{
    CDuct duct(&project);
    duct.m_dMaxVelocity = 1000;
    duct.m_dMaxUnitStaticPressure = 1e-9;  // no duct can meet it
    duct.GetDuctData()[0].m_dAirflow = 1000;
    duct.SizeDuct();
    EXPECT_EQ(duct.GetSizingResult(), Sizing_Undersized);
    EXPECT_EQ(duct.GetSizingStatusText(), "Undersized: no larger size is available");
    EXPECT_GT(duct.m_dDiameter, 0.0);
    EXPECT_LE(duct.m_dDiameter, CDuct::kMaxCalculatedSide);
}

TEST_F(DuctFixture, CostFactors)
{
    CDuct round(&project);
    round.m_bShape = CDuct::Shape_Round;
    round.m_dDiameter = 12;
    round.m_dLength = 10;
    EXPECT_NEAR(round.GetCostFactor(), 10 * M_PI * 1.05, 1e-9);
    EXPECT_NEAR(round.GetCostFactor(), 32.99, 0.005);
    CDuct rect(&project);
    rect.m_bShape = CDuct::Shape_Rectangular;
    rect.m_dWidth = 12;
    rect.m_dHeight = 8;
    rect.m_dLength = 10;
    EXPECT_NEAR(rect.GetCostFactor(), 35.0, 1e-9);
}

TEST_F(DuctFixture, DuctDefaults)
{
    CDuct duct(&project);
    EXPECT_EQ(duct.GetMediumType(), Medium_Air);
    EXPECT_EQ(duct.m_bSingleLine, 0);
    EXPECT_EQ(duct.GetObjectType(), 0x212);
}

}  // namespace

namespace {

TEST_F(DuctFixture, RoundTripVersion8)
{
    CDuct duct(&project);
    duct.GetPoints().Add(CPointD(0, 0));
    duct.GetPoints().Add(CPointD(3, 0));
    duct.m_strLocation = "Ceiling";
    duct.m_dLength = 25;
    duct.m_nFittingQuantity[3] = 2;
    duct.m_dStandardMaxVelocity[11] = 350;
    duct.GetDuctData()[1].m_dEquivalentLength[2] = 7.5;
    duct.GetDuctData()[0].m_dCFactor[5] = 0.4;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { duct.Serialize(ar, f); });
    EXPECT_EQ(file.GetVersion(CDuct::ClassId), 8);
    CDuct back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_FALSE(duct.DiffersFrom(back));
}

TEST_F(DuctFixture, Version0KeepsLengthAndFactorAndLeavesTheSchedule)
{
    CConnector base(&project);
    TestFile file(&project);
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { base.Serialize(ar, f); });
    const Bytes own = ByteBuilder().d(40).d(99).d(1.2);
    bytes.insert(bytes.end(), own.begin(), own.end());
    std::vector<std::pair<WORD, WORD>> versions;
    for (const CObjectVersion& v : file.GetVersionTable())
        versions.emplace_back(v.m_wClassId, v.m_wVersion);
    versions.emplace_back(CDuct::ClassId, 0);
    TestFile old(&project);
    old.SetVersionTable(versions);
    CDuct duct(&project);
    duct.SetDocumentFlags(0x9);
    EXPECT_EQ(Load(old, bytes, [&](CArchive& ar, COrvaneFile* f) { duct.Serialize(ar, f); }), 0u);
    EXPECT_DOUBLE_EQ(duct.m_dLength, 40.0);
    EXPECT_DOUBLE_EQ(duct.m_dFittingFactor, 1.2);
    EXPECT_EQ(duct.GetDocumentFlags() & 0x1, 0u);
    EXPECT_DOUBLE_EQ(duct.m_dWidth, 12.0);
}

TEST_F(DuctFixture, CostLineQuantityIsTheSurface)
{
    CDuct duct(&project);
    duct.m_bShape = CDuct::Shape_Rectangular;
    duct.m_dWidth = 12;
    duct.m_dHeight = 8;
    duct.m_dLength = 10;
    duct.UpdateCostData();
    EXPECT_NEAR(duct.GetCostData().m_dQuantity, 35.0, 1e-9);
}

}  // namespace
