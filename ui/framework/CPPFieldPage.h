// A property page built from its field table: group boxes in table order,
// one row per control (label, control, unit label), every control named by
// its control id so the exchange and tests find it. The page reports an edit
// by naming the control that changed; it never guesses from the focus.
#pragma once

#include "ui/framework/core/IEditSessionHost.h"

#include <QWidget>

class CPPFieldPage : public QWidget {
    Q_OBJECT
public:
    CPPFieldPage(const CPageLayout& layout, QWidget* parent = nullptr);

    const CPageLayout& GetLayout() const { return m_Layout; }
    // Enables and shows the controls as the session's rules say; a disabled
    // edit becomes read-only rather than greyed, so its value stays legible.
    // Per-scenario controls are tinted by the kind of the shown scenario and
    // the scenario combo shows it.
    void UpdateControlStates(IEditSessionHost& host, int pageIndex);
    // Whether the page shows per-scenario values (it then has the scenario combo).
    bool HasScenarioValues() const;

signals:
    void controlChanged(int controlId);
    // The user chose a scenario in the page's scenario combo.
    void scenarioChosen(int scenario);

private:
    CPageLayout m_Layout;
};
