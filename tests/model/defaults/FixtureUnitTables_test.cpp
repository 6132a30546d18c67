#include "model/defaults/FixtureUnitTables.h"
#include "model/defaults/ProjectDefaultTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(FixtureUnitTables, FactoryRowsReplaceWhatWasThere)
{
    CDomesticPipeFixtureUnitsToFlowArray pipe;
    pipe.Add({7, 7, 7});
    pipe.SetFactoryRows();
    ASSERT_EQ(pipe.GetSize(), 52);
    EXPECT_EQ(pipe[0], (CDomesticPipeFixtureUnitsToFlow{1, 3, 15}));
    EXPECT_EQ(pipe[28], (CDomesticPipeFixtureUnitsToFlow{80, 38, 61.2}));
    EXPECT_EQ(pipe[51], (CDomesticPipeFixtureUnitsToFlow{5000, 593, 593}));
    for (INT_PTR i = 1; i < pipe.GetSize(); ++i)
        EXPECT_LT(pipe[i - 1].m_dFixtureUnits, pipe[i].m_dFixtureUnits);

    const int rows[] = {19, 16, 15, 9};
    const double last[] = {448, 227, 165, 112};
    for (BYTE type = 0; type < 4; ++type) {
        CDomesticWaterHeaterFixtureUnitsToFlowArray wh;
        wh.SetFactoryRows(type);
        ASSERT_EQ(wh.GetSize(), rows[type]);
        EXPECT_EQ(wh[0].m_dFixtureUnits, 1);
        EXPECT_EQ(wh[wh.GetUpperBound()], (CDomesticWaterHeaterFixtureUnitsToFlow{3000, last[type]}));
    }
}

TEST(FixtureUnitTables, UnknownSystemTypeLeavesTheTable)
{
    CDomesticWaterHeaterFixtureUnitsToFlowArray wh;
    wh.SetFactoryRows(2);
    wh.SetFactoryRows(4);
    wh.SetFactoryRows(255);
    EXPECT_EQ(wh.GetSize(), 15);
}

TEST(ProjectDefaultTables, EntriesAreUniqueAndComplete)
{
    using namespace ProjectDefaultTables;
    std::set<std::string> keys;
    auto unique = [&](const char* section, const char* entry) {
        EXPECT_TRUE(keys.insert(std::string(section) + "|" + entry).second) << section << " / " << entry;
    };
    ASSERT_EQ(Texts().size(), static_cast<size_t>(kTextCount));
    for (const auto& r : Texts())
        unique(r.pszSection, r.pszEntry);
    for (const auto& r : AirStates())
        unique(r.pszSection, r.pszEntry);
    for (const auto& r : VoltPhases())
        unique(r.pszSection, r.pszEntry);
    for (const auto& r : Costs())
        unique(r.pszSection, r.pszEntry);
    for (const auto& r : Fonts())
        if (r.pszEntry)
            unique("Project", r.pszEntry);

    EXPECT_STREQ(Texts()[kFirstHydronicCallout].pszEntry, "Hydronic, Callouts, Boiler, Supply");
    EXPECT_STREQ(Texts()[kFirstHydronicCallout].pszFactory, "HWS");
    const auto& firstOfArray = Texts()[kFirstHydronicCallout + kHydronicCalloutSingles];
    EXPECT_STREQ(firstOfArray.pszEntry, "Hydronic, Callouts, Chiller, Water-Cooled, Evaporator, Supply");
    EXPECT_STREQ(firstOfArray.pszFactory, "CHWS");
    const auto& lastOfArray = Texts()[kHydronicGlycolPrefix - 1];
    EXPECT_STREQ(lastOfArray.pszEntry, "Hydronic, Callouts, Quadrel Block, Transfer, Return");
    EXPECT_STREQ(lastOfArray.pszFactory, "HWR");
    EXPECT_STREQ(Texts()[kHydronicGlycolPrefix].pszFactory, "G");
    EXPECT_STREQ(Texts()[kFirstVRFCallout + 3].pszEntry, "VRF, Callouts, Vapor, High Pressure");
    EXPECT_STREQ(Texts()[kFirstVRFCallout + 3].pszFactory, "HP VAP");
}

}  // namespace
