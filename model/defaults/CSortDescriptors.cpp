#include "model/defaults/CSortDescriptors.h"

CSortDescriptors::CSortDescriptors()
{
    Reset();
}

void CSortDescriptors::Reset()
{
    const auto table = GetSortDescriptorTable();
    m_Descriptors.clear();
    m_Descriptors.reserve(table.size());
    for (const SSortDescriptorRow& row : table)
        m_Descriptors.emplace_back(row.nColumnCount, row.nInitialSortColumn);
}

int CSortDescriptors::IndexOf(std::string_view owner, int nListId) const
{
    const auto table = GetSortDescriptorTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].nListId == nListId && owner == table[i].pszOwner)
            return static_cast<int>(i);
    return -1;
}

CSortColumns* CSortDescriptors::Find(std::string_view owner, int nListId)
{
    const int i = IndexOf(owner, nListId);
    return i < 0 ? nullptr : &m_Descriptors[static_cast<std::size_t>(i)];
}

int CSortDescriptors::GetCompareMode(std::string_view owner, int nListId) const
{
    const int i = IndexOf(owner, nListId);
    return i < 0 ? -1 : GetSortDescriptorTable()[static_cast<std::size_t>(i)].nCompareMode;
}
