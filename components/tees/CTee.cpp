#include "components/tees/CTee.h"

#include "components/tees/TeeKinds.h"
#include "model/component/CComponentServices.h"
#include "model/connectors/CConnector.h"
#include "model/connectors/CPipeDWV.h"
#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/connectors/CPipePressurizedWater.h"
#include "model/connectors/CPipeRefrigerant.h"
#include "model/connectors/CPipeSteam.h"
#include "model/display/CConnectInfo.h"
#include "model/display/CConnectPoint.h"
#include "model/display/CProjectServices.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/paths/CNetworkPathServices.h"
#include "model/project/CProject.h"
#include "model/project/ProjectObjectTypes.h"
#include "reports/CBillOfMaterials.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNAMIC(CTee, CComponent)

namespace {

CConnector* AsConnector(CProjectDispObj* object)
{
    return object && object->IsKindOf(RUNTIME_CLASS(CConnector)) ? static_cast<CConnector*>(object) : nullptr;
}

// The depth of nested leg updates and the flag that abandons a runaway
// chain of them: a tee re-routes its connectors, which update the tees at
// their far ends, which may re-route again.
struct SLegUpdateGuard {
    int depth = 0;
    BOOL abort = FALSE;
};
SLegUpdateGuard g_LegUpdate;

constexpr int kMaxLegUpdateDepth = 5;

bool IsDirection(BYTE d) { return d >= 1 && d <= 4; }

// The material and connection type of a pipe; FALSE for anything else.
BOOL GetPipeMaterial(CProjectDispObj* line, BYTE& material, BYTE& connectionType)
{
    connectionType = 0;
    if (auto* p = dynamic_cast<CPipeHydronic*>(line)) {
        material = p->m_bMaterial;
        connectionType = p->m_bConnectionType;
    } else if (auto* p = dynamic_cast<CPipeDomestic*>(line)) {
        material = p->m_bMaterial;
        connectionType = p->m_bConnectionType;
    } else if (auto* p = dynamic_cast<CPipeDWV*>(line)) {
        material = p->m_bMaterial;
        connectionType = p->m_bConnectionType;
    } else if (auto* p = dynamic_cast<CPipeSteam*>(line)) {
        material = p->m_bMaterial;
    } else if (auto* p = dynamic_cast<CPipeRefrigerant*>(line)) {
        material = p->m_bMaterial;
    } else if (auto* p = dynamic_cast<CPipePressurizedWater*>(line)) {
        material = p->m_bMaterial;
    } else {
        return FALSE;
    }
    return TRUE;
}

}  // namespace

CTee::CTee(CProjectServices* project)
    : CComponent(project)
{
    InitDefaults();
}

CTee::CTee(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)
    : CTee(project)
{
    SetConnectionStates(d0, d1, d2);
}

CTee::CTee(const CTee& other)
    : CComponent(other), ITeePortUpdate(other)
{
    m_ScenarioDataArray.Copy(other.m_ScenarioDataArray);
    m_pKind = other.m_pKind;
}

CTee& CTee::operator=(const CTee& other)
{
    if (this != &other) {
        CComponent::operator=(other);
        m_ScenarioDataArray.Copy(other.m_ScenarioDataArray);
        m_pKind = other.m_pKind;
    }
    return *this;
}

CTee::~CTee() = default;

void CTee::InitDefaults()
{
    m_KindPoints.Resize(3, GetScenarioCount());
    for (CConnectPoint& p : m_KindPoints) {
        p.Set(0, Medium_Unknown, Flow_Unknown);
        p.GetDisplayData().m_direction = Direction_None;
    }
    SetObjectType(ObjectType);
    for (CConnector*& c : m_Connectors)
        c = nullptr;
    m_ScenarioDataArray.SetSize(GetScenarioCount());
    for (CScenarioData& s : m_ScenarioDataArray)
        s = CScenarioData();
    NameAllConnectPoints();
    CalculateAndUpdateCostData();
}

void CTee::ApplyKind(const STeeKind& kind)
{
    m_pKind = &kind;
    for (CConnectPoint& p : m_KindPoints)
        p.Set(p.GetPairing(), kind.medium, p.GetDefaultFlow());
    if (kind.billOfMaterialsOnly) {
        SetDocumentFlags(0);
        SetSupportedDocuments(DOC_BILL_OF_MATERIALS);
    }
    SetObjectType(kind.objectType);
    CalculateAndUpdateCostData();
}

int CTee::CheckScenario(int scenario) const
{
    if (scenario == -1)
        scenario = 0;
    if (scenario < 0 || scenario >= m_ScenarioDataArray.GetSize())
        throw std::invalid_argument("tee scenario index out of range");
    return scenario;
}

BOOL CTee::WalkMeetsTee(int scenario, int connection, DWORD flowCode,
                        const std::function<bool(CProjectDispObj*, int)>& matches)
{
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    CMyArray<int> path;
    if (!project || project->StartWalk(path, this, connection) != 1 || path.GetSize() != 2)
        return FALSE;
    int i = 1;
    // Each step either crosses a connector or passes a component; a bound
    // keeps a damaged graph from walking forever.
    for (int step = 0; step < 100000; ++step) {
        const int ref = path[i];
        const INT_PTR before = path.GetSize();
        if (ref & CProject::kComponentEnd) {
            CProjectDispObj* obj = project->GetConnectInfoObject(ref);
            const int at = project->GetConnectInfoOwnerIndex(ref);
            if (matches(obj, at))
                return TRUE;
            auto* component = dynamic_cast<CComponent*>(obj);
            double flow = 0.0;
            // A component with a flow of its own ends the walk.
            if (!component || component == this || component->QueryValue(&flow, flowCode, scenario, at) != 1)
                return FALSE;
        }
        project->AdvancePathAtBranch(path, i, scenario, 0x3, FALSE);
        // Only a single way on counts; floor-plan details lead nowhere.
        int next = -1, ways = 0;
        for (INT_PTR k = before; k < path.GetSize(); ++k) {
            CProjectDispObj* obj = project->GetConnectInfoObject(path[k]);
            if (!obj || objtype::Is(obj, objtype::FloorPlanDetail) || project->GetOwningFloorPlanDetail(obj))
                continue;
            next = static_cast<int>(k);
            ++ways;
        }
        if (ways != 1)
            return FALSE;
        i = next;
    }
    return FALSE;
}

CNetworkPathServices* CTee::GetNetworkPaths() const
{
    if (CProject* project = m_pProject ? m_pProject->AsProject() : nullptr)
        return &project->GetNetworkPathServices();
    return dynamic_cast<CNetworkPathServices*>(m_pProject);
}

BYTE CTee::GetFlowState(int scenario, int connection) const
{
    if (connection < 0 || connection > 2)
        throw std::invalid_argument("tee connection index out of range");
    return m_ScenarioDataArray[CheckScenario(scenario)].m_FlowState[connection];
}

void CTee::SetFlowState(int scenario, int connection, BYTE state)
{
    if (connection < 0 || connection > 2)
        throw std::invalid_argument("tee connection index out of range");
    m_ScenarioDataArray[CheckScenario(scenario)].m_FlowState[connection] = state;
}

BOOL CTee::FindPortOrder(int scenario, BYTE s1, BYTE s2, BYTE s3, int& a, int& b, int& c) const
{
    static constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    const BYTE* t = m_ScenarioDataArray[CheckScenario(scenario)].m_FlowState;
    for (const auto& o : kOrders) {
        if (t[o[0]] == s1 && t[o[1]] == s2 && t[o[2]] == s3) {
            a = o[0];
            b = o[1];
            c = o[2];
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CTee::FindPortOrderPairAndOne(int scenario, int& a, int& b, int& c) const
{
    return FindPortOrder(scenario, State_Inlet, State_Inlet, State_Outlet, a, b, c);
}

BOOL CTee::FindPortOrderOneAndPair(int scenario, int& a, int& b, int& c) const
{
    return FindPortOrder(scenario, State_Inlet, State_Outlet, State_Outlet, a, b, c);
}

BOOL CTee::HasPortOrderPairAndOne(int scenario) const
{
    int a, b, c;
    return FindPortOrderPairAndOne(scenario, a, b, c);
}

BOOL CTee::HasPortOrderOneAndPair(int scenario) const
{
    int a, b, c;
    return FindPortOrderOneAndPair(scenario, a, b, c);
}

BOOL CTee::FindPassThrough(int scenario, int& a, int& b, int& c) const
{
    for (BYTE third : {BYTE(3), BYTE(4), BYTE(0)})
        if (FindPortOrder(scenario, State_Inlet, State_Outlet, third, a, b, c))
            return TRUE;
    return FALSE;
}

BOOL CTee::HasUnresolvedFlowPattern()
{
    RefreshConnectionStates();
    for (int s = 0; s < GetScenarioRecordCount(); ++s)
        if (!HasPortOrderPairAndOne(s) && !HasPortOrderOneAndPair(s))
            return TRUE;
    return FALSE;
}

void CTee::RefreshConnectionStates()
{
    CComponentServices* services = GetComponentServices();
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    for (int i = 0; i < 3; ++i) {
        m_Connectors[i] = services ? AsConnector(services->FindConnectorAt(this, i)) : nullptr;
        for (int k = 0; k < GetScenarioRecordCount(); ++k)
            m_ScenarioDataArray[k].m_FlowState[i] = project ? project->GetConnectPointFlowKind(this, i, k) : 0;
    }
}

int CTee::SetConnectionFlowState(int connection, BYTE state)
{
    if (connection < 0 || connection > 2)
        throw std::invalid_argument("tee connection index out of range");
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    const int node = project ? project->FindConnectInfo(this, connection) : -1;
    if (node < 0)
        return -1;
    // The connector's end of the same connection is the node whose index
    // differs in the lowest bit.
    const int pair = node ^ 1;
    const CConnectInfo* info = project->GetConnectInfo(node);
    const bool attached = info && info->m_pConnector && pair < project->GetConnectInfoCount();
    BYTE mirrored = state;
    if (state == State_Inlet)
        mirrored = State_Outlet;
    else if (state == State_Outlet)
        mirrored = State_Inlet;
    for (int k = 0; k < GetScenarioRecordCount(); ++k) {
        project->SetFlowKind(node, k, state);
        if (attached)
            project->SetFlowKind(pair, k, mirrored);
        m_ScenarioDataArray[k].m_FlowState[connection] = state;
    }
    OrvaneGlobals().m_bTeeFlowKindsChanged = TRUE;
    return 0;
}

void CTee::SetConnectionStates(BYTE d0, BYTE d1, BYTE d2)
{
    SetConnectPointDirection(0, d0);
    SetConnectPointDirection(1, d1);
    SetConnectPointDirection(2, d2);
}

void CTee::ResetScenarioData(int scenario)
{
    m_ScenarioDataArray[CheckScenario(scenario)] = CScenarioData();
}

const CRuntimeClass* CTee::GetConnectorClass() const { return m_pKind ? m_pKind->connectorClass : nullptr; }

void CTee::ApplyScenarioEdits(const CArray<int>& edits)
{
    CComponent::ApplyScenarioEdits(edits);
    EditScenarioRecords(m_ScenarioDataArray, edits, [](CScenarioData& s, int) { s = CScenarioData(); });
}

CString CTee::GetTypeName() { return m_pKind ? CString(m_pKind->typeName) : CString("Tee"); }

void CTee::PrepareCalculation()
{
    CComponent::PrepareCalculation();
    RefreshConnectionStates();
}

void CTee::AddToBillOfMaterials(CBillOfMaterials& bill)
{
    if (m_pKind && m_pKind->billOfMaterialsOnly && (m_documentFlags & DOC_BILL_OF_MATERIALS) && bill.m_pPage)
        bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(this, GetCostData()));
    CComponent::AddToBillOfMaterials(bill);
}

void CTee::PriceAsPipeTee(EPipeService service, const double pipeSizes[3])
{
    CComponent::UpdateCostData();
    CComponentServices* services = GetComponentServices();
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    // A free-shaped tee is listed where its pipes are.
    SetDocumentFlags(0);
    CProjectDispObj* lines[3] = {nullptr, nullptr, nullptr};
    int attached = 0;
    for (int i = 0; i < 3; ++i) {
        lines[i] = services ? services->FindConnectorAt(this, i) : nullptr;
        if (!lines[i])
            continue;
        ++attached;
        if (lines[i]->GetDocumentFlags() & DOC_BILL_OF_MATERIALS)
            SetDocumentFlags(DOC_BILL_OF_MATERIALS);
    }
    if (attached < 3 || !project)
        return;
    // Largest first; equal sizes keep connection order.
    int order[3] = {0, 1, 2};
    std::stable_sort(std::begin(order), std::end(order),
                     [&](int a, int b) { return pipeSizes[a] > pipeSizes[b]; });
    const int largest = order[0];
    BYTE material = 0, connectionType = 0;
    GetPipeMaterial(lines[largest], material, connectionType);
    CCostData fitting;
    project->GetFittingCost(service, material, 2, connectionType, pipeSizes[largest], fitting);
    CCostData& cost = m_CostData;
    cost.CopyCosts(fitting);
    if (pipeSizes[0] != pipeSizes[1] || pipeSizes[1] != pipeSizes[2]) {
        // A reducing tee costs more than a straight one of its largest size.
        const double factor = project->m_PipeServices.at(static_cast<size_t>(service)).m_dCostMultiplierNonStandardTees;
        cost.m_dMaterialCost *= factor;
        cost.m_dLaborPerUnit *= factor;
    }
    if (!(cost.m_bFlags & CCostData::Flag_UserDescription)) {
        CString sizes;
        for (int k = 0; k < 3; ++k) {
            if (k)
                sizes += " x ";
            sizes += project->FormatValueDual(800, pipeSizes[order[k]]);
        }
        cost.m_strDescription = "Fitting, Pipe";
        cost.AppendDescription("Tee", ", ");
        cost.AppendDescription(GetSystemTypeName(m_KindPoints[0].GetMedium(), true), ", ");
        cost.AppendDescription(sizes, ", ");
    }
    cost.CalcTotals();
}

void CTee::NameConnectPoint(int index)
{
    if (index < 0 || index > 2)
        throw std::invalid_argument("a tee has connections 0 to 2");
    if (CConnectPoint* p = GetConnectPoint(index))
    {
        CString name;
        name.Format("Connection %d", index + 1);
        p->SetName(name);
    }
}

void CTee::CopyFrom(const CComponent& other)
{
    // Only a tee of the same kind: the copy must keep this tee's medium.
    const CTee* tee = dynamic_cast<const CTee*>(&other);
    if (tee && tee->GetRuntimeClass() == GetRuntimeClass())
        CTee::operator=(*tee);
}

BYTE CTee::TurnDirection(BYTE direction, BYTE op)
{
    static constexpr BYTE kTurns[8][4] = {
        {1, 2, 3, 4},  // no operation
        {4, 3, 1, 2}, {2, 1, 4, 3}, {3, 4, 2, 1}, {2, 1, 3, 4},
        {3, 4, 1, 2}, {1, 2, 4, 3}, {4, 3, 2, 1},
    };
    if (!IsDirection(direction) || op > 7)
        return direction;
    return kTurns[op][direction - 1];
}

void CTee::ApplyOrientationOp(BYTE op)
{
    CComponent::ApplyOrientationOp(op);
    for (CConnectPoint& p : m_KindPoints)
        p.GetDisplayData().m_direction = TurnDirection(p.GetDisplayData().m_direction, op);
}

void CTee::Reorient(BYTE op)
{
    // Pipe and wiring tees mirror with connections 0 and 1 as the pair whose
    // connectors swap sides; the mirror itself turns the tee through here.
    if (!m_pKind || !m_pKind->billOfMaterialsOnly || m_bInMirror) {
        CComponent::Reorient(op);
        return;
    }
    m_bInMirror = 1;
    try {
        MirrorKeepingPoints(op, 0, 1);
    } catch (...) {
        m_bInMirror = 0;
        throw;
    }
    m_bInMirror = 0;
}

void CTee::UpdateFromConnectors()
{
    if (GetShapeId(*this) != SHAPE_FREE)
        return;
    if (g_LegUpdate.depth > kMaxLegUpdateDepth || g_LegUpdate.abort) {
        // The outermost call clears the flag on its way out.
        g_LegUpdate.abort = g_LegUpdate.depth > 0;
        return;
    }
    ++g_LegUpdate.depth;
    CComponentServices* services = GetComponentServices();
    BYTE d[3] = {0, 0, 0};
    bool all = services != nullptr;
    for (int i = 0; i < 3; ++i) {
        CProjectDispObj* c = services ? services->FindConnectorAt(this, i) : nullptr;
        m_Connectors[i] = AsConnector(c);
        if (!c)
            all = false;
        else
            d[i] = services->GetDepartureSide(c, this, i);
    }
    if (all)
        for (int i = 0; i < 3; ++i)
            SetConnectPointDirection(i, d[i]);
    --g_LegUpdate.depth;
}

int CTee::TidyConnections()
{
    CComponentServices* services = GetComponentServices();
    if (!services)
        return 0;
    CProjectDispObj* c[3];
    int present = 0;
    for (int i = 0; i < 3; ++i) {
        c[i] = services->FindConnectorAt(this, i);
        present += c[i] != nullptr;
    }
    if (present == 3)
        return c[0] != c[1] && c[0] != c[2] && c[1] != c[2] ? 0 : 2;
    if (present == 2) {
        CProjectDispObj* first = c[0] ? c[0] : c[1];
        CProjectDispObj* second = c[2] ? c[2] : c[1];
        if (first != second) {
            // The two lines become one across the tee, which then goes.
            services->RecordConnectorModify(first);
            services->RecordConnectorModify(second);
            services->JoinConnectors(first, second, this);
        }
    }
    return 2;
}
