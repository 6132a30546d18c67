#include "model/document/FontFileNames.h"

#include "model/document/COrvaneFont.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>

std::vector<CInstalledFont> GetInstalledFonts()
{
    std::vector<CInstalledFont> fonts;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return fonts;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, nullptr);
    FcFontSet* set = pattern && objects ? FcFontList(config, pattern, objects) : nullptr;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        FcChar8* style = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch ||
            FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        CString name(reinterpret_cast<const char*>(family));
        if (FcPatternGetString(set->fonts[i], FC_STYLE, 0, &style) == FcResultMatch &&
            std::strcmp(reinterpret_cast<const char*>(style), "Regular") != 0 &&
            std::strcmp(reinterpret_cast<const char*>(style), "Book") != 0) {
            name += " ";
            name += reinterpret_cast<const char*>(style);
        }
        name += " (TrueType)";
        fonts.push_back({name, CString(reinterpret_cast<const char*>(file))});
    }
    if (set)
        FcFontSetDestroy(set);
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    std::sort(fonts.begin(), fonts.end(), [](const CInstalledFont& a, const CInstalledFont& b) {
        const int c = a.m_strName.CompareNoCase(b.m_strName);
        return c != 0 ? c < 0 : a.m_strFile.Compare(b.m_strFile) < 0;
    });
    return fonts;
}

CString GetFontStyleName(const COrvaneFont& font)
{
    const LOGFONT& lf = font.GetRawLogFont();
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, lf.lfFaceName, LF_FACESIZE);  // a stored face may lack its terminator
    const bool bold = lf.lfWeight >= 700;
    const bool italic = lf.lfItalic != 0;
    const char* style = bold && italic ? "Bold Italic" : bold ? "Bold" : italic ? "Italic" : nullptr;
    return style ? CString::Formatted("%s %s", face, style) : CString(face);
}

CString GetFontFileName(const COrvaneFont& font, const std::vector<CInstalledFont>& installed)
{
    const CString wanted = GetFontStyleName(font);
    for (const CInstalledFont& f : installed)
        if (f.m_strName.GetLength() >= wanted.GetLength() &&
            f.m_strName.Left(wanted.GetLength()).CompareNoCase(wanted) == 0)
            return f.m_strFile;
    return CString();
}

CString GetFontFileName(const COrvaneFont& font) { return GetFontFileName(font, GetInstalledFonts()); }
