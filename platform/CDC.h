// The device context through which everything in Orvane draws.
//
// Two classes share the work, as a system device context and its wrapper do:
// - CDCDevice is the device context proper: the selected pen, brush and font,
//   colours, modes, origins, clipping and current position, and the output.
//   Backends derive from it (CRecordingDC's device logs, CQtDC's paints on a
//   QPainter) and implement the protected Do... hooks.
// - CDC is the handle the drawing code holds. It refers to an output device
//   (m_hDC) and an attribute device (m_hAttribDC, asked for metrics and device
//   capabilities), usually the same. Wrappers such as CMyDC copy a target's
//   devices and so draw into the very same context.
//
// Coordinates passed in are logical units; with the only mapping mode there is
// (MM_TEXT) a logical unit is one device pixel, and device = logical - window
// origin + viewport origin. Filled figures cover their rectangle without its
// right and bottom edge, as a display does.
//
// Text is UTF-8. Per-character arrays (dx, widths) hold one entry per
// character (code point), not per byte.
#pragma once

#include "platform/CDCObjects.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// --- Modes and device capabilities ------------------------------------------------
constexpr int MM_TEXT = 1;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;

constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

constexpr int AD_COUNTERCLOCKWISE = 1;
constexpr int AD_CLOCKWISE = 2;

constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112;
constexpr int PHYSICALOFFSETY = 113;

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// --- Font metrics ---------------------------------------------------------------

// Measures fonts for a device: cell metrics and advance widths in device units.
class CFontMetrics {
public:
    virtual ~CFontMetrics() = default;
    virtual void GetTextMetrics(const LOGFONT& lf, TEXTMETRIC& tm) const = 0;
    virtual int GetCharWidth(const LOGFONT& lf, char32_t ch) const = 0;
};

// Metrics that depend on nothing but the font height, for tests and for
// measuring without a display: the em height is |lfHeight| (a positive height
// is taken as the cell height, without internal leading), every character is
// 0.6 em wide (rounded), the ascent 0.8 of the cell.
class CFixedFontMetrics : public CFontMetrics {
public:
    explicit CFixedFontMetrics(double widthPerEm = 0.6) : m_WidthPerEm(widthPerEm) {}
    void GetTextMetrics(const LOGFONT& lf, TEXTMETRIC& tm) const override;
    int GetCharWidth(const LOGFONT& lf, char32_t ch) const override;

private:
    double m_WidthPerEm;
};

// Decodes UTF-8 into code points; a malformed byte stands for itself
// (as a Latin-1 character), so no text is ever dropped.
std::u32string DecodeUtf8(std::string_view text);

// A 32-bit image held in memory, one word 0xAARRGGBB per pixel (alpha
// ignored), rows top to bottom, bytesPerRow apart. The bits stay the owner's.
struct CPixelImage {
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;
    const BYTE* bits = nullptr;
};

// --- The device context proper ------------------------------------------------------

class CDCDevice {
public:
    CDCDevice();
    virtual ~CDCDevice();
    CDCDevice(const CDCDevice&) = delete;
    CDCDevice& operator=(const CDCDevice&) = delete;

    // Everything SaveDC keeps.
    struct State {
        CPen pen;
        CBrush brush;
        CFont font;
        const CPen* penObj = nullptr;      // pooled copies handed back as "previous"
        const CBrush* brushObj = nullptr;
        const CFont* fontObj = nullptr;
        COLORREF textColor = RGB(0, 0, 0);
        COLORREF bkColor = RGB(255, 255, 255);
        int bkMode = OPAQUE;
        UINT textAlign = TA_LEFT | TA_TOP;
        int polyFillMode = ALTERNATE;
        int arcDirection = AD_COUNTERCLOCKWISE;
        int mapMode = MM_TEXT;
        CPoint windowOrg;
        CPoint viewportOrg;
        CPoint currentPos;
        bool hasClipRect = false;
        CRect clipRect;                    // device units
        bool hasClipRgn = false;
        CRgn clipRgn;                      // device units
    };

    const State& GetState() const { return m_State; }

    // Device capabilities: LOGPIXELSX/Y, HORZRES/VERTRES (the drawable size in
    // pixels), PHYSICAL* for printers (0 elsewhere).
    virtual int GetDeviceCaps(int index) const;
    virtual const CFontMetrics& GetFontMetrics() const = 0;

    // A memory device of the given size whose pixels can be copied into this
    // one with BitBlt; null when this device cannot make one.
    virtual std::unique_ptr<CDCDevice> CreateCompatibleDevice(CSize size);

    // --- objects and attributes
    CPen* SelectPen(const CPen* pen);
    CBrush* SelectBrush(const CBrush* brush);
    CFont* SelectFont(const CFont* font);
    COLORREF SetTextColor(COLORREF c);
    COLORREF SetBkColor(COLORREF c);
    int SetBkMode(int mode);
    UINT SetTextAlign(UINT align);
    int SetPolyFillMode(int mode);
    int SetArcDirection(int dir);
    int SetMapMode(int mode);
    CPoint SetWindowOrg(CPoint p);
    CPoint SetViewportOrg(CPoint p);
    int SaveDC();
    BOOL RestoreDC(int saved);

    // --- clipping (rectangles in logical units, regions in device units)
    int IntersectClipRect(const CRect& rc);
    int SelectClipRgn(const CRgn* rgn);
    int GetClipBox(CRect* rc) const;
    BOOL RectVisible(const CRect& rc) const;
    BOOL PtVisible(CPoint p) const;

    // --- output
    CPoint MoveTo(CPoint p);
    BOOL LineTo(CPoint p);
    BOOL Polyline(const CPoint* pts, int count);
    BOOL PolyPolygon(const CPoint* pts, const int* counts, int polys);
    BOOL Rectangle(const CRect& rc);
    BOOL RoundRect(const CRect& rc, CSize corner);
    BOOL Ellipse(const CRect& rc);
    BOOL Arc(const CRect& rc, CPoint start, CPoint end, bool arcTo);
    void FillSolidRect(const CRect& rc, COLORREF c);
    BOOL FillRect(const CRect& rc, const CBrush* brush);
    COLORREF SetPixel(CPoint p, COLORREF c);
    BOOL ExtTextOut(int x, int y, UINT options, const CRect* rc, std::string_view text, const int* dx);
    BOOL BitBlt(const CRect& dest, CDCDevice& src, CPoint srcPos, DWORD rop);
    // Stretches the pixels src of image onto dest (logical units) with a plain
    // copy; FALSE when src is empty or does not lie within the image.
    BOOL StretchPixels(const CRect& dest, const CPixelImage& image, const CRect& src);

    // --- measuring
    CSize GetTextExtent(std::string_view text) const;
    BOOL GetTextMetrics(TEXTMETRIC* tm) const;
    BOOL GetCharWidth(UINT first, UINT last, int* widths) const;

    // Offset from logical to device units.
    CSize LogicalToDeviceOffset() const { return m_State.viewportOrg - m_State.windowOrg; }
    // The drawable area in device units (the device's size, clip not applied).
    CRect DeviceBounds() const { return CRect(0, 0, GetDeviceCaps(HORZRES), GetDeviceCaps(VERTRES)); }
    // The end point of an arc: where the ray from the centre of rc through p
    // meets the ellipse inscribed in rc.
    static CPoint ArcPoint(const CRect& rc, CPoint p);

protected:
    // Hooks of the backends, in logical units. The state (pen, brush, font,
    // colours, modes, clip) is read from GetState().
    virtual void DoLine(CPoint from, CPoint to) = 0;
    virtual void DoPolyline(const CPoint* pts, int count) = 0;
    virtual void DoPolyPolygon(const CPoint* pts, const int* counts, int polys) = 0;
    virtual void DoRectangle(const CRect& rc) = 0;
    virtual void DoRoundRect(const CRect& rc, CSize corner) = 0;
    virtual void DoEllipse(const CRect& rc) = 0;
    // from is the current position for ArcTo (a line joins it to the arc's
    // start), null for Arc.
    virtual void DoArc(const CRect& rc, CPoint start, CPoint end, const CPoint* from) = 0;
    virtual void DoFillRect(const CRect& rc, COLORREF c) = 0;
    virtual COLORREF DoSetPixel(CPoint p, COLORREF c) = 0;
    // x, y already resolved to the left of the text and the top of its cell;
    // width is the advance of the whole text.
    virtual void DoTextOut(int x, int y, UINT options, const CRect* rc, const std::u32string& text,
                           const std::vector<int>& dx) = 0;
    virtual void DoBitBlt(const CRect& dest, CDCDevice& src, CPoint srcPos) = 0;
    // dest normalized, src checked against the image; devices without
    // pixels draw nothing.
    virtual void DoStretchPixels(const CRect& /*dest*/, const CPixelImage& /*image*/, const CRect& /*src*/) {}
    // Called after the clip, origins or saved state changed.
    virtual void OnClipChanged() {}

    int m_LogPixelsX = 96;
    int m_LogPixelsY = 96;
    CSize m_Size{100000, 100000};

private:
    template <class T> T* Pool(const T& value);

    State m_State;
    std::vector<State> m_Saved;
    // Every distinct pen, brush and font ever selected, so that the pointer
    // SelectObject hands back as "previous" stays valid for the device's life.
    std::vector<std::unique_ptr<CGdiObject>> m_Pool;
    std::unordered_multimap<size_t, CGdiObject*> m_PoolIndex;
};

// --- The handle the drawing code holds -------------------------------------------

class CDC {
public:
    CDC() = default;
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    CDCDevice* GetSafeHdc() const { return m_hDC; }
    CDCDevice* GetAttribDevice() const { return m_hAttribDC; }
    BOOL IsPrinting() const { return m_bPrinting; }

    int GetDeviceCaps(int index) const;
    int GetMapMode() const;
    int SetMapMode(int mode);
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(CPoint p) { return SetWindowOrg(p.x, p.y); }
    CPoint GetWindowOrg() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(CPoint p) { return SetViewportOrg(p.x, p.y); }
    CPoint GetViewportOrg() const;
    void LPtoDP(CPoint* p) const;
    void DPtoLP(CPoint* p) const;

    // Selecting returns the object selected before (null when there is no
    // device or the object was never created); pass it back to restore.
    CPen* SelectObject(const CPen* pen);
    CBrush* SelectObject(const CBrush* brush);
    CFont* SelectObject(const CFont* font);
    int SelectObject(const CRgn* rgn) { return SelectClipRgn(rgn); }
    // NULL_BRUSH, WHITE_BRUSH, BLACK_BRUSH, NULL_PEN, BLACK_PEN, WHITE_PEN.
    CGdiObject* SelectStockObject(int stock);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;

    COLORREF SetTextColor(COLORREF c);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF c);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    UINT SetTextAlign(UINT align);
    UINT GetTextAlign() const;
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const;
    int SetArcDirection(int dir);
    int GetArcDirection() const;
    int SaveDC();
    BOOL RestoreDC(int saved);

    int IntersectClipRect(int l, int t, int r, int b) { return IntersectClipRect(CRect(l, t, r, b)); }
    int IntersectClipRect(const CRect& rc);
    // Null removes every clip; the region is in device units.
    int SelectClipRgn(const CRgn* rgn);
    int GetClipBox(CRect* rc) const;
    BOOL RectVisible(const CRect& rc) const;
    BOOL PtVisible(int x, int y) const { return PtVisible(CPoint(x, y)); }
    BOOL PtVisible(CPoint p) const;

    CPoint MoveTo(int x, int y) { return MoveTo(CPoint(x, y)); }
    CPoint MoveTo(CPoint p);
    CPoint GetCurrentPosition() const;
    BOOL LineTo(int x, int y) { return LineTo(CPoint(x, y)); }
    BOOL LineTo(CPoint p);
    BOOL Polyline(const CPoint* pts, int count);
    BOOL Polygon(const CPoint* pts, int count);
    BOOL PolyPolygon(const CPoint* pts, const int* counts, int polys);
    BOOL Rectangle(int l, int t, int r, int b) { return Rectangle(CRect(l, t, r, b)); }
    BOOL Rectangle(const CRect& rc);
    // w, h: width and height of the ellipse that rounds each corner.
    BOOL RoundRect(int l, int t, int r, int b, int w, int h) { return RoundRect(CRect(l, t, r, b), CPoint(w, h)); }
    BOOL RoundRect(const CRect& rc, CPoint corner);
    BOOL Ellipse(int l, int t, int r, int b) { return Ellipse(CRect(l, t, r, b)); }
    BOOL Ellipse(const CRect& rc);
    // The arc of the ellipse inscribed in rc from the ray through start to the
    // ray through end, in the arc direction; start == end draws the whole ellipse.
    BOOL Arc(int l, int t, int r, int b, int x3, int y3, int x4, int y4)
    {
        return Arc(CRect(l, t, r, b), CPoint(x3, y3), CPoint(x4, y4));
    }
    BOOL Arc(const CRect& rc, CPoint start, CPoint end);
    // As Arc, joined by a line from the current position, which moves to the
    // arc's end.
    BOOL ArcTo(int l, int t, int r, int b, int x3, int y3, int x4, int y4)
    {
        return ArcTo(CRect(l, t, r, b), CPoint(x3, y3), CPoint(x4, y4));
    }
    BOOL ArcTo(const CRect& rc, CPoint start, CPoint end);
    void FillSolidRect(const CRect& rc, COLORREF c);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF c) { FillSolidRect(CRect(x, y, x + cx, y + cy), c); }
    void FillRect(const CRect& rc, const CBrush* brush);
    COLORREF SetPixel(int x, int y, COLORREF c) { return SetPixel(CPoint(x, y), c); }
    COLORREF SetPixel(CPoint p, COLORREF c);

    BOOL TextOut(int x, int y, const CString& text);
    // count: bytes of text.
    BOOL TextOut(int x, int y, LPCTSTR text, int count);
    // options: ETO_OPAQUE fills rc with the background colour, ETO_CLIPPED
    // clips the text to rc; dx, when given, holds the advance of every character.
    BOOL ExtTextOut(int x, int y, UINT options, const CRect* rc, const CString& text, const int* dx = nullptr);
    BOOL ExtTextOut(int x, int y, UINT options, const CRect* rc, LPCTSTR text, UINT count, const int* dx);
    CSize GetTextExtent(const CString& text) const;
    CSize GetTextExtent(LPCTSTR text, int count) const;
    BOOL GetTextMetrics(TEXTMETRIC* tm) const;
    // Widths of the characters first..last (8-bit codes of the Windows-1252
    // character set) into widths[0 .. last - first].
    BOOL GetCharWidth(UINT first, UINT last, int* widths) const;
    // The advance of every character of text, one entry per character.
    std::vector<int> GetCharWidths(const CString& text) const;

    // Copies the rectangle dest (logical units of this context) from src,
    // whose logical point srcX, srcY lands on dest's top-left.
    BOOL BitBlt(int x, int y, int cx, int cy, CDC* src, int srcX, int srcY, DWORD rop);
    // Stretches the pixels src of image onto dest (logical units of this context).
    BOOL StretchPixels(const CRect& dest, const CPixelImage& image, const CRect& src);

protected:
    CDCDevice* m_hDC = nullptr;
    CDCDevice* m_hAttribDC = nullptr;
    BOOL m_bPrinting = FALSE;
};

// An information context for measuring text on the display: no output, the
// display's resolution and font metrics. The program installs a factory that
// measures with its real fonts; without one (tests, tools) it measures with
// CFixedFontMetrics at 96 pixels per inch.
class CDisplayIC : public CDC {
public:
    CDisplayIC();
    ~CDisplayIC() override;

    using Factory = std::function<std::unique_ptr<CDCDevice>()>;
    // Installs the factory; an empty one restores the default.
    static void SetFactory(Factory factory);

private:
    std::unique_ptr<CDCDevice> m_Device;
};
