#include "model/connectors/CPipeDomestic.h"

#include "model/display/CProjectServices.h"
#include "model/document/Serialization.h"
#include "model/values/CNote.h"
#include "platform/CArchive.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPipeDomestic, CConnector)

namespace {

// The project pass that recounts the couplings of floor-plan domestic pipes.
constexpr DWORD kCouplingRecountPass = 0x4000;

}  // namespace

CPipeDomestic::CPipeDomestic(CProjectServices* project) : CConnector(project)
{
    SetDefaults();
}

CPipeDomestic::CPipeDomestic(CProjectServices* project, CProjectDispObj* start, int connection,
                             const CPipeDomestic* templ)
    : CConnector(project, start, connection)
{
    SetDefaults();
    if (!templ)
        return;
    SetEquipmentFlags(templ->GetEquipmentFlags());
    SetInstallationStatus(const_cast<CPipeDomestic*>(templ)->GetInstallationStatus());
    SetManufacturerText(templ->GetManufacturerText());
    SetModelText(templ->GetModelText());
    for (INT_PTR i = 0; i < templ->GetNotes().GetSize(); ++i)
        if (const CNote* note = templ->GetNotes()[i])
            CProjectDispObj::GetNotes().Add(new CNote(*note));
    m_bOverrideColor = templ->m_bOverrideColor;
    m_OverrideColor = templ->m_OverrideColor;
    m_bSolidLines = templ->m_bSolidLines;
    m_bFlags = templ->m_bFlags;
    m_bMaterial = templ->m_bMaterial;
    m_bConnectionType = templ->m_bConnectionType;
    m_strLocation = templ->m_strLocation;
    m_dFittingFactor = templ->m_dFittingFactor;
    m_dMaxUnitPressureDrop = templ->m_dMaxUnitPressureDrop;
    m_dMaxVelocity = templ->m_dMaxVelocity;
    m_dNominalSize = templ->m_dNominalSize;
    m_dInsideDiameter = templ->m_dInsideDiameter;
}

void CPipeDomestic::SetDefaults()
{
    SetObjectType(ClassId);
    SetDocumentFlags(0x88);
    SetSupportedDocuments(0x8B);
    if (m_pProject) {
        m_bMaterial = m_pProject->GetDefaultPipeMaterial(Medium_Domestic);
        m_bConnectionType = m_pProject->GetDefaultConnectionType(Medium_Domestic, m_bMaterial);
    }
    CorrectConnectionType();
    m_bFittingMethod = IsOnFloorPlan() ? 1 : 6;
    SyncRecords();
}

CPipeDomestic::CPipeDomestic(CProjectServices* project, BYTE material) : CPipeDomestic(project)
{
    m_bMaterial = material;
    ApplyMaterialManufacturer();
}

CPipeDomestic::CPipeDomestic(const CPipeDomestic& other) : CConnector(other)
{
    CopyFrom(other);
}

CProjectDispObj* CPipeDomestic::CopyProperties(const CEquipment* other)
{
    if (!other || other->GetRuntimeClass() != GetRuntimeClass())
        return nullptr;
    if (other == this)
        return this;
    CConnector::CopyProperties(other);
    CopyFrom(*static_cast<const CPipeDomestic*>(other));
    return this;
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
    m_dConnectedEquipmentSize = o.m_dConnectedEquipmentSize;
    m_nConnectedEquipmentSizeStatus = o.m_nConnectedEquipmentSizeStatus;
    m_dConnectedSize = o.m_dConnectedSize;
    m_nConnectedSizeStatus = o.m_nConnectedSizeStatus;
    m_dConnectedDiameter = o.m_dConnectedDiameter;
    m_nConnectedDiameterStatus = o.m_nConnectedDiameterStatus;
    std::copy(std::begin(o.m_nAutoFittingCount), std::end(o.m_nAutoFittingCount), m_nAutoFittingCount);
    std::copy(std::begin(o.m_nTotalFittingCount), std::end(o.m_nTotalFittingCount), m_nTotalFittingCount);
    m_dMeasuredLength = o.m_dMeasuredLength;
    m_dLength = o.m_dLength;
    m_dRequiredDiameter = o.m_dRequiredDiameter;
    m_nRequiredDiameterStatus = o.m_nRequiredDiameterStatus;
    m_dVolume = o.m_dVolume;
    m_nVolumeStatus = o.m_nVolumeStatus;
    m_nSizeStatus = o.m_nSizeStatus;
    m_nDiameterStatus = o.m_nDiameterStatus;
    m_bSizingResult = o.m_bSizingResult;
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

void CPipeDomestic::ResetScenario(int scenario)
{
    if (scenario < 0 || scenario >= m_ScenarioDataArray.GetSize())
        return;
    CScenarioData& r = m_ScenarioDataArray[scenario];
    r.m_bFlags = 0;
    r.m_dEnteringPressure = r.m_dLeavingPressure = VALUE_NOT_APPLICABLE;
    for (int i = 0; i < PipeDomesticFitting_Total; ++i)
        r.m_dK[i] = r.m_dCv[i] = r.m_dEquivalentLength[i] = r.m_dFittingHeadLoss[i] = r.m_dFittingPressureDrop[i] = 0.0;
    r.m_dTemperature = VALUE_UNSET;
    r.m_dPathFlow = r.m_dFlow = 0.0;
    r.m_nPathFlowStatus = r.m_nFlowStatus = 0;
    r.m_dMinTemperature = VALUE_UNSET;
    r.m_nMinTemperatureStatus = 0;
    r.m_dSpecificGravity = r.m_dDensity = r.m_dViscosity = 0.0;
    r.m_nSpecificGravityStatus = r.m_nDensityStatus = r.m_nViscosityStatus = 0;
    r.m_dDownstreamPressure = VALUE_NOT_APPLICABLE;
    r.m_nDownstreamPressureStatus = 0;
}

void CPipeDomestic::SetNominalSize(double size)
{
    if (size == m_dNominalSize)
        return;
    m_dNominalSize = size;
    if (m_pProject && IsOnFloorPlan())
        m_pProject->RequestCalculationPass(kCouplingRecountPass);
}

void CPipeDomestic::FixNominalSize(double size)
{
    m_bFlags |= Flag_SizeFixed;
    m_bFlags &= static_cast<BYTE>(~Flag_DiameterFixed);
    SetNominalSize(size);
}

void CPipeDomestic::SetJointCount(int joints)
{
    const DWORD count = joints > 0 ? static_cast<DWORD>(joints) : 0u;
    DWORD& couplings = m_nAutoFittingCount[PipeDomesticFitting_Total - 1];
    if (couplings == count)
        return;
    couplings = count;
    // The couplings add their losses: the pipe works its results out again.
    Calculate();
}

void CPipeDomestic::GetSegmentLengths(CArray<double>& lengths)
{
    CConnector::GetSegmentLengths(lengths);
    if (m_dEnteredLength > 0.0)
        lengths.Add(m_dEnteredLength);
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
