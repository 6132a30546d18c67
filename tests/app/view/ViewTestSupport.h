// A schematic view on a small project in a window that only records what the
// view asks of it: the client size, repaints, capture and the cursor.
#pragma once

#include "app/view/COrvaneView.h"
#include "app/view/CViewDocument.h"
#include "model/component/CComponent.h"
#include "model/display/CConnectPoint.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "model/shapes/CProjectShapeRect.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <memory>

namespace viewtest {

// A free-shape component: a box of a given size at its position, with
// connect points at offsets from it.
class BoxComponent : public CComponent {
public:
    BoxComponent(CProjectServices* project, const CPointD& at, const CSizeD& size) : CComponent(project), m_size(size)
    {
        SetPositionRaw(at);
        RecalcGeometry(TRUE, FALSE);
    }
    WORD GetShapeId(const CComponent&) override { return SHAPE_FREE; }
    CRectD GetBounds() override { return CRectD(GetPosition(), m_size); }
    CRectD GetDrawBounds(BOOL) override { return GetBounds(); }
    BOOL Intersects(const CRectD& r) override
    {
        const CRectD b = GetBounds();
        return r.left <= b.right && r.right >= b.left && r.top <= b.bottom && r.bottom >= b.top;
    }
    int GetConnectionCount() override { return static_cast<int>(GetKindPoints().GetSize()); }
    // A point of a medium at an offset from the position, facing a side
    // (1 left, 2 right, 3 up, 4 down), without a stub.
    BoxComponent& WithPoint(BYTE medium, const CPointD& offset, BYTE direction)
    {
        CConnectPoint point(0, medium, 0);
        CConnectPointDisplayData data;
        data.m_offset = offset;
        data.m_direction = direction;
        data.m_length = 0.0;
        point.SetDisplayData(data);
        GetKindPoints().Add(point);
        return *this;
    }

    CSizeD m_size;
};

class TestWindow : public IViewWindow {
public:
    CSize GetClientSize() const override { return m_Size; }
    void InvalidateClient(const CRect* r) override { ++m_Invalidations; }
    void SetMouseCapture(bool capture) override { m_bCapture = capture; }
    bool HasMouseCapture() const override { return m_bCapture; }
    void SetCursorShape(int cursor) override { m_Cursor = cursor; }

    CSize m_Size{800, 600};
    int m_Invalidations = 0;
    bool m_bCapture = false;
    int m_Cursor = 0;
};

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetOrvaneGlobals();
        GetSettingsStore().DeleteSection("View");
        CProject::ResetSerialCounter();
        CProject::SetDefaultsSource(nullptr, {});
        m_pProject = std::make_unique<CProject>(&m_DocumentTag);
        // Letter paper upright with half-inch margins: 7.5 x 10 drawing
        // inches per page.
        m_pProject->m_OrientedPageSize = CSizeD(8.5, 11.0);
        m_pProject->m_PageMargins = CRectD(0.5, 0.5, 0.5, 0.5);
        m_pProject->m_PrinterMargins = CRectD(0.0, 0.0, 0.0, 0.0);
        m_pProject->m_bShowSchematicGrid = 0;
        SetPages(1, 1);
        m_Document.SetProject(m_pProject.get());
        m_pView = std::make_unique<COrvaneView>(&m_Document);
        m_pView->SetWindow(&m_Window);
        m_pView->SetActive(TRUE);
        m_pView->UpdateScrollBars(FALSE);
    }
    void TearDown() override
    {
        m_pView.reset();
        m_pProject.reset();
        CProject::SetDefaultsSource(nullptr, {});
    }

    void SetPages(int across, int down)
    {
        m_pProject->m_nPagesAcross = across;
        m_pProject->m_nPagesDown = down;
        m_pProject->m_DrawingExtent = CPointD(across * 7.5, down * 10.0);
    }

    // A filled rectangle shape from (l, t) to (r, b), drawing inches.
    CProjectShapeRect* AddRect(double l, double t, double r, double b)
    {
        auto* shape = new CProjectShapeRect(m_pProject.get(), FALSE, RGB(0, 0, 0), 0.01, TRUE, RGB(192, 192, 192),
                                            CPointD(l, t));
        shape->MoveHandleTo(5, CPointD(r, b));
        m_pProject->AddProjectShape(shape);
        return shape;
    }

    // The client point of a drawing point at the view's zoom and scroll.
    CPoint ClientOf(double x, double y) const
    {
        const CPoint logical = m_pView->DrawingToClient(CPointD(x, y));
        return m_pView->LogicalToClient(logical);
    }

    void Click(double x, double y, UINT flags = 0)
    {
        m_pView->OnLButtonDown(flags | MK_LBUTTON, ClientOf(x, y));
        m_pView->OnLButtonUp(flags, ClientOf(x, y));
    }
    void Drag(CPoint from, CPoint to, UINT flags = 0)
    {
        m_pView->OnLButtonDown(flags | MK_LBUTTON, from);
        m_pView->OnMouseMove(flags | MK_LBUTTON, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
        m_pView->OnMouseMove(flags | MK_LBUTTON, to);
        m_pView->OnLButtonUp(flags, to);
    }

    int m_DocumentTag = 0;
    TestWindow m_Window;
    CViewDocument m_Document;
    std::unique_ptr<CProject> m_pProject;
    std::unique_ptr<COrvaneView> m_pView;
};

}  // namespace viewtest
