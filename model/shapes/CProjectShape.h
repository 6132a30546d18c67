// Free drawing shapes: lines, arrows, boxes, ellipses, point lists and groups
// that the user draws on the schematic. They carry no engineering data.
//
// CProjectShape is the base of every kind and holds the properties they all
// share. Class ids (also the object type codes and the element codes in shape
// arrays) and versions:
//   0x300 CProjectShape            v0
//   0x301 CProjectShapeGroup       v0
//   0x302 CProjectShapeLine        v0
//   0x303 CProjectShapeRect        v0
//   0x304 CProjectShapeRoundRect   v0
//   0x305 CProjectShapeEllipse     v0
//   0x306 CProjectShapePoly        v0 (base only, never placed)
//   0x307 CProjectShapePolygon     v0
//   0x308 CProjectShapePolyline    v0
//   0x309 CProjectShapeSquare      v0
//   0x30A CProjectShapeRoundSquare v0
//   0x30B CProjectShapeCircle      v0
//   0x30C CProjectShapeLineArrow   v0
//   0x30D CProjectShapePolylineArrow v0
//
// Coordinates are drawing units (inches), y downward.
#pragma once

#include "model/display/CProjectDispObj.h"
#include "model/draw/StandardCursor.h"
#include "platform/CDCObjects.h"
#include "platform/Collections.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

#include <vector>

class CArchive;
class CMyDC;
class COrvaneFile;
class CObArray;
class CRgn;

enum : WORD {
    SHAPE_TYPE_BASE = 0x300,
    SHAPE_TYPE_GROUP = 0x301,
    SHAPE_TYPE_LINE = 0x302,
    SHAPE_TYPE_RECT = 0x303,
    SHAPE_TYPE_ROUNDRECT = 0x304,
    SHAPE_TYPE_ELLIPSE = 0x305,
    SHAPE_TYPE_POLY = 0x306,
    SHAPE_TYPE_POLYGON = 0x307,
    SHAPE_TYPE_POLYLINE = 0x308,
    SHAPE_TYPE_SQUARE = 0x309,
    SHAPE_TYPE_ROUNDSQUARE = 0x30A,
    SHAPE_TYPE_CIRCLE = 0x30B,
    SHAPE_TYPE_LINEARROW = 0x30C,
    SHAPE_TYPE_POLYLINEARROW = 0x30D,
};

// Selects a solid pen (device width) and, when asked, a solid brush into a
// context, and restores the previous ones when it goes.
class ShapePenBrush {
public:
    ShapePenBrush(CMyDC* dc, int penWidth, COLORREF penColour, bool withBrush, COLORREF brushColour);
    ~ShapePenBrush();
    ShapePenBrush(const ShapePenBrush&) = delete;
    ShapePenBrush& operator=(const ShapePenBrush&) = delete;

private:
    CMyDC* m_pDC;
    CPen m_Pen;
    CBrush m_Brush;
    CPen* m_pOldPen = nullptr;
    CBrush* m_pOldBrush = nullptr;
    bool m_bBrush;
};

class CProjectShape : public CProjectDispObj {
    DECLARE_DYNAMIC(CProjectShape)
public:
    static constexpr WORD CLASS_ID = SHAPE_TYPE_BASE;
    static constexpr WORD CURRENT_VERSION = 0;

    explicit CProjectShape(CProjectServices* project);
    CProjectShape(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth, BOOL filled,
                  COLORREF fillColor);
    CProjectShape(const CProjectShape& other);
    CProjectShape& operator=(const CProjectShape& other);
    ~CProjectShape() override;

    // A new shape of the kind stored under code in shape arrays, made with
    // the project; null for a code that arrays do not accept (the base and
    // the point-list base among them).
    static CProjectShape* CreateForCode(WORD code, CProjectServices* project);

    // TRUE when the common properties differ (widths compared exactly);
    // kinds add their geometry, and a shape of another kind always differs.
    virtual BOOL IsDifferent(const CProjectShape& other) const;
    // The comparison of the common properties alone.
    BOOL IsDifferentCommon(const CProjectShape& other) const;

    // --- CProjectDispObj
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL IsDeletable() override;
    CRectD GetBounds() override;
    CRectD GetDrawBounds(BOOL withoutAnnotations) override;
    void Offset(const CSizeD& delta) override;
    void PushUndoModify() override;
    void AddToTypeGroups(CTypeGroupList& list) override;

    // --- introduced by the shapes
    virtual CProjectShape* Clone() const;
    // Assigns source when it is of this kind and answers this shape;
    // otherwise changes nothing and answers null.
    virtual CProjectDispObj* CopyFrom(const CProjectDispObj* source);
    // Appends the shapes to draw: this shape, or a group's leaf members.
    virtual void CollectShapes(CObArray& out);
    virtual BOOL IsDisplayedOnTop();
    // Records undo, then turns or mirrors the geometry by orientation
    // operation op (1-7) within bounds.
    virtual void RotateFlip(BYTE op, const CRectD& bounds);
    // Every x coordinate times sx, every y times sy; no redraw.
    virtual void Scale(double sx, double sy);
    // Moves each coordinate by delta times its relative distance from anchor
    // within bounds; an axis on which bounds have no extent is left alone.
    virtual void Stretch(const CRectD& bounds, const CPointD& anchor, const CSizeD& delta);
    // The geometry part of RotateFlip, without undo or redraw.
    virtual void TransformGeometry(BYTE op, const CRectD& bounds);

    // Setters of the common properties; each redraws the old and new shape.
    void SetDisplayOnTop(BOOL onTop);
    void SetLineColor(COLORREF colour);
    void SetLineWidth(double width);
    void SetFilled(BOOL filled);
    void SetFillColor(COLORREF colour);

    // The allowance around the geometry for drawing bounds and hit tests.
    double GetMargin() const { return 2 * m_LineWidth + 0.02; }

    // One coordinate under the stretch rule.
    static void StretchPoint(CPointD& pt, const CRectD& bounds, const CPointD& anchor, const CSizeD& delta);

    BYTE m_bOnTop = TRUE;           // drawn after components and connectors
    COLORREF m_LineColor = 0x000000;
    double m_LineWidth = 0.01;      // drawing units
    BYTE m_bFilled = TRUE;          // closed kinds filled, arrowheads solid
    COLORREF m_FillColor = 0xC0FFFF;

protected:
    // The colour the project's colour mode makes of c.
    COLORREF DisplayColor(COLORREF c) const;

    // Common start of every hit test: P is the normalized pick and D the draw
    // bounds; FALSE when they do not meet.
    BOOL PickMeetsDrawBounds(const CRectD& pick, CRectD& P, CRectD& D);
    // The band test of the segment a-b with this shape's margin.
    BOOL BandHit(const CRectD& P, const CPointD& a, const CPointD& b) const;
    // TRUE when P reaches outside R.
    static BOOL PickReachesOutside(const CRectD& P, const CRectD& R);
    // TRUE when the pick in thousandths touches the region; a region that
    // could not be made counts as touched.
    static BOOL PickTouchesRegion(const CRectD& P, const CRgn& region);

    // CopyFrom of a kind T: assigns source to self when it is a T and answers
    // self; otherwise changes nothing and answers null.
    template <class T>
    static CProjectDispObj* CopyFromKind(T& self, const CProjectDispObj* source)
    {
        const T* s = dynamic_cast<const T*>(source);
        if (!s)
            return nullptr;
        self = *s;
        return &self;
    }

    // Standard handle protocol around a geometry change.
    template <class F>
    int ChangeHandle(int handle, F&& change)
    {
        Invalidate();
        change();
        Invalidate();
        SetModified();
        return handle;
    }
};

// Owning array of shapes (the project's shape array and a group's members):
// the owner deletes the elements.
class CProjectShapeArray : public CMyObArray<CProjectShape> {};
