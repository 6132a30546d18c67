// Context help on the controls of dialogs, pages and sheets: each control
// carries the help id of its owner's table, F1 shows the popup of the
// control holding the focus, and Shift+F1 turns the next click into a
// question about the control clicked (Escape gives up). The popup texts
// belong to the program's help file; the main window installs the routine
// that shows them.
#pragma once

#include "ui/framework/core/DialogLayout.h"

#include <functional>
#include <span>

class QPoint;
class QWidget;

// Gives every control of owner (a child named by its control id) the help
// id of the table; the scenario combo box falls back to its own topic.
void ApplyHelpTable(QWidget* owner, std::span<const CHelpEntry> table);
// The help id of a control, or of the nearest of its parents inside its
// window that has one; 0 for none.
unsigned GetHelpIdAt(const QWidget* control);
// Shows the popup of a control's topic at a screen position; false when the
// control has no topic (nothing is shown).
bool ShowContextHelp(const QWidget* control, const QPoint& globalPos);

// The routine that shows a topic's popup; none shows nothing.
using ContextPopupShower = std::function<void(unsigned helpId, const QPoint& globalPos)>;
void SetContextPopupShower(ContextPopupShower shower);

// F1 and Shift+F1 inside a dialog or sheet window.
void InstallContextHelp(QWidget* window);
// Whether a window is waiting for the click that Shift+F1 asked for.
bool IsInContextHelpMode(const QWidget* window);
