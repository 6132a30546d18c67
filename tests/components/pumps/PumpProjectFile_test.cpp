// The pump family in a whole project file: written, read back through the
// registry by type code, and written again byte for byte.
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

}  // namespace
