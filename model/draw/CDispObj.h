// Drawing primitives of component symbols: lines, rectangles, rounded
// rectangles, ellipses, polygons and polylines.
//
// A primitive knows its geometry, colours and line width; it never chooses a
// pen or brush. Its owner selects them from the primitive's colours and asks
// it to draw with whatever is selected. Coordinates are drawing units
// (inches) relative to the owner's position, y downward.
//
// Class ids and versions (the class id is also the element code in arrays):
//   CDispObj           0x140  v0 colours + width in hundredths (BYTE)
//                             v1 colour codes added
//                             v2 width stored as a double
//   CDispObjLine       0x141  v0 points as int hundredths; v1 CPointD
//   CDispObjRect       0x142  v0 rectangle as int hundredths; v1 CRectD
//   CDispObjRoundRect  0x143  v0 corner as int hundredths; v1 CPointD
//   CDispObjEllipse    0x144  v0 nothing of its own
//   CDispObjPoly       0x145  v0 points as int hundredths; v1 CPointD
//   CDispObjPolygon    0x146  v0 nothing of its own
//   CDispObjPolyline   0x147  v0 nothing of its own
#pragma once

#include "platform/CObject.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"
#include "platform/Collections.h"

#include <vector>

class CArchive;
class CMyDC;
class COrvaneFile;

class CDispObj : public CObject {
    DECLARE_DYNAMIC(CDispObj)
public:
    static constexpr WORD CLASS_ID = 0x140;
    static constexpr WORD CURRENT_VERSION = 2;

    CDispObj();
    CDispObj(const CDispObj& other);
    CDispObj& operator=(const CDispObj& other);
    ~CDispObj() override;

    virtual void Serialize(CArchive& ar, COrvaneFile* file);
    // Normalized; all sides 0 for a primitive without geometry.
    virtual void GetBoundingRect(CRectD& out) const;
    // Null for the plain base, which has nothing to draw.
    virtual CDispObj* Clone() const;
    virtual void Scale(double sx, double sy);
    // Orientation operation 1-7 within bounds.
    virtual void RotateFlip(BYTE op, const CRectD& bounds);
    virtual void Offset(const CSizeD& delta);
    // Draws at origin with the pen and brush selected into dc.
    virtual void Draw(CMyDC* dc, const CPointD& origin) const;

    // The bounding rectangle grown by half the line width on every side.
    void GetInflatedBoundingRect(CRectD& out) const;

    // Older files numbered the colour codes differently; every code read
    // passes through this once.
    static BYTE RenumberStoredColorCode(BYTE code);

    WORD m_wType = CLASS_ID;
    // 0: m_LineColor is used as it is; otherwise a code the owner resolves.
    BYTE m_LineColorCode = 1;
    COLORREF m_LineColor = 0x000000;
    double m_LineWidth = 0.01; // drawing units
    BYTE m_FillColorCode = 0;
    COLORREF m_FillColor = 0xFFFFFF;
};

class CDispObjLine : public CDispObj {
    DECLARE_DYNAMIC(CDispObjLine)
public:
    static constexpr WORD CLASS_ID = 0x141;
    static constexpr WORD CURRENT_VERSION = 1;

    CDispObjLine();
    CDispObjLine(const CPointD& start, const CPointD& end);
    CDispObjLine(const CDispObjLine& other) = default;
    CDispObjLine& operator=(const CDispObjLine& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    void GetBoundingRect(CRectD& out) const override;
    CDispObj* Clone() const override;
    void Scale(double sx, double sy) override;
    void RotateFlip(BYTE op, const CRectD& bounds) override;
    void Offset(const CSizeD& delta) override;
    void Draw(CMyDC* dc, const CPointD& origin) const override;

    CPointD m_Start;
    CPointD m_End;
};

class CDispObjRect : public CDispObj {
    DECLARE_DYNAMIC(CDispObjRect)
public:
    static constexpr WORD CLASS_ID = 0x142;
    static constexpr WORD CURRENT_VERSION = 1;

    CDispObjRect();
    explicit CDispObjRect(const CRectD& rect);
    CDispObjRect(const CDispObjRect& other) = default;
    CDispObjRect& operator=(const CDispObjRect& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    void GetBoundingRect(CRectD& out) const override;
    CDispObj* Clone() const override;
    void Scale(double sx, double sy) override;
    void RotateFlip(BYTE op, const CRectD& bounds) override;
    void Offset(const CSizeD& delta) override;
    void Draw(CMyDC* dc, const CPointD& origin) const override;

    CRectD m_Rect;
};

class CDispObjRoundRect : public CDispObjRect {
    DECLARE_DYNAMIC(CDispObjRoundRect)
public:
    static constexpr WORD CLASS_ID = 0x143;
    static constexpr WORD CURRENT_VERSION = 1;

    CDispObjRoundRect();
    CDispObjRoundRect(const CRectD& rect, const CPointD& corner);
    CDispObjRoundRect(const CDispObjRoundRect& other) = default;
    CDispObjRoundRect& operator=(const CDispObjRoundRect& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CDispObj* Clone() const override;
    void Scale(double sx, double sy) override;
    // The corner size stays as it is: only the rectangle turns.
    void Draw(CMyDC* dc, const CPointD& origin) const override;

    // Width and height of the ellipse that rounds each corner (not a radius).
    CPointD m_Corner;
};

class CDispObjEllipse : public CDispObjRect {
    DECLARE_DYNAMIC(CDispObjEllipse)
public:
    static constexpr WORD CLASS_ID = 0x144;
    static constexpr WORD CURRENT_VERSION = 0;

    CDispObjEllipse();
    explicit CDispObjEllipse(const CRectD& rect);
    CDispObjEllipse(const CDispObjEllipse& other) = default;
    CDispObjEllipse& operator=(const CDispObjEllipse& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CDispObj* Clone() const override;
    void Draw(CMyDC* dc, const CPointD& origin) const override;
};

class CDispObjPoly : public CDispObj {
    DECLARE_DYNAMIC(CDispObjPoly)
public:
    static constexpr WORD CLASS_ID = 0x145;
    static constexpr WORD CURRENT_VERSION = 1;

    CDispObjPoly();
    CDispObjPoly(const CDispObjPoly& other) = default;
    CDispObjPoly& operator=(const CDispObjPoly& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    void GetBoundingRect(CRectD& out) const override;
    CDispObj* Clone() const override;
    void Scale(double sx, double sy) override;
    void RotateFlip(BYTE op, const CRectD& bounds) override;
    void Offset(const CSizeD& delta) override;

    CPointDArray m_Points;

protected:
    // Points relative to origin.
    CPointDArray RelativePoints(const CPointD& origin, const CPointDArray& points);
    // Device points of every point + origin.
    void ToDevicePoints(CMyDC* dc, const CPointD& origin, std::vector<CPoint>& out) const;
};

class CDispObjPolygon : public CDispObjPoly {
    DECLARE_DYNAMIC(CDispObjPolygon)
public:
    static constexpr WORD CLASS_ID = 0x146;
    static constexpr WORD CURRENT_VERSION = 0;

    CDispObjPolygon();
    // The points are stored relative to origin.
    CDispObjPolygon(const CPointD& origin, const CPointDArray& points);
    CDispObjPolygon(const CDispObjPolygon& other) = default;
    CDispObjPolygon& operator=(const CDispObjPolygon& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CDispObj* Clone() const override;
    void Draw(CMyDC* dc, const CPointD& origin) const override;
};

class CDispObjPolyline : public CDispObjPoly {
    DECLARE_DYNAMIC(CDispObjPolyline)
public:
    static constexpr WORD CLASS_ID = 0x147;
    static constexpr WORD CURRENT_VERSION = 0;

    CDispObjPolyline();
    // The points are stored relative to origin.
    CDispObjPolyline(const CPointD& origin, const CPointDArray& points);
    CDispObjPolyline(const CDispObjPolyline& other) = default;
    CDispObjPolyline& operator=(const CDispObjPolyline& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CDispObj* Clone() const override;
    void Draw(CMyDC* dc, const CPointD& origin) const override;
};

// Owning array of primitives: whoever holds it deletes its elements.
class CDispObjArray : public CMyObArray<CDispObj> {
public:
    // Union of the elements' normalized bounding rectangles; all sides 0
    // when empty.
    void GetBoundingRect(CRectD& out) const;
};
