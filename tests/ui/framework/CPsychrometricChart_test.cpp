#include "ui/framework/CPsychrometricChart.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "test_ui_framework";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        app = new QApplication(argc, argv);
    return *app;
}

TEST(CPsychrometricChart, PlacesStatesOnTheAxesAndDraws)
{
    App();
    CChartStatePoint oa, sa;
    oa.m_nKind = 0;
    oa.m_strLabel = "OA";
    oa.m_dDryBulb = 95;
    oa.m_dHumidityRatio = 100;
    sa.m_nKind = 7;
    sa.m_strLabel = "SA";
    sa.m_dDryBulb = 55;
    sa.m_dHumidityRatio = 60;
    CPsychrometricChartPlan plan;
    ASSERT_TRUE(plan.Build({oa, sa}));
    CPsychrometricChart chart;
    chart.resize(600, 450);
    chart.SetChart(plan, CPsychrometricChartPlan::GetAxes({oa, sa}), "PROJECT\nCOIL\nSUMMER", 0.0);
    ASSERT_EQ(chart.GetPoints().size(), 2u);

    // Hotter is further right, moister further up; the corners of the axes
    // are the corners of the plot.
    EXPECT_GT(chart.Map(95, 100).x(), chart.Map(55, 60).x());
    EXPECT_LT(chart.Map(95, 100).y(), chart.Map(55, 60).y());
    EXPECT_LT(chart.Map(20, 0).x(), chart.Map(100, 140).x());

    // Saturated air at 60 F holds about 77 grains per pound at sea level.
    EXPECT_NEAR(chart.HumidityRatioAt(60, 1.0), 77.0, 2.0);
    EXPECT_EQ(chart.HumidityRatioAt(60, 0.0), 0.0);

    QImage image(chart.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    chart.render(&image);
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 80 && qBlue(image.pixel(x, y)) < 80)
                ++red;
    EXPECT_GT(red, 10);  // the cooling-coil line is drawn
}

}  // namespace
