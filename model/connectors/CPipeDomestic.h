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
#include "model/project/CCalculationHooks.h"

enum : BYTE { PipeDomesticFitting_Total = 5, PipeDomesticFittingCostData_Total = 4 };

class CPipeDomestic : public CConnector, public IPipeJointCount {
    DECLARE_DYNAMIC(CPipeDomestic)

public:
    static constexpr WORD ClassId = 0x218;
    static constexpr WORD CurrentVersion = 1;
    static constexpr BYTE kMaterialCount = 30;

    enum : BYTE {
        Flag_SizeFixed = 0x01,
        Flag_DiameterFixed = 0x02,
        Flag_ConnectedSize = 0x04,  // "Use maximum diameter from connected pipes"
        Flag_ConnectionTypeChosen = 0x10,
    };
    enum : BYTE {
        Record_TemperatureEntered = 0x01,
        Record_EnteringPressureEntered = 0x02,
        Record_LeavingPressureEntered = 0x04,
    };

    struct CScenarioData {
        BYTE m_bFlags = 0;  // Record_... bits
        double m_dEnteringPressure = VALUE_NOT_APPLICABLE;  // psi
        double m_dLeavingPressure = VALUE_NOT_APPLICABLE;   // psi
        double m_dK[PipeDomesticFitting_Total] = {};
        double m_dCv[PipeDomesticFitting_Total] = {};
        double m_dEquivalentLength[PipeDomesticFitting_Total] = {};  // ft
        double m_dFittingHeadLoss[PipeDomesticFitting_Total] = {};   // ft
        double m_dFittingPressureDrop[PipeDomesticFitting_Total] = {};  // psi
        double m_dTemperature = VALUE_UNSET;  // F
        double m_dPathFlow = 0.0;  // gpm
        DWORD m_nPathFlowStatus = 0;
        double m_dFlow = 0.0;  // gpm, the design flow every sizing step uses
        DWORD m_nFlowStatus = 0;
        double m_dMinTemperature = VALUE_UNSET;  // F
        DWORD m_nMinTemperatureStatus = 0;
        double m_dSpecificGravity = 0.0;
        DWORD m_nSpecificGravityStatus = 0;
        double m_dDensity = 0.0;  // lb/ft3
        DWORD m_nDensityStatus = 0;
        double m_dViscosity = 0.0;  // lb/(ft s)
        DWORD m_nViscosityStatus = 0;
        DWORD m_nEnteringPressureStatus = 0;
        double m_dDownstreamPressure = VALUE_NOT_APPLICABLE;  // psi
        DWORD m_nDownstreamPressureStatus = 0;
        DWORD m_nKStatus[PipeDomesticFitting_Total] = {};
        DWORD m_nCvStatus[PipeDomesticFitting_Total] = {};
        DWORD m_nEquivalentLengthStatus[PipeDomesticFitting_Total] = {};
        DWORD m_nFittingHeadLossStatus[PipeDomesticFitting_Total] = {};
        DWORD m_nFittingPressureDropStatus[PipeDomesticFitting_Total] = {};
        double m_dFixtureUnits = 0.0;
        double m_dVelocity = 0.0;  // ft/s
        DWORD m_nVelocityStatus = 0;
        double m_dFrictionFactor = 0.0;  // Darcy
        DWORD m_nFrictionFactorStatus = 0;
        double m_dPipePressureDrop = 0.0;  // psi
        DWORD m_nPipePressureDropStatus = 0;
        double m_dUnitPressureDrop = 0.0;  // psi per 100 ft
        DWORD m_nUnitPressureDropStatus = 0;
        double m_dTotalPressureDrop = 0.0;  // psi: pipe, fittings and elevation
        DWORD m_nTotalPressureDropStatus = 0;
        DWORD m_nLeavingPressureStatus = 0;
        double m_dRequiredPressure = VALUE_NOT_APPLICABLE;  // psi where the water enters
        DWORD m_nRequiredPressureStatus = 0;
        double m_dFittingTotalPressureDrop[PipeDomesticFitting_Total] = {};  // psi
        double m_dFittingsPressureDrop = 0.0;  // psi
    };

    explicit CPipeDomestic(CProjectServices* project = nullptr);
    // A new pipe of the given material, with the material's maker.
    CPipeDomestic(CProjectServices* project, BYTE material);
    CPipeDomestic(const CPipeDomestic& other);
    // A pipe drawn from a connect point of start; a template pipe (the one the
    // user drew last) gives its maker, notes, look, material, limits and size,
    // never its length or fittings.
    CPipeDomestic(CProjectServices* project, CProjectDispObj* start, int connection, const CPipeDomestic* templ);

    // --- tables (CPipeDomesticTables.cpp) --------------------------------------------
    static CString GetMaterialText(BYTE material, BOOL shortForm);
    // Material codes in list order, ended by 0xFF.
    static const BYTE* GetMaterialOrder();
    static double GetRoughness(BYTE material);
    // Ended by 0xFF; null for unknown materials.
    static const BYTE* GetAllowedConnectionTypes(BYTE material);
    static PipeSizeTable GetSizeTable(BYTE material);
    static CString GetConnectionTypeText(BYTE type, BOOL shortForm);
    static CString GetFittingText(BYTE fitting);
    static const BYTE* GetFittingOrder();
    // Fitting pressure-drop methods offered, in list order, ended by 0xFF.
    static const BYTE* GetFittingMethodOrder();
    // In a table of rows of `columns` values (nominal size, then one per
    // fitting kind) ended by a row whose size is not positive: the value of
    // `column` in the row of exactly the nominal size; 0 when none.
    static double GetEquivalentLengthFromTable(double nominal, const double* table, int columns, int column);
    // The fitting maker's equivalent-length table of a connection type and
    // material (rows of six values), or null.
    static const double* GetEquivalentLengthTable(BYTE connectionType, BYTE material);
    // Maker and model of the fittings of a cost group (0 elbows 90, 1 elbows
    // 45, 2 tees, 3 couplings) for the pipe's connection type and size.
    CString GetFittingManufacturer(int group) const;
    CString GetFittingModel(int group) const;
    // Sets the manufacturer the material brings (or clears it), then
    // corrects the connection type.
    void ApplyMaterialManufacturer();
    BOOL CorrectConnectionType();
    // Equivalent length (returns 9) or friction-factor K (returns 3) of a
    // fitting kind in a scenario, for the automatic and factor methods.
    BYTE GetAutomaticFittingData(int scenario, int fitting);

    // --- size lookups on the material's table ----------------------------------------
    double GetInsideDiameter(double nominal) const;
    double GetNominalSize(double diameter) const;
    double GetNextSmallerSize(double nominal) const;
    double FindDiameterAtLeast(double diameter) const;
    // Stores a changed size; on the floor plan the couplings are recounted.
    void SetNominalSize(double size);
    void FixNominalSize(double size);

    // --- connector operations ------------------------------------------------------------
    BYTE GetMediumType() override { return Medium_Domestic; }
    CConnector* CreateCopy() const override { return new CPipeDomestic(*this); }
    CProjectDispObj* CopyProperties(const CEquipment* other) override;
    CString GetTypeName() override { return "Pipe, Domestic"; }
    CString* GetLocationTextAddress() override { return &m_strLocation; }
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    void GetSegmentLengths(CArray<double>& lengths) override;

    // --- calculation (CPipeDomesticCalculate.cpp) -------------------------------------------
    void PrepareCalculation() override;
    void Calculate() override;
    void FinishCalculation() override;
    int QueryValue(void* value, DWORD updateCode, int scenario, CProjectDispObj* requester, int connection) override;
    int GetDesignScenario() const;
    // The Darcy friction factor of a scenario's flow in the inside diameter
    // of a nominal size; the status comes back.
    DWORD CalcFrictionFactor(int scenario, double nominal, double& f) const;
    void UpdateRequiredDiameter();
    void SelectSize();
    void CalculateHydraulics();
    void CalculateFittings(int scenario);
    void CalculatePressures(int scenario);
    void CalculateVolume();
    BYTE GetSizingResult() const { return m_bSizingResult; }
    CString GetSizingStatusText() const { return ::GetSizingStatusText(m_bSizingResult); }
    BOOL HasScenarioFlow(int scenario) const;
    BOOL IsTemperatureEntered(int scenario) const;

    // The couplings the project counts along the floor-plan runs.
    int GetJointCount() const override { return static_cast<int>(m_nAutoFittingCount[PipeDomesticFitting_Total - 1]); }
    void SetJointCount(int joints) override;

    void CopyFrom(const CPipeDomestic& other);
    BOOL DiffersFrom(const CPipeDomestic& other) const;
    void SyncRecords();
    void ResetScenario(int scenario);
    CMyArray<CScenarioData>& GetPipeData() { return m_ScenarioDataArray; }

    // --- stored members ------------------------------------------------------------------
    BYTE m_bFlags = 0;
    BYTE m_bMaterial = 0;
    BYTE m_bConnectionType = 0;
    CString m_strLocation;
    double m_dFittingFactor = 1.5;
    BYTE m_bFittingMethod = 6;
    DWORD m_nFittingCount[PipeDomesticFitting_Total] = {};
    double m_dMaxUnitPressureDrop = 5.0;  // psi per 100 ft
    double m_dMaxVelocity = 8.0;          // ft/s
    double m_dElevationChange = 0.0;      // ft, rise from entry to exit
    double m_dEnteredLength = 0.0;        // ft
    double m_dNominalSize = 0.0;          // in
    double m_dInsideDiameter = 0.0;       // in
    CCostData m_FittingCost[PipeDomesticFittingCostData_Total];

    // --- learnt from the system and calculated ------------------------------------------------
    BYTE m_bService = 0;  // 0 other, 1 cold, 2 hot, 3 recirculation
    DWORD m_nServiceStatus = 0;
    BYTE m_bWaterHardness = 1;
    double m_dConnectedEquipmentSize = 0.0;  // in, 0 no limit
    DWORD m_nConnectedEquipmentSizeStatus = 0;
    double m_dConnectedSize = 0.0, m_dConnectedDiameter = 0.0;
    DWORD m_nConnectedSizeStatus = 0, m_nConnectedDiameterStatus = 0;
    DWORD m_nAutoFittingCount[PipeDomesticFitting_Total] = {};
    DWORD m_nTotalFittingCount[PipeDomesticFitting_Total] = {};
    double m_dMeasuredLength = 0.0;  // ft
    double m_dLength = 0.0;          // ft
    double m_dRequiredDiameter = 0.0;  // in
    DWORD m_nRequiredDiameterStatus = 0;
    double m_dVolume = 0.0;  // gal
    DWORD m_nVolumeStatus = 0;
    DWORD m_nSizeStatus = 0, m_nDiameterStatus = 0;

private:
    void SetDefaults();
    BOOL IsSizeFixedByUser() const { return (m_bFlags & (Flag_SizeFixed | Flag_DiameterFixed | Flag_ConnectedSize)) != 0; }
    // One size up; FALSE (and the pipe marked undersized) when none is left.
    BOOL Enlarge();

    CMyArray<CScenarioData> m_ScenarioDataArray;
    BYTE m_bSizingResult = Sizing_Sized;
};
