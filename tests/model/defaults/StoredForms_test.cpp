#include "model/defaults/StoredForms.h"

#include <gtest/gtest.h>

using namespace StoredForm;

namespace {

TEST(StoredForms, NumbersAreWrittenAsPrintfG)
{
    EXPECT_EQ(FormatNumber(1.0 / 6.0), "0.166667");
    EXPECT_EQ(FormatNumber(8.5), "8.5");
    EXPECT_EQ(FormatNumber(0), "0");
    EXPECT_EQ(FormatNumber(-999), "-999");
    EXPECT_EQ(FormatNumber(1e-5), "1e-05");
    EXPECT_EQ(FormatNumber(1234567.0), "1.23457e+06");
}

TEST(StoredForms, AirStatesRoundTrip)
{
    struct Case {
        const char* text;
        bool rh;
        double db, second;
    } cases[] = {{"1,54,0.8", true, 54, 0.8}, {"0,80,67", false, 80, 67}, {"1,0,0.1", true, 0, 0.1}};
    for (const Case& c : cases) {
        bool rh = false;
        double db = 0, v = 0;
        ASSERT_TRUE(ReadAirState(c.text, rh, db, v)) << c.text;
        EXPECT_EQ(rh, c.rh);
        EXPECT_DOUBLE_EQ(db, c.db);
        EXPECT_DOUBLE_EQ(v, c.second);
        EXPECT_EQ(WriteAirState(rh, db, v), c.text);
    }
}

TEST(StoredForms, MalformedTextsLeaveTheValueUnchanged)
{
    bool rh = true;
    double db = 11, v = 22;
    for (const char* bad : {"", "1,54", "1,54,0.8,3", "2,54,0.8", "1,x,0.8", "1,54,0.8x", "1,nan,3", "1,,3",
                            "1,+-54,0.8", "1,inf,0.8", "1,0x10,0.8"}) {
        EXPECT_FALSE(ReadAirState(bad, rh, db, v)) << bad;
        EXPECT_TRUE(rh);
        EXPECT_EQ(db, 11);
        EXPECT_EQ(v, 22);
    }
    WORD volts = 7;
    BYTE phases = 7;
    for (const char* bad : {"208", "208,1,60", "70000,3", "208,256", "-1,1", "208;1"})
        EXPECT_FALSE(ReadVoltPhase(bad, volts, phases)) << bad;
    EXPECT_EQ(volts, 7);
    EXPECT_EQ(phases, 7);
}

TEST(StoredForms, SuppliesSizesMarginsAndCosts)
{
    WORD volts = 0;
    BYTE phases = 0;
    ASSERT_TRUE(ReadVoltPhase("208,1", volts, phases));
    EXPECT_EQ(volts, 208);
    EXPECT_EQ(phases, 1);
    EXPECT_EQ(WriteVoltPhase(460, 3), "460,3");

    CSizeD size;
    ASSERT_TRUE(ReadSize("8.5,11", size));
    EXPECT_EQ(WriteSize(size), "8.5,11");
    CRectD rect;
    ASSERT_TRUE(ReadRect("0.5,0.5,0.5,0.5", rect));
    EXPECT_EQ(WriteRect(rect), "0.5,0.5,0.5,0.5");
    EXPECT_FALSE(ReadRect("0.5,0.5,0.5", rect));

    SCostInputs cost;
    ASSERT_TRUE(ReadCostInputs("12.5 3 65 0.166667", cost));
    EXPECT_EQ(cost.dMaterialCostPerUnit, 12.5);
    EXPECT_EQ(cost.dLaborPerUnit, 3);
    EXPECT_EQ(cost.dLaborRate, 65);
    EXPECT_EQ(WriteCostInputs({0, 1.0 / 6.0, 0, 0}), "0 0.166667 0 0");
    EXPECT_FALSE(ReadCostInputs("1 2 3", cost));
    EXPECT_FALSE(ReadCostInputs("1,2,3,4", cost));
}

TEST(StoredForms, CountedListsRoundTrip)
{
    std::vector<double> sizes;
    ASSERT_TRUE(ReadRecordList("3,3.5,3.5,4", 1, sizes));
    EXPECT_EQ(sizes, (std::vector<double>{3.5, 3.5, 4}));
    EXPECT_EQ(WriteRecordList(sizes, 1), "3,3.5,3.5,4");

    std::vector<double> rows;
    ASSERT_TRUE(ReadRecordList("2,1 3 15,2 5 15", 3, rows));
    EXPECT_EQ(WriteRecordList(rows, 3), "2,1 3 15,2 5 15");
    EXPECT_EQ(WriteRecordList({}, 2), "0");
    ASSERT_TRUE(ReadRecordList("0", 2, rows));
    EXPECT_TRUE(rows.empty());

    std::vector<BYTE> bytes;
    ASSERT_TRUE(ReadByteList("3,1,0,1", bytes));
    EXPECT_EQ(WriteByteList(bytes), "3,1,0,1");
}

TEST(StoredForms, ReadRejectsCountThatDisagreesWithItems)
{
    std::vector<double> sizes{9};
    for (const char* bad : {"", "4,3.5,3.5,4", "2,3.5,3.5,4", "-1", "99999999999,1", "1,3.5 4", "x"})
        EXPECT_FALSE(ReadRecordList(bad, 1, sizes)) << bad;
    EXPECT_EQ(sizes, std::vector<double>{9});
    std::vector<BYTE> bytes{5};
    EXPECT_FALSE(ReadByteList("1,256", bytes));
    EXPECT_FALSE(ReadByteList("2,1", bytes));
    EXPECT_EQ(bytes, std::vector<BYTE>{5});
}

TEST(StoredForms, HiddenAnnotationsRoundTripAndDistrustCounts)
{
    HiddenAnnotationList list{{12, {1, 2}}, {40, {}}};
    const std::string text = WriteHiddenAnnotations(list);
    EXPECT_EQ(text, "2,12,2,1,2,40,0");
    HiddenAnnotationList read;
    ASSERT_TRUE(ReadHiddenAnnotations(text, read));
    EXPECT_EQ(read, list);
    ASSERT_TRUE(ReadHiddenAnnotations("0", read));
    EXPECT_TRUE(read.empty());
    for (const char* bad : {"", "1,12,5,1", "2,12,0", "1,12,0,7", "1000000,1,0", "1,12,4000000000"})
        EXPECT_FALSE(ReadHiddenAnnotations(bad, read)) << bad;
}

}  // namespace
