// The project's printer and paper, checked against the printers of the
// machine through the printer service.
#include "model/project/CProject.h"
#include "model/project/IPrinterService.h"

#include "platform/Prompt.h"

#include <algorithm>
#include <cmath>

namespace {

IPrinterService* g_pPrinterService = nullptr;

// The unit formatter's code of drawing lengths.
constexpr int kPageLengthQuantity = 802;

}  // namespace

IPrinterService* GetPrinterService() { return g_pPrinterService; }

IPrinterService* SetPrinterService(IPrinterService* service)
{
    IPrinterService* previous = g_pPrinterService;
    g_pPrinterService = service;
    return previous;
}

bool CProject::IsPrinterAvailable() const
{
    IPrinterService* printers = GetPrinterService();
    if (m_strPrinterName.IsEmpty() || !printers)
        return false;
    const std::vector<CString> names = printers->GetPrinterNames();
    return std::find(names.begin(), names.end(), m_strPrinterName) != names.end();
}

bool CProject::SetDefaultPrinterName()
{
    IPrinterService* printers = GetPrinterService();
    CString name;
    if (!printers || !printers->GetDefaultPrinterName(name))
        return false;
    m_strPrinterName = name;
    return true;
}

bool CProject::LookUpPaperSize()
{
    IPrinterService* printers = GetPrinterService();
    if (m_nPaperSize == 0 || !printers || !IsPrinterAvailable())
        return false;
    for (const SPrinterPaper& paper : printers->GetPapers(m_strPrinterName))
        if (paper.nNumber == m_nPaperSize) {
            m_PageSize = CSizeD(paper.dWidth, paper.dHeight);
            return true;
        }
    return false;
}

void CProject::ChooseClosestPaper()
{
    IPrinterService* printers = GetPrinterService();
    if (!printers || !IsPrinterAvailable())
        return;
    const SPrinterPaper* best = nullptr;
    double bestDistance = 999999999.0;
    const std::vector<SPrinterPaper> papers = printers->GetPapers(m_strPrinterName);
    for (const SPrinterPaper& paper : papers) {
        const double distance = std::fabs(paper.dHeight - m_PageSize.cy) + std::fabs(paper.dWidth - m_PageSize.cx);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &paper;
        }
    }
    if (!best)
        return;
    m_nPaperSize = static_cast<short>(best->nNumber);
    m_PageSize = CSizeD(best->dWidth, best->dHeight);
}

void CProject::UpdatePrinterMargins()
{
    IPrinterService* printers = GetPrinterService();
    CRectD margins;
    if (printers && IsPrinterAvailable()
        && printers->GetUnprintableMargins(m_strPrinterName, m_nPaperSize, m_nPageOrientation, margins))
        m_PrinterMargins = margins;

    // The page margins never reach into the part the printer cannot print.
    m_PageMargins.left = std::max(m_PageMargins.left, m_PrinterMargins.left);
    m_PageMargins.top = std::max(m_PageMargins.top, m_PrinterMargins.top);
    m_PageMargins.right = std::max(m_PageMargins.right, m_PrinterMargins.right);
    m_PageMargins.bottom = std::max(m_PageMargins.bottom, m_PrinterMargins.bottom);
    if (m_PageSize.cx <= m_PageMargins.left + m_PageMargins.right) {
        m_PageMargins.left = m_PrinterMargins.left;
        m_PageMargins.right = m_PrinterMargins.right;
    }
    if (m_PageSize.cy <= m_PageMargins.top + m_PageMargins.bottom) {
        m_PageMargins.top = m_PrinterMargins.top;
        m_PageMargins.bottom = m_PrinterMargins.bottom;
    }
}

void CProject::UpdateOrientedPageSize()
{
    m_OrientedPageSize = m_nPageOrientation == 1 ? m_PageSize : CSizeD(m_PageSize.cy, m_PageSize.cx);
}

bool CProject::ValidatePrinterSettings(bool interactive)
{
    const CString name = m_strPrinterName;
    const CSizeD pageSize = m_PageSize;
    const BYTE orientation = m_nPageOrientation;
    const short paper = m_nPaperSize;
    const CRectD margins = m_PageMargins;

    bool changed = false;
    if (!IsPrinterAvailable()) {
        if (interactive && !m_strPrinterName.IsEmpty()) {
            CString text;
            text.Format("The printer defined for this project,\n(%s),\nis not found.\n\nDo you want to switch to "
                        "the default printer for this project?\n\nNote: Switching to another printer may affect "
                        "the paper size.",
                        m_strPrinterName.GetString());
            if (AfxMessageBox(text.GetString(), MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
                return false;
        }
        SetDefaultPrinterName();
        if (!IsPrinterAvailable()) {
            if (interactive)
                AfxMessageBox("The printer cannot be set to the default printer.\n\nPlease make sure that the "
                              "default printer is valid.",
                              MB_OK | MB_ICONEXCLAMATION);
            m_strPrinterName = name;
            return false;
        }
        changed = true;
    }

    auto finish = [&] {
        UpdatePrinterMargins();
        UpdateOrientedPageSize();
        UpdatePageLayout(TRUE);
        if (changed)
            SetModifiedFlag();
        return true;
    };
    if (LookUpPaperSize())
        return finish();

    if (interactive) {
        CString size, text;
        size.Format("%s x %s", FormatValueString(kPageLengthQuantity, m_PageSize.cx).GetString(),
                    FormatValueString(kPageLengthQuantity, m_PageSize.cy).GetString());
        text.Format("The paper size defined for this project, (%s),\nis not valid for this printer.\n\nDo you want "
                    "to switch to the closest paper size available?",
                    size.GetString());
        if (AfxMessageBox(text.GetString(), MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES) {
            m_strPrinterName = name;
            return false;
        }
    }
    ChooseClosestPaper();
    if (LookUpPaperSize()) {
        changed = true;
        return finish();
    }
    if (interactive)
        AfxMessageBox("The paper size cannot be set.\n\nPlease make sure that the default printer is valid.",
                      MB_OK | MB_ICONEXCLAMATION);
    m_strPrinterName = name;
    m_PageSize = pageSize;
    m_nPageOrientation = orientation;
    m_nPaperSize = paper;
    m_PageMargins = margins;
    return false;
}
