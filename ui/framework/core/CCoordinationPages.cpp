#include "ui/framework/core/CCoordinationPages.h"

#include "model/defaults/CSortColumns.h"
#include "model/defaults/SortCompare.h"
#include "model/equipment/CEquipment.h"
#include "model/project/CProject.h"
#include "model/units/DataExchange.h"
#include "model/values/CRelatedDocument.h"
#include "platform/StringHelpers.h"

#include <algorithm>
#include <cstring>

// --- coordination documents ---------------------------------------------------------------------

const int CCoordinationFlagsEditor::BoxIds[BoxCount] = {8237, 8239, 8241, 8243, 8245, 8247, 8249, 8251,
                                                        8253, 8255, 8256, 8257, 8258, 8259, 8260, 8261};

void CCoordinationFlagsEditor::SetDocuments(DWORD mask)
{
    m_Entries.clear();
    m_Entries.Build(mask);
    // More documents than boxes cannot be shown; keep the boxes' count.
    if (m_Entries.size() > static_cast<size_t>(BoxCount))
        m_Entries.resize(BoxCount);
}

CString CCoordinationFlagsEditor::GetBoxText(int box) const
{
    return IsBoxVisible(box) ? m_Entries[static_cast<size_t>(box)].m_strName : CString("Unknown");
}

int CCoordinationFlagsEditor::FindBox(DWORD bit) const
{
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].m_nFlag == bit)
            return static_cast<int>(i);
    return -1;
}

void CCoordinationFlagsEditor::Compare(DWORD working, const std::vector<DWORD>& others)
{
    ClearMixed();
    for (size_t i = 0; i < m_Entries.size(); ++i)
        for (DWORD other : others)
            if ((other ^ working) & m_Entries[i].m_nFlag)
                SetControlMixed(-1, BoxIds[i], 0);
}

int CCoordinationFlagsEditor::GetBoxState(int box, DWORD working) const
{
    if (!IsBoxVisible(box))
        return Check_Unchecked;
    if (IsControlMixed(-1, BoxIds[box], 0))
        return Check_Indeterminate;
    return (working & m_Entries[static_cast<size_t>(box)].m_nFlag) ? Check_Checked : Check_Unchecked;
}

void CCoordinationFlagsEditor::SetBox(int box, bool checked, DWORD& working)
{
    if (!IsBoxVisible(box))
        return;
    const DWORD bit = m_Entries[static_cast<size_t>(box)].m_nFlag;
    working = checked ? (working | bit) : (working & ~bit);
    SetControlChanged(-1, BoxIds[box], 0);
}

void CCoordinationFlagsEditor::WriteBack(DWORD& target, DWORD working) const
{
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        if (!IsControlChanged(-1, BoxIds[i], 0))
            continue;
        const DWORD bit = m_Entries[i].m_nFlag;
        target = (working & bit) ? (target | bit) : (target & ~bit);
    }
}

bool CCoordinationFlagsEditor::IsBoxEnabled(int box, bool editable, DWORD working) const
{
    if (!editable || !IsBoxVisible(box))
        return false;
    if (m_Entries[static_cast<size_t>(box)].m_nFlag != 0x4)
        return true;
    // The packaged schedule is a form of the equipment schedule.
    const int schedule = FindBox(0x1);
    return schedule >= 0 && !IsControlMixed(-1, BoxIds[schedule], 0) && (working & 0x1) != 0;
}

// --- the cost line --------------------------------------------------------------------------------

const std::vector<CCostField>& GetCostFields()
{
    static const std::vector<CCostField> fields = {
        {CostIdDescription, "Description:", 0, true, nullptr},
        {6449, "Material cost per unit:", 3100, true, &CCostData::m_dMaterialCost},
        {6450, "Labor per unit:", 700, true, &CCostData::m_dLaborPerUnit},
        {6444, "Labor rate:", 3200, true, &CCostData::m_dLaborRate},
        {6452, "Labor cost per unit:", 3100, false, &CCostData::m_dLaborCost},
        {6445, "Equipment rate:", 3200, true, &CCostData::m_dEquipmentRate},
        {6453, "Equipment cost per unit:", 3100, false, &CCostData::m_dEquipmentCost},
        {6454, "Total cost per unit:", 3100, false, &CCostData::m_dTotalPerUnit},
        {CostIdQuantity, "Quantity:", 100, true, &CCostData::m_dQuantity},
        {6458, "Total cost:", 3100, false, &CCostData::m_dTotalCost},
    };
    return fields;
}

void CCostLineEditor::Compare(const CCostData& working, const std::vector<const CCostData*>& others)
{
    ClearMixed();
    for (const CCostData* o : others) {
        if (!o)
            continue;
        if ((o->m_bFlags ^ working.m_bFlags) & CCostData::Flag_UserDescription)
            SetControlMixed(-1, CostIdDescriptionGiven, 0);
        for (const CCostField& f : GetCostFields()) {
            const bool differ = f.m_pValue ? DoublesDiffer(o->*f.m_pValue, working.*f.m_pValue)
                                           : o->m_strDescription != working.m_strDescription;
            if (differ)
                SetControlMixed(-1, f.m_nControl, 0);
        }
    }
}

void CCostLineEditor::WriteBack(CCostData& target, const CCostData& working) const
{
    if (IsControlChanged(-1, CostIdDescriptionGiven, 0))
        target.m_bFlags = static_cast<BYTE>((target.m_bFlags & ~CCostData::Flag_UserDescription) |
                                            (working.m_bFlags & CCostData::Flag_UserDescription));
    if (IsControlChanged(-1, CostIdDescription, 0))
        target.m_strDescription = working.m_strDescription;
    // The quantity is the object's own; the page only shows it.
    for (const CCostField& f : GetCostFields())
        if (f.m_pValue && f.m_bEntered && f.m_nControl != CostIdQuantity && IsControlChanged(-1, f.m_nControl, 0))
            target.*f.m_pValue = working.*f.m_pValue;
    target.CalcTotals();
}

bool CCostLineEditor::IsEnabled(int id, bool editable, const CCostData& working) const
{
    if (!editable)
        return false;
    if (id == CostIdDescriptionGiven)
        return true;
    if (id == CostIdDescription)
        return !IsControlMixed(-1, CostIdDescriptionGiven, 0) && (working.m_bFlags & CCostData::Flag_UserDescription);
    for (const CCostField& f : GetCostFields())
        if (f.m_nControl == id)
            return f.m_bEntered && id != CostIdQuantity;
    return false;
}

// --- additional cost lines ------------------------------------------------------------------------

void CAdditionalCostEditor::LoadObjects(CMyPtrArray<CCostData>& workingLines, const std::vector<CEquipment*>& edited)
{
    m_Entries.clear();
    m_Selected.clear();
    m_bProject = false;
    m_bSeveral = edited.size() > 1;
    m_pLines = &workingLines;
    workingLines.DeleteAll();
    for (CEquipment* obj : edited) {
        if (!obj)
            continue;
        CCostDataArray& lines = obj->GetCostDataArray();
        for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
            if (!lines.GetAt(i))
                continue;
            auto* copy = new CCostData(*lines.GetAt(i));
            workingLines.Add(copy);
            m_Entries.push_back(std::make_shared<CEntry>(CEntry{copy, obj}));
        }
    }
}

void CAdditionalCostEditor::LoadProject(CMyPtrArray<CCostData>& projectLines)
{
    m_Entries.clear();
    m_Selected.clear();
    m_bProject = true;
    m_bSeveral = false;
    m_pLines = &projectLines;
    for (INT_PTR i = 0; i < projectLines.GetSize(); ++i)
        if (projectLines.GetAt(i))
            m_Entries.push_back(std::make_shared<CEntry>(CEntry{projectLines.GetAt(i), nullptr}));
}

void CAdditionalCostEditor::Select(std::vector<Entry> entries)
{
    m_Selected = std::move(entries);
    for (const CCostField& f : GetCostFields())
        ClearControlMixed(-1, f.m_nControl, 0);
    // A fresh buffer: the quantity stays as it was typed last.
    const double quantity = m_Buffer.m_dQuantity;
    m_Buffer = CCostData(3);
    m_Buffer.m_dQuantity = quantity;
    m_Buffer.CalcTotals();
    if (m_Selected.empty() || !m_Selected.front()->m_pLine)
        return;
    m_Buffer = *m_Selected.front()->m_pLine;
    for (size_t i = 1; i < m_Selected.size(); ++i) {
        const CCostData* line = m_Selected[i]->m_pLine;
        if (!line)
            continue;
        for (const CCostField& f : GetCostFields()) {
            const bool differ = f.m_pValue ? DoublesDiffer(line->*f.m_pValue, m_Buffer.*f.m_pValue)
                                           : line->m_strDescription != m_Buffer.m_strDescription;
            if (differ)
                SetControlMixed(-1, f.m_nControl, 0);
        }
    }
}

void CAdditionalCostEditor::ApplyField(int id)
{
    const CCostField* field = nullptr;
    for (const CCostField& f : GetCostFields())
        if (f.m_nControl == id && f.m_bEntered)
            field = &f;
    if (!field)
        return;
    ClearControlMixed(-1, id, 0);
    SetControlChanged(-1, id, 0);
    m_Buffer.CalcTotals();
    for (const Entry& e : m_Selected) {
        if (!e->m_pLine)
            continue;
        if (field->m_pValue)
            e->m_pLine->*field->m_pValue = m_Buffer.*field->m_pValue;
        else
            e->m_pLine->m_strDescription = m_Buffer.m_strDescription;
        e->m_pLine->CalcTotals();
    }
}

std::vector<CAdditionalCostEditor::Entry> CAdditionalCostEditor::Create(const std::vector<CEquipment*>& edited)
{
    std::vector<Entry> added;
    if (!m_pLines)
        return added;
    auto make = [&](CEquipment* owner) {
        auto* line = new CCostData(3);
        line->CalcTotals();
        m_pLines->Add(line);
        Entry e = std::make_shared<CEntry>(CEntry{line, owner});
        m_Entries.push_back(e);
        added.push_back(e);
    };
    if (m_bProject) {
        make(nullptr);
    } else {
        for (CEquipment* obj : edited)
            if (obj)
                make(obj);
    }
    Select(added);
    return added;
}

void CAdditionalCostEditor::DeleteSelected()
{
    for (auto it = m_Selected.rbegin(); it != m_Selected.rend(); ++it) {
        const Entry& e = *it;
        m_Entries.erase(std::remove(m_Entries.begin(), m_Entries.end(), e), m_Entries.end());
        if (m_pLines) {
            for (INT_PTR i = 0; i < m_pLines->GetSize(); ++i)
                if (m_pLines->GetAt(i) == e->m_pLine) {
                    m_pLines->RemoveAt(i);
                    delete e->m_pLine;
                    break;
                }
        }
        e->m_pLine = nullptr;
    }
    Select({});
}

void CAdditionalCostEditor::WriteBack(CMyPtrArray<CCostData>& target, const CEquipment* writeObject) const
{
    if (m_bProject)
        return;
    target.DeleteAll();
    for (const Entry& e : m_Entries)
        if (e->m_pOwner == writeObject && e->m_pLine)
            target.Add(new CCostData(*e->m_pLine));
}

void CAdditionalCostEditor::Sort(std::vector<Entry>& rows, CSortColumns& sort, const Identify& identify) const
{
    sort.GetCompareOrder(1);
    std::vector<int> order;
    for (int i = 0; i < std::min(sort.GetColumnCount(), 3); ++i)
        order.push_back(sort.GetCompareColumn(i));
    auto compare = [&](const Entry& a, const Entry& b) {
        for (int column : order) {
            int r = 0;
            if (column == 0)
                r = SortCompare::Text(a->m_pLine->m_strDescription, b->m_pLine->m_strDescription);
            else if (column == 1)
                r = SortCompare::NumberLargerFirst(a->m_pLine->m_dTotalCost, b->m_pLine->m_dTotalCost);
            else if (column == 2 && identify)
                r = CompareNatural(identify(a->m_pOwner), identify(b->m_pOwner));
            if (r != 0)
                return r < 0;
        }
        return false;
    };
    std::stable_sort(rows.begin(), rows.end(), compare);
}

bool CAdditionalCostEditor::IsEnabled(int id, bool editable) const
{
    if (!editable)
        return false;
    if (id == IdCreate)
        return true;
    if (m_Selected.empty())
        return false;
    if (id == IdDelete)
        return true;
    for (const CCostField& f : GetCostFields())
        if (f.m_nControl == id)
            return f.m_bEntered;
    return false;
}

// --- related documents ----------------------------------------------------------------------------

void CRelatedDocumentList::Load(CProject& project, const std::vector<CEquipment*>& edited)
{
    m_Documents.clear();
    std::vector<CEquipment*> equipment;
    for (CEquipment* e : edited)
        if (e)
            equipment.push_back(e);
    m_bSeveral = equipment.size() > 1;
    // Documents read from the project file know only where they belong;
    // their files lie in the project's related-documents folder.
    const CString folder = project.GetRelatedDocumentsFolder();
    for (INT_PTR i = 0; i < project.m_RelatedDocumentArray.GetSize(); ++i) {
        CRelatedDocument* d = project.m_RelatedDocumentArray.GetAt(i);
        if (!d)
            continue;
        const bool belongs = std::any_of(equipment.begin(), equipment.end(),
                                         [d](const CEquipment* e) { return d->ContainsEquipment(e); });
        if (!belongs)
            continue;
        if (d->GetLocalRoot().IsEmpty() && !folder.IsEmpty())
            d->SetLocalRootAndUpdate(folder);
        if (d->IsFileAvailable())
            m_Documents.push_back(d);
    }
    std::vector<std::pair<std::vector<CString>, CRelatedDocument*>> keyed;
    for (CRelatedDocument* d : m_Documents) {
        std::vector<CString> key{CRelatedDocument::GetKindName(d->GetKind(), false), d->GetFileName(), d->GetTitle(),
                                 d->GetEquipmentNames()};
        keyed.emplace_back(std::move(key), d);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        for (size_t k = 0; k < a.first.size(); ++k) {
            const int c = std::strcmp(a.first[k].GetString(), b.first[k].GetString());
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        m_Documents[i] = keyed[i].second;
}

std::vector<CString> CRelatedDocumentList::GetHeadings() const
{
    std::vector<CString> h{"Type", "Filename", "Title"};
    if (m_bSeveral)
        h.push_back("ID");
    return h;
}

std::vector<double> CRelatedDocumentList::GetColumnShares() const
{
    return m_bSeveral ? std::vector<double>{0.15, 0.3, 0.4, 0.15} : std::vector<double>{0.2, 0.35, 0.45};
}

std::vector<CString> CRelatedDocumentList::GetRowTexts(CRelatedDocument& document) const
{
    std::vector<CString> row{CRelatedDocument::GetKindName(document.GetKind(), false), document.GetFileName(),
                             document.GetTitle()};
    if (m_bSeveral)
        row.push_back(document.GetEquipmentNames());
    return row;
}

CString CRelatedDocumentList::GetOpenPath(const CRelatedDocument& document)
{
    return document.IsFileAvailable() ? document.GetLocalFilePath() : CString();
}
