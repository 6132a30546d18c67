// Fixture units to design flow through the project's conversion tables.
#include "model/project/CProject.h"

#include "platform/numeric/Numeric.h"

namespace {

// Rows ascending in fixture units. Fixture units within 0.1 of a row take its
// flow; between rows the flow is interpolated; below the first row the first
// row's flow applies. Above the last row the curve is carried on along its
// last segment: answering 0 there would size the largest loads of a building
// for no flow at all.
template <class Rows, class Flow>
double LookUpFlow(const Rows& rows, double x, Flow flow)
{
    constexpr double kTolerance = 0.1;
    if (!(x > 0.0) || rows.GetSize() == 0)
        return 0.0;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const double units = rows[i].m_dFixtureUnits;
        if (IsEqual(x, units, kTolerance))
            return flow(rows[i]);
        if (IsLess(x, units, kTolerance)) {
            if (i == 0)
                return flow(rows[i]);
            const double u0 = rows[i - 1].m_dFixtureUnits;
            const double f0 = flow(rows[i - 1]);
            return f0 + (x - u0) / (units - u0) * (flow(rows[i]) - f0);
        }
    }
    const INT_PTR last = rows.GetSize() - 1;
    if (last == 0)
        return flow(rows[last]);
    const double u0 = rows[last - 1].m_dFixtureUnits, u1 = rows[last].m_dFixtureUnits;
    const double f0 = flow(rows[last - 1]), f1 = flow(rows[last]);
    if (!(u1 > u0))
        return f1;
    return std::max(f1, f1 + (x - u1) / (u1 - u0) * (f1 - f0));
}

}  // namespace

double CProject::GetPipeFixtureUnitFlow(double fixtureUnits, BOOL flushValve) const
{
    return LookUpFlow(m_DomesticPipeFixtureUnitsToFlowArray, fixtureUnits, [flushValve](const auto& row) {
        return flushValve ? row.m_dFlowFlushometerValve : row.m_dFlowFlushTank;
    });
}

double CProject::GetHunterCurveFlow(double fixtureUnits) const
{
    if (m_nHunterCurveSystemType >= m_DomesticWaterHeaterFixtureUnitsToFlowArray.size())
        return 0.0;
    return LookUpFlow(m_DomesticWaterHeaterFixtureUnitsToFlowArray[m_nHunterCurveSystemType], fixtureUnits,
                      [](const auto& row) { return row.m_dFlow; });
}
