// The free-text annotation editor: the text (several lines), the anchor
// location and the font. With several text annotations a text on which they
// disagree shows blank and is written only when the user types one.
#pragma once

#include "ui/framework/CDlgAnnotationBase.h"

class QPlainTextEdit;

class CDlgAnnotationText : public CDlgAnnotationBase {
    Q_OBJECT
public:
    enum : int { IdText = CAnnotationStyleEdit::IdText };

    explicit CDlgAnnotationText(CProject* project, QWidget* parent = nullptr);

    void Load(const std::vector<CAnnotationStyleEdit::CStyle>& styles);
    QPlainTextEdit* GetTextEdit() const { return m_pText; }

    void EnableControls() override;

private:
    void ShowText();

    QPlainTextEdit* m_pText = nullptr;
};
