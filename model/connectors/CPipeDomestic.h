// The connector that carries domestic (potable) water between plumbing
// components: its material, size, fittings, limits, the water service and
// hardness learnt from the system, and per scenario the flow, fluid state,
// pressures and pressure drops.
//
// Stored form (class id 0x218, version 1; version 0 has the same layout),
// after the CConnector part: flags, material, connection type, location,
// fitting factor, fitting method, max unit pressure drop, max velocity,
// elevation change, entered length, nominal size, inside diameter, fitting
// counts (count byte, 5), fitting cost lines (count byte, 4), then per project
// scenario: flags, entering and leaving pressure, per fitting K, Cv,
// equivalent length, head loss, pressure drop, and the temperature.
#pragma once

#include "model/connectors/CConnector.h"
#include "model/connectors/ConnectorFriction.h"

enum : BYTE { PipeDomesticFitting_Total = 5, PipeDomesticFittingCostData_Total = 4 };

class CPipeDomestic : public CConnector {
    DECLARE_DYNAMIC(CPipeDomestic)

public:
    static constexpr WORD ClassId = 0x218;
    static constexpr WORD CurrentVersion = 1;

    struct CScenarioData {
        BYTE m_bFlags = 0;  // 0x1 temperature, 0x2 entering, 0x4 leaving pressure entered by the user
        double m_dEnteringPressure = VALUE_NOT_APPLICABLE;  // psi
        double m_dLeavingPressure = VALUE_NOT_APPLICABLE;   // psi
        double m_dK[PipeDomesticFitting_Total] = {};
        double m_dCv[PipeDomesticFitting_Total] = {};
        double m_dEquivalentLength[PipeDomesticFitting_Total] = {};
        double m_dFittingHeadLoss[PipeDomesticFitting_Total] = {};
        double m_dFittingPressureDrop[PipeDomesticFitting_Total] = {};
        double m_dTemperature = VALUE_UNSET;
        double m_dPathFlow = 0.0;
        DWORD m_nPathFlowStatus = 0;
        double m_dFlow = 0.0;  // gpm
        DWORD m_nFlowStatus = 0;
        double m_dFixtureUnits = 0.0;
    };

    explicit CPipeDomestic(CProjectServices* project = nullptr);
    CPipeDomestic(const CPipeDomestic& other);

    BYTE GetMediumType() override { return Medium_Domestic; }
    CConnector* CreateCopy() const override { return new CPipeDomestic(*this); }
    CString GetTypeName() override { return "Pipe, Domestic"; }
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;

    void CopyFrom(const CPipeDomestic& other);
    BOOL DiffersFrom(const CPipeDomestic& other) const;
    void SyncRecords();
    CMyArray<CScenarioData>& GetPipeData() { return m_ScenarioDataArray; }

    BYTE m_bFlags = 0;
    BYTE m_bMaterial = 0;
    BYTE m_bConnectionType = 0;
    CString m_strLocation;
    double m_dFittingFactor = 1.5;
    BYTE m_bFittingMethod = 6;
    DWORD m_nFittingCount[PipeDomesticFitting_Total] = {};
    double m_dMaxUnitPressureDrop = 5.0;  // psi per 100 ft
    double m_dMaxVelocity = 8.0;          // ft/s
    double m_dElevationChange = 0.0;      // ft
    double m_dEnteredLength = 0.0;
    double m_dNominalSize = 0.0;
    double m_dInsideDiameter = 0.0;
    CCostData m_FittingCost[PipeDomesticFittingCostData_Total];
    BYTE m_bService = 0;
    DWORD m_nServiceStatus = 0;
    BYTE m_bWaterHardness = 1;

private:
    CMyArray<CScenarioData> m_ScenarioDataArray;
};
