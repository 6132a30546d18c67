// The expansion tank of a closed hydronic loop or of a domestic hot-water
// system. It has one connection and keeps no per-scenario record: every
// calculation sizes it from the extremes over all scenarios of the system it
// serves (volume, fluid, lowest and highest temperature) and the pressures of
// that system, and the sizing results are the request of its catalogue
// selection (the Kavo plug-in for hydronic tanks, a built-in list of four
// models for domestic tanks).
//
// Units are inch-pound: gal, degF, ft of head, psig (psia for the
// atmosphere), in, lb.
//
// Stored form (class id 0x100B), after the CComponent part:
//   version 4: the medium
//   version 3: the tank flags (ASME) and the ASME byte of the stored request
//   version 2: the condition count byte of the stored request
//   version 1: acceptance volume, pressure rating and the stored request
//   version 0: type, location, volumes, pressures and the selected model
#pragma once

#include "model/component/CComponent.h"
#include "model/selection/CAPISelectionModule.h"
#include "model/values/CFluid.h"
#include "plugins/common/SelectionRecords.h"

#include <vector>

// Service of a tank (the connection medium codes).
enum : BYTE {
    TANK_MEDIUM_HYDRONIC = 0,
    TANK_MEDIUM_DOMESTIC = 18,
};

// Bits of CExpansionTank::m_TankFlags.
enum : BYTE {
    TANK_ASME_REQUIRED = 0x01,    // user input
    TANK_ASME_CERTIFIED = 0x02,   // the selected model is certified
};

class CExpansionTank : public CComponent {
    DECLARE_DYNAMIC(CExpansionTank)

public:
    static constexpr WORD ClassId = 0x100B;
    static constexpr WORD CurrentVersion = 4;

    explicit CExpansionTank(CProjectServices* project = nullptr);
    CExpansionTank(CProjectServices* project, BYTE medium, BYTE tankType);
    CExpansionTank(const CExpansionTank& other);
    CExpansionTank& operator=(const CExpansionTank& other);
    ~CExpansionTank() override;

    // TRUE when the component part or a member the user or a selection sets
    // differs; the stored request compares its volumes within 1e-9.
    bool operator!=(const CExpansionTank& other) const;
    bool operator==(const CExpansionTank& other) const { return !(*this != other); }

    void SetMedium(BYTE medium);
    void ResetReliefValvePressure();
    void UpdateConnectPointMedium();
    void SetReliefValvePressure(double psig) { m_ReliefValvePressure = psig; }
    void SetStaticHead(double ft) { m_StaticHead = ft; }
    void SetVolumePortion(double portion) { m_VolumePortion = portion; }

    // --- calculation ---------------------------------------------------------------------
    void CalcPressures();
    // Volume, fluid and the temperature range of the connected system.
    void UpdateSystemData();
    // The temperature range from the per-scenario answers: 40 to 90 degF
    // widened by every answer that is set, the lowest kept at 33 degF or more.
    void ApplyTemperatureExtremes();
    // Acceptance volume, fill pressure and tank volume from the system data.
    void CalcSizing();
    void CalcMaximumWeight();
    void UpdateCostLine();
    double GetAtmosphericPressure() const;

    // --- selection ------------------------------------------------------------------------
    void BuildSelectionData(ExpansionTankSelectionData& out) const;
    BOOL RunSelection(std::vector<ExpansionTankSpecificationData>& list, const ExpansionTankSelectionData& request);
    void SelectDomesticTanks(std::vector<ExpansionTankSpecificationData>& list, const ExpansionTankSelectionData& request);
    BOOL ApplySelection(const ExpansionTankSpecificationData& candidate, const ExpansionTankSelectionData& request,
                        BOOL recordUndo);

    // --- overrides -----------------------------------------------------------------------------
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL IsDeletable() override;
    CString GetTypeName() override { return "Expansion Tank"; }
    CString GetFullTypeName() override;
    void PrepareCalculation() override;
    void Calculate() override;
    void FinishCalculation() override;
    void UpdateCostData() override;
    CString* GetLocationTextAddress() override { return &m_Location; }
    int GetConnectionCount() override { return 1; }
    void NameConnectPoint(int index) override;
    CComponent* Clone() const override { return new CExpansionTank(*this); }
    void CopyFrom(const CComponent& other) override;
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;
    WORD GetShapeId(const CComponent& drawn) override;

    CString GetTypeAbbreviation() override;
    void AddToEquipmentSchedule(CEquipmentSchedule* schedule) override;
    void FillEquipmentSchedulePage(CEquipmentSchedulePage* page) override;
    void AddToDetailedReport(CDetailedReport* report) override;
    void WriteDetailedReport(CDetailedReportSection* section) override;
    void AddToBillOfMaterials(CBillOfMaterials& bill) override;
    void AddToStructuralSchedule(CStructuralSchedule& schedule) override;

    BOOL CanSelect() override { return m_TankType != 0; }
    void CheckSelectionInput() override;
    BOOL NeedsReselection() override;
    BOOL SelectAutomatically(int mode, BOOL showProperties) override;
    CString GetSelectionStatusMessage() override;
    int WriteRevitData(void* writer, void* record) override;

    // --- stored -------------------------------------------------------------------------------
    BYTE m_TankFlags = 0;
    BYTE m_Medium = TANK_MEDIUM_HYDRONIC;
    BYTE m_TankType = 2;
    CString m_Location;
    double m_VolumePortion = 1.0;        // fraction of the system volume served
    double m_OtherVolume = 0.0;          // gal added by the user
    double m_StaticHead = 20.0;          // ft
    double m_ReliefValvePressure = 30.0; // psig
    double m_PressureBelowRelief = 0.1;  // fraction of the relief setting
    double m_Height = 0.0;               // selected model, in
    double m_Diameter = 0.0;             // in
    double m_ShippingWeight = 0.0;       // lb
    double m_TankVolume = 0.0;           // gal
    double m_FittingSize = 1.0;          // in, NPT
    double m_AcceptanceVolume = 0.0;     // gal
    double m_PressureRating = 125.0;     // psig
    ExpansionTankSelectionData m_SelectionData {};

    // --- computed by every calculation ------------------------------------------------------------
    BYTE m_ReliefValveFound = 0;
    DWORD m_ReliefValveFoundStatus = 0;
    DWORD m_ReliefPressureStatus = 0;
    DWORD m_PressureBelowReliefStatus = 0;
    CFluid m_Fluid;
    double m_ComponentsVolume = 0.0;     // gal
    double m_PipingVolume = 0.0;         // gal
    double m_MinTemperature = 40.0;      // degF
    double m_MaxTemperature = 90.0;      // degF
    double m_MaxWorkingPressure = 27.0;  // psig
    DWORD m_MaxWorkingPressureStatus = 0;
    double m_SystemVolume = 0.0;         // gal
    double m_MinAcceptanceVolume = 0.0;  // gal
    double m_MinFillPressure = 0.0;      // psig
    double m_MinTankVolume = 0.0;        // gal
    double m_MaxWeight = 0.0;            // lb
    BYTE m_AllPipesCopper = 0;
    // Per-scenario extremes the system answered (-999: not set).
    std::vector<double> m_ScenarioMinTemperatures;
    std::vector<double> m_ScenarioMaxTemperatures;

private:
    void InitDefaults();
    void CopyTank(const CExpansionTank& other);
    void ReadStored(CArchive& ar, COrvaneFile* file, WORD version);
};

// Long ("Vertical Bladder, Full Expansion") or short ("Vert Bladder, Full")
// text of a tank type; "" for an unknown code.
CString GetExpansionTankTypeString(BYTE type, BOOL shortForm);
// 0xFF-terminated lists for the pages: the media, and the types of a medium
// (null for a medium without tanks).
const BYTE* GetExpansionTankMediumList();
const BYTE* GetExpansionTankTypeList(BYTE medium);

// The pressure allowance (psi) added to the static head for the cold fill
// pressure: hot systems need more margin against flashing at the top.
double GetExpansionTankPressureAllowance(double maxTemperature, double staticHead);
// The acceptance factor of a tank between the fill pressure p1 and the
// maximum working pressure p2 (both psia): a compression tank (type 3 or 4)
// compresses its air cushion from the atmosphere, every other type
// pre-charges it to the fill pressure. 0 when the pressures leave no room.
double GetExpansionTankAcceptanceFactor(BYTE tankType, double atmosphere, double p1, double p2);

// Two requests ask the same: equal bytes, volumes within 0.01 gal,
// temperature and relief pressure exactly.
BOOL IsSameExpansionTankSelectionData(const ExpansionTankSelectionData& a, const ExpansionTankSelectionData& b);
inline BOOL IsSameSelectionData(const ExpansionTankSelectionData& a, const ExpansionTankSelectionData& b)
{
    return IsSameExpansionTankSelectionData(a, b);
}
// The plug-in files of a manufacturer code: code 1 (Kavo) has
// "Kavo/Expansion Tank 3.so"; any other code none.
std::vector<CString> GetExpansionTankPluginPaths(WORD manufacturerCode);
// The candidate the tank's rule picks: the first uncertified candidate at
// once; otherwise the smallest by tank volume, acceptance volume, diameter
// and height. -1 for an empty list.
int ChooseExpansionTankCandidate(const std::vector<ExpansionTankSpecificationData>& list);

class CAPISelectionExpansionTank
    : public CAPISelectionModule<CExpansionTank, ExpansionTankSelectionData, ExpansionTankSpecificationData>
{
public:
    using CAPISelectionModule::CAPISelectionModule;
    BYTE GetInterfaceVersion() const override { return 3; }
    const char* GetTypeKey() const override { return "ExpansionTank"; }
};
