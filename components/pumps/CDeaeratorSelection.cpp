// How a deaerator chooses a catalogue model through the plug-ins of Hurst
// and Cleaver-Brooks: the request it sends, the candidate it takes and how
// the candidate is copied back.
#include "components/pumps/CDeaerator.h"

#include "components/pumps/PumpFamily.h"
#include "model/component/CComponentServices.h"
#include "model/display/CProjectServices.h"
#include "model/selection/SelectionFolder.h"
#include "platform/numeric/Numeric.h"

#include <cmath>
#include <cstring>

namespace {

constexpr WORD kMakerHurst = 8;
constexpr WORD kMakerCleaverBrooks = 11;

}  // namespace

BOOL IsEqualDeaeratorSelectionData(const DeaeratorSelectionData& a, const DeaeratorSelectionData& b)
{
    if (a.ConditionCount != b.ConditionCount || a.DeaeratorType != b.DeaeratorType ||
        a.MotorCycles != b.MotorCycles || a.Construction != b.Construction ||
        a.MaxSystemPressure != b.MaxSystemPressure)
        return FALSE;
    const int n = a.ConditionCount < 24 ? a.ConditionCount : 24;
    for (int k = 0; k < n; ++k)
        if (IsNotEqual(a.MinBoilerFlow[k], b.MinBoilerFlow[k], 0.01) ||
            IsNotEqual(a.MinBoilerLoad[k], b.MinBoilerLoad[k], 0.01) ||
            IsNotEqual(a.Reserved392[k], b.Reserved392[k], 0.01))
            return FALSE;
    return TRUE;
}

std::vector<CString> GetDeaeratorPluginPaths(WORD maker)
{
    std::vector<CString> paths;
    if (maker == kMakerHurst)
        paths.push_back(GetSelectionPluginPath("Hurst/Deaerator 4.so"));
    else if (maker == kMakerCleaverBrooks)
        paths.push_back(GetSelectionPluginPath("Cleaver-Brooks/Deaerator 4.so"));
    return paths;
}

int ChooseDeaeratorCandidate(const std::vector<DeaeratorSpecificationData>& list, BOOL bySpeed, double wantedSpeed)
{
    int best = -1;
    double motor = 999999999.0, flow = 999999999.0, tank = 999999999.0, distance = 999999999.0;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const DeaeratorSpecificationData& c = list[i];
        bool take = false;
        bool decided = false;
        if (bySpeed) {
            const double d = std::fabs(c.MotorSpeed - wantedSpeed);
            if (d < distance) {
                take = decided = true;
                distance = d;
            } else if (d > distance) {
                decided = true;
            }
        }
        if (!decided)
            take = c.MotorSize < motor ||
                   (c.MotorSize == motor && (c.AverageDischargeFlow < flow ||
                                             (c.AverageDischargeFlow == flow && c.TankSize < tank)));
        if (take) {
            best = i;
            motor = c.MotorSize;
            flow = c.AverageDischargeFlow;
            tank = c.TankSize;
        }
    }
    return best;
}

void CDeaerator::FillSelectionData(DeaeratorSelectionData& out) const
{
    std::memset(&out, 0, sizeof out);
    out.DeaeratorType = m_Type;
    out.MaxSystemPressure = m_MaxSystemPressure;
    out.MotorCycles = (m_pProject && (m_pProject->GetFlags() & ProjectFlag_50Hz)) ? 1 : 0;
    out.Construction = m_ConstructionSelection;
    int n = 0;
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()) && n < 24; ++i) {
        if (!IsSelectionCondition(i))
            continue;
        out.MinBoilerFlow[n] = m_ScenarioDataArray[i].m_ComponentMinBoilerFlow.m_Value;
        out.MinBoilerLoad[n] = m_ScenarioDataArray[i].m_SafetyMinBoilerLoad;
        ++n;
    }
    out.ConditionCount = static_cast<uint8_t>(n);
}

BOOL CDeaerator::BuildSelectionList(std::vector<DeaeratorSpecificationData>& list,
                                    const DeaeratorSelectionData& request)
{
    int status = -1;
    const BOOL found = pumpfamily::RunPluginSelection<CAPISelectionDeaerator>(
        GetManufacturer(), GetDeaeratorPluginPaths(GetManufacturer()), request, list, status);
    if (!found)
        SetSelectionStatus(status);
    return found;
}

BOOL CDeaerator::ApplySpecification(const DeaeratorSpecificationData& c, const DeaeratorSelectionData& request,
                                    BOOL recordUndo)
{
    static_assert(sizeof m_SelectionData == sizeof request);
    const CString maker = pumpfamily::FieldText(c.Manufacturer);
    const CString model = pumpfamily::FieldText(c.Model);
    const bool same = GetManufacturerText() == maker && GetModelText() == model && m_MotorSize == c.MotorSize &&
                      m_MotorSpeed == c.MotorSpeed && m_AverageDischargeFlow == c.AverageDischargeFlow &&
                      m_TankSize == c.TankSize && m_Construction == c.Construction && m_Length == c.Length &&
                      m_Width == c.Width && m_Height == c.Height && m_OperatingWeight == c.OperatingWeight &&
                      m_PressureRating == c.PressureRating;
    if (!same) {
        if (recordUndo)
            if (CComponentServices* services = GetComponentServices())
                services->RecordComponentModify(this);
        SetManufacturerText(maker);
        SetModelText(model);
        m_MotorSize = c.MotorSize;
        m_MotorSpeed = c.MotorSpeed;
        m_AverageDischargeFlow = c.AverageDischargeFlow;
        m_TankSize = c.TankSize;
        m_Construction = c.Construction;
        m_Length = c.Length;
        m_Width = c.Width;
        m_Height = c.Height;
        m_OperatingWeight = c.OperatingWeight;
        m_PressureRating = c.PressureRating;
    }
    SetSelectedManufacturer(GetManufacturer());
    std::memcpy(m_SelectionData, &request, sizeof m_SelectionData);
    return same ? FALSE : TRUE;
}

BOOL CDeaerator::NeedsReselection()
{
    if (GetManufacturer() != GetSelectedManufacturer())
        return TRUE;
    DeaeratorSelectionData request, stored;
    FillSelectionData(request);
    std::memcpy(&stored, m_SelectionData, sizeof stored);
    return IsEqualDeaeratorSelectionData(request, stored) ? FALSE : TRUE;
}

BOOL CDeaerator::SelectAutomatically(int mode, BOOL showProperties)
{
    if (!CanSelect())
        return FALSE;
    CheckSelectionInput();
    return pumpfamily::SelectFromPlugin<DeaeratorSelectionData, DeaeratorSpecificationData>(
        *this, mode, showProperties, [this](auto& request) { FillSelectionData(request); },
        [this](auto& list, const auto& request) { BuildSelectionList(list, request); },
        [this](const auto& list) { return ChooseDeaeratorCandidate(list, (m_Flags & 0x02) != 0, m_MotorSpeedSelection); },
        [this](const auto& chosen, const auto& request, BOOL undo) {
            return ApplySpecification(chosen, request, undo);
        });
}

int CDeaerator::GetDesignScenario() const
{
    int best = 0;
    for (int i = 1; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        if (m_ScenarioDataArray[i].m_ComponentInputFlow.m_Value > m_ScenarioDataArray[best].m_ComponentInputFlow.m_Value)
            best = i;
    return best;
}
