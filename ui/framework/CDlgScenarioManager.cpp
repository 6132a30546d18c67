#include "ui/framework/CDlgScenarioManager.h"

#include "model/project/CProject.h"
#include "ui/framework/CQtDataExchange.h"
#include "ui/framework/core/DialogLayout.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

CScenarioArray& ScenariosOf(CProject* project)
{
    static CScenarioArray none;
    return project ? project->GetScenarios() : none;
}

QString ToQ(const CString& s) { return QString::fromUtf8(static_cast<const char*>(s)); }

const CListColumn kColumns[] = {
    {"New", 2, 0.15},
    {"Description", 0, 0.45},
    {"Usage", 0, 0.40},
};

}  // namespace

CDlgScenarioManager::CDlgScenarioManager(CProject* project, QWidget* parent)
    : CDlgCommon("Scenario Manager", project, parent), m_Editor(ScenariosOf(project))
{
    auto* top = new QHBoxLayout;
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(CQtDataExchange::ControlName(IdList));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setHeaderLabels({"New", "Description", "Usage"});
    m_pList->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    top->addWidget(m_pList, 1);

    auto* buttons = new QVBoxLayout;
    const struct { int id; const char* text; } kButtons[] = {
        {IdAdd, "Add"}, {IdDelete, "Delete"}, {IdCopy, "Copy"}, {IdMoveUp, "Move Up"}, {IdMoveDown, "Move Down"},
    };
    for (const auto& b : kButtons)
        AddButton(buttons, b.id, b.text);
    buttons->addStretch();
    top->addLayout(buttons);
    GetMainLayout()->addLayout(top);

    auto* form = new QFormLayout;
    m_pDescription = AddEdit(form, IdDescription, "Description:");
    auto* usageRow = new QHBoxLayout;
    m_pUsage = new QButtonGroup(this);
    m_pUsage->setExclusive(false);  // "no radio checked" is a state of its own
    for (int usage = 0; usage < 5; ++usage) {
        auto* radio = new QRadioButton(ToQ(CScenario::GetTypeName(static_cast<BYTE>(usage))), this);
        radio->setObjectName(CQtDataExchange::ControlName(UsageRadioIds[usage]));
        radio->setAutoExclusive(false);
        m_pUsage->addButton(radio, usage);
        usageRow->addWidget(radio);
    }
    form->addRow("Usage:", usageRow);
    GetMainLayout()->addLayout(form);
    AddOkCancel();

    connect(Control<QPushButton>(IdAdd), &QPushButton::clicked, this, &CDlgScenarioManager::OnAdd);
    connect(Control<QPushButton>(IdDelete), &QPushButton::clicked, this, &CDlgScenarioManager::OnDelete);
    connect(Control<QPushButton>(IdCopy), &QPushButton::clicked, this, &CDlgScenarioManager::OnCopy);
    connect(Control<QPushButton>(IdMoveUp), &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(Control<QPushButton>(IdMoveDown), &QPushButton::clicked, this, [this] { MoveSelected(1); });
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_bShowing)
            OnSelectionChanged();
    });
    connect(m_pDescription, &QLineEdit::textEdited, this, &CDlgScenarioManager::OnDescriptionEdited);
    connect(m_pUsage, &QButtonGroup::idClicked, this, &CDlgScenarioManager::OnUsageClicked);
}

void CDlgScenarioManager::ApplyResult(CProject& project, const CScenarioArray& result)
{
    if (!project.IsEditable())
        return;
    project.StartNewUndoLevel();
    project.ApplyScenarioList(result, TRUE);
}

void CDlgScenarioManager::OnInitDialog()
{
    FillList();
    CDlgCommon::OnInitDialog();
}

void CDlgScenarioManager::FillList()
{
    m_bShowing = true;
    m_pList->clear();
    for (int i = 0; i < m_Editor.GetCount(); ++i) {
        auto* item = new QTreeWidgetItem(m_pList);
        item->setTextAlignment(0, Qt::AlignCenter);
        UpdateRow(i);
    }
    const std::vector<int> widths = ComputeListColumnWidths(m_pList->viewport()->width(), kColumns);
    for (size_t c = 0; c < widths.size(); ++c)
        m_pList->setColumnWidth(static_cast<int>(c), widths[c]);
    m_bShowing = false;
}

void CDlgScenarioManager::UpdateRow(int index)
{
    QTreeWidgetItem* item = m_pList->topLevelItem(index);
    if (!item || index >= m_Editor.GetCount())
        return;
    item->setText(0, ToQ(m_Editor.GetNewText(index)));
    item->setText(1, ToQ(m_Editor.GetScenarios()[static_cast<size_t>(index)].GetDescription()));
    item->setText(2, ToQ(m_Editor.GetUsageText(index)));
}

void CDlgScenarioManager::SelectScenario(int index)
{
    m_bShowing = true;
    m_pList->clearSelection();
    if (QTreeWidgetItem* item = m_pList->topLevelItem(index)) {
        item->setSelected(true);
        m_pList->setCurrentItem(item);
        m_pList->scrollToItem(item);
    }
    m_bShowing = false;
    OnSelectionChanged();
}

void CDlgScenarioManager::OnSelectionChanged()
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    m_Editor.Select(selected.isEmpty() ? -1 : m_pList->indexOfTopLevelItem(selected.first()));
    UpdateData(false);
    RefreshState();
}

void CDlgScenarioManager::DoDataExchange(CDataExchange& dx)
{
    // The description and usage go into the scenario as they are typed and
    // clicked; here they are only shown.
    if (dx.IsSaving())
        return;
    m_bShowing = true;
    const int sel = m_Editor.GetSelected();
    const CScenario* s = sel >= 0 ? &m_Editor.GetScenarios()[static_cast<size_t>(sel)] : nullptr;
    m_pDescription->setText(s ? ToQ(s->GetDescription()) : QString());
    for (int usage = 0; usage < 5; ++usage)
        m_pUsage->button(usage)->setChecked(s && s->GetKind() == usage);
    if (s)
        UpdateRow(sel);
    m_bShowing = false;
}

void CDlgScenarioManager::OnDescriptionEdited()
{
    if (m_bShowing)
        return;
    m_Editor.SetDescription(m_pDescription->text().toUtf8().constData());
    UpdateRow(m_Editor.GetSelected());
}

void CDlgScenarioManager::OnUsageClicked(int usage)
{
    m_Editor.SetUsage(usage);
    UpdateData(false);
}

void CDlgScenarioManager::EnableControls()
{
    CDlgCommon::EnableControls();
    const bool editable = IsEditable();
    const bool sel = m_Editor.GetSelected() >= 0;
    Control<QPushButton>(IdDelete)->setEnabled(m_Editor.CanDelete(editable));
    Control<QPushButton>(IdCopy)->setEnabled(m_Editor.CanCopy(editable));
    Control<QPushButton>(IdMoveUp)->setEnabled(m_Editor.CanMoveUp(editable));
    Control<QPushButton>(IdMoveDown)->setEnabled(m_Editor.CanMoveDown(editable));
    m_pDescription->setEnabled(editable && sel);
    for (QAbstractButton* radio : m_pUsage->buttons())
        radio->setEnabled(editable && sel);
}

void CDlgScenarioManager::OnAdd()
{
    if (!m_Editor.Add())
        return;
    FillList();
    SelectScenario(m_Editor.GetCount() - 1);
    m_pDescription->setFocus();
}

void CDlgScenarioManager::OnCopy()
{
    if (!m_Editor.Copy())
        return;
    FillList();
    SelectScenario(m_Editor.GetCount() - 1);
    m_pDescription->setFocus();
}

void CDlgScenarioManager::OnDelete()
{
    if (!m_Editor.Delete())
        return;
    const int next = m_Editor.GetSelected();
    FillList();
    SelectScenario(next);
}

void CDlgScenarioManager::MoveSelected(int delta)
{
    if (!m_Editor.MoveSelected(delta))
        return;
    const int target = m_Editor.GetSelected();
    FillList();
    SelectScenario(target);
}

void CDlgScenarioManager::accept()
{
    if (m_Editor.Validate())
        CDlgCommon::accept();
}
