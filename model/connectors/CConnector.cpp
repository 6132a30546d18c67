#include "model/connectors/CConnector.h"

#include "model/component/CComponent.h"
#include "model/component/CComponentServices.h"
#include "model/connectors/CConnectorOutput.h"
#include "model/draw/StandardCursor.h"
#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/equipment/CEquipmentServices.h"
#include "model/project/CProject.h"
#include "platform/CArchive.h"
#include "platform/CMyDC.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

IMPLEMENT_DYNAMIC(CConnector, CEquipment)

namespace {

constexpr double kPi = std::numbers::pi;

// One step of the drawing grid a connector leaves its connect point with.
constexpr double kFirstStep = 0.02;

CComponent* AsComponent(CProjectDispObj* obj)
{
    return (obj && obj->IsKindOf(RUNTIME_CLASS(CComponent))) ? static_cast<CComponent*>(obj) : nullptr;
}

BOOL IsFreeShape(CProjectDispObj* obj)
{
    CComponent* c = AsComponent(obj);
    return c && c->GetShapeId(*c) == SHAPE_FREE;
}

}  // namespace

// --- construction -------------------------------------------------------------

CConnector::CConnector(CProjectServices* project) : CEquipment(project)
{
    SetObjectType(ClassId);
    SyncScenarioRecords();
}

CConnector::CConnector(const CConnector& other) : CEquipment(other)
{
    CopyFrom(other);
}

CConnector::CConnector(CProjectServices* project, CProjectDispObj* start, int connection) : CConnector(project)
{
    if (!start)
        return;
    m_pStartObject = start;
    m_nStartConnection = connection;
    InvalidateObject(start);
    const CPointD p = ConnectPointPosition(start, connection);
    m_PointArray.Add(p);
    CPointD q = p;
    switch (ConnectPointDirection(start, connection)) {
    case 1: q.x -= kFirstStep; break;
    case 2: q.x += kFirstStep; break;
    case 3: q.y -= kFirstStep; break;
    case 4: q.y += kFirstStep; break;
    default: {
        // Leave through the nearest side of the object's bounds; ties go top,
        // bottom, left, right in that order.
        const CRectD b = start->GetBounds();
        const double top = std::fabs(p.y - b.top);
        const double bottom = std::fabs(b.bottom - p.y);
        const double left = std::fabs(p.x - b.left);
        const double right = std::fabs(b.right - p.x);
        if (bottom >= top && top <= left && top <= right)
            q.y -= kFirstStep;
        else if (bottom <= top && bottom <= left && bottom <= right)
            q.y += kFirstStep;
        else if (top >= left && bottom >= left && right >= left)
            q.x -= kFirstStep;
        else if (top >= right && bottom >= right && right <= left)
            q.x += kFirstStep;
        break;
    }
    }
    m_PointArray.Add(q);
}

CConnector::~CConnector()
{
    ClearRenderData();
    DeleteReferenceLabels();
}

void CConnector::ClearRenderData()
{
    m_RenderDataArray.RemoveAll();
    m_ArrowRenderDataArray.RemoveAll();
    m_WiresIndicatorArray.DeleteAll();
    m_AnnotationArray.DeleteAll();
}

void CConnector::DeleteReferenceLabels()
{
    for (int end = 0; end < 2; ++end) {
        delete m_pReferenceAnnotation[end];
        m_pReferenceAnnotation[end] = nullptr;
        m_ReferenceComponentArray[end].RemoveAll();
        m_ReferenceConnectionArray[end].RemoveAll();
    }
}

void CConnector::SyncScenarioRecords()
{
    if (!m_pProject)
        return;
    const int n = std::clamp(m_pProject->GetScenarioCount(), 0, ORVN_MaxConditions);
    const INT_PTR old = m_ScenarioDataArray.GetSize();
    m_ScenarioDataArray.SetSize(n);
    for (INT_PTR i = old; i < n; ++i)
        m_ScenarioDataArray[i] = CScenarioData{};
}

// --- attachment -----------------------------------------------------------------

void CConnector::InvalidateObject(CProjectDispObj* obj)
{
    if (obj)
        obj->Invalidate();
}

CPointD CConnector::ConnectPointPosition(CProjectDispObj* obj, int connection) const
{
    CComponent* c = AsComponent(obj);
    if (!c || connection < 0)
        return obj ? obj->GetBounds().CenterPoint() : CPointD();
    return c->GetConnectPointLocation(connection);
}

BYTE CConnector::ConnectPointDirection(CProjectDispObj* obj, int connection) const
{
    CComponent* c = AsComponent(obj);
    if (!c || connection < 0)
        return 0;
    return c->GetConnectPointDirection(connection);
}

int CConnector::SetStart(CProjectDispObj* obj, int connection, BOOL tidy)
{
    m_pStartObject = obj;
    m_nStartConnection = obj ? connection : -1;
    InvalidateObject(obj);
    Route(FALSE);
    return tidy ? TidyPath(obj) : 0;
}

int CConnector::SetEnd(CProjectDispObj* obj, int connection, BOOL tidy)
{
    m_pEndObject = obj;
    m_nEndConnection = obj ? connection : -1;
    InvalidateObject(obj);
    Route(FALSE);
    return tidy ? TidyPath(obj) : 0;
}

void CConnector::SetEnds(CProjectDispObj* start, int startConnection, CProjectDispObj* end, int endConnection)
{
    m_pStartObject = start;
    m_nStartConnection = startConnection;
    m_pEndObject = end;
    m_nEndConnection = endConnection;
}

void CConnector::Detach()
{
    m_pStartObject = m_pEndObject = nullptr;
    m_nStartConnection = m_nEndConnection = -1;
    m_PointArray.RemoveAll();
}

void CConnector::SetMaster(CConnector* master)
{
    m_pMaster = master;
    if (master)
        m_bSingleLine = master->m_bSingleLine;
}

BOOL CConnector::IsStartAttachedTo(const CProjectDispObj* obj, int connection) const
{
    return m_pStartObject == obj && m_nStartConnection == connection;
}

BOOL CConnector::IsEndAttachedTo(const CProjectDispObj* obj, int connection) const
{
    return m_pEndObject == obj && m_nEndConnection == connection;
}

BOOL CConnector::IsAttachedTo(const CProjectDispObj* obj, int connection) const
{
    return IsStartAttachedTo(obj, connection) || IsEndAttachedTo(obj, connection);
}

// --- geometry ---------------------------------------------------------------------

CPointD CConnector::GetPointAt(int i) const
{
    const int n = GetPointCount();
    if (n == 0)
        return CPointD();
    if (i < 0)
        i += n;
    return m_PointArray[std::clamp(i, 0, n - 1)];
}

CPointD CConnector::GetEndPointAt(const CProjectDispObj* obj) const
{
    if (GetPointCount() == 0 || !obj)
        return CPointD();
    if (obj == m_pStartObject)
        return m_PointArray[0];
    if (obj == m_pEndObject)
        return GetPointAt(-1);
    return CPointD();
}

CPointD CConnector::GetSegmentMidpoint(int i) const
{
    const int n = GetPointCount();
    if (n < 2)
        return GetPointAt(0);
    i = std::clamp(i, 0, n - 2);
    return m_PointArray[i].MidPoint(m_PointArray[i + 1]);
}

BOOL CConnector::IsOnFloorPlan() const
{
    CComponent* start = AsComponent(m_pStartObject);
    if (!start || !start->IsFloorPlanSymbol())
        return FALSE;
    if (!m_pEndObject)
        return TRUE;
    CComponent* end = AsComponent(m_pEndObject);
    return end && end->IsFloorPlanSymbol();
}

double CConnector::GetUnitLength() const
{
    if (IsOnFloorPlan())
        return m_pProject ? m_pProject->ApplyFloorPlanZoom(1.0) : 1.0;
    return m_pProject ? m_pProject->ApplySchematicZoom(0.02) : 0.02;
}

double CConnector::GetMinSegmentLength() const
{
    if (IsOnFloorPlan())
        return m_pProject ? m_pProject->ApplyFloorPlanZoom(1.0) : 1.0;
    return m_pProject ? m_pProject->ApplySchematicZoom(0.125) : 0.125;
}

double CConnector::GetHalfExtent() const
{
    if (m_bSingleLine)
        return GetScale();
    return 2.0 * GetUnitLength() + 2.0 * GetScale();
}

int CConnector::GetLevelChange(const CPointD& p1, const CPointD& p2) const
{
    // Level bands belong to the floor plan; the project answers them there.
    if (!IsOnFloorPlan() || !m_pProject)
        return 0;
    return m_pProject->GetFloorPlanLevel(p2) - m_pProject->GetFloorPlanLevel(p1);
}

BOOL CConnector::EndSegmentSpansLevels(const CProjectDispObj* obj) const
{
    const int n = GetPointCount();
    if (!obj || n < 2 || !m_pProject || !IsAlternateSize())
        return FALSE;
    if (m_pStartObject == obj)
        return m_pProject->GetFloorPlanLevel(m_PointArray[0]) != m_pProject->GetFloorPlanLevel(m_PointArray[1]);
    if (m_pEndObject == obj)
        return m_pProject->GetFloorPlanLevel(m_PointArray[n - 2]) != m_pProject->GetFloorPlanLevel(m_PointArray[n - 1]);
    return FALSE;
}

BOOL CConnector::IsRiserSegment(int i) const
{
    if (i < 0 || i > GetPointCount() - 2)
        return FALSE;
    return GetLevelChange(m_PointArray[i], m_PointArray[i + 1]) != 0;
}

BOOL CConnector::IsSegmentVertical(int i) const
{
    const int n = GetPointCount();
    if (n == 0)
        return FALSE;
    if (m_pStartObject && n <= 2) {
        switch (ConnectPointDirection(m_pStartObject, m_nStartConnection)) {
        case 1:
        case 2: return FALSE;
        case 3:
        case 4: return TRUE;
        default:
            if (n == 1)
                return TRUE;
            break;
        }
    }
    if (n < 2)
        return FALSE;
    i = std::clamp(i, 1, n - 1);
    auto geometric = [&](int k) { return m_PointArray[k - 1].x == m_PointArray[k].x; };
    auto zeroLength = [&](int k) { return m_PointArray[k - 1] == m_PointArray[k]; };
    if (!zeroLength(i))
        return geometric(i);
    // A zero-length segment takes the orientation opposite to its neighbour:
    // look backwards, flipping the expected answer at each step, then forwards.
    BOOL flip = FALSE;
    int k = i;
    while (k > 1 && zeroLength(k)) {
        --k;
        flip = !flip;
    }
    if (zeroLength(k)) {
        k = i;
        flip = FALSE;
        while (k < n - 1 && zeroLength(k)) {
            ++k;
            flip = !flip;
        }
    }
    const BOOL v = geometric(k);
    return flip ? !v : v;
}

BOOL CConnector::IsMostlyVertical() const
{
    double vertical = 0.0, horizontal = 0.0;
    for (int i = 1; i < GetPointCount(); ++i) {
        const CPointD& a = m_PointArray[i - 1];
        const CPointD& b = m_PointArray[i];
        if (a.x == b.x)
            vertical += std::fabs(b.y - a.y);
        else
            horizontal += std::fabs(b.x - a.x);
    }
    return vertical > horizontal;
}

BOOL CConnector::AreEndsLevel() const
{
    return GetPointCount() > 0 && IsEqual(GetPointAt(0).y, GetPointAt(-1).y, 0.001);
}

BOOL CConnector::IsStartMovable() const
{
    if (!m_pStartObject)
        return TRUE;
    return IsFreeShape(m_pStartObject) && !IsRiserSegment(0);
}

BOOL CConnector::IsEndMovable() const
{
    if (!m_pEndObject)
        return TRUE;
    return IsFreeShape(m_pEndObject) && !IsRiserSegment(GetPointCount() - 2);
}

void CConnector::GetSegmentLengths(CArray<double>& lengths)
{
    const double fpZoom = m_pProject ? m_pProject->ApplyFloorPlanZoom(1.0) : 1.0;
    const double scale = CProjectDispObj::GetScale() != 0.0 ? CProjectDispObj::GetScale() : 1.0;
    for (int i = 1; i < GetPointCount(); ++i) {
        const CPointD& a = m_PointArray[i - 1];
        const CPointD& b = m_PointArray[i];
        double L;
        if (IsEqual(a.y, b.y, 0.001))
            L = std::fabs(b.x - a.x);
        else if (!IsEqual(a.x, b.x, 0.001))
            L = a.DistanceTo(b);
        else if (IsRiserSegment(i - 1))
            L = 120.0 * fpZoom;  // one storey, whatever its drawn height
        else
            L = std::fabs(b.y - a.y);
        // Drawing inches at the floor-plan zoom to feet at the object's scale.
        const double unzoomed = fpZoom != 0.0 ? L / fpZoom : L;
        lengths.Add(unzoomed / 12.0 / scale);
    }
}

double CConnector::GetTotalLength()
{
    CArray<double> lengths;
    CConnector::GetSegmentLengths(lengths);
    double total = 0.0;
    for (INT_PTR i = 0; i < lengths.GetSize(); ++i)
        total += lengths[i];
    return total;
}

int CConnector::CountBends(double angle) const
{
    int count = 0;
    for (int i = 2; i < GetPointCount(); ++i) {
        const double a1 = m_PointArray[i - 2].AngleTo(m_PointArray[i - 1]);
        const double a2 = m_PointArray[i - 1].AngleTo(m_PointArray[i]);
        double turn = std::fabs(a2 - a1);
        while (turn > kPi)
            turn -= 2.0 * kPi;
        if (IsEqual(std::fabs(turn), angle, 0.05 * angle))
            ++count;
    }
    return count;
}

int CConnector::GetConnectionSide(const CProjectDispObj* obj, int connection) const
{
    if (GetPointCount() < 2)
        return 0;
    CPointD a, b;
    BOOL vertical;
    if (IsStartAttachedTo(obj, connection)) {
        a = m_PointArray[0];
        b = m_PointArray[1];
        vertical = IsSegmentVertical(1);
    } else if (IsEndAttachedTo(obj, connection)) {
        a = GetPointAt(-1);
        b = GetPointAt(-2);
        vertical = IsSegmentVertical(GetPointCount() - 1);
    } else {
        return 0;
    }
    if (vertical)
        return b.y >= a.y ? 4 : 3;
    return b.x >= a.x ? 2 : 1;
}

// --- routing ---------------------------------------------------------------------------

void CConnector::PlaceStart(const CPointD& a)
{
    if (m_PointArray.IsEmpty()) {
        m_PointArray.Add(a);
        return;
    }
    CPointD p = a;
    if (p == m_PointArray[0])
        return;
    const BOOL vertical = IsSegmentVertical(1);
    if (GetPointCount() > 1 && p == GetPointAt(-1)) {
        // The two ends never coincide.
        if (vertical)
            p.y += 0.001;
        else
            p.x += 0.001;
    }
    // A two-point line whose run moves across carries its far end along.
    bool across = false;
    if (GetPointCount() == 2) {
        const CPointD q0 = m_PointArray[0], q1 = m_PointArray[1];
        if (m_bAllowAnyAngle)
            across = !(IsEqual(q0.x, a.x, 1e-6) && IsEqual(q0.y, a.y, 1e-6)) ||
                     !(IsEqual(q1.x, a.x, 1e-6) && IsEqual(q1.y, a.y, 1e-6));
        else if (vertical)
            across = std::fabs(q0.x - a.x) >= 1e-6 || std::fabs(q1.x - a.x) >= 1e-6;
        else
            across = std::fabs(q0.y - a.y) >= 1e-6 || std::fabs(q1.y - a.y) >= 1e-6;
    }
    if (!m_bAllowAnyAngle && GetPointCount() > 1) {
        if (vertical)
            m_PointArray[1].x = p.x;
        else
            m_PointArray[1].y = p.y;
    }
    m_PointArray[0] = p;
    if (across)
        DragEndsAlong(FALSE, TRUE);
    // A riser always spans whole levels: its far end keeps the same place
    // within its level band as the near end.
    if (GetPointCount() > 1 && IsRiserSegment(0))
        m_PointArray[1].y = m_PointArray[0].y - GetLevelChange(m_PointArray[0], m_PointArray[1]) * LevelHeight();
}

double CConnector::LevelHeight() const
{
    return m_pProject ? m_pProject->GetFloorPlanLevelHeight() : 0.0;
}

void CConnector::PlaceEnd(const CPointD& a)
{
    const int n = GetPointCount();
    if (n < 2) {
        m_PointArray.Add(a);
        return;
    }
    CPointD p = a;
    if (p == m_PointArray[n - 1])
        return;
    const BOOL vertical = IsSegmentVertical(n - 1);
    if (p == m_PointArray[0]) {
        if (vertical)
            p.y += 0.001;
        else
            p.x += 0.001;
    }
    if (n == 2) {
        if (m_bAllowAnyAngle)
            m_PointArray[1] = p;
        else if (vertical)
            m_PointArray[1].y = p.y;
        else
            m_PointArray[1].x = p.x;
    } else {
        if (!m_bAllowAnyAngle) {
            if (vertical)
                m_PointArray[n - 2].x = p.x;
            else
                m_PointArray[n - 2].y = p.y;
        }
        m_PointArray[n - 1] = p;
    }
    const double height = LevelHeight();
    if (IsRiserSegment(n - 3)) {
        // The riser before the last segment spans whole levels; the last
        // run follows it and a jog brings the line back to the end point.
        const int change = GetLevelChange(m_PointArray[n - 3], m_PointArray[n - 2]);
        m_PointArray[n - 2].y = m_PointArray[n - 3].y - change * height;
        m_PointArray[n - 1].y = m_PointArray[n - 2].y;
        if (m_PointArray[n - 1].y != p.y) {
            const CPointD corner = m_PointArray[n - 1];
            m_PointArray.Add(corner);
            m_PointArray.Add(p);
        }
    }
    const int last = GetPointCount() - 1;
    if (IsRiserSegment(last - 1)) {
        const int change = GetLevelChange(m_PointArray[last - 1], m_PointArray[last]);
        m_PointArray[last].y = m_PointArray[last - 1].y - change * height;
        if (m_pEndObject && m_PointArray[last] != p) {
            const CPointD top = m_PointArray[last];
            m_PointArray.Add(top);
            m_PointArray.Add(p);
            m_PointArray[last + 1].x = p.x;
        }
    }
}

void CConnector::Route(BOOL dragDetails)
{
    if (dragDetails) {
        DragStartDetail();
        DragEndDetail();
    }
    if (m_pStartObject)
        PlaceStart(ConnectPointPosition(m_pStartObject, m_nStartConnection));
    if (m_pEndObject)
        PlaceEnd(ConnectPointPosition(m_pEndObject, m_nEndConnection));
    if (GetPointCount() != 2 || !m_pStartObject || !m_pEndObject || m_bAllowAnyAngle)
        return;
    const CPointD s = ConnectPointPosition(m_pStartObject, m_nStartConnection);
    const CPointD e = ConnectPointPosition(m_pEndObject, m_nEndConnection);
    const BYTE d = ConnectPointDirection(m_pEndObject, m_nEndConnection);
    if (IsEqual(s.x, e.x, 1e-6) || IsEqual(s.y, e.y, 1e-6))
        return;
    const double stub = GetStubLength();
    auto bend = [&](double from, double to) {
        switch (m_nBendPosition) {
        case 1: return from + (to > from ? stub : -stub);
        case 2: return to + (from > to ? stub : -stub);
        default: return (from + to) / 2.0;
        }
    };
    if (IsSegmentVertical(1)) {
        if (d == 1 || d == 2) {
            m_PointArray.InsertAt(1, CPointD(m_PointArray[0].x, m_PointArray[1].y));
            PlaceEnd(e);
        } else {
            const double b = bend(s.y, e.y);
            m_PointArray.RemoveAll();
            m_PointArray.Add(s);
            m_PointArray.Add(CPointD(s.x, b));
            m_PointArray.Add(CPointD(e.x, b));
            m_PointArray.Add(e);
        }
    } else {
        if (d == 3 || d == 4) {
            m_PointArray.InsertAt(1, CPointD(m_PointArray[1].x, m_PointArray[0].y));
            PlaceEnd(e);
        } else {
            const double b = bend(s.x, e.x);
            m_PointArray.RemoveAll();
            m_PointArray.Add(s);
            m_PointArray.Add(CPointD(b, s.y));
            m_PointArray.Add(CPointD(b, e.y));
            m_PointArray.Add(e);
        }
    }
    Invalidate();
    SetModified();
}

int CConnector::AddPoint(const CPointD& p)
{
    return static_cast<int>(m_PointArray.Add(p));
}

void CConnector::InsertPoint(int index, const CPointD& p)
{
    m_PointArray.InsertAt(std::clamp<INT_PTR>(index, 0, m_PointArray.GetSize()), p);
    SetModified();
}

void CConnector::Reverse()
{
    const int n = GetPointCount();
    for (int i = 0; i < n / 2; ++i)
        std::swap(m_PointArray[i], m_PointArray[n - 1 - i]);
    std::swap(m_pStartObject, m_pEndObject);
    std::swap(m_nStartConnection, m_nEndConnection);
    // A direction or state along the line turns round with it.
    auto turn = [](BYTE& code) {
        if (code == 1)
            code = 2;
        else if (code == 2)
            code = 1;
    };
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        turn(m_ScenarioDataArray[i].m_nFlowDirection);
        turn(m_ScenarioDataArray[i].m_nFlowState);
    }
}

// --- render data ------------------------------------------------------------------------

const std::vector<CConnectorIntersectDataArray>& CConnector::GetCrossings()
{
    const DWORD revision = m_pProject ? m_pProject->GetConnectorLayoutRevision() : 0;
    BOOL same = m_bCrossingsValid && revision != 0 && revision == m_nCrossingRevision &&
                m_CrossingPoints.GetSize() == m_PointArray.GetSize();
    for (INT_PTR i = 0; same && i < m_PointArray.GetSize(); ++i)
        same = m_CrossingPoints[i] == m_PointArray[i];
    if (same)
        return m_Crossings;
    m_Crossings.assign(static_cast<size_t>(std::max(0, GetPointCount())), CConnectorIntersectDataArray());
    if (m_pProject && !m_bShowAsReference)
        for (int i = 1; i < GetPointCount(); ++i)
            m_pProject->FindCrossings(this, i, m_Crossings[static_cast<size_t>(i)]);
    m_CrossingPoints.Copy(m_PointArray);
    m_nCrossingRevision = revision;
    m_bCrossingsValid = TRUE;
    return m_Crossings;
}

void CConnector::RebuildRenderData()
{
    ClearRenderData();
    const int n = GetPointCount();
    if (n < 2)
        return;
    const std::vector<CConnectorIntersectDataArray>& crossings = GetCrossings();
    const double stub = GetStubLength();
    const double u = GetUnitLength();
    auto reduce = [](double a) {
        while (a > kPi)
            a -= kPi;
        while (a < 0.0)
            a += kPi;
        return a;
    };
    for (int i = 1; i < n; ++i) {
        const CPointD p0 = m_PointArray[i - 1];
        const CPointD p1 = m_PointArray[i];
        const double a = p0.AngleTo(p1);
        const double c = kPi / 2.0 - reduce(a);
        // Of two crossing lines only the more horizontal one jumps.
        std::vector<CPointD> gaps;
        for (INT_PTR k = 0; k < crossings[static_cast<size_t>(i)].GetSize(); ++k) {
            const CConnectorIntersectData& x = crossings[static_cast<size_t>(i)][k];
            const double kk = kPi / 2.0 - x.m_dAngleReduced;
            if (std::fabs(kk) - std::fabs(c) >= 0.01)
                continue;
            if (std::fabs(std::fabs(kk) - std::fabs(c)) < 0.01 && kk - c >= 0.01)
                continue;
            gaps.push_back(x.m_pt);
        }
        auto addPiece = [&](const CPointD& from, const CPointD& to) {
            if (m_bSingleLine) {
                m_RenderDataArray.Add(CConnectorRenderData(from, to));
                return;
            }
            // Two walls, one unit each side of the centre line.
            const CSizeD v = CSizeD::FromPolar(a + kPi / 2.0, u);
            m_RenderDataArray.Add(CConnectorRenderData(from + v, to + v));
            m_RenderDataArray.Add(CConnectorRenderData(from - v, to - v));
        };
        if (gaps.empty()) {
            addPiece(p0, p1);
            if (m_bSingleLine && IsRiserSegment(i - 1))
                m_RenderDataArray[m_RenderDataArray.GetSize() - 1].m_bRiser = 1;
            continue;
        }
        CPointD current = p0;
        size_t g = 0;
        while (g < gaps.size()) {
            const CPointD first = gaps[g];
            CPointD last = first;
            // Crossings within two stubs of the previous one share the gap.
            while (g + 1 < gaps.size() && gaps[g + 1].DistanceTo(last) < 2.0 * stub)
                last = gaps[++g];
            ++g;
            const CPointD stop = first.PointAt(a + kPi, stub);
            if (current.DistanceTo(p0) < stop.DistanceTo(p0))
                addPiece(current, stop);
            current = last.PointAt(a, stub);
        }
        if (current.DistanceTo(p0) < p1.DistanceTo(p0))
            addPiece(current, p1);
    }
    CPointDArray split;
    GetCrossingSplitPoints(split);
    RebuildArrows(split);
    RebuildWireIndicators(split);
    CreateAnnotations();
}

// --- scenario records ----------------------------------------------------------------

BYTE CConnector::GetFlowState(int scenario) const
{
    if (scenario < 0 || scenario >= m_ScenarioDataArray.GetSize())
        return FlowState_Unknown;
    return m_ScenarioDataArray[scenario].m_nFlowState;
}

BYTE CConnector::GetFlowDirection(int scenario) const
{
    if (scenario < 0 || scenario >= m_ScenarioDataArray.GetSize())
        return FlowDirection_Automatic;
    return m_ScenarioDataArray[scenario].m_nFlowDirection;
}

void CConnector::SetAllFlowDirections(BYTE code)
{
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
        m_ScenarioDataArray[i].m_nFlowDirection = code;
}

BOOL CConnector::AnyFixedFlowDirection() const
{
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
        if (m_ScenarioDataArray[i].m_nFlowDirection != FlowDirection_Automatic)
            return TRUE;
    return FALSE;
}

void CConnector::ResetDictatedFlowDirections()
{
    CComponent* start = AsComponent(m_pStartObject);
    CComponent* end = AsComponent(m_pEndObject);
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        const int s = static_cast<int>(i);
        if ((start && start->GetFlowDirection(s, m_nStartConnection) != 0) ||
            (end && end->GetFlowDirection(s, m_nEndConnection) != 0))
            m_ScenarioDataArray[i].m_nFlowDirection = FlowDirection_Automatic;
    }
}

void CConnector::MergeFlowState(int scenario, BYTE code, BYTE current)
{
    // Rows: the code reported across the connector; columns: the current state.
    static constexpr BYTE kMerge[5][5] = {
        {0, 1, 2, 3, 4},
        {2, 5, 2, 5, 5},
        {1, 1, 5, 5, 5},
        {3, 5, 5, 3, 3},
        {4, 5, 5, 3, 4},
    };
    if (code <= 4 && current <= 4 && scenario >= 0 && scenario < m_ScenarioDataArray.GetSize())
        m_ScenarioDataArray[scenario].m_nFlowState = kMerge[code][current];
    Invalidate();
}

template <class F>
BOOL CConnector::AnyConsidered(F&& test) const
{
    CEquipmentServices* services = GetServices();
    if (services && services->IsSingleScenarioMode()) {
        const int s = services->GetActiveScenario();
        return s >= 0 && s < m_ScenarioDataArray.GetSize() && test(m_ScenarioDataArray[s]);
    }
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
        if (test(m_ScenarioDataArray[i]))
            return TRUE;
    return FALSE;
}

BOOL CConnector::AnyFlowDirectionIs(BYTE code) const
{
    return AnyConsidered([code](const CScenarioData& r) { return r.m_nFlowDirection == code; });
}

BOOL CConnector::AnyFlowStateIs(BYTE code) const
{
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
        if (m_ScenarioDataArray[i].m_nFlowState == code)
            return TRUE;
    return FALSE;
}

BOOL CConnector::AllFlowStatesAre(BYTE code) const
{
    return !AnyConsidered([code](const CScenarioData& r) { return r.m_nFlowState != code; });
}

BOOL CConnector::FlowStatesAllEqual(BYTE a, BYTE b) const
{
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        const BYTE s = m_ScenarioDataArray[i].m_nFlowState;
        if (s != a || s == b)
            return FALSE;
    }
    return TRUE;
}

void CConnector::ApplyScenarioEdits(const CArray<int>& ops)
{
    ApplyRecordEdits(m_ScenarioDataArray, ops);
}

// --- copy and compare -----------------------------------------------------------------------

void CConnector::CopyFrom(const CConnector& other)
{
    // The labels belong to this line; the other's stay with it.
    DeleteReferenceLabels();
    m_pStartObject = other.m_pStartObject;
    m_pEndObject = other.m_pEndObject;
    m_nStartConnection = other.m_nStartConnection;
    m_nEndConnection = other.m_nEndConnection;
    m_bOverrideColor = other.m_bOverrideColor;
    m_OverrideColor = other.m_OverrideColor;
    m_bSolidLines = other.m_bSolidLines;
    m_bAllowAnyAngle = other.m_bAllowAnyAngle;
    m_PointArray.Copy(other.m_PointArray);
    if (GetPointCount() == 2 && !IsEqual(m_PointArray[0].x, m_PointArray[1].x, 0.001) &&
        !IsEqual(m_PointArray[0].y, m_PointArray[1].y, 0.001))
        Route(FALSE);
    m_bViewportCopy = other.m_bViewportCopy;
    m_pMaster = other.m_pMaster;
    m_bSingleLine = other.m_bSingleLine;
    m_bNoFlowColors = other.m_bNoFlowColors;
    m_bNoFlowLineStyles = other.m_bNoFlowLineStyles;
    m_bFlowArrows = other.m_bFlowArrows;
    m_bWireIndicators = other.m_bWireIndicators;
    m_bShowAsReference = other.m_bShowAsReference;
    m_ScenarioDataArray.Copy(other.m_ScenarioDataArray);
}

BOOL CConnector::Compare(const CConnector& other) const
{
    if (IsDifferent(other))
        return TRUE;
    if (m_pStartObject != other.m_pStartObject || m_pEndObject != other.m_pEndObject ||
        m_nStartConnection != other.m_nStartConnection || m_nEndConnection != other.m_nEndConnection ||
        (m_bOverrideColor != 0) != (other.m_bOverrideColor != 0) || m_OverrideColor != other.m_OverrideColor ||
        (m_bSolidLines != 0) != (other.m_bSolidLines != 0) ||
        (m_bAllowAnyAngle != 0) != (other.m_bAllowAnyAngle != 0) ||
        (m_bViewportCopy != 0) != (other.m_bViewportCopy != 0) || m_pMaster != other.m_pMaster)
        return TRUE;
    if (m_ScenarioDataArray.GetSize() != other.m_ScenarioDataArray.GetSize())
        return TRUE;
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
        if (m_ScenarioDataArray[i].m_nFlowDirection != other.m_ScenarioDataArray[i].m_nFlowDirection)
            return TRUE;
    if (m_PointArray.GetSize() != other.m_PointArray.GetSize())
        return TRUE;
    for (INT_PTR i = 0; i < m_PointArray.GetSize(); ++i)
        if (!(m_PointArray[i] == other.m_PointArray[i]))
            return TRUE;
    return FALSE;
}

CProjectDispObj* CConnector::CopyProperties(const CEquipment* other)
{
    if (!other || other == this)
        return this;
    CEquipment::operator=(*other);
    if (other->IsKindOf(RUNTIME_CLASS(CConnector)))
        CopyFrom(*static_cast<const CConnector*>(other));
    return this;
}

// --- overrides ----------------------------------------------------------------------------------

BOOL CConnector::IsDeletable()
{
    return m_pMaster ? m_pMaster->IsDeletable() : TRUE;
}

CString CConnector::GetIdentificationPrefix()
{
    return m_pMaster ? m_pMaster->GetIdentificationPrefix() : CEquipment::GetIdentificationPrefix();
}

CString CConnector::GetTypeAbbreviation()
{
    if (m_pMaster)
        return m_pMaster->GetTypeAbbreviation();
    const connectoroutput::Kind* kind = connectoroutput::FindKind(*this);
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    return kind && kind->prefixCode && project ? project->GetIDPrefix(kind->prefixCode)
                                               : CEquipment::GetTypeAbbreviation();
}

CString CConnector::GetTypeName()
{
    return m_pMaster ? m_pMaster->GetTypeName() : CEquipment::GetTypeName();
}

CRectD CConnector::GetBounds()
{
    if (m_PointArray.IsEmpty())
        return CRectD();
    CRectD r(m_PointArray[0].x, m_PointArray[0].y, m_PointArray[0].x, m_PointArray[0].y);
    for (INT_PTR i = 1; i < m_PointArray.GetSize(); ++i) {
        r.left = std::min(r.left, m_PointArray[i].x);
        r.right = std::max(r.right, m_PointArray[i].x);
        r.top = std::min(r.top, m_PointArray[i].y);
        r.bottom = std::max(r.bottom, m_PointArray[i].y);
    }
    return r;
}

CRectD CConnector::GetDrawBounds(BOOL withoutAnnotations)
{
    CRectD r = GetBounds();
    r.Normalize();
    const double margin = std::max(2.0 * GetHalfExtent() + GetStubLength(), GetExtraMargin());
    r.left -= margin;
    r.top -= margin;
    r.right += margin;
    r.bottom += margin;
    return r;
}

namespace {

// Separating-axis test of two convex polygons given as four corners each.
bool ConvexQuadsOverlap(const CPointD (&a)[4], const CPointD (&b)[4])
{
    auto separated = [](const CPointD (&p)[4], const CPointD (&q)[4]) {
        for (int i = 0; i < 4; ++i) {
            const CPointD& u = p[i];
            const CPointD& v = p[(i + 1) % 4];
            const double nx = -(v.y - u.y), ny = v.x - u.x;
            if (nx == 0.0 && ny == 0.0)
                continue;
            double pmin = 1e300, pmax = -1e300, qmin = 1e300, qmax = -1e300;
            for (int k = 0; k < 4; ++k) {
                const double dp = p[k].x * nx + p[k].y * ny;
                const double dq = q[k].x * nx + q[k].y * ny;
                pmin = std::min(pmin, dp);
                pmax = std::max(pmax, dp);
                qmin = std::min(qmin, dq);
                qmax = std::max(qmax, dq);
            }
            if (pmax < qmin || qmax < pmin)
                return true;
        }
        return false;
    };
    return !separated(a, b) && !separated(b, a);
}

}  // namespace

BOOL CConnector::HitsSegment(const CRectD& rect, const CPointD& p1, const CPointD& p2)
{
    const double h = 0.25 * std::max(GetHalfExtent() + GetStubLength(), GetExtraMargin());
    const double sx = p1.x < p2.x ? 1.0 : -1.0;
    const double sy = p1.y >= p2.y ? 1.0 : -1.0;
    const CPointD band[4] = {CPointD(p1.x - sx * h, p1.y - sy * h), CPointD(p1.x + sx * h, p1.y + sy * h),
                             CPointD(p2.x + sx * h, p2.y + sy * h), CPointD(p2.x - sx * h, p2.y - sy * h)};
    // A band of no area cannot be tested: take it as hit.
    const double area2 = std::fabs((band[1].x - band[0].x) * (band[2].y - band[0].y) -
                                   (band[2].x - band[0].x) * (band[1].y - band[0].y)) +
                         std::fabs((band[2].x - band[0].x) * (band[3].y - band[0].y) -
                                   (band[3].x - band[0].x) * (band[2].y - band[0].y));
    if (!(area2 > 1e-12))
        return TRUE;
    CRectD r = rect;
    r.Normalize();
    const CPointD box[4] = {CPointD(r.left, r.top), CPointD(r.right, r.top), CPointD(r.right, r.bottom),
                            CPointD(r.left, r.bottom)};
    return ConvexQuadsOverlap(band, box);
}

int CConnector::HitTestSegment(const CRectD& rect)
{
    if (m_bShowAsReference || m_PointArray.IsEmpty())
        return 0;
    CRectD bounds = GetDrawBounds(TRUE);
    if (bounds.Width() == 0.0)
        bounds.right += 0.001;
    if (bounds.Height() == 0.0)
        bounds.bottom += 0.001;
    CRectD r = rect;
    r.Normalize();
    if (r.right < bounds.left || r.left > bounds.right || r.bottom < bounds.top || r.top > bounds.bottom)
        return 0;
    for (int i = 1; i < GetPointCount(); ++i)
        if (HitsSegment(r, m_PointArray[i - 1], m_PointArray[i]))
            return i;
    return 0;
}

int CConnector::HitTestSegmentAt(const CPointD& point)
{
    return HitTestSegment(CRectD(point.x, point.y, point.x + 0.01, point.y + 0.01));
}

BOOL CConnector::Intersects(const CRectD& rect)
{
    return HitTestSegment(rect) != 0;
}

void CConnector::Offset(const CSizeD& delta)
{
    for (INT_PTR i = 0; i < m_PointArray.GetSize(); ++i)
        m_PointArray[i] += delta;
}

void CConnector::ScaleAbout(const CPointD& centre, const double& factor)
{
    for (INT_PTR i = 0; i < m_PointArray.GetSize(); ++i) {
        CPointD& p = m_PointArray[i];
        p.x = (1.0 - factor) * centre.x + factor * p.x;
        p.y = (1.0 - factor) * centre.y + factor * p.y;
    }
}

void CConnector::PushUndoModify()
{
    if (m_pProject)
        m_pProject->RecordModify(this);
}

void CConnector::CollectEquipment(CObArray& list)
{
    if (!m_pMaster)
        list.Add(this);
}

BYTE CConnector::GetInstallationStatus()
{
    return m_pMaster ? m_pMaster->GetInstallationStatus() : CEquipment::GetInstallationStatus();
}

BYTE CConnector::GetMediumType()
{
    return m_pMaster ? m_pMaster->GetMediumType() : static_cast<BYTE>(Medium_Unknown);
}

std::vector<int> CConnector::GetConsideredScenarios(int records)
{
    std::vector<int> considered;
    CEquipmentServices* services = GetServices();
    if (services && services->IsSingleScenarioMode()) {
        const int s = services->GetActiveScenario();
        if (s >= 0 && s < records)
            considered.push_back(s);
        return considered;
    }
    for (int s = 0; s < records; ++s)
        considered.push_back(s);
    return considered;
}

COLORREF CConnector::GetWarningColor()
{
    if (m_pMaster)
        return m_pMaster->GetWarningColor();
    const connectoroutput::Kind* kind = connectoroutput::FindKind(*this);
    if (!kind || !kind->warningColor)
        return 0;
    return kind->warningColor(*this, GetConsideredScenarios(kind->records ? kind->records(*this) : 0));
}

BYTE CConnector::GetWarningState(BOOL printing)
{
    if (m_pMaster)
        return m_pMaster->GetWarningState(printing);
    const connectoroutput::Kind* kind = connectoroutput::FindKind(*this);
    if (!kind || !kind->warningState)
        return 0;
    const BYTE state =
        kind->warningState(*this, GetConsideredScenarios(kind->records ? kind->records(*this) : 0), printing);
    return state == 0xFF ? 0 : state;
}

double CConnector::GetScale() const
{
    if (m_pMaster)
        return m_pMaster->GetScale();
    if (IsOnFloorPlan())
        return (m_pProject ? m_pProject->ApplyFloorPlanZoom(1.0) : 1.0) * CProjectDispObj::GetScale();
    return 0.01;
}

void CConnector::Refresh()
{
    SetModified();
    Invalidate();
}

BYTE CConnector::QueryFlag(DWORD updateCode, int scenario, CProjectDispObj* requester, int connection)
{
    BYTE flag = 0;
    QueryValue(&flag, updateCode, scenario, requester, connection);
    return flag;
}

// --- stored form ------------------------------------------------------------------------------------

void CConnector::ReadPoints(CArchive& ar, WORD version)
{
    int count = 0;
    ar >> count;
    // Each point takes at least 8 bytes; a count the rest of the stream cannot
    // hold is damage, not a reason to allocate.
    const ULONGLONG pointBytes = version >= 3 ? 16 : 8;
    if (count < 0 || static_cast<ULONGLONG>(count) * pointBytes > ar.GetRemaining())
        throw CArchiveException(CArchiveException::endOfFile, CString(), "CConnector: point count");
    m_PointArray.RemoveAll();
    m_PointArray.SetSize(count);
    for (int i = 0; i < count; ++i) {
        if (version >= 3) {
            ar >> m_PointArray[i].x >> m_PointArray[i].y;
        } else {
            int x = 0, y = 0;
            ar >> x >> y;
            m_PointArray[i] = CPointD(x / 100.0, y / 100.0);
        }
    }
    // Drop repeated points, keeping at least two.
    BOOL removed = TRUE;
    while (removed && m_PointArray.GetSize() > 2) {
        removed = FALSE;
        for (INT_PTR i = m_PointArray.GetSize() - 1; i >= 1; --i) {
            if (m_PointArray[i].IsNear(m_PointArray[i - 1], 1e-5)) {
                m_PointArray.RemoveAt(i);
                removed = TRUE;
                break;
            }
        }
    }
}

void CConnector::Serialize(CArchive& ar, COrvaneFile* file)
{
    CEquipment::Serialize(ar, file);
    CProjectServices* project = GetFileProject(file);
    if (!project)
        project = m_pProject;
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        const int start = (m_pStartObject && project) ? project->IndexOfObject(m_pStartObject) : -1;
        const int end = (m_pEndObject && project) ? project->IndexOfObject(m_pEndObject) : -1;
        ar << start << end << m_nStartConnection << m_nEndConnection;
        ar << static_cast<BYTE>(m_bOverrideColor ? 1 : 0) << static_cast<DWORD>(m_OverrideColor)
           << static_cast<BYTE>(m_bSolidLines ? 1 : 0) << static_cast<BYTE>(m_bAllowAnyAngle ? 1 : 0);
        // One byte per project scenario; records the connector lacks are written
        // as Automatic so the reader stays in step with the project.
        const int scenarios = project ? std::clamp(project->GetScenarioCount(), 0, ORVN_MaxConditions)
                                      : static_cast<int>(m_ScenarioDataArray.GetSize());
        for (int i = 0; i < scenarios; ++i)
            ar << static_cast<BYTE>(i < m_ScenarioDataArray.GetSize() ? m_ScenarioDataArray[i].m_nFlowDirection : 0);
        ar << static_cast<int>(m_PointArray.GetSize());
        for (INT_PTR i = 0; i < m_PointArray.GetSize(); ++i)
            ar << m_PointArray[i].x << m_PointArray[i].y;
        const int master = (m_pMaster && project) ? project->IndexOfObject(m_pMaster) : -1;
        ar << static_cast<BYTE>(m_bViewportCopy ? 1 : 0) << master;
        return;
    }

    const WORD version = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CConnector");
    auto resolve = [&](int index) -> CProjectDispObj* {
        if (index == -1 || !project)
            return nullptr;
        return AsComponent(project->ObjectAtIndex(index));
    };
    int start = -1, end = -1;
    ar >> start >> end;
    m_pStartObject = resolve(start);
    m_pEndObject = resolve(end);
    ar >> m_nStartConnection >> m_nEndConnection;
    if (version >= 4) {
        BYTE b = 0;
        DWORD colour = 0;
        ar >> b;
        m_bOverrideColor = b != 0;
        ar >> colour;
        m_OverrideColor = colour;
        ar >> b;
        m_bSolidLines = b != 0;
    }
    if (version >= 6) {
        BYTE b = 0;
        ar >> b;
        m_bAllowAnyAngle = b != 0;
    }
    // One record per project scenario; a connector outside a project keeps
    // the records it has.
    const int scenarios = project ? std::clamp(project->GetScenarioCount(), 0, ORVN_MaxConditions)
                                  : static_cast<int>(m_ScenarioDataArray.GetSize());
    m_ScenarioDataArray.SetSize(scenarios);
    for (int i = 0; i < scenarios; ++i)
        m_ScenarioDataArray[i] = CScenarioData{};
    if (version == 1) {
        // Old files kept one direction for the first two scenarios; a project
        // with fewer scenarios keeps what fits.
        BYTE direction = 0;
        ar >> direction;
        for (int i = 0; i < std::min(scenarios, 2); ++i)
            m_ScenarioDataArray[i].m_nFlowDirection = direction;
    } else {
        for (int i = 0; i < scenarios; ++i)
            ar >> m_ScenarioDataArray[i].m_nFlowDirection;
    }
    ReadPoints(ar, version);
    if (version >= 5) {
        BYTE b = 0;
        int master = -1;
        ar >> b >> master;
        m_bViewportCopy = b != 0;
        CProjectDispObj* obj = (master != -1 && project) ? project->ObjectAtIndex(master) : nullptr;
        if (obj && obj->IsKindOf(RUNTIME_CLASS(CConnector)) && obj != this)
            SetMaster(static_cast<CConnector*>(obj));
    }
    auto mapConnection = [&](CProjectDispObj* obj, int& connection) {
        CComponent* c = AsComponent(obj);
        if (c && connection != -1) {
            CComponent* top = c->GetTopOwner();
            connection = (top ? top : c)->MapStoredConnectionIndex(connection, file);
        }
    };
    mapConnection(m_pStartObject, m_nStartConnection);
    mapConnection(m_pEndObject, m_nEndConnection);
}

// --- flow arrows and wire marks ----------------------------------------------------------

void CConnector::GetCrossingSplitPoints(CPointDArray& points)
{
    points.RemoveAll();
    const int n = GetPointCount();
    if (n == 0)
        return;
    const std::vector<CConnectorIntersectDataArray>& crossings = GetCrossings();
    points.Add(m_PointArray[0]);
    for (int i = 1; i < n; ++i) {
        const bool riser = IsSegmentVertical(i) && IsRiserSegment(i - 1);
        if (!riser && static_cast<size_t>(i) < crossings.size())
            for (INT_PTR k = 0; k < crossings[static_cast<size_t>(i)].GetSize(); ++k)
                points.Add(crossings[static_cast<size_t>(i)][k].m_pt);
        points.Add(m_PointArray[i]);
    }
}

namespace {

// Places marks along each piece of a split polyline: a piece of length q
// takes them when q >= minimum, one, or one per spacing centred on the piece.
template <class F>
void PlaceAlong(const CPointDArray& split, double minimum, double spacing, F&& place,
                const std::function<bool(const CPointD&, const CPointD&)>& skip)
{
    for (INT_PTR i = 1; i < split.GetSize(); ++i) {
        const CPointD p0 = split[i - 1], p1 = split[i];
        if (skip(p0, p1))
            continue;
        const double q = p0.DistanceTo(p1);
        if (!(q > 0.0) || q < minimum)
            continue;
        const int count = q >= spacing ? static_cast<int>(std::floor(q / spacing)) : 1;
        const double a = p0.AngleTo(p1);
        double at = (q - (count - 1) * spacing) / 2.0;
        for (int k = 0; k < count; ++k, at += spacing)
            place(p0.PointAt(a, at), a);
    }
}

}  // namespace

void CConnector::RebuildArrows(const CPointDArray& split)
{
    if (!m_bFlowArrows || !m_pProject)
        return;
    const CConnectorDisplaySettings settings = m_pProject->GetConnectorDisplaySettings();
    if (!settings.m_bShowArrows || m_ScenarioDataArray.IsEmpty())
        return;
    // Arrows only when every scenario agrees on the way the flow runs.
    double d = 0.0;
    if (FlowStatesAllEqual(FlowState_Forward, FlowState_Backward))
        d = 1.0;
    else if (FlowStatesAllEqual(FlowState_Backward, FlowState_Forward))
        d = -1.0;
    else
        return;
    const double s = CProjectDispObj::GetScale();
    const double size = IsOnFloorPlan() ? m_pProject->ApplyFloorPlanZoom(2.0 * s) : m_pProject->ApplySchematicZoom(0.03);
    d *= size;
    const double minimum = std::max(2.0 * size, settings.m_dArrowMinimumSegment * s);
    const double spacing = settings.m_dArrowSpacing > 0.0 ? settings.m_dArrowSpacing * s : 1e9;
    const double u = GetUnitLength();
    const bool doubleLine = !m_bSingleLine;
    auto riser = [this](const CPointD& p0, const CPointD& p1) {
        return p0.x == p1.x && GetLevelChange(p0, p1) != 0;
    };
    PlaceAlong(split, minimum, spacing, [&](const CPointD& k, double a) {
        CConnectorArrowRenderData arrow;
        arrow.m_bValid = 1;
        arrow.m_ptB = arrow.m_ptD = k.PointAt(a, d);
        arrow.m_ptA = k.PointAt(a + kPi / 4.0, -1.5 * d);
        arrow.m_ptC = k.PointAt(a - kPi / 4.0, -1.5 * d);
        if (doubleLine) {
            // The two strokes sit on the two walls.
            const double o = d > 0.0 ? u : -u;
            const CSizeD right = CSizeD::FromPolar(a - kPi / 2.0, o);
            const CSizeD left = CSizeD::FromPolar(a + kPi / 2.0, o);
            arrow.m_ptA += right;
            arrow.m_ptB += right;
            arrow.m_ptC += left;
            arrow.m_ptD += left;
        }
        m_ArrowRenderDataArray.Add(arrow);
    }, riser);
}

void CConnector::RebuildWireIndicators(const CPointDArray& split)
{
    if (m_bFlowArrows || !m_bWireIndicators || !m_pProject)
        return;
    const CConnectorDisplaySettings settings = m_pProject->GetConnectorDisplaySettings();
    const int wires = GetWireCount();
    if (!settings.m_bShowWireIndicators || wires < 2)
        return;
    const double s = CProjectDispObj::GetScale();
    const double w1 = IsOnFloorPlan() ? m_pProject->ApplyFloorPlanZoom(1.0 * s) : m_pProject->ApplySchematicZoom(0.02);
    const double minimum = std::max(2.0 * w1, settings.m_dIndicatorMinimumSegment * s);
    const double spacing = settings.m_dIndicatorSpacing > 0.0 ? settings.m_dIndicatorSpacing * s : 1e9;
    CComponent* start = AsComponent(m_pStartObject);
    const double w = start && start->IsFloorPlanSymbol()
                         ? m_pProject->ApplyFloorPlanZoom(1.0 * start->CProjectDispObj::GetScale())
                         : m_pProject->ApplySchematicZoom(0.02);
    const double o = GetUnitLength();
    const bool doubleLine = !m_bSingleLine;
    auto riser = [this](const CPointD& p0, const CPointD& p1) {
        return p0.x == p1.x && GetLevelChange(p0, p1) != 0;
    };
    PlaceAlong(split, minimum, spacing, [&](const CPointD& k, double a) {
        auto* mark = new CConnectorMultipleWiresIndicatorRenderData;
        mark->m_bValid = 1;
        const double slant = a - kPi / 4.0;
        for (int j = 0; j < wires; ++j) {
            const CPointD c = k.PointAt(a, -wires * w + 2.0 * w * j);
            if (doubleLine) {
                // Outside the two walls only.
                mark->m_Points.Add(c.PointAt(slant, 1.5 * o));
                mark->m_Points.Add(c.PointAt(slant, 1.5 * o + 3.0 * w));
                mark->m_Points.Add(c.PointAt(slant, -1.5 * o));
                mark->m_Points.Add(c.PointAt(slant, -1.5 * o - 3.0 * w));
            } else {
                mark->m_Points.Add(c.PointAt(slant, -3.0 * w));
                mark->m_Points.Add(c.PointAt(slant, 3.0 * w));
            }
        }
        m_WiresIndicatorArray.Add(mark);
    }, riser);
}

// --- colours and line styles ------------------------------------------------------------------

const CConnector* CConnector::Outermost() const
{
    // Masters read from a file are not trusted to end: the walk is bounded.
    const CConnector* c = this;
    for (int i = 0; i < 64 && c->m_pMaster && c->m_pMaster != c; ++i)
        c = c->m_pMaster;
    return c;
}

COLORREF CConnector::GetDrawColor()
{
    CConnector* c = const_cast<CConnector*>(Outermost());
    if (c->m_bOverrideColor)
        return c->m_OverrideColor;
    if (!c->m_bNoFlowColors) {
        // "Every scenario" needs at least one scenario to look at.
        auto every = [c](BYTE state) { return !c->m_ScenarioDataArray.IsEmpty() && c->AllFlowStatesAre(state); };
        if (c->AnyFlowDirectionIs(FlowDirection_Dual) || every(FlowState_Dual))
            return RGB(128, 255, 128);
        if (c->AnyFlowDirectionIs(FlowDirection_None) || every(FlowState_None))
            return RGB(0, 128, 0);
        if (c->AnyFlowDirectionIs(FlowDirection_Forward) || c->AnyFlowDirectionIs(FlowDirection_Backward))
            return RGB(64, 192, 64);
    }
    return c->GetWarningColor();
}

BYTE CConnector::GetLineStyleCode(BOOL printing)
{
    CConnector* c = const_cast<CConnector*>(Outermost());
    const BYTE status = c->GetInstallationStatus();
    if (status == 0)
        return 0x11;
    if (status == 3)
        return 0x10;
    if (c->m_bSolidLines)
        return 0;
    if (!c->m_bNoFlowLineStyles) {
        if (c->AllFlowStatesAre(FlowState_Unknown))
            return 2;
        if (c->AllFlowStatesAre(FlowState_Conflict))
            return 1;
    }
    return c->GetWarningState(printing);
}

COLORREF CConnector::GetPenColor()
{
    const COLORREF c = GetDrawColor();
    switch (GetInstallationStatus()) {
    case 0: {
        const int grey = RoundToInt(0.299 * GetRValue(c) + 0.587 * GetGValue(c) + 0.114 * GetBValue(c));
        return RGB(grey, grey, grey);
    }
    case 3:
        return c == RGB(255, 255, 255) ? c : RGB(0, 0, 0);
    default:
        return m_pProject ? m_pProject->GetDisplayColor(c, FALSE) : c;
    }
}

COLORREF CConnector::AverageColor(const CArray<COLORREF>& colours)
{
    const INT_PTR n = colours.GetSize();
    if (n == 0)
        return 0;
    long r = 0, g = 0, b = 0;
    for (INT_PTR i = 0; i < n; ++i) {
        r += GetRValue(colours[i]);
        g += GetGValue(colours[i]);
        b += GetBValue(colours[i]);
    }
    return RGB(static_cast<BYTE>(r / n), static_cast<BYTE>(g / n), static_cast<BYTE>(b / n));
}

BOOL CConnector::IsAlternateSize() const
{
    CComponent* start = AsComponent(m_pStartObject);
    CComponent* end = AsComponent(m_pEndObject);
    return start && end && start->IsFloorPlanSymbol() && end->IsFloorPlanSymbol();
}

// --- drawing ------------------------------------------------------------------------------------

void CConnector::Draw(CMyDC* dc)
{
    if (!dc)
        return;
    UpdateReferenceLabels();
    if (m_bShowAsReference) {
        for (CAnnotationConnector* label : m_pReferenceAnnotation)
            if (label) {
                CRect device = dc->ToDeviceRect(label->GetDrawBounds(FALSE));
                device.NormalizeRect();
                if (dc->RectVisible(device))
                    label->Draw(dc);
            }
        return;
    }
    RebuildRenderData();
    const BOOL printing = dc->IsPrinting();
    const COLORREF pen = GetPenColor();
    CPenBrushSelector selector(dc, GetLineStyleCode(printing), GetScale(), pen, pen);

    const double levelHeight = m_pProject ? m_pProject->GetFloorPlanLevelHeight() : 0.0;
    const COLORREF riserMark = m_pProject ? m_pProject->GetDisplayColor(RGB(255, 128, 128), FALSE) : RGB(255, 128, 128);
    const COLORREF riserLine = m_pProject ? m_pProject->GetDisplayColor(RGB(192, 192, 192), FALSE) : RGB(192, 192, 192);
    if (!printing) {
        CPen markPen(PS_SOLID, 0, riserMark);
        CBrush markBrush(riserMark);
        CPen* oldPen = dc->SelectObject(&markPen);
        CBrush* oldBrush = dc->SelectObject(&markBrush);
        auto circle = [dc](const CPointD& c) {
            dc->Ellipse(dc->ToDeviceRect(CRectD(c.x - 0.05, c.y - 0.05, c.x + 0.05, c.y + 0.05)));
        };
        for (INT_PTR i = 0; i < m_RenderDataArray.GetSize(); ++i) {
            const CConnectorRenderData& piece = m_RenderDataArray[i];
            if (!piece.m_bRiser)
                continue;
            circle(piece.m_ptStart);
            circle(piece.m_ptEnd);
            // One more mark at each whole level passed on the way.
            const int levels = std::abs(GetLevelChange(piece.m_ptStart, piece.m_ptEnd));
            const double step = piece.m_ptEnd.y >= piece.m_ptStart.y ? levelHeight : -levelHeight;
            for (int k = 1; k < levels; ++k)
                circle(CPointD(piece.m_ptStart.x, piece.m_ptStart.y + k * step));
        }
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
    }

    // Pieces overlap by half the pen at joints, so that corners are closed.
    const int half = dc->ScaleX(GetScale()) / 2;
    const INT_PTR count = m_RenderDataArray.GetSize();
    for (INT_PTR i = 0; i < count; ++i) {
        const CConnectorRenderData& piece = m_RenderDataArray[i];
        if (piece.m_bRiser) {
            if (printing)
                continue;
            CPen dotted(PS_DOT, 0, riserLine);
            CPen* old = dc->SelectObject(&dotted);
            dc->MoveTo(dc->ToDevice(piece.m_ptStart));
            dc->LineTo(dc->ToDevice(piece.m_ptEnd));
            dc->SelectObject(old);
            continue;
        }
        CPoint a = dc->ToDevice(piece.m_ptStart);
        CPoint b = dc->ToDevice(piece.m_ptEnd);
        const bool vertical = piece.m_ptStart.x == piece.m_ptEnd.x;
        const int dir = vertical ? (b.y >= a.y ? 1 : -1) : (b.x >= a.x ? 1 : -1);
        if (i > 0) {
            if (vertical)
                a.y -= dir * half;
            else
                a.x -= dir * half;
        }
        if (i < count - 1) {
            if (vertical)
                b.y += dir * half;
            else
                b.x += dir * half;
        }
        dc->MoveTo(a);
        dc->LineTo(b);
    }
    for (INT_PTR i = 0; i < m_ArrowRenderDataArray.GetSize(); ++i) {
        const CConnectorArrowRenderData& arrow = m_ArrowRenderDataArray[i];
        if (!arrow.m_bValid)
            continue;
        dc->MoveTo(dc->ToDevice(arrow.m_ptA));
        dc->LineTo(dc->ToDevice(arrow.m_ptB));
        dc->MoveTo(dc->ToDevice(arrow.m_ptC));
        dc->LineTo(dc->ToDevice(arrow.m_ptD));
    }
    for (INT_PTR i = 0; i < m_WiresIndicatorArray.GetSize(); ++i) {
        const CConnectorMultipleWiresIndicatorRenderData* mark = m_WiresIndicatorArray[i];
        if (!mark || !mark->m_bValid)
            continue;
        for (INT_PTR k = 0; k + 1 < mark->m_Points.GetSize(); k += 2) {
            dc->MoveTo(dc->ToDevice(mark->m_Points[k]));
            dc->LineTo(dc->ToDevice(mark->m_Points[k + 1]));
        }
    }
    for (INT_PTR i = 0; i < m_AnnotationArray.GetSize(); ++i)
        if (m_AnnotationArray[i])
            m_AnnotationArray[i]->Draw(dc);
}

void CConnector::DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin)
{
    if (!dc || m_bShowAsReference || m_PointArray.IsEmpty())
        return;
    CPen pen(PS_SOLID, GetTrackerPenWidth(dc, thin), colour);
    CPen* old = dc->SelectObject(&pen);
    std::vector<CPoint> device;
    device.reserve(static_cast<size_t>(m_PointArray.GetSize()));
    for (INT_PTR i = 0; i < m_PointArray.GetSize(); ++i)
        device.push_back(dc->ToDevice(m_PointArray[i]));
    dc->Polyline(device.data(), static_cast<int>(device.size()));
    dc->SelectObject(old);
}

void CConnector::Invalidate()
{
    if (m_pProject) {
        CObArray attached;
        m_pProject->GetAttachedAnnotations(this, attached);
        for (INT_PTR i = 0; i < attached.GetSize(); ++i)
            if (auto* a = dynamic_cast<CProjectDispObj*>(attached[i]))
                a->Invalidate();
    }
    for (CAnnotationConnector* label : m_pReferenceAnnotation)
        if (label)
            label->Invalidate();
    for (INT_PTR i = 0; i < m_AnnotationArray.GetSize(); ++i)
        if (m_AnnotationArray[i])
            m_AnnotationArray[i]->Invalidate();
    CEquipment::Invalidate();
}

BOOL CConnector::IsNearLastPoint(const CPointD& point)
{
    if (m_PointArray.IsEmpty())
        return FALSE;
    const CPointD last = GetPointAt(-1);
    const double h = GetHalfExtent() + GetStubLength();
    return point.x + 0.01 >= last.x - h && point.x <= last.x + h && point.y + 0.01 >= last.y - h &&
           point.y <= last.y + h;
}

// --- texts and labels ------------------------------------------------------------------------------

CString GetFlowDirectionText(BYTE code, const CConnector& connector)
{
    switch (code) {
    case FlowDirection_Automatic: return "Automatic";
    case FlowDirection_Dual: return "Dual";
    case FlowDirection_None: return "None";
    case FlowDirection_Forward:
    case FlowDirection_Backward: {
        if (connector.GetPointCount() == 0)
            return CString();
        CPointD from = connector.GetPointAt(0), to = connector.GetPointAt(-1);
        if (code == FlowDirection_Backward)
            std::swap(from, to);
        // y grows downwards on the drawing; ties go to the horizontal words.
        if (std::fabs(from.x - to.x) >= std::fabs(from.y - to.y))
            return to.x >= from.x ? "Flow Left to Right" : "Flow Right to Left";
        return to.y >= from.y ? "Flow Top to Bottom" : "Flow Bottom to Top";
    }
    default: return CString();
    }
}

void CConnector::UpdateReferenceLabels()
{
    CComponent* ends[2] = {AsComponent(m_pStartObject), AsComponent(m_pEndObject)};
    const int connections[2] = {m_nStartConnection, m_nEndConnection};
    if (!m_bShowAsReference || !ends[0] || !ends[1] || connections[0] < 0 || connections[1] < 0) {
        DeleteReferenceLabels();
        return;
    }
    for (int end = 0; end < 2; ++end) {
        CComponent* near = ends[end];
        const int connection = connections[end];
        if (!near->GetConnectPoint(connection))
            continue;
        CPointD position = near->GetConnectPointLocation(connection);
        BYTE placement = 0;
        WORD code = end == 0 ? ConnectorField_ReferenceStartSide : ConnectorField_ReferenceEndSide;
        const WORD upDown = end == 0 ? ConnectorField_ReferenceStartUpDown : ConnectorField_ReferenceEndUpDown;
        switch (near->GetConnectPointDirection(connection)) {
        case 1: position.x -= 0.005; placement = Align_Right; break;
        case 2: position.x += 0.005; placement = Align_Left; break;
        case 3: position.y -= 0.005; placement = Align_Bottom; code = upDown; break;
        case 4: position.y += 0.005; placement = Align_Top; code = upDown; break;
        default: break;
        }
        m_ReferenceComponentArray[end].RemoveAll();
        m_ReferenceConnectionArray[end].RemoveAll();
        if (m_pProject)
            m_pProject->TraceConnectedEquipment(near, connection, m_ReferenceComponentArray[end],
                                                m_ReferenceConnectionArray[end]);
        if (m_ReferenceComponentArray[end].IsEmpty() ||
            m_ReferenceComponentArray[end].GetSize() != m_ReferenceConnectionArray[end].GetSize()) {
            delete m_pReferenceAnnotation[end];
            m_pReferenceAnnotation[end] = nullptr;
            continue;
        }
        CMyArray<WORD> fields;
        fields.Add(code);
        CAnnotationConnector*& label = m_pReferenceAnnotation[end];
        if (!label) {
            label = new CAnnotationConnector(m_pProject, position, placement, nullptr, this, fields);
        } else if (label->GetAlignment() != placement || label->m_Fields.GetSize() != 1 ||
                   label->m_Fields[0] != code) {
            const CAnnotationConnector fresh(m_pProject, position, placement, nullptr, this, fields);
            *label = fresh;
        }
    }
}

BOOL CConnector::SupportsAnnotationField(WORD code)
{
    if (code >= ConnectorField_ReferenceStartSide && code <= ConnectorField_ReferenceEndUpDown)
        return m_bShowAsReference ? TRUE : FALSE;
    return CEquipment::SupportsAnnotationField(code);
}

BOOL CConnector::GetAnnotationFieldLine(WORD code, CString& text)
{
    if (code < ConnectorField_ReferenceStartSide || code > ConnectorField_ReferenceEndUpDown)
        return WriteKindAnnotationField(code, text) || CEquipment::GetAnnotationFieldLine(code, text);
    const int end = (code == ConnectorField_ReferenceStartSide || code == ConnectorField_ReferenceStartUpDown) ? 0 : 1;
    CString connectionsText, identifications;
    const CObArray& components = m_ReferenceComponentArray[end];
    for (INT_PTR i = 0; i < components.GetSize(); ++i) {
        auto* component = dynamic_cast<CComponent*>(components[i]);
        if (!component)
            continue;
        CString name;
        const int connection = i < m_ReferenceConnectionArray[end].GetSize() ? m_ReferenceConnectionArray[end][i] : -1;
        component->QueryValue(&name, 0x00130000, -1, connection);
        if (!name.IsEmpty())
            connectionsText += (connectionsText.IsEmpty() ? "" : ", ") + name;
        const CString id = component->GetIdentification(-1);
        identifications += (i == 0 ? "" : ", ") + id;
    }
    if (connectionsText.IsEmpty()) {
        text = identifications;
        return TRUE;
    }
    const BOOL withId = m_pProject ? m_pProject->GetConnectorDisplaySettings().m_bIDInReference : TRUE;
    if (!withId)
        text = connectionsText;
    else if (code == ConnectorField_ReferenceStartSide || code == ConnectorField_ReferenceEndSide)
        text.Format("%s %s", static_cast<const char*>(connectionsText), static_cast<const char*>(identifications));
    else
        text = connectionsText + "\n" + identifications;
    return TRUE;
}

void CConnector::RebuildAnnotationTexts()
{
    for (CAnnotationConnector* label : m_pReferenceAnnotation)
        if (label)
            label->RebuildText();
    for (INT_PTR i = 0; i < m_AnnotationArray.GetSize(); ++i)
        if (m_AnnotationArray[i])
            m_AnnotationArray[i]->RebuildText();
}

void CConnector::RecalcAnnotationExtents()
{
    for (CAnnotationConnector* label : m_pReferenceAnnotation)
        if (label)
            label->RecalcExtent();
    for (INT_PTR i = 0; i < m_AnnotationArray.GetSize(); ++i)
        if (m_AnnotationArray[i])
            m_AnnotationArray[i]->RecalcExtent();
}

void CConnector::UpdateAttachedAnnotations()
{
    if (!m_pProject)
        return;
    CObArray attached;
    m_pProject->GetAttachedAnnotations(this, attached);
    for (INT_PTR i = 0; i < attached.GetSize(); ++i)
        if (auto* a = dynamic_cast<CAnnotation*>(attached[i]))
            a->UpdateAnchor();
}

void CConnector::SetProject(CProjectServices* project)
{
    CEquipment::SetProject(project);
    for (CAnnotationConnector* label : m_pReferenceAnnotation)
        if (label)
            label->SetProject(project);
    for (INT_PTR i = 0; i < m_AnnotationArray.GetSize(); ++i)
        if (m_AnnotationArray[i])
            m_AnnotationArray[i]->SetProject(project);
}

// --- editing ---------------------------------------------------------------------------------

namespace {

// A step of length m in a connect point's direction.
CSizeD StepInDirection(BYTE direction, double m)
{
    switch (direction) {
    case 1: return CSizeD(-m, 0);
    case 2: return CSizeD(m, 0);
    case 3: return CSizeD(0, -m);
    case 4: return CSizeD(0, m);
    default: return CSizeD(0, 0);
    }
}

double AngleGap(double a, double b)
{
    double d = std::fabs(a - b);
    while (d > 2.0 * kPi)
        d -= 2.0 * kPi;
    return std::min(d, 2.0 * kPi - d);
}

}  // namespace

BOOL CConnector::DragStartObject()
{
    if (!IsFreeShape(m_pStartObject) || m_PointArray.IsEmpty())
        return FALSE;
    const CSizeD diff = m_PointArray[0] - ConnectPointPosition(m_pStartObject, m_nStartConnection);
    if (diff.cx == 0.0 && diff.cy == 0.0)
        return FALSE;
    m_pStartObject->Invalidate();
    m_pStartObject->PushUndoModify();
    m_pStartObject->Offset(diff);
    m_pStartObject->Invalidate();
    return TRUE;
}

BOOL CConnector::DragEndObject()
{
    if (!IsFreeShape(m_pEndObject) || m_PointArray.IsEmpty())
        return FALSE;
    const CSizeD diff = GetPointAt(-1) - ConnectPointPosition(m_pEndObject, m_nEndConnection);
    if (diff.cx == 0.0 && diff.cy == 0.0)
        return FALSE;
    m_pEndObject->Invalidate();
    m_pEndObject->PushUndoModify();
    m_pEndObject->Offset(diff);
    m_pEndObject->Invalidate();
    return TRUE;
}

int CConnector::TidyPath(CProjectDispObj* moved)
{
    const double m = GetMinSegmentLength();
    CPointDArray& p = m_PointArray;
    CComponentServices* services = GetComponentServices(m_pProject);
    // Moves an end's component so that its connect point lies on point at.
    auto moveEndObject = [&](CProjectDispObj* obj, int connection, const CPointD& at) {
        const CSizeD diff = at - ConnectPointPosition(obj, connection);
        obj->Invalidate();
        obj->Offset(diff);
        obj->Invalidate();
        if (services)
            if (CComponent* c = AsComponent(obj))
                services->UpdateConnectorRoutes(c);
    };
    if (m_bAllowAnyAngle) {
        for (int i = 1; i + 1 < GetPointCount();) {
            if (AngleGap(p[i - 1].AngleTo(p[i]), p[i].AngleTo(p[i + 1])) < 0.05)
                p.RemoveAt(i);
            else
                ++i;
        }
        for (int i = 1; i < GetPointCount() - 2; ++i) {
            if (IsSegmentVertical(i) && !IsRiserSegment(i - 1) && IsRiserSegment(i + 1))
                continue;
            const double length = p[i].DistanceTo(p[i + 1]);
            if (length <= m && (length == 0.0 || (!IsRiserSegment(i - 2) && !IsRiserSegment(i + 1))))
                p.RemoveAt(i);
        }
    } else if (GetPointCount() >= 2) {
        // The line leaves each component in its connect point's direction.
        const BYTE ds = ConnectPointDirection(m_pStartObject, m_nStartConnection);
        const bool firstVertical = p[0].x == p[1].x;
        if (m_pStartObject && (((ds == 1 || ds == 2) && firstVertical) || ((ds == 3 || ds == 4) && !firstVertical))) {
            const CPointD copy = p[0];
            p.InsertAt(0, copy);
            p[1] += StepInDirection(ds, m);
            p[2] += StepInDirection(ds, m);
        }
        const int n = GetPointCount();
        const BYTE de = ConnectPointDirection(m_pEndObject, m_nEndConnection);
        const bool lastVertical = p[n - 2].x == p[n - 1].x;
        if (m_pEndObject && (((de == 1 || de == 2) && lastVertical) || ((de == 3 || de == 4) && !lastVertical))) {
            const CPointD copy = p[n - 1];
            p.Add(copy);
            p[n - 1] += StepInDirection(de, m);
            p[n - 2] += StepInDirection(de, m);
        }
        // Right angles again, alternating from the first segment.
        bool vertical = p[0].x == p[1].x;
        for (int i = 1; i < GetPointCount(); ++i, vertical = !vertical) {
            if (vertical)
                p[i].x = p[i - 1].x;
            else
                p[i].y = p[i - 1].y;
        }
        // Short jogs go: two parallel runs a jog apart become one.
        auto startMovable = [&] { return IsFreeShape(m_pStartObject) || (moved && moved == m_pStartObject); };
        auto endMovable = [&] { return IsFreeShape(m_pEndObject) || (moved && moved == m_pEndObject); };
        for (int i = 1; i < GetPointCount() - 2;) {
            const bool before = p[i - 1].x == p[i].x;  // the segment before the jog is vertical
            const double jog = before ? std::fabs(p[i + 1].x - p[i].x) : std::fabs(p[i + 1].y - p[i].y);
            const bool keep = before ? (IsRiserSegment(i - 1) || IsRiserSegment(i + 1))
                                     : (jog != 0.0 && (IsRiserSegment(i - 2) || IsRiserSegment(i + 1)));
            if (keep || jog > m) {
                ++i;
                continue;
            }
            const int last = GetPointCount() - 1;
            const bool afterFirst = i == 1;
            const bool beforeLast = i + 2 == last;
            auto line = [&](CPointD& target, const CPointD& source) {
                if (before)
                    target.x = source.x;
                else
                    target.y = source.y;
            };
            if (afterFirst && beforeLast && jog != 0.0) {
                // Only three segments: move a component rather than bend,
                // or keep the jog between two fixed components.
                if (startMovable()) {
                    p.RemoveAt(i, 2);
                    line(p[0], p[1]);
                    moveEndObject(m_pStartObject, m_nStartConnection, p[0]);
                } else if (endMovable()) {
                    p.RemoveAt(i, 2);
                    line(p[i], p[i - 1]);
                    moveEndObject(m_pEndObject, m_nEndConnection, GetPointAt(-1));
                } else if (m_pEndObject) {
                    ++i;
                } else {
                    p.RemoveAt(i, 2);
                    line(p[i], p[i - 1]);
                }
                continue;
            }
            p.RemoveAt(i, 2);
            if (afterFirst && jog != 0.0 && startMovable()) {
                line(p[0], p[1]);
                moveEndObject(m_pStartObject, m_nStartConnection, p[0]);
            } else if (beforeLast && jog != 0.0 && m_pEndObject) {
                if (endMovable()) {
                    line(p[i], p[i - 1]);
                    moveEndObject(m_pEndObject, m_nEndConnection, GetPointAt(-1));
                } else {
                    // The line lines up with the fixed end.
                    line(p[i - 1], p[i]);
                }
            } else {
                line(p[i], p[i - 1]);
            }
        }
    }
    if (CComponent* c = AsComponent(m_pStartObject))
        c->UpdateFromConnectors();
    if (CComponent* c = AsComponent(m_pEndObject))
        c->UpdateFromConnectors();
    const int n = GetPointCount();
    if (!m_pEndObject && n > 2 && p[n - 2].DistanceTo(p[n - 1]) <= m)
        p.RemoveAt(n - 1);
    UpdateAttachedAnnotations();
    return GetPointCount();
}

void CConnector::ExtendTo(const CPointD& point)
{
    CPointD p = point;
    const int n = GetPointCount();
    if (n >= 2) {
        const CPointD before = m_PointArray[n - 2];
        if (p == before)
            return;
        const double m = GetMinSegmentLength();
        if (!(std::fabs(p.x - before.x) <= m && std::fabs(p.y - before.y) <= m))
            m_PointArray.Add(p);
        if (IsRiserSegment(n - 2))
            p.y = before.y;
    } else {
        m_PointArray.Add(p);
    }
    PlaceEnd(p);
    UpdateAttachedAnnotations();
    SetModified();
}

void CConnector::DropEndPoint(const CProjectDispObj* obj, int connection)
{
    if (m_PointArray.IsEmpty())
        return;
    if (IsStartAttachedTo(obj, connection))
        m_PointArray.RemoveAt(0);
    else
        m_PointArray.RemoveAt(m_PointArray.GetSize() - 1);
    UpdateAttachedAnnotations();
    SetModified();
}

void CConnector::ExtendToConnectPoint(CProjectDispObj* obj, int connection)
{
    const CPointD p = ConnectPointPosition(obj, connection);
    if (IsStartAttachedTo(obj, connection))
        m_PointArray.InsertAt(0, p);
    else if (IsEndAttachedTo(obj, connection))
        m_PointArray.Add(p);
    UpdateAttachedAnnotations();
    SetModified();
}

void CConnector::CutAfter(int index, int side)
{
    if (index < 0 || index >= GetPointCount())
        return;
    m_PointArray.SetSize(index + 1);
    Invalidate();
    if (index >= 1) {
        CPointD p = m_PointArray[index];
        const bool vertical = IsSegmentVertical(index);
        bool stub = true;
        if (vertical && side == 1)
            p.x += 0.01;
        else if (vertical && side == 2)
            p.x -= 0.01;
        else if (!vertical && side == 3)
            p.y += 0.01;
        else if (!vertical && side == 4)
            p.y -= 0.01;
        else
            stub = false;
        if (stub)
            ExtendTo(p);
    }
    UpdateAttachedAnnotations();
}

void CConnector::CutBefore(int index, int side)
{
    if (index < 1 || index >= GetPointCount())
        return;
    m_PointArray.RemoveAt(0, index - 1);
    Invalidate();
    if (GetPointCount() >= 2) {
        CPointD p = m_PointArray[0];
        const bool vertical = IsSegmentVertical(1);
        bool stub = true;
        if (vertical && side == 1)
            p.x += 0.01;
        else if (vertical && side == 2)
            p.x -= 0.01;
        else if (!vertical && side == 3)
            p.y += 0.01;
        else if (!vertical && side == 4)
            p.y -= 0.01;
        else
            stub = false;
        if (stub)
            m_PointArray.InsertAt(0, p);
    }
    UpdateAttachedAnnotations();
}

void CConnector::JoinWith(CConnector* other, CProjectDispObj* shared)
{
    if (!other || other == this || GetPointCount() < 2 || other->GetPointCount() < 2)
        return;
    AddJoinedValues(*other);
    Invalidate();
    const bool mineAtStart = m_pStartObject == shared;
    const bool theirsAtStart = other->m_pStartObject == shared;
    // Work with this line ending at shared and the other starting there.
    std::vector<CPointD> a(m_PointArray.begin(), m_PointArray.end());
    std::vector<CPointD> b(other->m_PointArray.begin(), other->m_PointArray.end());
    if (mineAtStart)
        std::reverse(a.begin(), a.end());
    if (!theirsAtStart)
        std::reverse(b.begin(), b.end());
    CProjectDispObj* farObject = theirsAtStart ? other->m_pEndObject : other->m_pStartObject;
    const int farConnection = theirsAtStart ? other->m_nEndConnection : other->m_nStartConnection;

    const CPointD a1 = a[a.size() - 2];
    CPointD& a0 = a.back();
    CPointD& b0 = b.front();
    const CPointD b1 = b[1];
    const bool aVertical = a1.x == a0.x;
    const bool bVertical = b0.x == b1.x;
    size_t skip = 0;
    if (aVertical == bVertical) {
        if (aVertical ? a0.x == b0.x : a0.y == b0.y) {
            a.pop_back();  // one straight run
            skip = 1;
        } else if (aVertical) {
            b0.y = a0.y;   // a straight jog joins the two runs
        } else {
            b0.x = a0.x;
        }
    } else {
        if (aVertical)
            a0.y = b1.y;
        else
            a0.x = b1.x;
        skip = 1;
    }
    a.insert(a.end(), b.begin() + static_cast<std::ptrdiff_t>(skip), b.end());
    if (mineAtStart) {
        std::reverse(a.begin(), a.end());
        m_pStartObject = farObject;
        m_nStartConnection = farConnection;
    } else {
        m_pEndObject = farObject;
        m_nEndConnection = farConnection;
    }
    m_PointArray.RemoveAll();
    for (const CPointD& p : a)
        m_PointArray.Add(p);
    if (!m_pStartObject)
        Reverse();
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
        if (m_ScenarioDataArray[i].m_nFlowDirection == FlowDirection_Automatic)
            m_ScenarioDataArray[i].m_nFlowDirection = other->GetFlowDirection(static_cast<int>(i));
    TidyPath(nullptr);
    Invalidate();
    ResetDictatedFlowDirections();
    other->m_pStartObject = other->m_pEndObject = nullptr;
    other->m_nStartConnection = other->m_nEndConnection = -1;
    if (CComponentServices* services = GetComponentServices(m_pProject))
        services->RemoveObject(other);
}

void CConnector::RotateFlip(BYTE mode, const CRectD& bounds)
{
    PushUndoModify();
    Invalidate();
    for (INT_PTR i = 0; i < m_PointArray.GetSize(); ++i)
        ApplyOrientationOpToPoint(mode, bounds, m_PointArray[i]);
    if (m_pProject) {
        CObArray attached;
        m_pProject->GetAttachedAnnotations(this, attached);
        for (INT_PTR i = 0; i < attached.GetSize(); ++i)
            if (auto* a = dynamic_cast<CAnnotation*>(attached[i]))
                a->Transform(mode, bounds);
    }
    Invalidate();
}

void CConnector::ScaleXY(double sx, double sy)
{
    for (INT_PTR i = 0; i < m_PointArray.GetSize(); ++i) {
        m_PointArray[i].x *= sx;
        m_PointArray[i].y *= sy;
    }
    for (CAnnotationConnector* label : m_pReferenceAnnotation)
        if (label)
            label->Scale(sx, sy);
    for (INT_PTR i = 0; i < m_AnnotationArray.GetSize(); ++i)
        if (m_AnnotationArray[i])
            m_AnnotationArray[i]->Scale(sx, sy);
}

// --- handles ------------------------------------------------------------------------------------

namespace {

// The points that touch a riser segment, in point order.
std::vector<int> RiserPoints(const CConnector& c)
{
    std::vector<int> points;
    for (int i = 0; i < c.GetPointCount(); ++i)
        if (c.IsRiserSegment(i) || c.IsRiserSegment(i - 1))
            points.push_back(i);
    return points;
}

}  // namespace

int CConnector::GetHandleCount()
{
    const int n = GetPointCount();
    const int own = m_bAllowAnyAngle ? n : std::max(0, n - 1);
    return own + static_cast<int>(RiserPoints(*this).size());
}

CPointD CConnector::GetHandle(int handle)
{
    const int n = GetPointCount();
    const int own = m_bAllowAnyAngle ? n : std::max(0, n - 1);
    if (handle >= 1 && handle <= own)
        return m_bAllowAnyAngle ? m_PointArray[handle - 1] : GetSegmentMidpoint(handle - 1);
    const std::vector<int> risers = RiserPoints(*this);
    const int k = handle - own - 1;
    if (k >= 0 && k < static_cast<int>(risers.size()))
        return m_PointArray[risers[static_cast<size_t>(k)]];
    return CPointD(0, 0);
}

COLORREF CConnector::GetHandleColor(int handle)
{
    const int n = GetPointCount();
    const int own = m_bAllowAnyAngle ? n : std::max(0, n - 1);
    return handle > own ? RGB(255, 255, 0) : RGB(0, 255, 0);
}

HCURSOR CConnector::GetHandleCursor(int handle)
{
    const int n = GetPointCount();
    const int own = m_bAllowAnyAngle ? n : std::max(0, n - 1);
    if (handle > own)
        return GetStandardCursor(StandardCursor::SizeNS);
    if (m_bAllowAnyAngle)
        return GetStandardCursor(StandardCursor::SizeAll);
    return GetStandardCursor(IsSegmentVertical(handle) ? StandardCursor::SizeWE : StandardCursor::SizeNS);
}

BOOL CConnector::IsVertexHandle(int handle) const
{
    return m_bAllowAnyAngle && handle >= 1 && handle <= GetPointCount();
}

CPointD CConnector::GetDragAnchor(int handle) const
{
    const int n = GetPointCount();
    if (!m_bAllowAnyAngle || handle < 1 || handle > n)
        return CPointD(0, 0);
    const int i = handle == n - 1 ? n - 1 : handle - 2;
    return i >= 0 && i < n ? m_PointArray[i] : CPointD(0, 0);
}

int CConnector::MoveHandleTo(int handle, const CPointD& pt)
{
    const int n = GetPointCount();
    if (handle < 1 || handle > GetHandleCount() || n < 2)
        return handle;
    Invalidate();
    CPointDArray& p = m_PointArray;
    const double levelHeight = m_pProject ? m_pProject->GetFloorPlanLevelHeight() : 0.0;
    // Keeps y inside the level band of the present position when the target
    // lies on another level.
    auto keepLevel = [&](const CPointD& present, double y, bool nextBelow) {
        if (!m_pProject || levelHeight <= 0.0 || !IsOnFloorPlan())
            return y;
        const int level = m_pProject->GetFloorPlanLevel(present);
        if (m_pProject->GetFloorPlanLevel(CPointD(present.x, y)) == level)
            return y;
        // The band's top lies within one level height above the present
        // point: halve the interval until it is found to a thousandth.
        double inside = present.y, outside = present.y - levelHeight;
        for (int k = 0; k < 60 && inside - outside > 0.001; ++k) {
            const double mid = (inside + outside) / 2.0;
            if (m_pProject->GetFloorPlanLevel(CPointD(present.x, mid)) == level)
                inside = mid;
            else
                outside = mid;
        }
        return nextBelow ? inside : inside + levelHeight - 0.1;
    };
    bool inserted = false;
    int result = handle;
    if (m_bAllowAnyAngle) {
        if (handle > n)
            return handle;
        int i = handle - 1;
        if (i == 0) {
            const CPointD copy = p[0];
            p.InsertAt(0, copy);
            i = 1;
            result = 2;
            inserted = true;
        } else if (i == n - 1) {
            const CPointD copy = p[i];
            p.Add(copy);
            inserted = true;
        }
        CPointD target = pt;
        const bool nextBelow = i + 1 < GetPointCount() && p[i + 1].y > pt.y;
        target.y = keepLevel(p[i], pt.y, nextBelow);
        p[i] = target;
    } else if (handle <= n - 1) {
        int s = handle - 1;  // the segment from point s to s + 1
        const bool riser = IsRiserSegment(s) != 0;
        const CSizeD quarter = (p[s + 1] - p[s]) / 4.0;
        if ((s == 0 && !IsStartMovable()) || IsRiserSegment(s - 1)) {
            const CPointD copy = p[s];
            p.InsertAt(s, copy);
            p.InsertAt(s, copy);
            s += 2;
            result += 2;
            inserted = true;
            if (!riser) {
                p[s - 1] += quarter;
                p[s] += quarter;
            }
        }
        const bool last = s + 1 == GetPointCount() - 1;
        if ((last && !IsEndMovable()) || IsRiserSegment(s + 1)) {
            const CPointD copy = p[s + 1];
            p.InsertAt(s + 2, copy);
            p.InsertAt(s + 2, copy);
            inserted = true;
            if (!riser) {
                p[s + 1] -= quarter;
                p[s + 2] -= quarter;
            }
        }
        if (p[s].x == p[s + 1].x) {
            p[s].x = pt.x;
            p[s + 1].x = pt.x;
        } else {
            const double y = keepLevel(p[s], pt.y, false);
            p[s].y = y;
            p[s + 1].y = y;
        }
        DragEndsAlong(s == 0, s + 1 == GetPointCount() - 1);
    } else {
        // A riser handle: the riser and the runs beside it change level.
        const std::vector<int> risers = RiserPoints(*this);
        const int k = handle - (n - 1) - 1;
        if (k < 0 || k >= static_cast<int>(risers.size()))
            return handle;
        const int i = risers[static_cast<size_t>(k)];
        result = MoveRiserHandle(handle, i, pt.y - p[i].y);
        inserted = GetPointCount() != n;
    }
    if (inserted)
        UpdateAttachedAnnotations();
    Invalidate();
    SetModified();
    return result;
}
