#include "reports/CBillOfMaterials.h"

#include "platform/numeric/Numeric.h"
#include "model/globals/SharedTexts.h"
#include "platform/StringHelpers.h"

#include <algorithm>

namespace {

// Unit codes of the quantity and cost cells.
constexpr int UnitCount = 100;
constexpr int UnitLength = 804;
constexpr int UnitArea = 900;
constexpr int UnitCurrency = 3100;
constexpr int UnitCurrencyPerLength = 3400;
constexpr int UnitCurrencyPerArea = 3600;

// Longest joined identification text before the column says "VARIOUS".
constexpr int MaxIdentificationLength = 25;

int CostUnitOf(BYTE quantityKind)
{
    switch (quantityKind) {
    case CCostData::Quantity_Area: return UnitCurrencyPerArea;
    case CCostData::Quantity_Length: return UnitCurrencyPerLength;
    default: return UnitCurrency;
    }
}

} // namespace

CBillOfMaterialsPage::CEntry::CEntry(CCoordinationObject* equipment, const CCostData& cost) : m_CostData(cost)
{
    if (equipment)
        m_Equipment.push_back(equipment);
}

BOOL CBillOfMaterialsPage::CEntry::Merge(const CEntry& other)
{
    if (m_Equipment.empty() != other.m_Equipment.empty())
        return FALSE;
    const CCostData& a = m_CostData;
    const CCostData& b = other.m_CostData;
    if (a.m_bFlags != b.m_bFlags || a.m_strDescription != b.m_strDescription
        || a.m_dMaterialCost != b.m_dMaterialCost || a.m_dLaborPerUnit != b.m_dLaborPerUnit
        || a.m_dLaborRate != b.m_dLaborRate || a.m_dEquipmentRate != b.m_dEquipmentRate
        || a.m_nQuantityKind != b.m_nQuantityKind)
        return FALSE;
    m_CostData.m_dQuantity += b.m_dQuantity;
    m_CostData.m_dLength += b.m_dLength;
    m_CostData.m_dTotalCost += b.m_dTotalCost;
    m_Equipment.insert(m_Equipment.end(), other.m_Equipment.begin(), other.m_Equipment.end());
    return TRUE;
}

CString CBillOfMaterialsPage::CEntry::GetIdentificationText() const
{
    std::vector<CString> ids;
    int length = 0;
    for (CCoordinationObject* obj : m_Equipment) {
        ids.push_back(obj->GetIdentification(-1));
        length += ids.back().GetLength() + (ids.size() > 1 ? 2 : 0);
        if (ids.size() > 1 && length > MaxIdentificationLength)
            return "VARIOUS";
    }
    for (size_t i = 0; i < ids.size(); ++i)
        for (size_t j = i + 1; j < ids.size(); ++j)
            if (CompareNatural(ids[i], ids[j]) > 0)
                std::swap(ids[i], ids[j]);
    CString text;
    for (const CString& id : ids)
        AppendDelimited(text, id, ", ");
    return text;
}

// ---------------------------------------------------------------------------

CBillOfMaterialsPage::CBillOfMaterialsPage(CCoordinationProject* project)
{
    m_pProject = project;
    SetHeadings("Bill of Materials", "Bill of Materials", "BillOfMaterials");
    Init(9, 4, MakeTitle(project, "BILL OF MATERIALS"));
    std::vector<CString> lines;
    lines = {"DESCRIPTION"};
    SetNoteCells(0, lines, 8, 1);
    lines = {"ID"};
    SetNoteCells(1, lines, 1.75, 1);
    lines = {"QUANTITY"};
    SetNoteCells(2, lines, 1, 0);
    MergeCells(1, 3, 4, "COST PER UNIT", nullptr);
    const char* money[] = {"MATERIAL", "LABOR", "EQUIPMENT", "TOTAL", "TOTAL"};
    for (int c = 3; c <= 7; ++c) {
        lines = {money[c - 3]};
        FormatPairCell(c, lines, UnitCurrency);
        SetNoteCells(c, lines, 0.75, 0);
    }
    lines = {"NOTES"};
    SetNoteCells(8, lines, 0.5, 1);
}

CBillOfMaterialsPage::~CBillOfMaterialsPage()
{
    for (CEntry* e : m_Entries)
        delete e;
}

int CBillOfMaterialsPage::CompareEntries(const CEntry& n, const CEntry& l)
{
    const CCostData& a = n.m_CostData;
    const CCostData& b = l.m_CostData;
    int c = CompareNatural(a.m_strDescription, b.m_strDescription);
    if (c == 0) c = CompareDoublesDescending(a.m_dTotalCost, b.m_dTotalCost);
    if (c == 0) c = CompareDoublesDescending(a.m_dMaterialCost, b.m_dMaterialCost);
    if (c == 0) c = CompareDoublesDescending(a.m_dLaborCost, b.m_dLaborCost);
    if (c == 0) c = CompareDoublesDescending(a.m_dEquipmentCost, b.m_dEquipmentCost);
    if (c == 0) c = CompareDoublesDescending(a.m_dQuantity, b.m_dQuantity);
    if (c == 0) c = CompareNatural(n.GetIdentificationText(), l.GetIdentificationText());
    return c;
}

void CBillOfMaterialsPage::InsertEntry(CEntry* entry)
{
    if (!entry)
        return;
    if (entry->m_Equipment.size() == 1) {
        const BYTE status = entry->m_Equipment.front()->GetInstallationStatus();
        if (status == 0 || status == 3) {
            delete entry;
            return;
        }
    }
    if (std::find(m_Entries.begin(), m_Entries.end(), entry) != m_Entries.end())
        return;
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it)
        if (CompareEntries(*entry, **it) < 0) {
            m_Entries.insert(it, entry);
            return;
        }
    m_Entries.push_back(entry);
}

void CBillOfMaterialsPage::MergeEntries()
{
    for (size_t a = m_Entries.size(); a-- > 1;) {
        for (size_t b = a; b-- > 0;) {
            if (m_Entries[b]->Merge(*m_Entries[a])) {
                delete m_Entries[a];
                m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(a));
                break;
            }
        }
    }
}

void CBillOfMaterialsPage::ConvertPipeEntries()
{
    for (CEntry* entry : m_Entries) {
        CCostData& cost = entry->m_CostData;
        if (!cost.IsPipeQuantity())
            continue;
        double quantity = -1.0;
        // Steam pipes have no stock-length routine.
        if (!entry->m_Equipment.empty() && entry->m_Equipment.front()->IsAlternateSize()
            && cost.m_nQuantityKind != CCostData::Quantity_PipeSteam && m_pProject)
            quantity = m_pProject->CountPipeStockLengths(cost.m_nQuantityKind, entry->m_Equipment);
        if (quantity < 0.0)
            quantity = RoundUp(cost.m_dQuantity, 1.0);
        cost.m_dQuantity = quantity;
        if (cost.m_dLength > 0.0) {
            AppendDelimited(cost.m_strDescription, " (", "");
            AppendDelimited(cost.m_strDescription,
                m_pProject ? m_pProject->FormatValueDual(UnitLength, cost.m_dLength) : CString::Formatted("%g", cost.m_dLength), "");
            AppendDelimited(cost.m_strDescription, ")", "");
        }
        cost.m_nQuantityKind = CCostData::Quantity_Each;
        cost.CalcTotals();
    }
}

void CBillOfMaterialsPage::FillRows()
{
    MergeEntries();
    ConvertPipeEntries();
    double grandTotal = 0.0;
    m_NoteRefs.clear();
    if (m_pProject)
        AddItemNotes(m_NoteRefs, m_pProject->GetProjectNotes());

    for (CEntry* entry : m_Entries) {
        const CCostData& cost = entry->m_CostData;
        const int row = GetNextRow();
        AddRows(1);
        grandTotal += cost.m_dTotalCost;
        m_NoteRefs.clear();
        for (CCoordinationObject* obj : entry->m_Equipment)
            obj->AddScheduleNotes(this, m_NoteRefs);

        SetCell(row, 1, 0, cost.m_strDescription);
        SetCellLeftAligned(row, 0);
        SetCell(row, 1, 1, entry->GetIdentificationText());
        switch (cost.m_nQuantityKind) {
        case CCostData::Quantity_Each:
            FormatCellValue(2, 0, UnitCount, cost.m_dQuantity, 1);
            FormatCellText(2, ' ', "EA.");
            break;
        case CCostData::Quantity_Area:
            FormatCellValueWithUnits(2, 0, UnitArea, cost.m_dQuantity, 0);
            break;
        case CCostData::Quantity_Length:
            FormatCellValueWithUnits(2, 0, UnitLength, cost.m_dQuantity, 0);
            break;
        default:
            FormatCellValue(2, 0, UnitCount, cost.m_dQuantity, 1);
            break;
        }
        SetCellFromBuffer(row, 1, 2);
        const int costUnit = CostUnitOf(cost.m_nQuantityKind);
        const double perUnit[] = {cost.m_dMaterialCost, cost.m_dLaborCost, cost.m_dEquipmentCost, cost.m_dTotalPerUnit};
        for (int c = 3; c <= 6; ++c) {
            FormatCellValue(c, 0, costUnit, perUnit[c - 3], 1);
            SetCellFromBuffer(row, 1, c);
        }
        FormatCellValue(7, 0, UnitCurrency, cost.m_dTotalCost, 0);
        SetCellFromBuffer(row, 1, 7);
        SetCell(row, 1, 8, FormatNoteRefs(m_NoteRefs));
    }

    const int totalRow = GetNextRow();
    AddRows(1);
    SetCell(totalRow, 1, 0, "TOTAL");
    SetCellLeftAligned(totalRow, 0);
    for (int c = 1; c <= 6; ++c)
        SetCellText(totalRow, 1, c, nullptr);
    FormatCellValue(7, 0, UnitCurrency, grandTotal, 0);
    SetCellFromBuffer(totalRow, 1, 7);
    SetCellText(totalRow, 1, 8, nullptr);

    WriteNotes();
    m_nBorderWeight = 2;
    SetBorders(0, totalRow, 0, m_nColumns);
    SetBorders(totalRow, 1, 0, m_nColumns);
}

CBillOfMaterials::CBillOfMaterials(CCoordinationProject* project) : CSchedule(project)
{
    m_pPage = new CBillOfMaterialsPage(project);
    AddPage(m_pPage);
}

void CBillOfMaterials::Build() { BuildSinglePage(m_pPage); }
