#include "model/component/CComponentRegistry.h"

#include "model/component/CComponent.h"
#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { ResetComponentRegistry(); }
    void TearDown() override { ResetComponentRegistry(); }
};

// A kind whose records carry the top-view flag and one option byte.
class OptionKind : public CComponent {
public:
    OptionKind(CProjectServices* project, BYTE option) : CComponent(project), m_option(option) {}
    BYTE m_option;
    int m_configured = 0;
};

const BYTE kOptionRecords[] = {
    0x15, 0x00, 0, 0, 3,    // 21
    0x69, 0x0B, 0, 1, 3,    // 2921, its top view
    0x3E, 0x04, 1, 0, 7,    // 1086, on the floor plan
};

ComponentKindEntry OptionEntry(int row)
{
    ComponentKindEntry e;
    e.row = row;
    e.className = "COptionKind";
    e.records = kOptionRecords;
    e.recordLength = 5;
    e.recordCount = 3;
    e.create = [](CProjectServices* p, const BYTE* r) -> CComponent* { return new OptionKind(p, r[4]); };
    e.configure = [](CComponent* c, const BYTE*) { ++static_cast<OptionKind*>(c)->m_configured; };
    return e;
}

} // namespace

TEST_F(RegistryTest, PlainComponentAndNetworkPart)
{
    CComponent* zero = GetComponentPrototype(nullptr, 0);
    ASSERT_NE(zero, nullptr);
    EXPECT_FALSE(zero->IsFloorPlanSymbol());
    CComponent* floor = GetComponentPrototype(nullptr, 1184);
    ASSERT_NE(floor, nullptr);
    EXPECT_TRUE(floor->IsFloorPlanSymbol());

    CComponent* network = GetComponentPrototype(nullptr, 4014);
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->GetPartType(), 12);
    EXPECT_FALSE(network->IsFloorPlanSymbol());
    EXPECT_FALSE(network->IsTopView());   // the record's top-view flag is not applied
}

TEST_F(RegistryTest, UnknownIdsGiveNothing)
{
    EXPECT_EQ(GetComponentPrototype(nullptr, 2546), nullptr);
    EXPECT_EQ(GetComponentPrototype(nullptr, 4870), nullptr);
    EXPECT_EQ(GetComponentPrototype(nullptr, 8818), nullptr);
    EXPECT_EQ(GetComponentPrototype(nullptr, 0xFFFE), nullptr);
    EXPECT_EQ(GetComponentPrototype(nullptr, 0xFFFF), nullptr);
}

TEST_F(RegistryTest, OnePrototypePerIdPointedAtTheLatestProject)
{
    TestComponentProject p1, p2;
    CComponent* a = GetComponentPrototype(&p1, 0);
    CComponent* b = GetComponentPrototype(&p2, 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->GetProject(), &p2);
    FreeComponentPrototypes();
    CComponent* c = GetComponentPrototype(&p1, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetProject(), &p1);
}

TEST_F(RegistryTest, KindsJoinByRegistering)
{
    EXPECT_EQ(GetComponentPrototype(nullptr, 1086), nullptr);
    ASSERT_TRUE(RegisterComponentKind(OptionEntry(4)));
    auto* k = dynamic_cast<OptionKind*>(GetComponentPrototype(nullptr, 1086));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->m_option, 7);
    EXPECT_TRUE(k->IsFloorPlanSymbol());
    EXPECT_EQ(k->m_configured, 1);
    const ComponentKindEntry* e = FindComponentKind(2921);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->FindShapeRecord(2921), 1);
    EXPECT_EQ(e->FindShapeRecord(22), -1);
    EXPECT_EQ(e->GetShapeRecord(22), kOptionRecords);   // the first record stands in
    EXPECT_EQ(GetComponentKinds().size(), 3u);
}

TEST_F(RegistryTest, RefusesTakenRowsAndIds)
{
    ASSERT_TRUE(RegisterComponentKind(OptionEntry(4)));
    EXPECT_FALSE(RegisterComponentKind(OptionEntry(4)));   // row taken
    EXPECT_FALSE(RegisterComponentKind(OptionEntry(5)));   // ids taken
    EXPECT_FALSE(RegisterComponentKind(OptionEntry(COMPONENT_KIND_ROWS)));
    static const BYTE outside[] = {0x72, 0x22, 0, 0};   // 8818
    ComponentKindEntry e = OptionEntry(6);
    e.records = outside;
    e.recordLength = 4;
    e.recordCount = 1;
    EXPECT_FALSE(RegisterComponentKind(e));
}
