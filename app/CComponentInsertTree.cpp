#include "app/CComponentInsertTree.h"

#include "app/ComponentButtons.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Text colours of makers by their class.
struct MakerColour {
    const char* name;
    QColor colour;
};
const MakerColour kMakers[] = {
    {"Kavo", QColor(0, 128, 0)},
    {"Titus", QColor(255, 128, 0)},
    {"Spirax Sarco", QColor(100, 50, 0)},
};

} // namespace

CComponentInsertTree::CComponentInsertTree(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_Search = new QLineEdit(this);
    m_Search->setObjectName(QStringLiteral("ComponentSearch"));
    m_Search->setPlaceholderText(QString::fromUtf8(kSearchPrompt));
    m_Search->setClearButtonEnabled(true);
    m_Tree = new QTreeWidget(this);
    m_Tree->setObjectName(QStringLiteral("ComponentTree"));
    m_Tree->setHeaderHidden(true);
    m_Tree->setColumnCount(1);
    m_Empty = new QLabel(QString::fromUtf8(kEmptyText), this);
    m_Empty->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_Empty->setVisible(false);
    layout->addWidget(m_Search);
    layout->addWidget(m_Tree, 1);
    layout->addWidget(m_Empty);

    connect(m_Search, &QLineEdit::textChanged, this, &CComponentInsertTree::SetSearchText);
    m_Tree->viewport()->installEventFilter(this);
    m_Tree->installEventFilter(this);

    BuildFromMenu(ComponentInsertMenu(), CInsertTreeSearch::kNoRow);
    ExpandToMatches();
}

void CComponentInsertTree::BuildFromMenu(const ShellMenuItem& menu, int parentRow)
{
    for (const ShellMenuItem& item : menu.children) {
        if (item.text.IsEmpty())
            continue;
        const int row = m_Model.AddRow(item.text, parentRow);
        const QString text = QString::fromUtf8(item.text.GetString());
        QTreeWidgetItem* w = parentRow == CInsertTreeSearch::kNoRow
                                 ? new QTreeWidgetItem(m_Tree, QStringList(text))
                                 : new QTreeWidgetItem(m_Items[static_cast<size_t>(parentRow)], QStringList(text));
        w->setData(0, Qt::UserRole, row);
        for (const MakerColour& m : kMakers)
            if (text.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0)
                w->setForeground(0, m.colour);
        m_Items.push_back(w);

        const int id = item.id;
        if (id < 34000 || id > 40999) {
            if (item.IsPopup())
                BuildFromMenu(item, row);
            else if (id != 0)
                m_RowCommands[row] = id;
            continue;
        }
        if (const int menuId = FindComponentButtonMenu(id)) {
            const ShellMenuItem* buttonMenu = LoadComponentMenu(menuId);
            if (buttonMenu && buttonMenu->children.size() == 1)
                BuildFromMenu(buttonMenu->children.front(), row);
            continue;
        }
        if (const int* current = GetComponentButtonCommand(id); current && *current != 0)
            m_RowCommands[row] = *current;
    }
}

int CComponentInsertTree::GetRowCommand(int row) const
{
    const auto it = m_RowCommands.find(row);
    return it == m_RowCommands.end() ? 0 : it->second;
}

void CComponentInsertTree::SetSearchText(const QString& text)
{
    const bool changed = m_Model.SetSearchText(CString(text.toUtf8().constData()));
    if (changed) {
        m_Tree->setUpdatesEnabled(false);
        m_Model.UpdateMatchMasks();
        m_Model.ExpandToMatches();
        ApplyToWidgets();
        m_Tree->setUpdatesEnabled(true);
        return;
    }
    if (!text.isEmpty() && text.trimmed().isEmpty()) {
        ExpandToMatches();
        m_Search->clear();
    }
}

void CComponentInsertTree::ExpandToMatches()
{
    m_Model.ExpandToMatches();
    ApplyToWidgets();
}

void CComponentInsertTree::ApplyToWidgets()
{
    bool any = false;
    for (int row = 0; row < m_Model.GetRowCount(); ++row) {
        QTreeWidgetItem* w = m_Items[static_cast<size_t>(row)];
        const bool hidden = m_Model.IsRowHidden(row);
        w->setHidden(hidden);
        w->setExpanded(m_Model.GetRow(row).expanded);
        any = any || !hidden;
    }
    m_Empty->setVisible(!any);
}

void CComponentInsertTree::ClickRow(int row)
{
    const int command = GetRowCommand(row);
    if (command != 0) {
        if (m_Sink)
            m_Sink(command);
        return;
    }
    // A category opens or closes on a single click.
    const bool expanded = !m_Model.GetRow(row).expanded;
    m_Model.SetExpanded(row, expanded);
    m_Items[static_cast<size_t>(row)]->setExpanded(expanded);
}

bool CComponentInsertTree::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_Tree->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton) {
            if (QTreeWidgetItem* item = m_Tree->itemAt(me->position().toPoint())) {
                const int row = item->data(0, Qt::UserRole).toInt();
                if (GetRowCommand(row) != 0) {
                    ClickRow(row);
                    return true;
                }
            }
        }
    }
    if (watched == m_Tree && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Space) {
            ExpandToMatches();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
