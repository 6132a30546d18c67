#include "model/values/CWeatherStationTable.h"

#include <gtest/gtest.h>

#include <limits>

TEST(CWeatherStationTable, BuiltInTableHoldsTheKnownStations)
{
    CWeatherStationTable table;
    CStringArray countries;
    table.GetCountries(countries);
    ASSERT_GE(countries.GetSize(), 4);
    for (INT_PTR i = 1; i < countries.GetSize(); ++i)
        EXPECT_LT(countries[i - 1].str(), countries[i].str()); // alphabetical

    struct Row {
        const char *country, *region, *station;
        double lat, lon;
        bool north, east;
        double elev, winterDb, winterW, range, summerDb, summerWb;
    };
    const Row rows[] = {
        {"Afghanistan", "", "KABUL AIRPORT", 34.55, 69.22, true, true, 5876, 17.8, 6.2, 26.6, 93.4, 57.6},
        {"USA", "Minnesota", "MINNEAPOLIS/ST.PAUL", 44.88, 93.23, true, false, 837, -6.2, 2.5, 17.6, 88.0, 71.9},
        {"USA", "Florida", "MIAMI", 25.82, 80.30, true, false, 30, 51.9, 31.8, 12.0, 90.8, 77.6},
        {"Canada", "Alberta", "CALGARY INT'L A", 51.11, 114.02, true, false, 3556, -13.1, 1.9, 21.9, 79.9, 59.7},
        {"Antarctica", "", "HALLEY", 75.50, 26.70, false, false, 98, -45.8, 0.3, 10.1, 30.5, 29.1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.station);
        ASSERT_TRUE(table.Select(r.country, r.region, r.station));
        EXPECT_DOUBLE_EQ(table.GetLatitude(), r.lat);
        EXPECT_DOUBLE_EQ(table.GetLongitude(), r.lon);
        EXPECT_EQ(table.IsNorth(), r.north);
        EXPECT_EQ(table.IsEast(), r.east);
        EXPECT_DOUBLE_EQ(table.GetElevation(), r.elev);
        EXPECT_DOUBLE_EQ(table.GetWinterDryBulb(), r.winterDb);
        EXPECT_DOUBLE_EQ(table.GetWinterHumidityRatio(), r.winterW);
        EXPECT_DOUBLE_EQ(table.GetDailyRange(), r.range);
        EXPECT_DOUBLE_EQ(table.GetSummerDryBulb(), r.summerDb);
        EXPECT_DOUBLE_EQ(table.GetSummerWetBulb(), r.summerWb);
    }
}

TEST(CWeatherStationTable, BuiltInRegionsOfTheTwoCountriesThatHaveThem)
{
    CWeatherStationTable table;
    CStringArray list;
    table.GetRegions(list, "Canada");
    EXPECT_EQ(list.GetSize(), 13);
    table.GetRegions(list, "USA");
    ASSERT_EQ(list.GetSize(), 52);
    EXPECT_EQ(list[0], CString("(Unspecified)"));
    EXPECT_GE(list.Find("District of Columbia"), 1);
    table.GetRegions(list, "Algeria");
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_TRUE(list[0].IsEmpty());
    // Every station of the table can be selected and lies on the globe.
    CStringArray countries, regions, stations;
    table.GetCountries(countries);
    for (const CString& country : countries) {
        table.GetRegions(regions, country.GetString());
        for (const CString& region : regions) {
            table.GetStations(stations, country.GetString(), region.GetString());
            EXPECT_GT(stations.GetSize(), 0) << country.GetString() << " " << region.GetString();
            for (const CString& station : stations) {
                ASSERT_TRUE(table.Select(country.GetString(), region.GetString(), station.GetString()));
                EXPECT_LE(table.GetLatitude(), 90.0);
                EXPECT_LE(table.GetLongitude(), 180.0);
                EXPECT_LT(table.GetSummerWetBulb(), table.GetSummerDryBulb()) << station.GetString();
            }
        }
    }
}

TEST(CWeatherStationTable, FailedSelectForgetsTheStation)
{
    CWeatherStationTable table;
    ASSERT_TRUE(table.Select("USA", "Minnesota", "MINNEAPOLIS/ST.PAUL"));
    EXPECT_FALSE(table.Select("USA", "minnesota", "MINNEAPOLIS/ST.PAUL"));
    EXPECT_FALSE(table.HasSelection());
    EXPECT_EQ(table.GetElevation(), 0.0);
    EXPECT_EQ(table.GetLatitude(), 0.0);
    EXPECT_EQ(table.GetSummerWetBulb(), 0.0);
    EXPECT_TRUE(table.IsNorth());
    EXPECT_FALSE(table.IsEast());
    EXPECT_FALSE(table.Select("Nowhere", "", "X"));
}

TEST(CWeatherStationTable, ListsFollowTheNesting)
{
    CWeatherStationData data;
    ASSERT_TRUE(data.Parse("# two countries\n"
                           "C\tAlgeria\nR\t\nS\tALGER\t3672\t322\t82\t392\t28\t187\t945\t721\n"
                           "S\tORAN\t3563\t-62\t299\t379\t29\t182\t925\t710\r\n"
                           "\n"
                           "C\tCanada\nR\tAlberta\nR\tYukon\n"));
    CWeatherStationTable table(data);
    CStringArray list;
    table.GetRegions(list, "Algeria");
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_TRUE(list[0].IsEmpty());
    table.GetStations(list, "Algeria", "");
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[1], CString("ORAN"));
    table.GetRegions(list, "Canada");
    EXPECT_EQ(list.GetSize(), 2);
    table.GetStations(list, "Canada", "Yukon");
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_FALSE(table.Select("Canada", "Yukon", ""));
    table.GetRegions(list, "canada");
    EXPECT_TRUE(list.IsEmpty());
    ASSERT_TRUE(table.Select("Algeria", "", "ORAN"));
    EXPECT_DOUBLE_EQ(table.GetLongitude(), 0.62);
    EXPECT_FALSE(table.IsEast());
}

TEST(CWeatherStationTable, ParseRejectsMalformedTables)
{
    const char* bad[] = {
        "R\tAlberta\n",                                          // region before country
        "C\tX\nS\tA\t1\t2\t3\t4\t5\t6\t7\t8\n",                // station before region
        "C\tX\nR\t\nS\tA\t1\t2\t3\t4\t5\t6\t7\n",              // a number missing
        "C\tX\nR\t\nS\tA\t1\t2\t3\t4\t5\t6\t7\t40000\n",       // beyond 16 bits
        "C\tX\nR\t\nS\tA\t1\t2\t3\t4\t5\t6\t7\t8x\n",          // not a number
        "C\tX\nR\t\nS\tA\t9500\t2\t3\t4\t5\t6\t7\t8\n",        // latitude beyond the pole
        "Q\tX\n",                                                // unknown kind
        "C\t\n",                                                 // nameless country
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        CWeatherStationData data;
        ASSERT_TRUE(data.Parse("C\tKept\nR\t\n"));
        CString error;
        EXPECT_FALSE(data.Parse(text, &error));
        EXPECT_FALSE(error.IsEmpty());
        ASSERT_EQ(data.GetCountries().size(), 1u); // unchanged
        EXPECT_EQ(data.GetCountries()[0].name, CString("Kept"));
    }
}

TEST(CompassDirection, NamesAndMirrors)
{
    EXPECT_EQ(GetDirectionName(0), CString("North"));
    EXPECT_EQ(GetDirectionName(5), CString("Southwest"));
    EXPECT_EQ(GetDirectionShortName(8), CString("Horiz"));
    EXPECT_EQ(GetDirectionShortName(7), CString("NW"));
    EXPECT_TRUE(GetDirectionName(9).IsEmpty());
    EXPECT_TRUE(GetDirectionShortName(255).IsEmpty());
    const BYTE mirrored[] = {4, 3, 2, 1, 0, 7, 6, 5, 8};
    for (BYTE c = 0; c <= 8; ++c)
        EXPECT_EQ(MirrorDirection(c), mirrored[c]) << int(c);
}

TEST(CompassDirection, AnglesMapToEighths)
{
    struct Case {
        BYTE offset;
        double angle;
        BYTE code;
    };
    const Case cases[] = {
        {0, 90, 0},     {0, 0, 2},     {0, 360, 2},   {0, 337.5, 3}, {0, -90, 4},  {7, 90, 7},
        {0, 22.5, 2},   {0, 22.6, 1},  {0, 67.5, 0},  {0, 112.5, 0}, {0, 112.6, 7}, {0, 157.5, 6},
        {0, 202.5, 6},  {0, 202.6, 5}, {0, 247.5, 4}, {0, 292.5, 4}, {0, 292.6, 3}, {0, 337.6, 2},
        {0, 720 + 90, 0}, {0, -720 - 45, 3}, {3, 180, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetCompassDirection(c.offset, c.angle), c.code) << int(c.offset) << " " << c.angle;
}

TEST(CompassDirection, HugeAndNaNAnglesEnd)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(GetCompassDirection(0, nan), 2);
    EXPECT_EQ(GetCompassDirection(0, inf), 2);
    EXPECT_EQ(GetCompassDirection(0, -inf), 2);
    EXPECT_LT(GetCompassDirection(0, 1e300), 8);
    EXPECT_LT(GetCompassDirection(0, -1e300), 8);
    EXPECT_EQ(GetCompassDirection(0, -1e-20), 2); // just below 0 stays East
    EXPECT_EQ(GetCompassDirection(0, 36000000090.0), 0);
}
