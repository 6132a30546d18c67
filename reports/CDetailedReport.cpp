#include "reports/CDetailedReport.h"

CDetailedReportSection* CDetailedReport::GetSection(int nSectionId, CCoordinationObject* obj)
{
    if (nSectionId == -1)
        return nullptr;
    CDetailedReportSection* found = nullptr;
    for (CReportSection* s : m_Sections) {
        auto* d = dynamic_cast<CDetailedReportSection*>(s);
        if (d && d->m_nSectionId == nSectionId) {
            found = d;
            break;
        }
    }
    if (!found) {
        found = new CDetailedReportSection(nSectionId);
        AddSection(found, nullptr);
    }
    if (obj)
        found->AddObject(obj);
    return found;
}

void CDetailedReport::FillSections()
{
    for (CReportSection* s : m_Sections) {
        auto* section = dynamic_cast<CDetailedReportSection*>(s);
        if (!section)
            continue;
        if (!section->m_Objects.empty()) {
            for (CCoordinationObject* obj : section->m_Objects)
                obj->WriteDetailedReport(section);
        } else if (m_pProject) {
            m_pProject->WriteDetailedReport(section);
        }
    }
}

std::unique_ptr<CDetailedReport> CDetailedReport::Build(CCoordinationProject* project,
    const CEquipmentArray& components, const CEquipmentArray& connectors)
{
    auto report = std::make_unique<CDetailedReport>(project);
    if (project && (project->GetProjectCoordination() & ProjectFlag_DetailedReport))
        report->GetSection(0, nullptr);
    for (const CEquipmentArray* list : {&components, &connectors})
        for (CCoordinationObject* obj : *list)
            if (obj && obj->IsDeletable())
                obj->AddToDetailedReport(report.get());
    report->FillSections();
    return report;
}
