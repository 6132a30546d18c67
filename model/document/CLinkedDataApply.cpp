// Applying linked load files: the matched values of every active record are
// written into its target component, each change recorded for undo.
#include "model/document/CLinkedData.h"
#include "model/document/CLinkedFile.h"
#include "model/document/ILinkedDataTarget.h"

#include "model/component/CComponent.h"
#include "model/project/CProject.h"
#include "model/undo/CUndoModify.h"
#include "model/values/CPsychrometricData.h"
#include "model/values/CScenario.h"

#include "platform/numeric/Numeric.h"

namespace {

constexpr double kNotSet = -999.0;

bool IsHeatingScenario(CProject& project, int scenario)
{
    const CScenario* s = project.GetScenario(scenario);
    return s && s->IsHeating();
}

void RecordUndo(CProject& project, CComponent* target)
{
    project.AddUndoItem(new CUndoComponentModify(target));
}

}  // namespace

// ---- space kinds ---------------------------------------------------------------------------

BOOL CLinkedDataSpace::Apply(CProject& project, double cfmRounding)
{
    if (!IsComplete() || !m_pTarget)
        return FALSE;
    RecordUndo(project, m_pTarget);
    auto* space = dynamic_cast<ILinkedSpace*>(m_pTarget);
    if (!space)
        return FALSE;
    auto given = [this](int slot) { return HasSlot(slot) && m_Slots[slot].m_bGiven != 0; };
    auto value = [this](int slot) { return m_Slots[slot].m_dValue; };
    auto airflow = [&](int slot) { return RoundUp(value(slot), cfmRounding); };

    if (GetRename()) {
        // The automatic identification; the file's names go to the space's texts.
        m_pTarget->SetIdentification(CString());
        space->SetNameText(GetSpaceName());
        space->SetNumberText(GetSpaceNumber());
    }
    space->SetLinkedOption();
    space->SetSupplyMethod(0);
    space->SetExhaustMethod(0);
    if (given(LSS_FloorArea))
        space->SetFloorArea(value(LSS_FloorArea));
    if (TakesCeilingHeight()) {
        if (given(LSS_CeilingHeight))
            space->SetCeilingHeight(value(LSS_CeilingHeight));
    } else if (given(LSS_FloorArea) && given(LSS_Volume)) {
        const double area = value(LSS_FloorArea);
        space->SetCeilingHeight(area > 0.0 ? RoundNearest(value(LSS_Volume) / area, 0.1) : 0.0);
    }

    const double altitude = project.GetAltitude();
    for (int i = 0; i < project.GetScenarioCount(); ++i) {
        const bool heating = IsHeatingScenario(project, i);
        const int supply = heating ? LSS_HeatingSupplyAirflow : LSS_CoolingSupplyAirflow;
        const int ventilation = heating ? LSS_HeatingVentilationAirflow : LSS_CoolingVentilationAirflow;
        const int exhaust = heating ? LSS_HeatingExhaustAirflow : LSS_CoolingExhaustAirflow;
        if (given(supply))
            space->SetSupplyAirflow(i, airflow(supply));
        if (given(ventilation) && space->GetVentilationMethod() == 0)
            space->SetVentilationAirflow(i, airflow(ventilation));
        if (given(exhaust))
            space->SetExhaustAirflow(i, airflow(exhaust));

        const int dryBulb = heating ? LSS_WinterDryBulb : LSS_SummerDryBulb;
        const int humidity = heating ? LSS_WinterHumidity : LSS_SummerHumidity;
        const int otherHumidity = heating ? LSS_SummerHumidity : LSS_WinterHumidity;
        CPsychrometricData* room = space->GetRoomAirState(i);
        if (room && given(dryBulb) && value(dryBulb) != kNotSet) {
            room->SetDryBulb(value(dryBulb));
            if (given(humidity))
                room->SetRelativeHumidity(value(humidity));
            else if (given(otherHumidity))
                room->SetRelativeHumidity(value(otherHumidity));
        }

        if (heating) {
            if (given(LSS_LeavingHeatingCoilDryBulb) && value(LSS_LeavingHeatingCoilDryBulb) != kNotSet)
                space->SetHeatingSupplyTemperature(i, value(LSS_LeavingHeatingCoilDryBulb));
            if (given(LSS_HeatingLoad)) {
                space->SetHeatingLoad(i, RoundUp(value(LSS_HeatingLoad), 1.0));
                if (SetsPickUpTime())
                    space->SetHeatingPickUpTime(i, 0.0);
            }
        } else {
            CPsychrometricData* supplyAir = space->GetSupplyAirState(i);
            if (room && supplyAir && given(LSS_LeavingCoolingCoilDryBulb) && given(LSS_LeavingCoolingCoilWetBulb)
                && value(LSS_LeavingCoolingCoilDryBulb) != kNotSet && value(LSS_LeavingCoolingCoilWetBulb) != kNotSet) {
                supplyAir->SetDryBulb(value(LSS_LeavingCoolingCoilDryBulb));
                supplyAir->SetWetBulb(value(LSS_LeavingCoolingCoilWetBulb));
                room->Calculate(altitude);
                supplyAir->Calculate(altitude);
                CPsychrometricData saturatedAtRoom;
                saturatedAtRoom.SetDryBulb(supplyAir->GetDryBulb());
                saturatedAtRoom.SetWetBulb(room->GetWetBulb());
                saturatedAtRoom.Calculate(altitude);
                // A state without moisture would make the factor infinite.
                if (saturatedAtRoom.GetHumidityRatio() > 0.0)
                    space->SetCoilHumidityFactor(i, supplyAir->GetHumidityRatio() / saturatedAtRoom.GetHumidityRatio());
            }
            if (AppliesSensibleGains()) {
                static constexpr std::pair<int, ILinkedSpace::Gain> kGains[] = {
                    {LSS_PeopleSensibleGain, ILinkedSpace::GainPeople},
                    {LSS_EquipmentSensibleGain, ILinkedSpace::GainEquipment},
                    {LSS_LightingSensibleGain, ILinkedSpace::GainLighting},
                    {LSS_RoofSensibleGain, ILinkedSpace::GainRoof},
                    {LSS_WallSensibleGain, ILinkedSpace::GainWall},
                    {LSS_WindowSensibleGain, ILinkedSpace::GainWindow},
                    {LSS_SkylightSensibleGain, ILinkedSpace::GainSkylight},
                };
                for (const auto& [slot, gain] : kGains)
                    if (given(slot))
                        space->SetSensibleGain(i, gain, RoundUp(value(slot), 1.0));
            }
        }
        if (space->HasPeople() && given(LSS_NumberOfPeople))
            space->SetNumberOfPeople(i, value(LSS_NumberOfPeople));
    }
    return TRUE;
}

namespace {

CString MostSpecific(const CString& a, const CString& b, const CString& c)
{
    return !a.IsEmpty() ? a : !b.IsEmpty() ? b : c;
}

}  // namespace

CString CLinkedDataChvac::GetSpaceName() const
{
    return MostSpecific(m_strRoom, m_strZone, m_strSystem);
}

CString CLinkedDataChvac::GetSpaceNumber() const
{
    return m_strRoom.IsEmpty() ? CString() : m_strRoomNumber;
}

CString CLinkedDataOrvaneLoadImport::GetSpaceName() const
{
    return MostSpecific(m_strSpace, m_strZone, m_strSystem);
}

// ---- Calmeris ------------------------------------------------------------------------------

BOOL CLinkedDataCalmeris::Apply(CProject& project)
{
    if (m_nZone == -1 || !m_pTarget)
        return FALSE;
    RecordUndo(project, m_pTarget);
    if (GetRename())
        m_pTarget->SetIdentification(m_strZone);
    auto* load = dynamic_cast<ILinkedImposedLoad*>(m_pTarget);
    if (!load || load->GetLoadKind() != 0)
        return TRUE;
    auto given = [this](int slot) { return m_Slots[slot].m_bGiven != 0; };
    auto value = [this](int slot) { return m_Slots[slot].m_dValue; };
    for (int i = 0; i < project.GetScenarioCount(); ++i) {
        if (load->GetConditionUsage(i) != 1)
            continue;
        // The flags as the condition had them before this scenario's changes.
        const BYTE flags = load->GetConditionFlags(i);
        const bool temperatureFlag = (flags & ILinkedImposedLoad::ConditionTemperature) != 0;
        const bool differenceFlag = (flags & ILinkedImposedLoad::ConditionDifference) != 0;
        if (given(BoilerLoad))
            load->SetConditionLoad(i, value(BoilerLoad));
        if (given(FluidTemperature) && temperatureFlag) {
            const double difference = given(TemperatureDifference) && differenceFlag ? value(TemperatureDifference) : 0.0;
            load->SetConditionValues(i, value(FluidTemperature), difference, kNotSet);
        }
        if (given(TemperatureDifference) && differenceFlag && (!given(FluidTemperature) || !temperatureFlag))
            load->SetConditionValues(i, kNotSet, value(TemperatureDifference), kNotSet);
        if (given(Head))
            load->SetConditionHead(i, value(Head));
        if (given(ZoneSystemVolume))
            load->SetSystemVolume(value(ZoneSystemVolume));
    }
    return TRUE;
}

// ---- Kavo Load -----------------------------------------------------------------------------

BOOL CLinkedDataKavoLoad::Apply(CProject& project, BOOL shared, BOOL first)
{
    if (m_nRoom == -1 || !m_pTarget)
        return FALSE;
    RecordUndo(project, m_pTarget);
    // Several rooms feeding one unit: the first replaces, the others add.
    const bool add = shared && !first;
    BOOL result = FALSE;
    if (GetRename() && !shared) {
        m_pTarget->SetIdentification(m_strRoom);
        result = TRUE;
    }
    const bool heatingGiven = m_Slots[HeatingLoad].m_bGiven != 0;
    const bool coolingGiven = m_Slots[SensibleCoolingLoad].m_bGiven != 0 && m_Slots[LatentCoolingLoad].m_bGiven != 0;
    const double heating = m_Slots[HeatingLoad].m_dValue;
    const double sensible = m_Slots[SensibleCoolingLoad].m_dValue;
    const double latent = m_Slots[LatentCoolingLoad].m_dValue;
    const int scenarios = project.GetScenarioCount();

    if (auto* unit = dynamic_cast<ILinkedTerminal*>(m_pTarget)) {
        const BYTE part = unit->GetPartType();
        if (part != 3 && part != 5 && part != 6)
            return result;
        for (int i = 0; i < scenarios; ++i) {
            const BYTE usage = unit->GetScenarioUsage(i);
            switch (unit->GetLinkedKind()) {
            case ILinkedTerminal::ActiveChilledBeam:
                if (usage == 1 && heatingGiven) {
                    unit->SetSpaceHeatingLoad(i, heating + (add ? unit->GetSpaceHeatingLoad(i) : 0.0));
                    result = TRUE;
                } else if (usage == 2 && coolingGiven) {
                    unit->SetLoadEntryMode(0);
                    unit->SetSpaceSensibleLoad(i, sensible + (add ? unit->GetSpaceSensibleLoad(i) : 0.0));
                    unit->SetSpaceLatentLoad(i, latent + (add ? unit->GetSpaceLatentLoad(i) : 0.0));
                    result = TRUE;
                }
                break;
            case ILinkedTerminal::FanCoil:
            case ILinkedTerminal::HeatPump:
                if (usage == 1 && heatingGiven) {
                    unit->SetSensibleHeatRatio(i, 1.0);
                    unit->SetLoad(i, heating + (add ? unit->GetLoad(i) : 0.0));
                    result = TRUE;
                } else if (usage == 2 && coolingGiven) {
                    const double s = sensible + (add ? unit->GetLoad(i) : 0.0);
                    const double l = latent + (add ? unit->GetTotalLoad(i) - unit->GetLoad(i) : 0.0);
                    unit->SetSensibleHeatRatio(i, s + l > 0.0 ? s / (s + l) : 0.0);
                    unit->SetLoad(i, s);
                    result = TRUE;
                }
                break;
            case ILinkedTerminal::PassiveChilledBeam:
                if (usage == 2 && coolingGiven) {
                    unit->SetLoadEntryMode(0);
                    unit->SetSpaceSensibleLoad(i, sensible);
                    unit->SetSpaceLatentLoad(i, latent);
                    result = TRUE;
                }
                break;
            }
        }
        return result;
    }
    if (auto* load = dynamic_cast<ILinkedImposedLoad*>(m_pTarget)) {
        if (load->GetLoadKind() != 0)
            return result;
        for (int i = 0; i < scenarios; ++i) {
            const BYTE usage = load->GetConditionUsage(i);
            double value = 0.0;
            if (usage == 1 && heatingGiven)
                value = heating;
            else if (usage == 2 && coolingGiven)
                value = std::max(0.0, sensible + latent);
            else
                continue;
            load->SetConditionLoad(i, value + (add ? load->GetConditionLoad(i) : 0.0));
            result = TRUE;
        }
    }
    return result;
}

// ---- linked files --------------------------------------------------------------------------

BOOL CLinkedFile::Apply(CProject& project)
{
    const CRuntimeClass* dataClass = GetLinkedDataClass();
    if (!dataClass)
        return FALSE;
    BOOL changed = FALSE;
    for (INT_PTR i = 0; i < m_LinkedDataArray.GetSize(); ++i) {
        CLinkedData* data = m_LinkedDataArray.GetAt(i);
        if (data && data->IsKindOf(dataClass) && data->IsActive())
            changed |= ApplyRecord(project, static_cast<int>(i));
    }
    // Stamped whatever changed: the file now reads as not modified.
    m_nStamp = GetFileTime();
    return changed;
}

BOOL CLinkedFile::ApplyRecord(CProject& project, int index)
{
    CLinkedData* data = m_LinkedDataArray.GetAt(index);
    if (auto* space = dynamic_cast<CLinkedDataSpace*>(data))
        return space->Apply(project, GetCfmRounding());
    if (auto* calmeris = dynamic_cast<CLinkedDataCalmeris*>(data))
        return calmeris->Apply(project);
    return FALSE;
}

BOOL CLinkedFileKavoLoad::ApplyRecord(CProject& project, int index)
{
    auto* data = dynamic_cast<CLinkedDataKavoLoad*>(m_LinkedDataArray.GetAt(index));
    return data ? data->Apply(project, IsTargetShared(index), IsFirstForTarget(index)) : FALSE;
}

BOOL ApplyLinkedFiles(CProject& project)
{
    BOOL changed = FALSE;
    for (INT_PTR i = 0; i < project.m_LinkedFileArray.GetSize(); ++i) {
        CLinkedFile* file = project.m_LinkedFileArray.GetAt(i);
        if (file && file->GetUpdate() && file->IsValid())
            changed |= file->Apply(project);
    }
    if (changed)
        project.Calculate(1);
    return changed;
}
