#include "model/document/COrvaneFile.h"

#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

const char* const kTail =
    "\n\nThis is usually the result of using outdated software. Please make sure you are using the lastest version "
    "of this software.";

TEST(COrvaneFile, VersionTableKeepsFirstRegistration)
{
    COrvaneFile file;
    EXPECT_EQ(file.GetVersion(0x200), 0xFFFF);
    file.SetVersion(0x200, 4);
    file.SetVersion(0x201, 7);
    file.SetVersion(0x200, 9);  // a second version for the same class is ignored
    EXPECT_EQ(file.GetVersion(0x200), 4);
    EXPECT_EQ(file.GetVersion(0x201), 7);
    ASSERT_EQ(file.GetVersionTable().GetSize(), 2);
    EXPECT_EQ(file.GetVersionTable()[1], (CObjectVersion{0x201, 7}));
    EXPECT_EQ(file.GetProject(), nullptr);
    EXPECT_EQ(CObjectVersion{}, (CObjectVersion{0, 0xFFFF}));
}

// Writes: a byte, the table frame with two classes' contents, a trailing WORD.
Bytes WriteFramed(bool wide)
{
    CMemFile mem;
    COrvaneFile file;
    CArchive ar(&mem, CArchive::store);
    ar << BYTE{0xAA};
    if (wide)
        file.BeginVersionTable(ar);
    else
        file.BeginVersionTable32(ar);
    file.SetVersion(32, 3);
    ar << CString("project");
    file.SetVersion(0x200, 4);
    file.SetVersion(32, 5);
    ar << DWORD{0x12345678};
    if (wide)
        file.EndVersionTable(ar);
    else
        file.EndVersionTable32(ar);
    ar.Close();
    return mem.GetData();
}

TEST(COrvaneFile, TableRoundTripWithOffset)
{
    for (const bool wide : {true, false}) {
        const Bytes bytes = WriteFramed(wide);
        const size_t offsetBytes = wide ? 8 : 4;
        // 1 + offset + 8 bytes of contents, then the table: count 2, (32,3), (0x200,4).
        const size_t tableAt = 1 + offsetBytes + 8 + 4;
        ASSERT_EQ(bytes.size(), tableAt + 4 + 8);
        EXPECT_EQ(bytes[1], tableAt);
        EXPECT_EQ(bytes[2], 0);
        EXPECT_EQ(Bytes(bytes.begin() + tableAt, bytes.end()), (Bytes{2, 0, 0, 0, 32, 0, 3, 0, 0x00, 0x02, 4, 0}));

        CMemFile mem(bytes);
        COrvaneFile file;
        file.SetVersion(99, 1);  // replaced by the stored table
        CArchive ar(&mem, CArchive::load);
        BYTE b;
        ar >> b;
        if (wide)
            file.BeginVersionTable(ar);
        else
            file.BeginVersionTable32(ar);
        EXPECT_EQ(file.GetVersion(32), 3);
        EXPECT_EQ(file.GetVersion(0x200), 4);
        EXPECT_EQ(file.GetVersion(99), 0xFFFF);
        CString text;
        DWORD d;
        ar >> text >> d;
        EXPECT_EQ(text, "project");
        EXPECT_EQ(d, 0x12345678u);
        if (wide)
            file.EndVersionTable(ar);
        else
            file.EndVersionTable32(ar);
        EXPECT_EQ(ar.GetRemaining(), 0u);
    }
}

TEST(COrvaneFile, InlineTableRoundTrip)
{
    CMemFile mem;
    {
        COrvaneFile file;
        file.SetVersion(18, 2);
        CArchive ar(&mem, CArchive::store);
        file.SerializeVersionTableInline(ar);
        ar.Close();
    }
    EXPECT_EQ(mem.GetData(), (Bytes{1, 0, 0, 0, 18, 0, 2, 0}));
    mem.SeekToBegin();
    COrvaneFile file;
    CArchive ar(&mem, CArchive::load);
    file.SerializeVersionTableInline(ar);
    EXPECT_EQ(file.GetVersion(18), 2);
}

TEST(COrvaneFile, DamagedTableRaisesArchiveError)
{
    const Bytes good = WriteFramed(true);
    std::vector<Bytes> damaged;
    for (size_t cut = 0; cut < good.size(); ++cut)
        damaged.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
    Bytes badOffset = good;
    badOffset[1] = 0xF0;  // beyond the end
    damaged.push_back(badOffset);
    Bytes backwards = good;
    backwards[1] = 0;  // pointing before the field itself
    damaged.push_back(backwards);
    Bytes hugeCount = good;
    hugeCount[hugeCount.size() - 9] = 0xFF;  // the count's high byte
    damaged.push_back(hugeCount);
    for (const Bytes& b : damaged) {
        CMemFile mem(b);
        COrvaneFile file;
        CArchive ar(&mem, CArchive::load);
        EXPECT_THROW(
            {
                BYTE first;
                ar >> first;
                file.BeginVersionTable(ar);
                CString text;
                DWORD d;
                ar >> text >> d;
                file.EndVersionTable(ar);
            },
            CArchiveException)
            << b.size();
    }
}

TEST(COrvaneFile, FileFormatErrorShowsOneMessageThenEndsTheRead)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    COrvaneFile file;
    CMemFile mem(Bytes{});
    CArchive unnamed(&mem, CArchive::load);
    EXPECT_THROW(file.ThrowFileFormatError(unnamed, 7, 4, "CProjectDispObj"), CUserException);
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_EQ(prompt.Records()[0].text, CString("This cannot be opened because the file format is invalid.") + kTail);
    EXPECT_EQ(prompt.Records()[0].type & MB_TYPEMASK, MB_OK);

    CFile disk;
    const std::string path = ::testing::TempDir() + "orvane-format-error.orp";
    ASSERT_TRUE(disk.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite));
    CArchive named(&disk, CArchive::load);
    try {
        file.ThrowFileFormatError(named, 1, 0, "COrvaneProjectFile: m_pProject: Unsupported Object Type");
        FAIL();
    } catch (const CUserException& e) {
        EXPECT_NE(std::string(e.what()).find("Unsupported Object Type"), std::string::npos);
    }
    ASSERT_EQ(prompt.Records().size(), 2u);
    EXPECT_EQ(prompt.Records()[1].text,
              CString(path.c_str()) + "\n\nThe above file cannot be opened because the file format is invalid." + kTail);
    disk.Close();
    std::remove(path.c_str());
}

}  // namespace
