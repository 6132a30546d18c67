#include "app/view/COrvaneTabbedView.h"

#include "app/view/COrvaneViewWidget.h"
#include "app/view/CViewDocument.h"
#include "model/project/CProject.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
}  // namespace

COrvaneTabbedView::COrvaneTabbedView(CViewDocument* document, QWidget* parent)
    : QWidget(parent), m_pDocument(document)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pStack = new QStackedWidget(this);
    m_pTabs = new QTabBar(this);
    m_pTabs->setShape(QTabBar::RoundedSouth);
    m_pTabs->setDrawBase(false);
    layout->addWidget(m_pStack, 1);
    layout->addWidget(m_pTabs);
    connect(m_pTabs, &QTabBar::currentChanged, this, [this](int tab) {
        if (!m_bUpdating)
            ActivateTab(tab);
    });
    UpdateTabs();
    // The overview is the tab shown first.
    ActivateTab(1);
}

void COrvaneTabbedView::AddViewTab()
{
    auto* view = new COrvaneViewWidget(m_pDocument, m_pStack);
    view->m_CommandSink = [this](UINT id) {
        if (m_CommandSink)
            m_CommandSink(id);
    };
    m_pStack->addWidget(view);
    m_pTabs->addTab(QString());
    m_Colours.push_back(0);
    m_TextColours.push_back(0);
}

void COrvaneTabbedView::UpdateTabs()
{
    m_bUpdating = true;
    const CProject* project = m_pDocument ? m_pDocument->GetProject() : nullptr;
    const int scenarios = project ? project->GetScenarioCount() : 0;
    const int wanted = 2 + scenarios;
    while (m_pTabs->count() < wanted)
        AddViewTab();
    while (m_pTabs->count() > wanted) {
        const int last = m_pTabs->count() - 1;
        m_pTabs->removeTab(last);
        QWidget* view = m_pStack->widget(last);
        m_pStack->removeWidget(view);
        delete view;
        m_Colours.pop_back();
        m_TextColours.pop_back();
    }
    auto set = [&](int tab, const QString& text, COLORREF colour) {
        m_pTabs->setTabText(tab, text);
        m_Colours[tab] = colour;
        m_TextColours[tab] = RGB(0, 0, 0);
        m_pTabs->setTabTextColor(tab, Qt::black);
    };
    set(0, QStringLiteral("Scenario Manager"), kScenarioManagerColour);
    set(1, QStringLiteral("Overview"), kOverviewColour);
    for (int i = 0; i < scenarios; ++i) {
        const CScenario* s = project->GetScenario(i);
        const bool heating = s && s->IsHeating();
        set(i + 2, s ? QString::fromUtf8(s->GetDescription().GetString()) : QString(),
            heating ? kHeatingColour : kCoolingColour);
    }
    // The active tab stands out; a scenario tab's text says heating (red)
    // or cooling (blue).
    const int active = m_pTabs->currentIndex();
    if (active >= 0 && active < wanted) {
        m_Colours[active] = kActiveColour;
        if (active >= 2) {
            const CScenario* s = project->GetScenario(active - 2);
            m_TextColours[active] = s && s->IsHeating() ? RGB(255, 0, 0) : RGB(0, 0, 255);
            m_pTabs->setTabTextColor(active, ToQColor(m_TextColours[active]));
        }
    }
    m_bUpdating = false;
    update();
}

int COrvaneTabbedView::GetTabCount() const { return m_pTabs->count(); }
QString COrvaneTabbedView::GetTabText(int tab) const { return m_pTabs->tabText(tab); }
COLORREF COrvaneTabbedView::GetTabColour(int tab) const { return m_Colours.at(tab); }
COLORREF COrvaneTabbedView::GetTabTextColour(int tab) const { return m_TextColours.at(tab); }
int COrvaneTabbedView::GetActiveTab() const { return m_pTabs->currentIndex(); }

COrvaneViewWidget* COrvaneTabbedView::GetViewWidget(int tab) const
{
    return qobject_cast<COrvaneViewWidget*>(m_pStack->widget(tab));
}

void COrvaneTabbedView::ActivateTab(int tab)
{
    if (tab < 0 || tab >= m_pTabs->count())
        return;
    if (tab == 0) {
        // The scenario manager is a command, not a page: the overview shows
        // while it opens.
        ActivateTab(1);
        if (m_CommandSink)
            m_CommandSink(ID_SCENARIO_MANAGER);
        return;
    }
    m_bUpdating = true;
    m_pTabs->setCurrentIndex(tab);
    m_pStack->setCurrentIndex(tab);
    m_bUpdating = false;
    if (CProject* project = m_pDocument ? m_pDocument->GetProject() : nullptr) {
        if (tab >= 2)
            project->m_nCurrentScenario = tab - 2;
        project->m_bShowScenarioValues = tab >= 2 ? 1 : 0;
    }
    for (int i = 0; i < m_pStack->count(); ++i)
        if (auto* view = GetViewWidget(i))
            view->GetView().SetActive(i == tab);
    UpdateTabs();
    if (auto* view = GetViewWidget(tab))
        view->viewport()->update();
}
