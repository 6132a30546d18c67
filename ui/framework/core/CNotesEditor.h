// The editing behind the notes page, apart from its window: the notes of the
// edited objects (copies, one entry per note with its owner and the documents
// the owner may print it in) or of the project (edited in place), the buffer
// that shows the selected notes with the values they disagree on marked
// mixed, typing and checking applied to every selected note, creating and
// deleting notes, the list's texts and order, and the write-back that gives
// each object exactly the notes left for it.
#pragma once

#include "model/values/CNote.h"
#include "ui/framework/core/CEditStateLists.h"

#include <memory>
#include <vector>

class CNotesEditor {
public:
    // The documents a note may name: bits 0x1 to 0x200.
    static constexpr int DocumentBits = 10;
    // Flags a new note starts with, and the flags the buffer shows without a selection.
    static constexpr DWORD NewNoteFlags = CNote::DefaultDocuments;
    static constexpr DWORD EmptyBufferFlags = 0x3FB;
    // The packaged equipment schedule never takes notes.
    static constexpr DWORD PackagedSchedule = 0x4;
    // Control ids of the page, and the status-list pseudo ids of the document
    // bits: flag bit j is j - 0x10000, allowed bit j is j - 0x20000.
    enum : int { IdList = 5344, IdText = 5310, IdLink = 5722, IdCoordination = 6443 };
    static constexpr int FlagId(int bit) { return bit - 0x10000; }
    static constexpr int AllowedId(int bit) { return bit - 0x20000; }

    // One edited object: its identification, available-documents mask and notes.
    struct COwner {
        CString m_strIdentification;
        DWORD m_dwAvailable = 0;
        const CNoteArray* m_pNotes = nullptr;
    };

    struct CEntry {
        CNote* m_pNote = nullptr;
        int m_nOwner = -1;  // index into the owners; -1 in project mode
        DWORD m_dwAllowed = 0;
    };

    // Object mode: copies of every owner's notes, in owner order.
    void LoadObjects(const std::vector<COwner>& owners);
    // Project mode: the project's notes, edited in place.
    void LoadProject(CNoteArray& notes, DWORD offeredDocuments);

    bool IsProjectMode() const { return m_pProjectNotes != nullptr; }
    bool ShowsIdentification() const { return m_Owners.size() > 1; }
    int GetCount() const { return static_cast<int>(m_Entries.size()); }
    const CEntry& GetEntry(int i) const { return m_Entries[static_cast<size_t>(i)]; }

    // The list's texts of an entry: text (or "NEEDS TEXT"), link file name,
    // coordination letters, identification.
    CString GetRowText(int entry, int column) const;
    CString GetCoordinationText(int entry) const;

    // Selection by entry index; shows the selected notes in the buffer.
    void Select(const std::vector<int>& entries);
    const std::vector<int>& GetSelection() const { return m_Selection; }
    const CNote& GetBuffer() const { return m_Buffer; }
    DWORD GetBufferAllowed() const { return m_dwBufferAllowed; }
    const CEditStateLists& GetLists() const { return m_Lists; }
    bool IsMixed(int id) const { return m_Lists.IsControlMixed(-1, id, 0); }

    // Edits of the selected notes.
    void SetText(const CString& text);
    void SetLink(const CString& link);
    // A document's check box: 0 unchecked, 1 checked, 2 indeterminate.
    void SetDocument(int bit, int state);
    // The check boxes: for each bit that some selected entry may use, the
    // document's state (2 when the notes disagree).
    struct CCheck {
        int m_nBit;
        int m_nState;
        bool m_bEnabled;
    };
    std::vector<CCheck> GetChecks(bool editable) const;

    // New notes (one per edited object, or one for the project), selected.
    void Create();
    // Deletes the selected notes.
    void Delete();

    // Enabling of the page's controls.
    bool CanEditTexts(bool editable) const { return editable && !m_Selection.empty(); }
    bool CanDelete(bool editable) const { return editable && !m_Selection.empty(); }
    bool CanOpen() const { return !m_Selection.empty() && !IsMixed(IdLink) && !m_Buffer.GetLinkedFile().IsEmpty(); }

    // Sorting: the column first, then the others from the first up.
    void SetSortColumn(int column) { m_nSortColumn = column; }
    // The entries in list order.
    std::vector<int> GetSortedOrder() const;

    // The notes of owner i after editing, for the write-back.
    void WriteBack(int owner, CNoteArray& target) const;

private:
    void ClearEntries();
    int CompareColumn(const CEntry& a, const CEntry& b, int column) const;
    CNote* NewNote();

    std::vector<COwner> m_Owners;
    std::vector<std::unique_ptr<CNote>> m_OwnedNotes;  // object mode's copies
    CNoteArray* m_pProjectNotes = nullptr;
    DWORD m_dwOffered = 0;
    std::vector<CEntry> m_Entries;
    std::vector<int> m_Selection;
    CNote m_Buffer;
    DWORD m_dwBufferAllowed = 0;
    CEditStateLists m_Lists;
    int m_nSortColumn = 0;
};
