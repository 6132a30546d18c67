#include "model/viewports/CControlsViewport.h"

#include "model/display/CProjectServices.h"
#include "model/document/Serialization.h"
#include "model/draw/StandardCursor.h"
#include "platform/CArchive.h"
#include "platform/CMyDC.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CControlsViewport, CProjectDispObj)
IMPLEMENT_DYNAMIC(CControlsViewportSource, CControlsViewport)
IMPLEMENT_DYNAMIC(CControlsViewportDestination, CControlsViewport)

namespace {

// The margin of the draw bounds and the width of the selectable frame.
constexpr double kDrawMargin = 0.05;
constexpr double kFrameWidth = 0.1;

// TRUE when obj is of the named class or derives from it. The copies are
// checked by name because their kinds sit in a layer above this one.
bool IsOfClassNamed(const CObject* obj, const char* name)
{
    for (const CRuntimeClass* c = obj ? obj->GetRuntimeClass() : nullptr; c; c = c->m_pBaseClass)
        if (std::strcmp(c->m_lpszClassName, name) == 0)
            return true;
    return false;
}

void WriteIndexes(CArchive& ar, CProjectServices* project, const CProjectDispObjArray& objects)
{
    ar << LONG(objects.GetSize());
    for (CProjectDispObj* obj : objects)
        ar << LONG(project ? project->IndexOfObject(obj) : -1);
}

// Reads a count and that many object indexes; keeps the objects found that
// are of the named class.
void ReadIndexes(CArchive& ar, CProjectServices* project, CProjectDispObjArray& objects, const char* className)
{
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, 4);
    objects.RemoveAll();
    for (DWORD i = 0; i < count; ++i) {
        LONG index = -1;
        ar >> index;
        CProjectDispObj* obj = project && index >= 0 ? project->ObjectAtIndex(index) : nullptr;
        if (obj && IsOfClassNamed(obj, className))
            objects.Add(obj);
    }
}

} // namespace

// ------------------------------------------------------- CControlsViewport

CControlsViewport::CControlsViewport(CProjectServices* project) : CProjectDispObj(project)
{
    m_objectType = CLASS_ID;
}

void CControlsViewport::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectDispObj::Serialize(ar, file);
    if (ar.IsStoring())
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
    else
        ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CControlsViewport");
}

void CControlsViewport::PushUndoModify()
{
    if (m_pProject)
        m_pProject->RecordModify(this);
}

CRectD CControlsViewport::GetDrawBounds(BOOL)
{
    CRectD r = GetBounds();
    r.Inflate(kDrawMargin, kDrawMargin);
    return r;
}

void CControlsViewport::Draw(CMyDC* dc)
{
    const CRectD r = GetBounds();
    if (r.IsEmpty())
        return;
    const COLORREF colour = m_pProject ? m_pProject->GetDisplayColor(GetPenColor(), TRUE) : GetPenColor();
    CPenBrushSelector tools(dc, BYTE(GetPenStyle()), 0.0, colour, colour);
    dc->MoveTo(dc->ToDevice(r.TopLeft()));
    dc->LineTo(dc->ToDevice(r.TopRight()));
    dc->LineTo(dc->ToDevice(r.BottomRight()));
    dc->LineTo(dc->ToDevice(r.BottomLeft()));
    dc->LineTo(dc->ToDevice(r.TopLeft()));
}

BOOL CControlsViewport::Intersects(const CRectD& band)
{
    CRectD P = band;
    P.Normalize();
    const CRectD D = GetDrawBounds(FALSE);
    CRectD common;
    if (common.Intersect(P, D))
        return FALSE;
    CRectD inner = D;
    inner.Deflate(kFrameWidth, kFrameWidth);
    if (common.Intersect(P, inner))
        return TRUE;
    CRectD both;
    both.Union(P, inner);
    return both != inner ? TRUE : FALSE;
}

// ------------------------------------------------- CControlsViewportSource

CControlsViewportSource::CControlsViewportSource(CProjectServices* project) : CControlsViewport(project)
{
    m_objectType = CLASS_ID;
}

CControlsViewportSource::CControlsViewportSource(CProjectServices* project, const CPointD& pt)
    : CControlsViewportSource(project)
{
    m_Rect = CRectD(pt.x, pt.y, pt.x + 0.001, pt.y + 0.001);
}

CControlsViewportSource::CControlsViewportSource(const CControlsViewportSource& other)
    : CControlsViewport(other), m_Rect(other.m_Rect)
{
}

CControlsViewportSource::~CControlsViewportSource()
{
    if (m_pDestination && m_pDestination->GetSource() == this)
        m_pDestination->SetSource(nullptr);
}

CControlsViewportSource& CControlsViewportSource::operator=(const CControlsViewportSource& other)
{
    if (this != &other) {
        CControlsViewport::operator=(other);
        m_Rect = other.m_Rect;
        m_bOutOfDate = TRUE;
    }
    return *this;
}

void CControlsViewportSource::Serialize(CArchive& ar, COrvaneFile* file)
{
    CControlsViewport::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << m_Rect;
        return;
    }
    ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CControlsViewportSource");
    ar >> m_Rect;
    m_bOutOfDate = TRUE;
}

CPointD CControlsViewportSource::GetHandle(int handle)
{
    switch (handle) {
    case 1: return m_Rect.TopLeft();
    case 2: return m_Rect.TopCenter();
    case 3: return m_Rect.TopRight();
    case 4: return m_Rect.RightCenter();
    case 5: return m_Rect.BottomRight();
    case 6: return m_Rect.BottomCenter();
    case 7: return m_Rect.BottomLeft();
    case 8: return m_Rect.LeftCenter();
    default: return CPointD(0, 0);
    }
}

HCURSOR CControlsViewportSource::GetHandleCursor(int handle)
{
    return GetRectangleHandleCursor(handle);
}

int CControlsViewportSource::MoveHandleTo(int handle, const CPointD& pt)
{
    Invalidate();
    const CRectD old = m_Rect;
    switch (handle) {
    case 1: m_Rect.left = pt.x; m_Rect.top = pt.y; break;
    case 2: m_Rect.top = pt.y; break;
    case 3: m_Rect.right = pt.x; m_Rect.top = pt.y; break;
    case 4: m_Rect.right = pt.x; break;
    case 5: m_Rect.right = pt.x; m_Rect.bottom = pt.y; break;
    case 6: m_Rect.bottom = pt.y; break;
    case 7: m_Rect.left = pt.x; m_Rect.bottom = pt.y; break;
    case 8: m_Rect.left = pt.x; break;
    default: break;
    }
    m_bOutOfDate = TRUE;
    if (m_pDestination) {
        // The destination follows the top-left corner, so that the copies
        // keep their place relative to the rectangle.
        m_pDestination->PushUndoModify();
        const CPointD position = m_pDestination->m_Position;
        m_pDestination->MoveHandleTo(
            1, CPointD(position.x + (m_Rect.left - old.left), position.y + (m_Rect.top - old.top)));
    }
    Invalidate();
    SetModified();
    return handle;
}

CRectD CControlsViewportSource::GetBounds()
{
    CRectD r = m_Rect;
    r.Normalize();
    return r;
}

void CControlsViewportSource::Offset(const CSizeD& delta)
{
    m_Rect.OffsetBy(delta);
    m_bOutOfDate = TRUE;
}

void CControlsViewportSource::Invalidate()
{
    CControlsViewport::Invalidate();
    if (m_pDestination)
        m_pDestination->Invalidate();
}

CControlsViewport* CControlsViewportSource::Clone() const
{
    return new CControlsViewportSource(*this);
}

CControlsViewport* CControlsViewportSource::CopyFrom(const CObject* source)
{
    const CControlsViewportSource* s = dynamic_cast<const CControlsViewportSource*>(source);
    if (!s || s->GetRuntimeClass() != GetRuntimeClass())
        return nullptr;
    CProjectDispObj::operator=(*s);
    m_Rect = s->m_Rect;
    m_bOutOfDate = TRUE;
    return this;
}

void CControlsViewportSource::ScaleBy(double sx, double sy)
{
    m_Rect.left *= sx;
    m_Rect.right *= sx;
    m_Rect.top *= sy;
    m_Rect.bottom *= sy;
    m_bOutOfDate = TRUE;
}

void CControlsViewportSource::ApplyOrientation(BYTE op, const CRectD& bounds)
{
    PushUndoModify();
    Invalidate();
    ApplyOrientationOpToRect(op, bounds, m_Rect, TRUE);
    m_bOutOfDate = TRUE;
    SetModified();
    Invalidate();
}

// -------------------------------------------- CControlsViewportDestination

CControlsViewportDestination::CControlsViewportDestination(CProjectServices* project) : CControlsViewport(project)
{
    m_objectType = CLASS_ID;
}

CControlsViewportDestination::CControlsViewportDestination(CProjectServices* project, const CPointD& position,
                                                           CControlsViewportSource* source)
    : CControlsViewportDestination(project)
{
    m_Position = position;
    m_pSource = source;
    RefreshSize();
}

CControlsViewportDestination::~CControlsViewportDestination()
{
    if (m_pSource && m_pSource->GetDestination() == this)
        m_pSource->SetDestination(nullptr);
}

CControlsViewportDestination& CControlsViewportDestination::operator=(const CControlsViewportDestination& other)
{
    if (this != &other) {
        CControlsViewport::operator=(other);
        m_Position = other.m_Position;
        m_pSource = other.m_pSource;
        m_Size = other.m_Size;
    }
    return *this;
}

void CControlsViewportDestination::RefreshSize()
{
    if (m_pSource) {
        const CRectD b = m_pSource->GetBounds();
        m_Size = CSizeD(b.Width(), b.Height());
    }
}

void CControlsViewportDestination::Serialize(CArchive& ar, COrvaneFile* file)
{
    CControlsViewport::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << m_Position;
        ar << LONG(m_pProject && m_pSource ? m_pProject->IndexOfObject(m_pSource) : -1);
        WriteIndexes(ar, m_pProject, m_ComponentArray);
        WriteIndexes(ar, m_pProject, m_ConnectorArray);
        return;
    }
    ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CControlsViewportDestination");
    ar >> m_Position;
    LONG sourceIndex = -1;
    ar >> sourceIndex;
    m_pSource = nullptr;
    CProjectDispObj* found = m_pProject && sourceIndex >= 0 ? m_pProject->ObjectAtIndex(sourceIndex) : nullptr;
    if (auto* source = dynamic_cast<CControlsViewportSource*>(found)) {
        // A source that a damaged file gives to a second destination stays
        // with the first: two destinations sharing it would leave one of
        // them pointing at a removed object once the pair is deleted.
        if (!source->GetDestination() || source->GetDestination() == this) {
            m_pSource = source;
            source->SetDestination(this);
        }
    }
    ReadIndexes(ar, m_pProject, m_ComponentArray, "CComponent");
    ReadIndexes(ar, m_pProject, m_ConnectorArray, "CConnector");
}

CPointD CControlsViewportDestination::GetHandle(int handle)
{
    return handle == 1 ? m_Position : CPointD(0, 0);
}

HCURSOR CControlsViewportDestination::GetHandleCursor(int)
{
    return GetStandardCursor(StandardCursor::SizeAll);
}

int CControlsViewportDestination::MoveHandleTo(int handle, const CPointD& pt)
{
    if (handle == 1) {
        m_Position = pt;
        if (m_pSource)
            m_pSource->UpdateDestination();
    }
    SetModified();
    return handle;
}

CRectD CControlsViewportDestination::GetBounds()
{
    RefreshSize();
    CRectD r(m_Position.x, m_Position.y, m_Position.x + m_Size.cx, m_Position.y + m_Size.cy);
    r.Normalize();
    return r;
}

void CControlsViewportDestination::Offset(const CSizeD& delta)
{
    m_Position.Offset(delta);
    if (m_pSource)
        m_pSource->UpdateDestination();
}

CControlsViewport* CControlsViewportDestination::Clone() const
{
    return new CControlsViewportDestination(*this);
}

CControlsViewport* CControlsViewportDestination::CopyFrom(const CObject* source)
{
    const CControlsViewportDestination* s = dynamic_cast<const CControlsViewportDestination*>(source);
    if (!s || s->GetRuntimeClass() != GetRuntimeClass())
        return nullptr;
    *this = *s;
    return this;
}

void CControlsViewportDestination::ScaleBy(double sx, double sy)
{
    m_Position.x *= sx;
    m_Position.y *= sy;
}

void CControlsViewportDestination::ApplyOrientation(BYTE op, const CRectD& bounds)
{
    PushUndoModify();
    Invalidate();
    ApplyOrientationOpToPoint(op, bounds, m_Position);
    SetModified();
    Invalidate();
}

void CControlsViewportDestination::MoveTo(const CPointD& position)
{
    Invalidate();
    m_Position = position;
    if (m_pSource)
        m_pSource->UpdateDestination();
    Invalidate();
}
