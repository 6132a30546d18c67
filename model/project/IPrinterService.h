// What the project needs to know of the machine's printers: their names, the
// default one, the papers each offers and the part of a page it cannot print
// on. The program installs a service that asks the platform's print system;
// without one no printer is available, and the project keeps its page
// settings as they are.
#pragma once

#include "platform/CString.h"
#include "platform/GeometryD.h"

#include <vector>

struct SPrinterPaper {
    int nNumber = 0;      // the paper number the page settings keep (0: none)
    CString strName;
    double dWidth = 0.0;  // inches, portrait
    double dHeight = 0.0;
};

class IPrinterService {
public:
    virtual ~IPrinterService() = default;
    // The local and connected printers.
    virtual std::vector<CString> GetPrinterNames() = 0;
    // False when the system has no default printer.
    virtual bool GetDefaultPrinterName(CString& name) = 0;
    // The papers of a printer; empty when it cannot be opened.
    virtual std::vector<SPrinterPaper> GetPapers(const CString& printer) = 0;
    // The unprintable margins (inches) of a printer for one paper in one
    // orientation (1 portrait, 2 landscape), as left, top, right and bottom of
    // the page as printed; false when the printer cannot tell.
    virtual bool GetUnprintableMargins(const CString& printer, int nPaper, int nOrientation, CRectD& margins) = 0;
};

// The service in use; null until the program installs one.
IPrinterService* GetPrinterService();
// Installs a service (null: none); returns the previous one.
IPrinterService* SetPrinterService(IPrinterService* service);
