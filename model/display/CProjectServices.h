// What the objects of a project ask of the project that holds them.
//
// The display objects, value types and equipment sit below the project in the
// layers, so they reach it through this interface rather than through the
// project class itself. `CProject` implements it; tests implement the few
// answers they need. Every answer has a neutral default, the one an object
// gets when it lies outside a project (prototypes, master data).
#pragma once

#include "model/document/Serialization.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

class COrvaneFont;
class CAnnotation;
class CProject;
class CNetworkPathServices;
class CProjectDispObj;
class CScenario;
class CUnitFormatter;
struct CConnectorIntersectData;

// The project's options for the marks drawn along connectors (lengths in
// drawing inches at scale 1). Outside a project no marks are drawn.
struct CConnectorDisplaySettings {
    BOOL m_bShowArrows = FALSE;
    double m_dArrowMinimumSegment = 0.25;
    double m_dArrowSpacing = 2.0;
    BOOL m_bShowWireIndicators = FALSE;
    double m_dIndicatorMinimumSegment = 0.5;
    double m_dIndicatorSpacing = 4.0;
    // Reference labels of wiring name the equipment as well as the connection.
    BOOL m_bIDInReference = TRUE;
};

// Project flag word bits read below the project.
enum : DWORD {
    ProjectFlag_DualUnits = 0x8,
    ProjectFlag_50Hz = 0x10,
    ProjectFlag_SIUnits = 0x20,
    ProjectFlag_RelativePaths = 0x200,      // notes store linked files relative to the project file
    ProjectFlag_SIAirflowLitres = 0x400000,
    ProjectFlag_NoGlycolFriction = 0x800000,
};

class CProjectServices {
public:
    virtual ~CProjectServices() = default;

    // The project class behind this interface; null for stand-ins.
    virtual CProject* AsProject() { return nullptr; }
    // The connection graph that the network walks of components run on;
    // null for stand-ins without one.
    virtual CNetworkPathServices* GetNetworkPaths() { return nullptr; }

    // --- scenarios ------------------------------------------------------
    virtual int GetScenarioCount() const { return 0; }
    // Null when the index is out of range.
    virtual CScenario* GetScenario(int index) const { return nullptr; }

    // --- project-wide values ---------------------------------------------
    virtual double GetAltitude() const { return 0.0; }
    // The project's design option word (bit 0x1000: hydronic pipes report
    // their actual head loss rather than at least the design unit loss).
    virtual DWORD GetDesignOptions() const { return 0; }
    // The material a new pipe of a connector medium takes.
    virtual BYTE GetDefaultPipeMaterial(BYTE medium) const { return 0; }
    // Whether the user switched a nominal size of a pipe material off.
    virtual BOOL IsPipeSizeExcluded(BYTE medium, BYTE material, double nominal) const { return FALSE; }
    // The fitting connection type the project gives a pipe of a medium's
    // material (its per-material default).
    virtual BYTE GetDefaultConnectionType(BYTE medium, BYTE material) const { return 0; }
    // Pipes of the medium report their actual pressure drop rather than at
    // least the design unit drop over their length.
    virtual BOOL UsesActualPipePressureDrop(BYTE medium) const { return FALSE; }
    // Asks the project to run one of its whole-project passes once the
    // present calculation pass is through (0x4000 and 0x8000 recount the
    // couplings of the domestic and drain-waste-vent pipes on the floor plan).
    virtual void RequestCalculationPass(DWORD bit) {}
    // A nominal pipe size read from an old file, moved onto the standard sizes.
    virtual double SnapPipeSizeToStandard(double nominal) const { return nominal; }
    // Density of the project's air, lb/ft3 (standard air outside a project).
    virtual double GetAirDensity() const { return 0.075; }
    // Minutes a steam main takes to warm up (its warm-up condensate load is
    // spread over them).
    virtual double GetSteamWarmUpTime() const { return 60.0; }
    // Density of the reference water of flow coefficients, lb/ft3.
    virtual double GetWaterDensity() const { return 62.37; }
    virtual DWORD GetFlags() const { return 0; }
    // The document bits the writer of the file being read knew; 0x3FF when no
    // file is being read.
    virtual DWORD GetKnownDocumentMask() const { return DOC_KNOWN_MASK; }
    // The document that shows the project (opaque below the document layer).
    virtual void* GetDocument() const { return nullptr; }
    // The project's unit formatter; null makes callers use the program-wide one.
    virtual CUnitFormatter* GetUnitFormatter() { return nullptr; }

    // --- modification and redrawing --------------------------------------
    // Marks the project changed and its document modified.
    virtual void SetModifiedFlag() {}
    // Redraws the object: marks the controls-viewport sources out of date and
    // lets every view of the document redraw it. Does nothing while redrawing
    // is suspended.
    virtual void InvalidateObject(CProjectDispObj* object) {}

    // --- identification ---------------------------------------------------
    // The sequence number of the object among the objects of its prefix
    // group; 0 when the object is not in the project.
    virtual int GetSequenceNumber(const CProjectDispObj* object) const { return 1; }
    // The number of objects of the object's prefix group.
    virtual int CountSameTypeObjects(const CProjectDispObj* object) const { return 1; }
    // The topmost physical host of the object; null when it has none. The
    // project must end its walk on a cycle (hosts read from a file are not
    // trusted): see `FollowHostChain` in CPhysicalConnection.h.
    virtual CProjectDispObj* GetTopPhysicalHost(const CProjectDispObj* object) const { return nullptr; }
    // The identifications of the floor-plan rooms that hold the object.
    virtual CString GetRoomText(const CProjectDispObj* object) const { return CString(); }

    // --- object indexes (physical connections, related documents) -------
    virtual int IndexOfObject(const CProjectDispObj* object) const { return -1; }
    virtual CProjectDispObj* ObjectAtIndex(int index) const { return nullptr; }

    // --- drawing ------------------------------------------------------------
    // The colour to draw with under the project's colour mode.
    virtual COLORREF GetDisplayColor(COLORREF colour, BOOL background) const { return colour; }
    virtual double ApplySchematicZoom(double length) const { return length; }
    virtual double ApplyFloorPlanZoom(double length) const { return length; }
    // The number of the floor-plan level band that holds a drawing point
    // (levels are stacked bands of the floor-plan drawing); 0 outside a
    // project or without levels.
    virtual int GetFloorPlanLevel(const CPointD& point) const { return 0; }

    // --- connector layout ----------------------------------------------------
    // The crossings of a connector's segment (from point segment - 1 to point
    // segment) with the other connectors, ordered from the segment's start.
    virtual void FindCrossings(CProjectDispObj* connector, int segment, CArray<CConnectorIntersectData>& out) const {}
    // A number that changes whenever any connector's path changes: a connector
    // keeps its crossings while it and this number stay the same. 0 means the
    // project does not keep one (crossings are then searched at every layout).
    virtual DWORD GetConnectorLayoutRevision() const { return 0; }
    virtual CConnectorDisplaySettings GetConnectorDisplaySettings() const { return CConnectorDisplaySettings(); }
    // The height of one floor-plan level band (drawing inches); 0 without levels.
    virtual double GetFloorPlanLevelHeight() const { return 0.0; }
    // The components reached from a connect point of an object through the
    // connection graph, each with the connect point it is reached at.
    virtual void TraceConnectedEquipment(CProjectDispObj* object, int connection, CObArray& components,
                                         CArray<int>& connections) const
    {
    }
    // The project's annotations hung on an object (not owned by it).
    virtual void GetAttachedAnnotations(const CProjectDispObj* object, CObArray& annotations) const {}

    // --- network classifications ----------------------------------------------
    // The section of an air distribution system a duct lies in (0 none, 1
    // before terminal unit, 2 before final branch, 3 final branch, 4 after
    // balancing damper, 5 final GRD connection), as the project's last graph
    // rebuild found it.
    virtual BYTE GetDuctSection(const CProjectDispObj* duct) const { return 0; }
    // 1 when a steam trap's inlet line is fed from a steam source in the
    // scenario.
    virtual BYTE GetSteamTrapService(const CProjectDispObj* trap, int scenario) const { return 0; }

    // --- annotations ------------------------------------------------------
    // Text style 1-17; null outside that range.
    virtual COrvaneFont* GetAnnotationFont(int style) { return nullptr; }
    // "Show colors in annotations".
    virtual BOOL ShowAnnotationColors() const { return FALSE; }
    // The colour of a value line: 1 heating, 2 cooling, 3 heating and cooling.
    virtual COLORREF GetAnnotationColor(int colourStyle) const { return 0; }
    // Which annotation texts are shown: 0x001/0x002 identification/other
    // fields of major components, 0x004/0x008 of connectors, 0x010 project
    // annotations, 0x020 text annotations, 0x040/0x080 of floor-plan rooms,
    // 0x100/0x200 of minor components. Outside a project everything shows.
    virtual DWORD GetAnnotationDisplayFlags() const { return 0x3FF; }
    // Writes the text of a project-annotation field into the annotation.
    virtual void WriteProjectAnnotationField(WORD code, CAnnotation* annotation) {}

    // --- undo -------------------------------------------------------------------
    // Records an undo item holding a copy of the object as it is now, before a
    // change (nothing while undo recording is suspended).
    virtual void RecordModify(CProjectDispObj* object) {}
};

class COrvaneFile;

// The project side of a file context: a file class that carries a project
// (the project file) derives from COrvaneFile and from this, so that the
// objects it reads and writes reach their project through the interface
// above.
class CProjectFileContext {
public:
    virtual ~CProjectFileContext() = default;
    virtual CProjectServices* GetProjectServices() const = 0;
};

// The project of the file being read or written; null for files without one
// (the component master data file) and for a null file.
CProjectServices* GetFileProject(const COrvaneFile* file);
