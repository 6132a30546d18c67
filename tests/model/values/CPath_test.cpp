#include "model/values/CPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

TEST(CPath, SplitsAPosixPath)
{
    CPath p(CString("/home/eng/Projects/Plant.orp"));
    EXPECT_EQ(p.GetDrive(), "");
    EXPECT_EQ(p.GetDirectory(), "/home/eng/Projects/");
    EXPECT_EQ(p.GetFileTitle(), "Plant");
    EXPECT_EQ(p.GetExtension(), "orp");
    EXPECT_EQ(p.GetExtensionWithDot(), ".orp");
    EXPECT_EQ(p.GetFileName(), "Plant.orp");
    EXPECT_EQ(p.GetFolder(), "/home/eng/Projects/");
    EXPECT_FALSE(p.IsRelative());
    EXPECT_TRUE(p.IsAbsolute());
    EXPECT_TRUE(p.HasFileName());
}

TEST(CPath, TranslatesWindowsPathsFromOldFiles)
{
    CPath p(CString("C:\\Projects\\Plant.orp"));
    EXPECT_EQ(p.GetDrive(), "C:");
    EXPECT_EQ(p.GetDirectory(), "/Projects/");
    EXPECT_EQ(p.GetFileTitle(), "Plant");
    EXPECT_EQ(p.GetExtension(), "orp");
    EXPECT_EQ(p.GetFolder(), "C:/Projects/");
    EXPECT_FALSE(p.IsRelative());
    EXPECT_TRUE(p.IsAbsolute());
    EXPECT_EQ(p.GetFullPath(true), "C:\\Projects\\Plant.orp");
    EXPECT_EQ(p.GetFullPath(false), "C:/Projects/Plant.orp");

    CPath relative(CString("Docs\\a.pdf"));
    EXPECT_TRUE(relative.IsRelative());
    EXPECT_EQ(relative.GetDirectory(), "Docs/");
    EXPECT_EQ(TranslateStoredPath("a\\b\\c.pdf"), "a/b/c.pdf");
}

TEST(CPath, RelativeForms)
{
    CPath bare(CString("a.pdf"));
    EXPECT_EQ(bare.GetDirectory(), "./");
    EXPECT_TRUE(bare.IsRelative());
    EXPECT_FALSE(bare.IsAbsolute());

    CPath forward(CString("docs/sub/a.pdf"));
    EXPECT_TRUE(forward.IsRelative());
    EXPECT_EQ(forward.GetDirectory(), "docs/sub/");

    CPath dotted(CString("./x/y"));
    EXPECT_TRUE(dotted.IsRelative());

    CPath noRelative(CString("docs/a.pdf"), false, true);
    EXPECT_FALSE(noRelative.IsRelative());
}

TEST(CPath, OddInput)
{
    CPath quoted(CString("\"/tmp/My Files/a b.txt\""));
    EXPECT_EQ(quoted.GetDirectory(), "/tmp/My Files/");
    EXPECT_EQ(quoted.GetFileName(), "a b.txt");

    CPath hidden(CString("/home/u/.orvanerc"));
    EXPECT_EQ(hidden.GetFileTitle(), ".orvanerc");
    EXPECT_EQ(hidden.GetExtension(), "");

    CPath dots(CString("/a/b.tar.gz"));
    EXPECT_EQ(dots.GetFileTitle(), "b.tar");
    EXPECT_EQ(dots.GetExtension(), "gz");

    CPath empty(CString(""));
    EXPECT_EQ(empty.GetFullPath(false), "");
    EXPECT_FALSE(empty.HasFileName());
    EXPECT_FALSE(empty.FileExists());
    EXPECT_FALSE(empty.FolderExists());

    CPath onlyQuotes(CString("\"\""));
    EXPECT_EQ(onlyQuotes.GetDirectory(), "");

    const std::string huge(ORVN_MaxPath, 'x');
    CPath tooLong(CString(huge.c_str()));
    EXPECT_EQ(tooLong.GetFullPath(true).GetLength(), ORVN_MaxPath);
    EXPECT_EQ(tooLong.GetDirectory(), "");
    EXPECT_EQ(tooLong.GetFileTitle(), "");
    EXPECT_EQ(tooLong.MakeRelativeTo("/tmp"), "");
}

TEST(CPath, FolderPaths)
{
    CPath folder(CString("/srv/orvane/Backup"), true);
    EXPECT_EQ(folder.GetDirectory(), "/srv/orvane/Backup/");
    EXPECT_EQ(folder.GetFileTitle(), "");
    EXPECT_EQ(AddBackslash("/a"), "/a/");
    EXPECT_EQ(AddBackslash("/a/"), "/a/");
    EXPECT_EQ(AddBackslash("C:\\a\\"), "C:\\a\\");
    EXPECT_EQ(AddBackslash(""), "");
    EXPECT_EQ(RemoveBackslash("/a/"), "/a");
    EXPECT_EQ(RemoveBackslash("C:\\a\\"), "C:\\a");
}

TEST(CPath, MakesPathsRelativeAndAbsolute)
{
    EXPECT_EQ(CPath(CString("/p/Projects/Docs/a.pdf")).MakeRelativeTo("/p/Projects/"), "Docs/a.pdf");
    EXPECT_EQ(CPath(CString("/p/Projects/Docs/a.pdf")).MakeRelativeTo("/p/Projects"), "Docs/a.pdf");
    EXPECT_EQ(CPath(CString("/p/Other/a.pdf")).MakeRelativeTo("/p/Projects/"), "../Other/a.pdf");
    EXPECT_EQ(CPath(CString("C:\\Projects\\Docs\\a.pdf")).MakeRelativeTo("C:\\Projects\\"), "Docs/a.pdf");
    EXPECT_EQ(CPath(CString("C:\\Projects\\Docs\\a.pdf")).MakeRelativeTo("D:\\Projects\\"), "");
    EXPECT_EQ(CPath(CString("/p/a.pdf")).MakeRelativeTo("relative/folder"), "");
    EXPECT_EQ(CPath(CString("Docs/a.pdf")).MakeRelativeTo("/p/"), "");  // already relative

    EXPECT_EQ(CPath(CString("Docs\\a.pdf")).MakeAbsolute("/p/Projects"), "/p/Projects/Docs/a.pdf");
    EXPECT_EQ(CPath(CString("../x/a.pdf")).MakeAbsolute("/p/Projects/"), "/p/x/a.pdf");
    EXPECT_EQ(CPath(CString("../../../../a.pdf")).MakeAbsolute("/p/"), "/a.pdf");
    EXPECT_EQ(CPath(CString("a.pdf")).MakeAbsolute("/p"), "/p/a.pdf");
    EXPECT_EQ(CPath(CString("a.pdf")).MakeAbsolute(""), "");
    EXPECT_EQ(CPath(CString("/abs/a.pdf")).MakeAbsolute("/p"), "");
    EXPECT_EQ(CPath(CString("Docs\\a.pdf")).MakeAbsolute("C:\\Projects"), "C:/Projects/Docs/a.pdf");
}

TEST(CPath, CreatesFoldersWithTheirParents)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("orvane_cpath_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::string target = (root / "A" / "B" / "C").string() + "/";
    CPath folder(CString(target.c_str()));
    EXPECT_FALSE(folder.FolderExists());
    EXPECT_TRUE(folder.CreateFolder());
    EXPECT_TRUE(fs::is_directory(root / "A" / "B" / "C"));
    EXPECT_TRUE(folder.CreateFolder());  // already there

    const std::string file = (root / "A" / "note.txt").string();
    CPath missing(CString(file.c_str()));
    EXPECT_FALSE(missing.FileExists());
    { FILE* f = std::fopen(file.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
    EXPECT_TRUE(missing.FileExists());
    fs::remove_all(root);
}
