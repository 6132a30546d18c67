// Small placed objects and a fixture for the project tests: components with a
// fixed prefix and outline, connectors that end at objects, a host that
// records what the project tells it.
#pragma once

#include "model/globals/COrvaneGlobals.h"
#include "model/display/CConnectPoint.h"
#include "model/project/CProject.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

namespace projecttest {

// A component with a prefix of its own and a square outline around its
// position; counts its destruction.
class TestComponent : public CComponent {
public:
    explicit TestComponent(const char* prefix = "P", CRectD bounds = {}, int* deaths = nullptr)
        : m_prefix(prefix), m_bounds(bounds), m_pDeaths(deaths)
    {
    }
    ~TestComponent() override
    {
        if (m_pDeaths)
            ++*m_pDeaths;
    }
    CString GetTypeAbbreviation() override { return m_prefix; }
    CRectD GetBounds() override { return m_bounds; }
    CRectD GetDrawBounds(BOOL) override { return m_bounds; }
    int GetConnectionCount() override { return static_cast<int>(GetKindPoints().GetSize()); }
    // Connect points on the given circuits.
    TestComponent& WithPoints(std::initializer_list<BYTE> circuits)
    {
        for (BYTE circuit : circuits)
            GetKindPoints().Add(CConnectPoint(circuit, 0, 0));
        return *this;
    }
    int TidyConnections() override { return m_tidyAnswer; }

    CString m_prefix;
    CRectD m_bounds;
    int* m_pDeaths;
    int m_tidyAnswer = 0;
};

// A connector between two objects.
class TestConnector : public CProjectDispObj {
public:
    TestConnector(CProjectDispObj* start, CProjectDispObj* end, int* deaths = nullptr, int startPoint = 0,
                  int endPoint = 0)
        : m_start(start), m_end(end), m_pDeaths(deaths), m_startPoint(startPoint), m_endPoint(endPoint)
    {
    }
    ~TestConnector() override
    {
        if (m_pDeaths)
            ++*m_pDeaths;
    }
    CProjectDispObj* GetConnectorEnd(BOOL start) override { return start ? m_start : m_end; }
    int GetConnectorEndPoint(BOOL start) override { return start ? m_startPoint : m_endPoint; }
    CString GetTypeAbbreviation() override { return "PIPE"; }

    CProjectDispObj* m_start;
    CProjectDispObj* m_end;
    int* m_pDeaths;
    int m_startPoint, m_endPoint;
};

class RecordingHost : public IProjectHost {
public:
    void ShowMessage(const CString& text) override { messages.push_back(text); }
    std::vector<CString> messages;
};

// Every case starts from a program start: default tables empty, no stored
// defaults, serial counter at 1.
class ProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetOrvaneGlobals();
        CProject::ResetSerialCounter();
        CProject::SetDefaultsSource(nullptr, {});
    }
    void TearDown() override { CProject::SetDefaultsSource(nullptr, {}); }

    // A document stand-in: a project with one records undo items.
    int m_document = 0;
    void* Document() { return &m_document; }
};

}  // namespace projecttest
