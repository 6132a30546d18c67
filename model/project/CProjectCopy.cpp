// Copying and comparing the settings of projects: the settings sheet edits a
// copy, the undo item of a settings change keeps one.
#include "model/project/CProject.h"

#include "model/globals/COrvaneGlobals.h"

namespace {

template <class T>
void CopyOwned(CMyPtrArray<T>& to, const CMyPtrArray<T>& from)
{
    to.DeleteAll();
    for (const T* item : from)
        to.Add(item ? new T(*item) : nullptr);
}

template <class T, class Differ>
bool OwnedDiffer(const CMyPtrArray<T>& a, const CMyPtrArray<T>& b, Differ differ)
{
    if (a.GetSize() != b.GetSize())
        return true;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        const T* x = a[i];
        const T* y = b[i];
        if (!x || !y ? x != y : differ(*x, *y))
            return true;
    }
    return false;
}

template <class A>
bool ValuesDiffer(const A& a, const A& b)
{
    if (a.GetSize() != b.GetSize())
        return true;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        if (!(a[i] == b[i]))
            return true;
    return false;
}

bool CostsDiffer(const std::vector<std::vector<CCostData>>& a, const std::vector<std::vector<CCostData>>& b)
{
    if (a.size() != b.size())
        return true;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size())
            return true;
        for (size_t k = 0; k < a[i].size(); ++k)
            if (a[i][k] != b[i][k])
                return true;
    }
    return false;
}

// The settings a project keeps for the undo of a settings change.
class CProjectSettingsState : public CUndoProjectState {
public:
    explicit CProjectSettingsState(const CProject& project) : m_Copy(project) {}
    CProject m_Copy;
};

}  // namespace

CProject::CProject(const CProject& source) : CObject(), m_pHost(source.m_pHost)
{
    ++s_nInstances;
    ProgramDefaults().OnProjectCreated(false);
    InitDefaults();
    m_dSchematicScaling = 1.0;
    m_dFloorPlanScaling = 1.0;
    CopySettings(source);
    m_nSerial = 0;  // a copy is never backed up
}

CProject& CProject::operator=(const CProject& source)
{
    if (this != &source)
        CopySettings(source);
    return *this;
}

void CProject::CopySettings(const CProject& source)
{
    m_ScenarioArray.DeleteAll();
    for (const CScenario* s : source.m_ScenarioArray)
        m_ScenarioArray.Add(new CScenario(*s));
    m_dwFlags = source.m_dwFlags;
    m_dwFlags2 = source.m_dwFlags2;
    ApplyUnitSystemFlags();

    m_strName = source.m_strName;
    m_strLocation = source.m_strLocation;
    m_nLoadMethod = source.m_nLoadMethod;
    m_bShowSchematicGrid = source.m_bShowSchematicGrid;
    m_bShowFloorPlanGrid = source.m_bShowFloorPlanGrid;
    m_bSnapToFloorPlanGrid = source.m_bSnapToFloorPlanGrid;
    m_bInsertWithTopView = source.m_bInsertWithTopView;
    m_PDFBackground.Assign(source.m_PDFBackground);

    m_bUseASHRAEWeatherData = source.m_bUseASHRAEWeatherData;
    m_strWeatherCountry = source.m_strWeatherCountry;
    m_strWeatherState = source.m_strWeatherState;
    m_strWeatherStation = source.m_strWeatherStation;
    m_dLatitude = source.m_dLatitude;
    m_bLatitudeNorth = source.m_bLatitudeNorth;
    m_dLongitude = source.m_dLongitude;
    m_bLongitudeEast = source.m_bLongitudeEast;
    m_dAltitude = source.m_dAltitude;
    m_WinterOutdoor = source.m_WinterOutdoor;
    m_dWinterMeanGroundTemperature = source.m_dWinterMeanGroundTemperature;
    m_SummerOutdoor = source.m_SummerOutdoor;
    m_dSummerMeanDailyRange = source.m_dSummerMeanDailyRange;
    m_EconomizerOutdoor = source.m_EconomizerOutdoor;
    m_dEconomizerMeanDailyRange = source.m_dEconomizerMeanDailyRange;

    m_ScenarioDataArray.RemoveAll();
    for (const CProjectScenarioData& record : source.m_ScenarioDataArray)
        m_ScenarioDataArray.Add(record);

    m_HeatingIndoor = source.m_HeatingIndoor;
    m_CoolingIndoor = source.m_CoolingIndoor;
    m_Fonts = source.m_Fonts;
    m_strPrinterName = source.m_strPrinterName;
    m_PageSize = source.m_PageSize;
    m_nPageOrientation = source.m_nPageOrientation;
    m_nPaperSize = source.m_nPaperSize;
    m_PageMargins = source.m_PageMargins;
    m_dSchematicGridSpacing = source.m_dSchematicGridSpacing;
    m_nSchematicGridDivisions = source.m_nSchematicGridDivisions;
    m_dFloorPlanSnapIncrement = source.m_dFloorPlanSnapIncrement;

    m_nColorMode = source.m_nColorMode;
    m_LargeMotorSupply = source.m_LargeMotorSupply;
    m_SmallMotorSupply = source.m_SmallMotorSupply;
    m_dLargeMotorMinimumSize = source.m_dLargeMotorMinimumSize;
    m_EquipmentSupply = source.m_EquipmentSupply;
    m_dHeatingValuePropane = source.m_dHeatingValuePropane;
    m_dHeatingValueNaturalGas = source.m_dHeatingValueNaturalGas;
    m_dwAnnotationVisibility = source.m_dwAnnotationVisibility;
    m_bShowAnnotationColors = source.m_bShowAnnotationColors;
    m_crAnnotationHeating = source.m_crAnnotationHeating;
    m_crAnnotationCooling = source.m_crAnnotationCooling;
    m_crAnnotationHeatingCooling = source.m_crAnnotationHeatingCooling;
    m_AnnotationTypeHiddenArray = source.m_AnnotationTypeHiddenArray;
    m_dwCoordinationMask = source.m_dwCoordinationMask;
    m_dwCoordination = source.m_dwCoordination;
    m_dwCoordinationAvailable = source.m_dwCoordinationAvailable;
    m_bCoordinationDXFSeparateSheets = source.m_bCoordinationDXFSeparateSheets;
    m_CoordinationExportArray.RemoveAll();
    for (BYTE code : source.m_CoordinationExportArray)
        m_CoordinationExportArray.Add(code);

    CopyOwned(m_CostDataArray, source.m_CostDataArray);
    CopyOwned<CControlPoint>(m_ControlPointArray, source.m_ControlPointArray);

    m_DomesticPipeFixtureUnitsToFlowArray.RemoveAll();
    for (const auto& row : source.m_DomesticPipeFixtureUnitsToFlowArray)
        m_DomesticPipeFixtureUnitsToFlowArray.Add(row);
    for (size_t t = 0; t < m_DomesticWaterHeaterFixtureUnitsToFlowArray.size(); ++t) {
        m_DomesticWaterHeaterFixtureUnitsToFlowArray[t].RemoveAll();
        for (const auto& row : source.m_DomesticWaterHeaterFixtureUnitsToFlowArray[t])
            m_DomesticWaterHeaterFixtureUnitsToFlowArray[t].Add(row);
    }
    CopyOwned<CNote>(m_NoteArray, source.m_NoteArray);

    SetLocationByName(m_bUseASHRAEWeatherData, m_strWeatherCountry, m_strWeatherState, m_strWeatherStation);

    m_dSteamWarmUpTime = source.m_dSteamWarmUpTime;
    m_dConnectorArrowMinimumSegment = source.m_dConnectorArrowMinimumSegment;
    m_dConnectorArrowSpacing = source.m_dConnectorArrowSpacing;
    m_bShowWiringIndicators = source.m_bShowWiringIndicators;
    m_dWiringIndicatorMinimumSegment = source.m_dWiringIndicatorMinimumSegment;
    m_dWiringIndicatorSpacing = source.m_dWiringIndicatorSpacing;
    m_dGuideVerticalStart = source.m_dGuideVerticalStart;
    m_dGuideHorizontalStart = source.m_dGuideHorizontalStart;
    m_dGuideHorizontalSpacing = source.m_dGuideHorizontalSpacing;
    m_nLevelsAbove = source.m_nLevelsAbove;
    m_nLevelsBelow = source.m_nLevelsBelow;
    m_nNorthOrientation = source.m_nNorthOrientation;
    m_bHeatingLoadCalculation = source.m_bHeatingLoadCalculation;
    m_bCoolingLoadCalculation = source.m_bCoolingLoadCalculation;
    m_nHunterCurveSystemType = source.m_nHunterCurveSystemType;
    m_nDrainageSlope = source.m_nDrainageSlope;
    m_bControlsWiringAsReference = source.m_bControlsWiringAsReference;
    m_bIDInControlsReference = source.m_bIDInControlsReference;
    m_bControlPointTypeDeviceRelative = source.m_bControlPointTypeDeviceRelative;
    m_bRevitConsolidateRelated = source.m_bRevitConsolidateRelated;
    m_bHydronicCalloutsAutomatic = source.m_bHydronicCalloutsAutomatic;
    m_dHydronicCalloutMinimumSegment = source.m_dHydronicCalloutMinimumSegment;
    m_dHydronicCalloutSpacing = source.m_dHydronicCalloutSpacing;
    m_strGlycolPrefix = source.m_strGlycolPrefix;
    m_strHydronicCallout = source.m_strHydronicCallout;
    m_bRefrigerantCalloutsAutomatic = source.m_bRefrigerantCalloutsAutomatic;
    m_dRefrigerantCalloutMinimumSegment = source.m_dRefrigerantCalloutMinimumSegment;
    m_dRefrigerantCalloutSpacing = source.m_dRefrigerantCalloutSpacing;
    m_strRefrigerantCallout = source.m_strRefrigerantCallout;
    m_bVRFCalloutsAutomatic = source.m_bVRFCalloutsAutomatic;
    m_dVRFCalloutMinimumSegment = source.m_dVRFCalloutMinimumSegment;
    m_dVRFCalloutSpacing = source.m_dVRFCalloutSpacing;
    m_strVRFCallout = source.m_strVRFCallout;

    m_PrefixDataArray.RemoveAll();
    for (const SPrefixData& entry : source.m_PrefixDataArray)
        m_PrefixDataArray.Add(entry);

    m_EquipmentAir = source.m_EquipmentAir;
    m_bActiveChilledBeamIgnoreDesignHeadLoss = source.m_bActiveChilledBeamIgnoreDesignHeadLoss;
    m_DuctCostData = source.m_DuctCostData;
    m_dDuctWasteAllowance = source.m_dDuctWasteAllowance;
    m_nFanCoilFanSpeed = source.m_nFanCoilFanSpeed;
    m_dFanCoilAllowedLoadDeficiency = source.m_dFanCoilAllowedLoadDeficiency;
    m_dFanCoilAllowedAirflowDeficiency = source.m_dFanCoilAllowedAirflowDeficiency;
    m_bFanCoilIgnoreDesignHeadLoss = source.m_bFanCoilIgnoreDesignHeadLoss;
    m_dFinnedRadiatorAllowedLoadDeficiency = source.m_dFinnedRadiatorAllowedLoadDeficiency;
    m_bFinnedRadiatorIgnoreDesignHeadLoss = source.m_bFinnedRadiatorIgnoreDesignHeadLoss;
    m_nHeatPumpFAFanSpeed = source.m_nHeatPumpFAFanSpeed;
    m_dHeatPumpFAAllowedLoadDeficiency = source.m_dHeatPumpFAAllowedLoadDeficiency;
    m_dHeatPumpFAAllowedAirflowDeficiency = source.m_dHeatPumpFAAllowedAirflowDeficiency;
    m_bHeatPumpFAIgnoreDesignHeadLoss = source.m_bHeatPumpFAIgnoreDesignHeadLoss;
    m_bPassiveChilledBeamIgnoreDesignHeadLoss = source.m_bPassiveChilledBeamIgnoreDesignHeadLoss;

    m_PipeServices = source.m_PipeServices;

    m_dUnitHeaterAllowedLoadDeficiency = source.m_dUnitHeaterAllowedLoadDeficiency;
    m_dUnitHeaterAllowedAirflowDeficiency = source.m_dUnitHeaterAllowedAirflowDeficiency;
    m_bUnitHeaterIgnoreDesignHeadLoss = source.m_bUnitHeaterIgnoreDesignHeadLoss;
    m_WiringControlCostData = source.m_WiringControlCostData;
    m_dWiringControlWasteAllowance = source.m_dWiringControlWasteAllowance;

    m_dAtmosphericPressure = source.m_dAtmosphericPressure;
    m_dAirDensity = source.m_dAirDensity;
    m_dAirDensitySeaLevel = source.m_dAirDensitySeaLevel;
    m_dWaterDensity = source.m_dWaterDensity;

    m_pDocument = source.m_pDocument;
    m_OrientedPageSize = source.m_OrientedPageSize;
    m_PrinterMargins = source.m_PrinterMargins;
    m_nPagesAcross = source.m_nPagesAcross;
    m_nPagesDown = source.m_nPagesDown;
    m_DrawingExtent = source.m_DrawingExtent;
    m_bBorrowedObjects = source.m_bBorrowedObjects;
    m_nCurrentScenario = source.m_nCurrentScenario;
    m_bShowScenarioValues = source.m_bShowScenarioValues;
    m_bWiringToolActive = source.m_bWiringToolActive;

    // Scalings are taken over as values; rescaling the objects of this
    // project to them is the scaling commands' work.
    m_dSchematicScaling = source.m_dSchematicScaling;
    m_dFloorPlanScaling = source.m_dFloorPlanScaling;
}

bool CProject::SettingsDiffer(const CProject& o) const
{
    if (m_PDFBackground.IsDifferent(o.m_PDFBackground))
        return true;
    if (m_ScenarioArray.GetSize() != o.m_ScenarioArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_ScenarioArray.GetSize(); ++i)
        if (*m_ScenarioArray[i] != *o.m_ScenarioArray[i])
            return true;
    // Reals exactly: a NaN on either side counts as a difference.
    auto dne = [](double a, double b) { return !(a == b); };
    if (m_dwFlags != o.m_dwFlags || m_dwFlags2 != o.m_dwFlags2 || m_bShowSchematicGrid != o.m_bShowSchematicGrid
        || m_bShowFloorPlanGrid != o.m_bShowFloorPlanGrid || m_bSnapToFloorPlanGrid != o.m_bSnapToFloorPlanGrid
        || m_bInsertWithTopView != o.m_bInsertWithTopView)
        return true;
    if (m_strName != o.m_strName || m_strLocation != o.m_strLocation || m_nLoadMethod != o.m_nLoadMethod
        || m_bUseASHRAEWeatherData != o.m_bUseASHRAEWeatherData || m_strWeatherCountry != o.m_strWeatherCountry
        || m_strWeatherState != o.m_strWeatherState || m_strWeatherStation != o.m_strWeatherStation
        || dne(m_dLatitude, o.m_dLatitude) || m_bLatitudeNorth != o.m_bLatitudeNorth
        || dne(m_dLongitude, o.m_dLongitude) || m_bLongitudeEast != o.m_bLongitudeEast
        || dne(m_dAltitude, o.m_dAltitude) || m_WinterOutdoor != o.m_WinterOutdoor
        || dne(m_dWinterMeanGroundTemperature, o.m_dWinterMeanGroundTemperature) || m_SummerOutdoor != o.m_SummerOutdoor
        || dne(m_dSummerMeanDailyRange, o.m_dSummerMeanDailyRange) || m_EconomizerOutdoor != o.m_EconomizerOutdoor
        || dne(m_dEconomizerMeanDailyRange, o.m_dEconomizerMeanDailyRange) || m_HeatingIndoor != o.m_HeatingIndoor
        || m_CoolingIndoor != o.m_CoolingIndoor)
        return true;
    for (size_t i = 0; i < m_Fonts.size(); ++i)
        if (m_Fonts[i] != o.m_Fonts[i])
            return true;
    if (m_strPrinterName != o.m_strPrinterName || dne(m_PageSize.cx, o.m_PageSize.cx)
        || dne(m_PageSize.cy, o.m_PageSize.cy) || m_nPageOrientation != o.m_nPageOrientation
        || m_nPaperSize != o.m_nPaperSize || dne(m_PageMargins.left, o.m_PageMargins.left)
        || dne(m_PageMargins.top, o.m_PageMargins.top) || dne(m_PageMargins.right, o.m_PageMargins.right)
        || dne(m_PageMargins.bottom, o.m_PageMargins.bottom) || dne(m_dSchematicScaling, o.m_dSchematicScaling)
        || dne(m_dSchematicGridSpacing, o.m_dSchematicGridSpacing)
        || m_nSchematicGridDivisions != o.m_nSchematicGridDivisions
        || dne(m_dFloorPlanScaling, o.m_dFloorPlanScaling) || dne(m_dFloorPlanSnapIncrement, o.m_dFloorPlanSnapIncrement)
        || m_nColorMode != o.m_nColorMode || m_LargeMotorSupply != o.m_LargeMotorSupply
        || m_SmallMotorSupply != o.m_SmallMotorSupply || dne(m_dLargeMotorMinimumSize, o.m_dLargeMotorMinimumSize)
        || m_EquipmentSupply != o.m_EquipmentSupply || dne(m_dHeatingValuePropane, o.m_dHeatingValuePropane)
        || dne(m_dHeatingValueNaturalGas, o.m_dHeatingValueNaturalGas))
        return true;
    if (m_dwAnnotationVisibility != o.m_dwAnnotationVisibility || m_bShowAnnotationColors != o.m_bShowAnnotationColors
        || m_crAnnotationHeating != o.m_crAnnotationHeating || m_crAnnotationCooling != o.m_crAnnotationCooling
        || m_crAnnotationHeatingCooling != o.m_crAnnotationHeatingCooling
        || m_dwCoordinationMask != o.m_dwCoordinationMask || m_dwCoordination != o.m_dwCoordination
        || m_dwCoordinationAvailable != o.m_dwCoordinationAvailable
        || m_bCoordinationDXFSeparateSheets != o.m_bCoordinationDXFSeparateSheets)
        return true;
    if (dne(m_dSteamWarmUpTime, o.m_dSteamWarmUpTime)
        || dne(m_dConnectorArrowMinimumSegment, o.m_dConnectorArrowMinimumSegment)
        || dne(m_dConnectorArrowSpacing, o.m_dConnectorArrowSpacing) || m_bShowWiringIndicators != o.m_bShowWiringIndicators
        || dne(m_dWiringIndicatorMinimumSegment, o.m_dWiringIndicatorMinimumSegment)
        || dne(m_dWiringIndicatorSpacing, o.m_dWiringIndicatorSpacing)
        || dne(m_dGuideVerticalStart, o.m_dGuideVerticalStart) || dne(m_dGuideHorizontalStart, o.m_dGuideHorizontalStart)
        || dne(m_dGuideHorizontalSpacing, o.m_dGuideHorizontalSpacing) || m_nLevelsAbove != o.m_nLevelsAbove
        || m_nLevelsBelow != o.m_nLevelsBelow || m_nNorthOrientation != o.m_nNorthOrientation
        || m_bHeatingLoadCalculation != o.m_bHeatingLoadCalculation
        || m_bCoolingLoadCalculation != o.m_bCoolingLoadCalculation
        || m_nHunterCurveSystemType != o.m_nHunterCurveSystemType || m_nDrainageSlope != o.m_nDrainageSlope
        || m_bControlsWiringAsReference != o.m_bControlsWiringAsReference
        || m_bIDInControlsReference != o.m_bIDInControlsReference
        || m_bControlPointTypeDeviceRelative != o.m_bControlPointTypeDeviceRelative
        || m_bRevitConsolidateRelated != o.m_bRevitConsolidateRelated
        || m_bHydronicCalloutsAutomatic != o.m_bHydronicCalloutsAutomatic
        || dne(m_dHydronicCalloutMinimumSegment, o.m_dHydronicCalloutMinimumSegment)
        || dne(m_dHydronicCalloutSpacing, o.m_dHydronicCalloutSpacing) || m_strGlycolPrefix != o.m_strGlycolPrefix
        || m_strHydronicCallout != o.m_strHydronicCallout
        || m_bRefrigerantCalloutsAutomatic != o.m_bRefrigerantCalloutsAutomatic
        || dne(m_dRefrigerantCalloutMinimumSegment, o.m_dRefrigerantCalloutMinimumSegment)
        || dne(m_dRefrigerantCalloutSpacing, o.m_dRefrigerantCalloutSpacing)
        || m_strRefrigerantCallout != o.m_strRefrigerantCallout || m_bVRFCalloutsAutomatic != o.m_bVRFCalloutsAutomatic
        || dne(m_dVRFCalloutMinimumSegment, o.m_dVRFCalloutMinimumSegment)
        || dne(m_dVRFCalloutSpacing, o.m_dVRFCalloutSpacing) || m_strVRFCallout != o.m_strVRFCallout)
        return true;
    if (m_EquipmentAir != o.m_EquipmentAir
        || m_bActiveChilledBeamIgnoreDesignHeadLoss != o.m_bActiveChilledBeamIgnoreDesignHeadLoss
        || m_DuctCostData != o.m_DuctCostData || dne(m_dDuctWasteAllowance, o.m_dDuctWasteAllowance)
        || m_nFanCoilFanSpeed != o.m_nFanCoilFanSpeed
        || dne(m_dFanCoilAllowedLoadDeficiency, o.m_dFanCoilAllowedLoadDeficiency)
        || dne(m_dFanCoilAllowedAirflowDeficiency, o.m_dFanCoilAllowedAirflowDeficiency)
        || m_bFanCoilIgnoreDesignHeadLoss != o.m_bFanCoilIgnoreDesignHeadLoss
        || dne(m_dFinnedRadiatorAllowedLoadDeficiency, o.m_dFinnedRadiatorAllowedLoadDeficiency)
        || m_bFinnedRadiatorIgnoreDesignHeadLoss != o.m_bFinnedRadiatorIgnoreDesignHeadLoss
        || m_nHeatPumpFAFanSpeed != o.m_nHeatPumpFAFanSpeed
        || dne(m_dHeatPumpFAAllowedLoadDeficiency, o.m_dHeatPumpFAAllowedLoadDeficiency)
        || dne(m_dHeatPumpFAAllowedAirflowDeficiency, o.m_dHeatPumpFAAllowedAirflowDeficiency)
        || m_bHeatPumpFAIgnoreDesignHeadLoss != o.m_bHeatPumpFAIgnoreDesignHeadLoss
        || m_bPassiveChilledBeamIgnoreDesignHeadLoss != o.m_bPassiveChilledBeamIgnoreDesignHeadLoss)
        return true;
    for (size_t s = 0; s < m_PipeServices.size(); ++s) {
        const CProjectPipeService& a = m_PipeServices[s];
        const CProjectPipeService& b = o.m_PipeServices[s];
        if (!(a == b) || CostsDiffer(a.m_CostData, b.m_CostData) || CostsDiffer(a.m_FittingsCostData, b.m_FittingsCostData))
            return true;
    }
    if (dne(m_dUnitHeaterAllowedLoadDeficiency, o.m_dUnitHeaterAllowedLoadDeficiency)
        || dne(m_dUnitHeaterAllowedAirflowDeficiency, o.m_dUnitHeaterAllowedAirflowDeficiency)
        || m_bUnitHeaterIgnoreDesignHeadLoss != o.m_bUnitHeaterIgnoreDesignHeadLoss)
        return true;
    for (size_t i = 0; i < m_WiringControlCostData.size(); ++i)
        if (m_WiringControlCostData[i] != o.m_WiringControlCostData[i]
            || dne(m_dWiringControlWasteAllowance[i], o.m_dWiringControlWasteAllowance[i]))
            return true;
    if (m_ScenarioDataArray.GetSize() != o.m_ScenarioDataArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        const CProjectScenarioData& a = m_ScenarioDataArray[i];
        const CProjectScenarioData& b = o.m_ScenarioDataArray[i];
        if (a.m_Outdoor != b.m_Outdoor || dne(a.m_dMeanGroundTemperature, b.m_dMeanGroundTemperature)
            || dne(a.m_dMeanDailyRange, b.m_dMeanDailyRange))
            return true;
    }
    if (ValuesDiffer(m_PrefixDataArray, o.m_PrefixDataArray) || m_AnnotationTypeHiddenArray != o.m_AnnotationTypeHiddenArray
        || ValuesDiffer(m_CoordinationExportArray, o.m_CoordinationExportArray))
        return true;
    if (OwnedDiffer(m_CostDataArray, o.m_CostDataArray, [](const CCostData& x, const CCostData& y) { return x != y; })
        || OwnedDiffer<CControlPoint>(m_ControlPointArray, o.m_ControlPointArray,
                                      [](const CControlPoint& x, const CControlPoint& y) { return x.IsDifferent(y); }))
        return true;
    if (ValuesDiffer(m_DomesticPipeFixtureUnitsToFlowArray, o.m_DomesticPipeFixtureUnitsToFlowArray))
        return true;
    for (size_t t = 0; t < m_DomesticWaterHeaterFixtureUnitsToFlowArray.size(); ++t)
        if (ValuesDiffer(m_DomesticWaterHeaterFixtureUnitsToFlowArray[t], o.m_DomesticWaterHeaterFixtureUnitsToFlowArray[t]))
            return true;
    return OwnedDiffer<CNote>(m_NoteArray, o.m_NoteArray, [](const CNote& x, const CNote& y) { return x != y; });
}

CUndoProjectState* CProject::SaveProjectSettings() { return new CProjectSettingsState(*this); }

void CProject::RestoreProjectSettings(const CUndoProjectState& state)
{
    if (const auto* saved = dynamic_cast<const CProjectSettingsState*>(&state))
        CopySettings(saved->m_Copy);
}
