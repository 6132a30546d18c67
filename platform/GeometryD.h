// Points, sizes and rectangles of doubles in drawing units (inches on the
// drawing sheet), x to the right and y downward. Stored as 8-byte doubles in
// field order.
#pragma once

struct CSizeD {
    double cx = 0.0;
    double cy = 0.0;
    constexpr CSizeD() = default;
    constexpr CSizeD(double x, double y) : cx(x), cy(y) {}
};

struct CPointD {
    double x = 0.0;
    double y = 0.0;
    constexpr CPointD() = default;
    constexpr CPointD(double px, double py) : x(px), y(py) {}
};

struct CRectD {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    constexpr CRectD() = default;
    constexpr CRectD(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
    constexpr CPointD TopLeft() const { return {left, top}; }
    constexpr CPointD BottomRight() const { return {right, bottom}; }
    constexpr double Width() const { return right - left; }
    constexpr double Height() const { return bottom - top; }
};
