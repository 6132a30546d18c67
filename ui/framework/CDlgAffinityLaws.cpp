#include "ui/framework/CDlgAffinityLaws.h"

#include "model/globals/COrvaneGlobals.h"
#include "model/units/DataExchange.h"
#include "ui/framework/CQtDataExchange.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const CAffinityRow kFanRows[4] = {
    {5534, 5533, 5535, 1100, "Fan airflow", "Airflow 1:", "Airflow 2:"},
    {5537, 5536, 5538, 1701, "Fan static pressure", "Static pressure 1:", "Static pressure 2:"},
    {5530, 5525, 5526, 1302, "Fan brake horsepower", "Brake horsepower 1:", "Brake horsepower 2:"},
    {5529, 5527, 5528, 2100, "Fan motor speed", "Motor speed 1:", "Motor speed 2:"},
};

const CAffinityRow kPumpRows[4] = {
    {5375, 5826, 5829, 1101, "Pump flow", "Flow 1:", "Flow 2:"},
    {5377, 5523, 5524, 1702, "Pump head loss", "Head loss 1:", "Head loss 2:"},
    {5530, 5525, 5526, 1302, "Pump brake horsepower", "Brake horsepower 1:", "Brake horsepower 2:"},
    {5529, 5527, 5528, 2100, "Pump motor speed", "Motor speed 1:", "Motor speed 2:"},
};

}  // namespace

CDlgAffinityLaws::CDlgAffinityLaws(bool pumpLaws, CProject* project, QWidget* parent)
    : CDlgCommon(pumpLaws ? "Pump Laws" : "Fan Laws", project, parent), m_bPumpLaws(pumpLaws)
{
    m_Laws.m_nGiven = StoredGiven();
    for (int q = 0; q < 4; ++q)
        for (int state = 0; state < 2; ++state)
            Value(q, state) = StoredValues()[q][state];

    m_pGiven = new QButtonGroup(this);
    const CAffinityRow* rows = GetRows();
    for (int q = 0; q < 4; ++q) {
        auto* box = new QGroupBox(QString::fromUtf8(rows[q].m_pszGroup), this);
        auto* form = new QFormLayout(box);
        AddEdit(form, rows[q].m_nEdit1, rows[q].m_pszLabel1);
        auto* radio = new QRadioButton(QString::fromUtf8(rows[q].m_pszLabel2), this);
        radio->setObjectName(CQtDataExchange::ControlName(rows[q].m_nRadio));
        m_pGiven->addButton(radio, q);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(CQtDataExchange::ControlName(rows[q].m_nEdit2));
        form->addRow(radio, edit);
        GetMainLayout()->addWidget(box);
    }
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* close = AddButton(row, 2, "Close");
    connect(close, &QPushButton::clicked, this, &CDlgAffinityLaws::reject);
    GetMainLayout()->addLayout(row);
    ConnectControlChanges();
}

const CAffinityRow* CDlgAffinityLaws::GetRows() const { return m_bPumpLaws ? kPumpRows : kFanRows; }

int& CDlgAffinityLaws::StoredGiven()
{
    CToolDialogDefaults& d = OrvaneGlobals().m_ToolDialogs;
    return m_bPumpLaws ? d.m_nPumpLawsGiven : d.m_nFanLawsGiven;
}

double (&CDlgAffinityLaws::StoredValues())[4][2]
{
    CToolDialogDefaults& d = OrvaneGlobals().m_ToolDialogs;
    return m_bPumpLaws ? d.m_dPumpLaws : d.m_dFanLaws;
}

double& CDlgAffinityLaws::Value(int quantity, int state)
{
    switch (quantity) {
    case 0: return m_Laws.m_dFlow[state];
    case 1: return m_Laws.m_dPressure[state];
    case 2: return m_Laws.m_dPower[state];
    default: return m_Laws.m_dSpeed[state];
    }
}

void CDlgAffinityLaws::Recalculate()
{
    m_Laws.Calculate(m_bPumpLaws);
    // The calculator's values last for the run of the program.
    StoredGiven() = m_Laws.m_nGiven;
    for (int q = 0; q < 4; ++q)
        for (int state = 0; state < 2; ++state)
            StoredValues()[q][state] = Value(q, state);
}

void CDlgAffinityLaws::DoDataExchange(CDataExchange& dx)
{
    const CAffinityRow* rows = GetRows();
    if (dx.IsSaving()) {
        const int checked = m_pGiven->checkedId();
        if (checked >= 0 && checked < 4)
            m_Laws.m_nGiven = checked;
    } else {
        if (QAbstractButton* radio = m_pGiven->button(m_Laws.m_nGiven))
            radio->setChecked(true);
        for (int q = 0; q < 4; ++q)
            if (q != m_Laws.m_nGiven)
                DDX_UnitValue(dx, rows[q].m_nEdit2, rows[q].m_nUnit, Value(q, 1), GetProjectServices());
    }
    for (int q = 0; q < 4; ++q)
        DDX_UnitValue(dx, rows[q].m_nEdit1, rows[q].m_nUnit, Value(q, 0), GetProjectServices(), false, true);
    const int g = m_Laws.m_nGiven;
    if (g >= 0 && g < 4)
        DDX_UnitValue(dx, rows[g].m_nEdit2, rows[g].m_nUnit, Value(g, 1), GetProjectServices(), false, true);
}

void CDlgAffinityLaws::EnableControls()
{
    const CAffinityRow* rows = GetRows();
    for (int q = 0; q < 4; ++q)
        if (auto* edit = Control<QLineEdit>(rows[q].m_nEdit2))
            edit->setReadOnly(q != m_Laws.m_nGiven);
}
