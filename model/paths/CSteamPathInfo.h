// Steam-side network results of one design scenario: the back pressure that
// the piping beyond one connection imposes (the critical path with the
// greatest sum), and the drip-trap flow that reaches another (every object
// counted once). Owners keep them per scenario and hand them out for
// UPDATE_SteamBackPressureInfo and UPDATE_SteamDripTrapInfo.
#pragma once

#include "model/paths/CNetworkPathServices.h"

#include <memory>
#include <vector>

class CSteamBackPressureInfo {
public:
    class CPath {
    public:
        CPath() = default;
        // A copy starts unfinished and not stopped.
        CPath(const CPath& o) { *this = o; m_Finished = false; m_Stopped = false; }
        CPath& operator=(const CPath&) = default;

        int m_Scenario = 0;
        CNetworkPathServices* m_pNetwork = nullptr;
        CMyArray<int> m_Elements;
        double m_BackPressure = 0.0;
        int m_Status = 0;
        bool m_Finished = false;
        bool m_StopFlag = false;
        bool m_Stopped = false;

        int GetSize() const { return static_cast<int>(m_Elements.GetSize()); }
        CProjectDispObj* ObjectAt(int i) const;
        bool ContainsObject(int ref) const;
        bool IsReverse(const CPath& other) const;
        bool HasPrefix(const CPath& other) const;
        void ComputeBackPressure();
    };

    CSteamBackPressureInfo() = default;
    CSteamBackPressureInfo(const CSteamBackPressureInfo& other) { *this = other; }
    CSteamBackPressureInfo& operator=(const CSteamBackPressureInfo& other);

    void Init(int scenario, CProjectDispObj* component, int connection, bool reset, CNetworkPathServices* network);
    void Reset();
    // Builds and evaluates.
    void BuildPaths();
    void Evaluate();
    double GetBackPressure() const;
    void PostToPathObjects(void* value);
    void GetPathObjects(CMyArray<CProjectDispObj*>& objects) const;

    int GetPathCount() const { return static_cast<int>(m_Paths.size()); }
    const CPath& GetPath(int i) const { return *m_Paths.at(static_cast<size_t>(i)); }
    int GetCriticalPath() const { return m_Critical; }
    int GetStatus() const { return m_Status; }
    bool IsStopped() const { return m_Stopped; }

private:
    int m_Scenario = 0;
    CProjectDispObj* m_pComponent = nullptr;
    int m_Connection = -1;
    CNetworkPathServices* m_pNetwork = nullptr;
    bool m_Built = false;
    std::vector<std::unique_ptr<CPath>> m_Paths;
    int m_Status = 4;
    int m_Critical = -1;
    bool m_StopFlag = false;
    bool m_Stopped = false;
};

class CSteamDripTrapFlowInfo {
public:
    class CPath {
    public:
        CPath() = default;
        CPath(const CPath& o) { *this = o; m_Finished = false; }
        CPath& operator=(const CPath&) = default;

        int m_Scenario = 0;
        CNetworkPathServices* m_pNetwork = nullptr;
        CMyArray<int> m_Elements;
        bool m_Finished = false;

        int GetSize() const { return static_cast<int>(m_Elements.GetSize()); }
        CProjectDispObj* ObjectAt(int i) const;
        bool IsReverse(const CPath& other) const;
        bool HasPrefix(const CPath& other) const;
    };

    CSteamDripTrapFlowInfo() = default;
    CSteamDripTrapFlowInfo(const CSteamDripTrapFlowInfo& other) { *this = other; }
    CSteamDripTrapFlowInfo& operator=(const CSteamDripTrapFlowInfo& other);

    void Init(int scenario, CProjectDispObj* component, int connection, bool reset, CNetworkPathServices* network);
    void Reset();
    void BuildPaths();
    void TrimToSteamPipe();
    void TrimSharedTails(const CSteamDripTrapFlowInfo& other);
    void TrimBothWaysEnds();
    void RemoveDuplicatePaths();
    void Compute();
    void PostToObjects(void* value);
    void GetObjects(CMyArray<CProjectDispObj*>& objects) const;

    double GetFlow() const { return m_Flow; }
    int GetStatus() const { return m_Status; }
    int GetScenario() const { return m_Scenario; }
    int GetPathCount() const { return static_cast<int>(m_Paths.size()); }
    const CPath& GetPath(int i) const { return *m_Paths.at(static_cast<size_t>(i)); }
    const CMyArray<int>& GetObjectRefs() const { return m_Objects; }
    bool IsBuilt() const { return m_Built; }

private:
    int m_Scenario = -1;
    CProjectDispObj* m_pComponent = nullptr;
    int m_Connection = 0;
    CNetworkPathServices* m_pNetwork = nullptr;
    bool m_Built = false;
    std::vector<std::unique_ptr<CPath>> m_Paths;
    CMyArray<int> m_Objects;
    double m_Flow = 0.0;
    int m_Status = 4;
};

using CSteamDripTrapFlowInfoArray = CMyArray<CSteamDripTrapFlowInfo*>;

// The project's drip-trap pass over the listed infos; TRUE when cancelled.
BOOL RunDripTrapFlowPasses(CSteamDripTrapFlowInfoArray& infos, BOOL (*cancel)(void*) = nullptr, void* context = nullptr);
