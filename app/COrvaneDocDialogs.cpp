// The program's forms of what the document asks of the rest of the program:
// the font, page setup and print setup dialogs, the printer check and the
// desktop's mail program. Tests script COrvaneDoc::Services instead.
#include "app/COrvaneDoc.h"
#include "app/CQtPrinterService.h"
#include "app/view/COrvaneView.h"
#include "io/export/CCoordinationWriter.h"

#include "platform/CMarkup.h"
#include "platform/Prompt.h"
#include "platform/Settings.h"
#include "ui/framework/CDlgSendToBuyKavo.h"
#include "ui/framework/CFontChooser.h"
#include "ui/framework/CPSProjectAnnotations.h"
#include "platform/qt/CQtFontMetrics.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>

namespace {

// Paper numbers the project stores (as printers number their papers) and the
// page sizes they stand for.
struct PaperNumber {
    short number;
    QPageSize::PageSizeId id;
};
constexpr PaperNumber kPapers[] = {
    {1, QPageSize::Letter}, {3, QPageSize::Tabloid}, {4, QPageSize::Ledger}, {5, QPageSize::Legal},
    {7, QPageSize::Executive}, {8, QPageSize::A3}, {9, QPageSize::A4}, {11, QPageSize::A5},
    {24, QPageSize::AnsiC}, {25, QPageSize::AnsiD}, {26, QPageSize::AnsiE}, {66, QPageSize::A2},
};

short PaperNumberOf(const QPageSize& size)
{
    for (const PaperNumber& p : kPapers)
        if (p.id == size.id())
            return p.number;
    return 256;  // a size of the user's own
}

void ToPrinter(const COrvaneDoc::Services::PageSetup& setup, QPrinter& printer)
{
    if (!setup.printerName.IsEmpty())
        printer.setPrinterName(QString::fromUtf8(setup.printerName.GetString()));
    const bool wide = setup.orientation == 2;
    if (setup.paper.cx > 0.0 && setup.paper.cy > 0.0) {
        const double w = std::min(setup.paper.cx, setup.paper.cy), h = std::max(setup.paper.cx, setup.paper.cy);
        printer.setPageSize(QPageSize(QSizeF(w, h), QPageSize::Inch));
    }
    printer.setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(setup.margins.left / 1000.0, setup.margins.top / 1000.0,
                                     setup.margins.right / 1000.0, setup.margins.bottom / 1000.0),
                           QPageLayout::Inch);
}

void FromPrinter(const QPrinter& printer, COrvaneDoc::Services::PageSetup& setup, bool withPage)
{
    setup.printerName = printer.printerName().toUtf8().constData();
    const QPageLayout layout = printer.pageLayout();
    setup.orientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
    setup.paperSize = PaperNumberOf(layout.pageSize());
    if (!withPage)
        return;
    const QSizeF paper = layout.fullRect(QPageLayout::Inch).size();
    setup.paper = CSizeD(paper.width(), paper.height());
    const QMarginsF m = layout.margins(QPageLayout::Inch);
    setup.margins = CRect(static_cast<int>(std::lround(m.left() * 1000.0)), static_cast<int>(std::lround(m.top() * 1000.0)),
                          static_cast<int>(std::lround(m.right() * 1000.0)),
                          static_cast<int>(std::lround(m.bottom() * 1000.0)));
}

bool CheckPrinter(CProject& project, bool ask)
{
    // The project checks its printer and paper against the machine's
    // printers; the first check installs Qt's view of them.
    static CQtPrinterService printers;
    if (!GetPrinterService())
        SetPrinterService(&printers);
    // A machine without printers prints to files: there is nothing to check
    // the page settings against, and they stay as they are.
    if (GetPrinterService()->GetPrinterNames().empty())
        return true;
    return project.ValidatePrinterSettings(ask);
}

// The fill around the drawing of every schematic view, for this run of the
// program: not a project setting, so nothing is recorded for undo.
bool EditBackgroundColour()
{
    COLORREF& colour = COrvaneView::s_BackgroundColour;
    const QColor chosen = QColorDialog::getColor(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)),
                                                 QApplication::activeWindow(), QStringLiteral("Background Color"));
    if (!chosen.isValid())
        return false;
    colour = RGB(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

QString MailProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
}

bool SendMailThroughDesktop(const CString& attachment)
{
    const QString program = MailProgram();
    if (program.isEmpty())
        return false;
    // Arguments as a list: the file name never passes through a shell.
    const QString path = QString::fromUtf8(attachment.GetString());
    return QProcess::startDetached(program, {QStringLiteral("--subject"), QFileInfo(path).completeBaseName(),
                                             QStringLiteral("--attach"), path});
}

}  // namespace

void COrvaneDoc::InstallStandardServices()
{
    Services& s = GetServices();
    s.fontDialog = [](LOGFONT& lf, COLORREF& colour) { return ChooseFontAndColour(lf, colour); };
    // The project sheet's annotation settings; its other pages are not there yet.
    s.projectProperties = [](CProject& project, int sheet) {
        if (sheet == kAnnotationSettingsSheet)
            EditProjectAnnotationSettings(project, QApplication::activeWindow());
    };
    s.checkPrinter = &CheckPrinter;
    // Saving writes the enabled coordination documents beside the project file.
    static CCoordinationWriter coordinationWriter;
    SetCoordinationWriter(&coordinationWriter);
    s.editBackgroundColour = &EditBackgroundColour;
    s.pageSetupDialog = [](Services::PageSetup& setup) {
        QPrinter printer;
        ToPrinter(setup, printer);
        QPageSetupDialog dialog(&printer, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        FromPrinter(printer, setup, true);
        return true;
    };
    s.printSetupDialog = [](Services::PageSetup& setup) {
        QPrinter printer;
        ToPrinter(setup, printer);
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setOptions(QAbstractPrintDialog::PrintCollateCopies);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        FromPrinter(printer, setup, false);
        return true;
    };
    s.sendMail = &SendMailThroughDesktop;
    s.canSendMail = [] { return !MailProgram().isEmpty(); };
    // The quote service's host and the namespace its LoadQuote call
    // declares are settings of the program; without a host the command
    // stays disabled.
    s.canSendQuoteRequest = [] { return !GetSettingsStore().GetProfileString("Quote Service", "Host").IsEmpty(); };
    s.sendQuoteRequest = [](CProject& project) {
        const CString host = GetSettingsStore().GetProfileString("Quote Service", "Host");
        const CString ns = GetSettingsStore().GetProfileString("Quote Service", "Namespace");
        CInternetQuoteTransport transport;
        auto writer = [&project, ns](CString& document, const CString& country, const CString& postalCode,
                                     const CString& name, const CString& email) {
            CMarkup markup;
            const int items = project.GenerateBuyKavoQuoteFile(markup, country, postalCode, name, email, ns);
            document = markup.GetDoc();
            return items;
        };
        CDlgSendToBuyKavo dialog(&project, transport, writer, host, ns, QApplication::activeWindow());
        dialog.exec();
    };
}
