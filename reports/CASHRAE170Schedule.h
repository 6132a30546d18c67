// The ASHRAE 170 space schedule: one page on which every space with ASHRAE
// 170 data writes its rows.
#pragma once

#include "reports/CSchedule.h"

class CASHRAE170SchedulePage : public CSchedulePage {
public:
    BOOL IncludesNote(const CNote* note) const override { return note && (note->GetDocumentFlags() & 0x200) != 0; }
};

class CASHRAE170Schedule : public CSchedule {
public:
    explicit CASHRAE170Schedule(CCoordinationProject* project);

    // Lists a space on the page, in natural order of tags, once.
    void AddObject(CCoordinationObject* obj);
    // Each listed space writes the page (no project fallback); the page is
    // finished, and removed when no space laid it out.
    void FillPages() override;

    CASHRAE170SchedulePage* m_pPage = nullptr; // owned by the page list
};
