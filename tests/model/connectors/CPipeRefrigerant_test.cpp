#include "model/connectors/CPipeRefrigerant.h"

#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace testsupport;

namespace {

TEST(CPipeRefrigerant, RoundTripOfBothKinds)
{
    TestProject project;
    project.AddScenario("A", 1);
    for (int k = 0; k < 2; ++k) {
        std::unique_ptr<CPipeRefrigerant> pipe(k == 0 ? new CPipeRefrigerant(&project) : new CPipeVRF(&project));
        pipe->m_bMaterial = 1;
        pipe->m_strCalloutText = "RS/RL";
        pipe->m_dNominalSize = 1.125;
        pipe->m_dInsideDiameter = 1.025;
        pipe->m_nFittingCount[0] = 6;
        TestFile file(&project);
        const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { pipe->Serialize(ar, f); });
        EXPECT_EQ(file.GetVersion(pipe->GetKind().classId), 0);
        std::unique_ptr<CPipeRefrigerant> back(k == 0 ? new CPipeRefrigerant(&project) : new CPipeVRF(&project));
        EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back->Serialize(ar, f); }), 0u);
        EXPECT_FALSE(pipe->DiffersFrom(*back));
        EXPECT_EQ(back->GetMediumType(), k == 0 ? 20 : 21);
    }
}

TEST(CPipeRefrigerant, Version1FailsAndNamesTheClass)
{
    PromptGuard guard;
    TestProject project;
    CPipeVRF pipe(&project);
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { pipe.Serialize(ar, f); });
    std::vector<std::pair<WORD, WORD>> versions;
    for (const CObjectVersion& v : file.GetVersionTable())
        versions.emplace_back(v.m_wClassId, v.m_wClassId == CPipeVRF::ClassId ? 1 : v.m_wVersion);
    TestFile newer(&project);
    newer.SetVersionTable(versions);
    CPipeVRF back(&project);
    EXPECT_ANY_THROW(Load(newer, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }));
}

TEST(CPipeRefrigerant, PhaseColoursAverage)
{
    TestProject project;
    project.AddScenario("A", 1);
    project.AddScenario("B", 2);
    CPipeRefrigerant pipe(&project);
    pipe.GetPipeData()[0].m_bPhase = 3;
    pipe.GetPipeData()[1].m_bPhase = 4;
    EXPECT_EQ(pipe.GetLineColor(), RGB(127, 0, 127));
    EXPECT_EQ(CPipeRefrigerant::GetPhaseText(6, TRUE), "LP Vapor");
}

TEST(CPipeRefrigerant, SizeFromConnectedPipesOnly)
{
    TestProject project;
    CPipeRefrigerant pipe(&project);
    pipe.Calculate();
    EXPECT_EQ(pipe.m_dNominalSize, 0.0);
    pipe.m_bFlags = CPipeRefrigerant::Flag_ConnectedSize;
    pipe.m_dConnectedSize = 0.875;
    pipe.m_dConnectedDiameter = 0.785;
    pipe.Calculate();
    EXPECT_DOUBLE_EQ(pipe.m_dNominalSize, 0.875);
    EXPECT_DOUBLE_EQ(pipe.FindDiameterAtLeast(0.5), 0.555);
}

}  // namespace

#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"

namespace {

class CircuitProject : public TestProject, public CUpdateServices {
public:
    void ProcessUpdate(CUpdateInfo& info) override
    {
        asked.push_back(info.m_nCode);
        switch (info.m_nCode) {
        case 0x0F000000: info.SetText(0, "R-410A"); break;
        case 0x0F010000: info.SetDouble(0, 0.875); info.SetDouble(1, 0.785); break;
        case 0x0E030000: info.SetByte(0, static_cast<BYTE>(info.m_nScenario == 0 ? 1 : 3)); break;
        default: break;
        }
    }
    std::vector<DWORD> asked;
};

TEST(CPipeRefrigerant, CircuitRefrigerantPhasesAndConnectedSizeAskedAtOnce)
{
    CircuitProject project;
    project.AddScenario("A", 2);
    project.AddScenario("B", 1);
    CPipeVRF pipe(&project);
    pipe.m_bFlags = CPipeRefrigerant::Flag_ConnectedSize;
    pipe.PrepareCalculation();
    EXPECT_EQ(pipe.m_strRefrigerant, "R-410A");
    pipe.FinishCalculation();
    EXPECT_EQ(project.asked, (std::vector<DWORD>{0x0F000000, 0x0F010000, 0x0E030000, 0x0E030000}));
    EXPECT_EQ(pipe.GetPipeData()[0].m_bPhase, 1);
    EXPECT_EQ(pipe.GetPipeData()[1].m_bPhase, 3);
    pipe.Calculate();
    double v = 0;
    EXPECT_EQ(pipe.QueryValue(&v, 0x0F030000, -1, nullptr, 0), static_cast<int>(pipe.m_nSizeStatus));
    EXPECT_EQ(v, 0.875);
    EXPECT_NE(pipe.QueryValue(&v, 0x0F040000, -1, nullptr, 0), 1);
    EXPECT_EQ(v, 0.785);
    EXPECT_EQ(pipe.QueryValue(&v, 0x0F050000, -1, nullptr, 0), 1);
}

}  // namespace
