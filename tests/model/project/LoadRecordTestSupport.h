// Consumers for the load and fixture-unit record tests: a component whose
// flow direction at each connect point, flow and temperature-change answer
// are set by the test.
#pragma once

#include "model/component/CComponent.h"

#include <map>

namespace loadrecordtest {

class Consumer : public CComponent {
public:
    explicit Consumer(const char* name = "Coil") : m_name(name) {}
    // Flow direction per connect point: 1 in, 2 out, anything else none.
    BYTE GetFlowDirection(int, int index) override
    {
        const auto it = m_directions.find(index);
        return it == m_directions.end() ? 0 : it->second;
    }
    int QueryValue(void* out, DWORD code, int, int) override
    {
        if (code == 0x06000000 && m_flowAnswer != 1) {
            *static_cast<double*>(out) = m_flow;
            return m_flowAnswer;
        }
        if (code == 0x03020000) {
            *static_cast<BYTE*>(out) = m_fixesTemperatureChange;
            return 2;
        }
        return 1;
    }
    CString GetTypeName() override { return m_name; }

    CString m_name;
    std::map<int, BYTE> m_directions{{0, 1}, {1, 2}};  // point 0 inlet, point 1 outlet
    double m_flow = 0.0;
    int m_flowAnswer = 2;
    BYTE m_fixesTemperatureChange = 0;
};

}  // namespace loadrecordtest
