// Painting a schematic of 20,000 objects offscreen, the whole drawing fitted
// to the window and at zoom 4: at zoom 4 only the objects in the window are
// drawn, so the time follows what is visible rather than the project's size.
#include "app/view/COrvaneView.h"
#include "app/view/CViewDocument.h"
#include "app/view/IViewWindow.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "model/shapes/CProjectShapeRect.h"
#include "platform/qt/CQtDC.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

class OffscreenWindow : public IViewWindow {
public:
    CSize GetClientSize() const override { return CSize(1600, 1000); }
    void InvalidateClient(const CRect*) override {}
};

struct Schematic {
    static constexpr int kObjects = 20000;
    int tag = 0;
    std::unique_ptr<CProject> project;
    CViewDocument document;
    OffscreenWindow window;
    std::unique_ptr<COrvaneView> view;

    Schematic()
    {
        ResetOrvaneGlobals();
        project = std::make_unique<CProject>(&tag);
        project->m_bShowSchematicGrid = 0;
        // 142 columns of small boxes, 0.5 in apart.
        const int columns = static_cast<int>(std::ceil(std::sqrt(double(kObjects))));
        for (int i = 0; i < kObjects; ++i) {
            const double x = 0.25 + 0.5 * (i % columns), y = 0.25 + 0.5 * (i / columns);
            auto* shape = new CProjectShapeRect(project.get(), FALSE, RGB(0, 0, 0), 0.01, TRUE, RGB(192, 192, 192),
                                                CPointD(x, y));
            shape->MoveHandleTo(5, CPointD(x + 0.3, y + 0.2));
            project->AddProjectShape(shape);
        }
        project->UpdatePageLayout(TRUE);
        document.SetProject(project.get());
        view = std::make_unique<COrvaneView>(&document);
        view->SetWindow(&window);
        view->SetActive(TRUE);
        view->UpdateScrollBars(false);
    }
};

void Paint(benchmark::State& state, bool fit)
{
    Schematic s;
    if (fit) {
        s.view->ZoomExtents();
    } else {
        s.view->SetZoom(4.0, false);
        // Somewhere in the middle of the drawing.
        const CPoint middle = s.view->DrawingToClient(CPointD(30.0, 30.0));
        s.view->ScrollTo(middle.x, middle.y, false);
    }
    QImage image(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        CQtDC dc(&painter);
        s.view->OnPaint(&dc);
    }
    state.counters["zoom"] = s.view->GetZoom();
}

void BM_PaintFitToWindow(benchmark::State& state) { Paint(state, true); }
void BM_PaintZoom4(benchmark::State& state) { Paint(state, false); }

}  // namespace

BENCHMARK(BM_PaintFitToWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintZoom4)->Unit(benchmark::kMillisecond);
