// The base of the modal tool dialogs: a dialog window bound to the edit
// protocol. It keeps the project and the edited objects (CToolDialogState),
// moves values between its controls and members in DoDataExchange through
// CQtDataExchange (controls are children named by their control ids), and
// OK closes only when the exchange succeeds; Cancel closes without writing.
#pragma once

#include "platform/CString.h"
#include "ui/framework/core/CToolDialogState.h"
#include "ui/framework/core/DialogLayout.h"

#include <QDialog>
#include <QString>

#include <span>

class CDataExchange;
class CProjectServices;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class CDlgCommon : public QDialog, public CToolDialogState {
    Q_OBJECT
public:
    CDlgCommon(const char* title, CProject* project, QWidget* parent = nullptr);

    // Shows the members in the controls (save false) or reads and checks them
    // (save true). False when a check failed; the failed control has the focus.
    bool UpdateData(bool save);
    // The project's unit services, none without a project (the exchange then
    // formats through the program's default unit formatter).
    CProjectServices* GetProjectServices() const;

    // Enabling of the controls after a change; nothing in the base.
    virtual void EnableControls();
    void RefreshState()
    {
        UpdateEditState();
        EnableControls();
    }
    // The reaction to an edit of the user (typing, a click on a radio): the
    // controls are read, Recalculate runs and the values are shown again; the
    // control being typed into keeps its text.
    void OnControlChanged();
    virtual void Recalculate() {}

    // Moves the dialog inside the screen's work area.
    void MoveWindowInsideScreen(CRect rect);

    // OK: reads and checks the controls; stays open when a check fails.
    void accept() override;

    // The control of an id, or none.
    template <class W>
    W* Control(int id) const
    {
        return findChild<W*>(QString::number(id));
    }

protected:
    virtual void DoDataExchange(CDataExchange& /*dx*/) {}
    // The dialog's context help: (control id, help id) pairs. By default the
    // table kept for the dialog's class; a dialog without one has no help.
    virtual std::span<const CHelpEntry> GetHelpTable() const;
    // When first shown: recalculates and shows the members.
    virtual void OnInitDialog();
    void showEvent(QShowEvent* e) override;

    // Layout helpers: a row with a label and an edit named by its id.
    QLineEdit* AddEdit(QFormLayout* form, int id, const char* label, const char* units = nullptr);
    QVBoxLayout* GetMainLayout() const { return m_pMain; }
    // OK (1) and Cancel (2) below the dialog's controls.
    void AddOkCancel();
    QPushButton* AddButton(QLayout* row, int id, const char* text);

    // Every edit and radio button of the dialog reports its changes through
    // OnControlChanged (call once the controls are built).
    void ConnectControlChanges();
    // The unit formatter of the project, else the program's.
    class CUnitFormatter& GetFormatter() const;

    bool m_bInitialised = false;
    bool m_bShowing = false;

private:
    QVBoxLayout* m_pMain;
};
