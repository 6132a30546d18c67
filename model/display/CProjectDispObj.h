// The base of every object a project holds and can draw: components,
// connectors, annotations, free shapes, floor-plan objects and controls
// viewports. It carries what all of them share (type code, document flags,
// identification and prefix, position lock, notes, project, location) and the
// virtual interface through which the project, document, views, sheets,
// spreadsheets, reports and generators treat any placed object. Every virtual
// operation has a neutral default; each kind overrides what applies to it.
//
// Stored form (class id 0x200):
//   version 4: document flags (DWORD), identification flag (BYTE) and text,
//              prefix flag (BYTE) and text, position lock (BYTE), notes.
//   version 3: without the position lock.
//   version 2: without the prefix.
//   version 1: the document flags only.
//   version 0: nothing (old equipment kept identification and notes itself).
#pragma once

#include "model/values/CNote.h"
#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

class CArchive;
class CAnnotationLineWriter;
class CMyDC;
class COrvaneFile;
class CProjectDispObj;
class CProjectServices;
class CScenario;
class CWnd;

using CProjectDispObjArray = CMyObArray<CProjectDispObj>;
// A cursor handle of the view; opaque here.
using HCURSOR = void*;

// A group of objects of one type name and type code (not owned), for editing
// objects of one type together.
struct CTypeGroup {
    CString m_name;
    WORD m_objectType = 0;
    CProjectDispObjArray m_objects;
};
// Owns its groups.
class CTypeGroupList : public CMyPtrArray<CTypeGroup> {
public:
    CTypeGroupList() = default;
    CTypeGroupList(const CTypeGroupList&) = delete;
    CTypeGroupList& operator=(const CTypeGroupList&) = delete;
    ~CTypeGroupList() override { DeleteAll(); }
};

// One object named for value queries and lists.
struct CQueryObjectItem {
    CProjectDispObj* m_pObject = nullptr;  // not owned
    CString m_description;
    double m_kind = 0.0;
    double m_value = 0.0;
    double m_share = 0.0;  // of a total the list was made from, 0 to 1
};

// A value record as the value queries pass them: unset when 0 or -999999.
struct CValueRecord {
    double m_value = 0.0;
};

class CProjectDispObj : public CObject {
    DECLARE_DYNAMIC(CProjectDispObj)

public:
    static constexpr WORD ClassId = 0x200;
    static constexpr WORD CurrentVersion = 4;

    explicit CProjectDispObj(CProjectServices* project = nullptr);
    CProjectDispObj(const CProjectDispObj& other);
    CProjectDispObj& operator=(const CProjectDispObj& other);
    ~CProjectDispObj() override;

    // TRUE when any stored field differs: document flags, identification and
    // prefix (texts only while their flags are set), position lock, notes.
    BOOL IsDifferent(const CProjectDispObj& other) const;

    // --- fields ----------------------------------------------------------
    WORD GetObjectType() const { return m_objectType; }
    void SetObjectType(WORD type) { m_objectType = type; }
    DWORD GetDocumentFlags() const { return m_documentFlags; }
    void SetDocumentFlags(DWORD flags) { m_documentFlags = flags; }
    DWORD GetSupportedDocuments() const { return m_supportedDocuments; }
    void SetSupportedDocuments(DWORD mask) { m_supportedDocuments = mask; }
    BOOL SupportsDocument(DWORD mask) const { return (m_supportedDocuments & mask) != 0; }

    BOOL HasUserIdentification() const { return m_userIdentificationSet != 0; }
    const CString& GetUserIdentification() const { return m_userIdentification; }
    // A non-empty text becomes the user's identification; an empty one returns
    // to the automatic identification (the typed text stays until the next save).
    void SetIdentification(const CString& text);
    BOOL HasUserPrefix() const { return m_userPrefixSet != 0; }
    const CString& GetUserPrefix() const { return m_userPrefix; }
    void SetUserPrefix(BOOL set, const CString& text);

    BOOL IsPositionLocked() const { return m_positionLocked != 0; }
    void SetPositionLocked(BOOL locked) { m_positionLocked = locked ? 1 : 0; }

    CNoteArray& GetNotes() { return m_NoteArray; }
    const CNoteArray& GetNotes() const { return m_NoteArray; }
    // Takes ownership.
    void AddNote(CNote* note);
    void RemoveAllNotes();

    CProjectServices* GetProject() const { return m_pProject; }
    double GetScale() const { return m_scale; }
    void SetScale(double scale) { m_scale = scale; }
    const CString& GetAutomaticLocation() const { return m_automaticLocation; }

    // --- project questions (neutral without a project) ---------------------
    void SetModified();
    void InvalidateAndSetModified();
    void CalculateAndUpdateCostData();
    void* GetDocument() const;
    int GetScenarioCount() const;
    CScenario* GetScenario(int index) const;
    BOOL IsScenarioCooling(int index) const;
    BOOL IsScenarioEconomizer(int index) const;
    BOOL IsScenarioHeating(int index) const;
    BOOL IsScenarioHeatingOrCooling(BOOL heating, int index) const;
    double GetAltitude() const;
    void InitAllScenarioData(BOOL reset);

    // --- drawing helpers ---------------------------------------------------
    // The pen width of selection outlines in device units.
    int GetTrackerPenWidth(CMyDC* dc, BOOL thin) const;
    void DrawLockedTracker(CMyDC* dc);
    void DrawHandles(CMyDC* dc);

    // --- virtual interface -------------------------------------------------
    virtual void Serialize(CArchive& ar, COrvaneFile* file);
    virtual BOOL IsDeletable() { return TRUE; }
    virtual BOOL EditProperties(CProjectDispObjArray* selection, CWnd* parent, DWORD flags) { return FALSE; }
    virtual BOOL EditScenarios(CProjectDispObjArray* selection, DWORD flags) { return FALSE; }
    virtual void SetProject(CProjectServices* project) { m_pProject = project; }
    // Scenario edits as the project hands them out: (-1, i) remove i,
    // (-2, i) insert at i, (-3, i, j) insert at i a copy of j, (-4, i, j)
    // move i to j.
    virtual void ApplyScenarioEdits(const CArray<int>& edits) {}
    virtual void InitScenarioData(int scenario, BOOL reset) {}
    virtual CString GetIdentificationPrefix();
    virtual CString GetTypeAbbreviation() { return "???"; }
    virtual CString GetTypeName() { return "???"; }
    virtual CString GetFullTypeName() { return GetTypeName(); }
    // unit -1 names every unit of a multi-unit object.
    virtual CString GetIdentification(int unit = -1);
    virtual void ReservedHook(int) {}
    // Coordination document and its section; opaque here.
    virtual void WriteCoordinationSection(void* document, void* section) {}
    virtual int GetQuantity() { return 1; }
    virtual BOOL HasSingleIdentification() { return FALSE; }
    virtual int GetHandleCount() { return 0; }
    virtual CPointD GetHandle(int handle) { return CPointD(); }
    virtual CRect GetHandleRect(int handle, CPoint pt);
    virtual COLORREF GetHandleColor(int handle) { return 0x00FF00; }
    // Null stands for the system cross cursor.
    virtual HCURSOR GetHandleCursor(int handle) { return nullptr; }
    virtual int MoveHandleTo(int handle, const CPointD& pt) { return handle; }
    virtual CRectD GetBounds() { return CRectD(); }
    virtual CRectD GetDrawBounds(BOOL withoutAnnotations) { return CRectD(); }
    virtual void Draw(CMyDC* dc) {}
    virtual void DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin) {}
    virtual void MoveBy(const CSizeD& delta);
    virtual void Offset(const CSizeD& delta) {}
    virtual void ScaleAbout(const CPointD& centre, const double& factor) {}
    virtual BOOL Intersects(const CRectD& rect) { return FALSE; }
    virtual void Invalidate();
    virtual void ArrangeContents() {}
    virtual BYTE GetPlacementFlags() { return 0; }
    virtual BOOL IsKindOfClass(const CRuntimeClass* cls) { return IsKindOf(cls); }
    virtual void PrepareNetworkTrace() {}
    virtual void PrepareCalculation() {}
    virtual void FinishCalculation();
    virtual void Calculate() {}
    virtual void UpdateCostData() {}
    virtual void OnUpdateCode(DWORD updateCode, int scenario) { Calculate(); }
    virtual void PushUndoModify() {}
    virtual BOOL HasLocationFlag() { return GetLocationFlagAddress() != nullptr; }
    virtual BYTE GetLocationFlag();
    virtual CString GetLocation();
    virtual void AddToTypeGroups(CTypeGroupList& list);
    virtual void GetAssociatedObjects(CObArray& objects) {}
    virtual COLORREF GetColorForCode(BYTE code);
    virtual const BYTE* GetLocationFlagAddress() { return nullptr; }
    virtual CString* GetLocationTextAddress() { return nullptr; }

    // --- connection-graph hooks ---------------------------------------------
    // Answered by the components and connectors so that the graph nodes need
    // not know their classes.
    // The flow direction (0 unknown, 1 in, 2 out, 3 both, 4 none) at connect
    // point index in a scenario.
    virtual BYTE GetConnectPointFlow(int scenario, int index) { return 0; }
    // A connector's flow code of a scenario: 1 start to end, 2 end to start,
    // 3 both, 4 none; 0 for other objects.
    virtual BYTE GetConnectorFlowCode(int scenario) { return 0; }
    // The object a connector's start (or end) is attached to.
    virtual CProjectDispObj* GetConnectorEnd(BOOL start) { return nullptr; }
    // The connect-point number on that object; -1 when nothing is attached.
    virtual int GetConnectorEndPoint(BOOL start) { return -1; }

    // --- floor-plan annotation hooks ----------------------------------------
    // Answered by the floor-plan objects so that the annotations naming them
    // need not know the floor-plan classes.
    virtual BOOL IsFloorPlanObject() { return FALSE; }
    virtual BOOL IsFloorPlanRoom() { return FALSE; }
    // The field codes an oldest-version annotation of the object shows.
    virtual void AddLegacyAnnotationFields(CArray<WORD>& fields, BYTE legacyKind) {}
    // Writes one annotation field of the object; nothing by default.
    virtual void AddAnnotationField(WORD field, CAnnotationLineWriter& writer) {}

protected:
    void CopyFrom(const CProjectDispObj& other);
    // Drawing bounds visible in the drawing context.
    BOOL IsVisibleIn(CMyDC* dc);

    WORD m_objectType = ClassId;
    DWORD m_documentFlags = 0;
    BYTE m_userIdentificationSet = 0;
    CString m_userIdentification;
    BYTE m_userPrefixSet = 0;
    CString m_userPrefix;
    BYTE m_positionLocked = 0;
    CNoteArray m_NoteArray;
    DWORD m_supportedDocuments = 0;
    CProjectServices* m_pProject = nullptr;
    double m_scale = 1.0;
    CString m_automaticLocation;
};

// --- helpers beside the class -------------------------------------------------

BOOL IsValueUnset(const CValueRecord& record);

inline CPointD Lerp(const CPointD& p, const CPointD& q, double f)
{
    return CPointD((1.0 - f) * q.x + f * p.x, (1.0 - f) * q.y + f * p.y);
}
inline CRectD Lerp(const CRectD& p, const CRectD& q, double f)
{
    return CRectD((1.0 - f) * q.left + f * p.left, (1.0 - f) * q.top + f * p.top,
                  (1.0 - f) * q.right + f * p.right, (1.0 - f) * q.bottom + f * p.bottom);
}

CRectD GetDrawBoundsUnion(const CObArray& objects);
CRectD GetDrawBoundsUnionExcept(const CObArray& objects, const CProjectDispObj* skip);
CRectD GetBoundsUnion(const CObArray& objects);
CString JoinIdentifications(const CObArray& objects);

// Records whose first member is the object they are about.
struct CIdentifiedRecord {
    CProjectDispObj* m_pObject;
};
// Stable, case-insensitive.
void SortByIdentification(CPtrArray& records);
// Quicksort with natural comparison (P-2 before P-10); ties in no set order.
void SortObjectsByIdentification(CObArray& objects);
// Stable, natural comparison.
void SortObjectsByIdentificationStable(CObArray& objects);

// Orientation operations within a bounding rectangle: 1 quarter turn, 2 half
// turn, 3 three-quarter turn, 4 mirror left-right, 5 mirror about the
// diagonal, 6 mirror top-bottom, 7 mirror about the other diagonal. Any other
// op leaves the point alone.
void ApplyOrientationOpToPoint(BYTE op, const CRectD& bounds, CPointD& pt);
void ApplyOrientationOpToRect(BYTE op, const CRectD& bounds, CRectD& rect, BOOL normalize);

// Type-group bookkeeping; a type of 0 means the object's own type code.
void AddToTypeGroupList(CTypeGroupList& list, const CString& name, CProjectDispObj* obj, WORD type);
// The first group when every group holds the same objects under the same
// type code; null otherwise.
CTypeGroup* FindCommonTypeGroup(CTypeGroupList& list);
