#include "platform/CString.h"

#include "platform/StringResources.h"
#include "platform/TextCodec.h"

#include <cassert>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <stdexcept>

namespace {

// The C locale, made once: printf then writes a dot as decimal separator and
// no digit grouping whatever locale the program or the user chose.
locale_t CLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

void AppendV(std::string& out, const char* format, va_list args)
{
    if (!format)
        return;
    const locale_t previous = uselocale(CLocale());
    char small[256];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n > 0) {
        if (static_cast<size_t>(n) < sizeof small) {
            out.append(small, static_cast<size_t>(n));
        } else {
            const size_t old = out.size();
            out.resize(old + static_cast<size_t>(n) + 1);
            std::vsnprintf(out.data() + old, static_cast<size_t>(n) + 1, format, args);
            out.resize(old + static_cast<size_t>(n));
        }
    }
    uselocale(previous);
}

[[noreturn]] void IndexError(const char* what)
{
    throw std::out_of_range(what);
}

// Decodes one UTF-8 sequence at s[i]; a malformed byte is returned as itself
// with a length of 1 so that foreign bytes pass through unchanged.
char32_t Decode(const std::string& s, size_t i, size_t& len)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    len = 1;
    if (c < 0x80)
        return c;
    int extra = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
    else return c;
    if (i + extra >= s.size())
        return c;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80)
            return c;
        cp = (cp << 6) | (d & 0x3F);
    }
    len = static_cast<size_t>(extra) + 1;
    return cp;
}

template <typename Map>
std::string MapCase(const std::string& s, Map map)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t len = 1;
        const char32_t cp = Decode(s, i, len);
        if (len == 1 && static_cast<unsigned char>(s[i]) >= 0x80) {
            out += s[i];  // a stray byte is kept as it is
        } else {
            TextCodec::AppendUtf8(out, map(cp));
        }
        i += len;
    }
    return out;
}

bool InSet(char c, const char* set)
{
    return set && c != '\0' && std::strchr(set, c) != nullptr;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

char32_t OrvaneToUpper(char32_t c)
{
    if (c >= 'a' && c <= 'z')
        return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    switch (c) {
    case 0xFF: return 0x178;   // ÿ -> Ÿ
    case 0x161: return 0x160;  // š -> Š
    case 0x153: return 0x152;  // œ -> Œ
    case 0x17E: return 0x17D;  // ž -> Ž
    default: return c;
    }
}

char32_t OrvaneToLower(char32_t c)
{
    if (c >= 'A' && c <= 'Z')
        return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    switch (c) {
    case 0x178: return 0xFF;
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    default: return c;
    }
}

char CString::GetAt(int index) const
{
    assert(index >= 0 && index < GetLength());
    if (index < 0 || index >= GetLength())
        IndexError("CString index out of range");
    return m_s[static_cast<size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    assert(index >= 0 && index < GetLength());
    if (index < 0 || index >= GetLength())
        IndexError("CString index out of range");
    m_s[static_cast<size_t>(index)] = ch;
}

void CString::FormatRaw(const char* format, ...)
{
    std::string out;
    va_list args;
    va_start(args, format);
    AppendV(out, format, args);
    va_end(args);
    m_s = std::move(out);
}

void CString::AppendFormatRaw(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendV(m_s, format, args);
    va_end(args);
}

bool CString::LoadString(UINT id)
{
    const char* text = StringResources::Find(id);
    m_s = text ? text : "";
    return text != nullptr;
}

CString CString::Left(int count) const
{
    if (count <= 0)
        return CString();
    return CString(m_s.substr(0, static_cast<size_t>(count)));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (count <= 0 || first >= GetLength())
        return CString();
    return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    if (count >= GetLength())
        return *this;
    return CString(m_s.substr(m_s.size() - static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const char* charSet) const
{
    size_t n = 0;
    while (n < m_s.size() && InSet(m_s[n], charSet))
        ++n;
    return CString(m_s.substr(0, n));
}

CString CString::SpanExcluding(const char* charSet) const
{
    size_t n = 0;
    while (n < m_s.size() && !InSet(m_s[n], charSet))
        ++n;
    return CString(m_s.substr(0, n));
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    const size_t p = m_s.find(ch, static_cast<size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const char* sub, int start) const
{
    if (!sub || start < 0 || start > GetLength())
        return -1;
    if (*sub == '\0')
        return start < GetLength() ? start : -1;
    const size_t p = m_s.find(sub, static_cast<size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const char* charSet) const
{
    if (!charSet || !*charSet)
        return -1;
    const size_t p = m_s.find_first_of(charSet);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char ch) const
{
    const size_t p = m_s.rfind(ch);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Replace(char oldCh, char newCh)
{
    int n = 0;
    for (char& c : m_s) {
        if (c == oldCh) {
            c = newCh;
            ++n;
        }
    }
    return n;
}

int CString::Replace(const char* oldText, const char* newText)
{
    if (!oldText || !*oldText)
        return 0;
    const std::string_view from(oldText);
    const std::string_view to(newText ? newText : "");
    std::string out;
    int n = 0;
    size_t pos = 0;
    for (;;) {
        const size_t hit = m_s.find(from, pos);
        if (hit == std::string::npos)
            break;
        out.append(m_s, pos, hit - pos);
        out.append(to);
        pos = hit + from.size();
        ++n;
    }
    if (n) {
        out.append(m_s, pos, std::string::npos);
        m_s = std::move(out);
    }
    return n;
}

int CString::Remove(char ch)
{
    const size_t before = m_s.size();
    std::erase(m_s, ch);
    return static_cast<int>(before - m_s.size());
}

int CString::Insert(int index, char ch)
{
    const char text[2] = {ch, '\0'};
    if (ch == '\0')
        return GetLength();
    return Insert(index, text);
}

int CString::Insert(int index, const char* text)
{
    if (index < 0)
        index = 0;
    if (index > GetLength())
        index = GetLength();
    if (text)
        m_s.insert(static_cast<size_t>(index), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    if (count > 0 && index < GetLength())
        m_s.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const char* chars) { return TrimRight(chars).TrimLeft(chars); }

CString& CString::TrimLeft()
{
    size_t n = 0;
    while (n < m_s.size() && IsSpace(m_s[n]))
        ++n;
    m_s.erase(0, n);
    return *this;
}

CString& CString::TrimLeft(char ch)
{
    size_t n = 0;
    while (n < m_s.size() && m_s[n] == ch)
        ++n;
    m_s.erase(0, n);
    return *this;
}

CString& CString::TrimLeft(const char* chars)
{
    size_t n = 0;
    while (n < m_s.size() && InSet(m_s[n], chars))
        ++n;
    m_s.erase(0, n);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_s.empty() && IsSpace(m_s.back()))
        m_s.pop_back();
    return *this;
}

CString& CString::TrimRight(char ch)
{
    while (!m_s.empty() && m_s.back() == ch)
        m_s.pop_back();
    return *this;
}

CString& CString::TrimRight(const char* chars)
{
    while (!m_s.empty() && InSet(m_s.back(), chars))
        m_s.pop_back();
    return *this;
}

CString& CString::MakeUpper()
{
    m_s = MapCase(m_s, OrvaneToUpper);
    return *this;
}

CString& CString::MakeLower()
{
    m_s = MapCase(m_s, OrvaneToLower);
    return *this;
}

CString& CString::MakeReverse()
{
    // Reverses characters, not bytes, so UTF-8 sequences stay whole.
    std::string out;
    out.reserve(m_s.size());
    size_t end = m_s.size();
    while (end > 0) {
        size_t begin = end - 1;
        while (begin > 0 && (static_cast<unsigned char>(m_s[begin]) & 0xC0) == 0x80 && end - begin < 4)
            --begin;
        size_t len = 1;
        Decode(m_s, begin, len);
        if (begin + len != end) {
            // Not one well-formed sequence: move the last byte alone.
            begin = end - 1;
        }
        out.append(m_s, begin, end - begin);
        end = begin;
    }
    m_s = std::move(out);
    return *this;
}

int CString::Compare(const char* other) const
{
    const int r = std::strcmp(m_s.c_str(), other ? other : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* other) const
{
    const std::string a = MapCase(m_s, OrvaneToLower);
    const std::string b = MapCase(std::string(other ? other : ""), OrvaneToLower);
    const int r = std::strcmp(a.c_str(), b.c_str());
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

CString CString::Tokenize(const char* tokens, int& start) const
{
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return CString();
    }
    if (!tokens || !*tokens) {
        CString rest = Mid(start);
        start = GetLength() + 1;
        return rest;
    }
    size_t from = static_cast<size_t>(start);
    while (from < m_s.size() && InSet(m_s[from], tokens))
        ++from;
    if (from >= m_s.size()) {
        start = -1;
        return CString();
    }
    size_t to = from;
    while (to < m_s.size() && !InSet(m_s[to], tokens))
        ++to;
    start = static_cast<int>(to) + 1;
    return CString(m_s.substr(from, to - from));
}

char* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_s.resize(static_cast<size_t>(minLength));
    return m_s.data();
}

char* CString::GetBufferSetLength(int length)
{
    m_s.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return m_s.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0) {
        m_s.resize(std::strlen(m_s.c_str()));
    } else if (static_cast<size_t>(newLength) <= m_s.size()) {
        m_s.resize(static_cast<size_t>(newLength));
    }
}
