#include "app/CChildFrame.h"

#include "app/CShellDocument.h"

#include <QCloseEvent>

CChildFrame::CChildFrame(CShellDocument* doc, QWidget* parent) : QMdiSubWindow(parent), m_Doc(doc)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The schematic view takes this place when the project document is plugged in.
    auto* view = new QWidget(this);
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, Qt::white);
    view->setPalette(pal);
    setWidget(view);
    UpdateTitle();
}

void CChildFrame::UpdateTitle()
{
    if (!m_Doc)
        return;
    QString title = QString::fromUtf8(m_Doc->GetTitle().GetString());
    if (m_Doc->IsModified())
        title += QStringLiteral(" *");
    setWindowTitle(title);
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    emit closing();
    m_Doc = nullptr;
    QMdiSubWindow::closeEvent(event);
}
