// The structural coordination schedule: weight and size of every piece of
// equipment whose structural flag is set.
#pragma once

#include "reports/CSchedule.h"
#include "reports/CStructuralData.h"

class CStructuralSchedulePage : public CSchedulePage {
public:
    struct CEntry {
        CEntry(CCoordinationObject* component, const CStructuralData& data) : m_pComponent(component), m_StructuralData(data) {}
        CCoordinationObject* m_pComponent = nullptr; // not owned
        CStructuralData m_StructuralData;
    };

    explicit CStructuralSchedulePage(CCoordinationProject* project);
    ~CStructuralSchedulePage() override;

    BOOL IncludesNote(const CNote* note) const override { return note && (note->GetDocumentFlags() & 0x100) != 0; }
    // Takes ownership; sorted by description, identification, location.
    void InsertEntry(CEntry* entry);
    void FillRows();

    std::vector<CEntry*> m_Entries;
    std::vector<int> m_NoteRefs;
};

class CStructuralSchedule : public CSchedule {
public:
    explicit CStructuralSchedule(CCoordinationProject* project);
    void Build();

    CStructuralSchedulePage* m_pPage = nullptr; // owned by the page list
};
