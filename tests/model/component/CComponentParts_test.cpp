#include "model/component/CComponent.h"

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
