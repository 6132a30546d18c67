#include "model/document/COrvaneProjectFile.h"

#include "model/project/CProject.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// A project file whose contents are a small stand-in: the project's class id
// with its version, a text, then a second class.
class StandInFile : public COrvaneProjectFile {
public:
    StandInFile() : COrvaneProjectFile(std::unique_ptr<CProject>()) {}

    CString text;
    WORD projectVersionRead = 0;

protected:
    void SerializeProject(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            SetVersion(32, 79);
            ar << text;
            SetVersion(0x200, 4);
            SetVersion(32, 80);  // a later registration of the same class is ignored
            ar << DWORD{0xCAFE};
            return;
        }
        projectVersionRead = GetVersion(32);
        if (projectVersionRead > 79)
            ThrowFileFormatError(ar, projectVersionRead, 79, "CProject");
        DWORD tail = 0;
        ar >> text >> tail;
        if (GetVersion(0x200) > 4)
            ThrowFileFormatError(ar, GetVersion(0x200), 4, "CProjectDispObj");
    }
};

Bytes Write(COrvaneFile& file)
{
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    file.Serialize(ar);
    ar.Close();
    return mem.GetData();
}

void Read(COrvaneFile& file, const Bytes& bytes, const CString& name = CString())
{
    CMemFile mem(bytes);
    if (!name.IsEmpty())
        mem.SetFilePath(name);
    CArchive ar(&mem, CArchive::load);
    file.Serialize(ar);
}

// A file of an older format with the stand-in's contents (project version v).
Bytes WriteOldFormat(WORD format, WORD projectVersion = 79)
{
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    COrvaneFile table;
    ar << COrvaneProjectFile::kMagic << COrvaneProjectFile::kFileKind << format;
    if (format <= 2) {
        table.SetVersion(32, projectVersion);
        table.SetVersion(0x200, 4);
        table.SerializeVersionTableInline(ar);
    } else {
        if (format == 4)
            ar << BYTE{0};
        table.BeginVersionTable32(ar);
        table.SetVersion(32, projectVersion);
        table.SetVersion(0x200, 4);
    }
    ar << WORD{32} << CString("old") << DWORD{0xCAFE};
    if (format >= 3)
        table.EndVersionTable32(ar);
    ar.Close();
    return mem.GetData();
}

TEST(COrvaneProjectFile, FormatFiveHeaderAndTableAtTheEnd)
{
    StandInFile file;
    file.text = "Plant";
    const Bytes bytes = Write(file);
    // header: magic, kind 1, format 5, reserved 0
    ASSERT_GT(bytes.size(), 19u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 9), (Bytes{0x41, 0x4C, 0x4E, 0x00, 0x01, 0x00, 0x05, 0x00, 0x00}));
    ULONGLONG offset = 0;
    for (int i = 0; i < 8; ++i)
        offset |= static_cast<ULONGLONG>(bytes[9 + i]) << (8 * i);
    EXPECT_EQ(bytes[17], 0x20);
    EXPECT_EQ(bytes[18], 0x00);
    // the table ends the file, in first-written order with the first version
    ASSERT_EQ(offset + 12, bytes.size());
    EXPECT_EQ(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.end()),
              (Bytes{2, 0, 0, 0, 32, 0, 79, 0, 0x00, 0x02, 4, 0}));

    StandInFile back;
    Read(back, bytes);
    EXPECT_EQ(back.text, "Plant");
    EXPECT_EQ(back.GetLoadedFormat(), 5);
    EXPECT_EQ(back.GetVersion(32), 79);
}

TEST(COrvaneProjectFile, OlderFormatsLoadAndSaveAsFormatFive)
{
    for (const WORD format : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(format);
        StandInFile file;
        Read(file, WriteOldFormat(format));
        EXPECT_EQ(file.text, "old");
        EXPECT_EQ(file.GetLoadedFormat(), format);
        EXPECT_EQ(file.projectVersionRead, 79);

        const Bytes saved = Write(file);
        EXPECT_EQ(saved[6], 5);
        StandInFile again;
        Read(again, saved);
        EXPECT_EQ(again.text, "old");
    }
}

struct RefusalCase {
    const char* name;
    Bytes bytes;
    const char* message;
};

TEST(COrvaneProjectFile, RefusedFilesShowOneMessage)
{
    const CString formatError = COrvaneFile::FileFormatErrorText("plant.orp");
    Bytes format6 = WriteOldFormat(4);
    format6[6] = 6;
    StandInFile written;
    Bytes otherType = Write(written);
    otherType[17] = 0x21;
    const std::vector<RefusalCase> cases = {
        {"text file", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, COrvaneProjectFile::kNotOrvaneFile},
        {"data file", {0x41, 0x4C, 0x4E, 0x00, 0x02, 0x00, 0x03, 0x00}, COrvaneProjectFile::kNotProjectFile},
        {"wizard file", {0x41, 0x4C, 0x4E, 0x00, 0x03, 0x00, 0x00, 0x00}, COrvaneProjectFile::kNotProjectFile},
        {"newer format", format6, formatError.GetString()},
        {"unknown object type", otherType, formatError.GetString()},
        {"newer project class", WriteOldFormat(3, 80), formatError.GetString()},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        CScriptedPrompt prompt;
        CPromptServiceScope scope(&prompt);
        StandInFile file;
        EXPECT_THROW(Read(file, c.bytes, "plant.orp"), CUserException);
        ASSERT_EQ(prompt.Texts().size(), 1u);
        EXPECT_EQ(prompt.Texts()[0], c.message);
    }
}

TEST(COrvaneProjectFile, FileCutShortRaisesArchiveError)
{
    StandInFile file;
    file.text = "Boiler room";
    const Bytes good = Write(file);
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    for (size_t cut = 0; cut < good.size(); ++cut) {
        SCOPED_TRACE(cut);
        StandInFile back;
        const Bytes bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(Read(back, bytes), CException);
    }
}

TEST(COrvaneProjectFile, DocumentConstructorMakesTheProject)
{
    int document = 0;
    COrvaneProjectFile file(&document, nullptr);
    ASSERT_NE(file.GetProject(), nullptr);
    EXPECT_EQ(file.GetProject()->GetDocument(), &document);
    EXPECT_EQ(file.GetDocument(), &document);
    // the objects it reads find their project through the file
    EXPECT_EQ(GetFileProject(&file), static_cast<CProjectServices*>(file.GetProject()));
}

}  // namespace
