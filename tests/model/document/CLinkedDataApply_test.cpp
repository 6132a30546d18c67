#include "model/document/CLinkedData.h"
#include "model/document/CLinkedFile.h"
#include "model/document/ILinkedDataTarget.h"

#include "model/component/CComponent.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "model/values/CPsychrometricData.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A space that keeps what it is given.
class FakeSpace : public CComponent, public ILinkedSpace {
public:
    explicit FakeSpace(CProject* p) : CComponent(p) {}
    void SetNameText(const CString& t) override { name = t; }
    void SetNumberText(const CString& t) override { number = t; }
    void SetLinkedOption() override { linked = true; }
    void SetSupplyMethod(BYTE m) override { supplyMethod = m; }
    void SetExhaustMethod(BYTE m) override { exhaustMethod = m; }
    BYTE GetVentilationMethod() const override { return ventilationMethod; }
    BOOL HasPeople() const override { return people; }
    void SetFloorArea(double a) override { area = a; }
    void SetCeilingHeight(double h) override { height = h; }
    void SetSupplyAirflow(int i, double v) override { values[{i, "supply"}] = v; }
    void SetVentilationAirflow(int i, double v) override { values[{i, "ventilation"}] = v; }
    void SetExhaustAirflow(int i, double v) override { values[{i, "exhaust"}] = v; }
    CPsychrometricData* GetRoomAirState(int i) override { return &room[i]; }
    CPsychrometricData* GetSupplyAirState(int i) override { return &supplyAir[i]; }
    void SetHeatingSupplyTemperature(int i, double v) override { values[{i, "heating supply"}] = v; }
    void SetHeatingLoad(int i, double v) override { values[{i, "heating load"}] = v; }
    void SetHeatingPickUpTime(int i, double v) override { values[{i, "pick-up"}] = v; }
    void SetCoilHumidityFactor(int i, double v) override { values[{i, "humidity factor"}] = v; }
    void SetSensibleGain(int i, Gain g, double v) override { values[{i, "gain " + std::to_string(g)}] = v; }
    void SetNumberOfPeople(int i, double v) override { values[{i, "people"}] = v; }

    bool Has(int i, const std::string& what) const { return values.count({i, what}) != 0; }
    double At(int i, const std::string& what) const { return values.at({i, what}); }

    CString name = "old name", number = "old number";
    bool linked = false, people = false;
    BYTE supplyMethod = 9, exhaustMethod = 9, ventilationMethod = 0;
    double area = 0, height = 0;
    std::map<std::pair<int, std::string>, double> values;
    CPsychrometricData room[2], supplyAir[2];
};

// An imposed load: condition usage per scenario, loads kept.
class FakeImposedLoad : public CComponent, public ILinkedImposedLoad {
public:
    FakeImposedLoad(CProject* p, BYTE kind) : CComponent(p), kind(kind) {}
    BYTE GetLoadKind() const override { return kind; }
    BYTE GetConditionUsage(int i) const override { return usage[i]; }
    BYTE GetConditionFlags(int i) const override { return flags[i]; }
    double GetConditionLoad(int i) const override { return load[i]; }
    void SetConditionLoad(int i, double v) override { load[i] = v; }
    void SetConditionValues(int i, double t, double d, double x) override
    {
        temperature[i] = t;
        difference[i] = d;
        third[i] = x;
    }
    void SetConditionHead(int i, double h) override { head[i] = h; }
    void SetSystemVolume(double v) override { volume = v; }

    BYTE kind;
    BYTE usage[2] = {1, 2}, flags[2] = {0, 0};
    double load[2] = {0, 0}, temperature[2] = {0, 0}, difference[2] = {0, 0}, third[2] = {0, 0}, head[2] = {0, 0};
    double volume = 0;
};

// A terminal unit of any of the four kinds.
class FakeTerminal : public CComponent, public ILinkedTerminal {
public:
    FakeTerminal(CProject* p, Kind kind, BYTE part) : CComponent(p), kind(kind), part(part) {}
    Kind GetLinkedKind() const override { return kind; }
    BYTE GetPartType() const override { return part; }
    BYTE GetScenarioUsage(int i) const override { return usage[i]; }
    void SetLoadEntryMode(BYTE m) override { entryMode = m; }
    double GetSpaceHeatingLoad(int i) const override { return heating[i]; }
    void SetSpaceHeatingLoad(int i, double v) override { heating[i] = v; }
    double GetSpaceSensibleLoad(int i) const override { return sensible[i]; }
    void SetSpaceSensibleLoad(int i, double v) override { sensible[i] = v; }
    double GetSpaceLatentLoad(int i) const override { return latent[i]; }
    void SetSpaceLatentLoad(int i, double v) override { latent[i] = v; }
    double GetLoad(int i) const override { return load[i]; }
    void SetLoad(int i, double v) override { load[i] = v; }
    double GetTotalLoad(int i) const override { return ratio[i] > 0 ? load[i] / ratio[i] : load[i]; }
    void SetSensibleHeatRatio(int i, double v) override { ratio[i] = v; }

    Kind kind;
    BYTE part;
    BYTE usage[2] = {1, 2};
    BYTE entryMode = 9;
    double heating[2] = {0, 0}, sensible[2] = {0, 0}, latent[2] = {0, 0}, load[2] = {0, 0}, ratio[2] = {1, 1};
};

class LinkedApply : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetOrvaneGlobals();
        CProject::SetDefaultsSource(nullptr, {});
        project = std::make_unique<CProject>(&document);
        ASSERT_EQ(project->GetScenarioCount(), 2);
        heating = project->GetScenario(0)->IsHeating() ? 0 : 1;
        cooling = 1 - heating;
    }
    int document = 0;
    std::unique_ptr<CProject> project;
    int heating = 0, cooling = 1;
};

CLinkedDataChvac MakeChvac(CComponent* target)
{
    CLinkedDataChvac d;
    d.SetActive(TRUE);
    d.SetTarget(target);
    d.SetRename(TRUE);
    d.m_strSystem = "AHU-1";
    d.m_strZone = "North";
    d.m_strRoom = "Lobby";
    d.m_strRoomNumber = "101";
    d.m_nSystem = d.m_nZone = d.m_nRoom = 0;
    d.SetSlot(LSS_HeatingSupplyAirflow, TRUE, 101.0);
    d.SetSlot(LSS_CoolingSupplyAirflow, TRUE, 100.0);
    d.SetSlot(LSS_CoolingVentilationAirflow, TRUE, 21.0);
    d.SetSlot(LSS_NumberOfPeople, TRUE, 12.0);
    d.SetSlot(LSS_FloorArea, TRUE, 200.0);
    d.SetSlot(LSS_Volume, TRUE, 1730.0);
    d.SetSlot(LSS_HeatingLoad, TRUE, 1234.2);
    d.SetSlot(LSS_WindowSensibleGain, TRUE, 410.3);
    d.SetSlot(LSS_SummerDryBulb, TRUE, 75.0);
    d.SetSlot(LSS_WinterHumidity, TRUE, 0.3);
    d.SetSlot(LSS_LeavingCoolingCoilDryBulb, TRUE, 55.0);
    d.SetSlot(LSS_LeavingCoolingCoilWetBulb, TRUE, 54.0);
    return d;
}

TEST_F(LinkedApply, ChvacRoomFillsItsSpaceWithRoundedValues)
{
    FakeSpace space(project.get());
    space.SetIdentification("S-9");
    space.ventilationMethod = 2;  // not user-defined: keeps its ventilation
    CLinkedDataChvac d = MakeChvac(&space);
    ASSERT_TRUE(d.Apply(*project, 10.0));

    EXPECT_EQ(space.name, "Lobby");
    EXPECT_EQ(space.number, "101");
    EXPECT_TRUE(space.linked);
    EXPECT_EQ(space.supplyMethod, 0);
    EXPECT_EQ(space.exhaustMethod, 0);
    EXPECT_DOUBLE_EQ(space.area, 200.0);
    EXPECT_DOUBLE_EQ(space.height, 8.7);  // 8.65 to the nearest tenth
    EXPECT_DOUBLE_EQ(space.At(heating, "supply"), 110.0);
    EXPECT_DOUBLE_EQ(space.At(cooling, "supply"), 100.0);
    EXPECT_FALSE(space.Has(cooling, "ventilation"));
    EXPECT_DOUBLE_EQ(space.At(heating, "heating load"), 1235.0);
    EXPECT_DOUBLE_EQ(space.At(heating, "pick-up"), 0.0);
    EXPECT_DOUBLE_EQ(space.At(cooling, "gain " + std::to_string(ILinkedSpace::GainWindow)), 411.0);
    EXPECT_FALSE(space.Has(heating, "people"));  // the space counts no people
    // Summer room at 75 F with the winter humidity, as the summer one is missing.
    EXPECT_DOUBLE_EQ(space.room[cooling].GetDryBulb(), 75.0);
    ASSERT_TRUE(space.Has(cooling, "humidity factor"));
    EXPECT_GT(space.At(cooling, "humidity factor"), 0.0);
    EXPECT_LE(space.At(cooling, "humidity factor"), 1.0 + 1e-9);

    // With a ventilation method of user-defined airflow and people counted.
    FakeSpace other(project.get());
    other.people = true;
    CLinkedDataChvac d2 = MakeChvac(&other);
    d2.m_strRoom.Empty();  // a zone record: named after the zone, no number
    ASSERT_TRUE(d2.Apply(*project, 10.0));
    EXPECT_EQ(other.name, "North");
    EXPECT_EQ(other.number, "");
    EXPECT_DOUBLE_EQ(other.At(cooling, "ventilation"), 30.0);
    EXPECT_DOUBLE_EQ(other.At(heating, "people"), 12.0);
}

TEST_F(LinkedApply, RecordsThatCannotApplyChangeNothing)
{
    FakeSpace space(project.get());
    CLinkedDataChvac noTarget = MakeChvac(nullptr);
    EXPECT_FALSE(noTarget.Apply(*project, 10.0));
    CLinkedDataChvac incomplete = MakeChvac(&space);
    incomplete.m_nRoom = -1;
    incomplete.m_nZone = -1;
    incomplete.m_nSystem = -1;
    EXPECT_FALSE(incomplete.Apply(*project, 10.0));
    EXPECT_FALSE(space.linked);
    // A target that is not a space.
    CComponent plain(project.get());
    CLinkedDataChvac wrongKind = MakeChvac(&plain);
    EXPECT_FALSE(wrongKind.Apply(*project, 10.0));
}

TEST_F(LinkedApply, TwoKavoRoomsOnOneFanCoilAddUp)
{
    FakeTerminal unit(project.get(), ILinkedTerminal::FanCoil, 3);
    unit.usage[heating] = 1;
    unit.usage[cooling] = 2;
    unit.SetIdentification("FC-1");
    CLinkedFileKavoLoad file;
    for (const auto& [room, s, l] : {std::tuple{"Office", 3000.0, 1000.0}, std::tuple{"Hall", 1000.0, 0.0}}) {
        auto* d = new CLinkedDataKavoLoad;
        d->SetActive(TRUE);
        d->SetRename(TRUE);
        d->SetTarget(&unit);
        d->m_strRoom = room;
        d->m_nRoom = 0;
        d->m_Slots[CLinkedDataKavoLoad::SensibleCoolingLoad] = {1, s};
        d->m_Slots[CLinkedDataKavoLoad::LatentCoolingLoad] = {1, l};
        file.GetLinkedData().Add(d);
    }
    EXPECT_TRUE(file.IsTargetShared(0));
    EXPECT_TRUE(file.IsFirstForTarget(0));
    EXPECT_FALSE(file.IsFirstForTarget(1));
    unit.load[cooling] = 999.0;  // replaced by the first room
    EXPECT_TRUE(file.Apply(*project));
    EXPECT_DOUBLE_EQ(unit.load[cooling], 4000.0);
    EXPECT_DOUBLE_EQ(unit.ratio[cooling], 0.8);  // 4000 of 5000
    EXPECT_EQ(unit.GetIdentification(), "FC-1");  // a shared unit keeps its name
    EXPECT_NE(file.GetStamp(), 0);

    // An inactive second record: the unit is no longer shared.
    file.GetLinkedData().GetAt(1)->SetActive(FALSE);
    EXPECT_FALSE(file.IsTargetShared(0));
}

TEST_F(LinkedApply, KavoRoomsLeaveTargetsOfOtherKindsAlone)
{
    struct Case {
        ILinkedTerminal::Kind kind;
        BYTE part;
        bool changes;
    };
    const Case cases[] = {
        {ILinkedTerminal::PassiveChilledBeam, 1, false},  // part type not taken
        {ILinkedTerminal::PassiveChilledBeam, 5, true},
        {ILinkedTerminal::ActiveChilledBeam, 6, true},
    };
    for (const Case& c : cases) {
        FakeTerminal unit(project.get(), c.kind, c.part);
        unit.usage[heating] = 1;
        unit.usage[cooling] = 2;
        CLinkedDataKavoLoad d;
        d.SetActive(TRUE);
        d.SetTarget(&unit);
        d.m_nRoom = 0;
        d.m_Slots[CLinkedDataKavoLoad::SensibleCoolingLoad] = {1, 500.0};
        d.m_Slots[CLinkedDataKavoLoad::LatentCoolingLoad] = {1, 100.0};
        EXPECT_EQ(d.Apply(*project, FALSE, TRUE) != FALSE, c.changes) << c.part;
        EXPECT_DOUBLE_EQ(unit.sensible[cooling], c.changes ? 500.0 : 0.0);
        EXPECT_EQ(unit.entryMode, c.changes ? 0 : 9);
    }
    // A hydronic imposed load takes sensible plus latent as its cooling load.
    FakeImposedLoad load(project.get(), 0);
    load.usage[heating] = 1;
    load.usage[cooling] = 2;
    CLinkedDataKavoLoad d;
    d.SetActive(TRUE);
    d.SetTarget(&load);
    d.m_nRoom = 0;
    d.m_Slots[CLinkedDataKavoLoad::HeatingLoad] = {1, 800.0};
    d.m_Slots[CLinkedDataKavoLoad::SensibleCoolingLoad] = {1, 500.0};
    d.m_Slots[CLinkedDataKavoLoad::LatentCoolingLoad] = {1, 100.0};
    EXPECT_TRUE(d.Apply(*project, FALSE, TRUE));
    EXPECT_DOUBLE_EQ(load.load[heating], 800.0);
    EXPECT_DOUBLE_EQ(load.load[cooling], 600.0);
}

TEST_F(LinkedApply, CalmerisZoneSetsHydronicConditionsByTheirFlags)
{
    FakeImposedLoad steam(project.get(), 2);
    steam.load[0] = steam.load[1] = 5.0;
    CLinkedDataCalmeris d;
    d.SetActive(TRUE);
    d.SetRename(TRUE);
    d.SetTarget(&steam);
    d.m_strZone = "Zone A";
    d.m_nZone = 0;
    d.m_Slots[CLinkedDataCalmeris::BoilerLoad] = {1, 20000.0};
    d.m_Slots[CLinkedDataCalmeris::FluidTemperature] = {1, 160.0};
    d.m_Slots[CLinkedDataCalmeris::TemperatureDifference] = {1, 20.0};
    EXPECT_TRUE(d.Apply(*project));
    EXPECT_EQ(steam.GetIdentification(), "Zone A");
    EXPECT_DOUBLE_EQ(steam.load[0], 5.0);  // a steam load keeps its loads

    FakeImposedLoad water(project.get(), 0);
    water.usage[0] = water.usage[1] = 1;
    water.flags[0] = ILinkedImposedLoad::ConditionTemperature | ILinkedImposedLoad::ConditionDifference;
    water.flags[1] = ILinkedImposedLoad::ConditionDifference;
    d.SetTarget(&water);
    EXPECT_TRUE(d.Apply(*project));
    EXPECT_DOUBLE_EQ(water.load[0], 20000.0);
    EXPECT_DOUBLE_EQ(water.temperature[0], 160.0);
    EXPECT_DOUBLE_EQ(water.difference[0], 20.0);
    EXPECT_DOUBLE_EQ(water.temperature[1], -999.0);  // no temperature flag: the difference only
    EXPECT_DOUBLE_EQ(water.difference[1], 20.0);
}

}  // namespace
