// What the schematic view asks of the window that shows it, and what an
// update handler asks for a command. The Qt widget implements the window;
// tests use a plain recording one.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class IViewWindow {
public:
    virtual ~IViewWindow() = default;
    // Size of the client area in device pixels.
    virtual CSize GetClientSize() const = 0;
    // Client rectangle to repaint; null for the whole window.
    virtual void InvalidateClient(const CRect* rect) = 0;
    // Repaint what is invalid now rather than on the next idle pass.
    virtual void UpdateNow() {}
    // Scroll bar of an axis (0 horizontal, 1 vertical): range, page and the
    // position the bar shows.
    virtual void SetScrollBar(int axis, int minimum, int maximum, int page, int position) {}
    virtual void SetMouseCapture(bool capture) {}
    virtual bool HasMouseCapture() const { return false; }
    // Cursor resource number (16-23), 0 for the arrow.
    virtual void SetCursorShape(int cursor) {}
    // The mouse tip: lines of text beside the cursor (client point).
    virtual void ShowMouseTip(const CString& text, CPoint client) {}
    virtual void HideMouseTip() {}
    // Screen pixels per inch.
    virtual int GetLogPixels() const { return 96; }
};

// The answer of an update handler: enabled, and a check or radio mark (-1
// when the handler set none).
struct CCmdUIState {
    BOOL m_bEnabled = TRUE;
    int m_nCheck = -1;
    void Enable(BOOL on) { m_bEnabled = on; }
    void SetCheck(int check) { m_nCheck = check; }
    void SetRadio(BOOL on) { m_nCheck = on ? 1 : 0; }
};
