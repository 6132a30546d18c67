// The common part of annotations: a block of text placed next to what it
// describes (a component, a connector, a floor-plan object, the project, or
// nothing). It owns the placement (an offset from the anchor of what it
// annotates and the point of the text box that offset designates), the font
// choice, the text (items of lines of coloured segments), measuring, drawing,
// hit testing and the stored form of the common part. The kinds decide what
// the text says, where the anchor is and which styles apply.
//
// Stored form (class id 0x220), after the placed-object part:
//   version 2: flags (BYTE), position (two doubles), alignment (BYTE), own
//              font when flag 0x01 is set.
//   version 1: flags, position as two int32 in hundredths, alignment, own font.
//   version 0: position in hundredths, alignment.
#pragma once

#include "model/display/CProjectDispObj.h"
#include "model/document/COrvaneFont.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/GeometryD.h"

class CMyDC;

// Colour styles of text segments.
enum : int {
    TextColour_Plain = 0,
    TextColour_Heating = 1,
    TextColour_Cooling = 2,
    TextColour_Both = 3,
};

// Alignment codes: the point of the text box at anchor + position.
enum : BYTE {
    Align_Centre = 0,
    Align_TopLeft = 1,
    Align_Top = 2,
    Align_TopRight = 3,
    Align_Right = 4,
    Align_BottomRight = 5,
    Align_Bottom = 6,
    Align_BottomLeft = 7,
    Align_Left = 8,
};

class CAnnotationTextSegment {
public:
    CAnnotationTextSegment() = default;
    CAnnotationTextSegment(const CString& text, int colourStyle) : m_text(text), m_colourStyle(colourStyle) {}

    CString m_text;
    int m_colourStyle = TextColour_Plain;
    double m_width = 0.0;  // drawing units, set by measuring
};

class CAnnotationTextLine {
public:
    CAnnotationTextLine() = default;
    CAnnotationTextLine(const CAnnotationTextLine&) = delete;
    CAnnotationTextLine& operator=(const CAnnotationTextLine&) = delete;
    ~CAnnotationTextLine() { m_segments.DeleteAll(); }

    // Appends to the last segment when it has the same colour style.
    void AddSegment(const CString& text, int colourStyle);

    CMyPtrArray<CAnnotationTextSegment> m_segments;
    double m_width = 0.0;
};

class CAnnotationTextData {
public:
    CAnnotationTextData() = default;
    CAnnotationTextData(const CAnnotationTextData&) = delete;
    CAnnotationTextData& operator=(const CAnnotationTextData&) = delete;
    virtual ~CAnnotationTextData() { m_lines.DeleteAll(); }

    // One line per line feed; carriage returns are dropped. An empty text adds
    // nothing; a text ending in a line feed leaves an empty last line.
    void AddText(const CString& text, int colourStyle);
    // One character per line; a line feed adds an empty segment.
    void AddVerticalText(const CString& text, int colourStyle);
    BOOL IsEmpty() const { return m_lines.GetSize() == 0; }

    CMyPtrArray<CAnnotationTextLine> m_lines;
    int m_textStyle = -1;             // -1 not styled, 0 own font, 1-17 a project style
    COrvaneFont* m_pFont = nullptr;   // not owned
    int m_fillClass = 0;              // 0 plain, 1 identification
    CSizeD m_extent;
};

class CAnnotationTextDataArray : public CMyPtrArray<CAnnotationTextData> {
public:
    CAnnotationTextDataArray() = default;
    CAnnotationTextDataArray(const CAnnotationTextDataArray&) = delete;
    CAnnotationTextDataArray& operator=(const CAnnotationTextDataArray&) = delete;
    ~CAnnotationTextDataArray() override { DeleteAll(); }
    void MakeUpper();
};

class CAnnotation : public CProjectDispObj {
    DECLARE_DYNAMIC(CAnnotation)

public:
    static constexpr WORD ClassId = 0x220;
    static constexpr WORD CurrentVersion = 2;
    static constexpr BYTE Flag_OwnFont = 0x01;

    explicit CAnnotation(CProjectServices* project = nullptr);
    CAnnotation(const CAnnotation& other);
    CAnnotation(CProjectServices* project, const CPointD& position, BYTE alignment, const COrvaneFont* font);
    CAnnotation& operator=(const CAnnotation& other);
    ~CAnnotation() override;

    bool operator!=(const CAnnotation& other) const;
    void Reset();

    // --- kinds ----------------------------------------------------------
    virtual CAnnotation* Clone() const = 0;
    // Assigns when other is of the same kind and returns this; null otherwise.
    virtual CProjectDispObj* CopyFrom(const CAnnotation& other);
    virtual COLORREF GetFillColor(CMyDC* dc, int fillClass) { return 0xFFFFFF; }
    virtual void RebuildText() = 0;
    virtual CPointD GetAnchorPoint() { return CPointD(); }
    virtual void UpdateAnchor() {}
    // The connector the annotation labels; null for annotations of any other
    // object. The project paints a connector's labels right after it.
    virtual CProjectDispObj* GetAnnotatedConnector() const { return nullptr; }
    virtual BOOL UsesAlternateStyles() = 0;

    // --- text assembly --------------------------------------------------------
    // Takes ownership.
    void AddItem(CAnnotationTextData* item);
    int GetItemCount() const { return static_cast<int>(m_items.GetSize()); }
    CAnnotationTextDataArray& GetItems() { return m_items; }
    void RemoveAllItems() { m_items.DeleteAll(); }
    // The own font, or the project's style 1-17; other numbers take style 8
    // (17 with the floor-plan styles). Never null: without a project the
    // program's default font stands in.
    COrvaneFont* GetFont(int style);
    void SetItemFont(int firstItem, int style);
    void SetItemFillClass(int firstItem, int fillClass);
    void RecalcExtent();
    BOOL HasExtent() const { return m_extent.cx != 0.0 && m_extent.cy != 0.0; }
    const CSizeD& GetExtent() const { return m_extent; }

    // --- placement --------------------------------------------------------------
    BYTE GetFlags() const { return m_flags; }
    BYTE GetAlignment() const { return m_alignment; }
    const CPointD& GetPosition() const { return m_position; }
    void SetPosition(const CPointD& position) { m_position = position; }
    const COrvaneFont& GetOwnFont() const { return m_ownFont; }
    // Whether the annotation draws in its own font instead of the project's
    // text style; the own font is kept either way, so turning the flag off
    // and on again brings the same font back.
    BOOL HasOwnFont() const { return (m_flags & Flag_OwnFont) != 0; }
    void SetOwnFontFlag(BOOL own)
    {
        m_flags = static_cast<BYTE>(own ? m_flags | Flag_OwnFont : m_flags & ~Flag_OwnFont);
    }
    void SetOwnFont(const COrvaneFont& font) { m_ownFont = font; }
    CPointD GetAbsolutePosition();
    void SetAbsolutePosition(const CPointD& p);
    // Changes the alignment and keeps the box where it is.
    void SetAlignment(BYTE code);
    void Scale(double sx, double sy);
    // Turns or mirrors the position within the frame (undoable).
    void Transform(BYTE code, const CRectD& frame);
    // Turns or mirrors the offset about the anchor.
    void TransformOffset(BYTE code);

    // --- overrides ----------------------------------------------------------------
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    int GetHandleCount() override { return 1; }
    CPointD GetHandle(int handle) override { return GetAbsolutePosition(); }
    HCURSOR GetHandleCursor(int handle) override;
    int MoveHandleTo(int handle, const CPointD& pt) override;
    CRectD GetBounds() override;
    CRectD GetDrawBounds(BOOL withoutAnnotations) override;
    void Draw(CMyDC* dc) override;
    void DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin) override;
    void Offset(const CSizeD& delta) override;
    BOOL Intersects(const CRectD& rect) override;
    void PushUndoModify() override;
    // Opens the editor of the annotation's kind over the annotations of that
    // kind in the selection (the annotation alone without one); TRUE after
    // OK. The user interface installs the editors; without them nothing opens.
    BOOL EditProperties(CProjectDispObjArray* selection, CWnd* parent, DWORD flags) override;

protected:
    void CopyAnnotation(const CAnnotation& other);
    COrvaneFont* FontOf(const CAnnotationTextData& item);

    BYTE m_flags = 0;
    CPointD m_position;
    BYTE m_alignment = Align_Centre;
    COrvaneFont m_ownFont;
    CAnnotationTextDataArray m_items;
    CSizeD m_extent;
};

using CAnnotationArray = CMyObArray<CAnnotation>;

// The editors that EditProperties opens: (annotation, selection or none,
// flags) -> TRUE after OK.
using AnnotationEditor = BOOL (*)(CAnnotation& annotation, CProjectDispObjArray* selection, DWORD flags);
void SetAnnotationEditor(AnnotationEditor editor);
