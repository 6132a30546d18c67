// Free shapes made of points: lines and line arrows, and the point-list
// kinds (polygon, polyline, polyline arrow) over their common base.
//
// Arrowheads sit at the end of a line arrow and at the last point of a
// polyline arrow; their length runs back along the last segment from the
// tip and their half-width across it (drawing units; either may be negative
// after a drag).
#pragma once

#include "model/shapes/CProjectShape.h"

class CProjectShapeLine : public CProjectShape {
    DECLARE_DYNAMIC(CProjectShapeLine)
public:
    static constexpr WORD CLASS_ID = SHAPE_TYPE_LINE;
    static constexpr WORD CURRENT_VERSION = 0;

    explicit CProjectShapeLine(CProjectServices* project);
    // A new line pressed at pt: from pt to pt + (0.001, 0).
    CProjectShapeLine(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth, BOOL filled,
                      COLORREF fillColor, const CPointD& pt);
    CProjectShapeLine(const CProjectShapeLine& other) = default;
    CProjectShapeLine& operator=(const CProjectShapeLine& other) = default;

    BOOL IsDifferent(const CProjectShape& other) const override;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    int GetHandleCount() override;
    CPointD GetHandle(int handle) override;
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

    CPointD m_Start;
    CPointD m_End;
};

// The barbs of an arrowhead with tip e on the segment from s.
struct ArrowHead {
    CPointD tip;
    CPointD barb1;
    CPointD barb2;
    CPointD base;   // where the arrowhead meets the segment
};
ArrowHead ComputeArrowHead(const CPointD& s, const CPointD& e, double length, double halfWidth);
// The arrowhead sizes that put the first barb at pt.
void ArrowSizesForBarb(const CPointD& s, const CPointD& e, const CPointD& pt, double& length, double& halfWidth);

class CProjectShapeLineArrow : public CProjectShapeLine {
    DECLARE_DYNAMIC(CProjectShapeLineArrow)
public:
    static constexpr WORD CLASS_ID = SHAPE_TYPE_LINEARROW;
    static constexpr WORD CURRENT_VERSION = 0;

    explicit CProjectShapeLineArrow(CProjectServices* project);
    CProjectShapeLineArrow(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth, BOOL filled,
                           COLORREF fillColor, const CPointD& pt);
    CProjectShapeLineArrow(const CProjectShapeLineArrow& other) = default;
    CProjectShapeLineArrow& operator=(const CProjectShapeLineArrow& other) = default;

    BOOL IsDifferent(const CProjectShape& other) const override;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    int GetHandleCount() override;
    CPointD GetHandle(int handle) override;
    int MoveHandleTo(int handle, const CPointD& pt) override;
    CRectD GetBounds() override;
    void Draw(CMyDC* dc) override;
    void DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin) override;
    BOOL Intersects(const CRectD& pick) override;
    CProjectShape* Clone() const override;
    CProjectDispObj* CopyFrom(const CProjectDispObj* source) override;

    // Where the arrowhead meets the line (the export writers start the
    // head there).
    CPointD GetArrowBasePoint() const;

    double m_ArrowLength = 0.2;
    double m_ArrowHalfWidth = 0.05;
};

class CProjectShapePoly : public CProjectShape {
    DECLARE_DYNAMIC(CProjectShapePoly)
public:
    static constexpr WORD CLASS_ID = SHAPE_TYPE_POLY;
    static constexpr WORD CURRENT_VERSION = 0;

    explicit CProjectShapePoly(CProjectServices* project);
    // A new point list pressed at pt: pt and pt + (0.001, 0.001).
    CProjectShapePoly(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth, BOOL filled,
                      COLORREF fillColor, const CPointD& pt);
    CProjectShapePoly(const CProjectShapePoly& other) = default;
    CProjectShapePoly& operator=(const CProjectShapePoly& other) = default;

    BOOL IsDifferent(const CProjectShape& other) const override;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    int GetHandleCount() override;
    CPointD GetHandle(int handle) override;
    int MoveHandleTo(int handle, const CPointD& pt) override;
    CRectD GetBounds() override;
    void Offset(const CSizeD& delta) override;

    CProjectShape* Clone() const override;
    CProjectDispObj* CopyFrom(const CProjectDispObj* source) override;
    void Scale(double sx, double sy) override;
    void Stretch(const CRectD& bounds, const CPointD& anchor, const CSizeD& delta) override;
    void TransformGeometry(BYTE op, const CRectD& bounds) override;

    // Appends pt unless the last point lies within 0.0001 of it.
    void AddPoint(CPointD pt);
    // Drops the last point while more than three remain.
    void RemoveLastPoint();

    CPointDArray m_Points;

protected:
    std::vector<CPoint> DevicePoints(CMyDC* dc) const;
    BOOL EdgesHit(const CRectD& P, BOOL closed) const;
};

class CProjectShapePolygon : public CProjectShapePoly {
    DECLARE_DYNAMIC(CProjectShapePolygon)
public:
    static constexpr WORD CLASS_ID = SHAPE_TYPE_POLYGON;
    static constexpr WORD CURRENT_VERSION = 0;

    explicit CProjectShapePolygon(CProjectServices* project);
    CProjectShapePolygon(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth, BOOL filled,
                         COLORREF fillColor, const CPointD& pt);
    CProjectShapePolygon(const CProjectShapePolygon& other) = default;
    CProjectShapePolygon& operator=(const CProjectShapePolygon& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    void Draw(CMyDC* dc) override;
    void DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin) override;
    BOOL Intersects(const CRectD& pick) override;
    CProjectShape* Clone() const override;
    CProjectDispObj* CopyFrom(const CProjectDispObj* source) override;

private:
    void DrawFigure(CMyDC* dc) const;
};

class CProjectShapePolyline : public CProjectShapePoly {
    DECLARE_DYNAMIC(CProjectShapePolyline)
public:
    static constexpr WORD CLASS_ID = SHAPE_TYPE_POLYLINE;
    static constexpr WORD CURRENT_VERSION = 0;

    explicit CProjectShapePolyline(CProjectServices* project);
    CProjectShapePolyline(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth, BOOL filled,
                          COLORREF fillColor, const CPointD& pt);
    CProjectShapePolyline(const CProjectShapePolyline& other) = default;
    CProjectShapePolyline& operator=(const CProjectShapePolyline& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    void Draw(CMyDC* dc) override;
    void DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin) override;
    BOOL Intersects(const CRectD& pick) override;
    CProjectShape* Clone() const override;
    CProjectDispObj* CopyFrom(const CProjectDispObj* source) override;
};

class CProjectShapePolylineArrow : public CProjectShapePolyline {
    DECLARE_DYNAMIC(CProjectShapePolylineArrow)
public:
    static constexpr WORD CLASS_ID = SHAPE_TYPE_POLYLINEARROW;
    static constexpr WORD CURRENT_VERSION = 0;

    explicit CProjectShapePolylineArrow(CProjectServices* project);
    CProjectShapePolylineArrow(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth, BOOL filled,
                               COLORREF fillColor, const CPointD& pt);
    CProjectShapePolylineArrow(const CProjectShapePolylineArrow& other) = default;
    CProjectShapePolylineArrow& operator=(const CProjectShapePolylineArrow& other) = default;

    BOOL IsDifferent(const CProjectShape& other) const override;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    int GetHandleCount() override;
    CPointD GetHandle(int handle) override;
    int MoveHandleTo(int handle, const CPointD& pt) override;
    CRectD GetBounds() override;
    void Draw(CMyDC* dc) override;
    void DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin) override;
    BOOL Intersects(const CRectD& pick) override;
    CProjectShape* Clone() const override;
    CProjectDispObj* CopyFrom(const CProjectDispObj* source) override;

    // FALSE with fewer than two points: no arrowhead then.
    BOOL HasArrowHead() const { return m_Points.GetSize() >= 2; }
    CPointD GetArrowBasePoint() const;

    double m_ArrowLength = 0.2;
    double m_ArrowHalfWidth = 0.05;

private:
    ArrowHead Head() const;
};
