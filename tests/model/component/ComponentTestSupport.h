// A project stand-in that also answers what equipment and components ask, and
// a master source the tests fill by hand.
#pragma once

#include "model/component/CComponent.h"
#include "model/component/CComponentMaster.h"
#include "model/component/CComponentServices.h"
#include "model/equipment/CEquipmentServices.h"
#include "tests/model/ModelTestSupport.h"

#include <map>
#include <memory>

namespace testsupport {

class TestComponentProject : public TestProject, public CEquipmentServices, public CComponentServices {
public:
    BYTE GetControlPointOption() const override { return controlPointOption; }
    BOOL IsSingleScenarioMode() const override { return singleScenario; }
    int GetActiveScenario() const override { return activeScenario; }

    BOOL GetFloorPlanInsertSetting() const override { return floorPlanInsert; }
    BOOL GetTopViewInsertSetting() const override { return topViewInsert; }
    BOOL IsAnnotationFieldHidden(WORD, WORD field) const override { return hiddenField == field; }
    BOOL ContainsComponent(const CComponent* c) const override
    {
        for (CProjectDispObj* o : objects)
            if (o == c)
                return TRUE;
        return FALSE;
    }
    double ApplyZoom(double length, BOOL floorPlan) const override
    {
        return length * (floorPlan ? floorPlanZoom : schematicZoom);
    }
    BOOL IsConnectPointConnected(const CProjectDispObj* object, int index) const override
    {
        return connected.count({object, index}) != 0;
    }
    void MoveConnectorEnds(CComponent* component, int index, const CPointD& point) override
    {
        movedEnds[{component, index}] = point;
    }
    void UpdateConnectorRoutes(CComponent*) override { ++reroutes; }
    CComponent* GetOutermostHost(const CProjectDispObj* object) const override
    {
        auto it = host.find(object);
        return it == host.end() ? nullptr : dynamic_cast<CComponent*>(it->second);
    }

    CComponent* FindContainedComponent(const CComponent* owner, BYTE partCode) const override
    {
        for (CProjectDispObj* o : objects) {
            auto* c = dynamic_cast<CComponent*>(o);
            if (c && c->GetOwner() == owner && c->GetPartType() == partCode)
                return c;
        }
        return nullptr;
    }
    void GetAttachedComponentsSorted(CObArray& out, const CProjectDispObj* h, BOOL) const override
    {
        for (const auto& [attached, hostObj] : host)
            if (hostObj == h)
                out.Add(const_cast<CProjectDispObj*>(attached));
    }
    void RecordComponentModify(CComponent*) override { ++undoItems; }

    int undoItems = 0;
    BYTE controlPointOption = 0;
    BOOL singleScenario = FALSE;
    int activeScenario = 0;
    BOOL floorPlanInsert = FALSE;
    BOOL topViewInsert = FALSE;
    WORD hiddenField = 0xFFFF;
    std::map<std::pair<const CProjectDispObj*, int>, bool> connected;
    std::map<std::pair<CComponent*, int>, CPointD> movedEnds;
    int reroutes = 0;
};

class TestMasterSource : public CComponentMasterSource {
public:
    TestMasterSource() { SetComponentMasterSource(this); }
    ~TestMasterSource() override { SetComponentMasterSource(nullptr); }
    const CComponentMaster* GetComponentMaster(WORD shapeId) const override
    {
        auto it = masters.find(shapeId);
        return it == masters.end() ? nullptr : it->second.get();
    }
    CComponentMaster& Add(WORD shapeId)
    {
        auto& m = masters[shapeId];
        m = std::make_unique<CComponentMaster>(shapeId);
        return *m;
    }
    std::map<WORD, std::unique_ptr<CComponentMaster>> masters;
};

} // namespace testsupport
