#include "model/connectors/CPipeDomestic.h"

#include "model/display/CProjectServices.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPipeDomestic, CConnector)

CPipeDomestic::CPipeDomestic(CProjectServices* project) : CConnector(project)
{
    SetObjectType(ClassId);
    SetEquipmentFlags(0x88);
    SetSupportedDocuments(0x8B);
    if (project)
        m_bMaterial = project->GetDefaultPipeMaterial(Medium_Domestic);
    m_bFittingMethod = IsOnFloorPlan() ? 1 : 6;
    SyncRecords();
}

CPipeDomestic::CPipeDomestic(const CPipeDomestic& other) : CConnector(other)
{
    CopyFrom(other);
}

void CPipeDomestic::CopyFrom(const CPipeDomestic& o)
{
    m_bFlags = o.m_bFlags;
    m_bMaterial = o.m_bMaterial;
    m_bConnectionType = o.m_bConnectionType;
    m_strLocation = o.m_strLocation;
    m_dFittingFactor = o.m_dFittingFactor;
    m_bFittingMethod = o.m_bFittingMethod;
    std::copy(std::begin(o.m_nFittingCount), std::end(o.m_nFittingCount), m_nFittingCount);
    m_dMaxUnitPressureDrop = o.m_dMaxUnitPressureDrop;
    m_dMaxVelocity = o.m_dMaxVelocity;
    m_dElevationChange = o.m_dElevationChange;
    m_dEnteredLength = o.m_dEnteredLength;
    m_dNominalSize = o.m_dNominalSize;
    m_dInsideDiameter = o.m_dInsideDiameter;
    for (int i = 0; i < PipeDomesticFittingCostData_Total; ++i)
        m_FittingCost[i] = o.m_FittingCost[i];
    m_bService = o.m_bService;
    m_nServiceStatus = o.m_nServiceStatus;
    m_bWaterHardness = o.m_bWaterHardness;
    m_ScenarioDataArray.Copy(o.m_ScenarioDataArray);
}

BOOL CPipeDomestic::DiffersFrom(const CPipeDomestic& o) const
{
    if (Compare(o) || m_bFlags != o.m_bFlags || m_bMaterial != o.m_bMaterial ||
        m_bConnectionType != o.m_bConnectionType || m_strLocation != o.m_strLocation ||
        m_dFittingFactor != o.m_dFittingFactor || m_bFittingMethod != o.m_bFittingMethod ||
        m_dMaxUnitPressureDrop != o.m_dMaxUnitPressureDrop || m_dMaxVelocity != o.m_dMaxVelocity ||
        m_dElevationChange != o.m_dElevationChange || m_dEnteredLength != o.m_dEnteredLength ||
        m_dNominalSize != o.m_dNominalSize || m_dInsideDiameter != o.m_dInsideDiameter)
        return TRUE;
    for (int i = 0; i < PipeDomesticFitting_Total; ++i)
        if (m_nFittingCount[i] != o.m_nFittingCount[i])
            return TRUE;
    for (int i = 0; i < PipeDomesticFittingCostData_Total; ++i)
        if (m_FittingCost[i] != o.m_FittingCost[i])
            return TRUE;
    if (m_ScenarioDataArray.GetSize() != o.m_ScenarioDataArray.GetSize())
        return TRUE;
    for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize(); ++s) {
        const CScenarioData& a = m_ScenarioDataArray[s];
        const CScenarioData& b = o.m_ScenarioDataArray[s];
        if (a.m_bFlags != b.m_bFlags || a.m_dEnteringPressure != b.m_dEnteringPressure ||
            a.m_dLeavingPressure != b.m_dLeavingPressure || a.m_dTemperature != b.m_dTemperature)
            return TRUE;
        for (int i = 0; i < PipeDomesticFitting_Total; ++i)
            if (a.m_dK[i] != b.m_dK[i] || a.m_dCv[i] != b.m_dCv[i] || a.m_dEquivalentLength[i] != b.m_dEquivalentLength[i] ||
                a.m_dFittingHeadLoss[i] != b.m_dFittingHeadLoss[i] || a.m_dFittingPressureDrop[i] != b.m_dFittingPressureDrop[i])
                return TRUE;
    }
    return FALSE;
}

void CPipeDomestic::SyncRecords()
{
    ResizeRecords(m_ScenarioDataArray, CConnector::m_ScenarioDataArray.GetSize());
}

void CPipeDomestic::ApplyScenarioEdits(const CArray<int>& ops)
{
    CConnector::ApplyScenarioEdits(ops);
    ApplyRecordEdits(m_ScenarioDataArray, ops);
}

void CPipeDomestic::Serialize(CArchive& ar, COrvaneFile* file)
{
    CConnector::Serialize(ar, file);
    const INT_PTR scenarios = CConnector::m_ScenarioDataArray.GetSize();
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_bFlags << m_bMaterial << m_bConnectionType << m_strLocation << m_dFittingFactor << m_bFittingMethod
           << m_dMaxUnitPressureDrop << m_dMaxVelocity << m_dElevationChange << m_dEnteredLength << m_dNominalSize
           << m_dInsideDiameter;
        ar << static_cast<BYTE>(PipeDomesticFitting_Total);
        for (DWORD c : m_nFittingCount)
            ar << c;
        ar << static_cast<BYTE>(PipeDomesticFittingCostData_Total);
        for (CCostData& c : m_FittingCost)
            c.Serialize(ar, file);
        const CScenarioData blank;
        for (INT_PTR s = 0; s < scenarios; ++s) {
            const CScenarioData& r = s < m_ScenarioDataArray.GetSize() ? m_ScenarioDataArray[s] : blank;
            ar << r.m_bFlags << r.m_dEnteringPressure << r.m_dLeavingPressure;
            for (int i = 0; i < PipeDomesticFitting_Total; ++i)
                ar << r.m_dK[i] << r.m_dCv[i] << r.m_dEquivalentLength[i] << r.m_dFittingHeadLoss[i]
                   << r.m_dFittingPressureDrop[i];
            ar << r.m_dTemperature;
        }
        return;
    }
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CPipeDomestic");
    m_ScenarioDataArray.SetSize(scenarios);
    for (INT_PTR s = 0; s < scenarios; ++s)
        m_ScenarioDataArray[s] = CScenarioData{};
    ar >> m_bFlags >> m_bMaterial >> m_bConnectionType >> m_strLocation >> m_dFittingFactor >> m_bFittingMethod >>
        m_dMaxUnitPressureDrop >> m_dMaxVelocity >> m_dElevationChange >> m_dEnteredLength >> m_dNominalSize;
    CProjectServices* project = GetFileProject(file);
    if (!project)
        project = m_pProject;
    if (project)
        m_dNominalSize = project->SnapPipeSizeToStandard(m_dNominalSize);
    ar >> m_dInsideDiameter;
    const int fittings = ReadEnumerationCount(ar, file, "CPipeDomestic", "bFittingCount", "PipeDomesticFitting_Total",
                                              PipeDomesticFitting_Total);
    for (int i = 0; i < fittings; ++i)
        ar >> m_nFittingCount[i];
    const int costs = ReadEnumerationCount(ar, file, "CPipeDomestic", "bFittingUnitCostCount",
                                           "PipeDomesticFittingCostData_Total", PipeDomesticFittingCostData_Total);
    for (int i = 0; i < costs; ++i)
        m_FittingCost[i].Serialize(ar, file);
    for (INT_PTR s = 0; s < scenarios; ++s) {
        CScenarioData& r = m_ScenarioDataArray[s];
        ar >> r.m_bFlags >> r.m_dEnteringPressure >> r.m_dLeavingPressure;
        for (int i = 0; i < fittings; ++i)
            ar >> r.m_dK[i] >> r.m_dCv[i] >> r.m_dEquivalentLength[i] >> r.m_dFittingHeadLoss[i] >>
                r.m_dFittingPressureDrop[i];
        ar >> r.m_dTemperature;
    }
}
