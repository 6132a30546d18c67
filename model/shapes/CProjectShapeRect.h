// Box-shaped free shapes: rectangles, squares, rounded rectangles and
// squares, ellipses and circles, each defined by one rectangle.
#pragma once

#include "model/shapes/CProjectShape.h"

class CProjectShapeRect : public CProjectShape {
    DECLARE_DYNAMIC(CProjectShapeRect)
public:
    static constexpr WORD CLASS_ID = SHAPE_TYPE_RECT;
    static constexpr WORD CURRENT_VERSION = 0;

    explicit CProjectShapeRect(CProjectServices* project);
    // A new shape pressed at pt: a rectangle of 0.001 by 0.001 there.
    CProjectShapeRect(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth, BOOL filled,
                      COLORREF fillColor, const CPointD& pt);
    CProjectShapeRect(const CProjectShapeRect& other) = default;
    CProjectShapeRect& operator=(const CProjectShapeRect& other) = default;

    BOOL IsDifferent(const CProjectShape& other) const override;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    int GetHandleCount() override;
    CPointD GetHandle(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    int MoveHandleTo(int handle, const CPointD& pt) override;
    CRectD GetBounds() override;
    void Draw(CMyDC* dc) override;
    void DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin) override;
    void Offset(const CSizeD& delta) override;
    BOOL Intersects(const CRectD& pick) override;

    CProjectShape* Clone() const override;
    CProjectDispObj* CopyFrom(const CProjectDispObj* source) override;
    void Scale(double sx, double sy) override;
    void Stretch(const CRectD& bounds, const CPointD& anchor, const CSizeD& delta) override;
    void TransformGeometry(BYTE op, const CRectD& bounds) override;

    // Handle 1-8 of a rectangle: the corners and edge centres clockwise
    // from the top-left; (0, 0) for any other number.
    static CPointD RectangleHandle(const CRectD& r, int handle);
    // The size cursor of rectangle handle 1-8; four-way for any other.
    static HCURSOR RectangleHandleCursor(int handle);

    // Kept as the user dragged it, not normalized.
    CRectD m_Rect;

protected:
    // Sets a side of the rectangle per handle 1-8; FALSE for other handles.
    BOOL ApplyRectangleRule(int handle, const CPointD& pt);
    // Moves corner 1-4 (top-left, top-right, bottom-right, bottom-left) to
    // pt and pulls the moved side back so that the rectangle stays square.
    void ApplySquareRule(int corner, const CPointD& pt);
    // The figure with the pen and brush already selected; filled says
    // whether the figure function may paint with the brush.
    virtual void DrawFigure(CMyDC* dc, BOOL filled) const;
    // The normalized rectangle.
    CRectD Normalized() const;
};

class CProjectShapeSquare : public CProjectShapeRect {
    DECLARE_DYNAMIC(CProjectShapeSquare)
public:
    static constexpr WORD CLASS_ID = SHAPE_TYPE_SQUARE;
    static constexpr WORD CURRENT_VERSION = 0;

    explicit CProjectShapeSquare(CProjectServices* project);
    CProjectShapeSquare(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth, BOOL filled,
                        COLORREF fillColor, const CPointD& pt);
    CProjectShapeSquare(const CProjectShapeSquare& other) = default;
    CProjectShapeSquare& operator=(const CProjectShapeSquare& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    int GetHandleCount() override;
    CPointD GetHandle(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    int MoveHandleTo(int handle, const CPointD& pt) override;
    CProjectShape* Clone() const override;
    CProjectDispObj* CopyFrom(const CProjectDispObj* source) override;
};

class CProjectShapeRoundRect : public CProjectShapeRect {
    DECLARE_DYNAMIC(CProjectShapeRoundRect)
public:
    static constexpr WORD CLASS_ID = SHAPE_TYPE_ROUNDRECT;
    static constexpr WORD CURRENT_VERSION = 0;

    explicit CProjectShapeRoundRect(CProjectServices* project);
    CProjectShapeRoundRect(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth, BOOL filled,
                           COLORREF fillColor, const CPointD& pt);
    CProjectShapeRoundRect(const CProjectShapeRoundRect& other) = default;
    CProjectShapeRoundRect& operator=(const CProjectShapeRoundRect& other) = default;

    BOOL IsDifferent(const CProjectShape& other) const override;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    int GetHandleCount() override;
    CPointD GetHandle(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    int MoveHandleTo(int handle, const CPointD& pt) override;
    BOOL Intersects(const CRectD& pick) override;
    CProjectShape* Clone() const override;
    CProjectDispObj* CopyFrom(const CProjectDispObj* source) override;
    void TransformGeometry(BYTE op, const CRectD& bounds) override;

    // Brings the corner size into the rectangle: at least 0.001 and at most
    // the normalized extent less 0.001.
    virtual void ClampCornerRadii();

    // Width and height of the ellipse that rounds each corner (twice the
    // corner radius).
    CPointD m_Corner;

protected:
    // The corner handle: the size follows the dragged point, held within the
    // top-left quarter of the rectangle.
    void ApplyCornerRule(const CPointD& pt);
    void DrawFigure(CMyDC* dc, BOOL filled) const override;
};

class CProjectShapeRoundSquare : public CProjectShapeRoundRect {
    DECLARE_DYNAMIC(CProjectShapeRoundSquare)
public:
    static constexpr WORD CLASS_ID = SHAPE_TYPE_ROUNDSQUARE;
    static constexpr WORD CURRENT_VERSION = 0;

    explicit CProjectShapeRoundSquare(CProjectServices* project);
    CProjectShapeRoundSquare(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth, BOOL filled,
                             COLORREF fillColor, const CPointD& pt);
    CProjectShapeRoundSquare(const CProjectShapeRoundSquare& other) = default;
    CProjectShapeRoundSquare& operator=(const CProjectShapeRoundSquare& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    int GetHandleCount() override;
    CPointD GetHandle(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    int MoveHandleTo(int handle, const CPointD& pt) override;
    CProjectShape* Clone() const override;
    CProjectDispObj* CopyFrom(const CProjectDispObj* source) override;
    // As the rounded rectangle's, then both sizes made the smaller one.
    void ClampCornerRadii() override;
};

class CProjectShapeEllipse : public CProjectShapeRect {
    DECLARE_DYNAMIC(CProjectShapeEllipse)
public:
    static constexpr WORD CLASS_ID = SHAPE_TYPE_ELLIPSE;
    static constexpr WORD CURRENT_VERSION = 0;

    explicit CProjectShapeEllipse(CProjectServices* project);
    CProjectShapeEllipse(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth, BOOL filled,
                         COLORREF fillColor, const CPointD& pt);
    CProjectShapeEllipse(const CProjectShapeEllipse& other) = default;
    CProjectShapeEllipse& operator=(const CProjectShapeEllipse& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL Intersects(const CRectD& pick) override;
    CProjectShape* Clone() const override;
    CProjectDispObj* CopyFrom(const CProjectDispObj* source) override;

protected:
    void DrawFigure(CMyDC* dc, BOOL filled) const override;
};

class CProjectShapeCircle : public CProjectShapeEllipse {
    DECLARE_DYNAMIC(CProjectShapeCircle)
public:
    static constexpr WORD CLASS_ID = SHAPE_TYPE_CIRCLE;
    static constexpr WORD CURRENT_VERSION = 0;

    explicit CProjectShapeCircle(CProjectServices* project);
    CProjectShapeCircle(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth, BOOL filled,
                        COLORREF fillColor, const CPointD& pt);
    CProjectShapeCircle(const CProjectShapeCircle& other) = default;
    CProjectShapeCircle& operator=(const CProjectShapeCircle& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    int GetHandleCount() override;
    CPointD GetHandle(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    int MoveHandleTo(int handle, const CPointD& pt) override;
    CProjectShape* Clone() const override;
    CProjectDispObj* CopyFrom(const CProjectDispObj* source) override;
};
