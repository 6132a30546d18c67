#include "model/shapes/CProjectShapeGroup.h"

#include "model/display/CProjectServices.h"
#include "model/document/Serialization.h"
#include "model/shapes/CProjectShapeRect.h"
#include "platform/CArchive.h"


IMPLEMENT_DYNAMIC(CProjectShapeGroup, CProjectShape)

namespace {

// Depth of groups being read on this thread; guards the recursion of nested
// groups in a file.
thread_local int g_ReadNesting = 0;

struct NestingGuard {
    NestingGuard() { ++g_ReadNesting; }
    ~NestingGuard() { --g_ReadNesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

} // namespace

CProjectShapeGroup::CProjectShapeGroup(CProjectServices* project) : CProjectShape(project)
{
    m_objectType = CLASS_ID;
}

CProjectShapeGroup::CProjectShapeGroup(CProjectServices* project, const CProjectShapeArray& shapes)
    : CProjectShapeGroup(project)
{
    for (CProjectShape* shape : shapes)
        m_Array.Add(shape->Clone());
}

CProjectShapeGroup::CProjectShapeGroup(const CProjectShapeGroup& other) : CProjectShape(other)
{
    CopyMembers(other);
}

CProjectShapeGroup& CProjectShapeGroup::operator=(const CProjectShapeGroup& other)
{
    if (this != &other) {
        CProjectShape::operator=(other);
        CopyMembers(other);
    }
    return *this;
}

CProjectShapeGroup::~CProjectShapeGroup()
{
    m_Array.DeleteAll();
}

void CProjectShapeGroup::CopyMembers(const CProjectShapeGroup& other)
{
    m_Array.DeleteAll();
    for (CProjectShape* shape : other.m_Array)
        m_Array.Add(shape->Clone());
}

BOOL CProjectShapeGroup::IsDifferent(const CProjectShape& other) const
{
    const CProjectShapeGroup* o = dynamic_cast<const CProjectShapeGroup*>(&other);
    if (!o || IsDifferentCommon(other) || m_Array.GetSize() != o->m_Array.GetSize())
        return TRUE;
    for (INT_PTR i = 0; i < m_Array.GetSize(); ++i) {
        const CProjectShape* a = m_Array[i];
        const CProjectShape* b = o->m_Array[i];
        if (a->GetObjectType() != b->GetObjectType() || a->IsDifferentCommon(*b))
            return TRUE;
    }
    return FALSE;
}

void CProjectShapeGroup::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectShape::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
    } else {
        ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CProjectShapeGroup");
    }
    NestingGuard nesting;
    if (!ar.IsStoring() && g_ReadNesting > MAX_NESTING)
        file->ThrowFileFormatError(ar, g_ReadNesting, MAX_NESTING, "CProjectShapeGroup: m_Array: groups nested too deeply");
    // Members are made with the project being read.
    CProjectServices* project = GetFileProject(file);
    try {
        SerializeObjectArray<CProjectShape>(
            ar, file, m_Array, "CProjectShapeGroup", "Array",
            [](const CProjectShape& member) { return member.GetObjectType(); },
            [project](WORD code) { return CreateForCode(code, project); });
    } catch (...) {
        // A failed read leaves no empty member slots behind.
        if (ar.IsLoading())
            m_Array.DeleteAll();
        throw;
    }
}

void CProjectShapeGroup::SetProject(CProjectServices* project)
{
    CProjectShape::SetProject(project);
    for (CProjectShape* member : m_Array)
        member->SetProject(project);
}

int CProjectShapeGroup::GetHandleCount()
{
    return 8;
}

CPointD CProjectShapeGroup::GetHandle(int handle)
{
    return CProjectShapeRect::RectangleHandle(GetBounds(), handle);
}

HCURSOR CProjectShapeGroup::GetHandleCursor(int handle)
{
    return CProjectShapeRect::RectangleHandleCursor(handle);
}

int CProjectShapeGroup::MoveHandleTo(int handle, const CPointD& pt)
{
    const CRectD g = GetBounds();
    const double L = g.left, T = g.top, R = g.right, B = g.bottom;
    const double x = pt.x, y = pt.y;
    Invalidate();
    CPointD anchor(0, 0);
    CSizeD delta(0, 0);
    // A side dragged onto or past the opposite one leaves that axis alone.
    switch (handle) {
    case 1:
        anchor = g.BottomRight();
        if (x < R) delta.cx = x - L;
        if (y < B) delta.cy = y - T;
        break;
    case 2:
        anchor = g.BottomCenter();
        if (y < B) delta.cy = y - T;
        break;
    case 3:
        anchor = g.BottomLeft();
        if (x > L) delta.cx = x - R;
        if (y < B) delta.cy = y - T;
        break;
    case 4:
        anchor = g.LeftCenter();
        if (x > L) delta.cx = x - R;
        break;
    case 5:
        anchor = g.TopLeft();
        if (x > L) delta.cx = x - R;
        if (y > T) delta.cy = y - B;
        break;
    case 6:
        anchor = g.TopCenter();
        if (y > T) delta.cy = y - B;
        break;
    case 7:
        anchor = g.TopRight();
        if (x < R) delta.cx = x - L;
        if (y > T) delta.cy = y - B;
        break;
    case 8:
        anchor = g.RightCenter();
        if (x < R) delta.cx = x - L;
        break;
    default:
        break;
    }
    for (CProjectShape* member : m_Array)
        member->Stretch(g, anchor, delta);
    Invalidate();
    SetModified();
    return handle;
}

CRectD CProjectShapeGroup::GetBounds()
{
    CRectD r(0, 0, 0, 0);
    for (INT_PTR i = 0; i < m_Array.GetSize(); ++i) {
        const CRectD b = m_Array[i]->GetBounds();
        if (i == 0)
            r = b;
        else
            r.ExpandToInclude(b);
    }
    return r;
}

CRectD CProjectShapeGroup::GetDrawBounds(BOOL)
{
    CRectD r(0, 0, 0, 0);
    for (INT_PTR i = 0; i < m_Array.GetSize(); ++i) {
        CProjectShape* member = m_Array[i];
        CRectD b = member->GetBounds();
        const double m = member->GetMargin();
        b.Inflate(m, m);
        if (i == 0)
            r = b;
        else
            r.ExpandToInclude(b);
    }
    return r;
}

void CProjectShapeGroup::Offset(const CSizeD& delta)
{
    for (CProjectShape* member : m_Array)
        member->Offset(delta);
}

BOOL CProjectShapeGroup::Intersects(const CRectD& pick)
{
    for (CProjectShape* member : m_Array)
        if (member->Intersects(pick))
            return TRUE;
    return FALSE;
}

CProjectShape* CProjectShapeGroup::Clone() const
{
    return new CProjectShapeGroup(*this);
}

CProjectDispObj* CProjectShapeGroup::CopyFrom(const CProjectDispObj* source)
{
    return CopyFromKind(*this, source);
}

void CProjectShapeGroup::CollectShapes(CObArray& out)
{
    // Members collect themselves: a nested group appends its own leaves.
    for (CProjectShape* member : m_Array)
        member->CollectShapes(out);
}

BOOL CProjectShapeGroup::IsDisplayedOnTop()
{
    for (CProjectShape* member : m_Array)
        if (member->IsDisplayedOnTop())
            return TRUE;
    return FALSE;
}

void CProjectShapeGroup::Scale(double sx, double sy)
{
    for (CProjectShape* member : m_Array)
        member->Scale(sx, sy);
}

void CProjectShapeGroup::Stretch(const CRectD& bounds, const CPointD& anchor, const CSizeD& delta)
{
    for (CProjectShape* member : m_Array)
        member->Stretch(bounds, anchor, delta);
}

void CProjectShapeGroup::TransformGeometry(BYTE op, const CRectD& bounds)
{
    for (CProjectShape* member : m_Array)
        member->TransformGeometry(op, bounds);
}
