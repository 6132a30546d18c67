#include "model/connectors/CPipeHydronic.h"

#include "model/document/Serialization.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class OptionProject : public TestProject {
public:
    DWORD GetDesignOptions() const override { return options; }
    DWORD options = 0;
};

struct PipeFixture : ::testing::Test {
    PipeFixture()
    {
        project.AddScenario("Cooling", 2);
        project.AddScenario("Heating", 1);
    }
    // A copper L pipe of 100 ft with water at 60 F and a flow in scenario 0.
    void Prepare(CPipeHydronic& pipe, double gpm)
    {
        pipe.m_bMaterial = 3;
        pipe.m_dEnteredLength = 100;
        for (int s = 0; s < 2; ++s) {
            auto& r = pipe.GetPipeData()[s];
            r.m_dPipeFlow = s == 0 ? gpm : gpm / 2;
            r.m_dDensity = 62.37;
            r.m_dViscosity = 7.5e-4;
        }
    }
    OptionProject project;
};

TEST_F(PipeFixture, SizesToVelocityAndUnitLoss)
{
    CPipeHydronic pipe(&project);
    Prepare(pipe, 50);
    pipe.Calculate();
    EXPECT_EQ(pipe.GetSizingResult(), Sizing_Sized);
    const auto& r = pipe.GetPipeData()[0];
    EXPECT_LE(r.m_dVelocity, pipe.m_dMaxVelocity);
    EXPECT_LE(r.m_dUnitHeadLoss, pipe.m_dMaxUnitHeadLoss);
    EXPECT_GT(pipe.m_dNominalSize, 0.0);
    EXPECT_GT(r.m_dFrictionFactor, 0.0);
    // The next smaller size breaks a limit.
    CPipeHydronic smaller(&project);
    Prepare(smaller, 50);
    smaller.m_bFlags = CPipeHydronic::Flag_SizeFixed;
    smaller.m_dNominalSize = PreviousNominalSize(pipe.m_dNominalSize, CPipeHydronic::GetPipeSizeTable(3));
    ASSERT_LT(smaller.m_dNominalSize, pipe.m_dNominalSize);
    smaller.Calculate();
    const auto& s = smaller.GetPipeData()[0];
    EXPECT_TRUE(s.m_dVelocity > 8.0 || s.m_dUnitHeadLoss > 3.3);
}

TEST_F(PipeFixture, MaximumLossOption)
{
    // 100 ft whose actual unit loss is below the limit: with the option clear
    // the pipe is charged the limit over its length.
    CPipeHydronic pipe(&project);
    Prepare(pipe, 10);
    pipe.m_bFlags = CPipeHydronic::Flag_SizeFixed;
    pipe.m_dNominalSize = 2.0;
    pipe.m_dMaxUnitHeadLoss = 4.0;
    pipe.m_bFittingMethod = FittingMethod_Factor;
    pipe.m_dFittingFactor = 1.5;
    pipe.Calculate();
    const double actual = pipe.GetPipeData()[0].m_dUnitHeadLoss;
    ASSERT_LT(actual, 4.0);
    EXPECT_DOUBLE_EQ(pipe.GetPipeData()[0].m_dPipeHeadLoss, 4.0);
    EXPECT_DOUBLE_EQ(pipe.GetPipeData()[0].m_dFittingsHeadLoss, 2.0);
    EXPECT_DOUBLE_EQ(pipe.GetPipeData()[0].m_dTotalHeadLoss, 6.0);
    project.options = CPipeHydronic::Option_UseActualHeadLoss;
    pipe.Calculate();
    EXPECT_NEAR(pipe.GetPipeData()[0].m_dPipeHeadLoss, actual, 1e-12);
}

TEST_F(PipeFixture, NoLargerSizeReportsUndersized)
{
    CPipeHydronic pipe(&project);
    Prepare(pipe, 20000);  // beyond copper's 12 in
    pipe.Calculate();
    EXPECT_EQ(pipe.GetSizingResult(), Sizing_Undersized);
    EXPECT_EQ(pipe.GetSizingStatusText(), "Undersized: no larger size is available");
    EXPECT_DOUBLE_EQ(pipe.m_dNominalSize, 12.0);
    EXPECT_NE(pipe.m_nSizeStatus & VALUE_UNDERSIZED, 0u);
}

TEST_F(PipeFixture, ZeroLimitsNeverSizeToZero)
{
    CPipeHydronic noVelocity(&project);
    Prepare(noVelocity, 50);
    noVelocity.m_dMaxVelocity = 0;
    noVelocity.Calculate();
    EXPECT_GT(noVelocity.m_dNominalSize, 0.0);
    EXPECT_LE(noVelocity.GetPipeData()[0].m_dUnitHeadLoss, 3.3);

    CPipeHydronic noLoss(&project);
    Prepare(noLoss, 50);
    noLoss.m_dMaxUnitHeadLoss = 0;
    noLoss.Calculate();
    EXPECT_GT(noLoss.m_dNominalSize, 0.0);
    EXPECT_LE(noLoss.GetPipeData()[0].m_dVelocity, 8.0);

    CPipeHydronic none(&project);
    Prepare(none, 50);
    none.m_dMaxUnitHeadLoss = 0;
    none.m_dMaxVelocity = 0;
    none.Calculate();
    EXPECT_DOUBLE_EQ(none.m_dNominalSize, 0.5);
    EXPECT_EQ(none.GetSizingResult(), Sizing_NoLimits);
}

TEST_F(PipeFixture, LengthZeroAndFixedSizeOutsideTable)
{
    CPipeHydronic pipe(&project);
    Prepare(pipe, 30);
    pipe.m_dEnteredLength = 0;
    pipe.Calculate();
    EXPECT_GT(pipe.GetPipeData()[0].m_dUnitHeadLoss, 0.0);
    EXPECT_EQ(pipe.GetPipeData()[0].m_dTotalHeadLoss, 0.0);

    CPipeHydronic odd(&project);
    odd.m_bMaterial = 3;
    odd.m_bFlags = CPipeHydronic::Flag_SizeFixed;
    odd.m_dNominalSize = 7.0;
    odd.Calculate();
    EXPECT_DOUBLE_EQ(odd.m_dInsideDiameter, 7.0);
}

TEST_F(PipeFixture, ProjectWithoutScenariosCalculates)
{
    TestProject empty;
    CPipeHydronic pipe(&empty);
    pipe.m_dEnteredLength = 10;
    pipe.Calculate();
    EXPECT_EQ(pipe.m_dNominalSize, 0.0);
    double v = 1;
    EXPECT_EQ(pipe.QueryValue(&v, 0x6140000, 0, nullptr, -1), 1);
}

TEST_F(PipeFixture, TablesAndConnectionTypes)
{
    EXPECT_EQ(CPipeHydronic::GetMaterialText(8, FALSE), "Blue Pipe; Faser; SDR 7.4/11 (Aquatherm)");
    EXPECT_EQ(CPipeHydronic::GetMaterialText(8, TRUE), "Blue Pipe; Faser; SDR 7.4/11");
    EXPECT_EQ(CPipeHydronic::GetMaterialText(28, TRUE), "");
    EXPECT_DOUBLE_EQ(CPipeHydronic::GetRoughness(25), 0.00000158);
    CPipeHydronic pipe(&project);
    pipe.m_bMaterial = 2;
    pipe.m_bConnectionType = 2;
    pipe.m_bMaterial = 9;
    EXPECT_TRUE(pipe.CorrectConnectionType());
    EXPECT_EQ(pipe.m_bConnectionType, 0);
    pipe.m_bMaterial = 8;
    pipe.CorrectConnectionType();
    EXPECT_EQ(pipe.m_bConnectionType, 1);
    pipe.m_bMaterial = 0;
    EXPECT_DOUBLE_EQ(pipe.GetInsideDiameter(144), 143.25);
    EXPECT_DOUBLE_EQ(pipe.GetNominalSize(2.067), 2.0);
    EXPECT_DOUBLE_EQ(pipe.GetNominalSize(2.1), 2.1);
}

// --- stored form ------------------------------------------------------------------

TEST_F(PipeFixture, RoundTripVersion10)
{
    CPipeHydronic pipe(&project);
    pipe.GetPoints().Add(CPointD(0, 0));
    pipe.GetPoints().Add(CPointD(2, 0));
    pipe.m_bMaterial = 9;
    pipe.m_bConnectionType = 5;
    pipe.m_strLocation = "Level 2";
    pipe.m_strSystemLabel = "CHW";
    pipe.m_nFittingCount[4] = 7;
    pipe.m_bEndCapCount = 2;
    pipe.GetPipeData()[1].m_dK[3] = 1.25;
    pipe.GetPipeData()[1].m_dSizingPortion = 0.5;
    pipe.GetPipeData()[0].m_bFlags = 1;
    pipe.GetPipeData()[0].m_dTemperature = 44;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { pipe.Serialize(ar, f); });
    EXPECT_EQ(file.GetVersion(CPipeHydronic::ClassId), 10);
    CPipeHydronic back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_FALSE(pipe.DiffersFrom(back));
}

TEST_F(PipeFixture, LoadRejectsFittingCountAboveTotal)
{
    PromptGuard guard;
    CPipeHydronic pipe(&project);
    TestFile file(&project);
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { pipe.Serialize(ar, f); });
    // Find the count byte 5 followed by five zero counts and the cost count 4.
    bool patched = false;
    for (size_t i = 0; i + 22 < bytes.size() && !patched; ++i) {
        if (bytes[i] == 5 && bytes[i + 21] == 4 && std::all_of(bytes.begin() + i + 1, bytes.begin() + i + 21, [](BYTE b) { return b == 0; })) {
            bytes[i] = 6;
            patched = true;
        }
    }
    ASSERT_TRUE(patched);
    CPipeHydronic back(&project);
    EXPECT_ANY_THROW(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }));
}

// Version 2: the pipe-wide temperature flag goes to every scenario, four
// counts without a count byte, no equivalent lengths or sizing portions.
TEST_F(PipeFixture, ReadsVersion2)
{
    CConnector base(&project);
    TestFile file(&project);
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { base.Serialize(ar, f); });
    ByteBuilder own;
    own.b(0x08).b(3).s("Mech").d(1.5).b(2).d(4.0).d(8.0).d(25.0).d(1.0).d(1.025);
    own.dw(1).dw(2).dw(3).dw(4);
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < 4; ++i)
            own.d(0.1 * (i + 1)).d(10).d(0.5);
        own.d(140 + s);
    }
    const Bytes ownBytes = own;
    bytes.insert(bytes.end(), ownBytes.begin(), ownBytes.end());
    std::vector<std::pair<WORD, WORD>> versions;
    for (const CObjectVersion& v : file.GetVersionTable())
        versions.emplace_back(v.m_wClassId, v.m_wVersion);
    versions.emplace_back(CPipeHydronic::ClassId, 2);
    TestFile old(&project);
    old.SetVersionTable(versions);
    CPipeHydronic pipe(&project);
    EXPECT_EQ(Load(old, bytes, [&](CArchive& ar, COrvaneFile* f) { pipe.Serialize(ar, f); }), 0u);
    EXPECT_EQ(pipe.m_bFlags, 0);
    EXPECT_EQ(pipe.m_bMaterial, 3);
    EXPECT_EQ(pipe.m_strLocation, "Mech");
    EXPECT_EQ(pipe.m_bFittingMethod, 2);
    EXPECT_DOUBLE_EQ(pipe.m_dEnteredLength, 25.0);
    EXPECT_EQ(pipe.m_nFittingCount[3], 4u);
    EXPECT_EQ(pipe.m_nFittingCount[4], 0u);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(pipe.GetPipeData()[s].m_bFlags, 1);
        EXPECT_DOUBLE_EQ(pipe.GetPipeData()[s].m_dK[2], 0.3);
        EXPECT_DOUBLE_EQ(pipe.GetPipeData()[s].m_dEquivalentLength[2], 0.0);
        EXPECT_DOUBLE_EQ(pipe.GetPipeData()[s].m_dFittingHeadLoss[2], 0.5);
        EXPECT_DOUBLE_EQ(pipe.GetPipeData()[s].m_dTemperature, 140 + s);
        EXPECT_DOUBLE_EQ(pipe.GetPipeData()[s].m_dSizingPortion, 1.0);
    }
}

}  // namespace

#include "model/component/CComponent.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "tests/model/component/ComponentTestSupport.h"

#include <vector>

namespace {

// Keeps what the pipe queues and answers what it asks at once: the fluid,
// the temperature, the connected pipe and the systems served.
class LoopProject : public TestComponentProject, public CUpdateServices {
public:
    ~LoopProject() override
    {
        for (CUpdateInfo* i : queue)
            delete i;
    }
    void PostUpdateInfo(CUpdateInfo* info) override { queue.push_back(info); }
    void ProcessUpdate(CUpdateInfo& info) override
    {
        asked.push_back({info.m_nCode, info.m_pObject});
        switch (info.m_nCode) {
        case 0x05010000: info.SetDouble(0, 45.0); break;
        case 0x06050000: info.SetDouble(0, 2.0); info.SetDouble(1, 2.067); break;
        case 0x06180000:
            if (info.m_pObject == labelled)
                static_cast<CStringArray*>(info.GetResultPointer(0))->Add("CHW-1");
            break;
        default: break;
        }
    }
    std::vector<CUpdateInfo*> queue;
    std::vector<std::pair<DWORD, CProjectDispObj*>> asked;
    CProjectDispObj* labelled = nullptr;
};

TEST(CPipeHydronicPass, RequestsAnswersAndPartialRecalculation)
{
    LoopProject project;
    project.AddScenario("Cooling", 2);
    project.AddScenario("Heating", 1);
    CComponent chiller(&project), coil(&project);
    CPipeHydronic pipe(&project);
    pipe.SetEnds(&chiller, 0, &coil, 0);
    pipe.GetScenarioData()[0].m_nFlowState = FlowState_Forward;
    pipe.GetScenarioData()[1].m_nFlowState = FlowState_None;
    pipe.PrepareCalculation();
    ASSERT_FALSE(project.asked.empty());
    EXPECT_EQ(project.asked[0].first, 0x05000000u) << "the fluid is asked at once";
    std::vector<DWORD> codes;
    for (CUpdateInfo* i : project.queue)
        codes.push_back(i->m_nCode);
    EXPECT_EQ(codes, (std::vector<DWORD>{0x06040000, 0x05030000, 0x05060000, 0x05090000, 0x05030000, 0x05060000,
                                         0x05090000}));
    EXPECT_EQ(project.queue[2]->GetSourceCount(), 2) << "density of the fluid at the lowest temperature";
    EXPECT_EQ(pipe.GetPipeData()[1].m_nPipeFlowStatus, 2u);

    // The flows arrive: the pipe is sized again without asking for more.
    auto& r = pipe.GetPipeData()[0];
    r.m_dSystemFlow = 40.0;
    r.m_dPipeFlow = 10.0;
    r.m_dDensity = 62.37;
    r.m_dViscosity = 7.5e-4;
    pipe.m_dEnteredLength = 100.0;
    pipe.m_bMaterial = 3;
    pipe.Calculate();
    r.m_dPipeFlow = 40.0;
    pipe.OnUpdateCode(0x06040000, 0);
    EXPECT_DOUBLE_EQ(r.m_dSizingFlow, 40.0);
    EXPECT_GT(pipe.m_dNominalSize, 1.0);

    project.labelled = &coil;
    pipe.FinishCalculation();
    EXPECT_EQ(pipe.m_dConnectedSize, 2.0);
    EXPECT_DOUBLE_EQ(r.m_dFlowPortion, 1.0);
    EXPECT_EQ(r.m_dTemperature, 45.0);
    EXPECT_EQ(pipe.GetPipeData()[1].m_dTemperature, -999.0) << "no flow, no temperature";
    ASSERT_EQ(r.m_SystemLabels.GetSize(), 1);
    EXPECT_EQ(r.m_SystemLabels[0], "CHW-1") << "sought at the end when the start gives none";
    pipe.SetEnds(nullptr, -1, nullptr, -1);
}

}  // namespace

namespace {

class PressFittingProject : public TestProject {
public:
    BYTE GetDefaultConnectionType(BYTE medium, BYTE material) const override
    {
        return medium == Medium_Hydronic && material == 3 ? 2 : 0;
    }
};

TEST(CPipeHydronicPass, ProjectConnectionTypeUnlessChosenAndFrictionOfASize)
{
    PressFittingProject project;
    project.AddScenario("Cooling", 2);
    CPipeHydronic pipe(&project);
    pipe.m_bMaterial = 3;  // copper L
    pipe.m_bConnectionType = 0;
    pipe.m_dEnteredLength = 100;
    auto& r = pipe.GetPipeData()[0];
    r.m_dPipeFlow = 10;
    r.m_dDensity = 62.37;
    r.m_dViscosity = 7.5e-4;
    pipe.Calculate();
    EXPECT_EQ(pipe.m_bConnectionType, 2) << "the project's type for copper";
    pipe.m_bFlags |= CPipeHydronic::Flag_ConnectionTypeChosen;
    pipe.m_bConnectionType = 3;
    pipe.Calculate();
    EXPECT_EQ(pipe.m_bConnectionType, 3) << "the user's choice stays";
    double f = 0;
    pipe.CalcFrictionFactor(0, pipe.m_dNominalSize, f);
    EXPECT_DOUBLE_EQ(f, r.m_dFrictionFactor);
    pipe.FixNominalSize(2.0);
    pipe.Calculate();
    EXPECT_EQ(pipe.m_dNominalSize, 2.0);
    EXPECT_EQ(pipe.m_dInsideDiameter, 1.985);
}

}  // namespace
