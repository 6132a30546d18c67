#include "model/document/FontFileNames.h"

#include "model/document/COrvaneFont.h"

#include <gtest/gtest.h>

namespace {

const std::vector<CInstalledFont> kRegistry = {
    {"Arial (TrueType)", "arial.ttf"},
    {"Arial Bold (TrueType)", "arialbd.ttf"},
    {"Arial Bold Italic (TrueType)", "arialbi.ttf"},
    {"Arial Italic (TrueType)", "ariali.ttf"},
    {"Courier New (TrueType)", "cour.ttf"},
};

TEST(FontFileNames, FindsTheFaceAndStyleByTheBeginningOfTheName)
{
    struct Case {
        const char* face;
        bool bold;
        bool italic;
        const char* file;
    } cases[] = {
        {"Arial", false, false, "arial.ttf"},     {"ARIAL", true, false, "arialbd.ttf"},
        {"Arial", true, true, "arialbi.ttf"},     {"Arial", false, true, "ariali.ttf"},
        {"Courier New", true, false, ""},          {"Futura", false, false, ""},
    };
    for (const Case& c : cases) {
        COrvaneFont font(c.face, 10.0, c.bold);
        LOGFONT lf = font.GetRawLogFont();
        lf.lfItalic = c.italic ? 1 : 0;
        font.SetLogFont(lf);
        EXPECT_EQ(GetFontFileName(font, kRegistry), c.file) << c.face << c.bold << c.italic;
    }
    COrvaneFont bold("Arial", 12.0, true);
    EXPECT_EQ(GetFontStyleName(bold), "Arial Bold");
}

TEST(FontFileNames, InstalledFontsAreListedWithTheirFiles)
{
    const std::vector<CInstalledFont> fonts = GetInstalledFonts();
    for (size_t i = 1; i < fonts.size(); ++i)
        EXPECT_LE(fonts[i - 1].m_strName.CompareNoCase(fonts[i].m_strName), 0);
    for (const CInstalledFont& f : fonts)
        if (f.m_strName.Find("Liberation Sans Bold (") == 0) {
            COrvaneFont font("Liberation Sans", 10.0, true);
            EXPECT_FALSE(GetFontFileName(font).IsEmpty());
        }
}

}  // namespace
