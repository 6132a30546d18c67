#include "model/defaults/CSortColumns.h"

CSortColumns::CSortColumns(int nColumnCount, int nSortColumn)
{
    SetColumnCount(nColumnCount);
    m_nSortColumn = nSortColumn;
}

void CSortColumns::SetColumnCount(int nCount)
{
    m_nColumnCount = nCount;
    if (m_nSortColumn >= nCount)
        m_nSortColumn = 0;
}

void CSortColumns::Append(int nColumn)
{
    // A descriptor with more columns than the buffer (or a sort column far out
    // of range) must not write past it.
    if (m_nOrderLength < kMaxColumns)
        m_CompareOrder[m_nOrderLength++] = nColumn;
}

void CSortColumns::GetCompareOrder(int nMode)
{
    const int s = m_nSortColumn;
    const int n = m_nColumnCount;
    m_nOrderLength = 0;
    Append(s);
    switch (nMode) {
    case 1:
        for (int c = 1; c < n; ++c)
            if (c != s)
                Append(c);
        if (s >= 1)
            Append(0);
        break;
    case 2:
        if (s >= 2) {
            for (int c = 2; c < n; ++c)
                if (c != s)
                    Append(c);
            Append(0);
            Append(1);
        } else {
            Append(s ^ 1);
            for (int c = 2; c < n; ++c)
                Append(c);
        }
        break;
    case 3:
        for (int c = 0; c < n - 1; ++c)
            if (c != s)
                Append(c);
        if (s < n - 1)
            Append(n - 1);
        break;
    default:
        for (int c = 0; c < n; ++c)
            if (c != s)
                Append(c);
        break;
    }
}

int CSortColumns::GetCompareColumn(int i) const
{
    if (i < 0 || i >= m_nOrderLength)
        return -1;
    return m_CompareOrder[i];
}
