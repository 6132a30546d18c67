// A group of free shapes that moves, resizes, turns and mirrors as one.
// Members may be groups themselves. The group draws nothing: the project
// draws its leaf members, each in the pass its own on-top flag selects.
#pragma once

#include "model/shapes/CProjectShape.h"

class CProjectShapeGroup : public CProjectShape {
    DECLARE_DYNAMIC(CProjectShapeGroup)
public:
    static constexpr WORD CLASS_ID = SHAPE_TYPE_GROUP;
    static constexpr WORD CURRENT_VERSION = 0;

    // Deepest nesting of groups a file may hold. Each level costs stack while
    // reading, so a damaged or hostile file must not nest without end.
    static constexpr int MAX_NESTING = 64;

    explicit CProjectShapeGroup(CProjectServices* project);
    // A group of clones of the given shapes, in order; the group never
    // shares a member with anyone.
    CProjectShapeGroup(CProjectServices* project, const CProjectShapeArray& shapes);
    CProjectShapeGroup(const CProjectShapeGroup& other);
    CProjectShapeGroup& operator=(const CProjectShapeGroup& other);
    ~CProjectShapeGroup() override;

    // Common fields, member count, and each member's kind and common fields
    // (members' geometry is not compared).
    BOOL IsDifferent(const CProjectShape& other) const override;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    void SetProject(CProjectServices* project) override;
    int GetHandleCount() override;
    CPointD GetHandle(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    int MoveHandleTo(int handle, const CPointD& pt) override;
    CRectD GetBounds() override;
    CRectD GetDrawBounds(BOOL withoutAnnotations) override;
    void Offset(const CSizeD& delta) override;
    BOOL Intersects(const CRectD& pick) override;

    CProjectShape* Clone() const override;
    CProjectDispObj* CopyFrom(const CProjectDispObj* source) override;
    void CollectShapes(CObArray& out) override;
    BOOL IsDisplayedOnTop() override;
    void Scale(double sx, double sy) override;
    void Stretch(const CRectD& bounds, const CPointD& anchor, const CSizeD& delta) override;
    // Every member's geometry; the group's own undo record restores them.
    void TransformGeometry(BYTE op, const CRectD& bounds) override;

    // The members, in drawing and storing order; owned.
    CProjectShapeArray m_Array;

private:
    void CopyMembers(const CProjectShapeGroup& other);
};
