// The fluid-properties calculator: specific heat, density and the
// thermodynamic factor of the chosen fluid over a range of temperatures, as
// the project answers them for its systems. Inputs last for the run.
#pragma once

#include "ui/framework/CDlgCommon.h"

class QTreeWidget;

class CDlgFluidProperties : public CDlgCommon {
    Q_OBJECT
public:
    enum : int {
        IdType = 5175, IdConcentration = 5180, IdMinimum = 5471, IdMaximum = 5475, IdIncrement = 5476,
        IdTable = 5477,
    };
    explicit CDlgFluidProperties(CProject* project, QWidget* parent = nullptr);

    void Recalculate() override;
    void EnableControls() override;
    QTreeWidget* GetTable() const { return m_pTable; }
    // A choice in the type list: a glycol chosen at concentration 0 takes 30 %.
    void OnTypeChosen(int kind);

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    QTreeWidget* m_pTable = nullptr;
};
