#include "platform/AtomicFile.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("orvane-file-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Path(const char* name) const { return (m_dir / name).string(); }
    static std::string ReadAll(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteAll(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    size_t EntriesInFolder() const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }

    fs::path m_dir;
};

TEST_F(FileTest, DiskFileReadWriteSeek)
{
    const std::string path = Path("data.orp");
    {
        CFile f(path.c_str(), CFile::modeCreate | CFile::modeReadWrite);
        f.Write("hello world", 11);
        EXPECT_EQ(f.GetLength(), 11u);
        EXPECT_EQ(f.GetPosition(), 11u);
        f.Seek(6, CFile::begin);
        char buf[16] = {};
        EXPECT_EQ(f.Read(buf, sizeof buf), 5u);
        EXPECT_STREQ(buf, "world");
        EXPECT_EQ(f.Read(buf, 4), 0u);
        f.Seek(-5, CFile::end);
        f.Write("W", 1);
        EXPECT_EQ(f.GetFileName(), "data.orp");
        EXPECT_EQ(f.GetFileTitle(), "data");
        EXPECT_EQ(f.GetFilePath(), path.c_str());
        f.Close();
        EXPECT_FALSE(f.IsOpen());
    }
    EXPECT_EQ(ReadAll(path), "hello World");
    CFile f;
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate));
    EXPECT_EQ(f.GetLength(), 11u);
    f.SetLength(5);
    EXPECT_EQ(f.GetLength(), 5u);
}

TEST_F(FileTest, OpenFailuresAreTyped)
{
    CFile f;
    CFileException e;
    EXPECT_FALSE(f.Open(Path("missing").c_str(), CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(f.Open(Path("no/such/folder/x").c_str(), CFile::modeCreate | CFile::modeWrite, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(f.Open(m_dir.c_str(), CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    EXPECT_THROW(CFile(Path("missing").c_str(), CFile::modeRead), CFileException);
}

TEST_F(FileTest, SharedOpenLocksOutWriters)
{
    const std::string path = Path("locked.orp");
    WriteAll(path, "keep");
    CFile holder;
    ASSERT_TRUE(holder.Open(path.c_str(), CFile::modeReadWrite | CFile::shareDenyWrite));
    CFile other;
    CFileException e;
    EXPECT_FALSE(other.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &e));
    EXPECT_EQ(e.m_cause, CFileException::sharingViolation);
    EXPECT_EQ(ReadAll(path), "keep");  // the refused open did not truncate
    EXPECT_TRUE(other.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone));
    holder.Close();
    other.Close();
    EXPECT_TRUE(other.Open(path.c_str(), CFile::modeReadWrite | CFile::shareExclusive));
}

TEST_F(FileTest, ArchiveOverDiskFile)
{
    const std::string path = Path("archive.bin");
    {
        CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&f, CArchive::store);
        ar << DWORD{0x004E4C41} << CString("Orvane") << 2.5;
        ar.Close();
    }
    EXPECT_EQ(ReadAll(path).substr(0, 4), std::string("ALN\0", 4));
    CFile f(path.c_str(), CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    DWORD magic;
    CString name;
    double x;
    ar >> magic >> name >> x;
    EXPECT_EQ(ar.GetFileName(), path.c_str());
    EXPECT_EQ(name, "Orvane");
    EXPECT_EQ(x, 2.5);
    EXPECT_EQ(ar.GetRemaining(), 0u);
    EXPECT_THROW(ar >> x, CArchiveException);
}

TEST_F(FileTest, AtomicWriteReplacesWholeFile)
{
    const std::string path = Path("project.orp");
    WriteAll(path, "old contents");
    ::chmod(path.c_str(), 0640);
    WriteFileAtomically(path.c_str(), [](CFile& f) {
        CArchive ar(&f, CArchive::store);
        ar << CString("new");
        ar.Close();
    });
    EXPECT_EQ(ReadAll(path), std::string("\x03new"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the permissions of the old file are kept
    EXPECT_EQ(EntriesInFolder(), 1u);
    WriteFileAtomically(Path("fresh.orp").c_str(), [](CFile& f) { f.Write("x", 1); });
    EXPECT_EQ(ReadAll(Path("fresh.orp")), "x");
}

TEST_F(FileTest, AtomicWriteFailingMidwayLeavesOldFile)
{
    const std::string path = Path("project.orp");
    WriteAll(path, "old contents");
    EXPECT_THROW(WriteFileAtomically(path.c_str(),
                                     [](CFile& f) {
                                         f.Write("half of the new", 15);
                                         throw CArchiveException(CArchiveException::genericException);
                                     }),
                 CArchiveException);
    EXPECT_EQ(ReadAll(path), "old contents");
    EXPECT_EQ(EntriesInFolder(), 1u);  // no temporary file left behind

    // A failure of the final rename (the target is a folder that is not empty)
    // is reported and leaves nothing behind.
    const std::string folder = Path("taken");
    fs::create_directories(fs::path(folder) / "inside");
    CAtomicFile f;
    f.Begin(folder.c_str());
    f.Write("data", 4);
    EXPECT_THROW(f.Commit(), CFileException);
    EXPECT_TRUE(fs::is_directory(fs::path(folder) / "inside"));
    EXPECT_EQ(EntriesInFolder(), 2u);

    // A writer that is dropped without Commit leaves the old file.
    {
        CAtomicFile g;
        g.Begin(path.c_str());
        g.Write("x", 1);
    }
    EXPECT_EQ(ReadAll(path), "old contents");
    EXPECT_EQ(EntriesInFolder(), 2u);
    // No folder to write in.
    CAtomicFile h;
    EXPECT_THROW(h.Begin(Path("none/project.orp").c_str()), CFileException);
}

TEST(CMemFile, GrowsAndSeeks)
{
    CMemFile f;
    f.Write("abc", 3);
    f.Seek(5, CFile::begin);
    f.Write("z", 1);
    EXPECT_EQ(f.GetLength(), 6u);
    EXPECT_EQ(f.GetData()[3], 0);
    f.SeekToBegin();
    char buf[8] = {};
    EXPECT_EQ(f.Read(buf, 8), 6u);
    EXPECT_THROW(f.Seek(-1, CFile::begin), CFileException);
    EXPECT_EQ(f.GetFilePath(), "");
    const std::vector<BYTE> bytes = f.Detach();
    EXPECT_EQ(bytes.size(), 6u);
    EXPECT_EQ(f.GetLength(), 0u);
}

}  // namespace
