// The file of an installed font for a font's face and style, as the drawing
// exchange export names it in its text styles.
//
// The installed fonts are listed as the system's font registry lists them:
// one entry per face and style, named "Face Style (TrueType)" ("Arial Bold
// (TrueType)"; the regular style names the face alone), with the font file.
#pragma once

#include "platform/CString.h"

#include <vector>

class COrvaneFont;

struct CInstalledFont {
    CString m_strName;  // "Liberation Sans Bold (TrueType)"
    CString m_strFile;  // the font file
};

// The fonts installed on this system, sorted by name; empty when the font
// configuration cannot be read.
std::vector<CInstalledFont> GetInstalledFonts();

// The face name, or the face and its style joined with a space ("Bold Italic"
// for a weight of 700 or more with italic, "Bold", "Italic").
CString GetFontStyleName(const COrvaneFont& font);

// The file of the first installed font whose name begins with the face and
// style name, without regard to case; empty when none does.
CString GetFontFileName(const COrvaneFont& font, const std::vector<CInstalledFont>& installed);
CString GetFontFileName(const COrvaneFont& font);
