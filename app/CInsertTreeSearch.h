// The search of the component insertion tree, kept apart from the widgets so
// that it can be tested and reused: rows of text in a tree, the search words
// typed into the search box, one match bit per word in every row, and the
// rules deciding which rows stay visible and which are expanded. A row
// matches when every word is found along one path of rows through it (its
// ancestors, itself and one chain of descendants). Qt-free.
#pragma once

#include "platform/CString.h"

#include <cstdint>
#include <vector>

class CInsertTreeSearch {
public:
    static constexpr int kNoRow = -1;

    struct Row {
        CString text;
        int parent = kNoRow;
        std::vector<int> children;
        uint32_t mask = 0;      // bit k: search word k occurs in the text
        int matchPos = -1;      // where the last matching word starts, for highlighting
        int matchLength = 0;
        bool expanded = false;
    };

    // Appends a row as the last child of parent (kNoRow: top level).
    int AddRow(const CString& text, int parent);
    const Row& GetRow(int row) const { return m_Rows[static_cast<size_t>(row)]; }
    int GetRowCount() const { return static_cast<int>(m_Rows.size()); }
    const std::vector<int>& GetTopRows() const { return m_Top; }

    // Splits the search text into words ("double" or 'single' quotes keep a
    // phrase together), lower-cased. True when the words changed.
    bool SetSearchText(const CString& text);
    const std::vector<CString>& GetWords() const { return m_Words; }
    // The words of a text as the search box splits them.
    static std::vector<CString> SplitWords(const CString& text);

    // Recomputes every row's match mask from the words.
    void UpdateMatchMasks();
    bool IsRowHidden(int row) const;
    // Expands the rows leading to matches and collapses all others; with no
    // words every row ends collapsed.
    void ExpandToMatches();
    void CollapseRow(int row);
    void SetExpanded(int row, bool expanded) { m_Rows[static_cast<size_t>(row)].expanded = expanded; }

private:
    uint32_t GetDescendantMask(int row, int n, uint32_t m) const;
    void ExpandRowToMatches(int row, int n, uint32_t m);

    std::vector<Row> m_Rows;
    std::vector<int> m_Top;
    std::vector<CString> m_Words;
};
