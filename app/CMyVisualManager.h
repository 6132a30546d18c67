// The program's look of its bars: the texts of inactive Component tabs are a
// darker shade of the bar face colour (its lightness times 0.4, hue and
// saturation kept), so that the active tab stands out.
#pragma once

#include "platform/Types.h"

class QTabBar;

class CMyVisualManager {
public:
    static COLORREF InactiveTabTextColour(COLORREF face);
    // Gives the tab bar that look from its current palette.
    static void Apply(QTabBar* tabs);
};
