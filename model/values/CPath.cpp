#include "model/values/CPath.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool EndsWithSeparator(const std::string& s)
{
    return !s.empty() && (s.back() == '/' || s.back() == '\\');
}

std::string AddSeparator(std::string s)
{
    if (!s.empty() && !EndsWithSeparator(s))
        s += '/';
    return s;
}

bool HasDrive(const std::string& s)
{
    return s.size() >= 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0]));
}

// Resolves "." and ".." lexically; ".." above the root is dropped, as the
// shell's canonicalisation did. Keeps a leading drive.
std::string Canonicalize(const std::string& path)
{
    std::string drive;
    std::string rest = path;
    if (HasDrive(rest)) {
        drive = rest.substr(0, 2);
        rest = rest.substr(2);
    }
    const bool rooted = !rest.empty() && rest[0] == '/';
    const bool trailing = !rest.empty() && rest.back() == '/';
    std::vector<std::string> parts;
    size_t i = 0;
    while (i <= rest.size()) {
        size_t j = rest.find('/', i);
        if (j == std::string::npos)
            j = rest.size();
        std::string part = rest.substr(i, j - i);
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!rooted && drive.empty())
                parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = j + 1;
    }
    std::string out = drive + (rooted ? "/" : "");
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k) out += '/';
        out += parts[k];
    }
    if (trailing && !parts.empty())
        out += '/';
    return out;
}

} // namespace

CString AddBackslash(const CString& path) { return CString(AddSeparator(path.GetString()).c_str()); }

CString RemoveBackslash(const CString& path)
{
    std::string s(path.GetString());
    if (EndsWithSeparator(s))
        s.pop_back();
    return CString(s.c_str());
}

CString TranslateStoredPath(const CString& path)
{
    std::string s(path.GetString());
    for (char& c : s)
        if (c == '\\')
            c = '/';
    return CString(s.c_str());
}

CPath::CPath(const CString& path, bool isFolder, bool noRelative) { SetPath(path.GetString(), isFolder, noRelative); }

void CPath::SetPath(const char* path, bool isFolder, bool noRelative)
{
    m_fullPath = path ? path : "";
    m_drive.Empty();
    m_directory.Empty();
    m_fileTitle.Empty();
    m_extension.Empty();
    m_relative = 0;

    std::string s(m_fullPath.GetString());
    if (s.size() >= static_cast<size_t>(ORVN_MaxPath))
        return;
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        s = s.substr(1, s.size() - 2);
    if (s.empty())
        return;
    for (char& c : s)
        if (c == '\\')
            c = '/';

    std::string drive, directory, name, extension;
    if (HasDrive(s)) {
        drive = s.substr(0, 2);
        s = s.substr(2);
    }
    const size_t slash = s.rfind('/');
    if (slash != std::string::npos) {
        directory = s.substr(0, slash + 1);
        name = s.substr(slash + 1);
    } else {
        name = s;
    }
    // A leading dot names a hidden file, not an extension.
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) {
        extension = name.substr(dot);
        name = name.substr(0, dot);
    }

    if (directory.empty()) {
        if (drive.empty()) {
            m_relative = 1;
            directory = "./";
        }
    } else if (!noRelative) {
        m_relative = directory[0] != '/';
    }

    if (isFolder) {
        directory = AddSeparator(AddSeparator(directory) + name + extension);
        name.clear();
        extension.clear();
    }
    m_drive = drive.c_str();
    m_directory = directory.c_str();
    m_fileTitle = name.c_str();
    if (!name.empty()) {
        std::string ext;
        for (char c : extension)
            if (c != '.')
                ext += c;
        m_extension = ext.c_str();
    }
}

CString CPath::GetExtensionWithDot() const
{
    if (m_extension.IsEmpty())
        return CString();
    return CString(".") + m_extension;
}

CString CPath::GetFileName() const { return m_fileTitle + GetExtensionWithDot(); }
CString CPath::GetFolder() const { return m_drive + m_directory; }

CString CPath::GetFullPath(bool asPassed) const
{
    if (asPassed)
        return m_fullPath;
    return GetFolder() + GetFileName();
}

bool CPath::IsAbsolute() const
{
    if (m_relative)
        return false;
    return !m_drive.IsEmpty() || (!m_directory.IsEmpty() && m_directory.GetAt(0) == '/');
}

bool CPath::FileExists() const
{
    if (!HasFileName())
        return false;
    std::error_code ec;
    return fs::exists(fs::path(GetFullPath(false).GetString()), ec);
}

bool CPath::FolderExists() const
{
    CString folder = GetFolder();
    if (folder.IsEmpty())
        return false;
    std::error_code ec;
    return fs::is_directory(fs::path(folder.GetString()), ec);
}

bool CPath::CreateFolder() const
{
    if (FolderExists())
        return true;
    const std::string folder(GetFolder().GetString());
    std::vector<std::string> prefixes;
    for (size_t i = 1; i < folder.size(); ++i)
        if (folder[i] == '/' && folder[i - 1] != ':')
            prefixes.push_back(folder.substr(0, i));
    for (const std::string& p : prefixes) {
        std::error_code ec;
        fs::create_directory(fs::path(p), ec);
    }
    return FolderExists();
}

CString CPath::MakeAbsolute(const CString& folder) const
{
    if (!m_relative || folder.IsEmpty())
        return CString();
    std::string joined = AddSeparator(TranslateStoredPath(folder).GetString()) + GetFullPath(false).GetString();
    return CString(Canonicalize(joined).c_str());
}

CString CPath::MakeRelativeTo(const CString& folder) const
{
    if (m_relative)
        return CString();
    CPath base(AddBackslash(TranslateStoredPath(folder)), true);
    if (base.IsRelative() || base.GetDrive().CompareNoCase(m_drive) != 0)
        return CString();
    // Both sides without their drive, resolved, then compared part by part.
    const std::string from = Canonicalize(base.GetDirectory().GetString());
    const std::string to = Canonicalize((m_directory + GetFileName()).GetString());
    fs::path rel = fs::path(to).lexically_relative(fs::path(from));
    if (rel.empty())
        return CString();
    std::string out = rel.generic_string();
    if (!HasFileName() && out != ".")
        out = AddSeparator(out);
    if (out.size() > 1 && out.compare(0, 2, "./") == 0)
        out = out.substr(2);
    else if (!out.empty() && out[0] == '/')
        out = out.substr(1);
    return CString(out.c_str());
}
