#include "model/document/OpenPropertiesShortcut.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kVerbOpen = "(OpenProperties#";
constexpr const char* kShortcutExt = "ors";
constexpr const char* kProjectExt = "orp";

}  // namespace

bool ParseOpenPropertiesShortcut(const CString& name, COpenPropertiesRequest& request)
{
    const int open = name.ReverseFind('(');
    const int hash = name.ReverseFind('#');
    const int close = name.ReverseFind(')');
    if (open < 0 || hash < 0 || close < 0 || !(open < hash && hash < close))
        return false;
    request.projectPath = name.Left(open) + "." + kProjectExt;
    request.verb = name.Mid(open + 1, hash - open - 1);
    request.identification = name.Mid(hash + 1, close - hash - 1);
    return true;
}

void DeleteOpenPropertiesShortcuts(const CString& projectPath)
{
    namespace fs = std::filesystem;
    if (projectPath.IsEmpty())
        return;
    const fs::path project(projectPath.GetString());
    const fs::path folder = project.has_parent_path() ? project.parent_path() : fs::path(".");
    const std::string prefix = project.stem().string() + kVerbOpen;
    const std::string suffix = std::string(".") + kShortcutExt;
    std::error_code ec;
    std::vector<fs::path> matches;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() >= prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0
            && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            matches.push_back(it->path());
    }
    for (const fs::path& p : matches)
        if (!fs::remove(p, ec) || ec)
            return;
}
