// How the project's coordination export reaches the documents it writes: the
// name of each export's document and the writing of one file (or one file
// per sheet). The reports layer builds the schedules and reports; the
// project decides which files are written and which of its own earlier files
// are removed. Without a writer installed nothing is written or found.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

class CProject;

struct SCoordinationTarget {
    BYTE nCode = 0;          // coordination export code
    CString strPath;         // a DXF path ending in "*.dxf" is a template for one file per sheet
    bool bSeparateSheets = false;
    bool bKeepWritable = true;
    int nPage = 0;           // schematic: 0 the whole drawing, n page n (from 1)
};

class ICoordinationWriter {
public:
    virtual ~ICoordinationWriter() = default;
    // The document name of an export code ("Equipment Schedule").
    virtual CString GetReportName(BYTE code) = 0;
    // Writes one target; returns the paths of the files written (none when
    // the writer failed, after telling the user, or had nothing to write).
    virtual std::vector<CString> Write(CProject& project, const SCoordinationTarget& target) = 0;
};

// The writer in use; null until the program installs one.
ICoordinationWriter* GetCoordinationWriter();
// Installs a writer (null: none); returns the previous one.
ICoordinationWriter* SetCoordinationWriter(ICoordinationWriter* writer);
