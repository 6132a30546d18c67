#include "app/CComponentInsertBar.h"

#include "app/CComponentInsertTree.h"
#include "app/CMainFrame.h"

CComponentInsertBar::CComponentInsertBar(QWidget* parent) : QDockWidget(QStringLiteral("Components"), parent)
{
    setObjectName(QStringLiteral("ComponentsPane"));
    setAllowedAreas(Qt::LeftDockWidgetArea);
    // The pane may be hidden but does not float.
    setFeatures(QDockWidget::DockWidgetMovable);
    m_Tree = new CComponentInsertTree(this);
    m_Tree->SetCommandSink([this](int id) { SendInsertCommand(id); });
    setWidget(m_Tree);
}

void CComponentInsertBar::SendInsertCommand(int id)
{
    if (auto* frame = qobject_cast<CMainFrame*>(parentWidget()))
        frame->SendCommand(id);
}
