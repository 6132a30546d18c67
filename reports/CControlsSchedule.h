// The controls schedule: two control-point pages listing the same points, one
// sorted by equipment and one grouped by input/output type, followed by one
// equipment page per controller, control panel or variable-speed drive.
#pragma once

#include "reports/CSchedule.h"

// The texts of one control point as the schedule prints them, taken from the
// point with its reversed-direction flag cleared (so the type text is the
// point's own input/output type).
struct CControlPointInfo {
    CString m_strPointTypeName;
    BYTE m_nIOType = 0; // 0 AI, 1 AO, 2 DI, 3 DO, further codes
    CString m_strIOTypeName;
    CString m_strDeviceTypeName;
    CString m_strNote;
    BYTE m_bMerge = 0; // like points of several pieces of equipment share one line
};

class CControlsScheduleControlPointPage : public CSchedulePage {
public:
    class CEntry {
    public:
        CEntry(CCoordinationObject* equipment, const CControlPointInfo& point);
        CEntry(const CEntry& other) = default;

        BOOL Merge(const CEntry& other);
        // Distinct type names of the covered equipment in natural order.
        CString GetEquipmentText() const;
        // Distinct tags in natural order, "MULTIPLE" past 25 characters,
        // empty for a merged point.
        CString GetIdentificationText() const;

        CEquipmentArray m_Equipment; // not owned
        CControlPointInfo m_ControlPoint;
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
