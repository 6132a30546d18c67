#include "tests/app/view/ViewTestSupport.h"

#include "app/ComponentButtons.h"
#include "app/view/CInsertCommandTable.h"
#include "components/pumps/CPump.h"

#include <vector>

using namespace viewtest;

TEST(InsertCommandTable, BlocksTileTheirRangeInDecades)
{
    ASSERT_EQ(CInsertCommandTable::GetBlockCount(), 159);
    UINT covered = 0, previousLast = 0;
    for (int i = 0; i < CInsertCommandTable::GetBlockCount(); ++i) {
        const CInsertBlock& b = CInsertCommandTable::GetBlock(i);
        EXPECT_EQ(b.first % 10, 0u) << b.className;
        EXPECT_EQ((b.last + 1) % 10, 0u) << b.className;
        EXPECT_GT(b.first, previousLast) << b.className;
        previousLast = b.last;
        covered += b.last - b.first + 1;
    }
    EXPECT_EQ(covered, 10430u);
    EXPECT_EQ(CInsertCommandTable::FindBlock(41309), nullptr);
    EXPECT_EQ(CInsertCommandTable::FindBlock(52270), nullptr);
}

TEST(InsertCommandTable, EveryAcceptedIdLiesInItsKindsBlock)
{
    for (UINT id = CInsertCommandTable::FirstId; id <= CInsertCommandTable::LastId; ++id) {
        CInsertCodes codes;
        if (!CInsertCommandTable::Decode(id, codes))
            continue;
        const CInsertBlock* block = CInsertCommandTable::FindBlock(id);
        ASSERT_NE(block, nullptr) << id;
        EXPECT_STREQ(block->className, codes.className) << id;
    }
}

extern const CInsertRule kInsertRules[];
extern const int kInsertRuleCount;

// The decoder takes the first rule that covers an id: a rule typed over
// another would silently hide it.
TEST(InsertCommandTable, NoTwoRulesCoverOneId)
{
    for (int i = 0; i < kInsertRuleCount; ++i) {
        const CInsertRule& a = kInsertRules[i];
        EXPECT_LE(a.first, a.last) << a.first;
        if (a.items)
            EXPECT_EQ(a.itemCount, a.last - a.first + 1) << a.first;
        // The decoded codes must fit the codes of one command.
        EXPECT_LE(a.fixedCount + a.itemWidth + a.tailCount, 8) << a.first;
        for (int k = i + 1; k < kInsertRuleCount; ++k) {
            const CInsertRule& b = kInsertRules[k];
            EXPECT_TRUE(a.last < b.first || b.last < a.first) << a.first << " and " << b.first;
        }
    }
}

TEST(InsertCommandTable, DecodesIdsIntoCodes)
{
    struct Case {
        UINT id;
        const char* className;  // null: refused
        std::vector<int> codes;
    } cases[] = {
        {41310, "CAirHandler", {}},
        {41311, nullptr, {}},
        {42000, "CPump", {0, 0, 0}},
        {42010, "CPump", {0, 0, 10}},
        {42011, nullptr, {}},  // an integral drive is no pump type
        {42021, "CPump", {18, 1, 3}},
        {42035, "CPump", {18, 0, 9}},
        {42036, nullptr, {}},
        {41952, "CLouver", {7, 5}},
        {42864, "CStack", {5}},
        {42882, "CDamperFire", {3}},
        {43003, "CDamper", {7, 3, 3}},
        {44190, "CDiffuser", {3, 0}},
        {52260, "CHumidifierPWCAGenerator", {}},
        {42131, "CExpansionTank", {0, 2}},
        {42152, "CExpansionTank", {18, 7}},
        {42204, "CGlycolFeedSystem", {16}},
        {42708, nullptr, {}},
        {42781, "CDeaerator", {31}},
        {46422, "CFluidFilter", {2}},
        {52261, nullptr, {}},
        // A code the menu fixes after the item's: package and two-pipe flags,
        // the series of passive beams.
        {42170, "CAirSeparator", {8, 1}},
        {42166, "CAirSeparator", {6, 0}},
        {46833, "COutdoorUnitHeatRecoveryARVRF", {3, 0}},
        {43125, "CPassiveChilledBeam", {4, 5, 1}},
        {43142, "CPassiveChilledBeam", {3, 2, 0}},
        // Menus whose items are listed out of order or by their own ids.
        {42041, "CChillerWC", {2}},
        {42107, "CHeatSourceSink", {7}},
        {48922, "CIndoorUnitVRF", {4, 1, 2, 5}},
        {48954, "CIndoorUnitVRF", {2, 1, 2, 6}},
        {43405, "CTerminalUnitSingleDuct", {7, 1, 7, 9}},
        {43404, nullptr, {}},
        {51459, "CFurnace", {3, 1, 2, 10}},
        {43960, "CTerminalUnitDualDuct", {10}},
        // Items of several codes and the long menus.
        {41362, "CCoil", {1, 2, 11, 0}},
        {41363, nullptr, {}},
        {41690, "CCoil", {2, 20, 0, 2}},
        {41721, nullptr, {}},  // a packaged heat pump has one item only
        {41732, "CCoil", {2, 20, 5, 6}},
        {44831, "CFilter", {1, 0, 1, 3}},
        {45271, "CFilter", {1, 1, 22, 12}},
        {44430, "CController", {36, 2}},
        {44440, "CController", {27}},
        {44484, "CController", {55}},
        {44571, "CFloorPlanDetail", {1, 96, 48}},
        {46224, nullptr, {}},
        {46304, "CWaterHeaterIndirect", {2, 253, 41}},
        {46470, "CImposedFixtures", {0, 3, 0, 3, 3}},
        {47151, "CActiveChilledBeam", {5, 1, 2, 1, 27, 3}},
        {47171, nullptr, {}},
        {47211, "CActiveChilledBeam", {6, 0, 2, 0, 47, 4}},
        {48538, "CFanCoil", {6, 0, 0, 0, 2, 0, 8}},
        {48896, "CFanCoilGroup", {2, 20, 20, 1, 2, 0}},
        {51535, "CDiffuserDisplacement", {9, 22}},
        {51723, "CEnergyRecoveryAADual", {1, 54}},
        {51997, "CSpace", {37, 255}},
        {52160, "CSpace", {255, 255}},
    };
    for (const auto& c : cases) {
        CInsertCodes codes;
        const BOOL ok = CInsertCommandTable::Decode(c.id, codes);
        EXPECT_EQ(ok != FALSE, c.className != nullptr) << c.id;
        if (!ok || !c.className)
            continue;
        EXPECT_STREQ(codes.className, c.className) << c.id;
        ASSERT_EQ(codes.count, static_cast<int>(c.codes.size())) << c.id;
        for (int k = 0; k < codes.count; ++k)
            EXPECT_EQ(codes.codes[k], c.codes[k]) << c.id << " code " << k;
    }
}

namespace {

class InsertCommandTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ResetComponentButtons();
        RegisterInsertFactories();
    }
    CCmdUIState Update(UINT id)
    {
        CCmdUIState ui;
        m_pView->OnUpdateCommand(id, ui);
        return ui;
    }
};

}  // namespace

TEST_F(InsertCommandTest, PumpCommandInsertsAPumpThatFollowsTheMouse)
{
    m_pView->OnCommand(42024);  // domestic recirculation circulator
    auto* pump = dynamic_cast<CPump*>(m_pView->GetInsertedComponent());
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(pump->GetMedium(), 18);
    EXPECT_EQ(pump->GetType(), 8);
    EXPECT_TRUE(pump->IsRecirculation());
    EXPECT_EQ(m_pView->m_LastInsertCommand, 42024u);
    // The circulator items of both domestic menus carry the mark.
    EXPECT_EQ(Update(42024).m_nCheck, 1);
    EXPECT_EQ(Update(42034).m_nCheck, 1);
    EXPECT_EQ(Update(42008).m_nCheck, 0);
    // A second insert command replaces the first insertion.
    m_pView->OnCommand(42001);
    EXPECT_EQ(m_pProject->GetComponentCount(), 1);
}

TEST_F(InsertCommandTest, KindsNotBuiltAndRefusedIdsAreDisabled)
{
    for (UINT id : {41940u, 43003u, 42011u, 41311u}) {
        const CCmdUIState ui = Update(id);
        EXPECT_FALSE(ui.m_bEnabled) << id;
        EXPECT_EQ(ui.m_nCheck, 0) << id;
        m_pView->OnCommand(id);
        EXPECT_EQ(m_pProject->GetComponentCount(), 0) << id;
    }
    EXPECT_TRUE(Update(42001).m_bEnabled);
}

TEST_F(InsertCommandTest, LockedProjectInsertsNothing)
{
    m_pProject->SetPreventModification(TRUE);
    EXPECT_FALSE(Update(42001).m_bEnabled);
    m_pView->OnCommand(42001);
    EXPECT_EQ(m_pProject->GetComponentCount(), 0);
    m_pProject->SetPreventModification(FALSE);
    EXPECT_TRUE(Update(42001).m_bEnabled);
}

TEST_F(InsertCommandTest, ComponentButtonRunsItsChosenVariant)
{
    // The pump button's preset variant is a hydronic pump.
    EXPECT_EQ(m_pView->OnComponentButton(34242), 0);
    auto* pump = dynamic_cast<CPump*>(m_pView->GetInsertedComponent());
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(pump->GetMedium(), 0);
    // Its Insert menu item shows the menu of variants instead.
    EXPECT_NE(m_pView->OnComponentButton(34243), 0);
}

TEST_F(InsertCommandTest, EscapeTakesTheInsertedPumpAwayWithItsUndoLevel)
{
    const int levels = m_pProject->GetUndoLevelCount();
    m_pView->OnCommand(42001);
    ASSERT_EQ(m_pProject->GetComponentCount(), 1);
    m_pView->OnKeyDown(VK_ESCAPE, 1, 0);
    EXPECT_EQ(m_pProject->GetComponentCount(), 0);
    EXPECT_EQ(m_pProject->GetUndoLevelCount(), levels);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
}

TEST_F(InsertCommandTest, ComponentButtonShowsItsVariantsState)
{
    // The pump button stands for a hydronic pump, which may be inserted.
    EXPECT_TRUE(Update(34242).m_bEnabled);
    m_pProject->SetPreventModification(TRUE);
    EXPECT_FALSE(Update(34242).m_bEnabled);
    m_pProject->SetPreventModification(FALSE);
    m_pView->OnComponentButton(34242);
    EXPECT_EQ(Update(34242).m_nCheck, 1);
}

TEST_F(InsertCommandTest, EveryBuiltKindInsertsItsClassWithItsCodes)
{
    struct Case {
        UINT id;
        const char* className;
    } cases[] = {
        {42131, "CExpansionTank"}, {42151, "CExpansionTank"}, {42192, "CGlycolFeedSystem"},
        {42705, "CPumpCondensateMechanical"}, {42777, "CDeaerator"}, {42852, "CFlashVessel"},
        {46420, "CFluidFilter"},
    };
    for (const auto& c : cases) {
        m_pView->OnCommand(c.id);
        CComponent* inserted = m_pView->GetInsertedComponent();
        ASSERT_NE(inserted, nullptr) << c.id;
        EXPECT_STREQ(inserted->GetRuntimeClass()->m_lpszClassName, c.className) << c.id;
        // The item that made it carries the mark, its neighbour does not.
        EXPECT_EQ(Update(c.id).m_nCheck, 1) << c.id;
        EXPECT_NE(Update(c.id + 1).m_nCheck, 1) << c.id;
        m_pView->OnKeyDown(VK_ESCAPE, 1, 0);
    }
    EXPECT_EQ(m_pProject->GetComponentCount(), 0);
}
