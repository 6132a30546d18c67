// Sort state of a list view whose rows the user orders by clicking a column
// heading: how many columns take part, which one decides first, and the order
// in which the columns are compared (rebuilt before every comparison).
//
// Plain data, no allocation: one comparison of two rows rebuilds the order in
// a fixed buffer, so the sort of a long list costs nothing beyond the compares.
#pragma once

class CSortColumns {
public:
    // Longest comparison order a descriptor can hold; lists with more columns
    // compare only their first kMaxColumns columns.
    static constexpr int kMaxColumns = 20;

    CSortColumns() = default;
    // Stores the count (which resets an out-of-range sort column to 0), then the
    // initial sort column as given.
    CSortColumns(int nColumnCount, int nSortColumn);

    // A sort column that is not below the new count becomes 0.
    void SetColumnCount(int nCount);
    int GetColumnCount() const { return m_nColumnCount; }

    // The column clicked last (the list's subitem index); kept as given.
    void SetSortColumn(int nColumn) { m_nSortColumn = nColumn; }
    int GetSortColumn() const { return m_nSortColumn; }

    // Writes the comparison order for the current sort column s:
    //  mode 1: s, then 1..count-1 without s, then 0 (s = 0: 0, 1, ... count-1);
    //  mode 2: s, then 2..count-1 without s, then 0, then 1 (s below 2: s, the
    //          other of 0 and 1, then 2..count-1), so maker/model or
    //          identification/description stay the last tie-breaks;
    //  mode 3: as any other mode for every sort column below the count;
    //  other:  s, then every other column in rising order.
    // Entries beyond the buffer are never written.
    void GetCompareOrder(int nMode);
    // Entry i of the last comparison order (-1 outside the buffer).
    int GetCompareColumn(int i) const;
    // The number of entries the last call wrote (callers read only the first
    // column-count of them).
    int GetCompareOrderLength() const { return m_nOrderLength; }

private:
    void Append(int nColumn);

    int m_nColumnCount = 0;
    int m_nSortColumn = 0;
    int m_CompareOrder[kMaxColumns] = {};
    int m_nOrderLength = 0;
};
