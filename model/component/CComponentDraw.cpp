// Drawing of components: the symbol's primitives in colours resolved from
// their colour codes and the installation status, the open connect points,
// and the selection outline.
#include "model/component/CComponent.h"

#include "model/annotations/CAnnotationKinds.h"
#include "model/component/CComponentServices.h"
#include "model/display/CProjectServices.h"
#include "model/draw/CDispObj.h"
#include "model/equipment/EquipmentOptionTexts.h"
#include "platform/CMyDC.h"

#include <cmath>

namespace {

constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kHidden = 0xFFFFFFFF;
constexpr COLORREF kOrange = 0x0080FF;
constexpr BYTE kStatusExisting = 0;
constexpr BYTE kStatusDemolished = 3;

COLORREF Grey(COLORREF c)
{
    const int g = static_cast<int>(std::lround(0.299 * GetRValue(c) + 0.587 * GetGValue(c) + 0.114 * GetBValue(c)));
    return RGB(g, g, g);
}

} // namespace

BYTE CComponent::GetLineStyleCode(BOOL markExisting)
{
    const BYTE status = GetTopOwner()->GetInstallationStatus();
    if (status == kStatusDemolished)
        return 16;
    if (status == kStatusExisting && markExisting)
        return 17;
    return 0;
}

COLORREF CComponent::GetConnectPointColor(int index)
{
    COLORREF colour = 0;
    const CComponentServices* services = GetComponentServices();
    if (GetConnectPoint(index) && services && services->GetConnectorColorAt(this, index, colour))
        return colour;
    return GetConnectionColor(index);
}

COLORREF CComponent::GetFillColor(BYTE code, WORD shapeId)
{
    CComponent* top = GetTopOwner();
    const auto usage = [](BYTE mode, bool zeroHides, bool unknownHides) -> COLORREF {
        if (mode == 0xFF)
            return unknownHides ? kHidden : kGreen;
        if (mode == 0 && zeroHides)
            return kHidden;
        return GetUsageColor(mode);
    };
    switch (code) {
    case 3:
    case 57:
    case 58: {
        // Spaces colour the air streams of their two sides.
        BYTE kind = 0;
        BOOL topView = FALSE;
        if (code != 3 && !top->GetSpaceDisplayData(kind, topView))
            return GetColorForCode(code);
        BYTE stream = 0xFF;
        top->QueryValue(&stream, 0x021B0000, -1, code == 3 ? -1 : code - 57);
        return stream == 0xFF ? kGreen : GetAirStreamColor(stream, FALSE);
    }
    case 13: {
        BYTE rating = 0;
        if (!top->GetFilterRatingCode(rating))
            return GetColorForCode(code);
        if (rating == 0)
            return GetFillColor(2, shapeId);
        if (rating <= 20) {
            // Higher ratings in brighter yellow, from (195, 195, 0) to (255, 255, 0).
            const int b = 255 - static_cast<int>((20 - rating) / 20.0 * 64.0);
            return RGB(b, b, 0);
        }
        if (rating == 21)
            return 0x404040;
        if (rating == 22)
            return 0xC4C4C4;
        return GetColorForCode(code);
    }
    case 61: {
        BYTE kind = 0;
        BOOL topView = FALSE;
        if (!top->GetSpaceDisplayData(kind, topView))
            return GetColorForCode(code);
        if (kind == 6) {
            const CComponentServices* services = GetComponentServices();
            if (services && services->GetASHRAE62SpaceCheck(top, 1))
                return 0x0000FF;
            return services && services->GetASHRAE62SpaceCheck(top, 2) ? 0xA0FFFF : 0x80FF80;
        }
        if (kind == 7)
            return 0xFFBE8C;
        return topView ? 0xFFFFFF : 0xC0C0C0;
    }
    case 62: {
        const BYTE h = top->GetHeatingMode(), c = top->GetCoolingMode();
        if (h == 0xFF || c == 0xFF)
            return kGreen;
        if (h != c && c != 0)
            return h != 0 ? kGreen : GetFillColor(64, shapeId);
        return GetFillColor(63, shapeId);
    }
    case 63: return usage(top->GetHeatingMode(), false, false);
    case 64: return usage(top->GetCoolingMode(), false, false);
    case 65:
    case 68: {
        const BYTE h = code == 65 ? top->GetHeatingMode2() : top->GetHeatingMode3();
        const BYTE c = code == 65 ? top->GetCoolingMode2() : top->GetCoolingMode3();
        if (h == 0xFF || c == 0xFF)
            return kGreen;
        if (h != 0)
            return (h != c && c != 0) ? kGreen : GetFillColor(static_cast<BYTE>(code + 1), shapeId);
        return c != 0 ? GetFillColor(static_cast<BYTE>(code + 2), shapeId) : kHidden;
    }
    case 66: return usage(top->GetHeatingMode2(), true, false);
    case 67: return usage(top->GetCoolingMode2(), true, false);
    case 69: return usage(top->GetHeatingMode3(), true, false);
    case 70: return usage(top->GetCoolingMode3(), true, false);
    case 71: return usage(top->GetHeatingMode(), true, true);
    case 72: return usage(top->GetCoolingMode(), true, true);
    default:
        if (code >= 24 && code <= 43)
            return GetConnectPointColor(code - 24);
        return GetColorForCode(code);
    }
}

void CComponent::Draw(CMyDC* dc)
{
    if (!dc || IsNotPlaced())
        return;
    RecalcGeometry(FALSE, TRUE);
    const BYTE status = GetInstallationStatus();
    const WORD shapeId = GetShapeId(*this);
    const auto mapSymbol = [&](COLORREF c) -> COLORREF {
        if (status == kStatusExisting)
            return Grey(c);
        if (status == kStatusDemolished)
            return c == 0 ? 0 : 0xFFFFFF;
        return m_pProject ? m_pProject->GetDisplayColor(c, TRUE) : c;
    };

    for (INT_PTR i = 0; i < m_DispObjArray.GetSize(); ++i) {
        const CDispObj* obj = m_DispObjArray[i];
        COLORREF line = obj->m_LineColor, fill = obj->m_FillColor;
        if (obj->m_LineColorCode != 0)
            line = GetFillColor(obj->m_LineColorCode, shapeId);
        if (obj->m_FillColorCode != 0)
            fill = GetFillColor(obj->m_FillColorCode, shapeId);
        if (line == kHidden || fill == kHidden)
            continue;
        CPenBrushSelector selector(dc, GetLineStyleCode(FALSE), obj->m_LineWidth, mapSymbol(line), mapSymbol(fill));
        obj->Draw(dc, m_Position);
    }

    const CComponentServices* services = GetComponentServices();
    int highlightPoint = -1;
    const int highlight = services ? services->GetUnconnectedHighlight(this, highlightPoint) : -1;
    const double baseWidth = m_FloorPlan && m_pProject ? m_pProject->ApplyFloorPlanZoom(m_scale) : 0.01;
    for (INT_PTR i = 0; i < m_ListedPoints.GetSize(); ++i) {
        const int index = m_ListedPoints[i];
        CConnectPoint* point = GetConnectPoint(index);
        if (!point || point->GetMedium() >= 252)
            continue;
        if (services && services->IsConnectPointConnected(this, index))
            continue;
        COLORREF c = GetConnectPointColor(index);
        if (status == kStatusExisting)
            c = Grey(c);
        else if (status == kStatusDemolished)
            c = c == 0xFFFFFF ? 0xFFFFFF : 0;
        else if (m_pProject)
            c = m_pProject->GetDisplayColor(c, FALSE);
        double width = baseWidth;
        if (highlight == 0 || (highlight == 1 && highlightPoint == index)) {
            c = kOrange;
            width *= 2.0;
        }
        CPenBrushSelector selector(dc, GetLineStyleCode(FALSE), width, c, c);
        point->UpdateGeometry(GetPointHost(), GetCommonFlowDirection(index));
        for (int line = 0; line < point->GetStubKind(); ++line) {
            const CPointD* stub = point->GetStubLine(line);
            dc->MoveTo(dc->ToDevice(stub[0]));
            dc->LineTo(dc->ToDevice(stub[1]));
        }
        point->DrawArrow(dc);
    }

    for (INT_PTR i = 0; i < m_AnnotationArray.GetSize(); ++i) {
        CAnnotationComponent* a = m_AnnotationArray[i];
        if (!a->HasExtent())
            continue;
        CRect device = dc->ToDeviceRect(a->GetDrawBounds(TRUE));
        device.NormalizeRect();
        if (dc->RectVisible(device))
            a->Draw(dc);
    }
}

void CComponent::DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin)
{
    if (!dc)
        return;
    CBrush brush(colour);
    CPen pen(PS_SOLID, GetTrackerPenWidth(dc, thin), colour);
    CBrush* oldBrush = dc->SelectObject(&brush);
    CPen* oldPen = dc->SelectObject(&pen);
    const CRectD r = GetDrawBounds(TRUE);
    dc->Rectangle(dc->ToDeviceRect(r));
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}
