#include "model/connectors/CPipeRefrigerant.h"

#include "model/display/CProjectServices.h"
#include "model/document/Serialization.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "platform/CArchive.h"

#include <algorithm>
#include <numbers>

IMPLEMENT_DYNAMIC(CPipeRefrigerant, CConnector)
IMPLEMENT_DYNAMIC(CPipeVRF, CPipeRefrigerant)

const CRefrigerantPipeKind CPipeRefrigerant::kKind = {0x21A, Medium_Refrigerant, "CPipeRefrigerant", "Pipe, Refrigerant",
                                                      "bFittingCount", "PipeRefrigerantFitting_Total",
                                                      "PipeRefrigerantFittingCostData_Total"};
const CRefrigerantPipeKind CPipeVRF::kKind = {0x21B, Medium_VRF, "CPipeVRF", "Pipe, VRF", "bFittingCount",
                                              "PipeVRFFitting_Total", "PipeVRFFittingCostData_Total"};

namespace {

constexpr DWORD kCodePhase = 0x0E030000;
constexpr DWORD kCodeRefrigerant = 0x0F000000;
constexpr DWORD kCodeConnectedSize = 0x0F010000;
constexpr DWORD kCodeNominalSize = 0x0F030000;
constexpr DWORD kCodeInsideDiameter = 0x0F040000;

// ACR copper tube, outside-diameter sizes.
const PipeSizeRow kAnnealed[] = {{0.125, 0.065}, {0.1875, 0.128}, {0.25, 0.19},   {0.3125, 0.248}, {0.375, 0.311},
                                 {0.5, 0.436},   {0.625, 0.555},  {0.75, 0.666},  {0.875, 0.785},  {1.125, 1.025},
                                 {1.375, 1.265}, {1.625, 1.505},  {0, 0}};
const PipeSizeRow kDrawn[] = {{0.375, 0.315}, {0.5, 0.43},     {0.625, 0.545}, {0.75, 0.666},  {0.875, 0.785},
                              {1.125, 1.025}, {1.375, 1.265},  {1.625, 1.505}, {2.125, 1.985}, {2.625, 2.465},
                              {3.125, 2.945}, {3.625, 3.425},  {4.125, 3.905}, {0, 0}};

struct PhaseRow {
    const char* longText;
    const char* shortText;
    COLORREF colour;
};
const PhaseRow kPhases[CPipeRefrigerant::kPhaseCount] = {
    {"Unknown", "Unknown", RGB(0, 0, 0)},
    {"Vapor - High Pressure / Temperature", "HP Vapor", RGB(255, 200, 200)},
    {"Saturation - High Pressure / Temperature", "HP Saturation", RGB(255, 100, 100)},
    {"Liquid - High Pressure / Temperature", "HP Liquid", RGB(255, 0, 0)},
    {"Liquid - Low Pressure / Temperature", "LP Liquid", RGB(0, 0, 255)},
    {"Saturation - Low Pressure / Temperature", "LP Saturation", RGB(100, 100, 255)},
    {"Vapor - Low Pressure / Temperature", "LP Vapor", RGB(200, 200, 255)},
};

}  // namespace

CPipeRefrigerant::CPipeRefrigerant(const CRefrigerantPipeKind& kind, CProjectServices* project)
    : CConnector(project), m_kind(kind)
{
    SetObjectType(kind.classId);
    SetDocumentFlags(0x88);
    SetSupportedDocuments(0x8B);
    if (project)
        m_bMaterial = project->GetDefaultPipeMaterial(kind.medium);
    if (m_bMaterial > 1)
        m_bMaterial = 0;
    SyncRecords();
}

CPipeRefrigerant::CPipeRefrigerant(const CPipeRefrigerant& other) : CConnector(other), m_kind(other.m_kind)
{
    CopyFrom(other);
}

void CPipeRefrigerant::CopyFrom(const CPipeRefrigerant& o)
{
    m_bFlags = o.m_bFlags;
    m_bMaterial = o.m_bMaterial;
    m_strLocation = o.m_strLocation;
    m_strCalloutText = o.m_strCalloutText;
    std::copy(std::begin(o.m_nFittingCount), std::end(o.m_nFittingCount), m_nFittingCount);
    m_dEnteredLength = o.m_dEnteredLength;
    m_dNominalSize = o.m_dNominalSize;
    m_dInsideDiameter = o.m_dInsideDiameter;
    for (int i = 0; i < PipeRefrigerantFittingCostData_Total; ++i)
        m_FittingCost[i] = o.m_FittingCost[i];
    m_dConnectedSize = o.m_dConnectedSize;
    m_dConnectedDiameter = o.m_dConnectedDiameter;
    m_nConnectedSizeStatus = o.m_nConnectedSizeStatus;
    m_nConnectedDiameterStatus = o.m_nConnectedDiameterStatus;
    m_strRefrigerant = o.m_strRefrigerant;
    m_nRefrigerantStatus = o.m_nRefrigerantStatus;
    std::copy(std::begin(o.m_nAutoFittingCount), std::end(o.m_nAutoFittingCount), m_nAutoFittingCount);
    std::copy(std::begin(o.m_nTotalFittingCount), std::end(o.m_nTotalFittingCount), m_nTotalFittingCount);
    m_dMeasuredLength = o.m_dMeasuredLength;
    m_dLength = o.m_dLength;
    m_nSizeStatus = o.m_nSizeStatus;
    m_nDiameterStatus = o.m_nDiameterStatus;
    m_ScenarioDataArray.Copy(o.m_ScenarioDataArray);
}

BOOL CPipeRefrigerant::DiffersFrom(const CPipeRefrigerant& o) const
{
    if (Compare(o) || m_bFlags != o.m_bFlags || m_bMaterial != o.m_bMaterial || m_strLocation != o.m_strLocation ||
        m_strCalloutText != o.m_strCalloutText || m_dEnteredLength != o.m_dEnteredLength ||
        m_dNominalSize != o.m_dNominalSize || m_dInsideDiameter != o.m_dInsideDiameter)
        return TRUE;
    for (int i = 0; i < PipeRefrigerantFitting_Total; ++i)
        if (m_nFittingCount[i] != o.m_nFittingCount[i])
            return TRUE;
    for (int i = 0; i < PipeRefrigerantFittingCostData_Total; ++i)
        if (m_FittingCost[i] != o.m_FittingCost[i])
            return TRUE;
    return FALSE;
}

void CPipeRefrigerant::SyncRecords()
{
    ResizeRecords(m_ScenarioDataArray, CConnector::m_ScenarioDataArray.GetSize());
}

void CPipeRefrigerant::ApplyScenarioEdits(const CArray<int>& ops)
{
    CConnector::ApplyScenarioEdits(ops);
    ApplyRecordEdits(m_ScenarioDataArray, ops);
}

CString CPipeRefrigerant::GetPhaseText(BYTE phase, BOOL shortForm)
{
    if (phase >= kPhaseCount)
        return CString();
    return shortForm ? kPhases[phase].shortText : kPhases[phase].longText;
}

COLORREF CPipeRefrigerant::GetPhaseColor(BYTE phase)
{
    return phase < kPhaseCount ? kPhases[phase].colour : 0;
}

CString CPipeRefrigerant::GetMaterialText(BYTE material)
{
    switch (material) {
    case 0: return "Copper ACR, Annealed Temper (Soft)";
    case 1: return "Copper ACR, Drawn Temper (Hard)";
    default: return CString();
    }
}

PipeSizeTable CPipeRefrigerant::GetSizeTable(BYTE material)
{
    return material == 0 ? kAnnealed : material == 1 ? kDrawn : nullptr;
}

COLORREF CPipeRefrigerant::GetLineColor() const
{
    const INT_PTR n = m_ScenarioDataArray.GetSize();
    if (n == 0)
        return GetPhaseColor(0);
    int r = 0, g = 0, b = 0;
    for (INT_PTR i = 0; i < n; ++i) {
        const COLORREF c = GetPhaseColor(m_ScenarioDataArray[i].m_bPhase);
        r += GetRValue(c);
        g += GetGValue(c);
        b += GetBValue(c);
    }
    return RGB(r / n, g / n, b / n);
}

double CPipeRefrigerant::GetInsideDiameter(double nominal) const
{
    return PipeInsideDiameter(nominal, GetSizeTable(m_bMaterial));
}

double CPipeRefrigerant::GetNominalSize(double diameter) const
{
    return PipeNominalSize(diameter, GetSizeTable(m_bMaterial));
}

double CPipeRefrigerant::FindDiameterAtLeast(double diameter) const
{
    return PipeDiameterAtLeast(diameter, GetSizeTable(m_bMaterial), m_pProject, m_kind.medium, m_bMaterial);
}

void CPipeRefrigerant::PrepareCalculation()
{
    CConnector::PrepareCalculation();
    SyncScenarioRecords();
    SyncRecords();
    if (IsOnFloorPlan()) {
        // A floor-plan run has its couplings counted after the calculation pass.
        if (m_pProject)
            m_pProject->RequestCalculationPass(GetMediumType() == Medium_VRF ? 0x10000u : 0x2000u);
        m_nAutoFittingCount[3] = 0;
    }
    if (auto* updates = dynamic_cast<CUpdateServices*>(m_pProject)) {
        CUpdateInfo info(kCodeRefrigerant, -1, this, TRUE, TRUE);
        info.AddResult(0, &m_strRefrigerant, &m_nRefrigerantStatus);
        info.Process(updates);
    }
    if (!(m_bFlags & (Flag_SizeFixed | Flag_DiameterFixed)) && (m_bFlags & Flag_ConnectedSize)) {
        auto* info = new CUpdateInfo(kCodeConnectedSize, -1, this, TRUE, TRUE);
        info->AddResult(0, &m_dConnectedSize, &m_nConnectedSizeStatus);
        info->AddResult(1, &m_dConnectedDiameter, &m_nConnectedDiameterStatus);
        PostUpdateInfo(info);
    }
}

void CPipeRefrigerant::RequestConnectedSizes()
{
    auto* updates = dynamic_cast<CUpdateServices*>(m_pProject);
    if (!updates)
        return;
    CUpdateInfo info(kCodeConnectedSize, -1, this, TRUE, TRUE);
    info.AddResult(0, &m_dConnectedSize, &m_nConnectedSizeStatus);
    info.AddResult(1, &m_dConnectedDiameter, &m_nConnectedDiameterStatus);
    info.Process(updates);
}

void CPipeRefrigerant::FinishCalculation()
{
    CConnector::FinishCalculation();
    RequestConnectedSizes();
    auto* updates = dynamic_cast<CUpdateServices*>(m_pProject);
    if (!updates)
        return;
    // The phase of the line in each scenario: what colours and labels it.
    for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize(); ++s) {
        DWORD status = 0;
        CUpdateInfo info(kCodePhase, static_cast<int>(s), this, TRUE, TRUE);
        info.AddResult(0, &m_ScenarioDataArray[s].m_bPhase, &status);
        info.Process(updates);
    }
}

int CPipeRefrigerant::QueryValue(void* value, DWORD code, int, CProjectDispObj*, int)
{
    auto put = [value](double v) {
        if (value)
            *static_cast<double*>(value) = v;
    };
    switch (code) {
    case 0: put(m_dLength); return VALUE_CALCULATED;
    case kCodeNominalSize: put(m_dNominalSize); return static_cast<int>(m_nSizeStatus);
    case kCodeInsideDiameter: put(m_dInsideDiameter); return static_cast<int>(m_nDiameterStatus);
    default: return 1;
    }
}

void CPipeRefrigerant::SetJointCount(int joints)
{
    const DWORD count = joints > 0 ? static_cast<DWORD>(joints) : 0u;
    if (m_nAutoFittingCount[4] == count)
        return;
    m_nAutoFittingCount[4] = count;
    Calculate();
}

void CPipeRefrigerant::Calculate()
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
    for (int i = 0; i < PipeRefrigerantFitting_Total; ++i)
        m_nTotalFittingCount[i] = m_nAutoFittingCount[i] + m_nFittingCount[i];
    m_nSizeStatus = m_nDiameterStatus = VALUE_CALCULATED;
    if (m_bFlags & Flag_DiameterFixed) {
        if (!(m_bFlags & Flag_SizeFixed))
            m_dNominalSize = GetNominalSize(m_dInsideDiameter);
    } else if (m_bFlags & Flag_SizeFixed) {
        m_dInsideDiameter = GetInsideDiameter(m_dNominalSize);
    } else if (m_bFlags & Flag_ConnectedSize) {
        m_dNominalSize = m_dConnectedSize;
        m_dInsideDiameter = m_dConnectedDiameter;
        m_nSizeStatus = m_nConnectedSizeStatus;
        m_nDiameterStatus = m_nConnectedDiameterStatus;
    } else {
        // Refrigerant lines are sized by the equipment maker, not here.
        m_dNominalSize = m_dInsideDiameter = 0.0;
    }
}

void CPipeRefrigerant::Serialize(CArchive& ar, COrvaneFile* file)
{
    CConnector::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(m_kind.classId, CurrentVersion);
        ar << m_bFlags << m_bMaterial << m_strLocation << m_strCalloutText << m_dEnteredLength << m_dNominalSize
           << m_dInsideDiameter;
        ar << static_cast<BYTE>(PipeRefrigerantFitting_Total);
        for (DWORD c : m_nFittingCount)
            ar << c;
        ar << static_cast<BYTE>(PipeRefrigerantFittingCostData_Total);
        for (CCostData& c : m_FittingCost)
            c.Serialize(ar, file);
        return;
    }
    ReadClassVersion(ar, file, m_kind.classId, CurrentVersion, m_kind.className);
    SyncRecords();
    ar >> m_bFlags >> m_bMaterial >> m_strLocation >> m_strCalloutText >> m_dEnteredLength >> m_dNominalSize >>
        m_dInsideDiameter;
    CProjectServices* project = GetFileProject(file);
    if (!project)
        project = m_pProject;
    if (project)
        m_dNominalSize = project->SnapPipeSizeToStandard(m_dNominalSize);
    const int fittings = ReadEnumerationCount(ar, file, m_kind.className, m_kind.countMessage, m_kind.countTotal,
                                              PipeRefrigerantFitting_Total);
    for (int i = 0; i < fittings; ++i)
        ar >> m_nFittingCount[i];
    const int costs = ReadEnumerationCount(ar, file, m_kind.className, "bFittingUnitCostCount", m_kind.costTotal,
                                           PipeRefrigerantFittingCostData_Total);
    for (int i = 0; i < costs; ++i)
        m_FittingCost[i].Serialize(ar, file);
}
