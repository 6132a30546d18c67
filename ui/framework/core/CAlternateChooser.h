// The choice of an alternate selection: the candidates a component's
// selection offers (manufacturer, type and, for beams and displacement
// diffusers, a third and fourth key) and the levels the engineer has chosen.
// Each level's list holds the candidates that agree with the levels above it.
// The alternate dialogs show this model; it has no window of its own.
#pragma once

#include "platform/CString.h"

#include <vector>

class CAlternateChooser {
public:
    // One candidate: four (id, name) levels; -1 and empty beyond the dialog's levels.
    struct CAlternate {
        int m_nId[4] = {-1, -1, -1, -1};
        CString m_strName[4];
    };
    // One entry of a level's list.
    struct CEntry {
        int m_nId;
        CString m_strName;
    };
    // A level's list after a refill.
    struct CLevelList {
        std::vector<CEntry> m_Entries;
        bool m_bEnabled = true;  // false when only one entry is possible
    };

    // levelCount 2, 3 or 4 (other values are taken as the nearest).
    explicit CAlternateChooser(int levelCount);

    int GetLevelCount() const { return m_nLevels; }

    // Appends a candidate when the number of pairs equals the level count and
    // no name is empty; otherwise does nothing.
    void AddAlternate(int makerId, const char* makerName, int typeId, const char* typeName);
    void AddAlternate(int makerId, const char* makerName, int typeId, const char* typeName, int thirdId,
                      const char* thirdName);
    void AddAlternate(int makerId, const char* makerName, int typeId, const char* typeName, int thirdId,
                      const char* thirdName, int fourthId, const char* fourthName);
    void ClearAlternates() { m_Alternates.clear(); }
    const std::vector<CAlternate>& GetAlternates() const { return m_Alternates; }

    // Stores the selection of level 0 to 3 and clears the lower levels that
    // no candidate supports any more.
    void SetLevel(int level, int id, const char* name);
    int GetSelectedId(int level) const { return level >= 0 && level < 4 ? m_Selection.m_nId[level] : -1; }
    const CString& GetSelectedName(int level) const { return m_Selection.m_strName[level < 0 || level > 3 ? 0 : level]; }

    // Whether any other combination than the current one is on offer; the
    // dialog says "No alternates are available." when not.
    bool HasAlternates() const;
    // Refills every level from the top; a level with one possible entry is
    // chosen and disabled, a selection the list lacks is cleared.
    std::vector<CLevelList> RefillLists();
    // The list of one level for the current selection above it.
    CLevelList RefillLevel(int level);
    // OK needs candidates and a choice on every level.
    bool CanConfirm() const;

    static const char* NoAlternatesMessage() { return "No alternates are available."; }

private:
    bool Matches(const CAlternate& a, int levels) const;
    void RecheckBelow(int level);

    int m_nLevels;
    std::vector<CAlternate> m_Alternates;
    CAlternate m_Selection;
};
