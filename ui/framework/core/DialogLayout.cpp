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

CScenarioTint GetScenarioTint(bool heating)
{
    return heating ? CScenarioTint{RGB(255, 233, 233), RGB(255, 200, 200)}
                   : CScenarioTint{RGB(233, 233, 255), RGB(200, 200, 255)};
}

COLORREF GetControlTint(bool perScenario, bool red, bool blue, bool readOnly, bool heatingShown)
{
    CScenarioTint tint{};
    if (perScenario)
        tint = GetScenarioTint(heatingShown);
    else if (red)
        tint = GetScenarioTint(true);
    else if (blue)
        tint = GetScenarioTint(false);
    else
        return NoTint;
    return readOnly ? tint.m_crDark : tint.m_crLight;
}
