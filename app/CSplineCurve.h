// A smooth curve through points in device units, for the performance-curve
// windows: a tangent at every point from a tridiagonal system on the chord
// lengths, then each interval drawn as a cubic Hermite piece of short lines.
// The caller selects the pen before Draw. Qt-free.
#pragma once

#include "platform/GeometryD.h"

#include <vector>

class CDC;

// The working state of one drawn piece; one object serves a whole curve.
struct CSplineSegment {
    CPointD D;
    CPointD T0;
    CPointD T1;
    int steps = 0;
    bool penDown = false;
};

class CSplineCurve {
public:
    // The caller gives at least two points, no two consecutive ones equal;
    // fewer than two leave a curve that draws nothing.
    explicit CSplineCurve(const CPointDArray& points);

    void ComputeControlPoints();
    void Draw(CDC* pDC) const;

    int GetCount() const { return m_Count; }
    const std::vector<CPointD>& GetTangents() const { return m_Tangents; }
    const std::vector<CPointD>& GetEndTangents() const { return m_EndTangents; }
    const std::vector<double>& GetRatios() const { return m_Ratios; }

    // The points of interval k that Draw joins with lines (device units,
    // truncated toward zero), the start point first.
    std::vector<CPoint> GetPiecePoints(int k) const;

private:
    void SolveTangents();

    std::vector<CPointD> m_Points;
    std::vector<CPointD> m_Deltas;
    std::vector<CPointD> m_Tangents;
    std::vector<CPointD> m_EndTangents;
    std::vector<double> m_Ratios;
    std::vector<double> m_Lower;
    std::vector<double> m_Diagonal;
    std::vector<double> m_Upper;
    int m_Count = 0;
};
