// A hydraulic separator: a vessel that decouples a primary (plant) loop from a
// secondary (load) loop, with a vent on top and a drain at the bottom. The
// loop hydraulics (roles of the connections, the flow through the common
// path, the mixed temperatures) are its bypass base's; the separator adds the
// selected vessel's data, the head loss of each side per scenario, the
// stored selection request and the maximum system pressure.
//
// Connect points: 0/1 primary, 2/3 secondary, 4 vent, 5 drain.
// Units: gpm, ft of head, gal, in, lb, psi.
//
// Stored form (class id 0x105B), after the CComponent part:
//   version 3: the stored request's flows and head losses as one block of up
//              to 24 conditions after the scenario records
//   version 1-2: the request's flows and head losses of a scenario inside its
//              record
//   version 0: location, volume, dimensions, weight and the two connection
//              sizes only
#pragma once

#include "components/hydronic/CBypassHydronic.h"
#include "model/selection/CAPISelectionModule.h"
#include "plugins/common/SelectionRecords.h"

#include <vector>

// Bits of CHydraulicSeparator::m_Options.
enum : BYTE {
    SEPARATOR_MICRO_BUBBLE = 0x01,    // type "Micro air bubble removal"; clear: "Standard"
    SEPARATOR_ASME_REQUIRED = 0x02,   // asked of the selection
    SEPARATOR_ASME_CERTIFIED = 0x04,  // the chosen vessel is
};

class CHydraulicSeparator : public CBypassHydronic {
    DECLARE_DYNAMIC(CHydraulicSeparator)

public:
    static constexpr WORD ClassId = 0x105B;
    static constexpr WORD CurrentVersion = 3;

    struct CScenarioData {
        double m_DesignPrimaryHeadLoss = 2.0;    // ft
        double m_ActualPrimaryHeadLoss = 0.0;    // ft, of the selected vessel
        double m_DesignSecondaryHeadLoss = 2.0;  // ft
        double m_ActualSecondaryHeadLoss = 0.0;  // ft
    };

    explicit CHydraulicSeparator(CProjectServices* project = nullptr);
    CHydraulicSeparator(const CHydraulicSeparator& other);
    CHydraulicSeparator& operator=(const CHydraulicSeparator& other);
    ~CHydraulicSeparator() override;

    bool operator!=(const CHydraulicSeparator& other) const;
    bool operator==(const CHydraulicSeparator& other) const { return !(*this != other); }

    int GetScenarioRecordCount() const { return static_cast<int>(m_ScenarioArray.GetSize()); }
    CScenarioData& GetScenarioData(int i) { return m_ScenarioArray[i]; }
    // Both flows of the scenario are above 0.
    BOOL HasPrimaryAndSecondaryFlow(int scenario) const;
    // The head loss presented for a side: the selected vessel's when the
    // project asks for actual head losses and one is known, else the design one.
    double GetPrimaryHeadLoss(int scenario) const;
    double GetSecondaryHeadLoss(int scenario) const;

    void FillSelectionData(HydraulicSeparatorSelectionData& out) const;
    BOOL BuildSelectionList(std::vector<HydraulicSeparatorSpecificationData>& list,
                            const HydraulicSeparatorSelectionData& request);
    BOOL ApplySelection(const HydraulicSeparatorSpecificationData& candidate,
                        const HydraulicSeparatorSelectionData& request, BOOL recordUndo);

    // --- overrides -----------------------------------------------------------------------------
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL IsDeletable() override { return m_FloorPlan == 0; }
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    CString GetTypeAbbreviation() override;
    CString GetTypeName() override { return "Hydraulic Separator"; }
    void FinishCalculation() override;
    void UpdateCostData() override;
    CString* GetLocationTextAddress() override { return &m_Location; }
    const WORD* GetAnnotationFields() override;
    void AddAnnotationField(WORD field, CAnnotationLineWriter& writer) override;
    int GetConnectionCount() override { return 6; }
    void NameConnectPoint(int index) override;
    CComponent* Clone() const override { return new CHydraulicSeparator(*this); }
    void CopyFrom(const CComponent& other) override;
    BOOL IsMajorEquipment() override { return TRUE; }
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;
    WORD GetShapeId(const CComponent& drawn) override;
    int TidyConnections() override;
    BOOL AutoOrientsOnInsert() override { return TRUE; }

    void RefreshControlPoints() override;
    void ResetControlPoints() override;
    void GetControlPointTemplates(CMyArray<const CControlPointTemplate*>& templates) override;

    void AddToEquipmentSchedule(CEquipmentSchedule* schedule) override;
    void FillEquipmentSchedulePage(CEquipmentSchedulePage* page) override;
    void AddToDetailedReport(CDetailedReport* report) override;
    void WriteDetailedReport(CDetailedReportSection* section) override;
    void AddToBillOfMaterials(CBillOfMaterials& bill) override;

    BOOL CanSelect() override { return TRUE; }
    void CheckSelectionInput() override;
    BOOL NeedsReselection() override;
    BOOL SelectAutomatically(int mode, BOOL showProperties) override;
    CString GetSelectionStatusMessage() override;
    int WriteRevitData(void* writer, void* record) override;

    // The fluid temperature at connection 0-3 in a scenario: the entering
    // temperature of the side when the point is its inlet, else the leaving one.
    double GetConnectionTemperature(int scenario, int point) const;

    // --- stored ---------------------------------------------------------------------------------
    BYTE m_Options = 0;
    CString m_Location;
    double m_FluidVolume = 0.1;             // gal
    double m_Length = 0.0;                  // in
    double m_Width = 0.0;
    double m_Height = 0.0;
    double m_Weight = 0.0;                  // lb, operating
    double m_PrimaryConnectionSize = 0.0;   // in
    BYTE m_PrimaryConnectionType = 2;       // pipe-joint code, Flange
    double m_SecondaryConnectionSize = 0.0;
    BYTE m_SecondaryConnectionType = 2;
    double m_DrainConnectionSize = 0.0;
    BYTE m_SelectionConnectionType = 0;     // 0: any
    HydraulicSeparatorSelectionData m_SelectionData {};
    CMyArray<CScenarioData> m_ScenarioArray;

    // --- computed ------------------------------------------------------------------------------------
    double m_MaxSystemPressure = 0.0;       // psi, from the system at every calculation

private:
    void InitDefaults();
    void CopySeparator(const CHydraulicSeparator& other);
};

CString GetHydraulicSeparatorTypeText(BOOL microBubble, BOOL shortForm);
// The connection types offered for the separator's connections: 0, 2, 1, 8, ended by 255.
const BYTE* GetHydraulicSeparatorConnectionTypes();

// Equal header bytes and doubles; per condition flows within 0.01 gpm and
// head losses exactly.
BOOL IsSameHydraulicSeparatorSelectionData(const HydraulicSeparatorSelectionData& a,
                                           const HydraulicSeparatorSelectionData& b);
inline BOOL IsSameSelectionData(const HydraulicSeparatorSelectionData& a, const HydraulicSeparatorSelectionData& b)
{
    return IsSameHydraulicSeparatorSelectionData(a, b);
}
// Maker 1 has "Kavo/Hydraulic Separator 1.so"; any other code none.
std::vector<CString> GetHydraulicSeparatorPluginPaths(WORD maker);
// Prefers vessels without ASME certification: the first such vessel is taken
// whatever its size, later ones only when their connection size lies
// strictly closer to the two pipe sizes; a certified vessel is taken only
// while no uncertified one was met, and only when strictly closer. -1 for none.
int ChooseHydraulicSeparatorCandidate(const std::vector<HydraulicSeparatorSpecificationData>& list,
                                      double primaryPipeSize, double secondaryPipeSize);

class CAPISelectionHydraulicSeparator
    : public CAPISelectionModule<CHydraulicSeparator, HydraulicSeparatorSelectionData,
                                 HydraulicSeparatorSpecificationData>
{
public:
    using CAPISelectionModule::CAPISelectionModule;
    BYTE GetInterfaceVersion() const override { return 1; }
    const char* GetTypeKey() const override { return "HydraulicSeparator"; }
};
