#include "ProjectTestSupport.h"

#include "model/project/CProjectObjectFactory.h"

using namespace projecttest;

namespace {

CComponent* g_pMade = nullptr;

CComponent* MakeSuccessor(CProjectServices*, CComponent* read)
{
    // A successor of another type code, built from the read object.
    g_pMade = new TestComponent("NEW");
    g_pMade->SetObjectType(static_cast<WORD>(read->GetObjectType() + 0x100));
    return g_pMade;
}

TEST(ComponentReplacement, OnlyOldKindsWithASuccessorTakeAConversion)
{
    namespace F = ProjectObjectFactory;
    F::ResetComponentReplacements();
    EXPECT_FALSE(F::RegisterComponentReplacement(0x1012, &MakeSuccessor)) << "a current kind has no successor";
    EXPECT_TRUE(F::RegisterComponentReplacement(0x1020, &MakeSuccessor));

    TestComponent heatingLoad, coolingLoad;
    heatingLoad.SetObjectType(0x1020);
    coolingLoad.SetObjectType(0x1021);
    std::unique_ptr<CComponent> replacement(F::ReplaceReadComponent(nullptr, &heatingLoad));
    EXPECT_EQ(replacement.get(), g_pMade);
    EXPECT_EQ(F::ReplaceReadComponent(nullptr, &coolingLoad), nullptr) << "no conversion registered: kept";

    F::ResetComponentReplacements();
    EXPECT_EQ(F::ReplaceReadComponent(nullptr, &heatingLoad), nullptr);
}

}  // namespace
