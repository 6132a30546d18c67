#include "model/project/CConsumptionLoadInfo.h"
#include "model/project/CHumidificationLoadInfo.h"

#include "tests/model/project/LoadRecordTestSupport.h"

#include <gtest/gtest.h>

using loadrecordtest::Consumer;

namespace {

using Info = CConsumptionLoadInfo;

Info Scenario(int s)
{
    Info info;
    info.SetIndex(s, TRUE);
    return info;
}

// The entry of a consumer added without a source.
const Info::CEntry& Own(const Info& info, const CComponent* c) { return info.m_EntryArray[info.FindEntry(nullptr, c)]; }

}  // namespace

TEST(CConsumptionLoadInfo, AddLoadFollowsTheFlowDirectionOfThePoint)
{
    struct Case {
        int connection;
        BYTE direction;  // of point 0
        bool added;
        BYTE outlet;
    } cases[] = {
        {0, 1, true, 0},   // an inlet
        {0, 2, true, 1},   // an outlet
        {0, 0, false, 0},  // unresolved: nothing
        {0, 3, false, 0},  // both ways: nothing
        {-1, 0, true, 1},  // no connection: an outlet, whatever the point says
    };
    for (const Case& c : cases) {
        Consumer coil;
        coil.m_directions[0] = c.direction;
        Info info = Scenario(0);
        info.AddLoad(&coil, c.connection, 1000.0, 2, 1, 0);
        ASSERT_EQ(info.HasEntries(), c.added) << c.connection << " " << int(c.direction);
        if (c.added) {
            EXPECT_EQ(Own(info, &coil).m_bOutlet, c.outlet);
            EXPECT_EQ(Own(info, &coil).m_dFraction, 1.0);
        }
    }
}

TEST(CConsumptionLoadInfo, AddLoadAgainReplacesTheLoadAndResetsTheFraction)
{
    Consumer coil;
    Info info = Scenario(0);
    info.AddLoad(&coil, 1, 1000.0, 2, 1, 0);
    info.ScaleFractions(0.5);
    info.AddLoad(&coil, 1, 800.0, 6, 1, 0);
    ASSERT_EQ(info.m_EntryArray.GetSize(), 1);
    EXPECT_EQ(Own(info, &coil).m_dLoad, 800.0);
    EXPECT_EQ(Own(info, &coil).m_nStatus, 6);
    EXPECT_EQ(Own(info, &coil).m_dFraction, 1.0);
}

TEST(CConsumptionLoadInfo, OneSourcePassingAConsumerTwiceAddsItsFractionsUpToOne)
{
    Consumer coil, tee("Tee");
    struct Case {
        double first, second, fraction;
    } cases[] = {{0.25, 0.5, 0.75}, {0.6, 0.7, 1.0}};
    for (const Case& c : cases) {
        Info branch = Scenario(0);
        branch.AddLoad(&coil, 1, 1000.0, 2, 1, 0);
        Info info = Scenario(0);
        info.AddScaled(&tee, 2, branch, c.first, 1.0);
        branch.ScaleLoads(0.9);
        info.AddScaled(&tee, 2, branch, c.second, 1.0);
        ASSERT_EQ(info.m_EntryArray.GetSize(), 1);
        const Info::CEntry& e = info.m_EntryArray[0];
        EXPECT_EQ(e.m_pSource, &tee);
        EXPECT_DOUBLE_EQ(e.m_dFraction, c.fraction);
        EXPECT_DOUBLE_EQ(e.m_dLoad, 900.0) << "the last load passed on is kept";
    }
}

TEST(CConsumptionLoadInfo, PeakLoadIsTheLargerGroupWithEachConsumerCountedOnce)
{
    Consumer a, b, c, tee1("Tee"), tee2("Tee"), tee3("Tee");
    Info groups = Scenario(0);
    groups.AddLoad(&a, -1, 100.0, 2, 1, 0);
    groups.AddLoad(&b, -1, 80.0, 2, 1, 1);
    groups.AddLoad(&c, -1, 50.0, 2, 1, 1);
    EXPECT_DOUBLE_EQ(groups.GetPeakLoad(), 130.0);
    EXPECT_DOUBLE_EQ(groups.GetGroupLoad(0), 100.0);
    EXPECT_DOUBLE_EQ(groups.GetGroupLoad(1), 130.0);

    // Three paths to one consumer: 0.5 + 0.4 + 0.3 counts its load once, whole.
    Info own = Scenario(0);
    own.AddLoad(&a, -1, 100.0, 2, 1, 0);
    Info paths = Scenario(0);
    paths.AddScaled(&tee1, -1, own, 0.5, 1.0);
    paths.AddScaled(&tee2, -1, own, 0.4, 1.0);
    paths.AddScaled(&tee3, -1, own, 0.3, 1.0);
    EXPECT_DOUBLE_EQ(paths.GetPeakLoad(), 100.0);

    const Info empty = Scenario(0);
    EXPECT_EQ(empty.GetPeakLoad(), 0.0);
    EXPECT_EQ(empty.GetStatus(), 4);
    EXPECT_EQ(groups.GetStatus(), 2);
}

TEST(CConsumptionLoadInfo, CombineAddsFractionsOnTheSameSideOnlyAndCarriesInvalidity)
{
    Consumer a, b;
    Info mine = Scenario(0), theirs = Scenario(0);
    mine.AddEntry(nullptr, -1, &a, 1, 100.0, 2, 0.5, 1, 1, 0, FALSE);
    mine.AddEntry(nullptr, -1, &b, 0, 200.0, 2, 0.5, 0, 1, 0, FALSE);
    theirs.AddEntry(nullptr, -1, &a, 1, 999.0, 6, 0.75, 1, 1, 0, FALSE);  // same side
    theirs.AddEntry(nullptr, -1, &b, 1, 999.0, 6, 0.75, 1, 1, 0, FALSE);  // other side
    const Info both = mine.Combine(theirs);
    EXPECT_EQ(Own(both, &a).m_dFraction, 1.0);
    EXPECT_EQ(Own(both, &a).m_dLoad, 100.0);
    EXPECT_EQ(Own(both, &b).m_dFraction, 0.5);
    EXPECT_TRUE(both.m_bValid);

    Info invalid = Scenario(0);
    invalid.m_bValid = 0;
    EXPECT_FALSE(Scenario(0).Combine(invalid).m_bValid) << "even with no entries on either side";
    EXPECT_EQ(mine.Subtract(theirs).m_EntryArray.GetSize(), 0);
}

TEST(CConsumptionLoadInfo, FractionScalingCapsButInletRescalingDoesNot)
{
    Consumer a;
    Info info = Scenario(0);
    info.AddEntry(nullptr, -1, &a, 0, 100.0, 2, 0.6, 0, 1, 0, FALSE);
    Info scaled = info;
    scaled.ScaleFractions(2.0);
    EXPECT_EQ(scaled.m_EntryArray[0].m_dFraction, 1.0);

    info.RescaleInletFractions(info, info, 2.0);
    EXPECT_DOUBLE_EQ(info.m_EntryArray[0].m_dFraction, 1.2);
}

TEST(CConsumptionLoadInfo, SideLoadsAndPassedLoad)
{
    Consumer in, out;
    Info info = Scenario(0);
    info.AddEntry(nullptr, -1, &in, 0, 100.0, 2, 1.0, 0, 1, 0, FALSE);
    info.AddEntry(nullptr, -1, &out, 1, 40.0, 4, 1.0, 1, 1, 0, FALSE);
    EXPECT_EQ(info.GetSideLoad(0), 100.0);
    EXPECT_EQ(info.GetSideLoad(1), 40.0);

    Info downstream = Scenario(0);
    downstream.AddEntry(nullptr, -1, &in, 1, 100.0, 2, 1.0, 1, 1, 0, FALSE);
    EXPECT_EQ(info.GetSideLoadNotIn(1, downstream), 40.0);
    EXPECT_EQ(downstream.GetSideLoadNotIn(1, downstream), 0.0);

    double load = -1.0;
    int status = -1;
    EXPECT_TRUE(info.GetPassedLoad(load, status, downstream));
    EXPECT_EQ(load, 100.0);
    EXPECT_EQ(status, 2);
    EXPECT_FALSE(info.GetPassedLoad(load, status, Scenario(0))) << "an inlet consumer missing from the other record";
}

TEST(CConsumptionLoadInfo, TeeTakesOverTheBranchEntriesNotOnItsSide)
{
    Consumer a, b, c;
    Info branch = Scenario(0);
    branch.AddEntry(nullptr, -1, &a, 0, 100.0, 2, 0.5, 0, 1, 0, FALSE);  // inlet
    branch.AddEntry(nullptr, -1, &b, 1, 200.0, 2, 0.5, 1, 1, 0, FALSE);  // outlet
    Info tee = Scenario(0);
    tee.AddEntry(nullptr, -1, &a, 0, 1.0, 4, 0.1, 0, 1, 0, FALSE);
    tee.ApplyBranch(branch, 0);  // side 0: outlet entries taken over, inlet fractions too
    ASSERT_EQ(tee.m_EntryArray.GetSize(), 2);
    EXPECT_EQ(Own(tee, &a).m_dLoad, 1.0) << "an entry on the tee's own side keeps its load";
    EXPECT_EQ(Own(tee, &a).m_dFraction, 0.5);
    EXPECT_EQ(Own(tee, &b).m_dLoad, 200.0);

    Info other = Scenario(0);
    other.AddEntry(nullptr, -1, &b, 1, 200.0, 2, 0.75, 1, 1, 0, FALSE);
    other.AddEntry(nullptr, -1, &c, 1, 300.0, 2, 1.0, 1, 1, 0, FALSE);
    other.m_bValid = 0;
    Info both = Scenario(0);
    both.ApplyBranches(branch, other, 0);
    EXPECT_FALSE(both.m_bValid);
    EXPECT_EQ(Own(both, &b).m_dFraction, 1.0) << "0.5 + 0.75, capped";
    EXPECT_EQ(Own(both, &c).m_dLoad, 300.0);
    EXPECT_EQ(both.FindEntry(nullptr, &a), -1) << "inlet entries are not added on the inlet side";
}

TEST(CConsumptionLoadInfo, InequalityIgnoresConnectionsAndRounding)
{
    Consumer a;
    Info base = Scenario(0);
    base.AddEntry(nullptr, -1, &a, 0, 100.0, 2, 0.5, 0, 1, 0, FALSE);
    struct Case {
        const char* what;
        void (*change)(Info&);
        bool differs;
    } cases[] = {
        {"connection", [](Info& i) { i.m_EntryArray[0].m_nConnection = 3; }, false},
        {"load by 0.0005", [](Info& i) { i.m_EntryArray[0].m_dLoad += 0.0005; }, false},
        {"load by 0.001", [](Info& i) { i.m_EntryArray[0].m_dLoad += 0.001; }, true},
        {"fraction by 1e-6", [](Info& i) { i.m_EntryArray[0].m_dFraction += 1.5e-6; }, true},
        {"status", [](Info& i) { i.m_EntryArray[0].m_nStatus = 6; }, true},
        {"extra flag", [](Info& i) { i.m_EntryArray[0].m_bExtra = 0; }, true},
        {"scenario", [](Info& i) { i.m_nScenario = 1; }, true},
        {"valid", [](Info& i) { i.m_bValid = 0; }, true},
    };
    for (const Case& c : cases) {
        Info changed = base;
        c.change(changed);
        EXPECT_EQ(base != changed, c.differs) << c.what;
    }
}

TEST(CConsumptionLoadInfo, SourceListSharesBelongToThePeakGroup)
{
    Consumer a("Coil"), b("Unit Heater"), tee("Tee");
    Info branch = Scenario(0);
    branch.AddLoad(&a, -1, 60.0, 2, 1, 0);
    Info info = Scenario(0);
    info.AddScaled(&tee, 2, branch, 1.0, 1.0);
    info.AddLoad(&b, -1, 40.0, 2, 1, 0);
    info.AddLoad(&a, -1, 10.0, 2, 1, 1);  // second group, smaller
    CMyPtrArray<CQueryObjectItem> rows;
    info.GetSourceList(rows);
    ASSERT_EQ(rows.GetSize(), 3) << "the tee, the unit heater and the coil's own load";
    EXPECT_EQ(rows[0]->m_pObject, &tee);
    EXPECT_EQ(rows[0]->m_description, CString("Tee"));
    EXPECT_DOUBLE_EQ(rows[0]->m_value, 60.0);
    EXPECT_DOUBLE_EQ(rows[0]->m_share, 0.6);
    EXPECT_DOUBLE_EQ(rows[1]->m_share, 0.4);
    EXPECT_DOUBLE_EQ(rows[2]->m_value, 10.0);
    EXPECT_EQ(rows[2]->m_share, 0.0) << "outside the peak group";
    rows.DeleteAll();
}

TEST(CConsumptionLoadInfo, TotalFlowAndFixedTemperatureChangeAskTheConsumers)
{
    Consumer a, b;
    a.m_flow = 10.0;
    b.m_flow = 99.0;
    b.m_flowAnswer = 8;  // not available: left out
    Info info = Scenario(0);
    info.AddEntry(nullptr, -1, &a, 0, 100.0, 2, 0.5, 0, 1, 0, FALSE);
    info.AddEntry(nullptr, -1, &b, 0, 100.0, 2, 1.0, 0, 1, 0, FALSE);
    double flow = -1.0;
    int status = -1;
    info.GetTotalFlow(flow, status);
    EXPECT_EQ(flow, 5.0);
    EXPECT_EQ(status, 2);

    EXPECT_FALSE(Scenario(0).AllFixTemperatureChange());
    EXPECT_FALSE(info.AllFixTemperatureChange());
    a.m_fixesTemperatureChange = b.m_fixesTemperatureChange = 1;
    EXPECT_TRUE(info.AllFixTemperatureChange());
}

TEST(CHumidificationLoadInfo, SourceListAddsUpToThePeak)
{
    Consumer a("Grid"), b("Grid");
    CHumidificationLoadInfo info;
    info.SetIndex(0, TRUE);
    info.AddLoad(&a, -1, 30.0, 2);
    info.AddLoad(&b, 1, 20.0, 2);
    info.AddLoad(&b, 1, 25.0, 2);  // replaces
    b.m_directions[0] = 0;
    info.AddLoad(&b, 0, 500.0, 2);  // no direction: nothing
    EXPECT_DOUBLE_EQ(info.GetPeakLoad(), 55.0);
    CMyPtrArray<CQueryObjectItem> rows;
    info.GetSourceList(rows);
    ASSERT_EQ(rows.GetSize(), 2);
    EXPECT_DOUBLE_EQ(rows[0]->m_value + rows[1]->m_value, info.GetPeakLoad());
    EXPECT_DOUBLE_EQ(rows[0]->m_share + rows[1]->m_share, 1.0);
    rows.DeleteAll();

    CHumidificationLoadInfo other = info;
    EXPECT_FALSE(info != other);
    other.m_EntryArray[1].m_nConnection = 0;
    EXPECT_FALSE(info != other) << "connections are not compared";
    other.m_EntryArray[1].m_bOutlet = 0;
    EXPECT_TRUE(info != other);
}
