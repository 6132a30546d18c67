#include "reports/CCostData.h"

#include "model/document/COrvaneFile.h"
#include "platform/CArchive.h"
#include "model/globals/SharedTexts.h"
#include "platform/StringHelpers.h"

CCostData::CCostData()
{
    Reset();
}

CCostData::CCostData(BYTE flags) : CCostData()
{
    m_bFlags = flags;
}

CCostData::CCostData(BYTE flags, const CString& description, double quantity, double length) : CCostData()
{
    m_bFlags = flags;
    m_strDescription = description;
    m_dQuantity = quantity;
    m_dLength = length;
    CalcTotals();
}

BOOL CCostData::operator!=(const CCostData& o) const
{
    return m_bFlags != o.m_bFlags || m_strDescription != o.m_strDescription
        || m_dMaterialCost != o.m_dMaterialCost || m_dLaborPerUnit != o.m_dLaborPerUnit
        || m_dLaborRate != o.m_dLaborRate || m_dEquipmentRate != o.m_dEquipmentRate
        || m_dQuantity != o.m_dQuantity || m_dLength != o.m_dLength
        || m_nQuantityKind != o.m_nQuantityKind;
}

void CCostData::Reset()
{
    m_dQuantity = 1.0;
    m_wObjectType = ClassId;
    m_bFlags = 0;
    m_dLength = 0.0;
    m_nQuantityKind = Quantity_Each;
    ClearCosts();
}

void CCostData::ClearCosts()
{
    m_dMaterialCost = 0.0;
    m_dLaborPerUnit = 0.0;
    m_dLaborRate = 0.0;
    m_dEquipmentRate = 0.0;
    CalcTotals();
}

void CCostData::CalcTotals()
{
    m_dLaborCost = m_dLaborPerUnit * m_dLaborRate;
    m_dEquipmentCost = m_dLaborPerUnit * m_dEquipmentRate;
    m_dTotalPerUnit = m_dMaterialCost + m_dLaborCost + m_dEquipmentCost;
    m_dTotalCost = m_dQuantity * m_dTotalPerUnit;
}

void CCostData::CopyCosts(const CCostData& o)
{
    m_dMaterialCost = o.m_dMaterialCost;
    m_dLaborPerUnit = o.m_dLaborPerUnit;
    m_dLaborRate = o.m_dLaborRate;
    m_dEquipmentRate = o.m_dEquipmentRate;
    CalcTotals();
}

BOOL CCostData::IsZero() const
{
    return m_dMaterialCost == 0.0 && m_dLaborPerUnit == 0.0 && m_dLaborRate == 0.0 && m_dEquipmentRate == 0.0;
}

void CCostData::AppendDescription(const char* text, const char* separator)
{
    AppendDelimited(m_strDescription, text, separator);
}

BOOL CCostData::Merge(const CCostData& o)
{
    if (m_bFlags != o.m_bFlags || m_strDescription != o.m_strDescription
        || m_dMaterialCost != o.m_dMaterialCost || m_dLaborPerUnit != o.m_dLaborPerUnit
        || m_dLaborRate != o.m_dLaborRate || m_dEquipmentRate != o.m_dEquipmentRate
        || m_nQuantityKind != o.m_nQuantityKind)
        return FALSE;
    m_dQuantity += o.m_dQuantity;
    m_dLength += o.m_dLength;
    m_dTotalCost += o.m_dTotalCost;
    return TRUE;
}

BOOL CCostData::IsPipeQuantity() const
{
    return (m_nQuantityKind >= Quantity_PipeHydronic && m_nQuantityKind <= Quantity_PipeVRF)
        || m_nQuantityKind == Quantity_PipePressurizedWater;
}

void CCostData::Serialize(CArchive& ar, COrvaneFile* pFile)
{
    if (ar.IsStoring()) {
        pFile->SetVersion(ClassId, CurrentVersion);
        ar << m_bFlags;
        if (m_bFlags & Flag_UserDescription)
            ar << m_strDescription;
        ar << m_dMaterialCost << m_dLaborPerUnit << m_dLaborRate << m_dEquipmentRate;
        if (m_bFlags & Flag_UserQuantity)
            ar << m_dQuantity;
        return;
    }
    const WORD version = pFile->GetVersion(ClassId);
    if (version != CurrentVersion)
        pFile->ThrowFileFormatError(ar, version, CurrentVersion, "CCostData");
    ar >> m_bFlags;
    // Fields whose flag is clear are not stored and keep what the owner set.
    if (m_bFlags & Flag_UserDescription)
        ar >> m_strDescription;
    ar >> m_dMaterialCost >> m_dLaborPerUnit >> m_dLaborRate >> m_dEquipmentRate;
    if (m_bFlags & Flag_UserQuantity)
        ar >> m_dQuantity;
    CalcTotals();
}
