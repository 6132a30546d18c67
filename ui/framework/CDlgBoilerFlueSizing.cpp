#include "ui/framework/CDlgBoilerFlueSizing.h"

#include "model/globals/COrvaneGlobals.h"
#include "model/units/DataExchange.h"
#include "ui/framework/core/CalculatorMath.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kInches = 800;
}

CDlgBoilerFlueSizing::CDlgBoilerFlueSizing(CProject* project, QWidget* parent)
    : CDlgCommon("Boiler Flue Sizing", project, parent)
{
    auto* box = new QGroupBox("Combined flue sizing", this);
    auto* form = new QFormLayout(box);
    AddEdit(form, IdFirst, "1st flue diameter:");
    AddEdit(form, IdSecond, "2nd flue diameter:");
    AddEdit(form, IdThird, "3rd flue diameter:");
    AddEdit(form, IdCombined, "Combined diameter:")->setReadOnly(true);
    GetMainLayout()->addWidget(box);
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* close = AddButton(row, 2, "Close");
    connect(close, &QPushButton::clicked, this, &CDlgBoilerFlueSizing::reject);
    GetMainLayout()->addLayout(row);
    ConnectControlChanges();
}

void CDlgBoilerFlueSizing::Recalculate()
{
    const double* d = OrvaneGlobals().m_ToolDialogs.m_dBoilerFlueDiameter;
    m_dCombined = CombinedFlueDiameter(d[0], d[1], d[2]);
}

void CDlgBoilerFlueSizing::DoDataExchange(CDataExchange& dx)
{
    double* d = OrvaneGlobals().m_ToolDialogs.m_dBoilerFlueDiameter;
    const int ids[3] = {IdFirst, IdSecond, IdThird};
    for (int i = 0; i < 3; ++i)
        DDX_UnitValue(dx, ids[i], kInches, d[i], GetProjectServices(), false, true);
    if (!dx.IsSaving())
        DDX_UnitValue(dx, IdCombined, kInches, m_dCombined, GetProjectServices());
}
