// The unit side of CCoordinationProject over the project's unit formatter:
// texts in the second unit system are made by switching the formatter's
// current system to its secondary one for the call and back afterwards.
// The project derives from it and adds its flags, name, notes and own pages.
#pragma once

#include "reports/CCoordinationType.h"

class CUnitFormatter;

class CUnitFormatterCoordinationProject : public CCoordinationProject {
public:
    // The formatter used for every text; the project's own (never null
    // while documents are built).
    virtual CUnitFormatter& GetCoordinationUnitFormatter() const = 0;

    CString FormatValue(int unitKind, double value, int precision, BOOL bSecond) const override;
    CString FormatValueWithUnits(int unitKind, double value, int precision, BOOL bSecond) const override;
    CString FormatUnits(int unitKind, BOOL bSecond) const override;
    double ConvertUnitValue(double value, int fromUnit, int toUnit, BOOL snap) const override;
};
