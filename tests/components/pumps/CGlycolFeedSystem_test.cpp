#include "components/pumps/CGlycolFeedSystem.h"

#include "model/display/CControlPoint.h"
#include "model/document/Serialization.h"
#include "tests/components/pumps/PumpTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace testsupport;
using pumptest::PumpProject;

namespace {

TEST(CGlycolFeedSystemTypes, MakersFollowTheType)
{
    PumpProject project(1);
    CGlycolFeedSystem feeder(&project);
    EXPECT_EQ(feeder.m_FeederType, 1);
    EXPECT_EQ(feeder.GetManufacturer(), 0);
    EXPECT_TRUE(feeder.GetEquipmentFlags() & CEquipment::Flag_NoManufacturer);
    EXPECT_EQ(feeder.m_AlarmPanel, 0);

    feeder.SetType(7);
    EXPECT_EQ(feeder.GetManufacturer(), 36);
    EXPECT_FALSE(feeder.GetEquipmentFlags() & CEquipment::Flag_NoManufacturer);
    EXPECT_EQ(feeder.m_AlarmPanel, 1);

    feeder.SetType(4);   // retired: no maker
    EXPECT_EQ(feeder.GetManufacturer(), 0);
    EXPECT_EQ(feeder.m_AlarmPanel, 1) << "types without a rule leave the alarm panel";

    struct Case {
        BYTE type;
        WORD maker;
        BYTE matched;
    } cases[] = {{7, 0, 1}, {1, 36, 2}, {2, 36, 2}, {1, 0, 1}, {4, 9, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(MatchGlycolFeedSystemTypeToManufacturer(c.type, c.maker), c.matched) << int(c.type) << " " << c.maker;
    EXPECT_EQ(FindGlycolFeedSystemManufacturer(17), 0xFFFF);
    EXPECT_EQ(ValidateGlycolFeedSystemManufacturer(5), 0);
    EXPECT_EQ(GetGlycolFeedSystemTypeString(2, FALSE), CString(" Any Standard Glycol Feeder"));
    EXPECT_EQ(GetGlycolFeedSystemTypeString(6, FALSE), CString(""));
}

TEST(CGlycolFeedSystemTypes, AlarmPointsAndShapesByType)
{
    PumpProject project(1);
    struct Case {
        BYTE type;
        int firstPoint;
        BYTE firstIncluded;
        INT_PTR count;
        WORD shape;
    } cases[] = {{1, 189, 1, 3, 376}, {3, 189, 1, 3, 2542}, {9, 31, 1, 3, 2565}, {13, 31, 1, 3, 2568}, {4, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        CGlycolFeedSystem feeder(&project, c.type);
        ASSERT_EQ(feeder.GetControlPoints().GetSize(), c.count) << int(c.type);
        if (c.count) {
            EXPECT_EQ(feeder.GetControlPoints()[0]->GetPointType(), c.firstPoint) << int(c.type);
            EXPECT_EQ(feeder.GetShapeId(feeder), c.shape) << int(c.type);
        }
    }
}

TEST(CGlycolFeedSystemCalculation, FillPressureAndVolume)
{
    PumpProject project(1);
    CGlycolFeedSystem feeder(&project);
    feeder.CalcVolumeAndPressure();
    EXPECT_DOUBLE_EQ(feeder.m_FillPressure, 4.0);
    feeder.m_StaticHeight = 23.067;
    feeder.m_PipingVolume = 300.0;
    feeder.m_ComponentsVolume = 100.0;
    feeder.m_VolumePortion = 0.5;
    feeder.m_OtherVolume = 10.0;
    feeder.CalcVolumeAndPressure();
    EXPECT_DOUBLE_EQ(feeder.m_FillPressure, 14.0);
    EXPECT_DOUBLE_EQ(feeder.m_SystemVolume, 210.0);

    double value = 0.0;
    EXPECT_EQ(feeder.QueryValue(&value, 0x06000000, 0, 0), 8);
    EXPECT_EQ(feeder.QueryValue(&value, 0x05020000, 0, 0), 2);
    EXPECT_EQ(value, -999.0);
}

TEST(CGlycolFeedSystemSelection, RequestAndCandidateRules)
{
    PumpProject project(1);
    CGlycolFeedSystem feeder(&project, 7);
    feeder.m_Fluid.Set(CFluid::kPropyleneGlycol, 0.35);
    feeder.m_PipingVolume = 400.0;
    feeder.CalcVolumeAndPressure();
    GlycolFeedSystemSelectionData request;
    feeder.BuildSelectionData(request);
    EXPECT_EQ(request.ConditionCount, 1);
    EXPECT_EQ(request.FeederType, 7);
    EXPECT_EQ(request.FluidType, CFluid::kPropyleneGlycol);
    EXPECT_DOUBLE_EQ(request.Concentration, 35.0);
    EXPECT_EQ(request.AlarmPanel, 1);

    GlycolFeedSystemSelectionData other = request;
    other.AlarmPanel = 0;
    EXPECT_TRUE(IsSameGlycolFeedSystemSelectionData(request, other)) << "the alarm panel is not compared";
    other.SystemVolume += 1e-6;
    EXPECT_FALSE(IsSameGlycolFeedSystemSelectionData(request, other));

    auto candidate = [](double tank) {
        GlycolFeedSystemSpecificationData c;
        std::memset(&c, 0, sizeof c);
        c.TankSize = tank;
        return c;
    };
    EXPECT_EQ(ChooseGlycolFeedSystemCandidate({candidate(50), candidate(17), candidate(17), candidate(30)}), 1);
    EXPECT_EQ(ChooseGlycolFeedSystemCandidate({}), -1);
}

TEST(CGlycolFeedSystemSelection, ReselectionWithoutItsPluginKeepsTheModel)
{
    // The Axiom plug-in is not installed where the tests run: every
    // calculation finds the module unavailable.
    PumpProject project(1);
    CGlycolFeedSystem feeder(&project, 7);
    feeder.m_PipingVolume = 400.0;
    feeder.SetManufacturerText("Axiom");
    feeder.SetModelText("SF100");
    feeder.m_TankSize = 17.0;
    feeder.m_AlarmPanelModel = "AP-1";
    feeder.UpdateCostData();
    EXPECT_TRUE(IsSelectionModuleFailure(feeder.GetSelectionStatus())) << feeder.GetSelectionStatus();
    EXPECT_EQ(feeder.GetModelText(), CString("SF100"));
    EXPECT_EQ(feeder.m_TankSize, 17.0);
    EXPECT_EQ(feeder.m_AlarmPanelModel, CString("AP-1"));

    // A failed input check is the catalogue's answer: the model goes.
    feeder.m_PipingVolume = 0.0;
    feeder.UpdateCostData();
    EXPECT_EQ(static_cast<unsigned>(feeder.GetSelectionStatus()), 0x80000005u);
    EXPECT_EQ(feeder.GetSelectionStatusMessage(), CString("System volume is invalid."));
    EXPECT_TRUE(feeder.GetModelText().IsEmpty());
    EXPECT_EQ(feeder.m_TankSize, 0.0);
}

TEST(CGlycolFeedSystemSelection, ManualEntryIsNotReselected)
{
    PumpProject project(1);
    CGlycolFeedSystem feeder(&project);
    feeder.SetManufacturerText("Own");
    feeder.SetModelText("X");
    feeder.UpdateCostData();
    EXPECT_EQ(feeder.GetModelText(), CString("X"));
    EXPECT_EQ(feeder.GetCostData().m_strDescription, CString("Glycol Feed System, Standard (Own X)"));
}

// --- archive -----------------------------------------------------------------------------------

TEST(CGlycolFeedSystemArchive, CurrentVersionRoundTrips)
{
    PumpProject project(1);
    CGlycolFeedSystem feeder(&project, 11);
    feeder.m_Location = "Plant";
    feeder.m_StaticHeight = 30.0;
    feeder.m_ControlCircuit = CVoltPhase(208, 1);
    feeder.m_DisconnectBy = 2;
    feeder.m_AlarmPanelModel = "AP-2";
    feeder.m_SelectionData.ConditionCount = 1;
    feeder.m_SelectionData.SystemVolume = 250.0;
    feeder.m_SelectionData.AlarmPanel = 1;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { feeder.Serialize(ar, f); });
    EXPECT_EQ(file.GetVersion(CGlycolFeedSystem::ClassId), 3);
    CGlycolFeedSystem back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_TRUE(back == feeder);
}

Bytes OldFeeder(TestFile& file, PumpProject& project, int version, BYTE type, BYTE alarm)
{
    CComponent base(&project);
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { base.CComponent::Serialize(ar, f); });
    file.SetVersion(CGlycolFeedSystem::ClassId, static_cast<WORD>(version));
    file.SetVersion(CVoltPhase::ClassId, 0);
    ByteBuilder b;
    b.b(type).s("Plant");
    if (version >= 1)
        b.d(0.5).d(10.0).d(20.0);
    for (double v : {30.0, 20.0, 50.0, 150.0, 0.75, 17.0, 125.0})
        b.d(v);
    Bytes own = b;
    bytes.insert(bytes.end(), own.begin(), own.end());
    CVoltPhase circuit(120, 1);
    const Bytes vp = Store(file, [&](CArchive& ar, COrvaneFile* f) { circuit.Serialize(ar, f); });
    bytes.insert(bytes.end(), vp.begin(), vp.end());
    ByteBuilder t;
    t.b(1).b(2);
    if (version >= 2)
        t.b(3);
    t.b(alarm).s("AP").b(1).b(type).b(0).d(0).d(100).d(8).b(1);
    own = t;
    bytes.insert(bytes.end(), own.begin(), own.end());
    return bytes;
}

TEST(CGlycolFeedSystemArchive, OlderVersionsRenumberRetiredTypes)
{
    struct Case {
        int version;
        BYTE stored, loaded;
        double portion;
        BYTE disconnect;
    } cases[] = {{2, 4, 3, 0.5, 3}, {2, 6, 5, 0.5, 3}, {1, 7, 7, 0.5, 1}, {0, 12, 12, 1.0, 1}};
    for (const Case& c : cases) {
        PumpProject project(1);
        TestFile file(&project);
        const Bytes bytes = OldFeeder(file, project, c.version, c.stored, 5);
        CGlycolFeedSystem feeder(&project);
        EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { feeder.Serialize(ar, f); }), 0u) << c.version;
        EXPECT_EQ(feeder.m_FeederType, c.loaded) << c.version;
        EXPECT_EQ(feeder.m_VolumePortion, c.portion) << c.version;
        EXPECT_EQ(feeder.m_DisconnectBy, c.disconnect) << c.version;
        EXPECT_EQ(feeder.m_AlarmPanel, 1) << "any non-zero byte is an alarm panel";
        EXPECT_EQ(feeder.m_SelectionData.SystemVolume, 100.0);
    }
}

TEST(CGlycolFeedSystemArchive, LoadRejectsANewerVersion)
{
    PromptGuard prompt;
    PumpProject project(1);
    TestFile file(&project);
    const Bytes bytes = OldFeeder(file, project, 4, 1, 0);
    CGlycolFeedSystem feeder(&project);
    EXPECT_ANY_THROW(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { feeder.Serialize(ar, f); }));
}

}  // namespace
