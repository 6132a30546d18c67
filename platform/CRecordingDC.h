// A device context that draws nothing and writes down every drawing operation
// as a line of text: the operation, its integer coordinates as they were passed
// (logical units) and the pen, brush, font and colours it draws with. Golden
// tests of any object's drawing compare these lines.
//
// Its fonts are measured by a provider the test chooses (CFixedFontMetrics
// unless told otherwise); its resolution (96 pixels per inch) and size are
// settable, and it can pretend to print.
//
// Line formats, one per operation:
//   LineTo x0,y0 -> x1,y1 <pen>
//   Polyline x,y x,y ... <pen>
//   Polygon x,y x,y ... [| x,y ...] fill=alternate|winding <pen> <brush>
//   Rectangle l,t,r,b <pen> <brush>         (also Ellipse)
//   RoundRect l,t,r,b corner=w,h <pen> <brush>
//   Arc l,t,r,b start=x,y end=x,y ccw|cw <pen>        (ArcTo adds from=x,y)
//   FillSolidRect l,t,r,b #RRGGBB
//   SetPixel x,y #RRGGBB
//   TextOut x,y "text" <font> color=#RRGGBB bk=transparent|#RRGGBB [opaque=l,t,r,b] [clip=l,t,r,b] dx=a,b,...
//     (x, y: the left of the text and the top of its cell, after alignment)
//   BitBlt l,t,r,b from=x,y
//   StretchPixels l,t,r,b src=l,t,r,b of=WxH
// where <pen> is "pen=null" or "pen=<style> [geometric <cap> <join>] w<width> #RRGGBB [dash=a,b,...]",
// <brush> "brush=null" or "brush=#RRGGBB", <font> font="<face>" h<height> w<weight> [italic] [underline].
// Operations drawn into a memory device made for a CMyDC bitmap start with "[mem] ".
#pragma once

#include "platform/CDC.h"

#include <memory>
#include <string>
#include <vector>

class CRecordingDC : public CDC {
public:
    // metrics: the font measurement to use, kept by the caller; null for
    // CFixedFontMetrics with 0.6 em per character.
    explicit CRecordingDC(const CFontMetrics* metrics = nullptr);
    ~CRecordingDC() override;

    void SetLogPixels(int x, int y);
    void SetSize(CSize size);
    void SetPrinting(BOOL printing) { m_bPrinting = printing; }
    // Lets CMyDC draw into a memory device (logged with "[mem] ") and copy it
    // back; off by default, when CMyDC draws straight into this context.
    void SetMemoryDeviceAllowed(bool allowed);

    const std::vector<std::string>& GetLines() const;
    // All lines, each ended by a newline.
    std::string GetText() const;
    void ClearLines();

    // A device that logs nowhere: for measuring without a display.
    static std::unique_ptr<CDCDevice> CreateDevice(const CFontMetrics* metrics);

private:
    std::shared_ptr<std::vector<std::string>> m_Lines;
    std::unique_ptr<CDCDevice> m_Device;
};
