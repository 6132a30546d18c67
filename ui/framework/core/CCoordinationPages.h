// The coordination pages of the property sheets, without their windows: in
// which coordination documents the objects appear (one check box per
// document the kind may appear in), the object's own cost line, the list
// of additional cost lines edited over one or several objects, and the
// related documents of the edited equipment that are on the disk. Each keeps
// its mixed and changed marks so that only what the user set is written.
#pragma once

#include "reports/CCoordinationExportTypeFormatEntry.h"
#include "reports/CCostData.h"
#include "model/units/DataExchange.h"
#include "ui/framework/core/CEditStateLists.h"

#include <functional>
#include <memory>
#include <vector>

class CEquipment;
class CProject;
class CRelatedDocument;
class CSortColumns;

// "Coordination": up to sixteen check boxes, one per document of the mask.
class CCoordinationFlagsEditor : public CEditStateLists {
public:
    static constexpr int BoxCount = 16;
    static const int BoxIds[BoxCount];

    // The boxes for the documents of mask, sorted by name.
    void SetDocuments(DWORD mask);
    const CCoordinationFlagEntryArray& GetEntries() const { return m_Entries; }
    // "Unknown" for a box without a document (such boxes are hidden).
    CString GetBoxText(int box) const;
    bool IsBoxVisible(int box) const { return box >= 0 && box < static_cast<int>(m_Entries.size()); }

    // Marks mixed the boxes whose bit differs between working and any other.
    void Compare(DWORD working, const std::vector<DWORD>& others);
    // Check_* of a box over the working flags.
    int GetBoxState(int box, DWORD working) const;
    // The user clicked a box to checked or unchecked.
    void SetBox(int box, bool checked, DWORD& working);
    // Copies the bits of the changed boxes from working into target.
    void WriteBack(DWORD& target, DWORD working) const;
    // "Equipment Schedule, Packaged" waits for a set, unmixed "Equipment Schedule".
    bool IsBoxEnabled(int box, bool editable, DWORD working) const;

private:
    int FindBox(DWORD bit) const;
    CCoordinationFlagEntryArray m_Entries;
};

// One field of a cost line as the cost pages show it.
struct CCostField {
    int m_nControl;
    const char* m_pszLabel;
    int m_nUnitCode;      // 0: text
    bool m_bEntered;      // false: derived, never typed
    double CCostData::*m_pValue;  // null for the description
};

// The fields in page order (the description check box excluded).
const std::vector<CCostField>& GetCostFields();
enum : int { CostIdDescriptionGiven = 6456, CostIdDescription = 6446, CostIdQuantity = 5457 };

// "Cost": the working copy's own cost line against the other objects'.
class CCostLineEditor : public CEditStateLists {
public:
    void Compare(const CCostData& working, const std::vector<const CCostData*>& others);
    // The user set a field (or the description check box).
    void SetChanged(int id) { SetControlChanged(-1, id, 0); }
    // Copies the description flag, the description and the four entered
    // values when changed; the totals follow.
    void WriteBack(CCostData& target, const CCostData& working) const;
    bool IsEnabled(int id, bool editable, const CCostData& working) const;
};

// "Additional": the lines of one object, or of several with an owner each.
class CAdditionalCostEditor : public CEditStateLists {
public:
    struct CEntry {
        CCostData* m_pLine = nullptr;  // in the edited array
        CEquipment* m_pOwner = nullptr;
    };
    using Entry = std::shared_ptr<CEntry>;
    using Identify = std::function<CString(CEquipment*)>;

    // Object mode: the working copy's array filled with copies of every
    // edited object's lines. Project mode: the project's array edited in place.
    void LoadObjects(CMyPtrArray<CCostData>& workingLines, const std::vector<CEquipment*>& edited);
    void LoadProject(CMyPtrArray<CCostData>& projectLines);

    bool IsProjectMode() const { return m_bProject; }
    bool IsSeveralObjects() const { return m_bSeveral; }
    const std::vector<Entry>& GetEntries() const { return m_Entries; }
    const std::vector<Entry>& GetSelected() const { return m_Selected; }
    CCostData& GetBuffer() { return m_Buffer; }

    void Select(std::vector<Entry> entries);
    // One field typed into: the buffer's value goes to every selected line
    // (their other fields keep their own values) and the totals follow.
    void ApplyField(int id);
    // "Create": one line per edited object (one for the project).
    std::vector<Entry> Create(const std::vector<CEquipment*>& edited);
    void DeleteSelected();
    // The lines owned by writeObject replace target's additional lines.
    void WriteBack(CMyPtrArray<CCostData>& target, const CEquipment* writeObject) const;

    // Columns: description, total cost (formatted by the caller), and with
    // several objects the owner's identification.
    int GetColumnCount() const { return m_bSeveral ? 3 : 2; }
    void Sort(std::vector<Entry>& rows, CSortColumns& sort, const Identify& identify) const;
    bool IsEnabled(int id, bool editable) const;
    enum : int { IdList = 5309, IdCreate = 5454, IdDelete = 5464 };

private:
    CMyPtrArray<CCostData>* m_pLines = nullptr;
    bool m_bProject = false;
    bool m_bSeveral = false;
    std::vector<Entry> m_Entries;
    std::vector<Entry> m_Selected;
    CCostData m_Buffer;
};

// "Related Documents": the project's documents that belong to at least one
// edited piece of equipment and whose file is on the disk, sorted by type,
// file name, title and equipment.
class CRelatedDocumentList {
public:
    enum : int { IdList = 5309, IdOpen = 7410 };

    void Load(CProject& project, const std::vector<CEquipment*>& edited);
    const std::vector<CRelatedDocument*>& GetDocuments() const { return m_Documents; }
    // Several equipment objects add the "ID" column.
    bool IsSeveralObjects() const { return m_bSeveral; }
    std::vector<CString> GetHeadings() const;
    std::vector<double> GetColumnShares() const;
    std::vector<CString> GetRowTexts(CRelatedDocument& document) const;
    // The file "Open Document" opens; empty once it is gone from the disk.
    static CString GetOpenPath(const CRelatedDocument& document);

private:
    std::vector<CRelatedDocument*> m_Documents;
    bool m_bSeveral = false;
};
