// The duct's calculation pass: its requests to the project, design limits by
// air type, the sizing of the fitting sections and of the duct, the fitting,
// duct and total static pressure of every scenario, and its value queries.
#include "model/connectors/CDuct.h"

#include "model/display/CProjectServices.h"
#include "model/equipment/EquipmentCalc.h"
#include "model/equipment/EquipmentOptionTexts.h"
#include "model/update/CUpdateInfo.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr DWORD kCodeAirType = 0x021C0000;
constexpr DWORD kCodeAirflow = 0x02180000;
constexpr DWORD kCodeAirState = 0x02270000;
constexpr DWORD kCodeTotalStaticPressure = 0x022D0000;
constexpr DWORD kCodeStaticPressureItems = 0x022E0000;
constexpr DWORD kCodeShape = 0x02310000;
constexpr DWORD kCodeDiameter = 0x02320000;
constexpr DWORD kCodeWidth = 0x02330000;
constexpr DWORD kCodeHeight = 0x02340000;
constexpr DWORD kCodeMaxVelocity = 0x02350000;

const char* const kStandardRowTexts[] = {
    "Outside air",
    "Supply air, other",
    "Supply air, before terminal unit",
    "Supply air, before final branch",
    "Supply air, final branch",
    "Supply air, after balancing damper",
    "Supply air, final GRD connection",
    "Return air",
    "Return/relief air",
    "Relief air",
    "Exhaust air",
    "Transfer air",
};

struct MaterialRow {
    const char* text;
    const char* shortText;
    double roughness;  // ft
};
const MaterialRow kMaterials[] = {
    {"Steel", "Steel", 0.0001},           {"PVC", "PVC", 0.0001},
    {"Aluminum", "Aluminum", 0.0001},     {"Galvanized Steel", "Galv Steel", 0.0003},
    {"Fiberglass", "Fiberglass", 0.003},  {"Duct Liner", "Duct Liner", 0.003},
    {"Flexible", "Flexible", 0.01},
};
constexpr double kUnknownMaterialRoughness = 0.01;

const char* const kPositionSuffix[] = {"", ", Before Terminal Unit", ", Before Final Branch", ", Final Branch",
                                       ", After Balancing Damper", ", Final GRD Connection"};
const char* const kPositionSuffixShort[] = {"", ", Bef T-Unit", ", Bef Final", ", Final", ", Aft Damper",
                                            ", Final GRD"};

// Built-in limits of air types without a standards row.
constexpr double kDefaultMaxUnitStaticPressure = 0.05;
constexpr double kDefaultMaxVelocity = 1000.0;
constexpr BYTE kDefaultShape = CDuct::Shape_Rectangular;
constexpr BYTE kDefaultMaterial = 5;

// Dynamic viscosity of air, lb/(ft s).
constexpr double kAirDynamicViscosity = 1.2e-5;

}  // namespace

int CDuct::GetStandardRow(BYTE airType, BYTE supplyPosition)
{
    switch (airType) {
    case 1: return 0;
    case 2: return (supplyPosition >= 1 && supplyPosition <= 5) ? supplyPosition + 1 : 1;
    case 3: return 7;
    case 4: return 8;
    case 5: return 9;
    case 6: return 10;
    case 7: return 11;
    default: return StandardRow_None;
    }
}

CString CDuct::GetStandardRowText(int row)
{
    return (row >= 0 && row < static_cast<int>(std::size(kStandardRowTexts))) ? CString(kStandardRowTexts[row])
                                                                                : CString();
}

CString CDuct::GetShapeText(BYTE shape)
{
    return shape == Shape_Rectangular ? CString("Rectangular") : shape == Shape_Round ? CString("Round") : CString();
}

CString CDuct::GetMaterialText(BYTE material, BOOL shortForm)
{
    if (material >= std::size(kMaterials))
        return CString();
    return shortForm ? kMaterials[material].shortText : kMaterials[material].text;
}

double CDuct::GetMaterialRoughness(BYTE material)
{
    return material < std::size(kMaterials) ? kMaterials[material].roughness : kUnknownMaterialRoughness;
}

CString CDuct::GetAirTypeText(BOOL shortForm) const
{
    CString text = GetAirStreamText(m_bAirType, FALSE, FALSE);
    if (m_bAirType == 2 && m_bSupplyAirPosition < std::size(kPositionSuffix))
        text += shortForm ? kPositionSuffixShort[m_bSupplyAirPosition] : kPositionSuffix[m_bSupplyAirPosition];
    return text;
}

CString CDuct::GetFullTypeName()
{
    CString name = GetTypeName();
    if (!m_strAirType.IsEmpty())
        name += ", " + m_strAirType;
    return name;
}

void CDuct::PrepareCalculation()
{
    CConnector::PrepareCalculation();
    SyncDuctRecords();
    auto* airType = new CUpdateInfo(kCodeAirType, -1, this, TRUE, TRUE);
    airType->AddResult(0, &m_bAirType, &m_nAirTypeStatus);
    PostUpdateInfo(airType);
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        CScenarioData& r = m_ScenarioDataArray[i];
        auto* airflow = new CUpdateInfo(kCodeAirflow, static_cast<int>(i), this, TRUE, TRUE);
        airflow->AddResult(0, &r.m_dAirflow, &r.m_nAirflowStatus);
        PostUpdateInfo(airflow);
        auto* state = new CUpdateInfo(kCodeAirState, static_cast<int>(i), this, TRUE, TRUE);
        state->AddResult(0, &r.m_AirState, &r.m_nAirStateStatus);
        PostUpdateInfo(state);
    }
}

void CDuct::FinishCalculation()
{
    CConnector::FinishCalculation();
    m_strAirType = GetAirTypeText(FALSE);
    m_strAirTypeShort = GetAirTypeText(TRUE);
}

void CDuct::Calculate()
{
    CConnector::Calculate();
    SyncDuctRecords();
    const DWORD s = m_nAirTypeStatus | VALUE_CALCULATED;
    m_nShapeStatus = m_nMaterialStatus = m_nMaxUnitStaticPressureStatus = m_nMaxVelocityStatus = s;
    const int row = GetStandardRow(m_bAirType, m_bSupplyAirPosition);
    if (row == StandardRow_None) {
        m_bShape = kDefaultShape;
        m_bMaterial = kDefaultMaterial;
        m_dMaxUnitStaticPressure = kDefaultMaxUnitStaticPressure;
        m_dMaxVelocity = kDefaultMaxVelocity;
    } else {
        m_bShape = m_bStandardShape[row];
        m_bMaterial = m_bStandardMaterial[row];
        m_dMaxUnitStaticPressure = m_dStandardMaxUnitStaticPressure[row];
        m_dMaxVelocity = m_dStandardMaxVelocity[row];
    }
    m_dRoughness = GetMaterialRoughness(m_bMaterial);
    m_nRoughnessStatus = m_nMaterialStatus | VALUE_CALCULATED;
    if (m_dRoundingPrecision <= 0.0)
        m_dRoundingPrecision = 1.0;
    const double rho = m_pProject ? m_pProject->GetAirDensity() : 0.075;
    // A density of 0 would give an infinite viscosity; such a project has no
    // friction to compute anyway.
    m_dKinematicViscosity = rho > 0.0 ? kAirDynamicViscosity / rho : 0.0;

    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        CScenarioData& r = m_ScenarioDataArray[i];
        r.m_dMainAirflow = m_dMainAirflowPortion * r.m_dAirflow;
        r.m_dBranchAirflow = r.m_dAirflow - r.m_dMainAirflow;
        r.m_dHalfBranchAirflow = 0.5 * r.m_dBranchAirflow;
        r.m_nMainAirflowStatus = r.m_nBranchAirflowStatus = r.m_nHalfBranchAirflowStatus =
            r.m_nAirflowStatus | VALUE_CALCULATED;
    }

    // Fitting sections: the branch and main sections of a junction are sized
    // for their own flows, and one step smaller than the common section when
    // they come out the same.
    if (m_bFittingMethod == FittingMethod_FittingFactor) {
        for (int k = 0; k < 4; ++k) {
            m_dFittingDiameter[k] = m_dFittingWidth[k] = m_dFittingHeight[k] = 0.0;
            m_nFittingDiameterStatus[k] = m_nFittingWidthStatus[k] = m_nFittingHeightStatus[k] = VALUE_CALCULATED;
        }
    } else {
        auto sizeSet = [this](BYTE shape, BYTE set) {
            CalcSize(shape, set, m_dFittingDiameter[set], m_nFittingDiameterStatus[set], FALSE, m_dFittingWidth[set],
                     m_nFittingWidthStatus[set], FALSE, m_dFittingHeight[set], m_nFittingHeightStatus[set], FALSE);
        };
        sizeSet(m_bShape, SizeSet_Duct);
        sizeSet(m_bShape, SizeSet_Branch);
        if (m_bShape == Shape_Rectangular)
            sizeSet(Shape_Round, SizeSet_Branch);  // the round tap of a rectangular tee
        sizeSet(m_bShape, SizeSet_HalfBranch);
        sizeSet(m_bShape, SizeSet_Main);
        for (int k = 1; k < 4; ++k) {
            for (double* sizes : {m_dFittingDiameter, m_dFittingWidth, m_dFittingHeight})
                if (sizes[k] == sizes[0] && sizes[k] > m_dRoundingPrecision)
                    sizes[k] -= m_dRoundingPrecision;
        }
    }

    SizeDuct();
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
        CalcScenario(static_cast<int>(i));
}

void CDuct::CalcScenario(int scenario)
{
    CScenarioData& r = m_ScenarioDataArray[scenario];
    const double rho = m_pProject ? m_pProject->GetAirDensity() : 0.075;

    // The fittings sit in the duct's own section: a rectangular duct uses
    // the velocity of its real area, not of the equivalent round duct.
    double vp = r.m_dVelocityPressure;
    DWORD vpStatus = r.m_nVelocityPressureStatus;
    if (m_bShape != Shape_Round) {
        const double V = (m_dWidth > 0.0 && m_dHeight > 0.0 && r.m_dAirflow > 0.0)
                             ? r.m_dAirflow / (m_dWidth * m_dHeight / 144.0)
                             : 0.0;
        const DWORD st = m_nHeightStatus | m_nWidthStatus | r.m_nAirflowStatus | VALUE_CALCULATED;
        vpStatus = static_cast<DWORD>(CalcVelocityPressure(vp, V, static_cast<int>(st), rho));
    }

    const double usp = r.m_dUnitStaticPressure;
    const DWORD uspStatus = r.m_nUnitStaticPressureStatus;
    auto equivalentLength = [&](int c) {
        const double fsp = r.m_dFittingStaticPressure[c];
        if (fsp > 0.0 && usp > 0.0) {
            r.m_dEquivalentLength[c] = fsp / (usp / 100.0);
            r.m_nEquivalentLengthStatus[c] = r.m_nFittingStaticPressureStatus[c] | uspStatus;
        } else {
            if (fsp > 0.0)
                r.m_dEquivalentLength[c] = 0.0;
            r.m_nEquivalentLengthStatus[c] = r.m_nFittingStaticPressureStatus[c];
        }
    };
    auto cFromPressure = [&](int c) {
        if (vp > 0.0) {
            r.m_dCFactor[c] = r.m_dFittingStaticPressure[c] / vp;
            r.m_nCFactorStatus[c] = VALUE_CALCULATED | vpStatus;
        } else {
            r.m_dCFactor[c] = 0.0;
            r.m_nCFactorStatus[c] = vpStatus;
        }
    };

    for (BYTE c = 0; c < kFittingCategories; ++c) {
        BYTE method = m_bFittingMethod;
        if (method == FittingMethod_Automatic || method == FittingMethod_FittingFactor) {
            const BOOL round = m_bShape == Shape_Round;
            const BYTE kind = round ? m_bRoundFittingType[c] : m_bRectangularFittingType[c];
            if (c <= DuctFittingCategory_Elbow2)
                method = round ? CalcRoundElbowC(scenario, c, kind) : CalcRectangularElbowC(scenario, c, kind);
            else if (c <= DuctFittingCategory_JunctionBranch2)
                method = round ? CalcRoundJunctionBranchC(scenario, c, kind)
                               : CalcRectangularJunctionBranchC(scenario, c, kind);
            else
                method = round ? CalcRoundJunctionMainC(scenario, c, kind)
                               : CalcRectangularJunctionMainC(scenario, c, kind);
        }
        switch (method) {
        case FittingMethod_CFactor:
            r.m_nCFactorStatus[c] = VALUE_CALCULATED;
            if (vp > 0.0) {
                r.m_dFittingStaticPressure[c] = r.m_dCFactor[c] * vp;
                r.m_nFittingStaticPressureStatus[c] = VALUE_CALCULATED | vpStatus;
            } else {
                r.m_dFittingStaticPressure[c] = 0.0;
                r.m_nFittingStaticPressureStatus[c] = vpStatus;
            }
            equivalentLength(c);
            break;
        case FittingMethod_StaticPressure:
            r.m_nFittingStaticPressureStatus[c] = VALUE_CALCULATED;
            equivalentLength(c);
            cFromPressure(c);
            break;
        case FittingMethod_EquivalentLength:
            r.m_nEquivalentLengthStatus[c] = VALUE_CALCULATED;
            if (r.m_dEquivalentLength[c] > 0.0) {
                r.m_dFittingStaticPressure[c] = usp / 100.0 * r.m_dEquivalentLength[c];
                r.m_nFittingStaticPressureStatus[c] = VALUE_CALCULATED | uspStatus;
            } else {
                r.m_dFittingStaticPressure[c] = 0.0;
                r.m_nFittingStaticPressureStatus[c] = VALUE_CALCULATED;
            }
            cFromPressure(c);
            break;
        default: break;
        }
        r.m_dFittingTotalStaticPressure[c] = static_cast<double>(m_nFittingQuantity[c]) * r.m_dFittingStaticPressure[c];
    }

    if (m_dLength == 0.0) {
        r.m_dDuctStaticPressure = 0.0;
        r.m_nDuctStaticPressureStatus = VALUE_CALCULATED;
        r.m_dFittingsStaticPressure = 0.0;
        r.m_dTotalStaticPressure = 0.0;
        r.m_nTotalStaticPressureStatus = VALUE_CALCULATED;
        return;
    }
    const BOOL actual = m_pProject && (m_pProject->GetFlags() & kProjectFlagActualStaticPressure);
    if (!actual) {
        if (r.m_dAirflow == 0.0) {
            r.m_dDuctStaticPressure = 0.0;
            r.m_nDuctStaticPressureStatus = r.m_nAirflowStatus | VALUE_CALCULATED;
        } else {
            // The design loss of the length is the least a duct is charged
            // with, so that a generously sized duct keeps its share of the
            // fan's pressure.
            r.m_dDuctStaticPressure = std::max(r.m_dDuctStaticPressure, m_dLength / 100.0 * m_dMaxUnitStaticPressure);
            r.m_nDuctStaticPressureStatus |= r.m_nAirflowStatus | VALUE_CALCULATED;
        }
    }
    DWORD d = r.m_nDuctStaticPressureStatus;
    if (m_bFittingMethod == FittingMethod_FittingFactor) {
        r.m_dFittingsStaticPressure = (m_dFittingFactor - 1.0) * r.m_dDuctStaticPressure;
    } else {
        r.m_dFittingsStaticPressure = 0.0;
        for (int c = 0; c < kFittingCategories; ++c) {
            r.m_dFittingsStaticPressure += r.m_dFittingTotalStaticPressure[c];
            d |= r.m_nFittingStaticPressureStatus[c];
        }
    }
    r.m_dTotalStaticPressure = r.m_dFittingsStaticPressure + r.m_dDuctStaticPressure;
    r.m_nTotalStaticPressureStatus = d | VALUE_CALCULATED;
}

int CDuct::QueryValue(void* value, DWORD code, int scenario, CProjectDispObj* requester, int connection)
{
    (void)requester;
    (void)connection;
    if (scenario < 0)
        scenario = 0;
    auto putByte = [value](BYTE v) {
        if (value)
            *static_cast<BYTE*>(value) = v;
    };
    auto putDouble = [value](double v) {
        if (value)
            *static_cast<double*>(value) = v;
    };
    switch (code) {
    case kCodeAirType: putByte(m_bAirType); return VALUE_CALCULATED;
    case kCodeShape: putByte(m_bShape); return VALUE_CALCULATED;
    case kCodeDiameter: putDouble(m_dDiameter); return static_cast<int>(m_nDiameterStatus);
    case kCodeWidth: putDouble(m_dWidth); return static_cast<int>(m_nWidthStatus);
    case kCodeHeight: putDouble(m_dHeight); return static_cast<int>(m_nHeightStatus);
    case kCodeMaxVelocity: putDouble(m_dMaxVelocity); return static_cast<int>(m_nMaxVelocityStatus);
    case kCodeTotalStaticPressure:
    case kCodeStaticPressureItems: {
        // A project without scenarios, or a scenario the duct has no record
        // of, has nothing to answer.
        if (scenario >= m_ScenarioDataArray.GetSize())
            return 1;
        const CScenarioData& r = m_ScenarioDataArray[scenario];
        if (code == kCodeTotalStaticPressure) {
            if (r.m_dAirflow == 0.0) {
                putDouble(0.0);
                return static_cast<int>(r.m_nAirflowStatus);
            }
            putDouble(r.m_dTotalStaticPressure);
            return static_cast<int>(r.m_nTotalStaticPressureStatus | r.m_nAirflowStatus);
        }
        if (r.m_dAirflow != 0.0 && value) {
            auto* item = new CQueryObjectItem;
            item->m_pObject = this;
            item->m_description = GetTypeName();
            item->m_value = r.m_dTotalStaticPressure;
            static_cast<CMyPtrArray<CQueryObjectItem>*>(value)->Add(item);
        }
        return static_cast<int>(r.m_nTotalStaticPressureStatus | r.m_nAirflowStatus);
    }
    default: return 1;
    }
}

void CDuctArray::SetSupplyAirPosition(BYTE position)
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (CDuct* duct = GetAt(i))
            duct->m_bSupplyAirPosition = position;
}
