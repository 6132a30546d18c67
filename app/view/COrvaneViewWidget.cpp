#include "app/view/COrvaneViewWidget.h"

#include "app/CQtPrinterService.h"
#include "app/ComponentButtons.h"
#include "app/view/CQtViewClipboard.h"
#include "app/view/ViewContextMenu.h"
#include "model/project/CProject.h"
#include "platform/qt/CQtDC.h"
#include "ui/framework/CDlgViewZoom.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QGestureEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace {

UINT FlagsOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

CPoint PointOf(const QPointF& p) { return CPoint(static_cast<int>(p.x()), static_cast<int>(p.y())); }

}  // namespace

COrvaneViewWidget::COrvaneViewWidget(CViewDocument* document, QWidget* parent)
    : QAbstractScrollArea(parent), m_View(document)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Touch screens: a pan drags the selection or scrolls, a held tap opens
    // the context menu.
    viewport()->grabGesture(Qt::PanGesture);
    viewport()->grabGesture(Qt::TapAndHoldGesture);
    for (bool horizontal : {true, false}) {
        QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
        connect(bar, &QScrollBar::valueChanged, this, [this, horizontal](int v) { OnBarValue(horizontal, v); });
    }
    m_View.SetWindow(this);
    m_View.UpdateScrollBars(false);
    // Copy and Paste go through the system clipboard from the first window on.
    static CQtViewClipboard s_Clipboard;
    static const bool s_bInstalled = (SetViewClipboard(&s_Clipboard), true);
    (void)s_bInstalled;
}

COrvaneViewWidget::~COrvaneViewWidget() { m_View.SetWindow(nullptr); }

namespace {
void FillMenu(QMenu* menu, const ShellMenuItem& item)
{
    for (const ShellMenuItem& child : item.children) {
        if (child.IsPopup())
            FillMenu(menu->addMenu(QString::fromUtf8(child.text.GetString())), child);
        else if (child.text.IsEmpty())
            menu->addSeparator();
        else
            menu->addAction(QString::fromUtf8(child.text.GetString()))->setData(child.id);
    }
}
}  // namespace

bool COrvaneViewWidget::SendCommand(UINT id)
{
    if (id >= COrvaneView::kComponentButtonFirst && id <= COrvaneView::kComponentButtonLast) {
        const int menuId = m_View.OnComponentButton(id);
        const ShellMenuItem* menu = menuId ? LoadComponentMenu(menuId) : nullptr;
        if (!menu)
            return true;
        int chosen = 0;
        if (m_MenuChooser) {
            chosen = m_MenuChooser(*menu);
        } else {
            QMenu popup(this);
            FillMenu(&popup, *menu);
            if (QAction* a = popup.exec(QCursor::pos()))
                chosen = a->data().toInt();
        }
        if (chosen > 0)
            m_View.OnCommand(static_cast<UINT>(chosen));
        return true;
    }
    if (id == ZoomCmdCustom) {
        CDlgViewZoom dlg(this);
        dlg.m_dZoom = m_View.GetZoom();
        dlg.m_dLowerLimit = m_View.GetMinZoom();
        dlg.m_dUpperLimit = m_View.GetMaxZoom();
        if (dlg.exec() == QDialog::Accepted)
            m_View.SetZoom(dlg.m_dZoom, true);
        return true;
    }
    return m_View.OnCommand(id) != FALSE;
}

// ---- IViewWindow -------------------------------------------------------------

CSize COrvaneViewWidget::GetClientSize() const { return CSize(viewport()->width(), viewport()->height()); }

void COrvaneViewWidget::InvalidateClient(const CRect* r)
{
    if (r)
        viewport()->update(QRect(r->left, r->top, r->Width(), r->Height()));
    else
        viewport()->update();
}

void COrvaneViewWidget::UpdateNow() { viewport()->repaint(); }

void COrvaneViewWidget::SetScrollBar(int axis, int minimum, int maximum, int page, int position)
{
    QScrollBar* bar = axis == 0 ? horizontalScrollBar() : verticalScrollBar();
    m_bUpdatingBars = true;
    bar->setRange(minimum, std::max(minimum, maximum - page));
    bar->setPageStep(std::max(1, page));
    bar->setValue(position);
    bar->setEnabled(maximum - page > minimum);
    m_bUpdatingBars = false;
}

void COrvaneViewWidget::OnBarValue(bool horizontal, int value)
{
    if (m_bUpdatingBars || value == m_View.GetBarPosition(horizontal))
        return;
    m_View.OnScroll(horizontal, ScrollThumbTrack, value);
}

void COrvaneViewWidget::SetMouseCapture(bool capture)
{
    // Qt keeps the mouse with the widget the button went down in; a capture
    // that outlives the button (an insertion) is kept by this flag alone.
    m_bCapture = capture;
}

void COrvaneViewWidget::SetCursorShape(int cursor)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (cursor) {
    case COrvaneView::CursorDraw: shape = Qt::CrossCursor; break;
    case COrvaneView::CursorConnect90:
    case COrvaneView::CursorConnectAnyAngle: shape = Qt::PointingHandCursor; break;
    case COrvaneView::CursorPan:
    case COrvaneView::CursorPdfMove: shape = Qt::OpenHandCursor; break;
    case COrvaneView::CursorPanning:
    case COrvaneView::CursorPdfMoving: shape = Qt::ClosedHandCursor; break;
    case COrvaneView::CursorZoom: shape = Qt::SizeAllCursor; break;
    default: break;
    }
    viewport()->setCursor(shape);
}

void COrvaneViewWidget::ShowMouseTip(const CString& text, CPoint client)
{
    // Beside the cursor, to its right.
    QToolTip::showText(viewport()->mapToGlobal(QPoint(client.x + 16, client.y)), QString::fromUtf8(text.GetString()),
                       viewport());
}

void COrvaneViewWidget::HideMouseTip() { QToolTip::hideText(); }

int COrvaneViewWidget::GetLogPixels() const
{
    const int dpi = viewport()->logicalDpiX();
    return dpi > 0 ? dpi : 96;
}

// ---- events ----------------------------------------------------------------------

bool COrvaneViewWidget::viewportEvent(QEvent* e)
{
    if (e->type() != QEvent::Gesture)
        return QAbstractScrollArea::viewportEvent(e);
    auto* ge = static_cast<QGestureEvent*>(e);
    if (auto* pan = static_cast<QPanGesture*>(ge->gesture(Qt::PanGesture))) {
        const QPointF to = viewport()->mapFromGlobal(pan->hotSpot().toPoint()) + pan->offset();
        const QPointF from = to - pan->delta();
        const QPointF first = to - pan->offset();
        UINT flags = 0;
        if (pan->state() == Qt::GestureStarted)
            flags |= COrvaneView::GestureBegin;
        if (pan->state() == Qt::GestureFinished || pan->state() == Qt::GestureCanceled)
            flags |= COrvaneView::GestureEnd;
        m_View.OnGesturePan(CPoint(qRound(from.x()), qRound(from.y())), CPoint(qRound(to.x()), qRound(to.y())),
                            CPoint(qRound(first.x()), qRound(first.y())), flags);
        ge->accept(pan);
    }
    if (auto* hold = static_cast<QTapAndHoldGesture*>(ge->gesture(Qt::TapAndHoldGesture));
        hold && hold->state() == Qt::GestureFinished) {
        const QPoint at = viewport()->mapFromGlobal(hold->position().toPoint());
        if (m_View.OnGestureTap(CPoint(at.x(), at.y())) != 0) {
            QMenu menu(this);
            FillCommandMenu(&menu, GetViewContextMenu());
            menu.exec(hold->position().toPoint());
        }
        ge->accept(hold);
    }
    return true;
}

bool COrvaneViewWidget::event(QEvent* e)
{
    if (e->type() == QEvent::FocusIn)
        m_View.SetActive(true);
    else if (e->type() == QEvent::FocusOut && !m_bCapture)
        m_View.SetActive(false);
    return QAbstractScrollArea::event(e);
}

void COrvaneViewWidget::paintEvent(QPaintEvent* e)
{
    QPainter painter(viewport());
    CQtDC dc(&painter);
    const QRect r = e->rect();
    const CRect clip(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    m_View.OnPaint(&dc, &clip);
}

void COrvaneViewWidget::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    m_View.OnSize();
}

void COrvaneViewWidget::mousePressEvent(QMouseEvent* e)
{
    const UINT flags = FlagsOf(e->buttons(), e->modifiers());
    if (e->button() == Qt::LeftButton)
        m_View.OnLButtonDown(flags, PointOf(e->position()));
    else if (e->button() == Qt::MiddleButton)
        m_View.OnMButtonDown(flags, PointOf(e->position()));
}

void COrvaneViewWidget::mouseMoveEvent(QMouseEvent* e)
{
    m_View.OnMouseMove(FlagsOf(e->buttons(), e->modifiers()), PointOf(e->position()));
}

void COrvaneViewWidget::mouseReleaseEvent(QMouseEvent* e)
{
    const UINT flags = FlagsOf(e->buttons(), e->modifiers());
    if (e->button() == Qt::LeftButton)
        m_View.OnLButtonUp(flags, PointOf(e->position()));
    else if (e->button() == Qt::MiddleButton)
        m_View.OnMButtonUp(flags, PointOf(e->position()));
}

void COrvaneViewWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        m_View.OnLButtonDblClk(FlagsOf(e->buttons(), e->modifiers()), PointOf(e->position()));
}

void COrvaneViewWidget::wheelEvent(QWheelEvent* e)
{
    if (m_View.OnMouseWheel(e->angleDelta().y(), PointOf(e->position())))
        e->accept();
    else
        QAbstractScrollArea::wheelEvent(e);
}

void COrvaneViewWidget::FillCommandMenu(QMenu* menu, const ShellMenuItem& item)
{
    for (const ShellMenuItem& child : item.children) {
        if (child.IsPopup()) {
            FillCommandMenu(menu->addMenu(QString::fromUtf8(child.text.GetString())), child);
        } else if (child.text.IsEmpty()) {
            menu->addSeparator();
        } else {
            QAction* a = menu->addAction(QString::fromUtf8(child.text.GetString()));
            const UINT id = static_cast<UINT>(child.id);
            CCmdUIState ui;
            if (m_View.OnUpdateCommand(id, ui)) {
                a->setEnabled(ui.m_bEnabled);
                if (ui.m_nCheck >= 0) {
                    a->setCheckable(true);
                    a->setChecked(ui.m_nCheck > 0);
                }
            } else {
                a->setEnabled(false);
            }
            connect(a, &QAction::triggered, this, [this, id] { SendCommand(id); });
        }
    }
}

void COrvaneViewWidget::FillZoomMenu(QMenu* menu)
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
        connect(a, &QAction::triggered, this, [this, id] { SendCommand(id); });
        actions.append(a);
    }
    // The zoom changes while the menu is closed: its marks are taken anew.
    connect(menu, &QMenu::aboutToShow, this, [this, actions] {
        for (QAction* a : actions) {
            CCmdUIState ui;
            m_View.OnUpdateCommand(a->data().toUInt(), ui);
            a->setEnabled(ui.m_bEnabled);
            a->setChecked(ui.m_nCheck > 0);
        }
    });
}

void COrvaneViewWidget::FillCoordinationFileMenu(QMenu* menu)
{
    auto refill = [this, menu] {
        menu->clear();
        std::vector<CString> texts;
        const bool enabled = m_View.GetCoordinationFileMenu(texts) != FALSE;
        for (size_t i = 0; i < texts.size(); ++i) {
            const UINT id = COrvaneView::ID_OPEN_COORDINATION_FIRST + static_cast<UINT>(i);
            QAction* a = menu->addAction(QString::fromUtf8(texts[i].GetString()));
            a->setData(id);
            a->setEnabled(enabled);
            connect(a, &QAction::triggered, this, [this, id] { SendCommand(id); });
        }
    };
    refill();
    connect(menu, &QMenu::aboutToShow, this, refill);
}

void COrvaneViewWidget::contextMenuEvent(QContextMenuEvent* e)
{
    const QPoint at = viewport()->mapFrom(this, e->pos());
    if (m_View.OnContextMenu(CPoint(at.x(), at.y())) == 0)
        return;
    QMenu menu(this);
    FillCommandMenu(&menu, GetViewContextMenu());
    menu.exec(e->globalPos());
}

void COrvaneViewWidget::keyPressEvent(QKeyEvent* e)
{
    // Commands of the document and the main window that the view's keys
    // reach.
    enum : UINT {
        kFileNew = 57600,
        kFileOpen = 57601,
        kFileSave = 57603,
        kFilePrint = 57607,
        kUndo = 57643,
        kRedo = 57644,
        kContextHelp = 57669,
        kHelp = 57670,
        kNextPane = 57680,
        kPreviousPane = 57681,
    };
    // The view's accelerators.
    struct Accelerator {
        int key;
        Qt::KeyboardModifiers modifiers;
        UINT command;
    };
    static const Accelerator kAccelerators[] = {
        {Qt::Key_A, Qt::ControlModifier, COrvaneView::ID_SELECT_ALL},
        {Qt::Key_Delete, Qt::NoModifier, COrvaneView::ID_EDIT_DELETE},
        {Qt::Key_Delete, Qt::ShiftModifier, COrvaneView::ID_EDIT_CUT},
        {Qt::Key_X, Qt::ControlModifier, COrvaneView::ID_EDIT_CUT},
        {Qt::Key_C, Qt::ControlModifier, COrvaneView::ID_EDIT_COPY},
        {Qt::Key_Insert, Qt::ControlModifier, COrvaneView::ID_EDIT_COPY},
        {Qt::Key_V, Qt::ControlModifier, COrvaneView::ID_EDIT_PASTE},
        {Qt::Key_Insert, Qt::ShiftModifier, COrvaneView::ID_EDIT_PASTE},
        {Qt::Key_R, Qt::ControlModifier, COrvaneView::ID_REPEAT_INSERTION},
        {Qt::Key_Greater, Qt::AltModifier, COrvaneView::ID_MOVE_TO_FRONT},
        {Qt::Key_Less, Qt::AltModifier, COrvaneView::ID_MOVE_TO_BACK},
        {Qt::Key_Return, Qt::AltModifier, COrvaneView::ID_PROPERTIES_VIEW},
        {Qt::Key_Enter, Qt::AltModifier, COrvaneView::ID_PROPERTIES_VIEW},
        {Qt::Key_Return, Qt::AltModifier | Qt::ShiftModifier, COrvaneView::ID_SPREADSHEET_VIEW},
        {Qt::Key_Enter, Qt::AltModifier | Qt::ShiftModifier, COrvaneView::ID_SPREADSHEET_VIEW},
        {Qt::Key_F, Qt::ControlModifier, COrvaneView::ID_FIND_EQUIPMENT},
        {Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier, COrvaneView::ID_FIND_UNCONNECTED},
        {Qt::Key_M, Qt::ControlModifier, COrvaneView::ID_MANAGE_COORDINATION},
        {Qt::Key_F9, Qt::NoModifier, COrvaneView::ID_RECALCULATE},
        {Qt::Key_F9, Qt::ShiftModifier, COrvaneView::ID_MANUAL_RECALCULATION},
        // The document's and the program's commands, passed on.
        {Qt::Key_Z, Qt::ControlModifier, kUndo},
        {Qt::Key_Backspace, Qt::AltModifier, kUndo},
        {Qt::Key_Y, Qt::ControlModifier, kRedo},
        {Qt::Key_N, Qt::ControlModifier, kFileNew},
        {Qt::Key_O, Qt::ControlModifier, kFileOpen},
        {Qt::Key_S, Qt::ControlModifier, kFileSave},
        {Qt::Key_P, Qt::ControlModifier, kFilePrint},
        {Qt::Key_F1, Qt::NoModifier, kHelp},
        {Qt::Key_F1, Qt::ShiftModifier, kContextHelp},
        {Qt::Key_F6, Qt::NoModifier, kNextPane},
        {Qt::Key_F6, Qt::ShiftModifier, kPreviousPane},
    };
    const Qt::KeyboardModifiers modifiers =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    for (const Accelerator& a : kAccelerators)
        if (e->key() == a.key && modifiers == a.modifiers) {
            if (!SendCommand(a.command) && m_CommandSink)
                m_CommandSink(a.command);
            return;
        }
    if (e->modifiers() & Qt::KeypadModifier) {
        if (e->key() == Qt::Key_Plus) {
            SendCommand(ZoomCmdIn);
            return;
        }
        if (e->key() == Qt::Key_Minus) {
            SendCommand(ZoomCmdOut);
            return;
        }
    }
    UINT key = 0;
    switch (e->key()) {
    case Qt::Key_Escape: key = VK_ESCAPE; break;
    case Qt::Key_Left: key = VK_LEFT; break;
    case Qt::Key_Up: key = VK_UP; break;
    case Qt::Key_Right: key = VK_RIGHT; break;
    case Qt::Key_Down: key = VK_DOWN; break;
    case Qt::Key_Delete: key = VK_DELETE; break;
    default: {
        const QString text = e->text();
        UINT flags = FlagsOf(Qt::NoButton, e->modifiers());
        if (e->modifiers() & Qt::AltModifier)
            flags |= MK_ALT;
        if (text.size() == 1 && m_View.OnChar(text.at(0).unicode(), flags))
            return;
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    }
    UINT flags = FlagsOf(Qt::NoButton, e->modifiers());
    if (e->modifiers() & Qt::AltModifier)
        flags |= MK_ALT;
    m_View.OnKeyDown(key, e->isAutoRepeat() ? 2 : 1, flags);
}

// ---- printing ----------------------------------------------------------------------

bool COrvaneViewWidget::Print(QPrinter& printer)
{
    CProject* project = m_View.GetProject();
    if (!project)
        return false;
    // The page's drawing area is placed at the margins measured from the
    // paper's edge: the painter starts at the paper's corner.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const int pages = project->GetPageCount();
    // The pages the user chose in the print dialog, within the layout.
    int first = 1, last = pages;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::clamp(printer.fromPage(), 1, pages);
        last = std::clamp(printer.toPage() > 0 ? printer.toPage() : pages, first, pages);
    }
    {
        CQtDC dc(&painter);
        m_View.OnBeginPrinting(&dc, false);
    }
    bool ok = true;
    for (int n = first; n <= last && ok; ++n) {
        if (n > first && !printer.newPage()) {
            ok = false;
            break;
        }
        CQtDC dc(&painter);
        m_View.OnPrint(&dc, n);
    }
    m_View.OnEndPrinting(false);
    return painter.end() && ok;
}

bool COrvaneViewWidget::PrintWithDialog()
{
    CProject* project = m_View.GetProject();
    if (!project)
        return false;
    // The project's printer checks ask the machine's printers.
    static CQtPrinterService printers;
    if (!GetPrinterService())
        SetPrinterService(&printers);
    if (!m_View.OnPreparePrinting())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    if (!project->m_strPrinterName.IsEmpty())
        printer.setPrinterName(QString::fromUtf8(project->m_strPrinterName.GetString()));
    const CSizeD paper = project->m_OrientedPageSize;
    const bool wide = paper.cx > paper.cy;
    printer.setPageSize(QPageSize(wide ? QSizeF(paper.cy, paper.cx) : QSizeF(paper.cx, paper.cy), QPageSize::Inch));
    printer.setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, this);
    // Pages 1 to pages across x pages down.
    dialog.setMinMax(1, project->GetPageCount());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // What the user chose in the dialog travels with the project.
    const QPageLayout layout = printer.pageLayout();
    m_View.AdoptPrinterSettings(printer.printerName().toUtf8().constData(),
                                static_cast<short>(std::max(0, layout.pageSize().windowsId())),
                                layout.orientation() == QPageLayout::Portrait ? 1 : 2);
    return Print(printer);
}

bool COrvaneViewWidget::PrintToPdf(const QString& path)
{
    CProject* project = m_View.GetProject();
    if (!project)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // A paper size is named upright; a wide sheet is that paper turned.
    const CSizeD paper = project->m_OrientedPageSize;
    const bool wide = paper.cx > paper.cy;
    printer.setPageSize(QPageSize(wide ? QSizeF(paper.cy, paper.cx) : QSizeF(paper.cx, paper.cy), QPageSize::Inch));
    printer.setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    return Print(printer);
}
