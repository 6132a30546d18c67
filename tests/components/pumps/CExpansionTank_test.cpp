#include "components/pumps/CExpansionTank.h"

#include "model/display/CConnectPoint.h"
#include "model/document/Serialization.h"
#include "tests/components/pumps/PumpTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace testsupport;
using pumptest::PumpProject;

namespace {

// A tank on a water system as a calculation leaves it before the sizing.
void GiveSystem(CExpansionTank& tank, double volume, double low, double high, BYTE copper = 0)
{
    tank.m_PipingVolume = volume;
    tank.m_ComponentsVolume = 0.0;
    tank.m_MinTemperature = low;
    tank.m_MaxTemperature = high;
    tank.m_AllPipesCopper = copper;
    tank.m_Fluid = CFluid();
    tank.CalcPressures();
}

TEST(CExpansionTankDefaults, MediumSetsReliefPressureAndConnection)
{
    PumpProject project(2);
    CExpansionTank tank(&project);
    EXPECT_EQ(tank.m_ReliefValvePressure, 30.0);
    EXPECT_EQ(tank.m_TankType, 2);
    EXPECT_EQ(tank.GetManufacturer(), 1);
    EXPECT_EQ(tank.GetDocumentFlags(), 0x1ABu);
    EXPECT_EQ(tank.GetFullTypeName(), CString("Expansion Tank, Hydronic"));

    tank.SetMedium(TANK_MEDIUM_DOMESTIC);
    EXPECT_EQ(tank.m_ReliefValvePressure, 125.0);
    ASSERT_NE(tank.GetConnectPoint(0), nullptr);
    EXPECT_EQ(tank.GetConnectPoint(0)->GetMedium(), TANK_MEDIUM_DOMESTIC);
    EXPECT_EQ(tank.GetFullTypeName(), CString("Expansion Tank, Domestic"));
    tank.SetMedium(TANK_MEDIUM_HYDRONIC);
    EXPECT_EQ(tank.m_ReliefValvePressure, 30.0);

    tank.m_Medium = 5;
    EXPECT_FALSE(tank.IsDeletable());
}

TEST(CExpansionTankTexts, TypesListsAndShapes)
{
    EXPECT_EQ(GetExpansionTankTypeString(2, FALSE), CString("Vertical Bladder, Full Expansion"));
    EXPECT_EQ(GetExpansionTankTypeString(2, TRUE), CString("Vert Bladder, Full"));
    EXPECT_EQ(GetExpansionTankTypeString(12, FALSE), CString(""));
    const BYTE* domestic = GetExpansionTankTypeList(TANK_MEDIUM_DOMESTIC);
    ASSERT_NE(domestic, nullptr);
    EXPECT_EQ(domestic[0], 0);
    EXPECT_EQ(domestic[1], 6);
    EXPECT_EQ(domestic[2], 7);
    EXPECT_EQ(domestic[3], 0xFF);
    EXPECT_EQ(GetExpansionTankTypeList(3), nullptr);

    PumpProject project(1);
    CExpansionTank tank(&project, TANK_MEDIUM_HYDRONIC, 2);
    CComponent base(&project);
    EXPECT_EQ(tank.GetShapeId(tank), 45);
    CExpansionTank potable(&project, TANK_MEDIUM_DOMESTIC, 1);
    EXPECT_EQ(potable.GetShapeId(potable), base.GetShapeId(base)) << "no domestic shape for type 1";
}

TEST(CExpansionTankSizing, PressureAllowanceTable)
{
    struct Case {
        double t, h, allowance;
    } cases[] = {{220, 0, 4}, {220, 100, 4}, {220.5, 0, 13}, {225, 5, 11}, {225, 20, 4},
                 {235, 5, 15}, {235, 20, 8}, {250, 30, 12}, {250, 40, 8}, {250, 40.1, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(GetExpansionTankPressureAllowance(c.t, c.h), c.allowance) << c.t << " " << c.h;
}

TEST(CExpansionTankSizing, BladderAndCompressionTanksOfAWaterSystem)
{
    PumpProject project(1);
    CExpansionTank tank(&project, TANK_MEDIUM_HYDRONIC, 2);
    GiveSystem(tank, 500.0, 40.0, 180.0);
    tank.CalcSizing();

    EXPECT_DOUBLE_EQ(tank.m_MaxWorkingPressure, 27.0);
    EXPECT_DOUBLE_EQ(tank.m_MinFillPressure, 20.0 / 2.3067 + 4.0);
    const CFluid water;
    const double accepted = (water.GetSpecificVolume(180.0) / water.GetSpecificVolume(40.0) - 1.0 - 3.0 * 6.5e-6 * 140.0) * 500.0;
    EXPECT_NEAR(tank.m_MinAcceptanceVolume, accepted, 1e-9);
    EXPECT_GT(tank.m_MinAcceptanceVolume, 10.0);   // water grows about 2.8 % from 40 to 180 degF
    EXPECT_LT(tank.m_MinAcceptanceVolume, 15.0);
    const double p1 = tank.m_MinFillPressure + 14.696, p2 = 27.0 + 14.696;
    EXPECT_NEAR(tank.m_MinTankVolume, accepted / (1.0 - p1 / p2), 1e-9);

    CExpansionTank compression(tank);
    compression.m_TankType = 3;
    compression.CalcSizing();
    EXPECT_NEAR(compression.m_MinTankVolume, accepted / (14.696 / p1 - 14.696 / p2), 1e-9);
    EXPECT_GT(compression.m_MinTankVolume, tank.m_MinTankVolume);

    CExpansionTank copper(tank);
    copper.m_AllPipesCopper = 1;
    copper.CalcSizing();
    EXPECT_LT(copper.m_MinAcceptanceVolume, tank.m_MinAcceptanceVolume) << "copper takes up more of the growth";
}

TEST(CExpansionTankSizing, FillAtOrAboveWorkingPressureNeedsNoTankAndIsReported)
{
    PumpProject project(1);
    CExpansionTank tank(&project, TANK_MEDIUM_HYDRONIC, 2);
    tank.m_StaticHead = 60.0;   // 26 psi of fill plus 4 against 27 psig
    GiveSystem(tank, 500.0, 40.0, 180.0);
    tank.CalcSizing();
    EXPECT_EQ(tank.m_MinTankVolume, 0.0);
    tank.CheckSelectionInput();
    EXPECT_EQ(static_cast<unsigned>(tank.GetSelectionStatus()), 0x80000001u);
    EXPECT_EQ(tank.GetSelectionStatusMessage(), CString("Minimum tank volume is invalid."));
}

TEST(CExpansionTankSizing, ReliefValveOfZeroGivesAStatusNotInfinity)
{
    PumpProject project(1);
    CExpansionTank tank(&project, TANK_MEDIUM_HYDRONIC, 2);
    tank.m_ReliefValveFound = 1;
    tank.m_ReliefValvePressure = 0.0;
    tank.m_MaxWorkingPressure = 50.0;
    tank.m_ReliefPressureStatus = 2;
    tank.m_MaxWorkingPressureStatus = 2;
    GiveSystem(tank, 500.0, 40.0, 180.0);
    EXPECT_TRUE(std::isfinite(tank.m_PressureBelowRelief));
    EXPECT_TRUE(tank.m_PressureBelowReliefStatus & 4);
    tank.CalcSizing();
    EXPECT_GT(tank.m_MinTankVolume, 0.0);
    tank.CheckSelectionInput();
    EXPECT_EQ(static_cast<unsigned>(tank.GetSelectionStatus()), 0x8000000Au);

    // A valve with a setting derives the margin from the two pressures.
    tank.m_ReliefValvePressure = 60.0;
    tank.CalcPressures();
    EXPECT_DOUBLE_EQ(tank.m_PressureBelowRelief, 1.0 - 50.0 / 60.0);
}

TEST(CExpansionTankSizing, TemperatureRangeOverScenarios)
{
    struct Case {
        std::vector<double> low, high;
        double min, max;
    } cases[] = {
        {{-999, -999}, {-999, -999}, 40, 90},
        {{20, 50}, {180, 200}, 33, 200},
        {{45, 35}, {80, 85}, 35, 90},
    };
    PumpProject project(2);
    for (const Case& c : cases) {
        CExpansionTank tank(&project);
        tank.m_ScenarioMinTemperatures = c.low;
        tank.m_ScenarioMaxTemperatures = c.high;
        tank.ApplyTemperatureExtremes();
        EXPECT_EQ(tank.m_MinTemperature, c.min);
        EXPECT_EQ(tank.m_MaxTemperature, c.max);
    }
}

TEST(CExpansionTankAnswers, PressuresGoToTheSystemOnlyWithoutAReliefValve)
{
    PumpProject project(1);
    CExpansionTank tank(&project);
    tank.m_ReliefPressureStatus = 2;
    tank.CalcPressures();
    double value = 0.0;
    EXPECT_EQ(tank.QueryValue(&value, 0x03080000, -1, 0), 2);
    EXPECT_EQ(value, 30.0);
    EXPECT_EQ(tank.QueryValue(&value, 0x03090000, -1, 0), 2);
    EXPECT_DOUBLE_EQ(value, 27.0);
    tank.m_ReliefValveFound = 1;
    value = -1.0;
    EXPECT_EQ(tank.QueryValue(&value, 0x03080000, -1, 0), CComponent(&project).QueryValue(nullptr, 0x03080000, -1, 0));
}

TEST(CExpansionTankCost, DescriptionNamesTypeMediumAndModel)
{
    PumpProject project(1);
    CExpansionTank tank(&project, TANK_MEDIUM_HYDRONIC, 2);
    tank.SetManufacturerText("Kavo");
    tank.SetModelText("VB-40");
    tank.UpdateCostLine();
    EXPECT_EQ(tank.GetCostData().m_strDescription, CString("Expansion Tank, Vert Bladder, Full, Hydronic (Kavo VB-40)"));
    tank.GetCostData().m_bFlags |= CCostData::Flag_UserDescription;
    tank.GetCostData().m_strDescription = "Mine";
    tank.UpdateCostLine();
    EXPECT_EQ(tank.GetCostData().m_strDescription, CString("Mine"));
}

// --- selection -----------------------------------------------------------------------------

ExpansionTankSpecificationData Candidate(double volume, double acceptance, BYTE certified)
{
    ExpansionTankSpecificationData c;
    std::memset(&c, 0, sizeof c);
    std::strcpy(c.Manufacturer, "Kavo");
    std::snprintf(c.Model, sizeof c.Model, "T%g", volume);
    c.TankVolume = volume;
    c.AcceptanceVolume = acceptance;
    c.ASMECertified = certified;
    return c;
}

TEST(CExpansionTankSelection, CandidateRule)
{
    EXPECT_EQ(ChooseExpansionTankCandidate({}), -1);
    EXPECT_EQ(ChooseExpansionTankCandidate({Candidate(40, 20, 1), Candidate(60, 30, 0), Candidate(30, 10, 0)}), 1)
        << "the first uncertified model is taken at once";
    EXPECT_EQ(ChooseExpansionTankCandidate({Candidate(40, 20, 1), Candidate(30, 12, 1), Candidate(30, 10, 1)}), 2)
        << "otherwise the smallest tank, then the smallest acceptance";
}

TEST(CExpansionTankSelection, RequestComparison)
{
    ExpansionTankSelectionData a {};
    a.ConditionCount = 1;
    a.TankType = 2;
    a.MinTankVolume = 40.0;
    a.MaxTemperature = 180.0;
    ExpansionTankSelectionData b = a;
    b.MinTankVolume = 40.005;
    EXPECT_TRUE(IsSameExpansionTankSelectionData(a, b));
    b.MinTankVolume = 40.02;
    EXPECT_FALSE(IsSameExpansionTankSelectionData(a, b));
    b = a;
    b.MaxTemperature = 180.0001;
    EXPECT_FALSE(IsSameExpansionTankSelectionData(a, b));
}

TEST(CExpansionTankSelection, DomesticTanksComeFromTheBuiltInList)
{
    PumpProject project(1);
    CExpansionTank tank(&project, TANK_MEDIUM_DOMESTIC, 6);
    GiveSystem(tank, 60.0, 40.0, 140.0);
    tank.CalcSizing();
    ASSERT_GT(tank.m_MinAcceptanceVolume, 0.9);
    ASSERT_LT(tank.m_MinAcceptanceVolume, 2.5);
    EXPECT_TRUE(tank.SelectAutomatically(0, FALSE));
    EXPECT_EQ(tank.GetSelectionStatus(), -1);
    EXPECT_EQ(tank.m_AcceptanceVolume, 2.5);
    EXPECT_FALSE(tank.NeedsReselection());
    EXPECT_FALSE(tank.GetModelText().IsEmpty());

    // More than the largest built-in tank: no candidate, and the model goes.
    GiveSystem(tank, 1500.0, 40.0, 140.0);
    tank.CalcSizing();
    EXPECT_TRUE(tank.NeedsReselection());
    tank.SelectAutomatically(0, FALSE);
    EXPECT_EQ(static_cast<unsigned>(tank.GetSelectionStatus()), 0x80000006u);
    EXPECT_TRUE(tank.GetModelText().IsEmpty());
    EXPECT_EQ(tank.m_AcceptanceVolume, 0.0);
}

TEST(CExpansionTankSelection, UnavailablePluginKeepsTheUsersModel)
{
    for (WORD maker : {WORD(1), WORD(7)}) {   // plug-in not installed here; no plug-in at all
        PumpProject project(1);
        CExpansionTank tank(&project, TANK_MEDIUM_HYDRONIC, 2);
        GiveSystem(tank, 500.0, 40.0, 180.0);
        tank.CalcSizing();
        tank.SetManufacturer(maker);
        tank.SetManufacturerText("Kavo");
        tank.SetModelText("VB-40");
        tank.m_TankVolume = 40.0;
        EXPECT_FALSE(tank.SelectAutomatically(0, FALSE)) << maker;
        EXPECT_TRUE(IsSelectionModuleFailure(tank.GetSelectionStatus())) << tank.GetSelectionStatus();
        EXPECT_EQ(tank.GetModelText(), CString("VB-40"));
        EXPECT_EQ(tank.m_TankVolume, 40.0);
    }
}

// --- archive -----------------------------------------------------------------------------------

TEST(CExpansionTankArchive, CurrentVersionRoundTrips)
{
    PumpProject project(2);
    CExpansionTank tank(&project, TANK_MEDIUM_DOMESTIC, 7);
    tank.m_TankFlags = TANK_ASME_REQUIRED | TANK_ASME_CERTIFIED;
    tank.m_Location = "Mech Room";
    tank.m_OtherVolume = 12.5;
    tank.m_AcceptanceVolume = 2.5;
    tank.m_PressureRating = 150.0;
    tank.m_SelectionData.ConditionCount = 1;
    tank.m_SelectionData.MinTankVolume = 4.25;
    tank.m_SelectionData.ASMERequired = 1;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { tank.Serialize(ar, f); });
    EXPECT_EQ(file.GetVersion(CExpansionTank::ClassId), 4);
    CExpansionTank back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_TRUE(back == tank);
    EXPECT_EQ(back.GetConnectPoint(0)->GetMedium(), TANK_MEDIUM_DOMESTIC);
}

// An older tank: the component part as this program writes it, then the
// tank's own part of the version.
Bytes OldTank(TestFile& file, PumpProject& project, int version, const CString& maker, const CString& model)
{
    CComponent base(&project);
    base.SetManufacturerText(maker);
    base.SetModelText(model);
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { base.CComponent::Serialize(ar, f); });
    file.SetVersion(CExpansionTank::ClassId, static_cast<WORD>(version));
    ByteBuilder b;
    if (version >= 3)
        b.b(1);                          // tank flags
    if (version >= 4)
        b.b(0);                          // medium
    b.b(4).s("Roof");                    // type, location
    for (double v : {0.5, 3.0, 35.0, 45.0, 0.15, 30.0, 12.0, 150.0, 20.0, 1.25})
        b.d(v);
    if (version >= 1) {
        b.d(9.0).d(100.0);
        if (version >= 2)
            b.b(1);
        b.b(4).d(20.0).d(9.0).d(200.0).d(45.0);
        if (version >= 3)
            b.b(1);
    }
    const Bytes own = b;
    bytes.insert(bytes.end(), own.begin(), own.end());
    return bytes;
}

TEST(CExpansionTankArchive, OlderVersionsKeepTheirDefaults)
{
    for (int version = 0; version <= 3; ++version) {
        PumpProject project(1);
        TestFile file(&project);
        const Bytes bytes = OldTank(file, project, version, "", "");
        CExpansionTank tank(&project, TANK_MEDIUM_DOMESTIC, 6);
        EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { tank.Serialize(ar, f); }), 0u) << version;
        EXPECT_EQ(tank.m_Medium, TANK_MEDIUM_DOMESTIC) << "older files store no medium";
        EXPECT_EQ(tank.m_TankType, 4);
        EXPECT_EQ(tank.m_ReliefValvePressure, 45.0) << "as stored";
        EXPECT_EQ(tank.m_FittingSize, 1.25);
        EXPECT_EQ(tank.m_AcceptanceVolume, version >= 1 ? 9.0 : 0.0) << version;
        EXPECT_EQ(tank.m_SelectionData.ConditionCount, version >= 2 ? 1 : 0) << version;
        EXPECT_EQ(tank.m_SelectionData.ASMERequired, version >= 3 ? 1 : 0) << version;
        EXPECT_EQ(tank.m_TankFlags, version >= 3 ? 1 : 0) << version;
    }
}

TEST(CExpansionTankArchive, Version0WithAModelIsAManualEntry)
{
    PumpProject project(1);
    TestFile file(&project);
    const Bytes bytes = OldTank(file, project, 0, "Kavo", "VB-40");
    CExpansionTank tank(&project);
    Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { tank.Serialize(ar, f); });
    EXPECT_TRUE(tank.GetEquipmentFlags() & CEquipment::Flag_NoManufacturer);
}

TEST(CExpansionTankArchive, LoadRejectsANewerVersion)
{
    PromptGuard prompt;
    PumpProject project(1);
    TestFile file(&project);
    const Bytes bytes = OldTank(file, project, 5, "", "");
    CExpansionTank tank(&project);
    EXPECT_ANY_THROW(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { tank.Serialize(ar, f); }));
}

}  // namespace
