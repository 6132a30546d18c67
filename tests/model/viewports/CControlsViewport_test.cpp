#include "model/viewports/CControlsViewport.h"

#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/draw/StandardCursor.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/CMyDC.h"
#include "platform/CRecordingDC.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A project of a few objects addressed by index.
class TestProject : public CProjectServices {
public:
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
    void SetModifiedFlag() override { ++modified; }
    void InvalidateObject(CProjectDispObj*) override { ++invalidations; }
    void RecordModify(CProjectDispObj* object) override { recorded.push_back(object); }

    std::vector<CProjectDispObj*> objects;
    std::vector<CProjectDispObj*> recorded;
    int modified = 0;
    int invalidations = 0;
};

class TestFile : public COrvaneFile, public CProjectFileContext {
public:
    explicit TestFile(CProjectServices* project) : m_project(project) {}
    CProjectServices* GetProjectServices() const override { return m_project; }

private:
    CProjectServices* m_project;
};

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

void Load(CProjectDispObj& obj, const std::vector<BYTE>& bytes, CProjectServices* project,
          WORD viewportVersion = 0)
{
    CMemFile mem(bytes.data(), UINT(bytes.size()));
    CArchive ar(&mem, CArchive::load);
    TestFile file(project);
    file.SetVersion(0x200, 4);
    file.SetVersion(1024, viewportVersion);
    file.SetVersion(1025, 0);
    file.SetVersion(1026, 0);
    obj.Serialize(ar, &file);
}

TEST(CControlsViewport, DestinationWithoutSourceKeepsItsSmallSize)
{
    CControlsViewportDestination destination(nullptr);
    destination.m_Position = CPointD(2, 3);
    EXPECT_EQ(destination.GetBounds(), CRectD(2, 3, 2.01, 3.01));
    destination.MoveTo(CPointD(4, 4));
    EXPECT_EQ(destination.m_ComponentArray.GetSize(), 0);
    EXPECT_EQ(destination.GetObjectType(), 1026);
    EXPECT_EQ(CControlsViewportSource(nullptr).GetObjectType(), 1025);
}

TEST(CControlsViewport, DestinationFollowsTheSourceTopLeftHandle)
{
    TestProject project;
    CControlsViewportSource source(&project, CPointD(0, 0));
    source.m_Rect = CRectD(0, 0, 4, 2);
    CControlsViewportDestination destination(&project, CPointD(10, 0), &source);
    source.SetDestination(&destination);
    EXPECT_EQ(destination.GetBounds(), CRectD(10, 0, 14, 2));

    source.MoveHandleTo(1, CPointD(1, 0));
    EXPECT_EQ(source.m_Rect, CRectD(1, 0, 4, 2));
    // The destination records its own undo item before it follows.
    ASSERT_EQ(project.recorded.size(), 1u);
    EXPECT_EQ(project.recorded[0], &destination);
    EXPECT_EQ(destination.m_Position, CPointD(11, 0));
    EXPECT_EQ(destination.GetBounds(), CRectD(11, 0, 14, 2));
    EXPECT_TRUE(source.IsOutOfDate());

    // Moving the whole source leaves the destination where it is.
    source.Offset(CSizeD(5, 5));
    EXPECT_EQ(destination.m_Position, CPointD(11, 0));
    EXPECT_EQ(source.m_Rect, CRectD(6, 5, 9, 7));
}

TEST(CControlsViewport, HandlesAndCursors)
{
    CControlsViewportSource source(nullptr, CPointD(0, 0));
    source.m_Rect = CRectD(0, 0, 4, 2);
    EXPECT_EQ(source.GetHandleCount(), 8);
    EXPECT_EQ(source.GetHandle(4), CPointD(4, 1));
    EXPECT_EQ(source.GetHandle(9), CPointD(0, 0));
    EXPECT_EQ(source.GetHandleCursor(3), GetStandardCursor(StandardCursor::SizeNESW));
    source.MoveHandleTo(9, CPointD(7, 7));
    EXPECT_EQ(source.m_Rect, CRectD(0, 0, 4, 2));

    CControlsViewportDestination destination(nullptr);
    EXPECT_EQ(destination.GetHandleCount(), 1);
    EXPECT_EQ(destination.GetHandleCursor(1), GetStandardCursor(StandardCursor::SizeAll));
    destination.MoveHandleTo(1, CPointD(3, 4));
    EXPECT_EQ(destination.GetHandle(1), CPointD(3, 4));
}

TEST(CControlsViewport, OnlyTheFrameIsSelectable)
{
    CControlsViewportSource source(nullptr, CPointD(0, 0));
    source.m_Rect = CRectD(0, 0, 10, 10);
    EXPECT_FALSE(source.Intersects(CRectD(4, 4, 5, 5)));      // inside the inner area
    EXPECT_TRUE(source.Intersects(CRectD(-0.2, 4, 0.2, 5)));  // across the frame
    EXPECT_TRUE(source.Intersects(CRectD(-0.04, 4, -0.03, 5))); // within the frame only
    EXPECT_FALSE(source.Intersects(CRectD(11, 4, 12, 5)));    // outside
    EXPECT_TRUE(source.Intersects(CRectD(-1, -1, 11, 11)));   // around it all
}

TEST(CControlsViewport, TransformsAndScaling)
{
    TestProject project;
    CControlsViewportSource source(&project, CPointD(0, 0));
    source.m_Rect = CRectD(0, 0, 4, 2);
    source.ApplyOrientation(1, CRectD(0, 0, 4, 2));
    EXPECT_EQ(source.m_Rect, CRectD(0, 0, 2, 4));
    EXPECT_EQ(project.modified, 1);
    source.ScaleBy(2, 3);
    EXPECT_EQ(source.m_Rect, CRectD(0, 0, 4, 12));

    CControlsViewportDestination destination(&project);
    destination.m_Position = CPointD(2, 1);
    destination.ApplyOrientation(4, CRectD(0, 0, 10, 4));
    EXPECT_EQ(destination.m_Position, CPointD(8, 1));
    destination.ScaleBy(0.5, 2);
    EXPECT_EQ(destination.m_Position, CPointD(4, 2));
}

TEST(CControlsViewport, CopiesAndCopyFrom)
{
    CControlsViewportSource source(nullptr, CPointD(0, 0));
    source.m_Rect = CRectD(0, 0, 4, 2);
    CControlsViewportDestination destination(nullptr, CPointD(5, 5), &source);
    source.SetDestination(&destination);

    std::unique_ptr<CControlsViewport> clone(source.Clone());
    auto* copy = static_cast<CControlsViewportSource*>(clone.get());
    EXPECT_EQ(copy->m_Rect, source.m_Rect);
    EXPECT_EQ(copy->GetDestination(), nullptr);
    EXPECT_TRUE(copy->IsOutOfDate());

    std::unique_ptr<CControlsViewport> destinationClone(destination.Clone());
    EXPECT_EQ(static_cast<CControlsViewportDestination*>(destinationClone.get())->GetSource(), &source);
    destinationClone.reset();
    EXPECT_EQ(source.GetDestination(), &destination); // the clone never owned the link

    EXPECT_EQ(source.CopyFrom(&destination), nullptr);
    CControlsViewportSource other(nullptr, CPointD(9, 9));
    EXPECT_EQ(source.CopyFrom(&other), &source);
    EXPECT_EQ(source.m_Rect, other.m_Rect);
}

TEST(CControlsViewport, DeletingOneOfThePairUnlinksTheOther)
{
    auto source = std::make_unique<CControlsViewportSource>(nullptr, CPointD(0, 0));
    CControlsViewportDestination destination(nullptr, CPointD(5, 5), source.get());
    source->SetDestination(&destination);
    source.reset();
    EXPECT_EQ(destination.GetSource(), nullptr);
    EXPECT_NEAR(destination.GetBounds().Width(), 0.001, 1e-12); // the last size it took
}

TEST(CControlsViewport, StoredBytesAndLinksOnLoad)
{
    TestProject project;
    CControlsViewportSource source(&project, CPointD(0, 0));
    source.m_Rect = CRectD(0, 0, 4, 2);
    CControlsViewportDestination destination(&project, CPointD(10, 1), &source);
    source.SetDestination(&destination);
    project.objects = {&source, &destination};

    const std::vector<BYTE> sourceBytes = Store(source);
    // The placed-object part (13 bytes), then the rectangle.
    ASSERT_EQ(sourceBytes.size(), 13u + 32u);
    const std::vector<BYTE> destinationBytes = Store(destination);
    // Placed-object part, position, source index 0, no copies.
    ASSERT_EQ(destinationBytes.size(), 13u + 16u + 4u + 4u + 4u);
    EXPECT_EQ(destinationBytes[29], 0);

    TestProject loaded;
    CControlsViewportSource source2(nullptr);
    CControlsViewportDestination destination2(nullptr);
    loaded.objects = {&source2, &destination2};
    Load(source2, sourceBytes, &loaded);
    Load(destination2, destinationBytes, &loaded);
    EXPECT_EQ(source2.m_Rect, CRectD(0, 0, 4, 2));
    EXPECT_TRUE(source2.IsOutOfDate());
    EXPECT_EQ(destination2.GetSource(), &source2);
    EXPECT_EQ(source2.GetDestination(), &destination2);
    EXPECT_EQ(destination2.m_Position, CPointD(10, 1));

    // A second destination naming the same source does not take it over.
    CControlsViewportDestination intruder(nullptr);
    Load(intruder, destinationBytes, &loaded);
    EXPECT_EQ(intruder.GetSource(), nullptr);
    EXPECT_EQ(source2.GetDestination(), &destination2);
}

TEST(CControlsViewport, LoadSkipsIndexesThatFindNothingOrTheWrongKind)
{
    TestProject project;
    CControlsViewportSource source(&project);
    CControlsViewportDestination other(&project);
    project.objects = {&source, &other};
    // Position, source index 1 (a destination), three component indexes
    // (-1, 0 a viewport, 99 nothing), one connector index 5.
    std::vector<BYTE> bytes = Store(other);
    bytes.resize(13 + 16);
    auto put = [&](LONG v) {
        const BYTE* b = reinterpret_cast<const BYTE*>(&v);
        bytes.insert(bytes.end(), b, b + 4);
    };
    put(1);
    put(3);
    put(-1);
    put(0);
    put(99);
    put(1);
    put(5);
    CControlsViewportDestination destination(nullptr);
    Load(destination, bytes, &project);
    EXPECT_EQ(destination.GetSource(), nullptr);
    EXPECT_EQ(destination.m_ComponentArray.GetSize(), 0);
    EXPECT_EQ(destination.m_ConnectorArray.GetSize(), 0);

    // A copy count beyond the data stops the load.
    bytes.resize(13 + 16 + 4);
    put(0x40000000);
    CControlsViewportDestination damaged(nullptr);
    EXPECT_THROW(Load(damaged, bytes, &project), CArchiveException);
}

TEST(CControlsViewport, UnreadableVersionNamesTheClass)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    CControlsViewportSource source(nullptr, CPointD(0, 0));
    const std::vector<BYTE> bytes = Store(source);
    CControlsViewportSource back(nullptr);
    try {
        Load(back, bytes, nullptr, 1);
        FAIL();
    } catch (const CUserException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("CControlsViewport (", 0), 0u) << e.what();
    }
}

TEST(CControlsViewport, GoldenDrawingAtTwoZooms)
{
    CControlsViewportSource source(nullptr, CPointD(0, 0));
    source.m_Rect = CRectD(1, 0.5, 2, 1);
    CControlsViewportDestination destination(nullptr, CPointD(3, 0.5), &source);
    source.SetDestination(&destination);
    // The source dashed in red, the destination solid in blue, one pixel wide.
    const char* goldens[] = {
        "LineTo 96,48 -> 192,48 pen=user geometric flat miter w0 #FF0000 dash=19,5\n"
        "LineTo 192,48 -> 192,96 pen=user geometric flat miter w0 #FF0000 dash=19,5\n"
        "LineTo 192,96 -> 96,96 pen=user geometric flat miter w0 #FF0000 dash=19,5\n"
        "LineTo 96,96 -> 96,48 pen=user geometric flat miter w0 #FF0000 dash=19,5\n"
        "LineTo 288,48 -> 384,48 pen=solid geometric flat miter w0 #0000FF\n"
        "LineTo 384,48 -> 384,96 pen=solid geometric flat miter w0 #0000FF\n"
        "LineTo 384,96 -> 288,96 pen=solid geometric flat miter w0 #0000FF\n"
        "LineTo 288,96 -> 288,48 pen=solid geometric flat miter w0 #0000FF\n",
        "LineTo 240,120 -> 480,120 pen=user geometric flat miter w0 #FF0000 dash=48,12\n"
        "LineTo 480,120 -> 480,240 pen=user geometric flat miter w0 #FF0000 dash=48,12\n"
        "LineTo 480,240 -> 240,240 pen=user geometric flat miter w0 #FF0000 dash=48,12\n"
        "LineTo 240,240 -> 240,120 pen=user geometric flat miter w0 #FF0000 dash=48,12\n"
        "LineTo 720,120 -> 960,120 pen=solid geometric flat miter w0 #0000FF\n"
        "LineTo 960,120 -> 960,240 pen=solid geometric flat miter w0 #0000FF\n"
        "LineTo 960,240 -> 720,240 pen=solid geometric flat miter w0 #0000FF\n"
        "LineTo 720,240 -> 720,120 pen=solid geometric flat miter w0 #0000FF\n",
    };
    const double zooms[] = {1.0, 2.5};
    for (int i = 0; i < 2; ++i) {
        CRecordingDC rec;
        CMyDC dc(&rec, zooms[i]);
        source.Draw(&dc);
        destination.Draw(&dc);
        EXPECT_EQ(rec.GetText(), goldens[i]) << zooms[i];
    }
    CControlsViewportSource empty(nullptr);
    CRecordingDC rec;
    CMyDC dc(&rec, 1.0);
    empty.Draw(&dc);
    EXPECT_EQ(rec.GetText(), "");
}

} // namespace
