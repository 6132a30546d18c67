#include "ui/framework/CDlgObjectList.h"

#include "model/defaults/CSortColumns.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "ui/framework/CQtDataExchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString ToQ(const CString& s) { return QString::fromUtf8(static_cast<const char*>(s)); }

struct CKindInfo {
    const char* title;
    const char* owner;  // the sort descriptor's owner
    std::vector<std::pair<const char*, double>> columns;  // title, fraction of the width
};

const CKindInfo& Info(ObjectListKind kind)
{
    static const CKindInfo infos[] = {
        {"Find Equipment", "CDlgFindEquipment", {{"Identification", 0.4}, {"Description", 0.6}}},
        {"Find Unconnected Components", "CDlgFindUnconnectedComponents", {{"ID", 0.2}, {"Description", 0.8}}},
        {"Manage Coordination", "CDlgManageCoordination",
         {{"Identification", 0.25}, {"Description", 0.5}, {"Coordination", 0.25}}},
        {"Manage Shortcuts", "CDlgManageShortcuts", {{"Identification", 0.3}, {"Description", 0.5}, {"Shortcut", 0.2}}},
    };
    return infos[static_cast<int>(kind)];
}

constexpr int EntryRole = Qt::UserRole;

}  // namespace

CDlgObjectList::CDlgObjectList(ObjectListKind kind, CProject& project, SelectInView select, QWidget* parent)
    : CDlgCommon(Info(kind).title, &project, parent), m_Model(kind, project), m_Select(std::move(select))
{
    const bool find = kind == ObjectListKind::FindEquipment || kind == ObjectListKind::FindUnconnected;
    if (kind == ObjectListKind::FindEquipment || kind == ObjectListKind::ManageCoordination) {
        auto* form = new QFormLayout;
        m_pInclude = new QComboBox(this);
        m_pInclude->setObjectName(CQtDataExchange::ControlName(IdInclude));
        form->addRow("Include:", m_pInclude);
        GetMainLayout()->addLayout(form);
        connect(m_pInclude, &QComboBox::activated, this, [this](int) { OnIncludeChanged(); });
    }

    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(CQtDataExchange::ControlName(IdList));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    QStringList headers;
    for (const auto& c : Info(kind).columns)
        headers << c.first;
    m_pList->setHeaderLabels(headers);
    m_pList->header()->setSectionsClickable(true);
    if (headers.size() > 2)
        m_pList->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    GetMainLayout()->addWidget(m_pList);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(true); });
    connect(m_pList->header(), &QHeaderView::sectionClicked, this, &CDlgObjectList::OnColumnClicked);
    if (find)
        connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnDoubleClicked(); });

    if (kind == ObjectListKind::ManageCoordination) {
        auto* group = new QGroupBox("Coordination", this);
        auto* layout = new QVBoxLayout(group);
        m_pChecks = new QListWidget(group);
        m_pChecks->setObjectName(CQtDataExchange::ControlName(IdChecks));
        layout->addWidget(m_pChecks);
        GetMainLayout()->addWidget(group);
        connect(m_pChecks, &QListWidget::itemChanged, this, [this] { OnChecksChanged(); });
    }
    if (kind == ObjectListKind::ManageShortcuts) {
        m_pIncludeConnectors = new QCheckBox("Include pipes/ducts in list", this);
        m_pIncludeConnectors->setObjectName(CQtDataExchange::ControlName(IdIncludeConnectors));
        m_pShortcut = new QCheckBox("Create shortcut to open properties", this);
        m_pShortcut->setObjectName(CQtDataExchange::ControlName(IdShortcut));
        GetMainLayout()->addWidget(m_pIncludeConnectors);
        GetMainLayout()->addWidget(m_pShortcut);
        connect(m_pIncludeConnectors, &QCheckBox::clicked, this, [this](bool on) {
            OrvaneGlobals().m_ToolDialogs.m_bManageShortcutsIncludeConnectors = on ? 1 : 0;
            FillList();
        });
        connect(m_pShortcut, &QCheckBox::clicked, this, [this] { OnShortcutClicked(); });
    }

    auto* row = new QHBoxLayout;
    row->addStretch();
    if (kind == ObjectListKind::FindEquipment)
        connect(AddButton(row, IdEdit, "Edit"), &QPushButton::clicked, this, [this] { done(IdEdit); });
    if (find)
        connect(AddButton(row, IdDelete, "Delete"), &QPushButton::clicked, this, [this] { done(IdDelete); });
    QPushButton* ok = AddButton(row, 1, find ? "Select" : "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CDlgObjectList::accept);
    connect(AddButton(row, 2, "Cancel"), &QPushButton::clicked, this, &CDlgObjectList::reject);
    GetMainLayout()->addLayout(row);
}

int& CDlgObjectList::FilterState() const
{
    CToolDialogDefaults& d = OrvaneGlobals().m_ToolDialogs;
    return m_Model.GetKind() == ObjectListKind::ManageCoordination ? d.m_nManageCoordinationFilter
                                                                   : d.m_nFindEquipmentFilter;
}

CPoint& CDlgObjectList::PositionState() const
{
    return OrvaneGlobals().m_ToolDialogs.m_ptObjectListPosition[static_cast<int>(m_Model.GetKind())];
}

CSortColumns* CDlgObjectList::SortState() const
{
    return OrvaneGlobals().m_SortDescriptors.Find(Info(m_Model.GetKind()).owner, IdList);
}

void CDlgObjectList::OnInitDialog()
{
    if (m_pInclude) {
        auto choices = m_Model.BuildIncludeChoices(FilterState());
        QSignalBlocker block(m_pInclude);
        m_pInclude->clear();
        for (const auto& [text, code] : choices)
            m_pInclude->addItem(ToQ(text), code);
        m_pInclude->model()->sort(0);
        m_pInclude->setCurrentIndex(m_pInclude->findData(FilterState()));
    }
    if (m_pIncludeConnectors)
        m_pIncludeConnectors->setChecked(OrvaneGlobals().m_ToolDialogs.m_bManageShortcutsIncludeConnectors != 0);
    FillList();
    CDlgCommon::OnInitDialog();

    // The first opening puts the dialog at the right edge of the main
    // window, centred on it vertically; later ones where it was closed.
    CPoint& pos = PositionState();
    adjustSize();
    const QSize size = this->size();
    if (pos.x == -1 && pos.y == -1) {
        if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
            const QRect frame = main->frameGeometry();
            pos = CPoint(frame.right() - size.width(), frame.top() + (frame.height() - size.height()) / 2);
        } else {
            pos = CPoint(x(), y());
        }
    }
    MoveWindowInsideScreen(CRect(pos.x, pos.y, pos.x + size.width(), pos.y + size.height()));
}

std::vector<int> CDlgObjectList::GetRows() const
{
    std::vector<int> rows;
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
        rows.push_back(m_pList->topLevelItem(i)->data(0, EntryRole).toInt());
    return rows;
}

void CDlgObjectList::FillList()
{
    ++m_nBusy;
    m_pList->clear();
    const bool connectors = OrvaneGlobals().m_ToolDialogs.m_bManageShortcutsIncludeConnectors != 0;
    const int filter = m_pInclude ? FilterState() : ObjectFilterAll;
    for (int i = 0; i < m_Model.GetCount(); ++i) {
        if (!m_Model.IsListed(i, filter, connectors))
            continue;
        auto* item = new QTreeWidgetItem(m_pList);
        item->setData(0, EntryRole, i);
        UpdateRow(m_pList->topLevelItemCount() - 1);
    }
    const int width = std::max(m_pList->viewport()->width(), 300);
    const auto& columns = Info(m_Model.GetKind()).columns;
    for (size_t c = 0; c < columns.size(); ++c)
        m_pList->setColumnWidth(static_cast<int>(c), static_cast<int>(width * columns[c].second));
    --m_nBusy;
    SortRows();
    OnSelectionChanged(true);
}

void CDlgObjectList::UpdateRow(int row)
{
    QTreeWidgetItem* item = m_pList->topLevelItem(row);
    if (!item)
        return;
    const int entry = item->data(0, EntryRole).toInt();
    for (int c = 0; c < m_Model.GetColumnCount(); ++c) {
        item->setText(c, ToQ(m_Model.GetColumnText(entry, c)));
        if (c == 2)
            item->setTextAlignment(c, Qt::AlignCenter);
    }
}

void CDlgObjectList::SortRows()
{
    CSortColumns* sort = SortState();
    if (!sort)
        return;
    std::vector<int> rows = GetRows();
    m_Model.Sort(rows, *sort);
    ++m_nBusy;
    std::vector<QTreeWidgetItem*> items;
    while (m_pList->topLevelItemCount() > 0)
        items.push_back(m_pList->takeTopLevelItem(0));
    for (int entry : rows)
        for (QTreeWidgetItem*& item : items)
            if (item && item->data(0, EntryRole).toInt() == entry) {
                m_pList->addTopLevelItem(item);
                item = nullptr;
                break;
            }
    // Taking items out drops their selection: select the model's entries again.
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pList->topLevelItem(i);
        const auto& sel = m_Model.GetSelection();
        if (std::find(sel.begin(), sel.end(), item->data(0, EntryRole).toInt()) != sel.end()) {
            item->setSelected(true);
            m_pList->scrollToItem(item);
        }
    }
    --m_nBusy;
}

void CDlgObjectList::SelectEntries(const std::vector<int>& entries)
{
    ++m_nBusy;
    m_pList->clearSelection();
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pList->topLevelItem(i);
        if (std::find(entries.begin(), entries.end(), item->data(0, EntryRole).toInt()) != entries.end())
            item->setSelected(true);
    }
    --m_nBusy;
    OnSelectionChanged(true);
}

void CDlgObjectList::OnSelectionChanged(bool rebuildChecks)
{
    if (m_nBusy != 0)
        return;
    std::vector<int> selected;
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
        if (m_pList->topLevelItem(i)->isSelected())
            selected.push_back(m_pList->topLevelItem(i)->data(0, EntryRole).toInt());
    m_Model.SetSelection(selected);
    if (rebuildChecks && m_pChecks)
        FillChecks();
    if (m_Select) {
        std::vector<CProjectDispObj*> objects;
        for (int i : selected)
            if (CProjectDispObj* obj = m_Model.GetEntry(i).m_pObject)
                objects.push_back(obj);
        m_Select(objects);
    }
    if (m_pShortcut) {
        QSignalBlocker block(m_pShortcut);
        const bool mixed = m_Model.IsShortcutMixed();
        m_pShortcut->setTristate(mixed);
        m_pShortcut->setCheckState(mixed ? Qt::PartiallyChecked
                                         : m_Model.GetWorkingEntry().m_bShortcut ? Qt::Checked : Qt::Unchecked);
    }
    RefreshState();
}

void CDlgObjectList::FillChecks()
{
    ++m_nBusy;
    QSignalBlocker block(m_pChecks);
    m_pChecks->clear();
    for (const CCoordinationCheck& c : m_Model.GetCoordinationChecks(IsEditable())) {
        auto* item = new QListWidgetItem(ToQ(c.m_strName), m_pChecks);
        item->setData(Qt::UserRole, static_cast<uint>(c.m_dwBit));
        Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
        if (c.m_bEnabled)
            flags |= Qt::ItemIsEnabled;
        // Three states only while the bit's flags differ among the rows.
        if (c.m_nState == Check_Indeterminate)
            flags |= Qt::ItemIsUserTristate;
        item->setFlags(flags);
        item->setCheckState(c.m_nState == Check_Checked         ? Qt::Checked
                            : c.m_nState == Check_Indeterminate ? Qt::PartiallyChecked
                                                                : Qt::Unchecked);
    }
    --m_nBusy;
}

void CDlgObjectList::OnChecksChanged()
{
    if (m_nBusy != 0)
        return;
    std::vector<std::pair<DWORD, int>> states;
    for (int i = 0; i < m_pChecks->count(); ++i) {
        QListWidgetItem* item = m_pChecks->item(i);
        const Qt::CheckState s = item->checkState();
        states.emplace_back(item->data(Qt::UserRole).toUInt(), s == Qt::Checked          ? Check_Checked
                                                               : s == Qt::PartiallyChecked ? Check_Indeterminate
                                                                                           : Check_Unchecked);
    }
    ++m_nBusy;
    const bool changed = m_Model.ApplyCoordinationChecks(states);
    for (int r = 0; r < m_pList->topLevelItemCount(); ++r)
        UpdateRow(r);
    --m_nBusy;
    if (changed)
        FillChecks();
    if (CSortColumns* sort = SortState(); sort && sort->GetSortColumn() == 2)
        SortRows();
    RefreshState();
}

void CDlgObjectList::OnShortcutClicked()
{
    const Qt::CheckState s = m_pShortcut->checkState();
    ++m_nBusy;
    m_Model.ApplyShortcut(s == Qt::Checked ? Check_Checked : s == Qt::PartiallyChecked ? Check_Indeterminate
                                                                                      : Check_Unchecked);
    for (int r = 0; r < m_pList->topLevelItemCount(); ++r)
        UpdateRow(r);
    --m_nBusy;
    SortRows();
    RefreshState();
}

void CDlgObjectList::OnIncludeChanged()
{
    const int index = m_pInclude->currentIndex();
    if (index < 0)
        return;
    FilterState() = m_pInclude->itemData(index).toInt();
    FillList();
}

void CDlgObjectList::OnColumnClicked(int column)
{
    if (CSortColumns* sort = SortState())
        sort->SetSortColumn(column);
    SortRows();
}

void CDlgObjectList::OnDoubleClicked()
{
    OnSelectionChanged(true);
    // A property editor edits one object: two selected rows open nothing.
    if (m_Model.GetSelection().size() != 1)
        return;
    if (CProjectDispObj* obj = m_Model.GetEntry(m_Model.GetSelection().front()).m_pObject)
        obj->EditProperties(nullptr, nullptr, 0);
}

void CDlgObjectList::EnableControls()
{
    const bool editable = IsEditable();
    const bool any = !m_Model.GetSelection().empty();
    auto enable = [this](int id, bool on) {
        if (QWidget* w = Control<QWidget>(id))
            w->setEnabled(on);
    };
    switch (m_Model.GetKind()) {
    case ObjectListKind::FindEquipment:
        enable(IdEdit, editable && any);
        enable(IdDelete, editable && any);
        enable(1, any);
        break;
    case ObjectListKind::FindUnconnected:
        enable(IdDelete, editable && any);
        enable(1, any);
        break;
    case ObjectListKind::ManageCoordination:
        enable(1, editable);
        enable(IdChecks, editable);
        break;
    case ObjectListKind::ManageShortcuts:
        enable(1, editable);
        enable(IdShortcut, any);
        break;
    }
}

void CDlgObjectList::keyPressEvent(QKeyEvent* e)
{
    // Ctrl+A in the coordination list selects every row.
    if (m_Model.GetKind() == ObjectListKind::ManageCoordination && e->key() == Qt::Key_A &&
        (e->modifiers() & Qt::ControlModifier)) {
        ++m_nBusy;
        m_pList->selectAll();
        --m_nBusy;
        OnSelectionChanged(true);
        return;
    }
    CDlgCommon::keyPressEvent(e);
}

void CDlgObjectList::accept()
{
    const ObjectListKind kind = m_Model.GetKind();
    if ((kind == ObjectListKind::ManageCoordination || kind == ObjectListKind::ManageShortcuts) && IsEditable() &&
        m_bWriteOnOk)
        m_Model.WriteBack();
    CDlgCommon::accept();
}

void CDlgObjectList::done(int result)
{
    const QPoint at = pos();
    PositionState() = CPoint(at.x(), at.y());
    CDlgCommon::done(result);
}
