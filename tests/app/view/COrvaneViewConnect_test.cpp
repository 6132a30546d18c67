#include "tests/app/view/ViewTestSupport.h"

#include "model/connectors/CConnector.h"
#include "model/connectors/CPipeHydronic.h"
#include "platform/Prompt.h"

using namespace viewtest;

namespace {

class ConnectTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Two boxes side by side, each with a hydronic point on the facing
        // side.
        m_pLeft = new BoxComponent(m_pProject.get(), CPointD(1, 1), CSizeD(1, 1));
        m_pLeft->WithPoint(0, CPointD(1.0, 0.5), 2);
        m_pRight = new BoxComponent(m_pProject.get(), CPointD(4, 1), CSizeD(1, 1));
        m_pRight->WithPoint(0, CPointD(0.0, 0.5), 1);
        m_pProject->AddComponent(m_pLeft);
        m_pProject->AddComponent(m_pRight);
        m_pProject->StartNewUndoLevel();
    }

    void Press(double x, double y, UINT flags = 0) { m_pView->OnLButtonDown(flags | MK_LBUTTON, ClientOf(x, y)); }
    void Release(double x, double y) { m_pView->OnLButtonUp(0, ClientOf(x, y)); }
    void Move(double x, double y) { m_pView->OnMouseMove(0, ClientOf(x, y)); }
    void DoubleClick(double x, double y)
    {
        Press(x, y);
        Release(x, y);
        m_pView->OnLButtonDblClk(MK_LBUTTON, ClientOf(x, y));
        Release(x, y);
    }

    BoxComponent* m_pLeft = nullptr;
    BoxComponent* m_pRight = nullptr;
};

}  // namespace

TEST_F(ConnectTest, ClickOnAFreeConnectPointStartsAPipeInNinetyDegreeMode)
{
    Press(1.99, 1.5);
    Release(1.99, 1.5);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeConnect90);
    CConnector* drawn = m_pView->GetDrawnConnector();
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->IsKindOf(RUNTIME_CLASS(CPipeHydronic)));
    EXPECT_EQ(drawn->GetStartObject(), m_pLeft);
    EXPECT_EQ(m_pProject->GetConnectorCount(), 1);
    EXPECT_TRUE(m_Window.m_bCapture);
}

TEST_F(ConnectTest, ClickOnAnotherFreeConnectPointEndsTheConnector)
{
    Press(1.99, 1.5);
    Release(1.99, 1.5);
    Move(3.0, 1.5);
    Press(4.01, 1.5);
    Release(4.01, 1.5);
    ASSERT_EQ(m_pProject->GetConnectorCount(), 1);
    auto* pipe = static_cast<CConnector*>(m_pProject->GetConnector(0));
    EXPECT_EQ(pipe->GetEndObject(), m_pRight);
    EXPECT_EQ(pipe->GetEndConnection(), 0);
    EXPECT_EQ(m_pView->GetDrawnConnector(), nullptr);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeConnect90);  // ready for the next one
    EXPECT_FALSE(m_Window.m_bCapture);
}

TEST_F(ConnectTest, EscapeRemovesTheConnectorBeingDrawn)
{
    const int levels = m_pProject->GetUndoLevelCount();
    Press(1.99, 1.5);
    Release(1.99, 1.5);
    Press(3.0, 3.0);  // a bend
    Release(3.0, 3.0);
    ASSERT_EQ(m_pProject->GetConnectorCount(), 1);
    m_pView->OnKeyDown(VK_ESCAPE, 1, 0);
    EXPECT_EQ(m_pProject->GetConnectorCount(), 0);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
    EXPECT_EQ(m_pProject->GetUndoLevelCount(), levels);
}

TEST_F(ConnectTest, DoubleClickAsksBeforeTerminatingInTheOpen)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    Press(1.99, 1.5);
    Release(1.99, 1.5);
    Move(3.0, 3.0);

    prompt.Answer(IDNO);
    DoubleClick(3.0, 3.0);
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0], "Do you want to terminate this connector?");
    ASSERT_NE(m_pView->GetDrawnConnector(), nullptr);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeConnect90);
    const int points = m_pView->GetDrawnConnector()->GetPointCount();

    prompt.Answer(IDYES);
    DoubleClick(3.0, 3.0);
    EXPECT_EQ(m_pView->GetDrawnConnector(), nullptr);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
    ASSERT_EQ(m_pProject->GetConnectorCount(), 1);
    auto* pipe = static_cast<CConnector*>(m_pProject->GetConnector(0));
    EXPECT_EQ(pipe->GetEndObject(), nullptr);
    // The first click of each double click left no extra bend behind.
    EXPECT_LE(pipe->GetPointCount(), points);
    EXPECT_EQ(prompt.Unused(), 0u);
    EXPECT_TRUE(prompt.Errors().empty());
}

TEST_F(ConnectTest, DoubleClickWithoutDrawingLeavesConnectMode)
{
    m_pView->OnCommand(COrvaneView::ID_CONNECT_90);
    m_pView->OnLButtonDblClk(MK_LBUTTON, ClientOf(6, 6));
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
}

TEST_F(ConnectTest, MediaWithoutAConnectorKindStartNothing)
{
    auto* box = new BoxComponent(m_pProject.get(), CPointD(1, 4), CSizeD(1, 1));
    box->WithPoint(99, CPointD(1.0, 0.5), 2);
    m_pProject->AddComponent(box);
    m_pView->OnCommand(COrvaneView::ID_CONNECT_90);
    Press(1.99, 4.5);
    Release(1.99, 4.5);
    EXPECT_EQ(m_pProject->GetConnectorCount(), 0);
    EXPECT_EQ(m_pView->GetDrawnConnector(), nullptr);
}

TEST_F(ConnectTest, AirHandlerSectionOutsideAnAirHandlerIsRefused)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    const int components = m_pProject->GetComponentCount();
    const int levels = m_pProject->GetUndoLevelCount();
    const int undoIndex = m_pProject->GetUndoIndex();
    auto* section = new BoxComponent(m_pProject.get(), CPointD(0, 0), CSizeD(0.5, 0.5));
    section->SetPartType(1);
    m_pView->StartComponentInsertion(section);
    EXPECT_EQ(m_pView->GetInsertedComponent(), section);
    EXPECT_EQ(m_pProject->GetComponentCount(), components + 1);
    // Following the mouse shows nothing.
    Move(6, 6);
    EXPECT_TRUE(prompt.Texts().empty());
    Press(6, 6);
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0], "This component must be inserted into an air handler.");
    EXPECT_EQ(m_pProject->GetComponentCount(), components);
    EXPECT_EQ(m_pProject->GetUndoLevelCount(), levels);
    EXPECT_EQ(m_pProject->GetUndoIndex(), undoIndex);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
}

TEST_F(ConnectTest, PlainComponentIsPlacedWhereItIsClicked)
{
    auto* box = new BoxComponent(m_pProject.get(), CPointD(0, 0), CSizeD(0.5, 0.5));
    m_pView->StartComponentInsertion(box);
    Move(6, 6);
    Press(6, 6);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
    EXPECT_NEAR(box->GetPosition().x, 6.0, 1.0 / 96);
    EXPECT_NE(m_pProject->m_ComponentArray.Find(box), -1);
}

TEST_F(ConnectTest, RightClickWhileDrawingRemovesTheConnectorAndShowsNoMenu)
{
    Press(1.99, 1.5);
    Release(1.99, 1.5);
    ASSERT_EQ(m_pProject->GetConnectorCount(), 1);
    EXPECT_EQ(m_pView->OnContextMenu(ClientOf(3, 3)), 0);
    EXPECT_EQ(m_pProject->GetConnectorCount(), 0);
}

TEST_F(ConnectTest, HoverOverAFreeConnectPointNamesItAndOffersToConnect)
{
    m_pLeft->GetKindPoints()[0].SetName("Supply");
    m_pView->OnMouseMove(0, ClientOf(1.99, 1.5));
    EXPECT_EQ(m_pView->m_pHotComponent, m_pLeft);
    EXPECT_EQ(m_pView->m_HotConnectPoint, 0);
    EXPECT_EQ(m_Window.m_Cursor, COrvaneView::CursorConnect90);
    EXPECT_EQ(m_pView->GetMouseTipText(), "Supply");
    ASSERT_EQ(m_pView->m_HoverObjects.GetSize(), 1);
    EXPECT_EQ(m_pView->m_HoverObjects[0], m_pLeft);
    m_pView->OnMouseMove(0, ClientOf(6, 6));
    EXPECT_EQ(m_pView->m_pHotComponent, nullptr);
    EXPECT_EQ(m_Window.m_Cursor, COrvaneView::CursorArrow);
    EXPECT_TRUE(m_pView->GetMouseTipText().IsEmpty());
    EXPECT_EQ(m_pView->m_HoverObjects.GetSize(), 0);
}
