#include "model/update/CUpdateInfo.h"

#include "model/connectors/CConnector.h"
#include "model/equipment/CEquipment.h"
#include "model/update/CUpdateServices.h"
#include "model/update/UpdateCodeTable.h"
#include "model/update/UpdateRecordTypes.h"
#include "model/values/CFluid.h"
#include "model/values/CPsychrometricData.h"
#include "model/values/CVoltPhase.h"
#include "platform/CStringArray.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A load list as the project keeps them: reset marks it valid and empty.
struct TestLoadList {
    BYTE valid = 0;
    std::vector<double> loads;
    bool operator!=(const TestLoadList& o) const { return valid != o.valid || loads != o.loads; }
};
void ResetUpdateResult(TestLoadList& list)
{
    list.valid = 1;
    list.loads.clear();
}

// A path record whose change value is its critical loss.
struct TestPathRecord {
    double critical = 0.0;
    int marker = 7;
};
double GetUpdateChangeValue(const TestPathRecord& r) { return r.critical; }

// A dispatcher scripted per test; records withdrawn from the queue are
// deleted as the queue would.
class ScriptedProject : public CUpdateServices {
public:
    std::function<void(CUpdateInfo&)> answer;
    std::vector<CUpdateInfo*> withdrawn;
    bool deleteWithdrawn = true;

    void ProcessUpdate(CUpdateInfo& info) override
    {
        if (answer)
            answer(info);
    }
    void RemoveQueuedUpdate(CUpdateInfo* info) override
    {
        withdrawn.push_back(info);
        if (deleteWithdrawn)
            delete info;
    }
};

class CountingObject : public CEquipment {
public:
    std::vector<std::pair<DWORD, int>> updates;
    std::vector<CUpdateInfo*> ownAnswers;
    int ownResult = 0;
    int ApplyUpdateInfo(CUpdateInfo* info) override
    {
        ownAnswers.push_back(info);
        return ownResult;
    }
    CProjectDispObj* startObject = nullptr;
    CProjectDispObj* endObject = nullptr;
    void OnUpdateCode(DWORD code, int scenario) override { updates.emplace_back(code, scenario); }
    CProjectDispObj* GetConnectorEnd(BOOL start) override { return start ? startObject : endObject; }
    int GetConnectorEndPoint(BOOL start) override { return start ? 3 : 5; }
};

TEST(UpdateCodeTable, HoldsEveryCodeOnceInOrder)
{
    int count = 0;
    const UpdateCodeRow* rows = GetUpdateCodeRows(&count);
    ASSERT_EQ(count, 239);
    for (int i = 1; i < count; ++i)
        EXPECT_LT(rows[i - 1].m_dwCode, rows[i].m_dwCode);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(rows[i].m_dwCode & 0xFFFF, 0u);
        EXPECT_EQ(FindUpdateCode(rows[i].m_dwCode), &rows[i]);
    }
    EXPECT_EQ(FindUpdateCode(0x060B0000), nullptr);  // a value query only
    EXPECT_EQ(FindUpdateCode(0x01000000), nullptr);
}

TEST(CUpdateInfo, AddResultWritesTheDefaultOfTheCode)
{
    struct Case {
        DWORD code;
        double expected;
    } cases[] = {
        {0x02000000, 0.0},   {0x020E0000, 1.0},    {0x03090000, 27.0},   {0x09090000, 30.0},
        {0x070C0000, 50.0},  {0x070D0000, 125.0},  {0x05040000, 500.0},  {0x07210000, 1000.0},
        {0x070E0000, -998.0}, {0x0A040000, -998.0}, {0x05010000, -999.0}, {0x07160000, -999.0},
    };
    for (const Case& c : cases) {
        CUpdateInfo info(c.code, 0);
        double value = 12345.0;
        DWORD status = 0;
        info.AddResult(0, &value, &status);
        EXPECT_EQ(value, c.expected) << std::hex << c.code;
        EXPECT_EQ(status, UPDSTAT_Default);
    }
}

TEST(CUpdateInfo, AddResultDefaultsOfTheOtherTypes)
{
    {
        CUpdateInfo info(0x0B190000, 0);
        BYTE hardness = 9;
        info.AddResult(0, &hardness, nullptr);
        EXPECT_EQ(hardness, 1);
    }
    {
        CUpdateInfo info(0x00140000, 0);
        BYTE usage = 9;
        info.AddResult(0, &usage, nullptr);
        EXPECT_EQ(usage, 255);
    }
    {
        CUpdateInfo info(0x07060000, 0);
        int n = 9;
        info.AddResult(0, &n, nullptr);
        EXPECT_EQ(n, 0);
    }
    {
        CUpdateInfo info(0x0F000000, 0);
        CString name("R-410A");
        info.AddResult(0, &name, nullptr);
        EXPECT_TRUE(name.IsEmpty());
    }
    struct Supply {
        DWORD code;
        int volts, phases;
    } supplies[] = {{0x00060000, 460, 3}, {0x00080000, 120, 1}, {0x000B0000, 208, 1}, {0x000F0000, 460, 3}};
    for (const Supply& s : supplies) {
        CUpdateInfo info(s.code, -1);
        CVoltPhase supply(575, 3);
        info.AddResult(0, &supply, nullptr);
        EXPECT_EQ(supply, CVoltPhase(s.volts, s.phases)) << std::hex << s.code;
    }
    {
        CUpdateInfo info(0x02250000, 0);
        CPsychrometricData air;
        air.SetDryBulb(75.0);
        air.SetWetBulb(62.0);
        info.AddResult(0, &air, nullptr);
        EXPECT_EQ(air.GetDryBulb(), -999.0);
        EXPECT_EQ(air.GetWetBulb(), -999.0);
        EXPECT_EQ(air.GetGiven(), 0);
    }
    {
        CUpdateInfo info(0x05000000, 0);
        CFluid fluid(CFluid::kPropyleneGlycol, 0.3);
        info.AddResult(0, &fluid, nullptr);
        EXPECT_EQ(fluid, CFluid(CFluid::kWater, 0.0));
    }
    {
        CUpdateInfo info(0x06180000, 0);
        CStringArray systems;
        systems.Add("CHW");
        info.AddResult(0, &systems, nullptr);
        EXPECT_EQ(systems.GetSize(), 0);
    }
}

TEST(CUpdateInfo, AddResultOnUnknownCodeKeepsValueButSetsStatus)
{
    CUpdateInfo info(0x060B0000, 0);
    double value = 42.0;
    DWORD status = 0;
    info.AddResult(0, &value, &status);
    EXPECT_EQ(value, 42.0);
    EXPECT_EQ(status, UPDSTAT_Default);
}

TEST(CUpdateInfo, MixedCodesPickTheTypeByOrdinal)
{
    CUpdateInfo info(0x022F0000, 0);
    BYTE kind = 7;
    double value = 3.0;
    info.AddResult(0, &kind, nullptr);
    info.AddResult(1, &value, nullptr);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(value, 0.0);

    CUpdateInfo loads(0x04000000, 0);
    double temperature = 5.0;
    TestLoadList list;
    list.loads = {1.0, 2.0};
    loads.AddResult(0, &temperature, nullptr);
    loads.AddResult(1, &list, nullptr);
    EXPECT_EQ(temperature, -999.0);
    EXPECT_EQ(list.valid, 1);
    EXPECT_TRUE(list.loads.empty());

    // Path records keep what the asker prepared.
    CUpdateInfo path(0x022C0000, 0);
    TestPathRecord record;
    record.critical = 2.5;
    path.AddResult(0, &record, nullptr);
    EXPECT_EQ(record.critical, 2.5);
    EXPECT_EQ(record.marker, 7);
}

TEST(CUpdateInfo, AbsentSlotsAnswerDefaultsAndIgnoreWrites)
{
    CUpdateInfo info(0x02000000, 0);
    double value = 0.0;
    info.AddResult(0, &value, nullptr);
    info.SetDouble(1, 5.0);
    info.SetStatus(0, 2);  // no status word given: nothing happens
    info.SetDouble(0 | UPDSLOT_None, 9.0);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(info.GetDouble(3), 0.0);
    EXPECT_EQ(info.GetStatus(0), 0u);
    EXPECT_EQ(info.GetByteOr1(0 | UPDSLOT_None), 1);
    EXPECT_EQ(info.GetByteOr255(4), 255);
    EXPECT_EQ(info.GetResultPointer(0), &value);
    EXPECT_EQ(info.GetResultPointer(UPDSLOT_None), nullptr);
    EXPECT_EQ(info.GetSourceDouble(0), 0.0);
    EXPECT_EQ(info.GetSourceStatus(-1), 0u);
    EXPECT_EQ(info.GetRecord<TestLoadList>(2).loads.size(), 0u);
    info.AddToDouble(0, 2.0);
    info.AddToDouble(0, 2.0);
    EXPECT_EQ(value, 4.0);
}

TEST(CUpdateInfo, StatusOperations)
{
    CUpdateInfo info(0x02000000, 0);
    double r0 = 0, r1 = 0, s0 = 1, s1 = 2;
    DWORD st0 = 0, st1 = 0, ss0 = 1, ss1 = 4;
    info.AddResult(0, &r0, &st0);
    info.AddResult(1, &r1, &st1);
    info.AddSource(&s0, &ss0);
    info.AddSource(&s1, &ss1);
    info.PropagateStatus();
    EXPECT_EQ(st0, 5u);
    EXPECT_EQ(st1, 5u);
    info.SetStatus(1, 0);
    info.SetDefaultStatus(2);
    EXPECT_EQ(st0, 5u);
    EXPECT_EQ(st1, 2u);
    info.AddStatus(1, 8);
    EXPECT_EQ(info.GetCombinedStatus(), 15u);
    EXPECT_EQ(info.GetSourceDouble(1), 2.0);

    EXPECT_EQ(info.AddNumber(12), 0);
    EXPECT_EQ(info.AddNumber(4), 1);
    EXPECT_EQ(info.AddNumber(12), 0);
}

TEST(CUpdateInfo, ConstructorsFillTargetsAndIds)
{
    CountingObject target, start, end, connector;
    const int ids[] = {2, 4, 6, -1};
    CUpdateInfo list(0x06040000, 1, &target, ids);
    EXPECT_EQ(list.m_Points.GetSize(), 3);
    EXPECT_EQ(list.m_Points[2], 6);
    CUpdateInfo none(0x06040000, 1, &target, static_cast<const int*>(nullptr));
    EXPECT_EQ(none.m_Points.GetSize(), 0);
    CUpdateInfo two(0x06040000, 1, &target, 1, 2);
    EXPECT_EQ(two.m_Points.GetSize(), 2);

    connector.startObject = &start;
    connector.endObject = &end;
    CUpdateInfo both(0x05000000, 0, &connector, CUpdateInfo::ConnectorEnds{TRUE, TRUE});
    EXPECT_EQ(both.m_pConnector, &connector);
    EXPECT_EQ(both.m_pObject, &start);
    EXPECT_EQ(both.m_Points[0], 3);
    EXPECT_EQ(both.m_pObject2, &end);
    EXPECT_EQ(both.m_Points2[0], 5);
    CUpdateInfo atEnd(0x05000000, 0, &connector, CUpdateInfo::ConnectorEnds{FALSE, TRUE});
    EXPECT_EQ(atEnd.m_pObject, &end);
    EXPECT_EQ(atEnd.m_Points[0], 5);
    EXPECT_EQ(atEnd.m_pObject2, nullptr);
    CUpdateInfo neither(0x05000000, 0, &connector, CUpdateInfo::ConnectorEnds{FALSE, FALSE});
    EXPECT_EQ(neither.m_pObject, nullptr);
    EXPECT_EQ(neither.m_Points.GetSize(), 0);
}

TEST(CUpdateInfo, ProcessMarksIncompleteOnlyWhileInProgress)
{
    ScriptedProject project;
    CUpdateInfo info(0x02180000, 0);
    EXPECT_FALSE(info.MarkIncomplete(2));  // outside Process
    EXPECT_EQ(info.m_nFlags, 0u);

    project.answer = [](CUpdateInfo& r) {
        EXPECT_TRUE(r.m_nFlags & UPDFLAG_InProgress);
        r.NoteDeferred();
        EXPECT_TRUE(r.m_nFlags & UPDFLAG_Deferred);
        EXPECT_FALSE(r.MarkIncomplete(0));
        EXPECT_FALSE(r.MarkIncomplete(UPDSTAT_Answered | UPDSTAT_Settled));
        EXPECT_TRUE(r.MarkIncomplete(UPDSTAT_Answered));
    };
    EXPECT_TRUE(info.Process(&project));
    EXPECT_EQ(info.m_nFlags, 0u);

    project.answer = [](CUpdateInfo& r) {};
    EXPECT_FALSE(info.Process(&project));
}

TEST(CUpdateInfo, ProcessHandsOwnTargetRecordsToTheObject)
{
    ScriptedProject project;
    CountingObject origin, target;
    project.answer = [](CUpdateInfo&) { FAIL() << "dispatcher asked"; };
    CUpdateInfo info(0x02180000, 0, &target);
    info.m_nFlags = UPDFLAG_OwnTarget;
    info.Process(&project);
    EXPECT_EQ(target.ownAnswers.size(), 1u);
    info.m_pConnector = &origin;
    info.Process(&project);
    EXPECT_EQ(origin.ownAnswers.size(), 1u);
    EXPECT_EQ(target.ownAnswers.size(), 1u);
    EXPECT_EQ(info.m_nFlags, UPDFLAG_OwnTarget);
}

// One queued double record answered by the dispatcher with a new value.
struct RunCase {
    DWORD code;
    double before;
    double after;
    bool changed;
};

TEST(CUpdateInfo, RunChangeTestUsesTheToleranceOfTheCode)
{
    const RunCase cases[] = {
        {0x02180000, 100.0, 100.000009, false}, {0x02180000, 100.0, 100.000011, true},
        {0x07160000, 212.0, 212.00009, false},  {0x07160000, 212.0, 212.00011, true},
        {0x071B0000, 60.0, 60.0000009, false},  {0x071B0000, 60.0, 60.0000011, true},
        {0x071D0000, 1e-5, 1e-5 + 5e-10, false}, {0x071D0000, 1e-5, 1e-5 + 1.1e-9, true},
    };
    for (const RunCase& c : cases) {
        ScriptedProject project;
        double value = 0.0;
        DWORD status = 0;
        auto* info = new CUpdateInfo(c.code, 0);
        info->AddResult(0, &value, &status);
        value = c.before;
        project.answer = [&](CUpdateInfo& r) {
            r.SetDouble(0, c.after);
            r.SetStatus(0, UPDSTAT_Answered);
        };
        EXPECT_EQ(info->Run(&project) != FALSE, c.changed) << std::hex << c.code << " " << c.after;
        ASSERT_EQ(project.withdrawn.size(), 1u);  // status 2 is final
    }
}

TEST(CUpdateInfo, RunComparesTwoAndThreeValueCodesAndWholeValues)
{
    auto runOnce = [](DWORD code, const std::function<void(CUpdateInfo&)>& add,
                      const std::function<void(CUpdateInfo&)>& answer) {
        ScriptedProject project;
        project.deleteWithdrawn = false;
        CUpdateInfo info(code, 0);
        add(info);
        project.answer = answer;
        return info.Run(&project) != FALSE;
    };
    double a = 0, b = 0, c = 0;
    auto addThree = [&](CUpdateInfo& r) {
        r.AddResult(0, &a, nullptr);
        r.AddResult(1, &b, nullptr);
        r.AddResult(2, &c, nullptr);
    };
    // The second value counts for a two-value code, the third only for 0x08070000.
    EXPECT_TRUE(runOnce(0x06040000, addThree, [](CUpdateInfo& r) { r.SetDouble(1, 3.0); }));
    EXPECT_FALSE(runOnce(0x06040000, addThree, [](CUpdateInfo& r) { r.SetDouble(2, 3.0); }));
    EXPECT_FALSE(runOnce(0x02180000, addThree, [](CUpdateInfo& r) { r.SetDouble(1, 3.0); }));
    EXPECT_TRUE(runOnce(0x08070000, addThree, [](CUpdateInfo& r) { r.SetDouble(2, 3.0); }));

    CVoltPhase supply;
    auto addSupply = [&](CUpdateInfo& r) { r.AddResult(0, &supply, nullptr); };
    auto answerSupply = [](CUpdateInfo& r) { r.SetVoltPhase(0, CVoltPhase(208, 3)); };
    EXPECT_TRUE(runOnce(0x00060000, addSupply, answerSupply));
    EXPECT_FALSE(runOnce(0x00070000, addSupply, answerSupply));  // no change test

    CStringArray names;
    auto addNames = [&](CUpdateInfo& r) {
        r.AddResult(0, &names, nullptr);
        names.Add("HW-1");
        names.Add("CHW-2");
    };
    auto reordered = [&](CUpdateInfo&) {
        names.RemoveAll();
        names.Add("CHW-2");
        names.Add("HW-1");
    };
    EXPECT_FALSE(runOnce(0x06180000, addNames, reordered));
    EXPECT_TRUE(runOnce(0x06180000, addNames, [&](CUpdateInfo&) { names.Add("CW"); }));

    TestLoadList loads;
    auto addLoads = [&](CUpdateInfo& r) { r.AddResult(0, &loads, nullptr); };
    EXPECT_TRUE(runOnce(0x030C0000, addLoads, [&](CUpdateInfo&) { loads.loads.push_back(12000.0); }));
    EXPECT_FALSE(runOnce(0x030C0000, addLoads, [](CUpdateInfo&) {}));

    TestPathRecord path;
    auto addPath = [&](CUpdateInfo& r) { r.AddResult(0, &path, nullptr); };
    EXPECT_TRUE(runOnce(0x022C0000, addPath, [&](CUpdateInfo&) { path.critical += 0.5; }));
    EXPECT_FALSE(runOnce(0x022C0000, addPath, [&](CUpdateInfo&) { path.critical += 1e-6; }));

    BYTE kind = 0;
    double d1 = 0;
    auto addKind = [&](CUpdateInfo& r) {
        r.AddResult(0, &kind, nullptr);
        r.AddResult(1, &d1, nullptr);
    };
    EXPECT_TRUE(runOnce(0x022F0000, addKind, [](CUpdateInfo& r) { r.SetByte(0, 2); }));
    EXPECT_TRUE(runOnce(0x022F0000, addKind, [](CUpdateInfo& r) { r.SetDouble(1, 0.5); }));
}

TEST(CUpdateInfo, RunWithStopStatusDefaultsTheUnansweredAndLeavesTheQueue)
{
    ScriptedProject project;
    project.deleteWithdrawn = false;
    CountingObject asker;
    CUpdateInfo info(0x02180000, 2, &asker);
    double r0 = 0, r1 = 0;
    DWORD st0 = 0, st1 = 0;
    info.AddResult(0, &r0, &st0);
    info.AddResult(1, &r1, &st1);
    project.answer = [](CUpdateInfo& r) {
        r.SetStatus(0, UPDSTAT_Stop);
        r.SetStatus(1, 0);
    };
    EXPECT_FALSE(info.Run(&project));
    EXPECT_EQ(st0, UPDSTAT_Default);
    EXPECT_EQ(st1, UPDSTAT_Default);
    ASSERT_EQ(project.withdrawn.size(), 1u);
    EXPECT_EQ(project.withdrawn[0], &info);
    EXPECT_TRUE(asker.updates.empty());  // nothing changed, status not 2
}

TEST(CUpdateInfo, RunOnceFlagDecidesWhetherAnUnsettledRecordStays)
{
    for (bool once : {false, true}) {
        ScriptedProject project;
        project.deleteWithdrawn = false;
        CUpdateInfo info(0x02180000, 0);
        double value = 0;
        DWORD status = 0;
        info.AddResult(0, &value, &status);
        if (once)
            info.m_nFlags |= UPDFLAG_RunOnce;
        project.answer = [](CUpdateInfo& r) { r.SetStatus(0, 0); };
        info.Run(&project);
        EXPECT_EQ(project.withdrawn.size(), once ? 1u : 0u);
    }
}

TEST(CUpdateInfo, ChangedAnswerNotifiesTheAskerAndWithdrawsChildren)
{
    ScriptedProject project;
    CountingObject origin, target;
    auto* info = new CUpdateInfo(0x02180000, 4, &target);
    info->m_pConnector = &origin;
    info->m_nFlags = UPDFLAG_HasChildren;
    double value = 0;
    DWORD status = 0;
    info->AddResult(0, &value, &status);
    auto* child1 = new CUpdateInfo(0x02180000, 4);
    auto* child2 = new CUpdateInfo(0x02180000, 5);
    info->m_Children.Add(child1);
    info->m_Children.Add(child2);
    project.answer = [](CUpdateInfo& r) {
        r.SetDouble(0, 850.0);
        r.SetStatus(0, 6);
    };
    EXPECT_TRUE(info->Run(&project));
    ASSERT_EQ(project.withdrawn.size(), 2u);  // the children; the record stays (status 6)
    EXPECT_EQ(project.withdrawn[0], child1);
    EXPECT_EQ(project.withdrawn[1], child2);
    EXPECT_EQ(info->m_Children.GetSize(), 0);
    ASSERT_EQ(origin.updates.size(), 1u);
    EXPECT_EQ(origin.updates[0], std::make_pair(DWORD{0x02180000}, 4));
    EXPECT_TRUE(target.updates.empty());
    delete info;
}

TEST(CUpdateInfo, RunOfOwnTargetRecordTakesTheObjectsAnswer)
{
    ScriptedProject project;
    project.deleteWithdrawn = false;
    CountingObject target;
    CUpdateInfo info(0x02180000, 0, &target);
    info.m_nFlags = UPDFLAG_OwnTarget | UPDFLAG_RunOnce;
    target.ownResult = 1;
    EXPECT_TRUE(info.Run(&project));
    EXPECT_EQ(target.updates.size(), 1u);
    EXPECT_EQ(project.withdrawn.size(), 1u);
}

TEST(CUpdateInfo, ConnectorFormAsksTowardTheConnectorsEnds)
{
    CountingObject boiler;
    CConnector pipe(nullptr, &boiler, 2);
    CUpdateInfo info(0x05000000, 0, &pipe, TRUE, FALSE);
    EXPECT_EQ(info.m_pConnector, &pipe);
    EXPECT_EQ(info.m_pObject, &boiler);
    ASSERT_EQ(info.m_Points.GetSize(), 1);
    EXPECT_EQ(info.m_Points[0], 2);
    // A component with two ids still takes the target form.
    CUpdateInfo ids(0x05000000, 0, &boiler, 1, 0);
    EXPECT_EQ(ids.m_pConnector, nullptr);
    EXPECT_EQ(ids.m_Points.GetSize(), 2);
}

TEST(CUpdateInfo, UnitAndSpaceRecordsDefaultAndCompareWhole)
{
    CUpdateUnitRecord unit;
    unit.m_dValue2 = 3.0;
    unit.m_dwStatus1 = 2;
    CUpdateInfo info(0x00040000, 0);
    info.AddResult(0, &unit, nullptr);
    EXPECT_EQ(unit, CUpdateUnitRecord());
    EXPECT_EQ(unit.m_dwStatus2, 4u);

    ScriptedProject project;
    project.deleteWithdrawn = false;
    CUpdateSpaceRecord space;
    CUpdateInfo queued(0x020D0000, 1);
    queued.AddResult(0, &space, nullptr);
    project.answer = [&](CUpdateInfo&) { space.m_dwStatus[5] = 2; };
    EXPECT_TRUE(queued.Run(&project));
    project.answer = [](CUpdateInfo&) {};
    EXPECT_FALSE(queued.Run(&project));
}

}  // namespace
