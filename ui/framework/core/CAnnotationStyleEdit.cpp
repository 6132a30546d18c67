#include "ui/framework/core/CAnnotationStyleEdit.h"

#include "model/annotations/CAnnotationKinds.h"
#include "model/display/CAnnotation.h"
#include "model/units/DataExchange.h"

CAnnotationStyleEdit::CStyle CAnnotationStyleEdit::StyleOf(CAnnotation& annotation)
{
    CStyle s;
    s.m_nAnchor = annotation.GetAlignment();
    s.m_bOwnFont = annotation.HasOwnFont();
    s.m_Font = annotation.GetOwnFont();
    if (auto* text = dynamic_cast<CAnnotationText*>(&annotation))
        s.m_strText = text->m_Text;
    return s;
}

void CAnnotationStyleEdit::Load(const std::vector<CStyle>& styles)
{
    ClearMixed();
    ClearChanged();
    m_nCount = static_cast<int>(styles.size());
    m_Working = styles.empty() ? CStyle() : styles.front();
    // A damaged anchor code shows as the centre.
    if (m_Working.m_nAnchor > 8)
        m_Working.m_nAnchor = 0;
    for (size_t i = 1; i < styles.size(); ++i) {
        const CStyle& s = styles[i];
        if (s.m_nAnchor != styles.front().m_nAnchor)
            SetControlMixed(-1, IdAnchor, 0);
        if ((s.m_bOwnFont != FALSE) != (m_Working.m_bOwnFont != FALSE))
            SetControlMixed(-1, IdOverrideFont, 0);
        if (s.m_Font != m_Working.m_Font)
            SetControlMixed(-1, IdFont, 0);
        if (s.m_strText != m_Working.m_strText)
            SetControlMixed(-1, IdText, 0);
    }
}

int CAnnotationStyleEdit::GetAnchor() const
{
    return IsControlMixed(-1, IdAnchor, 0) ? -1 : m_Working.m_nAnchor;
}

void CAnnotationStyleEdit::SetAnchor(BYTE anchor)
{
    m_Working.m_nAnchor = anchor > 8 ? 0 : anchor;
    SetControlChanged(-1, IdAnchor, 0);
}

int CAnnotationStyleEdit::GetOverrideState() const
{
    if (IsControlMixed(-1, IdOverrideFont, 0))
        return Check_Indeterminate;
    return m_Working.m_bOwnFont ? Check_Checked : Check_Unchecked;
}

void CAnnotationStyleEdit::SetOverride(bool own)
{
    m_Working.m_bOwnFont = own ? TRUE : FALSE;
    SetControlChanged(-1, IdOverrideFont, 0);
}

void CAnnotationStyleEdit::SetFont(const COrvaneFont& font)
{
    m_Working.m_Font = font;
    SetControlChanged(-1, IdFont, 0);
}

void CAnnotationStyleEdit::SetText(const CString& text)
{
    m_Working.m_strText = text;
    SetControlChanged(-1, IdText, 0);
}

bool CAnnotationStyleEdit::CanChooseFont(bool editable) const
{
    return editable && !IsControlMixed(-1, IdOverrideFont, 0) && m_Working.m_bOwnFont;
}

bool CAnnotationStyleEdit::WriteBack(CAnnotation& annotation) const
{
    const CStyle before = StyleOf(annotation);
    if (IsControlChanged(-1, IdAnchor, 0) && before.m_nAnchor != m_Working.m_nAnchor)
        annotation.SetAlignment(m_Working.m_nAnchor);
    if (IsControlChanged(-1, IdOverrideFont, 0))
        annotation.SetOwnFontFlag(m_Working.m_bOwnFont);
    if (IsControlChanged(-1, IdFont, 0))
        annotation.SetOwnFont(m_Working.m_Font);
    auto* text = dynamic_cast<CAnnotationText*>(&annotation);
    if (text && IsControlChanged(-1, IdText, 0))
        text->m_Text = m_Working.m_strText;
    const CStyle after = StyleOf(annotation);
    return after.m_nAnchor != before.m_nAnchor || after.m_bOwnFont != before.m_bOwnFont
        || after.m_Font != before.m_Font || after.m_strText != before.m_strText;
}
