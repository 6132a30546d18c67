#include "components/pumps/PumpFamily.h"
#include "model/component/CComponentRegistry.h"
#include "tests/components/pumps/PumpTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using pumptest::PumpProject;

namespace {

// Every symbol of an accessory builds a component that draws that symbol: the
// kinds' own shape rules agree with the symbol source.
TEST(HydronicAccessoryKinds, EverySymbolBuildsAComponentThatDrawsIt)
{
    ResetComponentRegistry();
    ASSERT_TRUE(RegisterHydronicAccessoryKinds());
    PumpProject project(1);
    int checked = 0;
    for (const char* name : {"CAirVent", "CChemicalFeedSystem", "CDeaerator", "CExpansionTank", "CFlashVessel",
                              "CFluidFilter", "CGlycolFeedSystem"}) {
        const ComponentKindEntry* kind = nullptr;
        for (const ComponentKindEntry* k : GetComponentKinds())
            if (std::string(k->className) == name)
                kind = k;
        ASSERT_NE(kind, nullptr) << name;
        for (int i = 0; i < kind->recordCount; ++i) {
            const WORD id = kind->GetRecordShapeId(i);
            std::unique_ptr<CComponent> component(kind->CreatePrototype(&project, id));
            ASSERT_NE(component, nullptr) << name << " " << id;
            EXPECT_STREQ(component->GetRuntimeClass()->m_lpszClassName, name);
            EXPECT_EQ(component->GetShapeId(*component), id) << name;
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
    ResetComponentRegistry();
}

}  // namespace
