#include "ui/framework/core/DialogLayout.h"

#include "platform/numeric/Numeric.h"

#include <cmath>

std::vector<int> ComputeListColumnWidths(int clientWidth, std::span<const CListColumn> columns)
{
    double available = clientWidth;
    for (const CListColumn& c : columns)
        if (c.m_dWidth > 1.0)
            available -= static_cast<int>(c.m_dWidth);
    std::vector<int> widths;
    for (const CListColumn& c : columns) {
        double w = c.m_dWidth;
        int pixels = 0;
        if (w > 0.0 && w <= 1.0)
            pixels = static_cast<int>(RoundDown(available * w, 1.0));
        else if (std::isfinite(w))
            pixels = static_cast<int>(w);
        // The list view takes a 16-bit width.
        widths.push_back(static_cast<int>(static_cast<short>(pixels & 0xFFFF)));
    }
    return widths;
}

unsigned FindHelpId(std::span<const CHelpEntry> table, int controlId)
{
    if (controlId == -1)
        return 0;
    for (const CHelpEntry& e : table) {
        if (e.m_nControl == 0)
            break;
        if (e.m_nControl == controlId)
            return e.m_nHelpId;
    }
    return controlId == ScenarioComboId ? ScenarioComboHelpId : 0;
}
