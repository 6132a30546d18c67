// Writes a report as a Rich Text Format document: each section a run of
// two-column table rows (label left, values right), Arial 8 point on a page
// with 0.75-inch margins.
#pragma once

#include "io/formats/CFileFormat.h"

class CReportDataSet;

class CFileFormatRTF : public CFileFormatASCII {
public:
    CFileFormatRTF(const char* path, BOOL keepWritable) : CFileFormatASCII(path, keepWritable) {}

    // The whole document, Create to Close; FALSE with GetMessage() set when
    // the file cannot be written.
    BOOL WriteReport(const CReport& report) override;

    void BeginRow(const CReportDataSet& row);
    void WriteCellBorders(const CReportDataSet& row);
    // A text group; bytes outside printable ASCII are escaped, characters
    // outside Windows-1252 are written as Unicode escapes.
    void WriteRtfText(const CString& text, BOOL bold);
    void WriteValues(const CReportDataSet& row);
    void EndCell();
    void EndRow();
};
