// Components with fixed flow directions per point and scripted answers to
// yes/no and record queries, for the tests of the walks and the flow pass.
#pragma once

#include "tests/model/project/ProjectTestSupport.h"

#include <map>
#include <utility>
#include <vector>

namespace projecttest {

class FlowComponent : public TestComponent {
public:
    // dirs: the direction of each point (0 none set, 1 inlet, 2 outlet, 3,
    // 4), all on circuit 0 unless circuits are given.
    explicit FlowComponent(std::vector<BYTE> dirs, WORD type = 0, std::vector<BYTE> circuits = {})
        : m_dirs(std::move(dirs))
    {
        for (size_t i = 0; i < m_dirs.size(); ++i)
            GetKindPoints().Add(CConnectPoint(i < circuits.size() ? circuits[i] : 0, 0, 0));
        if (type)
            SetObjectType(type);
    }
    BYTE GetFlowDirection(int, int index) override
    {
        return index >= 0 && static_cast<size_t>(index) < m_dirs.size() ? m_dirs[static_cast<size_t>(index)] : 0;
    }
    // Answers yes to code at point (-1: every point).
    FlowComponent& Yes(DWORD code, int point = -1)
    {
        m_yes[{code, point}] = 1;
        return *this;
    }
    int QueryValue(void* out, DWORD code, int, int point) override
    {
        if (code == 0x06150000 || code == 0x0B180000 || code == 0x02390000 || code == 0x023A0000 ||
            code == 0x08170000 || code == 0x08180000) {
            *static_cast<void**>(out) = m_records.count(code) ? this : nullptr;
            return m_records.count(code) ? 2 : 1;
        }
        if (code == 0x06000000) {
            if (!m_flowAnswer)
                return 1;
            *static_cast<double*>(out) = 5.0;
            return 2;
        }
        if (m_yes.count({code, point}) || m_yes.count({code, -1})) {
            *static_cast<BYTE*>(out) = 1;
            return 2;
        }
        return 1;
    }
    CString GetIdentification(int) override { return m_id.IsEmpty() ? CString(m_prefix) : m_id; }
    int ResolveFlowDirections(int, int) override { return 0; }

    std::vector<BYTE> m_dirs;
    std::map<std::pair<DWORD, int>, int> m_yes;
    std::map<DWORD, int> m_records;
    bool m_flowAnswer = false;
    CString m_id;
};

}  // namespace projecttest
