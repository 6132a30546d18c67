#include "reports/CCoordinationType.h"

#include "reports/CSchedule.h"
#include "model/globals/SharedTexts.h"
#include "platform/StringHelpers.h"

#include <algorithm>

int CNoteInfo::GetLineCount() const
{
    const std::string& s = m_strText.str();
    return 1 + static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

CString CCoordinationProject::FormatValueDual(int unitKind, double value) const
{
    CString text = FormatValueWithUnits(unitKind, value, 0, FALSE);
    if (ShowsDualUnits()) {
        const CString second = FormatValueWithUnits(unitKind, value, 0, TRUE);
        if (second != text)
            text += " (" + second + ")";
    }
    return text;
}

void CCoordinationObject::AddScheduleNotes(CSchedulePage* page, std::vector<int>& refs) const
{
    if (page)
        page->AddItemNotes(refs, GetCoordinationNotes());
}

void InsertObjectByIdentification(CEquipmentArray& list, CCoordinationObject* obj)
{
    if (!obj)
        return;
    if (std::find(list.begin(), list.end(), obj) != list.end())
        return;
    const CString id = obj->GetIdentification(-1);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (CompareNatural((*it)->GetIdentification(-1), id) > 0) {
            list.insert(it, obj);
            return;
        }
    }
    list.push_back(obj);
}
