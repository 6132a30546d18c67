#include "app/CMyToolbar.h"

#include "app/ComponentButtons.h"

#include <QMenu>
#include <QToolButton>

CMyToolbar::CMyToolbar(const QString& title, int controlId, QWidget* parent) : QToolBar(title, parent), m_ControlId(controlId)
{
    setObjectName(QStringLiteral("Toolbar%1").arg(controlId));
}

void CMyToolbar::SetForcedWidth(int width)
{
    m_ForcedWidth = width;
    updateGeometry();
}

QSize CMyToolbar::sizeHint() const
{
    QSize s = QToolBar::sizeHint();
    if (m_ForcedWidth > 0)
        s.setWidth(m_ForcedWidth);
    return s;
}

namespace {

void AddMenuItems(QMenu* menu, const ShellMenuItem& popup, const CMyToolbar::CommandSink& sink)
{
    for (const ShellMenuItem& item : popup.children) {
        if (item.text.IsEmpty()) {
            menu->addSeparator();
        } else if (item.IsPopup()) {
            AddMenuItems(menu->addMenu(QString::fromUtf8(item.text.GetString())), item, sink);
        } else {
            const int id = item.id;
            QAction* a = menu->addAction(QString::fromUtf8(item.text.GetString()));
            QObject::connect(a, &QAction::triggered, menu, [sink, id] { sink(id); });
        }
    }
}

} // namespace

void CMyToolbar::SetButtons(const std::vector<int>& ids, const CommandSink& sink, bool withText)
{
    clear();
    m_Ids = ids;
    setToolButtonStyle(withText ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    for (int id : ids) {
        if (id == 0) {
            addSeparator();
            continue;
        }
        const QString label = QString::fromUtf8(GetComponentButtonName(id).GetString());
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Button%1").arg(id));
        button->setText(label.isEmpty() ? QString::number(id) : label);
        button->setToolTip(label);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setProperty("commandId", id);
        const int menuId = FindComponentButtonMenu(id);
        if (const ShellMenuItem* menu = menuId ? LoadComponentMenu(menuId) : nullptr) {
            if (!menu->children.empty()) {
                auto* popup = new QMenu(button);
                AddMenuItems(popup, menu->children.front(), sink);
                button->setMenu(popup);
                button->setPopupMode(QToolButton::MenuButtonPopup);
            }
        }
        connect(button, &QToolButton::clicked, this, [sink, id] { sink(id); });
        addWidget(button);
    }
}

QToolButton* CMyToolbar::FindButton(int id) const
{
    return findChild<QToolButton*>(QStringLiteral("Button%1").arg(id));
}
