// The electrical coordination schedule: one line per electrical load with its
// supply, its value, who furnishes power, starter, disconnect and drive, and
// whether it needs emergency power.
#pragma once

#include "reports/CElectricalData.h"
#include "reports/CSchedule.h"

class CElectricalSchedulePage : public CSchedulePage {
public:
    struct CEntry {
        CEntry(CCoordinationObject* component, const CElectricalData& data) : m_pComponent(component), m_ElectricalData(data) {}
        CCoordinationObject* m_pComponent = nullptr; // not owned; null for a project record
        CElectricalData m_ElectricalData;
    };

    explicit CElectricalSchedulePage(CCoordinationProject* project);
    ~CElectricalSchedulePage() override;

    BOOL IncludesNote(const CNote* note) const override { return note && (note->GetDocumentFlags() & 0x10) != 0; }
    // Takes ownership; sorted by description, identification, location.
    void InsertEntry(CEntry* entry);
    void FillRows();

    std::vector<CEntry*> m_Entries;
    std::vector<int> m_NoteRefs;

private:
    void WriteValueCell(const CEntry& entry, int row, int col);
};

class CElectricalSchedule : public CSchedule {
public:
    explicit CElectricalSchedule(CCoordinationProject* project);
    void Build();

    CElectricalSchedulePage* m_pPage = nullptr; // owned by the page list
};
