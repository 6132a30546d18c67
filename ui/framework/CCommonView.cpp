#include "ui/framework/CCommonView.h"

#include "platform/CDC.h"
#include "platform/qt/CQtDC.h"
#include "ui/framework/CDlgViewZoom.h"

#include <QActionGroup>
#include <QApplication>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPinchGesture>
#include <QPanGesture>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
// The view that was activated last; cleared when it goes.
QPointer<CCommonView> g_pActiveView;

int ScrollCodeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollLineLeft;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollLineRight;
    case QAbstractSlider::SliderPageStepSub: return ScrollPageLeft;
    case QAbstractSlider::SliderPageStepAdd: return ScrollPageRight;
    case QAbstractSlider::SliderToMinimum: return ScrollLeft;
    case QAbstractSlider::SliderToMaximum: return ScrollRight;
    default: return -1;
    }
}
}  // namespace

CCommonView::CCommonView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    for (bool horizontal : {true, false}) {
        QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
        connect(bar, &QScrollBar::actionTriggered, this, [this, horizontal](int a) { OnBarAction(horizontal, a); });
        connect(bar, &QScrollBar::valueChanged, this, [this, horizontal](int v) { OnBarValue(horizontal, v); });
    }
}

CSize CCommonView::GetClientSize() const
{
    return CSize(viewport()->width(), viewport()->height());
}

double CCommonView::GetPixelsPerInch() const
{
    const int dpi = viewport()->logicalDpiX();
    return dpi > 0 ? dpi : 96.0;
}

void CCommonView::InvalidateView(bool) { viewport()->update(); }

void CCommonView::InvalidateClientRect(const CRect& r, bool)
{
    viewport()->update(QRect(r.left, r.top, r.Width(), r.Height()));
}

void CCommonView::ShowScrollBar(bool horizontal, const CScrollAxis& a, int position)
{
    QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
    m_bUpdatingBars = true;
    // The bar counts positions from the range minimum to the maximum less the
    // page; a bar that is not needed is shown disabled.
    bar->setRange(a.m_nMin, std::max(a.m_nMin, a.m_nMax - a.m_nPage));
    bar->setPageStep(std::max(1, a.m_nPage));
    const CSize client = GetClientSize();
    bar->setSingleStep(std::max(1, int(horizontal ? client.cx : client.cy) / 10));
    bar->setValue(position);
    bar->setEnabled(a.m_nMax - a.m_nPage > a.m_nMin);
    m_bUpdatingBars = false;
}

void CCommonView::OnBarAction(bool horizontal, int action)
{
    const int code = ScrollCodeOf(action);
    if (code < 0)
        return;
    OnScroll(horizontal, code);
    // The bar would move by its own steps: put it where the view went.
    QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
    bar->setSliderPosition(GetBarPosition(horizontal));
}

void CCommonView::OnBarValue(bool horizontal, int value)
{
    if (m_bUpdatingBars || value == GetBarPosition(horizontal))
        return;
    OnScroll(horizontal, ScrollThumbTrack, value);
}

void CCommonView::OnActivationChanged()
{
    if (IsActive()) {
        if (g_pActiveView && g_pActiveView != this)
            g_pActiveView->SetActive(false);
        g_pActiveView = this;
        RegisterGestures();
    }
}

CCommonView* CCommonView::GetActiveCommonView() { return g_pActiveView.data(); }

void CCommonView::RegisterGestures()
{
    viewport()->grabGesture(Qt::PinchGesture);
    viewport()->grabGesture(Qt::PanGesture);
}

double CCommonView::GetZoom(CDC* pDC) const { return CViewScrollZoom::GetZoom(pDC && pDC->IsPrinting()); }

void CCommonView::PrepareDC(CDC* pDC, int page)
{
    if (!pDC)
        return;
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
    const bool printing = pDC->IsPrinting();
    pDC->SetWindowOrg(GetWindowOrigin(printing, printing ? GetPageOrigin(pDC, page) : CPoint()));
}

void CCommonView::OnZoom(UINT id)
{
    if (id != ZoomCmdCustom) {
        OnZoomCommand(id);
        return;
    }
    CDlgViewZoom dlg(this);
    dlg.m_dZoom = GetZoom();
    dlg.m_dLowerLimit = GetMinZoom();
    dlg.m_dUpperLimit = GetMaxZoom();
    if (dlg.exec() == QDialog::Accepted)
        SetZoom(dlg.m_dZoom, true);
}

void CCommonView::FillZoomMenu(QMenu* menu)
{
    int count = 0;
    const CZoomMenuEntry* entries = GetZoomMenuEntries(count);
    QList<QAction*> actions;
    for (int i = 0; i < count; ++i) {
        const UINT id = entries[i].m_nId;
        if (id == ZoomCmdExtents)
            menu->addSeparator();
        QAction* a = menu->addAction(QString::fromUtf8(entries[i].m_pszText));
        a->setData(id);
        a->setCheckable(id < ZoomCmdExtents || id == ZoomCmdCustom);
        connect(a, &QAction::triggered, this, [this, id] { OnZoom(id); });
        actions.append(a);
    }
    connect(menu, &QMenu::aboutToShow, this, [this, actions] {
        for (QAction* a : actions) {
            const CCommandState s = GetZoomCommandState(a->data().toUInt());
            a->setEnabled(s.m_bEnabled);
            a->setChecked(s.m_bRadio);
        }
    });
}

bool CCommonView::event(QEvent* e)
{
    if (e->type() == QEvent::FocusIn)
        SetActive(true);
    return QAbstractScrollArea::event(e);
}

bool CCommonView::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::Gesture) {
        auto* ge = static_cast<QGestureEvent*>(e);
        if (auto* pinch = static_cast<QPinchGesture*>(ge->gesture(Qt::PinchGesture))) {
            const QPointF c = viewport()->mapFromGlobal(pinch->centerPoint());
            // The scale factor is relative to the gesture's previous step.
            OnGestureZoom(CPoint(int(c.x()), int(c.y())), 1.0, pinch->scaleFactor() - 1.0);
            ge->accept(pinch);
        }
        if (auto* pan = static_cast<QPanGesture*>(ge->gesture(Qt::PanGesture))) {
            const QPointF d = pan->delta();
            OnGesturePan(CPoint(0, 0), CPoint(int(d.x()), int(d.y())));
            ge->accept(pan);
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(e);
}

void CCommonView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    CQtDC dc(&painter);
    PrepareDC(&dc);
    OnDraw(&dc);
}

void CCommonView::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    OnSize();
}

void CCommonView::wheelEvent(QWheelEvent* e)
{
    const QPointF p = e->position();
    OnMouseWheel(e->angleDelta().y(), CPoint(int(p.x()), int(p.y())));
    e->accept();
}

void CCommonView::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Left: OnArrowKey(KeyLeft); break;
    case Qt::Key_Up: OnArrowKey(KeyUp); break;
    case Qt::Key_Right: OnArrowKey(KeyRight); break;
    case Qt::Key_Down: OnArrowKey(KeyDown); break;
    default: QAbstractScrollArea::keyPressEvent(e); return;
    }
    e->accept();
}
