#include "model/connectors/CPipeDomestic.h"

#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

TEST(CPipeDomestic, RoundTripAndRecordSize)
{
    TestProject project;
    project.AddScenario("A", 1);
    project.AddScenario("B", 2);
    CPipeDomestic pipe(&project);
    pipe.m_bMaterial = 4;
    pipe.m_dElevationChange = 12;
    pipe.m_strLocation = "Core";
    pipe.GetPipeData()[1].m_dEnteringPressure = 55;
    pipe.GetPipeData()[1].m_dFittingPressureDrop[4] = 0.25;
    pipe.GetPipeData()[0].m_dTemperature = 120;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { pipe.Serialize(ar, f); });
    // Two records of 225 bytes each follow the pipe's own fields.
    TestProject single;
    single.AddScenario("A", 1);
    CPipeDomestic one(&single);
    one.m_strLocation = "Core";
    TestFile oneFile(&single);
    const Bytes oneBytes = Store(oneFile, [&](CArchive& ar, COrvaneFile* f) { one.Serialize(ar, f); });
    EXPECT_EQ(bytes.size() - oneBytes.size(), 225u + 1u);  // one more record and one more direction byte
    CPipeDomestic back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_FALSE(pipe.DiffersFrom(back));
    EXPECT_EQ(back.GetMediumType(), 18);
}

TEST(CPipeDomestic, ThreeStoredFittingKindsLeaveTheOthers)
{
    TestProject project;
    project.AddScenario("A", 1);
    CConnector base(&project);
    TestFile file(&project);
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { base.Serialize(ar, f); });
    ByteBuilder own;
    own.b(0).b(2).b(0).s("").d(1.5).b(6).d(5).d(8).d(0).d(10).d(1).d(1.025);
    own.b(3).dw(1).dw(2).dw(3).b(0);
    own.b(0).d(60).d(50);
    for (int i = 0; i < 3; ++i)
        own.d(1).d(2).d(3).d(4).d(5);
    own.d(140);
    const Bytes ownBytes = own;
    bytes.insert(bytes.end(), ownBytes.begin(), ownBytes.end());
    std::vector<std::pair<WORD, WORD>> versions;
    for (const CObjectVersion& v : file.GetVersionTable())
        versions.emplace_back(v.m_wClassId, v.m_wVersion);
    versions.emplace_back(CPipeDomestic::ClassId, 0);
    TestFile old(&project);
    old.SetVersionTable(versions);
    CPipeDomestic pipe(&project);
    EXPECT_EQ(Load(old, bytes, [&](CArchive& ar, COrvaneFile* f) { pipe.Serialize(ar, f); }), 0u);
    EXPECT_EQ(pipe.m_nFittingCount[2], 3u);
    EXPECT_EQ(pipe.m_nFittingCount[3], 0u);
    EXPECT_DOUBLE_EQ(pipe.GetPipeData()[0].m_dFittingPressureDrop[2], 5.0);
    EXPECT_DOUBLE_EQ(pipe.GetPipeData()[0].m_dK[3], 0.0);
    EXPECT_DOUBLE_EQ(pipe.GetPipeData()[0].m_dTemperature, 140.0);
}

}  // namespace

#include "model/component/CComponent.h"
#include "model/values/CNote.h"

namespace {

TEST(CPipeDomestic, DrawnPipeTakesTheTemplatesChoicesButNotItsLengthOrFittings)
{
    TestProject project;
    project.AddScenario("A", 1);
    CPipeDomestic templ(&project, 6);
    templ.m_dNominalSize = 1.0;
    templ.m_dInsideDiameter = 0.863;
    templ.m_bFlags = CPipeDomestic::Flag_SizeFixed;
    templ.m_strLocation = "Level 2";
    templ.m_dMaxVelocity = 6.0;
    templ.m_dEnteredLength = 50.0;
    templ.m_nFittingCount[0] = 4;
    templ.m_dElevationChange = 12.0;
    templ.m_bFittingMethod = 3;
    templ.m_bSolidLines = TRUE;
    templ.SetModelText("Model");
    templ.CProjectDispObj::GetNotes().Add(new CNote("Insulate", 0));
    CComponent start(&project);
    start.SetSymbolVariant(TRUE);
    CPipeDomestic pipe(&project, &start, 0, &templ);
    EXPECT_EQ(pipe.GetStartObject(), &start);
    EXPECT_EQ(pipe.m_bMaterial, 6);
    EXPECT_EQ(pipe.m_dNominalSize, 1.0);
    EXPECT_EQ(pipe.m_dInsideDiameter, 0.863);
    EXPECT_EQ(pipe.m_bFlags, CPipeDomestic::Flag_SizeFixed);
    EXPECT_EQ(pipe.m_strLocation, "Level 2");
    EXPECT_EQ(pipe.m_dMaxVelocity, 6.0);
    EXPECT_TRUE(pipe.m_bSolidLines);
    EXPECT_EQ(pipe.GetModelText(), "Model");
    ASSERT_EQ(pipe.GetNotes().GetSize(), 1);
    EXPECT_NE(pipe.GetNotes()[0], templ.GetNotes()[0]) << "the notes are copies";
    EXPECT_EQ(pipe.m_dEnteredLength, 0.0);
    EXPECT_EQ(pipe.m_nFittingCount[0], 0u);
    EXPECT_EQ(pipe.m_dElevationChange, 0.0);
    EXPECT_EQ(pipe.m_bFittingMethod, 1) << "its own placement: on the floor plan";
    pipe.SetStart(nullptr, -1, FALSE);
}

}  // namespace
