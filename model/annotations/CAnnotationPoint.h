// The prototype of a component annotation: where on a symbol an annotation is
// made when a component of that symbol is placed, how its text box is
// aligned there and which fields it shows. Kept with the drawing master of a
// shape id in the component master data file; never drawn itself.
//
// Class id 17 (also the element code in the master's array), versions:
//   0 position as int hundredths; one BYTE field
//   1 position as CPointD; one BYTE field
//   2 BYTE field count and BYTE fields
//   3 WORD field count and WORD fields (written)
#pragma once

#include "platform/CObject.h"
#include "platform/Collections.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

class CArchive;
class COrvaneFile;

class CAnnotationPoint : public CObject {
    DECLARE_DYNAMIC(CAnnotationPoint)
public:
    static constexpr WORD CLASS_ID = 0x11;
    static constexpr WORD CURRENT_VERSION = 3;
    // Alignment codes are the nine anchors of a text box: 0 centre, 1-8
    // clockwise from the top-left corner.
    static constexpr int ALIGNMENT_COUNT = 9;

    CAnnotationPoint();
    CAnnotationPoint(const CAnnotationPoint& other);
    CAnnotationPoint(const CPointD& position, int alignment, const CMyArray<WORD>& fields);
    CAnnotationPoint& operator=(const CAnnotationPoint& other);
    ~CAnnotationPoint() override;

    void Reset();
    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    void Scale(double sx, double sy);
    // Turns or mirrors the position by orientation code 0-7 within frame and
    // the alignment with it.
    void Transform(BYTE code, const CRectD& frame);

    WORD m_wType = CLASS_ID;
    // Relative to the symbol's origin, unscaled and unturned.
    CPointD m_Position;
    // Field codes shown, in order.
    CMyArray<WORD> m_Fields;
    int m_Alignment = 0;
};

// Owning array of annotation points (the master deletes them).
class CAnnotationPointArray : public CMyObArray<CAnnotationPoint> {};
