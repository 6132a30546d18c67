// The scenario manager: adds, copies, deletes, reorders, renames and
// re-types the project's design scenarios on a private copy
// (CScenarioEditor). Nothing of the project changes until the caller applies
// the result after OK; Cancel leaves the scenarios as they were.
#pragma once

#include "ui/framework/CDlgCommon.h"
#include "ui/framework/core/CScenarioEditor.h"

class QButtonGroup;
class QLineEdit;
class QTreeWidget;

class CDlgScenarioManager : public CDlgCommon {
    Q_OBJECT
public:
    enum : int {
        IdList = 5309,
        IdAdd = 6814,
        IdDelete = 5464,
        IdCopy = 5466,
        IdMoveUp = 8402,
        IdMoveDown = 8403,
        IdDescription = 6446,
    };
    // Radio ids in usage order (the radio's index is the usage code).
    static constexpr int UsageRadioIds[5] = {8511, 8510, 8512, 8514, 8516};

    explicit CDlgScenarioManager(CProject* project, QWidget* parent = nullptr);

    CScenarioEditor& GetEditor() { return m_Editor; }
    void FillResult(CScenarioArray& out) const { m_Editor.FillResult(out); }
    // What the caller does after OK on an editable project: one undo level,
    // then the project's scenarios follow the edited list (kept ones move,
    // deleted ones go, copies take their source's records).
    static void ApplyResult(CProject& project, const CScenarioArray& result);

    void OnAdd();
    void OnCopy();
    void OnDelete();
    void MoveSelected(int delta);
    void SelectScenario(int index);

    void EnableControls() override;
    void accept() override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;

private:
    void FillList();
    void UpdateRow(int index);
    void OnSelectionChanged();
    void OnDescriptionEdited();
    void OnUsageClicked(int usage);

    CScenarioEditor m_Editor;
    QTreeWidget* m_pList = nullptr;
    QLineEdit* m_pDescription = nullptr;
    QButtonGroup* m_pUsage = nullptr;
};
