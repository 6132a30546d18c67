#include "ui/framework/CDlgSelectObjType.h"

#include "ui/framework/CQtDataExchange.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QString ToQ(const CString& s) { return QString::fromUtf8(static_cast<const char*>(s)); }
}

CDlgSelectObjType::CDlgSelectObjType(std::vector<CTypeRow> rows, QWidget* parent)
    : CDlgCommon("Select Type", nullptr, parent), m_Rows(std::move(rows))
{
    GetMainLayout()->addWidget(new QLabel("Select type to edit or select only:", this));
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(CQtDataExchange::ControlName(IdList));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setHeaderLabels({"Description", "Identification"});
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        auto* item = new QTreeWidgetItem(m_pList, {ToQ(m_Rows[i].m_strName), ToQ(m_Rows[i].m_strIdentifications)});
        item->setData(0, Qt::UserRole, static_cast<int>(i));
    }
    m_pList->sortItems(0, Qt::AscendingOrder);
    GetMainLayout()->addWidget(m_pList);

    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* edit = AddButton(row, IdEdit, "Edit...");
    edit->setDefault(true);
    QPushButton* only = AddButton(row, IdSelectOnly, "Select Only");
    QPushButton* cancel = AddButton(row, 2, "Cancel");
    GetMainLayout()->addLayout(row);

    connect(edit, &QPushButton::clicked, this, [this] { EndWith(IdEdit); });
    connect(only, &QPushButton::clicked, this, [this] { EndWith(IdSelectOnly); });
    connect(cancel, &QPushButton::clicked, this, &CDlgSelectObjType::reject);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, &CDlgSelectObjType::UpdateSelection);
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] {
        UpdateSelection();
        EndWith(IdEdit);
    });
    RefreshState();
}

void CDlgSelectObjType::SelectEntry(int index)
{
    m_pList->clearSelection();
    for (int r = 0; r < m_pList->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = m_pList->topLevelItem(r);
        if (index >= 0 && item->data(0, Qt::UserRole).toInt() == index) {
            item->setSelected(true);
            m_pList->setCurrentItem(item);
            m_pList->scrollToItem(item);
        }
    }
    UpdateSelection();
}

void CDlgSelectObjType::UpdateSelection()
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    m_nSelected = selected.isEmpty() ? -1 : selected.first()->data(0, Qt::UserRole).toInt();
    RefreshState();
}

void CDlgSelectObjType::EnableControls()
{
    const bool any = m_nSelected >= 0;
    Control<QPushButton>(IdEdit)->setEnabled(any);
    Control<QPushButton>(IdSelectOnly)->setEnabled(any);
}

void CDlgSelectObjType::EndWith(int id)
{
    if (m_nSelected >= 0)
        done(id);
}
