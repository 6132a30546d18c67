// The controls schedule: two control-point pages listing the same points, one
// sorted by equipment and one grouped by input/output type, followed by one
// equipment page per controller, control panel or variable-speed drive.
#pragma once

#include "model/display/CControlPoint.h"
#include "reports/CSchedule.h"

class CControlsScheduleControlPointPage : public CSchedulePage {
public:
    class CEntry {
    public:
        // Copies the point with its device-relative flag cleared, so that
        // the signal text is the point's own input/output type. A common
        // point lets like points of several pieces of equipment share a line.
        CEntry(CCoordinationObject* equipment, const CControlPoint& point);
        CEntry(const CEntry& other) = default;

        BOOL Merge(const CEntry& other);
        // Distinct type names of the covered equipment in natural order.
        CString GetEquipmentText() const;
        // Distinct tags in natural order, "MULTIPLE" past 25 characters,
        // empty for a merged point.
        CString GetIdentificationText() const;

        CEquipmentArray m_Equipment; // not owned
        CControlPoint m_ControlPoint;
    };

    ~CControlsScheduleControlPointPage() override;

    BOOL IncludesNote(const CNote* note) const override { return note && (note->GetDocumentFlags() & 0x20) != 0; }
    void InsertEntry(CEntry* entry);
    void MergeEntries();
    virtual void BuildRows();

    std::vector<CEntry*> m_Entries;
    std::vector<int> m_NoteRefs;

protected:
    void Layout(CCoordinationProject* project, const char* name, const char* shortName);
    // Sort keys of this page's order.
    virtual std::vector<CString> GetKeys(const CEntry& entry) const = 0;
    virtual BOOL BreaksByType() const { return FALSE; }
};

class CControlsScheduleControlPointPageSortEquipment : public CControlsScheduleControlPointPage {
public:
    explicit CControlsScheduleControlPointPageSortEquipment(CCoordinationProject* project);

protected:
    std::vector<CString> GetKeys(const CEntry& entry) const override;
};

class CControlsScheduleControlPointPageSortPointType : public CControlsScheduleControlPointPage {
public:
    explicit CControlsScheduleControlPointPageSortPointType(CCoordinationProject* project);

protected:
    std::vector<CString> GetKeys(const CEntry& entry) const override;
    BOOL BreaksByType() const override { return TRUE; }
};

class CControlsScheduleEquipmentPage : public CSchedulePage {
public:
    BOOL IncludesNote(const CNote* note) const override { return note && (note->GetDocumentFlags() & 0x20) != 0; }
    // Each listed object writes the page; then it is finished.
    virtual void BuildRows(CControlsSchedule* schedule);
};

class CControlsSchedule : public CSchedule {
public:
    explicit CControlsSchedule(CCoordinationProject* project);

    // Takes ownership of entry; a copy goes to the type-sorted page.
    void AddControlPoint(CControlsScheduleControlPointPage::CEntry* entry);
    // Takes ownership of page and lists the component on it.
    void AddEquipmentPage(CControlsScheduleEquipmentPage* page, CCoordinationObject* component);
    // Number of the equipment page of obj among the pages whose single object
    // is a T (1 for the first); the count of such pages when obj has none.
    template <class T>
    int GetEquipmentPageNumber(CCoordinationObject* obj) const
    {
        int count = 0;
        for (CSchedulePage* page : m_Pages) {
            if (!dynamic_cast<CControlsScheduleEquipmentPage*>(page))
                continue;
            CCoordinationObject* single = page->GetSingleObject();
            if (single && dynamic_cast<T*>(single)) {
                ++count;
                if (single == obj)
                    return count;
            }
        }
        return count;
    }
    void Build();

    CControlsScheduleControlPointPageSortEquipment* m_pEquipmentSortPage = nullptr; // owned by the page list
    CControlsScheduleControlPointPageSortPointType* m_pTypeSortPage = nullptr;      // owned by the page list
};
