// The zoomed drawing context. Everything on a schematic is placed in drawing
// units (inches on the drawing sheet, doubles); a CMyDC, built over the device
// context a view, printer or export hands out, turns them into device units:
// scale = the device's pixels per inch times the zoom, rounded to whole device
// units with halves away from zero. Drawing through it goes to the target's own
// device, or into a memory device that is copied back when the CMyDC goes away
// (flicker-free painting).
#pragma once

#include "platform/CDC.h"
#include "platform/Collections.h"
#include "platform/GeometryD.h"

#include <memory>
#include <vector>

class CMyDC : public CDC {
public:
    // pTarget is not owned and must outlive this context.
    CMyDC(CDC* pTarget, double zoom);
    ~CMyDC() override;

    // Scales from the target's pixels per inch times zoom; zoom 1 draws at
    // true size. May be called again at any time.
    void SetZoom(double zoom);
    double GetScaleX() const { return m_ScaleX; }
    double GetScaleY() const { return m_ScaleY; }

    // Drawing units to device units, rounded halves away from zero. Results
    // are held within +-2^27, the coordinate range a device accepts, so that a
    // wild value (from a damaged file) cannot overflow an int.
    int ScaleX(double v) const;
    int ScaleY(double v) const;
    CPoint ToDevice(const CPointD& p) const { return CPoint(ScaleX(p.x), ScaleY(p.y)); }
    // Each corner rounded on its own; not normalized.
    CRect ToDeviceRect(const CRectD& r) const { return CRect(ToDevice(r.TopLeft()), ToDevice(r.BottomRight())); }

    // Device units to drawing units, not rounded (0 while the scale is 0).
    double ToDrawingX(int d) const { return m_ScaleX != 0.0 ? d / m_ScaleX : 0.0; }
    double ToDrawingY(int d) const { return m_ScaleY != 0.0 ? d / m_ScaleY : 0.0; }
    CPointD ToDrawing(const CPoint& p) const { return CPointD(ToDrawingX(p.x), ToDrawingY(p.y)); }
    CRectD ToDrawingRect(const CRect& r) const
    {
        const CPointD tl = ToDrawing(r.TopLeft()), br = ToDrawing(r.BottomRight());
        return CRectD(tl.x, tl.y, br.x, br.y);
    }

    // Diverts drawing into a memory device covering bitmapRect (logical units
    // of the target; its top-left must map to device (0, 0)), clipped to
    // copyRect, which is copied to the target on destruction. Call once, after
    // the target's origins are set. Without both rectangles, with a target in
    // a mapping mode other than MM_TEXT, or when the target cannot make a
    // memory device, drawing goes straight to the target.
    void UseMemoryBitmap(BOOL use, const CRect* bitmapRect, const CRect* copyRect);
    bool IsUsingMemoryBitmap() const { return m_bUseBitmap; }

    // The output goes to a printer (not to a print preview).
    BOOL IsPrinterOutput() const { return m_bPrinting && !m_bPreview; }
    void SetPreview(bool preview) { m_bPreview = preview; }
    bool IsPreview() const { return m_bPreview; }

    CDC* GetTarget() const { return m_pTarget; }

private:
    void ReleaseMemoryDevice();

    CDC* m_pTarget = nullptr;
    double m_ScaleX = 0.0;
    double m_ScaleY = 0.0;
    bool m_bPreview = false;
    std::unique_ptr<CDCDevice> m_pMemory;
    bool m_bUseBitmap = false;
    CRect m_BitmapRect;
    CRect m_CopyRect;
};

// Alternating dash and gap lengths (drawing units) of a line style code;
// empty for a solid line (code 0 and every code above 17).
void GetDashPattern(BYTE style, CMyArray<double>& pattern);

// Selects, for its lifetime, a geometric pen (flat caps, mitred joins, the
// style's dash pattern) of a width in drawing units and a solid brush; the
// pen and brush selected before come back on destruction.
class CPenBrushSelector {
public:
    CPenBrushSelector(CMyDC* pDC, BYTE style, double width, COLORREF penColour, COLORREF brushColour);
    ~CPenBrushSelector();
    CPenBrushSelector(const CPenBrushSelector&) = delete;
    CPenBrushSelector& operator=(const CPenBrushSelector&) = delete;

    const CPen& GetPen() const { return m_Pen; }
    const CBrush& GetBrush() const { return m_Brush; }

private:
    CMyDC* m_pDC;
    CBrush m_Brush;
    CPen m_Pen;
    CBrush* m_pOldBrush = nullptr;
    CPen* m_pOldPen = nullptr;
};
