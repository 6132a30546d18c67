// The connector that carries steam and condensate: supply mains, returns
// before and after traps, liquid returns, blowdown lines and atmospheric
// vents. Pressures in psig, drops in psi, velocities in ft/min, flows in lb/h,
// enthalpies in Btu/lb.
//
// Stored form (class id 0x213), after the CConnector part:
//   version 11: flags, material, location, fitting factor, fitting method,
//               five safety factors, five max unit pressure drops, five max
//               velocities, length, nominal size, inside diameter, fitting
//               counts (count byte, 5), cost lines (count byte, 4), then per
//               project scenario: flags, entering and leaving pressure, per
//               fitting K, Cv, equivalent length, pressure drop
//   version 9-10: four safety factors, no atmospheric standards
//   version 8:  equivalent lengths added
//   version 7:  per-scenario flags and leaving pressure added
//   version 6:  unit pressure drops no longer in psi per 100 ft / 16
//   version 5:  the load flags 0x30 stored
//   version 4:  entering pressure added
//   version 3:  cost lines added
//   version 2:  the fitting count byte added (0-1: four counts)
//   version 1:  before-trap standards added
#pragma once

#include "model/connectors/CConnector.h"
#include "model/connectors/ConnectorFriction.h"

enum : BYTE { PipeSteamFitting_Total = 5, PipeSteamFittingCostData_Total = 4 };

class CPipeSteam : public CConnector {
    DECLARE_DYNAMIC(CPipeSteam)

public:
    static constexpr WORD ClassId = 0x213;
    static constexpr WORD CurrentVersion = 11;
    static constexpr int kStandardsGroups = 5;

    enum : BYTE {
        Flag_SizeFixed = 0x01,
        Flag_DiameterFixed = 0x02,
        Flag_ConnectedSize = 0x04,
        Flag_ZeroFCorrection = 0x08,
        Flag_WarmupLoad = 0x10,
        Flag_RunningLoad = 0x20,
    };

    struct CScenarioData {
        BYTE m_bFlags = 0;  // 0x01 entering, 0x02 leaving pressure entered by the user
        double m_dEnteringPressure = VALUE_NOT_APPLICABLE;
        double m_dLeavingPressure = VALUE_NOT_APPLICABLE;
        double m_dK[PipeSteamFitting_Total] = {};
        double m_dCv[PipeSteamFitting_Total] = {};
        double m_dEquivalentLength[PipeSteamFitting_Total] = {};
        double m_dFittingPressureDrop[PipeSteamFitting_Total] = {};
        double m_dFlow = 0.0;
        DWORD m_nFlowStatus = 0;
        double m_dEnteringLiquidEnthalpy = 0.0;
        DWORD m_nEnteringLiquidEnthalpyStatus = 0;
        double m_dTerminatingLiquidEnthalpy = 0.0;
        DWORD m_nTerminatingLiquidEnthalpyStatus = 0;
        double m_dTerminatingLatentHeat = 0.0;
        DWORD m_nTerminatingLatentHeatStatus = 0;
        double m_dFlashPortion = 1.0;
        DWORD m_nFlashPortionStatus = 0;
        double m_dDesignFlow = 0.0;
        DWORD m_nDesignFlowStatus = 0;
        double m_dVaporDensity = 0.0, m_dLiquidDensity = 0.0, m_dFlashVaporDensity = 0.0;
        DWORD m_nVaporDensityStatus = 0, m_nLiquidDensityStatus = 0, m_nFlashVaporDensityStatus = 0;
        double m_dVaporViscosity = 0.0, m_dLiquidViscosity = 0.0, m_dFlashVaporViscosity = 0.0;
        DWORD m_nVaporViscosityStatus = 0, m_nLiquidViscosityStatus = 0, m_nFlashVaporViscosityStatus = 0;
        DWORD m_nEnteringPressureStatus = 0;
        DWORD m_nLeavingPressureStatus = 0;
        double m_dEnteringTemperature = VALUE_UNSET;  // F
        double m_dLeavingTemperature = VALUE_UNSET;
        double m_dTemperatureChange = 0.0;
        double m_dTerminatingPressure = 0.0;  // psig
        DWORD m_nTerminatingPressureStatus = 0;
        DWORD m_nKStatus[PipeSteamFitting_Total] = {};
        DWORD m_nCvStatus[PipeSteamFitting_Total] = {};
        DWORD m_nEquivalentLengthStatus[PipeSteamFitting_Total] = {};
        DWORD m_nFittingPressureDropStatus[PipeSteamFitting_Total] = {};
        double m_dDensity = 0.0;    // lb/ft3, of the fluid the pipe is sized for
        DWORD m_nDensityStatus = 0;
        double m_dViscosity = 0.0;  // lb/(ft s)
        DWORD m_nViscosityStatus = 0;
        double m_dVelocity = 0.0;   // ft/min
        DWORD m_nVelocityStatus = 0;
        double m_dFrictionFactor = 0.0;
        DWORD m_nFrictionFactorStatus = 0;
        double m_dPipePressureDrop = 0.0;  // psi
        DWORD m_nPipePressureDropStatus = 0;
        double m_dUnitPressureDrop = 0.0;  // psi per 100 ft
        DWORD m_nUnitPressureDropStatus = 0;
        double m_dTotalPressureDrop = 0.0;  // psi
        DWORD m_nTotalPressureDropStatus = 0;
        double m_dWarmupLoad = 0.0;  // lb/h
        DWORD m_nWarmupLoadStatus = 0;
        double m_dRunningLoad = 0.0;  // lb/h
        DWORD m_nRunningLoadStatus = 0;
        double m_dFittingTotalPressureDrop[PipeSteamFitting_Total] = {};
        double m_dFittingsPressureDrop = 0.0;  // psi
    };

    // Project design option: report the actual pipe pressure drop instead of
    // at least the design drop of the length.
    static constexpr DWORD Option_UseActualPressureDrop = 0x10000;
    enum : BYTE {
        FittingMethod_Automatic = 1,
        FittingMethod_K = 3,
        FittingMethod_Cv = 4,
        FittingMethod_PressureDrop = 5,
        FittingMethod_Factor = 6,
        FittingMethod_EquivalentLength = 9,
    };

    explicit CPipeSteam(CProjectServices* project = nullptr);
    CPipeSteam(const CPipeSteam& other);

    static CString GetMaterialText(BYTE material, BOOL shortForm);
    static double GetRoughness(BYTE material);
    static PipeSizeTable GetSizeTable(BYTE material);
    // 0 Supply, 1 Return before trap, 2 Return after trap, 3 Return liquid,
    // 4 Atmospheric.
    static int GetStandardsGroup(BYTE steamType);
    // The part of the condensate that flashes after a trap:
    // (entering - terminating liquid enthalpy) / terminating latent heat, at
    // least 0.01, rounded up to 0.001; 0.01 without a latent heat. Returns the
    // status of the portion.
    static DWORD CalcFlashPortion(double& portion, double enteringLiquid, DWORD sEntering, double terminatingLiquid,
                                  DWORD sTerminating, double latent, DWORD sLatent);

    double GetInsideDiameter(double nominal) const;
    double GetNominalSize(double diameter) const;
    double FindDiameterAtLeast(double diameter) const;
    int GetDesignScenario() const;
    // Applies the flash portion to the after-trap returns (types 6 and 7).
    void UpdateDesignFlows();

    // --- calculation pass ---------------------------------------------------
    void PrepareCalculation() override;
    void Calculate() override;
    void FinishCalculation() override;
    int QueryValue(void* value, DWORD updateCode, int scenario, CProjectDispObj* requester, int connection) override;
    // An answer to one of the pipe's queued requests re-sizes the pipe
    // without running its whole calculation again.
    void OnUpdateCode(DWORD updateCode, int scenario) override;
    // Asks the project at once for the largest pipe connected at the ends.
    void RequestConnectedSizes();
    // Flow, fluid properties, flash portion and design limits of a scenario by
    // the pipe's steam service.
    void UpdateDesignFlow(int scenario);
    // The inside diameter at which the design flow runs at the largest velocity.
    void UpdateRequiredDiameter();
    void SelectSize();
    // Velocity, friction and pressure drop of every scenario, enlarging the
    // pipe while a limit is exceeded.
    void CalculateHydraulics();
    void CalculateFittings(int scenario);
    void UpdateLeavingPressure(int scenario);
    // Warm-up and running condensate loads of a supply main.
    void CalculateCondensateLoads(int scenario);
    // The Darcy friction factor of a scenario's design flow in a nominal size.
    DWORD CalcFrictionFactor(int scenario, double nominal, double& frictionFactor) const;
    // The nominal size that carries a scenario's design flow at a velocity.
    DWORD CalcSizeAtVelocity(int scenario, double velocity, double& nominal) const;
    double GetNextSmallerSize(double nominal) const;
    BOOL IsEnteringPressureSet(int scenario) const { return (m_ScenarioDataArray[scenario].m_bFlags & 0x01) != 0; }
    BOOL IsLeavingPressureSet(int scenario) const { return (m_ScenarioDataArray[scenario].m_bFlags & 0x02) != 0; }
    // Sizing_Sized, Sizing_Undersized (no larger size left) or Sizing_Fixed.
    BYTE GetSizingResult() const { return m_bSizingResult; }

    BYTE GetMediumType() override { return Medium_Steam; }
    CConnector* CreateCopy() const override { return new CPipeSteam(*this); }
    CString GetTypeName() override { return "Pipe, Steam"; }
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    void CopyFrom(const CPipeSteam& other);
    BOOL DiffersFrom(const CPipeSteam& other) const;
    void SyncRecords();
    CMyArray<CScenarioData>& GetSteamData() { return m_ScenarioDataArray; }

    BYTE m_bFlags = Flag_WarmupLoad | Flag_RunningLoad;
    BYTE m_bMaterial = 0;
    CString m_strLocation;
    double m_dFittingFactor = 1.3;
    BYTE m_bFittingMethod = 6;
    DWORD m_nFittingCount[PipeSteamFitting_Total] = {};
    double m_dSafetyFactor[kStandardsGroups] = {1.0, 2.0, 1.0, 1.0, 1.0};
    double m_dMaxUnitPressureDrop[kStandardsGroups] = {2.0, 0.5, 2.0, 1.5, 1.0};  // psi per 100 ft
    double m_dMaxVelocity[kStandardsGroups] = {6000, 100, 4000, 360, 2500};        // ft/min
    double m_dLength = 0.0;
    double m_dNominalSize = 0.0;
    double m_dInsideDiameter = 0.0;
    CCostData m_FittingCost[PipeSteamFittingCostData_Total];
    BYTE m_bSteamType = 0;
    DWORD m_nSteamTypeStatus = 0;
    double m_dConnectedSize = 0.0, m_dConnectedDiameter = 0.0;
    DWORD m_nConnectedSizeStatus = 0, m_nConnectedDiameterStatus = 0;
    double m_dMinimumSize = 0.0;
    DWORD m_nMinimumSizeStatus = 0;
    double m_dBlowdownSize = 0.0;
    DWORD m_nBlowdownSizeStatus = 0;
    double m_dRequiredDiameter = 0.0;
    DWORD m_nRequiredDiameterStatus = 0;
    double m_dDesignMaxUnitPressureDrop = 0.0;
    double m_dDesignMaxVelocity = 0.0;
    DWORD m_nSizeStatus = 0, m_nDiameterStatus = 0;

private:
    BOOL Enlarge();
    void ClearScenario(int scenario);
    BYTE m_bSizingResult = Sizing_Sized;
    CMyArray<CScenarioData> m_ScenarioDataArray;
};
