#include "model/connectors/CPipeDWV.h"

#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

TEST(CPipeDWV, RoundTripAndVersion0)
{
    TestProject project;
    project.AddScenario("A", 1);
    CPipeDWV pipe(&project);
    pipe.m_bType = 8;
    pipe.m_bMaterial = 2;
    pipe.m_dNominalSize = 4;
    pipe.m_nFittingCount[1] = 2;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { pipe.Serialize(ar, f); });
    CPipeDWV back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_FALSE(pipe.DiffersFrom(back));
    EXPECT_EQ(back.GetWarningColor(), 0xA000A0u);
    EXPECT_EQ(back.GetWarningState(FALSE), 9);

    // Version 0 has no type byte: drop it from the stream.
    CConnector base(&project);
    TestFile baseFile(&project);
    const Bytes baseBytes = Store(baseFile, [&](CArchive& ar, COrvaneFile* f) { base.Serialize(ar, f); });
    Bytes old = bytes;
    old.erase(old.begin() + static_cast<long>(baseBytes.size()) + 1);
    std::vector<std::pair<WORD, WORD>> versions;
    for (const CObjectVersion& v : file.GetVersionTable())
        versions.emplace_back(v.m_wClassId, v.m_wClassId == CPipeDWV::ClassId ? 0 : v.m_wVersion);
    TestFile oldFile(&project);
    oldFile.SetVersionTable(versions);
    CPipeDWV legacy(&project);
    EXPECT_EQ(Load(oldFile, old, [&](CArchive& ar, COrvaneFile* f) { legacy.Serialize(ar, f); }), 0u);
    EXPECT_EQ(legacy.m_bType, 0);
    EXPECT_EQ(legacy.m_bMaterial, 2);
    EXPECT_DOUBLE_EQ(legacy.m_dNominalSize, 4.0);
}

TEST(CPipeDWV, FindSizeAtLeast)
{
    CPipeDWV pipe;
    EXPECT_DOUBLE_EQ(pipe.FindSizeAtLeast(3.5), 4.0);
    pipe.m_bMaterial = 1;
    EXPECT_DOUBLE_EQ(pipe.FindSizeAtLeast(4.5), 6.0);
    EXPECT_DOUBLE_EQ(pipe.FindSizeAtLeast(7.0), 0.0);
    EXPECT_EQ(CPipeDWV::GetTypeText(9), "Sanitary Drainage - Building Drain/Sewer");
}

}  // namespace
