// The glycol feeder of a closed loop: a packaged tank and pump that keep the
// loop filled with glycol solution at its cold static fill pressure. It has
// one connection and keeps no per-scenario record. Every calculation works
// out the volume it serves and the fill pressure and, when a catalogue maker
// is chosen, selects the feeder again through the maker's plug-in.
//
// Units: gal, ft, psig, in, lb.
//
// Stored form (class id 0x107A), after the CComponent part:
//   version 3: feeder types 4 and 6 retired (read as 3 and 5)
//   version 2: disconnect responsibility
//   version 1: volume portion, other volume, static height
//   version 0: type, location, selected model, control circuit, electrical
//              bytes, alarm panel and the stored request
#pragma once

#include "model/component/CComponent.h"
#include "model/selection/CAPISelectionModule.h"
#include "model/values/CFluid.h"
#include "model/values/CVoltPhase.h"
#include "plugins/common/SelectionRecords.h"

#include <vector>

class CChemicalFeedSystem;

class CGlycolFeedSystem : public CComponent {
    DECLARE_DYNAMIC(CGlycolFeedSystem)

public:
    static constexpr WORD ClassId = 0x107A;
    static constexpr WORD CurrentVersion = 3;

    explicit CGlycolFeedSystem(CProjectServices* project = nullptr);
    CGlycolFeedSystem(CProjectServices* project, BYTE feederType);
    CGlycolFeedSystem(const CGlycolFeedSystem& other);
    // A glycol feeder that an old file kept as a chemical feed system: its
    // inputs and selected model carry over, its type moves to today's codes.
    explicit CGlycolFeedSystem(const CChemicalFeedSystem& old);
    CGlycolFeedSystem& operator=(const CGlycolFeedSystem& other);
    ~CGlycolFeedSystem() override;

    bool operator!=(const CGlycolFeedSystem& other) const;
    bool operator==(const CGlycolFeedSystem& other) const { return !(*this != other); }

    void SetType(BYTE feederType);
    BOOL MatchTypeToManufacturer();
    BOOL ValidateManufacturer();
    void UpdateAlarmPanelFromType();
    BOOL HasIntegralControlPanel() const { return m_FeederType == 13; }
    void SetStaticHeight(double ft) { m_StaticHeight = ft; }
    void SetVolumePortion(double portion) { m_VolumePortion = portion; }

    // System volume and fill pressure from the loop data.
    void CalcVolumeAndPressure();
    void UpdateCostLine();

    void BuildSelectionData(GlycolFeedSystemSelectionData& out) const;
    BOOL RunSelection(std::vector<GlycolFeedSystemSpecificationData>& list, const GlycolFeedSystemSelectionData& request);
    BOOL ApplySelection(const GlycolFeedSystemSpecificationData& candidate, const GlycolFeedSystemSelectionData& request,
                        BOOL recordUndo);

    // --- overrides -----------------------------------------------------------------------------
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL IsDeletable() override { return m_FloorPlan == 0; }
    CString GetTypeName() override { return "Glycol Feed System"; }
    void FinishCalculation() override;
    void UpdateCostData() override;
    CString GetTypeAbbreviation() override;
    CString* GetLocationTextAddress() override { return &m_Location; }
    int GetConnectionCount() override { return 1; }
    void NameConnectPoint(int index) override;
    CComponent* Clone() const override { return new CGlycolFeedSystem(*this); }
    void CopyFrom(const CComponent& other) override;
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;
    WORD GetShapeId(const CComponent& drawn) override;
    int MapStoredConnectionIndex(int index, COrvaneFile* file) override;
    void ResetControlPoints() override;
    void GetControlPointTemplates(CMyArray<const CControlPointTemplate*>& templates) override;

    void AddToEquipmentSchedule(CEquipmentSchedule* schedule) override;
    void FillEquipmentSchedulePage(CEquipmentSchedulePage* page) override;
    void AddToDetailedReport(CDetailedReport* report) override;
    void WriteDetailedReport(CDetailedReportSection* section) override;
    void AddToBillOfMaterials(CBillOfMaterials& bill) override;
    void AddToStructuralSchedule(CStructuralSchedule& schedule) override;
    void AddToElectricalSchedule(CElectricalSchedule& schedule) override;
    // On the electrical page the control circuit's supply comes first.
    void AddScheduleNotes(CSchedulePage* page, std::vector<int>& refs) override;
    // The bill-of-materials line of a separate alarm panel.
    CCostData MakeAlarmPanelCostLine();

    BOOL CanSelect() override { return TRUE; }
    void CheckSelectionInput() override;
    BOOL NeedsReselection() override;
    BOOL SelectAutomatically(int mode, BOOL showProperties) override;
    CString GetSelectionStatusMessage() override;
    int WriteRevitData(void* writer, void* record) override;

    // --- stored ---------------------------------------------------------------------------------
    BYTE m_FeederType = 1;
    CString m_Location;
    double m_VolumePortion = 1.0;     // fraction of the loop volume served
    double m_OtherVolume = 0.0;       // gal
    double m_StaticHeight = 0.0;      // ft of loop above the feeder tank
    double m_Length = 0.0;            // selected model, in
    double m_Width = 0.0;
    double m_Height = 0.0;
    double m_Weight = 0.0;            // lb
    double m_FittingSize = 0.0;       // in, NPT
    double m_TankSize = 2.5;          // gal
    double m_PressureRating = 150.0;  // psig
    CVoltPhase m_ControlCircuit {120, 1};
    BYTE m_EmergencyPower = 0;
    BYTE m_PowerBy = 1;
    BYTE m_DisconnectBy = 1;
    BYTE m_AlarmPanel = 0;
    CString m_AlarmPanelModel;
    GlycolFeedSystemSelectionData m_SelectionData {};

    // --- computed ------------------------------------------------------------------------------------
    CFluid m_Fluid;
    double m_ComponentsVolume = 0.0;  // gal
    double m_PipingVolume = 0.0;      // gal
    double m_SystemVolume = 0.0;      // gal
    double m_FillPressure = 0.0;      // psig

private:
    void InitDefaults();
    void CopyFeeder(const CGlycolFeedSystem& other);
};

CString GetGlycolFeedSystemTypeString(BYTE type, BOOL shortForm);
// Maker codes ended by 0xFFFF: 36 (Axiom) and 0 (none).
const WORD* GetGlycolFeedSystemManufacturerList();
// Feeder types of a maker, ended by 0xFF.
const BYTE* GetGlycolFeedSystemManufacturerTypeList(WORD maker);
// The first maker whose list holds the type; 0xFFFF when none does.
WORD FindGlycolFeedSystemManufacturer(BYTE type);
WORD ValidateGlycolFeedSystemManufacturer(WORD maker);
BYTE MatchGlycolFeedSystemTypeToManufacturer(BYTE type, WORD maker);

// Equal bytes and doubles; the alarm-panel byte is not compared.
BOOL IsSameGlycolFeedSystemSelectionData(const GlycolFeedSystemSelectionData& a, const GlycolFeedSystemSelectionData& b);
inline BOOL IsSameSelectionData(const GlycolFeedSystemSelectionData& a, const GlycolFeedSystemSelectionData& b)
{
    return IsSameGlycolFeedSystemSelectionData(a, b);
}
// Maker 36 (Axiom) has "Axiom/Glycol Feed System 0.so"; any other none.
std::vector<CString> GetGlycolFeedSystemPluginPaths(WORD maker);
// The candidate with the smallest tank (the earlier one on a tie); -1 for none.
int ChooseGlycolFeedSystemCandidate(const std::vector<GlycolFeedSystemSpecificationData>& list);

class CAPISelectionGlycolFeedSystem
    : public CAPISelectionModule<CGlycolFeedSystem, GlycolFeedSystemSelectionData, GlycolFeedSystemSpecificationData>
{
public:
    using CAPISelectionModule::CAPISelectionModule;
    BYTE GetInterfaceVersion() const override { return 0; }
    const char* GetTypeKey() const override { return "GlycolFeedSystem"; }
};
