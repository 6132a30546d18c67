// Refrigerant and VRF pipes: copper lines of a refrigerant circuit with the
// phase of the refrigerant per scenario (found by the project), drawn in the
// colour of their phases. The VRF pipe is the same class with its own
// constants.
//
// Stored form (class id 0x21A refrigerant, 0x21B VRF; version 0), after the
// CConnector part: flags, material, location, callout text, entered length,
// nominal size, inside diameter, fitting counts (count byte, 5), fitting cost
// lines (count byte, 4). Phases are not stored.
#pragma once

#include "model/connectors/CConnector.h"
#include "model/connectors/ConnectorFriction.h"
#include "model/project/CCalculationHooks.h"

enum : BYTE { PipeRefrigerantFitting_Total = 5, PipeRefrigerantFittingCostData_Total = 4 };

struct CRefrigerantPipeKind {
    WORD classId;
    BYTE medium;
    const char* className;
    const char* typeName;
    const char* countMessage;  // member names of the count failures
    const char* countTotal;
    const char* costTotal;
};

class CPipeRefrigerant : public CConnector, public IPipeJointCount {
    DECLARE_DYNAMIC(CPipeRefrigerant)

public:
    static constexpr WORD ClassId = 0x21A;
    static constexpr WORD CurrentVersion = 0;
    static constexpr BYTE kPhaseCount = 7;
    static const CRefrigerantPipeKind kKind;

    enum : BYTE { Flag_SizeFixed = 0x1, Flag_DiameterFixed = 0x2, Flag_ConnectedSize = 0x4, Flag_NoCallouts = 0x8 };

    struct CScenarioData {
        BYTE m_bPhase = 0;
    };

    explicit CPipeRefrigerant(CProjectServices* project = nullptr) : CPipeRefrigerant(kKind, project) {}
    CPipeRefrigerant(const CPipeRefrigerant& other);

    static CString GetPhaseText(BYTE phase, BOOL shortForm);
    static COLORREF GetPhaseColor(BYTE phase);
    static CString GetMaterialText(BYTE material);
    static PipeSizeTable GetSizeTable(BYTE material);

    const CRefrigerantPipeKind& GetKind() const { return m_kind; }
    // The channel-wise average of the colours of the scenarios' phases.
    COLORREF GetLineColor() const;
    double GetInsideDiameter(double nominal) const;
    double GetNominalSize(double diameter) const;
    double FindDiameterAtLeast(double diameter) const;

    BYTE GetMediumType() override { return m_kind.medium; }
    CConnector* CreateCopy() const override { return new CPipeRefrigerant(*this); }
    CString GetTypeName() override { return m_kind.typeName; }
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    void PrepareCalculation() override;
    void Calculate() override;
    void FinishCalculation() override;
    int QueryValue(void* value, DWORD updateCode, int scenario, CProjectDispObj* requester, int connection) override;
    // Asks the project at once for the largest connected pipe of the class.
    void RequestConnectedSizes();
    // The couplings the project counts along the floor-plan runs.
    int GetJointCount() const override { return static_cast<int>(m_nAutoFittingCount[4]); }
    void SetJointCount(int joints) override;

    void CopyFrom(const CPipeRefrigerant& other);
    BOOL DiffersFrom(const CPipeRefrigerant& other) const;
    void SyncRecords();
    CMyArray<CScenarioData>& GetPipeData() { return m_ScenarioDataArray; }

    BYTE m_bFlags = 0;
    BYTE m_bMaterial = 0;
    CString m_strLocation;
    CString m_strCalloutText;
    DWORD m_nFittingCount[PipeRefrigerantFitting_Total] = {};
    double m_dEnteredLength = 0.0;
    double m_dNominalSize = 0.0;   // outside-diameter size, in
    double m_dInsideDiameter = 0.0;
    CCostData m_FittingCost[PipeRefrigerantFittingCostData_Total];
    double m_dConnectedSize = 0.0, m_dConnectedDiameter = 0.0;
    DWORD m_nConnectedSizeStatus = 0, m_nConnectedDiameterStatus = 0;
    CString m_strRefrigerant;
    DWORD m_nRefrigerantStatus = 0;
    DWORD m_nAutoFittingCount[PipeRefrigerantFitting_Total] = {};
    DWORD m_nTotalFittingCount[PipeRefrigerantFitting_Total] = {};
    double m_dMeasuredLength = 0.0;
    double m_dLength = 0.0;
    DWORD m_nSizeStatus = 0, m_nDiameterStatus = 0;

protected:
    CPipeRefrigerant(const CRefrigerantPipeKind& kind, CProjectServices* project);

private:
    const CRefrigerantPipeKind& m_kind;
    CMyArray<CScenarioData> m_ScenarioDataArray;
};

class CPipeVRF : public CPipeRefrigerant {
    DECLARE_DYNAMIC(CPipeVRF)

public:
    static constexpr WORD ClassId = 0x21B;
    static const CRefrigerantPipeKind kKind;

    explicit CPipeVRF(CProjectServices* project = nullptr) : CPipeRefrigerant(kKind, project) {}
    CPipeVRF(const CPipeVRF& other) = default;
    CConnector* CreateCopy() const override { return new CPipeVRF(*this); }
};
