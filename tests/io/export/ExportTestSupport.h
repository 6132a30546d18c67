// Scratch folders and the headless office conversion used by the writer
// tests to prove that the written files open.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace export_test {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class ScratchDir {
public:
    ScratchDir()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path = fs::temp_directory_path() /
            (std::string("orvane-") + info->test_suite_name() + "-" + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~ScratchDir()
    {
        std::error_code ec;
        for (auto& entry : fs::recursive_directory_iterator(m_path, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_path, ec);
    }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool HaveOffice()
{
    return std::system("command -v soffice >/dev/null 2>&1") == 0;
}

// Converts input into outDir with the office suite's filter; true when the
// conversion ran. Paths are the tests' own scratch paths.
inline bool ConvertWithOffice(const std::string& input, const std::string& filter, const std::string& outDir)
{
    const std::string profile = outDir + "/office-profile";
    const std::string command = "soffice -env:UserInstallation=file://" + profile +
        " --headless --norestore --convert-to '" + filter + "' --outdir '" + outDir + "' '" + input + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

} // namespace export_test
