// ordsheet: draws every master of a component master data file into one PNG
// sheet for review: the symbol through the drawing context at zoom 2 (96
// pixels per inch, so one drawing inch is 192 pixels), its connect point stubs
// (blue, with a dot at the outer end where connectors attach), its controls
// region (green, dashed) and its annotation points (magenta crosses), each
// under its shape id. Symbols too large for a cell (floor-plan symbols drawn
// at their real size) are drawn at a smaller zoom, which the label names.
//
//   ordsheet <data file> <output .png> [shape id...]
#include "model/component/CComponentMaster.h"
#include "model/document/COrvaneDataFile.h"
#include "platform/CMyDC.h"
#include "platform/qt/CQtDC.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

constexpr double kZoom = 2.0;
constexpr double kCellInches = 1.6;   // at zoom 2: 307 pixels
constexpr int kDpi = 96;
constexpr int kLabel = 18;            // pixels under each cell for the label

// Colour codes as a component resolves the two the symbols use (1: black).
COLORREF ResolveColor(BYTE code, COLORREF colour) { return code == 0 ? colour : code == 1 ? 0x000000 : 0xC0C0C0; }

int Px(double inches, double zoom) { return static_cast<int>(std::lround(inches * kDpi * zoom)); }

void DrawMaster(QPainter& painter, const CComponentMaster& m, const QRect& cell, double& zoomUsed)
{
    // The symbol with its stubs must fit the cell.
    CRectD all = m.m_Bounds;
    for (INT_PTR i = 0; i < m.m_ConnectPointMasterArray.GetSize(); ++i) {
        const CConnectPointDisplayData& d = m.m_ConnectPointMasterArray[i]->m_displayData;
        CPointD e = d.m_offset;
        e.x += d.m_direction == 1 ? -d.m_length : d.m_direction == 2 ? d.m_length : 0.0;
        e.y += d.m_direction == 3 ? -d.m_length : d.m_direction == 4 ? d.m_length : 0.0;
        all.left = std::min(all.left, e.x);
        all.right = std::max(all.right, e.x);
        all.top = std::min(all.top, e.y);
        all.bottom = std::max(all.bottom, e.y);
    }
    const double w = all.right - all.left, h = all.bottom - all.top;
    const double room = kCellInches - 0.2;
    double zoom = kZoom;
    if (w > room || h > room)
        zoom = kZoom * std::min(room / std::max(w, 1e-6), room / std::max(h, 1e-6));
    zoomUsed = zoom;
    // The origin in drawing units such that the symbol is centred in the cell.
    const double cx = (all.left + all.right) / 2.0, cy = (all.top + all.bottom) / 2.0;
    const double ppi = kDpi * zoom;
    const CPointD origin((cell.center().x()) / ppi - cx, (cell.center().y()) / ppi - cy);

    {
        CQtDC dc(&painter);
        CMyDC my(&dc, zoom);
        for (INT_PTR i = 0; i < m.m_DispObjArray.GetSize(); ++i) {
            const CDispObj* obj = m.m_DispObjArray[i];
            const COLORREF line = ResolveColor(obj->m_LineColorCode, obj->m_LineColor);
            const COLORREF fill = ResolveColor(obj->m_FillColorCode, obj->m_FillColor);
            CPen pen(PS_SOLID, std::max(1, my.ScaleX(obj->m_LineWidth)), line);
            CBrush brush(fill);
            CPen* oldPen = my.SelectObject(&pen);
            CBrush* oldBrush = my.SelectObject(&brush);
            obj->Draw(&my, origin);
            my.SelectObject(oldPen);
            my.SelectObject(oldBrush);
        }
    }

    auto dev = [&](const CPointD& p) { return QPointF((p.x + origin.x) * ppi, (p.y + origin.y) * ppi); };
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (INT_PTR i = 0; i < m.m_ConnectPointMasterArray.GetSize(); ++i) {
        const CConnectPointMaster* cp = m.m_ConnectPointMasterArray[i];
        const CConnectPointDisplayData& d = cp->m_displayData;
        CPointD e = d.m_offset;
        e.x += d.m_direction == 1 ? -d.m_length : d.m_direction == 2 ? d.m_length : 0.0;
        e.y += d.m_direction == 3 ? -d.m_length : d.m_direction == 4 ? d.m_length : 0.0;
        painter.setPen(QPen(QColor(0, 90, 220), 2));
        painter.drawLine(dev(d.m_offset), dev(e));
        painter.setBrush(QColor(0, 90, 220));
        painter.drawEllipse(dev(e), 3, 3);
        painter.setPen(QColor(0, 90, 220));
        QFont f = painter.font();
        f.setPixelSize(10);
        painter.setFont(f);
        const QPointF t = dev(e);
        const double dx = d.m_direction == 1 ? -12 : d.m_direction == 2 ? 5 : 4;
        const double dy = d.m_direction == 3 ? -5 : d.m_direction == 4 ? 12 : -4;
        painter.drawText(t + QPointF(dx, dy), QString::number(cp->m_index));
    }
    if (const CControlsConnectPointsMaster* c = m.m_pControlsConnectPoints) {
        painter.setPen(QPen(QColor(0, 150, 0), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(dev(c->m_region.TopLeft()), dev(c->m_region.BottomRight())));
    }
    painter.setPen(QPen(QColor(200, 0, 200), 2));
    for (INT_PTR i = 0; i < m.m_AnnotationPointArray.GetSize(); ++i) {
        const QPointF p = dev(m.m_AnnotationPointArray[i]->m_Position);
        painter.drawLine(p + QPointF(-4, -4), p + QPointF(4, 4));
        painter.drawLine(p + QPointF(-4, 4), p + QPointF(4, -4));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: ordsheet <data file> <output .png> [shape id...]\n");
        return 2;
    }
    // Headless: the sheet is an image, no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    COrvaneDataFile file{CString(argv[1])};
    if (!file.Load()) {
        std::fprintf(stderr, "ordsheet: %s cannot be read\n", argv[1]);
        return 1;
    }
    std::set<int> only;
    for (int i = 3; i < argc; ++i)
        only.insert(std::atoi(argv[i]));
    std::vector<const CComponentMaster*> masters;
    for (int id = 0; id < COrvaneDataFile::kShapeIdCount; ++id)
        if (const CComponentMaster* m = file.GetComponentMaster(static_cast<WORD>(id)))
            if (only.empty() || only.count(id))
                masters.push_back(m);
    if (masters.empty()) {
        std::fprintf(stderr, "ordsheet: no masters\n");
        return 1;
    }
    const int cellW = Px(kCellInches, kZoom), cellH = cellW + kLabel;
    const int columns = std::min<int>(12, static_cast<int>(masters.size()));
    const int rows = (static_cast<int>(masters.size()) + columns - 1) / columns;
    QImage image(columns * cellW, rows * cellH, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);   // 96 pixels per inch
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (size_t i = 0; i < masters.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const QRect cell(col * cellW, row * cellH, cellW, cellW);
        painter.setPen(QColor(220, 220, 220));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(cell.left(), cell.top(), cellW - 1, cellH - 1));
        double zoom = kZoom;
        DrawMaster(painter, *masters[i], cell, zoom);
        QFont f = painter.font();
        f.setPixelSize(13);
        painter.setFont(f);
        painter.setPen(Qt::black);
        QString label = QString::number(masters[i]->m_ShapeId);
        if (zoom < kZoom)
            label += QStringLiteral("  (zoom %1)").arg(zoom, 0, 'f', 3);
        painter.drawText(QRect(cell.left(), cell.bottom(), cellW, kLabel), Qt::AlignCenter, label);
    }
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "ordsheet: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("ordsheet: %zu symbols drawn into %s\n", masters.size(), argv[2]);
    return 0;
}
