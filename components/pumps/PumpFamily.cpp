#include "components/pumps/PumpFamily.h"

#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/paths/CNetworkPathServices.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "platform/CArchive.h"
#include "reports/CStructuralSchedule.h"
#include "platform/CException.h"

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
    return dynamic_cast<CNetworkPathServices*>(project);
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

}  // namespace pumpfamily
