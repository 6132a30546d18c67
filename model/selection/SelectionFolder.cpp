#include "model/selection/SelectionFolder.h"

#include <unistd.h>

#include <climits>

namespace {

CString& Override()
{
    static CString folder;
    return folder;
}

CString ProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return CString(".");
    path[n] = 0;
    CString text(path);
    const int slash = text.ReverseFind('/');
    return slash > 0 ? text.Left(slash) : CString(".");
}

}  // namespace

CString GetSelectionFolder()
{
    if (!Override().IsEmpty())
        return Override();
    return ProgramFolder() + "/Selection/";
}

void SetSelectionFolder(const CString& folder)
{
    Override() = folder;
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '/')
        Override() += "/";
}

CString GetSelectionPluginPath(const char* relativePath)
{
    return GetSelectionFolder() + (relativePath ? relativePath : "");
}
