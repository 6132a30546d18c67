// The control points page of the property sheets: the list of points (its
// check box is "Include on schedule"), Add, Delete and the move to the
// partner page, and the controls of the selected points. The rules are the
// editor's (CControlPointsEditor); this page shows them.
#pragma once

#include "ui/framework/CPSTreeSheet.h"
#include "ui/framework/core/CControlPointsEditor.h"

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class CPPControlPoints : public CPPPageContent {
    Q_OBJECT
public:
    // The sheet's side: its working copy (none on the project sheet), the
    // edited objects, whether they may change, and the note that something
    // changed (the sheet then offers Apply).
    struct CSheetLink {
        std::function<CEquipment*()> m_Working;
        std::function<std::vector<CEquipment*>()> m_Edited;
        std::function<bool()> m_Editable;
        std::function<void()> m_Changed;
    };

    CPPControlPoints(CControlPointsEditor& editor, CSheetLink link, QWidget* parent = nullptr);

    void Refresh() override;
    CControlPointsEditor& GetEditor() { return m_Editor; }
    // The rows in their shown order.
    std::vector<CControlPointsEditor::Row> GetShownRows() const;
    void SelectRows(const std::vector<CControlPointsEditor::Row>& rows);

    void OnAdd();
    void OnDelete();
    void OnMove();
    void OnRowChecked(int row, bool checked);

private:
    void FillList();
    void ShowSelection();
    void UpdateRow(int row);
    void SortRows();
    void EnableControls();
    void Changed();
    bool Editable() const { return m_Link.m_Editable ? m_Link.m_Editable() : true; }

    CControlPointsEditor& m_Editor;
    CSheetLink m_Link;
    QTreeWidget* m_pList = nullptr;
    QComboBox* m_pPointType = nullptr;
    QComboBox* m_pDeviceType = nullptr;
    QButtonGroup* m_pSignals = nullptr;
    int m_nLock = 0;
};
