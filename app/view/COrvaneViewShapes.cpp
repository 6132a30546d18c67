// COrvaneView: drawing free shapes with the mouse, grouping and ungrouping.
#include "app/view/COrvaneView.h"

#include "app/view/CViewDocument.h"
#include "model/project/CProject.h"
#include "model/shapes/CProjectShapeGroup.h"
#include "model/shapes/CProjectShapeLine.h"
#include "model/shapes/CProjectShapeRect.h"

#include <algorithm>
#include <cmath>

COrvaneView::ShapeDefaults COrvaneView::s_ShapeDefaults;

namespace {

// The shape commands in id order: the mode each arms and the form it asks
// for (-1 leaves the filled/outlined choice as it is).
struct ShapeCommand {
    int mode;
    int filled;
};
constexpr ShapeCommand kShapeCommands[] = {
    {COrvaneView::ModeLine, -1},          {COrvaneView::ModePolyline, -1},
    {COrvaneView::ModeLineArrow, 0},      {COrvaneView::ModeLineArrow, 1},
    {COrvaneView::ModePolylineArrow, 0},  {COrvaneView::ModePolylineArrow, 1},
    {COrvaneView::ModeSquare, 0},         {COrvaneView::ModeSquare, 1},
    {COrvaneView::ModeRoundSquare, 0},    {COrvaneView::ModeRoundSquare, 1},
    {COrvaneView::ModeRectangle, 0},      {COrvaneView::ModeRectangle, 1},
    {COrvaneView::ModeRoundRectangle, 0}, {COrvaneView::ModeRoundRectangle, 1},
    {COrvaneView::ModeCircle, 0},         {COrvaneView::ModeCircle, 1},
    {COrvaneView::ModeEllipse, 0},        {COrvaneView::ModeEllipse, 1},
    {COrvaneView::ModePolygon, 0},        {COrvaneView::ModePolygon, 1},
};

bool IsShapeMode(int mode) { return mode >= COrvaneView::ModeLine && mode <= COrvaneView::ModePolylineArrow; }
bool IsPolyMode(int mode) { return mode >= COrvaneView::ModePolygon && mode <= COrvaneView::ModePolylineArrow; }

// The point at the mouse's distance from a reference in the nearest
// direction of a 15-degree step.
CPointD SnapTo15Degrees(const CPointD& from, const CPointD& to)
{
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    const double step = 3.14159265358979323846 / 12.0;
    const double angle = std::round(std::atan2(dy, dx) / step) * step;
    return CPointD(from.x + length * std::cos(angle), from.y + length * std::sin(angle));
}

}  // namespace

CProjectShape* COrvaneView::GetDrawnShape() const
{
    if (!IsShapeMode(m_Mode) || m_InsertObjects.GetSize() != 1)
        return nullptr;
    return dynamic_cast<CProjectShape*>(m_InsertObjects[0]);
}

void COrvaneView::OnShapeCommand(UINT id)
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable() || id < ID_SHAPE_FIRST || id > ID_SHAPE_LAST)
        return;
    const ShapeCommand& c = kShapeCommands[id - ID_SHAPE_FIRST];
    p->StartNewUndoLevel();
    SetMode(c.mode);
    if (c.filled >= 0)
        m_bFilledShape = c.filled != 0;
}

void COrvaneView::OnUpdateShapeCommand(UINT id, CCmdUIState& ui)
{
    const CProject* p = GetProject();
    if (!p || !p->IsEditable()) {
        ui.Enable(FALSE);
        ui.SetRadio(FALSE);
        return;
    }
    const ShapeCommand& c = kShapeCommands[id - ID_SHAPE_FIRST];
    ui.SetRadio(m_Mode == c.mode && (c.filled < 0 || m_bFilledShape == (c.filled != 0)));
}

void COrvaneView::OnShapePress(const CPointD& point)
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable()) {
        SetMode(ModeSelect);
        return;
    }
    if (CProjectShape* drawn = GetDrawnShape()) {
        // Polygons and polylines take a vertex per click.
        if (auto* poly = dynamic_cast<CProjectShapePoly*>(drawn)) {
            InvalidateObject(poly);
            poly->AddPoint(CPointD(point.x + 0.001, point.y + 0.001));
            InvalidateObject(poly);
        }
        return;
    }
    const ShapeDefaults& d = s_ShapeDefaults;
    const BOOL filled = m_bFilledShape ? TRUE : FALSE;
    CProjectShape* shape = nullptr;
    switch (m_Mode) {
    case ModeLine: shape = new CProjectShapeLine(p, d.onTop, d.lineColour, d.lineWidth, filled, d.fillColour, point); break;
    case ModeLineArrow:
        shape = new CProjectShapeLineArrow(p, d.onTop, d.lineColour, d.lineWidth, filled, d.fillColour, point);
        break;
    case ModeSquare: shape = new CProjectShapeSquare(p, d.onTop, d.lineColour, d.lineWidth, filled, d.fillColour, point); break;
    case ModeRoundSquare:
        shape = new CProjectShapeRoundSquare(p, d.onTop, d.lineColour, d.lineWidth, filled, d.fillColour, point);
        break;
    case ModeRectangle: shape = new CProjectShapeRect(p, d.onTop, d.lineColour, d.lineWidth, filled, d.fillColour, point); break;
    case ModeRoundRectangle:
        shape = new CProjectShapeRoundRect(p, d.onTop, d.lineColour, d.lineWidth, filled, d.fillColour, point);
        break;
    case ModeCircle: shape = new CProjectShapeCircle(p, d.onTop, d.lineColour, d.lineWidth, filled, d.fillColour, point); break;
    case ModeEllipse: shape = new CProjectShapeEllipse(p, d.onTop, d.lineColour, d.lineWidth, filled, d.fillColour, point); break;
    case ModePolygon: shape = new CProjectShapePolygon(p, d.onTop, d.lineColour, d.lineWidth, filled, d.fillColour, point); break;
    case ModePolyline:
        shape = new CProjectShapePolyline(p, d.onTop, d.lineColour, d.lineWidth, filled, d.fillColour, point);
        break;
    case ModePolylineArrow:
        shape = new CProjectShapePolylineArrow(p, d.onTop, d.lineColour, d.lineWidth, filled, d.fillColour, point);
        break;
    default: return;
    }
    p->AddProjectShape(shape);
    SetInsertObject(shape);
    InvalidateObject(shape);
}

void COrvaneView::OnShapeMove(const CPointD& point, UINT flags)
{
    CProjectShape* shape = GetDrawnShape();
    if (!shape)
        return;
    int handle = 0;
    switch (m_Mode) {
    case ModeLine:
    case ModeLineArrow: handle = 2; break;
    case ModeSquare:
    case ModeRoundSquare:
    case ModeCircle: handle = 3; break;
    case ModeRectangle:
    case ModeRoundRectangle:
    case ModeEllipse: handle = 5; break;
    case ModePolylineArrow: handle = shape->GetHandleCount() - 1; break;
    default: handle = shape->GetHandleCount(); break;
    }
    if (handle < 1)
        return;
    CPointD target = point;
    if (flags & MK_SHIFT) {
        // Shift keeps lines and edges on 15-degree steps from the point
        // before the dragged one.
        if (m_Mode == ModeLine || m_Mode == ModeLineArrow)
            target = SnapTo15Degrees(shape->GetHandle(1), point);
        else if (IsPolyMode(m_Mode) && handle > 1)
            target = SnapTo15Degrees(shape->GetHandle(handle - 1), point);
    }
    InvalidateObject(shape);
    shape->MoveHandleTo(handle, target);
    if (auto* round = dynamic_cast<CProjectShapeRoundRect*>(shape)) {
        CRectD b = round->GetBounds();
        b.Normalize();
        const double radius = std::min(b.Width(), b.Height()) / 3.0;
        round->m_Corner = CPointD(2.0 * radius, 2.0 * radius);
        round->ClampCornerRadii();
    }
    InvalidateObject(shape);
}

void COrvaneView::OnShapeRelease()
{
    // Two-point shapes are done at the release; the mode stays armed for
    // the next one. Polygons and polylines go on until a double click.
    if (IsPolyMode(m_Mode) || !GetDrawnShape())
        return;
    ClearInsertObjects();
    if (CProject* p = GetProject())
        p->StartNewUndoLevel();
}

void COrvaneView::OnShapeDblClk()
{
    CProjectShape* shape = GetDrawnShape();
    if (!shape || !IsPolyMode(m_Mode))
        return;
    // The double click's first press added a point on the spot.
    if (auto* poly = dynamic_cast<CProjectShapePoly*>(shape))
        poly->RemoveLastPoint();
    ClearInsertObjects();
    if (m_pWindow)
        m_pWindow->SetMouseCapture(false);
    if (CProject* p = GetProject())
        p->StartNewUndoLevel();
    m_Mode = ModeSelect;
    UpdateCursor();
    InvalidateObject(shape);
}

void COrvaneView::OnGroup()
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return;
    CProjectShapeArray shapes;
    for (CProjectDispObj* obj : m_Selection)
        if (auto* shape = dynamic_cast<CProjectShape*>(obj))
            shapes.Add(shape);
    if (shapes.GetSize() == 0)
        return;
    p->StartNewUndoLevel();
    auto* group = new CProjectShapeGroup(p, shapes);
    p->AddProjectShape(group);
    OnUpdate(nullptr, HintClearSelection, nullptr);
    for (CProjectShape* shape : shapes)
        p->RemoveObjectWithDependants(shape);
    Select(group, FALSE);
    RedrawAllViews();
}

void COrvaneView::OnUngroup()
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return;
    std::vector<CProjectShapeGroup*> groups;
    for (CProjectDispObj* obj : m_Selection)
        if (auto* group = dynamic_cast<CProjectShapeGroup*>(obj))
            groups.push_back(group);
    if (groups.empty())
        return;
    p->StartNewUndoLevel();
    OnUpdate(nullptr, HintClearSelection, nullptr);
    CProjectDispObjArray members;
    for (CProjectShapeGroup* group : groups) {
        for (CProjectShape* member : group->m_Array) {
            CProjectShape* copy = member->Clone();
            p->AddProjectShape(copy, group);
            members.Add(copy);
        }
        p->RemoveObjectWithDependants(group);
    }
    for (CProjectDispObj* obj : members)
        Select(obj, TRUE);
    RedrawAllViews();
}
