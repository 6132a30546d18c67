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

    BYTE GetMediumType() override { return Medium_Steam; }
    CConnector* CreateCopy() const override { return new CPipeSteam(*this); }
    CString GetTypeName() override { return "Steam pipe"; }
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

private:
    CMyArray<CScenarioData> m_ScenarioDataArray;
};
