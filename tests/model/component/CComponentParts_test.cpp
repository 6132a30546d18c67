#include "model/component/CComponent.h"

#include "model/component/CComponentRegistry.h"
#include "model/component/CInsertNext.h"
#include "model/document/Serialization.h"
#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

TEST(CComponentParts, NetworkPartOnlyOnceAndOnlyWithAViewportCopy)
{
    TestComponentProject project;
    CComponent controller(&project);
    project.objects.push_back(&controller);
    controller.SetNetworkedControls(TRUE);

    CInsertNextArray steps;
    controller.AddMissingParts(steps);
    EXPECT_EQ(steps.GetSize(), 0);   // not shown in a controls viewport

    CComponent copy(&project, &controller, 0);
    copy.MakeViewportCopy();
    project.objects.push_back(&copy);
    controller.AddMissingParts(steps);
    ASSERT_EQ(steps.GetSize(), 1);
    auto* part = dynamic_cast<CComponent*>(steps[0].m_Objects[0]);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetPartType(), CComponent::Part_Network);
    EXPECT_EQ(part->GetOwner(), &controller);

    project.objects.push_back(part);
    CInsertNextArray again;
    controller.AddMissingParts(again);
    EXPECT_EQ(again.GetSize(), 0);
    project.objects.pop_back();
    steps.DeleteAll();
    EXPECT_EQ(steps.GetSize(), 0);
}

TEST(CComponentParts, PackagedUnitTakesItsPartsOffTheSchedules)
{
    TestComponentProject project;
    CComponent unit(&project), fan(&project), coil(&project);
    unit.SetSupportedDocuments(0x3FF);
    fan.SetSupportedDocuments(DOC_EQUIPMENT_SCHEDULE | DOC_ELECTRICAL_SCHEDULE | DOC_BILL_OF_MATERIALS);
    coil.SetSupportedDocuments(DOC_EQUIPMENT_SCHEDULE | DOC_BILL_OF_MATERIALS);
    fan.SetDocumentFlags(0x019);
    coil.SetDocumentFlags(0x009);
    project.host[&fan] = &unit;
    project.host[&coil] = &unit;

    unit.SetDocumentFlags(DOC_EQUIPMENT_SCHEDULE_PACKAGED);
    unit.PropagateScheduleInclusion(TRUE);
    EXPECT_EQ(fan.GetDocumentFlags(), 0u);
    EXPECT_EQ(coil.GetDocumentFlags(), 0u);
    EXPECT_EQ(project.undoItems, 2);

    unit.SetDocumentFlags(0);
    unit.PropagateScheduleInclusion(FALSE);
    EXPECT_EQ(fan.GetDocumentFlags(), 0x019u);
    EXPECT_EQ(coil.GetDocumentFlags(), 0x009u);
    EXPECT_EQ(project.undoItems, 2);
}

TEST(CComponentParts, RefreshEmbeddedSelection)
{
    CEquipment eq;
    eq.SetManufacturerText("Kavo");
    eq.SetModelText("K1");
    EXPECT_FALSE(CComponent::RefreshEquipmentSelection(1, &eq));
    EXPECT_EQ(eq.GetManufacturerText(), "");
    EXPECT_EQ(eq.GetModelText(), "");
    eq.SetManufacturer(0);
    EXPECT_FALSE(CComponent::RefreshEquipmentSelection(2, &eq));
    EXPECT_FALSE(CComponent::RefreshEquipmentSelection(2, nullptr));
}

namespace {
// A project whose physical connections mount a and b on each other, as a
// damaged file may.
class MountingProject : public TestComponentProject {
public:
    void GetAttachedObjects(CObArray& out, const CProjectDispObj* h) const override
    {
        for (const auto& [attached, hostObj] : host)
            if (hostObj == h)
                out.Add(const_cast<CProjectDispObj*>(attached));
    }
    void RecordComponentMove(CComponent*) override { ++moves; }
    int moves = 0;
};
}

TEST(CComponentParts, MountedComponentsMoveWithTheirHostAndCyclesEnd)
{
    MountingProject project;
    CComponent host(&project), drive(&project);
    host.SetPositionRaw(CPointD(1, 1));
    drive.SetPositionRaw(CPointD(2, 2));
    project.host[&drive] = &host;
    host.MoveBy(CSizeD(1, 0));
    EXPECT_EQ(host.GetPosition(), CPointD(2, 1));
    EXPECT_EQ(drive.GetPosition(), CPointD(3, 2));
    host.RecordMoveUndo();
    EXPECT_EQ(project.moves, 2);

    project.host[&host] = &drive;   // mounted on each other
    host.MoveBy(CSizeD(1, 0));
    EXPECT_EQ(host.GetPosition(), CPointD(3, 1));
    EXPECT_EQ(drive.GetPosition(), CPointD(4, 2));
    host.RecordMoveUndo();
    EXPECT_EQ(project.moves, 4);
}

namespace {

// A drive as the base sees one: it names its motor index and binds to a host.
class TestDrive : public CComponent {
public:
    using CComponent::CComponent;
    BOOL GetHostedDriveIndex(int& index) const override
    {
        index = driveIndex;
        return TRUE;
    }
    BOOL BindToDriveHost(CComponent* h, int index) override
    {
        boundHost = h;
        driveIndex = index;
        return TRUE;
    }
    void AddMissingParts(CInsertNextArray& steps) override { ++missingPartCalls; }
    CComponent* Clone() const override { return new TestDrive(*this); }

    CComponent* boundHost = nullptr;
    int driveIndex = 0;
    int missingPartCalls = 0;
};

struct DriveFixture {
    MountingProject project;
    CComponent motor{&project};
    CComponent copy{&project, &motor, 0};
    DriveFixture()
    {
        SetVariableSpeedDriveFactory([](CProjectServices* p) -> CComponent* { return new TestDrive(p); });
        project.objects.push_back(&motor);
        copy.MakeViewportCopy();
        project.objects.push_back(&copy);
    }
    ~DriveFixture() { ResetComponentRegistry(); }
};

} // namespace

TEST(CComponentParts, VariableSpeedDriveAddedWithItsPhysicalConnection)
{
    DriveFixture f;
    CInsertNextArray steps;
    f.motor.EnsureVariableSpeedDrive(2, 1, steps);
    ASSERT_EQ(steps.GetSize(), 2);
    ASSERT_EQ(steps[0].m_Objects.GetSize(), 1);
    auto* drive = dynamic_cast<TestDrive*>(steps[0].m_Objects[0]);
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->boundHost, &f.motor);
    EXPECT_EQ(drive->driveIndex, 1);
    EXPECT_FALSE(drive->IsFloorPlanSymbol());
    EXPECT_EQ(drive->missingPartCalls, 1);
    ASSERT_EQ(steps[1].m_PhysicalConnections.GetSize(), 1);
    EXPECT_EQ(steps[1].m_PhysicalConnections[0]->GetHost(), &f.motor);
    EXPECT_EQ(steps[1].m_PhysicalConnections[0]->GetAttached(), drive);
    steps.DeleteAll();
}

TEST(CComponentParts, VariableSpeedDriveOnlyWhenNeeded)
{
    struct Case {
        const char* name;
        BYTE speedMode;
        bool floorPlan, viewportCopy, attachedSameIndex, attachedOtherIndex;
        INT_PTR steps;
    };
    const Case cases[] = {
        {"constant speed", 1, false, true, false, false, 0},
        {"floor-plan symbol", 2, true, true, false, false, 0},
        {"not in a viewport", 2, false, false, false, false, 0},
        {"drive already there", 2, false, true, true, false, 0},
        {"drive of another motor", 2, false, true, false, true, 2},
    };
    for (const Case& k : cases) {
        MountingProject project;
        SetVariableSpeedDriveFactory([](CProjectServices* p) -> CComponent* { return new TestDrive(p); });
        CComponent motor(&project);
        project.objects.push_back(&motor);
        motor.SetSymbolVariant(k.floorPlan);
        CComponent copy(&project, &motor, 0);
        if (k.viewportCopy) {
            copy.MakeViewportCopy();
            project.objects.push_back(&copy);
        }
        TestDrive existing(&project);
        existing.driveIndex = k.attachedOtherIndex ? 1 : 0;
        if (k.attachedSameIndex || k.attachedOtherIndex)
            project.host[&existing] = &motor;
        CInsertNextArray steps;
        motor.EnsureVariableSpeedDrive(k.speedMode, 0, steps);
        EXPECT_EQ(steps.GetSize(), k.steps) << k.name;
        // An attached drive of the same motor is asked for its own parts only.
        EXPECT_EQ(existing.missingPartCalls, k.attachedSameIndex ? 1 : 0) << k.name;
        steps.DeleteAll();
        ResetComponentRegistry();
    }
}

TEST(CComponentParts, NoDriveFamilyAddsNothing)
{
    DriveFixture f;
    ResetComponentRegistry();
    CInsertNextArray steps;
    f.motor.EnsureVariableSpeedDrive(2, 0, steps);
    EXPECT_EQ(steps.GetSize(), 0);
}

TEST(CComponentParts, AttachedDrivesBindToTheirHost)
{
    DriveFixture f;
    TestDrive a(&f.project), b(&f.project);
    CComponent other(&f.project);
    a.driveIndex = 0;
    b.driveIndex = 3;
    f.project.host[&a] = &f.motor;
    f.project.host[&b] = &f.motor;
    f.project.host[&other] = &f.motor;
    f.motor.AttachVariableSpeedDrives();
    EXPECT_EQ(a.boundHost, &f.motor);
    EXPECT_EQ(b.boundHost, &f.motor);
    EXPECT_EQ(b.driveIndex, 3);
}
