// The records the pump family writes for the Revit link.
#include "components/pumps/CExpansionTank.h"
#include "components/pumps/CFlashVessel.h"
#include "components/pumps/CFluidFilter.h"
#include "components/pumps/CGlycolFeedSystem.h"
#include "components/pumps/CHydraulicSeparator.h"
#include "components/pumps/CPump.h"
#include "components/pumps/CPumpCondensateMechanical.h"
#include "tests/components/pumps/PumpTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using pumptest::PumpProject;
using pumptest::RevitRecorder;

namespace {

TEST(PumpFamilyRevitRecords, EveryKindWritesItsMarkerFirstAndItsStatusText)
{
    PumpProject project(1);
    struct Case {
        std::unique_ptr<CEquipment> equipment;
        int marker;
    };
    Case cases[7];
    cases[0] = {std::make_unique<CHydraulicSeparator>(&project), 0x1004B};
    cases[1] = {std::make_unique<CFluidFilter>(&project), 0x1003A};
    cases[2] = {std::make_unique<CFlashVessel>(&project), 0x10035};
    cases[3] = {std::make_unique<CPumpCondensateMechanical>(&project), 0x10061};
    cases[4] = {std::make_unique<CGlycolFeedSystem>(&project), 0x1003B};
    cases[5] = {std::make_unique<CExpansionTank>(&project, TANK_MEDIUM_HYDRONIC, 2), 0x1002A};
    cases[6] = {std::make_unique<CPump>(&project, PUMP_MEDIUM_HYDRONIC, 1), 65631};
    for (Case& c : cases) {
        RevitRecorder r;
        EXPECT_EQ(c.equipment->WriteRevitData(&r, nullptr), 1);
        ASSERT_FALSE(r.order.empty());
        EXPECT_EQ(r.order.front(), c.marker);
        EXPECT_EQ(r.data[c.marker], "Yes");
        EXPECT_FALSE(r.data[21].empty()) << "installation status of marker " << c.marker;
        EXPECT_EQ(r.data.count(2), 1u);
    }
}

TEST(PumpFamilyRevitRecords, SeparatorShowsItsDesignScenario)
{
    PumpProject project(2);
    CHydraulicSeparator separator(&project);
    separator.GetBypassData(1).m_PrimaryFlow = 50.0;
    separator.GetBypassData(1).m_SecondaryFlow = 45.0;
    separator.m_PrimaryConnectionSize = 3.0;
    separator.m_Options = SEPARATOR_MICRO_BUBBLE;
    RevitRecorder r;
    separator.WriteRevitData(&r, nullptr);
    EXPECT_EQ(r.description, "Hydraulic Separator | " + std::string(separator.GetIdentification(-1).GetString()));
    EXPECT_EQ(r.data[5], "Air Removal");
    EXPECT_EQ(r.data[586], "50 1101/0");
    EXPECT_EQ(r.data[588], "45 1101/0");
    EXPECT_EQ(r.data[592], "3 800/1") << "a connection size is written as chosen";
    EXPECT_EQ(r.data[590], "0 800/0");
}

TEST(PumpFamilyRevitRecords, PumpMediaEfficiencyAndMotor)
{
    PumpProject project(1);
    CPump hydronic(&project, PUMP_MEDIUM_HYDRONIC, 1);
    hydronic.m_Efficiency = 1.0;
    hydronic.m_MotorSize = 0.0;
    RevitRecorder r;
    hydronic.WriteRevitData(&r, nullptr);
    EXPECT_EQ(r.description.substr(0, 15), "Pump, Hydronic ");
    EXPECT_EQ(r.data[57], "n/a");
    EXPECT_EQ(r.data.count(555), 0u);
    EXPECT_EQ(r.data[37], "Water");
    for (int id : {23, 59, 60, 25})
        EXPECT_EQ(r.data[id], "") << "no motor, no value for " << id;
    EXPECT_EQ(r.data[61], "") << "no flange chosen";

    CPump domestic(&project, PUMP_MEDIUM_DOMESTIC, 1);
    domestic.m_MotorSize = 1.5;
    domestic.m_FlangeType = 1;
    RevitRecorder d;
    domestic.WriteRevitData(&d, nullptr);
    EXPECT_EQ(d.order.front(), 65632);
    EXPECT_EQ(d.data.count(37), 0u);
    EXPECT_EQ(d.data.count(555), 1u);
    EXPECT_EQ(d.data[23], "1.5 1305/1");
    EXPECT_EQ(d.data[25], "460/3/60");
    EXPECT_EQ(d.data[61], "NOT SPECIFIED");

    CPump other(&project, 5, 1);
    RevitRecorder o;
    EXPECT_EQ(other.WriteRevitData(&o, nullptr), 0);
    EXPECT_TRUE(o.order.empty());
}

TEST(PumpFamilyRevitRecords, DomesticTankAndGlycolAlarmPanel)
{
    PumpProject project(1);
    CExpansionTank tank(&project, TANK_MEDIUM_DOMESTIC, 2);
    tank.m_TankFlags = TANK_ASME_CERTIFIED;
    RevitRecorder t;
    tank.WriteRevitData(&t, nullptr);
    EXPECT_EQ(t.order.front(), 0x1002B);
    EXPECT_EQ(t.description.substr(0, 26), "Expansion Tank, Domestic |");
    EXPECT_EQ(t.data.count(37), 0u) << "a domestic tank names no fluid";
    EXPECT_EQ(t.data[42], "Yes");

    CGlycolFeedSystem feeder(&project);
    feeder.m_AlarmPanel = 0;
    RevitRecorder g;
    feeder.WriteRevitData(&g, nullptr);
    EXPECT_EQ(g.data[26], "120/1/60");
    EXPECT_EQ(g.data[300], "") << "the alarm circuit only with an alarm panel";
    EXPECT_EQ(g.data[294].rfind("optional", 0), std::string::npos) << "the system volume is always written";
    feeder.m_AlarmPanel = 1;
    RevitRecorder a;
    feeder.WriteRevitData(&a, nullptr);
    EXPECT_EQ(a.data[300], "120/1/60");
}

}  // namespace
