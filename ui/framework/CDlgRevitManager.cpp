#include "ui/framework/CDlgRevitManager.h"

#include "ui/framework/CQtDataExchange.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

CDlgRevitManager::CDlgRevitManager(CProject* project, IRevitMonitorLink& link, QWidget* parent)
    : CDlgCommon("Revit Connection", project, parent), m_Monitor(link, *this)
{
    auto* box = new QGroupBox("History", this);
    auto* col = new QVBoxLayout(box);
    m_pHistory = new QListWidget(this);
    m_pHistory->setObjectName(CQtDataExchange::ControlName(IdHistory));
    m_pHistory->setSelectionMode(QAbstractItemView::NoSelection);
    col->addWidget(m_pHistory);
    GetMainLayout()->addWidget(box);
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* close = AddButton(row, 2, "Close");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &CDlgRevitManager::reject);
    GetMainLayout()->addLayout(row);

    m_Timer.setInterval(PollMilliseconds);
    connect(&m_Timer, &QTimer::timeout, this, [this] { m_Monitor.Poll(); });
}

CDlgRevitManager::~CDlgRevitManager() { Stop(); }

QPoint& CDlgRevitManager::RememberedPosition()
{
    static QPoint position(-1, -1);
    return position;
}

void CDlgRevitManager::OnInitDialog()
{
    CDlgCommon::OnInitDialog();
    QPoint& pos = RememberedPosition();
    if (pos == QPoint(-1, -1)) {
        // First opening: the right edge on the main window's, centred on it vertically.
        QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
        QRect frame = main ? main->frameGeometry() : QRect();
        if (!main && QGuiApplication::primaryScreen())
            frame = QGuiApplication::primaryScreen()->availableGeometry();
        pos = QPoint(frame.right() + 1 - width(), frame.top() + (frame.height() - height()) / 2);
    }
    MoveWindowInsideScreen(CRect(pos.x(), pos.y(), pos.x() + width(), pos.y() + height()));
    m_Monitor.Poll();
    m_Timer.start();
}

void CDlgRevitManager::Stop()
{
    m_Timer.stop();
}

void CDlgRevitManager::done(int result)
{
    Stop();
    RememberedPosition() = pos();
    CDlgCommon::done(result);
}

void CDlgRevitManager::AddLine(const char* prefix, const CString& text)
{
    m_pHistory->addItem(QString::fromUtf8(prefix) + QString::fromUtf8(static_cast<const char*>(text)));
    m_pHistory->scrollToBottom();
}

void CDlgRevitManager::LogReceived(const CString& text) { AddLine("Received: ", text); }
void CDlgRevitManager::LogSent(const CString& text) { AddLine("Sent: ", text); }
void CDlgRevitManager::LogStatus(const CString& text) { AddLine("Status: ", text); }
