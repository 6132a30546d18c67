// Small layout rules shared by every dialog: list-view column widths and the
// context-help lookup of a control.
#pragma once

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
