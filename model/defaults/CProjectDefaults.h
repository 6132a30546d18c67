// The program-wide project defaults: weather location and design air states,
// printer page, annotation fonts, motor supplies, callout labels, the cost
// lines of ducts and control wiring, the design air of six kinds of terminal
// equipment, the fixture-unit tables, hidden annotation kinds and the
// coordination switches.
//
// Every new project copies them; the settings store keeps them between runs
// (one entry per default, see ProjectDefaultTables and StoredForms); a
// project's settings become the defaults on the user's request.
//
// Reading tells an entry that is missing from one that holds an empty text: an
// empty weather province, station or printer name is a value the user chose,
// so a set stored once reads back complete and the first-time defaults
// question is not asked again at every start.
#pragma once

#include "model/defaults/FixtureUnitTables.h"
#include "model/defaults/ProjectOptionDefaults.h"
#include "model/defaults/ProjectDefaultTables.h"
#include "model/defaults/StoredForms.h"
#include "model/document/COrvaneFont.h"
#include "model/values/CPsychrometricData.h"
#include "model/values/CVoltPhase.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/GeometryD.h"
#include "reports/CCostData.h"

#include <array>

class ISettingsStore;
class CProjectDefaultsExchange;

class CProjectDefaults {
public:
    // Section and entry of the mark that tells that this version stored its
    // defaults once.
    static constexpr const char* kInternalSection = "_Internal";
    static constexpr const char* kUsedEntry = "Used";

    // The factory values, the arrays empty.
    CProjectDefaults();
    void SetFactoryValues();

    // Fill of a new fill cycle: coordination switches emptied, fixture-unit
    // tables given their factory rows. The hidden annotation kinds are kept.
    void FillTables();
    // End of a fill cycle (the last project closed): the fixture-unit tables
    // are emptied; the next fill puts the factory rows back.
    void EmptyTables();

    // Reads (bWrite false) or writes (true) every stored default. Reading:
    // each present and well-formed entry replaces its default, any other leaves
    // it and makes the set incomplete. Returns whether the set was complete
    // (true after writing).
    bool ReadWrite(ISettingsStore& store, bool bWrite);
    // Reads the one default stored under (section, entry) from another entry
    // (null names: the same one), as the defaults of earlier versions kept it
    // under older names. A missing or malformed value leaves the default and
    // clears *pbAllRead. False when no default has that section and entry.
    bool ReadOneFrom(ISettingsStore& store, const char* section, const char* entry, const char* fromSection,
                     const char* fromEntry, bool* pbAllRead);

    // --- the defaults ---------------------------------------------------
    CString& Text(int nIndex) { return m_Texts.at(static_cast<size_t>(nIndex)); }
    const CString& Text(int nIndex) const { return m_Texts.at(static_cast<size_t>(nIndex)); }
    CString& WeatherCountry() { return Text(ProjectDefaultTables::kWeatherCountry); }
    CString& WeatherProvinceState() { return Text(ProjectDefaultTables::kWeatherProvinceState); }
    CString& WeatherStation() { return Text(ProjectDefaultTables::kWeatherStation); }
    CString& PrinterName() { return Text(ProjectDefaultTables::kPrinterName); }
    // i from 0 to 69: the hydronic callout array; -8 to -1 reach the single labels.
    CString& HydronicCallout(int i)
    {
        return Text(ProjectDefaultTables::kFirstHydronicCallout + ProjectDefaultTables::kHydronicCalloutSingles + i);
    }
    CString& HydronicGlycolPrefix() { return Text(ProjectDefaultTables::kHydronicGlycolPrefix); }
    CString& RefrigerantCallout(int i) { return Text(ProjectDefaultTables::kFirstRefrigerantCallout + Check4(i)); }
    CString& VRFCallout(int i) { return Text(ProjectDefaultTables::kFirstVRFCallout + Check4(i)); }

    CSizeD m_PageSize;     // inches
    CRectD m_PageMargins;  // inches on each side

    std::array<CPsychrometricData, ProjectDefaultTables::kAirStateCount> m_AirStates;
    std::array<CVoltPhase, ProjectDefaultTables::kVoltPhaseCount> m_VoltPhases;
    std::array<CCostData, ProjectDefaultTables::kCostCount> m_Costs;
    // 0 to 7 are stored (binary values); 8 to 16, the floor-plan fonts, live
    // for the run only.
    std::array<COrvaneFont, ProjectDefaultTables::kFontCount> m_AnnotationFonts;

    CPsychrometricData& WeatherWinter() { return m_AirStates[ProjectDefaultTables::kWeatherWinter]; }
    CPsychrometricData& WeatherSummer() { return m_AirStates[ProjectDefaultTables::kWeatherSummer]; }
    CPsychrometricData& WeatherEconomizer() { return m_AirStates[ProjectDefaultTables::kWeatherEconomizer]; }
    CVoltPhase& MotorLarge() { return m_VoltPhases[ProjectDefaultTables::kMotorLarge]; }
    CVoltPhase& MotorSmall() { return m_VoltPhases[ProjectDefaultTables::kMotorSmall]; }
    // i from 0 (energy recovery) to 8 (unit heater).
    CVoltPhase& EquipmentMotor(int i)
    {
        return m_VoltPhases.at(static_cast<size_t>(ProjectDefaultTables::kFirstEquipmentMotor + i));
    }
    CCostData& DuctCost() { return m_Costs[ProjectDefaultTables::kDuctCost]; }
    // i from 0 to 3: analog, digital, network, power.
    CCostData& WiringCost(int i) { return m_Costs.at(static_cast<size_t>(ProjectDefaultTables::kFirstWiringCost + i)); }

    // The numeric defaults (flags 0 or 1, codes, counts, colours, reals) by
    // ProjectOptionDefaults::Index.
    double& Option(int nIndex) { return m_Options.at(static_cast<size_t>(nIndex)); }
    double Option(int nIndex) const { return m_Options.at(static_cast<size_t>(nIndex)); }
    bool OptionFlag(int nIndex) const { return Option(nIndex) != 0.0; }

    StoredForm::HiddenAnnotationList m_AnnotationTypeHidden;
    CMyArray<BYTE, BYTE> m_CoordinationEnable;
    CDomesticPipeFixtureUnitsToFlowArray m_PipeFixtureUnits;
    std::array<CDomesticWaterHeaterFixtureUnitsToFlowArray, CDomesticWaterHeaterFixtureUnitsToFlowArray::kSystemTypes>
        m_WaterHeaterFixtureUnits;

private:
    // One pass over every default in table order (the exchange of the .cpp).
    void Exchange(CProjectDefaultsExchange& x);

    static int Check4(int i) { return i >= 0 && i < 4 ? i : throw std::out_of_range("callout index"); }

    std::array<CString, ProjectDefaultTables::kTextCount> m_Texts;
    std::array<double, ProjectOptionDefaults::Count> m_Options{};
};
