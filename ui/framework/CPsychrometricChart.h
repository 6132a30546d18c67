// Our own psychrometric chart: dry bulb across, humidity ratio up, the
// saturation curve and the relative-humidity lines at the project altitude,
// and the state points of a chart plan joined by their processes.
#pragma once

#include "ui/framework/core/CPsychrometricChartPlan.h"

#include <QPointF>
#include <QWidget>

class CPsychrometricChart : public QWidget {
    Q_OBJECT
public:
    explicit CPsychrometricChart(QWidget* parent = nullptr);

    void SetChart(const CPsychrometricChartPlan& plan, const CChartAxes& axes, const CString& title, double altitudeFt);
    const CChartAxes& GetAxes() const { return m_Axes; }
    const std::vector<CChartPlotPoint>& GetPoints() const { return m_Points; }

    // Where a state sits in the widget's plot area.
    QPointF Map(double dryBulb, double humidityRatio) const;
    // Humidity ratio (grains/lb) of air at a dry bulb and relative humidity.
    double HumidityRatioAt(double dryBulb, double relativeHumidity) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QRectF PlotArea() const;

    CChartAxes m_Axes;
    std::vector<CChartPlotPoint> m_Points;
    QString m_strTitle;
    double m_dAltitude = 0.0;
};
