#include "ui/framework/CDlgViewZoom.h"

#include "model/units/DataExchange.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace {
constexpr int PercentUnit = 200;  // a fraction shown times 100
}

CDlgViewZoom::CDlgViewZoom(QWidget* parent) : CDlgCommon("Zoom", nullptr, parent)
{
    auto* form = new QFormLayout;
    AddEdit(form, EditId, "Custom zoom:");
    GetMainLayout()->addLayout(form);
    AddOkCancel();
}

void CDlgViewZoom::DoDataExchange(CDataExchange& dx)
{
    DDX_UnitValue(dx, EditId, PercentUnit, m_dZoom, nullptr, false, true);
    if (!dx.HasFailed())
        DDV_PercentRange(dx, EditId, m_dZoom, m_dLowerLimit, m_dUpperLimit);
}

CDlgSchematicScaling::CDlgSchematicScaling(CProject* project, QWidget* parent)
    : CDlgCommon("Schematic Scaling", project, parent)
{
    auto* form = new QFormLayout;
    AddEdit(form, EditId, "Custom scaling:");
    GetMainLayout()->addLayout(form);
    AddOkCancel();
}

void CDlgSchematicScaling::DoDataExchange(CDataExchange& dx)
{
    DDX_UnitValue(dx, EditId, PercentUnit, m_dScale, GetProjectServices(), false, true);
    if (!dx.HasFailed())
        DDV_PercentRange(dx, EditId, m_dScale, LowerLimit, UpperLimit);
}
