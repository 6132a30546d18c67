#include "model/values/CNote.h"

#include "model/document/Serialization.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

CNote LoadNote(WORD version, const Bytes& bytes, CProjectServices* project = nullptr,
               const CString& path = "/p/Projects/Plant.orp")
{
    TestFile file(project, path);
    file.SetVersionTable({{CNote::ClassId, version}});
    CNote note;
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { note.Serialize(ar, f); }), 0u);
    return note;
}

Bytes StoreNote(CNote& note, CProjectServices* project, const CString& path = "/p/Projects/Plant.orp")
{
    TestFile file(project, path);
    return Store(file, [&](CArchive& ar, COrvaneFile* f) { note.Serialize(ar, f); });
}

} // namespace

TEST(CNote, DefaultsAndLines)
{
    CNote note;
    EXPECT_EQ(note.GetObjectType(), 37);
    EXPECT_EQ(note.GetDocumentFlags(), 795u);
    EXPECT_FALSE(note.GetDocumentFlags() & (0x004 | 0x020 | 0x040 | 0x080));
    EXPECT_EQ(note.GetLineCount(), 1);
    note.SetText("one");
    EXPECT_EQ(note.GetLineCount(), 1);
    note.SetText("one\n");
    EXPECT_EQ(note.GetLineCount(), 2);
    note.SetText("a\r\nb\nc");
    EXPECT_EQ(note.GetLineCount(), 3);
}

TEST(CNote, ComparesFlagsTextAndLinkedFile)
{
    CNote a(CString("x"), 1);
    EXPECT_FALSE(a != CNote(a));
    CNote b(a);
    b.SetLinkedFile("/a.pdf");
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a != CNote(CString("X"), 1));
    EXPECT_TRUE(a != CNote(CString("x"), 3));
}

TEST(CNote, StoresVersion5)
{
    CNote note(CString("Check clearance"), 0x003);
    note.SetLinkedFile("/p/Projects/Docs/a.pdf");
    TestFile file;
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { note.Serialize(ar, f); });
    EXPECT_EQ(bytes, Bytes(ByteBuilder().dw(3).s("Check clearance").b(0).s("/p/Projects/Docs/a.pdf")));
    EXPECT_EQ(file.GetVersion(CNote::ClassId), 5);
}

TEST(CNote, LinkedFilesTravelRelativeToTheProjectFile)
{
    TestProject project;
    project.flags = ProjectFlag_RelativePaths;
    CNote note(CString("n"), 1);
    note.SetLinkedFile("/p/Projects/Docs/a.pdf");
    const Bytes bytes = StoreNote(note, &project);
    EXPECT_EQ(bytes, Bytes(ByteBuilder().dw(1).s("n").b(1).s("Docs/a.pdf")));

    // Read back beside a project file that moved.
    const CNote moved = LoadNote(5, bytes, &project, "/q/Moved/Plant.orp");
    EXPECT_EQ(moved.GetLinkedFile(), "/q/Moved/Docs/a.pdf");

    // With the option off, a stored relative path stays as read.
    TestProject plain;
    EXPECT_EQ(LoadNote(5, bytes, &plain).GetLinkedFile(), "Docs/a.pdf");
}

TEST(CNote, EmptyOrUnrelatablePathsAreStoredAsHeld)
{
    TestProject project;
    project.flags = ProjectFlag_RelativePaths;
    CNote empty(CString("n"), 1);
    EXPECT_EQ(StoreNote(empty, &project), Bytes(ByteBuilder().dw(1).s("n").b(0).s("")));

    CNote other(CString("n"), 1);
    other.SetLinkedFile("D:\\Elsewhere\\a.pdf");  // another drive: no relative form
    EXPECT_EQ(StoreNote(other, &project, "C:\\p\\Plant.orp"),
              Bytes(ByteBuilder().dw(1).s("n").b(0).s("D:\\Elsewhere\\a.pdf")));
}

TEST(CNote, DocumentFlagsMergeUnderTheKnownMask)
{
    TestProject project;
    project.knownMask = 0x00F;
    const CNote note = LoadNote(5, ByteBuilder().dw(0x000).s("t").b(0).s(""), &project);
    EXPECT_EQ(note.GetDocumentFlags(), 0x310u);  // 0x31B with the known low bits cleared
    const CNote dropped = LoadNote(5, ByteBuilder().dw(0x000).s("t").b(0).s(""), nullptr);
    EXPECT_EQ(dropped.GetDocumentFlags(), 795u);
}

TEST(CNote, OlderVersionsLoadIntoTheCurrentForm)
{
    TestProject project;
    project.flags = ProjectFlag_RelativePaths;
    struct Case {
        WORD version;
        Bytes bytes;
        DWORD lowBits;
        const char* text;
        const char* linked;
    };
    const Case cases[] = {
        {0, ByteBuilder().b(1).dw(0).s("t0"), 3, "t0", ""},
        {0, ByteBuilder().b(2).dw(0x8000000A).d(0).s("t0"), 2, "t0", ""},
        {1, ByteBuilder().b(1).s("t1"), 3, "t1", ""},
        {2, ByteBuilder().b(1).s("t2").s("Docs\\a.pdf"), 3, "t2", "/p/Projects/Docs/a.pdf"},
        {3, ByteBuilder().b(1).s("t3").s("Docs\\a.pdf"), 1, "t3", "/p/Projects/Docs/a.pdf"},
        {4, ByteBuilder().b(0).s("t4").b(0).s("C:\\Docs\\a.pdf"), 0, "t4", "C:/Docs/a.pdf"},
        {4, ByteBuilder().b(2).s("t4").b(1).s("a.pdf"), 2, "t4", "/p/Projects/a.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CNote note = LoadNote(c.version, c.bytes, &project);
        EXPECT_EQ(note.GetDocumentFlags() & 3, c.lowBits);
        EXPECT_EQ(note.GetDocumentFlags() & ~DWORD(3), 0x318u);
        EXPECT_EQ(note.GetText(), c.text);
        EXPECT_EQ(note.GetLinkedFile(), c.linked);
    }
}

TEST(CNote, LoadRejectsNewerVersions)
{
    PromptGuard guard;
    TestFile file;
    file.SetVersionTable({{CNote::ClassId, 6}});
    CNote note;
    EXPECT_THROW(Load(file, ByteBuilder().dw(0), [&](CArchive& ar, COrvaneFile* f) { note.Serialize(ar, f); }),
                 CUserException);
}
