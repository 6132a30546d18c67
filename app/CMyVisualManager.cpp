#include "app/CMyVisualManager.h"

#include <QColor>
#include <QPalette>
#include <QTabBar>

#include <algorithm>
#include <cmath>

namespace {

double HueToRgb(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

BYTE ToByte(double v) { return static_cast<BYTE>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

} // namespace

COLORREF CMyVisualManager::InactiveTabTextColour(COLORREF face)
{
    const double r = GetRValue(face) / 255.0, g = GetGValue(face) / 255.0, b = GetBValue(face) / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    double h = 0, s = 0;
    double l = (mx + mn) / 2;
    if (mx != mn) {
        const double d = mx - mn;
        s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
        if (mx == r)
            h = (g - b) / d + (g < b ? 6 : 0);
        else if (mx == g)
            h = (b - r) / d + 2;
        else
            h = (r - g) / d + 4;
        h /= 6;
    }
    l *= 0.4;
    if (s == 0)
        return RGB(ToByte(l), ToByte(l), ToByte(l));
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    return RGB(ToByte(HueToRgb(p, q, h + 1.0 / 3)), ToByte(HueToRgb(p, q, h)), ToByte(HueToRgb(p, q, h - 1.0 / 3)));
}

void CMyVisualManager::Apply(QTabBar* tabs)
{
    if (!tabs)
        return;
    const QColor face = tabs->palette().color(QPalette::Button);
    const COLORREF c = InactiveTabTextColour(RGB(face.red(), face.green(), face.blue()));
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab:!selected { color: rgb(%1, %2, %3); }")
                            .arg(GetRValue(c))
                            .arg(GetGValue(c))
                            .arg(GetBValue(c)));
}
