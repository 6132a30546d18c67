#include "model/connectors/CPipePressurizedWater.h"

#include "model/connectors/CPipeHydronic.h"
#include "model/display/CProjectServices.h"
#include "model/document/Serialization.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "platform/CArchive.h"

#include <algorithm>
#include <numbers>

IMPLEMENT_DYNAMIC(CPipePressurizedWater, CConnector)

namespace {

// The feed-water mass flow delivered to the pipe, lb/h.
constexpr DWORD kCodeFeedWaterFlow = 0x13030000;

const PipeSizeRow kPolypropylene80[] = {{0.5, 0.546}, {0.75, 0.742}, {1, 0.957}, {1.25, 1.278}, {1.5, 1.5},
                                        {2, 1.939},   {3, 2.9},      {4, 3.826}, {6, 5.761},     {0, 0}};
const PipeSizeRow kHighPressureHose[] = {{0.1875, 0.1875}, {0.25, 0.25}, {0.3125, 0.3125}, {0.375, 0.375},
                                         {0.5, 0.5},       {0.625, 0.625}, {0.75, 0.75},   {0, 0}};

}  // namespace

CPipePressurizedWater::CPipePressurizedWater(CProjectServices* project) : CConnector(project)
{
    SetObjectType(ClassId);
    SetDocumentFlags(0x88);
    SetSupportedDocuments(0x8B);
    if (project)
        m_bMaterial = project->GetDefaultPipeMaterial(Medium_PressurizedWater);
    if (m_bMaterial >= kMaterialCount)
        m_bMaterial = 0;
    SyncRecords();
}

CPipePressurizedWater::CPipePressurizedWater(const CPipePressurizedWater& other) : CConnector(other)
{
    CopyFrom(other);
}

void CPipePressurizedWater::CopyFrom(const CPipePressurizedWater& o)
{
    m_bMaterial = o.m_bMaterial;
    m_strLocation = o.m_strLocation;
    std::copy(std::begin(o.m_nFittingCount), std::end(o.m_nFittingCount), m_nFittingCount);
    m_dEnteredLength = o.m_dEnteredLength;
    m_dNominalSize = o.m_dNominalSize;
    for (int i = 0; i < PipePressurizedWaterFittingCostData_Total; ++i)
        m_FittingCost[i] = o.m_FittingCost[i];
    std::copy(std::begin(o.m_nAutoFittingCount), std::end(o.m_nAutoFittingCount), m_nAutoFittingCount);
    std::copy(std::begin(o.m_nTotalFittingCount), std::end(o.m_nTotalFittingCount), m_nTotalFittingCount);
    m_dMeasuredLength = o.m_dMeasuredLength;
    m_dLength = o.m_dLength;
    m_ScenarioDataArray.Copy(o.m_ScenarioDataArray);
}

BOOL CPipePressurizedWater::DiffersFrom(const CPipePressurizedWater& o) const
{
    if (Compare(o) || m_bMaterial != o.m_bMaterial || m_strLocation != o.m_strLocation ||
        m_dEnteredLength != o.m_dEnteredLength || m_dNominalSize != o.m_dNominalSize)
        return TRUE;
    for (int i = 0; i < PipePressurizedWaterFitting_Total; ++i)
        if (m_nFittingCount[i] != o.m_nFittingCount[i])
            return TRUE;
    for (int i = 0; i < PipePressurizedWaterFittingCostData_Total; ++i)
        if (m_FittingCost[i] != o.m_FittingCost[i])
            return TRUE;
    return FALSE;
}

void CPipePressurizedWater::SyncRecords()
{
    ResizeRecords(m_ScenarioDataArray, CConnector::m_ScenarioDataArray.GetSize());
}

void CPipePressurizedWater::ApplyScenarioEdits(const CArray<int>& ops)
{
    CConnector::ApplyScenarioEdits(ops);
    ApplyRecordEdits(m_ScenarioDataArray, ops);
}

CString CPipePressurizedWater::GetMaterialText(BYTE material, BOOL shortForm)
{
    switch (material) {
    case 0: return shortForm ? "Stainless Steel 316, 80S" : "Stainless Steel 316, Schedule 80S";
    case 1: return shortForm ? "Stainless Steel 304, 80S" : "Stainless Steel 304, Schedule 80S";
    case 2: return "Copper, Type K";
    case 3: return "PVC, Schedule 80";
    case 4: return "PVC, Schedule 120";
    case 5: return "Polypropylene, Schedule 80";
    case 6: return "Hose, High Pressure";
    default: return CString();
    }
}

PipeSizeTable CPipePressurizedWater::GetPipeSizeTable(BYTE material)
{
    switch (material) {
    case 0: return CPipeHydronic::GetPipeSizeTable(17);
    case 1: return CPipeHydronic::GetPipeSizeTable(13);
    case 2: return CPipeHydronic::GetPipeSizeTable(2);
    case 3: return CPipeHydronic::GetPipeSizeTable(6);
    case 4: return CPipeHydronic::GetPipeSizeTable(7);
    case 5: return kPolypropylene80;
    case 6: return kHighPressureHose;
    default: return nullptr;
    }
}

void CPipePressurizedWater::PrepareCalculation()
{
    CConnector::PrepareCalculation();
    if (IsOnFloorPlan()) {
        // A floor-plan run has its couplings counted after the calculation pass.
        if (m_pProject)
            m_pProject->RequestCalculationPass(0x20000);
        m_nAutoFittingCount[3] = 0;
    }
}

void CPipePressurizedWater::FinishCalculation()
{
    CConnector::FinishCalculation();
    SyncRecords();
    auto* updates = dynamic_cast<CUpdateServices*>(m_pProject);
    const INT_PTR scenarios = std::min<INT_PTR>(GetScenarioRecordCount(), m_ScenarioDataArray.GetSize());
    for (INT_PTR s = 0; s < scenarios && updates; ++s) {
        const BYTE state = GetFlowState(static_cast<int>(s));
        if (state != FlowState_Forward && state != FlowState_Backward)
            continue;
        DWORD status = 0;
        CUpdateInfo info(kCodeFeedWaterFlow, static_cast<int>(s), this, TRUE, TRUE);
        info.AddResult(0, &m_ScenarioDataArray[s].m_dMassFlow, &status);
        info.Process(updates);
    }
    UpdateVolumeFlows(m_pProject ? m_pProject->GetWaterDensity() : 62.37);
}

void CPipePressurizedWater::SetJointCount(int joints)
{
    const DWORD count = joints > 0 ? static_cast<DWORD>(joints) : 0u;
    if (m_nAutoFittingCount[4] == count)
        return;
    m_nAutoFittingCount[4] = count;
    Calculate();
}

void CPipePressurizedWater::Calculate()
{
    SyncRecords();
    const BOOL floorPlan = IsOnFloorPlan();
    m_dMeasuredLength = floorPlan ? GetTotalLength() : 0.0;
    m_dLength = m_dEnteredLength + m_dMeasuredLength;
    m_nAutoFittingCount[0] = floorPlan ? CountBends(std::numbers::pi / 2.0) : 0;
    m_nAutoFittingCount[1] = floorPlan ? CountBends(std::numbers::pi / 4.0) : 0;
    m_nAutoFittingCount[2] = m_nAutoFittingCount[3] = 0;
    if (!floorPlan)
        m_nAutoFittingCount[4] = 0;
    for (int i = 0; i < PipePressurizedWaterFitting_Total; ++i)
        m_nTotalFittingCount[i] = m_nAutoFittingCount[i] + m_nFittingCount[i];
}

void CPipePressurizedWater::UpdateVolumeFlows(double density)
{
    for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize(); ++s) {
        CScenarioData& r = m_ScenarioDataArray[s];
        const BYTE state = GetFlowState(static_cast<int>(s));
        if (state != FlowState_Forward && state != FlowState_Backward) {
            r.m_dMassFlow = r.m_dFlow = 0.0;
            continue;
        }
        r.m_dFlow = (r.m_dMassFlow > 0.0 && density > 0.0) ? r.m_dMassFlow * GALLONS_PER_CUBIC_FOOT / (density * 60.0) : 0.0;
    }
}

int CPipePressurizedWater::QueryValue(void* value, DWORD code, int scenario, CProjectDispObj* requester, int connection)
{
    double* out = static_cast<double*>(value);
    if (code == 0) {
        if (out)
            *out = m_dLength;
        return VALUE_CALCULATED;
    }
    if (code == 0x14010000) {
        if (out)
            *out = m_dNominalSize;
        return VALUE_CALCULATED;
    }
    return 1;
}

void CPipePressurizedWater::Serialize(CArchive& ar, COrvaneFile* file)
{
    CConnector::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_bMaterial << m_strLocation << m_dEnteredLength << m_dNominalSize;
        ar << static_cast<BYTE>(PipePressurizedWaterFitting_Total);
        for (DWORD c : m_nFittingCount)
            ar << c;
        ar << static_cast<BYTE>(PipePressurizedWaterFittingCostData_Total);
        for (CCostData& c : m_FittingCost)
            c.Serialize(ar, file);
        return;
    }
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CPipePressurizedWater");
    SyncRecords();
    ar >> m_bMaterial >> m_strLocation >> m_dEnteredLength >> m_dNominalSize;
    CProjectServices* project = GetFileProject(file);
    if (!project)
        project = m_pProject;
    if (project)
        m_dNominalSize = project->SnapPipeSizeToStandard(m_dNominalSize);
    const int fittings = ReadEnumerationCount(ar, file, "CPipePressurizedWater", "bFittingCount",
                                              "PipePressurizedWaterFitting_Total", PipePressurizedWaterFitting_Total);
    for (int i = 0; i < fittings; ++i)
        ar >> m_nFittingCount[i];
    const int costs = ReadEnumerationCount(ar, file, "CPipePressurizedWater", "bFittingUnitCostCount",
                                           "PipePressurizedWaterFittingCostData_Total",
                                           PipePressurizedWaterFittingCostData_Total);
    for (int i = 0; i < costs; ++i)
        m_FittingCost[i].Serialize(ar, file);
}
