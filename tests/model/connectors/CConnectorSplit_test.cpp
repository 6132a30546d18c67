// Cutting a line of each kind where a component is dropped on it, joining
// the parts again, and the tee of each kind.
#include "model/connectors/CConnector.h"

#include "model/component/CComponent.h"
#include "components/tees/TeeKinds.h"
#include "model/component/CComponentRegistry.h"
#include "model/connectors/CConnectorKindRules.h"
#include "model/connectors/CDuct.h"
#include "model/connectors/CPipeDWV.h"
#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/connectors/CPipePressurizedWater.h"
#include "model/connectors/CPipeRefrigerant.h"
#include "model/connectors/CPipeSteam.h"
#include "model/connectors/CWiringControl.h"
#include "model/project/ProjectObjectTypes.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace testsupport;

namespace {

// A component at (5, 0) with an inlet facing left at (4.5, 0) and an outlet
// facing right at (5.5, 0).
class Inline : public CComponent {
public:
    explicit Inline(CProjectServices* project) : CComponent(project)
    {
        SetPositionRaw(CPointD(5, 0));
        m_KindPoints.Resize(2, 2);
        for (int i = 0; i < 2; ++i) {
            m_KindPoints[i].Set(0, Medium_Hydronic, 0);
            m_KindPoints[i].GetDisplayData().m_direction = i == 0 ? Direction_Left : Direction_Right;
            m_KindPoints[i].GetDisplayData().m_offset = CPointD(i == 0 ? -0.5 : 0.5, 0);
            m_KindPoints[i].GetDisplayData().m_length = 0.0;
        }
    }
    int GetConnectionCount() override { return 2; }
    WORD GetShapeId(const CComponent&) override { return SHAPE_FREE; }
};

struct Kind {
    const char* name;
    std::function<CConnector*(CProjectServices*)> make;
    WORD teeType;
    BOOL hasMethod;
};

const Kind kKinds[] = {
    {"duct", [](CProjectServices* p) { return new CDuct(p); }, objtype::TeeDuct, TRUE},
    {"hydronic", [](CProjectServices* p) { return new CPipeHydronic(p); }, objtype::TeePipeHydronic, TRUE},
    {"steam", [](CProjectServices* p) { return new CPipeSteam(p); }, objtype::TeePipeSteam, TRUE},
    {"domestic", [](CProjectServices* p) { return new CPipeDomestic(p); }, objtype::TeePipeDomestic, TRUE},
    {"dwv", [](CProjectServices* p) { return new CPipeDWV(p); }, objtype::TeePipeDWV, FALSE},
    {"refrigerant", [](CProjectServices* p) { return new CPipeRefrigerant(p); }, objtype::TeePipeRefrigerant, FALSE},
    {"vrf", [](CProjectServices* p) { return new CPipeVRF(p); }, objtype::TeePipeVRF, FALSE},
    {"pressurized", [](CProjectServices* p) { return new CPipePressurizedWater(p); },
     objtype::TeePipePressurizedWater, FALSE},
    {"analog", [](CProjectServices* p) { return new CWiringControlAnalog(p); }, objtype::TeeWiringControlAnalog,
     FALSE},
    {"digital", [](CProjectServices* p) { return new CWiringControlDigital(p); }, objtype::TeeWiringControlDigital,
     FALSE},
    {"network", [](CProjectServices* p) { return new CWiringControlNetwork(p); }, objtype::TeeWiringControlNetwork,
     FALSE},
    {"power", [](CProjectServices* p) { return new CWiringControlPower(p); }, objtype::TeeWiringControlPower, FALSE},
};

double& Length(CConnector& c) { return *FindConnectorKindRules(c)->enteredLength(c); }

DWORD Fitting(CConnector& c, int i)
{
    const CConnectorKindRules* rules = FindConnectorKindRules(c);
    return rules->userFittings ? rules->userFittings(c)[i] : 0;
}

void SetFittings(CConnector& c, DWORD first)
{
    const CConnectorKindRules* rules = FindConnectorKindRules(c);
    for (int i = 0; rules->userFittings && i < rules->userFittingCount; ++i)
        rules->userFittings(c)[i] = first + static_cast<DWORD>(i);
}

void SetMethod(CConnector& c, BYTE method)
{
    if (const CConnectorKindRules* rules = FindConnectorKindRules(c); rules->fittingMethod)
        *rules->fittingMethod(c) = method;
}

void Line(CConnector& c, std::initializer_list<CPointD> points)
{
    c.GetPoints().RemoveAll();
    for (const CPointD& p : points)
        c.GetPoints().Add(p);
}

}  // namespace

TEST(CConnectorSplit, EveryKindCutsAtTheComponentAndKeepsItsLengthAndFittings)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        TestProject project;
        Inline valve(&project);
        std::unique_ptr<CConnector> line(kind.make(&project));
        Line(*line, {{0, 0}, {10, 0}});
        Length(*line) = 40.0;
        SetMethod(*line, 3);
        SetFittings(*line, 3);

        std::unique_ptr<CConnector> part(static_cast<CConnector*>(line->Split(1, &valve, 0, 1)));
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetRuntimeClass(), line->GetRuntimeClass());
        // This line runs into the inlet, the new one out of the outlet.
        EXPECT_TRUE(line->IsEndAttachedTo(&valve, 0));
        EXPECT_TRUE(part->IsStartAttachedTo(&valve, 1));
        ASSERT_EQ(line->GetPointCount(), 2);
        EXPECT_EQ(line->GetPoints()[1], CPointD(4.5, 0));
        ASSERT_EQ(part->GetPointCount(), 2);
        EXPECT_EQ(part->GetPoints()[0], CPointD(5.5, 0));
        EXPECT_EQ(part->GetPoints()[1], CPointD(10, 0));
        EXPECT_DOUBLE_EQ(Length(*line), 40.0);
        EXPECT_DOUBLE_EQ(Length(*part), 0.0);
        EXPECT_EQ(Fitting(*part, 0), 0u);

        // Joined back the lengths and counts add up.
        Length(*part) = 5.0;
        SetFittings(*part, 1);
        line->JoinWith(part.get(), &valve);
        EXPECT_DOUBLE_EQ(Length(*line), 45.0);
        if (FindConnectorKindRules(*line)->userFittings) {
            EXPECT_EQ(Fitting(*line, 0), 4u);
        }
        // One straight run again (turned round: it has no start object).
        EXPECT_EQ(line->GetEndObject(), nullptr);
        ASSERT_EQ(line->GetPointCount(), 2);
        EXPECT_EQ(line->GetBounds(), CRectD(0, 0, 10, 0));
    }
}

TEST(CConnectorSplit, OnlyAPointInsideTheLineOfAKindSplits)
{
    TestProject project;
    Inline valve(&project);
    CPipeHydronic pipe(&project);
    Line(pipe, {{0, 0}, {10, 0}});
    EXPECT_EQ(pipe.Split(0, &valve, 0, 1), nullptr);
    EXPECT_EQ(pipe.Split(2, &valve, 0, 1), nullptr);
    EXPECT_EQ(pipe.Split(1, nullptr, 0, 1), nullptr);
    CConnector plain(&project);  // a viewport copy has no kind
    Line(plain, {{0, 0}, {10, 0}});
    EXPECT_EQ(plain.Split(1, &valve, 0, 1), nullptr);
    EXPECT_EQ(plain.GetPointCount(), 2);
}

TEST(CConnectorSplit, JoinFollowsTheFittingMethods)
{
    // Method 6 (fitting factor) counts no fittings: a joined line that used
    // it takes the other's method and counts; the other's factor adds none.
    struct Case {
        BYTE mine, theirs;
        BYTE method;
        DWORD elbows;
    } cases[] = {
        {6, 3, 3, 7},   // takes over
        {3, 1, 3, 9},   // adds
        {3, 6, 3, 2},   // nothing to add
    };
    for (const Kind& kind : kKinds) {
        if (!kind.hasMethod)
            continue;
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(k.mine) + "/" + std::to_string(k.theirs));
            CProjectDispObj start, shared;
            std::unique_ptr<CConnector> a(kind.make(nullptr)), b(kind.make(nullptr));
            a->SetEnds(&start, -1, &shared, 0);
            b->SetEnds(&shared, 1, nullptr, -1);
            Line(*a, {{0, 0}, {2, 0}});
            Line(*b, {{2, 0}, {5, 0}});
            SetMethod(*a, k.mine);
            SetMethod(*b, k.theirs);
            SetFittings(*a, 2);
            SetFittings(*b, 7);
            Length(*a) = 10;
            Length(*b) = 15;
            a->JoinWith(b.get(), &shared);
            EXPECT_DOUBLE_EQ(Length(*a), 25.0);
            EXPECT_EQ(*FindConnectorKindRules(*a)->fittingMethod(*a), k.method);
            EXPECT_EQ(Fitting(*a, 0), k.elbows);
        }
    }
}

TEST(CConnectorSplit, JoinOfAnotherKindAddsNothing)
{
    CProjectDispObj start, shared;
    CPipeRefrigerant a;
    CPipeVRF b;
    a.SetEnds(&start, -1, &shared, 0);
    b.SetEnds(&shared, 1, nullptr, -1);
    Line(a, {{0, 0}, {2, 0}});
    Line(b, {{2, 0}, {5, 0}});
    a.m_dEnteredLength = 10;
    b.m_dEnteredLength = 15;
    b.m_nFittingCount[0] = 4;
    a.JoinWith(&b, &shared);
    EXPECT_DOUBLE_EQ(a.m_dEnteredLength, 10.0);
    EXPECT_EQ(a.m_nFittingCount[0], 0u);
    EXPECT_EQ(a.GetPoints()[a.GetPointCount() - 1], CPointD(5, 0));
}

TEST(CConnectorSplit, TeeOfEachKindFollowsTheFloorPlan)
{
    RegisterTeeKinds();  // once per program; a second call changes nothing
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        TestProject project;
        std::unique_ptr<CConnector> line(kind.make(&project));
        std::unique_ptr<CComponent> tee(line->CreateTee());
        ASSERT_NE(tee, nullptr);
        EXPECT_EQ(tee->GetObjectType(), kind.teeType);
        EXPECT_FALSE(tee->IsFloorPlanSymbol());
        // A line starting at a floor-plan symbol splits into a floor-plan tee.
        Inline symbol(&project);
        symbol.SetSymbolVariant(TRUE);
        line->SetEnds(&symbol, 0, nullptr, -1);
        std::unique_ptr<CComponent> planTee(line->CreateTee());
        ASSERT_NE(planTee, nullptr);
        EXPECT_TRUE(planTee->IsFloorPlanSymbol());
        // A viewport copy makes its master's tee.
        CConnector copy(&project);
        copy.SetMaster(line.get());
        std::unique_ptr<CComponent> viaMaster(copy.CreateTee());
        ASSERT_NE(viaMaster, nullptr);
        EXPECT_EQ(viaMaster->GetObjectType(), kind.teeType);
    }
    CConnector alone;
    EXPECT_EQ(alone.CreateTee(), nullptr);
}
