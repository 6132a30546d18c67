#include "ui/framework/CContextHelp.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace {

constexpr const char* kHelpIdProperty = "helpId";
constexpr const char* kHelpModeProperty = "contextHelpMode";

ContextPopupShower& Shower()
{
    static ContextPopupShower shower;
    return shower;
}

// Waits, application-wide, for the click that names the control; a click
// outside the window or Escape ends the wait without a popup.
class CHelpModeFilter : public QObject {
public:
    explicit CHelpModeFilter(QWidget* window) : QObject(window), m_Window(window)
    {
        window->setProperty(kHelpModeProperty, true);
        QApplication::setOverrideCursor(Qt::WhatsThisCursor);
        qApp->installEventFilter(this);
    }
    ~CHelpModeFilter() override { Leave(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                Finish();
                return true;
            }
            break;
        case QEvent::MouseButtonPress: {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (!widget)
                break;
            const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            // The click asks; it never presses the button under it.
            if (m_Window && widget->window() == m_Window)
                ShowContextHelp(widget, global);
            Finish();
            return true;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return watched->isWidgetType();
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Leave()
    {
        if (m_bLeft)
            return;
        m_bLeft = true;
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
        if (m_Window)
            m_Window->setProperty(kHelpModeProperty, false);
    }
    void Finish()
    {
        Leave();
        deleteLater();
    }

    QPointer<QWidget> m_Window;
    bool m_bLeft = false;
};

}  // namespace

void ApplyHelpTable(QWidget* owner, std::span<const CHelpEntry> table)
{
    if (!owner)
        return;
    for (QWidget* child : owner->findChildren<QWidget*>()) {
        bool number = false;
        const int id = child->objectName().toInt(&number);
        if (!number)
            continue;
        if (const unsigned help = FindHelpId(table, id))
            child->setProperty(kHelpIdProperty, help);
    }
}

unsigned GetHelpIdAt(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        const QVariant id = w->property(kHelpIdProperty);
        if (id.isValid())
            return id.toUInt();
        if (w->isWindow())
            break;
    }
    return 0;
}

bool ShowContextHelp(const QWidget* control, const QPoint& globalPos)
{
    const unsigned id = GetHelpIdAt(control);
    if (id == 0)
        return false;
    if (Shower())
        Shower()(id, globalPos);
    return true;
}

void SetContextPopupShower(ContextPopupShower shower) { Shower() = std::move(shower); }

void InstallContextHelp(QWidget* window)
{
    if (!window || window->property("contextHelpInstalled").toBool())
        return;
    window->setProperty("contextHelpInstalled", true);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window);
    help->setContext(Qt::WindowShortcut);
    QObject::connect(help, &QShortcut::activated, window, [window] {
        QWidget* focus = window->focusWidget();
        ShowContextHelp(focus ? focus : window, QCursor::pos());
    });
    auto* ask = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), window);
    ask->setContext(Qt::WindowShortcut);
    QObject::connect(ask, &QShortcut::activated, window, [window] {
        if (!IsInContextHelpMode(window))
            new CHelpModeFilter(window);
    });
}

bool IsInContextHelpMode(const QWidget* window)
{
    return window && window->property(kHelpModeProperty).toBool();
}
