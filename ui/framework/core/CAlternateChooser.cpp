#include "ui/framework/core/CAlternateChooser.h"

#include <algorithm>

CAlternateChooser::CAlternateChooser(int levelCount) : m_nLevels(std::clamp(levelCount, 2, 4)) {}

void CAlternateChooser::AddAlternate(int makerId, const char* makerName, int typeId, const char* typeName)
{
    AddAlternate(makerId, makerName, typeId, typeName, -1, nullptr, -1, nullptr);
}

void CAlternateChooser::AddAlternate(int makerId, const char* makerName, int typeId, const char* typeName,
                                     int thirdId, const char* thirdName)
{
    if (m_nLevels != 3)
        return;
    AddAlternate(makerId, makerName, typeId, typeName, thirdId, thirdName, -1, nullptr);
}

void CAlternateChooser::AddAlternate(int makerId, const char* makerName, int typeId, const char* typeName,
                                     int thirdId, const char* thirdName, int fourthId, const char* fourthName)
{
    const char* names[4] = {makerName, typeName, thirdName, fourthName};
    int pairs = fourthName ? 4 : thirdName ? 3 : 2;
    if (pairs != m_nLevels)
        return;
    for (int i = 0; i < pairs; ++i)
        if (!names[i] || !*names[i])
            return;
    CAlternate a;
    int ids[4] = {makerId, typeId, thirdId, fourthId};
    for (int i = 0; i < pairs; ++i) {
        a.m_nId[i] = ids[i];
        a.m_strName[i] = names[i];
    }
    m_Alternates.push_back(a);
}

bool CAlternateChooser::Matches(const CAlternate& a, int levels) const
{
    for (int i = 0; i < levels; ++i)
        if (a.m_nId[i] != m_Selection.m_nId[i])
            return false;
    return true;
}

void CAlternateChooser::SetLevel(int level, int id, const char* name)
{
    if (level < 0 || level >= m_nLevels)
        return;
    m_Selection.m_nId[level] = id;
    m_Selection.m_strName[level] = name ? name : "";
    RecheckBelow(level);
}

void CAlternateChooser::RecheckBelow(int level)
{
    for (int k = level + 1; k < 4; ++k) {
        bool keep = k < m_nLevels && std::any_of(m_Alternates.begin(), m_Alternates.end(),
                                                 [&](const CAlternate& a) { return Matches(a, k + 1); });
        if (!keep) {
            m_Selection.m_nId[k] = -1;
            m_Selection.m_strName[k].Empty();
        }
    }
}

bool CAlternateChooser::HasAlternates() const
{
    if (m_Alternates.empty())
        return false;
    return !(m_Alternates.size() == 1 && Matches(m_Alternates[0], m_nLevels));
}

CAlternateChooser::CLevelList CAlternateChooser::RefillLevel(int level)
{
    CLevelList list;
    if (level < 0 || level >= m_nLevels)
        return list;
    for (const CAlternate& a : m_Alternates) {
        if (!Matches(a, level))
            continue;
        int id = a.m_nId[level];
        bool seen = std::any_of(list.m_Entries.begin(), list.m_Entries.end(),
                                [id](const CEntry& e) { return e.m_nId == id; });
        if (!seen)
            list.m_Entries.push_back({id, a.m_strName[level]});
    }
    if (list.m_Entries.size() == 1) {
        list.m_bEnabled = false;
        SetLevel(level, list.m_Entries[0].m_nId, list.m_Entries[0].m_strName);
        return list;
    }
    int current = m_Selection.m_nId[level];
    bool present = std::any_of(list.m_Entries.begin(), list.m_Entries.end(),
                               [current](const CEntry& e) { return e.m_nId == current; });
    if (present) {
        RecheckBelow(level);
    } else {
        m_Selection.m_nId[level] = -1;
        m_Selection.m_strName[level].Empty();
    }
    return list;
}

std::vector<CAlternateChooser::CLevelList> CAlternateChooser::RefillLists()
{
    std::vector<CLevelList> lists;
    for (int k = 0; k < m_nLevels; ++k)
        lists.push_back(RefillLevel(k));
    return lists;
}

bool CAlternateChooser::CanConfirm() const
{
    if (m_Alternates.empty())
        return false;
    for (int k = 0; k < m_nLevels; ++k)
        if (m_Selection.m_nId[k] == -1)
            return false;
    return true;
}
