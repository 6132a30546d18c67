// COrvaneView: painting the schematic on the screen and on paper.
#include "app/view/COrvaneView.h"

#include "app/view/CViewDocument.h"
#include "model/document/CPDF.h"
#include "model/project/CProject.h"
#include "model/project/IPrinterService.h"
#include "model/undo/CUndoModify.h"
#include "platform/CDCObjects.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kPageBreak = RGB(192, 192, 192);
constexpr COLORREF kZoomRectangle = RGB(128, 128, 128);

bool IsBoundsVisible(CProjectDispObj* obj, CMyDC& dc)
{
    CRect r = dc.ToDeviceRect(obj->GetDrawBounds(TRUE));
    r.NormalizeRect();
    r.right = std::max(r.right, r.left + 1);
    r.bottom = std::max(r.bottom, r.top + 1);
    return dc.RectVisible(r);
}
}  // namespace

void COrvaneView::OnPaint(CDC* dc, const CRect* clipClient)
{
    dc->SetViewportOrg(0, 0);
    dc->SetWindowOrg(GetScrollPosition());
    // A window's paint never reaches beyond its client area.
    CRect clip = GetClientRect();
    if (clipClient)
        clip.IntersectRect(clip, *clipClient);
    clip = ClientToLogicalRect(clip);
    dc->IntersectClipRect(clip);
    OnDraw(dc);
}

void COrvaneView::OnDraw(CDC* dc)
{
    if (m_pDocument && m_pDocument->IsRunningWizard())
        return;
    CMyDC mdc(dc, GetZoom(dc->IsPrinting() != FALSE));
    if (dc->IsPrinting())
        return;
    const CRect client = GetLogicalClientRect();
    CRect clip;
    mdc.GetClipBox(&clip);
    mdc.FillSolidRect(client, s_BackgroundColour);
    mdc.SetBkColor(kWhite);
    CProject* p = GetProject();
    if (p) {
        CBrush* oldBrush = static_cast<CBrush*>(mdc.SelectStockObject(WHITE_BRUSH));
        const CPoint oldViewport = mdc.GetViewportOrg();
        if (m_ViewType == 1) {
            DrawPrintViewPages(mdc);
        } else {
            mdc.SetViewportOrg(0, 0);
            const CSizeD page = p->GetPrintableSize();
            const int across = std::max(p->m_nPagesAcross, 1), down = std::max(p->m_nPagesDown, 1);
            CPen* oldPen = static_cast<CPen*>(mdc.SelectStockObject(BLACK_PEN));
            mdc.Rectangle(DrawingToClientRect(CRectD(0.0, 0.0, across * page.cx, down * page.cy)));
            mdc.SelectObject(oldPen);
            DrawPdfBackgrounds(mdc, clip);

            // Halos go under the objects, so they show around them.
            if (IsActive()) {
                for (CProjectDispObj* obj : m_HighlightedObjects)
                    if (obj && IsBoundsVisible(obj, mdc))
                        obj->DrawTracker(&mdc, kHighlightHalo, FALSE);
                for (CProjectDispObj* obj : m_HoverObjects)
                    if (obj && IsBoundsVisible(obj, mdc))
                        obj->DrawTracker(&mdc, kHoverHalo, FALSE);
            }

            CPen dotted(PS_DOT, 0, kPageBreak);
            oldPen = mdc.SelectObject(&dotted);
            const int bottom = DrawingToClientY(down * page.cy) - 1, right = DrawingToClientX(across * page.cx) - 1;
            for (int i = 1; i < across; ++i) {
                const int x = DrawingToClientX(i * page.cx);
                mdc.MoveTo(x, 1);
                mdc.LineTo(x, bottom);
            }
            for (int j = 1; j < down; ++j) {
                const int y = DrawingToClientY(j * page.cy);
                mdc.MoveTo(1, y);
                mdc.LineTo(right, y);
            }
            mdc.SelectObject(oldPen);

            if (p->m_bShowSchematicGrid)
                DrawSchematicGrid(mdc, clip);
            p->Draw(&mdc);
            if (IsActive())
                DrawHandlesOfSelection(mdc);
        }
        mdc.SelectObject(oldBrush);
        mdc.SetViewportOrg(oldViewport);
    }
    DrawModeOverlay(mdc);
    SyncOtherViews();
}

void COrvaneView::DrawHandlesOfSelection(CMyDC& dc)
{
    for (CProjectDispObj* obj : m_Selection)
        if (obj)
            obj->DrawHandles(&dc);
}

void COrvaneView::DrawPrintViewPages(CMyDC& dc)
{
    CProject& p = *GetProject();
    const CSizeD paper = p.m_OrientedPageSize;
    const CRectD& m = p.m_PageMargins;
    const int across = std::max(p.m_nPagesAcross, 1);
    const int pages = p.GetPageCount();
    const CPoint oldViewport = dc.GetViewportOrg();
    for (int n = 1; n <= pages; ++n) {
        const CPointD o = p.GetPageOrigin(n);
        const int c = (n - 1) % across, r = (n - 1) / across;
        const CPointD s(c * kPageGap + m.left + c * paper.cx, r * kPageGap + m.top + r * paper.cy);
        const CPoint shift = dc.ToDevice(CPointD(o.x - s.x, o.y - s.y));
        dc.SetViewportOrg(-shift.x, -shift.y);

        const CRectD sheet(o.x - m.left, o.y - m.top, o.x - m.left + paper.cx, o.y - m.top + paper.cy);
        CPen* oldPen = static_cast<CPen*>(dc.SelectStockObject(BLACK_PEN));
        CBrush* oldBrush = static_cast<CBrush*>(dc.SelectStockObject(BLACK_BRUSH));
        dc.Rectangle(dc.ToDeviceRect(CRectD(sheet.right, sheet.top + kShadowWidth, sheet.right + kShadowWidth,
                                            sheet.bottom)));
        dc.Rectangle(dc.ToDeviceRect(CRectD(sheet.left + kShadowWidth, sheet.bottom, sheet.right + kShadowWidth,
                                            sheet.bottom + kShadowWidth)));
        dc.SelectStockObject(WHITE_BRUSH);
        dc.Rectangle(dc.ToDeviceRect(sheet));
        CPen dotted(PS_DOT, 0, kBlack);
        dc.SelectObject(&dotted);
        auto line = [&](double x0, double y0, double x1, double y1) {
            dc.MoveTo(dc.ToDevice(CPointD(x0, y0)));
            dc.LineTo(dc.ToDevice(CPointD(x1, y1)));
        };
        line(sheet.left + m.left, sheet.top, sheet.left + m.left, sheet.bottom);
        line(sheet.right - m.right, sheet.top, sheet.right - m.right, sheet.bottom);
        line(sheet.left, sheet.top + m.top, sheet.right, sheet.top + m.top);
        line(sheet.left, sheet.bottom - m.bottom, sheet.right, sheet.bottom - m.bottom);
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);

        p.DrawPage(&dc, n);
        if (IsActive())
            DrawHandlesOfSelection(dc);
    }
    dc.SetViewportOrg(oldViewport);
}

void COrvaneView::DrawSchematicGrid(CMyDC& dc, const CRect& clip)
{
    CProject& p = *GetProject();
    const int divisions = std::max(p.m_nSchematicGridDivisions, 1);
    const double g = std::fabs(p.m_dSchematicScaling * p.m_dSchematicGridSpacing) / divisions;
    // Dots closer than 5 pixels would grey the sheet out.
    if (!(g > 0.0) || g * dc.GetScaleX() < 5.0)
        return;
    CRect grown = clip;
    grown.InflateRect(5, 5);
    const CRectD area = dc.ToDrawingRect(grown);
    const CSizeD page = p.GetPrintableSize();
    const int pages = p.GetPageCount();
    for (int n = 1; n <= pages; ++n) {
        const CPointD o = p.GetPageOrigin(n);
        CPointD lo(o.x + g, o.y + g);
        CPointD hi(o.x + page.cx - 0.001, o.y + page.cy - 0.001);
        if (hi.x < area.left || lo.x > area.right || hi.y < area.top || lo.y > area.bottom)
            continue;
        if (area.left > lo.x)
            lo.x = o.x + RoundDown(area.left - o.x, g);
        if (area.top > lo.y)
            lo.y = o.y + RoundDown(area.top - o.y, g);
        if (area.right < hi.x)
            hi.x = o.x + RoundUp(area.right - o.x, g);
        if (area.bottom < hi.y)
            hi.y = o.y + RoundUp(area.bottom - o.y, g);
        int i = static_cast<int>(RoundNearest((lo.x - o.x) / g, 1.0));
        for (double x = lo.x; x <= hi.x; x += g, ++i) {
            while (i >= divisions)
                i -= divisions;
            int j = static_cast<int>(RoundNearest((lo.y - o.y) / g, 1.0));
            for (double y = lo.y; y <= hi.y; y += g, ++j) {
                while (j >= divisions)
                    j -= divisions;
                if (i == 0 || j == 0)
                    dc.SetPixel(dc.ToDevice(CPointD(x, y)), kBlack);
            }
        }
    }
}

void COrvaneView::DrawModeOverlay(CMyDC& dc)
{
    if (m_Mode == ModeZoomAreaDrag) {
        CPen grey(PS_SOLID, 0, kZoomRectangle);
        CPen* old = dc.SelectObject(&grey);
        const CRect& r = m_rectZoom;
        dc.MoveTo(r.left, r.top);
        dc.LineTo(r.right, r.top);
        dc.LineTo(r.right, r.bottom);
        dc.LineTo(r.left, r.bottom);
        dc.LineTo(r.left, r.top);
        dc.SelectObject(old);
    } else if (m_Mode == ModeDrawWall && GetProject()) {
        // A crosshair through the grid point the next click takes.
        CProject& p = *GetProject();
        const CPointD grid = p.ToFloorPlanGridPoint(ClientToDrawing(m_DragStart));
        const CPoint at = DrawingToClient(CPointD(grid.x * p.m_dFloorPlanScaling, grid.y * p.m_dFloorPlanScaling));
        const CRect client = GetLogicalClientRect();
        CPen red(PS_DOT, 0, RGB(255, 0, 0));
        CPen* old = dc.SelectObject(&red);
        dc.MoveTo(at.x, client.top + 1);
        dc.LineTo(at.x, client.bottom - 1);
        dc.MoveTo(client.left + 1, at.y);
        dc.LineTo(client.right - 1, at.y);
        dc.SelectObject(old);
    } else if (m_Mode == ModeRubberBand && !m_RubberBand.IsRectEmpty()) {
        // The band is painted with the picture rather than inverted onto the
        // screen: a composited window has no lasting pixels to invert.
        CPen dotted(PS_DOT, 0, kBlack);
        CPen* old = dc.SelectObject(&dotted);
        CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(m_RubberBand);
        dc.SelectObject(old);
        dc.SelectObject(static_cast<CBrush*>(oldBrush));
    }
}

void COrvaneView::OnPrint(CDC* dc, int page)
{
    CProject* p = GetProject();
    if (!p)
        return;
    dc->SetViewportOrg(0, 0);
    dc->SetWindowOrg(GetPageSize(dc, page));
    CMyDC mdc(dc, 1.0);
    CPDF* background = m_pDocument ? m_pDocument->GetPdfBackground() : nullptr;
    if (background && background->m_mappingArray.GetSize() > 0) {
        const int across = std::max(p->m_nPagesAcross, 1);
        const CPointD o = p->GetPageOrigin(page);
        const CSizeD size = p->GetPrintableSize();
        const CRectD& m = p->m_PageMargins;
        const CRectD area(o.x, o.y, o.x + size.cx, o.y + size.cy);
        const CRectD paper(area.left - m.left, area.top - m.top, area.right + m.right, area.bottom + m.bottom);
        background->DrawPage(&mdc, (page - 1) % across + 1, (page - 1) / across + 1, mdc.ToDeviceRect(paper),
                             mdc.ToDeviceRect(area));
    }
    p->DrawPage(&mdc, page);
}

BOOL COrvaneView::OnPreparePrinting()
{
    CProject* p = GetProject();
    if (!p)
        return FALSE;
    // A machine without printers prints to files: there is nothing to
    // check the page settings against.
    IPrinterService* printers = GetPrinterService();
    if (!printers || printers->GetPrinterNames().empty())
        return TRUE;
    // A printer or paper switched by the check below can be undone.
    p->StartNewUndoLevel();
    p->AddUndoItem(new CUndoProjectModify(p));
    if (!p->ValidatePrinterSettings(true)) {
        if (!p->IsCurrentUndoLevelEmpty())
            p->UndoAndDiscard();
        return FALSE;
    }
    return TRUE;
}

void COrvaneView::AdoptPrinterSettings(const CString& printer, short paper, BYTE orientation)
{
    CProject* p = GetProject();
    if (p && p->UpdatePrinterSettings(printer, paper, orientation)) {
        if (IPrinterService* printers = GetPrinterService(); printers && !printers->GetPrinterNames().empty())
            p->ValidatePrinterSettings(false);
        RedrawAllViews();
    }
}

void COrvaneView::OnBeginPrinting(CDC* dc, bool preview)
{
    CPDF* background = m_pDocument ? m_pDocument->GetPdfBackground() : nullptr;
    if (preview || !background || background->m_mappingArray.GetSize() == 0)
        return;
    // The screen's renders are too coarse for paper: render once for the job.
    CMyDC mdc(dc, 1.0);
    background->ClearPrintCaches();
    background->RenderPages(&mdc, m_pDocument->GetPathName());
}

void COrvaneView::OnEndPrinting(bool preview)
{
    CPDF* background = m_pDocument ? m_pDocument->GetPdfBackground() : nullptr;
    // The printer's renders are large: they go with the job.
    if (!preview && background)
        background->ClearPrintCaches();
}
