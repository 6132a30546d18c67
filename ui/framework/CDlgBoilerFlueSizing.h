// The combined diameter of a flue shared by up to three boilers: the first
// flue counts with its full area, the second and third with half of theirs.
#pragma once

#include "ui/framework/CDlgCommon.h"

class CDlgBoilerFlueSizing : public CDlgCommon {
    Q_OBJECT
public:
    enum : int { IdFirst = 5073, IdSecond = 5361, IdThird = 5071, IdCombined = 5076 };

    explicit CDlgBoilerFlueSizing(CProject* project, QWidget* parent = nullptr);

    double GetCombinedDiameter() const { return m_dCombined; }
    void Recalculate() override;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    double m_dCombined = 0.0;  // in
};
