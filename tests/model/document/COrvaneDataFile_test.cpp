#include "model/document/COrvaneDataFile.h"

#include "model/document/COrvaneSystemHydronicFile.h"
#include "platform/CException.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace testsupport;

CComponentMaster* MakeMaster(WORD shapeId, double x = 0.5)
{
    auto* m = new CComponentMaster(shapeId);
    CMyArray<WORD> fields;
    fields.Add(2);
    m->m_AnnotationPointArray.Add(new CAnnotationPoint(CPointD(x, 0.25), 0, fields));
    return m;
}

Bytes Write(COrvaneFile& file)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        file.Serialize(ar);
        ar.Close();
    }
    return mem.GetData();
}

// Reads bytes; the exception of a refused file propagates.
void Read(COrvaneFile& file, const Bytes& bytes, const CString& name = CString())
{
    CMemFile mem(bytes);
    if (!name.IsEmpty())
        mem.SetFilePath(name);
    CArchive ar(&mem, CArchive::load);
    file.Serialize(ar);
}

// A data file in any format with the entries as given (shape ids stored as
// they are, relative to base 0).
Bytes WriteEntries(WORD format, const std::vector<std::pair<WORD, CComponentMaster*>>& entries)
{
    // The classes the masters register, gathered by a first pass.
    COrvaneFile gather;
    {
        CMemFile scratch;
        CArchive ar(&scratch, CArchive::store);
        for (const auto& [code, master] : entries)
            if (master)
                master->Serialize(ar, &gather);
        ar.Close();
    }
    COrvaneFile file;
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        ar << COrvaneDataFile::kMagic << COrvaneDataFile::kFileKind << format;
        if (format == 0) {
            for (const CObjectVersion& e : gather.GetVersionTable())
                file.SetVersion(e.m_wClassId, e.m_wVersion);
            file.SerializeVersionTableInline(ar);
        } else if (format == 1) {
            file.BeginVersionTable32(ar);
        } else {
            file.BeginVersionTable(ar);
        }
        ar << static_cast<DWORD>(entries.size());
        for (const auto& [code, master] : entries) {
            ar << code;
            if (master)
                master->Serialize(ar, &file);
        }
        if (format == 1)
            file.EndVersionTable32(ar);
        else if (format >= 2)
            file.EndVersionTable(ar);
        ar.Close();
    }
    for (const auto& e : entries)
        delete e.second;
    return mem.GetData();
}

TEST(COrvaneDataFile, WritesFormatThreeAndReadsEverySlotBack)
{
    COrvaneDataFile source("", 0, COrvaneDataFile::kShapeIdCount);
    EXPECT_TRUE(source.SetComponentMaster(MakeMaster(0)));
    EXPECT_TRUE(source.SetComponentMaster(MakeMaster(8817, 0.75)));
    EXPECT_FALSE(source.SetComponentMaster(MakeMaster(8818)));
    EXPECT_FALSE(source.SetComponentMaster(MakeMaster(0)));  // taken
    const Bytes bytes = Write(source);
    const Bytes header = {0x41, 0x4C, 0x4E, 0x00, 0x02, 0x00, 0x03, 0x00};
    ASSERT_GT(bytes.size(), 20u);
    EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin()));
    // The entry count follows the 64-bit table offset: one entry per slot.
    EXPECT_EQ(bytes[16] | bytes[17] << 8, 8818);

    COrvaneDataFile loaded("");
    Read(loaded, bytes);
    ASSERT_NE(loaded.GetComponentMaster(0), nullptr);
    ASSERT_NE(loaded.GetComponentMaster(8817), nullptr);
    EXPECT_EQ(loaded.GetComponentMaster(8817)->m_AnnotationPointArray[0]->m_Position.x, 0.75);
    EXPECT_EQ(loaded.GetComponentMaster(8818), nullptr);
    EXPECT_EQ(loaded.GetComponentMaster(17), nullptr);
}

TEST(COrvaneDataFile, SlotsKeepTheFirstAndDropIdsOutsideTheRange)
{
    PromptGuard prompts;
    const Bytes bytes = WriteEntries(3, {{16, MakeMaster(8817, 1.0)},
                                         {16, MakeMaster(8818)},
                                         {0, nullptr},
                                         {16, MakeMaster(40, 2.0)},
                                         {16, MakeMaster(40, 3.0)},
                                         {16, MakeMaster(0xFFFF)},
                                         {16, new CComponentMaster(41)}});  // empty: dropped
    COrvaneDataFile file("");
    Read(file, bytes);
    ASSERT_NE(file.GetComponentMaster(8817), nullptr);
    EXPECT_EQ(file.GetComponentMaster(8818), nullptr);
    ASSERT_NE(file.GetComponentMaster(40), nullptr);
    EXPECT_EQ(file.GetComponentMaster(40)->m_AnnotationPointArray[0]->m_Position.x, 2.0);
    EXPECT_EQ(file.GetComponentMaster(41), nullptr);
    EXPECT_TRUE(prompts.prompt.Records().empty());

    // With a base, stored ids are relative and an id below the base wraps.
    COrvaneDataFile based("", 100, 10);
    Read(based, WriteEntries(3, {{16, MakeMaster(9)}, {16, MakeMaster(10)}}));
    EXPECT_NE(based.GetComponentMaster(109), nullptr);
    EXPECT_EQ(based.GetComponentMaster(110), nullptr);
    EXPECT_EQ(based.GetComponentMaster(9), nullptr);
}

TEST(COrvaneDataFile, OlderFormatsConvertTheirAnnotationPoints)
{
    // Without a prototype for the shape id no field survives the conversion,
    // so a master that held only annotation points is left empty and dropped.
    for (WORD format : {0, 1, 2}) {
        COrvaneDataFile file("");
        Read(file, WriteEntries(format, {{16, MakeMaster(3)}}));
        EXPECT_EQ(file.GetComponentMaster(3), nullptr) << format;
    }
    COrvaneDataFile current("");
    Read(current, WriteEntries(3, {{16, MakeMaster(3)}}));
    EXPECT_NE(current.GetComponentMaster(3), nullptr);
}

TEST(COrvaneDataFile, RefusesForeignFilesWithTheirMessages)
{
    struct Case {
        Bytes bytes;
        const char* message;
    };
    const Case cases[] = {
        {ByteBuilder().dw(0x12345678).w(2).w(3), "Invalid Orvane data file"},
        {ByteBuilder().dw(0x004E4C41).w(1).w(5), "Invalid Orvane data file type"},
        {ByteBuilder().dw(0x004E4C41).w(3).w(0), "Invalid Orvane data file type"},
    };
    for (const Case& c : cases) {
        PromptGuard prompts;
        COrvaneDataFile file("");
        EXPECT_THROW(Read(file, c.bytes), CUserException);
        ASSERT_EQ(prompts.prompt.Records().size(), 1u);
        EXPECT_EQ(prompts.prompt.Records()[0].text, c.message);
    }
    PromptGuard prompts;
    COrvaneDataFile file("");
    EXPECT_THROW(Read(file, ByteBuilder().dw(0x004E4C41).w(2).w(4), "/data/Orvane.ord"), CUserException);
    ASSERT_EQ(prompts.prompt.Records().size(), 1u);
    EXPECT_TRUE(prompts.prompt.Records()[0].text.Find("The above file cannot be opened") >= 0);
    COrvaneDataFile unknown("");
    EXPECT_THROW(Read(unknown, WriteEntries(3, {{16, MakeMaster(1)}, {17, nullptr}})), CUserException);
}

TEST(COrvaneDataFile, LoadReportsAMissingFileAndEmptiesAllSlotsOnFailure)
{
    PromptGuard prompts;
    COrvaneDataFile missing("/no/such/Orvane.ord");
    EXPECT_FALSE(missing.Load());
    ASSERT_EQ(prompts.prompt.Records().size(), 1u);
    EXPECT_EQ(prompts.prompt.Records()[0].text, "Unable to open /no/such/Orvane.ord");

    const auto path = std::filesystem::temp_directory_path() / "orvane_data_file_test.ord";
    Bytes good = WriteEntries(3, {{16, MakeMaster(5)}, {16, MakeMaster(6)}});
    auto writeFile = [&](const Bytes& b) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
    };
    writeFile(good);
    COrvaneDataFile file(path.string().c_str());
    EXPECT_TRUE(file.Load());
    EXPECT_NE(file.GetComponentMaster(6), nullptr);

    // The table is at the end: a cut file fails and keeps nothing it read.
    writeFile(Bytes(good.begin(), good.end() - 5));
    COrvaneDataFile cut(path.string().c_str());
    EXPECT_FALSE(cut.Load());
    EXPECT_EQ(cut.GetComponentMaster(5), nullptr);
    std::filesystem::remove(path);
}

// Every prefix and single-byte change of a valid file is either read or
// refused with the file's own errors; nothing else escapes.
template <class MAKE>
void FeedDamagedCopies(const Bytes& good, MAKE&& make)
{
    PromptGuard prompts;
    auto tryRead = [&](const Bytes& bytes) {
        auto file = make();
        try {
            Read(*file, bytes);
        } catch (const CException&) {
        }
    };
    for (size_t cut = 0; cut < good.size(); ++cut)
        tryRead(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut)));
    for (size_t i = 0; i < good.size(); ++i)
        for (BYTE flip : {0x01, 0x80, 0xFF}) {
            Bytes bad = good;
            bad[i] ^= flip;
            tryRead(bad);
        }
}

TEST(COrvaneDataFile, DamagedFilesAreRefusedSafely)
{
    for (WORD format : {0, 1, 3})
        FeedDamagedCopies(WriteEntries(format, {{16, MakeMaster(2)}, {0, nullptr}, {16, MakeMaster(3)}}),
                          [] { return std::make_unique<COrvaneDataFile>("", 0, 8); });
}

// A wizard record as the hydronic-system description stores itself.
struct TestSystem {
    double supply = 180.0;
    CString name = "HW";
    void Serialize(CArchive& ar, COrvaneFile* file)
    {
        if (ar.IsStoring()) {
            file->SetVersion(0x4321, 0);
            ar << supply << name;
        } else {
            ReadClassVersion(ar, file, 0x4321, 0, "TestSystem");
            ar >> supply >> name;
        }
    }
};

TEST(COrvaneSystemHydronicFile, StoresTheRecordBehindItsHeader)
{
    TestSystem system;
    system.supply = 140.0;
    COrvaneSystemHydronicFile writer(&system);
    const Bytes bytes = Write(writer);
    const Bytes header = {0x41, 0x4C, 0x4E, 0x00, 0x03, 0x00, 0x00, 0x00};
    EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin()));

    TestSystem loaded;
    COrvaneSystemHydronicFile reader(&loaded);
    Read(reader, bytes);
    EXPECT_EQ(loaded.supply, 140.0);
    EXPECT_EQ(loaded.name, "HW");

    COrvaneSystemHydronicFile none(static_cast<TestSystem*>(nullptr));
    Read(none, Write(none));
}

TEST(COrvaneSystemHydronicFile, RefusesOtherFileKinds)
{
    TestSystem system;
    COrvaneDataFile data("", 0, 2);
    struct Case {
        Bytes bytes;
        const char* message;
    };
    const Case cases[] = {
        {Write(data), "Invalid Orvane hydronic system file type"},
        {ByteBuilder().dw(0x004E4C41).w(1).w(5), "Invalid Orvane hydronic system file type"},
        {ByteBuilder().dw(0x4E4C41FF).w(3).w(0), "Invalid Orvane hydronic system file"},
    };
    for (const Case& c : cases) {
        PromptGuard prompts;
        COrvaneSystemHydronicFile file(&system);
        EXPECT_THROW(Read(file, c.bytes), CUserException);
        ASSERT_EQ(prompts.prompt.Records().size(), 1u);
        EXPECT_EQ(prompts.prompt.Records()[0].text, c.message);
    }
    PromptGuard prompts;
    COrvaneSystemHydronicFile file(&system);
    EXPECT_THROW(Read(file, ByteBuilder().dw(0x004E4C41).w(3).w(1)), CUserException);

    COrvaneSystemHydronicFile writer(&system);
    FeedDamagedCopies(Write(writer), [&] { return std::make_unique<COrvaneSystemHydronicFile>(&system); });
}

TEST(COrvaneSystemHydronicFile, EnsureExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/home/jo/Loop.orwsh", "/home/jo/Loop.orwsh"},
        {"/home/jo/Loop.ORWSH", "/home/jo/Loop.ORWSH"},
        {"/home/jo/Loop", "/home/jo/Loop.orwsh"},
        {"/home/jo/Loop.orws", "/home/jo/Loop.orws.orwsh"},
        {".OrWsH", ".OrWsH"},
        {"orwsh", "orwsh.orwsh"},
        {"", ".orwsh"},
    };
    for (const auto& [in, out] : cases) {
        CString path(in);
        EnsureHydronicSystemExtension(path);
        EXPECT_EQ(path, out) << in;
    }
}

}  // namespace
