// The control points page of the property sheets, without its window: the
// rows (a point and the equipment it belongs to), the working point that
// the edit controls show over the selected rows (mixed where they differ),
// the edits that reach every selected point, adding, deleting and moving
// points between the integral and the external page, the column texts and
// the sort, and the write-back into each edited object.
//
// A component sheet has two pages (integral and external points) over the
// working copy when one object is edited, or over copies of every object's
// points when several are; the project sheet has one page over its own list.
#pragma once

#include "model/display/CControlPoint.h"
#include "platform/CString.h"
#include "ui/framework/core/CEditStateLists.h"

#include <memory>
#include <vector>

class CEquipment;
class CSortColumns;

class CControlPointsEditor : public CEditStateLists {
public:
    enum Mode : int { AllPoints = 0, IntegralPoints = 1, ExternalPoints = 2 };
    enum : int {
        IdList = 5309, IdInclude = 7106, IdAdd = 6814, IdDelete = 5464, IdMove = 5456, IdCommon = 7146,
        IdPointType = 7108, IdPointText = 6451, IdSignal = 7084, IdDeviceType = 7102, IdDeviceText = 6448,
        IdNote = 5151,
    };

    struct CEditingInfo {
        CControlPoint* m_pPoint = nullptr;  // not owned through the row
        CEquipment* m_pOwner = nullptr;     // null on the project page
    };
    using Row = std::shared_ptr<CEditingInfo>;

    // Component pages: integral or external points.
    explicit CControlPointsEditor(bool integral);
    // The project page over the project's own list (its signals shown exchanged).
    explicit CControlPointsEditor(CControlPointArray& projectPoints);
    ~CControlPointsEditor();
    CControlPointsEditor(const CControlPointsEditor&) = delete;
    CControlPointsEditor& operator=(const CControlPointsEditor&) = delete;

    int GetMode() const { return m_nMode; }
    // ", Integral", ", External" or nothing, for the page caption's "[Desc]".
    CString GetCaptionDetail() const;
    // The two pages of a component sheet hand rows to each other.
    void SetPartner(CControlPointsEditor* partner) { m_pPartner = partner; }
    bool HasPartner() const { return m_pPartner != nullptr; }

    // Rebuilds the rows from the sheet: working is the sheet's working copy
    // (null on the project page), edited the sheet's objects.
    void Compare(CEquipment* working, const std::vector<CEquipment*>& edited);
    // The points of the owner's list (after a type change reset them).
    void UpdateControlPoints(CEquipment* owner, CControlPointArray& points);
    // Writes the rows of writeObject into target's list, replacing the
    // points of this page's kind.
    void WriteBack(CEquipment& target, const CEquipment* writeObject) const;

    const std::vector<Row>& GetRows() const { return m_Rows; }
    const std::vector<Row>& GetSelected() const { return m_Selected; }
    bool IsSeveralObjects() const { return m_bSeveral; }
    bool SwapsSignals() const { return m_bSwapSignals; }
    int GetColumnCount() const { return m_bSeveral ? 6 : 5; }
    CString GetColumnText(const CEditingInfo& row, int column) const;
    void Sort(std::vector<Row>& rows, CSortColumns& sort) const;

    // The rows the user selected: the working point takes the first one's
    // values, and every value another selected point differs in is mixed.
    void Select(std::vector<Row> rows);
    CControlPoint& GetWorking() { return m_Working; }
    // The signal shown by the radio buttons (0 AI .. 3 DO, 255 none).
    BYTE GetShownSignal() const;

    // Edits, each reaching every selected point.
    void SetInclude(bool on);
    void SetCommon(bool on);
    void SetPointText(const CString& text);
    void SetDeviceText(const CString& text);
    void SetNote(const CString& note);
    void SetShownSignal(BYTE shown);
    // A point type chosen in the list: its default signal and device follow.
    void ChoosePointType(int type);
    void ChooseDeviceType(int type);

    // "Description:" choices (point types of the kind, then -2) and
    // "Device:" choices (the shared default device, then -2).
    std::vector<int> GetPointTypeChoices(CEquipment* working) const;
    std::vector<int> GetDeviceChoices() const;
    static CString PointTypeText(int type);
    static CString DeviceTypeText(int type);

    // "Add": one new point per edited equipment (one for the project page);
    // returns the new rows, which become the selection.
    std::vector<Row> Add(const std::vector<CEquipment*>& edited, bool projectOnly);
    void DeleteSelected();
    // Hands the selected rows to the partner page.
    void MoveSelected();

    // Whether a control is enabled (editable: the sheet may change the objects).
    bool IsEnabled(int id, bool editable) const;

private:
    bool Takes(const CControlPoint& point) const;
    template <class F>
    void ForSelected(F&& f);
    CControlPointArray& Points() { return m_pOwnedList ? *m_pOwnedList : *m_pList; }
    void RemovePoint(CControlPoint* point);

    int m_nMode;
    bool m_bSwapSignals = false;
    bool m_bSeveral = false;
    CControlPointArray* m_pList = nullptr;           // the list the rows refer to
    std::unique_ptr<CControlPointArray> m_pOwnedList;  // several objects: copies
    std::vector<Row> m_Rows;
    std::vector<Row> m_Selected;
    CControlPointsEditor* m_pPartner = nullptr;
    CControlPoint m_Working;
};
