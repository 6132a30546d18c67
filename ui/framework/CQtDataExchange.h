// The data exchange over a Qt page: controls are the page's children named
// by their control ids (objectName "1001"). Edits are QLineEdit, check boxes
// QCheckBox (three-state where a value can be mixed). Warnings go through
// the prompt service so tests script them.
#pragma once

#include "model/units/DataExchange.h"

#include <QString>

class QWidget;

class CQtDataExchange : public CDataExchange {
public:
    CQtDataExchange(QWidget* page, bool saving) : CDataExchange(saving), m_pPage(page) {}

    bool IsModified(int controlId) const override;
    CString GetText(int controlId) const override;
    void SetText(int controlId, const CString& text) override;
    bool HasFocus(int controlId) const override;
    int GetCheck(int controlId) const override;
    void SetCheck(int controlId, int state) override;
    void Warn(const CString& text) override;

    static QString ControlName(int controlId);

private:
    QWidget* Find(int controlId) const;
    QWidget* m_pPage;
};
