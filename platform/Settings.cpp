#include "platform/Settings.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

CMemorySettingsStore g_defaultStore;
ISettingsStore* g_store = nullptr;

CString Name(const char* s)
{
    return CString(s ? s : "");
}

}  // namespace

bool SettingsText::ParseInt(const CString& text, int& out)
{
    const char* s = text.GetString();
    if (*s == '\0')
        return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s, &end, 10);
    if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX)
        return false;
    out = static_cast<int>(v);
    return true;
}

CString ISettingsStore::GetProfileString(const char* section, const char* entry, const char* defaultValue) const
{
    CString s;
    return GetString(section, entry, s) ? s : CString(defaultValue);
}

int ISettingsStore::GetProfileInt(const char* section, const char* entry, int defaultValue) const
{
    int v = 0;
    return GetInt(section, entry, v) ? v : defaultValue;
}

const CMemorySettingsStore::Value* CMemorySettingsStore::Find(const char* section, const char* entry) const
{
    const auto it = m_values.find({Name(section), Name(entry)});
    return it == m_values.end() ? nullptr : &it->second;
}

bool CMemorySettingsStore::GetString(const char* section, const char* entry, CString& out) const
{
    const Value* v = Find(section, entry);
    if (!v)
        return false;
    if (const auto* s = std::get_if<CString>(v)) {
        out = *s;
        return true;
    }
    if (const auto* i = std::get_if<int>(v)) {
        out.Format("%d", *i);
        return true;
    }
    return false;
}

bool CMemorySettingsStore::GetInt(const char* section, const char* entry, int& out) const
{
    const Value* v = Find(section, entry);
    if (!v)
        return false;
    if (const auto* i = std::get_if<int>(v)) {
        out = *i;
        return true;
    }
    if (const auto* s = std::get_if<CString>(v))
        return SettingsText::ParseInt(*s, out);
    return false;
}

bool CMemorySettingsStore::GetBinary(const char* section, const char* entry, std::vector<BYTE>& out) const
{
    const Value* v = Find(section, entry);
    if (const auto* b = v ? std::get_if<std::vector<BYTE>>(v) : nullptr) {
        out = *b;
        return true;
    }
    return false;
}

void CMemorySettingsStore::WriteString(const char* section, const char* entry, const char* value)
{
    m_values[{Name(section), Name(entry)}] = CString(value);
}

void CMemorySettingsStore::WriteInt(const char* section, const char* entry, int value)
{
    m_values[{Name(section), Name(entry)}] = value;
}

void CMemorySettingsStore::WriteBinary(const char* section, const char* entry, const std::vector<BYTE>& value)
{
    m_values[{Name(section), Name(entry)}] = value;
}

bool CMemorySettingsStore::HasEntry(const char* section, const char* entry) const
{
    return Find(section, entry) != nullptr;
}

void CMemorySettingsStore::DeleteEntry(const char* section, const char* entry)
{
    m_values.erase({Name(section), Name(entry)});
}

void CMemorySettingsStore::DeleteSection(const char* section)
{
    const CString s = Name(section);
    std::erase_if(m_values, [&s](const auto& kv) { return kv.first.first == s; });
}

std::vector<CString> CMemorySettingsStore::GetEntries(const char* section) const
{
    const CString s = Name(section);
    std::vector<CString> names;
    for (const auto& [key, value] : m_values)
        if (key.first == s)
            names.push_back(key.second);
    return names;
}

ISettingsStore& GetSettingsStore()
{
    return g_store ? *g_store : g_defaultStore;
}

ISettingsStore* SetSettingsStore(ISettingsStore* store)
{
    ISettingsStore* previous = g_store;
    g_store = store;
    return previous;
}
