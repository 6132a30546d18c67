#include "app/CSplineCurve.h"

#include "platform/CDC.h"

#include <cmath>
#include <cstdlib>

namespace {

// Fixed number of Jacobi sweeps: close to the exact tangents for the gently
// curved performance curves, at a cost linear in the point count.
constexpr int kJacobiSweeps = 10;

CPointD Scale(const CPointD& p, double f) { return CPointD(p.x * f, p.y * f); }
CPointD Add(const CPointD& a, const CPointD& b) { return CPointD(a.x + b.x, a.y + b.y); }
CPointD Sub(const CPointD& a, const CPointD& b) { return CPointD(a.x - b.x, a.y - b.y); }

// Device coordinates are truncated toward zero, not rounded.
CPoint Trunc(const CPointD& p)
{
    return CPoint(static_cast<int>(std::trunc(p.x)), static_cast<int>(std::trunc(p.y)));
}

} // namespace

CSplineCurve::CSplineCurve(const CPointDArray& points)
{
    m_Count = static_cast<int>(points.GetSize());
    m_Points.reserve(m_Count);
    for (int i = 0; i < m_Count; ++i)
        m_Points.push_back(points.GetAt(i));
    if (m_Count < 2)
        m_Count = 0;
    const size_t n = static_cast<size_t>(m_Count);
    m_Deltas.assign(n ? n - 1 : 0, CPointD());
    m_EndTangents.assign(n ? n - 1 : 0, CPointD());
    m_Ratios.assign(n ? n - 1 : 0, 1.0);
    m_Tangents.assign(n, CPointD());
    m_Lower.assign(n, 0.0);
    m_Diagonal.assign(n, 0.0);
    m_Upper.assign(n, 0.0);
}

void CSplineCurve::ComputeControlPoints()
{
    const int n = m_Count;
    if (n < 2)
        return;
    std::vector<double> lengths(n - 1);
    for (int i = 0; i < n - 1; ++i) {
        m_Deltas[i] = Sub(m_Points[i + 1], m_Points[i]);
        lengths[i] = std::sqrt(m_Deltas[i].x * m_Deltas[i].x + m_Deltas[i].y * m_Deltas[i].y);
    }
    for (int i = 0; i < n - 2; ++i)
        m_Ratios[i] = lengths[i + 1] > 0.0 ? lengths[i] / lengths[i + 1] : 1.0;
    m_Ratios[n - 2] = 1.0;

    m_Diagonal[0] = 2.0;
    m_Upper[0] = m_Ratios[0];
    m_Tangents[0] = Scale(m_Deltas[0], 3.0);
    for (int j = 1; j <= n - 2; ++j) {
        const double h = m_Ratios[j - 1];
        m_Lower[j] = 1.0;
        m_Diagonal[j] = 2.0 * h * (h + 1.0);
        m_Upper[j] = h * h * m_Ratios[j];
        m_Tangents[j] = Scale(Add(Scale(m_Deltas[j], h * h), m_Deltas[j - 1]), 3.0);
    }
    m_Lower[n - 1] = 1.0;
    m_Diagonal[n - 1] = 2.0 * m_Ratios[n - 2];
    m_Upper[n - 1] = 0.0;
    m_Tangents[n - 1] = Scale(m_Deltas[n - 2], 3.0);

    SolveTangents();
    for (int k = 0; k <= n - 2; ++k)
        m_EndTangents[k] = Scale(m_Tangents[k + 1], m_Ratios[k]);
}

void CSplineCurve::SolveTangents()
{
    const int n = m_Count;
    const std::vector<CPointD> rhs = m_Tangents;
    std::vector<CPointD> t(n);
    for (int i = 0; i < n; ++i)
        t[i] = Scale(rhs[i], 1.0 / m_Diagonal[i]);
    std::vector<CPointD> next(n);
    for (int sweep = 0; sweep < kJacobiSweeps; ++sweep) {
        for (int i = 0; i < n; ++i) {
            CPointD r = rhs[i];
            if (i > 0)
                r = Sub(r, Scale(t[i - 1], m_Lower[i]));
            if (i < n - 1)
                r = Sub(r, Scale(t[i + 1], m_Upper[i]));
            next[i] = Scale(r, 1.0 / m_Diagonal[i]);
        }
        t.swap(next);
    }
    m_Tangents = t;
}

std::vector<CPoint> CSplineCurve::GetPiecePoints(int k) const
{
    std::vector<CPoint> out;
    if (k < 0 || k >= m_Count - 1)
        return out;
    CSplineSegment seg;
    seg.D = m_Deltas[k];
    seg.T0 = m_Tangents[k];
    seg.T1 = m_EndTangents[k];
    seg.steps = std::max(std::abs(static_cast<int>(std::trunc(seg.D.x))),
                         std::abs(static_cast<int>(std::trunc(seg.D.y))));
    if (seg.steps < 1)
        seg.steps = 1;
    const CPointD& p = m_Points[k];
    out.push_back(Trunc(p));
    for (int i = 1; i <= seg.steps; ++i) {
        const double t = static_cast<double>(i) / seg.steps;
        const CPointD q = Add(Add(Add(p, Scale(seg.D, (3.0 - 2.0 * t) * t * t)), Scale(seg.T0, t * (t - 1.0) * (t - 1.0))),
                              Scale(seg.T1, t * t * (t - 1.0)));
        out.push_back(Trunc(q));
    }
    return out;
}

void CSplineCurve::Draw(CDC* pDC) const
{
    if (!pDC)
        return;
    bool penDown = false;
    for (int k = 0; k < m_Count - 1; ++k) {
        const std::vector<CPoint> pts = GetPiecePoints(k);
        if (!penDown) {
            pDC->MoveTo(pts[0]);
            penDown = true;
        } else {
            pDC->LineTo(pts[0]);
        }
        for (size_t i = 1; i < pts.size(); ++i)
            pDC->LineTo(pts[i]);
    }
}
