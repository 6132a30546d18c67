// A project stand-in for the pump family tests: scenarios, the 50 Hz flag,
// the component list, and the recording of undo items.
#pragma once

#include "components/pumps/CPump.h"
#include "tests/model/component/ComponentTestSupport.h"

namespace pumptest {

class PumpProject : public testsupport::TestComponentProject {
public:
    explicit PumpProject(int scenarioCount = 2)
    {
        for (int i = 0; i < scenarioCount; ++i)
            AddScenario(i % 2 ? "Summer" : "Winter", static_cast<BYTE>(i % 2));
    }
};

// A hydronic pump with flow and head in every scenario, as a calculation
// would leave it, and pipe sizes from the system.
inline void GiveDuty(CPump& pump, double flow, double head, double sg = 1.0, double maxTemperature = 180.0)
{
    for (int i = 0; i < pump.GetScenarioRecordCount(); ++i) {
        CPump::CScenarioData& s = pump.GetScenarioData(i);
        s.m_Flow = flow;
        s.m_HeadLoss = head;
        s.m_SpecificGravity = sg;
        s.m_MaxSystemTemperature = maxTemperature;
    }
    pump.m_SuctionPipeSize = 4.0;
    pump.m_DischargePipeSize = 3.0;
}

}  // namespace pumptest
