// The detailed report: one section per kind of equipment (section id 0 is the
// project's own), each written by the objects it lists.
#pragma once

#include "reports/CReport.h"

#include <memory>

class CDetailedReportSection : public CReportSection {
public:
    explicit CDetailedReportSection(int nSectionId = 0) : m_nSectionId(nSectionId) {}
    BOOL IncludesNote(const CNote* note) const override { return note && (note->GetDocumentFlags() & 0x2) != 0; }

    int m_nSectionId = 0;
};

class CDetailedReport : public CReport {
public:
    explicit CDetailedReport(CCoordinationProject* project) : CReport(project) {}

    // Finds or creates the section of nSectionId (-1: nothing) and lists obj.
    CDetailedReportSection* GetSection(int nSectionId, CCoordinationObject* obj);
    // Each section in order: its objects write it, the project when it lists
    // none. Sections are neither finished nor removed.
    void FillSections() override;

    // The export sequence: the project's section when its flag asks for it,
    // then every deletable object of both lists joins, then the sections are
    // filled.
    static std::unique_ptr<CDetailedReport> Build(CCoordinationProject* project, const CEquipmentArray& components,
        const CEquipmentArray& connectors);
};
