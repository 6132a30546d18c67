// What a click picks out of stacked objects, and which cabinet or space holds
// a component.
#include "model/annotations/CAnnotationKinds.h"
#include "model/shapes/CProjectShapeRect.h"
#include "tests/model/project/ProjectTestSupport.h"

#include <map>
#include <string>

using namespace projecttest;

namespace {

// True box hit tests, so that the stacking decides.
bool Meets(const CRectD& a, const CRectD& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

class Box : public TestComponent {
public:
    explicit Box(CRectD bounds) : TestComponent("P", bounds) {}
    BOOL Intersects(const CRectD& r) override { return Meets(m_bounds, r); }
};

// The kinds the containment rules look for, by the names their families give
// them; a derived kind counts as its base.
class CAirHandler : public Box {
    DECLARE_DYNAMIC_INLINE(CAirHandler, CComponent)
public:
    using Box::Box;
};
class CCustomAirHandler : public CAirHandler {
    DECLARE_DYNAMIC_INLINE(CCustomAirHandler, CAirHandler)
public:
    using CAirHandler::CAirHandler;
};
class CSpace : public Box {
    DECLARE_DYNAMIC_INLINE(CSpace, CComponent)
public:
    using Box::Box;
};

// A label whose box is shown unless it has no extent.
template <class BASE> class Label : public BASE {
public:
    Label(CRectD box, bool shown) : m_box(box) { this->m_extent = shown ? CSizeD(box.Width(), box.Height()) : CSizeD(); }
    BOOL Intersects(const CRectD& r) override { return Meets(m_box, r); }
    CRectD m_box;
};

class Shape : public CProjectShapeRect {
public:
    Shape(CRectD box, bool onTop) : CProjectShapeRect(nullptr), m_box(box), m_bOnTop(onTop) {}
    BOOL Intersects(const CRectD& r) override { return Meets(m_box, r); }
    BOOL IsDisplayedOnTop() override { return m_bOnTop; }
    CRectD m_box;
    bool m_bOnTop;
};

const CRectD kSpot(1, 1, 2, 2);
const CPointD kClick(1.5, 1.5);

class ProjectHitTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        p = std::make_unique<CProject>(Document());
    }
    void TearDown() override { p.reset(); }
    std::unique_ptr<CProject> p;
};

TEST_F(ProjectHitTest, StackedObjectsArePickedInTheOrderTheyAreSeen)
{
    // Each case stacks some of these objects on one spot; the named one is
    // the one a click picks.
    struct Case {
        const char* stack;
        const char* picked;
    } const cases[] = {
        {"component,text", "text"},
        {"component,shapeOnTop", "shapeOnTop"},
        {"component,shapeBelow", "component"},
        {"shapeBelow", "shapeBelow"},
        {"component,componentLabel", "component"},
        {"component,hiddenText", "component"},
        {"component,component2", "component2"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stack);
        p = std::make_unique<CProject>(Document());
        p->SuspendUndo();
        std::map<std::string, CProjectDispObj*> named;
        const std::string stack = c.stack;
        auto has = [&](const char* name) { return ("," + stack + ",").find(std::string(",") + name + ",") != std::string::npos; };
        Box* component = nullptr;
        if (has("component")) {
            component = new Box(kSpot);
            p->AddComponent(component);
            named["component"] = component;
        }
        if (has("component2")) {
            auto* second = new Box(kSpot);
            p->AddComponent(second);
            named["component2"] = second;
        }
        if (has("componentLabel")) {
            // The label lies beside the component, not over it.
            auto* label = new Label<CAnnotationComponent>(CRectD(1, 1, 1.6, 1.6), true);
            label->m_pComponent = component;
            component->m_bounds = CRectD(5, 5, 6, 6);
            p->AddAnnotation(label);
        }
        if (has("text")) {
            auto* text = new Label<CAnnotationText>(kSpot, true);
            p->AddAnnotation(text);
            named["text"] = text;
        }
        if (has("hiddenText"))
            p->AddAnnotation(new Label<CAnnotationText>(kSpot, false));
        for (const char* name : {"shapeOnTop", "shapeBelow"})
            if (has(name)) {
                auto* shape = new Shape(kSpot, std::string(name) == "shapeOnTop");
                p->AddProjectShape(shape);
                named[name] = shape;
            }
        CProjectDispObj* expected = *c.picked ? named.at(c.picked) : nullptr;
        EXPECT_EQ(p->HitTestObject(kClick), expected);
        p->ResumeUndo();
    }
}

// A label of a connector: a plain annotation that names its connector.
class ConnectorLabel : public CAnnotation {
public:
    explicit ConnectorLabel(CProjectDispObj* connector) : m_connector(connector) { m_extent = CSizeD(1, 1); }
    CAnnotation* Clone() const override { return nullptr; }
    void RebuildText() override {}
    BOOL UsesAlternateStyles() override { return FALSE; }
    BOOL Intersects(const CRectD& r) override { return Meets(kSpot, r); }
    CProjectDispObj* GetAnnotatedConnector() const override { return m_connector; }
    CProjectDispObj* m_connector;
};

TEST_F(ProjectHitTest, ConnectorLabelIsPickedOnItsOwnAboveComponents)
{
    auto* connector = new TestConnector(nullptr, nullptr);
    p->AddConnector(connector);
    auto* component = new Box(kSpot);
    p->AddComponent(component);
    auto* label = new ConnectorLabel(connector);
    p->AddAnnotation(label);
    EXPECT_EQ(p->HitTestObject(kClick), label);
    EXPECT_EQ(p->HitTestComponent(kClick), component);
    EXPECT_EQ(p->HitTestComponent(CPointD(9, 9)), nullptr);
}

TEST_F(ProjectHitTest, ContainingCabinetOrSpaceIsFoundByClassAndOverlap)
{
    auto* older = new CAirHandler(CRectD(0, 0, 10, 4));
    auto* newer = new CCustomAirHandler(CRectD(0, 0, 10, 4));
    auto* space = new CSpace(CRectD(20, 0, 30, 10));
    auto* inside = new Box(CRectD(1, 1, 2, 2));
    auto* inSpace = new Box(CRectD(21, 1, 22, 2));
    auto* outside = new Box(CRectD(12, 1, 13, 2));
    for (CComponent* c : {static_cast<CComponent*>(older), static_cast<CComponent*>(newer),
                          static_cast<CComponent*>(space), static_cast<CComponent*>(inside),
                          static_cast<CComponent*>(inSpace), static_cast<CComponent*>(outside)})
        p->AddComponent(c);

    // The one added last lies on top; a derived kind counts as an air handler.
    EXPECT_EQ(p->FindContainingAirHandler(inside), newer);
    EXPECT_EQ(p->FindContainingAirHandler(outside), nullptr);
    EXPECT_EQ(p->FindContainingAirHandler(inSpace), nullptr);
    EXPECT_EQ(p->FindContainingSpace(inSpace), space);
    EXPECT_EQ(p->FindContainingRooftopUnit(inside), nullptr);
    // A cabinet never contains itself.
    EXPECT_EQ(p->FindContainingAirHandler(newer), older);
    EXPECT_EQ(p->FindContainingAirHandler(nullptr), nullptr);
}

}  // namespace
