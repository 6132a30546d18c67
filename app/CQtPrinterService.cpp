#include "app/CQtPrinterService.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

QPrinterInfo Find(const CString& name)
{
    return QPrinterInfo::printerInfo(QString::fromUtf8(name.GetString()));
}

}  // namespace

std::vector<CString> CQtPrinterService::GetPrinterNames()
{
    std::vector<CString> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.emplace_back(name.toUtf8().constData());
    return names;
}

bool CQtPrinterService::GetDefaultPrinterName(CString& name)
{
    const QString found = QPrinterInfo::defaultPrinterName();
    if (found.isEmpty())
        return false;
    name = found.toUtf8().constData();
    return true;
}

std::vector<SPrinterPaper> CQtPrinterService::GetPapers(const CString& printer)
{
    std::vector<SPrinterPaper> papers;
    const QPrinterInfo info = Find(printer);
    if (info.isNull())
        return papers;
    for (const QPageSize& size : info.supportedPageSizes()) {
        // The paper numbers the page settings keep are the Windows paper
        // codes, which Qt knows for every standard size; custom sizes of the
        // driver get none and cannot be chosen.
        const int number = size.windowsId();
        if (number <= 0)
            continue;
        const QSizeF inches = size.size(QPageSize::Inch);
        papers.push_back({number, CString(size.name().toUtf8().constData()), inches.width(), inches.height()});
    }
    return papers;
}

bool CQtPrinterService::GetUnprintableMargins(const CString& printer, int nPaper, int nOrientation, CRectD& margins)
{
    const QPrinterInfo info = Find(printer);
    if (info.isNull())
        return false;
    QPrinter device(info, QPrinter::HighResolution);
    const QPageSize size(QPageSize::id(nPaper));
    if (size.isValid())
        device.setPageSize(size);
    device.setPageOrientation(nOrientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
    QPageLayout layout = device.pageLayout();
    layout.setUnits(QPageLayout::Inch);
    const QMarginsF m = layout.minimumMargins();
    margins = CRectD(m.left(), m.top(), m.right(), m.bottom());
    return true;
}
