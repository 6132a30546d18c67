#include "app/CInsertTreeSearch.h"

#include <bit>
#include <cctype>

namespace {

CString Lower(const CString& s)
{
    std::string t = s.GetString();
    for (char& c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return CString(t.c_str());
}

CString Trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return CString(s.substr(b, e - b).c_str());
}

int Count(uint32_t m) { return std::popcount(m); }

} // namespace

int CInsertTreeSearch::AddRow(const CString& text, int parent)
{
    Row r;
    r.text = text;
    r.parent = parent;
    const int index = static_cast<int>(m_Rows.size());
    m_Rows.push_back(r);
    if (parent == kNoRow)
        m_Top.push_back(index);
    else
        m_Rows[static_cast<size_t>(parent)].children.push_back(index);
    return index;
}

std::vector<CString> CInsertTreeSearch::SplitWords(const CString& text)
{
    const std::string s = text.GetString();
    std::vector<CString> words;
    size_t p = 0;
    while (p < s.size()) {
        size_t start, end, next;
        if (s[p] == '"' || s[p] == '\'') {
            start = p + 1;
            end = s.find(s[p], start);
            if (end == std::string::npos) {
                end = s.size();
                next = end;
            } else {
                next = end + 2; // the closing quote and the character after it
            }
        } else {
            start = p;
            end = s.find(' ', start);
            if (end == std::string::npos)
                end = s.size();
            next = end + 1;
        }
        const CString w = Trim(s.substr(start, end - start));
        if (!w.IsEmpty())
            words.push_back(Lower(w));
        p = next;
    }
    return words;
}

bool CInsertTreeSearch::SetSearchText(const CString& text)
{
    const std::vector<CString> words = SplitWords(text);
    bool changed = false;
    for (size_t k = 0; k < words.size(); ++k) {
        if (k >= m_Words.size()) {
            m_Words.push_back(words[k]);
            changed = true;
        } else if (m_Words[k] != words[k]) {
            m_Words[k] = words[k];
            changed = true;
        }
    }
    while (m_Words.size() > words.size()) {
        if (!m_Words.back().IsEmpty())
            changed = true;
        m_Words.pop_back();
    }
    return changed;
}

void CInsertTreeSearch::UpdateMatchMasks()
{
    for (Row& r : m_Rows) {
        r.mask = 0;
        r.matchPos = -1;
        r.matchLength = 0;
        const std::string text = Lower(r.text).GetString();
        // A mask holds 32 words; further words never match, so more than 32
        // words hide every row.
        for (size_t k = 0; k < m_Words.size() && k < 32; ++k) {
            const size_t pos = text.find(m_Words[k].GetString());
            if (pos != std::string::npos) {
                r.mask |= (1u << k);
                r.matchPos = static_cast<int>(pos);
                r.matchLength = static_cast<int>(m_Words[k].GetLength());
            }
        }
    }
}

uint32_t CInsertTreeSearch::GetDescendantMask(int row, int n, uint32_t m) const
{
    for (int child : m_Rows[static_cast<size_t>(row)].children) {
        uint32_t c = m | m_Rows[static_cast<size_t>(child)].mask;
        if (!m_Rows[static_cast<size_t>(child)].children.empty())
            c |= GetDescendantMask(child, n, c);
        if (Count(c) == n)
            return c;
    }
    return m;
}

bool CInsertTreeSearch::IsRowHidden(int row) const
{
    const int n = static_cast<int>(m_Words.size());
    if (n == 0)
        return false;
    uint32_t m = m_Rows[static_cast<size_t>(row)].mask;
    for (int a = m_Rows[static_cast<size_t>(row)].parent; a != kNoRow; a = m_Rows[static_cast<size_t>(a)].parent) {
        m |= m_Rows[static_cast<size_t>(a)].mask;
        if (Count(m) == n)
            return false;
    }
    if (Count(m) == n)
        return false;
    if (!m_Rows[static_cast<size_t>(row)].children.empty()) {
        m |= GetDescendantMask(row, n, m);
        if (Count(m) == n)
            return false;
    }
    return Count(m) != n;
}

void CInsertTreeSearch::ExpandToMatches()
{
    const int n = static_cast<int>(m_Words.size());
    for (int r : m_Top)
        ExpandRowToMatches(r, n, m_Rows[static_cast<size_t>(r)].mask);
}

void CInsertTreeSearch::ExpandRowToMatches(int row, int n, uint32_t m)
{
    Row& r = m_Rows[static_cast<size_t>(row)];
    if (r.children.empty())
        return;
    const bool expand = n >= 1 && Count(m) != n && Count(m | GetDescendantMask(row, n, m)) == n;
    r.expanded = expand;
    for (int c : std::vector<int>(r.children)) {
        if (expand)
            ExpandRowToMatches(c, n, m | m_Rows[static_cast<size_t>(c)].mask);
        else
            CollapseRow(c);
    }
}

void CInsertTreeSearch::CollapseRow(int row)
{
    Row& r = m_Rows[static_cast<size_t>(row)];
    if (r.children.empty())
        return;
    r.expanded = false;
    for (int c : std::vector<int>(r.children))
        CollapseRow(c);
}
