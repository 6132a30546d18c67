#include "model/values/CRelatedDocument.h"

#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/equipment/CEquipment.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"
#include "tests/platform/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Equipment pointers are only compared, never followed.
CEquipment* FakeEquipment(int i)
{
    static int slots[8];
    return reinterpret_cast<CEquipment*>(&slots[i]);
}

CRelatedDocument PumpSubmittal(const CString& root)
{
    CRelatedDocument d;
    d.SetKind(CRelatedDocument::kKindSubmittal);
    d.SetEquipmentType("Pump");
    d.SetManufacturer("Kavo");
    d.SetFileName("curve.pdf");
    d.SetLocalRootAndUpdate(root);
    return d;
}

} // namespace

TEST(CRelatedDocument, KindsAndNames)
{
    CRelatedDocument d;
    EXPECT_EQ(d.GetKind(), CRelatedDocument::kKindNotSet);
    EXPECT_TRUE(CRelatedDocument::GetKindName(d.GetKind(), false).IsEmpty());
    d.SetKind(13);
    EXPECT_EQ(d.GetKind(), 0);
    d.SetKind(0);
    EXPECT_EQ(CRelatedDocument::GetKindName(d.GetKind(), true), CString("Unknown"));
    d.SetKind(12);
    EXPECT_EQ(d.GetKind(), 12);
    EXPECT_EQ(CRelatedDocument::GetKindName(3, true), CString("CAD, 2D"));
    EXPECT_EQ(CRelatedDocument::GetKindName(7, false), CString("Manual"));
    EXPECT_EQ(CRelatedDocument::GetKindName(7, true),
              CString("Manual (Instruction, Installation, O & M, Warranty, Certification, etc.)"));
    EXPECT_TRUE(CRelatedDocument::GetKindName(-1, true).IsEmpty());
    EXPECT_TRUE(d.IsDownloadSelected());
}

TEST(CRelatedDocument, LocalFolders)
{
    const CRelatedDocument d = PumpSubmittal("/home/me/Docs/");
    EXPECT_EQ(d.GetLocalKindFolder(), CString("/home/me/Docs/Submittal/"));
    EXPECT_EQ(d.GetRelativeFolder(), CString("Pump/Kavo/"));
    EXPECT_EQ(d.GetLocalFolder(), CString("/home/me/Docs/Submittal/Pump/Kavo/"));
    EXPECT_EQ(d.GetLocalFilePath(), CString("/home/me/Docs/Submittal/Pump/Kavo/curve.pdf"));
    EXPECT_EQ(d.GetRelativeFilePath(), CString("Pump/Kavo/curve.pdf"));

    // A root typed the Windows way, with or without its last separator.
    EXPECT_EQ(PumpSubmittal("C:\\Docs\\").GetLocalFolder(), CString("C:/Docs/Submittal/Pump/Kavo/"));
    EXPECT_EQ(PumpSubmittal("/srv/docs").GetLocalFolder(), CString("/srv/docs/Submittal/Pump/Kavo/"));

    CRelatedDocument e = PumpSubmittal("/docs/");
    e.SetManufacturer("");
    e.UpdateLocalFolders();
    EXPECT_TRUE(e.GetLocalKindFolder().IsEmpty());
    EXPECT_TRUE(e.GetRelativeFolder().IsEmpty());
    EXPECT_TRUE(e.GetLocalFolder().IsEmpty());
}

TEST(CRelatedDocument, ServerNamesNeverLeaveTheDocumentsFolder)
{
    struct Case {
        const char *type, *maker, *file;
    };
    const Case cases[] = {
        {"Pump", "..", "a.pdf"},
        {"..", "Kavo", "a.pdf"},
        {"Pump", "Kavo", "../../../etc/passwd"},
        {"Pump", "Kavo", "/etc/passwd"},
        {"Heat Pump, Air/Fluid-to-Fluid", "K\\..\\..", "..\\x"},
        {"Pump", "Kavo", ".."},
        {"Pump", "...", "a\nb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " | " + c.maker + " | " + c.file);
        CRelatedDocument d;
        d.SetKind(CRelatedDocument::kKindManual);
        d.SetEquipmentType(c.type);
        d.SetManufacturer(c.maker);
        d.SetFileName(c.file);
        d.SetLocalRootAndUpdate("/docs/");
        const std::string path = d.GetLocalFilePath().str();
        ASSERT_EQ(path.rfind("/docs/Manual/", 0), 0u);
        // Exactly three components below the kind folder, none of them "." or "..".
        const std::filesystem::path rel = std::filesystem::path(path).lexically_relative("/docs/Manual");
        int parts = 0;
        for (const auto& part : rel) {
            ++parts;
            EXPECT_NE(part, "..");
            EXPECT_NE(part, ".");
        }
        EXPECT_EQ(parts, 3);
        EXPECT_EQ(path.find('\n'), std::string::npos);
    }
    EXPECT_EQ(MakeSafePathComponent("a/b\\c"), CString("a_b_c"));
    EXPECT_EQ(MakeSafePathComponent(".."), CString("__"));
    EXPECT_EQ(MakeSafePathComponent("..foo"), CString("..foo"));
}

TEST(CRelatedDocument, SlashesAndAddresses)
{
    EXPECT_EQ(ReplaceSlashes("a/b/c", true), CString("a\\b\\c"));
    EXPECT_EQ(ReplaceSlashes("a\\b\\c", false), CString("a/b/c"));
    CRelatedDocument d;
    d.SetRemoteFolder("https://docs.example.com\\pumps\\");
    d.SetRemoteFile("curve.pdf");
    EXPECT_EQ(d.GetRemoteUrl(), CString("https://docs.example.com/pumps/curve.pdf"));
    EXPECT_EQ(d.GetDownloadInfo().remoteUrl, d.GetRemoteUrl());
}

TEST(CRelatedDocument, SizeText)
{
    CRelatedDocument d;
    EXPECT_EQ(d.GetSizeText(), CString("Unknown"));
    d.SetRemoteInformation(1, 0, false);
    EXPECT_EQ(d.GetSizeText(), CString("1 KB"));
    d.SetRemoteInformation(1536, 0, false);
    EXPECT_EQ(d.GetSizeText(), CString("2 KB"));
    d.SetRemoteInformation(2048, 0, false);
    EXPECT_EQ(d.GetSizeText(), CString("2 KB"));
    d.SetRemoteInformation(2000000000, 0, false);
    EXPECT_EQ(d.GetSizeText(), CString("1953125 KB"));
}

TEST(CRelatedDocument, EquipmentList)
{
    CRelatedDocument d;
    d.AddEquipment(FakeEquipment(0));
    d.AddEquipment(FakeEquipment(0));
    d.AddEquipment(FakeEquipment(1));
    EXPECT_EQ(d.GetEquipmentCount(), 2);
    EXPECT_TRUE(d.ContainsEquipment(FakeEquipment(1)));

    CRelatedDocument other;
    other.AddEquipment(FakeEquipment(1));
    other.AddEquipment(FakeEquipment(2));
    d.AddEquipmentFrom(other);
    EXPECT_EQ(d.GetEquipmentCount(), 3);

    CRelatedDocument copy = d;
    EXPECT_FALSE(copy != d);
    copy.RemoveEquipment(FakeEquipment(1));
    EXPECT_TRUE(copy != d);
    EXPECT_FALSE(copy.ContainsEquipment(FakeEquipment(1)));

    CMyPtrArray<CEquipment> list;
    list.Add(FakeEquipment(0));
    list.Add(FakeEquipment(2));
    d.RemoveEquipmentList(list);
    EXPECT_EQ(d.GetEquipmentCount(), 1);
    d.ClearEquipment();
    EXPECT_EQ(d.GetEquipmentCount(), 0);

    CRelatedDocument a, b;
    a.SetTitle("Curve");
    EXPECT_TRUE(a != b);
    b.SetTitle("Curve");
    b.SetRemoteFile("x.pdf"); // download fields are not compared
    EXPECT_FALSE(a != b);
}

TEST(CRelatedDocument, RemoteInformation)
{
    LoopbackHttpServer server({
        "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 1536\r\nConnection: close\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 10\r\nLast-Modified: Wed, 21 Oct 2015 07:28:00 GMT\r\n"
        "Connection: close\r\n\r\n0123456789",
    });
    CRelatedDocument d;
    d.SetRemoteFolder(server.Url("/files/").c_str());
    d.SetRemoteFile("a.pdf");

    d.QueryRemoteInformation();
    EXPECT_EQ(d.GetRemoteSize(), 0);
    EXPECT_FALSE(d.IsRemoteInformationValid());

    d.QueryRemoteInformation();
    EXPECT_EQ(d.GetRemoteSize(), 1536);
    EXPECT_FALSE(d.IsRemoteInformationValid()); // no date

    d.QueryRemoteInformation();
    EXPECT_EQ(d.GetRemoteSize(), 10);
    ASSERT_TRUE(d.IsRemoteInformationValid());
    std::tm tm{};
    tm.tm_year = 115;
    tm.tm_mon = 9;
    tm.tm_mday = 21;
    tm.tm_hour = 7;
    tm.tm_min = 28;
    tm.tm_isdst = -1;
    EXPECT_EQ(d.GetRemoteTime(), static_cast<LONGLONG>(std::mktime(&tm)));

    // An address that is not http or https is never asked.
    CRelatedDocument f;
    f.SetRemoteFolder("file:///etc/");
    f.SetRemoteFile("passwd");
    f.QueryRemoteInformation();
    EXPECT_FALSE(f.IsRemoteInformationValid());
    EXPECT_EQ(f.GetRemoteSize(), 0);
}

TEST(CRelatedDocument, DownloadSelectionFollowsTheLocalFile)
{
    const std::string root = ::testing::TempDir() + "orvane-related-docs/";
    std::filesystem::remove_all(root);
    CRelatedDocument d = PumpSubmittal(root.c_str());
    d.SetRemoteInformation(10, 1445412480, true);
    d.SetDownloadSelected(false);
    EXPECT_FALSE(d.IsFileAvailable());
    d.UpdateDownloadSelection();
    EXPECT_TRUE(d.IsDownloadSelected());

    std::filesystem::create_directories(d.GetLocalFolder().str());
    { std::ofstream(d.GetLocalFilePath().str()) << "pdf"; }
    EXPECT_TRUE(d.IsFileAvailable());
    utimbuf times{1445412480, 1445412480};
    ASSERT_EQ(::utime(d.GetLocalFilePath().GetString(), &times), 0);
    d.UpdateDownloadSelection();
    EXPECT_FALSE(d.IsDownloadSelected());
    d.SetRemoteInformation(10, 1445412481, true);
    d.UpdateDownloadSelection();
    EXPECT_TRUE(d.IsDownloadSelected());

    // The array answers for its documents and moves them all to a new root.
    CRelatedDocumentArray docs;
    docs.Add(new CRelatedDocument(PumpSubmittal("/nowhere/")));
    EXPECT_FALSE(docs.IsAnyFileAvailable());
    docs.Add(new CRelatedDocument(d));
    EXPECT_TRUE(docs.IsAnyFileAvailable());
    docs.SetLocalRootAndUpdate("/elsewhere");
    EXPECT_FALSE(docs.IsAnyFileAvailable());
    EXPECT_EQ(docs[1]->GetLocalFolder(), CString("/elsewhere/Submittal/Pump/Kavo/"));
    docs.DeleteAll();
    std::filesystem::remove_all(root);
}

TEST(CRelatedDocument, OldPreferredFormatRecord)
{
    CMemFile mem;
    COrvaneFile file;
    {
        CRelatedDocumentPreferredFormatOld old;
        old.m_Format1 = 3;
        old.m_Format2 = 7;
        CArchive ar(&mem, CArchive::store);
        old.Serialize(ar, &file);
        ar.Close();
    }
    EXPECT_EQ(mem.GetData(), (std::vector<BYTE>{3, 7}));
    mem.SeekToBegin();
    {
        CArchive ar(&mem, CArchive::load);
        CRelatedDocumentPreferredFormatOld back;
        back.Serialize(ar, &file);
        EXPECT_EQ(back.m_Format1, 3);
        EXPECT_EQ(back.m_Format2, 7);
    }

    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    COrvaneFile newer;
    newer.SetVersion(CRelatedDocumentPreferredFormatOld::kClassId, 1);
    mem.SeekToBegin();
    CArchive ar(&mem, CArchive::load);
    CRelatedDocumentPreferredFormatOld back;
    EXPECT_THROW(back.Serialize(ar, &newer), CUserException);
}

namespace {

class TestPump : public CEquipment {
public:
    explicit TestPump(const char* id) { SetIdentification(id); }
    CString GetTypeName() override { return "Pump"; }
};

// A project of a few objects, indexed by position.
class TestProject : public CProjectServices {
public:
    int IndexOfObject(const CProjectDispObj* object) const override
    {
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i] == object)
                return static_cast<int>(i);
        return -1;
    }
    CProjectDispObj* ObjectAtIndex(int index) const override
    {
        return index >= 0 && index < static_cast<int>(objects.size()) ? objects[index] : nullptr;
    }
    std::vector<CProjectDispObj*> objects;
};

class TestProjectFile : public COrvaneFile, public CProjectFileContext {
public:
    explicit TestProjectFile(CProjectServices* project) : m_project(project) {}
    CProjectServices* GetProjectServices() const override { return m_project; }

private:
    CProjectServices* m_project;
};

} // namespace

TEST(CRelatedDocument, MadeForEquipmentAndNamedByIt)
{
    TestPump p10("P-10"), p2("P-2"), p1("P-1");
    CMyPtrArray<CEquipment> list;
    list.Add(&p10);
    list.Add(&p2);
    list.Add(&p1);
    CRelatedDocument d(list);
    EXPECT_EQ(d.GetEquipmentType(), CString("Pump"));
    EXPECT_EQ(d.GetEquipmentCount(), 3);
    EXPECT_EQ(d.GetEquipmentNames(), CString("P-1, P-2, P-10"));
    EXPECT_EQ(d.GetEquipmentAt(0), &p1); // sorted in place

    EXPECT_TRUE(CRelatedDocument(CMyPtrArray<CEquipment>()).GetEquipmentType().IsEmpty());
}

TEST(CRelatedDocument, StoredRecord)
{
    TestPump p1("P-1"), p2("P-2");
    CProjectDispObj notEquipment;
    TestProject project;
    project.objects = {&notEquipment, &p1, &p2};

    CRelatedDocument d;
    d.AddEquipment(&p2);
    d.AddEquipment(&p1);
    d.SetKind(CRelatedDocument::kKindManual);
    d.SetTitle("IOM");
    d.SetFileName("iom.pdf");
    d.SetEquipmentType("Pump");
    d.SetManufacturer("Kavo");
    d.SetRemoteFile("not-stored.pdf");

    CMemFile mem;
    TestProjectFile file(&project);
    {
        CArchive ar(&mem, CArchive::store);
        d.Serialize(ar, &file);
        ar.Close();
    }
    const std::vector<BYTE>& b = mem.GetData();
    ASSERT_GE(b.size(), 13u);
    EXPECT_EQ((std::vector<BYTE>(b.begin(), b.begin() + 13)),
              (std::vector<BYTE>{2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 7}));
    EXPECT_EQ(file.GetVersion(CRelatedDocument::kClassId), 0);

    mem.SeekToBegin();
    CArchive in(&mem, CArchive::load);
    CRelatedDocument back;
    back.Serialize(in, &file);
    EXPECT_FALSE(back != d);
    EXPECT_TRUE(back.GetRemoteUrl().IsEmpty());

    // Indexes that resolve to nothing, or to something that is not equipment,
    // leave empty places.
    CMemFile odd(std::vector<BYTE>{3, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0, 0});
    CArchive oddIn(&odd, CArchive::load);
    CRelatedDocument partial;
    partial.Serialize(oddIn, &file);
    ASSERT_EQ(partial.GetEquipmentCount(), 3);
    EXPECT_EQ(partial.GetEquipmentAt(0), nullptr);
    EXPECT_EQ(partial.GetEquipmentAt(1), nullptr);
    EXPECT_EQ(partial.GetEquipmentAt(2), nullptr);
}

TEST(CRelatedDocument, LoadRejectsHugeCountsAndNewerVersions)
{
    TestProject project;
    TestProjectFile file(&project);
    file.SetVersion(CRelatedDocument::kClassId, 0);
    CMemFile huge(std::vector<BYTE>{0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0});
    CArchive in(&huge, CArchive::load);
    CRelatedDocument d;
    EXPECT_THROW(d.Serialize(in, &file), CArchiveException);

    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    COrvaneFile newer;
    newer.SetVersion(CRelatedDocument::kClassId, 1);
    CMemFile mem(std::vector<BYTE>{0, 0, 0, 0});
    CArchive ar(&mem, CArchive::load);
    EXPECT_THROW(d.Serialize(ar, &newer), CUserException);
}
