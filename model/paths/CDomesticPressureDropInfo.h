// The pressure drop of the domestic piping a domestic-water pump serves, in
// one design scenario: the domestic twin of the hydronic head bookkeeping. The
// pump keeps one per scenario and hands it out for UPDATE_DomesticInfo; the
// project builds, trims and evaluates every info. Pressure drops in psi.
#pragma once

#include "model/paths/CNetworkPathServices.h"

#include <memory>
#include <vector>

class CDomesticPressureDropInfo {
public:
    class CPath {
    public:
        CPath() = default;
        // A copy takes everything but starts unfinished.
        CPath(const CPath& o) { *this = o; m_Finished = false; }
        CPath& operator=(const CPath&) = default;

        int m_Scenario = 0;
        CNetworkPathServices* m_pNetwork = nullptr;
        bool m_Finished = false;
        CMyArray<int> m_Elements;
        CMyArray<int> m_MajorEquipment, m_OtherComponents, m_Connectors;
        double m_MajorEquipmentDrop = 0.0, m_OtherComponentDrop = 0.0, m_ConnectorDrop = 0.0;
        int m_MajorEquipmentStatus = 0, m_OtherComponentStatus = 0, m_ConnectorStatus = 0;

        int GetSize() const { return static_cast<int>(m_Elements.GetSize()); }
        CProjectDispObj* ObjectAt(int i) const;
        bool IsLoop() const;
        bool StartsWithInflow() const;
        bool ContainsObject(int ref) const;
        // Bit 0: a pump on the path is entered (flow 1) at its node; bit 1:
        // left (flow 2).
        int GetEndKinds() const;
        void ComputeDrops();
        double GetTotal() const { return m_MajorEquipmentDrop + m_OtherComponentDrop + m_ConnectorDrop; }
    };
    using CPathArray = std::vector<std::unique_ptr<CPath>>;

    CDomesticPressureDropInfo() = default;
    CDomesticPressureDropInfo(const CDomesticPressureDropInfo& other) { *this = other; }
    CDomesticPressureDropInfo& operator=(const CDomesticPressureDropInfo& other);

    void Init(int scenario, CProjectDispObj* pump, int firstConnection, int secondConnection, bool reset,
              CNetworkPathServices* network);
    void Reset();
    void BuildPaths();
    void TrimUnknownFlowEnds();
    void Evaluate();
    void RemoveDuplicatePaths();

    // The group's drop on path A plus, when there is one, on path B.
    double GetMajorEquipmentDrop() const;
    double GetOtherComponentDrop() const;
    double GetConnectorDrop() const;
    void GetPathObjects(CMyArray<CProjectDispObj*>& objects) const;
    void PostToPathObjects(void* value);
    void PostToOtherPathComponents(void* value);
    void PostToPathConnectors(void* value);

    int GetPathCount() const { return static_cast<int>(m_Paths.size()); }
    const CPath& GetPath(int i) const { return *m_Paths.at(static_cast<size_t>(i)); }
    int GetCriticalPathA() const { return m_CriticalA; }
    int GetCriticalPathB() const { return m_CriticalB; }
    int GetConnectorStatus() const { return m_ConnectorStatus; }
    bool IsBuilt() const { return m_Built; }

private:
    double GroupDrop(double CPath::*sum) const;
    void PostTo(const CMyArray<int> CPath::*list, void* value);

    int m_Scenario = 0;
    CProjectDispObj* m_pComponent = nullptr;
    int m_StartConnections[2] = {0, 1};
    CNetworkPathServices* m_pNetwork = nullptr;
    bool m_Built = false;
    CPathArray m_Paths;
    int m_MajorEquipmentStatus = 4, m_OtherComponentStatus = 4, m_ConnectorStatus = 4;
    int m_CriticalA = -1, m_CriticalB = -1;
};

using CDomesticPressureDropInfoArray = CMyArray<CDomesticPressureDropInfo*>;

// The project's domestic pass over the listed infos: build, trim, evaluate.
// cancel, when given, is asked after each info; TRUE when cancelled.
BOOL RunDomesticPressureDropPasses(CDomesticPressureDropInfoArray& infos, BOOL (*cancel)(void*) = nullptr,
                                   void* context = nullptr);
