#include "ui/framework/core/WizardFiles.h"

#include "platform/CException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(WizardFiles, ButtonsFollowPlaceAndCompleteness)
{
    struct Case { bool first, last, complete; DWORD flags; } cases[] = {
        {true, true, true, WizardFinish},
        {true, true, false, WizardDisabledFinish},
        {true, false, false, 0},
        {true, false, true, WizardNext},
        {false, false, false, WizardBack},
        {false, false, true, WizardBack | WizardNext},
        {false, true, false, WizardBack | WizardDisabledFinish},
        {false, true, true, WizardBack | WizardFinish},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetWizardButtons(c.first, c.last, c.complete), c.flags) << c.first << c.last << c.complete;
}

TEST(WizardFiles, FailureTexts)
{
    const char* path = "/tmp/plant.orwsh";
    struct Case {
        std::exception_ptr e;
        bool saving;
        UINT defaultId;
        const char* text;
    } cases[] = {
        {std::make_exception_ptr(CFileException(CFileException::fileNotFound, 2, path)), false, WizardMsgFailedToOpen,
         "/tmp/plant.orwsh\nCannot find this file.\nVerify that the correct path and file name are given."},
        {std::make_exception_ptr(CFileException(CFileException::accessDenied, 13, path)), true, WizardMsgFailedToSave,
         "Unable to write to /tmp/plant.orwsh, it is read-only or opened by someone else."},
        {std::make_exception_ptr(CFileException(CFileException::accessDenied, 13, path)), false, WizardMsgFailedToOpen,
         "Unable to read from /tmp/plant.orwsh, it is opened by someone else."},
        {std::make_exception_ptr(CFileException(CFileException::diskFull, 28, path)), true, WizardMsgFailedToSave,
         "Destination disk drive is full."},
        {std::make_exception_ptr(CFileException(CFileException::hardIO, 5, path)), true, WizardMsgFailedToSave,
         "Failed to save document."},
        {std::make_exception_ptr(CArchiveException(CArchiveException::badSchema)), false, WizardMsgFailedToOpen,
         "Unexpected file format."},
        {std::make_exception_ptr(CArchiveException(CArchiveException::genericException)), false,
         WizardMsgFailedToOpen, "Failed to open document."},
        {nullptr, true, WizardMsgIncorrectFilename, "Incorrect filename."},
    };
    for (const Case& c : cases) {
        CString text;
        UINT help = 0;
        if (c.e) {
            try {
                std::rethrow_exception(c.e);
            } catch (const std::exception& e) {
                ASSERT_TRUE(GetWizardFileErrorText(path, &e, c.saving, c.defaultId, text, help));
            }
        } else {
            ASSERT_TRUE(GetWizardFileErrorText(path, nullptr, c.saving, c.defaultId, text, help));
        }
        EXPECT_EQ(text, c.text);
    }
    CUserException told;
    CString text;
    UINT help = 0;
    EXPECT_FALSE(GetWizardFileErrorText(path, &told, false, WizardMsgFailedToOpen, text, help));
}

class WizardFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("orvane_wizard_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
        m_path = (m_dir / "plant.orwsh").string();
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string Contents()
    {
        std::ifstream in(m_path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path m_dir;
    std::string m_path;
};

TEST_F(WizardFileOnDisk, AbortedSaveKeepsTheOldFile)
{
    std::ofstream(m_path, std::ios::binary) << "old answers";
    const UINT save = CFile::modeCreate | CFile::shareExclusive | CFile::modeReadWrite;
    CFileException error;
    std::unique_ptr<CFile> file = OpenWizardFile(m_path.c_str(), save, &error);
    ASSERT_NE(file, nullptr);
    file->Write("new", 3);
    ReleaseWizardFile(std::move(file), true);
    EXPECT_EQ(Contents(), "old answers");

    file = OpenWizardFile(m_path.c_str(), save, &error);
    ASSERT_NE(file, nullptr);
    file->Write("new", 3);
    ReleaseWizardFile(std::move(file), false);
    EXPECT_EQ(Contents(), "new");
}

TEST_F(WizardFileOnDisk, OpeningAMissingFileGivesItsCause)
{
    CFileException error;
    const std::string missing = (m_dir / "none.orwsh").string();
    EXPECT_EQ(OpenWizardFile(missing.c_str(), CFile::modeRead | CFile::shareDenyWrite, &error), nullptr);
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
}

}  // namespace
