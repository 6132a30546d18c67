// The connector of pressurized feed-water lines, such as those that feed
// boilers: a material, a nominal size the user chooses, a length, fittings
// and per scenario the mass flow the network hands it with the volume flow
// derived from it. It neither sizes itself nor computes a head loss.
//
// Stored form (class id 0x21C, version 0), after the CConnector part:
// material, location, entered length, nominal size, fitting counts (count
// byte, 5), fitting cost lines (count byte, 4). No scenario data is stored.
#pragma once

#include "model/connectors/CConnector.h"
#include "model/connectors/ConnectorFriction.h"
#include "model/project/CCalculationHooks.h"

enum : BYTE { PipePressurizedWaterFitting_Total = 5, PipePressurizedWaterFittingCostData_Total = 4 };

class CPipePressurizedWater : public CConnector, public IPipeJointCount {
    DECLARE_DYNAMIC(CPipePressurizedWater)

public:
    static constexpr WORD ClassId = 0x21C;
    static constexpr WORD CurrentVersion = 0;
    static constexpr int kMaterialCount = 7;

    struct CScenarioData {
        double m_dMassFlow = 0.0;  // lb/h
        double m_dFlow = 0.0;      // gpm
    };

    explicit CPipePressurizedWater(CProjectServices* project = nullptr);
    CPipePressurizedWater(const CPipePressurizedWater& other);

    static CString GetMaterialText(BYTE material, BOOL shortForm);
    static PipeSizeTable GetPipeSizeTable(BYTE material);

    BYTE GetMediumType() override { return Medium_PressurizedWater; }
    CConnector* CreateCopy() const override { return new CPipePressurizedWater(*this); }
    CString GetTypeName() override { return "Pipe, Pressurized Water"; }
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    void PrepareCalculation() override;
    void Calculate() override;
    // The feed-water mass flow of each flowing scenario, asked at once, and
    // the volume flow at the project's water density.
    void FinishCalculation() override;
    // The couplings the project counts along the floor-plan runs.
    int GetJointCount() const override { return static_cast<int>(m_nAutoFittingCount[4]); }
    void SetJointCount(int joints) override;
    int QueryValue(void* value, DWORD updateCode, int scenario, CProjectDispObj* requester, int connection) override;

    void CopyFrom(const CPipePressurizedWater& other);
    BOOL DiffersFrom(const CPipePressurizedWater& other) const;
    void SyncRecords();
    CMyArray<CScenarioData>& GetPipeData() { return m_ScenarioDataArray; }
    // Volume flows from the mass flows at a water density (lb/ft3); scenarios
    // without a forward or backward flow carry none.
    void UpdateVolumeFlows(double waterDensity);

    BYTE m_bMaterial = 0;
    CString m_strLocation;
    DWORD m_nFittingCount[PipePressurizedWaterFitting_Total] = {};
    double m_dEnteredLength = 0.0;
    double m_dNominalSize = 0.0;
    CCostData m_FittingCost[PipePressurizedWaterFittingCostData_Total];
    DWORD m_nAutoFittingCount[PipePressurizedWaterFitting_Total] = {};
    DWORD m_nTotalFittingCount[PipePressurizedWaterFitting_Total] = {};
    double m_dMeasuredLength = 0.0;
    double m_dLength = 0.0;

private:
    CMyArray<CScenarioData> m_ScenarioDataArray;
};
