// "Annotation" over many connectors at once: which fields to annotate, the
// shortest line segment that gets an annotation and whether the fields go
// into one annotation. OK inserts, "Delete annotations" (result 5768)
// deletes the chosen fields' annotations; the caller does either.
#pragma once

#include "ui/framework/CDlgCommon.h"

#include <vector>

class CProjectDispObj;
class QListWidget;

class CDlgAnnotationConnectorInsert : public CDlgCommon {
    Q_OBJECT
public:
    enum : int { IdFields = 5565, IdMinimumSegment = 5567, IdCombine = 7250, IdDelete = 5768 };

    CDlgAnnotationConnectorInsert(CProject* project, std::vector<CProjectDispObj*> connectors,
                                  QWidget* parent = nullptr);

    // The chosen field codes in list order.
    const std::vector<WORD>& GetChosenFields() const { return m_Chosen; }
    // The shortest segment to pass to the insertion: 0 with one connector.
    double GetMinimumSegmentToUse() const;

    void OnSelectionChanged();

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void EnableControls() override;

private:
    std::vector<CProjectDispObj*> m_Connectors;
    std::vector<WORD> m_Chosen;
    QListWidget* m_pFields = nullptr;
};
