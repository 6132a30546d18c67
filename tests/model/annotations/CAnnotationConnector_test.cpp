#include "model/annotations/CAnnotationConnector.h"

#include "model/connectors/CConnector.h"
#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class TestProject : public CProjectServices {
public:
    DWORD GetAnnotationDisplayFlags() const override { return displayFlags; }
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
    file.SetVersion(CAnnotationConnector::CLASS_ID, version);
    file.SetVersion(0x200, 4);
    file.SetVersion(0x220, 2);
    obj.Serialize(ar, &file);
}

void AppendDouble(std::vector<BYTE>& bytes, double v)
{
    BYTE raw[8];
    std::memcpy(raw, &v, 8);
    bytes.insert(bytes.end(), raw, raw + 8);
}

void AppendLong(std::vector<BYTE>& bytes, int v)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(BYTE((static_cast<unsigned>(v) >> (8 * i)) & 0xFF));
}

// (0,0) - (10,0) - (10,10)
void LShape(CConnector& c)
{
    c.GetPoints().Add(CPointD(0, 0));
    c.GetPoints().Add(CPointD(10, 0));
    c.GetPoints().Add(CPointD(10, 10));
}

TEST(CAnnotationConnector, AttachesToTheNearestSegmentAndSlidesAlongIt)
{
    TestProject project;
    CConnector c(&project);
    LShape(c);
    // The label's handle point is (4, 1) while it has no segment yet.
    CAnnotationConnector label(&project, CPointD(4, 1), Align_Centre, nullptr, &c, Fields({2}));
    label.UpdateAnchor();
    EXPECT_EQ(label.m_nSegmentStart, 0);
    EXPECT_EQ(label.GetPosition(), CPointD(0, 1));
    EXPECT_DOUBLE_EQ(label.m_dFractionX, 0.4);
    EXPECT_DOUBLE_EQ(label.m_dFractionY, 0.0);
    // The first segment stretched, same point count: the label follows.
    c.GetPoints()[1] = CPointD(20, 0);
    c.GetPoints()[2] = CPointD(20, 10);
    EXPECT_EQ(label.GetAnchorPoint(), CPointD(8, 0));
    // A point added: the label re-attaches on the next query.
    c.GetPoints().Add(CPointD(30, 10));
    label.GetAnchorPoint();
    EXPECT_EQ(label.m_nPointCount, 4);
}

TEST(CAnnotationConnector, EqualDistancesAttachToTheEarlierSegment)
{
    TestProject project;
    CConnector c(&project);
    LShape(c);
    // (11, -1) is 1 from segment 0's end and 1 from segment 1's start.
    CAnnotationConnector label(&project, CPointD(11, -1), Align_Centre, nullptr, &c, Fields({2}));
    label.UpdateAnchor();
    EXPECT_EQ(label.m_nSegmentStart, 0);
}

TEST(CAnnotationConnector, WildFractionSitsHalfWay)
{
    CAnnotationConnector label(nullptr);
    label.m_SegmentStart = CPointD(0, 0);
    label.m_SegmentEnd = CPointD(10, 4);
    label.m_dFractionX = 25.0;
    label.m_dFractionY = 0.25;
    EXPECT_EQ(label.GetAnchorPoint(), CPointD(5, 1));
}

TEST(CAnnotationConnector, SteepSegments)
{
    struct Case {
        CPointD a, b;
        bool steep;
    };
    const Case cases[] = {
        {{0, 0}, {1, 4}, true},
        {{0, 0}, {1, 3}, false},
        {{0, 0}, {0, 0.0005}, false},  // a point, not a segment
        {{0, 0}, {0, 1}, true},
    };
    for (const Case& k : cases) {
        CAnnotationConnector label(nullptr);
        label.m_SegmentStart = k.a;
        label.m_SegmentEnd = k.b;
        EXPECT_EQ(label.IsSegmentSteep() != 0, k.steep) << k.b.x << "," << k.b.y;
    }
}

TEST(CAnnotationConnector, KeepsOnlyFieldsTheConnectorShowsAndTheProjectDisplays)
{
    TestProject project;
    CConnector c(&project);
    LShape(c);
    CAnnotationConnector label(&project, CPointD(1, 1), Align_Centre, nullptr, &c, Fields({614, 2, 9999}));
    ASSERT_EQ(label.m_Fields.GetSize(), 1);
    EXPECT_EQ(label.m_Fields[0], 2);
    EXPECT_EQ(label.GetItemCount(), 1);
    project.displayFlags = 0x3FF & ~0x004u;
    label.RebuildText();
    EXPECT_EQ(label.GetItemCount(), 0);
    // The reference fields belong to a line shown as a reference.
    c.m_bShowAsReference = 1;
    label.SetFields(Fields({614, 615}));
    EXPECT_EQ(label.m_Fields.GetSize(), 2);
}

TEST(CAnnotationConnector, StoredFormAndOlderVersions)
{
    TestProject project;
    CConnector c(&project);
    LShape(c);
    project.objects = {&c};
    CAnnotationConnector label(&project, CPointD(4, 1), Align_Centre, nullptr, &c, Fields({2}));
    label.UpdateAnchor();
    const std::vector<BYTE> bytes = Store(label);
    // After the common part: index, WORD count, WORD codes, two points, two fractions.
    const size_t own = 4 + 2 + 2 + 6 * 8;
    ASSERT_GT(bytes.size(), own);
    const std::vector<BYTE> common(bytes.begin(), bytes.end() - own);

    CAnnotationConnector back(nullptr);
    Load(back, bytes, &project, 3);
    EXPECT_EQ(back.m_pConnector, &c);
    EXPECT_FALSE(back != label);
    EXPECT_EQ(back.m_nPointCount, 0);  // re-attaches on the first anchor query
    EXPECT_EQ(back.GetAnchorPoint(), CPointD(4, 0));

    auto tail = [&](int version) {
        std::vector<BYTE> v = common;
        AppendLong(v, 0);
        if (version == 2) {
            v.push_back(1);
            v.push_back(2);
        } else {
            v.push_back(0);  // a field group the connector expands
        }
        if (version == 0) {
            for (int h : {0, 0, 1000, 0})
                AppendLong(v, h);
        } else {
            for (double d : {0.0, 0.0, 10.0, 0.0})
                AppendDouble(v, d);
        }
        AppendDouble(v, 0.4);
        AppendDouble(v, 0.0);
        return v;
    };
    for (int version = 0; version <= 2; ++version) {
        CAnnotationConnector old(nullptr);
        Load(old, tail(version), &project, WORD(version));
        ASSERT_EQ(old.m_Fields.GetSize(), 1) << version;
        EXPECT_EQ(old.m_Fields[0], 2);
        EXPECT_EQ(old.m_SegmentEnd, CPointD(10, 0)) << version;
        EXPECT_DOUBLE_EQ(old.m_dFractionX, 0.4);
    }

    // An index naming something else leaves the label unattached.
    CProjectDispObj plain(&project);
    TestProject wrong;
    wrong.objects = {&plain};
    CAnnotationConnector lost(nullptr);
    Load(lost, bytes, &wrong, 3);
    EXPECT_EQ(lost.m_pConnector, nullptr);

    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    CAnnotationConnector newer(nullptr);
    try {
        Load(newer, bytes, &project, 4);
        FAIL();
    } catch (const CUserException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("CAnnotationConnector (", 0), 0u) << e.what();
    }
}

TEST(CAnnotationConnector, LoadRejectsAFieldCountBeyondTheStream)
{
    TestProject project;
    CConnector c(&project);
    LShape(c);
    project.objects = {&c};
    CAnnotationConnector label(&project, CPointD(4, 1), Align_Centre, nullptr, &c, Fields({2}));
    std::vector<BYTE> bytes = Store(label);
    const size_t count = bytes.size() - (2 + 2 + 6 * 8);
    bytes[count] = 0xFF;
    bytes[count + 1] = 0xFF;
    CAnnotationConnector back(nullptr);
    EXPECT_ANY_THROW(Load(back, bytes, &project, 3));
}

TEST(CAnnotationConnector, NamesAfterItsConnector)
{
    CConnector c;
    CAnnotationConnector label(nullptr, CPointD(), Align_Centre, nullptr, &c, Fields({2}));
    EXPECT_EQ(label.GetTypeName(), "Annotation, " + c.GetTypeName());
    EXPECT_EQ(label.GetTypeAbbreviation(), "ANN-" + c.GetIdentificationPrefix());
    EXPECT_EQ(label.GetTextStyle(2), 6);
    EXPECT_EQ(label.GetTextStyle(3), 7);
}

}  // namespace
