#include "model/globals/CClassRegistry.h"

#include <gtest/gtest.h>

namespace {

TEST(CClassRegistry, HoldsEveryProgramClassOnce)
{
    CClassRegistry reg;
    EXPECT_EQ(reg.GetProgramClassCount(), 369);
    int checks = 0, lists = 0;
    for (const SClassRecord& r : reg.GetRecords()) {
        checks += r.strName.rfind("CGridItemCheck_", 0) == 0;
        lists += r.strName.rfind("CGridItemList_", 0) == 0;
    }
    EXPECT_EQ(checks, 234);
    EXPECT_EQ(lists, 122);
}

TEST(CClassRegistry, KindsFollowTheBaseChain)
{
    CClassRegistry reg;
    const SClassRecord* r = reg.FromName("CGridItemCheck_Boiler_InputEFT");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->strBase, "CGridItemCheck");
    EXPECT_TRUE(r->bCreatable);
    EXPECT_TRUE(reg.IsDerivedFrom("CGridItemCheck_Boiler_InputEFT", "CGridItemCheck"));
    EXPECT_TRUE(reg.IsDerivedFrom("CGridItemCheck_Boiler_InputEFT", "CBCGPGridCheckItem"));
    EXPECT_FALSE(reg.IsDerivedFrom("CGridItemCheck_Boiler_InputEFT", "CGridItemCommon"));

    EXPECT_EQ(reg.FromName("CGridItemCommonDropList"), nullptr);
    EXPECT_EQ(reg.FromName("CGridItemHelper"), nullptr);
    EXPECT_EQ(reg.FromName("cgriditemcheck_boiler_inputeft"), nullptr);
    EXPECT_TRUE(reg.IsDerivedFrom("CGridItemList_Boiler_Usage", "CGridItemCommon"));
    EXPECT_TRUE(reg.IsDerivedFrom("CGridItemList_Boiler_Usage", "CBCGPGridItem"));
    EXPECT_FALSE(reg.IsDerivedFrom("CGridItemList_Boiler_Usage", "CGridItemCommonDropList"));
    EXPECT_TRUE(reg.IsDerivedFrom("CGridItemPsychrometric", "CGridItemDouble"));
    EXPECT_NE(reg.FromName("CGridItemList_Space_ASHRAE170_Func"), nullptr);
    EXPECT_NE(reg.FromName("CGridItemCheck_HeatPumpFFSimultaneous_2Pipe"), nullptr);

    const std::string longest = "CGridItemList_ValveControlPressureIndependent_PressureLossMethod";
    EXPECT_EQ(longest.size(), 64u);
    EXPECT_NE(reg.FromName(longest), nullptr);
}

TEST(CClassRegistry, ButtonsAcceptOnlyTheirOwnSchema)
{
    CClassRegistry reg;
    EXPECT_TRUE(reg.IsDerivedFrom("CMyToolbarMenuButton", "CBCGPToolbarButton"));
    EXPECT_TRUE(reg.AcceptsSchema("CMyToolbarLabelButton", 1));
    EXPECT_FALSE(reg.AcceptsSchema("CMyToolbarLabelButton", 2));
    EXPECT_TRUE(reg.AcceptsSchema("CGridItemCheck_Coil_InputLFT", 7));
    EXPECT_FALSE(reg.AcceptsSchema("CNoSuchClass", 1));
}

}  // namespace
