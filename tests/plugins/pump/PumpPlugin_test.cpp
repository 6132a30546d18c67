// The Kavo pump plug-in as built, loaded from the program's selection folder.
#include "plugins/common/SelectionRecords.h"
#include "tests/plugins/PluginLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using CalcFn = int (*)(PumpSelectionData*);
using SpecFn = void (*)(unsigned, PumpSelectionData*, PumpSpecificationData*);

class PumpPluginTest : public ::testing::Test
{
protected:
    PumpPluginTest() : m_Library(SelectionFolder() + "/Kavo/Pump 7.so")
    {
        m_Calc = m_Library.Get<CalcFn>("CalcPumpSelectionList");
        m_Spec = m_Library.Get<SpecFn>("GetPumpSpecificationData");
    }
    void SetUp() override { ASSERT_TRUE(m_Calc && m_Spec); }

    static PumpSelectionData Request(int type, double flow, double head)
    {
        PumpSelectionData r;
        std::memset(&r, 0, sizeof r);
        r.ConditionCount = 1;
        r.PumpType = static_cast<uint8_t>(type);
        r.Flow[0] = flow;
        r.Head[0] = head;
        r.SpecificGravity[0] = 1;
        r.MaxTemperature[0] = 180;
        r.FlowPercentage[0] = 100;
        r.SuctionPipeSize = 4;
        r.DischargePipeSize = 4;
        return r;
    }

    std::vector<PumpSpecificationData> Select(PumpSelectionData r, int* result = nullptr)
    {
        const int n = m_Calc(&r);
        if (result)
            *result = n;
        std::vector<PumpSpecificationData> out;
        for (int i = 0; i > -1 && i < n && i <= 1000; ++i) {
            PumpSpecificationData s;
            std::memset(&s, 0, sizeof s);
            m_Spec(static_cast<unsigned>(i), &r, &s);
            out.push_back(s);
        }
        return out;
    }

    CPluginLibrary m_Library;
    CalcFn m_Calc = nullptr;
    SpecFn m_Spec = nullptr;
};

TEST_F(PumpPluginTest, RefusalsReturnTheirCodes)
{
    struct Case {
        const char* what;
        void (*change)(PumpSelectionData&);
        unsigned code;
    } cases[] = {
        {"circulator with suction diffuser", [](PumpSelectionData& r) { r.PumpType = 8; r.DiffuserSuction = 1; r.SuctionPipeSize = 9; }, 0x80000018u},
        {"suction pipe 9 in", [](PumpSelectionData& r) { r.DiffuserSuction = 1; r.SuctionPipeSize = 9; }, 0x8000001Cu},
        {"suction pipe 9 in, small diffuser", [](PumpSelectionData& r) { r.DiffuserSuction = 1; r.DiffuserSuctionSmall = 1; r.SuctionPipeSize = 9; }, 0x8000001Eu},
        {"discharge pipe 1.5 in", [](PumpSelectionData& r) { r.PumpType = 3; r.DiffuserDischarge = 1; r.DischargePipeSize = 1.5; }, 0x8000001Fu},
        {"end suction with discharge diffuser", [](PumpSelectionData& r) { r.DiffuserDischarge = 1; }, 0x80000019u},
        {"construction 5", [](PumpSelectionData& r) { r.Construction = 5; }, 0x80000016u},
        {"check valve and variable speed", [](PumpSelectionData& r) { r.CheckValveModels = 1; r.VariableSpeed = 1; }, 0x80000003u},
        {"1850 rpm", [](PumpSelectionData& r) { r.MotorSpeed = 1850; }, 0x80000013u},
        {"circulator at 1150 rpm", [](PumpSelectionData& r) { r.PumpType = 8; r.Circulator = 1; r.MotorSpeed = 1150; }, 0x80000013u},
        {"vertical split case at 3500 rpm", [](PumpSelectionData& r) { r.PumpType = 10; r.MotorSpeed = 3500; }, 0x80000013u},
        {"horizontal in-line at 151 gpm", [](PumpSelectionData& r) { r.PumpType = 5; r.Flow[0] = 151; }, 0x80000008u},
        {"close-coupled in-line at 239 gpm", [](PumpSelectionData& r) { r.PumpType = 9; r.Flow[0] = 239; }, 0x80000008u},
        {"no flow", [](PumpSelectionData& r) { r.Flow[0] = 0; }, 0x80000007u},
        {"no head", [](PumpSelectionData& r) { r.Head[0] = 0; }, 0x8000000Au},
        {"251 F", [](PumpSelectionData& r) { r.MaxTemperature[0] = 251; }, 0x80000012u},
        {"type 4", [](PumpSelectionData& r) { r.PumpType = 4; }, 0x80000000u},
        {"type 11", [](PumpSelectionData& r) { r.PumpType = 11; }, 0x80000000u},
    };
    for (const Case& c : cases) {
        PumpSelectionData r = Request(1, 100, 60);
        c.change(r);
        EXPECT_EQ(static_cast<unsigned>(m_Calc(&r)), c.code) << c.what;
    }
}

TEST_F(PumpPluginTest, EndSuctionDutyListsModelsBestFirstWithTheirMotorAndCurves)
{
    int n = 0;
    const auto list = Select(Request(1, 100, 60), &n);
    ASSERT_GT(n, 0);
    for (size_t i = 0; i < list.size(); ++i) {
        const PumpSpecificationData& s = list[i];
        EXPECT_STREQ(s.Manufacturer, "Kavo");
        EXPECT_EQ(std::strncmp(s.Model, "BX", 2), 0) << s.Model;
        EXPECT_GT(s.Efficiency, 0);
        EXPECT_LE(s.Efficiency, 100);
        if (i > 0) {
            EXPECT_GE(list[i - 1].Efficiency, s.Efficiency);
        }
        // bhp = Q H SG / (3960 eta)
        EXPECT_NEAR(s.BrakeHorsepower, 100 * 60 / (39.6 * s.Efficiency), 1e-9);
        EXPECT_GE(s.MotorSize, s.BrakeHorsepower - 0.1);
        EXPECT_GE(s.NonOverloadingHorsepower, s.BrakeHorsepower - 1e-9);
        EXPECT_GE(s.ImpellerLargest, s.ImpellerTrimmed);
        EXPECT_GE(s.ImpellerTrimmed, s.ImpellerSmallest);
        EXPECT_DOUBLE_EQ(s.CurveFlow[0], 0.1);
        EXPECT_GT(s.CurveHeadLargest[1], 0);
    }
}

TEST_F(PumpPluginTest, AJointEndSuctionCodeAskedForTypeTwoComesBackCloseCoupled)
{
    const auto frame = Select(Request(1, 100, 60));
    const auto close = Select(Request(2, 100, 60));
    ASSERT_FALSE(close.empty());
    for (const auto& s : close) {
        EXPECT_EQ(std::strncmp(s.Model, "DW", 2), 0) << s.Model;
        bool alsoFrame = false;
        for (const auto& f : frame)
            alsoFrame = alsoFrame || !std::strcmp(f.Model + 2, s.Model + 2);
        EXPECT_TRUE(alsoFrame) << s.Model;
    }
}

TEST_F(PumpPluginTest, ADutyOnTheLargestImpellerGivesTheLargestDiameter)
{
    // A listed model's curve points lie on its largest impeller: a duty at one
    // of them must need no trim at all.
    const auto list = Select(Request(7, 2000, 120));
    ASSERT_FALSE(list.empty());
    const PumpSpecificationData& s = list[0];
    int checked = 0;
    for (int i = 5; i < 45 && s.CurveFlow[i] > 0; i += 5) {
        for (const auto& t : Select(Request(7, s.CurveFlow[i], s.CurveHeadLargest[i])))
            if (!std::strcmp(t.Model, s.Model)) {
                ++checked;
                EXPECT_NEAR(t.ImpellerTrimmed, t.ImpellerLargest, 1e-9) << s.CurveFlow[i];
            }
    }
    EXPECT_GT(checked, 0) << s.Model;
}

TEST_F(PumpPluginTest, SpeedsFollowTheSupplyAndTheSpeedBand)
{
    for (int hz50 : {0, 1}) {
        PumpSelectionData r = Request(3, 200, 50);
        r.Hz50 = static_cast<uint8_t>(hz50);
        const auto list = Select(r);
        ASSERT_FALSE(list.empty()) << hz50;
        for (const auto& s : list) {
            const bool inLine = std::strchr(s.Model, 'P') == nullptr && std::strncmp(s.Model, "MP", 2) != 0;
            if (hz50) {
                EXPECT_TRUE(s.Speed == 950 || s.Speed == 1450 || s.Speed == 2900 || s.Speed == 3250 || s.Speed == 3300) << s.Model << " " << s.Speed;
            } else if (!inLine) {
                EXPECT_TRUE(s.Speed == 1160 || s.Speed == 1760 || s.Speed == 3500) << s.Model << " " << s.Speed;
            }
        }
    }
    // Speed code 2: only 1760 rpm curve models (the in-line tables are searched at every code).
    PumpSelectionData r = Request(1, 100, 40);
    r.MotorSpeed = 1750;
    for (const auto& s : Select(r))
        EXPECT_EQ(s.Speed, 1760) << s.Model;
}

TEST_F(PumpPluginTest, MultipleConditionsCheckEveryModelAtEachCondition)
{
    PumpSelectionData r = Request(1, 100, 60);
    r.ConditionCount = 2;
    r.Flow[1] = 90;
    r.Head[1] = 50;
    r.SpecificGravity[1] = 1;
    r.MaxTemperature[1] = 180;
    r.FlowPercentage[1] = 100;
    int n = 0;
    const auto list = Select(r, &n);
    EXPECT_GT(n, 0);

    // A second condition no pump can meet at its flow: the flow differential.
    r.Flow[1] = 20;
    r.Head[1] = 500;
    EXPECT_EQ(static_cast<unsigned>(m_Calc(&r)), 0x80000014u);
    r.Flow[1] = 95;
    EXPECT_EQ(static_cast<unsigned>(m_Calc(&r)), 0x80000009u);

    // No model meets the design point at all: 0 with several conditions,
    // "no model" with one.
    r.Head[0] = 5000;
    EXPECT_EQ(m_Calc(&r), 0);
    r.ConditionCount = 1;
    EXPECT_EQ(static_cast<unsigned>(m_Calc(&r)), 0x80000009u);
}

TEST_F(PumpPluginTest, APumpCarryingPartOfTheFlowNeedsAPowerAtTheFullFlow)
{
    PumpSelectionData r = Request(1, 100, 60);
    r.FlowPercentage[0] = 50;
    int n = 0;
    const auto list = Select(r, &n);
    EXPECT_GT(n, 0);
    for (const auto& s : list)
        EXPECT_GT(s.BrakeHorsepower, 0) << s.Model;
}

TEST_F(PumpPluginTest, CirculatorsReportNoDutyPowerAndTheirImpellerRule)
{
    PumpSelectionData r = Request(8, 10, 8);
    const auto list = Select(r);
    ASSERT_FALSE(list.empty());
    for (const auto& s : list) {
        EXPECT_EQ(s.Efficiency, 100);
        if (s.Model[0] == '0' && s.Model[1] == '0') {
            EXPECT_EQ(s.BrakeHorsepower, 0);
            EXPECT_GT(s.ImpellerTrimmed, 1.1);
            EXPECT_LT(s.ImpellerTrimmed, 4.0);
        }
    }
}

TEST_F(PumpPluginTest, CirculatorSeriesCarryTheirSuffixesAndPreferenceOrder)
{
    struct Case {
        uint8_t suffix, drive, preferSeries;
        const char* ending;
        int firstAlderPriority;
    } cases[] = {{0, 0, 0, "", 0}, {1, 0, 0, "-NRB", 0}, {1, 2, 0, "-NRB-GK", 0}, {0, 4, 1, "-GPL", 1}};
    for (const Case& c : cases) {
        PumpSelectionData r = Request(3, 12, 6);
        r.CheckValveSuffix = c.suffix;
        r.VariableSpeed = c.drive;
        r.PreferSeries = c.preferSeries;
        int elm = 0, expected = c.preferSeries ? 2 : 1;
        for (const auto& s : Select(r)) {
            if (s.Model[0] == '0' && s.Model[1] == '0') {
                const std::string model(s.Model);
                EXPECT_EQ(model.substr(4), c.ending) << model;
                // Catalogue preferences become 1, 2, ... in their order (after the preferred series).
                EXPECT_EQ(s.Priority, expected++) << model;
                ++elm;
            } else if (s.Model[0] == 'A') {
                EXPECT_EQ(s.Priority, c.firstAlderPriority) << s.Model;
            }
        }
        EXPECT_GT(elm, 0);
    }
}

TEST_F(PumpPluginTest, EmptyRequestKeepsThePreviousResults)
{
    PumpSelectionData r = Request(1, 100, 60);
    const int n = m_Calc(&r);
    ASSERT_GT(n, 0);
    PumpSelectionData empty;
    std::memset(&empty, 0, sizeof empty);
    EXPECT_EQ(m_Calc(&empty), 0);
    PumpSpecificationData s;
    std::memset(&s, 0, sizeof s);
    m_Spec(0, &r, &s);
    EXPECT_STREQ(s.Manufacturer, "Kavo");
}

}  // namespace
