// The notes page: the notes of the edited objects (or of the project) in a
// list, the text, link and documents of the selected notes beside it, and
// Create, Delete and Open. The editing is CNotesEditor's; the sheet writes
// the notes back to each object with WriteBack when it applies.
#pragma once

#include "ui/framework/core/CNotesEditor.h"

#include <QWidget>

#include <functional>

class QListWidget;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class CPPNotes : public QWidget {
    Q_OBJECT
public:
    enum : int { IdCreate = 5452, IdDelete = 5453, IdOpen = 5455 };

    explicit CPPNotes(bool editable, QWidget* parent = nullptr);

    CNotesEditor& GetEditor() { return m_Editor; }
    // Shows the editor's notes again (after a load).
    void Refill();
    void SelectRows(const std::vector<int>& entries);

    // Opens a link (the shell's job); replaced by tests.
    std::function<void(const CString&)> m_OpenLink;

    void OnCreate();
    void OnDelete();
    void OnOpen();

signals:
    // An edit the sheet must write back.
    void changed();

private:
    void ShowSelection();
    void UpdateRows();
    void EnableControls();
    void OnListSelection();
    void OnCheckChanged(int row);

    CNotesEditor m_Editor;
    bool m_bEditable;
    int m_nLock = 0;
    QTreeWidget* m_pList = nullptr;
    QPlainTextEdit* m_pText = nullptr;
    QLineEdit* m_pLink = nullptr;
    QListWidget* m_pChecks = nullptr;
};
