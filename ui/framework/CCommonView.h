// The base of the drawing views: a scroll area whose scrolling and zooming
// follow CViewScrollZoom (the arithmetic lives there, Qt-free). The concrete
// view gives the drawing's size (GetTotalSize), the origin of printed pages
// and draws in OnDraw through a device context whose window origin is the
// scroll position, so it draws in logical coordinates.
#pragma once

#include "ui/framework/core/CViewScrollZoom.h"

#include <QAbstractScrollArea>

class CDC;
class QMenu;

class CCommonView : public QAbstractScrollArea, public CViewScrollZoom {
    Q_OBJECT
public:
    explicit CCommonView(QWidget* parent = nullptr);

    // The logical point at which printed page (counting from 1) begins.
    virtual CPoint GetPageOrigin(CDC* /*pDC*/, int /*page*/) { return CPoint(0, 0); }
    // Draws the drawing; the device context is prepared.
    virtual void OnDraw(CDC* /*pDC*/) {}
    // Mapping for screen or printing: one logical unit per device pixel, the
    // window origin at the scroll position or the page's origin.
    void PrepareDC(CDC* pDC, int page = 0);
    double GetZoom(CDC* pDC) const;
    using CViewScrollZoom::GetZoom;

    // Runs a zoom command, "Custom..." through the zoom dialog.
    void OnZoom(UINT id);
    // Fills a "&Zoom" submenu whose actions carry their command ids and
    // update their marks and enabling from the view each time it opens.
    void FillZoomMenu(QMenu* menu);
    // Sends a command id to the view itself (as the menu would).
    void SendCommand(UINT id) { OnZoom(id); }

    // The view of the active window when it is a CCommonView, else none.
    static CCommonView* GetActiveCommonView();

    // Gestures: pinch zooms, pan scrolls.
    virtual void RegisterGestures();

    CSize GetClientSize() const override;
    double GetPixelsPerInch() const override;
    void InvalidateView(bool erase) override;
    void InvalidateClientRect(const CRect& rect, bool erase) override;
    void ShowScrollBar(bool horizontal, const CScrollAxis& axis, int position) override;
    void OnActivationChanged() override;

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void scrollContentsBy(int, int) override {}

private:
    void OnBarAction(bool horizontal, int action);
    void OnBarValue(bool horizontal, int value);

    bool m_bUpdatingBars = false;
};
