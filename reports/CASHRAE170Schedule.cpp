#include "reports/CASHRAE170Schedule.h"

CASHRAE170Schedule::CASHRAE170Schedule(CCoordinationProject* project) : CSchedule(project)
{
    m_pPage = new CASHRAE170SchedulePage();
    AddPage(m_pPage);
}

void CASHRAE170Schedule::AddObject(CCoordinationObject* obj)
{
    if (obj && m_pPage)
        m_pPage->AddObject(obj, FALSE);
}

void CASHRAE170Schedule::FillPages()
{
    for (int i = GetPageCount() - 1; i >= 0; --i) {
        auto* page = dynamic_cast<CASHRAE170SchedulePage*>(m_Pages[static_cast<size_t>(i)]);
        if (!page)
            continue;
        for (CCoordinationObject* obj : page->m_Objects)
            obj->FillASHRAE170SchedulePage(page);
        page->Finish();
        if (page->BeginCell() && page == m_pPage)
            m_pPage = nullptr;
        RemovePageIfEmpty(i);
    }
}
