// The sort state of every sortable list of the program's dialogs and pages:
// one CSortColumns per (owner class, list control id), built from one table.
//
// The state is program-wide on purpose: the column a user clicked last applies
// to every later instance of the same page or dialog, for any object and any
// project, until the program ends. It is never saved.
#pragma once

#include "model/defaults/CSortColumns.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// One row of the descriptor table: the owner's class name and list control,
// the column count, the column the list opens sorted by, and the mode with
// which the owner's comparison routine asks for the comparison order.
struct SSortDescriptorRow {
    const char* pszOwner;
    int nListId;
    int nColumnCount;
    int nInitialSortColumn;
    int nCompareMode;
};

// The built-in table (337 rows).
std::span<const SSortDescriptorRow> GetSortDescriptorTable();

class CSortDescriptors {
public:
    CSortDescriptors();

    // Every descriptor back to its count and initial sort column, as at start-up.
    void Reset();

    // The descriptor of an owner's list, or null when the owner has none.
    CSortColumns* Find(std::string_view owner, int nListId);
    // The comparison mode of that list; -1 when the owner has none.
    int GetCompareMode(std::string_view owner, int nListId) const;

    std::size_t GetCount() const { return m_Descriptors.size(); }

private:
    int IndexOf(std::string_view owner, int nListId) const;

    std::vector<CSortColumns> m_Descriptors;  // parallel to the table
};
