#include "app/CFileEditCtrl.h"
#include "app/CScenarioComboBox.h"

#include "AppTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(CFileEditCtrl, FlagsNeedExactlyOneBrowseMode)
{
    EnsureQApplication();
    CFileEditCtrl edit;
    EXPECT_FALSE(edit.SetBrowseFlags(0));
    EXPECT_FALSE(edit.SetBrowseFlags(CFileEditCtrl::BrowseFile | CFileEditCtrl::BrowseFolder));
    EXPECT_TRUE(edit.SetBrowseFlags(CFileEditCtrl::BrowseFolder));
    EXPECT_TRUE(edit.ChangeBrowseFlags(CFileEditCtrl::BrowseFolder, CFileEditCtrl::BrowseFile));
    EXPECT_EQ(edit.GetBrowseFlags(), unsigned(CFileEditCtrl::BrowseFile));
}

TEST(CFileEditCtrl, ParsesTheFirstPathAndItsFinalSeparator)
{
    struct Case {
        const char* text;
        unsigned flags;
        const char* path;
    };
    const Case cases[] = {
        {"/data/projects/;/other", CFileEditCtrl::BrowseFolder, "/data/projects"},
        {"/", CFileEditCtrl::BrowseFolder, "/"},
        {" ;; /data/projects ", CFileEditCtrl::BrowseFolder | CFileEditCtrl::TrailingBackslash, "/data/projects/"},
        {"/a/b.pdf; /c.pdf", CFileEditCtrl::BrowseFile, "/a/b.pdf"},
        {"   ", CFileEditCtrl::BrowseFile, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFileEditCtrl::ParsePath(QString::fromUtf8(c.text), c.flags), QString::fromUtf8(c.path)) << c.text;
}

TEST(CFileEditCtrl, ValidationMessages)
{
    EnsureQApplication();
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/a.pdf");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    CFileEditCtrl edit;
    edit.SetBrowseFlags(CFileEditCtrl::BrowseFile);
    EXPECT_EQ(edit.ValidatePath(), QStringLiteral("Enter an existing file."));
    edit.setText(dir.path() + QStringLiteral("/none.pdf"));
    EXPECT_EQ(edit.ValidatePath(), dir.path() + QStringLiteral("/none.pdf does not exist."));
    edit.setText(dir.path());
    EXPECT_EQ(edit.ValidatePath(), dir.path() + QStringLiteral(" is not a file."));
    edit.setText(file);
    EXPECT_TRUE(edit.ValidatePath().isEmpty());
    edit.SetBrowseFlags(CFileEditCtrl::BrowseFolder);
    EXPECT_EQ(edit.ValidatePath(), file + QStringLiteral(" is not a folder."));
}

TEST(CFileEditCtrl, OwnerMayTakeTheClickOrTheResult)
{
    EnsureQApplication();
    CFileEditCtrl edit;
    edit.SetBrowseFlags(CFileEditCtrl::BrowseFile);
    int dialogs = 0;
    edit.m_Dialog = [&dialogs](const CFileEditCtrl&) {
        ++dialogs;
        return QStringLiteral("/chosen.pdf");
    };
    edit.m_OnButtonClicked = [] { return true; };
    edit.Browse();
    EXPECT_EQ(dialogs, 0);
    edit.m_OnButtonClicked = nullptr;
    edit.m_OnBrowseDone = [](const QString&) { return true; };
    edit.Browse();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(edit.text().isEmpty());
    edit.m_OnBrowseDone = nullptr;
    edit.GetBrowseAction()->trigger();
    EXPECT_EQ(edit.text(), QStringLiteral("/chosen.pdf"));
}

TEST(CScenarioComboBox, ItemsKeepTheirKeysAndKeysTheirLastColour)
{
    EnsureQApplication();
    CScenarioComboBox box;
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.AddItem(0, QStringLiteral("Peak Cooling"), CScenarioComboBox::kCoolingColour), 0);
    EXPECT_EQ(box.AddItem(1, QStringLiteral("Heating"), CScenarioComboBox::kHeatingColour), 1);
    EXPECT_EQ(box.AddItem(1, QStringLiteral("Heating again"), RGB(1, 2, 3)), 2);
    EXPECT_EQ(box.GetItemKey(2), 1);
    EXPECT_EQ(box.GetKeyColour(1), RGB(1, 2, 3));
    EXPECT_EQ(box.GetKeyColour(0), 0xFFC8C8u);
    EXPECT_EQ(box.GetKeyColour(7), 0u);
}

} // namespace
