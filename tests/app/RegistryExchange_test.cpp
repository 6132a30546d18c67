#include "app/RegistryExchange.h"

#include "model/document/COrvaneFont.h"
#include "model/values/CPsychrometricData.h"
#include "model/values/CVoltPhase.h"

#include "reports/CCostData.h"

#include <gtest/gtest.h>

namespace {

using namespace RegistryExchange;

TEST(RegistryExchange, WrittenValuesReadBackByTheSameCalls)
{
    CMemorySettingsStore store;
    bool b = true;
    int i = -42;
    double d = 0.125;
    int q[4] = {1, -2, 3, 4};
    std::vector<double> list = {1.5, 2, 1.5};
    bool ok = true;
    ExchangeBool(store, true, "Project", "Flag", b, ok);
    ExchangeInt(store, true, "Project", "Int", i, ok);
    ExchangeDouble(store, true, "Project", "Double", d, ok);
    ExchangeIntQuad(store, true, "Project", "Quad", q, ok);
    ExchangeDoubleList(store, true, "Project", "List", list, true, ok);
    EXPECT_EQ(store.GetProfileString("Project", "Quad"), CString("1,-2,3,4"));
    EXPECT_EQ(store.GetProfileString("Project", "List"), CString("3,1.5,2,1.5"));

    bool b2 = false;
    int i2 = 0;
    double d2 = 0;
    int q2[4] = {};
    std::vector<double> list2;
    ExchangeBool(store, false, "Project", "Flag", b2, ok);
    ExchangeInt(store, false, "Project", "Int", i2, ok);
    ExchangeDouble(store, false, "Project", "Double", d2, ok);
    ExchangeIntQuad(store, false, "Project", "Quad", q2, ok);
    ExchangeDoubleList(store, false, "Project", "List", list2, false, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(b2);
    EXPECT_EQ(i2, -42);
    EXPECT_DOUBLE_EQ(d2, 0.125);
    EXPECT_EQ(q2[1], -2);
    EXPECT_EQ(list2, (std::vector<double>{1.5, 2})); // the repeat is dropped without allow-duplicates
}

TEST(RegistryExchange, MalformedEntriesClearTheFlagAndKeepTheValue)
{
    CMemorySettingsStore store;
    store.WriteInt("Options", "Backup", 7);
    store.WriteString("Project", "Pair", "12");
    store.WriteString("Project", "Huge", "99999999,1");
    store.WriteString("Project", "Short", "3,1");
    bool flag = true;
    bool ok = true;
    EXPECT_FALSE(ExchangeBool(store, false, "Options", "Backup", flag, ok));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(ok);

    BYTE a = 5, b = 6;
    ok = true;
    EXPECT_FALSE(ExchangeBytePair(store, false, "Project", "Pair", a, b, ok));
    EXPECT_FALSE(ok);
    EXPECT_EQ(a, 5);

    std::vector<int> list = {9};
    ok = true;
    EXPECT_FALSE(ExchangeIntList(store, false, "Project", "Huge", list, true, ok)); // no huge allocation
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_FALSE(ExchangeIntList(store, false, "Project", "Short", list, true, ok));
    EXPECT_FALSE(ok);

    int missing = 3;
    ok = true;
    EXPECT_FALSE(ExchangeInt(store, false, "Project", "Missing", missing, ok));
    EXPECT_EQ(missing, 3);
    EXPECT_FALSE(ok);
}

TEST(RegistryExchange, BinaryEntriesMustHaveTheirLength)
{
    CMemorySettingsStore store;
    std::vector<BYTE> v = {1, 2, 3};
    bool ok = true;
    ExchangeBinary(store, true, "View", "Bytes", v, 3, ok);
    std::vector<BYTE> r;
    EXPECT_TRUE(ExchangeBinary(store, false, "View", "Bytes", r, 3, ok));
    EXPECT_EQ(r, v);
    EXPECT_FALSE(ExchangeBinary(store, false, "View", "Bytes", r, 4, ok));
    EXPECT_FALSE(ok);
}

TEST(RegistryExchange, SuppliesAndAirStates)
{
    CMemorySettingsStore store;
    store.WriteString("Project", "Air", "1,75,0.5");
    store.WriteString("Project", "Supply", "460,3");
    CPsychrometricData air;
    CVoltPhase supply;
    bool ok = true;
    EXPECT_TRUE(ExchangeAirState(store, false, "Project", "Air", air, ok));
    EXPECT_TRUE(ExchangeVoltPhase(store, false, "Project", "Supply", supply, ok));
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(air.GetDryBulb(), 75.0);
    EXPECT_DOUBLE_EQ(air.GetRelativeHumidity(), 0.5);
    EXPECT_EQ(supply.GetVolts(), 460);
    EXPECT_EQ(supply.GetPhases(), 3);
    ExchangeAirState(store, true, "Project", "Air2", air, ok);
    EXPECT_EQ(store.GetProfileString("Project", "Air2"), CString("1,75,0.5"));
}

TEST(RegistryExchange, IntegerListsKeepTheirElementType)
{
    CMemorySettingsStore store;
    std::vector<DWORD> words = {0xFFFFFFFFu, 7};
    std::vector<BYTE> bytes = {3, 250, 3};
    bool ok = true;
    ExchangeDwordList(store, true, "Project", "Words", words, true, ok);
    ExchangeByteList(store, true, "Project", "Bytes", bytes, true, ok);
    EXPECT_EQ(store.GetProfileString("Project", "Words"), CString("2,-1,7"));

    std::vector<DWORD> words2;
    std::vector<BYTE> bytes2;
    EXPECT_TRUE(ExchangeDwordList(store, false, "Project", "Words", words2, false, ok));
    EXPECT_TRUE(ExchangeByteList(store, false, "Project", "Bytes", bytes2, false, ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(words2, words);
    EXPECT_EQ(bytes2, (std::vector<BYTE>{3, 250}));
}

TEST(RegistryExchange, IntListReadsAnOverlongNumberWithoutOverflow)
{
    CMemorySettingsStore store;
    store.WriteString("Project", "List", "2,1e999,4");
    std::vector<int> list;
    bool ok = true;
    EXPECT_TRUE(ExchangeIntList(store, false, "Project", "List", list, true, ok));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], 1); // the leading integer of "1e999"
}

TEST(RegistryExchange, AirStatePairsReadTheirSecondProperties)
{
    struct Case {
        const char* name;
        bool (*exchange)(ISettingsStore&, bool, const char*, const char*, CPsychrometricData&, CPsychrometricData&,
                         bool&);
        bool firstByHumidity;
        bool secondByHumidity;
    };
    const Case cases[] = {
        {"plain", ExchangeAirStatePair, true, true},
        {"wet bulb", ExchangeAirStatePairWetBulb, false, false},
        {"mixed", ExchangeAirStatePairMixed, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMemorySettingsStore store;
        store.WriteString("Project", "Pair", "95,0.4,55,0.9");
        CPsychrometricData a, b;
        bool ok = true;
        ASSERT_TRUE(c.exchange(store, false, "Project", "Pair", a, b, ok));
        EXPECT_DOUBLE_EQ(a.GetDryBulb(), 95.0);
        EXPECT_DOUBLE_EQ(b.GetDryBulb(), 55.0);
        EXPECT_EQ((a.GetGiven() & CPsychrometricData::kRelativeHumidity) != 0, c.firstByHumidity);
        EXPECT_EQ((b.GetGiven() & CPsychrometricData::kRelativeHumidity) != 0, c.secondByHumidity);
        if (c.firstByHumidity)
            EXPECT_DOUBLE_EQ(a.GetRelativeHumidity(), 0.4);
        else
            EXPECT_DOUBLE_EQ(a.GetWetBulb(), 0.4);

        store.WriteString("Project", "Short", "95,0.4,55");
        EXPECT_FALSE(c.exchange(store, false, "Project", "Short", a, b, ok));
        EXPECT_FALSE(ok);
    }
}

TEST(RegistryExchange, CostLinesRecomputeTheirTotals)
{
    CMemorySettingsStore store;
    CCostData line;
    line.m_dMaterialCost = 12.5;
    line.m_dLaborPerUnit = 2;
    line.m_dLaborRate = 40;
    line.m_dEquipmentRate = 5;
    bool ok = true;
    ExchangeCostLine(store, true, "Project", "Cost", line, ok);
    EXPECT_EQ(store.GetProfileString("Project", "Cost"), CString("12.5 2 40 5"));

    CCostData read;
    EXPECT_TRUE(ExchangeCostLine(store, false, "Project", "Cost", read, ok));
    EXPECT_TRUE(read == line);
    line.CalcTotals();
    EXPECT_DOUBLE_EQ(read.m_dTotalPerUnit, line.m_dTotalPerUnit);

    std::vector<std::unique_ptr<CCostData>> lines;
    lines.push_back(std::make_unique<CCostData>(line));
    lines.push_back(std::make_unique<CCostData>());
    ExchangeCostLineList(store, true, "Project", "Costs", lines, ok);
    EXPECT_EQ(store.GetProfileString("Project", "Costs"), CString("2,12.5 2 40 5,0 0 0 0"));
    std::vector<std::unique_ptr<CCostData>> lines2;
    EXPECT_TRUE(ExchangeCostLineList(store, false, "Project", "Costs", lines2, ok));
    ASSERT_EQ(lines2.size(), 2u);
    EXPECT_DOUBLE_EQ(lines2[0]->m_dLaborRate, 40.0);
    EXPECT_TRUE(ok);
}

TEST(RegistryExchange, RecordListsReplaceAndTriplesOnlyUpdate)
{
    CMemorySettingsStore store;
    std::vector<std::array<double, 3>> points = {{{1, 2, 3}}, {{4.5, 5, 6}}};
    std::vector<std::array<double, 2>> pairs = {{{1, 2}}};
    bool ok = true;
    ExchangePointList(store, true, "Project", "Points", points, ok);
    ExchangePairList(store, true, "Project", "Pairs", pairs, ok);
    EXPECT_EQ(store.GetProfileString("Project", "Points"), CString("2,1 2 3,4.5 5 6"));

    std::vector<std::array<double, 3>> points2 = {{{9, 9, 9}}};
    std::vector<std::array<double, 2>> pairs2;
    EXPECT_TRUE(ExchangePointList(store, false, "Project", "Points", points2, ok));
    EXPECT_TRUE(ExchangePairList(store, false, "Project", "Pairs", pairs2, ok));
    EXPECT_EQ(points2, points);
    EXPECT_EQ(pairs2, pairs);

    // Key 2 updates only its values above zero; key 7 is unknown and adds nothing.
    store.WriteString("Project", "Triples", "2,2 0.05 8,7 1 1");
    std::vector<std::array<double, 3>> table = {{{1, 10, 10}}, {{2, 20, 20}}};
    EXPECT_TRUE(ExchangeTripleList(store, false, "Project", "Triples", table, ok));
    EXPECT_EQ(table, (std::vector<std::array<double, 3>>{{{1, 10, 10}}, {{2, 20, 8}}}));

    // A count the text does not hold leaves both kinds of list as they were.
    store.WriteString("Project", "Damaged", "3,2 5 5");
    EXPECT_FALSE(ExchangeTripleList(store, false, "Project", "Damaged", table, ok));
    EXPECT_FALSE(ExchangePointList(store, false, "Project", "Damaged", points2, ok));
    EXPECT_EQ(table[1][1], 20.0);
    EXPECT_EQ(points2, points);
    EXPECT_FALSE(ok);
}

TEST(RegistryExchange, HiddenAnnotationsAndFonts)
{
    CMemorySettingsStore store;
    StoredForm::HiddenAnnotationList hidden = {{12, {1, 2}}, {40, {}}};
    COrvaneFont font("Arial", 10, true);
    bool ok = true;
    ExchangeHiddenAnnotationTypes(store, true, "Project", "Hidden", hidden, ok);
    ExchangeFont(store, true, "Project", "Font", font, ok);
    EXPECT_EQ(store.GetProfileString("Project", "Hidden"), CString("2,12,2,1,2,40,0"));

    StoredForm::HiddenAnnotationList hidden2;
    COrvaneFont font2;
    EXPECT_TRUE(ExchangeHiddenAnnotationTypes(store, false, "Project", "Hidden", hidden2, ok));
    EXPECT_TRUE(ExchangeFont(store, false, "Project", "Font", font2, ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(hidden2, hidden);
    EXPECT_DOUBLE_EQ(font2.GetSize(), font.GetSize());

    store.WriteBinary("Project", "Short", std::vector<BYTE>(40, 0));
    store.WriteString("Project", "BadHidden", "5,1");
    EXPECT_FALSE(ExchangeFont(store, false, "Project", "Short", font2, ok));
    EXPECT_FALSE(ExchangeHiddenAnnotationTypes(store, false, "Project", "BadHidden", hidden2, ok));
    EXPECT_EQ(hidden2, hidden);
    EXPECT_FALSE(ok);
}

} // namespace
