// The connector that carries air between components. This holds the duct's
// shape and size, its design limits and the per-scenario airflows and
// results, sizes the section to its largest velocity and unit static
// pressure, computes its friction loss (Darcy-Weisbach with the Colebrook
// friction factor over the hydraulic diameter) and its sheet-metal cost
// quantity.
//
// Stored form (class id 0x212), after the CConnector part:
//   version 8: flags, 12 standard shapes, 12 standard materials, location,
//              fitting factor, fitting method, 12 standard unit static
//              pressures, 12 standard velocities, length, diameter, width,
//              height, rounding precision, main airflow portion, waste
//              allowance, category count (6) with round kind, rectangular
//              kind and quantity each, then per project scenario and category
//              C factor, equivalent length, fitting static pressure
//   version 7: the same (8 changed nothing the reader must know)
//   version 6: equivalent lengths added; 5-6: no transfer-air standards row
//   version 5: supply rows 5 and 6 added (1-4: nine standards rows)
//   version 4: waste allowance added
//   version 3: fitting method, main airflow portion, fittings and the
//              per-scenario fitting inputs added
//   version 2: standard shapes and materials added
//   version 1: flags, two dropped bytes, location, fitting factor, standards,
//              length and sizes
//   version 0: length, a dropped double, fitting factor
#pragma once

#include "model/connectors/CConnector.h"
#include "model/connectors/ConnectorFriction.h"
#include "model/values/CPsychrometricData.h"

class CDuct : public CConnector {
    DECLARE_DYNAMIC(CDuct)

public:
    static constexpr WORD ClassId = 0x212;
    static constexpr WORD CurrentVersion = 8;
    static constexpr int kStandardRows = 12;
    static constexpr int kFittingCategories = 6;

    enum : BYTE { Shape_Rectangular = 0, Shape_Round = 1 };
    enum : BYTE { Flag_HeightFixed = 0x1, Flag_WidthFixed = 0x2, Flag_DiameterFixed = 0x4, Flag_Plenum = 0x8 };
    // Size sets: the duct itself and the three fitting sets of the junctions.
    enum : BYTE { SizeSet_Duct = 0, SizeSet_Branch = 1, SizeSet_HalfBranch = 2, SizeSet_Main = 3 };
    // The largest side a calculated duct grows to, in: beyond it the duct is
    // reported undersized instead of growing without end.
    static constexpr double kMaxCalculatedSide = 480.0;

    struct CScenarioData {
        double m_dCFactor[kFittingCategories] = {};
        double m_dEquivalentLength[kFittingCategories] = {};
        double m_dFittingStaticPressure[kFittingCategories] = {};
        double m_dAirflow = 0.0;
        DWORD m_nAirflowStatus = 0;
        double m_dMainAirflow = 0.0;
        DWORD m_nMainAirflowStatus = 0;
        double m_dBranchAirflow = 0.0;
        DWORD m_nBranchAirflowStatus = 0;
        double m_dHalfBranchAirflow = 0.0;
        DWORD m_nHalfBranchAirflowStatus = 0;
        double m_dVelocity = 0.0;
        double m_dVelocityPressure = 0.0;
        DWORD m_nVelocityPressureStatus = 0;
        double m_dDuctStaticPressure = 0.0;
        DWORD m_nDuctStaticPressureStatus = 0;
        double m_dUnitStaticPressure = 0.0;
        DWORD m_nUnitStaticPressureStatus = 0;
        CPsychrometricData m_AirState;
        DWORD m_nAirStateStatus = 0;
        DWORD m_nCFactorStatus[kFittingCategories] = {};
        DWORD m_nEquivalentLengthStatus[kFittingCategories] = {};
        DWORD m_nFittingStaticPressureStatus[kFittingCategories] = {};
        double m_dFittingTotalStaticPressure[kFittingCategories] = {};  // quantity x one fitting, in. wg
        double m_dFittingsStaticPressure = 0.0;                          // all fittings, in. wg
        double m_dTotalStaticPressure = 0.0;                             // duct plus fittings, in. wg
        DWORD m_nTotalStaticPressureStatus = 0;
    };

    // Fitting groups, one kind and quantity each.
    enum : BYTE {
        DuctFittingCategory_Elbow1 = 0,
        DuctFittingCategory_Elbow2,
        DuctFittingCategory_JunctionBranch1,
        DuctFittingCategory_JunctionBranch2,
        DuctFittingCategory_JunctionMain1,
        DuctFittingCategory_JunctionMain2,
        DuctFittingCategory_Total
    };
    // How the fittings' static pressure is found.
    enum : BYTE {
        FittingMethod_Automatic = 1,
        FittingMethod_FittingFactor = 6,
        FittingMethod_CFactor = 7,
        FittingMethod_StaticPressure = 8,
        FittingMethod_EquivalentLength = 9,
    };
    // Rows of the standards table, by air type and supply position.
    enum : int { StandardRow_None = -1 };
    // Project flag: report the friction loss itself instead of at least the
    // design loss of the length.
    static constexpr DWORD kProjectFlagActualStaticPressure = 0x4000;

    explicit CDuct(CProjectServices* project = nullptr);
    CDuct(const CDuct& other);

    BYTE GetMediumType() override { return Medium_Air; }
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    // TRUE when anything stored differs.
    BOOL DiffersFrom(const CDuct& other) const;
    CConnector* CreateCopy() const override { return new CDuct(*this); }
    CString GetTypeName() override { return "Duct"; }
    CString GetFullTypeName() override;

    // --- calculation pass -------------------------------------------------
    // Asks the project for the air type and, per scenario, the airflow and
    // the air state at the duct.
    void PrepareCalculation() override;
    // Takes the design limits from the standards row, sizes the fitting
    // sections and the duct, then works out every scenario.
    void Calculate() override;
    void FinishCalculation() override;
    // Fittings, duct and total static pressure of one scenario.
    void CalcScenario(int scenario);
    int QueryValue(void* value, DWORD updateCode, int scenario, CProjectDispObj* requester, int connection) override;

    // The standards row of an air type and supply position, or
    // StandardRow_None for air types the table has no row for.
    static int GetStandardRow(BYTE airType, BYTE supplyPosition);
    static CString GetStandardRowText(int row);
    static CString GetShapeText(BYTE shape);
    static CString GetMaterialText(BYTE material, BOOL shortForm);
    // Absolute roughness of an interior material, ft.
    static double GetMaterialRoughness(BYTE material);
    // The air-stream text of the duct's air type with the supply position's
    // suffix.
    CString GetAirTypeText(BOOL shortForm) const;

    // --- fittings ---------------------------------------------------------
    static CString GetFittingCategoryText(BYTE category);
    static CString GetRectangularElbowText(BYTE code);
    static CString GetRectangularJunctionText(BYTE code);
    static CString GetRoundElbowText(BYTE code);
    static CString GetRoundJunctionText(BYTE code);
    // Display lists of the kinds, ended by 0xFF.
    static const BYTE* GetRectangularElbowList();
    static const BYTE* GetRectangularJunctionList();
    static const BYTE* GetRoundElbowList();
    static const BYTE* GetRoundJunctionList();
    // The loss coefficient of one fitting of a category into the scenario's
    // record; each returns FittingMethod_CFactor (the C factor is known).
    BYTE CalcRectangularElbowC(int scenario, BYTE category, BYTE code);
    BYTE CalcRectangularJunctionBranchC(int scenario, BYTE category, BYTE code);
    BYTE CalcRectangularJunctionMainC(int scenario, BYTE category, BYTE code);
    BYTE CalcRoundElbowC(int scenario, BYTE category, BYTE code);
    BYTE CalcRoundJunctionBranchC(int scenario, BYTE category, BYTE code);
    BYTE CalcRoundJunctionMainC(int scenario, BYTE category, BYTE code);

    void SyncDuctRecords();
    CMyArray<CScenarioData>& GetDuctData() { return m_ScenarioDataArray; }

    // Sizes one section (see the stepping rule beside the implementation). A
    // fixed dimension keeps its value. Writes the velocity, velocity pressure,
    // duct and unit static pressure of the section into every record.
    void CalcSize(BYTE shape, BYTE sizeSet, double& diameter, DWORD& diameterStatus, BOOL diameterFixed,
                  double& width, DWORD& widthStatus, BOOL widthFixed, double& height, DWORD& heightStatus,
                  BOOL heightFixed);
    // Sizes the duct itself by its shape and fixed flags.
    void SizeDuct();
    int GetDesignScenarioIndex() const;
    // The sheet-metal surface in ft2 with the waste allowance: the quantity of
    // the duct's cost line.
    double GetCostFactor() const;
    // Sizing_Sized or Sizing_Undersized after the last CalcSize.
    BYTE GetSizingResult() const { return m_bSizingResult; }
    CString GetSizingStatusText() const { return ::GetSizingStatusText(m_bSizingResult); }

    BYTE m_bFlags = 0;
    BYTE m_bStandardShape[kStandardRows] = {0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0};
    BYTE m_bStandardMaterial[kStandardRows] = {5, 5, 3, 5, 5, 3, 6, 5, 5, 5, 3, 3};
    CString m_strLocation;
    double m_dFittingFactor = 1.5;
    BYTE m_bFittingMethod = 6;
    BYTE m_bRoundFittingType[kFittingCategories] = {8, 4, 6, 12, 6, 12};
    BYTE m_bRectangularFittingType[kFittingCategories] = {0, 2, 4, 10, 4, 10};
    DWORD m_nFittingQuantity[kFittingCategories] = {};
    double m_dStandardMaxUnitStaticPressure[kStandardRows] = {0.08, 0.05, 0.25, 0.09, 0.05, 0.05,
                                                              0.05, 0.08, 0.08, 0.08, 0.08, 0.05};
    double m_dStandardMaxVelocity[kStandardRows] = {1000, 1000, 2500, 1000, 500, 500, 500, 1000, 1000, 1000, 1000, 300};
    double m_dLength = 0.0;            // ft
    double m_dDiameter = 0.0;          // in
    double m_dWidth = 12.0;            // in
    double m_dHeight = 12.0;           // in
    double m_dRoundingPrecision = 2.0; // in
    double m_dMainAirflowPortion = 0.5;
    double m_dWasteAllowance = 0.05;
    DWORD m_nDiameterStatus = 0, m_nWidthStatus = 0, m_nHeightStatus = 0;
    BYTE m_bShape = Shape_Round;
    DWORD m_nShapeStatus = 0;
    double m_dMaxUnitStaticPressure = 0.1; // in. wg per 100 ft
    DWORD m_nMaxUnitStaticPressureStatus = 0;
    double m_dMaxVelocity = 1000.0;        // fpm
    DWORD m_nMaxVelocityStatus = 0;
    double m_dRoughness = 0.0001;          // ft
    DWORD m_nRoughnessStatus = 0;
    double m_dKinematicViscosity = 1.64e-4; // ft2/s, air near 70 F
    BYTE m_bAirType = 0;
    DWORD m_nAirTypeStatus = 0;
    BYTE m_bSupplyAirPosition = 0;
    CString m_strAirType;
    CString m_strAirTypeShort;
    BYTE m_bMaterial = 5;
    DWORD m_nMaterialStatus = 0;
    // Sizes of the fitting sections: 0 common, 1 branch, 2 half branch, 3 main.
    double m_dFittingDiameter[4] = {};
    DWORD m_nFittingDiameterStatus[4] = {};
    double m_dFittingWidth[4] = {};
    DWORD m_nFittingWidthStatus[4] = {};
    double m_dFittingHeight[4] = {};
    DWORD m_nFittingHeightStatus[4] = {};

private:
    BOOL AdjustSize(BYTE shape, BOOL exceeded, double& step, BYTE& grown, BYTE bit, double& diameter,
                    BOOL diameterFixed, double& width, BOOL widthFixed, double& height, BOOL heightFixed);
    double AirDensity() const;

    CMyArray<CScenarioData> m_ScenarioDataArray;
    BYTE m_bSizingResult = Sizing_Sized;
};

// Ducts handed round by the project (not owned).
class CDuctArray : public CTypedPtrArray<CPtrArray, CDuct*> {
public:
    // The project's classification of supply ducts sets their position in
    // the supply system on all of them at once.
    void SetSupplyAirPosition(BYTE position);
};
