// What a psychrometric chart of a component's air path shows: the axis
// bounds from its state points, the title, and the state points in drawing
// order with the process that leads to each and the point it comes from
// (mixed air first, the points before it backwards, the points after it, a
// closing line back to mixed air; separate points last). Qt-free; the chart
// window draws the plan.
#pragma once

#include "platform/CString.h"

#include <vector>

// One state point of the component's air path.
struct CChartStatePoint {
    int m_nKind = 0;  // 0 outside air, 1 mixed air, 3 a separate point, 5-10 a process's leaving state
    CString m_strLabel;
    CString m_strDescription;
    double m_dDryBulb = 0.0;       // F
    double m_dWetBulb = 0.0;       // F
    double m_dRelativeHumidity = 0.0;  // fraction
    double m_dHumidityRatio = 0.0;     // grains/lb
};

// One point as the chart draws it.
struct CChartPlotPoint {
    CString m_strProcess;  // "Add State Point", "Cooling Coil", ...
    CString m_strLabel;
    double m_dDryBulb = 0.0;
    double m_dRelativeHumidityPercent = 0.0;
    double m_dHumidityRatio = 0.0;
    int m_nFrom = 0;  // index of the plotted point it connects from
};

struct CChartAxes {
    double m_dMinDryBulb = 20.0;
    double m_dMaxDryBulb = 100.0;
    double m_dMaxHumidityRatio = 140.0;  // grains/lb
};

class CPsychrometricChartPlan {
public:
    // The process name of a code 1 to 9; empty otherwise.
    static const char* ProcessName(int code);
    // The process code that leads to a point of the kind.
    static int ProcessCodeOfKind(int kind);

    // Orders the points; false with the message when an outside-air point
    // follows other points in a chart without mixed air (the plan then holds
    // what was drawn up to there).
    bool Build(const std::vector<CChartStatePoint>& points);
    const std::vector<CChartPlotPoint>& GetPlot() const { return m_Plot; }
    const CString& GetMessage() const { return m_strMessage; }

    static CChartAxes GetAxes(const std::vector<CChartStatePoint>& points);
    // Project name, subtitle and scenario, one per line, in capitals.
    static CString GetTitle(const CString& project, const CString& subtitle, const CString& scenario);

private:
    void Add(const CChartStatePoint& p, int code, int from);

    std::vector<CChartPlotPoint> m_Plot;
    CString m_strMessage;
};
