#include "app/CCheckListCtrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

QIcon CheckIcon(bool checked)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QStyleOptionButton opt;
    opt.rect = QRect(1, 1, 14, 14);
    opt.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, &p);
    return QIcon(pm);
}

} // namespace

CCheckListCtrl::CCheckListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section == 0)
            ToggleAll();
    });
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int column) {
        if (column == 0 && !m_Updating)
            UpdateHeaderCheck();
    });
    UpdateHeaderCheck();
}

QTreeWidgetItem* CCheckListCtrl::AddRow(const QStringList& texts, bool checked)
{
    auto* item = new QTreeWidgetItem(texts);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    addTopLevelItem(item);
    UpdateHeaderCheck();
    return item;
}

void CCheckListCtrl::UpdateHeaderCheck()
{
    bool all = true;
    for (int i = 0; i < topLevelItemCount() && all; ++i)
        all = topLevelItem(i)->checkState(0) == Qt::Checked;
    m_HeaderChecked = all;
    headerItem()->setIcon(0, CheckIcon(all));
}

void CCheckListCtrl::ToggleAll()
{
    const bool check = !m_HeaderChecked;
    m_Updating = true;
    for (int i = 0; i < topLevelItemCount(); ++i)
        topLevelItem(i)->setCheckState(0, check ? Qt::Checked : Qt::Unchecked);
    m_Updating = false;
    UpdateHeaderCheck();
}
