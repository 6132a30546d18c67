#include "model/connectors/CPipeSteam.h"

#include "model/display/CProjectServices.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPipeSteam, CConnector)

namespace {

// Both steel weights share their nominal sizes; from 14 in the walls are
// taken as 3/8 in (standard) and 1/2 in (extra strong).
const PipeSizeRow kSteamST[] = {
    {0.5, 0.622}, {0.75, 0.824}, {1, 1.049}, {1.25, 1.38}, {1.5, 1.61}, {2, 2.067}, {2.5, 2.469}, {3, 3.068},
    {3.5, 3.548}, {4, 4.026}, {5, 5.047}, {6, 6.065}, {8, 7.981}, {10, 10.02}, {12, 12.0}, {14, 13.25},
    {16, 15.25}, {18, 17.25}, {20, 19.25}, {22, 21.25}, {24, 23.25}, {26, 25.25}, {28, 27.25}, {30, 29.25},
    {32, 31.25}, {34, 33.25}, {36, 35.25}, {38, 37.25}, {40, 39.25}, {42, 41.25}, {48, 47.25}, {54, 53.25},
    {60, 59.25}, {66, 65.25}, {72, 71.25}, {78, 77.25}, {84, 83.25}, {90, 89.25}, {96, 95.25}, {102, 101.25},
    {108, 107.25}, {120, 119.25}, {144, 143.25}, {0, 0}};
const PipeSizeRow kSteamXS[] = {
    {0.5, 0.546}, {0.75, 0.742}, {1, 0.957}, {1.25, 1.278}, {1.5, 1.5}, {2, 1.939}, {2.5, 2.323}, {3, 2.9},
    {3.5, 3.364}, {4, 3.826}, {5, 4.813}, {6, 5.761}, {8, 7.625}, {10, 9.75}, {12, 11.75}, {14, 13.0},
    {16, 15.0}, {18, 17.0}, {20, 19.0}, {22, 21.0}, {24, 23.0}, {26, 25.0}, {28, 27.0}, {30, 29.0},
    {32, 31.0}, {34, 33.0}, {36, 35.0}, {38, 37.0}, {40, 39.0}, {42, 41.0}, {48, 47.0}, {54, 53.0},
    {60, 59.0}, {66, 65.0}, {72, 71.0}, {78, 77.0}, {84, 83.0}, {90, 89.0}, {96, 95.0}, {102, 101.0},
    {108, 107.0}, {120, 119.0}, {144, 143.0}, {0, 0}};

}  // namespace

CPipeSteam::CPipeSteam(CProjectServices* project) : CConnector(project)
{
    SetObjectType(ClassId);
    SetDocumentFlags(0x88);
    SetSupportedDocuments(0x8B);
    if (project)
        m_bMaterial = project->GetDefaultPipeMaterial(Medium_Steam) <= 1 ? project->GetDefaultPipeMaterial(Medium_Steam) : 0;
    m_bFittingMethod = IsOnFloorPlan() ? 1 : 6;
    SyncRecords();
}

CPipeSteam::CPipeSteam(const CPipeSteam& other) : CConnector(other)
{
    CopyFrom(other);
}

void CPipeSteam::CopyFrom(const CPipeSteam& o)
{
    m_bFlags = o.m_bFlags;
    m_bMaterial = o.m_bMaterial;
    m_strLocation = o.m_strLocation;
    m_dFittingFactor = o.m_dFittingFactor;
    m_bFittingMethod = o.m_bFittingMethod;
    std::copy(std::begin(o.m_nFittingCount), std::end(o.m_nFittingCount), m_nFittingCount);
    std::copy(std::begin(o.m_dSafetyFactor), std::end(o.m_dSafetyFactor), m_dSafetyFactor);
    std::copy(std::begin(o.m_dMaxUnitPressureDrop), std::end(o.m_dMaxUnitPressureDrop), m_dMaxUnitPressureDrop);
    std::copy(std::begin(o.m_dMaxVelocity), std::end(o.m_dMaxVelocity), m_dMaxVelocity);
    m_dLength = o.m_dLength;
    m_dNominalSize = o.m_dNominalSize;
    m_dInsideDiameter = o.m_dInsideDiameter;
    for (int i = 0; i < PipeSteamFittingCostData_Total; ++i)
        m_FittingCost[i] = o.m_FittingCost[i];
    m_bSteamType = o.m_bSteamType;
    m_nSteamTypeStatus = o.m_nSteamTypeStatus;
    m_ScenarioDataArray.Copy(o.m_ScenarioDataArray);
}

BOOL CPipeSteam::DiffersFrom(const CPipeSteam& o) const
{
    if (Compare(o) || m_bFlags != o.m_bFlags || m_bMaterial != o.m_bMaterial || m_strLocation != o.m_strLocation ||
        m_dFittingFactor != o.m_dFittingFactor || m_bFittingMethod != o.m_bFittingMethod || m_dLength != o.m_dLength ||
        m_dNominalSize != o.m_dNominalSize || m_dInsideDiameter != o.m_dInsideDiameter)
        return TRUE;
    for (int g = 0; g < kStandardsGroups; ++g)
        if (m_dSafetyFactor[g] != o.m_dSafetyFactor[g] || m_dMaxUnitPressureDrop[g] != o.m_dMaxUnitPressureDrop[g] ||
            m_dMaxVelocity[g] != o.m_dMaxVelocity[g])
            return TRUE;
    for (int i = 0; i < PipeSteamFitting_Total; ++i)
        if (m_nFittingCount[i] != o.m_nFittingCount[i])
            return TRUE;
    for (int i = 0; i < PipeSteamFittingCostData_Total; ++i)
        if (m_FittingCost[i] != o.m_FittingCost[i])
            return TRUE;
    if (m_ScenarioDataArray.GetSize() != o.m_ScenarioDataArray.GetSize())
        return TRUE;
    for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize(); ++s) {
        const CScenarioData& a = m_ScenarioDataArray[s];
        const CScenarioData& b = o.m_ScenarioDataArray[s];
        if (a.m_bFlags != b.m_bFlags || a.m_dEnteringPressure != b.m_dEnteringPressure ||
            a.m_dLeavingPressure != b.m_dLeavingPressure)
            return TRUE;
        for (int i = 0; i < PipeSteamFitting_Total; ++i)
            if (a.m_dK[i] != b.m_dK[i] || a.m_dCv[i] != b.m_dCv[i] || a.m_dEquivalentLength[i] != b.m_dEquivalentLength[i] ||
                a.m_dFittingPressureDrop[i] != b.m_dFittingPressureDrop[i])
                return TRUE;
    }
    return FALSE;
}

void CPipeSteam::SyncRecords()
{
    ResizeRecords(m_ScenarioDataArray, CConnector::m_ScenarioDataArray.GetSize());
}

void CPipeSteam::ApplyScenarioEdits(const CArray<int>& ops)
{
    CConnector::ApplyScenarioEdits(ops);
    ApplyRecordEdits(m_ScenarioDataArray, ops);
}

CString CPipeSteam::GetMaterialText(BYTE material, BOOL shortForm)
{
    switch (material) {
    case 0: return shortForm ? "Steel ST" : "Steel, Standard Weight";
    case 1: return shortForm ? "Steel XS" : "Steel, Extra Strong";
    default: return CString();
    }
}

double CPipeSteam::GetRoughness(BYTE material)
{
    return material <= 1 ? 0.00015 : 0.0;
}

PipeSizeTable CPipeSteam::GetSizeTable(BYTE material)
{
    return material == 0 ? kSteamST : material == 1 ? kSteamXS : nullptr;
}

int CPipeSteam::GetStandardsGroup(BYTE type)
{
    if (type == 4 || type == 5)
        return 1;
    if (type == 6 || type == 7)
        return 2;
    if (type >= 8 && type <= 11)
        return 3;
    if (type == 12)
        return 4;
    return 0;
}

DWORD CPipeSteam::CalcFlashPortion(double& portion, double enteringLiquid, DWORD sEntering, double terminatingLiquid,
                                   DWORD sTerminating, double latent, DWORD sLatent)
{
    portion = latent > 0.0 ? (enteringLiquid - terminatingLiquid) / latent : 0.0;
    if (portion < 0.01)
        portion = 0.01;  // some flash steam is always allowed for
    portion = RoundUp(portion, 0.001);
    return sEntering | sTerminating | sLatent;
}

double CPipeSteam::GetInsideDiameter(double nominal) const
{
    return PipeInsideDiameter(nominal, GetSizeTable(m_bMaterial));
}

double CPipeSteam::GetNominalSize(double diameter) const
{
    return PipeNominalSize(diameter, GetSizeTable(m_bMaterial));
}

double CPipeSteam::FindDiameterAtLeast(double diameter) const
{
    return PipeDiameterAtLeast(diameter, GetSizeTable(m_bMaterial), m_pProject, Medium_Steam, m_bMaterial);
}

int CPipeSteam::GetDesignScenario() const
{
    int best = 0;
    for (INT_PTR i = 1; i < m_ScenarioDataArray.GetSize(); ++i)
        if (m_ScenarioDataArray[i].m_dFlow > m_ScenarioDataArray[best].m_dFlow)
            best = static_cast<int>(i);
    return best;
}

void CPipeSteam::UpdateDesignFlows()
{
    for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize(); ++s)
        UpdateDesignFlow(static_cast<int>(s));
}

void CPipeSteam::Serialize(CArchive& ar, COrvaneFile* file)
{
    CConnector::Serialize(ar, file);
    const INT_PTR scenarios = CConnector::m_ScenarioDataArray.GetSize();
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_bFlags << m_bMaterial << m_strLocation << m_dFittingFactor << m_bFittingMethod;
        for (double v : m_dSafetyFactor)
            ar << v;
        for (double v : m_dMaxUnitPressureDrop)
            ar << v;
        for (double v : m_dMaxVelocity)
            ar << v;
        ar << m_dLength << m_dNominalSize << m_dInsideDiameter;
        ar << static_cast<BYTE>(PipeSteamFitting_Total);
        for (DWORD c : m_nFittingCount)
            ar << c;
        ar << static_cast<BYTE>(PipeSteamFittingCostData_Total);
        for (CCostData& c : m_FittingCost)
            c.Serialize(ar, file);
        const CScenarioData blank;
        for (INT_PTR s = 0; s < scenarios; ++s) {
            const CScenarioData& r = s < m_ScenarioDataArray.GetSize() ? m_ScenarioDataArray[s] : blank;
            ar << r.m_bFlags << r.m_dEnteringPressure << r.m_dLeavingPressure;
            for (int i = 0; i < PipeSteamFitting_Total; ++i)
                ar << r.m_dK[i] << r.m_dCv[i] << r.m_dEquivalentLength[i] << r.m_dFittingPressureDrop[i];
        }
        return;
    }

    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CPipeSteam");
    m_ScenarioDataArray.SetSize(scenarios);
    for (INT_PTR s = 0; s < scenarios; ++s)
        m_ScenarioDataArray[s] = CScenarioData{};
    ar >> m_bFlags >> m_bMaterial >> m_strLocation >> m_dFittingFactor >> m_bFittingMethod;
    if (v < 5)
        m_bFlags |= Flag_WarmupLoad | Flag_RunningLoad;
    if (v >= 9) {
        const int count = v >= 11 ? 5 : 4;
        for (int g = 0; g < count; ++g)
            ar >> m_dSafetyFactor[g];
    }
    // Supply always, before trap from 1, after trap and liquid always,
    // atmospheric from 11.
    auto readStandards = [&](double* values) {
        ar >> values[0];
        if (v >= 1)
            ar >> values[1];
        ar >> values[2] >> values[3];
        if (v >= 11)
            ar >> values[4];
    };
    readStandards(m_dMaxUnitPressureDrop);
    if (v < 6) {
        // Old files kept these two in psi per 100 ft divided by 16.
        m_dMaxUnitPressureDrop[0] *= 16.0;
        m_dMaxUnitPressureDrop[2] *= 16.0;
    }
    readStandards(m_dMaxVelocity);
    ar >> m_dLength >> m_dNominalSize >> m_dInsideDiameter;
    CProjectServices* project = GetFileProject(file);
    if (!project)
        project = m_pProject;
    if (project)
        m_dNominalSize = project->SnapPipeSizeToStandard(m_dNominalSize);
    int fittings = 4;
    if (v >= 2)
        fittings = ReadEnumerationCount(ar, file, "CPipeSteam", "bFittingCount", "PipeSteamFitting_Total",
                                        PipeSteamFitting_Total);
    for (int i = 0; i < fittings; ++i)
        ar >> m_nFittingCount[i];
    if (v >= 3) {
        const int costs = ReadEnumerationCount(ar, file, "CPipeSteam", "bFittingUnitCostCount",
                                               "PipeSteamFittingCostData_Total", PipeSteamFittingCostData_Total);
        for (int i = 0; i < costs; ++i)
            m_FittingCost[i].Serialize(ar, file);
    }
    for (INT_PTR s = 0; s < scenarios; ++s) {
        CScenarioData& r = m_ScenarioDataArray[s];
        if (v >= 7)
            ar >> r.m_bFlags;
        if (v >= 4)
            ar >> r.m_dEnteringPressure;
        if (v >= 7)
            ar >> r.m_dLeavingPressure;
        for (int i = 0; i < fittings; ++i) {
            ar >> r.m_dK[i] >> r.m_dCv[i];
            if (v >= 8)
                ar >> r.m_dEquivalentLength[i];
            ar >> r.m_dFittingPressureDrop[i];
        }
        // Before version 7 a pipe with a free end took its stored entering
        // pressure as the user's.
        if (v < 7 && !GetEndObject())
            r.m_bFlags |= 0x01;
    }
}
