#include "model/annotations/CAnnotationKinds.h"

#include "model/annotations/CAnnotationPoint.h"
#include "model/component/CComponent.h"
#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/COrvaneFont.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class TestProject : public CProjectServices {
public:
    DWORD GetAnnotationDisplayFlags() const override { return displayFlags; }
    void WriteProjectAnnotationField(WORD code, CAnnotation* annotation) override
    {
        auto* item = new CAnnotationTextData;
        item->AddText(code == 0 ? "Plant room" : "Level 2", TextColour_Plain);
        annotation->AddItem(item);
    }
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
    std::vector<CProjectDispObj*> objects;
};

class TestFile : public COrvaneFile, public CProjectFileContext {
public:
    explicit TestFile(CProjectServices* project) : m_project(project) {}
    CProjectServices* GetProjectServices() const override { return m_project; }

private:
    CProjectServices* m_project;
};

// A component that answers with fixed texts and says whether it is major.
class TestComponent : public CComponent {
public:
    using CComponent::CComponent;
    BOOL IsMajorEquipment() override { return major; }
    CString GetTypeName() override { return "Pump"; }
    BOOL GetAnnotationFieldLine(WORD code, CString& text) override
    {
        text = code == 2 ? "p-1" : "100 gpm";
        return TRUE;
    }
    BOOL major = TRUE;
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

void Load(CProjectDispObj& obj, const std::vector<BYTE>& bytes, CProjectServices* project, WORD id, WORD version)
{
    CMemFile mem(bytes.data(), UINT(bytes.size()));
    CArchive ar(&mem, CArchive::load);
    TestFile file(project);
    file.SetVersion(id, version);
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

TEST(CAnnotationComponent, ShowsWhatTheProjectDisplayFlagsAllow)
{
    TestProject project;
    project.displayFlags = AnnotationShow_MajorIdentification;
    TestComponent pump(&project);
    CAnnotationComponent annotation(&project, CPointD(0.5, 0), 1, &pump, Fields({2, 3}));
    ASSERT_EQ(annotation.GetItemCount(), 1);
    EXPECT_EQ(ItemText(annotation, 0), "P-1"); // upper-cased
    EXPECT_EQ(annotation.GetItems()[0]->m_textStyle, 2);
    EXPECT_EQ(annotation.GetItems()[0]->m_fillClass, 1);

    pump.SetSymbolVariant(TRUE);
    annotation.RebuildText();
    EXPECT_EQ(annotation.GetItems()[0]->m_textStyle, 11);

    pump.major = FALSE;
    annotation.RebuildText();
    EXPECT_EQ(annotation.GetItemCount(), 0); // minor identification not shown
    project.displayFlags = AnnotationShow_MinorIdentification | AnnotationShow_MinorFields;
    annotation.RebuildText();
    ASSERT_EQ(annotation.GetItemCount(), 2);
    EXPECT_EQ(annotation.GetItems()[0]->m_textStyle, 13);
    EXPECT_EQ(annotation.GetItems()[1]->m_textStyle, 14);
    EXPECT_EQ(annotation.GetItems()[1]->m_fillClass, 0);
    EXPECT_EQ(annotation.GetAnchorPoint(), pump.GetPosition());
}

TEST(CAnnotationComponent, UnattachedShowsNothing)
{
    CAnnotationComponent annotation(nullptr, CPointD(0, 0), 0, nullptr, Fields({2}));
    EXPECT_EQ(annotation.GetItemCount(), 0);
    EXPECT_EQ(annotation.GetAnchorPoint(), CPointD(0, 0));
    EXPECT_EQ(annotation.GetFillColor(nullptr, 1), 0xFFFFFFu);
}

TEST(CAnnotationComponent, NamesAndTypeNames)
{
    TestComponent pump(nullptr);
    CAnnotationComponent annotation(nullptr, CPointD(0, 0), 0, &pump, Fields({614, 2}));
    EXPECT_EQ(std::string(annotation.GetTypeName()), "Annotation, Pump");
    EXPECT_EQ(std::string(annotation.GetFullTypeName()), "Annotation, Pump, Identification");
    CMyArray<WORD> projectFields = Fields({0, 1});
    CAnnotationProject project(nullptr, CPointD(0, 0), 0, nullptr, projectFields);
    EXPECT_EQ(std::string(project.GetFullTypeName()), "Annotation, Project, Name, Location");
    EXPECT_EQ(std::string(project.GetTypeAbbreviation()), "ANN-PROJ");
}

TEST(CAnnotationComponent, FillColourMarksAModelWithoutManufacturer)
{
    TestComponent pump(nullptr);
    CAnnotationComponent annotation(nullptr, CPointD(0, 0), 0, &pump, Fields({2}));
    EXPECT_EQ(annotation.GetFillColor(nullptr, 1), 0xFFFFFFu);
    pump.SetManufacturerText("Maker");
    pump.SetModelText("M-1");
    EXPECT_EQ(annotation.GetFillColor(nullptr, 1), 0xFFE0E0u);
    EXPECT_EQ(annotation.GetFillColor(nullptr, 0), 0xFFFFFFu);
}

TEST(CAnnotationComponent, StoredFormAndOlderVersions)
{
    TestProject project;
    TestComponent pump(&project);
    project.objects = {&pump};
    CAnnotationComponent annotation(&project, CPointD(1, 2), 3, &pump, Fields({2, 623}));
    const std::vector<BYTE> bytes = Store(annotation);
    CAnnotationComponent back(nullptr);
    Load(back, bytes, &project, 0x224, 2);
    EXPECT_EQ(back.m_pComponent, &pump);
    ASSERT_EQ(back.m_Fields.GetSize(), 2);
    EXPECT_EQ(back.m_Fields[1], 623);

    // Version 1: a BYTE count and BYTE codes; version 0: a field group.
    std::vector<BYTE> v1(bytes.begin(), bytes.end() - 6);
    for (BYTE b : {BYTE(2), BYTE(2), BYTE(70)})
        v1.push_back(b);
    CAnnotationComponent old(nullptr);
    Load(old, v1, &project, 0x224, 1);
    ASSERT_EQ(old.m_Fields.GetSize(), 2);
    EXPECT_EQ(old.m_Fields[1], 70);
    std::vector<BYTE> v0(bytes.begin(), bytes.end() - 6);
    v0.push_back(0);
    CAnnotationComponent oldest(nullptr);
    Load(oldest, v0, &project, 0x224, 0);
    ASSERT_EQ(oldest.m_Fields.GetSize(), 1);
    EXPECT_EQ(oldest.m_Fields[0], 2);

    // An index that finds no component leaves it unattached.
    TestProject empty;
    CAnnotationComponent lost(nullptr);
    Load(lost, bytes, &empty, 0x224, 2);
    EXPECT_EQ(lost.m_pComponent, nullptr);

    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    CAnnotationComponent newer(nullptr);
    try {
        Load(newer, bytes, &project, 0x224, 3);
        FAIL();
    } catch (const CUserException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("CAnnotationComponent (", 0), 0u) << e.what();
    }
}

TEST(CAnnotationComponent, MadeFromAnAnnotationPointOfTheSymbol)
{
    TestComponent pump(nullptr);
    CAnnotationPoint point(CPointD(1, 0.5), 1, Fields({2}));
    std::unique_ptr<CAnnotationComponent> annotation(
        CreateComponentAnnotation(nullptr, point, &pump, 4, 2.0, 3.0));
    ASSERT_NE(annotation, nullptr);
    EXPECT_EQ(annotation->GetPosition(), CPointD(-2, 1.5));
    EXPECT_EQ(annotation->GetAlignment(), 3);
    EXPECT_EQ(annotation->m_pComponent, &pump);
    EXPECT_EQ(annotation->GetItemCount(), 1);
    EXPECT_EQ(point.m_Position, CPointD(1, 0.5)); // the symbol's point stays

    const CAnnotationPoint empty(CPointD(1, 1), 0, CMyArray<WORD>());
    EXPECT_EQ(CreateComponentAnnotation(nullptr, empty, &pump, 0, 1, 1), nullptr);
}

TEST(CAnnotationProject, VersionZeroHoldsOneField)
{
    TestProject project;
    CAnnotationProject annotation(&project);
    const std::vector<BYTE> base = Store(annotation);
    struct Case {
        BYTE stored;
        WORD field;
    };
    for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{2, 0}}) {
        std::vector<BYTE> bytes(base.begin(), base.end() - 2);
        bytes.push_back(c.stored);
        CAnnotationProject back(&project);
        Load(back, bytes, &project, 0x222, 0);
        ASSERT_EQ(back.m_Fields.GetSize(), 1);
        EXPECT_EQ(back.m_Fields[0], c.field) << int(c.stored);
    }
}

TEST(CAnnotationProject, ProjectWritesItsFieldsInStyleOne)
{
    TestProject project;
    CAnnotationProject annotation(&project, CPointD(0, 0), 0, nullptr, Fields({0, 1}));
    ASSERT_EQ(annotation.GetItemCount(), 2);
    EXPECT_EQ(ItemText(annotation, 0), "PLANT ROOM");
    EXPECT_EQ(annotation.GetItems()[1]->m_textStyle, 1);
    project.displayFlags = 0;
    annotation.RebuildText();
    EXPECT_EQ(annotation.GetItemCount(), 0);
}

TEST(CAnnotationText, TextKeepsItsCaseAndHidesWithItsFlag)
{
    TestProject project;
    CAnnotationText text(&project, CPointD(0, 0), 0, nullptr, "Mixed Case\nTwo");
    ASSERT_EQ(text.GetItemCount(), 1);
    EXPECT_EQ(text.GetItems()[0]->m_lines.GetSize(), 2);
    EXPECT_EQ(ItemText(text, 0), "Mixed CaseTwo");
    EXPECT_EQ(text.GetItems()[0]->m_textStyle, 8);
    text.m_bFloorPlanStyle = TRUE;
    text.RebuildText();
    EXPECT_EQ(text.GetItems()[0]->m_textStyle, 17);

    project.displayFlags = 0;
    text.RebuildText();
    EXPECT_EQ(text.GetItemCount(), 0);
    EXPECT_EQ(text.GetExtent().cx, 0.0);
    EXPECT_EQ(text.GetExtent().cy, 0.0);

    CAnnotationText copy(text);
    EXPECT_EQ(copy.GetItemCount(), 0);
    EXPECT_FALSE(copy != text);
    copy.m_bFloorPlanStyle = FALSE;
    EXPECT_FALSE(copy != text); // the flag does not take part
}

TEST(CAnnotationText, StoredFormAndVersionZero)
{
    CAnnotationText text(nullptr, CPointD(0, 0), 0, nullptr, "Note");
    text.m_bFloorPlanStyle = TRUE;
    const std::vector<BYTE> bytes = Store(text);
    EXPECT_EQ(bytes.back(), 1);
    CAnnotationText back(nullptr);
    Load(back, bytes, nullptr, 0x223, 1);
    EXPECT_EQ(std::string(back.m_Text), "Note");
    EXPECT_TRUE(back.m_bFloorPlanStyle);
    CAnnotationText old(nullptr);
    Load(old, std::vector<BYTE>(bytes.begin(), bytes.end() - 1), nullptr, 0x223, 0);
    EXPECT_EQ(std::string(old.m_Text), "Note");
    EXPECT_FALSE(old.m_bFloorPlanStyle);
}

TEST(CAnnotationText, WrapsAtSpacesToAWidth)
{
    CAnnotationText text(nullptr);
    const COrvaneFont* font = text.GetFont(8);
    double width = 0;
    for (char c : std::string("ab cd"))
        width += font->GetCharWidth(char32_t(c));
    text.SetTextToWidth("ab cd ef", width);
    EXPECT_EQ(std::string(text.m_Text), "ab cd\r\nef");
    // A word wider than the width with no space before it stays whole.
    text.SetTextToWidth("abcdefghij", width);
    EXPECT_EQ(std::string(text.m_Text), "abcdefghij");
}

} // namespace
