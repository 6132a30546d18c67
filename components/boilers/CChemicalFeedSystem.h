// The chemical feeder of a closed hydronic loop: a by-pass or pot feeder, or
// an automatic (pumped) feeder, on a side stream with a drain. It carries no
// design flow; each calculation fetches the loop's fluid, volumes and
// maximum pressure, and works out the volume it treats and the cold static
// fill pressure. With a catalogue maker set it selects its model again on
// every cost update.
//
// Units: gal, ft of water, in, psi.
//
// Stored form (class id 0x1004), after the CComponent part:
//   version 6: disconnect responsibility
//   version 5: volume portion, other volume, static height
//   version 4: the stored request
//   version 2: alarm panel and its model
//   version 1: emergency power and power responsibility; no control byte
//   version 0-1: a control byte after the fitting size (2 on an "other" feeder:
//              automatic); version 0-3 a dropped double after the dimensions
// Files below version 3 also held glycol feeders in this class; reading
// replaces them by glycol feed systems.
#pragma once

#include "model/component/CComponent.h"
#include "model/selection/CAPISelectionModule.h"
#include "model/values/CFluid.h"
#include "model/values/CVoltPhase.h"
#include "plugins/common/SelectionRecords.h"

#include <vector>

class CChemicalFeedSystem : public CComponent {
    DECLARE_DYNAMIC(CChemicalFeedSystem)

public:
    static constexpr WORD ClassId = 0x1004;
    static constexpr WORD CurrentVersion = 6;

    explicit CChemicalFeedSystem(CProjectServices* project = nullptr);
    CChemicalFeedSystem(CProjectServices* project, BYTE type);
    CChemicalFeedSystem(const CChemicalFeedSystem& other);
    CChemicalFeedSystem& operator=(const CChemicalFeedSystem& other);
    ~CChemicalFeedSystem() override;

    bool operator!=(const CChemicalFeedSystem& other) const;
    bool operator==(const CChemicalFeedSystem& other) const { return !(*this != other); }

    void SetType(BYTE type);
    // After the user picked another maker: the type moves into its range.
    // TRUE when the type changed.
    BOOL OnManufacturerChanged();
    BOOL IsAutomatic() const { return m_Type == 2 || m_Type == 4; }
    // The class version the object was read with; the current version for
    // one that was not read.
    WORD GetLoadedVersion() const { return m_LoadedVersion; }
    void UpdateCostLine();

    void FillSelectionData(ChemicalFeedSystemSelectionData& out) const;
    BOOL BuildSelectionList(std::vector<ChemicalFeedSystemSpecificationData>& list,
                            const ChemicalFeedSystemSelectionData& request);
    BOOL TakeSelection(const ChemicalFeedSystemSpecificationData& candidate,
                       const ChemicalFeedSystemSelectionData& request, BOOL recordUndo);

    // --- overrides -----------------------------------------------------------------------------
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL IsDeletable() override { return m_FloorPlan == 0; }
    CString GetTypeName() override { return "Chemical Feed System"; }
    CString GetTypeAbbreviation() override;
    void FinishCalculation() override;
    void Calculate() override;
    void UpdateCostData() override;
    CString* GetLocationTextAddress() override { return &m_Location; }
    int GetConnectionCount() override { return 3; }
    void NameConnectPoint(int index) override;
    CComponent* Clone() const override { return new CChemicalFeedSystem(*this); }
    void CopyFrom(const CComponent& other) override;
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;
    WORD GetShapeId(const CComponent& drawn) override;
    int TidyConnections() override;
    void RefreshControlPoints() override;
    void ResetControlPoints() override;
    void GetControlPointTemplates(CMyArray<const CControlPointTemplate*>& templates) override;

    BOOL CanSelect() override { return m_Type != 0 && m_Type != 4; }
    void CheckSelectionInput() override;
    BOOL NeedsReselection() override;
    BOOL SelectAutomatically(int mode, BOOL showProperties) override;
    CString GetSelectionStatusMessage() override;

    // --- stored ---------------------------------------------------------------------------------
    BYTE m_Type = 1;
    CString m_Location;
    double m_VolumePortion = 1.0;     // fraction of the loop volume treated
    double m_OtherVolume = 0.0;       // gal
    double m_StaticHeight = 0.0;      // ft of water above the tank
    double m_Length = 0.0;            // in
    double m_Width = 0.0;
    double m_Height = 0.0;
    double m_NPTFitting = 0.0;        // in
    double m_TankSize = 2.5;          // gal
    double m_PressureRating = 150.0;  // psi
    CVoltPhase m_ControlCircuit {120, 1};
    BYTE m_EmergencyPower = 0;
    BYTE m_PowerBy = 1;
    BYTE m_DisconnectBy = 1;
    BYTE m_AlarmPanel = 0;
    CString m_AlarmPanelModel;
    ChemicalFeedSystemSelectionData m_SelectionData {};

    // --- computed ------------------------------------------------------------------------------------
    CFluid m_Fluid;
    double m_ComponentsVolume = 0.0;       // gal
    double m_PipingVolume = 0.0;           // gal
    double m_MaximumSystemPressure = 0.0;  // psi
    double m_TotalVolume = 0.0;            // gal
    double m_ColdStaticFillPressure = 0.0; // psi

private:
    void InitDefaults();
    void CopyMembers(const CChemicalFeedSystem& other);

    WORD m_LoadedVersion = CurrentVersion;
};

CString GetChemicalFeedSystemTypeString(BYTE type, BOOL shortForm);
// Maker codes ended by 0xFFFF: 36 (Axiom) and 0 (none).
const WORD* GetChemicalFeedSystemManufacturerList();
// Feeder types of a maker, ended by 0xFF.
const BYTE* GetChemicalFeedSystemManufacturerTypeList(WORD maker);
// The first maker whose list holds the type; 0xFFFF when none does.
WORD GetChemicalFeedSystemTypeManufacturer(BYTE type);
BYTE MatchChemicalFeedSystemTypeToManufacturer(BYTE type, WORD maker);

// Equal bytes and exactly equal doubles; the alarm-panel byte is not compared.
BOOL IsSameChemicalFeedSystemSelectionData(const ChemicalFeedSystemSelectionData& a,
                                           const ChemicalFeedSystemSelectionData& b);
inline BOOL IsSameSelectionData(const ChemicalFeedSystemSelectionData& a, const ChemicalFeedSystemSelectionData& b)
{
    return IsSameChemicalFeedSystemSelectionData(a, b);
}
// Maker 36 (Axiom) has "Axiom/Chemical Feed System 0.so"; any other none.
std::vector<CString> GetChemicalFeedSystemPluginPaths(WORD maker);
// The candidate with the smallest tank (the earlier one on a tie); -1 for none.
int ChooseChemicalFeedSystemCandidate(const std::vector<ChemicalFeedSystemSpecificationData>& list);

// Reading hands every chemical feed system to this conversion: one read with
// a version below 3 whose type no chemical feeder has was a glycol feeder and
// comes back as a glycol feed system; any other is kept (null).
CComponent* ReplaceOldGlycolFeeder(CProjectServices* project, CComponent* read);

class CAPISelectionChemicalFeedSystem
    : public CAPISelectionModule<CChemicalFeedSystem, ChemicalFeedSystemSelectionData,
                                 ChemicalFeedSystemSpecificationData>
{
public:
    using CAPISelectionModule::CAPISelectionModule;
    BYTE GetInterfaceVersion() const override { return 0; }
    const char* GetTypeKey() const override { return "ChemicalFeedSystem"; }
};
