// The bill of materials: one line per distinct cost line of the project and
// its equipment, like lines merged, pipe runs turned into pieces, sorted, with
// the extended totals and a grand total.
#pragma once

#include "reports/CCostData.h"
#include "reports/CSchedule.h"

class CBillOfMaterialsPage : public CSchedulePage {
public:
    class CEntry {
    public:
        // equipment may be null (an additional or a project cost line).
        CEntry(CCoordinationObject* equipment, const CCostData& cost);

        // Folds a like entry into this one.
        BOOL Merge(const CEntry& other);
        // The tags of the covered equipment in natural order joined with ", ",
        // or "VARIOUS" when the joined text would exceed 25 characters.
        CString GetIdentificationText() const;

        CEquipmentArray m_Equipment; // not owned
        CCostData m_CostData;
    };

    explicit CBillOfMaterialsPage(CCoordinationProject* project);
    ~CBillOfMaterialsPage() override;

    BOOL IncludesNote(const CNote* note) const override { return note && (note->GetDocumentFlags() & 0x8) != 0; }
    // Takes ownership. Entries of a single piece of existing equipment (to
    // remain or to be demolished) are dropped.
    void InsertEntry(CEntry* entry);
    void MergeEntries();
    void ConvertPipeEntries();
    void FillRows();

    std::vector<CEntry*> m_Entries;
    std::vector<int> m_NoteRefs;

private:
    static int CompareEntries(const CEntry& a, const CEntry& b);
};

class CBillOfMaterials : public CSchedule {
public:
    explicit CBillOfMaterials(CCoordinationProject* project);
    void Build();

    CBillOfMaterialsPage* m_pPage = nullptr; // owned by the page list
};
