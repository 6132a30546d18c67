// A small hand-made connection graph for the path-bookkeeping tests.
//
// Connector k owns nodes 2k (its start) and 2k+1 (its end); a component point
// joined to a connector end shares that node, an open point gets a node of its
// own. A path alternates component ends and connector ends: from a component
// end the walk goes along the connector at that node, from a connector end to
// the component at the connector's other end, and from a component it entered
// to the connectors at its other points (those whose flow direction allows it
// in the scenario), never back to a node already on the path.
#pragma once

#include "model/paths/CNetworkPathServices.h"

#include <map>
#include <vector>

class CHydronicHeadInfo;

struct FakeObject {
    int id = 0;
};

class FakeNetwork : public CNetworkPathServices {
public:
    struct Component {
        FakeObject obj;
        std::vector<int> nodes;           // node of each connection
        bool major = true;
        ObjectKind kind = Kind_Other;
        bool splits = false;
        bool stopAtNextPump = false;
        double flow = 0.0;                // answer to the flow request
        std::map<int, double> head;       // head by connection; absent: not answered
        CHydronicHeadInfo* headInfo = nullptr;
        int recalculated = 0;
        std::map<DWORD, void*> infos;     // pointer answers by code
        std::map<DWORD, double> values;   // value answers by code, any connection
        std::map<DWORD, BYTE> flags;      // yes/no answers by code
        std::map<DWORD, int> codes;       // bare answer codes by request
    };
    struct Connector {
        FakeObject obj;
        double head = 0.0;
        bool answers = true;
        std::map<DWORD, double> values;
        ObjectKind kind = Kind_Other;
        BYTE service = 0;
        BYTE state = 0;
    };
    struct Node {
        int component = -1;    // index into components
        int connection = -1;
        int connector = -1;    // index into connectors
        BYTE flow = 0;
    };

    int AddComponent(int connections, bool major = true)
    {
        Component c;
        c.obj.id = static_cast<int>(components.size());
        c.major = major;
        for (int i = 0; i < connections; ++i) {
            nodes.push_back(Node{});
            c.nodes.push_back(static_cast<int>(nodes.size()) - 1);
            nodes.back().component = static_cast<int>(components.size());
            nodes.back().connection = i;
        }
        components.push_back(c);
        return static_cast<int>(components.size()) - 1;
    }

    // Joins (from, fromPoint) to (to, toPoint) by a new connector; flow runs
    // out of from and into to.
    int Connect(int from, int fromPoint, int to, int toPoint, double head)
    {
        Connector k;
        k.obj.id = 1000 + static_cast<int>(connectors.size());
        k.head = head;
        connectors.push_back(k);
        const int kIndex = static_cast<int>(connectors.size()) - 1;
        // The two nodes of a connector differ only in their lowest bit.
        if (nodes.size() % 2)
            nodes.push_back(Node{});
        const int a = static_cast<int>(nodes.size());
        const int b = a + 1;
        nodes.push_back(Node{from, fromPoint, kIndex, 2});
        nodes.push_back(Node{to, toPoint, kIndex, 1});
        nodes[components[from].nodes[fromPoint]] = Node{};   // the open point's node goes
        nodes[components[to].nodes[toPoint]] = Node{};
        components[from].nodes[fromPoint] = a;
        components[to].nodes[toPoint] = b;
        ends[kIndex] = {a, b};
        return kIndex;
    }

    // A connector from (from, fromPoint) whose far end is joined to nothing.
    int ConnectOpen(int from, int fromPoint, BYTE flowAtFrom)
    {
        Connector k;
        k.obj.id = 1000 + static_cast<int>(connectors.size());
        connectors.push_back(k);
        const int kIndex = static_cast<int>(connectors.size()) - 1;
        if (nodes.size() % 2)
            nodes.push_back(Node{});
        const int a = static_cast<int>(nodes.size());
        nodes.push_back(Node{from, fromPoint, kIndex, flowAtFrom});
        nodes.push_back(Node{-1, -1, kIndex, 0});
        nodes[components[from].nodes[fromPoint]] = Node{};
        components[from].nodes[fromPoint] = a;
        ends[kIndex] = {a, a + 1};
        return kIndex;
    }

    CProjectDispObj* Obj(int component) { return reinterpret_cast<CProjectDispObj*>(&components[component].obj); }
    CProjectDispObj* ConnObj(int connector) { return reinterpret_cast<CProjectDispObj*>(&connectors[connector].obj); }

    // --- CNetworkPathServices ----------------------------------------------
    int FindConnectInfo(const CProjectDispObj* component, int connection) const override
    {
        for (const Component& c : components)
            if (reinterpret_cast<const CProjectDispObj*>(&c.obj) == component)
                return connection >= 0 && connection < static_cast<int>(c.nodes.size()) ? c.nodes[connection] : -1;
        return -1;
    }

    void AdvancePath(CMyArray<int>& path, int index) override { Advance(path, index, -1); }
    void AdvancePathAtBranch(CMyArray<int>& path, int index, int scenario, int, int) override
    {
        Advance(path, index, scenario);
    }

    CProjectDispObj* GetConnectInfoComponent(int ref) const override
    {
        if (!(ref & CONNECT_REF_COMPONENT))
            return nullptr;
        const Node* n = NodeOf(ref);
        return n && n->component >= 0 ? reinterpret_cast<CProjectDispObj*>(const_cast<FakeObject*>(&components[n->component].obj)) : nullptr;
    }
    CProjectDispObj* GetConnectInfoConnector(int ref) const override
    {
        if (!IsConnectorEndRef(ref))
            return nullptr;
        const Node* n = NodeOf(ref);
        return n && n->connector >= 0 ? reinterpret_cast<CProjectDispObj*>(const_cast<FakeObject*>(&connectors[n->connector].obj)) : nullptr;
    }
    CProjectDispObj* GetConnectInfoObject(int ref) const override
    {
        return (ref & CONNECT_REF_COMPONENT) ? GetConnectInfoComponent(ref) : GetConnectInfoConnector(ref);
    }
    int GetConnectInfoOwnerIndex(int ref) const override
    {
        const Node* n = NodeOf(ref);
        return n ? n->connection : -1;
    }
    BYTE GetFlowCode(int ref, int) const override
    {
        const Node* n = NodeOf(ref);
        return n ? n->flow : 0;
    }

    int QueryAt(int ref, void* out, DWORD code, int) override
    {
        ++queries;
        const Node* n = NodeOf(ref);
        if (!n)
            return QUERY_NOT_ANSWERED;
        if (ref & CONNECT_REF_COMPONENT) {
            if (n->component < 0)
                return QUERY_NOT_ANSWERED;
            Component& c = components[n->component];
            if (auto it = c.infos.find(code); it != c.infos.end()) {
                *static_cast<void**>(out) = it->second;
                return 0;
            }
            if (auto it = c.values.find(code); it != c.values.end()) {
                *static_cast<double*>(out) = it->second;
                return 0x10;
            }
            if (auto it = c.flags.find(code); it != c.flags.end()) {
                *static_cast<BYTE*>(out) = it->second;
                return 0;
            }
            if (auto it = c.codes.find(code); it != c.codes.end())
                return it->second;
            switch (code) {
            case UPDATE_HydronicHeadInfo: *static_cast<CHydronicHeadInfo**>(out) = c.headInfo; return 0;
            case UPDATE_HydronicFlow: *static_cast<double*>(out) = c.flow; return 0;
            case UPDATE_HydronicHead: {
                auto it = c.head.find(n->connection);
                if (it == c.head.end())
                    return QUERY_NOT_ANSWERED;
                *static_cast<double*>(out) = it->second;
                return 0x10;
            }
            case UPDATE_HydronicCriticalPath: ++notices[c.obj.id]; return 0;
            default: return QUERY_NOT_ANSWERED;
            }
        }
        if (n->connector < 0)
            return QUERY_NOT_ANSWERED;
        Connector& k = connectors[n->connector];
        if (auto it = k.values.find(code); it != k.values.end()) {
            *static_cast<double*>(out) = it->second;
            return 0x20;
        }
        if (code == UPDATE_HydronicHead && k.answers) {
            *static_cast<double*>(out) = k.head;
            return 0x20;
        }
        if (code == UPDATE_HydronicCriticalPath) {
            ++notices[k.obj.id];
            return 0;
        }
        return QUERY_NOT_ANSWERED;
    }

    BOOL IsMajorEquipment(const CProjectDispObj* component) const override
    {
        const Component* c = Find(component);
        return c && c->major;
    }
    void Recalculate(CProjectDispObj* object) override
    {
        if (Component* c = const_cast<Component*>(Find(object)))
            ++c->recalculated;
    }
    ObjectKind GetObjectKind(const CProjectDispObj* object) const override
    {
        if (const Connector* k = FindConnector(object))
            return k->kind;
        const Component* c = Find(object);
        return c ? c->kind : Kind_Other;
    }
    BYTE GetPipeServiceCode(const CProjectDispObj* pipe) const override
    {
        const Connector* k = FindConnector(pipe);
        return k ? k->service : 0;
    }
    BYTE GetPipeScenarioState(const CProjectDispObj* pipe, int) const override
    {
        const Connector* k = FindConnector(pipe);
        return k ? k->state : 0;
    }
    int QueryConnector(CProjectDispObj* connector, void* out, DWORD code, int) override
    {
        const Connector* k = FindConnector(connector);
        if (!k)
            return QUERY_NOT_ANSWERED;
        auto it = k->values.find(code);
        if (it == k->values.end())
            return QUERY_NOT_ANSWERED;
        *static_cast<double*>(out) = it->second;
        return 0x20;
    }
    BOOL TeeSplitsOrJoins(const CProjectDispObj* tee, int) const override
    {
        const Component* c = Find(tee);
        return c && c->splits;
    }
    BOOL StopsHeadPathAtNextPump(const CProjectDispObj* component) const override
    {
        const Component* c = Find(component);
        return c && c->stopAtNextPump;
    }

    std::vector<Component> components;
    std::vector<Connector> connectors;
    std::vector<Node> nodes;
    std::map<int, std::pair<int, int>> ends;   // connector -> (start node, end node)
    std::map<int, int> notices;
    int queries = 0;

private:
    const Node* NodeOf(int ref) const
    {
        const int node = ref & CONNECT_REF_NODE_MASK;
        return node >= 0 && node < static_cast<int>(nodes.size()) ? &nodes[node] : nullptr;
    }
    const Connector* FindConnector(const CProjectDispObj* object) const
    {
        for (const Connector& k : connectors)
            if (reinterpret_cast<const CProjectDispObj*>(&k.obj) == object)
                return &k;
        return nullptr;
    }
    const Component* Find(const CProjectDispObj* object) const
    {
        for (const Component& c : components)
            if (reinterpret_cast<const CProjectDispObj*>(&c.obj) == object)
                return &c;
        return nullptr;
    }
    static bool OnPath(const CMyArray<int>& path, int node)
    {
        for (INT_PTR i = 0; i < path.GetSize(); ++i)
            if ((path[i] & CONNECT_REF_NODE_MASK) == node && (path[i] & CONNECT_REF_COMPONENT))
                return true;
        return false;
    }
    void Advance(CMyArray<int>& path, int index, int scenario)
    {
        const int ref = path[index];
        const int node = ref & CONNECT_REF_NODE_MASK;
        const Node& n = nodes[node];
        if (ref & CONNECT_REF_COMPONENT) {
            if (index == 0) {
                // The start: along the connector at the owner's point.
                if (n.connector >= 0)
                    path.Add(node | CONNECT_REF_CONNECTOR);
                return;
            }
            // Through the component to its other points, with the flow.
            const Component& c = components[n.component];
            for (size_t i = 0; i < c.nodes.size(); ++i) {
                const int other = c.nodes[i];
                if (other == node || OnPath(path, other))
                    continue;
                if (nodes[other].connector < 0)
                    continue;
                path.Add(other | CONNECT_REF_CONNECTOR);
            }
            return;
        }
        // Along the connector to the component at its other end.
        if (n.connector < 0)
            return;
        const auto [a, b] = ends.at(n.connector);
        const int far = node == a ? b : a;
        if (nodes[far].component >= 0 && !OnPath(path, far))
            path.Add(far | CONNECT_REF_COMPONENT);
    }
};
