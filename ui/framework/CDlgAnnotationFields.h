// The field-list annotation editor: which fields the annotations show, in
// which order, where the callout is anchored and in which font. The caller
// loads the edited annotations' field lists and styles and, after OK, writes
// back the included list (when changed) and what the user changed of the
// anchor and font to every edited annotation.
#pragma once

#include "ui/framework/CDlgAnnotationBase.h"
#include "ui/framework/core/CAnnotationFieldLists.h"

#include <functional>

class QListWidget;

class CDlgAnnotationFields : public CDlgAnnotationBase {
    Q_OBJECT
public:
    enum : int {
        IdAvailable = 7245, IdIncluded = 7247, IdAdd = 6814, IdRemove = 7244, IdMoveUp = 5762, IdMoveDown = 5763,
    };
    // fieldName gives the display name of a field code.
    CDlgAnnotationFields(CProject* project, std::function<CString(WORD)> fieldName, QWidget* parent = nullptr);

    // included: each annotation's fields; anchors: each annotation's anchor code.
    void Load(const std::vector<std::vector<WORD>>& included, const std::vector<WORD>& offered,
              const std::vector<BYTE>& anchors);
    // styles: each annotation's anchor and font.
    void LoadWithStyles(const std::vector<std::vector<WORD>>& included, const std::vector<WORD>& offered,
                        const std::vector<CAnnotationStyleEdit::CStyle>& styles);

    const CAnnotationFieldLists& GetLists() const { return m_Lists; }

    QListWidget* GetAvailableList() const { return m_pAvailable; }
    QListWidget* GetIncludedList() const { return m_pIncluded; }

    void EnableControls() override;

private:
    void FillLists(int selectAvailable, int selectIncluded);
    int Row(QListWidget* list) const;

    CAnnotationFieldLists m_Lists;
    std::function<CString(WORD)> m_FieldName;
    QListWidget* m_pAvailable = nullptr;
    QListWidget* m_pIncluded = nullptr;
};
