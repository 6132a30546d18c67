#include "components/floorplan/CFloorPlanDetail.h"

#include "model/annotations/CAnnotationPoint.h"
#include "model/component/CComponentMaster.h"
#include "model/component/CComponentRegistry.h"
#include "model/component/CComponentServices.h"
#include "model/component/CInsertNext.h"
#include "model/document/Serialization.h"
#include "model/draw/CDispObj.h"
#include "model/draw/StandardCursor.h"
#include "model/project/CProject.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CFloorPlanDetail, CComponent)

namespace {

constexpr int kGroupIn = 50, kGroupOut = 50, kGroupOther = 5;
// Identification prefix codes of the side and the top view.
constexpr WORD kPrefixSideView = 99, kPrefixTopView = 100;
constexpr WORD kFieldLabel = 623;
// Lengths of the local frame.
constexpr double kStubLength = 8.0;
constexpr double kGridStep = 12.0;
constexpr double kPlacementStep = 2.0;
constexpr double kSmallestSide = 12.0;
constexpr double kSmallestDepth = 6.0;
// Colours of the drawing (COLORREF, 0x00BBGGRR).
constexpr COLORREF kTopFill = 0xD2CDC8, kSideFill = 0xB4C8DC;
constexpr COLORREF kTopGrid = 0xBEB9B4, kSideGrid = 0xA0B4C8;

struct PairLists {
    int in[kGroupIn + 1];
    int out[kGroupOut + 1];
    int other[kGroupOther + 1];
    PairLists()
    {
        for (int k = 0; k < kGroupIn; ++k)
            in[k] = 2 * k;
        in[kGroupIn] = -1;
        for (int k = 0; k < kGroupOut; ++k)
            out[k] = 100 + 2 * k;
        out[kGroupOut] = -1;
        for (int k = 0; k < kGroupOther; ++k)
            other[k] = 200 + 2 * k;
        other[kGroupOther] = -1;
    }
};

const PairLists& Lists()
{
    static const PairLists lists;
    return lists;
}

// The local point turned by an orientation code (relative to the position).
CPointD Turn(BYTE code, const CPointD& p)
{
    switch (code) {
    case 1: return CPointD(p.y, -p.x);
    case 2: return CPointD(-p.x, -p.y);
    case 3: return CPointD(-p.y, p.x);
    case 4: return CPointD(-p.x, p.y);
    case 5: return CPointD(p.y, p.x);
    case 6: return CPointD(p.x, -p.y);
    case 7: return CPointD(-p.y, -p.x);
    default: return p;
    }
}

BOOL IsOdd(BYTE orientation)
{
    return (orientation & 1) != 0;
}

void Style(CDispObj* d, BYTE penMode, COLORREF pen, BYTE brushMode, COLORREF brush)
{
    d->m_LineColorCode = penMode;
    d->m_LineColor = pen;
    d->m_FillColorCode = brushMode;
    d->m_FillColor = brush;
}

CDispObj* Line(const CPointD& a, const CPointD& b, BYTE penMode, COLORREF pen, double width = -1.0)
{
    auto* l = new CDispObjLine(a, b);
    l->m_LineColorCode = penMode;
    l->m_LineColor = pen;
    if (width >= 0.0)
        l->m_LineWidth = width;
    return l;
}

}  // namespace

// --- construction ------------------------------------------------------------------------

CFloorPlanDetail::CFloorPlanDetail(CProjectServices* project) : CComponent(project)
{
    std::fill(std::begin(m_Sides), std::end(m_Sides), Side_Unplaced);
    std::fill(std::begin(m_Offsets), std::end(m_Offsets), 0.0);
    InitConnectPoints();
    SetObjectType(ClassId);
    SetDocumentFlags(0);
    SetSupportedDocuments(0);
    SetSymbolVariant(TRUE);
}

CFloorPlanDetail::CFloorPlanDetail(CProjectServices* project, BYTE topView, double width, double height)
    : CFloorPlanDetail(project)
{
    m_bTopView = topView != 0;
    m_dWidth = width;
    m_dHeight = height;
}

CFloorPlanDetail::CFloorPlanDetail(const CFloorPlanDetail& other) : CComponent(other)
{
    *this = other;
}

CFloorPlanDetail& CFloorPlanDetail::operator=(const CFloorPlanDetail& o)
{
    if (this == &o)
        return *this;
    CComponent::operator=(o);
    m_bTopView = o.m_bTopView;
    m_dZoom = o.m_dZoom;
    m_nInPairs = o.m_nInPairs;
    m_nOutPairs = o.m_nOutPairs;
    m_nOtherPairs = o.m_nOtherPairs;
    m_dWidth = o.m_dWidth;
    m_dHeight = o.m_dHeight;
    m_dDepth = o.m_dDepth;
    std::copy(std::begin(o.m_PairNames), std::end(o.m_PairNames), m_PairNames);
    std::copy(std::begin(o.m_Sides), std::end(o.m_Sides), m_Sides);
    std::copy(std::begin(o.m_Offsets), std::end(o.m_Offsets), m_Offsets);
    return *this;
}

void CFloorPlanDetail::CopyFrom(const CComponent& other)
{
    if (const auto* d = dynamic_cast<const CFloorPlanDetail*>(&other))
        *this = *d;
}

BOOL CFloorPlanDetail::operator!=(const CFloorPlanDetail& o) const
{
    if (IsDifferent(o) || m_bTopView != o.m_bTopView || m_dZoom != o.m_dZoom || m_nInPairs != o.m_nInPairs ||
        m_nOutPairs != o.m_nOutPairs || m_nOtherPairs != o.m_nOtherPairs || m_dWidth != o.m_dWidth ||
        m_dHeight != o.m_dHeight || m_dDepth != o.m_dDepth)
        return TRUE;
    for (int i = 0; i < kPairCount; ++i)
        if (m_PairNames[i] != o.m_PairNames[i])
            return TRUE;
    for (int i = 0; i < kPointCount; ++i)
        if (m_Sides[i] != o.m_Sides[i] || m_Offsets[i] != o.m_Offsets[i])
            return TRUE;
    return FALSE;
}

void CFloorPlanDetail::InitConnectPoints()
{
    GetKindPoints().Resize(kPointCount, GetScenarioCount());
    struct Group {
        const int* list;
        BYTE evenFlow, oddFlow;
    };
    for (const Group& g : {Group{GetInPairs(), Flow_In, Flow_Out}, Group{GetOutPairs(), Flow_Out, Flow_In},
                           Group{GetOtherPairs(), Flow_None, Flow_None}})
        for (const int* p = g.list; *p >= 0; ++p) {
            GetKindPoints()[*p].Set(static_cast<BYTE>(*p), 0, g.evenFlow);
            GetKindPoints()[*p + 1].Set(static_cast<BYTE>(*p), 0, g.oddFlow);
        }
}

// --- pairs and names -----------------------------------------------------------------------

const int* CFloorPlanDetail::GetInPairs()
{
    return Lists().in;
}

const int* CFloorPlanDetail::GetOutPairs()
{
    return Lists().out;
}

const int* CFloorPlanDetail::GetOtherPairs()
{
    return Lists().other;
}

int CFloorPlanDetail::CountListEntries(const int* list)
{
    int n = 0;
    while (list && list[n] >= 0)
        ++n;
    return n;
}

int CFloorPlanDetail::FindListIndex(int value, const int* list)
{
    for (int i = 0; list && list[i] >= 0; ++i)
        if (list[i] == value)
            return i;
    return -1;
}

int CFloorPlanDetail::GetPairNumber(int index) const
{
    if (!IsPointIndex(index))
        return 0;
    const int even = index & ~1;
    for (const int* list : {GetInPairs(), GetOutPairs(), GetOtherPairs()}) {
        const int k = FindListIndex(even, list);
        if (k >= 0)
            return k + 1;
    }
    return 0;
}

CString CFloorPlanDetail::GetGroupWord(int index) const
{
    if (!IsPointIndex(index))
        return "??";
    const int even = index & ~1;
    const BOOL odd = (index & 1) != 0;
    if (FindListIndex(even, GetInPairs()) >= 0)
        return odd ? "Out" : "In";
    if (FindListIndex(even, GetOutPairs()) >= 0)
        return odd ? "In" : "Out";
    if (FindListIndex(even, GetOtherPairs()) >= 0)
        return "Other";
    return "??";
}

CString CFloorPlanDetail::GetPairLabel(int index) const
{
    const int number = GetPairNumber(index);
    if (number == 0)
        return "??";
    if (!m_PairNames[index / 2].IsEmpty())
        return m_PairNames[index / 2];
    return CString::Formatted("%s %d", GetGroupWord(index).GetString(), number);
}

void CFloorPlanDetail::NameConnectPoint(int index)
{
    CConnectPoint* p = GetConnectPoint(index);
    if (!p || !IsPointIndex(index))
        return;
    if (index % 2 == 0)
        p->SetName(GetPairLabel(index));
    else
        p->SetName(GetPairLabel(index - 1) + " (Detail)");
}

void CFloorPlanDetail::SetPairName(int index, const CString& name)
{
    if (IsPointIndex(index))
        m_PairNames[index / 2] = name;
}

int CFloorPlanDetail::SetInPairCount(int n)
{
    const int size = CountListEntries(GetInPairs());
    if (n >= 0 && n <= size)
        m_nInPairs = static_cast<BYTE>(n);
    return size;
}

int CFloorPlanDetail::SetOutPairCount(int n)
{
    const int size = CountListEntries(GetOutPairs());
    if (n >= 0 && n <= size)
        m_nOutPairs = static_cast<BYTE>(n);
    return size;
}

int CFloorPlanDetail::SetOtherPairCount(int n)
{
    const int size = CountListEntries(GetOtherPairs());
    if (n >= 0 && n <= size)
        m_nOtherPairs = static_cast<BYTE>(n);
    return size;
}

void CFloorPlanDetail::SetConnectPointPlacement(int index, BYTE side, double offset)
{
    if (!IsPointIndex(index))
        return;
    m_Sides[index] = side;
    m_Offsets[index] = offset;
}

int CFloorPlanDetail::PairInUse(int k) const
{
    if (k < 0)
        return -1;
    if (k < m_nInPairs)
        return GetInPairs()[k];
    k -= m_nInPairs;
    if (k < m_nOutPairs)
        return GetOutPairs()[k];
    k -= m_nOutPairs;
    if (k < m_nOtherPairs)
        return GetOtherPairs()[k];
    return -1;
}

// --- identification ---------------------------------------------------------------------------

CString CFloorPlanDetail::GetLabel()
{
    const int n = std::max(1, m_pProject ? m_pProject->GetSequenceNumber(this) : 1);
    if (m_bTopView)
        return CString::Formatted("%d", n);
    const char letter = static_cast<char>('A' + (n - 1) % 26);
    CString label;
    for (int i = 0; i < (n - 1) / 26 + 1; ++i)
        label += letter;
    return label;
}

CString CFloorPlanDetail::GetTypeAbbreviation()
{
    const WORD code = m_bTopView ? kPrefixTopView : kPrefixSideView;
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    return project ? project->GetIDPrefix(code) : CString(m_bTopView ? "PLAN" : "SECTION");
}

CString CFloorPlanDetail::GetIdentification(int)
{
    const CString label = GetLabel();
    if (m_bTopView)
        return GetIdentificationPrefix() + " " + label;
    return GetIdentificationPrefix() + " " + label + "-" + label;
}

BOOL CFloorPlanDetail::GetAnnotationFieldLine(WORD code, CString& text)
{
    if (code == kFieldLabel) {
        text = GetLabel();
        return TRUE;
    }
    return CComponent::GetAnnotationFieldLine(code, text);
}

// --- parts and calculation --------------------------------------------------------------------

void CFloorPlanDetail::AddMissingParts(CInsertNextArray& steps)
{
    const CComponentServices* services = GetComponentServices();
    if (!services || !services->FindContainedComponent(this, Part_Drawing)) {
        auto* drawing = new CComponent(m_pProject, this, Part_Drawing);
        drawing->SetSymbolVariant(TRUE);
        steps.AddObject(drawing);
    }
    CComponent::AddMissingParts(steps);
}

void CFloorPlanDetail::PrepareCalculation()
{
    CComponent::PrepareCalculation();
    if (const CComponentServices* services = GetComponentServices())
        if (CComponent* drawing = services->FindContainedComponent(this, Part_Drawing))
            drawing->RecalcGeometry(TRUE, FALSE);
}

void CFloorPlanDetail::ApplyZoomChange(double previousZoom)
{
    if (!(previousZoom != 0.0))
        return;
    const double factor = m_dZoom / previousZoom;
    if (factor == 1.0)
        return;
    CComponentServices* services = GetComponentServices();
    CComponent* drawing = services ? services->FindContainedComponent(this, Part_Drawing) : nullptr;
    if (!drawing)
        return;
    CObArray attached;
    services->GetAttachedObjects(attached, drawing);
    const CRectD rect = GetDrawnRect(*drawing, FALSE);
    const CPointD corner(rect.left, rect.top);
    for (INT_PTR i = 0; i < attached.GetSize(); ++i) {
        auto* o = static_cast<CProjectDispObj*>(attached[i]);
        o->PushUndoModify();
        o->SetScale(m_dZoom);
        o->ScaleAbout(corner, factor);
    }
    for (INT_PTR i = 0; i < attached.GetSize(); ++i)
        if (auto* c = dynamic_cast<CComponent*>(attached[i]))
            c->RecalcGeometry(TRUE, TRUE);
}

// --- geometry -------------------------------------------------------------------------------------

double CFloorPlanDetail::DrawnHeight(const CComponent& drawn) const
{
    if (drawn.GetPartType() == Part_Drawing || m_bTopView)
        return m_dHeight;
    return m_dDepth;
}

double CFloorPlanDetail::ApplyFloorPlanZoom(double length) const
{
    const CComponentServices* services = GetComponentServices();
    return services ? services->ApplyZoom(length, TRUE) : length;
}

double CFloorPlanDetail::RemoveZoom(double length) const
{
    const double zoom = ApplyFloorPlanZoom(1.0);
    return zoom != 0.0 ? length / zoom : length;
}

CComponent* CFloorPlanDetail::Counterpart(const CComponent& drawn)
{
    if (drawn.GetPartType() == Part_Drawing)
        return this;
    const CComponentServices* services = GetComponentServices();
    return services ? services->FindContainedComponent(this, Part_Drawing) : nullptr;
}

CRectD CFloorPlanDetail::GetDrawnRect(const CComponent& drawn, BOOL local) const
{
    const double h = DrawnHeight(drawn);
    if (local)
        return CRectD(0.0, 0.0, m_dWidth, h);
    const double k = drawn.GetHorizontalScale() * ApplyFloorPlanZoom(1.0);
    double w = m_dWidth * k, hh = h * k;
    if (IsOdd(drawn.GetOrientation()))
        std::swap(w, hh);
    const CPointD& p = drawn.GetPosition();
    return CRectD(p.x, p.y, p.x + w, p.y + hh);
}

CPointD CFloorPlanDetail::GetConnectPointEdgePoint(const CComponent& drawn, int index, BOOL unturned) const
{
    if (!IsPointIndex(index))
        return CPointD();
    const double h = DrawnHeight(drawn);
    const double along = m_Offsets[index];
    CPointD p;
    switch (m_Sides[index]) {
    case Side_Left: p = CPointD(0.0, std::clamp(along, 0.0, h)); break;
    case Side_Right: p = CPointD(m_dWidth, std::clamp(along, 0.0, h)); break;
    case Side_Top: p = CPointD(std::clamp(along, 0.0, m_dWidth), 0.0); break;
    case Side_Bottom: p = CPointD(std::clamp(along, 0.0, m_dWidth), h); break;
    default: break;
    }
    return unturned ? p : Turn(drawn.GetOrientation(), p);
}

void CFloorPlanDetail::PlaceByDefault(const CComponent& drawn, int index)
{
    if (!IsPointIndex(index) || m_Sides[index] != Side_Unplaced)
        return;
    const int odd = index & 1;
    const int even = index - odd;
    const int* list = FindListIndex(even, GetInPairs()) >= 0    ? GetInPairs()
                      : FindListIndex(even, GetOutPairs()) >= 0 ? GetOutPairs()
                                                                : GetOtherPairs();
    const int k = FindListIndex(even, list);
    if (k < 0)
        return;
    const double h = DrawnHeight(drawn);
    if (k == 0) {
        if (list == GetInPairs())
            SetConnectPointPlacement(index, Side_Top, kPlacementStep);
        else if (list == GetOutPairs())
            SetConnectPointPlacement(index, Side_Top, m_dWidth - kPlacementStep);
        else
            SetConnectPointPlacement(index, Side_Right, h - kPlacementStep);
        return;
    }
    const int previous = list[k - 1] + odd;
    const BYTE side = m_Sides[previous];
    const double at = m_Offsets[previous];
    if (k == 1) {
        const double centre = (side == Side_Top || side == Side_Bottom) ? m_dWidth / 2.0 : h / 2.0;
        const BOOL forward = side == Side_Unplaced || !(at > centre);
        SetConnectPointPlacement(index, side, forward ? at + kPlacementStep : at - kPlacementStep);
        return;
    }
    const double before = m_Offsets[list[k - 2] + odd];
    SetConnectPointPlacement(index, side, at + (at - before));
}

BOOL CFloorPlanDetail::MoveConnectPointBy(CComponent& drawn, int index, const CSizeD& delta)
{
    if (!IsPointIndex(index) || m_Sides[index] == Side_Unplaced)
        return FALSE;
    const double scale = drawn.GetHorizontalScale() != 0.0 ? drawn.GetHorizontalScale() : 1.0;
    const double dx = RemoveZoom(delta.cx) / scale, dy = RemoveZoom(delta.cy) / scale;
    const BYTE o = drawn.GetOrientation();
    double& offset = m_Offsets[index];
    if (m_Sides[index] == Side_Top || m_Sides[index] == Side_Bottom) {
        const double along = (o == 0 || o == 6) ? dx : (o == 2 || o == 4) ? -dx : (o == 1 || o == 7) ? -dy : dy;
        offset = std::clamp(offset + along, 0.0, m_dWidth);
    } else {
        const double along = (o == 0 || o == 4) ? dy : (o == 2 || o == 6) ? -dy : (o == 1 || o == 5) ? dx : -dx;
        offset = std::clamp(offset + along, 0.0, DrawnHeight(drawn));
    }
    drawn.RecalcGeometry(TRUE, TRUE);
    return TRUE;
}

// --- drawing ------------------------------------------------------------------------------------------

CComponentMaster* CFloorPlanDetail::CreatePartMaster(const CComponent& part)
{
    const BYTE code = part.GetPartType();
    if (code != 0 && code != Part_Drawing)
        return nullptr;
    const BOOL drawing = code == Part_Drawing;
    if (drawing) {
        // The drawing shows the region enlarged.
        auto& scaled = const_cast<CComponent&>(part);
        scaled.SetScaleRaw(m_dZoom, m_dZoom);
    }
    auto* master = new CComponentMaster(SHAPE_BUILT_AT_RUN_TIME);
    const double W = m_dWidth;
    const double H = DrawnHeight(part);
    const COLORREF fill = m_bTopView ? kTopFill : kSideFill;
    const COLORREF grid = m_bTopView ? kTopGrid : kSideGrid;

    auto* back = new CDispObjRect(CRectD(0.0, 0.0, W, H));
    Style(back, 0, fill, 0, fill);
    master->m_DispObjArray.Add(back);

    auto outline = [&]() {
        CPointDArray corners;
        for (const CPointD& p : {CPointD(0, 0), CPointD(W, 0), CPointD(W, H), CPointD(0, H), CPointD(0, 0)})
            corners.Add(p);
        auto* poly = new CDispObjPolyline(CPointD(), corners);
        Style(poly, 1, 0, 0, 0xFFFFFF);
        master->m_DispObjArray.Add(poly);
    };
    if (drawing) {
        for (double x = kGridStep; x < W; x += kGridStep)
            master->m_DispObjArray.Add(Line(CPointD(x, H), CPointD(x, 0), 0, grid));
        for (double y = kGridStep; y < H; y += kGridStep)
            master->m_DispObjArray.Add(Line(CPointD(W, y), CPointD(0, y), 0, grid));
        outline();
    } else if (m_bTopView) {
        // Dashes 2 long every 3 around the box, each cut at the corner it reaches.
        const CPointD corners[] = {CPointD(0, 0), CPointD(W, 0), CPointD(W, H), CPointD(0, H), CPointD(0, 0)};
        for (int e = 0; e < 4; ++e) {
            const CPointD a = corners[e], b = corners[e + 1];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            if (!(length > 0.0))
                continue;
            const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
            for (double s = 0.0; s < length; s += 3.0) {
                const double t = std::min(s + 2.0, length);
                master->m_DispObjArray.Add(
                    Line(CPointD(a.x + ux * s, a.y + uy * s), CPointD(a.x + ux * t, a.y + uy * t), 1, 0, 0.5));
            }
        }
    } else {
        outline();
    }

    // The connect points of the pairs in use, each with its stub.
    for (int k = 0; PairInUse(k) >= 0; ++k) {
        const int index = PairInUse(k) + (drawing ? 1 : 0);
        PlaceByDefault(part, index);
        const CPointD edge = GetConnectPointEdgePoint(part, index, TRUE);
        static const BYTE kOutward[] = {0, Direction_Left, Direction_Right, Direction_Up, Direction_Down};
        static const BYTE kInward[] = {0, Direction_Right, Direction_Left, Direction_Down, Direction_Up};
        const BYTE side = m_Sides[index] <= Side_Bottom ? m_Sides[index] : Side_Top;
        const BYTE direction = drawing ? kInward[side] : kOutward[side];
        // The stub starts at the edge; the point itself lies a stub length out.
        auto* point = new CConnectPointMaster;
        point->m_index = index;
        point->m_displayData.m_direction = direction;
        point->m_displayData.m_length = kStubLength;
        point->m_displayData.m_offset = edge;
        point->m_displayData.SetArrow(index < 200);
        master->m_ConnectPointMasterArray.Add(point);
    }

    auto annotation = [&](const CPointD& at, int placement, WORD field) {
        CMyArray<WORD> fields;
        fields.Add(field);
        master->m_AnnotationPointArray.Add(new CAnnotationPoint(at, placement, fields));
    };
    if (drawing) {
        annotation(CPointD(W / 2.0, H + 0.5), 2, 2);
    } else if (m_bTopView) {
        annotation(CPointD(W + 0.5, H + 0.5), 1, kFieldLabel);
    } else {
        // The section line, 4 beyond each end, with a tick and an arrowhead.
        const CPointD A(-4.0, H / 2.0), B(W + 4.0, H / 2.0);
        master->m_DispObjArray.Add(Line(A, B, 1, 0, 0.5));
        for (const CPointD& end : {A, B}) {
            const CPointD tip(end.x, end.y - 4.0);
            master->m_DispObjArray.Add(Line(end, tip, 1, 0, 0.5));
            master->m_DispObjArray.Add(Line(tip, CPointD(tip.x - 1.5, tip.y + 3.0), 1, 0, 0.5));
            master->m_DispObjArray.Add(Line(tip, CPointD(tip.x + 1.5, tip.y + 3.0), 1, 0, 0.5));
        }
        annotation(CPointD(A.x, A.y + 0.5), 2, kFieldLabel);
        annotation(CPointD(B.x, B.y + 0.5), 2, kFieldLabel);
    }
    master->ComputeBounds();
    return master;
}

// --- handles ------------------------------------------------------------------------------------------

int CFloorPlanDetail::GetHandleCountFor(const CComponent&)
{
    return 4 + m_nInPairs + m_nOutPairs + m_nOtherPairs;
}

CPointD CFloorPlanDetail::GetHandleFor(const CComponent& drawn, int handle)
{
    const CRectD r = GetDrawnRect(drawn, FALSE);
    const CPointD centre((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    if (handle >= 1 && handle <= 4) {
        // The placed edge that the orientation turns each unturned edge into.
        enum { Right, Top, Left, Bottom };
        static const BYTE kEdges[4][8] = {
            {Right, Top, Left, Bottom, Left, Bottom, Right, Top},
            {Bottom, Right, Top, Left, Bottom, Right, Top, Left},
            {Left, Bottom, Right, Top, Right, Top, Left, Bottom},
            {Top, Left, Bottom, Right, Top, Left, Bottom, Right},
        };
        switch (kEdges[handle - 1][drawn.GetOrientation() & 7]) {
        case Right: return CPointD(r.right, centre.y);
        case Top: return CPointD(centre.x, r.top);
        case Left: return CPointD(r.left, centre.y);
        default: return CPointD(centre.x, r.bottom);
        }
    }
    const int even = PairInUse(handle - 5);
    if (even < 0)
        return centre;
    const int index = even + (drawn.GetPartType() == Part_Drawing ? 1 : 0);
    const CPointD p = GetConnectPointEdgePoint(drawn, index, FALSE);
    const double k = ApplyFloorPlanZoom(1.0) * drawn.GetHorizontalScale();
    return CPointD(drawn.GetPosition().x + p.x * k, drawn.GetPosition().y + p.y * k);
}

HCURSOR CFloorPlanDetail::GetHandleCursorFor(const CComponent& drawn, int handle)
{
    if (handle < 1 || handle > 4)
        return GetStandardCursor(StandardCursor::SizeAll);
    const BOOL acrossX = (handle == 1 || handle == 3) != IsOdd(drawn.GetOrientation());
    return GetStandardCursor(acrossX ? StandardCursor::SizeWE : StandardCursor::SizeNS);
}

int CFloorPlanDetail::MoveHandleFor(CComponent& drawn, int handle, const CPointD& pt)
{
    CComponent* other = Counterpart(drawn);
    drawn.Invalidate();
    if (other)
        other->Invalidate();
    const BYTE o = drawn.GetOrientation() & 7;
    const BOOL odd = IsOdd(o);
    const CPointD pos = drawn.GetPosition();
    const double scale = drawn.GetHorizontalScale() != 0.0 ? drawn.GetHorizontalScale() : 1.0;
    const BOOL drawing = drawn.GetPartType() == Part_Drawing;
    const BOOL sideMarker = !drawing && !m_bTopView;
    // A length from the pointer: in the local frame, to a whole unit.
    auto units = [&](double distance) { return RoundNearest(RemoveZoom(distance / scale), 1.0); };
    auto moveBoth = [&](double gx, double gy, BOOL counterpartToo) {
        for (CComponent* c : {&drawn, counterpartToo ? other : nullptr})
            if (c) {
                const double k = ApplyFloorPlanZoom(1.0) * c->GetHorizontalScale();
                c->MoveBy(CSizeD(gx * k, gy * k));
            }
    };
    BOOL touchesCounterpart = TRUE;
    if (handle == 1) {
        m_dWidth = std::max(kSmallestSide, units(std::fabs(odd ? pt.y - pos.y : pt.x - pos.x)));
    } else if (handle == 2) {
        const double d = units(std::fabs(odd ? pt.x - pos.x : pt.y - pos.y));
        if (sideMarker)
            m_dDepth = std::max(kSmallestDepth, d);
        else
            m_dHeight = std::max(kSmallestSide, d);
    } else if (handle == 3) {
        const double distance = (o == 0 || o == 6) ? pos.x - pt.x
                                : (o == 2 || o == 4) ? pt.x - pos.x
                                : (o == 1 || o == 7) ? pt.y - pos.y
                                                     : pos.y - pt.y;
        const double old = m_dWidth;
        m_dWidth = std::max(kSmallestSide, old + RoundNearest(RemoveZoom(distance / scale), 1.0));
        const double g = m_dWidth - old;
        const double gx = (o == 0 || o == 6) ? -g : (o == 2 || o == 4) ? g : 0.0;
        const double gy = (o == 1 || o == 7) ? g : (o == 3 || o == 5) ? -g : 0.0;
        moveBoth(gx, gy, TRUE);
        for (int i = 0; i < kPointCount; ++i)
            if (m_Sides[i] == Side_Top || m_Sides[i] == Side_Bottom)
                m_Offsets[i] += g;
    } else if (handle == 4) {
        const double distance = (o == 0 || o == 4) ? pos.y - pt.y
                                : (o == 2 || o == 6) ? pt.y - pos.y
                                : (o == 1 || o == 5) ? pos.x - pt.x
                                                     : pt.x - pos.x;
        double& length = sideMarker ? m_dDepth : m_dHeight;
        const double smallest = sideMarker ? kSmallestDepth : kSmallestSide;
        const double old = length;
        length = std::max(smallest, old + RoundNearest(RemoveZoom(distance / scale), 1.0));
        const double g = length - old;
        const double gx = (o == 1 || o == 5) ? -g : (o == 3 || o == 7) ? g : 0.0;
        const double gy = (o == 0 || o == 4) ? -g : (o == 2 || o == 6) ? g : 0.0;
        moveBoth(gx, gy, m_bTopView);
        touchesCounterpart = m_bTopView;
        for (int i = 0; i < kPointCount; ++i) {
            const BOOL own = m_bTopView || (i & 1) == (drawing ? 1 : 0);
            if (own && (m_Sides[i] == Side_Left || m_Sides[i] == Side_Right))
                m_Offsets[i] += g;
        }
    } else {
        const int even = PairInUse(handle - 5);
        if (even >= 0) {
            const int index = even + (drawing ? 1 : 0);
            const CRectD r = GetDrawnRect(drawn, FALSE);
            const CPointD c(std::clamp(pt.x, r.left, r.right), std::clamp(pt.y, r.top, r.bottom));
            const double top = std::fabs(pt.y - r.top), bottom = std::fabs(pt.y - r.bottom);
            const double left = std::fabs(pt.x - r.left), right = std::fabs(pt.x - r.right);
            enum { Top, Bottom, Left, Right } edge;
            if (top <= bottom && top <= left && top <= right)
                edge = Top;
            else if (bottom <= top && bottom <= left && bottom <= right)
                edge = Bottom;
            else if (left <= top && left <= bottom && left <= right)
                edge = Left;
            else
                edge = Right;
            static const BYTE kSides[4][8] = {
                {3, 2, 4, 1, 3, 1, 4, 2},  // top
                {4, 1, 3, 2, 4, 2, 3, 1},  // bottom
                {1, 3, 2, 4, 2, 3, 1, 4},  // left
                {2, 4, 1, 3, 1, 4, 2, 3},  // right
            };
            const double along = (edge == Top || edge == Bottom) ? std::fabs(c.x - pos.x) : std::fabs(c.y - pos.y);
            SetConnectPointPlacement(index, kSides[edge][o], RemoveZoom(along / scale));
        }
        touchesCounterpart = FALSE;
    }
    if (handle >= 1 && handle <= 4) {
        drawn.SetGeometryDirty();
        if (touchesCounterpart && other) {
            other->SetGeometryDirty();
            other->Invalidate();
        }
    }
    drawn.Invalidate();
    drawn.RecalcGeometry(TRUE, TRUE);
    if (touchesCounterpart && other && handle >= 1 && handle <= 4)
        other->RecalcGeometry(TRUE, TRUE);
    SetModified();
    return handle;
}

// --- stored form ------------------------------------------------------------------------------------

void CFloorPlanDetail::Serialize(CArchive& ar, COrvaneFile* file)
{
    CComponent::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << static_cast<BYTE>(m_bTopView ? 1 : 0) << m_dZoom << m_nInPairs << m_nOutPairs << m_nOtherPairs << m_dWidth
           << m_dHeight << m_dDepth;
        for (const CString& name : m_PairNames)
            ar << name;
        for (int i = 0; i < kPointCount; ++i)
            ar << m_Sides[i] << m_Offsets[i];
        return;
    }
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CFloorPlanDetail");
    BYTE view = 0;
    ar >> view >> m_dZoom;
    m_bTopView = view != 0;
    // A count beyond its group would address connect points that do not exist.
    m_nInPairs = ReadEnumerationCount(ar, file, "CFloorPlanDetail", "bInPairs", "InPairs_Total", kGroupIn);
    m_nOutPairs = ReadEnumerationCount(ar, file, "CFloorPlanDetail", "bOutPairs", "OutPairs_Total", kGroupOut);
    m_nOtherPairs = ReadEnumerationCount(ar, file, "CFloorPlanDetail", "bOtherPairs", "OtherPairs_Total", kGroupOther);
    ar >> m_dWidth >> m_dHeight >> m_dDepth;
    for (CString& name : m_PairNames)
        ar >> name;
    for (int i = 0; i < kPointCount; ++i)
        ar >> m_Sides[i] >> m_Offsets[i];
}

// --- registration -------------------------------------------------------------------------------------

BOOL RegisterFloorPlanDetailKind()
{
    return RegisterFreeShapeKind(CFloorPlanDetail::ClassId, "CFloorPlanDetail",
                                 [](CProjectServices* project) -> CComponent* { return new CFloorPlanDetail(project); });
}
