#include "components/pumps/CPump.h"

#include "data/symbols/ShapeRecords.h"
#include "model/component/CComponentRegistry.h"
#include "model/document/Serialization.h"
#include "tests/components/pumps/PumpTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;
using pumptest::PumpProject;

namespace {

TEST(CPumpDefaults, LocalLossesAndDiffusersFollowTheType)
{
    struct Case {
        BYTE type;
        double miscHead, miscPressure, diffuserHead, diffuserPressure;
        bool suctionDiffuser;
    } cases[] = {
        {8, 1.0, 0.5, 0.0, 0.0, false},  // circulator
        {1, 4.0, 2.0, 3.0, 1.5, true},   // frame-mounted end-suction
        {2, 4.0, 2.0, 3.0, 1.5, true},
        {6, 4.0, 2.0, 0.0, 0.0, false},  // inline: diffusers only when asked
    };
    PumpProject project(3);
    for (const Case& c : cases) {
        CPump pump(&project, PUMP_MEDIUM_HYDRONIC, c.type);
        ASSERT_EQ(pump.GetScenarioRecordCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const CPump::CScenarioData& s = pump.GetScenarioData(i);
            EXPECT_EQ(s.m_MiscValvesHeadLoss, c.miscHead) << int(c.type);
            EXPECT_EQ(s.m_MiscValvesPressureDrop, c.miscPressure) << int(c.type);
            EXPECT_EQ(s.m_SuctionDiffuserHeadLoss, c.diffuserHead) << int(c.type);
            EXPECT_EQ(s.m_SuctionDiffuserPressureDrop, c.diffuserPressure) << int(c.type);
        }
        EXPECT_EQ(pump.HasFlag(PF_DIFFUSER_SUCTION) != 0, c.suctionDiffuser) << int(c.type);
    }
}

TEST(CPumpDefaults, NewPumpOnA50HzProjectRunsAt1450)
{
    PumpProject project;
    project.flags = ProjectFlag_50Hz;
    CPump pump(&project, PUMP_MEDIUM_HYDRONIC, 1);
    EXPECT_EQ(pump.m_MotorSpeed, 1450.0);
    EXPECT_EQ(pump.m_PreferredMotorSpeed, 1450.0);
    EXPECT_EQ(pump.m_VoltPhase, CVoltPhase(460, 3));
    EXPECT_EQ(pump.GetManufacturer(), 1);
    EXPECT_EQ(pump.GetDocumentFlags(), 0x1BBu);
}

TEST(CPumpDefaults, DiffusersBothFittedCountTwice)
{
    PumpProject project(1);
    CPump pump(&project, PUMP_MEDIUM_HYDRONIC, 3);
    pump.SetDiffusers(TRUE, TRUE);
    pump.SetDiffuserLosses();
    EXPECT_EQ(pump.GetScenarioData(0).m_SuctionDiffuserHeadLoss, 6.0);
    EXPECT_EQ(pump.GetScenarioData(0).m_SuctionDiffuserPressureDrop, 3.0);
    // A type that allows no discharge-side diffuser keeps only the suction side.
    CPump endSuction(&project, PUMP_MEDIUM_HYDRONIC, 1);
    endSuction.SetDiffusers(TRUE, TRUE);
    EXPECT_FALSE(endSuction.HasFlag(PF_DIFFUSER_DISCHARGE));
}

TEST(CPumpTexts, TypeNamesAndLists)
{
    EXPECT_EQ(GetPumpTypeString(1, FALSE), CString("Horizontal Frame-Mounted End-Suction"));
    EXPECT_EQ(GetPumpTypeString(1, TRUE), CString("Horiz Frame-Mount End-Suction"));
    EXPECT_EQ(GetPumpTypeString(8, TRUE), CString("Circulator"));
    EXPECT_EQ(GetPumpTypeString(16, FALSE), CString(""));
    EXPECT_EQ(GetPumpConstructionString(0, TRUE), CString("All"));
    EXPECT_EQ(GetPumpConstructionString(0, FALSE), CString("Other"));
    EXPECT_EQ(GetPumpConstructionList(PUMP_MEDIUM_DOMESTIC)[0], 0);
    EXPECT_EQ(GetPumpConstructionList(PUMP_MEDIUM_DOMESTIC)[1], 2) << "no iron for drinking water";
    EXPECT_EQ(GetPumpTypeList(7, FALSE)[0], 255);
}

// --- copy, comparison and scenario edits -----------------------------------------------

TEST(CPumpCopy, CopyEqualsAndAnEditIsSeen)
{
    PumpProject project(2);
    CPump pump(&project, PUMP_MEDIUM_HYDRONIC, 1);
    pump.GetScenarioData(1).m_OtherHeadLoss = 2.5;
    CPump copy(pump);
    EXPECT_FALSE(copy != pump);
    EXPECT_EQ(copy.GetDrive().GetHost(), &copy) << "the copied drive belongs to the copy";
    copy.GetScenarioData(1).m_ColdStartTemperature = 40.0;
    EXPECT_TRUE(copy != pump);
    copy = pump;
    copy.GetScenarioData(0).m_Flow = 12.0;  // computed: not an edit
    EXPECT_FALSE(copy != pump);
}

TEST(CPumpScenarios, EditsReachTheRecords)
{
    PumpProject project(3);
    CPump pump(&project, PUMP_MEDIUM_HYDRONIC, 1);
    for (int i = 0; i < 3; ++i)
        pump.GetScenarioData(i).m_OtherHeadLoss = 10.0 * (i + 1);
    CArray<int> edits;
    for (int e : {-1, 0, -3, 2, 0, -4, 0, 1, -2, 0})
        edits.Add(e);
    pump.ApplyScenarioEdits(edits);
    // [10 20 30] -> [20 30] -> [20 30 20] -> [30 20 20] -> [new 30 20 20]
    ASSERT_EQ(pump.GetScenarioRecordCount(), 4);
    EXPECT_EQ(pump.GetScenarioData(0).m_OtherHeadLoss, 0.0);
    EXPECT_EQ(pump.GetScenarioData(0).m_MiscValvesHeadLoss, 4.0);
    EXPECT_EQ(pump.GetScenarioData(1).m_OtherHeadLoss, 30.0);
    EXPECT_EQ(pump.GetScenarioData(2).m_OtherHeadLoss, 20.0);
    EXPECT_EQ(pump.GetScenarioData(3).m_OtherHeadLoss, 20.0);

    // A damaged edit list never indexes outside the records.
    CArray<int> bad;
    for (int e : {-1, 9, -4, 0, 7, -3, 0, 5})
        bad.Add(e);
    pump.ApplyScenarioEdits(bad);
    EXPECT_EQ(pump.GetScenarioRecordCount(), 4);
}

// --- archive --------------------------------------------------------------------------------

Bytes StorePump(TestFile& file, CPump& pump)
{
    return Store(file, [&](CArchive& ar, COrvaneFile* f) { pump.Serialize(ar, f); });
}

TEST(CPumpArchive, CurrentVersionRoundTrips)
{
    PumpProject project(3);
    CPump pump(&project, PUMP_MEDIUM_DOMESTIC, 6);
    pump.SetRecirculation(TRUE);
    pump.m_Flags |= PF_COLD_START | PF_IFC;
    pump.m_LocationFlag = TRUE;
    pump.m_LocationText = "Roof";
    pump.m_Fluid.Set(CFluid::kPropyleneGlycol, 0.3);
    pump.m_OtherPressureDropName = "Strainer";
    pump.m_MotorSize = 7.5;
    pump.m_VSDBy = 2;
    pump.m_FlangeModel = "F-4";
    pump.m_MotorSizeMethod = 0;
    pump.GetScenarioData(2).m_EnteredFlow = 4.5;
    pump.GetScenarioData(1).m_OtherPressureDrop = 1.25;
    PumpSelectionData input{};
    input.ConditionCount = 2;
    input.Flow[0] = 120;
    input.Head[1] = 44;
    input.FlowPercentage[0] = 50;
    input.ConnectionType = 5;
    input.SystemPressure = 65;
    pump.TakeCandidate(PumpSpecificationData{}, input, FALSE);
    pump.SetManufacturerText("Kavo");
    pump.SetModelText("1510-2AC");

    TestFile file(&project);
    const Bytes bytes = StorePump(file, pump);
    EXPECT_EQ(file.GetVersion(CPump::ClassId), 22);
    CPump back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_FALSE(back != pump);
    EXPECT_EQ(back.GetSelectionInput().SystemPressure, 65.0);
    EXPECT_EQ(back.GetSelectionInput().ConnectionType, 5);
    EXPECT_EQ(back.GetModelText(), CString("1510-2AC"));
}

TEST(CPumpArchive, SavingAlwaysWritesTheFullInputBlock)
{
    for (int scenarios : {1, 24}) {
        PumpProject project(scenarios);
        CPump pump(&project, PUMP_MEDIUM_HYDRONIC, 1);
        TestFile file(&project);
        const Bytes bytes = StorePump(file, pump);
        // the block: its count byte, then 24 x 5 doubles, at the very end
        const size_t block = 1 + 24 * 5 * 8;
        ASSERT_GT(bytes.size(), block);
        EXPECT_EQ(bytes[bytes.size() - block], 24) << scenarios;
    }
}

// Writes the pump's own stored part of an older version, field by field in
// that version's order, for one set of values.
struct OldPump {
    int version = 1;
    BYTE flagsLow = 0;
    BYTE type = 1;
    BYTE method = 1;
    std::vector<std::string> recordNames;  // version 12: one name per record
    std::string otherName;
    int records = 1;
    BYTE inputCount = 1;
    int blockCount = -1;  // version 21 and up: the stored block count
    Bytes drive;          // version 18 and up: the drive's stored form

    Bytes Build() const
    {
        const int v = version;
        ByteBuilder b;
        if (v >= 12)
            b.w(flagsLow);
        else {
            b.b(flagsLow);
            if (v == 10 || v == 11)
                b.b(0);
        }
        if (v >= 19)
            b.b(0).b(0);
        b.b(type).b(1);  // type, construction
        if (v >= 22)
            b.b(0);
        b.s("").b(0).d(0.0).d(5.0);  // location, fluid (water, 0), volume
        if (v != 12)
            b.s(otherName);
        if (v >= 19)
            b.s("");
        b.d(3.0).d(2.0).d(1750).w(460).b(3);  // motor, bhp, speed, supply
        if (v >= 14)
            b.b(0).b(1).b(1).b(1).b(0);
        Bytes bytes = b;
        if (v >= 18)
            bytes.insert(bytes.end(), drive.begin(), drive.end());
        return Continue(bytes);
    }

    Bytes Continue(Bytes head) const
    {
        const int v = version;
        ByteBuilder b;
        b.d(10).d(11).d(12).d(150).d(0.65);  // dimensions, weight, efficiency
        if (v >= 1) {
            b.d(8).d(4).d(3);
            if (v >= 7)
                b.s("");
            if (v >= 8)
                b.s("");
            if (v >= 16)
                b.b(0).b(0).s("");
            if (v >= 17)
                b.b(1);
            b.d(1750);
            if (v >= 3)
                b.b(0).b(method).b(method).b(inputCount);
        }
        if (v >= 9) {
            b.b(type).b(0).d(0).d(0).d(0);
            for (int k = 0; k < 7; ++k)
                b.b(0);
            b.d(4).d(3);
            if (v >= 15)
                b.b(0);
            if (v >= 16)
                b.b(0).b(0).b(0).b(0).b(0);
            if (v >= 17)
                b.b(1);
        }
        for (int i = 0; i < records; ++i) {
            if (v >= 19)
                b.d(0);
            b.d(1.0).d(0).d(0).d(0).d(4.0);
            if (v >= 10)
                b.d(3.0);
            if (v == 12)
                b.s(i < static_cast<int>(recordNames.size()) ? recordNames[static_cast<size_t>(i)] : "");
            b.d(0);
            if (v >= 19)
                for (int k = 0; k < 6; ++k)
                    b.d(0);
            if (v >= 11)
                b.d(50);
            if (v >= 9 && v <= 20)
                b.d(1.0).d(180).d(100 + i).d(100).d(60);
            else if (v >= 1 && v <= 8) {
                b.b(type).d(100 + i).d(60).b(0).d(0).d(1.0).d(180).d(0);
                if (v >= 3)
                    b.b(0);
                if (v >= 4)
                    b.b(0);
                if (v >= 5)
                    b.d(100);
                if (v >= 6)
                    b.b(0);
                if (v >= 7)
                    b.b(0);
                if (v >= 8)
                    b.b(0).b(0).b(0).d(4).d(3);
            }
        }
        if (v >= 21) {
            const int count = blockCount >= 0 ? blockCount : 0;
            b.b(static_cast<unsigned>(count));
            for (int n = 0; n < count && n < 24; ++n)
                b.d(1.0).d(180).d(100).d(100).d(60);
        }
        const Bytes tail = b;
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    }
};

// Loads an older pump: the component part as this program writes it, then
// the pump's own part of the version.
void LoadOld(PumpProject& project, OldPump old, CPump& pump, const CString& maker = CString(),
             const CString& model = CString())
{
    TestFile file(&project);
    CComponent base(&project);
    base.SetManufacturerText(maker);
    base.SetModelText(model);
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { base.CComponent::Serialize(ar, f); });
    file.SetVersion(CPump::ClassId, static_cast<WORD>(old.version));
    file.SetVersion(CFluid::kClassId, 0);
    file.SetVersion(38, 0);  // supply record
    CVariableSpeedDrive drive(&project);
    old.drive = Store(file, [&](CArchive& ar, COrvaneFile* f) { drive.Serialize(ar, f); });
    const Bytes own = old.Build();
    bytes.insert(bytes.end(), own.begin(), own.end());
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { pump.Serialize(ar, f); }), 0u)
        << "version " << old.version;
}

TEST(CPumpArchive, Version1TypesAreRenumbered)
{
    struct Case {
        BYTE stored, loaded;
    } cases[] = {{9, 7}, {1, 1}, {12, 1}, {0, 0}, {3, 2}, {2, 6}, {7, 5}};
    for (const Case& c : cases) {
        PumpProject project(1);
        OldPump old;
        old.version = 1;
        old.type = c.stored;
        CPump pump(&project);
        LoadOld(project, old, pump);
        EXPECT_EQ(pump.GetType(), c.loaded) << int(c.stored);
        EXPECT_EQ(pump.GetSelectionInput().Flow[0], 100.0) << "version 1 kept the input in the records";
    }
}

TEST(CPumpArchive, Version0WithAModelTurnsAutomaticSelectionOff)
{
    PumpProject project(1);
    OldPump old;
    old.version = 0;
    CPump pump(&project);
    LoadOld(project, old, pump, "Kavo", "1510");
    EXPECT_TRUE(pump.GetEquipmentFlags() & CEquipment::Flag_NoManufacturer);
    EXPECT_TRUE(pump.HasFlag(PF_PREFER_SPEED));

    CPump unselected(&project);
    LoadOld(project, old, unselected);
    EXPECT_FALSE(unselected.GetEquipmentFlags() & CEquipment::Flag_NoManufacturer);
}

TEST(CPumpArchive, Version4MotorSizeMethodsCollapseToNonOverloading)
{
    for (BYTE stored : {0, 1, 2}) {
        PumpProject project(1);
        OldPump old;
        old.version = 4;
        old.method = stored;
        CPump pump(&project);
        LoadOld(project, old, pump);
        EXPECT_EQ(pump.m_MotorSizeMethod, stored == 0 ? 0 : 1) << int(stored);
    }
}

TEST(CPumpArchive, Version12KeepsTheFirstNamedOtherItem)
{
    PumpProject project(3);
    OldPump old;
    old.version = 12;
    old.records = 3;
    old.recordNames = {"", "Strainer", "Meter"};
    CPump pump(&project);
    LoadOld(project, old, pump);
    EXPECT_EQ(pump.m_OtherHeadLossName, CString("Strainer"));
    EXPECT_EQ(pump.GetSelectionInput().Flow[2], 102.0);
}

TEST(CPumpArchive, LoadRejectsConditionCountAboveTheLimit)
{
    PromptGuard prompt;
    PumpProject project(1);
    OldPump old;
    old.version = 22;
    old.blockCount = 25;
    CPump pump(&project);
    try {
        LoadOld(project, old, pump);
        FAIL() << "a count of 25 was read";
    } catch (const CException& e) {
        EXPECT_NE(CString(e.what()).Find("CPump: bCount > ORVN_MaxConditions"), -1) << e.what();
    }
}

TEST(CPumpArchive, LoadRejectsANewerVersion)
{
    PromptGuard prompt;
    PumpProject project(1);
    OldPump old;
    old.version = 23;
    CPump pump(&project);
    EXPECT_ANY_THROW(LoadOld(project, old, pump));
}

TEST(CPumpArchive, AnEmptyBlockLeavesTheInputArrays)
{
    PumpProject project(1);
    OldPump old;
    old.version = 21;
    old.blockCount = 0;
    CPump pump(&project);
    LoadOld(project, old, pump);
    EXPECT_EQ(pump.GetSelectionInput().ConditionCount, 1);
    EXPECT_EQ(pump.GetSelectionInput().Flow[0], 0.0);
}

// --- registry and symbols --------------------------------------------------------------------

TEST(CPumpRegistry, ShapeIdsComeBackFromTheKindTheyBuild)
{
    ResetComponentRegistry();
    ASSERT_TRUE(RegisterPumpKind());
    PumpProject project(1);
    struct Case {
        BYTE type;
        BOOL suction, discharge;
        BYTE flange;
        WORD shape;
    } cases[] = {
        {1, FALSE, FALSE, 0, 4},   {1, TRUE, FALSE, 0, 493}, {3, TRUE, TRUE, 0, 497},  {3, FALSE, TRUE, 0, 498},
        {6, FALSE, FALSE, 0, 9},   {8, FALSE, FALSE, 0, 5},  {8, FALSE, FALSE, 2, 1594}, {10, TRUE, FALSE, 0, 222},
        {9, TRUE, TRUE, 0, 503},   {4, FALSE, FALSE, 0, 8},
    };
    for (const Case& c : cases) {
        CPump pump(&project, PUMP_MEDIUM_HYDRONIC, c.type);
        pump.SetDiffusers(c.suction, c.discharge);
        pump.m_FlangeType = c.flange;
        EXPECT_EQ(pump.GetShapeId(pump), c.shape) << int(c.type);
        const ComponentKindEntry* kind = FindComponentKind(c.shape);
        ASSERT_NE(kind, nullptr) << c.shape;
        std::unique_ptr<CComponent> built(kind->CreatePrototype(&project, c.shape));
        auto* prototype = dynamic_cast<CPump*>(built.get());
        ASSERT_NE(prototype, nullptr);
        EXPECT_EQ(prototype->GetShapeId(*prototype), c.shape) << "prototype of " << c.shape;
    }
    ResetComponentRegistry();
}

}  // namespace
