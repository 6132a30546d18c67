// A list whose rows carry check boxes and whose header carries a box that
// checks or clears every row; the header box shows checked exactly when no
// row is unchecked.
#pragma once

#include <QTreeWidget>

class CCheckListCtrl : public QTreeWidget {
    Q_OBJECT

public:
    explicit CCheckListCtrl(QWidget* parent = nullptr);

    // Appends a row with its check box.
    QTreeWidgetItem* AddRow(const QStringList& texts, bool checked);
    bool IsHeaderChecked() const { return m_HeaderChecked; }
    void UpdateHeaderCheck();
    // What a click on the header box does.
    void ToggleAll();

private:
    bool m_HeaderChecked = true;
    bool m_Updating = false;
};
