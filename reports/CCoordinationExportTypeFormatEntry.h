// The two vocabularies of the coordination documents: export types (one
// document in one file format) and document flags (bits of the object and
// note flag words), with the entries the export and settings lists show.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

// Export types.
enum : BYTE {
    ExportType_Schematic = 0,
    ExportType_EquipmentScheduleXLSX = 1,
    ExportType_EquipmentScheduleDXF = 2,
    ExportType_DetailedReportRTF = 3,
    ExportType_BillOfMaterialsXLSX = 4,
    ExportType_BillOfMaterialsDXF = 5,
    ExportType_ElectricalScheduleXLSX = 6,
    ExportType_ElectricalScheduleDXF = 7,
    ExportType_ControlsScheduleXLSX = 8,
    ExportType_ControlsScheduleDXF = 9,
    ExportType_TransferAirScheduleXLSX = 10,
    ExportType_TransferAirScheduleDXF = 11,
    ExportType_RelatedDocumentsRTF = 12,
    ExportType_StructuralScheduleXLSX = 13,
    ExportType_StructuralScheduleDXF = 14,
    ExportType_CLTDLoadSummaryRTF = 15,
    ExportType_CLTDLoadSummaryDetailedRTF = 16,
    ExportType_ManualJReportXLSX = 17,
    ExportType_QuoteFile = 18,
    ExportType_ASHRAE62ReportXLSX = 19,
    ExportType_ASHRAE170ScheduleXLSX = 20,
    ExportType_ASHRAE170ScheduleDXF = 21,
    ExportType_Last = 21,
};

// Document flags.
enum : DWORD {
    DocumentFlag_EquipmentSchedule = 0x1,
    DocumentFlag_DetailedReport = 0x2,
    DocumentFlag_PackagedSchedule = 0x4,
    DocumentFlag_BillOfMaterials = 0x8,
    DocumentFlag_ElectricalSchedule = 0x10,
    DocumentFlag_ControlsSchedule = 0x20,
    DocumentFlag_TransferAirSchedule = 0x40,
    DocumentFlag_RelatedDocuments = 0x80,
    DocumentFlag_StructuralSchedule = 0x100,
    DocumentFlag_ASHRAE170Schedule = 0x200,
};

// Document text of an export type; with withFormat "%s (%s)" of document and
// format when the format is not empty.
CString GetExportTypeName(BYTE type, BOOL withFormat);
CString GetExportTypeFormat(BYTE type);
// Letter of a single document flag, '?' for anything else.
char GetDocumentFlagLetter(DWORD flag);
// Document text of a single document flag, empty for anything else.
CString GetDocumentFlagName(DWORD flag);
// Index (0-9) of the lowest set bit among bits 0-9; 0 when none is set.
int GetLowestFlagIndex(DWORD flags);

class CCoordinationExportTypeFormatEntry {
public:
    CCoordinationExportTypeFormatEntry() = default;
    explicit CCoordinationExportTypeFormatEntry(BYTE type) : m_nExportType(type), m_strName(GetExportTypeName(type, TRUE)) {}

    BYTE m_nExportType = 255;
    CString m_strName;
};

class CCoordinationFlagEntry {
public:
    CCoordinationFlagEntry() = default;
    explicit CCoordinationFlagEntry(DWORD flag) : m_nFlag(flag), m_strName(GetDocumentFlagName(flag)) {}

    DWORD m_nFlag = 0;
    CString m_strName;
};

class CCoordinationExportTypeFormatEntryArray : public std::vector<CCoordinationExportTypeFormatEntry> {
public:
    // One entry per distinct type of the list (ended by 255), sorted by text.
    void Build(const BYTE* types);
    int FindExportType(BYTE type) const;
};

class CCoordinationFlagEntryArray : public std::vector<CCoordinationFlagEntry> {
public:
    // One entry per document bit 0x1-0x200 set in mask, sorted by text.
    void Build(DWORD mask);
    int FindFlag(DWORD flag) const;
};
