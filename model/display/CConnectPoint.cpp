#include "model/display/CConnectPoint.h"

#include "model/display/CProjectDispObj.h"
#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"
#include "platform/CMyDC.h"

#include <stdexcept>

IMPLEMENT_DYNAMIC(CConnectPointDisplayData, CObject)
IMPLEMENT_DYNAMIC(CConnectPoint, CObject)
IMPLEMENT_DYNAMIC(CConnectPointMaster, CObject)
IMPLEMENT_DYNAMIC(CControlsConnectPointsMaster, CObject)

// --- codes and texts ----------------------------------------------------------------

namespace {

struct MediumText {
    BYTE code;
    const char* longText;
    const char* shortText;
};

const MediumText kMedia[] = {
    {0, "Hydronic", "Hydronic"},
    {1, "Air", "Air"},
    {2, "Saturated Steam", "Steam"},
    {3, "Natural Gas", "Nat Gas"},
    {4, "#2 Fuel Oil", "#2 Fuel Oil"},
    {5, "Propane", "Propane"},
    {6, "#6 Fuel Oil", "#6 Fuel Oil"},
    {7, "Electric", "Electric"},
    {8, "Packaged Condensing Unit", "Pkg CU"},
    {9, "Packaged Air Heat Pump", "Pkg Air HP"},
    {12, "#5 Fuel Oil", "#5 Fuel Oil"},
    {14, "Wiring, Control, Analog", "Wiring, Analog"},
    {15, "Wiring, Control, Digital", "Wiring, Digital"},
    {16, "Wiring, Control, Network", "Wiring, Network"},
    {17, "Wiring, Control, Power", "Wiring, Power"},
    {18, "Domestic", "Domestic"},
    {19, "Drain-Waste-Vent", "DWV"},
    {20, "Refrigerant", "Refrigerant"},
    {21, "VRF (Variable Refrigerant Flow)", "VRF"},
    {22, "Packaged Fluid Heat Pump", "Pkg Fluid HP"},
    {23, "Pressurized Water", "Press Water"},
    {252, "Other", "Other"},
    {253, "None", "None"},
    {254, "Unknown", "Unknown"},
};

// Images of directions 1-4 under operations 1-7.
const BYTE kDirectionImages[7][4] = {
    {4, 3, 1, 2}, {2, 1, 4, 3}, {3, 4, 2, 1}, {2, 1, 3, 4}, {3, 4, 1, 2}, {1, 2, 4, 3}, {4, 3, 2, 1},
};

} // namespace

CString GetSystemTypeName(BYTE medium, bool shortForm)
{
    for (const MediumText& m : kMedia)
        if (m.code == medium)
            return shortForm ? m.shortText : m.longText;
    return CString();
}

CString GetFlowDirectionName(BYTE flow)
{
    switch (flow) {
    case Flow_Unknown: return "Unknown";
    case Flow_In: return "In";
    case Flow_Out: return "Out";
    case Flow_Both: return "Both";
    case Flow_None: return "None";
    default: return CString();
    }
}

bool IsSignalWiringMedium(BYTE medium)
{
    return medium == Medium_WiringAnalog || medium == Medium_WiringDigital || medium == Medium_WiringNetwork;
}

BYTE TransformDirection(BYTE op, BYTE direction)
{
    if (op < 1 || op > 7 || direction < 1 || direction > 4)
        return direction;
    return kDirectionImages[op - 1][direction - 1];
}

// --- display data ----------------------------------------------------------------------

void CConnectPointDisplayData::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_flags << m_direction << m_length << m_offset.x << m_offset.y;
        return;
    }
    const WORD version = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CConnectPointDisplayData");
    ar >> m_flags >> m_direction;
    if (version == 0) {
        BYTE length = 0;
        int x = 0, y = 0;
        ar >> length >> x >> y;
        m_length = length / 100.0;
        m_offset = CPointD(x / 100.0, y / 100.0);
        return;
    }
    ar >> m_length >> m_offset.x >> m_offset.y;
    if (version == 1) {
        // Version 1 stored the outer end of the stub; move back to its start.
        switch (m_direction) {
        case Direction_Left: m_offset.x += m_length; break;
        case Direction_Right: m_offset.x -= m_length; break;
        case Direction_Up: m_offset.y += m_length; break;
        case Direction_Down: m_offset.y -= m_length; break;
        default: break;
        }
    }
}

void CConnectPointArrow::Set(const CPointD& p1, const CPointD& p2, const CPointD& p3, const CPointD& p4)
{
    m_points[0] = p1;
    m_points[1] = p2;
    m_points[2] = p3;
    m_points[3] = p4;
    m_valid = 1;
}

// --- connect point -------------------------------------------------------------------

CConnectPoint& CConnectPoint::operator=(const CConnectPoint& other)
{
    if (this == &other)
        return *this;
    m_ScenarioDataArray = other.m_ScenarioDataArray;
    m_objectType = other.m_objectType;
    m_pairing = other.m_pairing;
    m_medium = other.m_medium;
    m_defaultFlow = other.m_defaultFlow;
    m_pControlPoint = other.m_pControlPoint;
    m_name = other.m_name;
    m_displayData = other.m_displayData;
    return *this;
}

void CConnectPoint::CopyFromPrototype(const CConnectPoint& prototype)
{
    m_pairing = prototype.m_pairing;
    m_medium = prototype.m_medium;
    m_pControlPoint = prototype.m_pControlPoint;
    m_name = prototype.m_name;
    m_ScenarioDataArray = prototype.m_ScenarioDataArray;
}

void CConnectPoint::Set(BYTE pairing, BYTE medium, BYTE defaultFlow)
{
    m_pairing = pairing;
    m_medium = medium;
    m_defaultFlow = defaultFlow;
    SetAllScenarios(defaultFlow);
}

void CConnectPoint::SetAllScenarios(BYTE flow)
{
    for (CScenarioData& d : m_ScenarioDataArray)
        d.m_flow = flow;
}

void CConnectPoint::SetScenarioData(int scenario, BYTE flow)
{
    if (scenario < 0 || scenario >= GetScenarioCount())
        throw std::out_of_range("CConnectPoint: scenario index out of range");
    m_ScenarioDataArray[scenario].m_flow = flow;
}

BYTE CConnectPoint::GetScenarioData(int scenario) const
{
    if (scenario < 0 || scenario >= GetScenarioCount())
        return Flow_Unknown;
    return m_ScenarioDataArray[scenario].m_flow;
}

BYTE CConnectPoint::GetCommonScenarioData() const
{
    if (m_ScenarioDataArray.IsEmpty())
        return Flow_Unknown;
    const BYTE first = m_ScenarioDataArray[0].m_flow;
    for (const CScenarioData& d : m_ScenarioDataArray)
        if (d.m_flow != first)
            return Flow_Unknown;
    return first;
}

void CConnectPoint::SetScenarioCount(int count)
{
    m_ScenarioDataArray.SetSize(count < 0 ? 0 : count);
}

void CConnectPoint::ApplyScenarioEdits(const CArray<int>& edits)
{
    const INT_PTR n = edits.GetSize();
    INT_PTR k = 0;
    while (k < n) {
        const int op = edits[k];
        const int size = GetScenarioCount();
        if (op == -1 && k + 1 < n) {
            const int i = edits[k + 1];
            if (i >= 0 && i < size)
                m_ScenarioDataArray.RemoveAt(i);
            k += 2;
        } else if (op == -2 && k + 1 < n) {
            const int i = edits[k + 1];
            if (i >= 0 && i <= size)
                m_ScenarioDataArray.InsertAt(i, CScenarioData{m_defaultFlow});
            k += 2;
        } else if (op == -3 && k + 2 < n) {
            const int i = edits[k + 1];
            const int j = edits[k + 2];
            if (i >= 0 && i <= size && j >= 0 && j < size) {
                const CScenarioData copy = m_ScenarioDataArray[j];
                m_ScenarioDataArray.InsertAt(i, copy);
            }
            k += 3;
        } else if (op == -4 && k + 2 < n) {
            const int i = edits[k + 1];
            const int j = edits[k + 2];
            if (i >= 0 && i < size && j >= 0 && j < size) {
                const CScenarioData moved = m_ScenarioDataArray[i];
                m_ScenarioDataArray.RemoveAt(i);
                m_ScenarioDataArray.InsertAt(j, moved);
            }
            k += 3;
        } else {
            ++k;
        }
    }
}

void CConnectPoint::Transform(BYTE op, const CRectD& bounds)
{
    ApplyOrientationOpToPoint(op, bounds, m_displayData.m_offset);
    m_displayData.m_direction = TransformDirection(op, m_displayData.m_direction);
}

CPointD CConnectPoint::GetConnectionLocation(const CConnectPointHost& host) const
{
    CPointD p = m_displayData.m_offset;
    const double along = m_displayData.m_length * host.objectScale;
    switch (m_displayData.m_direction) {
    case Direction_Left: p.x -= along * host.horizontalScale; break;
    case Direction_Right: p.x += along * host.horizontalScale; break;
    case Direction_Up: p.y -= along * host.verticalScale; break;
    case Direction_Down: p.y += along * host.verticalScale; break;
    default: break;
    }
    return p;
}

void CConnectPoint::UpdateGeometry(const CConnectPointHost& host, BYTE flow)
{
    m_arrow.m_valid = 0;
    m_stubKind = 0;

    const CPointD start(host.position.x + m_displayData.m_offset.x, host.position.y + m_displayData.m_offset.y);
    CPointD end = start;
    CPointD anchor = start;
    const double L = m_displayData.m_length;
    const double Lx = L * host.horizontalScale * host.objectScale;
    const double Ly = L * host.verticalScale * host.objectScale;
    const BYTE d = m_displayData.m_direction;
    switch (d) {
    case Direction_Left: end.x -= Lx; anchor.x -= Lx / 2; break;
    case Direction_Right: end.x += Lx; anchor.x += Lx / 2; break;
    case Direction_Up: end.y -= Ly; anchor.y -= Ly / 2; break;
    case Direction_Down: end.y += Ly; anchor.y += Ly / 2; break;
    default: break;
    }
    m_line1[0] = start;
    m_line1[1] = end;
    if (start.x == end.x && start.y == end.y)
        return;

    const CProjectServices* project = host.project;
    const double w = host.onFloorPlan ? (project ? project->ApplyFloorPlanZoom(1.0) : 1.0)
                                      : (project ? project->ApplySchematicZoom(0.02) : 0.02);
    double halfWidth = 0.0;
    if (m_medium == Medium_Air) {
        m_stubKind = 2;
        m_line2[0] = start;
        m_line2[1] = end;
        if (start.x == end.x) {
            m_line1[0].x -= w; m_line1[1].x -= w;
            m_line2[0].x += w; m_line2[1].x += w;
        } else {
            m_line1[0].y -= w; m_line1[1].y -= w;
            m_line2[0].y += w; m_line2[1].y += w;
        }
        halfWidth = w;
    } else {
        m_stubKind = 1;
    }
    if (!m_displayData.HasArrow())
        return;

    double e;
    if (host.onFloorPlan)
        e = (project ? project->ApplyFloorPlanZoom(2.0) : 2.0) * host.objectScale;
    else
        e = project ? project->ApplySchematicZoom(0.03) : 0.03;

    // The unit vector the arrow points along; flow into the component points
    // toward the symbol.
    double ux = 0.0, uy = 0.0;
    if (flow == Flow_In || flow == Flow_Out) {
        const bool in = flow == Flow_In;
        switch (d) {
        case Direction_Left: ux = in ? 1.0 : -1.0; break;
        case Direction_Right: ux = in ? -1.0 : 1.0; break;
        case Direction_Up: uy = in ? 1.0 : -1.0; break;
        case Direction_Down: uy = in ? -1.0 : 1.0; break;
        default: break;
        }
    }
    if (ux == 0.0 && uy == 0.0)
        return;
    // A unit vector across the axis.
    const double vx = uy, vy = ux;
    const double h = halfWidth;
    const auto at = [&](double along, double across) {
        return CPointD(anchor.x + along * ux + across * vx, anchor.y + along * uy + across * vy);
    };
    m_arrow.Set(at(-e, e + h), at(e, h), at(-e, -(e + h)), at(e, -h));
}

void CConnectPoint::DrawArrow(CMyDC* dc) const
{
    if (!dc || !m_arrow.m_valid)
        return;
    dc->MoveTo(dc->ToDevice(m_arrow.m_points[0]));
    dc->LineTo(dc->ToDevice(m_arrow.m_points[1]));
    dc->MoveTo(dc->ToDevice(m_arrow.m_points[2]));
    dc->LineTo(dc->ToDevice(m_arrow.m_points[3]));
}

// --- arrays and masters -------------------------------------------------------------------

void CConnectPointArray::Resize(int count, int scenarios)
{
    SetSize(count < 0 ? 0 : count);
    SetScenarioCount(scenarios);
}

void CConnectPointArray::SetScenarioCount(int count)
{
    for (CConnectPoint& p : *this)
        p.SetScenarioCount(count);
}

void CConnectPointArray::ApplyScenarioEdits(const CArray<int>& edits)
{
    for (CConnectPoint& p : *this)
        p.ApplyScenarioEdits(edits);
}

void CConnectPointMaster::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_index;
        m_displayData.Serialize(ar, file);
        return;
    }
    const WORD version = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CConnectPointMaster");
    if (version == 1) {
        ar >> m_index;
        m_displayData.Serialize(ar, file);
        return;
    }
    // Version 0 packed index, direction and a length code into one word.
    DWORD packed = 0;
    int x = 0, y = 0;
    ar >> packed >> x >> y;
    m_index = static_cast<int>((packed >> 12) & 0xF);
    m_displayData.m_direction = static_cast<BYTE>((packed >> 28) & 0xF);
    static const double kLengths[4] = {20.0, 15.0, 10.0, 5.0};
    m_displayData.m_length = kLengths[(packed >> 26) & 0x3];
    m_displayData.m_flags |= 1;
    m_displayData.m_offset = CPointD(static_cast<double>(x), static_cast<double>(y));
}

void CControlsConnectPointsMaster::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_region.left << m_region.top << m_region.right << m_region.bottom;
        m_displayData.Serialize(ar, file);
        return;
    }
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CControlsConnectPointsMaster");
    ar >> m_region.left >> m_region.top >> m_region.right >> m_region.bottom;
    m_displayData.Serialize(ar, file);
}
