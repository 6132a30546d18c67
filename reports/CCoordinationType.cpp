#include "reports/CCoordinationType.h"

#include "reports/CSchedule.h"
#include "model/globals/SharedTexts.h"
#include "platform/StringHelpers.h"

#include <algorithm>

namespace {
const CNoteArray& NoNotes()
{
    static const CNoteArray empty;
    return empty;
}
} // namespace

const CNoteArray& CCoordinationProject::GetProjectNotes() const
{
    return NoNotes();
}

const CNoteArray& CCoordinationObject::GetNotes() const
{
    return NoNotes();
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

void CCoordinationObject::AddScheduleNotes(CSchedulePage* page, std::vector<int>& refs)
{
    if (page)
        page->AddItemNotes(refs, GetNotes());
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
