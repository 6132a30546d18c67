#include "ui/framework/CDlgAnnotationText.h"

#include "ui/framework/CQtDataExchange.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

CDlgAnnotationText::CDlgAnnotationText(CProject* project, QWidget* parent) : CDlgAnnotationBase(project, parent)
{
    auto* group = new QGroupBox("Description", this);
    auto* layout = new QVBoxLayout(group);
    m_pText = new QPlainTextEdit(this);
    m_pText->setObjectName(CQtDataExchange::ControlName(IdText));
    layout->addWidget(m_pText);
    GetMainLayout()->addWidget(group);
    AddAnchorGroup();
    AddFontGroup();
    AddOkCancel();
    connect(m_pText, &QPlainTextEdit::textChanged, this, [this] {
        if (m_bShowing)
            return;
        m_Style.SetText(CString(m_pText->toPlainText().toUtf8().constData()));
        RefreshState();
    });
}

void CDlgAnnotationText::Load(const std::vector<CAnnotationStyleEdit::CStyle>& styles)
{
    LoadStyles(styles);
    ShowText();
}

void CDlgAnnotationText::ShowText()
{
    const QString text = m_Style.IsControlMixed(-1, IdText, 0)
        ? QString()
        : QString::fromUtf8(static_cast<const char*>(m_Style.GetWorking().m_strText));
    if (m_pText->toPlainText() == text)
        return;
    // Showing the text again keeps where the user was typing.
    const QTextCursor before = m_pText->textCursor();
    const int anchor = before.anchor(), position = before.position();
    const bool was = m_bShowing;
    m_bShowing = true;
    m_pText->setPlainText(text);
    QTextCursor after = m_pText->textCursor();
    const int end = static_cast<int>(text.size());
    after.setPosition(std::min(anchor, end));
    after.setPosition(std::min(position, end), QTextCursor::KeepAnchor);
    m_pText->setTextCursor(after);
    m_pText->ensureCursorVisible();
    m_bShowing = was;
}

void CDlgAnnotationText::EnableControls()
{
    CDlgAnnotationBase::EnableControls();
    m_pText->setReadOnly(!IsEditable());
    if (auto* ok = Control<QPushButton>(1))
        ok->setEnabled(m_Style.CanConfirmText());
}
