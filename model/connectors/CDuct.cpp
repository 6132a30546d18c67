#include "model/connectors/CDuct.h"

#include "model/display/CProjectServices.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

#include <cmath>
#include <numbers>
#include <vector>

IMPLEMENT_DYNAMIC(CDuct, CConnector)

namespace {
constexpr double kPi = std::numbers::pi;
}

CDuct::CDuct(CProjectServices* project) : CConnector(project)
{
    SetObjectType(ClassId);
    SetDocumentFlags(0x88);
    SetSupportedDocuments(0x8B);
    m_bSingleLine = 0;
    SyncDuctRecords();
}

CDuct::CDuct(const CDuct& other) = default;

void CDuct::SyncDuctRecords()
{
    SyncScenarioRecords();
    const INT_PTR n = CConnector::m_ScenarioDataArray.GetSize();
    const INT_PTR old = m_ScenarioDataArray.GetSize();
    m_ScenarioDataArray.SetSize(n);
    for (INT_PTR i = old; i < n; ++i)
        m_ScenarioDataArray[i] = CScenarioData{};
}

double CDuct::AirDensity() const
{
    return m_pProject ? m_pProject->GetAirDensity() : 0.075;
}

int CDuct::GetDesignScenarioIndex() const
{
    int best = 0;
    for (INT_PTR i = 1; i < m_ScenarioDataArray.GetSize(); ++i)
        if (m_ScenarioDataArray[i].m_dAirflow > m_ScenarioDataArray[best].m_dAirflow)
            best = static_cast<int>(i);
    return best;
}

// The step is per scenario and shared by both limits. A limit that is broken
// grows every free side by the step; a limit that holds after a growth takes
// the growth back and continues with a ten times finer step, down to the
// rounding precision, so that the first size that holds on the precision's
// grid is kept.
BOOL CDuct::AdjustSize(BYTE shape, BOOL exceeded, double& step, BYTE& grown, BYTE bit, double& diameter,
                       BOOL diameterFixed, double& width, BOOL widthFixed, double& height, BOOL heightFixed)
{
    const BOOL round = shape == Shape_Round;
    if (exceeded) {
        if (round ? diameterFixed : (widthFixed && heightFixed))
            return FALSE;
        const double largest = round ? diameter : std::max(widthFixed ? 0.0 : width, heightFixed ? 0.0 : height);
        if (largest + step > kMaxCalculatedSide) {
            if (step > m_dRoundingPrecision) {
                step /= 10.0;  // try finer steps below the limit first
                return TRUE;
            }
            m_bSizingResult = Sizing_Undersized;
            return FALSE;
        }
        if (round) {
            diameter += step;
        } else {
            if (!widthFixed)
                width += step;
            if (!heightFixed)
                height += step;
        }
        grown |= bit;
        return TRUE;
    }
    if (!(grown & bit))
        return FALSE;
    grown &= static_cast<BYTE>(~bit);
    if (step <= m_dRoundingPrecision)
        return FALSE;
    if (round) {
        diameter -= step;
    } else {
        if (!widthFixed)
            width -= step;
        if (!heightFixed)
            height -= step;
    }
    step /= 10.0;
    return TRUE;
}

void CDuct::CalcSize(BYTE shape, BYTE sizeSet, double& diameter, DWORD& diameterStatus, BOOL diameterFixed,
                     double& width, DWORD& widthStatus, BOOL widthFixed, double& height, DWORD& heightStatus,
                     BOOL heightFixed)
{
    const INT_PTR n = m_ScenarioDataArray.GetSize();
    const double precision = m_dRoundingPrecision > 0.0 ? m_dRoundingPrecision : 1.0;
    std::vector<double> flow(n), step(n, precision * 1e9);
    std::vector<DWORD> flowStatus(n);
    std::vector<BYTE> grown(n, 0);
    DWORD s = m_nMaxUnitStaticPressureStatus | m_nMaxVelocityStatus;
    for (INT_PTR j = 0; j < n; ++j) {
        const CScenarioData& r = m_ScenarioDataArray[j];
        switch (sizeSet) {
        case SizeSet_Duct: flow[j] = r.m_dAirflow; flowStatus[j] = r.m_nAirflowStatus; break;
        case SizeSet_Branch: flow[j] = r.m_dBranchAirflow; flowStatus[j] = r.m_nBranchAirflowStatus; break;
        case SizeSet_HalfBranch: flow[j] = r.m_dHalfBranchAirflow; flowStatus[j] = r.m_nHalfBranchAirflowStatus; break;
        case SizeSet_Main: flow[j] = r.m_dMainAirflow; flowStatus[j] = r.m_nMainAirflowStatus; break;
        default: break;
        }
        s |= flowStatus[j];
    }
    m_bSizingResult = Sizing_Sized;
    // A project without scenarios has no airflow to size by.
    const double q = n > 0 ? flow[GetDesignScenarioIndex()] : 0.0;
    const double vmax = m_dMaxVelocity;
    const double smax = m_dMaxUnitStaticPressure;
    double dstar = 0.0;
    if (q != 0.0 && vmax > 0.0 && smax > 0.0)
        dstar = 24.0 * std::sqrt(std::fabs(q) / (kPi * vmax));
    else if (q != 0.0)
        m_bSizingResult = Sizing_NoLimits;
    diameterStatus = widthStatus = heightStatus = VALUE_CALCULATED;
    if (shape == Shape_Round) {
        if (!diameterFixed) {
            diameter = RoundUp(dstar, precision);
            diameterStatus = m_nShapeStatus | s;
        }
    } else if (!(widthFixed && heightFixed)) {
        // Solve the free side for Huebscher's diameter just below the design
        // diameter, then round up.
        auto refine = [&](double& free, double fixed) {
            double st = -100.0;
            do {
                st = -st / 10.0;
                int guard = 0;
                do {
                    free += st;
                } while ((HuebscherEquivalentDiameter(free, fixed) - dstar) * st <= 0.0 && ++guard < 100000);
            } while (std::fabs(st) >= 0.001);
        };
        if (!widthFixed && !heightFixed) {
            width = dstar == 0.0 ? 0.0 : std::pow(2.0, 0.25) * dstar / 1.3;
            height = width;
            widthStatus = heightStatus = m_nShapeStatus | s;
        } else if (!widthFixed) {
            width = (dstar == 0.0 || height <= 0.0) ? 0.0 : std::pow(dstar / (1.3 * std::pow(height, 0.625)), 8.0 / 3.0);
            widthStatus = m_nShapeStatus | s;
            if (width > 0.0)
                refine(width, height);
        } else {
            height = (dstar == 0.0 || width <= 0.0) ? 0.0 : std::pow(dstar / (1.3 * std::pow(width, 0.625)), 8.0 / 3.0);
            heightStatus = m_nShapeStatus | s;
            if (height > 0.0)
                refine(height, width);
        }
        if (!widthFixed)
            width = RoundUp(width, precision);
        if (!heightFixed)
            height = RoundUp(height, precision);
    }

    const double rho = AirDensity();
    const double L = m_dLength != 0.0 ? m_dLength : 100.0;
    // A limit of 0 is no limit: it must not grow the duct for ever.
    const BOOL velocityLimited = vmax > 0.0;
    const BOOL pressureLimited = smax > 0.0;
    BOOL changed = TRUE;
    int passes = 0;
    while (changed && ++passes < 100000) {
        changed = FALSE;
        double De, Dh;
        DWORD F;
        if (shape == Shape_Round) {
            De = Dh = diameter;
            F = diameterStatus;
        } else {
            De = HuebscherEquivalentDiameter(width, height);
            Dh = (width > 0.0 && height > 0.0) ? 4.0 * width * height / (2.0 * (width + height)) : 0.0;
            F = widthStatus | heightStatus;
        }
        for (INT_PTR j = 0; j < n && !changed; ++j) {
            CScenarioData& r = m_ScenarioDataArray[j];
            const double V = (De > 0.0 && flow[j] > 0.0) ? flow[j] / (kPi * (De / 24.0) * (De / 24.0)) : 0.0;
            r.m_dVelocity = V;
            if (AdjustSize(shape, velocityLimited && V > vmax, step[j], grown[j], 1, diameter, diameterFixed, width,
                           widthFixed, height, heightFixed)) {
                changed = TRUE;
                break;
            }
            const DWORD st = F | flowStatus[j] | m_nMaxVelocityStatus | VALUE_CALCULATED;
            double vp = 0.0;
            r.m_nVelocityPressureStatus = CalcVelocityPressure(vp, V, static_cast<int>(st), rho);
            r.m_dVelocityPressure = vp;
            const double Re =
                (m_dKinematicViscosity != 0.0 && V > 0.0) ? V * Dh / (m_dKinematicViscosity * 720.0) : 0.0;
            const double f = (Dh != 0.0 && Re > 0.0) ? DuctFrictionFactor(m_dRoughness, Dh, Re) : 0.0;
            if (Dh != 0.0) {
                r.m_dDuctStaticPressure = f * 12.0 * L / Dh * vp;
                r.m_nDuctStaticPressureStatus = m_nRoughnessStatus | r.m_nVelocityPressureStatus | st | F;
            } else {
                r.m_dDuctStaticPressure = 0.0;
                r.m_nDuctStaticPressureStatus = F;
            }
            r.m_dUnitStaticPressure = r.m_dDuctStaticPressure / (L / 100.0);
            r.m_nUnitStaticPressureStatus = r.m_nDuctStaticPressureStatus | VALUE_CALCULATED;
            if (AdjustSize(shape, pressureLimited && r.m_dUnitStaticPressure > smax, step[j], grown[j], 2, diameter,
                           diameterFixed, width, widthFixed, height, heightFixed)) {
                changed = TRUE;
                break;
            }
        }
    }
}

void CDuct::SizeDuct()
{
    SyncDuctRecords();
    CalcSize(m_bShape, SizeSet_Duct, m_dDiameter, m_nDiameterStatus, (m_bFlags & Flag_DiameterFixed) != 0, m_dWidth,
             m_nWidthStatus, (m_bFlags & Flag_WidthFixed) != 0, m_dHeight, m_nHeightStatus,
             (m_bFlags & Flag_HeightFixed) != 0);
}

double CDuct::GetCostFactor() const
{
    const double perimeter = m_bShape == Shape_Round ? kPi * m_dDiameter : 2.0 * (m_dWidth + m_dHeight);
    return m_dLength * perimeter / 12.0 * (1.0 + m_dWasteAllowance);
}

BOOL CDuct::DiffersFrom(const CDuct& o) const
{
    if (Compare(o) || m_bFlags != o.m_bFlags || m_strLocation != o.m_strLocation ||
        m_dFittingFactor != o.m_dFittingFactor || m_bFittingMethod != o.m_bFittingMethod || m_dLength != o.m_dLength ||
        m_dDiameter != o.m_dDiameter || m_dWidth != o.m_dWidth || m_dHeight != o.m_dHeight ||
        m_dRoundingPrecision != o.m_dRoundingPrecision || m_dMainAirflowPortion != o.m_dMainAirflowPortion ||
        m_dWasteAllowance != o.m_dWasteAllowance)
        return TRUE;
    for (int r = 0; r < kStandardRows; ++r)
        if (m_bStandardShape[r] != o.m_bStandardShape[r] || m_bStandardMaterial[r] != o.m_bStandardMaterial[r] ||
            m_dStandardMaxUnitStaticPressure[r] != o.m_dStandardMaxUnitStaticPressure[r] ||
            m_dStandardMaxVelocity[r] != o.m_dStandardMaxVelocity[r])
            return TRUE;
    for (int c = 0; c < kFittingCategories; ++c)
        if (m_bRoundFittingType[c] != o.m_bRoundFittingType[c] ||
            m_bRectangularFittingType[c] != o.m_bRectangularFittingType[c] ||
            m_nFittingQuantity[c] != o.m_nFittingQuantity[c])
            return TRUE;
    if (m_ScenarioDataArray.GetSize() != o.m_ScenarioDataArray.GetSize())
        return TRUE;
    for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize(); ++s)
        for (int c = 0; c < kFittingCategories; ++c) {
            const CScenarioData& a = m_ScenarioDataArray[s];
            const CScenarioData& b = o.m_ScenarioDataArray[s];
            if (a.m_dCFactor[c] != b.m_dCFactor[c] || a.m_dEquivalentLength[c] != b.m_dEquivalentLength[c] ||
                a.m_dFittingStaticPressure[c] != b.m_dFittingStaticPressure[c])
                return TRUE;
        }
    return FALSE;
}

void CDuct::Serialize(CArchive& ar, COrvaneFile* file)
{
    CConnector::Serialize(ar, file);
    const INT_PTR scenarios = CConnector::m_ScenarioDataArray.GetSize();
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_bFlags;
        for (BYTE b : m_bStandardShape)
            ar << b;
        for (BYTE b : m_bStandardMaterial)
            ar << b;
        ar << m_strLocation << m_dFittingFactor << m_bFittingMethod;
        for (double d : m_dStandardMaxUnitStaticPressure)
            ar << d;
        for (double d : m_dStandardMaxVelocity)
            ar << d;
        ar << m_dLength << m_dDiameter << m_dWidth << m_dHeight << m_dRoundingPrecision << m_dMainAirflowPortion
           << m_dWasteAllowance;
        ar << static_cast<BYTE>(kFittingCategories);
        for (int c = 0; c < kFittingCategories; ++c)
            ar << m_bRoundFittingType[c] << m_bRectangularFittingType[c] << m_nFittingQuantity[c];
        const CScenarioData blank;
        for (INT_PTR s = 0; s < scenarios; ++s) {
            const CScenarioData& r = s < m_ScenarioDataArray.GetSize() ? m_ScenarioDataArray[s] : blank;
            for (int c = 0; c < kFittingCategories; ++c)
                ar << r.m_dCFactor[c] << r.m_dEquivalentLength[c] << r.m_dFittingStaticPressure[c];
        }
        return;
    }

    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CDuct");
    m_ScenarioDataArray.SetSize(scenarios);
    for (INT_PTR s = 0; s < scenarios; ++s)
        m_ScenarioDataArray[s] = CScenarioData{};
    if (v == 0) {
        double dropped = 0.0;
        ar >> m_dLength >> dropped >> m_dFittingFactor;
        SetDocumentFlags(GetDocumentFlags() & ~DWORD(0x1));
        return;
    }
    // The standards rows a version holds: 0-4, 5-6 from 5, 7-10, 11 from 7.
    auto rowStored = [v](int row) {
        if (row == 5 || row == 6)
            return v >= 5;
        if (row == 11)
            return v >= 7;
        return true;
    };
    ar >> m_bFlags;
    if (v == 1) {
        BYTE dropped[2];
        ar >> dropped[0] >> dropped[1];
    }
    if (v >= 2) {
        for (int r = 0; r < kStandardRows; ++r)
            if (rowStored(r))
                ar >> m_bStandardShape[r];
        for (int r = 0; r < kStandardRows; ++r)
            if (rowStored(r))
                ar >> m_bStandardMaterial[r];
    }
    ar >> m_strLocation >> m_dFittingFactor;
    if (v >= 3)
        ar >> m_bFittingMethod;
    for (int r = 0; r < kStandardRows; ++r)
        if (rowStored(r))
            ar >> m_dStandardMaxUnitStaticPressure[r];
    for (int r = 0; r < kStandardRows; ++r)
        if (rowStored(r))
            ar >> m_dStandardMaxVelocity[r];
    ar >> m_dLength >> m_dDiameter >> m_dWidth >> m_dHeight >> m_dRoundingPrecision;
    CProjectServices* project = GetFileProject(file);
    if (!project)
        project = m_pProject;
    if (project) {
        m_dDiameter = project->SnapPipeSizeToStandard(m_dDiameter);
        m_dWidth = project->SnapPipeSizeToStandard(m_dWidth);
        m_dHeight = project->SnapPipeSizeToStandard(m_dHeight);
        m_dRoundingPrecision = project->SnapPipeSizeToStandard(m_dRoundingPrecision);
    }
    if (v < 3)
        return;
    ar >> m_dMainAirflowPortion;
    if (v >= 4)
        ar >> m_dWasteAllowance;
    const int n =
        ReadEnumerationCount(ar, file, "CDuct", "bFittingCount", "DuctFittingCategory_Total", kFittingCategories);
    for (int c = 0; c < n; ++c)
        ar >> m_bRoundFittingType[c] >> m_bRectangularFittingType[c] >> m_nFittingQuantity[c];
    for (INT_PTR s = 0; s < scenarios; ++s) {
        CScenarioData& r = m_ScenarioDataArray[s];
        for (int c = 0; c < n; ++c) {
            ar >> r.m_dCFactor[c];
            if (v >= 6)
                ar >> r.m_dEquivalentLength[c];
            ar >> r.m_dFittingStaticPressure[c];
        }
    }
}
