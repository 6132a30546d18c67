// The pump family and the hydronic accessories in a whole project file:
// written, read back through the registry by type code, and written again
// byte for byte.
#include "components/air-separation/CAirVent.h"
#include "components/boilers/CChemicalFeedSystem.h"
#include "components/pumps/CPump.h"
#include "components/pumps/CPumpCondensateMechanical.h"
#include "components/pumps/PumpFamily.h"
#include "model/component/CComponentRegistry.h"
#include "model/project/CProject.h"
#include "model/project/ProjectImage.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(PumpProjectFile, PumpsSurviveAProjectFile)
{
    testsupport::PromptGuard prompt;
    ResetComponentRegistry();
    ASSERT_TRUE(RegisterPumpFamilyKinds());

    CProject original;
    auto* pump = new CPump(&original, PUMP_MEDIUM_HYDRONIC, 8);
    original.AddComponent(pump);
    pump->m_Flags |= PF_PAIRVANE | PF_COLD_START;
    pump->m_FlangeType = 2;
    pump->m_FlangeModel = "F-3";
    pump->m_VSDBy = 2;
    pump->GetScenarioData(0).m_OtherHeadLoss = 1.25;
    pump->SetModelText("VS25");
    auto* condensate = new CPumpCondensateMechanical(&original, 7);
    original.AddComponent(condensate);
    condensate->m_VerticalLift = 8.0;
    // Reading a project recalculates it; a saved project is a calculated one.
    original.Calculate(1);
    const std::vector<BYTE> first = WriteProjectImage(original);

    CProject loaded;
    ReadProjectImage(loaded, first);
    ASSERT_EQ(loaded.GetComponentCount(), 2);
    auto* back = dynamic_cast<CPump*>(loaded.GetComponent(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetType(), 8);
    EXPECT_EQ(back->m_FlangeModel, CString("F-3"));
    EXPECT_EQ(back->GetScenarioData(0).m_OtherHeadLoss, 1.25);
    EXPECT_EQ(back->GetModelText(), CString("VS25"));
    EXPECT_EQ(back->GetDrive().GetHost(), back);
    auto* backCondensate = dynamic_cast<CPumpCondensateMechanical*>(loaded.GetComponent(1));
    ASSERT_NE(backCondensate, nullptr);
    EXPECT_EQ(backCondensate->GetType(), 7);
    EXPECT_EQ(backCondensate->m_VerticalLift, 8.0);

    const std::vector<BYTE> second = WriteProjectImage(loaded);
    EXPECT_TRUE(first == second) << "a second save writes the same bytes";
    ResetComponentRegistry();
}

TEST(PumpProjectFile, AirVentsAndChemicalFeedersSurviveAProjectFile)
{
    testsupport::PromptGuard prompt;
    ResetComponentRegistry();
    ASSERT_TRUE(RegisterPumpFamilyKinds());

    CProject original;
    auto* vent = new CAirVent(&original, 6);
    original.AddComponent(vent);
    vent->m_Location = "High point";
    auto* feeder = new CChemicalFeedSystem(&original, 2);
    original.AddComponent(feeder);
    feeder->m_StaticHeight = 46.134;
    feeder->m_AlarmPanel = 1;
    original.Calculate(1);
    EXPECT_NEAR(feeder->m_ColdStaticFillPressure, 24.0, 1e-9);
    const std::vector<BYTE> first = WriteProjectImage(original);

    CProject loaded;
    ReadProjectImage(loaded, first);
    ASSERT_EQ(loaded.GetComponentCount(), 2);
    auto* backVent = dynamic_cast<CAirVent*>(loaded.GetComponent(0));
    ASSERT_NE(backVent, nullptr);
    EXPECT_EQ(backVent->m_Type, 6);
    EXPECT_EQ(backVent->m_Location, CString("High point"));
    auto* backFeeder = dynamic_cast<CChemicalFeedSystem*>(loaded.GetComponent(1));
    ASSERT_NE(backFeeder, nullptr) << "a current chemical feeder is not taken for an old glycol feeder";
    EXPECT_EQ(backFeeder->m_Type, 2);
    EXPECT_EQ(backFeeder->GetControlPoints().GetSize(), 3);
    EXPECT_EQ(WriteProjectImage(loaded), first) << "a second save writes the same bytes";
    ResetComponentRegistry();
}

// The path records of pumps and steam components walk the project's own graph.
TEST(PumpProjectFile, ARealProjectGivesItsGraphToThePathRecords)
{
    CProject project;
    EXPECT_EQ(pumpfamily::GetNetwork(&project), &project.GetNetworkPathServices());
    EXPECT_EQ(pumpfamily::GetNetwork(nullptr), nullptr);
}

}  // namespace
