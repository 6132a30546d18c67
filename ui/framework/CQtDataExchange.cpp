#include "ui/framework/CQtDataExchange.h"

#include "platform/Prompt.h"
#include "ui/framework/core/CEditStateLists.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

QString CQtDataExchange::ControlName(int controlId) { return QString::number(controlId); }

QWidget* CQtDataExchange::Find(int controlId) const
{
    return m_pPage ? m_pPage->findChild<QWidget*>(ControlName(controlId)) : nullptr;
}

bool CQtDataExchange::IsModified(int controlId) const
{
    auto* edit = qobject_cast<QLineEdit*>(Find(controlId));
    return edit && edit->isModified();
}

CString CQtDataExchange::GetText(int controlId) const
{
    if (auto* combo = qobject_cast<QComboBox*>(Find(controlId)))
        return combo->currentIndex() < 0 ? CString() : CString(combo->currentText().toUtf8().constData());
    auto* edit = qobject_cast<QLineEdit*>(Find(controlId));
    return edit ? CString(edit->text().toUtf8().constData()) : CString();
}

void CQtDataExchange::SetText(int controlId, const CString& text)
{
    // A drop-down list selects the item with the text; an empty or unknown
    // text (a mixed value) selects nothing.
    if (auto* combo = qobject_cast<QComboBox*>(Find(controlId))) {
        QSignalBlocker block(combo);
        combo->setCurrentIndex(text.IsEmpty() ? -1 : combo->findText(QString::fromUtf8(static_cast<const char*>(text))));
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(Find(controlId))) {
        edit->setText(QString::fromUtf8(static_cast<const char*>(text)));
        edit->setModified(false);
    }
}

bool CQtDataExchange::HasFocus(int controlId) const
{
    if (IsFocusCheckSuppressed())
        return false;
    QWidget* w = Find(controlId);
    if (!w)
        return false;
    // Only an edit keeps what the user is typing; a list shows its value again.
    return qobject_cast<QLineEdit*>(w) && QApplication::focusWidget() == w;
}

int CQtDataExchange::GetCheck(int controlId) const
{
    auto* box = qobject_cast<QCheckBox*>(Find(controlId));
    if (!box)
        return Check_Unchecked;
    switch (box->checkState()) {
    case Qt::Checked: return Check_Checked;
    case Qt::PartiallyChecked: return Check_Indeterminate;
    default: return Check_Unchecked;
    }
}

void CQtDataExchange::SetCheck(int controlId, int state)
{
    auto* box = qobject_cast<QCheckBox*>(Find(controlId));
    if (!box)
        return;
    // A mixed value needs the third state; a box that shows one value keeps
    // two, so the user cannot click it back to "mixed".
    box->setTristate(state == Check_Indeterminate);
    box->setCheckState(state == Check_Checked ? Qt::Checked
                       : state == Check_Indeterminate ? Qt::PartiallyChecked
                                                      : Qt::Unchecked);
}

void CQtDataExchange::Warn(const CString& text) { GetPromptService().MessageBox(text, CString(), MB_OK | MB_ICONWARNING); }
