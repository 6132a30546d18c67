#include "ui/framework/CPsychrometricChart.h"

#include "model/values/CPsychrometricData.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kGrainsPerPound = 7000.0;
constexpr double kRelativeHumidityStep = 0.1;
}

CPsychrometricChart::CPsychrometricChart(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(480, 360);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void CPsychrometricChart::SetChart(const CPsychrometricChartPlan& plan, const CChartAxes& axes, const CString& title,
                                   double altitudeFt)
{
    m_Points = plan.GetPlot();
    m_Axes = axes;
    m_strTitle = QString::fromUtf8(static_cast<const char*>(title));
    m_dAltitude = altitudeFt;
    update();
}

QRectF CPsychrometricChart::PlotArea() const
{
    // Room for the title above, the axis texts below and to the right.
    return QRectF(40, 70, std::max(10, width() - 110), std::max(10, height() - 120));
}

QPointF CPsychrometricChart::Map(double dryBulb, double w) const
{
    const QRectF r = PlotArea();
    const double span = std::max(1.0, m_Axes.m_dMaxDryBulb - m_Axes.m_dMinDryBulb);
    const double x = r.left() + (dryBulb - m_Axes.m_dMinDryBulb) / span * r.width();
    const double y = r.bottom() - w / std::max(1.0, m_Axes.m_dMaxHumidityRatio) * r.height();
    return QPointF(x, y);
}

double CPsychrometricChart::HumidityRatioAt(double dryBulb, double rh) const
{
    const double p = GetAtmosphericPressure(m_dAltitude);
    const double pw = rh * GetSaturationPressure(dryBulb);
    if (!(pw > 0.0) || !(pw < p))
        return 0.0;
    return kGrainsPerPound * GetHumidityRatioFromPressure(p, pw);
}

void CPsychrometricChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = PlotArea();
    painter.setClipRect(r.adjusted(-1, -1, 1, 1));

    // Relative-humidity lines, saturation last and heaviest.
    const double step = std::max(0.5, (m_Axes.m_dMaxDryBulb - m_Axes.m_dMinDryBulb) / 200.0);
    for (int k = 1; k <= 10; ++k) {
        const double rh = k * kRelativeHumidityStep;
        QPainterPath path;
        bool started = false;
        for (double t = m_Axes.m_dMinDryBulb; t <= m_Axes.m_dMaxDryBulb + 1e-9; t += step) {
            const double w = HumidityRatioAt(t, rh);
            if (w > m_Axes.m_dMaxHumidityRatio * 1.05)
                break;
            const QPointF pt = Map(t, w);
            if (started)
                path.lineTo(pt);
            else
                path.moveTo(pt);
            started = true;
        }
        painter.setPen(QPen(QColor(0, 0, 255), k == 10 ? 2.0 : 0.6));
        painter.drawPath(path);
    }
    painter.setClipping(false);

    // Axes with dry bulbs every 10 F and humidity ratios every 20 grains.
    painter.setPen(QPen(Qt::black, 1.0));
    painter.drawRect(r);
    QFont font("Arial", 9);
    painter.setFont(font);
    for (double t = std::ceil(m_Axes.m_dMinDryBulb / 10.0) * 10.0; t <= m_Axes.m_dMaxDryBulb; t += 10.0) {
        const QPointF pt = Map(t, 0.0);
        painter.drawLine(pt, pt + QPointF(0, 4));
        painter.drawText(QRectF(pt.x() - 20, pt.y() + 6, 40, 14), Qt::AlignCenter, QString::number(t));
    }
    for (double w = 0.0; w <= m_Axes.m_dMaxHumidityRatio; w += 20.0) {
        const QPointF pt = Map(m_Axes.m_dMaxDryBulb, w);
        painter.drawLine(pt, pt + QPointF(4, 0));
        painter.drawText(QRectF(pt.x() + 6, pt.y() - 7, 40, 14), Qt::AlignLeft | Qt::AlignVCenter, QString::number(w));
    }
    painter.drawText(QRectF(r.left(), r.bottom() + 22, r.width(), 16), Qt::AlignCenter, "Dry bulb temperature, F");

    // The title, one line each.
    painter.setFont(QFont("Arial", 12));
    painter.drawText(QRectF(0, 4, width(), 62), Qt::AlignHCenter | Qt::AlignTop, m_strTitle);

    // Processes and points.
    painter.setFont(QFont("Arial", 9));
    for (size_t i = 0; i < m_Points.size(); ++i) {
        const CChartPlotPoint& p = m_Points[i];
        const QPointF at = Map(p.m_dDryBulb, p.m_dHumidityRatio);
        const bool separate = p.m_strProcess == CPsychrometricChartPlan::ProcessName(1);
        if (!separate && p.m_nFrom >= 0 && static_cast<size_t>(p.m_nFrom) < m_Points.size()) {
            const CChartPlotPoint& f = m_Points[static_cast<size_t>(p.m_nFrom)];
            painter.setPen(QPen(Qt::red, 1.5));
            painter.drawLine(Map(f.m_dDryBulb, f.m_dHumidityRatio), at);
        }
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        painter.drawEllipse(at, 3, 3);
        painter.drawText(at + QPointF(5, -5), QString::fromUtf8(static_cast<const char*>(p.m_strLabel)));
    }
}
