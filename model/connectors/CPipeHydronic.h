// The connector that carries the water or glycol of heating and cooling
// loops. It adds its material, size, fittings, design limits and one record
// per design scenario with the flows, fluid state and hydraulic results.
//
// Stored form (class id 0x211), after the CConnector part:
//   version 10: flags, material, connection type, location, system label,
//               fitting factor, fitting method, max unit head loss, max
//               velocity, entered length, nominal size, inside diameter, end
//               caps and seals with their cost lines, fitting counts (count
//               byte, 5), fitting cost lines (count byte, 4), then per project
//               scenario: flags, per fitting K, Cv, equivalent length, head
//               loss, temperature, sizing portion
//   version 9:  end caps and seals added
//   version 8:  sizing portion added
//   version 7:  system label added
//   version 6:  connection type and per-fitting equivalent lengths added
//   version 5:  fitting cost lines added
//   version 4:  the fitting count byte added (2-3: four counts without it)
//   version 3:  per-scenario flags added (1-2: flag 0x08 of the pipe)
//   version 2:  fitting method and the per-scenario records added
//   version 1:  flags to inside diameter only
//   version 0:  flags, entered length, a dropped double, fitting factor,
//               nominal size
#pragma once

#include "model/connectors/CConnector.h"
#include "model/connectors/ConnectorFriction.h"
#include "model/project/CCalculationHooks.h"
#include "model/values/CFluid.h"
#include "platform/CStringArray.h"

enum : BYTE {
    PipeHydronicFitting_Elbow90 = 0,
    PipeHydronicFitting_Elbow45 = 1,
    PipeHydronicFitting_TeeLine = 2,
    PipeHydronicFitting_TeeBranch = 3,
    PipeHydronicFitting_Coupling = 4,
    PipeHydronicFitting_Total = 5,
};
enum : BYTE { PipeHydronicFittingCostData_Total = 4 };

// Fitting pressure-loss methods shared by pipes and ducts.
enum : BYTE {
    FittingMethod_Automatic = 1,
    FittingMethod_HeadLoss = 2,
    FittingMethod_K = 3,
    FittingMethod_Cv = 4,
    FittingMethod_Factor = 6,
    FittingMethod_EquivalentLength = 9,
};

class CPipeHydronic : public CConnector, public IPipeJointCount {
    DECLARE_DYNAMIC(CPipeHydronic)

public:
    static constexpr WORD ClassId = 0x211;
    static constexpr WORD CurrentVersion = 10;
    static constexpr int kMaterialCount = 28;
    // Project design option: report the actual pipe head loss.
    static constexpr DWORD Option_UseActualHeadLoss = 0x1000;

    enum : BYTE {
        Flag_SizeFixed = 0x01,
        Flag_DiameterFixed = 0x02,
        Flag_ConnectedSize = 0x04,
        Flag_LegacyUserTemperature = 0x08,
        Flag_ConnectionTypeChosen = 0x10,
        Flag_NoAnnotations = 0x20,
    };

    struct CScenarioData {
        BYTE m_bFlags = 0;  // 0x01: temperature entered by the user
        double m_dK[PipeHydronicFitting_Total] = {};
        double m_dCv[PipeHydronicFitting_Total] = {};
        double m_dEquivalentLength[PipeHydronicFitting_Total] = {};
        double m_dFittingHeadLoss[PipeHydronicFitting_Total] = {};
        double m_dTemperature = -999.0;
        double m_dSizingPortion = 1.0;
        double m_dSystemFlow = 0.0;
        DWORD m_nSystemFlowStatus = 0;
        double m_dPipeFlow = 0.0;
        DWORD m_nPipeFlowStatus = 0;
        double m_dSizingFlow = 0.0;
        DWORD m_nSizingFlowStatus = 0;
        double m_dMinTemperature = -999.0;
        DWORD m_nMinTemperatureStatus = 0;
        double m_dDensity = 0.0;  // lb/ft3
        DWORD m_nDensityStatus = 0;
        double m_dViscosity = 0.0;  // lb/(ft s)
        DWORD m_nViscosityStatus = 0;
        CStringArray m_SystemLabels;
        DWORD m_nKStatus[PipeHydronicFitting_Total] = {};
        DWORD m_nCvStatus[PipeHydronicFitting_Total] = {};
        DWORD m_nEquivalentLengthStatus[PipeHydronicFitting_Total] = {};
        DWORD m_nFittingHeadLossStatus[PipeHydronicFitting_Total] = {};
        double m_dFlowPortion = 0.0;
        double m_dVelocity = 0.0;  // ft/s
        DWORD m_nVelocityStatus = 0;
        double m_dFrictionFactor = 0.0;
        DWORD m_nFrictionFactorStatus = 0;
        double m_dPipeHeadLoss = 0.0;  // ft
        DWORD m_nPipeHeadLossStatus = 0;
        double m_dUnitHeadLoss = 0.0;  // ft per 100 ft
        DWORD m_nUnitHeadLossStatus = 0;
        double m_dTotalHeadLoss = 0.0;
        DWORD m_nTotalHeadLossStatus = 0;
        double m_dFittingTotalHeadLoss[PipeHydronicFitting_Total] = {};
        double m_dFittingsHeadLoss = 0.0;
    };

    explicit CPipeHydronic(CProjectServices* project = nullptr);
    CPipeHydronic(const CPipeHydronic& other);

    // --- tables ----------------------------------------------------------------
    static CString GetMaterialText(BYTE material, BOOL shortForm);
    static double GetRoughness(BYTE material);
    // Ended by 0xFF; null for unknown materials.
    static const BYTE* GetAllowedConnectionTypes(BYTE material);
    static PipeSizeTable GetPipeSizeTable(BYTE material);
    static CString GetFittingText(BYTE fitting);
    // Equivalent lengths of fittings (ft) in a table of rows of `columns`
    // values (nominal size, then one per fitting kind) ended by a row whose
    // size is not positive: the value of `column` in the row of the nominal
    // size, 0 when there is none.
    static double GetEquivalentLengthFromTable(double nominal, const double* table, int columns, int column);
    // The fitting maker's table of a connection type and material, or null.
    static const double* GetEquivalentLengthTable(BYTE connectionType, BYTE material);
    // Automatic data of one fitting kind in a scenario: the equivalent length
    // from the connection's table (returns FittingMethod_EquivalentLength),
    // else a K factor from the friction factor (returns FittingMethod_K).
    BYTE GetAutomaticFittingData(int scenario, int fitting);

    // --- size lookups on the material's table -----------------------------------
    double GetInsideDiameter(double nominal) const;
    double GetNominalSize(double diameter) const;
    double FindDiameterAtLeast(double diameter) const;
    BOOL CorrectConnectionType();
    // Stores the size; a floor-plan run that changes size has its couplings
    // counted again.
    void SetNominalSize(double size);
    // The user's size: fixed, the inside diameter follows it.
    void FixNominalSize(double size);
    // The Darcy friction factor of a scenario's sizing flow in the inside
    // diameter of a nominal size; the status comes back.
    DWORD CalcFrictionFactor(int scenario, double nominal, double& f) const;

    // --- connector operations ------------------------------------------------------
    BYTE GetMediumType() override { return Medium_Hydronic; }
    CConnector* CreateCopy() const override { return new CPipeHydronic(*this); }
    CString GetTypeName() override { return "Pipe, Hydronic"; }
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    void PrepareCalculation() override;
    void Calculate() override;
    void FinishCalculation() override;
    // An answer to a queued request repeats only the steps it feeds.
    void OnUpdateCode(DWORD updateCode, int scenario) override;
    int QueryValue(void* value, DWORD updateCode, int scenario, CProjectDispObj* requester, int connection) override;

    void CopyFrom(const CPipeHydronic& other);
    BOOL DiffersFrom(const CPipeHydronic& other) const;
    void SyncRecords();
    CMyArray<CScenarioData>& GetPipeData() { return m_ScenarioDataArray; }
    int GetDesignScenario() const;
    // The sizing limit on unit head loss: the alternate (higher) one for
    // designs that accept more pumping head, else the usual one.
    void SetAlternateSize(BOOL alternate) { m_dMaxUnitHeadLoss = alternate ? 4.0 : 3.3; }

    // --- calculation steps ----------------------------------------------------------
    void UpdateSizingFlows();
    void UpdateRequiredDiameter();
    void SelectSize();
    void CalculateHydraulics();
    void CalculateFittings(int scenario);
    void CalculateVolume();
    BYTE GetSizingResult() const { return m_bSizingResult; }
    // The couplings the project counts along the floor-plan runs.
    int GetJointCount() const override { return static_cast<int>(m_nAutoFittingCount[PipeHydronicFitting_Coupling]); }
    void SetJointCount(int joints) override;
    CString GetSizingStatusText() const { return ::GetSizingStatusText(m_bSizingResult); }

    // --- stored members --------------------------------------------------------------
    BYTE m_bFlags = 0;
    BYTE m_bMaterial = 0;
    BYTE m_bConnectionType = 0;
    CString m_strLocation;
    CString m_strSystemLabel;
    double m_dFittingFactor = 1.5;
    BYTE m_bFittingMethod = FittingMethod_Factor;
    DWORD m_nFittingCount[PipeHydronicFitting_Total] = {};
    double m_dMaxUnitHeadLoss = 3.3;  // ft per 100 ft
    double m_dMaxVelocity = 8.0;      // ft/s
    double m_dEnteredLength = 0.0;    // ft
    double m_dNominalSize = 0.0;      // in
    double m_dInsideDiameter = 0.0;   // in
    BYTE m_bEndCapCount = 0;
    CCostData m_EndCapCost;
    BYTE m_bSealCount = 0;
    CCostData m_SealCost;
    CCostData m_FittingCost[PipeHydronicFittingCostData_Total];

    // --- calculated members ---------------------------------------------------------
    CFluid m_Fluid;  // of the loop the pipe lies in
    DWORD m_nFluidStatus = 0;
    double m_dConnectedSize = 0.0, m_dConnectedDiameter = 0.0;
    DWORD m_nConnectedSizeStatus = 0, m_nConnectedDiameterStatus = 0;
    DWORD m_nAutoFittingCount[PipeHydronicFitting_Total] = {};
    DWORD m_nTotalFittingCount[PipeHydronicFitting_Total] = {};
    double m_dMeasuredLength = 0.0;
    double m_dLength = 0.0;
    double m_dRequiredDiameter = 0.0;
    DWORD m_nRequiredDiameterStatus = 0;
    double m_dVolume = 0.0;  // gal
    DWORD m_nVolumeStatus = 0;
    DWORD m_nSizeStatus = 0, m_nDiameterStatus = 0;

private:
    // The flow state is neither dual nor none.
    BOOL CarriesFlow(int scenario) const;
    BOOL IsSizeFixedByUser() const { return (m_bFlags & (Flag_SizeFixed | Flag_DiameterFixed | Flag_ConnectedSize)) != 0; }

    CMyArray<CScenarioData> m_ScenarioDataArray;
    BYTE m_bSizingResult = Sizing_Sized;
};
