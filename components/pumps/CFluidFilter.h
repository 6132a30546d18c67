// A filter in a hydronic loop: a full-stream filter that the whole flow of its
// pipe passes, or a side-stream filter (loose, or a packaged unit of the maker
// Axiom) that treats a share of the system flow and adds no head loss to the
// pipe. Each scenario record holds the share of the flow, the filter's design
// and selected head losses and an additional head loss, and what the
// calculation found: the system and component flows and the total head loss.
//
// Units: gpm, ft of head, gal, in, psig.
//
// Stored form (class id 0x1087), after the CComponent part:
//   version 2: the stored request's flows and head losses as one block of up
//              to 24 conditions after the scenario records
//   version 0-1: the request's flow and head loss of a scenario inside its record
#pragma once

#include "model/component/CComponent.h"
#include "model/selection/CAPISelectionModule.h"
#include "model/values/CFluid.h"
#include "plugins/common/SelectionRecords.h"

#include <vector>

enum : BYTE {
    FILTER_TYPE_SIDE_STREAM = 0,
    FILTER_TYPE_FULL_STREAM = 1,
    FILTER_TYPE_SIDE_STREAM_PACKAGE = 2,
};

// Bits of CFluidFilter::m_Options.
enum : BYTE {
    FILTER_USER_CONNECTION_SIZE = 0x01,
};

class CFluidFilter : public CComponent {
    DECLARE_DYNAMIC(CFluidFilter)

public:
    static constexpr WORD ClassId = 0x1087;
    static constexpr WORD CurrentVersion = 2;

    struct CScenarioData {
        // --- stored ---
        double m_FlowPortion = 1.0;
        double m_DesignHeadLoss = 1.0;   // ft
        double m_ActualHeadLoss = 0.0;   // ft, of the selected filter
        double m_OtherHeadLoss = 0.0;    // ft
        // --- computed ---
        double m_SystemFlow = 0.0;       // gpm
        DWORD m_SystemFlowStatus = 0;
        double m_Flow = 0.0;             // gpm through the filter
        DWORD m_FlowStatus = 0;
        double m_TotalHeadLoss = 0.0;    // ft added to the pipe
    };

    explicit CFluidFilter(CProjectServices* project = nullptr);
    CFluidFilter(CProjectServices* project, BYTE type);
    CFluidFilter(const CFluidFilter& other);
    CFluidFilter& operator=(const CFluidFilter& other);
    ~CFluidFilter() override;

    bool operator!=(const CFluidFilter& other) const;
    bool operator==(const CFluidFilter& other) const { return !(*this != other); }

    void SetType(BYTE type);
    BOOL OnManufacturerChanged();
    BOOL ValidateManufacturer();
    BOOL IsSideStream() const { return m_Type == FILTER_TYPE_SIDE_STREAM || m_Type == FILTER_TYPE_SIDE_STREAM_PACKAGE; }
    BOOL HasFlow(int scenario) const;
    double GetFilterHeadLoss(int scenario) const;
    int GetScenarioRecordCount() const { return static_cast<int>(m_ScenarioDataArray.GetSize()); }
    CScenarioData& GetScenarioData(int i) { return m_ScenarioDataArray[i]; }
    int GetDesignScenario() const;
    void UpdateCostLine();

    void FillSelectionData(FluidFilterSelectionData& out) const;
    BOOL BuildSelectionList(std::vector<FluidFilterSpecificationData>& list, const FluidFilterSelectionData& request);
    BOOL ApplySelection(const FluidFilterSpecificationData& candidate, const FluidFilterSelectionData& request,
                        BOOL recordUndo);

    // --- overrides -----------------------------------------------------------------------------
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL IsDeletable() override { return m_FloorPlan == 0; }
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    CString GetTypeName() override { return "Fluid Filter"; }
    void PrepareCalculation() override;
    void Calculate() override;
    void FinishCalculation() override;
    void UpdateCostData() override;
    CString GetTypeAbbreviation() override;
    CString* GetLocationTextAddress() override { return &m_Location; }
    int GetConnectionCount() override { return 3; }
    void NameConnectPoint(int index) override;
    CComponent* Clone() const override { return new CFluidFilter(*this); }
    void CopyFrom(const CComponent& other) override;
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;
    WORD GetShapeId(const CComponent& drawn) override;

    void AddToEquipmentSchedule(CEquipmentSchedule* schedule) override;
    void FillEquipmentSchedulePage(CEquipmentSchedulePage* page) override;
    void AddToDetailedReport(CDetailedReport* report) override;
    void WriteDetailedReport(CDetailedReportSection* section) override;
    void AddToBillOfMaterials(CBillOfMaterials& bill) override;
    void AddToStructuralSchedule(CStructuralSchedule& schedule) override;

    BOOL CanSelect() override { return TRUE; }
    void CheckSelectionInput() override;
    BOOL NeedsReselection() override;
    BOOL SelectAutomatically(int mode, BOOL showProperties) override;
    CString GetSelectionStatusMessage() override;
    void AppendWebQueryParameters(CStringArray& pairs, BOOL withUnits) override;
    int WriteRevitData(void* writer, void* record) override;

    // --- stored ---------------------------------------------------------------------------------
    BYTE m_Options = 0;
    BYTE m_Type = FILTER_TYPE_FULL_STREAM;
    CString m_Location;
    double m_FluidVolume = 1.0;       // gal
    CString m_OtherHeadLossName;
    double m_Length = 0.0;            // in
    double m_Width = 0.0;
    double m_Height = 0.0;
    double m_ConnectionSize = 0.0;    // in
    double m_PressureRating = 125.0;  // psig
    FluidFilterSelectionData m_SelectionData {};
    CMyArray<CScenarioData> m_ScenarioDataArray;

    // --- computed ------------------------------------------------------------------------------------
    CFluid m_Fluid;
    DWORD m_FluidStatus = 0;
    double m_PipeSize = 0.0;              // in
    double m_MaxSystemPressure = -998.0;  // psi; -998: does not apply

private:
    void InitDefaults();
    void CopyFilter(const CFluidFilter& other);
    void SetPortionsFromType();
};

CString GetFluidFilterTypeText(BYTE type, BOOL shortForm);
const WORD* GetFluidFilterManufacturerList();             // 36, 0, 0xFFFF
const BYTE* GetFluidFilterManufacturerTypeList(WORD maker);
WORD GetFluidFilterManufacturerForType(BYTE type);        // 0xFFFF when none offers it

// Equal bytes, concentration, pressure and pipe size; per condition flows
// within 0.01 gpm and head losses exactly.
BOOL IsSameFluidFilterSelectionData(const FluidFilterSelectionData& a, const FluidFilterSelectionData& b);
inline BOOL IsSameSelectionData(const FluidFilterSelectionData& a, const FluidFilterSelectionData& b)
{
    return IsSameFluidFilterSelectionData(a, b);
}
// Maker 36 (Axiom) has "Axiom/Fluid Filter 1.so"; any other code none.
std::vector<CString> GetFluidFilterPluginPaths(WORD maker);
// The candidate with the smallest connection size (the earlier on a tie); -1 for none.
int ChooseFluidFilterCandidate(const std::vector<FluidFilterSpecificationData>& list);

class CAPISelectionFluidFilter
    : public CAPISelectionModule<CFluidFilter, FluidFilterSelectionData, FluidFilterSpecificationData>
{
public:
    using CAPISelectionModule::CAPISelectionModule;
    BYTE GetInterfaceVersion() const override { return 1; }
    const char* GetTypeKey() const override { return "FluidFilter"; }
};
