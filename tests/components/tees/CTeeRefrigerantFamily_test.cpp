// The refrigerant and VRF tees: phases inferred across the tee, source shares
// carried by what lies beyond each connection, each kind on its own codes.
#include "components/tees/CTeePipeRefrigerant.h"
#include "components/tees/CTeePipeVRF.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class AnsweringProject : public testsupport::TestProject, public CUpdateServices {
public:
    AnsweringProject() { AddScenario("Summer", 1); }
    void ProcessUpdate(CUpdateInfo& info) override
    {
        if (answer)
            answer(info);
    }
    std::function<void(CUpdateInfo&)> answer;
};

void States(CTee& tee, BYTE s0, BYTE s1, BYTE s2)
{
    tee.SetFlowState(0, 0, s0);
    tee.SetFlowState(0, 1, s1);
    tee.SetFlowState(0, 2, s2);
}

struct PhaseCase {
    BYTE c, p, s;           // flow states
    BYTE phaseP, phaseS;
    BYTE expected;
};

class RefrigerantPhase : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(RefrigerantPhase, AnUnknownPhaseComesFromTheOtherConnections)
{
    const PhaseCase& k = GetParam();
    EXPECT_EQ(CTeeRefrigerantFamily::InferPhase(k.c, k.p, k.s, k.phaseP, k.phaseS), k.expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, RefrigerantPhase,
                         ::testing::Values(PhaseCase{2, 1, 1, 6, 6, 6},    // both others agree
                                           PhaseCase{2, 1, 1, 3, 6, 0},    // two inlets disagree
                                           PhaseCase{2, 1, 0, 6, 3, 6},    // the one inlet
                                           PhaseCase{1, 2, 1, 3, 5, 3},    // the one outlet
                                           PhaseCase{1, 2, 2, 3, 5, 0},
                                           PhaseCase{0, 1, 2, 3, 5, 0}));  // no flow here

class RefrigerantTee : public ::testing::Test {
protected:
    CTeeRefrigerantFamily::CScenarioData& Data() { return tee.GetRefrigerantData(0); }
    void Share(int i, double value, bool changed, DWORD status = 2)
    {
        Data().m_SourceShare[i] = value;
        Data().m_SourceShareStatus[i] = status;
        Data().m_SourceShareChanged[i] = changed ? 1 : 0;
    }
    AnsweringProject project;
    CTeePipeRefrigerant tee{&project};
};

TEST_F(RefrigerantTee, SharesOfSeparateSourcesAddUpAtAMerge)
{
    States(tee, 1, 2, 1);
    Data().m_SameSources[0][2] = Data().m_SameSources[2][0] = 0;
    Share(0, 0.5, true);
    Share(2, 0.75, true, 4);
    tee.PropagateSourceShare(0);
    EXPECT_EQ(Data().m_SourceShare[1], 1.0);
    EXPECT_EQ(Data().m_SourceShareStatus[1], 6u);
    EXPECT_EQ(Data().m_SourceShareSettled[1], 1);

    // Inlets from the same sources carry the same share.
    Data().m_SameSources[0][2] = Data().m_SameSources[2][0] = 1;
    Data().m_SourceShareSettled[1] = 0;
    tee.PropagateSourceShare(0);
    EXPECT_EQ(Data().m_SourceShare[1], 0.5);
}

TEST_F(RefrigerantTee, AnOutletShareReachesInletsOfTheSameLoadsOnly)
{
    States(tee, 1, 1, 2);
    Share(2, 0.4, true);
    tee.PropagateSourceShare(0);
    EXPECT_EQ(Data().m_SourceShare[0], 0.4);
    EXPECT_EQ(Data().m_SourceShare[1], 0.4);

    CTeePipeRefrigerant apart(&project);
    States(apart, 1, 1, 2);
    CTeeRefrigerantFamily::CScenarioData& d = apart.GetRefrigerantData(0);
    d.m_SameLoads[0][1] = d.m_SameLoads[1][0] = 0;
    d.m_SourceShare[2] = 0.4;
    d.m_SourceShareChanged[2] = 1;
    apart.PropagateSourceShare(0);
    EXPECT_EQ(d.m_SourceShare[0], 0.0);
    EXPECT_EQ(d.m_SourceShareSettled[0], 1) << "settled without a value";
}

struct KindCodes {
    std::function<CTeeRefrigerantFamily*(CProjectServices*)> make;
    DWORD phase, otherPhase;
};

class RefrigerantKinds : public ::testing::TestWithParam<KindCodes> {};

TEST_P(RefrigerantKinds, EachKindTakesAndAnswersItsOwnCodes)
{
    AnsweringProject project;
    std::unique_ptr<CTeeRefrigerantFamily> tee(GetParam().make(&project));
    States(*tee, 1, 1, 2);
    CTeeRefrigerantFamily::CScenarioData& d = tee->GetRefrigerantData(0);
    d.m_Phase[0] = d.m_Phase[1] = 6;
    d.m_PhaseStatus[0] = 2, d.m_PhaseStatus[1] = 4;

    // Nobody tells the outlet's phase: the inlets' common phase is taken.
    CUpdateInfo info(GetParam().phase, 0, tee.get(), 2);
    EXPECT_EQ(tee->ApplyUpdateInfo(&info), 1);
    EXPECT_EQ(d.m_Phase[2], 6);
    EXPECT_EQ(d.m_PhaseStatus[2], 6u);
    CUpdateInfo other(GetParam().otherPhase, 0, tee.get(), 1);
    EXPECT_EQ(tee->ApplyUpdateInfo(&other), 0);

    BYTE phase = 0;
    EXPECT_EQ(tee->QueryValue(&phase, GetParam().phase, 0, 2), 6);
    EXPECT_EQ(phase, 6);
    // A pass-through lets the neighbours' walks through.
    States(*tee, 1, 4, 2);
    EXPECT_EQ(tee->QueryValue(&phase, GetParam().phase, 0, 2),
              tee->CComponent::QueryValue(&phase, GetParam().phase, 0, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RefrigerantKinds,
    ::testing::Values(KindCodes{[](CProjectServices* p) { return new CTeePipeRefrigerant(p); }, 0x0E020000,
                                0x10020000},
                      KindCodes{[](CProjectServices* p) { return new CTeePipeVRF(p); }, 0x10020000, 0x0E020000}));

TEST_F(RefrigerantTee, ACopyTakesOnlyATeeOfTheSameKind)
{
    Share(0, 0.3, false);
    CTeePipeVRF vrf(&project);
    vrf.CopyFrom(tee);
    EXPECT_EQ(vrf.GetRefrigerantData(0).m_SourceShare[0], 0.0);
    EXPECT_EQ(vrf.GetCodes().sourceShare, 0x10040000u);
    CTeePipeRefrigerant copy(&project);
    copy.CopyFrom(tee);
    EXPECT_EQ(copy.GetRefrigerantData(0).m_SourceShare[0], 0.3);
}

}  // namespace
