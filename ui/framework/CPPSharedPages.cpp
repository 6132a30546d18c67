#include "ui/framework/CPPSharedPages.h"

#include "model/component/CComponent.h"
#include "model/units/CUnitFormatter.h"
#include "model/units/DataExchange.h"
#include "platform/Prompt.h"
#include "ui/framework/CPsychrometricChart.h"
#include "ui/framework/CQtDataExchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString ToQ(const CString& s) { return QString::fromUtf8(static_cast<const char*>(s)); }
CString FromQ(const QString& s) { return CString(s.toUtf8().constData()); }

constexpr int TemperatureUnitCode = 400;
constexpr int FractionUnitCode = 200;

}  // namespace

// --- Key data, psychrometric chart ------------------------------------------------------------------

CPPKeyDataPsychrometricChart::CPPKeyDataPsychrometricChart(CChartKeyDataEditor& editor, CSheetLink link,
                                                           QWidget* parent)
    : CPPPageContent(parent), m_Editor(editor), m_Link(std::move(link))
{
    auto* outer = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    m_pCombo = new QComboBox(this);
    m_pCombo->setObjectName(CQtDataExchange::ControlName(CChartKeyDataEditor::IdChart));
    top->addRow("Chart num.:", m_pCombo);
    outer->addLayout(top);
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(CQtDataExchange::ControlName(CChartKeyDataEditor::IdPoints));
    m_pList->setRootIsDecorated(false);
    m_pList->setHeaderLabels({"Label", "Desc", "DB", "WB", "RH"});
    outer->addWidget(m_pList);
    auto* fields = new QFormLayout;
    auto* label = new QLineEdit(this);
    label->setObjectName(CQtDataExchange::ControlName(CChartKeyDataEditor::IdLabel));
    fields->addRow("Label:", label);
    auto* subtitle = new QLineEdit(this);
    subtitle->setObjectName(CQtDataExchange::ControlName(CChartKeyDataEditor::IdSubtitle));
    fields->addRow("Chart subtitle:", subtitle);
    outer->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* display = new QPushButton("Display Chart", this);
    display->setObjectName(CQtDataExchange::ControlName(CChartKeyDataEditor::IdDisplay));
    display->setAutoDefault(false);
    buttons->addWidget(display);
    outer->addLayout(buttons);

    connect(m_pCombo, &QComboBox::activated, this, [this](int index) { OnChartChosen(index); });
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_bFilling)
            OnPointSelected();
    });
    // Typing relabels the selected point at once; its row follows.
    connect(label, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int scenario = Scenario();
        m_Editor.SetLabel(scenario, FromQ(text));
        const int row = m_Editor.GetSelectedPoint();
        if (QTreeWidgetItem* item = m_pList->topLevelItem(row))
            item->setText(0, text);
    });
    connect(subtitle, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_Editor.m_strSubtitle = FromQ(text); });
    connect(display, &QPushButton::clicked, this, &CPPKeyDataPsychrometricChart::OnDisplayChart);
    Compare();
}

void CPPKeyDataPsychrometricChart::Compare()
{
    m_Editor.Rebuild();
    m_nShownScenario = -1;
    Refresh();
}

void CPPKeyDataPsychrometricChart::Refresh()
{
    // Another scenario shown: its charts and points.
    if (m_nShownScenario != Scenario()) {
        m_nShownScenario = Scenario();
        FillCombo();
        FillList();
    }
    if (auto* subtitle = findChild<QLineEdit*>(CQtDataExchange::ControlName(CChartKeyDataEditor::IdSubtitle)))
        if (subtitle->text() != ToQ(m_Editor.m_strSubtitle))
            subtitle->setText(ToQ(m_Editor.m_strSubtitle));
    EnableControls();
}

void CPPKeyDataPsychrometricChart::FillCombo()
{
    const int scenario = Scenario();
    QSignalBlocker block(m_pCombo);
    m_pCombo->clear();
    for (int c = 0; c < m_Editor.GetChartCount(scenario); ++c)
        m_pCombo->addItem(ToQ(m_Editor.GetChartText(scenario, c)), c);
    m_pCombo->model()->sort(0);
    m_pCombo->setCurrentIndex(m_pCombo->findData(m_Editor.GetChosenChart(scenario)));
}

void CPPKeyDataPsychrometricChart::FillList()
{
    m_bFilling = true;
    m_pList->clear();
    CUnitFormatter* formatter = m_Link.m_pProject ? m_Link.m_pProject->GetUnitFormatter() : nullptr;
    CUnitFormatter& f = formatter ? *formatter : GetProgramUnitFormatter();
    if (const CChartKeyDataEditor::Chart* chart = m_Editor.GetShownChart(Scenario())) {
        for (const CChartStatePoint& p : *chart) {
            auto* item = new QTreeWidgetItem(m_pList, QStringList{ToQ(p.m_strLabel), ToQ(p.m_strDescription),
                                                                  ToQ(f.FormatValue(TemperatureUnitCode, p.m_dDryBulb)),
                                                                  ToQ(f.FormatValue(TemperatureUnitCode, p.m_dWetBulb)),
                                                                  ToQ(f.FormatValue(FractionUnitCode, p.m_dRelativeHumidity))});
            for (int column = 2; column < 5; ++column)
                item->setTextAlignment(column, Qt::AlignRight);
        }
    }
    const double shares[] = {0.15, 0.4, 0.15, 0.15, 0.15};
    const int width = std::max(m_pList->viewport()->width(), 300);
    for (int i = 0; i < 5; ++i)
        m_pList->setColumnWidth(i, static_cast<int>(shares[i] * width));
    m_bFilling = false;
    if (auto* label = findChild<QLineEdit*>(CQtDataExchange::ControlName(CChartKeyDataEditor::IdLabel)))
        label->clear();
}

void CPPKeyDataPsychrometricChart::EnableControls()
{
    const int scenario = Scenario();
    m_pCombo->setEnabled(m_Editor.IsEnabled(CChartKeyDataEditor::IdChart, scenario));
    for (int id : {int(CChartKeyDataEditor::IdLabel), int(CChartKeyDataEditor::IdDisplay)})
        if (QWidget* w = findChild<QWidget*>(CQtDataExchange::ControlName(id)))
            w->setEnabled(m_Editor.IsEnabled(id, scenario));
}

void CPPKeyDataPsychrometricChart::OnChartChosen(int index)
{
    m_Editor.ChooseChart(Scenario(), index >= 0 ? m_pCombo->itemData(index).toInt() : -1);
    FillList();
    EnableControls();
}

void CPPKeyDataPsychrometricChart::OnPointSelected()
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    const int scenario = Scenario();
    m_Editor.SelectPoint(scenario, selected.isEmpty() ? -1 : m_pList->indexOfTopLevelItem(selected.first()));
    if (auto* label = findChild<QLineEdit*>(CQtDataExchange::ControlName(CChartKeyDataEditor::IdLabel))) {
        const CChartKeyDataEditor::Chart* chart = m_Editor.GetShownChart(scenario);
        const int row = m_Editor.GetSelectedPoint();
        label->setText(chart && row >= 0 ? ToQ((*chart)[size_t(row)].m_strLabel) : QString());
    }
    EnableControls();
}

void CPPKeyDataPsychrometricChart::OnDisplayChart()
{
    const int scenario = Scenario();
    CPsychrometricChartPlan plan;
    CChartAxes axes;
    if (!m_Editor.GetShownChart(scenario))
        return;
    const bool complete = m_Editor.Plan(scenario, plan, axes);
    if (!complete && !plan.GetMessage().IsEmpty()) {
        if (m_Link.m_Notify)
            m_Link.m_Notify(plan.GetMessage());
        else
            AfxMessageBox(plan.GetMessage().GetString(), MB_OK | MB_ICONEXCLAMATION);
    }
    // The chart shows what could be drawn, also after the message.
    const CString title = CPsychrometricChartPlan::GetTitle(m_Link.m_ProjectName ? m_Link.m_ProjectName() : CString(),
                                                            m_Editor.m_strSubtitle,
                                                            m_Link.m_ScenarioName ? m_Link.m_ScenarioName(scenario)
                                                                                  : CString());
    const double altitude = m_Link.m_Altitude ? m_Link.m_Altitude() : 0.0;
    if (m_Link.m_Show) {
        CPsychrometricChart chart;
        chart.SetChart(plan, axes, title, altitude);
        m_Link.m_Show(chart);
        return;
    }
    auto* window = new QDialog(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle("Psychrometric Chart");
    auto* layout = new QVBoxLayout(window);
    auto* chart = new CPsychrometricChart(window);
    chart->SetChart(plan, axes, title, altitude);
    layout->addWidget(chart);
    window->resize(900, 600);
    window->show();
}

// --- Annotations, hidden --------------------------------------------------------------------------

CPPAnnotationsHidden::CPPAnnotationsHidden(CSheetLink link, QWidget* parent)
    : CPPPageContent(parent), m_Link(std::move(link))
{
    auto* layout = new QVBoxLayout(this);
    m_pOverride = new QCheckBox("Override project hidden annotations", this);
    m_pOverride->setObjectName(CQtDataExchange::ControlName(CHiddenAnnotationsEditor::IdOverride));
    layout->addWidget(m_pOverride);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(CQtDataExchange::ControlName(CHiddenAnnotationsEditor::IdList));
    layout->addWidget(m_pList);
    connect(m_pOverride, &QCheckBox::clicked, this, &CPPAnnotationsHidden::OnOverrideClicked);
    connect(m_pList, &QListWidget::itemChanged, this, [this] {
        if (!m_bFilling)
            OnListChanged();
    });
    Compare();
}

void CPPAnnotationsHidden::Compare()
{
    if (!m_Link.m_Working)
        return;
    const std::vector<CComponent*> edited = m_Link.m_Edited ? m_Link.m_Edited() : std::vector<CComponent*>();
    m_bMultiple = edited.size() > 1;
    m_Editor.Compare(m_Link.m_Working(), edited);
    m_bOverrideWasMixed = m_Editor.IsControlMixed(-1, CHiddenAnnotationsEditor::IdOverride, 0);
    Refresh();
}

void CPPAnnotationsHidden::Refresh()
{
    if (!m_Link.m_Working)
        return;
    CComponent& working = m_Link.m_Working();
    const bool editable = Editable();
    {
        QSignalBlocker block(m_pOverride);
        m_pOverride->setTristate(m_bMultiple);
        m_pOverride->setCheckState(m_Editor.IsControlMixed(-1, CHiddenAnnotationsEditor::IdOverride, 0)
                                       ? Qt::PartiallyChecked
                                   : working.HasOwnHiddenFields() ? Qt::Checked
                                                                  : Qt::Unchecked);
        m_pOverride->setEnabled(editable);
    }
    m_bFilling = true;
    m_pList->clear();
    for (const CHiddenAnnotationsEditor::CItem& i : m_Editor.GetItems(working)) {
        auto* item = new QListWidgetItem(ToQ(i.m_strName), m_pList);
        item->setData(Qt::UserRole, int(i.m_nCode));
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
        if (m_bMultiple)
            flags |= Qt::ItemIsUserTristate;
        item->setFlags(flags);
        item->setCheckState(i.m_nState == Check_Checked         ? Qt::Checked
                            : i.m_nState == Check_Indeterminate ? Qt::PartiallyChecked
                                                                : Qt::Unchecked);
    }
    m_pList->setEnabled(m_Editor.IsListEnabled(editable, working));
    m_bFilling = false;
}

void CPPAnnotationsHidden::OnOverrideClicked()
{
    if (!m_Link.m_Working)
        return;
    if (m_pOverride->checkState() == Qt::PartiallyChecked && !m_bOverrideWasMixed)
        m_pOverride->setCheckState(Qt::Checked);  // the components agreed: no third state to offer
    if (m_pOverride->checkState() == Qt::PartiallyChecked) {
        // Back to "as they are": each component keeps its own switch.
        m_Editor.SetControlMixed(-1, CHiddenAnnotationsEditor::IdOverride, 0);
    } else {
        m_Editor.SetOverride(m_Link.m_Working(), m_pOverride->checkState() == Qt::Checked);
    }
    if (m_Link.m_Changed)
        m_Link.m_Changed();
    Refresh();
}

void CPPAnnotationsHidden::OnListChanged()
{
    if (!m_Link.m_Working)
        return;
    std::vector<std::pair<WORD, int>> states;
    for (int i = 0; i < m_pList->count(); ++i) {
        QListWidgetItem* item = m_pList->item(i);
        const Qt::CheckState s = item->checkState();
        states.emplace_back(static_cast<WORD>(item->data(Qt::UserRole).toInt()),
                            s == Qt::Checked ? Check_Checked : s == Qt::PartiallyChecked ? Check_Indeterminate
                                                                                        : Check_Unchecked);
    }
    if (m_Editor.ApplyChecks(m_Link.m_Working(), states) && m_Link.m_Changed)
        m_Link.m_Changed();
}

void CPPAnnotationsHidden::WriteBack(CComponent& target)
{
    if (m_Link.m_Working)
        m_Editor.WriteBack(target, m_Link.m_Working());
}
