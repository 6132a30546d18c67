#include "components/boilers/CChemicalFeedSystem.h"

#include "components/pumps/CGlycolFeedSystem.h"
#include "model/display/CControlPoint.h"
#include "model/document/Serialization.h"
#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace testsupport;

namespace {

class FeederProject : public TestComponentProject {
public:
    FeederProject() { AddScenario("Winter", 0); }
};

TEST(CChemicalFeedSystemTypes, MakersTextsShapesAndAlarmPoints)
{
    FeederProject project;
    CChemicalFeedSystem feeder(&project);
    EXPECT_EQ(feeder.m_Type, 1);
    EXPECT_EQ(feeder.GetManufacturer(), 0);
    EXPECT_EQ(feeder.GetControlPoints().GetSize(), 0);
    feeder.NameAllConnectPoints();
    EXPECT_EQ(feeder.GetConnectPoint(2)->GetName(), CString("Drain"));

    struct Case {
        BYTE type;
        WORD maker;
        const char* shortText;
        INT_PTR points;
        WORD shape;  // schematic, not a top view; 0: the component base's symbol
    } cases[] = {
        {0, 0, "Other, Manual", 0, 2540},
        {2, 0, "Chemical Feeder", 3, 375},
        {3, 0, "", 0, 0},
        {4, 0, "Other, Automatic", 3, 377},
        {6, 36, "Chemical Pot Feeder", 0, 415},
    };
    for (const Case& c : cases) {
        CChemicalFeedSystem f(&project, c.type);
        EXPECT_EQ(f.GetManufacturer(), c.maker) << int(c.type);
        EXPECT_EQ(GetChemicalFeedSystemTypeString(c.type, TRUE), CString(c.shortText)) << int(c.type);
        EXPECT_EQ(f.GetControlPoints().GetSize(), c.points) << int(c.type);
        const WORD expected = c.shape ? c.shape : f.CComponent::GetShapeId(f);
        EXPECT_EQ(f.GetShapeId(f), expected) << int(c.type);
    }
    CChemicalFeedSystem automatic(&project, 2);
    EXPECT_EQ(automatic.GetControlPoints()[0]->GetPointType(), 189);
}

TEST(CChemicalFeedSystemTypes, ChangingTheMakerMovesTheType)
{
    FeederProject project;
    struct Case {
        BYTE type;
        WORD maker;
        BYTE after;
    } cases[] = {{1, 36, 5}, {5, 0, 1}, {6, 36, 6}, {4, 0, 4}, {2, 9, 2}};
    for (const Case& c : cases) {
        CChemicalFeedSystem feeder(&project, c.type);
        feeder.SetManufacturer(c.maker);
        EXPECT_EQ(feeder.OnManufacturerChanged(), c.after != c.type) << int(c.type) << " " << c.maker;
        EXPECT_EQ(feeder.m_Type, c.after);
    }
}

TEST(CChemicalFeedSystemCalculation, VolumeAndColdFillPressure)
{
    FeederProject project;
    struct Case {
        double components, piping, portion, other, height;
        double volume, pressure;
    } cases[] = {
        {0, 0, 1.0, 12.0, 0.0, 12.0, 4.0},
        {100, 300, 0.5, 10.0, 23.067, 210.0, 14.0},
    };
    for (const Case& c : cases) {
        CChemicalFeedSystem feeder(&project);
        feeder.m_ComponentsVolume = c.components;
        feeder.m_PipingVolume = c.piping;
        feeder.m_VolumePortion = c.portion;
        feeder.m_OtherVolume = c.other;
        feeder.m_StaticHeight = c.height;
        feeder.Calculate();
        EXPECT_DOUBLE_EQ(feeder.m_TotalVolume, c.volume);
        EXPECT_NEAR(feeder.m_ColdStaticFillPressure, c.pressure, 1e-9);
    }
    CChemicalFeedSystem feeder(&project);
    double value = 0.0;
    EXPECT_EQ(feeder.QueryValue(&value, 0x060B0000, 0, 0), 8);
    EXPECT_EQ(feeder.QueryValue(&value, 0x05030000, 0, 0), 2);
    EXPECT_EQ(value, -999.0);
}

TEST(CChemicalFeedSystemSelection, InputCheckAndTakingACandidate)
{
    FeederProject project;
    CChemicalFeedSystem feeder(&project, 5);
    feeder.CheckSelectionInput();
    EXPECT_EQ(static_cast<unsigned>(feeder.GetSelectionStatus()), 0x80000005u);
    feeder.m_OtherVolume = 50.0;
    feeder.Calculate();
    feeder.CheckSelectionInput();
    EXPECT_EQ(static_cast<unsigned>(feeder.GetSelectionStatus()), 0x80000008u);
    EXPECT_EQ(feeder.GetSelectionStatusMessage(), CString("Maximum system pressure is invalid."));
    feeder.m_MaximumSystemPressure = 30.0;
    feeder.CheckSelectionInput();
    EXPECT_EQ(feeder.GetSelectionStatus(), -1);

    ChemicalFeedSystemSelectionData request;
    feeder.FillSelectionData(request);
    EXPECT_EQ(request.ChemicalFeedSystemType, 5);
    EXPECT_EQ(request.SystemVolume, 50.0);
    ChemicalFeedSystemSelectionData other = request;
    other.AlarmPanel = 1;
    EXPECT_TRUE(IsSameChemicalFeedSystemSelectionData(request, other)) << "the alarm panel is not compared";

    ChemicalFeedSystemSpecificationData c;
    std::memset(&c, 0, sizeof c);
    std::strcpy(c.Manufacturer, "Axiom");
    std::strcpy(c.Model, "CBF-5");
    c.TankSize = 5.0;
    EXPECT_TRUE(feeder.TakeSelection(c, request, FALSE));
    std::strcpy(c.Model, "cbf-5");
    EXPECT_FALSE(feeder.TakeSelection(c, request, FALSE)) << "texts compare without regard to case";
    EXPECT_FALSE(feeder.NeedsReselection());

    auto candidate = [](double tank) {
        ChemicalFeedSystemSpecificationData s;
        std::memset(&s, 0, sizeof s);
        s.TankSize = tank;
        return s;
    };
    EXPECT_EQ(ChooseChemicalFeedSystemCandidate({candidate(10), candidate(5), candidate(5)}), 1);

    // Without its plug-in a catalogue feeder keeps the model it has.
    feeder.UpdateCostData();
    EXPECT_TRUE(IsSelectionModuleFailure(feeder.GetSelectionStatus())) << feeder.GetSelectionStatus();
    EXPECT_EQ(feeder.GetModelText(), CString("CBF-5"));
}

// --- archive -----------------------------------------------------------------------------------

TEST(CChemicalFeedSystemArchive, CurrentVersionRoundTrips)
{
    FeederProject project;
    CChemicalFeedSystem feeder(&project, 2);
    feeder.m_Location = "Plant";
    feeder.m_StaticHeight = 30.0;
    feeder.m_DisconnectBy = 2;
    feeder.m_AlarmPanel = 1;
    feeder.m_AlarmPanelModel = "AP";
    feeder.m_SelectionData.ConditionCount = 1;
    feeder.m_SelectionData.SystemVolume = 250.0;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { feeder.Serialize(ar, f); });
    EXPECT_EQ(file.GetVersion(CChemicalFeedSystem::ClassId), 6);
    CChemicalFeedSystem back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_TRUE(back == feeder);
}

// The fields of a stored feeder as versions 0 to 6 wrote them.
Bytes OldFeeder(TestFile& file, FeederProject& project, int version, BYTE type, BYTE controlByte)
{
    CComponent base(&project);
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { base.CComponent::Serialize(ar, f); });
    file.SetVersion(CChemicalFeedSystem::ClassId, static_cast<WORD>(version));
    file.SetVersion(CVoltPhase::ClassId, 0);
    ByteBuilder b;
    b.b(type).s("Plant");
    if (version >= 5)
        b.d(0.5).d(10.0).d(20.0);
    b.d(30.0).d(20.0).d(50.0);
    if (version <= 3)
        b.d(99.0);
    b.d(0.75);
    if (version <= 1)
        b.b(controlByte);
    b.d(17.0).d(125.0);
    Bytes own = b;
    bytes.insert(bytes.end(), own.begin(), own.end());
    CVoltPhase circuit(120, 1);
    const Bytes vp = Store(file, [&](CArchive& ar, COrvaneFile* f) { circuit.Serialize(ar, f); });
    bytes.insert(bytes.end(), vp.begin(), vp.end());
    ByteBuilder t;
    if (version >= 1)
        t.b(1).b(2);
    if (version >= 6)
        t.b(2);
    if (version >= 2)
        t.b(3).s("AP");
    if (version >= 4)
        t.b(1).b(type).b(0).d(0).d(100).d(30).d(8).b(1);
    own = t;
    bytes.insert(bytes.end(), own.begin(), own.end());
    return bytes;
}

TEST(CChemicalFeedSystemArchive, OlderVersions)
{
    struct Case {
        int version;
        BYTE stored, control, loaded;
        double portion, volume;
        BYTE alarm;
    } cases[] = {
        {1, 0, 2, 4, 1.0, 0.0, 0},  // a controlled "other" feeder is automatic
        {1, 0, 1, 0, 1.0, 0.0, 0},
        {0, 1, 2, 1, 1.0, 0.0, 0},
        {3, 2, 0, 2, 1.0, 0.0, 1},  // any non-zero byte is an alarm panel
        {4, 5, 0, 5, 1.0, 100.0, 1},
        {5, 6, 0, 6, 0.5, 100.0, 1},
    };
    for (const Case& c : cases) {
        FeederProject project;
        TestFile file(&project);
        const Bytes bytes = OldFeeder(file, project, c.version, c.stored, c.control);
        CChemicalFeedSystem feeder(&project);
        EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { feeder.Serialize(ar, f); }), 0u) << c.version;
        EXPECT_EQ(feeder.m_Type, c.loaded) << c.version;
        EXPECT_EQ(feeder.m_VolumePortion, c.portion) << c.version;
        EXPECT_EQ(feeder.m_Height, 50.0) << c.version;
        EXPECT_EQ(feeder.m_NPTFitting, 0.75) << c.version;
        EXPECT_EQ(feeder.m_SelectionData.SystemVolume, c.volume) << c.version;
        EXPECT_EQ(feeder.m_AlarmPanel, c.alarm) << c.version;
        EXPECT_EQ(feeder.GetLoadedVersion(), c.version);
    }
}

TEST(CChemicalFeedSystemArchive, LoadRejectsANewerVersion)
{
    PromptGuard prompt;
    FeederProject project;
    TestFile file(&project);
    const Bytes bytes = OldFeeder(file, project, 7, 1, 0);
    CChemicalFeedSystem feeder(&project);
    EXPECT_ANY_THROW(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { feeder.Serialize(ar, f); }));
}

// Files before version 3 kept glycol feeders in this class.
TEST(CChemicalFeedSystemArchive, OldGlycolFeedersComeBackAsGlycolFeedSystems)
{
    struct Case {
        int version;
        BYTE stored;
        int glycolType;  // -1: kept as a chemical feeder
    } cases[] = {
        {2, 8, 5}, {2, 5, 2}, {1, 7, 3}, {2, 17, 14}, {2, 3, 1}, {2, 1, -1}, {1, 0, -1}, {3, 8, -1},
    };
    for (const Case& c : cases) {
        FeederProject project;
        TestFile file(&project);
        const Bytes bytes = OldFeeder(file, project, c.version, c.stored, 0);
        CChemicalFeedSystem feeder(&project);
        Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { feeder.Serialize(ar, f); });
        std::unique_ptr<CComponent> replaced(ReplaceOldGlycolFeeder(&project, &feeder));
        if (c.glycolType < 0) {
            EXPECT_EQ(replaced, nullptr) << c.version << " " << int(c.stored);
            continue;
        }
        auto* glycol = dynamic_cast<CGlycolFeedSystem*>(replaced.get());
        ASSERT_NE(glycol, nullptr) << c.version << " " << int(c.stored);
        EXPECT_EQ(glycol->m_FeederType, c.glycolType) << int(c.stored);
        EXPECT_EQ(glycol->GetObjectType(), CGlycolFeedSystem::ClassId);
        EXPECT_EQ(glycol->GetKindPoints().GetSize(), 1);
        EXPECT_EQ(glycol->m_Location, CString("Plant"));
        EXPECT_EQ(glycol->m_Weight, 0.0);
        if (glycol->GetEquipmentFlags() & CEquipment::Flag_NoManufacturer) {
            EXPECT_EQ(glycol->m_Height, 50.0);
            // A catalogue feeder is selected again at once; a generic one keeps its model data.
            EXPECT_EQ(glycol->m_FittingSize, 0.75);
            EXPECT_EQ(glycol->m_TankSize, 17.0);
            EXPECT_EQ(glycol->m_PressureRating, 125.0);
        }
    }
}

}  // namespace
