// Sanitary drainage and vent piping, sized from drainage fixture units by
// plumbing-code tables rather than by hydraulics.
//
// Stored form (class id 0x219, version 1), after the CConnector part: flags,
// type (from version 1), material, connection type, location, entered length,
// nominal size, inside diameter, fitting counts (count byte, 5), fitting cost
// lines (count byte, 4). Nothing per scenario is stored.
#pragma once

#include "model/connectors/CConnector.h"
#include "model/connectors/ConnectorFriction.h"
#include "model/project/CCalculationHooks.h"
#include "model/project/CDWVFixtureUnitInfo.h"

enum : BYTE { PipeDWVFitting_Total = 5, PipeDWVFittingCostData_Total = 4 };

class CPipeDWV : public CConnector, public IPipeJointCount {
    DECLARE_DYNAMIC(CPipeDWV)

public:
    static constexpr WORD ClassId = 0x219;
    static constexpr WORD CurrentVersion = 1;
    static constexpr BYTE kTypeCount = 10;
    static constexpr BYTE kMaterialCount = 21;

    enum : BYTE {
        Flag_SizeFixed = 0x01,
        Flag_DiameterFixed = 0x02,
        Flag_ConnectedSize = 0x04,
        Flag_ConnectionTypeChosen = 0x08,
        Flag_TypeFixed = 0x10,
    };

    // The drainage fixture units that reach the pipe in one scenario: what
    // the project gathered, and its total.
    struct CScenarioData {
        CDWVFixtureUnitInfo m_FixtureUnitInfo;
        DWORD m_nFixtureUnitInfoStatus = 0;
        double m_dFixtureUnits = 0.0;
        DWORD m_nFixtureUnitsStatus = 0;
    };

    explicit CPipeDWV(CProjectServices* project = nullptr);
    CPipeDWV(const CPipeDWV& other) = default;
    // A new pipe of the given material, with the material's maker.
    CPipeDWV(CProjectServices* project, BYTE material);
    // A pipe drawn from a connect point of start; a template pipe (the one the
    // user drew last) gives its maker, notes, look, type, material and size,
    // never its length or fittings.
    CPipeDWV(CProjectServices* project, CProjectDispObj* start, int connection, const CPipeDWV* templ);

    static CString GetTypeText(BYTE type);
    static CString GetMaterialText(BYTE material, BOOL shortForm);
    // Material codes in list order, ended by 0xFF.
    static const BYTE* GetMaterialOrder();
    // Ended by 0xFF; null for unknown materials.
    static const BYTE* GetAllowedConnectionTypes(BYTE material);
    static CString GetConnectionTypeText(BYTE type, BOOL shortForm);
    // Keeps an allowed connection type, else takes the material's first.
    BOOL CorrectConnectionType();
    void ApplyMaterialManufacturer();
    // The size table of a material: its own, or the domestic table of the
    // same pipe; null for unknown materials.
    static PipeSizeTable GetSizeTable(BYTE material);
    // The first nominal size at least the argument (within 0.001); 0 when none.
    double FindSizeAtLeast(double size) const;

    BYTE GetMediumType() override { return Medium_DrainWasteVent; }
    CConnector* CreateCopy() const override { return new CPipeDWV(*this); }
    CString GetTypeName() override { return "Pipe, Drain-Waste-Vent"; }
    COLORREF GetWarningColor() override;
    BYTE GetWarningState(BOOL printing) override;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL DiffersFrom(const CPipeDWV& other) const;

    // --- sizing -------------------------------------------------------------
    void PrepareCalculation() override;
    void Calculate() override;
    void FinishCalculation() override;
    int QueryValue(void* value, DWORD updateCode, int scenario, CProjectDispObj* requester, int connection) override;
    // Automatic size: the code table of the pipe's service at its fixture
    // units, raised to the smallest size the connected piping asks for.
    void SelectSize();
    // The table size of the pipe's service; the minimum size from the
    // connected piping and its status come back beside it.
    double GetTableSize(DWORD& minimumStatus, double& minimum);
    void SetNominalSize(double size);
    double GetInsideDiameter(double nominal) const;
    double GetNominalSize(double diameter) const;
    double GetNextSmallerSize(double nominal) const;
    // Entered plus drawn length, ft.
    double GetLength();
    void SyncRecords();
    CMyArray<CScenarioData>& GetDWVData() { return m_ScenarioDataArray; }
    // Fittings counted from the drawn path plus the user's.
    void CountFittings();
    // The couplings the project counts along the floor-plan runs.
    int GetJointCount() const override { return static_cast<int>(m_nAutoFittingCount[PipeDWVFitting_Total - 1]); }
    void SetJointCount(int joints) override;
    void GetSegmentLengths(CArray<double>& lengths) override;

    BYTE m_bFlags = 0;
    BYTE m_bType = 0;
    BYTE m_bMaterial = 0;
    BYTE m_bConnectionType = 0;
    CString m_strLocation;
    DWORD m_nFittingCount[PipeDWVFitting_Total] = {};
    DWORD m_nAutoFittingCount[PipeDWVFitting_Total] = {};
    DWORD m_nTotalFittingCount[PipeDWVFitting_Total] = {};
    double m_dEnteredLength = 0.0;
    double m_dNominalSize = 0.0;
    double m_dInsideDiameter = 0.0;
    CCostData m_FittingCost[PipeDWVFittingCostData_Total];
    DWORD m_nTypeStatus = 0;
    double m_dFixtureUnits = 0.0;
    DWORD m_nFixtureUnitsStatus = 0;
    DWORD m_nSizeStatus = 0, m_nDiameterStatus = 0;
    double m_dDevelopedLength = 0.0;  // ft beyond the pipe
    DWORD m_nDevelopedLengthStatus = 0;
    double m_dDrainSize = 0.0;  // of the drain a vent serves, in
    DWORD m_nDrainSizeStatus = 0;
    double m_dMinDrainSize = 0.0, m_dMinVentSize = 0.0;
    DWORD m_nMinDrainSizeStatus = 0, m_nMinVentSizeStatus = 0;
    double m_dConnectedSize = 0.0, m_dConnectedDiameter = 0.0;
    DWORD m_nConnectedSizeStatus = 0, m_nConnectedDiameterStatus = 0;

private:
    void SetDefaults();
    CMyArray<CScenarioData> m_ScenarioDataArray;
};
