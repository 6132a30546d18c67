// The object list dialogs of the schematic view: "Find Equipment", "Find
// Unconnected Components", "Manage Coordination" and "Manage Shortcuts".
// A sortable list of the project's objects (CObjectListModel) whose selected
// rows the view selects too; the managers edit coordination flags or
// shortcut flags of many objects at once and write them on OK with undo.
#pragma once

#include "ui/framework/CDlgCommon.h"
#include "ui/framework/core/CObjectListModel.h"

#include <functional>
#include <vector>

class CSortColumns;
class QCheckBox;
class QComboBox;
class QListWidget;
class QTreeWidget;

class CDlgObjectList : public CDlgCommon {
    Q_OBJECT
public:
    enum : int {
        IdInclude = 6555,
        IdList = 5309,
        IdEdit = 32900,
        IdDelete = 32901,
        IdChecks = 6443,
        IdIncludeConnectors = 5724,
        IdShortcut = 5723,
    };
    // Selects the given objects in the schematic view.
    using SelectInView = std::function<void(const std::vector<CProjectDispObj*>&)>;

    CDlgObjectList(ObjectListKind kind, CProject& project, SelectInView select = {}, QWidget* parent = nullptr);

    CObjectListModel& GetModel() { return m_Model; }
    // Whether OK of a manager writes the flags itself (with undo); a caller
    // that writes them from the model's entries turns it off.
    void SetWriteOnOk(bool write) { m_bWriteOnOk = write; }
    // The entries of the rows in their shown order.
    std::vector<int> GetRows() const;
    // Selects rows by entry index, as a click in the list would.
    void SelectEntries(const std::vector<int>& entries);
    void OnIncludeChanged();
    void OnColumnClicked(int column);
    void OnDoubleClicked();
    void OnChecksChanged();
    void OnShortcutClicked();
    // OK of a manager writes the flags; the find dialogs end with the
    // result of their button (IDOK "Select", 32900 "Edit", 32901 "Delete").
    void accept() override;
    void done(int result) override;

protected:
    void OnInitDialog() override;
    void EnableControls() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FillList();
    void UpdateRow(int row);
    void SortRows();
    void OnSelectionChanged(bool rebuildChecks);
    void FillChecks();
    int& FilterState() const;
    CPoint& PositionState() const;
    CSortColumns* SortState() const;

    CObjectListModel m_Model;
    SelectInView m_Select;
    QComboBox* m_pInclude = nullptr;
    QTreeWidget* m_pList = nullptr;
    QListWidget* m_pChecks = nullptr;
    QCheckBox* m_pIncludeConnectors = nullptr;
    QCheckBox* m_pShortcut = nullptr;
    int m_nBusy = 0;
    bool m_bWriteOnOk = true;
};
