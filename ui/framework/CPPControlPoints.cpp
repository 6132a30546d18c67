#include "ui/framework/CPPControlPoints.h"

#include "model/defaults/CSortColumns.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/units/DataExchange.h"
#include "ui/framework/CQtDataExchange.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString ToQ(const CString& s) { return QString::fromUtf8(static_cast<const char*>(s)); }
CString FromQ(const QString& s) { return CString(s.toUtf8().constData()); }

using E = CControlPointsEditor;

}  // namespace

CPPControlPoints::CPPControlPoints(CControlPointsEditor& editor, CSheetLink link, QWidget* parent)
    : CPPPageContent(parent), m_Editor(editor), m_Link(std::move(link))
{
    auto named = [](auto* w, int id) {
        w->setObjectName(CQtDataExchange::ControlName(id));
        return w;
    };
    auto* outer = new QVBoxLayout(this);
    m_pList = named(new QTreeWidget(this), E::IdList);
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    outer->addWidget(m_pList);

    auto* row = new QHBoxLayout;
    auto* include = named(new QCheckBox("Include on schedule", this), E::IdInclude);
    row->addWidget(include);
    row->addStretch();
    auto* add = named(new QPushButton("Add", this), E::IdAdd);
    auto* remove = named(new QPushButton("Delete", this), E::IdDelete);
    const int mode = m_Editor.GetMode();
    auto* move = named(new QPushButton(mode == E::IntegralPoints   ? "Move to external"
                                       : mode == E::ExternalPoints ? "Move to integral"
                                                                   : "n/a",
                                       this),
                       E::IdMove);
    for (QPushButton* b : {add, remove, move}) {
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    outer->addLayout(row);

    auto* form = new QFormLayout;
    auto* common = named(new QCheckBox("Common control point", this), E::IdCommon);
    form->addRow(common);
    m_pPointType = named(new QComboBox(this), E::IdPointType);
    form->addRow("Description:", m_pPointType);
    auto* pointText = named(new QLineEdit(this), E::IdPointText);
    form->addRow("", pointText);
    auto* signalRow = new QHBoxLayout;
    m_pSignals = new QButtonGroup(this);
    m_pSignals->setExclusive(false);  // no button on while the signals differ
    const char* signalTexts[] = {"AI", "AO", "DI", "DO"};
    for (int i = 0; i < 4; ++i) {
        auto* radio = named(new QRadioButton(signalTexts[i], this), E::IdSignal + i);
        m_pSignals->addButton(radio, i);
        signalRow->addWidget(radio);
    }
    form->addRow("Type:", signalRow);
    m_pDeviceType = named(new QComboBox(this), E::IdDeviceType);
    form->addRow("Device:", m_pDeviceType);
    auto* deviceText = named(new QLineEdit(this), E::IdDeviceText);
    form->addRow("", deviceText);
    auto* note = named(new QLineEdit(this), E::IdNote);
    form->addRow("Note:", note);
    outer->addLayout(form);

    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (m_nLock == 0)
            ShowSelection();
    });
    connect(m_pList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (m_nLock == 0 && column == 0)
            OnRowChecked(m_pList->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
    });
    connect(m_pList->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (CSortColumns* sort = OrvaneGlobals().m_SortDescriptors.Find("CPPControlPoints", E::IdList))
            sort->SetSortColumn(column);
        SortRows();
    });
    connect(add, &QPushButton::clicked, this, &CPPControlPoints::OnAdd);
    connect(remove, &QPushButton::clicked, this, &CPPControlPoints::OnDelete);
    connect(move, &QPushButton::clicked, this, &CPPControlPoints::OnMove);
    auto edit = [this](std::function<void()> f) {
        if (m_nLock != 0)
            return;
        ++m_nLock;
        f();
        for (int r = 0; r < m_pList->topLevelItemCount(); ++r)
            UpdateRow(r);
        --m_nLock;
        SortRows();
        Changed();
        EnableControls();
    };
    connect(include, &QCheckBox::clicked, this, [this, edit, include] {
        edit([this, include] { m_Editor.SetInclude(include->isChecked()); });
    });
    connect(common, &QCheckBox::clicked, this, [this, edit, common] {
        edit([this, common] { m_Editor.SetCommon(common->isChecked()); });
    });
    connect(pointText, &QLineEdit::textEdited, this, [this, edit](const QString& t) {
        edit([this, t] { m_Editor.SetPointText(FromQ(t)); });
    });
    connect(deviceText, &QLineEdit::textEdited, this, [this, edit](const QString& t) {
        edit([this, t] { m_Editor.SetDeviceText(FromQ(t)); });
    });
    connect(note, &QLineEdit::textEdited, this, [this, edit](const QString& t) {
        edit([this, t] { m_Editor.SetNote(FromQ(t)); });
    });
    connect(m_pSignals, &QButtonGroup::idClicked, this, [this, edit](int i) {
        edit([this, i] { m_Editor.SetShownSignal(static_cast<BYTE>(i)); });
        ShowSelection();
    });
    connect(m_pPointType, &QComboBox::activated, this, [this, edit](int index) {
        const int type = m_pPointType->itemData(index).toInt();
        edit([this, type] { m_Editor.ChoosePointType(type); });
        ShowSelection();
    });
    connect(m_pDeviceType, &QComboBox::activated, this, [this, edit](int index) {
        const int type = m_pDeviceType->itemData(index).toInt();
        edit([this, type] { m_Editor.ChooseDeviceType(type); });
        ShowSelection();
    });
}

void CPPControlPoints::Changed()
{
    if (m_Link.m_Changed)
        m_Link.m_Changed();
}

std::vector<CControlPointsEditor::Row> CPPControlPoints::GetShownRows() const
{
    std::vector<E::Row> rows;
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i) {
        const int index = m_pList->topLevelItem(i)->data(0, Qt::UserRole).toInt();
        if (index >= 0 && index < static_cast<int>(m_Editor.GetRows().size()))
            rows.push_back(m_Editor.GetRows()[size_t(index)]);
    }
    return rows;
}

void CPPControlPoints::Refresh() { FillList(); }

void CPPControlPoints::FillList()
{
    ++m_nLock;
    QStringList headers{"Description", "Type", "Device", "Common", "Note"};
    if (m_Editor.IsSeveralObjects())
        headers << "Identification";
    m_pList->setHeaderLabels(headers);
    m_pList->clear();
    for (size_t i = 0; i < m_Editor.GetRows().size(); ++i) {
        auto* item = new QTreeWidgetItem(m_pList, QStringList{"NEEDS TEXT"});
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        UpdateRow(m_pList->topLevelItemCount() - 1);
    }
    --m_nLock;
    SortRows();
    ShowSelection();
}

void CPPControlPoints::UpdateRow(int row)
{
    QTreeWidgetItem* item = m_pList->topLevelItem(row);
    if (!item)
        return;
    const int index = item->data(0, Qt::UserRole).toInt();
    if (index < 0 || index >= static_cast<int>(m_Editor.GetRows().size()))
        return;
    const E::CEditingInfo& info = *m_Editor.GetRows()[size_t(index)];
    if (!info.m_pPoint)
        return;
    ++m_nLock;
    item->setCheckState(0, info.m_pPoint->IsIncluded() ? Qt::Checked : Qt::Unchecked);
    for (int c = 0; c < m_Editor.GetColumnCount(); ++c)
        item->setText(c, ToQ(m_Editor.GetColumnText(info, c)));
    --m_nLock;
}

void CPPControlPoints::SortRows()
{
    CSortColumns* sort = OrvaneGlobals().m_SortDescriptors.Find("CPPControlPoints", E::IdList);
    if (!sort)
        return;
    std::vector<E::Row> rows = GetShownRows();
    m_Editor.Sort(rows, *sort);
    std::vector<int> order;
    for (const E::Row& r : rows)
        order.push_back(static_cast<int>(std::find(m_Editor.GetRows().begin(), m_Editor.GetRows().end(), r) -
                                         m_Editor.GetRows().begin()));
    ++m_nLock;
    std::vector<QTreeWidgetItem*> items;
    while (m_pList->topLevelItemCount() > 0)
        items.push_back(m_pList->takeTopLevelItem(0));
    for (int index : order)
        for (QTreeWidgetItem*& item : items)
            if (item && item->data(0, Qt::UserRole).toInt() == index) {
                m_pList->addTopLevelItem(item);
                item = nullptr;
                break;
            }
    for (QTreeWidgetItem* item : items)
        delete item;
    const auto& selected = m_Editor.GetSelected();
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pList->topLevelItem(i);
        const E::Row& row = m_Editor.GetRows()[size_t(item->data(0, Qt::UserRole).toInt())];
        if (std::find(selected.begin(), selected.end(), row) != selected.end()) {
            item->setSelected(true);
            m_pList->scrollToItem(item);
        }
    }
    --m_nLock;
}

void CPPControlPoints::SelectRows(const std::vector<CControlPointsEditor::Row>& rows)
{
    ++m_nLock;
    m_pList->clearSelection();
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pList->topLevelItem(i);
        const E::Row& row = m_Editor.GetRows()[size_t(item->data(0, Qt::UserRole).toInt())];
        if (std::find(rows.begin(), rows.end(), row) != rows.end())
            item->setSelected(true);
    }
    --m_nLock;
    ShowSelection();
}

void CPPControlPoints::ShowSelection()
{
    std::vector<E::Row> selected;
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
        if (m_pList->topLevelItem(i)->isSelected())
            selected.push_back(m_Editor.GetRows()[size_t(m_pList->topLevelItem(i)->data(0, Qt::UserRole).toInt())]);
    m_Editor.Select(selected);

    ++m_nLock;
    CControlPoint& w = m_Editor.GetWorking();
    auto check = [this](int id, bool on) {
        auto* box = findChild<QCheckBox*>(CQtDataExchange::ControlName(id));
        const bool mixed = m_Editor.IsControlMixed(-1, id, 0);
        box->setTristate(mixed);
        box->setCheckState(mixed ? Qt::PartiallyChecked : on ? Qt::Checked : Qt::Unchecked);
    };
    check(E::IdInclude, w.IsIncluded());
    check(E::IdCommon, w.IsCommon());
    const BYTE shown = m_Editor.GetShownSignal();
    for (int i = 0; i < 4; ++i)
        m_pSignals->button(i)->setChecked(shown == i);
    auto fillCombo = [this](QComboBox* combo, const std::vector<int>& codes, bool point, int current, bool mixed) {
        combo->clear();
        for (int code : codes)
            combo->addItem(ToQ(point ? E::PointTypeText(code) : E::DeviceTypeText(code)), code);
        combo->setCurrentIndex(mixed ? -1 : combo->findData(current));
    };
    fillCombo(m_pPointType, m_Editor.GetPointTypeChoices(m_Link.m_Working ? m_Link.m_Working() : nullptr), true,
              w.GetPointType(), m_Editor.IsControlMixed(-1, E::IdPointType, 0));
    fillCombo(m_pDeviceType, selected.empty() ? std::vector<int>() : m_Editor.GetDeviceChoices(), false,
              w.GetDeviceType(), m_Editor.IsControlMixed(-1, E::IdDeviceType, 0));
    auto text = [this](int id, const CString& value) {
        auto* edit = findChild<QLineEdit*>(CQtDataExchange::ControlName(id));
        if (!edit->hasFocus())
            edit->setText(m_Editor.IsControlMixed(-1, id, 0) ? QString() : ToQ(value));
    };
    text(E::IdPointText, w.GetCustomPoint());
    text(E::IdDeviceText, w.GetCustomDevice());
    text(E::IdNote, w.GetNote());
    --m_nLock;
    EnableControls();
}

void CPPControlPoints::EnableControls()
{
    const bool editable = Editable();
    for (int id : {int(E::IdAdd), int(E::IdDelete), int(E::IdMove), int(E::IdInclude), int(E::IdCommon),
                   int(E::IdPointType), int(E::IdPointText), 7084, 7085, 7086, 7087, int(E::IdDeviceType),
                   int(E::IdDeviceText), int(E::IdNote)})
        if (QWidget* w = findChild<QWidget*>(CQtDataExchange::ControlName(id)))
            w->setEnabled(m_Editor.IsEnabled(id, editable));
}

void CPPControlPoints::OnAdd()
{
    if (!Editable())
        return;
    std::vector<CEquipment*> edited = m_Link.m_Edited ? m_Link.m_Edited() : std::vector<CEquipment*>();
    const bool project = m_Link.m_Working == nullptr || m_Link.m_Working() == nullptr;
    std::vector<E::Row> added = m_Editor.Add(edited, project);
    FillList();
    SelectRows(added);
    Changed();
    if (QWidget* edit = findChild<QWidget*>(CQtDataExchange::ControlName(E::IdPointText)))
        edit->setFocus();
}

void CPPControlPoints::OnDelete()
{
    if (!Editable() || m_Editor.GetSelected().empty())
        return;
    m_Editor.DeleteSelected();
    FillList();
    Changed();
}

void CPPControlPoints::OnMove()
{
    if (!m_Editor.IsEnabled(E::IdMove, Editable()))
        return;
    m_Editor.MoveSelected();
    FillList();
    Changed();
}

void CPPControlPoints::OnRowChecked(int row, bool checked)
{
    QTreeWidgetItem* item = m_pList->topLevelItem(row);
    if (!item)
        return;
    const E::Row& info = m_Editor.GetRows()[size_t(item->data(0, Qt::UserRole).toInt())];
    if (!info->m_pPoint)
        return;
    // A page that may not change anything springs the box back.
    if (Editable()) {
        info->m_pPoint->SetInclude(checked);
        Changed();
    }
    UpdateRow(row);
    ShowSelection();
}
