#include "ui/framework/CDlgFluidProperties.h"

#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "model/units/CUnitFormatter.h"
#include "model/units/DataExchange.h"
#include "model/update/CUpdateInfo.h"
#include "ui/framework/CQtDataExchange.h"
#include "ui/framework/core/CalculatorMath.h"
#include "ui/framework/core/OptionLists.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kTemperature = 400, kTemperatureDifference = 500, kThermodynamicFactor = 2300, kSpecificHeat = 2400,
              kDensity = 2500;
constexpr DWORD kCodeThermodynamicFactor = 0x05040000, kCodeSpecificHeat = 0x05050000, kCodeDensity = 0x05060000;

// One fluid property at a temperature, as the project answers it for a system.
double AskProject(CProject* project, DWORD code, const CFluid& fluid, double temperature)
{
    double value = 0.0;
    DWORD status = 0;
    CUpdateInfo info(code, -1);
    info.AddSource(&fluid, nullptr);
    info.AddSource(&temperature, nullptr);
    info.AddResult(0, &value, &status);
    project->ProcessUpdate(info);
    return value;
}

}  // namespace

CDlgFluidProperties::CDlgFluidProperties(CProject* project, QWidget* parent)
    : CDlgCommon("Fluid Properties", project, parent)
{
    auto* fluid = new QGroupBox("Fluid", this);
    auto* form = new QFormLayout(fluid);
    auto* type = new QComboBox(this);
    type->setObjectName(CQtDataExchange::ControlName(IdType));
    for (const COptionEntry& e : GetOptionList(OptionList::FluidKind))
        type->addItem(QString::fromUtf8(e.m_pszText), int(e.m_nCode));
    type->model()->sort(0);
    form->addRow("Type:", type);
    AddEdit(form, IdConcentration, "Secondary concentration:");
    GetMainLayout()->addWidget(fluid);

    auto* conditions = new QGroupBox("Fluid conditions", this);
    auto* range = new QFormLayout(conditions);
    auto* temps = new QHBoxLayout;
    for (int id : {IdMinimum, IdMaximum}) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(CQtDataExchange::ControlName(id));
        edit->setPlaceholderText(id == IdMinimum ? "Minimum" : "Maximum");
        temps->addWidget(edit);
    }
    range->addRow("Temperature:", temps);
    AddEdit(range, IdIncrement, "Temperature increment:");
    GetMainLayout()->addWidget(conditions);

    auto* properties = new QGroupBox("Fluid properties", this);
    auto* col = new QVBoxLayout(properties);
    m_pTable = new QTreeWidget(this);
    m_pTable->setObjectName(CQtDataExchange::ControlName(IdTable));
    m_pTable->setRootIsDecorated(false);
    m_pTable->setHeaderLabels({"Temperature", "Specific Heat", "Density", "Thermodynamic Factor"});
    m_pTable->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    col->addWidget(m_pTable);
    GetMainLayout()->addWidget(properties);

    auto* row = new QHBoxLayout;
    row->addStretch();
    connect(AddButton(row, 2, "Close"), &QPushButton::clicked, this, &CDlgFluidProperties::reject);
    GetMainLayout()->addLayout(row);
    ConnectControlChanges();
    connect(type, &QComboBox::activated, this, [this, type](int row) { OnTypeChosen(type->itemData(row).toInt()); });
}

void CDlgFluidProperties::OnTypeChosen(int kind)
{
    if (kind < 0 || kind > 4)
        return;
    OrvaneGlobals().m_ToolDialogs.m_FluidPropertiesFluid.SetType(static_cast<BYTE>(kind));
    OnControlChanged();
}

void CDlgFluidProperties::DoDataExchange(CDataExchange& dx)
{
    CToolDialogDefaults& d = OrvaneGlobals().m_ToolDialogs;
    CProjectServices* project = GetProjectServices();
    if (!dx.IsSaving()) {
        auto* type = Control<QComboBox>(IdType);
        type->setCurrentIndex(type->findData(int(d.m_FluidPropertiesFluid.GetType())));
    }
    DDX_FluidConcentration(dx, IdConcentration, d.m_FluidPropertiesFluid, project, false, false);
    DDX_UnitValue(dx, IdMinimum, kTemperature, d.m_dFluidPropertiesMinimum, project, false, true);
    DDX_UnitValue(dx, IdMaximum, kTemperature, d.m_dFluidPropertiesMaximum, project, false, true);
    DDX_UnitValue(dx, IdIncrement, kTemperatureDifference, d.m_dFluidPropertiesIncrement, project, false, true);
}

void CDlgFluidProperties::EnableControls()
{
    if (auto* edit = Control<QLineEdit>(IdConcentration))
        edit->setReadOnly(!OrvaneGlobals().m_ToolDialogs.m_FluidPropertiesFluid.IsMixture());
}

void CDlgFluidProperties::Recalculate()
{
    m_pTable->clear();
    const CToolDialogDefaults& d = OrvaneGlobals().m_ToolDialogs;
    const CFluid& fluid = d.m_FluidPropertiesFluid;
    CProject* project = GetProject();
    CUnitFormatter& f = GetFormatter();
    for (double t : CalculatorSteps(d.m_dFluidPropertiesMinimum, d.m_dFluidPropertiesMaximum,
                                    d.m_dFluidPropertiesIncrement)) {
        // Without a project the fluid's own tables answer; the thermodynamic
        // factor is a project answer only.
        const double specificHeat = project ? AskProject(project, kCodeSpecificHeat, fluid, t) : fluid.GetSpecificHeat(t);
        const double density = project ? AskProject(project, kCodeDensity, fluid, t) : fluid.GetDensity(t);
        const double factor = project ? AskProject(project, kCodeThermodynamicFactor, fluid, t) : 0.0;
        auto* item = new QTreeWidgetItem(m_pTable);
        const CString texts[4] = {
            f.FormatValueString(kTemperature, t, true, true),
            f.FormatValueString(kSpecificHeat, specificHeat, false, true),
            f.FormatValueString(kDensity, density, false, true),
            f.FormatValueString(kThermodynamicFactor, factor, false, true),
        };
        for (int c = 0; c < 4; ++c)
            item->setText(c, QString::fromUtf8(static_cast<const char*>(texts[c])));
    }
}
