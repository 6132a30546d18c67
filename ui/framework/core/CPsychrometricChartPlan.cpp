#include "ui/framework/core/CPsychrometricChartPlan.h"

#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr int kOutsideAir = 0, kMixedAir = 1, kSeparate = 3;
constexpr int kAddStatePoint = 1, kConnect = 2;
}  // namespace

const char* CPsychrometricChartPlan::ProcessName(int code)
{
    static const char* const names[] = {"",
                                        "Add State Point",
                                        "Connect State Points",
                                        "Cooling Coil",
                                        "Air Mixing",
                                        "Sensible Cooling",
                                        "Sensible Heating",
                                        "Evaporative Cooling",
                                        "Humidification and Heating",
                                        "Desiccant Dehumidify"};
    return code >= 1 && code <= 9 ? names[code] : "";
}

int CPsychrometricChartPlan::ProcessCodeOfKind(int kind)
{
    switch (kind) {
    case 5: return 6;
    case 6: return 5;
    case 7: return 3;
    case 8: return 7;
    case 9: return 8;
    case 10: return 9;
    default: return kConnect;
    }
}

void CPsychrometricChartPlan::Add(const CChartStatePoint& p, int code, int from)
{
    // The first point always starts the chart.
    if (m_Plot.empty()) {
        code = kAddStatePoint;
        from = 0;
    }
    CChartPlotPoint q;
    q.m_strProcess = ProcessName(code);
    q.m_strLabel = p.m_strLabel;
    q.m_dDryBulb = p.m_dDryBulb;
    q.m_dRelativeHumidityPercent = p.m_dRelativeHumidity * 100.0;
    q.m_dHumidityRatio = p.m_dHumidityRatio;
    q.m_nFrom = from;
    m_Plot.push_back(q);
}

bool CPsychrometricChartPlan::Build(const std::vector<CChartStatePoint>& points)
{
    m_Plot.clear();
    m_strMessage.Empty();
    auto previous = [this] { return m_Plot.empty() ? 0 : static_cast<int>(m_Plot.size()) - 1; };
    const auto mixedCount = std::count_if(points.begin(), points.end(),
                                          [](const CChartStatePoint& p) { return p.m_nKind == kMixedAir; });
    bool ok = true;
    if (mixedCount == 0) {
        for (const CChartStatePoint& p : points) {
            if (p.m_nKind == kSeparate)
                continue;
            if (p.m_nKind == kOutsideAir && !m_Plot.empty()) {
                m_strMessage = "Missing outside air.";
                ok = false;
                break;
            }
            Add(p, ProcessCodeOfKind(p.m_nKind), previous());
        }
    } else if (mixedCount == 1) {
        const size_t k = static_cast<size_t>(std::find_if(points.begin(), points.end(), [](const CChartStatePoint& p) {
                                                 return p.m_nKind == kMixedAir;
                                             }) - points.begin());
        Add(points[k], kAddStatePoint, 0);
        for (size_t i = k; i-- > 0;) {
            if (points[i].m_nKind == kSeparate)
                continue;
            Add(points[i], points[i].m_nKind == kOutsideAir ? kConnect : ProcessCodeOfKind(points[i].m_nKind),
                previous());
        }
        for (size_t i = k + 1; i < points.size(); ++i) {
            if (points[i].m_nKind == kSeparate)
                continue;
            Add(points[i], ProcessCodeOfKind(points[i].m_nKind), i == k + 1 ? 0 : previous());
        }
        Add(points[k], kConnect, previous());
    }
    if (ok) {
        for (const CChartStatePoint& p : points)
            if (p.m_nKind == kSeparate)
                Add(p, kAddStatePoint, previous());
    }
    return ok;
}

CChartAxes CPsychrometricChartPlan::GetAxes(const std::vector<CChartStatePoint>& points)
{
    CChartAxes axes;
    if (points.empty())
        return axes;
    double lo = points[0].m_dDryBulb, hi = lo, w = points[0].m_dHumidityRatio;
    for (const CChartStatePoint& p : points) {
        lo = std::min(lo, p.m_dDryBulb);
        hi = std::max(hi, p.m_dDryBulb);
        w = std::max(w, p.m_dHumidityRatio);
    }
    axes.m_dMinDryBulb = std::min(RoundDown(lo - 1.0, 10.0), 20.0);
    axes.m_dMaxDryBulb = std::max(RoundUp(hi + 1.0, 10.0), 100.0);
    axes.m_dMaxHumidityRatio = std::max(RoundUp(w + 1.0, 10.0), 140.0);
    return axes;
}

CString CPsychrometricChartPlan::GetTitle(const CString& project, const CString& subtitle, const CString& scenario)
{
    std::string s = project.str() + "\n" + subtitle.str() + "\n" + scenario.str();
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return CString(s.c_str());
}
