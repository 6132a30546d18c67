// What the scenario manager does to its private copy of the project's
// scenario list: add, copy, delete, move, rename and re-type, with the
// checks made before OK. The project's own list is only stamped with each
// scenario's position (so the project can match the result afterwards);
// nothing else of it changes, so Cancel leaves the scenarios as they were.
// The dialog shows this model; messages go through the prompt service.
#pragma once

#include "model/values/CScenario.h"
#include "platform/CString.h"

#include <vector>

class CScenarioEditor {
public:
    static constexpr int MaxScenarios = 24;

    // Stamps the project's scenarios with their positions and copies them.
    explicit CScenarioEditor(CScenarioArray& projectScenarios);

    const std::vector<CScenario>& GetScenarios() const { return m_Scenarios; }
    int GetCount() const { return static_cast<int>(m_Scenarios.size()); }
    int GetSelected() const { return m_nSelected; }
    void Select(int index) { m_nSelected = index >= 0 && index < GetCount() ? index : -1; }

    // Each returns false (and shows its message where one is due) when it did nothing.
    bool Add();
    bool Copy();
    bool Delete();
    bool MoveSelected(int delta);
    void SetDescription(const char* text);
    // Usage 0 to 4; other values leave it (no radio button checked).
    void SetUsage(int usage);

    // Enabling of the dialog's controls.
    bool CanDelete(bool editable) const { return editable && m_nSelected >= 0; }
    bool CanCopy(bool editable) const;
    bool CanMoveUp(bool editable) const;
    bool CanMoveDown(bool editable) const;
    bool CanEditSelected(bool editable) const { return editable && m_nSelected >= 0; }

    // The row texts: "New" ("X" for a scenario made in the dialog),
    // description and usage name.
    CString GetNewText(int index) const;
    CString GetUsageText(int index) const;

    // The checks of OK, in order; shows the first failure and returns false.
    bool Validate() const;

    // The result for the project (meaningful after Validate): the array's
    // elements are deleted and replaced by copies of the edited scenarios.
    void FillResult(CScenarioArray& out) const;

private:
    std::vector<CScenario> m_Scenarios;
    int m_nSelected = -1;
};
