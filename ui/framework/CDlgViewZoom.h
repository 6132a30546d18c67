// The small percentage dialogs of the views: a custom zoom of a view and a
// custom schematic scale of a project. Both hold a fraction (1.0 = 100 %),
// shown in percent, and refuse an entry outside their limits with the range
// in percent. They change nothing themselves: the caller applies the result.
#pragma once

#include "ui/framework/CDlgCommon.h"

class CDlgViewZoom : public CDlgCommon {
    Q_OBJECT
public:
    explicit CDlgViewZoom(QWidget* parent = nullptr);

    double m_dZoom = 0.0;
    double m_dLowerLimit = 0.1;
    double m_dUpperLimit = 10.0;

    static constexpr int EditId = 5539;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

class CDlgSchematicScaling : public CDlgCommon {
    Q_OBJECT
public:
    explicit CDlgSchematicScaling(CProject* project, QWidget* parent = nullptr);

    double m_dScale = 0.0;

    static constexpr int EditId = 5228;
    static constexpr double LowerLimit = 0.1;
    static constexpr double UpperLimit = 10.0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
