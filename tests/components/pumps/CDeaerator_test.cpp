#include "components/pumps/CDeaerator.h"

#include "components/pumps/CPumpCondensateElectrical.h"
#include "model/document/Serialization.h"
#include "tests/components/pumps/PumpTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace testsupport;
using pumptest::PumpProject;

namespace {

TEST(CDeaeratorTypes, TextsPumpsAndShapes)
{
    EXPECT_EQ(GetDeaeratorTypeText(9, FALSE), CString("Horizontal Spray, 2 Pumps (Duplex)"));
    EXPECT_EQ(GetDeaeratorTypeText(22, TRUE), CString("Tray w/ Separable Tank, 3 Pumps"));
    EXPECT_EQ(GetDeaeratorTypeText(24, FALSE), CString("Oxy-Miser, 1 Pump (Horizontal Spray, Simplex)"));
    EXPECT_EQ(GetDeaeratorTypeText(31, TRUE), CString("Horizontal Spray, 4 Pumps"));
    EXPECT_EQ(GetDeaeratorTypeText(32, FALSE), CString(""));
    EXPECT_EQ(GetDeaeratorConstructionText(0, TRUE), CString("All"));
    EXPECT_EQ(GetDeaeratorConstructionText(6, FALSE), CString("Welded Steel"));

    PumpProject project(1);
    CDeaerator d(&project);
    EXPECT_EQ(d.m_Type, 9);
    EXPECT_EQ(d.GetPumpCount(), 2);
    EXPECT_EQ(d.GetManufacturer(), 0);
    EXPECT_EQ(d.GetShapeId(d), 660);
    EXPECT_EQ(d.GetControlPoints().GetSize(), 6);
    EXPECT_EQ(d.GetVariableSpeedDrive(3)->GetHost(), &d);
    EXPECT_EQ(d.GetVariableSpeedDrive(4), nullptr);
    EXPECT_EQ(d.GetPumpIdentification(0), CString("PUMP-1"));
    CDeaerator copy(d);
    EXPECT_EQ(copy.GetVariableSpeedDrive(2)->GetHost(), &copy) << "the copied drives belong to the copy";
    EXPECT_TRUE(copy == d);
}

TEST(CDeaeratorTypes, ManufacturerCoupling)
{
    struct Case {
        BYTE type;
        WORD maker;
        BYTE matched;
    } cases[] = {
        {14, 8, 26}, {29, 0, 9}, {24, 0, 8}, {30, 0, 10}, {31, 0, 11}, {12, 11, 28}, {13, 8, 25},
        {27, 8, 27}, {5, 0, 5}, {5, 3, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchDeaeratorTypeToManufacturer(c.type, c.maker), c.matched) << int(c.type) << " " << c.maker;
    PumpProject project(1);
    CDeaerator d(&project, 14);
    d.SetManufacturer(8);
    EXPECT_TRUE(d.MatchTypeToManufacturer());
    EXPECT_EQ(d.m_Type, 26);
    d.SetManufacturer(12);
    EXPECT_TRUE(d.ValidateManufacturer());
    EXPECT_EQ(d.GetManufacturer(), 0);
}

// Enthalpies (Btu/lb) as the project's steam table gives them: condensate at
// 0 psig, feedwater at 5 psig, steam at 15 psig.
constexpr double kHf0 = 180.2, kHf5 = 196.3, kHg15 = 1164.1;

TEST(CDeaeratorCalculation, SteamAndMakeUpBalance)
{
    PumpProject project(1);
    CDeaerator d(&project);
    CDeaerator::CScenarioData& s = d.GetScenarioData(0);
    s.m_CondensateFlow[0] = {4000.0, 2};
    s.m_CondensateFlow[1] = {1000.0, 2};
    s.m_ComponentMinBoilerFlow = {10000.0, 2};
    s.m_MakeUpTemperature = {60.0, 2};
    d.CalculateScenario(0, kHf5, 2, kHg15, 2, kHf0);
    const double hw = 28.0, m = 5000.0, l = 10000.0;
    EXPECT_EQ(s.m_SystemFlow.m_Value, 5000.0);
    EXPECT_EQ(s.m_ComponentInputFlow.m_Value, m);
    EXPECT_EQ(s.m_ComponentOutputFlow.m_Value, l);
    const double steam = ((kHf5 - hw) * l + (hw - kHf0) * m) / (kHg15 - hw);
    EXPECT_NEAR(s.m_SteamFlow.m_Value, steam, 1e-9);
    EXPECT_NEAR(s.m_MakeUpFlow.m_Value, l - m - steam, 1e-9);
    EXPECT_GT(s.m_MakeUpVolumeFlow, 0.0);

    // An average discharge flow replaces the boiler flow only while there is one.
    d.m_AverageDischargeMassFlow = 12000.0;
    d.CalculateScenario(0, kHf5, 2, kHg15, 2, kHf0);
    EXPECT_EQ(s.m_ComponentOutputFlow.m_Value, 12000.0);
    s.m_ComponentMinBoilerFlow = {0.0, 0};
    d.CalculateScenario(0, kHf5, 2, kHg15, 2, kHf0);
    EXPECT_EQ(s.m_ComponentOutputFlow.m_Value, 0.0);
    EXPECT_EQ(s.m_MakeUpFlow.m_Value, 0.0);
    EXPECT_LT(s.m_SteamFlow.m_Value, 0.0) << "capped at output minus input";

    // Make-up warmer than the feedwater's saturation enthalpy: no steam.
    s.m_ComponentMinBoilerFlow = {10000.0, 2};
    d.m_AverageDischargeMassFlow = 0.0;
    s.m_MakeUpTemperature = {250.0, 2};
    d.CalculateScenario(0, kHf5, 2, kHg15, 2, kHf0);
    EXPECT_EQ(s.m_SteamFlow.m_Value, 0.0);
    EXPECT_EQ(s.m_MakeUpFlow.m_Value, 5000.0);
}

TEST(CDeaeratorCalculation, PortionSafetyFactorAndInputCheck)
{
    PumpProject project(2);
    CDeaerator d(&project);
    d.CheckSelectionInput();
    EXPECT_EQ(d.GetSelectionStatusMessage(), CString("Boiler minimum output load is invalid."));
    d.GetScenarioData(0).m_SystemMinBoilerFlow = {5000.0, 2};
    d.GetScenarioData(0).m_SystemMinBoilerLoad = 4.8e6;
    d.GetScenarioData(0).m_FlowPortion = 0.5;
    d.GetScenarioData(1).m_SystemMinBoilerFlow = {5000.0, 2};
    d.GetScenarioData(1).m_SystemMinBoilerLoad = 4.8e6;
    d.GetScenarioData(1).m_FlowPortion = 0.0;
    d.Calculate();
    EXPECT_EQ(d.GetScenarioData(0).m_ComponentMinBoilerFlow.m_Value, 2500.0);
    EXPECT_EQ(d.GetScenarioData(0).m_SafetyMinBoilerFlow.m_Value, 5000.0);
    EXPECT_EQ(d.GetScenarioData(0).m_SafetyMinBoilerLoad, 4.8e6);
    EXPECT_EQ(d.GetScenarioData(1).m_SafetyMinBoilerFlow.m_Value, 0.0) << "a portion of 0 takes nothing";
    d.CheckSelectionInput();
    EXPECT_EQ(static_cast<unsigned>(d.GetSelectionStatus()), 0x8000000Au) << "no system pressure yet";
    d.m_MaxSystemPressure = 15.0;
    d.CheckSelectionInput();
    EXPECT_EQ(d.GetSelectionStatusMessage(), CString("Back pressure is invalid.")) << "no input flow, no back pressure";

    double v = 0.0;
    EXPECT_EQ(d.QueryValue(&v, 0x07150000, 0, 2), 2);
    EXPECT_EQ(v, 4.0);
    EXPECT_EQ(d.QueryValue(&v, 0x07100000, 0, 4), 2);
    EXPECT_EQ(v, 1.0);
    EXPECT_EQ(d.QueryValue(&v, 0x07100000, 0, 0), 2);
    EXPECT_EQ(v, 0.5);
    EXPECT_EQ(d.QueryValue(&v, 0x08000000, 0, 1), 8);
    BYTE medium = 0;
    EXPECT_EQ(d.QueryValue(&medium, 0x07080000, 0, 3), 2);
    EXPECT_EQ(medium, 10);
}

// --- archive -----------------------------------------------------------------------------------

TEST(CDeaeratorArchive, CurrentVersionRoundTrips)
{
    PumpProject project(2);
    CDeaerator d(&project, 27);
    d.m_Location = "Boiler Room";
    d.m_VSDBy = 2;
    d.m_MotorSize = 7.5;
    d.GetScenarioData(1).m_EnteringPressure = 5.0;
    d.m_SelectionData[0] = 2;
    d.m_SelectionData[593] = 1;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { d.Serialize(ar, f); });
    CDeaerator back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    back.UpdateCostData();   // the cost line is rebuilt after a load, not stored
    EXPECT_TRUE(back == d);
    EXPECT_EQ(back.GetManufacturer(), 8);
}

// An older deaerator: the component part as this program writes it, then the
// deaerator's own part of the version (versions 3 to 5 and 9).
Bytes OldDeaerator(TestFile& file, PumpProject& project, int version, BYTE oldType, BYTE oldPumps, int legacyPumps,
                   int count = 24, const CString& maker = CString(), const CString& model = CString())
{
    CComponent base(&project);
    base.SetManufacturerText(maker);
    base.SetModelText(model);
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { base.CComponent::Serialize(ar, f); });
    file.SetVersion(CDeaerator::ClassId, static_cast<WORD>(version));
    file.SetVersion(CVoltPhase::ClassId, 0);
    auto append = [&bytes](const Bytes& more) { bytes.insert(bytes.end(), more.begin(), more.end()); };
    CVoltPhase supply(120, 1);
    const Bytes vp = Store(file, [&](CArchive& ar, COrvaneFile* f) { supply.Serialize(ar, f); });
    ByteBuilder b;
    if (version == 9) {
        CDeaerator d(&project, 9);
        return Store(file, [&](CArchive& ar, COrvaneFile* f) { d.Serialize(ar, f); });
    }
    if (version == 5)
        b.b(oldType).b(oldPumps).s("Roof").d(6.0);
    else
        b.b(oldType).s("Roof").d(6.0);
    for (double v : {60.0, 40.0, 80.0, 2500.0, 500.0})
        b.d(v);
    b.d(0.0);                  // dropped
    if (version < 4)
        b.d(0.0).b(0);         // dropped
    b.d(150.0);
    append(b);
    if (version == 5) {
        append(vp);
        append(ByteBuilder().d(0.0));
    }
    append(vp);
    ByteBuilder t;
    if (version >= 3)
        t.b(1).b(2);
    if (version == 5)
        t.b(3);
    if (version >= 4)
        t.b(1).b(9).d(125.0).b(0).b(1);
    for (int i = 0; i < project.GetScenarioCount(); ++i) {
        t.d(0.8).d(5.0);
        if (version >= 4)
            t.d(3000.0 + i);
    }
    append(t);
    if (version < 5) {
        file.SetVersion(CPumpCondensateElectrical::ClassId, 2);
        append(ByteBuilder().dw(static_cast<unsigned long>(legacyPumps)));
        for (int k = 0; k < legacyPumps; ++k) {
            append(ByteBuilder().w(0x1043));
            CPumpCondensateElectrical pump(&project, nullptr);
            append(Store(file, [&](CArchive& ar, COrvaneFile* f) { pump.Serialize(ar, f); }));
        }
    }
    (void)count;
    return bytes;
}

TEST(CDeaeratorArchive, OlderVersionsTakeTheNewTypes)
{
    struct Case {
        int version;
        BYTE oldType, oldPumps;
        int legacyPumps;
        BYTE type;
    } cases[] = {{4, 1, 0, 3, 6}, {4, 1, 0, 0, 5}, {5, 9, 4, 0, 11}, {3, 0, 0, 1, 0}};
    for (const Case& c : cases) {
        PumpProject project(2);
        TestFile file(&project);
        const Bytes bytes = OldDeaerator(file, project, c.version, c.oldType, c.oldPumps, c.legacyPumps);
        CDeaerator d(&project);
        EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { d.Serialize(ar, f); }), 0u) << c.version;
        EXPECT_EQ(d.m_Type, c.type) << c.version << " " << int(c.oldType);
        EXPECT_EQ(d.m_Location, CString("Roof"));
        EXPECT_EQ(d.m_PressureRating, 150.0);
        EXPECT_EQ(d.GetScenarioData(1).m_FlowPortion, 0.8);
    }
}

TEST(CDeaeratorArchive, Version3WithAModelIsAManualEntry)
{
    PumpProject project(1);
    TestFile file(&project);
    const Bytes bytes = OldDeaerator(file, project, 3, 2, 0, 0, 24, "Hurst", "OM-10");
    CDeaerator d(&project);
    Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { d.Serialize(ar, f); });
    EXPECT_TRUE(d.GetEquipmentFlags() & CEquipment::Flag_NoManufacturer);
}

TEST(CDeaeratorArchive, LoadRejectsForeignPumpsCountsAboveTheLimitAndNewerVersions)
{
    PromptGuard prompt;
    PumpProject project(1);
    {
        TestFile file(&project);
        Bytes bytes = OldDeaerator(file, project, 9, 0, 0, 0);
        // The condition count byte sits before the 24 x 3 doubles at the end.
        bytes[bytes.size() - 24 * 3 * 8 - 1] = 25;
        CDeaerator d(&project);
        try {
            Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { d.Serialize(ar, f); });
            FAIL() << "a count of 25 was read";
        } catch (const CException& e) {
            EXPECT_NE(CString(e.what()).Find("CDeaerator: bCount > ORVN_MaxConditions"), -1) << e.what();
        }
    }
    {
        TestFile file(&project);
        Bytes bytes = OldDeaerator(file, project, 4, 1, 0, 1);
        // The legacy pump's class id follows the DWORD count.
        const Bytes pumpOnly = [&] {
            TestFile other(&project);
            other.SetVersion(CPumpCondensateElectrical::ClassId, 2);
            CPumpCondensateElectrical pump(&project, nullptr);
            return Store(other, [&](CArchive& ar, COrvaneFile* f) { pump.Serialize(ar, f); });
        }();
        bytes[bytes.size() - pumpOnly.size() - 2] = 0x44;   // 0x1044 is not a pump
        CDeaerator d(&project);
        try {
            Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { d.Serialize(ar, f); });
            FAIL() << "a foreign object was read as a pump";
        } catch (const CException& e) {
            EXPECT_NE(CString(e.what()).Find("CDeaerator: pumpArray: Unsupported Object Type"), -1) << e.what();
        }
    }
    TestFile file(&project);
    const Bytes bytes = OldDeaerator(file, project, 10, 0, 0, 0);
    CDeaerator d(&project);
    EXPECT_ANY_THROW(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { d.Serialize(ar, f); }));
}

}  // namespace
