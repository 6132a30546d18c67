#include "components/air-separation/CAirVent.h"

#include "model/document/Serialization.h"
#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace testsupport;

namespace {

class VentProject : public TestComponentProject {
public:
    VentProject() { AddScenario("Winter", 0); }
};

TEST(CAirVentTypes, NewVentIsAGenericAutomaticOne)
{
    VentProject project;
    CAirVent vent(&project);
    EXPECT_EQ(vent.m_Type, AIR_VENT_AUTOMATIC);
    EXPECT_EQ(vent.GetManufacturer(), 0);
    EXPECT_TRUE(vent.GetEquipmentFlags() & CEquipment::Flag_NoManufacturer);
    EXPECT_EQ(vent.m_FittingSize, 0.75);
    EXPECT_EQ(vent.m_PressureRating, 150.0);
    EXPECT_FALSE(vent.CanSelect());
    EXPECT_FALSE(vent.IsMajorEquipment());
    EXPECT_EQ(vent.GetDocumentFlags(), 0xABu);
    vent.NameAllConnectPoints();
    EXPECT_EQ(vent.GetConnectPoint(0)->GetName(), CString("Hydronic Connection"));
    EXPECT_EQ(vent.GetCostData().m_strDescription, CString("Air Vent, Automatic"));
}

TEST(CAirVentTypes, TypesFollowTheMaker)
{
    VentProject project;
    CAirVent vent(&project, 4);
    EXPECT_EQ(vent.GetManufacturer(), 1);
    EXPECT_FALSE(vent.GetEquipmentFlags() & CEquipment::Flag_NoManufacturer);
    EXPECT_TRUE(vent.CanSelect());

    struct Case {
        BYTE type;
        WORD maker;
        BYTE adjusted;
    } cases[] = {{4, 0, 0}, {1, 0, 1}, {0, 1, 2}, {1, 1, 2}, {6, 1, 6}, {3, 9, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetAirVentTypeForManufacturer(c.type, c.maker), c.adjusted) << int(c.type) << " " << c.maker;
        CAirVent v(&project, c.type);
        v.SetManufacturer(c.maker);
        EXPECT_EQ(v.AdjustTypeToManufacturer(), c.adjusted != c.type) << int(c.type) << " " << c.maker;
        EXPECT_EQ(v.m_Type, c.adjusted);
    }
    EXPECT_EQ(FindAirVentManufacturer(7), 0xFFFF);
    EXPECT_EQ(GetAirVentTypeString(4, FALSE), CString("Floriel, with Waste Connector (Automatic, Float)"));
    EXPECT_EQ(GetAirVentTypeString(4, TRUE), CString("Automatic, Float"));
    EXPECT_EQ(GetAirVentTypeString(7, TRUE), CString(""));

    vent.SetManufacturer(5);
    EXPECT_TRUE(vent.EnsureValidManufacturer());
    EXPECT_EQ(vent.GetManufacturer(), 0);
    EXPECT_FALSE(vent.EnsureValidManufacturer());
}

TEST(CAirVentNetwork, NoFlowPassesAndNoTemperatureIsSet)
{
    VentProject project;
    CAirVent vent(&project);
    double value = 1.0;
    EXPECT_EQ(vent.QueryValue(&value, 0x06000000, 0, 0), 8);
    EXPECT_EQ(vent.QueryValue(&value, 0x06030000, 0, 0), 8);
    EXPECT_EQ(vent.QueryValue(&value, 0x05010000, 0, 0), 2);
    EXPECT_EQ(value, -999.0);
}

TEST(CAirVentSelection, NoPressureClearsTheModelAndAMissingPluginKeepsIt)
{
    VentProject project;
    CAirVent vent(&project, 3);
    vent.SetManufacturerText("Kavo");
    vent.SetModelText("F-1");
    vent.m_FittingSize = 0.5;

    // The Kavo plug-in is not installed where the tests run.
    vent.m_MaxSystemPressure = 60.0;
    vent.UpdateCostData();
    EXPECT_TRUE(IsSelectionModuleFailure(vent.GetSelectionStatus())) << vent.GetSelectionStatus();
    EXPECT_EQ(vent.GetModelText(), CString("F-1"));

    // Before the first calculation the pressure is 0: the input check fails.
    vent.m_MaxSystemPressure = 0.0;
    vent.UpdateCostData();
    EXPECT_EQ(static_cast<unsigned>(vent.GetSelectionStatus()), 0x80000001u);
    EXPECT_EQ(vent.GetSelectionStatusMessage(), CString("Maximum system pressure is invalid."));
    EXPECT_TRUE(vent.GetModelText().IsEmpty());
    EXPECT_EQ(vent.m_FittingSize, 0.0);
    EXPECT_EQ(vent.m_PressureRating, 0.0);
    EXPECT_EQ(vent.m_SelectionInput.VentType, 3);

    AirVentSelectionData request;
    vent.FillSelectionData(request);
    EXPECT_FALSE(vent.NeedsReselection());
    vent.m_MaxSystemPressure = 75.0;
    EXPECT_TRUE(vent.NeedsReselection());
}

TEST(CAirVentSelection, ApplyReportsChangesAndAlwaysKeepsTheRequest)
{
    VentProject project;
    CAirVent vent(&project, 2);
    AirVentSpecificationData candidate;
    std::memset(&candidate, 0, sizeof candidate);
    std::strcpy(candidate.Manufacturer, "Kavo");
    std::strcpy(candidate.Model, "T-12");
    candidate.Height = 3.5;
    candidate.FittingSize = 0.5;
    candidate.PressureRating = 150.0;
    AirVentSelectionData request;
    vent.m_MaxSystemPressure = 45.0;
    vent.FillSelectionData(request);
    EXPECT_TRUE(vent.ApplySelection(candidate, request, FALSE));
    EXPECT_EQ(vent.GetModelText(), CString("T-12"));
    EXPECT_EQ(vent.m_Height, 3.5);
    EXPECT_FALSE(vent.ApplySelection(candidate, request, FALSE)) << "same model, same values";
    EXPECT_EQ(vent.m_SelectionInput.MaxSystemPressure, 45.0);
    EXPECT_EQ(vent.GetSelectedManufacturer(), 1);
}

// --- archive -----------------------------------------------------------------------------------

TEST(CAirVentArchive, CurrentVersionRoundTrips)
{
    VentProject project;
    CAirVent vent(&project, 5);
    vent.m_Location = "Roof";
    vent.m_Length = 2.0;
    vent.m_FittingSize = 0.5;
    vent.m_SelectionInput.ConditionCount = 1;
    vent.m_SelectionInput.VentType = 5;
    vent.m_SelectionInput.MaxSystemPressure = 80.0;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { vent.Serialize(ar, f); });
    EXPECT_EQ(file.GetVersion(CAirVent::ClassId), 1);
    CAirVent back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_FALSE(back.IsDifferentVent(vent));
    EXPECT_EQ(back.m_Type, 5);
    EXPECT_EQ(back.m_SelectionInput.MaxSystemPressure, 80.0);
}

Bytes OldVent(TestFile& file, VentProject& project, int version, BYTE options)
{
    CComponent base(&project);
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { base.CComponent::Serialize(ar, f); });
    file.SetVersion(CAirVent::ClassId, static_cast<WORD>(version));
    ByteBuilder b;
    b.b(options).b(0).s("Attic").d(3.0).d(2.0).d(4.0).d(99.0).d(0.5).b(7).d(125.0);
    const Bytes own = b;
    bytes.insert(bytes.end(), own.begin(), own.end());
    return bytes;
}

TEST(CAirVentArchive, VersionZeroTakesTheTypeFromItsOptionByte)
{
    struct Case {
        BYTE options;
        BYTE type;
    } cases[] = {{0x02, AIR_VENT_MANUAL}, {0x03, AIR_VENT_MANUAL}, {0x01, AIR_VENT_AUTOMATIC}, {0, AIR_VENT_AUTOMATIC}};
    for (const Case& c : cases) {
        VentProject project;
        TestFile file(&project);
        const Bytes bytes = OldVent(file, project, 0, c.options);
        CAirVent vent(&project, 4);
        EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { vent.Serialize(ar, f); }), 0u);
        EXPECT_EQ(vent.m_Type, c.type) << int(c.options);
        EXPECT_EQ(vent.GetManufacturer(), 0);
        EXPECT_EQ(vent.m_Location, CString("Attic"));
        EXPECT_EQ(vent.m_Height, 4.0);
        EXPECT_EQ(vent.m_FittingSize, 0.5);
        EXPECT_EQ(vent.m_PressureRating, 125.0);
        EXPECT_EQ(vent.m_SelectionInput.ConditionCount, 0);
    }
}

TEST(CAirVentArchive, LoadRejectsANewerVersion)
{
    PromptGuard prompt;
    VentProject project;
    TestFile file(&project);
    const Bytes bytes = OldVent(file, project, 2, 0);
    CAirVent vent(&project);
    EXPECT_ANY_THROW(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { vent.Serialize(ar, f); }));
}

}  // namespace
