// Construction, default initialisation and destruction of a project.
#include "model/project/CProject.h"

#include "model/component/CComponent.h"
#include "model/defaults/ProjectOptionDefaults.h"
#include "model/display/CPhysicalConnection.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/shapes/CProjectShape.h"
#include "model/update/CUpdateInfo.h"
#include "model/viewports/CControlsViewport.h"
#include "platform/Prompt.h"

#include <stdexcept>

IMPLEMENT_DYNAMIC(CProject, CObject)

int CProject::s_nInstances = 0;
int CProject::s_nNextSerial = 1;

namespace {

ISettingsStore* g_pDefaultsStore = nullptr;
std::function<void(CProgramDefaults&)> g_AskUserForDefaults;
LegacyProjectDefaults::LocationProvider g_EarlierDefaults;

// The control points every new project starts with: outside air temperature,
// outside air relative humidity and daylight detection.
const CControlPointTemplate kProjectControlPoints[] = {
    {1, 1, 0, 25},
    {1, 1, 0, 16},
    {1, 1, 0, 47},
    {0, 0, 0, ControlPoint_None},
};

CPsychrometricData CopyAirState(const CPsychrometricData& state) { return state; }

}  // namespace

// ---- pipe services --------------------------------------------------------------

void CProjectPipeService::CopyFrom(const CPipeServiceDefaults& defaults)
{
    Clear();
    m_FittingConnectionType = defaults.m_ConnectionType;
    m_DiameterData = defaults.m_DiameterData;
    m_DisallowSizes = defaults.m_DisallowSizes;
    m_CostSize = defaults.m_CostSizes;
    m_CostData = defaults.m_CostData;
    m_FittingsCostData = defaults.m_FittingsCostData;
}

void CProjectPipeService::Clear()
{
    m_FittingConnectionType.clear();
    m_DiameterData.clear();
    m_DisallowSizes.clear();
    m_CostSize.clear();
    m_CostData.clear();
    m_FittingsCostData.clear();
}

const CPipeDiameterData* CProjectPipeService::FindDiameter(int nMaterial, double dNominalSize) const
{
    if (nMaterial < 0 || nMaterial >= static_cast<int>(m_DiameterData.size()))
        return nullptr;
    for (const CPipeDiameterData& row : m_DiameterData[static_cast<size_t>(nMaterial)])
        if (std::fabs(row.m_dNominalSize - dNominalSize) < 0.001)
            return &row;
    return nullptr;
}

bool CProjectPipeService::operator==(const CProjectPipeService& o) const
{
    if (m_DiameterData.size() != o.m_DiameterData.size())
        return false;
    for (size_t i = 0; i < m_DiameterData.size(); ++i) {
        const auto& a = m_DiameterData[i];
        const auto& b = o.m_DiameterData[i];
        if (a.GetSize() != b.GetSize())
            return false;
        for (INT_PTR k = 0; k < a.GetSize(); ++k)
            if (!(a[k] == b[k]))
                return false;
    }
    return m_nMaterial == o.m_nMaterial && m_dWasteAllowance == o.m_dWasteAllowance
           && m_FittingConnectionType == o.m_FittingConnectionType && m_DisallowSizes == o.m_DisallowSizes
           && m_CostSize == o.m_CostSize && m_dCostMultiplierNonStandardTees == o.m_dCostMultiplierNonStandardTees;
}

// ---- construction ------------------------------------------------------------------

void CProject::SetDefaultsSource(ISettingsStore* store, std::function<void(CProgramDefaults&)> askUser,
                                 LegacyProjectDefaults::LocationProvider earlierVersions)
{
    g_pDefaultsStore = store;
    g_AskUserForDefaults = std::move(askUser);
    g_EarlierDefaults = std::move(earlierVersions);
}

CProject::CProject(void* pDocument, BOOL bSkipPrinterCheck, IProjectHost* pHost) : m_pHost(pHost)
{
    ++s_nInstances;
    // The first project of a fill cycle builds the shared tables; the first
    // one after start (or after the last project closed) loads the stored
    // defaults as well.
    if (ProgramDefaults().OnProjectCreated(true) && g_pDefaultsStore)
        ProgramDefaults().LoadProgramDefaults(*g_pDefaultsStore, g_AskUserForDefaults, g_EarlierDefaults);
    m_nSerial = s_nNextSerial++;

    InitDefaults();

    m_pDocument = pDocument;
    if (!m_pDocument) {
        // A project without document neither rebuilds its graph on changes
        // nor records undo items.
        ++m_nGraphSuspend;
        ++m_nUndoSuspend;
    }
    if (!bSkipPrinterCheck)
        ValidatePrinterSettings(false);
}

void CProject::InitDefaults()
{
    const CProgramDefaults& program = ProgramDefaults();
    const CProjectDefaults& d = program.m_Project;
    using namespace ProjectOptionDefaults;
    auto flag = [&](int i) -> BYTE { return d.OptionFlag(i) ? 1 : 0; };

    m_bBorrowedObjects = 0;
    m_pDocument = nullptr;

    m_ScenarioArray.DeleteAll();
    m_ScenarioArray.Add(new CScenario(CScenario::GetTypeName(CScenario::Kind_WinterHeating).GetString(),
                                      CScenario::Kind_WinterHeating));
    m_ScenarioArray.Add(new CScenario(CScenario::GetTypeName(CScenario::Kind_SummerCooling).GetString(),
                                      CScenario::Kind_SummerCooling));

    // Option words: every bit with a stored default; 0x1, 0x100 (the lock),
    // 0x400, 0x80000 and 0x100000 stay clear in a new project.
    static constexpr std::pair<int, DWORD> kFlagBits[] = {
        {ConnectorArrowsShow, ProjectFlag_ShowConnectorArrows},
        {KavoTwinTee, ProjectFlag_KavoTwinTee},
        {BothUnits, ProjectFlag_BothUnits},
        {Motor50Hz, ProjectFlag_Motor50Hz},
        {MetricUnits, ProjectFlag_MetricUnits},
        {PairvaneDesign, ProjectFlag_PairvaneDesign},
        {ManualRecalculation, ProjectFlag_ManualRecalculation},
        {PathsRelative, ProjectFlag_PathsRelative},
        {HydronicActualHeadLossComponent, ProjectFlag_HydronicActualHeadLossComponent},
        {HydronicActualHeadLossPipe, ProjectFlag_HydronicActualHeadLossPipe},
        {AirActualStaticPressureComponent, ProjectFlag_AirActualStaticPressureComponent},
        {AirActualStaticPressureDuct, ProjectFlag_AirActualStaticPressureDuct},
        {SteamActualPressureDropComponent, ProjectFlag_SteamActualPressureDropComponent},
        {SteamActualPressureDropPipe, ProjectFlag_SteamActualPressureDropPipe},
        {CoordinationDisableAll, ProjectFlag_CoordinationDisableAll},
        {SteamIgnoreTrapPressureDrop, ProjectFlag_SteamIgnoreTrapPressureDrop},
        {ExhaustDataInSpace, ProjectFlag_ExhaustDataInSpace},
        {MetricSI, ProjectFlag_MetricSI},
        {DisableFluidHeadFactor, ProjectFlag_DisableFluidHeadFactor},
        {AutoSizeDripTraps, ProjectFlag_AutoSizeDripTraps},
        {CoordinationReadWrite, ProjectFlag_CoordinationReadWrite},
        {CalcTerminalFanExternalSP, ProjectFlag_CalcTerminalFanExternalSP},
        {IgnoreNegativeLatentLoads, ProjectFlag_IgnoreNegativeLatentLoads},
        {BalancingValveHeadLossAndPipeSize, ProjectFlag_BalancingValveHeadLossAndPipeSize},
        {PumpIgnoreScenarioDifferential, ProjectFlag_PumpIgnoreScenarioDifferential},
        {CalcTerminalDownstreamSP, ProjectFlag_CalcTerminalDownstreamSP},
        {VestraDesign, ProjectFlag_VestraDesign},
    };
    m_dwFlags = 0;
    for (const auto& [index, bit] : kFlagBits)
        if (d.OptionFlag(index))
            m_dwFlags |= bit;
    m_dwFlags2 = 0;
    if (d.OptionFlag(DomesticActualPressureDropComponent))
        m_dwFlags2 |= ProjectFlag2_DomesticActualPressureDropComponent;
    if (d.OptionFlag(DomesticActualPressureDropPipe))
        m_dwFlags2 |= ProjectFlag2_DomesticActualPressureDropPipe;
    if (d.OptionFlag(AirMaxVentilationAllScenarios))
        m_dwFlags2 |= ProjectFlag2_AirMaxVentilationAllScenarios;
    ApplyUnitSystemFlags();

    m_bShowSchematicGrid = flag(ShowSchematicGrid);
    m_bShowFloorPlanGrid = flag(ShowFloorPlanGrid);
    m_bSnapToFloorPlanGrid = flag(ProjectOptionDefaults::SnapToFloorPlanGrid);
    m_bInsertWithTopView = 0;
    m_nLoadMethod = 1;

    m_bUseASHRAEWeatherData = flag(UseASHRAEWeatherData);
    m_strWeatherCountry = d.Text(ProjectDefaultTables::kWeatherCountry);
    m_strWeatherState = d.Text(ProjectDefaultTables::kWeatherProvinceState);
    m_strWeatherStation = d.Text(ProjectDefaultTables::kWeatherStation);
    m_dLatitude = d.Option(Latitude);
    m_bLatitudeNorth = flag(LatitudeNorth);
    m_dLongitude = d.Option(Longitude);
    m_bLongitudeEast = flag(LongitudeEast);
    m_dAltitude = d.Option(Altitude);
    m_WinterOutdoor = d.m_AirStates[ProjectDefaultTables::kWeatherWinter];
    m_dWinterMeanGroundTemperature = d.Option(WinterMeanGroundTemperature);
    m_SummerOutdoor = d.m_AirStates[ProjectDefaultTables::kWeatherSummer];
    m_dSummerMeanDailyRange = d.Option(SummerMeanDailyRange);
    m_EconomizerOutdoor = d.m_AirStates[ProjectDefaultTables::kWeatherEconomizer];
    m_dEconomizerMeanDailyRange = d.Option(EconomizerMeanDailyRange);

    m_ScenarioDataArray.SetSize(m_ScenarioArray.GetSize());
    for (int i = 0; i < GetScenarioCount(); ++i)
        InitScenarioData(i);
    ResetIndoorDesignStates();

    for (size_t i = 0; i < m_Fonts.size(); ++i)
        m_Fonts[i] = d.m_AnnotationFonts[i];

    m_strPrinterName = d.Text(ProjectDefaultTables::kPrinterName);
    m_PageSize = d.m_PageSize;
    m_nPageOrientation = static_cast<BYTE>(d.Option(PageOrientation));
    m_nPaperSize = static_cast<short>(d.Option(PaperSizeNumber));
    m_PageMargins = d.m_PageMargins;

    m_dSchematicScaling = 1.0;
    m_dSchematicGridSpacing = d.Option(SchematicGridSpacing);
    m_nSchematicGridDivisions = static_cast<int>(d.Option(SchematicGridDivisions));
    m_dFloorPlanScaling = d.Option(FloorPlanScaling);
    m_dFloorPlanSnapIncrement = 12.0;
    m_nColorMode = 0;

    m_LargeMotorSupply = d.m_VoltPhases[ProjectDefaultTables::kMotorLarge];
    m_SmallMotorSupply = d.m_VoltPhases[ProjectDefaultTables::kMotorSmall];
    m_dLargeMotorMinimumSize = d.Option(LargeMotorMinimumSize);
    for (size_t i = 0; i < m_EquipmentSupply.size(); ++i)
        m_EquipmentSupply[i] = d.m_VoltPhases[ProjectDefaultTables::kFirstEquipmentMotor + i];
    m_dHeatingValuePropane = d.Option(HeatingValuePropane);
    m_dHeatingValueNaturalGas = d.Option(HeatingValueNaturalGas);

    m_dwAnnotationVisibility = kAllAnnotationsVisible;
    m_bShowAnnotationColors = flag(ProjectOptionDefaults::ShowAnnotationColors);
    m_crAnnotationHeating = static_cast<COLORREF>(d.Option(AnnotationColorHeating));
    m_crAnnotationCooling = static_cast<COLORREF>(d.Option(AnnotationColorCooling));
    m_crAnnotationHeatingCooling = static_cast<COLORREF>(d.Option(AnnotationColorHeatingCooling));
    m_AnnotationTypeHiddenArray = d.m_AnnotationTypeHidden;

    m_dwCoordinationMask = kCoordinationMask;
    m_dwCoordination = kDefaultCoordination;
    m_dwCoordinationAvailable = kDefaultCoordination;
    m_bCoordinationDXFSeparateSheets = flag(CoordinationDXFSeparateSheets);
    m_CoordinationExportArray.RemoveAll();
    for (BYTE code : d.m_CoordinationEnable)
        m_CoordinationExportArray.Add(code);
    EnableCoordinationExport(17, false);

    SetLocationByName(m_bUseASHRAEWeatherData, m_strWeatherCountry, m_strWeatherState, m_strWeatherStation);

    m_DomesticPipeFixtureUnitsToFlowArray.RemoveAll();
    for (const auto& row : d.m_PipeFixtureUnits)
        m_DomesticPipeFixtureUnitsToFlowArray.Add(row);
    for (size_t t = 0; t < m_DomesticWaterHeaterFixtureUnitsToFlowArray.size(); ++t) {
        m_DomesticWaterHeaterFixtureUnitsToFlowArray[t].RemoveAll();
        for (const auto& row : d.m_WaterHeaterFixtureUnits[t])
            m_DomesticWaterHeaterFixtureUnitsToFlowArray[t].Add(row);
    }

    m_dSteamWarmUpTime = d.Option(SteamWarmUpTime);
    m_dConnectorArrowMinimumSegment = d.Option(ConnectorArrowMinimumSegment);
    m_dConnectorArrowSpacing = d.Option(ConnectorArrowSpacing);
    m_bShowWiringIndicators = flag(WiringIndicatorsShow);
    m_dWiringIndicatorMinimumSegment = d.Option(WiringIndicatorMinimumSegment);
    m_dWiringIndicatorSpacing = d.Option(WiringIndicatorSpacing);
    m_dGuideVerticalStart = d.Option(GuideVerticalStart);
    m_dGuideHorizontalStart = d.Option(GuideHorizontalStart);
    m_dGuideHorizontalSpacing = d.Option(GuideHorizontalSpacing);
    m_nLevelsAbove = static_cast<int>(d.Option(LevelsAbove));
    m_nLevelsBelow = static_cast<int>(d.Option(LevelsBelow));
    m_nNorthOrientation = 0;
    m_bHeatingLoadCalculation = 1;
    m_bCoolingLoadCalculation = 1;
    m_nHunterCurveSystemType = static_cast<BYTE>(d.Option(HunterCurveSystemType));
    m_nDrainageSlope = static_cast<BYTE>(d.Option(DrainageSlope));
    m_bControlPointTypeDeviceRelative = flag(ControlPointTypeDeviceRelative);
    m_bControlsWiringAsReference = flag(ControlsWiringAsReference);
    m_bIDInControlsReference = flag(IDInControlsReference);
    m_bRevitConsolidateRelated = flag(RevitConsolidateRelated);
    m_bHydronicCalloutsAutomatic = flag(HydronicCalloutsAutomatic);
    m_dHydronicCalloutMinimumSegment = d.Option(HydronicCalloutMinimumSegment);
    m_dHydronicCalloutSpacing = d.Option(HydronicCalloutSpacing);

    m_strGlycolPrefix = d.Text(ProjectDefaultTables::kHydronicGlycolPrefix);
    // The 78 callout texts: the eight single labels, then the array of 70.
    for (size_t i = 0; i < m_strHydronicCallout.size(); ++i)
        m_strHydronicCallout[i] = d.Text(ProjectDefaultTables::kFirstHydronicCallout + static_cast<int>(i));
    m_bRefrigerantCalloutsAutomatic = flag(RefrigerantCalloutsAutomatic);
    m_dRefrigerantCalloutMinimumSegment = d.Option(RefrigerantCalloutMinimumSegment);
    m_dRefrigerantCalloutSpacing = d.Option(RefrigerantCalloutSpacing);
    m_bVRFCalloutsAutomatic = flag(VRFCalloutsAutomatic);
    m_dVRFCalloutMinimumSegment = d.Option(VRFCalloutMinimumSegment);
    m_dVRFCalloutSpacing = d.Option(VRFCalloutSpacing);
    for (int i = 0; i < 4; ++i) {
        m_strRefrigerantCallout[static_cast<size_t>(i)] = d.Text(ProjectDefaultTables::kFirstRefrigerantCallout + i);
        m_strVRFCallout[static_cast<size_t>(i)] = d.Text(ProjectDefaultTables::kFirstVRFCallout + i);
    }

    m_PrefixDataArray.RemoveAll();
    for (const SPrefixData& entry : program.m_Prefixes)
        m_PrefixDataArray.Add(entry);

    for (size_t i = 0; i < m_EquipmentAir.size(); ++i)
        m_EquipmentAir[i] = CopyAirState(d.m_AirStates[ProjectDefaultTables::kWeatherEconomizer + 1 + i]);
    m_bActiveChilledBeamIgnoreDesignHeadLoss = flag(ActiveChilledBeamIgnoreDesignHeadLoss);
    m_DuctCostData = d.m_Costs[ProjectDefaultTables::kDuctCost];
    m_dDuctWasteAllowance = d.Option(DuctWasteAllowance);
    m_nFanCoilFanSpeed = static_cast<BYTE>(d.Option(FanCoilFanSpeed));
    m_dFanCoilAllowedLoadDeficiency = d.Option(FanCoilAllowedLoadDeficiency);
    m_dFanCoilAllowedAirflowDeficiency = d.Option(FanCoilAllowedAirflowDeficiency);
    m_bFanCoilIgnoreDesignHeadLoss = flag(FanCoilIgnoreDesignHeadLoss);
    m_dFinnedRadiatorAllowedLoadDeficiency = d.Option(FinnedRadiatorAllowedLoadDeficiency);
    m_bFinnedRadiatorIgnoreDesignHeadLoss = flag(FinnedRadiatorIgnoreDesignHeadLoss);
    m_nHeatPumpFAFanSpeed = static_cast<BYTE>(d.Option(HeatPumpFAFanSpeed));
    m_dHeatPumpFAAllowedLoadDeficiency = d.Option(HeatPumpFAAllowedLoadDeficiency);
    m_dHeatPumpFAAllowedAirflowDeficiency = d.Option(HeatPumpFAAllowedAirflowDeficiency);
    m_bHeatPumpFAIgnoreDesignHeadLoss = flag(HeatPumpFAIgnoreDesignHeadLoss);
    m_bPassiveChilledBeamIgnoreDesignHeadLoss = flag(PassiveChilledBeamIgnoreDesignHeadLoss);

    for (int s = 0; s < kPipeServiceCount; ++s) {
        const auto service = static_cast<EPipeService>(s);
        CProjectPipeService& mine = m_PipeServices[static_cast<size_t>(s)];
        mine.CopyFrom(program.m_PipeMaterials.Service(service));
        // Domestic and steam default to their second material.
        mine.m_nMaterial = (service == EPipeService::Domestic || service == EPipeService::Steam) ? 1 : 0;
        mine.m_dWasteAllowance = 0.1;
        mine.m_dCostMultiplierNonStandardTees = 1.25;
    }

    m_dUnitHeaterAllowedLoadDeficiency = d.Option(UnitHeaterAllowedLoadDeficiency);
    m_dUnitHeaterAllowedAirflowDeficiency = d.Option(UnitHeaterAllowedAirflowDeficiency);
    m_bUnitHeaterIgnoreDesignHeadLoss = flag(UnitHeaterIgnoreDesignHeadLoss);
    static constexpr int kWiringAllowance[4] = {WiringAnalogWasteAllowance, WiringDigitalWasteAllowance,
                                                WiringNetworkWasteAllowance, WiringPowerWasteAllowance};
    for (size_t i = 0; i < 4; ++i) {
        m_WiringControlCostData[i] = d.m_Costs[ProjectDefaultTables::kFirstWiringCost + i];
        m_dWiringControlWasteAllowance[i] = d.Option(kWiringAllowance[i]);
    }

    ResetUndo();

    m_OrientedPageSize = CSizeD(m_PageSize.cy, m_PageSize.cx);
    m_PrinterMargins = CRectD(0, 0, 0, 0);
    m_nPagesAcross = m_nPagesDown = 1;
    m_DrawingExtent = CPointD(-1.0, -1.0);

    m_bCalculationPending = 0;
    m_nCurrentScenario = 0;
    m_bShowScenarioValues = 0;
    m_bWiringToolActive = 0;
    m_NetworkCount = 0;
    m_nUndoMergeOff = m_nGraphSuspend = m_nUndoSuspend = m_nRouteSuspend = m_nViewportCheckSuspend = 0;

    m_ControlPointArray.DeleteAll();
    m_ControlPointArray.CreateFromTable(kProjectControlPoints);

    RefreshDerivedSettings();
}

void CProject::InitScenarioData(int scenario)
{
    if (scenario < 0 || scenario >= m_ScenarioDataArray.GetSize() || scenario >= m_ScenarioArray.GetSize())
        throw std::out_of_range("scenario record index out of range");
    CProjectScenarioData& record = m_ScenarioDataArray[scenario];
    switch (m_ScenarioArray[scenario]->GetKind()) {
    case CScenario::Kind_WinterHeating:
    case CScenario::Kind_CustomHeating:
        record.m_Outdoor = m_WinterOutdoor;
        record.m_dMeanGroundTemperature = m_dWinterMeanGroundTemperature;
        record.m_dMeanDailyRange = m_dSummerMeanDailyRange;
        break;
    case CScenario::Kind_SummerCooling:
    case CScenario::Kind_CustomCooling:
        record.m_Outdoor = m_SummerOutdoor;
        record.m_dMeanGroundTemperature = m_dWinterMeanGroundTemperature;
        record.m_dMeanDailyRange = m_dSummerMeanDailyRange;
        break;
    case CScenario::Kind_Economizer:
        record.m_Outdoor = m_EconomizerOutdoor;
        record.m_dMeanGroundTemperature = m_dWinterMeanGroundTemperature;
        record.m_dMeanDailyRange = m_dEconomizerMeanDailyRange;
        break;
    default:
        break;
    }
}

const CProjectScenarioData& CProject::GetScenarioData(int scenario) const
{
    if (scenario == -1)
        scenario = 0;
    if (scenario < 0 || scenario >= m_ScenarioDataArray.GetSize())
        throw std::out_of_range("scenario record index out of range");
    return m_ScenarioDataArray[scenario];
}

CScenario* CProject::GetScenario(int index) const
{
    if (index < 0 || index >= m_ScenarioArray.GetSize())
        return nullptr;
    return m_ScenarioArray[index];
}

CString CProject::GetScenarioDescription(int nScenario) const
{
    const CScenario* s = GetScenario(nScenario);
    return s ? s->GetDescription() : CString();
}

// ---- destruction ---------------------------------------------------------------------

void CProject::DeleteOwnedObjects()
{
    if (!m_bBorrowedObjects) {
        m_ComponentArray.DeleteAll();
        m_ConnectorArray.DeleteAll();
        m_FloorPlanWallArray.DeleteAll();
        m_FloorPlanRoomArray.DeleteAll();
        m_FloorPlanObjArray.DeleteAll();
        m_AnnotationArray.DeleteAll();
        m_ProjectShapeArray.DeleteAll();
        m_ControlsViewportArray.DeleteAll();
    }
    else {
        m_ComponentArray.RemoveAll();
        m_ConnectorArray.RemoveAll();
        m_FloorPlanWallArray.RemoveAll();
        m_FloorPlanRoomArray.RemoveAll();
        m_FloorPlanObjArray.RemoveAll();
        m_AnnotationArray.RemoveAll();
        m_ProjectShapeArray.RemoveAll();
        m_ControlsViewportArray.RemoveAll();
    }
    m_ScenarioArray.DeleteAll();
    m_CostDataArray.DeleteAll();
    m_ControlPointArray.DeleteAll();
    m_DomesticPipeFixtureUnitsToFlowArray.RemoveAll();
    for (auto& table : m_DomesticWaterHeaterFixtureUnitsToFlowArray)
        table.RemoveAll();
    m_NoteArray.DeleteAll();
    for (auto& service : m_PipeServices)
        service.Clear();
    // Physical connections and linked files belong to the project that holds
    // them, also when it borrows its placed objects.
    m_PhysicalConnectionArray.DeleteAll();
    m_LinkedFileArray.DeleteAll();
    m_PrefixDataArray.RemoveAll();
    m_RelatedDocumentTypeArray.RemoveAll();
    m_RelatedDocumentArray.DeleteAll();
    m_UndoLevelArray.DeleteAll();
    for (CObject* obj : m_PendingDelete)
        delete obj;
    m_PendingDelete.clear();
}

CProject::~CProject()
{
    ClearUpdateQueue();
    DeleteOwnedObjects();
    --s_nInstances;
    ProgramDefaults().OnProjectDestroyed();
}

// ---- messages and modification ------------------------------------------------------------

void CProject::ShowMessage(const CString& text)
{
    if (m_pHost)
        m_pHost->ShowMessage(text);
    else
        AfxMessageBox(text.GetString(), MB_OK);
}

void CProject::SetModifiedFlag()
{
    m_bChanged = 1;
    if (m_pHost)
        m_pHost->SetDocumentModified();
}


// ---- save as defaults -----------------------------------------------------------------

void CProject::SaveSettingsAsDefaults(ISettingsStore* store)
{
    CProgramDefaults& program = ProgramDefaults();
    CProjectDefaults& d = program.m_Project;
    using namespace ProjectOptionDefaults;
    auto set = [&](int index, double value) { d.Option(index) = value; };
    auto flagOf = [&](DWORD bit) { return (m_dwFlags & bit) ? 1.0 : 0.0; };

    static constexpr std::pair<int, DWORD> kFlagBits[] = {
        {ConnectorArrowsShow, ProjectFlag_ShowConnectorArrows},
        {KavoTwinTee, ProjectFlag_KavoTwinTee},
        {BothUnits, ProjectFlag_BothUnits},
        {Motor50Hz, ProjectFlag_Motor50Hz},
        {MetricUnits, ProjectFlag_MetricUnits},
        {PairvaneDesign, ProjectFlag_PairvaneDesign},
        {ManualRecalculation, ProjectFlag_ManualRecalculation},
        {PathsRelative, ProjectFlag_PathsRelative},
        {HydronicActualHeadLossComponent, ProjectFlag_HydronicActualHeadLossComponent},
        {HydronicActualHeadLossPipe, ProjectFlag_HydronicActualHeadLossPipe},
        {AirActualStaticPressureComponent, ProjectFlag_AirActualStaticPressureComponent},
        {AirActualStaticPressureDuct, ProjectFlag_AirActualStaticPressureDuct},
        {SteamActualPressureDropComponent, ProjectFlag_SteamActualPressureDropComponent},
        {SteamActualPressureDropPipe, ProjectFlag_SteamActualPressureDropPipe},
        {CoordinationDisableAll, ProjectFlag_CoordinationDisableAll},
        {SteamIgnoreTrapPressureDrop, ProjectFlag_SteamIgnoreTrapPressureDrop},
        {ExhaustDataInSpace, ProjectFlag_ExhaustDataInSpace},
        {MetricSI, ProjectFlag_MetricSI},
        {DisableFluidHeadFactor, ProjectFlag_DisableFluidHeadFactor},
        {AutoSizeDripTraps, ProjectFlag_AutoSizeDripTraps},
        {CoordinationReadWrite, ProjectFlag_CoordinationReadWrite},
        {CalcTerminalFanExternalSP, ProjectFlag_CalcTerminalFanExternalSP},
        {IgnoreNegativeLatentLoads, ProjectFlag_IgnoreNegativeLatentLoads},
        {BalancingValveHeadLossAndPipeSize, ProjectFlag_BalancingValveHeadLossAndPipeSize},
        {PumpIgnoreScenarioDifferential, ProjectFlag_PumpIgnoreScenarioDifferential},
        {CalcTerminalDownstreamSP, ProjectFlag_CalcTerminalDownstreamSP},
        {VestraDesign, ProjectFlag_VestraDesign},
    };
    for (const auto& [index, bit] : kFlagBits)
        set(index, flagOf(bit));
    set(DomesticActualPressureDropComponent, (m_dwFlags2 & ProjectFlag2_DomesticActualPressureDropComponent) ? 1 : 0);
    set(DomesticActualPressureDropPipe, (m_dwFlags2 & ProjectFlag2_DomesticActualPressureDropPipe) ? 1 : 0);
    set(AirMaxVentilationAllScenarios, (m_dwFlags2 & ProjectFlag2_AirMaxVentilationAllScenarios) ? 1 : 0);

    set(ShowSchematicGrid, m_bShowSchematicGrid);
    set(ShowFloorPlanGrid, m_bShowFloorPlanGrid);
    set(ProjectOptionDefaults::SnapToFloorPlanGrid, m_bSnapToFloorPlanGrid);
    set(UseASHRAEWeatherData, m_bUseASHRAEWeatherData);
    d.Text(ProjectDefaultTables::kWeatherCountry) = m_strWeatherCountry;
    d.Text(ProjectDefaultTables::kWeatherProvinceState) = m_strWeatherState;
    d.Text(ProjectDefaultTables::kWeatherStation) = m_strWeatherStation;
    set(Latitude, m_dLatitude);
    set(LatitudeNorth, m_bLatitudeNorth);
    set(Longitude, m_dLongitude);
    set(LongitudeEast, m_bLongitudeEast);
    set(Altitude, m_dAltitude);
    d.m_AirStates[ProjectDefaultTables::kWeatherWinter] = m_WinterOutdoor;
    set(WinterMeanGroundTemperature, m_dWinterMeanGroundTemperature);
    d.m_AirStates[ProjectDefaultTables::kWeatherSummer] = m_SummerOutdoor;
    set(SummerMeanDailyRange, m_dSummerMeanDailyRange);
    d.m_AirStates[ProjectDefaultTables::kWeatherEconomizer] = m_EconomizerOutdoor;
    set(EconomizerMeanDailyRange, m_dEconomizerMeanDailyRange);

    for (size_t i = 0; i < m_Fonts.size(); ++i)
        d.m_AnnotationFonts[i] = m_Fonts[i];

    d.Text(ProjectDefaultTables::kPrinterName) = m_strPrinterName;
    d.m_PageSize = m_PageSize;
    set(PageOrientation, m_nPageOrientation);
    set(PaperSizeNumber, m_nPaperSize);
    d.m_PageMargins = m_PageMargins;
    set(SchematicGridSpacing, m_dSchematicGridSpacing);
    set(SchematicGridDivisions, m_nSchematicGridDivisions);
    set(FloorPlanScaling, m_dFloorPlanScaling);

    d.m_VoltPhases[ProjectDefaultTables::kMotorLarge] = m_LargeMotorSupply;
    d.m_VoltPhases[ProjectDefaultTables::kMotorSmall] = m_SmallMotorSupply;
    set(LargeMotorMinimumSize, m_dLargeMotorMinimumSize);
    for (size_t i = 0; i < m_EquipmentSupply.size(); ++i)
        d.m_VoltPhases[ProjectDefaultTables::kFirstEquipmentMotor + i] = m_EquipmentSupply[i];
    set(HeatingValuePropane, m_dHeatingValuePropane);
    set(HeatingValueNaturalGas, m_dHeatingValueNaturalGas);

    set(ProjectOptionDefaults::ShowAnnotationColors, m_bShowAnnotationColors);
    set(AnnotationColorHeating, m_crAnnotationHeating);
    set(AnnotationColorCooling, m_crAnnotationCooling);
    set(AnnotationColorHeatingCooling, m_crAnnotationHeatingCooling);
    d.m_AnnotationTypeHidden = m_AnnotationTypeHiddenArray;
    set(CoordinationDXFSeparateSheets, m_bCoordinationDXFSeparateSheets);
    d.m_CoordinationEnable.RemoveAll();
    for (BYTE code : m_CoordinationExportArray)
        d.m_CoordinationEnable.Add(code);

    d.m_PipeFixtureUnits.RemoveAll();
    for (const auto& row : m_DomesticPipeFixtureUnitsToFlowArray)
        d.m_PipeFixtureUnits.Add(row);
    for (size_t t = 0; t < d.m_WaterHeaterFixtureUnits.size(); ++t) {
        d.m_WaterHeaterFixtureUnits[t].RemoveAll();
        for (const auto& row : m_DomesticWaterHeaterFixtureUnitsToFlowArray[t])
            d.m_WaterHeaterFixtureUnits[t].Add(row);
    }

    set(SteamWarmUpTime, m_dSteamWarmUpTime);
    set(ConnectorArrowMinimumSegment, m_dConnectorArrowMinimumSegment);
    set(ConnectorArrowSpacing, m_dConnectorArrowSpacing);
    set(WiringIndicatorsShow, m_bShowWiringIndicators);
    set(WiringIndicatorMinimumSegment, m_dWiringIndicatorMinimumSegment);
    set(WiringIndicatorSpacing, m_dWiringIndicatorSpacing);
    set(GuideVerticalStart, m_dGuideVerticalStart);
    set(GuideHorizontalStart, m_dGuideHorizontalStart);
    set(GuideHorizontalSpacing, m_dGuideHorizontalSpacing);
    set(LevelsAbove, m_nLevelsAbove);
    set(LevelsBelow, m_nLevelsBelow);
    set(HunterCurveSystemType, m_nHunterCurveSystemType);
    set(DrainageSlope, m_nDrainageSlope);
    set(ControlPointTypeDeviceRelative, m_bControlPointTypeDeviceRelative);
    set(ControlsWiringAsReference, m_bControlsWiringAsReference);
    set(IDInControlsReference, m_bIDInControlsReference);
    set(RevitConsolidateRelated, m_bRevitConsolidateRelated);
    set(HydronicCalloutsAutomatic, m_bHydronicCalloutsAutomatic);
    set(HydronicCalloutMinimumSegment, m_dHydronicCalloutMinimumSegment);
    set(HydronicCalloutSpacing, m_dHydronicCalloutSpacing);
    d.Text(ProjectDefaultTables::kHydronicGlycolPrefix) = m_strGlycolPrefix;
    for (size_t i = 0; i < m_strHydronicCallout.size(); ++i)
        d.Text(ProjectDefaultTables::kFirstHydronicCallout + static_cast<int>(i)) = m_strHydronicCallout[i];
    set(RefrigerantCalloutsAutomatic, m_bRefrigerantCalloutsAutomatic);
    set(RefrigerantCalloutMinimumSegment, m_dRefrigerantCalloutMinimumSegment);
    set(RefrigerantCalloutSpacing, m_dRefrigerantCalloutSpacing);
    set(VRFCalloutsAutomatic, m_bVRFCalloutsAutomatic);
    set(VRFCalloutMinimumSegment, m_dVRFCalloutMinimumSegment);
    set(VRFCalloutSpacing, m_dVRFCalloutSpacing);
    for (int i = 0; i < 4; ++i) {
        d.Text(ProjectDefaultTables::kFirstRefrigerantCallout + i) = m_strRefrigerantCallout[static_cast<size_t>(i)];
        d.Text(ProjectDefaultTables::kFirstVRFCallout + i) = m_strVRFCallout[static_cast<size_t>(i)];
    }

    for (const SPrefixData& entry : m_PrefixDataArray)
        program.m_Prefixes.SetPrefix(entry.nType, entry.strPrefix);

    for (size_t i = 0; i < m_EquipmentAir.size(); ++i)
        d.m_AirStates[ProjectDefaultTables::kWeatherEconomizer + 1 + i] = m_EquipmentAir[i];
    set(ActiveChilledBeamIgnoreDesignHeadLoss, m_bActiveChilledBeamIgnoreDesignHeadLoss);
    d.m_Costs[ProjectDefaultTables::kDuctCost] = m_DuctCostData;
    set(DuctWasteAllowance, m_dDuctWasteAllowance);
    set(FanCoilFanSpeed, m_nFanCoilFanSpeed);
    set(FanCoilAllowedLoadDeficiency, m_dFanCoilAllowedLoadDeficiency);
    set(FanCoilAllowedAirflowDeficiency, m_dFanCoilAllowedAirflowDeficiency);
    set(FanCoilIgnoreDesignHeadLoss, m_bFanCoilIgnoreDesignHeadLoss);
    set(FinnedRadiatorAllowedLoadDeficiency, m_dFinnedRadiatorAllowedLoadDeficiency);
    set(FinnedRadiatorIgnoreDesignHeadLoss, m_bFinnedRadiatorIgnoreDesignHeadLoss);
    set(HeatPumpFAFanSpeed, m_nHeatPumpFAFanSpeed);
    set(HeatPumpFAAllowedLoadDeficiency, m_dHeatPumpFAAllowedLoadDeficiency);
    set(HeatPumpFAAllowedAirflowDeficiency, m_dHeatPumpFAAllowedAirflowDeficiency);
    set(HeatPumpFAIgnoreDesignHeadLoss, m_bHeatPumpFAIgnoreDesignHeadLoss);
    set(PassiveChilledBeamIgnoreDesignHeadLoss, m_bPassiveChilledBeamIgnoreDesignHeadLoss);

    for (int s = 0; s < kPipeServiceCount; ++s) {
        CPipeServiceDefaults& to = program.m_PipeMaterials.Service(static_cast<EPipeService>(s));
        const CProjectPipeService& from = m_PipeServices[static_cast<size_t>(s)];
        to.m_ConnectionType = from.m_FittingConnectionType;
        to.m_DiameterData = from.m_DiameterData;
        to.m_DisallowSizes = from.m_DisallowSizes;
        to.m_CostSizes = from.m_CostSize;
        to.m_CostData = from.m_CostData;
        to.m_FittingsCostData = from.m_FittingsCostData;
    }

    set(UnitHeaterAllowedLoadDeficiency, m_dUnitHeaterAllowedLoadDeficiency);
    set(UnitHeaterAllowedAirflowDeficiency, m_dUnitHeaterAllowedAirflowDeficiency);
    set(UnitHeaterIgnoreDesignHeadLoss, m_bUnitHeaterIgnoreDesignHeadLoss);
    static constexpr int kWiringAllowance[4] = {WiringAnalogWasteAllowance, WiringDigitalWasteAllowance,
                                                WiringNetworkWasteAllowance, WiringPowerWasteAllowance};
    for (size_t i = 0; i < 4; ++i) {
        d.m_Costs[ProjectDefaultTables::kFirstWiringCost + i] = m_WiringControlCostData[i];
        set(kWiringAllowance[i], m_dWiringControlWasteAllowance[i]);
    }

    if (store)
        program.Store(*store);
}
