#include "components/pumps/PumpFamily.h"

#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/paths/CNetworkPathServices.h"
#include "model/paths/CSteamPathInfo.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "platform/CArchive.h"
#include "reports/CDetailedReport.h"
#include "reports/CStructuralSchedule.h"
#include "platform/CException.h"

#include <algorithm>
#include <vector>

namespace pumpfamily {

void ThrowFormatError(CArchive& ar, COrvaneFile* file, int stored, int supported, const char* text)
{
    if (file)
        file->ThrowFileFormatError(ar, stored, supported, text);
    // Without a file context there is nobody to tell; the read still stops.
    throw CArchiveException(CArchiveException::badSchema, CString(), text);
}

void StoreBool(CArchive& ar, BOOL value)
{
    ar << static_cast<BYTE>(value ? 1 : 0);
}

BOOL LoadBool(CArchive& ar)
{
    BYTE b = 0;
    ar >> b;
    return b != 0 ? TRUE : FALSE;
}

void ProcessNow(CProjectServices* project, CUpdateInfo& info)
{
    if (auto* updates = dynamic_cast<CUpdateServices*>(project))
        info.Process(updates);
}

CNetworkPathServices* GetNetwork(CProjectServices* project)
{
    // A project keeps its graph behind a services object of its own; a test
    // network may be the project stand-in itself.
    if (auto* network = dynamic_cast<CNetworkPathServices*>(project))
        return network;
    return project ? project->GetNetworkPaths() : nullptr;
}

const char* FindStatusText(std::span<const SStatusText> table, int status)
{
    for (const SStatusText& row : table)
        if (row.code == static_cast<DWORD>(status))
            return row.text;
    return nullptr;
}

bool TypeListHas(const BYTE* types, BYTE type)
{
    for (; types && *types != 0xFF; ++types)
        if (*types == type)
            return true;
    return false;
}

WORD FindMakerOfType(const WORD* makers, const BYTE* (*typesOf)(WORD maker), BYTE type)
{
    for (; makers && *makers != 0xFFFF; ++makers)
        if (TypeListHas(typesOf(*makers), type))
            return *makers;
    return 0xFFFF;
}

void AddStructuralEntry(CComponent& component, CStructuralSchedule& schedule, double weight, double length,
                        double width, double height)
{
    if (!(component.GetDocumentFlags() & DOC_STRUCTURAL_SCHEDULE) || !schedule.m_pPage)
        return;
    CStructuralData data;
    data.m_strIdentification = component.GetIdentification(-1);
    data.m_strDescription = component.GetTypeName();
    data.m_strLocation = component.GetLocation();
    data.m_dWeight = weight;
    data.m_dLength = length;
    data.m_dWidth = width;
    data.m_dHeight = height;
    data.m_nQuantity = component.GetQuantity();
    schedule.m_pPage->InsertEntry(new CStructuralSchedulePage::CEntry(&component, data));
}

void WriteBackPressureSummary(CDetailedReportSection& section, CComponent& component, CSteamBackPressureInfo& path,
                              double verticalLift)
{
    section.AddDataSet("Back pressure summary");
    CMyPtrArray<CQueryObjectItem> items;
    path.PostToPathObjects(&items);
    auto* lift = new CQueryObjectItem;
    lift->m_pObject = &component;
    lift->m_description = "Vertical lift";
    lift->m_value = verticalLift;
    items.Add(lift);
    std::vector<CReportTextItem> rows;
    for (INT_PTR k = 0; k < items.GetSize(); ++k) {
        CReportTextItem r;
        r.m_pObject = dynamic_cast<CCoordinationObject*>(items[k]->m_pObject);
        r.m_strText = items[k]->m_description;
        r.m_dValue = items[k]->m_value;
        rows.push_back(r);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const CReportTextItem& a, const CReportTextItem& b) {
        const CString ia = a.m_pObject ? a.m_pObject->GetIdentification(-1) : CString();
        const CString ib = b.m_pObject ? b.m_pObject->GetIdentification(-1) : CString();
        return ia.CompareNoCase(ib) < 0;
    });
    ++section.m_nLevel;
    section.AddEquipmentTextRows(rows, 1600);
    --section.m_nLevel;
    items.DeleteAll();
}

}  // namespace pumpfamily
