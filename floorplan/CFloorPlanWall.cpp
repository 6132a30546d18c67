#include "floorplan/CFloorPlanWall.h"

#include "floorplan/CFloorPlanOpening.h"
#include "model/annotations/CAnnotationLineWriter.h"
#include "model/document/Serialization.h"
#include "model/values/CIntersectPolygon.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_DYNAMIC(CFloorPlanWall, CFloorPlanObj)

namespace {

constexpr WORD kWallFields[] = {kFieldIdentification, kFieldDimensions, 0xFFFF};
constexpr COLORREF kWallColour = RGB(200, 180, 160);

bool IsUnset(const CPointD& p) { return p.x == kFloorPlanUnset && p.y == kFloorPlanUnset; }

CSizeD UnitVector(const CPointD& from, const CPointD& to)
{
    const double len = from.DistanceTo(to);
    if (len <= 0.0)
        return CSizeD(1.0, 0.0);
    return (to - from) / len;
}

double ToDegrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace

CFloorPlanWall::CFloorPlanWall(CProjectServices* project)
    : CFloorPlanObj(project), m_ASHRAECLTDData(this), m_ManualJData(this)
{
    SetObjectType(ClassId);
    SetExterior(TRUE);
}

CFloorPlanWall::CFloorPlanWall(CProjectServices* project, const CPointD& start, const CPointD& end)
    : CFloorPlanWall(project)
{
    m_ptStart = start;
    m_ptEnd = end;
}

CFloorPlanWall::CFloorPlanWall(const CFloorPlanWall& o)
    : CFloorPlanObj(o), m_ptStart(o.m_ptStart), m_ptEnd(o.m_ptEnd), m_bVirtual(o.m_bVirtual),
      m_dHeight(o.m_dHeight), m_dHeightBelowGrade(o.m_dHeightBelowGrade), m_nLevel(o.m_nLevel),
      m_ASHRAECLTDData(o.m_ASHRAECLTDData), m_ManualJData(o.m_ManualJData), m_dLength(o.m_dLength),
      m_dArea(o.m_dArea), m_dAreaBelowGrade(o.m_dAreaBelowGrade), m_bExterior(o.m_bExterior)
{
    m_ASHRAECLTDData.SetWall(this);
    m_ManualJData.SetWall(this);
}

CFloorPlanObj* CFloorPlanWall::CopyFrom(const CProjectDispObj* src)
{
    const CFloorPlanWall* o = dynamic_cast<const CFloorPlanWall*>(src);
    if (!o || !o->IsKindOf(RUNTIME_CLASS(CFloorPlanWall)))
        return nullptr;
    CFloorPlanObj::CopyFrom(src);
    m_ptStart = o->m_ptStart;
    m_ptEnd = o->m_ptEnd;
    m_bVirtual = o->m_bVirtual;
    m_dHeight = o->m_dHeight;
    m_dHeightBelowGrade = o->m_dHeightBelowGrade;
    m_nLevel = o->m_nLevel;
    m_ASHRAECLTDData = o->m_ASHRAECLTDData;
    m_ManualJData = o->m_ManualJData;
    m_dLength = o->m_dLength;
    m_dArea = o->m_dArea;
    m_dAreaBelowGrade = o->m_dAreaBelowGrade;
    m_bExterior = o->m_bExterior;
    return this;
}

CString CFloorPlanWall::GetFullTypeName()
{
    return GetTypeName() + ", " + (m_bExterior ? "Exterior" : "Interior");
}

CString CFloorPlanWall::GetTypeAbbreviation()
{
    const CFloorPlanProject* fp = GetFloorPlanProject();
    return fp ? fp->GetIDPrefix(260) : CString();
}

CPointD CFloorPlanWall::GetHandle(int handle)
{
    if (handle == 1)
        return ZoomPoint(m_ptStart);
    if (handle == 2)
        return ZoomPoint(m_ptEnd);
    return CPointD();
}

int CFloorPlanWall::MoveHandleTo(int handle, const CPointD& point)
{
    return FloorPlanMoveSegmentHandle(this, m_ptStart, m_ptEnd, handle, point, false);
}

BOOL CFloorPlanWall::Intersects(const CRectD& rect) { return FloorPlanSegmentIntersects(this, m_ptStart, m_ptEnd, rect); }

CRectD CFloorPlanWall::GetModelBounds() const
{
    CRectD r(m_ptStart, m_ptEnd);
    r.Normalize();
    return r;
}

void CFloorPlanWall::OffsetModel(const CSizeD& delta)
{
    m_ptStart += delta;
    m_ptEnd += delta;
}

double CFloorPlanWall::GetLineWidth() const
{
    if (m_bVirtual)
        return Zoom(1.0);
    return Zoom(m_bExterior ? 10.0 : 6.0);
}

void CFloorPlanWall::AddLegacyAnnotationFields(CArray<WORD>& fields, BYTE legacyKind)
{
    fields.Add(legacyKind == 0x20 ? kFieldDimensions : kFieldIdentification);
}

const WORD* CFloorPlanWall::GetAnnotationFieldIds() const { return kWallFields; }


// --- geometry ---------------------------------------------------------------

void CFloorPlanWall::SetStart(const CPointD& p)
{
    Invalidate();
    m_ptStart = p;
    if (IsUnset(m_ptEnd))
        m_ptEnd = p;
    Invalidate();
}

void CFloorPlanWall::SetEnd(const CPointD& p)
{
    Invalidate();
    m_ptEnd = p;
    Invalidate();
}

void CFloorPlanWall::SetExterior(BOOL exterior)
{
    Invalidate();
    m_bExterior = exterior ? 1 : 0;
    m_ASHRAECLTDData.AdjustToPlacement();
    m_ManualJData.AdjustToPlacement();
    Invalidate();
}

void CFloorPlanWall::SetLevel(int level)
{
    if (level == m_nLevel)
        return;
    PushUndoModify();
    const int old = m_nLevel;
    m_nLevel = level;
    if (old != kFloorPlanUnsetLevel && IsFloorPlanBelowGradeLevel(this, old) == IsFloorPlanBelowGradeLevel(this, level))
        return;
    m_ASHRAECLTDData.AdjustToPlacement();
    m_ManualJData.AdjustToPlacement();
    if (m_bExterior && IsFloorPlanBelowGradeLevel(this, level))
        m_dHeightBelowGrade = m_dHeight;
}

BOOL CFloorPlanWall::IsDegenerate() const { return m_ptStart.IsNear(m_ptEnd, 0.1) ? TRUE : FALSE; }

double CFloorPlanWall::GetAngleFromStart() const { return ToDegrees(m_ptStart.AngleTo(m_ptEnd)); }

double CFloorPlanWall::GetAngleFromEnd() const { return ToDegrees(m_ptEnd.AngleTo(m_ptStart)); }

double CFloorPlanWall::GetAngleAt(const CPointD& point) const
{
    if (point == m_ptStart)
        return GetAngleFromStart();
    if (point == m_ptEnd)
        return GetAngleFromEnd();
    return 0.0;
}

double CFloorPlanWall::GetAzimuth(BOOL fromStart) const
{
    double a = fromStart ? GetAngleFromStart() : GetAngleFromEnd();
    while (a <= 0.0)
        a += 360.0;
    return a;
}

bool CFloorPlanWall::DiffersInData(const CFloorPlanWall* o) const
{
    return CFloorPlanObj::Differs(o) || m_bVirtual != o->m_bVirtual || m_dHeight != o->m_dHeight ||
           m_dHeightBelowGrade != o->m_dHeightBelowGrade || m_ASHRAECLTDData.Differs(o->m_ASHRAECLTDData) ||
           m_ManualJData.Differs(o->m_ManualJData);
}

bool CFloorPlanWall::Differs(const CFloorPlanWall* o) const
{
    return DiffersInData(o) || !(m_ptStart == o->m_ptStart) || !(m_ptEnd == o->m_ptEnd);
}

void CFloorPlanWall::Calculate()
{
    if (m_ptStart.x == kFloorPlanUnset || m_ptStart.y == kFloorPlanUnset || m_ptEnd.x == kFloorPlanUnset ||
        m_ptEnd.y == kFloorPlanUnset)
        m_dLength = 0.0;
    else
        m_dLength = m_ptStart.DistanceTo(m_ptEnd);
    if (m_dHeightBelowGrade > m_dHeight)
        m_dHeightBelowGrade = m_dHeight;
    m_dArea = m_dHeight * m_dLength / 144.0;
    m_dAreaBelowGrade = m_dHeightBelowGrade * m_dLength / 144.0;
    const CFloorPlanProject* fp = GetFloorPlanProject();
    if (fp && fp->GetLoadMethod() == 1) {
        const CASHRAECLTDDataProject* data = fp->GetASHRAECLTDData();
        m_ASHRAECLTDData.SyncUR(data && data->m_bInputUValues);
    }
}

void CFloorPlanWall::AddAnnotationField(WORD field, CAnnotationLineWriter& writer)
{
    if (field == kFieldDimensions)
        writer.AddValueLine(CAnnotationLineFormat(), 807, GetModelBounds().Width(), false);
    else
        CFloorPlanObj::AddAnnotationField(field, writer);
}

// --- drawing with gaps ----------------------------------------------------------

void CFloorPlanWall::RebuildDisplayObjects()
{
    DeleteDisplayObjects();
    CPointDArray pts;
    pts.Add(m_ptStart);
    pts.Add(m_ptEnd);
    if (CFloorPlanProject* fp = GetFloorPlanProject()) {
        CFloorPlanObjList attached;
        fp->GetAttachedFloorPlanObjectsSorted(attached, this, false);
        for (INT_PTR k = 0; k < attached.GetSize(); ++k) {
            const CFloorPlanOpening* opening = dynamic_cast<const CFloorPlanOpening*>(attached[k]);
            if (!opening)
                continue;
            const CPointD a = opening->m_ptStart, b = opening->m_ptEnd;
            for (INT_PTR s = 0; s < pts.GetSize() - 1; s += 2) {
                const CPointD S = pts[s], E = pts[s + 1];
                const CPointD pa = a.ClosestPointOnSegment(S, E);
                const CPointD pb = b.ClosestPointOnSegment(S, E);
                const CPointD a2 = FloorPlanPointsEqual(pa, S) ? S : FloorPlanPointsEqual(pa, E) ? E : a;
                const CPointD b2 = FloorPlanPointsEqual(pb, S) ? S : FloorPlanPointsEqual(pb, E) ? E : b;
                const double da = pa.DistanceTo(a2), db = pb.DistanceTo(b2);
                if (a2.DistanceTo(b2) > 0.1 && da < 0.1 && db < 0.1) {
                    // The farther point goes in first, the nearer one before it.
                    const bool aFarther = pa.DistanceTo(S) >= pb.DistanceTo(S);
                    pts.InsertAt(s + 1, aFarther ? pa : pb);
                    pts.InsertAt(s + 1, aFarther ? pb : pa);
                }
            }
        }
    }
    const bool solid = m_bVirtual == 0;
    for (INT_PTR s = 0; s + 1 < pts.GetSize(); s += 2) {
        if (pts[s].IsNear(pts[s + 1], 0.1))
            continue;
        auto* line = new CDispObjLine(ZoomPoint(pts[s]), ZoomPoint(pts[s + 1]));
        line->m_LineWidth = GetLineWidth();
        line->m_LineColorCode = 0;
        line->m_LineColor = kWallColour;
        line->m_FillColorCode = 0;
        AddDisplayObject(line, solid);
    }
}

// --- keeping the openings on the wall ----------------------------------------------

void CFloorPlanWall::ArrangeContents()
{
    CFloorPlanProject* fp = GetFloorPlanProject();
    if (!fp)
        return;
    CFloorPlanObjList list;
    fp->GetAttachedFloorPlanObjectsSorted(list, this, false);
    for (INT_PTR i = list.GetSize() - 1; i >= 0; --i) {
        CFloorPlanObj* obj = list[i];
        const CRectD bounds = obj->GetDrawBounds(TRUE);
        if (Intersects(bounds))
            continue;
        CFloorPlanWall* other = fp->FindWallAt(bounds);
        if (other && other != this) {
            fp->ReattachFloorPlanObject(obj, other);
            list.RemoveAt(i);
        }
    }

    const CPointD ws = m_ptStart, we = m_ptEnd;
    const double wallLength = ws.DistanceTo(we);
    const CSizeD u = UnitVector(ws, we);
    const CSizeD v = -u;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        CFloorPlanOpening* opening = dynamic_cast<CFloorPlanOpening*>(list[i]);
        if (!opening)
            continue;
        CPointD r = opening->m_ptStart, s = opening->m_ptEnd;
        const double dr = ws.DistanceTo(r), ds = ws.DistanceTo(s);
        CPointDArray crossings;
        const int meet = AddSegmentIntersection(r, s, ws, we, crossings, 0.01);
        if (meet == 1 && crossings.GetSize() == 1) {
            // Laid along the wall through the crossing, keeping both parts.
            const CPointD X = crossings[0];
            const double q = X.DistanceTo(r), c = X.DistanceTo(s);
            const double xs = X.DistanceTo(ws), xe = X.DistanceTo(we);
            if (ds >= dr) {
                if (q > xs) {
                    r = X + v * xs;
                    s = X + u * std::min(xe, c + q - xs);
                } else if (c > xe) {
                    s = X + u * xe;
                    r = X + v * std::min(xs, q + c - xe);
                } else {
                    r = X + v * q;
                    s = X + u * c;
                }
            } else {
                if (q > xe) {
                    r = X + u * xe;
                    s = X + v * std::min(xs, c + q - xe);
                } else if (c > xs) {
                    s = X + v * xs;
                    r = X + u * std::min(xe, q + c - xs);
                } else {
                    r = X + u * q;
                    s = X + v * c;
                }
            }
        } else {
            const CPointD F = r.ClosestPointOnSegment(ws, we);
            const CPointD H = s.ClosestPointOnSegment(ws, we);
            double w = std::min(r.DistanceTo(s), wallLength);
            if (w <= 0.0)
                w = 1.0;
            if (FloorPlanPointsEqual(F, ws)) {
                r = ws;
                s = ws + u * w;
            } else if (FloorPlanPointsEqual(F, we)) {
                r = we;
                s = we + v * w;
            } else if (FloorPlanPointsEqual(H, ws)) {
                s = ws;
                r = ws + u * w;
            } else if (FloorPlanPointsEqual(H, we)) {
                s = we;
                r = we + v * w;
            } else if (H.DistanceTo(s) >= F.DistanceTo(r)) {
                r = F;
                s = r + (dr > ds ? v : u) * w;
            } else {
                s = H;
                r = s + (dr > ds ? u : v) * w;
            }
        }
        opening->SetStart(r);
        opening->SetEnd(s);
    }
}

void CFloorPlanWall::RotateFlip(int mode, const CRectD& rect)
{
    PushUndoModify();
    Invalidate();
    ApplyRotateFlip(mode, rect, m_ptStart);
    ApplyRotateFlip(mode, rect, m_ptEnd);
    if (CFloorPlanProject* fp = GetFloorPlanProject()) {
        CFloorPlanObjList attached;
        fp->GetAttachedFloorPlanObjects(this, attached);
        for (INT_PTR i = 0; i < attached.GetSize(); ++i)
            attached[i]->RotateFlip(mode, rect);
    }
    ArrangeContents();
    SetModified();
    Invalidate();
}

void CFloorPlanWall::JoinWall(CFloorPlanWall* other, const CPointD& shared)
{
    if (!other || other == this)
        return;
    Invalidate();
    if (m_ptStart == shared) {
        if (other->m_ptStart == shared)
            m_ptStart = other->m_ptEnd;
        else if (other->m_ptEnd == shared)
            m_ptStart = other->m_ptStart;
    } else if (m_ptEnd == shared) {
        if (other->m_ptStart == shared)
            m_ptEnd = other->m_ptEnd;
        else if (other->m_ptEnd == shared)
            m_ptEnd = other->m_ptStart;
    }
    Invalidate();
    CFloorPlanProject* fp = GetFloorPlanProject();
    if (!fp)
        return;
    CFloorPlanObjList list;
    fp->GetAttachedFloorPlanObjectsSorted(list, other, false);
    for (INT_PTR i = list.GetSize() - 1; i >= 0; --i)
        fp->ReattachFloorPlanObject(list[i], this);
    fp->RemoveObject(other);
}

void CFloorPlanWall::SplitAt(const CPointD& point)
{
    if (point == m_ptStart || point == m_ptEnd)
        return;
    auto* copy = new CFloorPlanWall(*this);
    CFloorPlanProject* fp = GetFloorPlanProject();
    if (fp)
        fp->AddUndoFloorPlanObjModify(this);
    SetEnd(point);
    copy->SetStart(point);
    if (!fp) {
        // Without a project nobody would own the second half.
        delete copy;
        return;
    }
    fp->AddFloorPlanWall(copy);
    ArrangeContents();
    copy->ArrangeContents();
}

// --- stored form ----------------------------------------------------------------

void CFloorPlanWall::Serialize(CArchive& ar, COrvaneFile* file)
{
    CFloorPlanObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_ptStart << m_ptEnd << static_cast<BYTE>(m_bVirtual ? 1 : 0) << m_dHeight << m_dHeightBelowGrade
           << m_nLevel;
        m_ASHRAECLTDData.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
        return;
    }
    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CFloorPlanWall");
    ar >> m_ptStart >> m_ptEnd;
    if (v == 5) {
        ar >> m_bVirtual >> m_dHeight >> m_dHeightBelowGrade >> m_nLevel;
        m_ASHRAECLTDData.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
        return;
    }
    if (v >= 3)
        ar >> m_bVirtual;
    ar >> m_ASHRAECLTDData.m_nConstruction >> m_dHeight >> m_dHeightBelowGrade >> m_ASHRAECLTDData.m_dU;
    if (v >= 1)
        ar >> m_ASHRAECLTDData.m_dR;
    else
        m_ASHRAECLTDData.m_dR = SafeReciprocal(m_ASHRAECLTDData.m_dU);
    BYTE mass = 0;
    ar >> mass;
    if (v == 4) {
        m_ASHRAECLTDData.m_nMass = mass;
    } else if (mass >= 1 && mass <= 3) {
        // Versions before 4 numbered the mass classes from 1.
        m_ASHRAECLTDData.m_nMass = static_cast<BYTE>(mass - 1);
    }
    if (v >= 2)
        ar >> m_nLevel;
}
