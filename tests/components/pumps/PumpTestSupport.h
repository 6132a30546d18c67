// A project stand-in for the pump family tests: scenarios, the 50 Hz flag,
// the component list, and the recording of undo items.
#pragma once

#include "components/pumps/CPump.h"
#include "model/equipment/CRevitDataWriter.h"
#include "model/values/CFluid.h"
#include "tests/model/component/ComponentTestSupport.h"

#include <map>
#include <string>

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

// Keeps what a kind writes for the Revit link by type id: texts as they are,
// values as "value quantity/option"; an element without a value is "".
class RevitRecorder : public CRevitDataWriter {
public:
    std::vector<int> order;
    std::map<int, std::string> data;
    std::string description;

    void Put(int id, bool hasValue, const std::string& text)
    {
        order.push_back(id);
        data[id] = hasValue ? text : std::string();
    }
    static std::string Value(int quantity, double value, BYTE option)
    {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%g %d/%d", value, quantity, option);
        return buffer;
    }
    void AddKindMarker(int id) override { Put(id, true, "Yes"); }
    void AddEquipmentDesc(const CString& d, const CString& id) override
    {
        description = std::string(d.GetString()) + " | " + id.GetString();
        Put(1, true, d.GetString());
    }
    void AddText(int id, bool has, const CString& text) override { Put(id, has, text.GetString()); }
    void AddYesNo(int id, bool has, bool answer) override { Put(id, has, answer ? "Yes" : "No"); }
    void AddUInt(int id, bool has, unsigned long v) override { Put(id, has, std::to_string(v)); }
    void AddUIntIfNonZero(int id, bool flag, unsigned long v) override { Put(id, flag && v != 0, std::to_string(v)); }
    void AddUnitValue(int id, bool has, int q, double v, BYTE o) override { Put(id, has, Value(q, v, o)); }
    void AddOptionalUnitValue(int id, bool has, int q, double v, BYTE o) override { Put(id, has, Value(q, v, o)); }
    void AddDualUnitValue(int id, int, bool has, int q, double v, BYTE o) override { Put(id, has, Value(q, v, o)); }
    void AddOptionalDualUnitValue(int id, int, bool has, int q, double v, BYTE o) override
    {
        Put(id, has, "optional " + Value(q, v, o));
    }
    void AddDualUnitValues(int id, int, bool has, int q, const std::vector<double>& v, BYTE o) override
    {
        Put(id, has, Value(q, v.empty() ? 0.0 : v.front(), o));
    }
    void AddFluid(int id, bool has, const CFluid& fluid) override { Put(id, has, fluid.GetName(true).GetString()); }
    void AddVoltPhase(int id, bool has, const CVoltPhase& s) override
    {
        Put(id, has, s.Format(true, true, false).GetString());
    }
    void AddVoltPhases(int id, bool has, const std::vector<CVoltPhase>& s) override
    {
        Put(id, has, s.empty() ? "" : s.front().Format(true, true, false).GetString());
    }
};

}  // namespace pumptest
