// The device context on a QPainter: a widget, a QImage, a QPrinter or a
// QSvgGenerator. It paints as a display device context does:
// - filled figures cover their rectangle without its right and bottom edge;
//   a one-pixel outline of Rectangle(l, t, r, b) lies on columns l and r - 1;
// - a line leaves out its last pixel;
// - a pen of width 0 (or a simple pen of width 1) is one device pixel wide
//   whatever the device; dash lengths are device pixels;
// - round-rectangle corners are given as the corner ellipse's width and height;
// - polygons fill by the selected mode (alternate by default);
// - arcs run in the selected direction, counter-clockwise on the screen by default;
// - text is placed by its alignment, by default with the top-left of its cell
//   at the given point, in the Liberation faces that stand for Arial, Times
//   New Roman and Courier New.
// Drawing is aliased; text keeps Qt's antialiasing.
#pragma once

#include "platform/CDC.h"

#include <memory>

class QPainter;
class QPaintDevice;
class QImage;

class CQtDC : public CDC {
public:
    // painter must be active and outlive this context. The resolution and size
    // come from the painter's device; a QPrinter device makes it a printing
    // context.
    explicit CQtDC(QPainter* painter);
    ~CQtDC() override;

    void SetLogPixels(int x, int y);
    void SetPrinting(BOOL printing) { m_bPrinting = printing; }

    // Makes CDisplayIC measure with the real fonts at the screen's
    // resolution. Called once by the program at start-up.
    static void InstallDisplayIC();

private:
    std::unique_ptr<CDCDevice> m_Device;
};
