// The schematic view of a project: the logic of one tab of a project window.
// It draws the schematic (normal view or the printed sheets), converts
// between drawing, logical and client coordinates, owns the selection and
// every transient state of the mouse, and answers the view's commands. It
// has no toolkit of its own: the window it shows in is an IViewWindow, mouse
// and key events arrive as calls, drawing goes to any CDC. COrvaneViewWidget
// is the Qt window around it.
#pragma once

#include "app/view/IViewWindow.h"
#include "platform/CMyDC.h"
#include "platform/CRecordingDC.h"
#include "ui/framework/core/CViewScrollZoom.h"
#include "model/component/CInsertNext.h"
#include "model/display/CProjectDispObj.h"
#include "platform/Collections.h"
#include "platform/GeometryD.h"

#include <utility>
#include <vector>

class CComponent;
class CConnector;
class CProject;
class CProjectServices;
class CProjectShape;
class CFloorPlanObj;
class CFloorPlanWall;
class CPDFMapping;
class CTypeGroup;
class CViewDocument;

// Mouse-event key flags.
enum : UINT {
    MK_LBUTTON = 0x1,
    MK_RBUTTON = 0x2,
    MK_SHIFT = 0x4,
    MK_CONTROL = 0x8,
    MK_MBUTTON = 0x10,
    // Not a mouse flag of its own: the Alt key held, for key handlers.
    MK_ALT = 0x20,
};

// Virtual keys the view answers.
enum : UINT {
    VK_ESCAPE = 0x1B,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_DELETE = 0x2E,
};

class COrvaneView : public CViewScrollZoom {
public:
    enum Mode : int {
        ModeSelect = 0,
        ModeRubberBand = 1,
        ModeMove = 2,
        ModeDragHandles = 3,
        ModePan = 5,
        ModePanDrag = 6,
        ModeMiddlePan = 7,
        ModeZoomArea = 8,
        ModeZoomAreaDrag = 9,
        ModePdfMove = 12,
        ModePdfMoveDrag = 13,
        ModeMiddlePdfMove = 14,
        ModeInsertComponent = 16,
        ModeConnect90 = 17,
        ModeConnectAnyAngle = 18,
        ModeInsertAnnotation = 19,
        ModeInsertFloorPlanObject = 20,
        ModeDrawWall = 21,
        ModeDrawWallAlternate = 22,
        ModeInsertSystem = 23,
        ModeLine = 24,
        ModeLineArrow = 25,
        ModeSquare = 26,
        ModeRoundSquare = 27,
        ModeRectangle = 28,
        ModeRoundRectangle = 29,
        ModeCircle = 30,
        ModeEllipse = 31,
        ModePolygon = 32,
        ModePolyline = 33,
        ModePolylineArrow = 34,
        ModeViewportSource = 35,
        ModeViewportDestination = 36,
    };
    // Cursor resources of the modes.
    enum Cursor : int {
        CursorArrow = 0,
        CursorDraw = 16,
        CursorConnect90 = 17,
        CursorConnectAnyAngle = 18,
        CursorPan = 19,
        CursorPanning = 20,
        CursorZoom = 21,
        CursorPdfMoving = 22,
        CursorPdfMove = 23,
    };
    enum Command : UINT {
        ID_CONNECT_90 = 32810,
        ID_CONNECT_ANY_ANGLE = 32811,
        ID_ESCAPE = 32815,
        ID_SELECT = 32817,
        ID_CONNECTOR_ARROWS = 32824,
        ID_PAN = 32854,
        ID_ZOOM_AREA = 32862,
        ID_NORMAL_VIEW = 32874,
        ID_PRINT_VIEW = 32875,
        ID_LOCK_POSITION = 32907,
        ID_SCHEMATIC_GRID = 32926,
        ID_COLOR_SCHEME_FIRST = 41070,
        ID_COLOR_SCHEME_LAST = 41079,
        ID_MIRROR_LEFT_RIGHT = 32820,
        ID_MIRROR_TOP_BOTTOM = 32821,
        ID_MOVE_TO_FRONT = 32828,
        ID_MOVE_TO_BACK = 32829,
        ID_MOVE_FORWARD = 32830,
        ID_MOVE_BACKWARD = 32831,
        ID_ROTATE_LEFT = 32850,
        ID_ROTATE_RIGHT = 32851,
        ID_COMPONENT_TOP_VIEW = 32909,
        ID_SWAP_COMPONENTS = 32912,
        ID_SHAPE_FIRST = 33500,
        ID_SHAPE_LAST = 33519,
        ID_GROUP = 33520,
        ID_UNGROUP = 33521,
        ID_REPEAT_INSERTION = 33574,
        ID_ALIGN_FIRST = 41100,
        ID_ALIGN_LAST = 41109,
        ID_SPACE_EVENLY_FIRST = 41110,
        ID_SPACE_EVENLY_LAST = 41119,
        ID_DRAW_WALL = 57300,
        ID_DRAW_WALL_ALTERNATE = 57301,
        ID_EDIT_DELETE = 57632,
        ID_EDIT_COPY = 57634,
        ID_EDIT_CUT = 57635,
        ID_EDIT_PASTE = 57637,
        ID_SELECT_ALL = 57642,
        // PDF backgrounds of the layout pages.
        ID_PDF_PROPERTIES = 32940,
        ID_PDF_INSERT = 32941,
        ID_PDF_DELETE = 32942,
        ID_PDF_MOVE = 32943,
        ID_PDF_SCALING_MENU = 32944,
        ID_PDF_SCALING = 32945,
        ID_PDF_ROTATE_LEFT = 32946,
        ID_PDF_ROTATE_RIGHT = 32947,
        ID_SCHEMATIC_SCALING_FIRST = 41010,
        ID_SCHEMATIC_SCALING_CUSTOM = 41021,
        ID_SCHEMATIC_SCALING_LAST = 41029,
        ID_FLOOR_PLAN_SCALING_FIRST = 41030,
        ID_FLOOR_PLAN_SCALING_LAST = 41049,
        // Editors and project-wide commands.
        ID_PROJECT_ANNOTATION = 32800,
        ID_TEXT_ANNOTATION = 32801,
        ID_PROPERTIES_VIEW = 32813,
        ID_SPREADSHEET_VIEW = 32814,
        ID_MANUAL_RECALCULATION = 32839,
        ID_RECALCULATE = 32840,
        ID_SELECT_EQUIPMENT = 32849,
        ID_FILE_INSERT = 32860,
        ID_CONVERT_COMPONENTS = 32902,
        ID_FIND_EQUIPMENT = 32913,
        ID_FIND_UNCONNECTED = 32914,
        ID_MERGE_PROJECT_PROPERTIES = 32964,
        ID_SCENARIO_MANAGER = 33576,
        ID_INDICATOR_RECALC = 32771,
        ID_OPTIONS = 33200,
        ID_FLUID_PROPERTIES = 33210,
        ID_BOILER_FLUE_SIZE = 33211,
        ID_PUMP_LAWS = 33212,
        ID_AIR_PROPERTIES = 33220,
        ID_MIXED_AIR = 33221,
        ID_FAN_LAWS = 33222,
        ID_SHOW_ASSOCIATED_EQUIPMENT = 32906,
        ID_SHOW_CONTROL_POINTS = 32908,
        ID_CLASSIFICATION_FIRST = 51590,
        ID_CLASSIFICATION_LAST = 51599,
        ID_SYSTEM_WIZARD_FIRST = 41000,
        ID_SYSTEM_WIZARD_LAST = 41009,
        ID_MANAGE_SHORTCUTS = 32853,
        ID_COORDINATION_OPTIONS = 32855,
        ID_MANAGE_COORDINATION = 32859,
        ID_UPDATE_DATA_LINKS = 32890,
        ID_REVIT_CONNECTION = 33253,
        ID_DOWNLOAD_RELATED_DOCUMENTS = 33543,
        ID_OPEN_COORDINATION_FIRST = 57000,
        ID_OPEN_COORDINATION_LAST = 57299,
        ID_INSERT_DUPLICATE = 32861,
        ID_INSERT_WINDOW = 57302,
        ID_INSERT_SKYLIGHT = 57303,
        ID_INSERT_DOOR = 57304,
        ID_CONTROLS_VIEWPORT = 57305,
        // Answers of the find dialogs that run a command on what they found.
        ID_FIND_RESULT_PROPERTIES = 32900,
        ID_FIND_RESULT_DELETE = 32901,
    };
    // Update hints of OnUpdate.
    enum Hint : int {
        HintRedrawAll = 0,
        HintRedrawObject = 1,
        HintRedrawObjects = 2,
        HintObjectsRemoved = 3,
        HintClearSelection = 4,
        HintSelectMode = 5,
        HintOpenProperties = 6,
        HintClearMarks = 7,
        HintClearHover = 8,
        HintClearHighlights = 9,
        HintClearHotPoint = 10,
    };

    // The component buttons and Insert menu items.
    static constexpr UINT kComponentButtonFirst = 34000;
    static constexpr UINT kComponentButtonLast = 40999;

    // Space between the sheets of print view, drawing units.
    static constexpr double kPageGap = 0.1;
    static constexpr double kShadowWidth = kPageGap / 2.0;
    static constexpr COLORREF kBackgroundColour = RGB(0, 128, 192);
    static constexpr COLORREF kHoverHalo = RGB(255, 255, 0);
    static constexpr COLORREF kHighlightHalo = RGB(176, 255, 255);

    explicit COrvaneView(CViewDocument* document);
    ~COrvaneView() override;

    CViewDocument* GetDocument() const { return m_pDocument; }
    void SetWindow(IViewWindow* window);
    IViewWindow* GetWindow() const { return m_pWindow; }
    // Reads or writes the view type in the profile (section "View").
    void ProfileViewSettings(BOOL write);
    CProject* GetProject() const;

    // ---- coordinates -----------------------------------------------------
    int DrawingToClientX(double x) const;
    int DrawingToClientY(double y) const;
    CPoint DrawingToClient(const CPointD& p) const { return CPoint(DrawingToClientX(p.x), DrawingToClientY(p.y)); }
    CRect DrawingToClientRect(const CRectD& r) const;
    double ClientToDrawingX(int x) const;
    double ClientToDrawingY(int y) const;
    CPointD ClientToDrawing(const CPoint& p) const { return CPointD(ClientToDrawingX(p.x), ClientToDrawingY(p.y)); }
    CRectD DeviceRectToDrawing(const CRect& r) const;
    CSize GetTotalSize() override;
    // The window origin with which page n (from 1) is printed.
    CPoint GetPageSize(CDC* dc, int page);
    // Conversions at the view's zoom, rounded as the drawing context rounds.
    const CMyDC& Measure() const;
    CRect GetClientRect() const;
    CRect GetLogicalClientRect() const;

    // ---- the window side of scrolling and zooming --------------------------
    double GetPixelsPerInch() const override;
    CSize GetClientSize() const override;
    void InvalidateView(bool erase) override;
    void InvalidateClientRect(const CRect& rect, bool erase) override;
    void ShowScrollBar(bool horizontal, const CScrollAxis& axis, int position) override;
    void EnsureVisible(const CRectD& r);
    void EnsureSelectionVisible();

    // The zoom commands of the Zoom submenu ("Custom..." needs the dialog).
    void OnZoom(UINT id) { OnZoomCommand(id); }

    // ---- drawing ---------------------------------------------------------
    // Paints the client area: dc's window origin is set to the scroll
    // position here; clipClient (client pixels) limits the paint, null for
    // the whole client area.
    void OnPaint(CDC* dc, const CRect* clipClient = nullptr);
    // dc prepared (window origin = scroll position).
    void OnDraw(CDC* dc);
    // One printed page (from 1) on a printing context whose origin is the
    // page's top-left corner on the paper.
    void OnPrint(CDC* dc, int page);
    // Before the print dialog: the project's printer and paper are checked
    // (asking before switching to the default printer or the closest
    // paper) in an undo level of their own; FALSE, with that level dropped,
    // when printing cannot start.
    BOOL OnPreparePrinting();
    // The printer, paper number and orientation chosen in the print dialog
    // become the project's, checked again without questions.
    void AdoptPrinterSettings(const CString& printer, short paper, BYTE orientation);
    // Around a print job (not a preview): the PDF backgrounds are rendered
    // for the printer once, and released afterwards.
    void OnBeginPrinting(CDC* dc, bool preview);
    void OnEndPrinting(bool preview);

    // ---- updates ---------------------------------------------------------
    void OnUpdate(COrvaneView* sender, int hint, CObject* pHint);
    void InvalidateObject(CProjectDispObj* obj);
    void SyncOtherViews();
    void OnActivationChanged() override;

    // ---- selection -------------------------------------------------------
    BOOL IsSelected(const CObject* obj) const;
    void Select(CProjectDispObj* obj, BOOL add);
    void Deselect(CProjectDispObj* obj);
    void RemoveFromSelection(CProjectDispObj* obj);
    void SelectInRect(const CRectD& rect, BOOL add);
    void SelectAll();
    const CProjectDispObjArray& GetSelection() const { return m_Selection; }
    int HitTestHandle(CProjectDispObj* obj, const CPoint& logical);

    // ---- modes -----------------------------------------------------------
    void SetMode(int mode);
    int GetMode() const { return m_Mode; }
    void UpdateCursor();
    void CancelCurrentMode();
    void ClearInsertObjects();

    // ---- objects being inserted or drawn ----------------------------------
    // The component following the mouse in mode 16, else null.
    CComponent* GetInsertedComponent() const;
    // The connector being drawn in modes 17 and 18, else null.
    CConnector* GetDrawnConnector() const;
    void SetInsertObject(CProjectDispObj* obj);
    // Takes ownership of a new component and lets it follow the mouse as a
    // new undo level; null (or a locked project) only leaves the insertion.
    void StartComponentInsertion(CComponent* component);
    void RecordInsertCommand(UINT id);
    // The groups still to be inserted one after another (a component's
    // missing parts, duplicates): queued, emptied, and the next one taken.
    void QueueMissingParts(CComponent* component);
    void ClearInsertNext();
    // The next queued group joins the project as a new undo level and
    // follows the mouse; FALSE (and Select mode) when there is none.
    BOOL InsertNextGroup();
    // "Insert Duplicate Component": the missing parts of the selected
    // components' owners, inserted like an assembly.
    void OnInsertDuplicate();
    BOOL CanInsertDuplicate();
    CInsertNextArray m_InsertNext;
    // An insert command (41310-52269): the kind and codes of the id, built
    // and inserted; nothing for refused ids and kinds not built.
    void OnInsertCommand(UINT id);
    void OnUpdateInsertCommand(UINT id, CCmdUIState& ui);
    // A component button or Insert menu item (34000-40999): runs the
    // button's chosen variant; answers the menu of variants to show instead
    // (0 none).
    int OnComponentButton(UINT id);
    // The button or menu item shows the state its chosen variant's own
    // update handler asks for.
    void OnUpdateComponentButton(UINT id, CCmdUIState& ui);
    // The placement rules: preview only highlights the target; a refused
    // click shows why and cancels the insertion.
    BOOL PlaceInCabinet(BYTE partCode, BOOL preview, CComponent* component, const CPointD& point);
    BOOL PlaceInSpace(BOOL preview, CComponent* component, const CPointD& point);
    void SetHoverObjects(const CProjectDispObjArray& objects);
    void ClearHoverObjects();
    // The connector kind that a connect point's medium calls for; null for
    // media that are not connected by drawing.
    static CConnector* CreateConnectorForMedium(BYTE medium, CProjectServices* project);

    // ---- clipboard ---------------------------------------------------------
    void OnEditDelete();
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    // Merges the placed objects of another project (a paste, File > Insert):
    // one undo level; they are selected and follow the mouse until placed.
    // FALSE, with the project unchanged, when the merge was refused.
    BOOL InsertProject(CProject& source);

    // ---- mouse and keys (client points) -----------------------------------
    void OnLButtonDown(UINT flags, CPoint client);
    void OnMouseMove(UINT flags, CPoint client);
    void OnLButtonUp(UINT flags, CPoint client);
    void OnLButtonDblClk(UINT flags, CPoint client);
    void OnMButtonDown(UINT flags, CPoint client);
    void OnMButtonUp(UINT flags, CPoint client);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    // A typed character: single letters run layout commands. FALSE when the
    // character is left to the default processing.
    BOOL OnChar(UINT ch, UINT flags);
    // A right click: ends an insertion, or selects what lies under the point
    // and answers the context menu to show (0 none).
    int OnContextMenu(CPoint client);
    static constexpr int kContextMenu = 20010;

    // ---- touch gestures (client points) ------------------------------------
    enum : UINT { GestureBegin = 0x1, GestureEnd = 0x4 };
    // A pan that starts on a selected object drags the selection (as the
    // left button with Shift would); elsewhere it scrolls. first is where the
    // gesture began.
    void OnGesturePan(CPoint from, CPoint to, CPoint first, UINT gestureFlags);
    // Press-and-tap and two-finger tap open the context menu at the point;
    // the menu to show (0 none).
    int OnGestureTap(CPoint client);

    // ---- mouse feedback --------------------------------------------------------
    void SetHotConnectPoint(CProjectDispObj* component, int index);
    // Shows the composed tip beside the mouse, or hides it when there is none.
    void UpdateMouseTip();
    void HideMouseTip();
    const CString& GetMouseTipText() const { return m_LastTipText; }
    // Scrolling step when a drag leaves the window, pixels.
    static constexpr int kAutoScrollStep = 25;

    // ---- free shapes ---------------------------------------------------------
    // The shape commands (33500-33519) arm a drawing mode.
    void OnShapeCommand(UINT id);
    void OnUpdateShapeCommand(UINT id, CCmdUIState& ui);
    void OnGroup();
    void OnUngroup();
    // The shape being drawn in modes 24 to 34, else null.
    CProjectShape* GetDrawnShape() const;
    bool m_bFilledShape = true;
    // Process-wide defaults of new shapes (the profile's "Project Shape").
    struct ShapeDefaults {
        double lineWidth = 0.01;  // drawing units
        COLORREF lineColour = RGB(0, 0, 0);
        COLORREF fillColour = RGB(192, 192, 192);
        BOOL onTop = TRUE;
    };
    static ShapeDefaults s_ShapeDefaults;

    // ---- floor-plan walls ----------------------------------------------------
    // The wall being drawn in modes 21 and 22, else null.
    CFloorPlanWall* GetDrawnWall() const;

    // ---- floor-plan doors and windows, controls viewports -------------------
    // The door or window following the mouse in mode 20, else null.
    CFloorPlanObj* GetInsertedFloorPlanObject() const;
    // Takes ownership of a new door or window and lets it follow the mouse as
    // a new undo level; null (or a locked project) only leaves the insertion.
    void StartFloorPlanObjectInsertion(CFloorPlanObj* object);
    // Attaches a door or window to the wall under it; refuses (and cancels
    // the insertion) when there is none. Other objects pass.
    BOOL PlaceOnWall(CFloorPlanObj* object);
    void OnFloorPlanCommand(UINT id);
    void OnUpdateFloorPlanCommand(UINT id, CCmdUIState& ui);

    // ---- arrangement -------------------------------------------------------
    // Mirror or rotate (operations 1, 3, 4, 6) the selection, or what is
    // being inserted when nothing is selected.
    void ReorientSelection(BYTE operation);
    void OnAlign(UINT id);
    void OnSpaceEvenly(UINT id);
    void OnMoveInOrder(BOOL forward, BOOL allTheWay);
    void NudgeSelection(UINT key, UINT repeat, BOOL shift);

    // ---- PDF backgrounds ---------------------------------------------------
    // Looks up the background of the layout page under a drawing point into
    // m_pPDFMapping; FALSE when the point lies on no page.
    BOOL SelectPdfPageAt(const CPointD& point);
    void OnPdfCommand(UINT id);
    void OnUpdatePdfCommand(UINT id, CCmdUIState& ui);
    CPDFMapping* m_pPDFMapping = nullptr;

    // ---- scaling -------------------------------------------------------------
    // The scale of a Schematic Scaling entry; 0 for "Custom..." and the ids
    // without an entry.
    static double SchematicScaleOf(UINT id);
    void OnSchematicScaling(UINT id);

    // ---- editors and project-wide commands --------------------------------
    // Properties View (spreadsheet FALSE) or Spreadsheet View of the selection.
    void OnEditSelection(BOOL spreadsheet);
    // After a component's editor applied changes: when it carries a glycol on
    // a loop without a glycol feed system, offers to insert one, or else to
    // stop asking for this component.
    void OfferGlycolFeedSystem(CComponent* component);
    void OnAnnotationCommand(UINT id);
    void OnFileInsert();
    // Copies the chosen kinds of project-wide data (notes, electrical lines,
    // cost data, control points, fixture-unit flows) from the project on the
    // clipboard, as one undo level.
    void OnMergeProjectProperties();
    void OnFindCommand(UINT id);
    BOOL OnProjectCommand(UINT id);
    BOOL OnUpdateProjectCommand(UINT id, CCmdUIState& ui);

    // ---- classification and display switches ----------------------------
    void OnClassification(UINT id);
    // The selection, else what is being inserted.
    void OnShowControlPoints();
    void OnShowAssociatedEquipment();
    void OnSwapComponents();
    // Pairs every connect point of a with one of b of the same medium and
    // flow kind, in a's order; FALSE when no complete pairing exists.
    static BOOL MatchConnectPoints(CComponent* a, CComponent* b, std::vector<std::pair<int, int>>& pairs);
    BOOL OnDisplayCommand(UINT id);
    // ---- coordination, shortcuts and outside programs ----------------------
    void OnManageCoordination();
    void OnManageShortcuts();
    // Makes sure Revit finds the files it links, then opens the manager.
    void OnRevitConnection();
    BOOL OnCoordinationCommand(UINT id);
    // The items of the "Open Coordination File" submenu, for the ids from
    // ID_OPEN_COORDINATION_FIRST on: the names of the coordination files of
    // the last save, or one disabled placeholder (FALSE) when there are none
    // or the project has changed since.
    BOOL GetCoordinationFileMenu(std::vector<CString>& texts) const;
    static constexpr const char* kNoCoordinationFiles = "no coordination files";
    BOOL OnUpdateCoordinationCommand(UINT id, CCmdUIState& ui);
    BOOL OnUpdateDisplayCommand(UINT id, CCmdUIState& ui);

    // ---- commands --------------------------------------------------------
    // TRUE when the view handles the id.
    BOOL OnCommand(UINT id);
    // TRUE when the view has an update handler for the id.
    BOOL OnUpdateCommand(UINT id, CCmdUIState& ui);

    // The logical point where the left or middle button went down, and the
    // last point of that drag (the base keeps them for every view).
    CPoint& m_DragStart = m_ptAnchor;
    CPoint& m_DragPoint = m_ptCurrent;
    int m_ViewType = 0;  // 0 normal view, 1 print view
    UINT m_LastInsertCommand = 0;
    CProjectDispObjArray m_Selection;
    CProjectDispObjArray m_InsertObjects;
    CProjectDispObjArray m_HoverObjects;
    CProjectDispObjArray m_HighlightedObjects;
    CProjectDispObj* m_pHotComponent = nullptr;
    int m_HotConnectPoint = -1;
    int m_Mode = ModeSelect;
    int m_PrevMode = ModeSelect;
    bool m_bInsertAssembly = false;
    bool m_bRecalcPending = false;
    CMyArray<int> m_HandleNumbers;
    CProjectDispObjArray m_HandleObjects;

    // Process-wide: the fill around the drawing (the document's background
    // colour command changes it for every view).
    static COLORREF s_BackgroundColour;
    // The main frame's pressed component button (0 none), which an insert
    // command that ran makes repeat its variant; null without a main frame.
    static int* s_pPressedComponentButton;

private:
    void OnConnectClick(const CPointD& point, UINT flags);
    void OnConnectMouseMove(const CPointD& point, UINT flags);
    void OnConnectDblClk(const CPointD& point);
    void AddBend(CConnector* drawn, const CPointD& point);
    void FinishConnection();
    BOOL StartConnector(CComponent* component, int connectPoint, const CPointD& point);
    void OnSelectHover(const CPointD& point);
    void OnPdfMoveStep(const CPoint& logical);
    void OnFloorPlanObjectMouseMove(const CPointD& point);
    void OnFloorPlanObjectClick();
    void OnViewportPress(const CPointD& point);
    void OnViewportMove(const CPointD& point);
    void OnViewportRelease(const CPointD& point);
    void OnAnnotationMouseMove(const CPointD& point);
    void EditTypeGroups(BOOL spreadsheet);
    void OpenPendingProperties();
    void DrawPdfBackgrounds(CMyDC& dc, const CRect& clip);
    bool AutoScroll(const CPoint& client);
    void OnWallPress(const CPointD& point);
    void OnWallMove(const CPointD& point);
    void OnShapePress(const CPointD& point);
    void OnShapeMove(const CPointD& point, UINT flags);
    void OnShapeRelease();
    void OnShapeDblClk();
    void OnInsertMouseMove(const CPointD& point);
    void OnInsertClick(const CPointD& point);
    BOOL RunPlacementRule(CComponent* component, BOOL preview, const CPointD& point);
    void DrawPrintViewPages(CMyDC& dc);
    void DrawSchematicGrid(CMyDC& dc, const CRect& clip);
    void DrawHandlesOfSelection(CMyDC& dc);
    void DrawModeOverlay(CMyDC& dc);
    void MoveSelectionBy(const CSizeD& delta);
    void NotifyProjectMoved();
    bool BeginEdit();
    void RedrawAllViews();
    CPoint ToLogical(CPoint client) const { return ClientToLogical(client); }
    CPointD LogicalToDrawing(const CPoint& logical) const { return ClientToDrawing(logical); }

    void InvalidateAll() { InvalidateView(false); }

    CViewDocument* m_pDocument = nullptr;
    IViewWindow* m_pWindow = nullptr;
    CRecordingDC m_MeasureTarget;
    mutable CMyDC m_Measure;
    CRect m_RubberBand{0, 0, 0, 0};  // logical, normalized; empty when none
    CString m_TipText;       // composed during a mouse event
    CString m_LastTipText;   // shown now
    CPoint m_LastTipPos{-1, -1};
    // The PDF background drag has recorded its undo level.
    bool m_bPdfMoveRecorded = false;
};
