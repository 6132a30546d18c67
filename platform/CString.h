// Text of the model: a byte string holding UTF-8.
//
// Lengths and indexes count bytes, as the stored files and the formats of the
// model do; a character outside ASCII takes two to four bytes. Formatting uses
// printf rules in the C locale whatever the user's locale is, so numbers always
// carry a dot as decimal separator.
#pragma once

#include "platform/Types.h"

#include <compare>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

class CString {
public:
    CString() = default;
    CString(const char* s) : m_s(s ? s : "") {}
    CString(const char* s, int length) : m_s(s ? std::string(s, length > 0 ? static_cast<size_t>(length) : 0) : std::string()) {}
    CString(const std::string& s) : m_s(s) {}
    CString(std::string&& s) : m_s(std::move(s)) {}
    CString(std::string_view s) : m_s(s) {}
    explicit CString(char ch, int repeat = 1) : m_s(repeat > 0 ? static_cast<size_t>(repeat) : 0, ch) {}

    // Read access ---------------------------------------------------------
    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    const char* GetString() const { return m_s.c_str(); }
    operator const char*() const { return m_s.c_str(); }
    const std::string& str() const { return m_s; }
    std::string_view view() const { return m_s; }

    // The byte at an index; an index outside the text is a programming error.
    char GetAt(int index) const;
    template <std::integral I>
    char operator[](I index) const { return GetAt(static_cast<int>(index)); }
    void SetAt(int index, char ch);

    // Editing -------------------------------------------------------------
    void Empty() { m_s.clear(); }
    CString& operator=(const char* s) { m_s = s ? s : ""; return *this; }
    CString& operator=(char ch) { m_s.assign(1, ch); return *this; }
    CString& operator=(const std::string& s) { m_s = s; return *this; }
    CString& operator+=(const CString& s) { m_s += s.m_s; return *this; }
    CString& operator+=(const char* s) { if (s) m_s += s; return *this; }
    CString& operator+=(char ch) { m_s += ch; return *this; }
    CString& operator+=(const std::string& s) { m_s += s; return *this; }

    // printf formatting in the C locale. CString and std::string arguments are
    // passed as their text, so Format("%s", other) is safe.
    template <typename... Args>
    void Format(const char* format, const Args&... args)
    {
        FormatRaw(format, PassArg(args)...);
    }
    template <typename... Args>
    void AppendFormat(const char* format, const Args&... args)
    {
        AppendFormatRaw(format, PassArg(args)...);
    }
    // A new string formatted as Format does.
    template <typename... Args>
    static CString Formatted(const char* format, const Args&... args)
    {
        CString s;
        s.FormatRaw(format, PassArg(args)...);
        return s;
    }
    void FormatRaw(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormatRaw(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Replaces the text by the registered string resource; false (and the text
    // left empty) when no text is registered for the id.
    bool LoadString(UINT id);

    // Substrings: counts and starts are clamped to the text.
    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;

    // Searching: the index of the first match at or after start, -1 when none.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int FindOneOf(const char* charSet) const;
    int ReverseFind(char ch) const;

    // Returns the number of replacements or removals.
    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    // Return the new length. Indexes beyond the text insert at its end.
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    CString& Trim();
    CString& Trim(char ch);
    CString& Trim(const char* chars);
    CString& TrimLeft();
    CString& TrimLeft(char ch);
    CString& TrimLeft(const char* chars);
    CString& TrimRight();
    CString& TrimRight(char ch);
    CString& TrimRight(const char* chars);

    // Case mapping of ASCII and of the letters of Windows-1252 (Latin-1 and
    // Š Œ Ž Ÿ), written in UTF-8.
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // <0, 0, >0. Compare orders bytes; CompareNoCase folds case as MakeLower.
    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;

    // The next token after start, delimited by any of tokens (leading
    // delimiters skipped); start moves past it. At the end returns an empty
    // text and sets start to -1.
    CString Tokenize(const char* tokens, int& start) const;

    // A writable buffer of at least minLength bytes; ReleaseBuffer sets the
    // length (to the first zero byte when newLength is -1).
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const char* b) { CString r(a); r += b; return r; }
    friend CString operator+(const char* a, const CString& b) { CString r(a); r += b; return r; }
    friend CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }
    friend CString operator+(char a, const CString& b) { CString r(a); r += b; return r; }
    friend CString operator+(const CString& a, const std::string& b) { CString r(a); r += b; return r; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const char* b) { return a.m_s == (b ? b : ""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_s <=> b.m_s; }
    friend std::strong_ordering operator<=>(const CString& a, const char* b) { return a.m_s <=> std::string_view(b ? b : ""); }

private:
    template <typename T>
    static decltype(auto) PassArg(const T& v)
    {
        if constexpr (std::is_same_v<T, CString>)
            return v.GetString();
        else if constexpr (std::is_same_v<T, std::string>)
            return v.c_str();
        else {
            static_assert(std::is_trivially_copyable_v<T>, "only plain values can be formatted");
            return (v);
        }
    }

    std::string m_s;
};

template <>
struct std::hash<CString> {
    size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};

// Case mapping of one code point as MakeUpper/MakeLower do it.
char32_t OrvaneToUpper(char32_t c);
char32_t OrvaneToLower(char32_t c);

#include "platform/CStringArray.h"
