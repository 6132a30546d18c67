// The mechanical condensate pump's selection through its maker's plug-in:
// the requirement record, the candidate rule and the copy-back.
#include "components/pumps/CPumpCondensateMechanical.h"

#include "components/pumps/PumpFamily.h"
#include "model/component/CComponentServices.h"

#include <cstring>
#include <stdexcept>

namespace {

constexpr pumpfamily::SStatusText kStatusTexts[] = {
    {0x80000000, "Type is not selectable."},
    {0x80000001, "Flow is invalid."},
    {0x80000002, "Flow is below the minimum accepted value."},
    {0x80000003, "Flow is above the maximum accepted value."},
    {0x80000004, "Maximum operating pressure is invalid."},
    {0x80000005, "Maximum operating pressure is below the minimum accepted value."},
    {0x80000006, "Maximum operating pressure is above the maximum accepted value."},
    {0x80000007, "Back pressure is invalid."},
    {0x80000008, "Back pressure is below the minimum accepted value."},
    {0x80000009, "Back pressure is above the maximum accepted value."},
    {0x8000000A, "Motive pressure is invalid."},
    {0x8000000B, "Motive pressure is below the minimum accepted value."},
    {0x8000000C, "Motive pressure is above the maximum accepted value."},
    {0x8000000D, "Maximum system pressure is invalid."},
    {0x8000000E, "Maximum system pressure is below the minimum accepted value."},
    {0x8000000F, "Maximum system pressure is above the maximum accepted value."},
    {0x80000010, "Maximum filling head is invalid."},
    {0x80000011, "Maximum filling head is below the minimum accepted value."},
    {0x80000012, "Maximum filling head is above the maximum accepted value."},
    {0x80000013, "Body construction is not selectable."},
};

}  // namespace

int ChoosePumpCondensateMechanicalCandidate(const std::vector<PumpCondensateMechanicalSpecificationData>& list)
{
    int best = -1;
    double flow = 999999999.0, in = 999999999.0, out = 999999999.0;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const PumpCondensateMechanicalSpecificationData& c = list[static_cast<size_t>(i)];
        const bool taken = c.AverageDischargeFlow < flow ||
                           (c.AverageDischargeFlow == flow &&
                            (c.ConnectionCondensateIn < in ||
                             (c.ConnectionCondensateIn == in && c.ConnectionCondensateOut < out)));
        if (taken) {
            best = i;
            flow = c.AverageDischargeFlow;
            in = c.ConnectionCondensateIn;
            out = c.ConnectionCondensateOut;
        }
    }
    return best;
}

void CPumpCondensateMechanical::FillSelectionData(PumpCondensateMechanicalSelectionData& r) const
{
    std::memset(&r, 0, sizeof r);
    r.PumpType = m_Type;
    r.MaxSystemPressure = -998.0;
    int n = 0;
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()) && n < pumpfamily::kMaxConditions; ++i) {
        if (!HasInletFlow(i))
            continue;
        const CScenarioData& s = m_ScenarioDataArray[i];
        r.Flow[n] = s.m_ComponentInletFlow;
        r.MaxOperatingPressure[n] = GetMaxOperatingPressure(i);
        r.BackPressure[n] = s.m_TotalBackPressure;
        r.MotivePressure[n] = s.m_MotivePressure;
        if (r.MaxSystemPressure == -998.0 || s.m_MotivePressure > r.MaxSystemPressure)
            r.MaxSystemPressure = s.m_MotivePressure;
        ++n;
    }
    r.ConditionCount = static_cast<uint8_t>(n);
    if (m_MaxSystemPressure != -998.0 && m_MaxSystemPressure > r.MaxSystemPressure)
        r.MaxSystemPressure = m_MaxSystemPressure;
    r.MaxFillingHead = (m_UseMaxFillingHead & 0x01) ? m_MaxFillingHead : 0.0;
    r.BodyConstruction = m_SelectionBodyConstruction;
}

BOOL CPumpCondensateMechanical::BuildSelectionList(std::vector<PumpCondensateMechanicalSpecificationData>& list,
                                                   const PumpCondensateMechanicalSelectionData& request)
{
    return pumpfamily::RunPluginSelection<CAPISelectionPumpCondensateMechanical>(
        m_ManufacturerCode, GetPumpCondensateMechanicalPluginPaths(m_ManufacturerCode), request, list,
        m_SelectionStatus);
}

BOOL CPumpCondensateMechanical::ApplySelection(const PumpCondensateMechanicalSpecificationData* c,
                                               const PumpCondensateMechanicalSelectionData& request, BOOL recordUndo)
{
    if (!c)
        throw std::invalid_argument("CPumpCondensateMechanical::ApplySelection: no candidate");
    const CString maker = pumpfamily::FieldText(c->Manufacturer);
    const CString model = pumpfamily::FieldText(c->Model);
    const bool same = maker == m_ManufacturerText && model == m_ModelText && m_Length == c->Length &&
                      m_Width == c->Width && m_Height == c->Height && m_OperatingWeight == c->Weight &&
                      m_ConnectionCondensateIn == c->ConnectionCondensateIn &&
                      m_ConnectionCondensateOut == c->ConnectionCondensateOut &&
                      m_ConnectionMotive == c->ConnectionMotive && m_ConnectionExhaust == c->ConnectionExhaust &&
                      m_BodyConstruction == c->BodyConstruction && m_AverageDischargeFlow == c->AverageDischargeFlow &&
                      m_DischargePerCycle == c->DischargePerCycle && m_MinFillingHead == c->MinFillingHead &&
                      m_PressureRating == c->PressureRating;
    if (!same) {
        if (recordUndo)
            if (CComponentServices* services = GetComponentServices())
                services->RecordComponentModify(this);
        m_ManufacturerText = maker;
        m_ModelText = model;
        m_Length = c->Length;
        m_Width = c->Width;
        m_Height = c->Height;
        m_OperatingWeight = c->Weight;
        m_ConnectionCondensateIn = c->ConnectionCondensateIn;
        m_ConnectionCondensateOut = c->ConnectionCondensateOut;
        m_ConnectionMotive = c->ConnectionMotive;
        m_ConnectionExhaust = c->ConnectionExhaust;
        m_BodyConstruction = c->BodyConstruction;
        m_AverageDischargeFlow = c->AverageDischargeFlow;
        m_DischargePerCycle = c->DischargePerCycle;
        m_MinFillingHead = c->MinFillingHead;
        m_PressureRating = c->PressureRating;
    }
    m_SelectedManufacturerCode = m_ManufacturerCode;
    m_SelectionInput = request;
    return same ? FALSE : TRUE;
}

BOOL CPumpCondensateMechanical::SelectAutomatically(int mode, BOOL showProperties)
{
    CheckSelectionInput();
    PumpCondensateMechanicalSelectionData request;
    FillSelectionData(request);
    PumpCondensateMechanicalSpecificationData chosen;
    ClearSpecificationData(chosen);
    if (m_SelectionStatus == Selection_None) {
        std::vector<PumpCondensateMechanicalSpecificationData> list;
        BuildSelectionList(list, request);
        const int best = ChoosePumpCondensateMechanicalCandidate(list);
        if (best >= 0) {
            m_SelectionStatus = Selection_None;
            chosen = list[static_cast<size_t>(best)];
        }
    }
    // A plug-in that could not be asked keeps the user's model and data; the
    // request is not stored, so the next calculation asks again.
    if (IsSelectionModuleFailure(m_SelectionStatus))
        return FALSE;
    const BOOL changed = ApplySelection(&chosen, request, mode != 0);
    if (changed && showProperties)
        EditProperties(nullptr, nullptr, 0x80000001);
    return changed;
}

BOOL CPumpCondensateMechanical::NeedsReselection()
{
    if (m_SelectedManufacturerCode != m_ManufacturerCode)
        return TRUE;
    PumpCondensateMechanicalSelectionData now;
    FillSelectionData(now);
    return IsSamePumpCondensateMechanicalSelectionData(now, m_SelectionInput) ? FALSE : TRUE;
}

CString CPumpCondensateMechanical::GetSelectionStatusMessage()
{
    if (const char* text = pumpfamily::FindStatusText(kStatusTexts, m_SelectionStatus))
        return text;
    return CComponent::GetSelectionStatusMessage();
}
