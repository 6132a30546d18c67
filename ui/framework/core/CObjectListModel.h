// The rows behind the object list dialogs ("Find Equipment", "Find
// Unconnected Components", "Manage Coordination", "Manage Shortcuts"): one
// entry per listed thing, the "Include:" choices and filter, the row texts,
// the sort, and for the two managers the working entry that the check boxes
// show over the selected rows, with the write-back on OK as undoable edits.
// Qt-free: the dialog windows only show what this says.
#pragma once

#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"
#include "model/units/DataExchange.h"
#include "ui/framework/core/CEditStateLists.h"

#include <vector>

class CComponent;
class CProject;
class CProjectDispObj;
class CSortColumns;

enum class ObjectListKind : BYTE { FindEquipment, FindUnconnected, ManageCoordination, ManageShortcuts };

// "Include:" filter codes; any other code is an object type code.
enum : int {
    ObjectFilterProject = 32,
    ObjectFilterAll = 513,
    ObjectFilterConnectors = 528,
    ObjectFilterComponents = 4096,
};

// Number of coordination document bits (0x1 to 0x200).
constexpr int CoordinationBitCount = 10;

struct CObjectListEntry {
    CProjectDispObj* m_pObject = nullptr;  // none for the project entry
    CProject* m_pProject = nullptr;         // only in the project entry
    bool m_bConnector = false;
    // Coordination: the documents the entry may appear in and those it does.
    DWORD m_dwMask = 0;
    DWORD m_dwFlags = 0;
    // Shortcut that opens the properties.
    BYTE m_bShortcut = 0;
    // Unconnected connection indexes and their names ("Find Unconnected Components").
    CMyArray<int> m_Unconnected;
    CString m_strUnconnectedNames;
};

// One item of the coordination check list: a document bit and its state.
struct CCoordinationCheck {
    DWORD m_dwBit = 0;
    CString m_strName;
    int m_nState = Check_Unchecked;  // Check_* of the exchange
    bool m_bEnabled = false;
};

class CObjectListModel : public CEditStateLists {
public:
    CObjectListModel(ObjectListKind kind, CProject& project);

    ObjectListKind GetKind() const { return m_Kind; }
    CProject& GetProject() const { return m_Project; }
    int GetCount() const { return static_cast<int>(m_Entries.size()); }
    const CObjectListEntry& GetEntry(int i) const { return m_Entries[static_cast<size_t>(i)]; }

    // The "Include:" lines (text, filter code) in the order added; the caller
    // sorts them (the leading blank of the summary lines puts them first).
    // A filter that none of them carries becomes 513.
    std::vector<std::pair<CString, int>> BuildIncludeChoices(int& filter) const;
    // Whether an entry is listed under a filter ("Manage Shortcuts": the
    // include-connectors switch instead; "Find Unconnected": every entry).
    bool IsListed(int entry, int filter, bool includeConnectors) const;

    // Column texts: 0 identification, 1 description, 2 coordination letters
    // or shortcut mark.
    CString GetColumnText(int entry, int column) const;
    int GetColumnCount() const { return m_Kind == ObjectListKind::ManageCoordination || m_Kind == ObjectListKind::ManageShortcuts ? 3 : 2; }
    // Sorts entry indexes ascending by the descriptor's sort column (the
    // other columns break ties in the list's comparison order).
    void Sort(std::vector<int>& rows, CSortColumns& sort) const;

    // The selected entries changed (indexes in row order): the managers
    // compare the selected entries with the working entry again.
    void SetSelection(std::vector<int> selected);
    const std::vector<int>& GetSelection() const { return m_Selected; }
    const CObjectListEntry& GetWorkingEntry() const { return m_Working; }

    // "Manage Coordination": one item per bit that a selected entry may
    // carry, checked by the first such entry, indeterminate when mixed.
    std::vector<CCoordinationCheck> GetCoordinationChecks(bool editable) const;
    bool HasMixedCoordination() const;
    // The user's states of the items (bit, Check_*); a bit left
    // indeterminate keeps each entry's own value. True when anything changed.
    bool ApplyCoordinationChecks(const std::vector<std::pair<DWORD, int>>& states);

    // "Manage Shortcuts": the check's state (Check_*); indeterminate hands
    // the working entry's flag (the first selected entry's) to every
    // selected entry.
    bool IsShortcutMixed() const { return IsControlMixed(-1, IdShortcut, 0); }
    void ApplyShortcut(int state);

    // "Find Unconnected Components": the names of a component's unconnected
    // connections, joined with ", "; the names are refreshed first, since a
    // connection's name follows its use (supply or return, the coil it
    // serves), which may have changed since it was last drawn.
    static CString BuildUnconnectedNames(CComponent& component, const CMyArray<int>& unconnected);

    // OK of a manager: for every entry that differs from its object, one
    // undo item in a new undo level, the value stored and the object marked
    // changed. Returns the number of objects changed.
    int WriteBack();

    enum : int { IdShortcut = 5723 };

private:
    bool IsBitMixed(int bit) const { return IsControlMixed(-1, bit - 0x10000, 0); }
    bool IsMaskMixed(int bit) const { return IsControlMixed(-1, bit - 0x20000, 0); }
    DWORD StoredFlags(const CObjectListEntry& e) const;
    BYTE StoredShortcut(const CObjectListEntry& e) const;

    ObjectListKind m_Kind;
    CProject& m_Project;
    std::vector<CObjectListEntry> m_Entries;
    std::vector<int> m_Selected;
    CObjectListEntry m_Working;
};
