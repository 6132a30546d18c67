// Connect points: the places on a component's symbol where connectors
// attach, with their medium, pairing, per-scenario flow directions and the
// stub (and flow arrow) drawn outward from the symbol; the display data and
// master records that the component master data stores for every kind; and
// the codes and texts of media and flow directions.
//
// Stored forms:
//   CConnectPointDisplayData (class id 20)
//     version 2: flags (BYTE), direction (BYTE), length (double), offset (two doubles).
//     version 1: as 2, the offset being the outer end of the stub.
//     version 0: flags, direction, length (BYTE, hundredths), offset (two
//                int32, hundredths).
//   CConnectPointMaster (class id 18)
//     version 1: connect point index (int32), display data.
//     version 0: one packed DWORD, then the offset as two int32.
//   CControlsConnectPointsMaster (class id 22)
//     version 0: region (four doubles), display data.
// CConnectPoint itself is never stored; components rebuild their points.
#pragma once

#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

class CArchive;
class CControlPoint;
class CMyDC;
class COrvaneFile;
class CProjectServices;

// Stub directions.
enum : BYTE {
    Direction_None = 0,
    Direction_Left = 1,   // toward smaller x
    Direction_Right = 2,  // toward larger x
    Direction_Up = 3,     // toward smaller y
    Direction_Down = 4,   // toward larger y
};

// Flow directions at a connect point, seen from the component.
enum : BYTE {
    Flow_Unknown = 0,
    Flow_In = 1,
    Flow_Out = 2,
    Flow_Both = 3,
    Flow_None = 4,
};

// Media of connect points and connectors.
enum : BYTE {
    Medium_Hydronic = 0,
    Medium_Air = 1,
    Medium_Steam = 2,
    Medium_NaturalGas = 3,
    Medium_FuelOil2 = 4,
    Medium_Propane = 5,
    Medium_FuelOil6 = 6,
    Medium_Electric = 7,
    Medium_PackagedCondensingUnit = 8,
    Medium_PackagedAirHeatPump = 9,
    Medium_FuelOil5 = 12,
    Medium_WiringAnalog = 14,
    Medium_WiringDigital = 15,
    Medium_WiringNetwork = 16,
    Medium_WiringPower = 17,
    Medium_Domestic = 18,
    Medium_DrainWasteVent = 19,
    Medium_Refrigerant = 20,
    Medium_VRF = 21,
    Medium_PackagedFluidHeatPump = 22,
    Medium_PressurizedWater = 23,
    Medium_Other = 252,
    Medium_None = 253,
    Medium_Unknown = 254,
};

CString GetSystemTypeName(BYTE medium, bool shortForm);
CString GetFlowDirectionName(BYTE flow);
// Analog, digital and network wiring (not power wiring).
bool IsSignalWiringMedium(BYTE medium);
// The image of a stub direction under orientation operation 1-7.
BYTE TransformDirection(BYTE op, BYTE direction);

class CConnectPointDisplayData : public CObject {
    DECLARE_DYNAMIC(CConnectPointDisplayData)

public:
    static constexpr WORD ClassId = 20;
    static constexpr WORD CurrentVersion = 2;

    CConnectPointDisplayData() = default;
    CConnectPointDisplayData(const CConnectPointDisplayData&) = default;
    CConnectPointDisplayData& operator=(const CConnectPointDisplayData&) = default;

    bool operator==(const CConnectPointDisplayData& o) const
    {
        return m_flags == o.m_flags && m_direction == o.m_direction && m_length == o.m_length &&
               m_offset.x == o.m_offset.x && m_offset.y == o.m_offset.y;
    }

    void SetArrow(bool arrow) { m_flags = arrow ? (m_flags | 1) : (m_flags & ~1); }
    bool HasArrow() const { return (m_flags & 1) != 0; }
    // Scales the offset; the length stays.
    void Scale(double sx, double sy)
    {
        m_offset.x *= sx;
        m_offset.y *= sy;
    }

    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    WORD m_objectType = ClassId;
    BYTE m_flags = 1;
    BYTE m_direction = Direction_None;
    // Symbol units, before the component's scales.
    double m_length = 0.2;
    CPointD m_offset;
};

// The stub geometry and arrow of a point in schematic coordinates; computed,
// never stored.
struct CConnectPointArrow {
    BYTE m_valid = 0;
    CPointD m_points[4];
    // Sets the four points and marks the arrow valid.
    void Set(const CPointD& p1, const CPointD& p2, const CPointD& p3, const CPointD& p4);
};

// What a connect point needs of its component to place its stub.
struct CConnectPointHost {
    CPointD position;
    double objectScale = 1.0;
    double horizontalScale = 1.0;
    double verticalScale = 1.0;
    bool onFloorPlan = false;
    const CProjectServices* project = nullptr;
};

class CConnectPoint : public CObject {
    DECLARE_DYNAMIC(CConnectPoint)

public:
    static constexpr WORD ObjectType = 21;

    struct CScenarioData {
        BYTE m_flow = Flow_Unknown;
        bool operator==(const CScenarioData& o) const { return m_flow == o.m_flow; }
    };

    CConnectPoint() = default;
    CConnectPoint(BYTE pairing, BYTE medium, BYTE defaultFlow) { Set(pairing, medium, defaultFlow); }
    CConnectPoint(const CConnectPoint& other) : CObject(other) { *this = other; }
    CConnectPoint& operator=(const CConnectPoint& other);

    // Takes what belongs to the kind from a prototype point, keeping this
    // point's display data, default flow and type code.
    void CopyFromPrototype(const CConnectPoint& prototype);

    void Set(BYTE pairing, BYTE medium, BYTE defaultFlow);
    void SetName(const CString& name) { m_name = name; }
    void SetControlPoint(CControlPoint* point) { m_pControlPoint = point; }
    void SetAllScenarios(BYTE flow);
    // Out-of-range scenarios are a caller error (std::out_of_range).
    void SetScenarioData(int scenario, BYTE flow);
    // The flow of a scenario; Flow_Unknown outside the array, so that an
    // object drawn with no scenarios shows no arrow rather than failing.
    BYTE GetScenarioData(int scenario) const;
    // The common flow of every scenario, 0 when they differ or there are none.
    BYTE GetCommonScenarioData() const;
    int GetScenarioCount() const { return static_cast<int>(m_ScenarioDataArray.GetSize()); }
    void SetScenarioCount(int count);
    // Scenario edits of the project: (-1, i) remove i; (-2, i) insert the
    // default flow at i; (-3, i, j) insert at i a copy of j; (-4, i, j) move i
    // to j. Edits that do not fit the array are skipped.
    void ApplyScenarioEdits(const CArray<int>& edits);
    void SetDisplayData(const CConnectPointDisplayData& data) { m_displayData = data; }
    void Scale(double sx, double sy) { m_displayData.Scale(sx, sy); }
    void Transform(BYTE op, const CRectD& bounds);

    // The outer end of the stub, relative to the component position.
    CPointD GetConnectionLocation(const CConnectPointHost& host) const;
    void UpdateGeometry(const CConnectPointHost& host, BYTE flow);
    void DrawArrow(CMyDC* dc) const;

    BYTE GetPairing() const { return m_pairing; }
    BYTE GetMedium() const { return m_medium; }
    BYTE GetDefaultFlow() const { return m_defaultFlow; }
    WORD GetObjectType() const { return m_objectType; }
    CControlPoint* GetControlPoint() const { return m_pControlPoint; }
    const CString& GetName() const { return m_name; }
    const CConnectPointDisplayData& GetDisplayData() const { return m_displayData; }
    CConnectPointDisplayData& GetDisplayData() { return m_displayData; }

    // Computed geometry: 0 no stub, 1 one line, 2 two parallel lines.
    int GetStubKind() const { return m_stubKind; }
    const CPointD* GetStubLine(int line) const { return line == 0 ? m_line1 : m_line2; }
    const CConnectPointArrow& GetArrow() const { return m_arrow; }

private:
    CArray<CScenarioData> m_ScenarioDataArray;
    WORD m_objectType = ObjectType;
    BYTE m_pairing = 0;
    BYTE m_medium = Medium_Unknown;
    BYTE m_defaultFlow = Flow_Unknown;
    CControlPoint* m_pControlPoint = nullptr;  // not owned
    CString m_name;
    CConnectPointDisplayData m_displayData;

    int m_stubKind = 0;
    CPointD m_line1[2];
    CPointD m_line2[2];
    CConnectPointArrow m_arrow;
};

class CConnectPointArray : public CArray<CConnectPoint> {
public:
    void Resize(int count, int scenarios);
    void SetScenarioCount(int count);
    void ApplyScenarioEdits(const CArray<int>& edits);
};

class CConnectPointMaster : public CObject {
    DECLARE_DYNAMIC(CConnectPointMaster)

public:
    static constexpr WORD ClassId = 18;
    static constexpr WORD CurrentVersion = 1;

    CConnectPointMaster() = default;
    CConnectPointMaster(const CConnectPointMaster&) = default;
    CConnectPointMaster& operator=(const CConnectPointMaster&) = default;

    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    WORD m_objectType = ClassId;
    // The high bit marks an added point.
    int m_index = 0;
    CConnectPointDisplayData m_displayData;
};

class CControlsConnectPointsMaster : public CObject {
    DECLARE_DYNAMIC(CControlsConnectPointsMaster)

public:
    static constexpr WORD ClassId = 22;
    static constexpr WORD CurrentVersion = 0;

    CControlsConnectPointsMaster() { m_displayData.m_length = 0.1; }
    CControlsConnectPointsMaster(const CControlsConnectPointsMaster&) = default;
    CControlsConnectPointsMaster& operator=(const CControlsConnectPointsMaster&) = default;

    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    WORD m_objectType = ClassId;
    CRectD m_region;
    CConnectPointDisplayData m_displayData;
};
