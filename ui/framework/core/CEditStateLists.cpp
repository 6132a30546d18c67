#include "ui/framework/core/CEditStateLists.h"

#include "platform/numeric/Numeric.h"

#include <cmath>

namespace {

INT_PTR Find(const CArray<CUICtrlStatus>& list, const CUICtrlStatus& entry)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i] == entry)
            return i;
    return -1;
}

void Remove(CArray<CUICtrlStatus>& list, const CUICtrlStatus& entry)
{
    INT_PTR i = Find(list, entry);
    if (i >= 0)
        list.RemoveAt(i);
}

void AddOnce(CArray<CUICtrlStatus>& list, const CUICtrlStatus& entry)
{
    if (Find(list, entry) < 0)
        list.Add(entry);
}

bool g_focusCheckSuppressed = false;

}  // namespace

void CEditStateLists::SetControlMixed(int scenario, int id, int page)
{
    if (page == -1)
        return;
    CUICtrlStatus entry{scenario, id, page};
    Remove(m_Changed, entry);
    AddOnce(m_Mixed, entry);
}

void CEditStateLists::ClearControlMixed(int scenario, int id, int page)
{
    Remove(m_Mixed, CUICtrlStatus{scenario, id, page});
}

bool CEditStateLists::IsControlMixed(int scenario, int id, int page) const
{
    return page != -1 && Find(m_Mixed, CUICtrlStatus{scenario, id, page}) >= 0;
}

void CEditStateLists::SetControlChanged(int scenario, int id, int page)
{
    if (page == -1)
        return;
    CUICtrlStatus entry{scenario, id, page};
    Remove(m_Mixed, entry);
    AddOnce(m_Changed, entry);
}

void CEditStateLists::ClearControlChanged(int scenario, int id, int page)
{
    Remove(m_Changed, CUICtrlStatus{scenario, id, page});
}

bool CEditStateLists::IsControlChanged(int scenario, int id, int page) const
{
    return page != -1 && Find(m_Changed, CUICtrlStatus{scenario, id, page}) >= 0;
}

bool IsFocusCheckSuppressed() { return g_focusCheckSuppressed; }
void SetFocusCheckSuppressed(bool suppressed) { g_focusCheckSuppressed = suppressed; }

bool DoublesDiffer(double a, double b)
{
    // A NaN against a number is a difference: otherwise the control would
    // show the first object's value as if both agreed.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) != std::isnan(b);
    return IsNotEqual(a, b, CompareDoubleTolerance);
}

int CompareDoubles(double a, double b)
{
    if (a == b)
        return 0;
    return a < b ? -1 : 1;
}
