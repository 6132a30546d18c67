// Placement, orientation, bounds, handles, connect point geometry and the
// geometry update of components.
#include "model/component/CComponent.h"

#include "model/annotations/CAnnotationKinds.h"
#include "model/component/CComponentMaster.h"
#include "model/component/CComponentServices.h"
#include "model/component/ComponentTypeNames.h"
#include "model/display/CControlPoint.h"
#include "model/display/CProjectServices.h"
#include "model/draw/CDispObj.h"
#include "model/draw/StandardCursor.h"

#include <algorithm>
#include <cmath>

namespace {

CRectD Normalized(CRectD r)
{
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    return r;
}

CRectD Offset(const CRectD& r, const CPointD& p)
{
    return CRectD(r.left + p.x, r.top + p.y, r.right + p.x, r.bottom + p.y);
}

void Include(CRectD& r, const CPointD& p)
{
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
}

bool IsWiringMedium(BYTE medium)
{
    return medium >= Medium_WiringAnalog && medium <= Medium_WiringPower;
}

// The operation that turns a point facing side s to face side w (1 left,
// 2 right, 3 top, 4 bottom); 0 for none.
const BYTE kTurnToSide[4][4] = {
    {0, 4, 3, 1},
    {4, 0, 1, 3},
    {1, 3, 0, 6},
    {3, 1, 6, 0},
};

} // namespace

CConnectPointHost CComponent::GetPointHost() const
{
    CConnectPointHost host;
    host.position = m_Position;
    host.objectScale = m_scale;
    host.horizontalScale = m_HorizontalScale;
    host.verticalScale = m_VerticalScale;
    host.onFloorPlan = m_FloorPlan != 0;
    host.project = m_pProject;
    return host;
}

template <class F>
auto CComponent::WithTemporaryPlacement(F&& f)
{
    const bool notPlaced = IsNotPlaced();
    if (notPlaced)
        m_Position = CPointD(0.0, 0.0);
    auto result = f();
    if (notPlaced)
        ClearPosition();
    return result;
}

// ---- the geometry update -------------------------------------------------------

void CComponent::RecalcGeometry(BOOL force, BOOL moveConnectorEnds)
{
    if (!m_GeometryDirty && !force)
        return;
    if (m_RebuildDepth > 0)
        return;
    ++m_RebuildDepth;
    CComponentServices* services = GetComponentServices();
    const int scenarios = GetScenarioCount();

    // 1. The connect points: a part copies its owner's, a component of its
    // own builds its added points.
    if (m_pOwner) {
        if (m_KindPoints.GetSize() != m_pOwner->m_KindPoints.GetSize())
            m_KindPoints.Resize(static_cast<int>(m_pOwner->m_KindPoints.GetSize()), scenarios);
        for (INT_PTR i = 0; i < m_KindPoints.GetSize(); ++i)
            m_KindPoints[i].CopyFromPrototype(m_pOwner->m_KindPoints[i]);
        if (m_AddedPoints.GetSize() != m_pOwner->m_AddedPoints.GetSize())
            m_AddedPoints.Resize(static_cast<int>(m_pOwner->m_AddedPoints.GetSize()), scenarios);
        for (INT_PTR i = 0; i < m_AddedPoints.GetSize(); ++i)
            m_AddedPoints[i].CopyFromPrototype(m_pOwner->m_AddedPoints[i]);
    } else {
        BuildAddedPoints();
    }

    m_GeometryDirty = FALSE;
    Invalidate();
    ClearDerivedData();

    // 2. The master of the shape id, with the fallbacks.
    const WORD shapeId = GetShapeId(*this);
    const CComponentMaster* master = nullptr;
    CComponentMaster* built = nullptr;
    bool freeSymbol = false;
    if (shapeId == SHAPE_FREE) {
        freeSymbol = true;
        const int n = GetConnectionCount();
        for (int i = 0; i < n; ++i)
            if (CConnectPoint* p = GetConnectPoint(i))
                p->GetDisplayData().m_length = 0.0;
        m_SymbolBounds = CRectD(-0.0005, -0.0005, 0.0005, 0.0005);
    } else if (shapeId == SHAPE_BUILT_AT_RUN_TIME) {
        built = GetTopOwner()->CreatePartMaster(*this);
        master = built;
    } else if (shapeId < SHAPE_COUNT) {
        master = FindComponentMaster(shapeId);
    }
    if (!freeSymbol && !master && m_TopView && !m_FloorPlan) {
        // The side view stands in for a missing top view.
        m_TopView = 0;
        const WORD side = GetShapeId(*this);
        m_TopView = 1;
        if (side < SHAPE_COUNT)
            master = FindComponentMaster(side);
    }
    if (!freeSymbol && !master)
        master = FindComponentMaster(m_FloorPlan ? 1184 : 0);

    if (master) {
        const double zoomX = services ? services->ApplyZoom(1.0, m_FloorPlan) : 1.0;
        const double sx = m_HorizontalScale * zoomX;
        const double sy = m_VerticalScale * zoomX;
        const CRectD frame;
        const BYTE code = m_Orientation <= 7 ? m_Orientation : 0;

        // 3. Symbol bounds.
        CRectD b = master->m_Bounds;
        ApplyOrientationOpToRect(code, frame, b, TRUE);
        b = Normalized(CRectD(b.left * sx, b.top * sy, b.right * sx, b.bottom * sy));
        if (b.Width() <= 0.0) {
            b.left -= 0.001;
            b.right += 0.001;
        }
        if (b.Height() <= 0.0) {
            b.top -= 0.001;
            b.bottom += 0.001;
        }
        m_SymbolBounds = b;

        // 4. Display objects.
        for (INT_PTR i = 0; i < master->m_DispObjArray.GetSize(); ++i) {
            CDispObj* obj = master->m_DispObjArray[i]->Clone();
            if (!obj)
                continue;
            obj->RotateFlip(code, frame);
            obj->Scale(sx, sy);
            m_DispObjArray.Add(obj);
        }

        const auto placePoint = [&](int index, CConnectPoint& point, const CConnectPointDisplayData& data) {
            point.SetDisplayData(data);
            point.Transform(code, frame);
            point.Scale(sx, sy);
            if (services)
                point.GetDisplayData().m_length = services->ApplyZoom(point.GetDisplayData().m_length, m_FloorPlan);
            if (moveConnectorEnds && !m_LegacyPosition && services)
                services->MoveConnectorEnds(this, index, m_Position + CSizeD(point.GetDisplayData().m_offset.x,
                                                                             point.GetDisplayData().m_offset.y));
        };

        // 5. Listed points from the master's connect point records, sorted by
        // their signed index so that added points come first.
        const bool networkSymbol = master->m_ShapeId == 2072 || master->m_ShapeId == 4014;
        for (INT_PTR r = 0; r < master->m_ConnectPointMasterArray.GetSize(); ++r) {
            const CConnectPointMaster& record = *master->m_ConnectPointMasterArray[r];
            int k = record.m_index;
            if (networkSymbol && m_pOwner)
                k |= ADDED_POINT_FLAG;
            CConnectPoint* point = GetConnectPoint(k);
            if (!point)
                continue;
            INT_PTR at = 0;
            while (at < m_ListedPoints.GetSize() && m_ListedPoints[at] <= k)
                ++at;
            if (at == m_ListedPoints.GetSize()) {
                if (IsWiringMedium(point->GetMedium()) && !m_ShowControlPoints && !IsViewportPartType())
                    continue;
                m_ListedPoints.Add(k);
            } else {
                m_ListedPoints.InsertAt(at, k);
            }
            placePoint(k, *point, record.m_displayData);
        }

        // 6. Control points lined up along the controls region.
        const CControlsConnectPointsMaster* controls = master->m_pControlsConnectPoints;
        if (m_ShowControlPoints && !m_NetworkedControls && controls) {
            CMyArray<int> shown;
            CollectShownControlPoints(shown);
            const int n = static_cast<int>(shown.GetSize());
            if (n >= 1) {
                const CRectD m = Normalized(controls->m_region);
                const CPointD c = m.CenterPoint();
                if (!m.IsEmpty()) {
                    auto* region = new CDispObjRect(m);
                    region->m_LineColorCode = 1;
                    region->m_LineColor = 0x000000;
                    region->m_FillColorCode = 0;
                    region->m_FillColor = 0x00FFFF;
                    region->m_LineWidth = m_FloorPlan && services ? services->ApplyZoom(0.01, TRUE) : 0.01;
                    region->RotateFlip(code, frame);
                    region->Scale(sx, sy);
                    m_DispObjArray.Add(region);
                }
                CSizeD step = n == 1 ? CSizeD() : CSizeD(m.Width() / (n - 1), m.Height() / (n - 1));
                CPointD at;
                switch (controls->m_displayData.m_direction) {
                case Direction_Left:
                case Direction_Right:
                    step = CSizeD(0.0, std::min(step.cy, 0.15));
                    at = CPointD(controls->m_displayData.m_direction == Direction_Left ? m.left : m.right,
                                 c.y - (n - 1) * 0.5 * step.cy);
                    break;
                default:
                    step = CSizeD(step.cx, 0.0);
                    at = CPointD(c.x - (n - 1) * 0.5 * step.cx,
                                 controls->m_displayData.m_direction == Direction_Down ? m.bottom : m.top);
                    break;
                }
                for (int i = 0; i < n; ++i) {
                    CConnectPoint* point = GetConnectPoint(shown[i]);
                    if (!point)
                        continue;
                    m_ListedPoints.Add(shown[i]);
                    CConnectPointDisplayData data = controls->m_displayData;
                    data.m_offset = at;
                    placePoint(shown[i], *point, data);
                    at += step;
                }
            }
        }

        // 7. Callouts, for a component the project holds.
        if (services && services->ContainsComponent(this)) {
            for (INT_PTR i = 0; i < master->m_AnnotationPointArray.GetSize(); ++i) {
                CAnnotationComponent* a = CreateComponentAnnotation(m_pProject, *master->m_AnnotationPointArray[i],
                                                                    this, code, sx, sy);
                if (a)
                    m_AnnotationArray.Add(a);
            }
        }
    }

    Invalidate();
    if (!services || !services->ContainsComponent(this))
        m_GeometryDirty = TRUE;
    delete built;

    // Files of version 3 or less stored the top-left corner of the drawing with
    // its stubs: that corner becomes the reference point.
    if (m_LegacyPosition) {
        const CRectD b = GetBoundsWithConnections();
        m_Position += CSizeD(m_Position.x - b.left, m_Position.y - b.top);
        m_LegacyPosition = 0;
    }
    --m_RebuildDepth;
}

// ---- position and scale ----------------------------------------------------------

void CComponent::MoveTo(const CPointD& p)
{
    Invalidate();
    SetPositionRaw(p);
    ArrangeContents();
    if (CComponentServices* services = GetComponentServices())
        services->UpdateConnectorRoutes(this);
    Invalidate();
}

void CComponent::MoveBy(const CSizeD& delta)
{
    // A component reached again through a mounting cycle has moved already.
    if (m_InAttachedWalk)
        return;
    CProjectDispObj::MoveBy(delta);
    // What is mounted on the component moves with it.
    const CComponentServices* services = GetComponentServices();
    if (services) {
        m_InAttachedWalk = 1;
        CObArray attached;
        services->GetAttachedObjects(attached, this);
        for (INT_PTR i = 0; i < attached.GetSize(); ++i)
            if (attached[i] != this)
                static_cast<CProjectDispObj*>(attached[i])->MoveBy(delta);
        m_InAttachedWalk = 0;
    }
    ArrangeContents();
}

void CComponent::Offset(const CSizeD& delta)
{
    if (IsNotPlaced())
        m_Position = CPointD(delta.cx, delta.cy);
    else
        m_Position += delta;
}

void CComponent::ScaleAbout(const CPointD& centre, const double& factor)
{
    m_Position = Lerp(m_Position, centre, factor);
}

void CComponent::ScalePosition(double fx, double fy)
{
    m_Position = CPointD(m_Position.x * fx, m_Position.y * fy);
    m_GeometryDirty = TRUE;
}

void CComponent::SetScale(double h, double v)
{
    Invalidate();
    SetScaleRaw(h, v);
    m_GeometryDirty = TRUE;
    ArrangeContents();
    if (CComponentServices* services = GetComponentServices())
        services->UpdateConnectorRoutes(this);
    Invalidate();
}

void CComponent::SetOrientationAndUpdate(BYTE code)
{
    Invalidate();
    m_Orientation = code;
    m_GeometryDirty = TRUE;
    ArrangeContents();
    if (CComponentServices* services = GetComponentServices())
        services->UpdateConnectorRoutes(this);
    Invalidate();
}

void CComponent::MoveConnectPointTo(int index, const CPointD& p, BOOL byStubStart)
{
    Invalidate();
    RecalcGeometry(FALSE, TRUE);
    if (const CConnectPoint* point = GetConnectPoint(index)) {
        const CPointD offset = byStubStart ? point->GetDisplayData().m_offset : point->GetConnectionLocation(GetPointHost());
        m_Position = CPointD(p.x - offset.x, p.y - offset.y);
    }
    ArrangeContents();
    if (CComponentServices* services = GetComponentServices())
        services->UpdateConnectorRoutes(this);
    Invalidate();
}

void CComponent::MoveAnchorTo(const CPointD& p, BYTE anchor, BOOL withAnnotations)
{
    Invalidate();
    SetPositionRaw(p);
    const CRectD r = withAnnotations ? GetDrawBounds(FALSE) : GetBounds();
    const CPointD a = GetRectAnchorPoint(r, anchor);
    SetPositionRaw(CPointD(p.x + (p.x - a.x), p.y + (p.y - a.y)));
    ArrangeContents();
    if (CComponentServices* services = GetComponentServices())
        services->UpdateConnectorRoutes(this);
    Invalidate();
}

// ---- bounds -------------------------------------------------------------------------------

CRectD CComponent::GetBounds()
{
    RecalcGeometry(FALSE, TRUE);
    if (IsNotPlaced())
        return CRectD();
    return ::Offset(m_SymbolBounds, m_Position);
}

CRectD CComponent::GetBoundsWithConnections()
{
    CRectD b = GetBounds();
    if (b.Width() == 0.0 || b.Height() == 0.0)
        return b;
    for (INT_PTR i = 0; i < m_ListedPoints.GetSize(); ++i) {
        Include(b, GetConnectPointStubStart(m_ListedPoints[i]));
        Include(b, GetConnectPointLocation(m_ListedPoints[i]));
    }
    return b;
}

CRectD CComponent::GetDrawBounds(BOOL withoutAnnotations)
{
    CRectD b = Normalized(GetBoundsWithConnections());
    if (b.Width() == 0.0 || b.Height() == 0.0)
        return b;
    double widest = 0.0;
    for (INT_PTR i = 0; i < m_DispObjArray.GetSize(); ++i)
        widest = std::max(widest, m_DispObjArray[i]->m_LineWidth);
    const double grow = widest * 0.5 * m_scale + 0.05 * m_scale;
    b = CRectD(b.left - grow, b.top - grow, b.right + grow, b.bottom + grow);
    if (!withoutAnnotations) {
        for (INT_PTR i = 0; i < m_AnnotationArray.GetSize(); ++i) {
            CAnnotationComponent* a = m_AnnotationArray[i];
            if (!a->HasExtent())
                continue;
            const CRectD r = Normalized(a->GetDrawBounds(TRUE));
            Include(b, r.TopLeft());
            Include(b, r.BottomRight());
        }
    }
    return b;
}

BOOL CComponent::Intersects(const CRectD& rect)
{
    const CRectD a = GetDrawBounds(TRUE);
    const CRectD r = Normalized(rect);
    const double l = std::max(a.left, r.left), t = std::max(a.top, r.top);
    const double rt = std::min(a.right, r.right), bt = std::min(a.bottom, r.bottom);
    return l < rt && t < bt;
}

// ---- handles -------------------------------------------------------------------------------

int CComponent::GetHandleCountFor(const CComponent& drawn)
{
    if (m_pOwner)
        return m_pOwner->GetHandleCountFor(drawn);
    if (drawn.m_PartCode == Part_Moveable)
        return 1;
    return drawn.m_FloorPlan ? 8 : 4;
}

CPointD CComponent::GetHandleFor(const CComponent& drawn, int handle)
{
    if (m_pOwner)
        return m_pOwner->GetHandleFor(drawn, handle);
    const CRectD r = const_cast<CComponent&>(drawn).GetBounds();
    if (drawn.m_FloorPlan) {
        static const BYTE kAnchors[] = {1, 2, 3, 4, 5, 6, 7, 8};
        if (handle >= 1 && handle <= 8)
            return GetRectAnchorPoint(r, kAnchors[handle - 1]);
    } else {
        switch (handle) {
        case 1: return r.TopLeft();
        case 2: return r.TopRight();
        case 3: return r.BottomRight();
        case 4: return r.BottomLeft();
        default: break;
        }
    }
    return r.CenterPoint();
}

HCURSOR CComponent::GetHandleCursorFor(const CComponent& drawn, int handle)
{
    if (m_pOwner)
        return m_pOwner->GetHandleCursorFor(drawn, handle);
    if (drawn.m_PartCode == Part_Moveable)
        return GetStandardCursor(StandardCursor::SizeAll);
    if (drawn.m_FloorPlan) {
        switch (handle) {
        case 1: case 5: return GetStandardCursor(StandardCursor::SizeNWSE);
        case 2: case 6: return GetStandardCursor(StandardCursor::SizeNS);
        case 3: case 7: return GetStandardCursor(StandardCursor::SizeNESW);
        case 4: case 8: return GetStandardCursor(StandardCursor::SizeWE);
        default: return GetStandardCursor(StandardCursor::SizeAll);
        }
    }
    switch (handle) {
    case 1: case 3: return GetStandardCursor(StandardCursor::SizeNWSE);
    case 2: case 4: return GetStandardCursor(StandardCursor::SizeNESW);
    default: return GetStandardCursor(StandardCursor::SizeAll);
    }
}

int CComponent::MoveHandleFor(CComponent& drawn, int handle, const CPointD& pt)
{
    if (m_pOwner)
        return m_pOwner->MoveHandleFor(drawn, handle, pt);
    if (drawn.m_PartCode == Part_Moveable) {
        const CPointD h = GetHandleFor(drawn, 1);
        drawn.MoveBy(CSizeD(pt.x - h.x, pt.y - h.y));
        return handle;
    }
    drawn.Invalidate();
    const CRectD R = drawn.GetBounds();
    const double w = R.Width(), h = R.Height();
    if (!(w > 0.0) || !(h > 0.0))
        return handle;
    const CPointD H = GetHandleFor(drawn, handle);
    const CSizeD d(pt.x - H.x, pt.y - H.y);
    CPointD P = drawn.m_Position;
    const double fx = (P.x - R.left) / w, fy = (P.y - R.top) / h;
    double hs = drawn.m_HorizontalScale, vs = drawn.m_VerticalScale;

    // Which sides the handle moves: left, right, top, bottom.
    bool left = false, right = false, top = false, bottom = false;
    double W = w, Hn = h;
    if (drawn.m_FloorPlan) {
        switch (handle) {
        case 1: left = top = true; break;
        case 2: top = true; break;
        case 3: right = top = true; break;
        case 4: right = true; break;
        case 5: right = bottom = true; break;
        case 6: bottom = true; break;
        case 7: left = bottom = true; break;
        case 8: left = true; break;
        default: return handle;
        }
        if (left) W = w - d.cx;
        if (right) W = w + d.cx;
        if (top) Hn = h - d.cy;
        if (bottom) Hn = h + d.cy;
    } else {
        switch (handle) {
        case 1: left = top = true; break;
        case 2: right = top = true; break;
        case 3: right = bottom = true; break;
        case 4: left = bottom = true; break;
        default: return handle;
        }
        W = left ? w - d.cx : w + d.cx;
        Hn = top ? h - d.cy : h + d.cy;
    }
    double rx = W / w, ry = Hn / h;
    if (!drawn.m_FloorPlan) {
        // One common factor: the ratio that changes less.
        const double k = std::fabs(1.0 - ry) >= std::fabs(1.0 - rx) ? rx : ry;
        if (k == 1.0 || !((rx > 1.0 && ry > 1.0) || (rx < 1.0 && ry < 1.0)))
            return handle;
        rx = ry = k;
    }
    const double dx = (rx - 1.0) * w, dy = (ry - 1.0) * h;
    // The handle must stay strictly beyond the opposite side.
    if ((left && !(H.x - dx < R.right)) || (right && !(H.x + dx > R.left)) || (top && !(H.y - dy < R.bottom))
        || (bottom && !(H.y + dy > R.top)))
        return handle;
    if (left) P.x -= dx * (1.0 - fx);
    if (right) P.x += dx * fx;
    if (top) P.y -= dy * (1.0 - fy);
    if (bottom) P.y += dy * fy;
    if (left || right) hs *= rx;
    if (top || bottom) vs *= ry;
    drawn.SetPositionRaw(P);
    drawn.SetScaleRaw(hs, vs);
    drawn.m_GeometryDirty = TRUE;
    drawn.Invalidate();
    drawn.RecalcAllAttached();
    drawn.SetModified();
    return handle;
}

void CComponent::ResizeKeepingAnchor(const CSizeD& size, BYTE anchor)
{
    const CRectD R = GetBounds();
    const double w = R.Width(), h = R.Height();
    if (size.cx == w && size.cy == h)
        return;
    if (!(w > 0.0) || !(h > 0.0))
        return;
    Invalidate();
    CPointD P = m_Position;
    const double fx = (P.x - R.left) / w, fy = (P.y - R.top) / h;
    const double rx = size.cx / w, ry = size.cy / h;
    const double dx = size.cx - w, dy = size.cy - h;
    const bool leftEdge = anchor == 1 || anchor == 7 || anchor == 8;
    const bool rightEdge = anchor == 3 || anchor == 4 || anchor == 5;
    const bool topEdge = anchor == 1 || anchor == 2 || anchor == 3;
    const bool bottomEdge = anchor == 5 || anchor == 6 || anchor == 7;
    if (leftEdge) P.x += dx * fx;
    if (rightEdge) P.x -= dx * (1.0 - fx);
    if (topEdge) P.y += dy * fy;
    if (bottomEdge) P.y -= dy * (1.0 - fy);
    double hs = m_HorizontalScale, vs = m_VerticalScale;
    if (anchor == 1 || anchor == 3 || anchor == 4 || anchor == 5 || anchor == 7 || anchor == 8)
        hs *= rx;
    if (anchor == 1 || anchor == 2 || anchor == 3 || anchor == 5 || anchor == 6 || anchor == 7)
        vs *= ry;
    SetPositionRaw(P);
    SetScaleRaw(hs, vs);
    m_GeometryDirty = TRUE;
    RecalcGeometry(TRUE, TRUE);
    Invalidate();
}

// ---- orientation ------------------------------------------------------------------------------

void CComponent::ApplyOrientationOp(BYTE op)
{
    m_Orientation = ComposeOrientation(m_Orientation, op);
    m_GeometryDirty = TRUE;
    SetModified();
}

void CComponent::Reorient(BYTE op)
{
    ApplyOrientationOp(op);
    RecalcGeometry(TRUE, TRUE);
}

void CComponent::ReorientInGroup(BYTE op, const CRectD& groupBounds, BOOL aboutGroup)
{
    PushUndoModify();
    Invalidate();
    if (aboutGroup) {
        ApplyOrientationOp(op);
        ApplyOrientationOpToPoint(op, groupBounds, m_Position);
        RecalcGeometry(TRUE, FALSE);
    } else {
        Reorient(op);
        if (CComponentServices* services = GetComponentServices())
            services->UpdateConnectorRoutes(this);
    }
    Invalidate();
}

BYTE CComponent::OrientConnectPoint(int index, BYTE side)
{
    return WithTemporaryPlacement([&]() -> BYTE {
        RecalcGeometry(FALSE, TRUE);
        const BYTE s = GetConnectPointDirection(index);
        if (s < 1 || s > 4 || side < 1 || side > 4)
            return 0;
        const BYTE op = kTurnToSide[s - 1][side - 1];
        if (op != 0 && op != m_Orientation)
            Reorient(op);
        return op;
    });
}

void CComponent::OrientPointPair(int a, int b, BYTE side)
{
    WithTemporaryPlacement([&]() {
        RecalcGeometry(FALSE, TRUE);
        const BYTE sa = GetConnectPointDirection(a), sb = GetConnectPointDirection(b);
        const CPointD pa = GetConnectPointStubStart(a), pb = GetConnectPointStubStart(b);
        BYTE op = 0;
        const auto horizontal = [](BYTE s) { return s == 1 || s == 2; };
        const auto vertical = [](BYTE s) { return s == 3 || s == 4; };
        if (horizontal(sa) && horizontal(sb)) {
            if ((side == 3 && pb.y > pa.y) || (side == 4 && pa.y > pb.y))
                op = 6;
        } else if (vertical(sa) && vertical(sb)) {
            if ((side == 1 && pb.x > pa.x) || (side == 2 && pa.x > pb.x))
                op = 4;
        }
        if (op != 0 && op != m_Orientation)
            Reorient(op);
        return 0;
    });
}

void CComponent::OrientByBounds(BYTE side)
{
    WithTemporaryPlacement([&]() {
        RecalcGeometry(FALSE, TRUE);
        const CRectD& b = m_SymbolBounds;
        BYTE op = 0;
        switch (side) {
        case 1: if (std::fabs(b.right) > std::fabs(b.left)) op = 4; break;
        case 2: if (std::fabs(b.left) > std::fabs(b.right)) op = 4; break;
        case 3: if (std::fabs(b.bottom) > std::fabs(b.top)) op = 6; break;
        case 4: if (std::fabs(b.top) > std::fabs(b.bottom)) op = 6; break;
        default: break;
        }
        if (op != 0 && op != m_Orientation)
            Reorient(op);
        return 0;
    });
}

// ---- connect point geometry ---------------------------------------------------------------------

CPointD CComponent::GetConnectPointStubStart(int index)
{
    RecalcGeometry(FALSE, TRUE);
    const CConnectPoint* p = GetConnectPoint(index);
    if (!p)
        return m_Position;
    const CPointD& o = p->GetDisplayData().m_offset;
    return CPointD(m_Position.x + o.x, m_Position.y + o.y);
}

CPointD CComponent::GetConnectPointLocation(int index)
{
    RecalcGeometry(FALSE, TRUE);
    const CConnectPoint* p = GetConnectPoint(index);
    if (!p)
        return m_Position;
    const CPointD o = p->GetConnectionLocation(GetPointHost());
    return CPointD(m_Position.x + o.x, m_Position.y + o.y);
}

CPointD CComponent::GetConnectPointOffset(int index)
{
    RecalcGeometry(FALSE, TRUE);
    const CConnectPoint* p = GetConnectPoint(index);
    return p ? p->GetDisplayData().m_offset : CPointD();
}

CPointD CComponent::GetConnectionOffset(int index)
{
    RecalcGeometry(FALSE, TRUE);
    const CConnectPoint* p = GetConnectPoint(index);
    return p ? p->GetConnectionLocation(GetPointHost()) : CPointD();
}

CSizeD CComponent::GetConnectionVector(int a, int b)
{
    return GetConnectPointLocation(a) - GetConnectPointLocation(b);
}

CSizeD CComponent::GetConnectPointVector(int a, int b)
{
    return GetConnectPointStubStart(a) - GetConnectPointStubStart(b);
}

BYTE CComponent::GetConnectPointDirection(int index)
{
    RecalcGeometry(FALSE, TRUE);
    const CConnectPoint* p = GetConnectPoint(index);
    return p ? p->GetDisplayData().m_direction : 0;
}

BOOL CComponent::SetConnectPointDirection(int index, BYTE side)
{
    CConnectPoint* p = GetConnectPoint(index);
    if (!p || GetShapeId(*this) != SHAPE_FREE)
        return FALSE;
    p->GetDisplayData().m_direction = side;
    return TRUE;
}

double CComponent::GetConnectPointLength(int index)
{
    RecalcGeometry(FALSE, TRUE);
    const CConnectPoint* p = GetConnectPoint(index);
    return p ? p->GetDisplayData().m_length : 0.0;
}

BOOL CComponent::FindPointInList(int index, int& position)
{
    RecalcGeometry(FALSE, TRUE);
    const INT_PTR i = m_ListedPoints.Find(index);
    position = static_cast<int>(i >= 0 ? i : m_ListedPoints.GetSize());
    return i >= 0;
}

int CComponent::FindUniquePointOfMedium(BYTE medium)
{
    RecalcGeometry(FALSE, TRUE);
    int found = -1;
    const auto consider = [&](int index) {
        const CConnectPoint* p = GetConnectPoint(index);
        if (!p || p->GetMedium() != medium)
            return true;
        if (found != -1)
            return false;
        found = index;
        return true;
    };
    for (INT_PTR i = 0; i < m_ListedPoints.GetSize(); ++i)
        if (!IsAddedPointIndex(m_ListedPoints[i]) && !consider(m_ListedPoints[i]))
            return -1;
    for (INT_PTR k = 0; k < m_AddedPoints.GetSize(); ++k)
        if (!consider(AddedPointIndex(static_cast<int>(k))))
            return -1;
    return found;
}

BOOL CComponent::FindPointPair(BYTE medium, BYTE flowA, BYTE flowB, int& a, int& b)
{
    RecalcGeometry(FALSE, TRUE);
    a = b = -1;
    for (INT_PTR i = 0; i < m_ListedPoints.GetSize(); ++i) {
        const int index = m_ListedPoints[i];
        const CConnectPoint* p = GetConnectPoint(index);
        if (!p || p->GetMedium() != medium)
            continue;
        const BYTE flow = GetCommonFlowDirection(index);
        if (a == -1 && flow == flowA)
            a = index;
        else if (b == -1 && flow == flowB)
            b = index;
    }
    return a != -1 && b != -1;
}

void CComponent::GetUnconnectedListedPoints(CMyArray<int>& out)
{
    RecalcGeometry(FALSE, TRUE);
    out.RemoveAll();
    const CComponentServices* services = GetComponentServices();
    for (INT_PTR i = 0; i < m_ListedPoints.GetSize(); ++i)
        if (!services || !services->IsConnectPointConnected(this, m_ListedPoints[i]))
            out.AddUnique(m_ListedPoints[i]);
}

BOOL CComponent::IsAnyListedPointConnected()
{
    RecalcGeometry(FALSE, TRUE);
    const CComponentServices* services = GetComponentServices();
    if (!services)
        return FALSE;
    for (INT_PTR i = 0; i < m_ListedPoints.GetSize(); ++i)
        if (services->IsConnectPointConnected(this, m_ListedPoints[i]))
            return TRUE;
    return FALSE;
}

int CComponent::CountUndirectedPoints(BYTE medium)
{
    int n = 0;
    for (INT_PTR i = 0; i < m_KindPoints.GetSize(); ++i)
        if (m_KindPoints[i].GetMedium() == medium && m_KindPoints[i].GetCommonScenarioData() == 0)
            ++n;
    for (INT_PTR i = 0; i < m_AddedPoints.GetSize(); ++i)
        if (m_AddedPoints[i].GetMedium() == medium && m_AddedPoints[i].GetCommonScenarioData() == 0)
            ++n;
    return n;
}

int CComponent::HitTestConnectPoint(const CPointD& pt, BYTE medium, BOOL includeConnected)
{
    const CRectD d = GetDrawBounds(FALSE);
    const double tolerance = std::min(std::min(d.Width(), d.Height()) * 0.125, 0.1);
    const CComponentServices* services = GetComponentServices();
    const bool free = GetShapeId(*this) == SHAPE_FREE;
    int best = -1;
    double bestDistance = tolerance;
    const INT_PTR total = m_KindPoints.GetSize() + m_AddedPoints.GetSize();
    for (INT_PTR i = 0; i < total; ++i) {
        const bool added = i >= m_KindPoints.GetSize();
        const int index = added ? AddedPointIndex(static_cast<int>(i - m_KindPoints.GetSize())) : static_cast<int>(i);
        const CConnectPoint* p = GetConnectPoint(index);
        if (!p)
            continue;
        if (!IsSignalWiringMedium(p->GetMedium()) && !includeConnected && services
            && services->IsConnectPointConnected(this, index))
            continue;
        if (!free && m_ListedPoints.Find(index) < 0)
            continue;
        if (medium != 0xFE && medium != p->GetMedium())
            continue;
        const CPointD start = GetConnectPointStubStart(index);
        CPointD near = start;
        if (!added)
            near = pt.ClosestPointOnSegment(start, GetConnectPointLocation(index));
        const double distance = std::fabs(pt.x - near.x) + std::fabs(pt.y - near.y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    return best;
}

BOOL CComponent::MatchConnectPoints(CComponent& other, CMyArray<int>& mine, CMyArray<int>& theirs)
{
    RecalcGeometry(FALSE, TRUE);
    other.RecalcGeometry(FALSE, TRUE);
    mine.RemoveAll();
    theirs.RemoveAll();
    if (m_ListedPoints.GetSize() != other.m_ListedPoints.GetSize())
        return FALSE;
    for (INT_PTR i = 0; i < m_ListedPoints.GetSize(); ++i) {
        const int p = m_ListedPoints[i];
        const CConnectPoint* cp = GetConnectPoint(p);
        if (!cp)
            continue;
        bool matched = false;
        for (INT_PTR j = 0; j < other.m_ListedPoints.GetSize() && !matched; ++j) {
            const int q = other.m_ListedPoints[j];
            const CConnectPoint* cq = other.GetConnectPoint(q);
            if (!cq || theirs.Find(q) >= 0 || cq->GetMedium() != cp->GetMedium()
                || other.GetCommonFlowDirection(q) != GetCommonFlowDirection(p))
                continue;
            mine.Add(p);
            theirs.Add(q);
            matched = true;
        }
        if (!matched)
            return FALSE;
    }
    return mine.GetSize() > 0 && mine.GetSize() == theirs.GetSize();
}

void CComponent::CollectShownControlPoints(CMyArray<int>& out)
{
    out.RemoveAll();
    CComponent* top = GetTopOwner();
    static const BYTE kSignalOrder[] = {0, 2, 1, 3};   // AI, DI, AO, DO
    for (BYTE signal : kSignalOrder) {
        for (INT_PTR k = 0; k < m_AddedPoints.GetSize(); ++k) {
            const CConnectPoint& p = m_AddedPoints[k];
            const CControlPoint* cp = p.GetControlPoint();
            if (!cp || cp->GetSignalType() != signal)
                continue;
            if (p.GetMedium() != Medium_WiringAnalog && p.GetMedium() != Medium_WiringDigital)
                continue;
            if (top->ShowsControlPoint(*this, *cp))
                out.Add(AddedPointIndex(static_cast<int>(k)));
        }
    }
}

void CComponent::BuildAddedPoints()
{
    UpdateControlPointOptions();
    const int scenarios = GetScenarioCount();
    if (!m_NetworkedControls) {
        const int n = static_cast<int>(m_ControlPointArray.GetSize());
        m_AddedPoints.Resize(n, scenarios);
        for (int k = 0; k < n; ++k) {
            CControlPoint* cp = m_ControlPointArray[k];
            const BYTE signal = cp->GetSignalType();
            const BYTE medium = (signal == 0 || signal == 1) ? Medium_WiringAnalog : Medium_WiringDigital;
            const BYTE flow = (signal == 0 || signal == 2) ? Flow_Out : Flow_In;
            CConnectPoint& p = m_AddedPoints[k];
            p.Set(0, medium, flow);
            p.SetControlPoint(cp);
            p.SetName(cp->GetSignalTypeName() + ": " + cp->GetPointTypeName());
        }
        return;
    }
    m_AddedPoints.Resize(2, scenarios);
    for (int k = 0; k < 2; ++k) {
        CConnectPoint& p = m_AddedPoints[k];
        p.Set(0, Medium_WiringNetwork, Flow_Both);
        CString name;
        name.Format("Network %d", k + 1);
        p.SetName(name);
    }
}
