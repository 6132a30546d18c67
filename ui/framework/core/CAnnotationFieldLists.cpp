#include "ui/framework/core/CAnnotationFieldLists.h"

#include <algorithm>

namespace {
bool Contains(const std::vector<WORD>& v, WORD c) { return std::find(v.begin(), v.end(), c) != v.end(); }
}

void CAnnotationFieldLists::Load(const std::vector<std::vector<WORD>>& included, const std::vector<WORD>& offered)
{
    m_Available.clear();
    m_Included.clear();
    m_bMixed = m_bChanged = false;
    if (!included.empty())
        m_Included = included.front();
    for (size_t i = 1; i < included.size(); ++i) {
        const std::vector<WORD>& other = included[i];
        const size_t before = m_Included.size();
        m_Included.erase(std::remove_if(m_Included.begin(), m_Included.end(),
                                        [&](WORD c) { return !Contains(other, c); }),
                         m_Included.end());
        if (m_Included.size() != before || other.size() != m_Included.size())
            m_bMixed = true;
    }
    // A field the object no longer offers cannot be shown.
    m_Included.erase(std::remove_if(m_Included.begin(), m_Included.end(),
                                    [&](WORD c) { return !Contains(offered, c); }),
                     m_Included.end());
    for (WORD c : offered)
        if (!Contains(m_Included, c) && !Contains(m_Available, c))
            m_Available.push_back(c);
}

int CAnnotationFieldLists::Add(int i)
{
    if (i < 0 || i >= static_cast<int>(m_Available.size()))
        return -1;
    m_Included.push_back(m_Available[static_cast<size_t>(i)]);
    m_Available.erase(m_Available.begin() + i);
    m_bChanged = true;
    return static_cast<int>(m_Included.size()) - 1;
}

int CAnnotationFieldLists::Remove(int i)
{
    if (i < 0 || i >= static_cast<int>(m_Included.size()))
        return -1;
    m_Available.push_back(m_Included[static_cast<size_t>(i)]);
    m_Included.erase(m_Included.begin() + i);
    m_bChanged = true;
    return static_cast<int>(m_Available.size()) - 1;
}

int CAnnotationFieldLists::MoveUp(int i)
{
    if (i <= 0 || i >= static_cast<int>(m_Included.size()))
        return -1;
    std::swap(m_Included[static_cast<size_t>(i)], m_Included[static_cast<size_t>(i - 1)]);
    m_bChanged = true;
    return i - 1;
}

int CAnnotationFieldLists::MoveDown(int i)
{
    if (i < 0 || i + 1 >= static_cast<int>(m_Included.size()))
        return -1;
    std::swap(m_Included[static_cast<size_t>(i)], m_Included[static_cast<size_t>(i + 1)]);
    m_bChanged = true;
    return i + 1;
}

bool CAnnotationFieldLists::CanAdd(bool editable, int i) const
{
    return editable && i >= 0 && i < static_cast<int>(m_Available.size());
}

bool CAnnotationFieldLists::CanRemove(bool editable, int i) const
{
    return editable && i >= 0 && i < static_cast<int>(m_Included.size());
}

bool CAnnotationFieldLists::CanMoveUp(bool editable, int i) const
{
    return CanRemove(editable, i) && m_Included.size() > 1 && i > 0;
}

bool CAnnotationFieldLists::CanMoveDown(bool editable, int i) const
{
    return CanRemove(editable, i) && m_Included.size() >= 2 && i + 1 < static_cast<int>(m_Included.size());
}
