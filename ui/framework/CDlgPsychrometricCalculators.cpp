#include "ui/framework/CDlgPsychrometricCalculators.h"

#include "model/display/CProjectServices.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/units/CUnitFormatter.h"
#include "model/units/DataExchange.h"
#include "ui/framework/CQtDataExchange.h"
#include "ui/framework/core/CalculatorMath.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using P = CPsychrometricData;
constexpr int kTemperature = 400, kTemperatureDifference = 500, kFeet = 805, kAirflow = 1100, kPercent = 200,
              kEnthalpy = 2200;

QLineEdit* GridEdit(QWidget* owner, QGridLayout* grid, int id, int row, int column, bool readOnly = false)
{
    auto* edit = new QLineEdit(owner);
    edit->setObjectName(CQtDataExchange::ControlName(id));
    edit->setReadOnly(readOnly);
    grid->addWidget(edit, row, column);
    return edit;
}

void GridLabel(QWidget* owner, QGridLayout* grid, const char* text, int row, int column)
{
    grid->addWidget(new QLabel(QString::fromUtf8(text), owner), row, column);
}

void AddClose(CDlgCommon* dlg, QVBoxLayout* main)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* close = new QPushButton("Close", dlg);
    close->setObjectName(CQtDataExchange::ControlName(2));
    QObject::connect(close, &QPushButton::clicked, dlg, &QDialog::reject);
    row->addWidget(close);
    main->addLayout(row);
}

}  // namespace

CDlgPsychrometricBase::CDlgPsychrometricBase(const char* title, CProject* project, QWidget* parent)
    : CDlgCommon(title, project, parent)
{
}

double CDlgPsychrometricBase::GetAltitude() const
{
    CProjectServices* project = GetProjectServices();
    return project ? project->GetAltitude() : 0.0;
}

void CDlgPsychrometricBase::AddGivenRadios(QGridLayout* grid, int row, int wetBulbRow)
{
    m_pGiven = new QButtonGroup(this);
    auto* wet = new QRadioButton("Wet bulb temperature:", this);
    wet->setObjectName(CQtDataExchange::ControlName(WetBulbRadioId));
    auto* rh = new QRadioButton("Relative humidity:", this);
    rh->setObjectName(CQtDataExchange::ControlName(RelativeHumidityRadioId));
    m_pGiven->addButton(wet, 0);
    m_pGiven->addButton(rh, 1);
    grid->addWidget(wet, wetBulbRow, 0);
    grid->addWidget(rh, row, 0);
}

void CDlgPsychrometricBase::ExchangeGivenFlag(CDataExchange& dx, BYTE& relativeHumidityGiven)
{
    if (dx.IsSaving()) {
        const int checked = m_pGiven->checkedId();
        if (checked == 0 || checked == 1)
            relativeHumidityGiven = static_cast<BYTE>(checked);
    } else if (QAbstractButton* b = m_pGiven->button(relativeHumidityGiven ? 1 : 0)) {
        b->setChecked(true);
    }
}

void CDlgPsychrometricBase::ExchangeState(CDataExchange& dx, CPsychrometricData& state, BYTE rhGiven, int dryBulb,
                                          int wetBulb, int humidity, bool showOnly)
{
    CProjectServices* project = GetProjectServices();
    if (!dx.IsSaving()) {
        if (rhGiven)
            DDX_PsychrometricValue(dx, wetBulb, P::kWetBulb, state, project, false, false);
        else
            DDX_PsychrometricValue(dx, humidity, P::kRelativeHumidity, state, project, false, false);
    }
    if (showOnly && dx.IsSaving())
        return;
    DDX_PsychrometricValue(dx, dryBulb, P::kDryBulb, state, project, false, true);
    if (rhGiven)
        DDX_PsychrometricValue(dx, humidity, P::kRelativeHumidity, state, project, false, true);
    else
        DDX_PsychrometricValue(dx, wetBulb, P::kWetBulb, state, project, false, true);
}

void CDlgPsychrometricBase::EnableGivenEdits(BYTE rhGiven, std::initializer_list<int> wetBulbs,
                                             std::initializer_list<int> humidities)
{
    for (int id : wetBulbs)
        if (auto* e = Control<QLineEdit>(id))
            e->setReadOnly(rhGiven != 0);
    for (int id : humidities)
        if (auto* e = Control<QLineEdit>(id))
            e->setReadOnly(rhGiven == 0);
}

// ---- air properties ------------------------------------------------------------

CDlgAirProperties::CDlgAirProperties(CProject* project, QWidget* parent)
    : CDlgPsychrometricBase("Air Properties", project, parent)
{
    auto* conditions = new QGroupBox("Air conditions", this);
    auto* grid = new QGridLayout(conditions);
    GridLabel(this, grid, "Minimum", 0, 1);
    GridLabel(this, grid, "Maximum", 0, 2);
    GridLabel(this, grid, "Dry bulb temperature:", 1, 0);
    GridEdit(this, grid, IdMinDryBulb, 1, 1);
    GridEdit(this, grid, IdMaxDryBulb, 1, 2);
    AddGivenRadios(grid, 3, 2);
    GridEdit(this, grid, IdMinWetBulb, 2, 1);
    GridEdit(this, grid, IdMaxWetBulb, 2, 2);
    GridEdit(this, grid, IdMinHumidity, 3, 1);
    GridEdit(this, grid, IdMaxHumidity, 3, 2);
    GridLabel(this, grid, "Dry bulb temp. increment:", 4, 0);
    GridEdit(this, grid, IdIncrement, 4, 1);
    GridLabel(this, grid, "Altitude:", 5, 0);
    GridEdit(this, grid, IdAltitude, 5, 1, true);
    GetMainLayout()->addWidget(conditions);

    auto* properties = new QGroupBox("Air properties", this);
    auto* box = new QVBoxLayout(properties);
    m_pTable = new QTreeWidget(this);
    m_pTable->setObjectName(CQtDataExchange::ControlName(IdTable));
    m_pTable->setRootIsDecorated(false);
    m_pTable->setHeaderLabels({"Dry Bulb Temp", "Wet Bulb Temp", "Rel Humidity", "Enthalpy"});
    m_pTable->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    box->addWidget(m_pTable);
    GetMainLayout()->addWidget(properties);
    AddClose(this, GetMainLayout());
    ConnectControlChanges();
}

void CDlgAirProperties::DoDataExchange(CDataExchange& dx)
{
    CToolDialogDefaults& d = OrvaneGlobals().m_ToolDialogs;
    ExchangeGivenFlag(dx, d.m_bAirPropertiesRelativeHumidity);
    const BYTE rh = d.m_bAirPropertiesRelativeHumidity;
    ExchangeState(dx, d.m_AirPropertiesMinimum, rh, IdMinDryBulb, IdMinWetBulb, IdMinHumidity, false);
    ExchangeState(dx, d.m_AirPropertiesMaximum, rh, IdMaxDryBulb, IdMaxWetBulb, IdMaxHumidity, false);
    DDX_UnitValue(dx, IdIncrement, kTemperatureDifference, d.m_dAirPropertiesIncrement, GetProjectServices(), false,
                  true);
    // Shown only: the altitude is the project's.
    m_dAltitude = GetAltitude();
    if (!dx.IsSaving())
        DDX_UnitValue(dx, IdAltitude, kFeet, m_dAltitude, GetProjectServices());
}

void CDlgAirProperties::EnableControls()
{
    EnableGivenEdits(OrvaneGlobals().m_ToolDialogs.m_bAirPropertiesRelativeHumidity, {IdMinWetBulb, IdMaxWetBulb},
                     {IdMinHumidity, IdMaxHumidity});
}

void CDlgAirProperties::Recalculate()
{
    CToolDialogDefaults& d = OrvaneGlobals().m_ToolDialogs;
    const double altitude = GetAltitude();
    d.m_AirPropertiesMinimum.Calculate(altitude);
    d.m_AirPropertiesMaximum.Calculate(altitude);

    m_pTable->clear();
    const P& lo = d.m_AirPropertiesMinimum;
    const P& hi = d.m_AirPropertiesMaximum;
    const bool rh = d.m_bAirPropertiesRelativeHumidity != 0;
    const double increment = d.m_dAirPropertiesIncrement;
    // Rows are counted, not accumulated, and capped: a tiny increment cannot
    // fill the memory.
    const std::vector<double> dryBulbs = CalculatorSteps(lo.GetDryBulb(), hi.GetDryBulb(), increment);
    const double second0 = rh ? lo.GetRelativeHumidity() : lo.GetWetBulb();
    const double step = SecondPropertyStep(lo.GetDryBulb(), hi.GetDryBulb(), increment, second0,
                                           rh ? hi.GetRelativeHumidity() : hi.GetWetBulb());
    CUnitFormatter& f = GetFormatter();
    P state = lo;
    for (size_t i = 0; i < dryBulbs.size(); ++i) {
        state.SetDryBulb(dryBulbs[i]);
        const double second = second0 + static_cast<double>(i) * step;
        if (rh)
            state.SetRelativeHumidity(second);
        else
            state.SetWetBulb(second);
        state.Calculate(altitude);
        auto* item = new QTreeWidgetItem(m_pTable);
        const CString texts[4] = {
            f.FormatValueString(kTemperature, state.GetDryBulb(), true, true),
            f.FormatValueString(kTemperature, state.GetWetBulb(), false, true),
            f.FormatValueString(kPercent, state.GetRelativeHumidity(), false, true),
            f.FormatValueString(kEnthalpy, state.GetEnthalpy(), false, true),
        };
        for (int c = 0; c < 4; ++c) {
            item->setText(c, QString::fromUtf8(static_cast<const char*>(texts[c])));
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

// ---- mixed air -------------------------------------------------------------------

CDlgMixedAir::CDlgMixedAir(CProject* project, QWidget* parent) : CDlgPsychrometricBase("Mixed Air", project, parent)
{
    auto* entering = new QGroupBox("Entering air conditions", this);
    auto* grid = new QGridLayout(entering);
    GridLabel(this, grid, "Airstream A", 0, 1);
    GridLabel(this, grid, "Airstream B", 0, 2);
    GridLabel(this, grid, "Airflow:", 1, 0);
    GridEdit(this, grid, IdAirflowA, 1, 1);
    GridEdit(this, grid, IdAirflowB, 1, 2);
    GridLabel(this, grid, "Dry bulb temperature:", 2, 0);
    GridEdit(this, grid, IdDryBulbA, 2, 1);
    GridEdit(this, grid, IdDryBulbB, 2, 2);
    AddGivenRadios(grid, 4, 3);
    GridEdit(this, grid, IdWetBulbA, 3, 1);
    GridEdit(this, grid, IdWetBulbB, 3, 2);
    GridEdit(this, grid, IdHumidityA, 4, 1);
    GridEdit(this, grid, IdHumidityB, 4, 2);
    GridLabel(this, grid, "Enthalpy:", 5, 0);
    GridEdit(this, grid, IdEnthalpyA, 5, 1, true);
    GridEdit(this, grid, IdEnthalpyB, 5, 2, true);
    GetMainLayout()->addWidget(entering);

    auto* leaving = new QGroupBox("Leaving air conditions", this);
    auto* out = new QGridLayout(leaving);
    GridLabel(this, out, "Airstream AB", 0, 1);
    const struct { const char* label; int id; } rows[] = {
        {"Airflow:", IdTotalAirflow}, {"Dry bulb temperature:", IdMixDryBulb}, {"Wet bulb temperature:", IdMixWetBulb},
        {"Relative humidity:", IdMixHumidity}, {"Enthalpy:", IdMixEnthalpy},
    };
    int r = 1;
    for (const auto& row : rows) {
        GridLabel(this, out, row.label, r, 0);
        GridEdit(this, out, row.id, r++, 1, true);
    }
    GetMainLayout()->addWidget(leaving);
    AddClose(this, GetMainLayout());
    ConnectControlChanges();
}

void CDlgMixedAir::Recalculate()
{
    CToolDialogDefaults& d = OrvaneGlobals().m_ToolDialogs;
    const double altitude = GetAltitude();
    P& a = d.m_MixedAirStreamA;
    P& b = d.m_MixedAirStreamB;
    m_dTotalAirflow = d.m_dMixedAirAirflowA + d.m_dMixedAirAirflowB;
    a.Calculate(altitude);
    b.Calculate(altitude);
    const double x = MixFractionA(d.m_dMixedAirAirflowA, d.m_dMixedAirAirflowB);
    if (a.NeedsRecalculation() || b.NeedsRecalculation()) {
        m_Mixed.Reset(0);
        return;
    }
    m_Mixed.Reset(0);
    m_Mixed.SetDryBulb(x * a.GetDryBulb() + (1.0 - x) * b.GetDryBulb());
    m_Mixed.SetEnthalpy(x * a.GetEnthalpy() + (1.0 - x) * b.GetEnthalpy());
    m_Mixed.Calculate(altitude);
}

void CDlgMixedAir::DoDataExchange(CDataExchange& dx)
{
    CToolDialogDefaults& d = OrvaneGlobals().m_ToolDialogs;
    CProjectServices* project = GetProjectServices();
    ExchangeGivenFlag(dx, d.m_bMixedAirRelativeHumidity);
    const BYTE rh = d.m_bMixedAirRelativeHumidity;
    if (!dx.IsSaving()) {
        DDX_PsychrometricValue(dx, IdEnthalpyA, P::kEnthalpy, d.m_MixedAirStreamA, project, false, false);
        DDX_PsychrometricValue(dx, IdEnthalpyB, P::kEnthalpy, d.m_MixedAirStreamB, project, false, false);
        DDX_UnitValue(dx, IdTotalAirflow, kAirflow, m_dTotalAirflow, project, false, true);
        DDX_PsychrometricValue(dx, IdMixDryBulb, P::kDryBulb, m_Mixed, project, false, false);
        DDX_PsychrometricValue(dx, IdMixWetBulb, P::kWetBulb, m_Mixed, project, false, false);
        DDX_PsychrometricValue(dx, IdMixHumidity, P::kRelativeHumidity, m_Mixed, project, false, false);
        DDX_PsychrometricValue(dx, IdMixEnthalpy, P::kEnthalpy, m_Mixed, project, false, false);
    }
    DDX_UnitValue(dx, IdAirflowA, kAirflow, d.m_dMixedAirAirflowA, project, false, true);
    DDX_UnitValue(dx, IdAirflowB, kAirflow, d.m_dMixedAirAirflowB, project, false, true);
    ExchangeState(dx, d.m_MixedAirStreamA, rh, IdDryBulbA, IdWetBulbA, IdHumidityA, false);
    ExchangeState(dx, d.m_MixedAirStreamB, rh, IdDryBulbB, IdWetBulbB, IdHumidityB, false);
}

void CDlgMixedAir::EnableControls()
{
    EnableGivenEdits(OrvaneGlobals().m_ToolDialogs.m_bMixedAirRelativeHumidity, {IdWetBulbA, IdWetBulbB},
                     {IdHumidityA, IdHumidityB});
}
