// What every annotation editor shares: the anchor location, the "Override
// default font" switch, the own font with its colour and, for free text, the
// text. The first edited annotation is the working copy; a value on which
// the annotations disagree is mixed (its control shows no choice) until the
// user sets it, and only what the user set is written back to each one.
#pragma once

#include "model/document/COrvaneFont.h"
#include "platform/CString.h"
#include "platform/Types.h"
#include "ui/framework/core/CEditStateLists.h"

#include <vector>

class CAnnotation;

class CAnnotationStyleEdit : public CEditStateLists {
public:
    enum : int { IdText = 5310, IdAnchor = 5311, IdOverrideFont = 5756, IdFont = 5757 };

    struct CStyle {
        BYTE m_nAnchor = 0;
        BOOL m_bOwnFont = FALSE;
        COrvaneFont m_Font;
        CString m_strText;  // free text only
    };
    static CStyle StyleOf(CAnnotation& annotation);

    // The first style is the working copy's.
    void Load(const std::vector<CStyle>& styles);
    const CStyle& GetWorking() const { return m_Working; }
    bool IsMultiple() const { return m_nCount > 1; }

    // -1 while the anchors differ and the user has not chosen one.
    int GetAnchor() const;
    void SetAnchor(BYTE anchor);
    // Check_Unchecked, Check_Checked or Check_Indeterminate (mixed).
    int GetOverrideState() const;
    void SetOverride(bool own);
    void SetFont(const COrvaneFont& font);
    void SetText(const CString& text);

    // "Font" opens only on a decided switch that is on.
    bool CanChooseFont(bool editable) const;
    // A text annotation needs a text.
    bool CanConfirmText() const { return !m_Working.m_strText.IsEmpty(); }

    // Copies what the user changed into one edited annotation (the text
    // only into free text); true when that changed anything of it.
    bool WriteBack(CAnnotation& annotation) const;

private:
    CStyle m_Working;
    int m_nCount = 0;
};
