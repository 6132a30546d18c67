// COrvaneView: the PDF backgrounds of the layout pages - the commands that
// attach, remove, scale and turn a page's background, dragging it, and
// drawing the backgrounds under the schematic.
#include "app/view/COrvaneView.h"

#include "app/view/CUndoPdfBackground.h"
#include "app/view/CViewDocument.h"
#include "app/view/IViewEditors.h"
#include "model/document/CPDF.h"
#include "model/project/CProject.h"
#include "platform/Prompt.h"

#include <algorithm>

namespace {
// Records the background list as it is now in a new undo level.
void RecordBackgroundChange(CProject& p, CPDF& background)
{
    p.StartNewUndoLevel();
    p.AddUndoItem(new CUndoPdfBackground(&background));
    p.SetModifiedFlag();
}
}  // namespace

BOOL COrvaneView::SelectPdfPageAt(const CPointD& point)
{
    m_pPDFMapping = nullptr;
    CProject* p = GetProject();
    if (!p)
        return FALSE;
    int column = -1, row = -1;
    p->GetPageCellAt(point, column, row);
    if (column < 0 || row < 0)
        return FALSE;
    if (CPDF* background = m_pDocument ? m_pDocument->GetPdfBackground() : nullptr)
        m_pPDFMapping = background->FindMapping(column + 1, row + 1);
    return TRUE;
}

void COrvaneView::OnPdfCommand(UINT id)
{
    CProject* p = GetProject();
    CPDF* background = m_pDocument ? m_pDocument->GetPdfBackground() : nullptr;
    if (!p || !background)
        return;
    // The commands act on the page where the mouse was last pressed (the
    // right click that opened the context menu).
    const BOOL onPage = SelectPdfPageAt(ClientToDrawing(m_DragStart));
    const bool editable = p->IsEditable() != FALSE;
    auto repaint = [this]() {
        InvalidateAll();
        if (m_pWindow)
            m_pWindow->UpdateNow();
    };
    switch (id) {
    case ID_PDF_PROPERTIES:
        if (editable) {
            p->StartNewUndoLevel();
            m_pDocument->GetEditors().EditProjectProperties(*p, IViewEditors::PagePdfBackground);
        }
        break;
    case ID_PDF_INSERT: {
        if (!editable)
            break;
        if (!onPage) {
            AfxMessageBox("This page is invalid for inserting a PDF background.", MB_OK);
            break;
        }
        if (m_pPDFMapping) {
            AfxMessageBox("This page already has a PDF background defined.", MB_OK);
            break;
        }
        int column = -1, row = -1;
        p->GetPageCellAt(ClientToDrawing(m_DragStart), column, row);
        const CString path =
            m_pDocument->GetEditors().AskOpenFileName("PDF Background", "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||");
        if (path.IsEmpty())
            break;
        RecordBackgroundChange(*p, *background);
        CPDFFile* file = background->FindFile(path);
        if (!file) {
            file = background->AddFile();
            file->m_strPath = path;
        }
        m_pPDFMapping = background->AddMapping();
        m_pPDFMapping->m_nColumn = column + 1;
        m_pPDFMapping->m_nRow = row + 1;
        m_pPDFMapping->m_nFileIndex = background->IndexOfFile(file);
        repaint();
        break;
    }
    case ID_PDF_DELETE:
        if (editable && m_pPDFMapping) {
            RecordBackgroundChange(*p, *background);
            // The undo item has its own copy: the removed mapping is freed.
            if (background->RemoveMapping(m_pPDFMapping))
                delete m_pPDFMapping;
            m_pPDFMapping = nullptr;
            repaint();
        }
        break;
    case ID_PDF_MOVE:
        if (editable)
            SetMode(ModePdfMove);
        break;
    case ID_PDF_SCALING:
        if (editable && m_pPDFMapping) {
            double scale = m_pPDFMapping->m_dScaling;
            // A scale of zero or less would make the page vanish or turn over.
            if (!m_pDocument->GetEditors().AskPdfBackgroundScaling(*p, scale) || !(scale > 0.0))
                break;
            RecordBackgroundChange(*p, *background);
            m_pPDFMapping->m_dScaling = scale;
            repaint();
        }
        break;
    case ID_PDF_ROTATE_LEFT:
    case ID_PDF_ROTATE_RIGHT:
        if (editable && m_pPDFMapping) {
            RecordBackgroundChange(*p, *background);
            if (id == ID_PDF_ROTATE_LEFT)
                m_pPDFMapping->RotateLeft();
            else
                m_pPDFMapping->RotateRight();
            repaint();
        }
        break;
    default:  // ID_PDF_SCALING_MENU only opens its submenu
        break;
    }
}

void COrvaneView::OnUpdatePdfCommand(UINT id, CCmdUIState& ui)
{
    CProject* p = GetProject();
    const bool editable = p && p->IsEditable() && m_pDocument && m_pDocument->GetPdfBackground();
    const BOOL onPage = editable && SelectPdfPageAt(ClientToDrawing(m_DragStart));
    switch (id) {
    case ID_PDF_PROPERTIES: ui.Enable(editable); break;
    case ID_PDF_INSERT: ui.Enable(onPage && !m_pPDFMapping); break;
    case ID_PDF_MOVE:
        ui.Enable(editable);
        ui.SetRadio(editable && m_Mode >= ModePdfMove && m_Mode <= ModeMiddlePdfMove);
        break;
    case ID_PDF_SCALING_MENU: break;
    default: ui.Enable(onPage && m_pPDFMapping); break;
    }
}

void COrvaneView::OnPdfMoveStep(const CPoint& logical)
{
    CProject* p = GetProject();
    CPDF* background = m_pDocument ? m_pDocument->GetPdfBackground() : nullptr;
    const CPoint d(m_DragPoint.x - logical.x, m_DragPoint.y - logical.y);
    if (p && background && p->IsEditable() && (d.x != 0 || d.y != 0)) {
        int column = -1, row = -1;
        p->GetPageCellAt(ClientToDrawing(logical), column, row);
        CPDFMapping* mapping = column >= 0 && row >= 0 ? background->FindMapping(column + 1, row + 1) : nullptr;
        if (mapping) {
            // One undo level for the whole drag, not one per mouse move.
            if (!m_bPdfMoveRecorded) {
                RecordBackgroundChange(*p, *background);
                m_bPdfMoveRecorded = true;
            }
            // A pixel distance converts by the zoomed scale alone: the point
            // conversion of print view would add margins and page gaps.
            const double dx = Measure().ToDrawingX(d.x), dy = Measure().ToDrawingY(d.y);
            mapping->SetHorizontalShift(mapping->GetHorizontalShift() + dx);
            mapping->SetVerticalShift(mapping->GetVerticalShift() + dy);
            InvalidateAll();
            if (m_pWindow)
                m_pWindow->UpdateNow();
        }
    }
    m_DragPoint = logical;
}

void COrvaneView::DrawPdfBackgrounds(CMyDC& dc, const CRect& clip)
{
    CProject* p = GetProject();
    CPDF* background = m_pDocument ? m_pDocument->GetPdfBackground() : nullptr;
    if (!p || !background || background->m_mappingArray.GetSize() == 0)
        return;
    // Renders what this context's cache lacks; later paints reuse them.
    background->RenderPages(&dc, m_pDocument->GetPathName());
    const CSizeD size = p->GetPrintableSize();
    const CRectD& m = p->m_PageMargins;
    const int across = std::max(p->m_nPagesAcross, 1), down = std::max(p->m_nPagesDown, 1);
    for (int c = 0; c < across; ++c)
        for (int r = 0; r < down; ++r) {
            const CPointD o = p->GetPageOrigin(c + 1 + r * across);
            const CRectD area(o.x, o.y, o.x + size.cx, o.y + size.cy);
            const CRectD paperD(area.left - m.left, area.top - m.top, area.right + m.right, area.bottom + m.bottom);
            const CRect paper = dc.ToDeviceRect(paperD);
            CRect meet;
            if (meet.IntersectRect(paper, clip))
                background->DrawPage(&dc, c + 1, r + 1, paper, dc.ToDeviceRect(area));
        }
}
