#include "floorplan/CFloorPlanRoom.h"
#include "model/annotations/CAnnotationKinds.h"
#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

TEST_F(ProjectTest, RoomGetsOneDefaultLabelThatTurnsWithIt)
{
    CProject p;
    auto* room = new CFloorPlanRoom(&p);
    p.InsertFloorPlanRoomAt(0, room);
    p.AddDefaultRoomAnnotation(room);
    p.AddDefaultRoomAnnotation(room); // a second label of the same room is refused
    ASSERT_EQ(p.GetAnnotationCount(), 1);
    auto* label = dynamic_cast<CAnnotationFloorPlanObj*>(p.m_AnnotationArray[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->m_pFloorPlanObj, room);
    ASSERT_EQ(label->m_Fields.GetSize(), 2);
    EXPECT_EQ(label->m_Fields[0], 2);
    EXPECT_EQ(label->m_Fields[1], 14);

    // Mirrored about a frame to its right, the label moves with the room.
    label->SetPosition(CPointD(10, 0));
    p.RotateFlipFloorPlanAnnotations(room, 4, CRectD(0, 0, 100, 100));
    EXPECT_NE(label->GetPosition(), CPointD(10, 0));
    p.InvalidateFloorPlanAnnotations(room);
}
