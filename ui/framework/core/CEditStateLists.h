// Edit state of the controls of a dialog or property sheet: which controls
// show no value because the edited objects disagree (mixed) and which the
// user has set and must be written back (changed). Qt-free so that sheets,
// tool dialogs, spreadsheet editors and their tests share one rule set.
#pragma once

#include "platform/Collections.h"
#include "platform/Types.h"

// One edit-state entry. Scenario -1 is a value outside the per-scenario
// records; page is the page's index in its sheet (0 in a tool dialog), and
// page -1 means "no page": list operations ignore it and tests answer false.
struct CUICtrlStatus {
    int m_nScenario = -1;
    int m_nControl = 0;
    int m_nPage = 0;

    bool operator==(const CUICtrlStatus& o) const
    {
        return m_nScenario == o.m_nScenario && m_nControl == o.m_nControl && m_nPage == o.m_nPage;
    }
};

// The two ordered lists. An entry is at most once in a list and never in
// both: marking it changed takes it off the mixed list and the reverse.
class CEditStateLists {
public:
    void SetControlMixed(int scenario, int id, int page);
    void ClearControlMixed(int scenario, int id, int page);
    bool IsControlMixed(int scenario, int id, int page) const;
    void SetControlChanged(int scenario, int id, int page);
    void ClearControlChanged(int scenario, int id, int page);
    bool IsControlChanged(int scenario, int id, int page) const;

    void ClearMixed() { m_Mixed.RemoveAll(); }
    void ClearChanged() { m_Changed.RemoveAll(); }
    bool HasChanges() const { return m_Changed.GetSize() > 0; }

    const CArray<CUICtrlStatus>& GetMixed() const { return m_Mixed; }
    const CArray<CUICtrlStatus>& GetChanged() const { return m_Changed; }

private:
    CArray<CUICtrlStatus> m_Mixed;
    CArray<CUICtrlStatus> m_Changed;
};

// Program-wide switch set around programmatic redisplays (after an apply, a
// step to another object): while set, the control holding the focus is
// rewritten too. Kept with the rest of the dialog state a test can reset.
bool IsFocusCheckSuppressed();
void SetFocusCheckSuppressed(bool suppressed);

// Scoped form of the switch, so an early return cannot leave it set.
class CFocusCheckSuppression {
public:
    CFocusCheckSuppression() : m_previous(IsFocusCheckSuppressed()) { SetFocusCheckSuppressed(true); }
    ~CFocusCheckSuppression() { SetFocusCheckSuppressed(m_previous); }
    CFocusCheckSuppression(const CFocusCheckSuppression&) = delete;
    CFocusCheckSuppression& operator=(const CFocusCheckSuppression&) = delete;

private:
    bool m_previous;
};

// Two stored doubles count as different from 1e-9 on: the rounding of a
// display-unit round trip must not make a control of several objects blank.
constexpr double CompareDoubleTolerance = 1e-9;
bool DoublesDiffer(double a, double b);

// Three-way comparison for list sorts: 0 equal, -1 when a is less, 1 else.
int CompareDoubles(double a, double b);
