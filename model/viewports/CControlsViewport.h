// Controls viewports: a source rectangle drawn around equipment on the
// mechanical schematic and a destination rectangle of the same size placed
// elsewhere, which shows live copies of the components and connectors inside
// the source so that control wiring can be drawn on them.
//
// Class ids (also the object type codes) and versions:
//   1024 CControlsViewport             v0 nothing of its own
//   1025 CControlsViewportSource       v0 rectangle
//   1026 CControlsViewportDestination  v0 position, source index, copy indexes
#pragma once

#include "model/display/CProjectDispObj.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

class CControlsViewportDestination;

class CControlsViewport : public CProjectDispObj {
    DECLARE_DYNAMIC(CControlsViewport)
public:
    static constexpr WORD CLASS_ID = 1024;
    static constexpr WORD CURRENT_VERSION = 0;

    explicit CControlsViewport(CProjectServices* project);
    CControlsViewport(const CControlsViewport& other) = default;
    CControlsViewport& operator=(const CControlsViewport& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL IsDeletable() override { return TRUE; }
    CRectD GetDrawBounds(BOOL withoutAnnotations) override;
    // The outline of the bounds in the class's pen style and colour.
    void Draw(CMyDC* dc) override;
    // Only the frame is selectable: a band wholly inside the inner area
    // misses.
    BOOL Intersects(const CRectD& band) override;
    // Records the modify undo item with the project's undo list.
    void PushUndoModify() override;

    virtual CControlsViewport* Clone() const = 0;
    // Copies source when it is of the same class; null otherwise.
    virtual CControlsViewport* CopyFrom(const CObject* source) = 0;
    virtual void ScaleBy(double sx, double sy) {}
    virtual int GetPenStyle() const = 0;
    virtual COLORREF GetPenColor() const = 0;
    // Turns or mirrors by orientation operation op within bounds, with undo
    // and redraw.
    virtual void ApplyOrientation(BYTE op, const CRectD& bounds) = 0;
};

class CControlsViewportSource : public CControlsViewport {
    DECLARE_DYNAMIC(CControlsViewportSource)
public:
    static constexpr WORD CLASS_ID = 1025;
    static constexpr WORD CURRENT_VERSION = 0;

    explicit CControlsViewportSource(CProjectServices* project);
    // A new source pressed at pt: 0.001 by 0.001 there.
    CControlsViewportSource(CProjectServices* project, const CPointD& pt);
    // The copy takes the rectangle, is out of date and has no destination.
    CControlsViewportSource(const CControlsViewportSource& other);
    CControlsViewportSource& operator=(const CControlsViewportSource& other);
    // Unlinks its destination, which must not keep pointing here.
    ~CControlsViewportSource() override;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    int GetHandleCount() override { return 8; }
    CPointD GetHandle(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    int MoveHandleTo(int handle, const CPointD& pt) override;
    CRectD GetBounds() override;
    void Offset(const CSizeD& delta) override;
    // Redraws itself and then its destination.
    void Invalidate() override;

    CControlsViewport* Clone() const override;
    CControlsViewport* CopyFrom(const CObject* source) override;
    void ScaleBy(double sx, double sy) override;
    int GetPenStyle() const override { return 1; }
    COLORREF GetPenColor() const override { return 0x0000FF; }
    void ApplyOrientation(BYTE op, const CRectD& bounds) override;

    CControlsViewportDestination* GetDestination() const { return m_pDestination; }
    void SetDestination(CControlsViewportDestination* destination) { m_pDestination = destination; }
    BOOL IsOutOfDate() const { return m_bOutOfDate; }
    void SetOutOfDate() { m_bOutOfDate = TRUE; }
    // Brings the destination's copies up to date while the source is out of
    // date and the project does not hold viewport updates back: copies of the
    // components and connectors inside the rectangle, moved by the distance
    // between the two rectangles, are kept, refreshed, added or removed so
    // that an unchanged area records nothing. Outside a project the source
    // stays out of date.
    void UpdateDestination();

    // The copied area, schematic coordinates.
    CRectD m_Rect;

private:
    CControlsViewportDestination* m_pDestination = nullptr; // not owned
    BYTE m_bOutOfDate = TRUE;
};

class CControlsViewportDestination : public CControlsViewport {
    DECLARE_DYNAMIC(CControlsViewportDestination)
public:
    static constexpr WORD CLASS_ID = 1026;
    static constexpr WORD CURRENT_VERSION = 0;

    explicit CControlsViewportDestination(CProjectServices* project);
    CControlsViewportDestination(CProjectServices* project, const CPointD& position, CControlsViewportSource* source);
    CControlsViewportDestination(const CControlsViewportDestination& other) = default;
    CControlsViewportDestination& operator=(const CControlsViewportDestination& other);
    // Unlinks its source when the source points here.
    ~CControlsViewportDestination() override;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    int GetHandleCount() override { return 1; }
    CPointD GetHandle(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    int MoveHandleTo(int handle, const CPointD& pt) override;
    CRectD GetBounds() override;
    void Offset(const CSizeD& delta) override;

    CControlsViewport* Clone() const override;
    CControlsViewport* CopyFrom(const CObject* source) override;
    void ScaleBy(double sx, double sy) override;
    int GetPenStyle() const override { return 0; }
    COLORREF GetPenColor() const override { return 0xFF0000; }
    void ApplyOrientation(BYTE op, const CRectD& bounds) override;

    // Moves the rectangle while the view drags it.
    void MoveTo(const CPointD& position);

    CControlsViewportSource* GetSource() const { return m_pSource; }
    void SetSource(CControlsViewportSource* source) { m_pSource = source; }

    CPointD m_Position;            // top-left corner
    CSizeD m_Size{0.01, 0.01};     // follows the source's bounds
    // The copies, in the order they were made; the project owns them.
    CProjectDispObjArray m_ComponentArray;
    CProjectDispObjArray m_ConnectorArray;

private:
    void RefreshSize();

    CControlsViewportSource* m_pSource = nullptr; // not owned
};
