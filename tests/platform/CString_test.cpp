#include "platform/CString.h"
#include "platform/StringResources.h"

#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>
#include <locale.h>

namespace {

// Switches the calling thread to a locale with a comma as decimal separator
// for one test. When the machine has none installed, one is compiled from the
// system's locale sources into a temporary folder.
class CommaLocale {
public:
    CommaLocale()
    {
        m_loc = Open();
        if (!m_loc && std::system("command -v localedef >/dev/null 2>&1") == 0) {
            char dir[] = "/tmp/orvane-locale-XXXXXX";
            if (mkdtemp(dir)) {
                m_dir = dir;
                const std::string cmd = "localedef -i de_DE -f UTF-8 " + m_dir + "/de_DE.UTF-8 >/dev/null 2>&1";
                if (std::system(cmd.c_str()) == 0) {
                    const char* old = std::getenv("LOCPATH");
                    m_hadLocPath = old != nullptr;
                    if (old)
                        m_oldLocPath = old;
                    setenv("LOCPATH", m_dir.c_str(), 1);
#ifdef __SANITIZE_ADDRESS__
                    // glibc keeps the parsed LOCPATH for good.
                    __lsan_disable();
#endif
                    m_loc = Open();
#ifdef __SANITIZE_ADDRESS__
                    __lsan_enable();
#endif
                }
            }
        }
        if (m_loc)
            m_previous = uselocale(m_loc);
    }
    ~CommaLocale()
    {
        if (m_loc) {
            uselocale(m_previous);
            freelocale(m_loc);
        }
        if (!m_dir.empty()) {
            if (m_hadLocPath)
                setenv("LOCPATH", m_oldLocPath.c_str(), 1);
            else
                unsetenv("LOCPATH");
            std::system(("rm -rf " + m_dir).c_str());
        }
    }
    bool Active() const { return m_loc != nullptr; }

private:
    static locale_t Open()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"}) {
            if (locale_t l = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr)))
                return l;
        }
        return nullptr;
    }

    locale_t m_loc = nullptr;
    locale_t m_previous = nullptr;
    std::string m_dir;
    std::string m_oldLocPath;
    bool m_hadLocPath = false;
};

TEST(CString, FormatUsesDotInCommaDecimalLocale)
{
    CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma installed";
    char probe[32];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5");  // the locale really is active
    CString s;
    s.Format("%.2f|%g|%.3e", 1234.5, 0.25, 12345.0);
    EXPECT_STREQ(s, "1234.50|0.25|1.234e+04");
    s.AppendFormat(" %.1f", -2.75);
    EXPECT_EQ(s, "1234.50|0.25|1.234e+04 -2.8");
}

TEST(CString, FormatPassesCStringArgumentsAsText)
{
    const CString name("Pump");
    const std::string tag = "P-1";
    CString s;
    s.Format("%s %s %d %5.1f %c", name, tag, 42, 3.14159, 'x');
    EXPECT_EQ(s, "Pump P-1 42   3.1 x");
    s.Format("%s%s", s, "!");  // formatting a string with itself
    EXPECT_EQ(s, "Pump P-1 42   3.1 x!");
    const std::string longText(1000, 'a');
    s.Format("<%s>", longText);
    EXPECT_EQ(s.GetLength(), 1002);
    EXPECT_EQ(CString::Formatted("%04X", 0xBEEFu), "BEEF");
}

TEST(CString, CaseMappingOfLatinLettersInUtf8)
{
    CString s("straße àéîõü ÿ œ š ž ×÷ µ abc");
    s.MakeUpper();
    EXPECT_EQ(s, "STRAßE ÀÉÎÕÜ Ÿ Œ Š Ž ×÷ µ ABC");
    s.MakeLower();
    EXPECT_EQ(s, "straße àéîõü ÿ œ š ž ×÷ µ abc");
    EXPECT_EQ(CString("Éte").CompareNoCase("éTE"), 0);
    EXPECT_LT(CString("a").CompareNoCase("B"), 0);
    // Bytes that are not UTF-8 pass through unchanged.
    CString raw("a\xE9z");
    raw.MakeUpper();
    EXPECT_EQ(raw, "A\xE9Z");
}

TEST(CString, SubstringsClampToTheText)
{
    const CString s("Hello");
    struct Case { CString got; const char* want; } cases[] = {
        {s.Left(0), ""}, {s.Left(2), "He"}, {s.Left(99), "Hello"}, {s.Left(-1), ""},
        {s.Mid(1), "ello"}, {s.Mid(5), ""}, {s.Mid(9), ""}, {s.Mid(-3), "Hello"},
        {s.Mid(1, 2), "el"}, {s.Mid(3, 99), "lo"}, {s.Mid(2, 0), ""}, {s.Mid(2, -1), ""},
        {s.Right(2), "lo"}, {s.Right(0), ""}, {s.Right(99), "Hello"},
        {s.SpanIncluding("leH"), "Hell"}, {s.SpanExcluding("lo"), "He"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(CString, FindEdgeCases)
{
    const CString s("a,b,,c");
    EXPECT_EQ(s.Find(','), 1);
    EXPECT_EQ(s.Find(',', 2), 3);
    EXPECT_EQ(s.Find(',', 5), -1);
    EXPECT_EQ(s.Find(',', 99), -1);
    EXPECT_EQ(s.Find(',', -1), -1);
    EXPECT_EQ(s.Find(",,"), 3);
    EXPECT_EQ(s.Find(",c", 4), 4);
    EXPECT_EQ(s.Find("x"), -1);
    EXPECT_EQ(s.Find(""), 0);
    EXPECT_EQ(s.ReverseFind(','), 4);
    EXPECT_EQ(s.ReverseFind('x'), -1);
    EXPECT_EQ(s.FindOneOf("cb"), 2);
    EXPECT_EQ(CString().Find('a'), -1);
    EXPECT_EQ(CString().Find(""), -1);
}

TEST(CString, Editing)
{
    CString s("a-b-c");
    EXPECT_EQ(s.Replace('-', '+'), 2);
    EXPECT_EQ(s, "a+b+c");
    EXPECT_EQ(s.Replace("+", "--"), 2);
    EXPECT_EQ(s, "a--b--c");
    EXPECT_EQ(s.Replace("", "x"), 0);
    EXPECT_EQ(s.Remove('-'), 4);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(s.Insert(1, "XY"), 5);
    EXPECT_EQ(s, "aXYbc");
    EXPECT_EQ(s.Insert(99, '!'), 6);
    EXPECT_EQ(s, "aXYbc!");
    EXPECT_EQ(s.Delete(1, 2), 4);
    EXPECT_EQ(s.Delete(3, 99), 3);
    EXPECT_EQ(s.Delete(99), 3);
    EXPECT_EQ(s, "abc");
    s.SetAt(0, 'A');
    EXPECT_EQ(s.GetAt(0), 'A');
    EXPECT_EQ(s[2], 'c');
    EXPECT_EQ(s[size_t{1}], 'b');

    CString t("  \t x y \r\n");
    EXPECT_EQ(CString(t).TrimLeft(), "x y \r\n");
    EXPECT_EQ(CString(t).TrimRight(), "  \t x y");
    EXPECT_EQ(t.Trim(), "x y");
    EXPECT_EQ(CString("--a--").Trim('-'), "a");
    EXPECT_EQ(CString("-+a+-").TrimLeft("+-"), "a+-");
    EXPECT_EQ(CString("ab\xC3\xA9").MakeReverse(), "\xC3\xA9" "ba");

    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CString, IndexOutsideTheTextIsCaught)
{
    CString s("ab");
#ifdef NDEBUG
    EXPECT_THROW(s.GetAt(2), std::out_of_range);
    EXPECT_THROW(s.SetAt(-1, 'x'), std::out_of_range);
#else
    EXPECT_DEATH(s.GetAt(2), "");
#endif
}

TEST(CString, OperatorsAndComparison)
{
    CString a("ab");
    const CString b = a + "c" + 'd' + CString("e");
    EXPECT_EQ(b, "abcde");
    EXPECT_EQ("x" + a, "xab");
    a += "!";
    a += '?';
    EXPECT_EQ(a, "ab!?");
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE(CString("a") != "b");
    EXPECT_TRUE("a" == CString("a"));
    EXPECT_EQ(CString("b").Compare("a"), 1);
    EXPECT_EQ(CString("a").Compare("a"), 0);
    const char* p = a;
    EXPECT_STREQ(p, "ab!?");
    EXPECT_EQ(CString('-', 3), "---");
    EXPECT_EQ(CString(static_cast<const char*>(nullptr)), "");
}

TEST(CString, TokenizeSkipsEmptyTokens)
{
    const CString s(",12,,3 ,");
    int pos = 0;
    std::vector<CString> tokens;
    for (CString t = s.Tokenize(",", pos); pos >= 0; t = s.Tokenize(",", pos))
        tokens.push_back(t);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0], "12");
    EXPECT_EQ(tokens[1], "3 ");
}

TEST(CString, BufferAccess)
{
    CString s;
    char* p = s.GetBuffer(10);
    std::snprintf(p, 10, "%s", "abc");
    s.ReleaseBuffer();
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(s.GetLength(), 3);
    s.GetBuffer(0);
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, "ab");
}

TEST(CString, LoadStringFromRegisteredTable)
{
    StringResources::Register({{9001, "Unable to open "}, {9002, "Read error"}});
    CString s("old");
    EXPECT_TRUE(s.LoadString(9001));
    EXPECT_EQ(s, "Unable to open ");
    EXPECT_FALSE(s.LoadString(424242));
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CStringArray, AddFindAndCopy)
{
    CStringArray a;
    a.Add("one");
    a.Add(CString("two"));
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a.Find("two"), 1);
    EXPECT_EQ(a.Find("three"), -1);
    CStringArray b;
    b.Copy(a);
    b[0] = "uno";
    EXPECT_EQ(a[0], "one");
    EXPECT_EQ(b[0], "uno");
}

}  // namespace
