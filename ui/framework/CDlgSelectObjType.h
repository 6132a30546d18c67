// Picks one object type out of a selection of several types: one row per
// type (its name and the identifications of its selected objects), sorted by
// name. The dialog ends with "Edit..." (5458) or "Select Only" (5460) for the
// chosen row, or Cancel; the view then reduces its selection to that type.
#pragma once

#include "platform/CString.h"
#include "ui/framework/CDlgCommon.h"

#include <vector>

class QTreeWidget;

class CDlgSelectObjType : public CDlgCommon {
    Q_OBJECT
public:
    enum : int { IdList = 5309, IdEdit = 5458, IdSelectOnly = 5460 };

    // One type of the selection; the caller's tag comes back with the choice.
    struct CTypeRow {
        CString m_strName;
        CString m_strIdentifications;  // joined by ", "
        int m_nTag = 0;
    };

    explicit CDlgSelectObjType(std::vector<CTypeRow> rows, QWidget* parent = nullptr);

    // The chosen row, or none.
    const CTypeRow* GetSelected() const { return m_nSelected >= 0 ? &m_Rows[size_t(m_nSelected)] : nullptr; }
    // Selects the row of a type by its index in the given list (-1: none).
    void SelectEntry(int index);
    QTreeWidget* GetList() const { return m_pList; }

    void EnableControls() override;

private:
    void UpdateSelection();
    void EndWith(int id);

    std::vector<CTypeRow> m_Rows;
    int m_nSelected = -1;
    QTreeWidget* m_pList = nullptr;
};
