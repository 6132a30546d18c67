#include "model/globals/SharedTexts.h"

void AppendDelimited(CString& target, const CString& item, const CString& separator)
{
    if (item.IsEmpty())
        return;
    if (target.IsEmpty()) {
        target = item;
        return;
    }
    target += separator;
    target += item;
}
