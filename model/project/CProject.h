// The project: everything one open project holds (its design scenarios, its
// settings, its placed objects in typed owning arrays, its identification
// prefixes, its undo levels) and the project-wide operations on them.
//
// Every object of the project reaches it through the interfaces below it in
// the layers (CProjectServices and the floor-plan, undo, update, component,
// equipment and coordination services); CProject answers all of them.
//
// The members keep the order in which the project file stores them (class 32);
// the run-time state follows the stored settings.
//
// The source files split the class by topic: CProject.cpp (construction,
// defaults, destruction), CProjectUndo.cpp, CProjectArrays.cpp,
// CProjectNumbering.cpp, CProjectLookup.cpp, CProjectLocation.cpp,
// CProjectScenarios.cpp, CProjectCommands.cpp, CProjectDrainage.cpp.
#pragma once

#include "floorplan/CASHRAECLTDData.h"
#include "floorplan/CFloorPlanProject.h"
#include "floorplan/CManualJData.h"
#include "model/component/CComponent.h"
#include "model/component/CComponentServices.h"
#include "model/display/CPhysicalConnection.h"
#include "model/shapes/CProjectShape.h"
#include "model/viewports/CControlsViewport.h"
#include "model/defaults/CPipeMaterialDefaults.h"
#include "model/defaults/CPrefixData.h"
#include "model/defaults/FixtureUnitTables.h"
#include "model/defaults/LegacyProjectDefaults.h"
#include "model/defaults/StoredForms.h"
#include "model/display/CConnectInfo.h"
#include "model/display/CControlPoint.h"
#include "model/document/COrvaneFont.h"
#include "model/document/CLinkedFile.h"
#include "model/document/CPDF.h"
#include "model/equipment/CEquipmentServices.h"
#include "model/paths/CNetworkPathServices.h"
#include "model/undo/CUndoLevel.h"
#include "model/undo/CUndoServices.h"
#include "model/units/CUnitFormatter.h"
#include "model/update/CUpdateServices.h"
#include "model/values/CFluid.h"
#include "model/values/CNote.h"
#include "model/values/CPsychrometricData.h"
#include "model/values/CRelatedDocument.h"
#include "model/values/CScenario.h"
#include "model/values/CVoltPhase.h"
#include "platform/CObject.h"
#include "platform/CStringArray.h"
#include "platform/Collections.h"
#include "platform/GeometryD.h"
#include "reports/CCostData.h"
#include "model/project/CElectricalDataList.h"
#include "reports/CUnitFormatterCoordinationProject.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class CAnnotation;
class CMarkup;
class CMyDC;

class CProgramDefaults;
class ISettingsStore;
class CReport;
class CComponent;
class CControlsViewport;
class CPhysicalConnection;
class CProjectShape;
class CUpdateInfo;

// The option word of a project (m_dwFlags). The unit, 50 Hz and relative-path
// bits are also named below the project (CProjectServices.h) for the objects.
enum : DWORD {
    ProjectFlag_ShowConnectorArrows = 0x2,
    ProjectFlag_KavoTwinTee = 0x4,
    // 0x8 ProjectFlag_BothUnits, 0x10 ProjectFlag_Motor50Hz and 0x20
    // ProjectFlag_MetricUnits share their values with the names below the
    // project.
    ProjectFlag_Motor50Hz = 0x10,
    ProjectFlag_MetricUnits = 0x20,
    ProjectFlag_PairvaneDesign = 0x40,
    ProjectFlag_ManualRecalculation = 0x80,
    ProjectFlag_PreventModification = 0x100,
    ProjectFlag_PathsRelative = 0x200,
    ProjectFlag_OpenPropertiesMarker = 0x400,
    ProjectFlag_HydronicActualHeadLossComponent = 0x800,
    ProjectFlag_HydronicActualHeadLossPipe = 0x1000,
    ProjectFlag_AirActualStaticPressureComponent = 0x2000,
    ProjectFlag_AirActualStaticPressureDuct = 0x4000,
    ProjectFlag_SteamActualPressureDropComponent = 0x8000,
    ProjectFlag_SteamActualPressureDropPipe = 0x10000,
    ProjectFlag_CoordinationDisableAll = 0x20000,
    ProjectFlag_SteamIgnoreTrapPressureDrop = 0x40000,
    ProjectFlag_ExhaustDataInSpace = 0x200000,
    ProjectFlag_MetricSI = 0x400000,
    ProjectFlag_DisableFluidHeadFactor = 0x800000,
    ProjectFlag_AutoSizeDripTraps = 0x1000000,
    ProjectFlag_CoordinationReadWrite = 0x2000000,
    ProjectFlag_CalcTerminalFanExternalSP = 0x4000000,
    ProjectFlag_IgnoreNegativeLatentLoads = 0x8000000,
    ProjectFlag_BalancingValveHeadLossAndPipeSize = 0x10000000,
    ProjectFlag_PumpIgnoreScenarioDifferential = 0x20000000,
    ProjectFlag_CalcTerminalDownstreamSP = 0x40000000,
    ProjectFlag_VestraDesign = 0x80000000,
};

// The second option word (m_dwFlags2).
enum : DWORD {
    ProjectFlag2_DomesticActualPressureDropComponent = 0x1,
    ProjectFlag2_DomesticActualPressureDropPipe = 0x2,
    ProjectFlag2_AirMaxVentilationAllScenarios = 0x4,
};

// What the project asks of the program around it: the user's answers,
// notices and the cancelling of long work. The document implements it; a
// project without a host asks nobody and never blocks (questions get their
// safe answer, notices go to the platform's prompt service).
class IProjectHost {
public:
    virtual ~IProjectHost() = default;
    // A notice with an OK button.
    virtual void ShowMessage(const CString& text) = 0;
    // TRUE when the user asked to stop the work in progress.
    virtual BOOL PollCancel() { return FALSE; }
    // One input taken from what the user did during a calculation:
    // kCalcInputNone, kCalcInputEscape or kCalcInputRightClick. The default
    // reads PollCancel as Escape.
    enum { kCalcInputNone = 0, kCalcInputEscape = 1, kCalcInputRightClick = 2 };
    virtual int PollCalculationInput() { return PollCancel() ? kCalcInputEscape : kCalcInputNone; }
    // Sends an update hint to every view of the document (7: drop marked and
    // highlighted objects, 0: redraw).
    virtual void UpdateViews(int hint) {}
    // Lets every view of the document redraw the object.
    virtual void InvalidateObject(CProjectDispObj* object) {}
    // The document was changed.
    virtual void SetDocumentModified() {}
    // The views show the project's settings again (after a settings undo).
    virtual void RefreshAllViews() {}
    // The full path of the document's project file; empty before its first save.
    virtual CString GetDocumentPathName() const { return CString(); }
};

// Raised by a merge that the user was told cannot be done.
class CProjectMergeRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One record of a per-scenario outdoor state.
struct CProjectScenarioData {
    CPsychrometricData m_Outdoor;
    double m_dMeanGroundTemperature = 0.0;  // F
    double m_dMeanDailyRange = 0.0;         // F
};

// The settings of one pipe service, copied from the program-wide pipe
// material tables.
struct CProjectPipeService {
    BYTE m_nMaterial = 0;
    double m_dWasteAllowance = 0.1;  // fraction of the cut length added for waste
    std::vector<BYTE> m_FittingConnectionType;
    std::vector<CPipeDiameterDataArray> m_DiameterData;
    std::vector<std::vector<double>> m_DisallowSizes;
    std::vector<std::vector<double>> m_CostSize;
    std::vector<std::vector<CCostData>> m_CostData;
    std::vector<std::vector<CCostData>> m_FittingsCostData;
    double m_dCostMultiplierNonStandardTees = 1.25;

    void CopyFrom(const CPipeServiceDefaults& defaults);
    void Clear();
    // The size record of a material; null when the material or size is not
    // in the table (sizes compared within 0.001 in).
    const CPipeDiameterData* FindDiameter(int nMaterial, double dNominalSize) const;
    // Diameter-row edits of the stored-defaults readers: a length counts only
    // when it is above 0 by more than 0.1 ft (0 keeps the present one).
    void SetUnitLengthAll(int nMaterial, double length);
    void SetMinimumLengthAll(int nMaterial, double length);
    void UpdateRow(int nMaterial, double diameter, double unitLength, double minimumLength);
    bool operator==(const CProjectPipeService&) const;
};

class CProject : public CObject,
                 public CFloorPlanProject,
                 public CUndoServices,
                 public CUpdateServices,
                 public CComponentServices,
                 public CEquipmentServices,
                 public CUnitFormatterCoordinationProject {
    DECLARE_DYNAMIC(CProject)

public:
    static constexpr WORD ClassId = 32;
    static constexpr WORD CurrentVersion = 79;

    // Undo levels that can be undone; one more is kept as the spare.
    static constexpr int kMaxUndoLevels = 20;
    // Annotation visibility of a new project: all eleven kinds shown.
    static constexpr DWORD kAllAnnotationsVisible = 2047;
    static constexpr DWORD kCoordinationMask = 1023;
    static constexpr DWORD kDefaultCoordination = 123;
    // Upper bound of passes over the components while they tidy their
    // connections; a component that keeps changing forever must not hang the
    // program.
    static constexpr int kMaxPurgePasses = 1000;

    // pDocument: the owning document (opaque here), null for a project
    // without document, whose graph rebuild and undo recording then stay
    // suspended. bSkipPrinterCheck suppresses the printer validation.
    explicit CProject(void* pDocument = nullptr, BOOL bSkipPrinterCheck = TRUE, IProjectHost* pHost = nullptr);
    // A copy of the settings only: no objects, no undo history, no graph. It
    // refers to the source's document but never suspends undo or graph
    // rebuilds, and takes no serial number.
    CProject(const CProject& source);
    CProject& operator=(const CProject& source);
    ~CProject() override;

    // ---- copy and comparison of settings ----------------------------------
    void CopySettings(const CProject& source);
    // True when any setting differs (reals exactly, air states within their
    // tolerances); the object arrays are not compared.
    bool SettingsDiffer(const CProject& other) const;

    // ---- program-wide -----------------------------------------------------
    static int GetInstanceCount() { return s_nInstances; }
    // The serial counter starts again at 1 (tests).
    static void ResetSerialCounter() { s_nNextSerial = 1; }
    // The settings store and the question asked when the stored defaults are
    // incomplete, used by the first project of a fill cycle. Without a store
    // the built-in and current defaults stand. earlierVersions opens the
    // defaults that earlier program versions stored, taken over when the
    // store never held a set.
    static void SetDefaultsSource(ISettingsStore* store, std::function<void(CProgramDefaults&)> askUser,
                                  LegacyProjectDefaults::LocationProvider earlierVersions = {});

    // ---- construction and defaults ----------------------------------------
    void InitDefaults();
    // The project's settings become the program-wide defaults (lists and cost
    // lines copied); with a store, they are stored as well.
    void SaveSettingsAsDefaults(ISettingsStore* store);
    void InitScenarioData(int scenario);
    void SetHost(IProjectHost* host) { m_pHost = host; }
    IProjectHost* GetHost() const { return m_pHost; }
    int GetSerial() const { return m_nSerial; }
    BOOL IsChanged() const { return m_bChanged; }
    void ClearChanged() { m_bChanged = 0; }

    // ---- location and derived settings ------------------------------------
    double CalcAtmosphericPressure() const;
    void ApplyUnitSystemFlags();
    void RefreshDerivedSettings();
    void ResetIndoorDesignStates();
    // TRUE when a room at 72 F and 50 % holds more moisture than the summer
    // outdoor design air (dry climates).
    bool IsSummerDrierThanRoom() const;
    void ApplyWeatherStation();
    // The index of the table name that a given name stands for: the whole
    // name (letter case ignored) first, else the first name that begins with
    // the shorter of the two; -1 when none.
    static int MatchLocationName(const CStringArray& names, const CString& given);
    bool SetLocationByName(BOOL useAshrae, const CString& country, const CString& region, const CString& station);
    // Gauge (psig) to absolute (psia); -998 (does not apply) stays -998.
    double GetAbsolutePressure(double gauge) const;
    double GetAtmosphericPressure() const { return m_dAtmosphericPressure; }

    // ---- units, formatting and scaling ---------------------------------------
    // Thin passes to the project's unit formatter; quantity is a quantity
    // code, fine selects the finer rounding step.
    double ConvertToDisplay(int quantity, double value, bool fine = false) const;
    double ConvertFromDisplay(int quantity, double value, bool fine = false) const;
    int FormatValue(char* buffer, int size, int quantity, double value, bool fine = false) const;
    CString FormatNumberString(int quantity, double value, bool fine = false) const;
    CString FormatValueString(int quantity, double value, bool fine = false, bool marks = false) const;
    int FormatValueWithUnits(char* buffer, int size, int quantity, bool fine, double value, bool marks = false) const;
    CString FormatValueDual(int quantity, double value, bool fine = false, bool marks = false) const;
    CString GetUnitLabelString(int quantity, bool fine = false, bool marks = false) const;
    int GetUnitLabel(char* buffer, int size, int quantity, bool fine = false, bool marks = false,
                     bool keepLeadingSpace = false) const;
    // Report columns in the other unit system; the caller switches back.
    void UsePrimaryUnits() { m_UnitFormatter.SetCurrentSystem(m_UnitFormatter.GetPrimarySystem()); }
    void UseSecondaryUnits() { m_UnitFormatter.SetCurrentSystem(m_UnitFormatter.GetSecondarySystem()); }
    // The glycol prefix before a callout of a glycol system (fluid kinds 1-4).
    CString ApplyFluidPrefix(int fluidKind, const CString& text) const;
    // A motor speed (rpm) converted in place to the project's supply frequency.
    void ConvertMotorSpeed(double& speed) const;
    double ApplyScaling(double length, BOOL alternate) const
    {
        return alternate ? ApplyFloorPlanZoom(length) : ApplySchematicZoom(length);
    }
    // New drawing scalings: the objects drawn at that scaling are rescaled
    // by new / old. fromCopy: the settings were copied from another project,
    // whose fonts are already in place and which must not look modified.
    void SetSchematicScaling(double factor, BOOL fromCopy);
    void SetFloorPlanScaling(double factor, BOOL fromCopy);
    double GetSchematicScaling() const { return m_dSchematicScaling; }
    // The user's Schematic Scaling: every rescaled object records its state
    // for undo first (the caller records the project's own settings), then
    // the drawing is rescaled about its origin, cabinets lay out their
    // sections again and the connectors follow. Nothing for a scale of zero
    // or less, or the scale in use.
    void SetSchematicScale(double scale, BOOL fromCopy);
    double GetFloorPlanScaling() const { return m_dFloorPlanScaling; }

    // ---- commands and flags -----------------------------------------------
    BOOL IsEditable() const { return (m_dwFlags & ProjectFlag_PreventModification) == 0; }
    BOOL IsManualCalculation() const { return (m_dwFlags & ProjectFlag_ManualRecalculation) != 0; }
    void SetFlag(DWORD flag, BOOL set);
    // The colour to draw with: colour mode 0 keeps it, 1 turns it grey, 2
    // black and white (lines and text: white stays white, all else black;
    // fills: black stays black, all else white).
    COLORREF GetDisplayColor(COLORREF colour, BOOL fill) const override;
    void EnableCoordinationExport(BYTE code, bool enable);
    // Option setters: each sets or clears its option, then marks the project
    // modified; the toggles call them with the inverse.
    void SetShowConnectorArrows(BOOL set) { SetFlag(ProjectFlag_ShowConnectorArrows, set); }
    void ToggleConnectorArrows() { SetShowConnectorArrows(!(m_dwFlags & ProjectFlag_ShowConnectorArrows)); }
    void SetKavoTwinTee(BOOL set) { SetFlag(ProjectFlag_KavoTwinTee, set); }
    void ToggleKavoTwinTee() { SetKavoTwinTee(!(m_dwFlags & ProjectFlag_KavoTwinTee)); }
    void SetPairvaneDesign(BOOL set) { SetFlag(ProjectFlag_PairvaneDesign, set); }
    void TogglePairvaneDesign() { SetPairvaneDesign(!(m_dwFlags & ProjectFlag_PairvaneDesign)); }
    void SetVestraDesign(BOOL set) { SetFlag(ProjectFlag_VestraDesign, set); }
    void ToggleVestraDesign() { SetVestraDesign(!(m_dwFlags & ProjectFlag_VestraDesign)); }
    void SetPreventModification(BOOL set) { SetFlag(ProjectFlag_PreventModification, set); }
    void SetManualCalculation(BOOL set) { SetFlag(ProjectFlag_ManualRecalculation, set); }
    void ToggleManualRecalculation() { SetManualCalculation(!IsManualCalculation()); }
    void ToggleSchematicGrid();
    void SetInsertWithTopView(BOOL set);
    void ToggleInsertWithTopView() { SetInsertWithTopView(!m_bInsertWithTopView); }
    void SetControlsWiringAsReference(BOOL set);
    void ToggleControlsWiringAsReference() { SetControlsWiringAsReference(!m_bControlsWiringAsReference); }
    void SetIDInControlsReference(BOOL set);
    void ToggleIDInControlsReference() { SetIDInControlsReference(!m_bIDInControlsReference); }
    void SetControlPointTypeDeviceRelative(BOOL set);
    void ToggleControlPointTypeDeviceRelative()
    {
        SetControlPointTypeDeviceRelative(!m_bControlPointTypeDeviceRelative);
    }
    // Set while a project is mailed; leaves the modified mark alone.
    void SetCoordinationDisableAll(BOOL set);

    // ---- page setup and layout ----------------------------------------------
    void SetPageMargins(double left, double top, double right, double bottom);
    // The print setup's printer, paper number and orientation; TRUE when
    // anything changed (then the project is marked modified).
    BOOL UpdatePrinterSettings(const CString& printerName, short paperSize, BYTE orientation);

    // ---- printer and paper (through the installed printer service) ----------
    // Whether a printer of exactly the project's name (case counts) exists;
    // false for an empty name.
    bool IsPrinterAvailable() const;
    // The system's default printer becomes the project's; false when there
    // is none.
    bool SetDefaultPrinterName();
    // Takes the page size of the project's paper number from its printer;
    // false when the number is 0, the printer cannot be opened or does not
    // offer that paper.
    bool LookUpPaperSize();
    // The printer's paper nearest to the page size (sum of the width and
    // height differences; the first of equal ones) becomes the project's.
    void ChooseClosestPaper();
    // Takes the printer's unprintable margins and raises each page margin to
    // at least its side's; a page left without width or height between its
    // margins gets the printer's margins.
    void UpdatePrinterMargins();
    void UpdateOrientedPageSize();
    // Makes sure the printer exists and offers the paper, falling back to the
    // default printer and the closest paper. Interactive, the user is asked
    // before either change and told when neither helps. False (the page
    // settings as they were) when the user declined or nothing fits.
    bool ValidatePrinterSettings(bool interactive);
    // The right and bottom extent of everything drawn (drawing inches).
    CPointD GetDrawingExtents() const;
    // Counts the printed pages the schematic covers; without force, nothing
    // when the extent did not change.
    void UpdatePageLayout(BOOL force);
    // The idle backup writes the project only when every part of kind 1, 4
    // or 7 has a host component and every connector has a start.
    BOOL IsConsistentForBackup() const;

    // ---- floor levels ----------------------------------------------------------
    // The level of a floor-plan position (its y only), limited to the levels
    // the project has; the top and the bottom of the band holding it.
    int GetLevelAtPoint(const CPointD& p) const override;
    double GetLevelTop(const CPointD& p) const;
    double GetLevelBottom(const CPointD& p) const;
    double GetLevelSpacing() const override { return m_dGuideHorizontalSpacing; }
    // True lengths (inches) to the floor-plan grid: the snap increment while
    // snapping, whole inches otherwise (a half step goes away from zero).
    double SnapToFloorPlanGrid(double inches) const;
    CPointD ToFloorPlanGridPoint(const CPointD& drawn) const;
    double ToFloorPlanGridLength(double drawn) const;
    CString GetFloorLevelName(int level) const;
    static BOOL IsMainLevel(int level) { return level == 0; }
    static BOOL IsBasementLevel(int level) { return level < 0; }
    // Eighths of a turn that bring north back to the top of the drawing.
    BYTE GetNorthRotation() const override;
    bool IsCoordinationExportEnabled(BYTE code) const;

    // ---- undo levels ---------------------------------------------------------
    void ResetUndo();
    void StartNewUndoLevel() { m_bStartNewUndoLevel = 1; }
    void AddUndoItem(CUndoItem* item) override;
    void CloseUndoLevel();
    BOOL CanUndo();
    BOOL CanRedo() const;
    void Undo();
    void Redo();
    void UndoAndDiscard();
    BOOL IsCurrentUndoLevelEmpty() const;
    int GetUndoLevelCount() const { return static_cast<int>(m_UndoLevelArray.GetSize()); }
    int GetUndoIndex() const { return m_nUndoIndex; }
    // Suspension counters: raise and lower in pairs.
    void SuspendUndo() { ++m_nUndoSuspend; }
    void ResumeUndo() { --m_nUndoSuspend; }
    BOOL IsUndoSuspended() const { return m_nUndoSuspend != 0; }
    void SuspendUndoMerge() { ++m_nUndoMergeOff; }
    void ResumeUndoMerge() { --m_nUndoMergeOff; }
    void SuspendGraph() { ++m_nGraphSuspend; }
    void ResumeGraph() { --m_nGraphSuspend; }

    // ---- object arrays --------------------------------------------------------
    void InsertComponentAt(CComponent* obj, int index);
    void InsertConnectorAt(CProjectDispObj* obj, int index);
    void InsertFloorPlanWallAt(CProjectDispObj* obj, int index);
    void InsertFloorPlanRoomAt(CProjectDispObj* obj, int index);
    void InsertFloorPlanObjAt(CProjectDispObj* obj, int index);
    void InsertAnnotationAt(CProjectDispObj* obj, int index);
    void InsertProjectShapeAt(CProjectDispObj* obj, int index);
    void InsertControlsViewportAt(CProjectDispObj* obj, int index);
    void InsertPhysicalConnectionAt(CPhysicalConnection* pc, int index);
    void InsertLinkedFileAt(CLinkedFile* file, int index);
    void RemoveComponentAt(int index);
    void RemoveConnectorAt(int index);
    void RemoveFloorPlanWallAt(int index);
    void RemoveFloorPlanObjAt(int index);
    void RemoveAnnotationAt(int index);
    void RemoveProjectShapeAt(int index);
    void RemoveControlsViewportAt(int index);
    void RemovePhysicalConnectionAt(int index);
    void RemoveLinkedFileAt(int index);

    // Components that add parts (tees, drives) reach this through their services.
    void AddComponent(CComponent* obj) override { AddComponent(obj, nullptr); }
    void AddComponent(CComponent* obj, CComponent* before);
    void AddConnector(CProjectDispObj* obj);
    void AddFloorPlanWall(CProjectDispObj* obj, CProjectDispObj* before = nullptr);
    void AddFloorPlanRoom(CProjectDispObj* obj, CProjectDispObj* before = nullptr);
    void AddFloorPlanObj(CProjectDispObj* obj, CProjectDispObj* before = nullptr);
    void AddAnnotation(CProjectDispObj* obj);
    void AddProjectShape(CProjectShape* obj, CProjectShape* before = nullptr);
    void AddControlsViewport(CControlsViewport* obj, CControlsViewport* before = nullptr);
    void AddPhysicalConnection(CPhysicalConnection* pc);
    void AddLinkedFile(CLinkedFile* file);

    // Takes the object out of the project with everything that depends on it
    // (parts, attached connectors, annotations on it, attached objects, its
    // physical connection, linked data, references of related documents).
    // TRUE when anything was taken out or changed. Objects taken out while
    // undo recording is suspended are deleted, since no undo item keeps them.
    BOOL RemoveObjectWithDependants(CProjectDispObj* obj);
    // Asks every component to tidy its connections, removing those that say
    // they must go; ends after kMaxPurgePasses restarts at the latest.
    void PurgeInvalidComponents();
    // Bring forward / to front (forward), send backward / to back.
    void ChangeDrawingOrder(CProjectDispObj* obj, BOOL forward, BOOL oneStep);
    void OrderPartsAfterHosts();
    void ReattachObjects();
    void SetBorrowedObjects(BOOL borrowed) { m_bBorrowedObjects = borrowed ? 1 : 0; }

    // ---- lookups ----------------------------------------------------------------
    int GetComponentCount() const { return static_cast<int>(m_ComponentArray.GetSize()); }
    CComponent* GetComponent(int i) const { return m_ComponentArray.GetAt(i); }
    int GetConnectorCount() const { return static_cast<int>(m_ConnectorArray.GetSize()); }
    CProjectDispObj* GetConnector(int i) const { return m_ConnectorArray.GetAt(i); }
    int GetAnnotationCount() const { return static_cast<int>(m_AnnotationArray.GetSize()); }
    int GetProjectShapeCount() const { return static_cast<int>(m_ProjectShapeArray.GetSize()); }
    int GetPhysicalConnectionCount() const { return static_cast<int>(m_PhysicalConnectionArray.GetSize()); }
    CPhysicalConnection* GetPhysicalConnection(int i) const { return m_PhysicalConnectionArray.GetAt(i); }
    // Number of objects in the global index (components, connectors, walls,
    // rooms, floor-plan objects, annotations, shapes, viewports).
    int GetObjectCount() const;
    // The physical host of the object (first connection naming it attached).
    CProjectDispObj* GetPhysicalHost(const CProjectDispObj* obj) const;
    // The outermost physical host of any kind; null without a host. Ends on a
    // cycle of hosts.
    CProjectDispObj* GetNumberingGroup(const CProjectDispObj* obj) const;
    // The topmost object of the global index whose outline contains the
    // point (drawing units): later objects are drawn over earlier ones and
    // are hit first. Null when none.
    CProjectDispObj* HitTest(const CPointD& point) const;
    // The object a click at a drawing point picks (a square of 0.01 drawing
    // units from it), in the order the user sees them stacked: text and
    // project annotations, shapes on top, connectors (their labels first,
    // answered as the label), components (their labels first, answered as
    // the component), floor-plan labels, then - unless schematicOnly -
    // floor-plan objects, walls and rooms, then controls viewports and the
    // shapes below. Within a list the last added lies on top. Null when
    // nothing is hit.
    CProjectDispObj* HitTestObject(const CPointD& point, BOOL schematicOnly = FALSE);
    // The topmost component under the point (the same 0.01 square).
    CComponent* HitTestComponent(const CPointD& point) const;
    // The last component of the named class (or one derived from it), other
    // than the component itself, whose hit area meets the component's
    // drawing bounds without its labels: the cabinet or space it sits in.
    // The class goes by name because the kinds live above the model.
    CComponent* FindContainingComponentOfClass(CComponent* component, const char* className) const;
    CComponent* FindContainingAirHandler(CComponent* c) const { return FindContainingComponentOfClass(c, "CAirHandler"); }
    CComponent* FindContainingRooftopUnit(CComponent* c) const
    {
        return FindContainingComponentOfClass(c, "CRooftopUnit");
    }
    CComponent* FindContainingPlenum(CComponent* c) const { return FindContainingComponentOfClass(c, "CPlenum"); }
    CComponent* FindContainingSpace(CComponent* c) const { return FindContainingComponentOfClass(c, "CSpace"); }
    // Pages across times pages down, at least one.
    int GetPageCount() const;

    // ---- connection graph ---------------------------------------------------
    // Node references: bits 0-29 the node index, bit 31 the node's component,
    // bit 30 the node's connector.
    static constexpr int kNodeIndexMask = 0x3FFFFFFF;
    static constexpr int kComponentEnd = static_cast<int>(0x80000000u);
    static constexpr int kConnectorEnd = 0x40000000;
    // Rebuilds the nodes, their siblings and pairs, the networks and the
    // per-network caches; nothing while the graph is suspended.
    void RebuildConnectionGraph(BOOL settleTees);
    void AssignNetwork(int start, int network);
    // The single node of (object, point); -1 when none or several.
    int FindConnectInfo(const CProjectDispObj* object, int point) const;
    void FindConnectInfoAll(CMyArray<int>& out, const CProjectDispObj* object, int point) const;
    const CConnectInfo* GetConnectInfo(int reference) const;
    int GetConnectInfoOwnerIndex(int reference) const;
    CProjectDispObj* GetConnectInfoComponent(int reference) const;
    CProjectDispObj* GetConnectInfoConnector(int reference) const;
    CProjectDispObj* GetConnectInfoObject(int reference) const;
    BYTE GetConnectPointFlowKind(const CProjectDispObj* component, int point, int scenario) const;
    int GetConnectInfoCount() const { return static_cast<int>(m_ConnectInfoArray.GetSize()); }
    int GetNetworkCount() const { return m_NetworkCount; }

    // ==== walks along the connection graph =====================================
    // A path is a list of node references in the order they were reached.
    // The stepping operations answer -2 when there is nothing to step to, -1
    // when they appended, else the index of the element that already holds
    // the object (nothing appended).
    int AddPathStep(CMyArray<int>& path, int reference) const;
    // From an element across its own node: component to the connector at that
    // point, connector end to its component, component to its physical host.
    int AdvancePath(CMyArray<int>& path, int element) const;
    // Along a connector to its far end, or through a component from the point
    // it was entered at to the points the flow kinds of the scenario continue
    // to. Filter 0x1 crosses dual points, 0x2 points without flow, 0x4 goes
    // from a dual or no-flow point to an inlet or outlet. In tee mode pipe
    // tees continue through every resolved port, other components through
    // every port.
    int AdvancePathAtBranch(CMyArray<int>& path, int element, int scenario, int filters, BOOL teeMode) const;
    // Starts a path with every node of (object, point) as a component end and
    // steps each onto its connector; returns the number of starts.
    int StartWalk(CMyArray<int>& path, const CProjectDispObj* object, int point) const;
    // The components, other than tees, that the piping at a point leads to.
    void FindConnectedComponents(int scenario, CObArray& components, CMyArray<int>& points, CComponent* component,
                                 int point) const;
    // The one item of side-1 equipment reached from exactly one of three
    // ports (a port may be -1); with severalAllowed the one whose
    // identification sorts first.
    void FindServedEquipment(int scenario, CComponent*& found, int& foundPoint, CProjectDispObj* object, int portA,
                             int portB, int portC, BOOL severalAllowed) const;
    CProjectDispObj* FindEquipmentServedByPump(int scenario, CComponent* component, int* point) const;
    // The one pump reached from exactly one of two ports.
    void FindServingPump(int scenario, CComponent*& found, CProjectDispObj* object, int portA, int portB) const;
    // Whether the walks outward from nodes b and c end at the same circuit-end
    // equipment on its opposite connections.
    BOOL IsOppositeLeg(int scenario, int b, int c) const;
    // The one-byte answer of a component to a yes/no update code at a point.
    static BOOL QueryYes(CProjectDispObj* object, DWORD code, int scenario, int point);
    // A component answers the flow code at a point with a value.
    static BOOL HasFlowAnswer(CProjectDispObj* object, int scenario, int point);
    // How a three-port tee's ports carry the flow in a scenario, from the
    // graph's flow kinds: one inlet and two outlets, two inlets and one
    // outlet, else 0.
    enum { TeeOneInTwoOut = 1, TeeTwoInOneOut = 2 };
    int GetTeePortOrder(const CProjectDispObj* tee, int scenario) const;

    // ==== flow directions ========================================================
    // Bit of a connector's flag byte: the flow pass chose its set direction.
    static constexpr BYTE kConnectorDirectionSetByPass = 0x04;
    // Spreads flow kinds over the nodes, scenario by scenario, and gives every
    // connector its resolved flow state. Run by the graph rebuild.
    void TraceFlowDirections();
    // Lets tees publish their port results through queued update records,
    // again while they keep changing flow kinds; ends at once when the user
    // cancels.
    void SettleTeeFlows();
    // Every connector's resolved flow state from the kinds of its two nodes.
    void RefreshConnectorFlowStates();
    BYTE FlowKind(int node, int scenario) const;
    void SetFlowKind(int node, int scenario, BYTE kind);
    // The set direction of the connector of a node in a scenario; 0 without.
    BYTE SetDirectionAt(int node, int scenario) const;
    // TRUE when the host says the user asked to stop.
    BOOL PollCancel();

    // ==== drawing ================================================================
    // Paints every placed object whose drawing bounds are visible, in layer
    // order: shapes below, controls viewports (not when printing), rooms,
    // walls, floor-plan objects and their labels, components, connectors each
    // with its labels, shapes on top, project and text annotations.
    void Draw(CMyDC* dc);
    // Paints printed page n (from 1) clipped to its printable area.
    void DrawPage(CMyDC* dc, int page);
    // Paints only the listed objects, in the same order (the clipboard copy).
    void DrawObjects(CMyDC* dc, const CObArray& objects);
    // The selection marks of the selected objects (screen only).
    void DrawSelectionTrackers(CMyDC* dc, const std::function<bool(const CProjectDispObj*)>& isSelected);
    // The paper less its margins (inches).
    CSizeD GetPrintableSize() const;
    // Drawing origin of printed page n (from 1, row by row), and of the whole
    // sheet n in the page layout display.
    CPointD GetPageOrigin(int page) const;
    CPointD GetSheetOrigin(int page) const;
    // Column and row (from 0) of the page under a point; -1 on an axis where
    // the point lies before the drawing or beyond its extent (the first page
    // always counts).
    void GetPageCellAt(const CPointD& point, int& column, int& row) const;
    bool HasObjects() const;
    // Visits every selectable object in selection order (controls viewports,
    // shapes, annotations with an extent, connectors, components, walls,
    // rooms, floor-plan objects), only those that meet the rectangle when one
    // is given.
    void ForEachSelectable(const std::function<void(CProjectDispObj*)>& visit, const CRectD* within);
    void SelectAll(const std::function<void(CProjectDispObj*)>& select);
    void SelectIntersecting(const std::function<void(CProjectDispObj*)>& select, const CRectD& rect);
    void GetComponentsOfClassIntersecting(const CRectD& rect, const CRuntimeClass* cls, CObArray& out) const;
    // The project's three further values of a room's load distribution.
    void GetRoomLoadAdjustments(const CProjectDispObj* room, double& a, double& b, double& c) const;
    void GetConnectorAnnotations(const CProjectDispObj* connector, CObArray& out) const;
    void GetFloorPlanObjAnnotations(const CProjectDispObj* object, CObArray& out) const;
    // The largest column and row counts of pages that the PDF background's
    // placements in use cover; set by the document that holds the
    // background, (0, 0) without one.
    CSize m_BackgroundPageSpan{0, 0};

    // ==== connector services =====================================================
    void RemoveConnectorAnnotations(CProjectDispObj* connector);
    // Moves the ends of the connectors attached to the object (every
    // connector for null) to their connect points, re-routing them when
    // asked; nothing while routes are suspended (dragging).
    void UpdateConnectorRoutes(CProjectDispObj* object, BOOL reroute);
    void UpdateConnectorRoutesFor(const CObArray& objects, BOOL reroute);
    // The crossings of segment AB with the connectors (skip excepted),
    // ordered by distance from A; crossings closer to either end than the
    // crossed line's jump size are left out.
    void FindConnectorCrossings(const CPointD& a, const CPointD& b, CArray<CConnectorIntersectData>& out,
                                const CProjectDispObj* skip = nullptr) const;
    void FindCrossings(CProjectDispObj* connector, int segment, CArray<CConnectorIntersectData>& out) const override;
    DWORD GetConnectorLayoutRevision() const override { return m_dwConnectorLayoutRevision; }
    CConnectorDisplaySettings GetConnectorDisplaySettings() const override;
    // One floor-plan level band (drawing inches).
    double GetFloorPlanLevelHeight() const override { return m_dGuideHorizontalSpacing; }
    // The components other than tees that the lines at (object, connection)
    // lead to, with the connect point each is reached at.
    void TraceConnectedEquipment(CProjectDispObj* object, int connection, CObArray& components,
                                 CArray<int>& connections) const override;
    // Every annotation of the project that labels the object (connector,
    // component or floor-plan object labels).
    void GetAttachedAnnotations(const CProjectDispObj* object, CObArray& annotations) const override;
    void BumpConnectorLayout();
    // The connectors under a point, topmost first; lines of different media
    // count only when mixed media are allowed.
    void FindConnectorsAtPoint(const CPointD& point, CObArray& out, const CObArray* exclude, BOOL mixedAllowed) const;
    // Removes everything the flow reaches from a connect point.
    void DeleteNetworkAt(CProjectDispObj* object, int point);
    CProjectDispObj* GetOwningFloorPlanDetail(CProjectDispObj* object) const;
    BOOL MoveFloorPlanDetailPoint(CComponent* drawn, int index, const CSizeD& delta) override;
    int GetFloorPlanLevel(const CPointD& point) const override { return GetLevelAtPoint(point); }
    double GetAirDensity() const override { return m_dAirDensity; }
    double GetSteamWarmUpTime() const override { return m_dSteamWarmUpTime; }
    double GetWaterDensity() const override { return m_dWaterDensity; }
    DWORD GetDesignOptions() const override { return m_dwFlags; }
    BYTE GetDefaultPipeMaterial(BYTE medium) const override;
    BOOL IsPipeSizeExcluded(BYTE medium, BYTE material, double nominal) const override;
    BYTE GetDefaultConnectionType(BYTE medium, BYTE material) const override;
    BOOL UsesActualPipePressureDrop(BYTE medium) const override;
    void RequestCalculationPass(DWORD bit) override { m_CalcPassFlags |= bit; }

    // ==== network classifications ================================================
    // The section of every duct, walking upstream from terminal-unit inlets
    // and supply outlets.
    void ClassifyDuctSections();
    // Whether each steam trap's inlet line is fed from a steam source, per
    // scenario.
    void ClassifySteamTraps();
    BYTE GetDuctSection(const CProjectDispObj* duct) const override;
    BYTE GetSteamTrapService(const CProjectDispObj* trap, int scenario) const override;
    // The path bookkeeping passes the calculation needs, from the path
    // records the components keep.
    void SetCalcPassFlags();

    // ==== path bookkeeping ======================================================
    // The graph, components and connectors as the path records see them.
    CNetworkPathServices& GetNetworkPathServices();
    CNetworkPathServices* GetNetworkPaths() override { return &GetNetworkPathServices(); }

    // ==== floor plan: hosts, undo, rooms and walls ==================================
    CFloorPlanObj* GetFloorPlanHost(const CFloorPlanObj* obj) const override;
    void GetAttachedFloorPlanObjects(const CFloorPlanObj* host, CFloorPlanObjList& list) const override;
    // Moves obj's physical connection onto the new host (recorded for undo).
    void ReattachFloorPlanObject(CFloorPlanObj* obj, CFloorPlanObj* newHost) override;
    void AddPhysicalConnection(CFloorPlanObj* host, CFloorPlanObj* obj) override;
    void AddUndoFloorPlanObjModify(CFloorPlanObj* obj) override;
    void NotifyObjectsRemoved(const CFloorPlanObjList& objects) override;
    bool GetOutdoorDesignConditions(double& winterDryBulb, double& summerDryBulb, double& summerHumidityRatio,
                                    double& dailyRange) const override;
    // Rooms traced again from the walls (numbers, zones and loads of rooms
    // that still exist are kept).
    void RebuildFloorPlanRooms();
    // Walls brought into the form rooms are traced from; TRUE when any
    // changed.
    BOOL NormalizeFloorPlanWalls();
    // What the view calls after a drag or before a recalculation: walls that
    // cross, overlap or continue one another are split and joined (recorded
    // for undo) so that rooms can be traced again; TRUE when any changed.
    BOOL MergeWalls() { return NormalizeFloorPlanWalls(); }

    // ==== update queue =========================================================
    // Queued update records, owned by the project until they run to their
    // final answer or the queue is emptied.
    void PostUpdateInfo(CUpdateInfo* info) override;
    void RemoveQueuedUpdate(CUpdateInfo* info) override;
    bool IsQueued(const CUpdateInfo* info) const;
    void ClearUpdateQueue();
    int GetQueuedUpdateCount() const { return static_cast<int>(m_UpdateQueue.size()); }

    // ---- identification prefixes and numbering ---------------------------
    CString GetIDPrefix(WORD key) const override;
    int GetSequenceNumber(const CProjectDispObj* obj) const override;
    int CountSameTypeObjects(const CProjectDispObj* obj) const override;
    void SetSequenceNumber(CProjectDispObj* obj, int number);
    void RefreshAnnotationTexts();

    // ---- merging --------------------------------------------------------------------
    // Brings every object of another project (read from the clipboard or a
    // file) into this one as part of the open undo level: scenario lists
    // united and aligned on both sides, the source's objects rescaled to this
    // project's scalings, then added array by array. The caller marks the
    // source as borrowing its objects before destroying it, and clears Revit
    // ids that the pasted copies duplicate. Throws CProjectMergeRefused
    // (after its message, changing neither project) above 24 scenarios.
    void MergeProject(CProject& source);
    enum : DWORD {
        MergeProperties_Notes = 0x01,
        MergeProperties_ElectricalData = 0x02,
        MergeProperties_CostData = 0x04,
        MergeProperties_ControlPoints = 0x08,
        MergeProperties_PreferredManufacturers = 0x10,
        MergeProperties_FixtureUnitFlows = 0x10,
    };
    // Copies the chosen kinds of project-wide data from another project
    // (entries this project already holds an equal of are not copied again;
    // cost tables are replaced). Records no undo item: the command records
    // the project before calling it.
    void MergeProjectProperties(const CProject& source, DWORD what);
    // The linked file of the same kind and file name; null when none.
    CLinkedFile* FindLinkedFile(const CLinkedFile& like) const;
    // Appends a linked-data record (taking ownership) to a linked file of
    // this project, recorded for undo.
    void AddLinkedData(CLinkedFile* file, CLinkedData* data);

    // ---- scenarios ---------------------------------------------------------------
    // Unites this project's scenarios with the source's and aligns both
    // lists. Shows "Merging would cause the maximum number of scenarios to be
    // exceeded." and throws CProjectMergeRefused, changing neither project,
    // when either list would hold more than 24.
    void MergeScenarios(CProject& source);
    // Makes the scenario list equal to an edited one and keeps every
    // per-scenario array in step. With matchById the ids the caller numbered
    // (CScenarioArray::NumberForEditing) tie the edited scenarios to the
    // present ones: kept, moved or duplicated (source id); others are new.
    // Returns the edit list applied to every object: (-1, i) remove,
    // (-2, j) fresh, (-3, j, s) copy of s, (-4, k, j) move.
    std::vector<int> ApplyScenarioList(const CScenarioArray& list, BOOL matchById = TRUE);
    BOOL IsHeatingScenario(int index) const;
    BOOL IsCoolingScenario(int index) const;
    BOOL IsEconomizerScenario(int index) const;
    CScenarioArray& GetScenarios() { return m_ScenarioArray; }
    const CProjectScenarioData& GetScenarioData(int scenario) const;

    // ---- costs and callouts -------------------------------------------------------
    // The cost line of a fitting (0 ell 90, 1 ell 45, 2 tee, 3 coupling) of a
    // material and nominal size, in a connection type for the services that
    // have them (0 otherwise); empty cost data when the table has none.
    void GetFittingCost(EPipeService service, int material, int fitting, int connectionType, double size,
                        CCostData& cost) const;
    // ---- pipe-service tables ----------------------------------------------------
    // Unit (stick) length and shortest calculated length (ft) of a material's
    // size: the row of exactly that diameter, else the built-in rule.
    double GetPipeUnitLength(EPipeService service, int material, double diameter) const;
    double GetPipeMinimumLength(EPipeService service, int material, double diameter) const;
    // The pipe and four fitting cost lines of a cost size (within 0.001 in);
    // cleared lines when the size has none. connectionType counts only for
    // the services with connection types.
    void GetPipeCostData(EPipeService service, int material, int connectionType, double size, CCostData& pipe,
                         std::array<CCostData, 4>& fittings) const;
    // Enters, replaces or (with an empty pipe cost) removes the cost lines of
    // a size, keeping the cost sizes ascending; fitting lists of other
    // connection types are left alone.
    void SetPipeCostData(EPipeService service, int material, int connectionType, double size, CCostData pipe,
                         std::array<CCostData, 4> fittings);
    // Every fitting line takes the labour and equipment rates of the pipe
    // line of its size (derived settings refresh).
    void ApplyPipeRatesToFittings();
#define ORVANE_PIPE_SERVICE_LENGTHS(Name, Service)                                                                    \
    double GetUnitLength##Name(int material, double diameter) const                                                   \
    {                                                                                                                 \
        return GetPipeUnitLength(EPipeService::Service, material, diameter);                                          \
    }                                                                                                                 \
    double GetMinimumLength##Name(int material, double diameter) const                                                \
    {                                                                                                                 \
        return GetPipeMinimumLength(EPipeService::Service, material, diameter);                                       \
    }
    ORVANE_PIPE_SERVICE_LENGTHS(Domestic, Domestic)
    ORVANE_PIPE_SERVICE_LENGTHS(DWV, DWV)
    ORVANE_PIPE_SERVICE_LENGTHS(Hydronic, Hydronic)
    ORVANE_PIPE_SERVICE_LENGTHS(PressurizedWater, PressurizedWater)
    ORVANE_PIPE_SERVICE_LENGTHS(Refrigerant, Refrigerant)
    ORVANE_PIPE_SERVICE_LENGTHS(Steam, Steam)
    ORVANE_PIPE_SERVICE_LENGTHS(VRF, VRF)
#undef ORVANE_PIPE_SERVICE_LENGTHS

    // Control wiring: 0 analog, 1 digital, 2 network, 3 power.
    void GetWiringCostData(int kind, CCostData& cost) const;
    void GetDuctCostData(CCostData& cost) const { cost = m_DuctCostData; }
    // Callout of a refrigerant or VRF line kind: 4, 3, 6 and 1 give the
    // first to the fourth text; any other kind none.
    CString GetRefrigerantCalloutText(BYTE lineKind) const;

    // ---- coordination files and related documents ------------------------------------
    // The project file's path without its extension (drive, folder and title)
    // for a given path, else for the document's path; empty without either.
    CString GetCoordinationBasePath(const CString& path = CString()) const;
    // Writes the enabled coordination files beside the project file just
    // written at path, through the installed coordination writer. Before each
    // export it removes only files of its own by their exact names: the
    // names earlier versions used for that document and the files its last
    // export in this session wrote that this one does not write again.
    void ExportCoordinationFiles(const CString& path);
    // Appends the existing coordination files of one enabled export code
    // beside the document's project file, sorted by name.
    void FindCoordinationFiles(BYTE code, CStringArray& files) const;
    // The existing coordination files of every enabled code, in list order.
    void GetCoordinationFilePaths(CStringArray& files) const;
    // The project's own page of the equipment schedule (page 0: name,
    // location, outdoor air per scenario, altitude, notes) and its section of
    // the detailed report (section 0); other pages and sections are left.
    void FillEquipmentSchedulePage(CEquipmentSchedulePage* page) override;
    void WriteDetailedReport(CDetailedReportSection* section) override;
    // Empties documents, then appends each related document that belongs to
    // one of objects and whose file is in the related-documents folder, once.
    void GetAvailableRelatedDocuments(CMyPtrArray<CRelatedDocument>& documents,
                                      const CMyPtrArray<CEquipment>& objects);
    // The related-documents report: a title section, the project section and
    // the available documents of each category sorted by their paths.
    void BuildRelatedDocumentsReport(CReport& report);
    // "<base> - Related Documents/" beside the document's project file; empty
    // before the first save.
    CString GetRelatedDocumentsFolder() const;
    // Annotations show the values of the current scenario while set.
    void SetShowScenarioValues(BOOL on);
    // Appends a project cost line (taking ownership), without undo and
    // without marking the project modified (system wizards).
    void AddCostData(CCostData* cost) { m_CostDataArray.Add(cost); }

    // ---- request for quotation ----------------------------------------------------
    // Adds to an empty document the SOAP request "LoadQuote" (in the quote
    // service's namespace) listing the new, free-standing Kavo products of
    // the project, like products counted together; returns the number of
    // line items (0: nothing to send).
    int GenerateBuyKavoQuoteFile(CMarkup& document, const CString& countryCode, const CString& postalCode,
                                 const CString& engineer, const CString& email,
                                 const CString& serviceNamespace) const;

    // ---- hidden annotation items ---------------------------------------------------
    void SetAnnotationTypeHidden(WORD kind, WORD item, bool hide);
    bool IsAnnotationTypeHidden(WORD kind, WORD item) const;

    // ---- connector services ----------------------------------------------------------
    void SuspendRoutes() { ++m_nRouteSuspend; }
    void ResumeRoutes() { --m_nRouteSuspend; }

    // ---- fixture units -------------------------------------------------------------
    // Design flow (gpm) of domestic fixture units for pipe sizing, in the
    // flushometer-valve or the flush-tank column, and for water heaters from
    // the table of the project's Hunter-curve system type.
    double GetPipeFixtureUnitFlow(double fixtureUnits, BOOL flushValve) const;
    double GetHunterCurveFlow(double fixtureUnits) const;

    // ---- drainage sizing and pipe units -----------------------------------------
    double GetHorizontalBranchDrainSize(double dfu) const;
    double GetStackDrainSize(double dfu, int branchIntervals) const;
    double GetBuildingDrainSize(double dfu) const;
    double GetVentSize(double dfu, double stackSize, double developedLength) const;

    // ---- CProjectServices ------------------------------------------------------------
    CProject* AsProject() override { return this; }
    int GetScenarioCount() const override { return static_cast<int>(m_ScenarioArray.GetSize()); }
    CScenario* GetScenario(int index) const override;
    double GetAltitude() const override { return m_dAltitude; }
    DWORD GetFlags() const override { return m_dwFlags; }
    void* GetDocument() const override { return m_pDocument; }
    double ApplySchematicZoom(double length) const override { return length * m_dSchematicScaling; }
    double ApplyFloorPlanZoom(double length) const override { return length * m_dFloorPlanScaling; }
    CUnitFormatter* GetUnitFormatter() override { return &m_UnitFormatter; }
    void SetModifiedFlag() override;
    void InvalidateObject(CProjectDispObj* object) override;
    CProjectDispObj* GetTopPhysicalHost(const CProjectDispObj* object) const override;
    int IndexOfObject(const CProjectDispObj* object) const override;
    CProjectDispObj* ObjectAtIndex(int index) const override;
    COrvaneFont* GetAnnotationFont(int style) override;
    BOOL ShowAnnotationColors() const override { return m_bShowAnnotationColors; }
    COLORREF GetAnnotationColor(int colourStyle) const override;
    DWORD GetAnnotationDisplayFlags() const override { return m_dwAnnotationVisibility; }
    void RecordModify(CProjectDispObj* object) override;

    // ---- CFloorPlanProject ---------------------------------------------------------------
    bool IsFloorPlanSnapOn() const override { return m_bSnapToFloorPlanGrid != 0; }
    double GetFloorPlanSnapIncrement() const override { return m_bSnapToFloorPlanGrid ? m_dFloorPlanSnapIncrement : 1.0; }
    int GetLevelsAbove() const override { return m_nLevelsAbove; }
    int GetLevelsBelow() const override { return m_nLevelsBelow; }
    int GetFloorPlanWallCount() const override { return static_cast<int>(m_FloorPlanWallArray.GetSize()); }
    CFloorPlanWall* GetFloorPlanWall(int i) const override;
    int GetFloorPlanRoomCount() const override { return static_cast<int>(m_FloorPlanRoomArray.GetSize()); }
    CFloorPlanRoom* GetFloorPlanRoom(int i) const override;
    int GetFloorPlanObjCount() const override { return static_cast<int>(m_FloorPlanObjArray.GetSize()); }
    CFloorPlanObj* GetFloorPlanObj(int i) const override;
    void AddFloorPlanWall(CFloorPlanWall* wall) override;
    void InsertFloorPlanRoomAt(int index, CFloorPlanRoom* room) override;
    void RemoveFloorPlanRoomAt(int index) override;
    void RemoveObject(CProjectDispObj* object) override { RemoveObjectWithDependants(object); }
    void AddUndoFloorPlanRoomRenumber(CFloorPlanRoom* room, int oldIndex) override;
    void AddUndoFloorPlanRoomInsert(CFloorPlanRoom* room, int index) override;
    void AddDefaultRoomAnnotation(CFloorPlanRoom* room) override;
    void InvalidateFloorPlanAnnotations(CFloorPlanObj* obj) override;
    void RotateFlipFloorPlanAnnotations(CFloorPlanObj* obj, int mode, const CRectD& rect) override;
    int GetLoadMethod() const override { return m_nLoadMethod; }
    bool IsHeatingLoadAllowed() const override { return m_bHeatingLoadCalculation != 0; }
    bool IsCoolingLoadAllowed() const override { return m_bCoolingLoadCalculation != 0; }
    double GetLatitude() const override { return m_dLatitude; }
    bool IsNorthernHemisphere() const override { return m_bLatitudeNorth != 0; }

    // ---- CUndoServices -------------------------------------------------------------------
    void BeginUndoInProgress() override { ++m_nUndoSuspend; }
    void EndUndoInProgress() override { --m_nUndoSuspend; }
    void CalculateAfterUndo() override {}
    CUndoProjectState* SaveProjectSettings() override;
    void RestoreProjectSettings(const CUndoProjectState& state) override;
    void InsertObjectAt(UndoArray array, int index, CObject* object, int fileIndex) override;
    void RemoveObjectAt(UndoArray array, int index, int fileIndex) override;
    int IndexOfObject(UndoArray array, const CObject* object) const override;

    // ---- CComponentServices ----------------------------------------------------------------
    BOOL GetTopViewInsertSetting() const override { return m_bInsertWithTopView; }
    BOOL ContainsComponent(const CComponent* component) const override;
    // By the kind of the class; the fluid kinds of steam and domestic water
    // are told apart by medium, which this question does not carry.
    BOOL IsAnnotationFieldHidden(WORD objectType, WORD field) const override;
    double ApplyZoom(double length, BOOL floorPlan) const override;
    CComponent* FindContainedComponent(const CComponent* owner, BYTE partCode) const override;
    void GetConnectorsAt(CObArray& out, const CProjectDispObj* object, int index) const override;
    BOOL IsConnectPointConnected(const CProjectDispObj* object, int index) const override;
    void UpdateConnectorRoutes(CComponent* component) override;
    void GetAttachedComponentsSorted(CObArray& out, const CProjectDispObj* host, BOOL recursive) const override;
    void RecordComponentModify(CComponent* component) override;
    CComponent* GetOutermostHost(const CProjectDispObj* object) const override;
    // The lines at a component's points: found, swapped, joined and split
    // into tees as the component asks.
    CProjectDispObj* FindConnectorAt(const CProjectDispObj* object, int index) const override;
    BOOL IsConnectorStartAt(const CProjectDispObj* connector, const CProjectDispObj* object, int index) const override;
    BOOL IsConnectorAttachedTo(const CProjectDispObj* connector, const CProjectDispObj* object) const override;
    void SetConnectorEnd(CProjectDispObj* connector, BOOL start, CProjectDispObj* object, int index) override;
    void ReattachConnectorEnd(CProjectDispObj* connector, CProjectDispObj* from, CProjectDispObj* to, int index) override;
    void RecordConnectorModify(CProjectDispObj* connector) override;
    void RecordComponentMove(CComponent* component) override;
    BYTE GetConnectorComputedFlow(const CProjectDispObj* connector, int scenario) const override;
    void ClearConnectorFlowSetting(CProjectDispObj* connector, int scenario) override;
    BYTE GetConnectorMedium(const CProjectDispObj* connector) const override;
    BYTE GetDepartureSide(const CProjectDispObj* connector, const CComponent* component, int index) const override;
    void GetConnectInfoIndexes(CMyArray<int>& out, const CProjectDispObj* object, int index) const override;
    void SetConnectInfoFlow(int node, int scenario, BYTE code) override;
    void JoinConnectors(CProjectDispObj* c1, CProjectDispObj* c2, CComponent* at) override;
    CPointD GetConnectorEndPointAt(const CProjectDispObj* connector, const CProjectDispObj* object) const override;
    CComponent* CreateTee(CProjectDispObj* connector) override;
    CProjectDispObj* AddConnectorCopy(CProjectDispObj* connector, CComponent* startTee, CComponent* endTee) override;
    void MoveConnectorEnds(CComponent* component, int index, const CPointD& point) override;
    void GetAttachedObjects(CObArray& out, const CProjectDispObj* host) const override;
    CComponent* GetPhysicalHostComponent(const CProjectDispObj* object) const override;
    void GetParts(CObArray& out, const CComponent* owner) const override;

    // ---- CEquipmentServices ----------------------------------------------------------------
    BYTE GetControlPointOption() const override { return m_bControlPointTypeDeviceRelative; }

    // ---- coordination documents ---------------------------------------------------------------
    DWORD GetProjectFlags() const override { return m_dwFlags; }
    // The option word's bits 0x1 and 0x2 mean other things: the documents
    // take the project's own entries by its coordination word.
    DWORD GetProjectCoordination() const override { return m_dwCoordination; }
    CString GetProjectName() const override { return m_strName; }
    CUnitFormatter& GetCoordinationUnitFormatter() const override { return m_UnitFormatter; }
    const CNoteArray& GetProjectNotes() const override { return m_NoteArray; }
    CString GetScenarioDescription(int nScenario) const override;

    // ==== settings (stored) ==============================================================
    CScenarioArray m_ScenarioArray;
    CArray<CProjectScenarioData, const CProjectScenarioData&> m_ScenarioDataArray;
    DWORD m_dwFlags = 0;
    DWORD m_dwFlags2 = 0;
    BYTE m_bShowSchematicGrid = 1;
    BYTE m_bShowFloorPlanGrid = 1;
    BYTE m_bSnapToFloorPlanGrid = 1;
    BYTE m_bInsertWithTopView = 0;
    CString m_strName;
    CString m_strLocation;
    BYTE m_nLoadMethod = 1;  // 1 ASHRAE CLTD, 2 Manual J

    BYTE m_bUseASHRAEWeatherData = 1;
    CString m_strWeatherCountry, m_strWeatherState, m_strWeatherStation;
    double m_dLatitude = 40.0;  // degrees
    BYTE m_bLatitudeNorth = 1;
    double m_dLongitude = 111.0;  // degrees
    BYTE m_bLongitudeEast = 0;
    double m_dAltitude = 1000.0;  // ft
    CPsychrometricData m_WinterOutdoor;
    double m_dWinterMeanGroundTemperature = 50.0;  // F
    CPsychrometricData m_SummerOutdoor;
    double m_dSummerMeanDailyRange = 20.0;  // F
    CPsychrometricData m_EconomizerOutdoor;
    double m_dEconomizerMeanDailyRange = 20.0;  // F
    CPsychrometricData m_HeatingIndoor;
    CPsychrometricData m_CoolingIndoor;

    // 0-7 schematic annotation fonts, 8-16 floor-plan fonts.
    std::array<COrvaneFont, 17> m_Fonts;

    CString m_strPrinterName;
    CSizeD m_PageSize;  // inches
    BYTE m_nPageOrientation = 2;  // 1 portrait, 2 landscape
    short m_nPaperSize = 0;
    CRectD m_PageMargins;  // inches

    double m_dSchematicScaling = 1.0;
    double m_dSchematicGridSpacing = 0.5;
    int m_nSchematicGridDivisions = 5;
    double m_dFloorPlanScaling = 1.0 / 48.0;
    double m_dFloorPlanSnapIncrement = 12.0;  // inches
    BYTE m_nColorMode = 0;  // 0 colour, 1 grey, 2 black and white

    CVoltPhase m_LargeMotorSupply;
    CVoltPhase m_SmallMotorSupply;
    double m_dLargeMotorMinimumSize = 0.75;  // hp
    std::array<CVoltPhase, 9> m_EquipmentSupply;
    double m_dHeatingValuePropane = 2000.0;
    double m_dHeatingValueNaturalGas = 850.0;

    DWORD m_dwAnnotationVisibility = kAllAnnotationsVisible;
    BYTE m_bShowAnnotationColors = 1;
    COLORREF m_crAnnotationHeating = 255, m_crAnnotationCooling = 16711680, m_crAnnotationHeatingCooling = 8388736;
    StoredForm::HiddenAnnotationList m_AnnotationTypeHiddenArray;

    DWORD m_dwCoordinationMask = kCoordinationMask;
    DWORD m_dwCoordination = kDefaultCoordination;
    BYTE m_bCoordinationDXFSeparateSheets = 0;
    // Files the last export of each code wrote in this session (not stored).
    std::map<BYTE, std::vector<CString>> m_CoordinationFilesWritten;
    CMyArray<BYTE, BYTE> m_CoordinationExportArray;

    // Owning arrays, in drawing and numbering order. Connectors, walls, rooms
    // and other floor-plan objects are held through their common base.
    CMyObArray<CComponent> m_ComponentArray;
    CMyObArray<CProjectDispObj> m_ConnectorArray;
    CMyObArray<CProjectDispObj> m_FloorPlanWallArray;
    CMyObArray<CProjectDispObj> m_FloorPlanRoomArray;
    CMyObArray<CProjectDispObj> m_FloorPlanObjArray;
    CMyObArray<CProjectDispObj> m_AnnotationArray;
    CMyObArray<CProjectShape> m_ProjectShapeArray;
    CMyObArray<CControlsViewport> m_ControlsViewportArray;
    CMyObArray<CPhysicalConnection> m_PhysicalConnectionArray;
    CLinkedFileArray m_LinkedFileArray;

    CPrefixDataArray m_PrefixDataArray;
    CMyArray<BYTE, BYTE> m_RelatedDocumentTypeArray;
    CRelatedDocumentArray m_RelatedDocumentArray;
    CMyPtrArray<CCostData> m_CostDataArray;
    CControlPointArray m_ControlPointArray;
    CDomesticPipeFixtureUnitsToFlowArray m_DomesticPipeFixtureUnitsToFlowArray;
    std::array<CDomesticWaterHeaterFixtureUnitsToFlowArray, CDomesticWaterHeaterFixtureUnitsToFlowArray::kSystemTypes>
        m_DomesticWaterHeaterFixtureUnitsToFlowArray;
    CNoteArray m_NoteArray;

    double m_dSteamWarmUpTime = 60.0;  // minutes
    double m_dConnectorArrowMinimumSegment = 0.25, m_dConnectorArrowSpacing = 2.0;
    BYTE m_bShowWiringIndicators = 1;
    double m_dWiringIndicatorMinimumSegment = 0.5, m_dWiringIndicatorSpacing = 4.0;
    double m_dGuideVerticalStart = 0.75, m_dGuideHorizontalStart = 0.75, m_dGuideHorizontalSpacing = 7.5;
    int m_nLevelsAbove = 0, m_nLevelsBelow = 0;
    BYTE m_nNorthOrientation = 0;  // eighths of a turn clockwise from the top
    BYTE m_bHeatingLoadCalculation = 1, m_bCoolingLoadCalculation = 1;
    BYTE m_nHunterCurveSystemType = 3;  // 0 to 3
    BYTE m_nDrainageSlope = 1;          // 0 1/16, 1 1/8, 2 1/4, 3 1/2 inch per foot
    BYTE m_bControlsWiringAsReference = 0, m_bIDInControlsReference = 1, m_bControlPointTypeDeviceRelative = 0;
    BYTE m_bRevitConsolidateRelated = 1;
    BYTE m_bHydronicCalloutsAutomatic = 1;
    double m_dHydronicCalloutMinimumSegment = 2.0, m_dHydronicCalloutSpacing = 4.0;
    CString m_strGlycolPrefix;
    std::array<CString, 78> m_strHydronicCallout;
    BYTE m_bRefrigerantCalloutsAutomatic = 1;
    double m_dRefrigerantCalloutMinimumSegment = 2.0, m_dRefrigerantCalloutSpacing = 4.0;
    std::array<CString, 4> m_strRefrigerantCallout;
    BYTE m_bVRFCalloutsAutomatic = 1;
    double m_dVRFCalloutMinimumSegment = 2.0, m_dVRFCalloutSpacing = 4.0;
    std::array<CString, 4> m_strVRFCallout;

    // Equipment selection preferences: the air states in the order of the
    // program-wide defaults (active chilled beam primary heating, cooling,
    // space heating, cooling; fan coil entering heating, cooling; finned
    // radiator; fluid-to-air heat pump; passive chilled beam space; unit
    // heater entering), the other values by name.
    std::array<CPsychrometricData, 14> m_EquipmentAir;
    BYTE m_bActiveChilledBeamIgnoreDesignHeadLoss = 0;
    CCostData m_DuctCostData;
    double m_dDuctWasteAllowance = 0.1;
    BYTE m_nFanCoilFanSpeed = 2;
    double m_dFanCoilAllowedLoadDeficiency = 0.1, m_dFanCoilAllowedAirflowDeficiency = 0.1;
    BYTE m_bFanCoilIgnoreDesignHeadLoss = 0;
    double m_dFinnedRadiatorAllowedLoadDeficiency = 0.1;
    BYTE m_bFinnedRadiatorIgnoreDesignHeadLoss = 0;
    BYTE m_nHeatPumpFAFanSpeed = 2;
    double m_dHeatPumpFAAllowedLoadDeficiency = 0.1, m_dHeatPumpFAAllowedAirflowDeficiency = 0.1;
    BYTE m_bHeatPumpFAIgnoreDesignHeadLoss = 0;
    BYTE m_bPassiveChilledBeamIgnoreDesignHeadLoss = 0;

    // Domestic, DWV, hydronic, pressurized water, refrigerant, steam, VRF.
    std::array<CProjectPipeService, 7> m_PipeServices;

    double m_dUnitHeaterAllowedLoadDeficiency = 0.1, m_dUnitHeaterAllowedAirflowDeficiency = 0.25;
    BYTE m_bUnitHeaterIgnoreDesignHeadLoss = 0;
    // Analog, digital, network, power.
    std::array<CCostData, 4> m_WiringControlCostData;
    std::array<double, 4> m_dWiringControlWasteAllowance{0.05, 0.05, 0.05, 0.05};

    // ==== derived (not stored) =============================================================
    double m_dAtmosphericPressure = 14.696;  // psia
    double m_dAirDensity = 0.075, m_dAirDensitySeaLevel = 0.075;  // lb/ft3, dry air at 70 F
    double m_dWaterDensity = 62.37;  // lb/ft3 at 60 F

    // ==== run-time =====================================================================
    void* m_pDocument = nullptr;  // not owned
    mutable CUnitFormatter m_UnitFormatter;
    DWORD m_dwCoordinationAvailable = kDefaultCoordination;
    CSizeD m_OrientedPageSize;
    CRectD m_PrinterMargins;
    int m_nPagesAcross = 1, m_nPagesDown = 1;
    CPointD m_DrawingExtent{-1.0, -1.0};
    BYTE m_bBorrowedObjects = 0;
    DWORD m_CalcPassFlags = 0;
    int m_NetworkCount = 0;
    CConnectInfoArray m_ConnectInfoArray;
    CMyArray<int> m_NetworkFluidStatusArray;
    CMyArray<double> m_NetworkScenarioValueArray1, m_NetworkScenarioValueArray2;
    CMyArray<int> m_NetworkScenarioStatusArray1, m_NetworkScenarioStatusArray2;
    CStringArray m_NetworkTextArray;
    CMyArray<int> m_NetworkTextStatusArray;
    CUndoLevelArray m_UndoLevelArray;
    int m_nUndoIndex = 0;
    BYTE m_bStartNewUndoLevel = 1;
    BYTE m_bUndoLevelOpen = 0;
    int m_nOpenUndoLevel = 0;
    int m_nUndoMergeOff = 0;
    int m_nGraphSuspend = 0;
    int m_nUndoSuspend = 0;
    int m_nRouteSuspend = 0;
    int m_nViewportCheckSuspend = 0;
    BYTE m_bCalculationPending = 0;
    int m_nCurrentScenario = 0;
    BYTE m_bShowScenarioValues = 0;
    BYTE m_bWiringToolActive = 0;
    CString m_strOpenPropertiesID;
    DWORD m_dwConversionMessages = 0;
    // Set while a file is read when what its annotations show was converted;
    // the annotations then rebuild their texts after the first calculation,
    // which in manual calculation would not do it.
    BYTE m_bRefreshAnnotationTexts = 0;
    int m_nSerial = 0;
    BYTE m_bChanged = 0;

    // ==== project file (CProjectSerialize.cpp, CProjectAfterLoad.cpp) ==================
    // Writes or reads the project part of a project file (class 32). Reading
    // accepts every version up to CurrentVersion and leaves through the file's
    // format error (or an archive exception) on anything it cannot trust; the
    // caller then discards the project.
    void Serialize(CArchive& ar, COrvaneFile* file);
    // Writes the layout of an older version (reading ignores the argument
    // and follows the stored version). Only files for testing the reading of
    // older versions are written this way.
    void SerializeAtVersion(CArchive& ar, COrvaneFile* file, WORD writeVersion);
    // With a metric unit system, a value that is no standard rating of its own
    // system but converts to one of the other (within the converter's
    // tolerance) becomes that rating: files written in metric keep 0.5 hp
    // instead of 0.4962 hp.
    void SnapMotorPowerToStandard(double& horsepower) const;
    // The nearest standard pipe size in metric projects (pipes read from
    // metric files); inch-pound projects keep the size.
    double SnapPipeSizeToStandard(double inches) const override;
    // Removes component, connector and floor-plan annotations without owner.
    void RemoveOrphanAnnotations();
    // Files before version 27: pairs of one-field project annotations joined.
    void MergeOldProjectAnnotations();
    // The steps that bring a just-read project into a consistent state.
    void AfterLoad();
    // Airflow control valves whose air side is not set yet take it from the
    // air devices on either side (CProjectCalculate.cpp); TRUE when any
    // valve changed.
    BOOL ResolveAirflowValveSides();
    // Components that still carry the retired redundant setting get their
    // second unit as a component of its own, unconnected, half a unit to the
    // right and below, right after them in the array.
    void DuplicateRedundantComponents();
    // The notices of the conversion word, in the order they are shown.
    static CString GetConversionNotice(DWORD bit);

    // Stored members the project file needs that the settings above lack.
    CASHRAECLTDDataProject m_ASHRAECLTDData;
    CManualJDataProject m_ManualJData;
    CElectricalDataList m_ElectricalDataArray;
    // Project-wide zone air-distribution configurations (heating, cooling),
    // held as their two stored bytes until the ventilation record joins the
    // project.
    BYTE m_nASHRAE62DistributionHeating = 2, m_nASHRAE62DistributionCooling = 0;
    // The PDF pages laid under the schematic (files and page placements).
    CPDF m_PDFBackground;
    // The fluid of each network, valid where m_NetworkFluidStatusArray holds
    // a status (sized on first use).
    std::vector<CFluid> m_NetworkFluidArray;
    // ==== calculation driver and update queue (CProjectCalculate.cpp,
    // CProjectUpdateQueue.cpp, CProjectUpdate.cpp) ===========================================
    // Brings every derived value up to date. Without force, a project in
    // manual calculation only rebuilds its connection graph and stays pending.
    void Calculate(BYTE force = 0);
    // Asks the host for one input (Escape, or a right click confirmed by the
    // user); a cancel leaves the calculation pending and switches to manual
    // calculation, telling the user once.
    BOOL CheckCancelCalculation();
    void RecalculateIfPending();
    BOOL IsCalculationPending() const { return m_bCalculationPending != 0; }
    // TRUE when cancelled.
    BOOL ResetAndComputeFlowSplits();
    // Pumps and control valves whose options ask for it remember the
    // equipment they serve: the first scenario that finds one decides; when
    // none does, what they held stays.
    void LinkPumpsToServedEquipment();
    void LinkValvesToServedEquipment();
    // "Select equipment": reselects what needs it, at most kMaxSelectionPasses
    // times, recalculating after each pass that changed a selection.
    void SelectAllEquipment();
    static constexpr int kMaxSelectionPasses = 10;
    // Settles the queued update records (sorted by code and scenario) and runs
    // the passes their flags ask for. Records whose target left the project
    // are dropped unrun.
    void ProcessUpdateQueue();
    void OrderQueuedRuns();
    void OrderQueuedRun(int first, int last);
    BOOL QueuedRecordDependsOn(int index, int first, int last, std::vector<int>* positions) const;
    void MoveQueuedRecord(int to, int from);
    // The network passes the pass flags name; each clears its bit. TRUE when
    // the pass reports a cancel. Passes of kinds not built yet only clear.
    BOOL RunCalculationPass(DWORD bit);
    // The path passes (CProjectCalculatePasses.cpp): each gathers the path
    // records the components hand out for its code and drives them through
    // their steps in lock step; TRUE when cancelled.
    BOOL CalculateHydronicHeadPaths();
    BOOL CalculateDomesticPressureDropPaths();
    BOOL CalculateFanStaticPressurePaths();
    BOOL CalculateDownstreamStaticPressurePaths();
    BOOL CalculateSteamBackPressurePaths();
    BOOL CalculateSteamDripTrapFlowPaths();
    // The pipe-unit passes (CProjectCalculatePipeUnits.cpp): the pipes of one
    // service that take part in the bill of materials, grouped by material
    // and size, are counted in stock lengths and each is given the joints
    // its cutting needs. bit is the service's pass bit (0x1000 hydronic to
    // 0x20000 pressurized water); TRUE when cancelled.
    BOOL CalculatePipeUnits(DWORD bit);
    // The stock lengths a group of pipes of one material and size needs;
    // with countJoints each pipe's joint count is set as well.
    double CountPipeUnits(DWORD bit, const std::vector<CProjectDispObj*>& group, BOOL countJoints);
    // Clears the pass's bit and hands visit every record a component answers
    // for code, node by node and scenario by scenario; TRUE when cancelled.
    template <class RECORD, class VISIT>
    BOOL GatherPathRecords(DWORD bit, DWORD code, VISIT&& visit);
    static constexpr int kMaxQueueIterations = 51;
    static constexpr int kMaxRunRestarts = 100;
    static constexpr int kMaxGroupRestarts = 10;
    // The update dispatcher: answers a record from the project settings (the
    // direct codes) or by walking the connection graph from its target.
    void ProcessUpdate(CUpdateInfo& info) override;
    void RunWalkRule(CUpdateInfo& info, CMyArray<int>& path, int starts, int rule, int filters, BOOL teeMode);
    // ==== end of project file block =======================================================

private:
    void ShowMessage(const CString& text);
    void DeleteOwnedObjects();
    // Takes obj out of its array at index with a removal undo item (or
    // deletes it when undo recording is suspended). Returns TRUE.
    BOOL TakeOut(UndoArray array, int index);
    void DisposeRemoved(CObject* obj);
    BOOL NumberingCounts(const CProjectDispObj* candidate, const CProjectDispObj* obj, const CString& prefix,
                         const CProjectDispObj* group) const;
    int NumberingWeight(CProjectDispObj* candidate) const;
    int FirstIndexAfterFloorPlanDetails() const;

    INT_PTR FindFromEndIndex(const CLinkedFile* file) const;
    IProjectHost* m_pHost = nullptr;
    std::vector<CUpdateInfo*> m_UpdateQueue;  // owned
    DWORD m_dwConnectorLayoutRevision = 1;
    std::unique_ptr<CNetworkPathServices> m_pNetworkPaths;
    std::unordered_map<const CProjectDispObj*, BYTE> m_DuctSections;
    std::map<std::pair<const CProjectDispObj*, int>, BYTE> m_SteamTrapServices;
    int ApplyFlowStage(int stage, int node, int scenario);
    void PaintLayers(CMyDC* dc, const CObArray* only);
    // A connector joining two hydronic tees whose branches show which way a
    // primary-secondary loop runs gets a set direction.
    void DirectTeeToTeeConnector(int node, int scenario);
    // Objects taken out while undo recording was suspended, deleted once the
    // outermost removal has finished with them.
    std::vector<CObject*> m_PendingDelete;

    static int s_nInstances;
    static int s_nNextSerial;
};
