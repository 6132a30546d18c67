// The equipment schedule: one page per kind of equipment (page id 0 is the
// project's own page); every component kind writes its rows on its page.
#pragma once

#include "reports/CSchedule.h"

#include <memory>

class CEquipmentSchedulePage : public CSchedulePage {
public:
    explicit CEquipmentSchedulePage(int nPageId) : m_nPageId(nPageId) {}
    BOOL IncludesNote(const CNote* note) const override { return note && (note->GetDocumentFlags() & 0x1) != 0; }

    int m_nPageId = 0;
};

class CEquipmentSchedule : public CSchedule {
public:
    explicit CEquipmentSchedule(CCoordinationProject* project) : CSchedule(project) {}

    // Finds or creates the page of nPageId (-1: nothing) and lists obj on it.
    CEquipmentSchedulePage* GetPage(int nPageId, CCoordinationObject* obj, BOOL bAppend);
    // Each page, last to first: its objects write it (the project when it
    // lists none), it is finished, and it is removed when nothing laid it out.
    void FillPages() override;

    // The export sequence: the project's page when its flag asks for it, then
    // every deletable object of the component list and of the connector list
    // joins, then the pages are filled.
    static std::unique_ptr<CEquipmentSchedule> Build(CCoordinationProject* project, const CEquipmentArray& components,
        const CEquipmentArray& connectors);
};
