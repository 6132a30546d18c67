#include "reports/CEquipmentSchedule.h"

CEquipmentSchedulePage* CEquipmentSchedule::GetPage(int nPageId, CCoordinationObject* obj, BOOL bAppend)
{
    if (nPageId == -1)
        return nullptr;
    CEquipmentSchedulePage* found = nullptr;
    for (CSchedulePage* page : m_Pages) {
        auto* p = dynamic_cast<CEquipmentSchedulePage*>(page);
        if (p && p->m_nPageId == nPageId) {
            found = p;
            break;
        }
    }
    if (!found) {
        found = new CEquipmentSchedulePage(nPageId);
        AddPage(found);
    }
    if (obj)
        found->AddObject(obj, bAppend);
    return found;
}

void CEquipmentSchedule::FillPages()
{
    for (int i = GetPageCount() - 1; i >= 0; --i) {
        auto* page = dynamic_cast<CEquipmentSchedulePage*>(m_Pages[static_cast<size_t>(i)]);
        if (!page)
            continue;
        if (!page->m_Objects.empty()) {
            for (CCoordinationObject* obj : page->m_Objects)
                obj->FillEquipmentSchedulePage(page);
        } else if (m_pProject) {
            m_pProject->FillEquipmentSchedulePage(page);
        }
        page->Finish();
        RemovePageIfEmpty(i);
    }
}

std::unique_ptr<CEquipmentSchedule> CEquipmentSchedule::Build(CCoordinationProject* project,
    const CEquipmentArray& components, const CEquipmentArray& connectors)
{
    auto schedule = std::make_unique<CEquipmentSchedule>(project);
    if (project && (project->GetProjectCoordination() & ProjectFlag_EquipmentSchedule))
        schedule->GetPage(0, nullptr, FALSE);
    for (const CEquipmentArray* list : {&components, &connectors})
        for (CCoordinationObject* obj : *list)
            if (obj && obj->IsDeletable())
                obj->AddToEquipmentSchedule(schedule.get());
    schedule->FillPages();
    return schedule;
}
