#include "model/annotations/CAnnotationKinds.h"

#include "floorplan/CFloorPlanWall.h"
#include "model/annotations/CAnnotationLineWriter.h"
#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/CMyDC.h"
#include "platform/CRecordingDC.h"
#include "platform/Prompt.h"
#include "tests/floorplan/FloorPlanFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TestProject : public CProjectServices {
public:
    DWORD GetAnnotationDisplayFlags() const override { return displayFlags; }
    void SetModifiedFlag() override { ++modified; }
    int IndexOfObject(const CProjectDispObj* object) const override
    {
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i] == object)
                return int(i);
        return -1;
    }
    CProjectDispObj* ObjectAtIndex(int index) const override
    {
        return index >= 0 && size_t(index) < objects.size() ? objects[size_t(index)] : nullptr;
    }

    DWORD displayFlags = 0x3FF;
    int modified = 0;
    std::vector<CProjectDispObj*> objects;
};

class TestFile : public COrvaneFile, public CProjectFileContext {
public:
    explicit TestFile(CProjectServices* project) : m_project(project) {}
    CProjectServices* GetProjectServices() const override { return m_project; }

private:
    CProjectServices* m_project;
};

// A floor-plan object with fixed bounds and texts; a room when asked to be.
class FakeFloorPlanObj : public CProjectDispObj {
public:
    explicit FakeFloorPlanObj(CProjectServices* project, BOOL room) : CProjectDispObj(project), m_room(room) {}
    BOOL IsFloorPlanObject() override { return TRUE; }
    BOOL IsFloorPlanRoom() override { return m_room; }
    CString GetTypeName() override { return m_room ? "Room" : "Wall"; }
    CString GetIdentificationPrefix() override { return m_room ? "RM" : "WL"; }
    CRectD GetBounds() override { return bounds; }
    void AddLegacyAnnotationFields(CArray<WORD>& fields, BYTE legacyKind) override
    {
        fields.Add(2);
        if (legacyKind == 1)
            fields.Add(14);
    }
    void AddAnnotationField(WORD field, CAnnotationLineWriter& writer) override
    {
        writer.AddText(field == 2 ? "rm-1" : "12000 btu/h");
    }
    CRectD bounds = CRectD(10, 20, 110, 70);

private:
    BOOL m_room;
};

CMyArray<WORD> Fields(std::initializer_list<WORD> codes)
{
    CMyArray<WORD> fields;
    for (WORD c : codes)
        fields.Add(c);
    return fields;
}

std::vector<BYTE> Store(CProjectDispObj& obj)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        COrvaneFile file;
        obj.Serialize(ar, &file);
        ar.Close();
    }
    return mem.GetData();
}

void Load(CProjectDispObj& obj, const std::vector<BYTE>& bytes, CProjectServices* project, WORD version)
{
    CMemFile mem(bytes.data(), UINT(bytes.size()));
    CArchive ar(&mem, CArchive::load);
    TestFile file(project);
    file.SetVersion(CAnnotationFloorPlanObj::CLASS_ID, version);
    file.SetVersion(0x200, 4);
    file.SetVersion(0x220, 2);
    obj.Serialize(ar, &file);
}

std::string ItemText(CAnnotation& annotation, int item)
{
    std::string out;
    CAnnotationTextData* data = annotation.GetItems()[item];
    for (INT_PTR j = 0; j < data->m_lines.GetSize(); ++j)
        for (INT_PTR k = 0; k < data->m_lines[j]->m_segments.GetSize(); ++k)
            out += data->m_lines[j]->m_segments[k]->m_text.GetString();
    return out;
}

TEST(CAnnotationFloorPlanObj, RoomsFollowTheRoomDisplayBitsOtherObjectsShowAll)
{
    struct Case {
        BOOL room;
        DWORD flags;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {TRUE, 0x0C0, {"RM-1", "12000 BTU/H"}},
        {TRUE, 0x040, {"RM-1"}},
        {TRUE, 0x080, {"12000 BTU/H"}},
        {TRUE, 0x000, {}},
        {FALSE, 0x000, {"RM-1", "12000 BTU/H"}},
    };
    for (const Case& c : cases) {
        TestProject project;
        project.displayFlags = c.flags;
        FakeFloorPlanObj obj(&project, c.room);
        CAnnotationFloorPlanObj annotation(&project, CPointD(5, 5), 0, nullptr, &obj, Fields({2, 14}));
        ASSERT_EQ(annotation.GetItemCount(), int(c.texts.size())) << c.flags;
        for (size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(ItemText(annotation, int(i)), c.texts[i]);
        EXPECT_TRUE(annotation.UsesAlternateStyles());
    }
    EXPECT_EQ(CAnnotationFloorPlanObj().GetTextStyle(2), 9);
    EXPECT_EQ(CAnnotationFloorPlanObj().GetTextStyle(14), 10);
}

TEST(CAnnotationFloorPlanObj, AnchorsAtTheTopLeftOfTheObjectAndNamesIt)
{
    TestProject project;
    FakeFloorPlanObj obj(&project, TRUE);
    CAnnotationFloorPlanObj annotation(&project, CPointD(5, 5), 0, nullptr, &obj, Fields({614, 2}));
    EXPECT_EQ(annotation.GetAnchorPoint(), CPointD(10, 20));
    EXPECT_EQ(std::string(annotation.GetTypeName().GetString()), "Annotation, Room");
    EXPECT_EQ(std::string(annotation.GetTypeAbbreviation().GetString()), "ANN-RM");
    EXPECT_EQ(std::string(annotation.GetFullTypeName().GetString()), "Annotation, Room, Identification");

    // Anything but a floor-plan object leaves the annotation unattached.
    CProjectDispObj plain(&project);
    CAnnotationFloorPlanObj lone(&project, CPointD(5, 5), 0, nullptr, &plain, Fields({2}));
    EXPECT_EQ(lone.m_pFloorPlanObj, nullptr);
    EXPECT_EQ(lone.GetAnchorPoint(), CPointD(0, 0));
    EXPECT_EQ(lone.GetItemCount(), 0);
}

TEST(CAnnotationFloorPlanObj, CopyCompareAndCopyFrom)
{
    TestProject project;
    FakeFloorPlanObj obj(&project, FALSE);
    CAnnotationFloorPlanObj a(&project, CPointD(5, 5), 0, nullptr, &obj, Fields({2, 14}));
    CAnnotationFloorPlanObj b(a);
    EXPECT_FALSE(a != b);
    EXPECT_EQ(b.GetItemCount(), 2);
    b.SetFields(Fields({14, 2}));
    EXPECT_TRUE(a != b);
    EXPECT_EQ(b.CopyFrom(a), &b);
    EXPECT_FALSE(a != b);
    CAnnotationText text(&project);
    EXPECT_EQ(b.CopyFrom(text), nullptr);
}

TEST(CAnnotationFloorPlanObj, StoredFormAndOlderVersions)
{
    TestProject project;
    FakeFloorPlanObj other(&project, FALSE);
    FakeFloorPlanObj room(&project, TRUE);
    project.objects = {&other, &room};
    CAnnotationFloorPlanObj annotation(&project, CPointD(1, 2), 3, nullptr, &room, Fields({2, 300}));
    const std::vector<BYTE> bytes = Store(annotation);
    // After the common part: object index (int32), WORD count, WORD codes.
    const std::vector<BYTE> tail(bytes.end() - 10, bytes.end());
    EXPECT_EQ(tail, (std::vector<BYTE>{1, 0, 0, 0, 2, 0, 2, 0, 0x2C, 0x01}));

    CAnnotationFloorPlanObj back(nullptr);
    Load(back, bytes, &project, 2);
    EXPECT_EQ(back.m_pFloorPlanObj, &room);
    ASSERT_EQ(back.m_Fields.GetSize(), 2);
    EXPECT_EQ(back.m_Fields[1], 300);
    EXPECT_EQ(back.GetPosition(), CPointD(1, 2));

    std::vector<BYTE> v1(bytes.begin(), bytes.end() - 6);
    for (BYTE b : {BYTE(2), BYTE(2), BYTE(14)})
        v1.push_back(b);
    CAnnotationFloorPlanObj old(nullptr);
    Load(old, v1, &project, 1);
    ASSERT_EQ(old.m_Fields.GetSize(), 2);
    EXPECT_EQ(old.m_Fields[1], 14);

    // Version 0 stores a field group that the object expands.
    std::vector<BYTE> v0(bytes.begin(), bytes.end() - 6);
    v0.push_back(1);
    CAnnotationFloorPlanObj oldest(nullptr);
    Load(oldest, v0, &project, 0);
    ASSERT_EQ(oldest.m_Fields.GetSize(), 2);
    EXPECT_EQ(oldest.m_Fields[0], 2);
    EXPECT_EQ(oldest.m_Fields[1], 14);

    // An index naming something else leaves it unattached, without error.
    CProjectDispObj plain(&project);
    TestProject wrong;
    wrong.objects = {&other, &plain};
    CAnnotationFloorPlanObj lost(nullptr);
    Load(lost, bytes, &wrong, 2);
    EXPECT_EQ(lost.m_pFloorPlanObj, nullptr);
    EXPECT_EQ(lost.m_Fields.GetSize(), 2);

    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    CAnnotationFloorPlanObj newer(nullptr);
    try {
        Load(newer, bytes, &project, 3);
        FAIL();
    } catch (const CUserException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("CAnnotationFloorPlanObj (", 0), 0u) << e.what();
    }
}

TEST(CAnnotationFloorPlanObj, LoadRejectsAFieldCountBeyondTheStream)
{
    TestProject project;
    FakeFloorPlanObj room(&project, TRUE);
    project.objects = {&room};
    CAnnotationFloorPlanObj annotation(&project, CPointD(1, 2), 3, nullptr, &room, Fields({2}));
    std::vector<BYTE> bytes = Store(annotation);
    bytes[bytes.size() - 4] = 0xFF;
    bytes[bytes.size() - 3] = 0xFF;
    CAnnotationFloorPlanObj back(nullptr);
    EXPECT_ANY_THROW(Load(back, bytes, &project, 2));
}

TEST(CAnnotationFloorPlanObj, TurnsWithItsObject)
{
    TestProject project;
    FakeFloorPlanObj obj(&project, FALSE);
    obj.bounds = CRectD(0, 0, 40, 20);
    CAnnotationFloorPlanObj annotation(&project, CPointD(10, 5), 0, nullptr, &obj, Fields({2}));
    // Mirrored left to right about the object's own frame: the point at
    // (10, 5) of the sheet lands at (30, 5), the bounds stay where they are.
    CPointD expected(10, 5);
    ApplyOrientationOpToPoint(4, obj.bounds, expected);
    annotation.TransformWithObject(4, obj.bounds);
    CRectD turned = obj.bounds;
    ApplyOrientationOpToRect(4, obj.bounds, turned, TRUE);
    EXPECT_EQ(annotation.GetPosition(), CPointD(expected.x - turned.left, expected.y - turned.top));
    EXPECT_EQ(project.modified, 1);

    CAnnotationFloorPlanObj lone(&project);
    lone.SetPosition(CPointD(3, 4));
    lone.TransformWithObject(4, obj.bounds);
    EXPECT_EQ(lone.GetPosition(), CPointD(3, 4));
    EXPECT_EQ(project.modified, 1);
}

TEST(CAnnotationFloorPlanObj, DrawsItsFieldsUpperCased)
{
    TestProject project;
    FakeFloorPlanObj obj(&project, TRUE);
    CAnnotationFloorPlanObj annotation(&project, CPointD(0, 0), 0, nullptr, &obj, Fields({2, 14}));
    CRecordingDC target;
    CMyDC dc(&target, 1.0);
    annotation.Draw(&dc);
    // Centred on the room's top-left corner (10, 20) at 96 dots per unit.
    const std::vector<std::string> golden = {
        "TextOut 941,1904 \"RM-1\" font=\"Arial\" h-16 w400 color=#000000 bk=#FFFFFF opaque=941,1904,979,1920 "
        "clip=941,1904,979,1920 dx=9,10,10,9",
        "TextOut 907,1920 \"12000 BTU/H\" font=\"Arial\" h-16 w400 color=#000000 bk=#FFFFFF "
        "opaque=907,1920,1013,1936 clip=907,1920,1013,1936 dx=10,9,10,10,9,10,9,10,10,9,10",
    };
    EXPECT_EQ(target.GetLines(), golden);
}

TEST(CAnnotationFloorPlanObj, WritesTheFieldsOfARealWall)
{
    fptest::TestFloorPlan fp;
    CFloorPlanWall* wall = fp.Wall(0, 0, 120, 0);
    CAnnotationFloorPlanObj annotation(&fp, CPointD(0, 0), 0, nullptr, wall, Fields({2}));
    EXPECT_EQ(annotation.m_pFloorPlanObj, wall);
    EXPECT_EQ(std::string(annotation.GetTypeName().GetString()),
              "Annotation, " + std::string(wall->GetTypeName().GetString()));
    EXPECT_EQ(annotation.GetAnchorPoint(), CPointD(wall->GetBounds().left, wall->GetBounds().top));
}

} // namespace
