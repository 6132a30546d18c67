// Renders the pages of PDF files under the schematic. The view says which
// page goes into which rectangles; rendering the PDF itself is the host's
// (a PDF library), kept out of the view so it can be tested without one.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CMyDC;
class CPDF;

class IPdfBackgroundPainter {
public:
    virtual ~IPdfBackgroundPainter() = default;
    // Renders the mapped pages for a context (screen or printer resolution).
    // documentPath is the project file, relative PDF paths are found from it.
    virtual void Prepare(CMyDC& dc, const CPDF& background, const CString& documentPath) = 0;
    // Draws the background of layout page (column, row), both from 1, into
    // the paper and drawing-area rectangles (device units); nothing when the
    // page has none.
    virtual void DrawPage(CMyDC& dc, const CPDF& background, int column, int row, const CRect& paper,
                          const CRect& drawingArea) = 0;
    // Frees the rendered images.
    virtual void ReleaseRenders() = 0;
};
