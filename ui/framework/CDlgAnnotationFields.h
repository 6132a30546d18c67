// The field-list part of the annotation editors: which fields the
// annotations show, in which order, and where the callout is anchored. The
// caller loads the edited annotations' field lists and anchors and, after
// OK, writes back the included list (when changed) and the anchor (when
// changed) to every edited annotation.
#pragma once

#include "ui/framework/CDlgCommon.h"
#include "ui/framework/core/CAnnotationFieldLists.h"

#include <functional>

class QButtonGroup;
class QListWidget;

class CDlgAnnotationFields : public CDlgCommon {
    Q_OBJECT
public:
    enum : int {
        IdAvailable = 7245, IdIncluded = 7247, IdAdd = 6814, IdRemove = 7244, IdMoveUp = 5762, IdMoveDown = 5763,
    };
    // Anchor radios by anchor code 0 (middle center) to 8 (middle left).
    static constexpr int AnchorIds[9] = {5311, 5312, 5313, 5314, 5315, 5316, 5317, 5318, 5319};

    // fieldName gives the display name of a field code.
    CDlgAnnotationFields(CProject* project, std::function<CString(WORD)> fieldName, QWidget* parent = nullptr);

    // included: each annotation's fields; anchors: each annotation's anchor code.
    void Load(const std::vector<std::vector<WORD>>& included, const std::vector<WORD>& offered,
              const std::vector<BYTE>& anchors);

    const CAnnotationFieldLists& GetLists() const { return m_Lists; }
    // -1 while the annotations disagree and the user has not chosen.
    int GetAnchor() const { return m_nAnchor; }
    bool IsAnchorChanged() const { return m_bAnchorChanged; }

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
    QButtonGroup* m_pAnchor = nullptr;
    int m_nAnchor = -1;
    bool m_bAnchorChanged = false;
};
