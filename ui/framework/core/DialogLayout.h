// Small layout rules shared by every dialog: list-view column widths and the
// context-help lookup of a control.
#pragma once

#include "platform/Types.h"

#include <span>
#include <vector>

// One column of a list view: width in pixels when above 1, else the share
// (0, 1] of the width the fixed columns leave.
struct CListColumn {
    const char* m_pszTitle;
    int m_nFormat;
    double m_dWidth;
};

// Pixel widths of the columns in a client area of clientWidth pixels.
std::vector<int> ComputeListColumnWidths(int clientWidth, std::span<const CListColumn> columns);

// Control id to help id pairs of a dialog.
struct CHelpEntry {
    int m_nControl;
    unsigned m_nHelpId;
};

// Control id of the scenario combo box on per-scenario pages, and its help id.
constexpr int ScenarioComboId = 8481;
constexpr unsigned ScenarioComboHelpId = 3008;

// The help id of a control; the scenario combo box falls back to its own
// id; 0 when the control has none (or the request names no control, -1).
unsigned FindHelpId(std::span<const CHelpEntry> table, int controlId);

// The tint pair of the scenario a page shows: reddish for a heating
// scenario, bluish otherwise; light for edits, dark for read-only values.
struct CScenarioTint {
    COLORREF m_crLight;
    COLORREF m_crDark;
};
CScenarioTint GetScenarioTint(bool heating);

// No tint: the control keeps the style's colours.
constexpr COLORREF NoTint = 0xFFFFFFFF;

// The background of a control: per-scenario controls take the shown
// scenario's pair (also when listed red or blue); else a control listed red
// or blue takes that pair.
COLORREF GetControlTint(bool perScenario, bool red, bool blue, bool readOnly, bool heatingShown);
