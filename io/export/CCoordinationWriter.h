// The coordination documents of a project written as files: schedules as
// Excel workbooks, reports as RTF. The project's export decides which
// documents are written where; this builds each one from the project's
// placed objects and writes it.
#pragma once

#include "model/project/ICoordinationWriter.h"

class CCoordinationWriter : public ICoordinationWriter {
public:
    CString GetReportName(BYTE code) override;
    std::vector<CString> Write(CProject& project, const SCoordinationTarget& target) override;
};
