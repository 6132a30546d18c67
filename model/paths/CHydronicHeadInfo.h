// The head that the hydronic network demands of a pump (or any component that
// moves water) in one design scenario.
//
// The owner keeps one per scenario and hands it out for UPDATE_HydronicHeadInfo
// at its connections. The project builds every head info and runs the passes
// below over all of them, one pass for all before the next; the owner then
// reads the heads of its critical paths and posts notices to the objects on
// them. Heads are in ft of fluid.
#pragma once

#include "model/paths/CNetworkPathServices.h"

#include <memory>
#include <vector>

class CHydronicHeadInfo {
public:
    class CPath {
    public:
        int m_Scenario = 0;
        CNetworkPathServices* m_pNetwork = nullptr;
        bool m_Finished = false;
        CMyArray<int> m_Elements;
        CMyArray<int> m_MajorEquipment;
        CMyArray<int> m_OtherComponents;
        CMyArray<int> m_Connectors;
        double m_MajorEquipmentHead = 0.0;
        int m_MajorEquipmentStatus = 0;
        double m_OtherComponentHead = 0.0;
        int m_OtherComponentStatus = 0;
        double m_ConnectorHead = 0.0;
        int m_ConnectorStatus = 0;

        int GetSize() const { return static_cast<int>(m_Elements.GetSize()); }
        CProjectDispObj* ObjectAt(int i) const;
        bool IsLoop() const;
        // The flow direction at the first node is 1 (into the owner).
        bool StartsWithInflow() const;
        bool HasStopAtNextPump() const;
        int CountHeadSources() const;
        // The head info of the component at the last element, unless that
        // component is the path's first object.
        CHydronicHeadInfo* GetEndHeadInfo() const;
        bool ContainsConnector(const CProjectDispObj* connector) const;
        int GetEndFlowCodes() const;
        void ComputeHeads();
        double GetTotal() const { return m_MajorEquipmentHead + m_OtherComponentHead + m_ConnectorHead; }
        void Truncate(int size);
    };
    using CPathArray = std::vector<std::unique_ptr<CPath>>;

    CHydronicHeadInfo() = default;
    CHydronicHeadInfo(const CHydronicHeadInfo& other);
    CHydronicHeadInfo& operator=(const CHydronicHeadInfo& other);
    ~CHydronicHeadInfo() = default;

    void Init(int scenario, CProjectDispObj* component, int firstConnection, int secondConnection, bool reset,
              CNetworkPathServices* network);
    void Reset();

    // The passes, in the order the project runs them.
    void BuildPaths();
    void KeepShortestLoops();
    void TrimUnknownFlowEnds();
    void ExtendAcrossSeriesPumps();
    void AdoptExtendedPathsAndKeepLoops();
    void RemoveUndecoupledPaths();
    bool TrimAtLoopConnectors(const CHydronicHeadInfo& other);
    void AdoptExtendedPaths();
    void Evaluate();
    void RemoveDuplicatePaths();

    // Results: the head of each group on critical path A (and B), each path's
    // share divided by the number of pumps that share it.
    double GetMajorEquipmentHead() const;
    double GetOtherComponentHead() const;
    double GetConnectorHead() const;
    void GetPathObjects(CMyArray<CProjectDispObj*>& objects) const;
    void PostToPathObjects(void* value);
    void PostToOtherPathComponents(void* value);
    void PostToPathConnectors(void* value);

    int GetScenario() const { return m_Scenario; }
    double GetFlow() const { return m_Flow; }
    bool StopsAtNextPump() const { return m_StopAtNextPump; }
    bool IsBuilt() const { return m_Built; }
    bool HasLoop() const { return m_Loop; }
    int GetCriticalPathA() const { return m_CriticalA; }
    int GetCriticalPathB() const { return m_CriticalB; }
    int GetPathCount() const { return static_cast<int>(m_Paths.size()); }
    const CPath& GetPath(int i) const { return *m_Paths.at(static_cast<size_t>(i)); }
    int GetMajorEquipmentStatus() const { return m_MajorEquipmentStatus; }
    int GetOtherComponentStatus() const { return m_OtherComponentStatus; }
    int GetConnectorStatus() const { return m_ConnectorStatus; }
    int GetFirstConnection() const { return m_FirstConnection; }
    int GetSecondConnection() const { return m_SecondConnection; }

private:
    std::unique_ptr<CPath> NewPath() const;
    double GroupHead(double CPath::*sum) const;
    void PostTo(const CMyArray<int> CPath::*list, void* value);

    int m_Scenario = 0;
    CProjectDispObj* m_pComponent = nullptr;
    int m_FirstConnection = 0;
    int m_SecondConnection = 1;
    double m_Flow = 0.0;
    bool m_StopAtNextPump = false;
    CNetworkPathServices* m_pNetwork = nullptr;
    bool m_Built = false;
    CPathArray m_Paths;
    CPathArray m_ExtendedPaths;
    int m_MajorEquipmentStatus = 4;
    int m_OtherComponentStatus = 4;
    int m_ConnectorStatus = 4;
    int m_CriticalA = -1;
    int m_CriticalB = -1;
    bool m_Loop = false;
};

// The project's list of head infos for one pass; not owning.
using CHydronicHeadInfoArray = CMyArray<CHydronicHeadInfo*>;

// Runs the hydronic head passes over every listed head info in their fixed
// order. cancel, when given, is asked after each head info of each pass; a
// TRUE answer ends the run, and the function returns TRUE.
BOOL RunHydronicHeadPasses(CHydronicHeadInfoArray& infos, BOOL (*cancel)(void*) = nullptr, void* context = nullptr);
