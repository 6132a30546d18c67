#include "app/RegistryExchange.h"

#include "model/values/CPsychrometricData.h"
#include "model/values/CVoltPhase.h"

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

} // namespace
