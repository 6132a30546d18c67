// The drawing objects that are selected into a device context (CDC): pens,
// brushes, fonts and regions. They are plain descriptors: creating one only
// records what was asked for, so they cost nothing and never fail for lack of
// system resources. The device context copies a descriptor when it is selected,
// so a pen may be destroyed while a copy of it is still selected.
//
// All lengths are device units of the context they are used on.
#pragma once

#include "platform/Types.h"

#include <cstddef>
#include <cstring>
#include <vector>

// --- Pen styles ---------------------------------------------------------------
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;
constexpr int PS_USERSTYLE = 7;
constexpr int PS_STYLE_MASK = 0x0000000F;
constexpr int PS_ENDCAP_ROUND = 0x00000000;
constexpr int PS_ENDCAP_SQUARE = 0x00000100;
constexpr int PS_ENDCAP_FLAT = 0x00000200;
constexpr int PS_ENDCAP_MASK = 0x00000F00;
constexpr int PS_JOIN_ROUND = 0x00000000;
constexpr int PS_JOIN_BEVEL = 0x00001000;
constexpr int PS_JOIN_MITER = 0x00002000;
constexpr int PS_JOIN_MASK = 0x0000F000;
constexpr int PS_COSMETIC = 0x00000000;
constexpr int PS_GEOMETRIC = 0x00010000;
constexpr int PS_TYPE_MASK = 0x000F0000;

// --- Brush styles -------------------------------------------------------------
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;

struct LOGBRUSH {
    UINT lbStyle = BS_SOLID;
    COLORREF lbColor = 0;
    ULONGLONG lbHatch = 0;
};

// --- Stock objects --------------------------------------------------------------
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;

// --- Fonts --------------------------------------------------------------------
constexpr int LF_FACESIZE = 32;
constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;

// The logical font record in its 8-bit-character form: five 32-bit fields,
// eight bytes and a 32-byte face name, 60 bytes in all, the layout in which
// project files store it. A negative height asks for that em height (character
// height without internal leading); a positive one for that cell height.
struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};

    // Copies the face name, cut to 31 bytes so that it stays terminated.
    void SetFaceName(const char* face);
    bool operator==(const LOGFONT& o) const;
};
static_assert(sizeof(LOGFONT) == 60, "LOGFONT is stored as 60 bytes");

struct TEXTMETRIC {
    LONG tmHeight = 0;            // cell height: ascent + descent
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;   // cell height minus em height
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
};

// --- Region results and fill modes ------------------------------------------------
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

// Common base: an object is "created" once one of its Create functions
// succeeded; an object that was never created selects as nothing.
class CGdiObject {
public:
    virtual ~CGdiObject() = default;
    // Non-null while the object holds a created description (the counterpart
    // of a system handle; callers test it, never dereference it).
    const void* GetSafeHandle() const { return m_bCreated ? this : nullptr; }
    BOOL DeleteObject();

protected:
    virtual void Clear() = 0;
    bool m_bCreated = false;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }
    // The extended form: a geometric pen with caps, joins and a user dash
    // pattern (lengths in device units, dash first).
    CPen(int style, int width, const LOGBRUSH* brush, int styleCount = 0, const DWORD* styles = nullptr)
    {
        CreatePen(style, width, brush, styleCount, styles);
    }

    BOOL CreatePen(int style, int width, COLORREF colour);
    BOOL CreatePen(int style, int width, const LOGBRUSH* brush, int styleCount = 0, const DWORD* styles = nullptr);
    BOOL CreateStockObject(int stock);

    int GetStyle() const { return m_Style; }
    int GetLineStyle() const { return m_Style & PS_STYLE_MASK; }
    int GetEndCap() const { return m_Style & PS_ENDCAP_MASK; }
    int GetJoin() const { return m_Style & PS_JOIN_MASK; }
    bool IsGeometric() const { return (m_Style & PS_TYPE_MASK) == PS_GEOMETRIC; }
    // Width in device units; 0 draws one pixel wide whatever the device.
    int GetWidth() const { return m_Width; }
    COLORREF GetColor() const { return m_Color; }
    const std::vector<DWORD>& GetDashes() const { return m_Dashes; }

    bool operator==(const CPen& o) const;

protected:
    void Clear() override;

private:
    int m_Style = PS_SOLID;
    int m_Width = 0;
    COLORREF m_Color = 0;
    std::vector<DWORD> m_Dashes;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }

    BOOL CreateSolidBrush(COLORREF colour);
    BOOL CreateBrushIndirect(const LOGBRUSH* brush);
    BOOL CreateStockObject(int stock);

    UINT GetStyle() const { return m_Style; }
    COLORREF GetColor() const { return m_Color; }
    bool IsNull() const { return m_Style == BS_NULL; }

    bool operator==(const CBrush& o) const;

protected:
    void Clear() override;

private:
    UINT m_Style = BS_SOLID;
    COLORREF m_Color = 0;
};

class CFont : public CGdiObject {
public:
    CFont() = default;

    BOOL CreateFontIndirect(const LOGFONT* lf);
    // The long form; face may be null for the default face.
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight,
                    BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                    BYTE outPrecision, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
                    const char* face);
    int GetLogFont(LOGFONT* lf) const;
    const LOGFONT& GetLogFont() const { return m_LogFont; }

    bool operator==(const CFont& o) const;

protected:
    void Clear() override;

private:
    LOGFONT m_LogFont;
};

// A region as exact geometry: a rectangle, an ellipse inscribed in a
// rectangle, a rectangle with elliptic corners, or a polygon. Membership is
// decided pixel by pixel as a device context fills it: pixel (x, y) belongs to
// the region when its centre (x + 0.5, y + 0.5) lies inside the figure, so the
// right and bottom edges of a rectangle region lie outside it.
class CRgn : public CGdiObject {
public:
    enum class Kind { None, Rect, Ellipse, RoundRect, Polygon };

    CRgn() = default;

    BOOL CreateRectRgn(int l, int t, int r, int b);
    BOOL CreateRectRgnIndirect(const CRect* rc);
    BOOL CreateEllipticRgn(int l, int t, int r, int b);
    BOOL CreateEllipticRgnIndirect(const CRect* rc);
    // w and h are the width and height of the corner ellipse (diameters).
    BOOL CreateRoundRectRgn(int l, int t, int r, int b, int w, int h);
    // mode ALTERNATE (even-odd) or WINDING; at least two points.
    BOOL CreatePolygonRgn(const CPoint* points, int count, int mode);

    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(CPoint p) const { return PtInRegion(p.x, p.y); }
    // TRUE when any pixel of the rectangle (right and bottom excluded) lies in
    // the region.
    BOOL RectInRegion(const CRect* rc) const;
    BOOL RectInRegion(const CRect& rc) const { return RectInRegion(&rc); }
    // The smallest rectangle holding every pixel of the region; the result
    // kind (NULLREGION, SIMPLEREGION, COMPLEXREGION, ERROR when not created).
    int GetRgnBox(CRect* box) const;
    void OffsetRgn(int dx, int dy);

    Kind GetKind() const { return m_Kind; }
    const CRect& GetRect() const { return m_Rect; }
    CSize GetCorner() const { return m_Corner; }
    const std::vector<CPoint>& GetPoints() const { return m_Points; }
    int GetFillMode() const { return m_FillMode; }

protected:
    void Clear() override;

private:
    // Appends to spans the pieces [x0, x1) of row y (pixel rows) that belong to
    // the region; returns false when the row holds nothing.
    void RowSpans(int y, std::vector<std::pair<long long, long long>>& spans) const;
    CRect Bounds() const;

    Kind m_Kind = Kind::None;
    CRect m_Rect;
    CSize m_Corner;
    std::vector<CPoint> m_Points;
    int m_FillMode = ALTERNATE;
};
