// The window of a schematic view: a scroll area that hands its paint, mouse,
// wheel, key and focus events to the COrvaneView it owns and answers what the
// view asks of its window (size, repaints, scroll bars, capture, cursor). It
// also prints the project's pages through a QPrinter (PDF files included).
#pragma once

#include "app/view/COrvaneView.h"
#include "app/view/IViewWindow.h"

#include <QAbstractScrollArea>

#include <functional>

struct ShellMenuItem;

class QMenu;
class QPrinter;

class COrvaneViewWidget : public QAbstractScrollArea, public IViewWindow {
    Q_OBJECT

public:
    explicit COrvaneViewWidget(CViewDocument* document, QWidget* parent = nullptr);
    ~COrvaneViewWidget() override;

    COrvaneView& GetView() { return m_View; }

    // Runs a command id the way the menus and buttons send it; false when the
    // view does not carry it.
    bool SendCommand(UINT id);
    // Shows a component button's menu of variants and answers the chosen
    // command id (0 none); a popup menu at the cursor unless replaced.
    std::function<int(const ShellMenuItem& menu)> m_MenuChooser;
    // Where the keys of commands the view does not carry go (the document's
    // Undo, Save, Print ..., the program's help and panes); none drops them.
    std::function<void(UINT id)> m_CommandSink;
    // Fills a menu from menu data; each command is enabled and marked by the
    // view's update handlers when the menu opens (commands the view does not
    // carry are disabled) and goes to SendCommand.
    void FillCommandMenu(QMenu* menu, const ShellMenuItem& item);
    // Fills a Zoom submenu with the zoom entries ("25%" to "Custom..."): the
    // entry of the current zoom is marked and the ones beyond the zoom limits
    // are disabled each time the menu opens.
    void FillZoomMenu(QMenu* menu);
    // Keeps an "Open Coordination File" submenu filled with the coordination
    // files of the last save, taken anew each time the menu opens.
    void FillCoordinationFileMenu(QMenu* menu);

    // Prints every page of the project's page layout, row by row, on the
    // printer's paper at the project's margins. False when there is no
    // project or the printer cannot be painted on.
    bool Print(QPrinter& printer);
    // Asks for the printer and the pages (1 to pages across x pages down),
    // then prints them.
    bool PrintWithDialog();
    // Prints into a PDF file on paper of the project's page size.
    bool PrintToPdf(const QString& path);

    // ---- IViewWindow ----
    CSize GetClientSize() const override;
    void InvalidateClient(const CRect* rect) override;
    void UpdateNow() override;
    void SetScrollBar(int axis, int minimum, int maximum, int page, int position) override;
    void SetMouseCapture(bool capture) override;
    bool HasMouseCapture() const override { return m_bCapture; }
    void SetCursorShape(int cursor) override;
    int GetLogPixels() const override;
    void ShowMouseTip(const CString& text, CPoint client) override;
    void HideMouseTip() override;

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void scrollContentsBy(int, int) override {}

private:
    void OnBarValue(bool horizontal, int value);

    COrvaneView m_View;
    bool m_bCapture = false;
    bool m_bUpdatingBars = false;
};
