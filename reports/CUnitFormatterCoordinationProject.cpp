#include "reports/CUnitFormatterCoordinationProject.h"

#include "model/units/CUnitFormatter.h"

#include <functional>

namespace {

// Runs format in the primary or the secondary system and restores the
// formatter's current system whatever happens.
CString InSystem(CUnitFormatter& f, BOOL bSecond, const std::function<CString()>& format)
{
    const int saved = f.GetCurrentSystem();
    f.SetCurrentSystem(bSecond ? f.GetSecondarySystem() : f.GetPrimarySystem());
    struct Restore {
        CUnitFormatter& f;
        int system;
        ~Restore() { f.SetCurrentSystem(system); }
    } restore{f, saved};
    return format();
}

} // namespace

CString CUnitFormatterCoordinationProject::FormatValue(int unitKind, double value, int precision, BOOL bSecond) const
{
    CUnitFormatter& f = GetCoordinationUnitFormatter();
    return InSystem(f, bSecond, [&] { return f.FormatValue(unitKind, value, precision != 0); });
}

CString CUnitFormatterCoordinationProject::FormatValueWithUnits(int unitKind, double value, int precision, BOOL bSecond) const
{
    CUnitFormatter& f = GetCoordinationUnitFormatter();
    return InSystem(f, bSecond, [&] { return f.FormatValueString(unitKind, value, precision != 0); });
}

CString CUnitFormatterCoordinationProject::FormatUnits(int unitKind, BOOL bSecond) const
{
    CUnitFormatter& f = GetCoordinationUnitFormatter();
    return InSystem(f, bSecond, [&] { return f.FormatUnits(unitKind); });
}

double CUnitFormatterCoordinationProject::ConvertUnitValue(double value, int fromUnit, int toUnit, BOOL) const
{
    // The converter snaps motor ratings between horsepower and kilowatts.
    return ::ConvertUnitValue(value, fromUnit, toUnit);
}
