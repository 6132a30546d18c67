// Working values of the tool dialogs ("Air Properties", "Mixed Air", "Fluid
// Properties", "Insert Condensate Neutralizer", "Insert Glycol Feed System"),
// the program-wide plain water and the footnote texts of equipment schedules.
//
// A dialog binds its controls to these values directly, so what the user
// enters lasts until the program exits; the next run starts again from the
// values below. Nothing here is saved.
#pragma once

#include "model/defaults/SCatalogueLookups.h"
#include "model/values/CFluid.h"
#include "model/values/CPsychrometricData.h"
#include "platform/CString.h"
#include "platform/Types.h"

class CToolDialogDefaults {
public:
    static constexpr WORD kNoManufacturer = 0xFFFF;

    explicit CToolDialogDefaults(const SCatalogueLookups* pLookups = nullptr);
    void Reset(const SCatalogueLookups* pLookups = nullptr);

    // The footnote of an installation status (0 existing to remain, 2 future,
    // 3 existing to be demolished); empty for new equipment (1) and any other
    // status.
    static CString GetInstallationStatusNote(int nStatus);

    // "Air Properties": the two ends of the listed range (dry bulb F, relative
    // humidity given), which second property the user enters (1 relative
    // humidity, 0 wet bulb) and the dry-bulb step (F).
    CPsychrometricData m_AirPropertiesMinimum;
    CPsychrometricData m_AirPropertiesMaximum;
    BYTE m_bAirPropertiesRelativeHumidity = 1;
    double m_dAirPropertiesIncrement = 10.0;

    // "Mixed Air": the two entering airstreams and their airflows (cfm).
    CPsychrometricData m_MixedAirStreamA;
    CPsychrometricData m_MixedAirStreamB;
    BYTE m_bMixedAirRelativeHumidity = 1;
    double m_dMixedAirAirflowA = 5000.0;
    double m_dMixedAirAirflowB = 5000.0;

    // "Fluid Properties": the fluid and the listed temperature range (F).
    CFluid m_FluidPropertiesFluid;
    double m_dFluidPropertiesMinimum = 100.0;
    double m_dFluidPropertiesMaximum = 200.0;
    double m_dFluidPropertiesIncrement = 10.0;

    // "Fan Laws" and "Pump Laws": the quantity whose state-2 value is given
    // (0 flow, 1 static pressure or head, 2 brake horsepower, 3 motor speed)
    // and each quantity's state-1 and state-2 values.
    int m_nFanLawsGiven = 0;
    double m_dFanLaws[4][2] = {};
    int m_nPumpLawsGiven = 0;
    double m_dPumpLaws[4][2] = {};

    // "Boiler Flue Sizing": the 1st, 2nd and 3rd flue diameters (in).
    double m_dBoilerFlueDiameter[3] = {0.0, 0.0, 0.0};

    // "Rounding Precision": the first and second rounding precision (in).
    double m_dRoundingPrecision[2] = {0.005, 0.1};

    // Plain water, for calculations that need water whatever fluid a system
    // carries. Never changed.
    const CFluid& GetWater() const { return m_Water; }

    // The insert dialogs' last choices; the manufacturers are derived at start
    // from the types (the first manufacturer that offers the type).
    BYTE m_nCondensateNeutralizerType = 3;
    WORD m_nCondensateNeutralizerManufacturer = kNoManufacturer;
    BYTE m_nGlycolFeedSystemType = 2;
    WORD m_nGlycolFeedSystemManufacturer = kNoManufacturer;
    double m_dGlycolFeedSystemStaticHeight = 20.0;  // "Static height above tank:", ft

    // The object list dialogs: the "Include:" filter codes (513 all
    // equipment), whether "Manage Shortcuts" lists pipes and ducts, and where
    // each of "Find Equipment", "Find Unconnected Components", "Manage
    // Coordination" and "Manage Shortcuts" was last closed ((-1, -1): not yet
    // placed, so it opens at the main window's right edge).
    int m_nFindEquipmentFilter = 513;
    int m_nManageCoordinationFilter = 513;
    BYTE m_bManageShortcutsIncludeConnectors = 0;
    // Inserting connector annotations: the shortest line segment that gets
    // one (drawing inches; used only with several connectors) and whether the
    // chosen fields go into a single annotation.
    double m_dAnnotationMinimumSegment = 0.5;
    BYTE m_bAnnotationCombine = 1;
    CPoint m_ptObjectListPosition[4] = {CPoint(-1, -1), CPoint(-1, -1), CPoint(-1, -1), CPoint(-1, -1)};

private:
    CFluid m_Water;
};

// Schedule footnotes.
inline const CString g_strExistingToRemainEquipment("EXISTING TO REMAIN EQUIPMENT");
inline const CString g_strExistingToBeDemolishedEquipment("EXISTING TO BE DEMOLISHED EQUIPMENT");
inline const CString g_strFutureEquipment("FUTURE EQUIPMENT");
inline const CString g_strASMECertified("ASME CERTIFIED");
