// Cell-format records of the workbook writer and their per-workbook cache, so
// that a combination of fields becomes a library format only once.
//
// The codes are the spreadsheet format's own: alignments and border styles
// as Excel numbers them, colours as indexes into the standard 56-colour
// palette (8 black, 14 pink, 22 gray 25 %, 23 gray 50 %, 43 light yellow).
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <memory>
#include <vector>

struct lxw_format;

// A font of the workbook; formats refer to it by pointer.
struct CLibXLFont {
    CString m_strName = "Arial";
    double m_dSize = 8.0;
    BYTE m_bBold = 0;
    BYTE m_bItalic = 0;
    BYTE m_bUnderline = 0;
    BYTE m_nColor = 8; // palette index
};

class CLibXLFormat {
public:
    enum : BYTE { VAlignTop = 0, VAlignCenter = 1, VAlignBottom = 2 };
    enum : BYTE { HAlignGeneral = 0, HAlignLeft = 1, HAlignCenter = 2, HAlignRight = 3 };
    enum : BYTE { BorderNone = 0, BorderThin = 1, BorderMedium = 2, BorderThick = 5 };
    enum : BYTE { FillNone = 0, FillSolid = 1 };
    enum : int { NumFormatGeneral = 0, NumFormatPercent = 9 };

    CLibXLFormat() = default;
    CLibXLFormat(const CLibXLFont* font, BYTE vertical, BYTE horizontal, BOOL wrap)
        : m_pFont(font), m_nVertical(vertical), m_nHorizontal(horizontal), m_bWrap(wrap ? 1 : 0) {}
    CLibXLFormat(const CLibXLFormat& o) { ReadFrom(o); }
    CLibXLFormat& operator=(const CLibXLFormat& o)
    {
        ReadFrom(o);
        return *this;
    }

    // Every field of another format; the handle is cleared.
    void ReadFrom(const CLibXLFormat& other);
    // FALSE only when every field but the handle is equal.
    BOOL Differs(const CLibXLFormat& other) const;

    const CLibXLFont* m_pFont = nullptr;
    BYTE m_nVertical = VAlignCenter;
    BYTE m_nHorizontal = HAlignCenter;
    BYTE m_bWrap = 0;
    BYTE m_nFillPattern = FillNone;
    BYTE m_nFillColor = 8;
    BYTE m_nBorderLeft = BorderNone;
    BYTE m_nBorderRight = BorderNone;
    BYTE m_nBorderTop = BorderNone;
    BYTE m_nBorderBottom = BorderNone;
    int m_nNumFormat = NumFormatGeneral;
    lxw_format* m_pHandle = nullptr; // the library format made for these fields
};

// Owning list of every format record made in a workbook so far.
class CLibXLFormatArray {
public:
    int GetSize() const { return static_cast<int>(m_Formats.size()); }
    CLibXLFormat* GetAt(int i) const { return m_Formats[static_cast<size_t>(i)].get(); }
    void Add(const CLibXLFormat& format, lxw_format* handle);
    void RemoveAll() { m_Formats.clear(); }

private:
    std::vector<std::unique_ptr<CLibXLFormat>> m_Formats;
};

// RGB value (0xRRGGBB) of a palette index of the standard 56-colour palette;
// black for an index outside it.
DWORD GetPaletteColor(int index);
