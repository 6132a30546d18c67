// The part of the annotation editors that the field-list editor and the
// text editor share: the anchor location radios and the font group with
// "Override default font" and "Font". The values live in a
// CAnnotationStyleEdit, which compares the edited annotations and writes
// back what the user changed.
#pragma once

#include "ui/framework/CDlgCommon.h"
#include "ui/framework/core/CAnnotationStyleEdit.h"

#include <functional>

class COrvaneFont;
class QButtonGroup;
class QCheckBox;

class CDlgAnnotationBase : public CDlgCommon {
    Q_OBJECT
public:
    // Anchor radios by anchor code 0 (middle center) to 8 (middle left).
    static constexpr int AnchorIds[9] = {5311, 5312, 5313, 5314, 5315, 5316, 5317, 5318, 5319};
    enum : int { IdOverrideFont = CAnnotationStyleEdit::IdOverrideFont, IdFont = CAnnotationStyleEdit::IdFont };

    CDlgAnnotationBase(CProject* project, QWidget* parent);

    const CAnnotationStyleEdit& GetStyle() const { return m_Style; }
    // -1 while the annotations disagree and the user has not chosen.
    int GetAnchor() const { return m_Style.GetAnchor(); }
    bool IsAnchorChanged() const { return m_Style.IsControlChanged(-1, CAnnotationStyleEdit::IdAnchor, 0); }

    // The font dialog; tests answer it in place of the program's.
    void SetFontChooser(std::function<bool(COrvaneFont&)> chooser) { m_FontChooser = std::move(chooser); }

    void EnableControls() override;

protected:
    void LoadStyles(const std::vector<CAnnotationStyleEdit::CStyle>& styles);
    void AddAnchorGroup();
    void AddFontGroup();
    // Shows the anchor and the font switch of the working copy.
    void ShowStyle();

    CAnnotationStyleEdit m_Style;

private:
    void OnOverrideClicked();
    void OnFont();

    QButtonGroup* m_pAnchor = nullptr;
    QCheckBox* m_pOverride = nullptr;
    bool m_bOverrideWasMixed = false;
    std::function<bool(COrvaneFont&)> m_FontChooser;
};
