// The copies a controls viewport keeps of the components and connectors
// inside its source rectangle.
#include "model/connectors/CConnector.h"
#include "model/viewports/CControlsViewport.h"
#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

namespace {

// A unit box around its position with an inlet (0) on its left side and an
// outlet (1) on its right.
class Box : public CComponent {
public:
    explicit Box(const CPointD& at)
    {
        SetPositionRaw(at);
        GetKindPoints().Add(CConnectPoint(0, 0, 0));
        GetKindPoints().Add(CConnectPoint(0, 0, 0));
    }
    CRectD GetBounds() override { return Around(); }
    CRectD GetDrawBounds(BOOL) override { return Around(); }
    int GetConnectionCount() override { return 2; }

private:
    CRectD Around() const { return {GetPosition().x - 0.5, GetPosition().y - 0.5, GetPosition().x + 0.5, GetPosition().y + 0.5}; }
};

class ViewportCopiesTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        p = std::make_unique<CProject>(Document());
        a = AddBox({2, 2});
        b = AddBox({6, 2});
        outside = AddBox({20, 2});
        inner = AddLine(a, 1, b, 0, {{2.5, 2}, {5.5, 2}});
        leaving = AddLine(b, 1, outside, 0, {{6.5, 2}, {6.5, 5}, {19.5, 5}, {19.5, 2}});
        source = new CControlsViewportSource(p.get());
        source->m_Rect = CRectD(10, 10, 0, 0);  // drawn from the bottom-right corner
        p->AddControlsViewport(source);
        destination = new CControlsViewportDestination(p.get(), CPointD(30, 0), source);
        source->SetDestination(destination);
        p->AddControlsViewport(destination);
    }
    void TearDown() override
    {
        p.reset();
        ProjectTest::TearDown();
    }
    Box* AddBox(const CPointD& at)
    {
        auto* box = new Box(at);
        p->AddComponent(box);
        return box;
    }
    CConnector* AddLine(CComponent* from, int i, CComponent* to, int j, std::initializer_list<CPointD> points)
    {
        auto* line = new CConnector(p.get());
        line->SetEnds(from, i, to, j);
        for (const CPointD& pt : points)
            line->GetPoints().Add(pt);
        p->AddConnector(line);
        return line;
    }
    CComponent* CopyAt(int i) { return static_cast<CComponent*>(destination->m_ComponentArray[i]); }
    CConnector* LineAt(int i) { return static_cast<CConnector*>(destination->m_ConnectorArray[i]); }
    void Update()
    {
        source->SetOutOfDate();
        source->UpdateDestination();
    }

    std::unique_ptr<CProject> p;
    Box *a = nullptr, *b = nullptr, *outside = nullptr;
    CConnector *inner = nullptr, *leaving = nullptr;
    CControlsViewportSource* source = nullptr;
    CControlsViewportDestination* destination = nullptr;
};

TEST_F(ViewportCopiesTest, CopiesTheAreaMovedToTheDestination)
{
    source->UpdateDestination();
    EXPECT_FALSE(source->IsOutOfDate());
    EXPECT_EQ(source->m_Rect, CRectD(0, 0, 10, 10));
    EXPECT_EQ(p->m_nGraphSuspend, 0);

    ASSERT_EQ(destination->m_ComponentArray.GetSize(), 2);
    EXPECT_EQ(p->GetComponentCount(), 5);
    const struct {
        CComponent* owner;
        CPointD at;
    } kExpected[] = {{a, {32, 2}}, {b, {36, 2}}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        CComponent* copy = CopyAt(i);
        EXPECT_EQ(copy->GetOwner(), kExpected[i].owner);
        EXPECT_TRUE(copy->IsViewportCopy());
        EXPECT_TRUE(copy->ShowsControlPoints());
        EXPECT_FALSE(copy->ControlPointsAllowed());
        EXPECT_EQ(copy->GetPosition(), kExpected[i].at);
    }

    // Connectors are taken from the last of the project's array to the first.
    ASSERT_EQ(destination->m_ConnectorArray.GetSize(), 2);
    CConnector* leavingCopy = LineAt(0);
    CConnector* innerCopy = LineAt(1);
    EXPECT_EQ(leavingCopy->GetMaster(), leaving);
    EXPECT_EQ(innerCopy->GetMaster(), inner);
    EXPECT_TRUE(innerCopy->IsViewportCopy());
    EXPECT_TRUE(innerCopy->IsStartAttachedTo(CopyAt(0), 1));
    EXPECT_TRUE(innerCopy->IsEndAttachedTo(CopyAt(1), 0));
    EXPECT_EQ(innerCopy->GetPointAt(0), CPointD(32.5, 2));
    EXPECT_EQ(innerCopy->GetPointAt(-1), CPointD(35.5, 2));

    // The line leaving the area stops on the destination's border.
    EXPECT_TRUE(leavingCopy->IsStartAttachedTo(CopyAt(1), 1));
    EXPECT_EQ(leavingCopy->GetEndObject(), nullptr);
    EXPECT_EQ(leavingCopy->GetEndConnection(), -1);
    ASSERT_EQ(leavingCopy->GetPointCount(), 3);
    EXPECT_EQ(leavingCopy->GetPointAt(1), CPointD(36.5, 5));
    EXPECT_EQ(leavingCopy->GetPointAt(2), CPointD(40, 5));
}

TEST_F(ViewportCopiesTest, UpdatingAnUnchangedAreaChangesNothing)
{
    source->UpdateDestination();
    const int components = p->GetComponentCount(), connectors = p->GetConnectorCount();
    CComponent* first = CopyAt(0);
    p->StartNewUndoLevel();
    const int levels = p->GetUndoLevelCount();
    Update();
    EXPECT_EQ(p->GetComponentCount(), components);
    EXPECT_EQ(p->GetConnectorCount(), connectors);
    EXPECT_EQ(CopyAt(0), first);
    EXPECT_EQ(p->GetUndoLevelCount(), levels);
}

TEST_F(ViewportCopiesTest, CopiesFollowTheArea)
{
    source->UpdateDestination();
    CComponent* copyOfB = CopyAt(1);

    // b moves: its copy is kept and moved.
    b->SetPositionRaw(CPointD(7, 3));
    Update();
    ASSERT_EQ(destination->m_ComponentArray.GetSize(), 2);
    EXPECT_EQ(CopyAt(1), copyOfB);
    EXPECT_EQ(copyOfB->GetPosition(), CPointD(37, 3));

    // a leaves the area: its copy goes with the wiring on it; the inner line
    // keeps a copy from its end at b, drawn from there toward a.
    a->SetPositionRaw(CPointD(-20, 2));
    inner->GetPoints()[0] = CPointD(-19.5, 2);
    Update();
    ASSERT_EQ(destination->m_ComponentArray.GetSize(), 1);
    EXPECT_EQ(CopyAt(0), copyOfB);
    EXPECT_EQ(p->GetComponentCount(), 4);
    ASSERT_EQ(destination->m_ConnectorArray.GetSize(), 2);
    CConnector* innerCopy = LineAt(1);
    EXPECT_TRUE(innerCopy->IsStartAttachedTo(copyOfB, 0));
    EXPECT_EQ(innerCopy->GetPointAt(0), CPointD(35.5, 2));
    EXPECT_EQ(innerCopy->GetPointAt(-1), CPointD(30, 2));
    EXPECT_EQ(p->GetConnectorCount(), 4);
}

TEST_F(ViewportCopiesTest, CopiesAreNeverCopiedAgain)
{
    // The destination overlaps the source: the copies lie inside the area.
    destination->MoveTo(CPointD(1, 1));
    Update();
    Update();
    EXPECT_EQ(destination->m_ComponentArray.GetSize(), 2);
    EXPECT_EQ(p->GetComponentCount(), 5);
}

TEST_F(ViewportCopiesTest, NothingWhileHeldBackOrWithoutDestination)
{
    p->m_nViewportCheckSuspend = 1;
    source->UpdateDestination();
    EXPECT_TRUE(source->IsOutOfDate());
    EXPECT_EQ(p->GetComponentCount(), 3);
    p->m_nViewportCheckSuspend = 0;

    CControlsViewportSource lone(p.get());
    lone.m_Rect = CRectD(0, 0, 10, 10);
    lone.UpdateDestination();
    EXPECT_TRUE(lone.IsOutOfDate());
    EXPECT_EQ(p->GetComponentCount(), 3);
}

} // namespace
