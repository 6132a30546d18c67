#include "reports/CCostData.h"

#include "model/document/COrvaneFile.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

TEST(CCostData, DefaultLineIsOneFreePiece)
{
    CCostData cost;
    EXPECT_EQ(cost.m_wObjectType, 39);
    EXPECT_EQ(cost.m_dQuantity, 1.0);
    cost.CalcTotals();
    EXPECT_EQ(cost.m_dTotalCost, 0.0);
    EXPECT_TRUE(cost.IsZero());
}

TEST(CCostData, TotalsFollowFromTheInputs)
{
    CCostData cost;
    cost.m_dMaterialCost = 10;
    cost.m_dLaborPerUnit = 2;
    cost.m_dLaborRate = 50;
    cost.m_dEquipmentRate = 5;
    cost.m_dQuantity = 3;
    cost.CalcTotals();
    EXPECT_DOUBLE_EQ(cost.m_dLaborCost, 100);
    EXPECT_DOUBLE_EQ(cost.m_dEquipmentCost, 10);
    EXPECT_DOUBLE_EQ(cost.m_dTotalPerUnit, 120);
    EXPECT_DOUBLE_EQ(cost.m_dTotalCost, 360);

    CCostData other(0x1, "Other", 2, 0);
    other.CopyCosts(cost);
    EXPECT_DOUBLE_EQ(other.m_dTotalCost, 240);
    EXPECT_EQ(other.m_strDescription, "Other");
}

TEST(CCostData, MergeAddsQuantitiesOfLikeLinesOnly)
{
    CCostData a(0, "Pipe", 2, 10);
    a.m_dMaterialCost = 5;
    a.CalcTotals();
    CCostData b(0, "Pipe", 3, 20);
    b.m_dMaterialCost = 5;
    b.CalcTotals();
    ASSERT_TRUE(a.Merge(b));
    EXPECT_DOUBLE_EQ(a.m_dQuantity, 5);
    EXPECT_DOUBLE_EQ(a.m_dLength, 30);
    EXPECT_DOUBLE_EQ(a.m_dTotalCost, 25);
    EXPECT_DOUBLE_EQ(a.m_dTotalPerUnit, 5);

    CCostData c(0, "pipe", 1, 0);
    c.m_dMaterialCost = 5;
    EXPECT_FALSE(a.Merge(c));
    EXPECT_DOUBLE_EQ(a.m_dQuantity, 5);
}

TEST(CCostData, ComparisonIgnoresTheDerivedCosts)
{
    CCostData a(0, "Valve", 1, 0);
    a.m_dMaterialCost = 4;
    CCostData b = a;
    a.CalcTotals(); // b keeps stale totals
    EXPECT_FALSE(a != b);
    b.m_strDescription = "VALVE";
    EXPECT_TRUE(a != b);
}

TEST(CCostData, AppendDescriptionUsesTheSeparatorBetweenTexts)
{
    CCostData cost;
    cost.AppendDescription("Pump", ", ");
    cost.AppendDescription("", ", ");
    cost.AppendDescription("2 in", ", ");
    EXPECT_EQ(cost.m_strDescription, "Pump, 2 in");
}

namespace {

std::vector<BYTE> Store(CCostData& cost, COrvaneFile& file)
{
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    cost.Serialize(ar, &file);
    ar.Close();
    return mem.GetData();
}

void Load(const std::vector<BYTE>& bytes, CCostData& cost, COrvaneFile& file)
{
    CMemFile mem(bytes);
    CArchive ar(&mem, CArchive::load);
    cost.Serialize(ar, &file);
}

} // namespace

TEST(CCostData, StoredFormKeepsOnlyFlaggedFields)
{
    CCostData cost(0, "Computed text", 7, 12);
    cost.m_dMaterialCost = 10;
    cost.m_dLaborPerUnit = 2;
    cost.m_dLaborRate = 50;
    cost.m_dEquipmentRate = 5;
    COrvaneFile file;
    const std::vector<BYTE> bytes = Store(cost, file);
    EXPECT_EQ(file.GetVersion(39), 0);
    EXPECT_EQ(bytes.size(), 1u + 4 * 8);

    CCostData back;
    back.m_dQuantity = 4; // set by the owner before reading
    Load(bytes, back, file);
    EXPECT_EQ(back.m_dQuantity, 4);
    EXPECT_EQ(back.m_strDescription, "");
    EXPECT_DOUBLE_EQ(back.m_dTotalCost, 480);

    cost.m_bFlags = CCostData::Flag_UserDescription | CCostData::Flag_UserQuantity;
    Load(Store(cost, file), back, file);
    EXPECT_EQ(back.m_dQuantity, 7);
    EXPECT_EQ(back.m_strDescription, "Computed text");
    EXPECT_EQ(back.m_dLength, 0); // never stored
}

TEST(CCostData, LoadRejectsUnknownVersion)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    CCostData cost;
    COrvaneFile writeFile;
    const std::vector<BYTE> bytes = Store(cost, writeFile);
    for (WORD version : {WORD{1}, WORD{0xFFFF}}) {
        COrvaneFile file;
        if (version != 0xFFFF)
            file.SetVersion(39, version);
        CCostData back;
        EXPECT_THROW(Load(bytes, back, file), CUserException);
    }
}
