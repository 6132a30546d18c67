#include "app/CShellDocument.h"

#include <fstream>
#include <sys/stat.h>

bool CPlaceholderDoc::CanOpen(const CString& path)
{
    struct stat st {};
    if (path.IsEmpty() || ::stat(path.GetString(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    std::ifstream in(path.GetString(), std::ios::binary);
    return in.good();
}

CString CPlaceholderDoc::GetTitle() const
{
    if (m_Path.IsEmpty())
        return "Untitled";
    const std::string p = m_Path.GetString();
    const size_t slash = p.find_last_of('/');
    return CString(slash == std::string::npos ? p.c_str() : p.substr(slash + 1).c_str());
}

void CPlaceholderDoc::DetachFromBackup()
{
    m_Modified = true;
    m_Path = CString();
}
