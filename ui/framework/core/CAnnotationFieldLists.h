// The two lists of an annotation editor: the fields the annotated object
// offers that are not shown ("Available types:") and the fields the
// annotation shows, in order ("Included types:"). With several annotations
// edited the included list starts as the fields all of them show, in the
// first one's order, and is marked mixed when they differ.
#pragma once

#include "platform/Types.h"

#include <vector>

class CAnnotationFieldLists {
public:
    // included: each edited annotation's fields in order (the first is the
    // working copy's); offered: the fields the first annotation's object offers.
    void Load(const std::vector<std::vector<WORD>>& included, const std::vector<WORD>& offered);

    const std::vector<WORD>& GetAvailable() const { return m_Available; }
    const std::vector<WORD>& GetIncluded() const { return m_Included; }
    bool IsMixed() const { return m_bMixed; }
    bool IsChanged() const { return m_bChanged; }

    // Each returns the new position of the moved field in its target list, or -1.
    int Add(int availableIndex);
    int Remove(int includedIndex);
    int MoveUp(int includedIndex);
    int MoveDown(int includedIndex);

    bool CanAdd(bool editable, int availableIndex) const;
    bool CanRemove(bool editable, int includedIndex) const;
    bool CanMoveUp(bool editable, int includedIndex) const;
    bool CanMoveDown(bool editable, int includedIndex) const;
    // OK needs at least one shown field.
    bool CanConfirm() const { return !m_Included.empty(); }

private:
    std::vector<WORD> m_Available;
    std::vector<WORD> m_Included;
    bool m_bMixed = false;
    bool m_bChanged = false;
};
