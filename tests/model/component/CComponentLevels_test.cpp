#include "model/component/CComponent.h"
#include "model/connectors/CConnector.h"

#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace testsupport;

namespace {

// Levels are bands 10 drawing units high, counted downward from y = 0.
class LevelProject : public TestComponentProject {
public:
    int GetFloorPlanLevel(const CPointD& p) const override { return static_cast<int>(std::floor(p.y / 10.0)); }
    CProjectDispObj* FindConnectorAt(const CProjectDispObj* object, int index) const override
    {
        CProjectDispObj* found = nullptr;
        for (const auto& c : lines)
            if (c->IsStartAttachedTo(object, index) || c->IsEndAttachedTo(object, index)) {
                if (found)
                    return nullptr;
                found = c.get();
            }
        return found;
    }
    CConnector& Line(CProjectDispObj* a, int ia, CProjectDispObj* b, int ib, std::vector<CPointD> points)
    {
        lines.push_back(std::make_unique<CConnector>(this));
        CConnector& c = *lines.back();
        c.SetEnds(a, ia, b, ib);
        for (const CPointD& p : points)
            c.GetPoints().Add(p);
        return c;
    }
    std::vector<std::unique_ptr<CConnector>> lines;
};

// A floor-plan fixture drawn by itself (no symbol master), or one drawn
// from a symbol.
class FloorFixture : public CComponent {
public:
    FloorFixture(CProjectServices* p, bool freeDrawn) : CComponent(p), m_free(freeDrawn)
    {
        m_KindPoints.Resize(2, 1);
        m_FloorPlan = 1;
    }
    WORD GetShapeId(const CComponent&) override { return m_free ? SHAPE_FREE : 1184; }
    bool m_free;
};

TEST(ComponentLevels, OtherConnectorSpanningLevelsOnlyForFreeDrawnComponents)
{
    LevelProject project;
    FloorFixture riser(&project, true), far(&project, true), symbol(&project, false);
    // Connector at riser point 0: its segment at the riser runs from level 0
    // into level 1. Connector at point 1 stays within level 0.
    CConnector& down = project.Line(&riser, 0, &far, 0, {{1, 5}, {1, 15}, {8, 15}});
    CConnector& flat = project.Line(&far, 1, &riser, 1, {{8, 2}, {3, 2}, {1, 2}});

    EXPECT_TRUE(riser.HasOtherConnectorSpanningLevels(nullptr));
    EXPECT_TRUE(riser.HasOtherConnectorSpanningLevels(&flat));
    // The connector that asks is not counted.
    EXPECT_FALSE(riser.HasOtherConnectorSpanningLevels(&down));
    // The far end of the riser's line stays in level 1.
    EXPECT_TRUE(down.EndSegmentSpansLevels(&riser));
    EXPECT_FALSE(down.EndSegmentSpansLevels(&far));
    EXPECT_FALSE(down.EndSegmentSpansLevels(&symbol));

    // A symbol-drawn component never answers TRUE, whatever its lines do.
    project.Line(&symbol, 0, &far, 1, {{1, 5}, {1, 25}});
    EXPECT_FALSE(symbol.HasOtherConnectorSpanningLevels(nullptr));
}

TEST(ComponentLevels, SchematicLinesHaveNoLevelBands)
{
    LevelProject project;
    FloorFixture riser(&project, true);
    CComponent plain(&project);
    plain.GetKindPoints().Resize(1, 1);
    // One end on the schematic: not a line between floor-plan symbols.
    CConnector& c = project.Line(&riser, 0, &plain, 0, {{1, 5}, {1, 15}});
    EXPECT_FALSE(c.EndSegmentSpansLevels(&riser));
    EXPECT_FALSE(riser.HasOtherConnectorSpanningLevels(nullptr));
    // A line with a single point has no segment.
    CConnector& stub = project.Line(&riser, 1, &riser, 1, {{1, 5}});
    EXPECT_FALSE(stub.EndSegmentSpansLevels(&riser));
}

} // namespace
