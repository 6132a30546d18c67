// COrvaneView: drawing connectors between components with the mouse.
#include "app/view/COrvaneView.h"

#include "app/view/CViewDocument.h"
#include "model/component/CComponent.h"
#include "model/connectors/CDuct.h"
#include "model/connectors/CPipeDWV.h"
#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/connectors/CPipePressurizedWater.h"
#include "model/connectors/CPipeRefrigerant.h"
#include "model/connectors/CPipeSteam.h"
#include "model/connectors/CWiringControl.h"
#include "model/project/CProject.h"
#include "platform/Prompt.h"

#include <cmath>

namespace {
// Any medium, for connect-point searches.
constexpr BYTE kAnyMedium = 0xFE;
// Media of control wiring; the only ones that may start on a viewport copy
// or on a component that shows its control points.
bool IsWiringMedium(BYTE medium) { return medium >= 14 && medium <= 17; }
// The first step of a new connector out of its connect point, drawing units.
constexpr double kFirstStep = 0.02;
}  // namespace

CConnector* COrvaneView::CreateConnectorForMedium(BYTE medium, CProjectServices* project)
{
    switch (medium) {
    case 0: return new CPipeHydronic(project);
    case 1: return new CDuct(project);
    case 2: return new CPipeSteam(project);
    case 14: return new CWiringControlAnalog(project);
    case 15: return new CWiringControlDigital(project);
    case 16: return new CWiringControlNetwork(project);
    case 17: return new CWiringControlPower(project);
    case 18: return new CPipeDomestic(project);
    case 19: return new CPipeDWV(project);
    case 20: return new CPipeRefrigerant(project);
    case 21: return new CPipeVRF(project);
    case 23: return new CPipePressurizedWater(project);
    default: return nullptr;
    }
}

CConnector* COrvaneView::GetDrawnConnector() const
{
    if ((m_Mode != ModeConnect90 && m_Mode != ModeConnectAnyAngle) || m_InsertObjects.GetSize() != 1)
        return nullptr;
    return dynamic_cast<CConnector*>(m_InsertObjects[0]);
}

void COrvaneView::AddBend(CConnector* drawn, const CPointD& point)
{
    if (!drawn)
        return;
    InvalidateObject(drawn);
    drawn->AddPoint(point);
    InvalidateObject(drawn);
}

void COrvaneView::FinishConnection()
{
    ClearInsertObjects();
    if (m_pWindow)
        m_pWindow->SetMouseCapture(false);
    if (CProject* p = GetProject())
        p->StartNewUndoLevel();
}

BOOL COrvaneView::StartConnector(CComponent* component, int connectPoint, const CPointD& point)
{
    CProject* p = GetProject();
    const BYTE medium = component->GetConnectPointMedium(connectPoint);
    if ((component->IsViewportCopy() || component->ShowsControlPoints()) && !IsWiringMedium(medium))
        return FALSE;
    CConnector* connector = CreateConnectorForMedium(medium, p);
    if (!connector)
        return FALSE;
    connector->m_bAllowAnyAngle = m_Mode == ModeConnectAnyAngle;
    // The start on the connect point, a first short step out of it in the
    // point's direction, then the floating end at the click.
    connector->SetStart(component, connectPoint, FALSE);
    CPointD step = connector->GetPointAt(0);
    switch (component->GetConnectPointDirection(connectPoint)) {
    case 1: step.x -= kFirstStep; break;
    case 3: step.y -= kFirstStep; break;
    case 4: step.y += kFirstStep; break;
    default: step.x += kFirstStep; break;
    }
    connector->AddPoint(step);
    p->AddConnector(connector);
    SetInsertObject(connector);
    connector->PlaceEnd(point);
    InvalidateObject(connector);
    InvalidateObject(component);
    return TRUE;
}

void COrvaneView::OnConnectClick(const CPointD& point, UINT flags)
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return;
    CConnector* drawn = GetDrawnConnector();
    CComponent* component = p->HitTestComponent(point);
    // A free connect point within reach wins over a connector under it.
    int connectPoint = component ? component->HitTestConnectPoint(point, kAnyMedium, FALSE) : -1;
    if (connectPoint < 0)
        component = nullptr;

    // A click back on the start of a connector that has no bend yet bends it.
    if (drawn && component && component == drawn->GetStartObject() && drawn->GetPointCount() == 2) {
        AddBend(drawn, point);
        return;
    }
    if (!component) {
        // Empty space (or another connector: tees into connectors are made
        // by the connectors' own family) adds a bend to the drawn connector.
        AddBend(drawn, point);
        return;
    }
    if (drawn) {
        connectPoint = component->HitTestConnectPoint(point, drawn->GetMediumType(), FALSE);
        if (connectPoint < 0)
            return;
        InvalidateObject(drawn);
        drawn->SetEnd(component, connectPoint, TRUE);
        InvalidateObject(drawn);
        InvalidateObject(component);
        FinishConnection();
        return;
    }
    if (!StartConnector(component, connectPoint, point) && m_pWindow)
        m_pWindow->SetMouseCapture(false);
}

void COrvaneView::OnConnectMouseMove(const CPointD& point, UINT flags)
{
    CProject* p = GetProject();
    CConnector* drawn = GetDrawnConnector();
    if (!p || !p->IsEditable() || !drawn)
        return;
    CPointD target = point;
    const int n = drawn->GetPointCount();
    if (drawn->m_bAllowAnyAngle && (flags & MK_SHIFT) && n >= 2) {
        // Shift keeps any-angle segments on 15-degree steps.
        const CPointD from = drawn->GetPointAt(n - 2);
        const double dx = point.x - from.x, dy = point.y - from.y;
        const double length = std::hypot(dx, dy);
        const double step = 3.14159265358979323846 / 12.0;
        const double angle = std::round(std::atan2(dy, dx) / step) * step;
        target = CPointD(from.x + length * std::cos(angle), from.y + length * std::sin(angle));
    }
    // Over a component other than the start (or the start once bent), the
    // end snaps to its nearest free connect point of the drawn medium.
    CComponent* component = p->HitTestComponent(point);
    if (component && (component != drawn->GetStartObject() || n > 2)) {
        const int cp = component->HitTestConnectPoint(point, drawn->GetMediumType(), FALSE);
        if (cp >= 0)
            target = component->GetConnectPointLocation(cp);
    }
    InvalidateObject(drawn);
    drawn->PlaceEnd(target);
    InvalidateObject(drawn);
}

void COrvaneView::OnConnectDblClk(const CPointD& point)
{
    CProject* p = GetProject();
    CConnector* drawn = GetDrawnConnector();
    if (!drawn) {
        // Nothing drawn: the double click ends the connect mode, keeping
        // the selection.
        FinishConnection();
        m_Mode = ModeSelect;
        UpdateCursor();
        return;
    }
    CComponent* component = p ? p->HitTestComponent(point) : nullptr;
    if (component && component == drawn->GetStartObject() && drawn->GetPointCount() == 2)
        return;
    // The first click of the double click added a bend on the spot.
    const int n = drawn->GetPointCount();
    if (n > 2) {
        const CPointD a = drawn->GetPointAt(n - 1), b = drawn->GetPointAt(n - 2);
        if (std::fabs(a.x - b.x) <= 0.01 && std::fabs(a.y - b.y) <= 0.01)
            drawn->GetPoints().RemoveAt(n - 1);
    }
    if (AfxMessageBox("Do you want to terminate this connector?", MB_YESNOCANCEL) != IDYES)
        return;
    drawn->Route(FALSE);
    CProjectDispObj* start = drawn->GetStartObject();
    FinishConnection();
    m_Mode = ModeSelect;
    UpdateCursor();
    InvalidateObject(drawn);
    InvalidateObject(start);
}
