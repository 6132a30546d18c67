#include "components/pumps/CFlashVessel.h"

#include "model/document/Serialization.h"
#include "tests/components/pumps/PumpTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace testsupport;
using pumptest::PumpProject;

namespace {

TEST(CFlashVesselRules, FlashFraction)
{
    struct Case {
        double hfIn, hfOut, hfg, fraction;
    } cases[] = {
        {250.0, 200.0, 950.0, 0.053},     // 0.05263 rounded up
        {200.0, 196.2, 950.0, 0.01},      // 0.004 raised to the least share
        {200.0, 199.9995, 950.0, 0.0},    // enthalpies within 0.001
        {200.0, 250.0, 950.0, 0.0},       // leaving above entering
        {250.0, 200.0, 0.0, 0.0},         // no latent heat
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CalcFlashFraction(c.hfIn, c.hfOut, c.hfg), c.fraction, 1e-12) << c.hfIn << " " << c.hfOut;
}

TEST(CFlashVesselRules, TypesAndMakers)
{
    PumpProject project(1);
    CFlashVessel vessel(&project);
    EXPECT_EQ(vessel.m_Type, FLASH_TYPE_RECOVERY);
    EXPECT_EQ(vessel.GetManufacturer(), 5);
    EXPECT_EQ(vessel.GetScenarioData(0).m_EnteringPressure, 30.0);
    EXPECT_EQ(vessel.GetScenarioData(0).m_LeavingPressure, 5.0);
    EXPECT_EQ(vessel.GetShapeId(vessel), 2136);

    vessel.SetManufacturer(0);
    EXPECT_TRUE(vessel.MatchTypeToManufacturer());
    EXPECT_EQ(vessel.m_Type, FLASH_TYPE_BASIC);
    vessel.m_Type = FLASH_TYPE_OTHER;
    vessel.SetManufacturer(5);
    EXPECT_TRUE(vessel.MatchTypeToManufacturer());
    EXPECT_EQ(vessel.m_Type, FLASH_TYPE_RECOVERY);
    EXPECT_FALSE(vessel.MatchTypeToManufacturer());

    CFlashVessel other(&project, FLASH_TYPE_OTHER);
    EXPECT_EQ(other.GetManufacturer(), 0);
    CFlashVessel unknown(&project, 7);
    EXPECT_EQ(unknown.GetManufacturer(), 0);
    EXPECT_EQ(GetFlashVesselTypeText(2, TRUE), CString("Flash Recovery"));
    EXPECT_EQ(GetFlashVesselTypeText(3, FALSE), CString(""));
}

TEST(CFlashVesselAnswers, OutletsOfferTheirFlows)
{
    PumpProject project(1);
    CFlashVessel vessel(&project);
    CFlashVessel::CScenarioData& s = vessel.GetScenarioData(0);
    s.m_CondensateFlow = 1000.0;
    s.m_FlashFraction = 0.053;
    s.m_FlashSteamFlow = 53.0;
    s.m_FlashSteamFlowStatus = 2;
    s.m_CondensateOutletFlow = 947.0;
    s.m_CondensateOutletFlowStatus = 2;
    double v = 0.0;
    EXPECT_EQ(vessel.QueryValue(&v, 0x08000000, -1, 1), 2);
    EXPECT_EQ(v, 947.0);
    EXPECT_EQ(vessel.QueryValue(&v, 0x08000000, -1, 2), 2);
    EXPECT_EQ(v, 53.0);
    EXPECT_EQ(vessel.QueryValue(&v, 0x08000000, -1, 0), 8);
    EXPECT_EQ(vessel.QueryValue(&v, 0x07140000, 0, 2), 2);
    EXPECT_EQ(v, 5.0);
    EXPECT_EQ(vessel.QueryValue(&v, 0x07140000, 0, 0), 8);
    BYTE medium = 0;
    EXPECT_EQ(vessel.QueryValue(&medium, 0x07080000, 0, 1), 2);
    EXPECT_EQ(medium, 4);
    EXPECT_EQ(vessel.QueryValue(&medium, 0x07080000, 0, 2), 2);
    EXPECT_EQ(medium, 3);
}

TEST(CFlashVesselSelection, InputCheckAndRequest)
{
    PumpProject project(3);
    CFlashVessel vessel(&project);
    vessel.CheckSelectionInput();
    EXPECT_EQ(vessel.GetSelectionStatusMessage(), CString("Condensate flow is invalid."));
    vessel.GetScenarioData(0).m_CondensateFlow = 1000.0;
    vessel.CheckSelectionInput();
    EXPECT_EQ(vessel.GetSelectionStatusMessage(), CString("Flash steam flow is invalid."));

    vessel.GetScenarioData(1).m_CondensateFlow = 2000.0;
    vessel.GetScenarioData(1).m_FlashSteamFlow = 106.0;
    vessel.GetScenarioData(1).m_EnteringPressure = 0.0;
    vessel.CheckSelectionInput();
    EXPECT_EQ(static_cast<unsigned>(vessel.GetSelectionStatus()), 0x80000007u);
    vessel.GetScenarioData(1).m_EnteringPressure = 50.0;
    vessel.GetScenarioData(1).m_MaxOperatingPressure = 40.0;   // below the entering pressure: not used
    vessel.CheckSelectionInput();
    EXPECT_EQ(vessel.GetSelectionStatus(), -1);

    FlashVesselSelectionData r;
    vessel.FillSelectionData(r);
    EXPECT_EQ(r.ConditionCount, 1);
    EXPECT_EQ(r.CondensateFlow[0], 2000.0);
    EXPECT_EQ(r.MaxOperatingPressure[0], 50.0);
    EXPECT_EQ(r.MaxSystemPressure, 50.0);
    vessel.m_MaxSystemPressure = 125.0;
    vessel.GetScenarioData(1).m_MaxOperatingPressure = 75.0;
    vessel.FillSelectionData(r);
    EXPECT_EQ(r.MaxOperatingPressure[0], 75.0);
    EXPECT_EQ(r.MaxSystemPressure, 125.0);

    FlashVesselSelectionData same = r;
    same.CondensateFlow[0] += 0.005;
    EXPECT_TRUE(IsSameFlashVesselSelectionData(r, same));
    same.MaxOperatingPressure[0] += 1e-9;
    EXPECT_FALSE(IsSameFlashVesselSelectionData(r, same));

    auto candidate = [](double d) {
        FlashVesselSpecificationData c;
        std::memset(&c, 0, sizeof c);
        c.Diameter = d;
        return c;
    };
    EXPECT_EQ(ChooseFlashVesselCandidate({candidate(16), candidate(12), candidate(12)}), 1);

    // The plug-in is not installed where the tests run: the vessel keeps its model.
    vessel.SetManufacturerText("Spirax Sarco");
    vessel.SetModelText("FRV-12");
    vessel.m_Diameter = 12.0;
    EXPECT_FALSE(vessel.SelectAutomatically(0, FALSE));
    EXPECT_TRUE(IsSelectionModuleFailure(vessel.GetSelectionStatus()));
    EXPECT_EQ(vessel.GetModelText(), CString("FRV-12"));
    EXPECT_EQ(vessel.m_Diameter, 12.0);
}

// --- archive -----------------------------------------------------------------------------------

TEST(CFlashVesselArchive, CurrentVersionRoundTrips)
{
    PumpProject project(2);
    CFlashVessel vessel(&project);
    vessel.m_Location = "Boiler Room";
    vessel.m_Diameter = 16.0;
    vessel.GetScenarioData(1).m_CondensateFlow = 2500.0;
    vessel.GetScenarioData(1).m_LeavingPressure = 2.0;
    vessel.m_SelectionData.ConditionCount = 1;
    vessel.m_SelectionData.FlashSteamFlow[0] = 130.0;
    vessel.m_SelectionData.MaxOperatingPressure[23] = 60.0;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { vessel.Serialize(ar, f); });
    CFlashVessel back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_TRUE(back == vessel);
}

Bytes OldVessel(TestFile& file, PumpProject& project, int version, int scenarios, int count, BYTE oldFlags,
                const CString& maker = CString(), const CString& model = CString())
{
    CComponent base(&project);
    base.SetManufacturerText(maker);
    base.SetModelText(model);
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { base.CComponent::Serialize(ar, f); });
    file.SetVersion(CFlashVessel::ClassId, static_cast<WORD>(version));
    ByteBuilder b;
    if (version == 0) {
        b.b(oldFlags).s("Plant").d(99.0).d(48.0).d(16.0).d(300.0).d(150.0);
    } else {
        b.b(2).s("Plant").d(16.0).d(48.0).d(300.0).d(150.0);
        b.b(1).b(2).d(125.0);
        for (int i = 0; i < scenarios; ++i) {
            b.d(1000.0 + i).d(30.0).d(5.0);
            if (version < 3)
                b.d(1000.0 + i).d(50.0 + i).d(30.0);
        }
        if (version >= 3) {
            b.b(static_cast<unsigned>(count));
            for (int k = 0; k < count && k < 30; ++k)
                b.d(1.0).d(2.0).d(3.0);
        }
    }
    const Bytes own = b;
    bytes.insert(bytes.end(), own.begin(), own.end());
    return bytes;
}

TEST(CFlashVesselArchive, OlderVersions)
{
    {
        PumpProject project(2);
        TestFile file(&project);
        const Bytes bytes = OldVessel(file, project, 0, 2, 0, 0x04, "Spirax Sarco", "FRV-16");
        CFlashVessel vessel(&project);
        EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { vessel.Serialize(ar, f); }), 0u);
        EXPECT_EQ(vessel.m_Height, 48.0);
        EXPECT_EQ(vessel.m_Diameter, 16.0);
        EXPECT_EQ(vessel.m_Type, FLASH_TYPE_RECOVERY);
        EXPECT_EQ(vessel.GetScenarioData(1).m_LeavingPressure, 0.0) << "old option bit 0x04";
        EXPECT_TRUE(vessel.GetEquipmentFlags() & CEquipment::Flag_NoManufacturer);
        EXPECT_EQ(vessel.MapStoredConnectionIndex(1, &file), 2);
        EXPECT_EQ(vessel.MapStoredConnectionIndex(2, &file), 1);
        EXPECT_EQ(vessel.MapStoredConnectionIndex(3, &file), 3);
    }
    {
        PumpProject project(2);
        TestFile file(&project);
        const Bytes bytes = OldVessel(file, project, 2, 2, 0, 0);
        CFlashVessel vessel(&project);
        EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { vessel.Serialize(ar, f); }), 0u);
        EXPECT_EQ(vessel.GetScenarioData(1).m_CondensateFlow, 1001.0);
        EXPECT_EQ(vessel.m_SelectionData.FlashSteamFlow[1], 51.0);
        EXPECT_EQ(vessel.MapStoredConnectionIndex(1, &file), 1);
    }
}

TEST(CFlashVesselArchive, LoadRejectsConditionCountAboveTheLimitAndNewerVersions)
{
    PromptGuard prompt;
    PumpProject project(1);
    {
        TestFile file(&project);
        const Bytes bytes = OldVessel(file, project, 3, 1, 25, 0);
        CFlashVessel vessel(&project);
        try {
            Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { vessel.Serialize(ar, f); });
            FAIL() << "a count of 25 was read";
        } catch (const CException& e) {
            EXPECT_NE(CString(e.what()).Find("CFlashVessel: bCount > ORVN_MaxConditions"), -1) << e.what();
        }
    }
    TestFile file(&project);
    const Bytes bytes = OldVessel(file, project, 4, 1, 0, 0);
    CFlashVessel vessel(&project);
    EXPECT_ANY_THROW(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { vessel.Serialize(ar, f); }));
}

}  // namespace
