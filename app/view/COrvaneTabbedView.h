// The client of a project window: one schematic view per tab, all on the
// same document. Tab 0 opens the scenario manager, tab 1 is the overview,
// and every design scenario of the project has a tab of its own that shows
// the project's values for that scenario. All tabs share zoom and position.
#pragma once

#include "platform/Types.h"

#include <QWidget>

#include <functional>
#include <vector>

class COrvaneViewWidget;
class CViewDocument;
class QStackedWidget;
class QTabBar;

class COrvaneTabbedView : public QWidget {
    Q_OBJECT

public:
    static constexpr COLORREF kScenarioManagerColour = RGB(192, 255, 192);
    static constexpr COLORREF kOverviewColour = RGB(255, 192, 255);
    static constexpr COLORREF kHeatingColour = RGB(255, 200, 200);
    static constexpr COLORREF kCoolingColour = RGB(200, 200, 255);
    static constexpr COLORREF kActiveColour = RGB(255, 255, 192);
    // The command that opens the scenario manager.
    static constexpr UINT ID_SCENARIO_MANAGER = 33576;

    explicit COrvaneTabbedView(CViewDocument* document, QWidget* parent = nullptr);

    // Relabels the tabs from the project's scenarios, adding and removing
    // scenario tabs as needed.
    void UpdateTabs();
    int GetTabCount() const;
    QString GetTabText(int tab) const;
    // The tab's background and text colours.
    COLORREF GetTabColour(int tab) const;
    COLORREF GetTabTextColour(int tab) const;
    int GetActiveTab() const;
    // Makes the tab the active one, as a click on it does.
    void ActivateTab(int tab);
    COrvaneViewWidget* GetViewWidget(int tab) const;
    // Where the scenario manager command goes (the document's commands).
    std::function<void(UINT id)> m_CommandSink;

private:
    void AddViewTab();

    CViewDocument* m_pDocument;
    QTabBar* m_pTabs = nullptr;
    QStackedWidget* m_pStack = nullptr;
    std::vector<COLORREF> m_Colours;
    std::vector<COLORREF> m_TextColours;
    bool m_bUpdating = false;
};
