#include "model/globals/CClassRegistry.h"

#include <sstream>

namespace {

struct SBaseRow {
    const char* pszName;
    const char* pszBase;
};

// Framework bases of the cells and buttons (not program classes).
const SBaseRow kFrameworkBases[] = {
    {"CBCGPGridItem", ""},
    {"CBCGPGridCheckItem", "CBCGPGridItem"},
    {"CBCGPToolbarButton", ""},
    {"CBCGPToolbarMenuButton", "CBCGPToolbarButton"},
};

// The base cell kinds, in their order of registration. The mix-in
// CGridItemHelper has no record, and the drop-list template
// CGridItemCommonDropList is not registered: the list cells' chain runs
// straight to CGridItemCommon.
const SBaseRow kBaseCells[] = {
    {"CGridItemCommon", "CBCGPGridItem"},
    {"CGridItemScenarioLabel", "CGridItemCommon"},
    {"CGridItemBlank", "CGridItemCommon"},
    {"CGridItemString", "CGridItemCommon"},
    {"CGridItemDouble", "CGridItemCommon"},
    {"CGridItemPsychrometric", "CGridItemDouble"},
    {"CGridItemBYTE", "CGridItemCommon"},
    {"CGridItemWORD", "CGridItemCommon"},
    {"CGridItemDWORD", "CGridItemCommon"},
    {"CGridItemCheck", "CBCGPGridCheckItem"},
};

const SBaseRow kButtons[] = {
    {"CMyToolbarDefaultButton", "CBCGPToolbarButton"},
    {"CMyToolbarMenuButton", "CBCGPToolbarMenuButton"},
    {"CMyToolbarLabelButton", "CBCGPToolbarButton"},
};

// Per component kind: the fields with a check cell
// (CGridItemCheck_<kind>_<field>) and those with a list cell
// (CGridItemList_<kind>_<field>), blank-separated.
struct SComponentCells {
    const char* pszKind;
    const char* pszCheckFields;
    const char* pszListFields;
};
const SComponentCells kComponentCells[] = {
    {"ActiveChilledBeam", "InputEFT InputFTC InputLFT", "Usage"},
    {"AirHandler", "InputWidth InputHeight", ""},
    {"Areaway", "InputWidth InputHeight InputVelocity", ""},
    {"Boiler", "InputEFT InputFTC InputLFT", "Usage"},
    {"BranchUnitHRVRF", "", "Usage"},
    {"ChillerAC", "InputEFT InputFTC InputLFT", "Usage"},
    {"ChillerACHR", "InputEvaporatorEFT InputEvaporatorFTC InputEvaporatorLFT InputHeatRecoveryEFT InputHeatRecoveryFTC InputHeatRecoveryLFT", "Usage"},
    {"ChillerWC", "InputEvaporatorEFT InputEvaporatorFTC InputEvaporatorLFT InputCondenserEFT InputCondenserFTC InputCondenserLFT", "Usage"},
    {"ChillerWCHR", "InputEvaporatorEFT InputEvaporatorFTC InputEvaporatorLFT InputCondenserEFT InputCondenserFTC InputCondenserLFT InputHeatRecoveryEFT InputHeatRecoveryFTC InputHeatRecoveryLFT", "Usage"},
    {"Coil", "InputEFT InputFTC InputLFT", "Usage"},
    {"CondensingUnitAC", "", "Usage"},
    {"CondensingUnitWC", "InputCondenserEFT InputCondenserFTC InputCondenserLFT", "Usage"},
    {"CoolingTower", "InputEFT InputFTC InputLFT", "Usage"},
    {"Damper", "InputWidth InputHeight InputDiameter InputMaxVelocity", "PressureLossMethod"},
    {"DamperFire", "", "PressureLossMethod"},
    {"DamperFireSmoke", "", "PressureLossMethod"},
    {"DamperSmoke", "", "PressureLossMethod"},
    {"Diffuser", "InputWidth InputHeight InputDiameter InputVelocity", ""},
    {"DomesticWaterSource", "", "DomesticWaterQuality"},
    {"DryCooler", "InputEFT InputFTC InputLFT", "Usage"},
    {"Duct", "", "PressureLossMethod Shape InteriorMaterial"},
    {"EnergyRecoveryAADual", "", "Usage"},
    {"EnergyRecoveryAASingle", "", "Usage"},
    {"EvaporativeCooler", "", "Usage"},
    {"FanCoil", "InputEFT InputFTC InputLFT", "Usage"},
    {"FanCoilGroup", "InputEFT InputTargetFTC InputTargetLFT", "Usage"},
    {"Filter", "", "FiltrationType Type"},
    {"FinnedRadiator", "InputEFT InputFTC InputLFT", "Usage"},
    {"FinnedRadiatorGroup", "InputEFT InputTargetFTC InputTargetLFT", "Usage"},
    {"FittingPipe", "", "PressureLossMethod"},
    {"Furnace", "", "Usage"},
    {"Grille", "InputWidth InputHeight InputDiameter InputVelocity", ""},
    {"HeatExchanger", "InputEFTTransfer InputFTCTransfer InputLFTTransfer InputEFTSource InputFTCSource InputLFTSource", "Usage"},
    {"HeatPumpAF", "InputEFT InputFTC InputLFT", "Usage"},
    {"HeatPumpAFF", "InputTransferEFT InputTransferFTC InputTransferLFT InputSourceEFT InputSourceFTC InputSourceLFT", "Usage"},
    {"HeatPumpAFHR", "InputTransferEFT InputTransferFTC InputTransferLFT InputHeatRecoveryEFT InputHeatRecoveryFTC InputHeatRecoveryLFT", "Usage"},
    {"HeatPumpAFSimultaneous", "2Pipe InputTransfer1EFT InputTransfer1FTC InputTransfer1LFT InputTransfer2EFT InputTransfer2FTC InputTransfer2LFT", "UsageTransfer1 UsageTransfer2"},
    {"HeatPumpAR", "", "Usage"},
    {"HeatPumpFA", "InputEFT InputFTC InputLFT", "Usage"},
    {"HeatPumpFAGroup", "InputEFT InputTargetFTC InputTargetLFT", "Usage"},
    {"HeatPumpFF", "InputTransferEFT InputTransferFTC InputTransferLFT InputSourceEFT InputSourceFTC InputSourceLFT", "Usage"},
    {"HeatPumpFFHR", "InputTransferEFT InputTransferFTC InputTransferLFT InputSourceEFT InputSourceFTC InputSourceLFT InputHeatRecoveryEFT InputHeatRecoveryFTC InputHeatRecoveryLFT", "Usage"},
    {"HeatPumpFFSimultaneous", "2Pipe InputTransfer1EFT InputTransfer1FTC InputTransfer1LFT InputTransfer2EFT InputTransfer2FTC InputTransfer2LFT InputSourceEFT InputSourceFTC InputSourceLFT", "UsageTransfer1 UsageTransfer2 UsageSource"},
    {"HeatPumpFR", "InputSourceEFT InputSourceFTC InputSourceLFT", "Usage"},
    {"HeatSourceSink", "InputEFT InputFTC InputLFT", "Usage"},
    {"Hood", "InputLength InputWidth InputVelocity", ""},
    {"HumidifierDispersionGrid", "", "Usage"},
    {"HumidifierPWCAGenerator", "", "Usage"},
    {"HumidifierPWGenerator", "", "Usage"},
    {"HumidifierSteamGenerator", "", "Usage"},
    {"HumidifierSteamSteamGenerator", "", "Usage"},
    {"ImposedLoad", "InputEFT InputFTC InputLFT", "Usage"},
    {"IndoorUnitVRF", "", "Usage"},
    {"IndoorUnitVRFGroup", "", "Usage"},
    {"JointExpansionPipe", "", "PressureLossMethod"},
    {"Louver", "InputWidth InputHeight InputVelocity", ""},
    {"MixingCenterIndirect", "InputEFTSource InputFTCSource InputLFTSource", ""},
    {"OutdoorUnitHeatPumpARVRF", "", "Usage"},
    {"OutdoorUnitHeatPumpFRVRF", "InputSourceEFT InputSourceFTC InputSourceLFT", "Usage"},
    {"OutdoorUnitHeatRecoveryARVRF", "", "Usage"},
    {"OutdoorUnitHeatRecoveryFRVRF", "InputSourceEFT InputSourceFTC InputSourceLFT", "Usage"},
    {"PanelRadiator", "InputEFT InputFTC InputLFT", "Usage"},
    {"PanelRadiatorGroup", "InputEFT InputTargetFTC InputTargetLFT", "Usage"},
    {"PassiveChilledBeam", "InputEFT InputFTC InputLFT", "Usage"},
    {"PipeDomestic", "", "ConnectorFlowDirType PressureLossMethod Material"},
    {"PipeDWV", "", "ConnectorFlowDirType Type Material"},
    {"PipeHydronic", "", "ConnectorFlowDirType PressureLossMethod Material"},
    {"PipePressurizedWater", "", "ConnectorFlowDirType Material"},
    {"PipeRefrigerant", "", "ConnectorFlowDirType Material"},
    {"PipeSteam", "", "ConnectorFlowDirType PressureLossMethod Material"},
    {"PipeVRF", "", "ConnectorFlowDirType Material"},
    {"QuadrelBlock", "InputEFTTransfer InputFTCTransfer InputLFTTransfer InputEFTSource InputFTCSource InputLFTSource", ""},
    {"RadiantMixingBlock", "InputEFTTransfer", "Usage"},
    {"Register", "InputWidth InputHeight InputDiameter InputVelocity", ""},
    {"RooftopUnit", "InputWidth InputHeight", ""},
    {"SolarCollector", "InputEFT InputFTC InputLFT", "Usage"},
    {"Space", "", "ASHRAE170_Group ASHRAE170_Func ASHRAE62_OccCatGroup ASHRAE62_OccCat ASHRAE62_SecRecircType"},
    {"StorageTankMixing", "InputEFTTransfer InputFTCTransfer InputLFTTransfer InputEFTSource InputFTCSource InputLFTSource", "Usage"},
    {"Strainer", "", "PressureLossMethod"},
    {"TankHeaterIndirect", "InputEFTTransfer InputFTCTransfer InputLFTTransfer InputEFTSourcePrimary InputFTCSourcePrimary InputLFTSourcePrimary InputEFTSourceSecondary InputFTCSourceSecondary InputLFTSourceSecondary", "Usage"},
    {"TerminalUnitFanPowered", "InputEFT InputFTC InputLFT", "Usage"},
    {"TerminalUnitFanPoweredDOA", "InputEFT InputFTC InputLFT", "Usage"},
    {"TerminalUnitFanPoweredGroup", "InputEFT InputTargetFTC InputTargetLFT", "Usage"},
    {"TerminalUnitSingleDuct", "InputEFT InputFTC InputLFT", "Usage"},
    {"TerminalUnitSingleDuctGroup", "InputEFT InputTargetFTC InputTargetLFT", "Usage"},
    {"UnitHeater", "InputEFT InputFTC InputLFT", "Usage"},
    {"UnitHeaterGroup", "InputEFT InputTargetFTC InputTargetLFT", "Usage"},
    {"ValveBackflowPreventer", "", "PressureLossMethod"},
    {"ValveBalancing", "", "PressureLossMethod"},
    {"ValveCheck", "", "PressureLossMethod"},
    {"ValveControl2Way", "", "HydronicFlowDirType PressureLossMethod"},
    {"ValveControl3Way", "", "SecPortType PressureLossMethod"},
    {"ValveControlPressureIndependent", "", "FlowDirType PressureLossMethod"},
    {"ValveManual", "", "PressureLossMethod"},
    {"ValveMixing2Way", "", "FlowDirType PressureLossMethod"},
    {"ValveMixing3Way", "", "SecPortType PressureLossMethod"},
    {"ValveMixing4Way", "", "PressureLossMethod"},
    {"ValveMultiplePurpose", "", "PressureLossMethod"},
    {"ValveZone2Way", "", "FlowDirType PressureLossMethod"},
    {"ValveZone3Way", "", "SecPortType PressureLossMethod"},
    {"VestraMixingBlock", "InputEFTZone", "Usage"},
    {"WaterHeater", "InputEFT InputFTC InputLFT", "Usage"},
    {"WaterHeaterBoiler", "InputEFTDomestic InputFTCDomestic InputLFTDomestic InputEFTHydronic InputFTCHydronic InputLFTHydronic", "Usage"},
    {"WaterHeaterIndirect", "InputEFTTransfer InputFTCTransfer InputLFTTransfer InputEFTSourcePrimary InputFTCSourcePrimary InputLFTSourcePrimary InputEFTSourceSecondary InputFTCSourceSecondary InputLFTSourceSecondary", "Usage"},
};

std::vector<std::string> Words(const char* text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

}  // namespace

CClassRegistry::CClassRegistry()
{
    for (const SBaseRow& r : kFrameworkBases)
        Add({r.pszName, r.pszBase, kVersionableSchema1, true, false});
    for (const SBaseRow& r : kBaseCells)
        Add({r.pszName, r.pszBase, kVersionableSchema1, true, true});
    for (const SComponentCells& c : kComponentCells) {
        for (const std::string& f : Words(c.pszCheckFields))
            Add({std::string("CGridItemCheck_") + c.pszKind + "_" + f, "CGridItemCheck", kVersionableSchema1, true, true});
        for (const std::string& f : Words(c.pszListFields))
            Add({std::string("CGridItemList_") + c.pszKind + "_" + f, "CGridItemCommon", kVersionableSchema1, true, true});
    }
    for (const SBaseRow& r : kButtons)
        Add({r.pszName, r.pszBase, kButtonSchema, true, true});
}

void CClassRegistry::Add(SClassRecord record)
{
    if (m_ByName.count(record.strName))
        return;  // a name is registered once
    m_ByName.emplace(record.strName, m_Records.size());
    if (record.bProgramClass)
        ++m_nProgramClasses;
    m_Records.push_back(std::move(record));
}

const SClassRecord* CClassRegistry::FromName(std::string_view name) const
{
    const auto it = m_ByName.find(std::string(name));
    return it == m_ByName.end() ? nullptr : &m_Records[it->second];
}

bool CClassRegistry::IsDerivedFrom(std::string_view name, std::string_view base) const
{
    // The chain is at most a handful of records; the bound guards against a
    // cycle all the same.
    const SClassRecord* r = FromName(name);
    for (size_t steps = 0; r && steps <= m_Records.size(); ++steps) {
        if (r->strName == base)
            return true;
        r = r->strBase.empty() ? nullptr : FromName(r->strBase);
    }
    return false;
}

bool CClassRegistry::AcceptsSchema(std::string_view name, DWORD nStoredSchema) const
{
    const SClassRecord* r = FromName(name);
    if (!r)
        return false;
    if (r->nSchema & 0x80000000u)
        return true;
    return r->nSchema == nStoredSchema;
}
