// The printers of the machine as Qt's print support sees them, for the
// project's printer and paper checks.
#pragma once

#include "model/project/IPrinterService.h"

class CQtPrinterService : public IPrinterService {
public:
    std::vector<CString> GetPrinterNames() override;
    bool GetDefaultPrinterName(CString& name) override;
    std::vector<SPrinterPaper> GetPapers(const CString& printer) override;
    bool GetUnprintableMargins(const CString& printer, int nPaper, int nOrientation, CRectD& margins) override;
};
