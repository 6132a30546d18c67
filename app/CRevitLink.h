// The live link with the Orvane add-in inside Autodesk Revit. The add-in
// leaves XML requests in a shared block and Orvane answers in the same block:
//
//   offset 0  status byte: 0 nothing waiting, 1 request waiting (written by
//             Revit), 2 reply waiting (written by Orvane), 255 Revit ended
//   offset 1  text length, signed 32 bits little-endian
//   offset 5  the XML text, UTF-8, no terminating zero
//
// The block is a POSIX shared-memory object of the user ("/RevitORVN-<uid>"),
// created by the add-in; Orvane never creates it, and opens it only when it
// belongs to the user and no one else may write it. Every length is checked
// against the block's size. Components are named to Revit by session ids,
// numbers that the link hands out while it lives, never by addresses.
//
// The link reads the open project through IRevitLinkSource, which the project
// document implements.
#pragma once

#include "model/equipment/CRevitDataWriter.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace pugi {
class xml_node;
}

// What the link needs of the open project: its linkable components in
// project order (part-of, free-shape, unnamed, unscheduled and group
// components already left out), and their data.
class CComponent;
class CFluid;
class CRevitLink;
class CObArray;
class CUnitFormatter;
class CVoltPhase;

// One value read back from Data elements: its type id and its texts (one per
// element, several after merging).
struct CRevitData {
    int m_nTypeId = -1;
    std::vector<CString> m_Values;
};

// The values of one component in element order.
class CRevitDataArray : public std::vector<CRevitData> {
public:
    // The type id of the kind marker ("Yes" under 65536-131071); -1 when none.
    int GetGroupKey() const;
    // Adds the other array's values to the records of the same type id:
    // repeats are kept for the ids that count things, else dropped. Records
    // of ids this array lacks are dropped.
    void MergeFrom(const CRevitDataArray& other);
};

// (host, associated component) by component keys.
using CRevitHostPairs = std::vector<std::pair<const void*, const void*>>;

class IRevitLinkSource {
public:
    virtual ~IRevitLinkSource() = default;
    // The link that reads the source, told while it lives (null afterwards):
    // components write their data through it.
    virtual void AttachLink(CRevitLink* link) {}
    virtual int GetComponentCount() const = 0;
    // A key that stays the same for a component while the project is open.
    virtual const void* GetComponentKey(int index) const = 0;
    virtual CString GetFullTypeName(int index) const = 0;
    virtual CString GetIdentification(int index) const = 0;
    virtual CString GetRevitUniqueId(int index) const = 0;
    // Records the change for undo and marks the project modified.
    virtual void SetRevitUniqueId(int index, const CString& id) = 0;
    // The component's Data elements, appended inside parent.
    virtual void WriteRevitData(int index, pugi::xml_node& parent) const = 0;
    virtual bool ShowsDualUnits() const = 0;
    // The paths that an automatic export of a kind wrote (0 schematic DXF,
    // 2 equipment schedule DXF).
    virtual std::vector<CString> GetExportPaths(int kind) const = 0;
    virtual CString GetPathName() const = 0;

    // --- related components ----------------------------------------------------
    // The project folds associated components into their hosts in the replies.
    virtual bool ConsolidatesRelatedComponents() const { return false; }
    // The host pairs of the project in project order: the key of a host and
    // the key of a component associated with it (see BuildRevitHostPairs).
    virtual CRevitHostPairs GetHostPairs() const { return {}; }
    // An associated component's Data elements, appended inside parent; false
    // (nothing written) when the component is not on the equipment schedule.
    virtual bool WriteAssociatedRevitData(const void* key, pugi::xml_node& parent) const { return false; }
    // The project's supplies are 50 Hz.
    virtual bool Uses50Hz() const { return false; }
};

// The window that shows the link's reports.
class IRevitLinkReports {
public:
    virtual ~IRevitLinkReports() = default;
    virtual void ReportStatus(const CString& text) = 0;
    virtual void ReportReceived(const CString& text) = 0;
    virtual void ReportSent(const CString& text) = 0;
};

class CRevitLink {
public:
    enum Status : uint8_t { kIdle = 0, kRequest = 1, kReply = 2, kEnded = 255 };
    static constexpr size_t kHeaderSize = 5;

    explicit CRevitLink(IRevitLinkSource* source);
    ~CRevitLink();
    CRevitLink(const CRevitLink&) = delete;
    CRevitLink& operator=(const CRevitLink&) = delete;

    // The block's name for the current user (ORVANE_REVIT_BLOCK in the
    // environment names another, for tests).
    static CString GetBlockName();

    bool OpenBlock();
    bool IsBlockOpen() const { return m_Block != nullptr; }
    bool CloseBlock();
    // Opens the block, reads the status and closes it: true only for 1.
    bool IsRequestPending();
    // Handles one exchange; true when the link must be treated as lost.
    bool ProcessRequest(IRevitLinkReports* reports);
    void DispatchRequest(IRevitLinkReports* reports, const CString& text);
    // Puts a reply into the block; false when it does not fit (dropped).
    bool WriteReply(const CString& text);

    // Of components holding the same Revit id (in any letter case) only the
    // first in project order keeps it; the others are cleared with undo.
    void ClearDuplicateRevitIds();

    // The session id of a component, given on first use.
    int GetSessionId(int index);

    // Data elements of values with units, formatted by the project's unit
    // formatter (the program's when none is set). The optional forms write
    // an empty element for a value that is not set (GetRevitNotSetMarker); the dual forms
    // write a second element in the secondary unit system when the project
    // shows dual units. Several values give their distinct texts joined by
    // one blank; a list gives its runs of equal neighbours as "n @ value".
    void SetUnitFormatter(CUnitFormatter* formatter) { m_pFormatter = formatter; }

    // Reads the Data elements under parent (type id 1, a missing id and -1
    // are skipped; texts are trimmed).
    static void ParseDataElements(const pugi::xml_node& parent, CRevitDataArray& out);
    // One Data element per record, its values joined by ", ".
    static void WriteDataArray(pugi::xml_node& parent, const CRevitDataArray& data);
    // Folds the arrays of associated components into one per kind marker
    // (arrays without a marker form one group), in first-seen order.
    static void GroupDataArrays(std::vector<CRevitDataArray>& arrays);
    void AddUnitValueData(pugi::xml_node& parent, int typeId, bool hasValue, int quantity, double value, BYTE option);
    void AddOptionalUnitValueData(pugi::xml_node& parent, int typeId, bool hasValue, int quantity, double value,
                                  BYTE option);
    void AddDualUnitValueData(pugi::xml_node& parent, int primaryId, int secondaryId, bool hasValue, int quantity,
                              double value, BYTE option);
    void AddOptionalDualUnitValueData(pugi::xml_node& parent, int primaryId, int secondaryId, bool hasValue,
                                      int quantity, double value, BYTE option);
    void AddDualUnitValuesData(pugi::xml_node& parent, int primaryId, int secondaryId, bool hasValue, int quantity,
                               const std::vector<double>& values, BYTE option);
    void AddOptionalDualUnitValuesData(pugi::xml_node& parent, int primaryId, int secondaryId, bool hasValue,
                                       int quantity, const std::vector<double>& values, BYTE option);
    void AddDualUnitValueListData(pugi::xml_node& parent, int primaryId, int secondaryId, bool hasValue,
                                  const std::vector<double>& values, BYTE option);
    // The fluid's short name ("Water", "30% E Gly", ...).
    void AddFluidData(pugi::xml_node& parent, int typeId, bool hasValue, const CFluid& fluid);
    // The supply's short form with the project's frequency ("208/3/60"),
    // "N/A" when volts or phases are 0; several supplies give their distinct
    // forms joined by one blank.
    void AddVoltPhaseData(pugi::xml_node& parent, int typeId, bool hasValue, const CVoltPhase& supply);
    void AddVoltPhasesData(pugi::xml_node& parent, int typeId, bool hasValue, const std::vector<CVoltPhase>& supplies);

    // Rebuilds the host pairs from the source; a component that is the
    // associated member of a pair takes no part of its own in the link while
    // the project consolidates.
    void BuildHostPairs();
    const CRevitHostPairs& GetHostPairs() const { return m_HostPairs; }
    bool IsLinkable(int index) const;

private:
    uint8_t ReadStatus() const;
    void WriteStatus(uint8_t status);
    void ReplyGetEquipment();
    void ReplyMapEquipment(const pugi::xml_node& request);
    void ReplyTransferData();
    void ReplyImportSchematic();
    void ReplyFileList(const char* element, int kind);

    IRevitLinkSource* m_Source;
    int m_Fd = -1;
    unsigned char* m_Block = nullptr;
    size_t m_Size = 0;
    CUnitFormatter& Formatter() const;
    CString FormatWithUnits(int quantity, double value, BYTE option) const;
    // Runs pass(option) once in the primary system and, with dual units, once
    // more in the secondary system with option 0; the primary system is
    // current again afterwards.
    template <typename Pass>
    void DualPasses(pugi::xml_node& parent, int primaryId, int secondaryId, bool hasValue, BYTE option, Pass pass);

    CUnitFormatter* m_pFormatter = nullptr;
    CRevitHostPairs m_HostPairs;
    std::map<const void*, int> m_SessionIds;
    int m_NextSessionId = 1;
};

// The writer that equipment writes its Data elements through, inside one
// element of a reply, with the link's units.
class CRevitLinkDataWriter : public CRevitDataWriter {
public:
    CRevitLinkDataWriter(CRevitLink& link, pugi::xml_node& parent) : m_Link(link), m_Parent(parent) {}

    void AddKindMarker(int typeId) override;
    void AddEquipmentDesc(const CString& description, const CString& identification) override;
    void AddText(int typeId, bool hasValue, const CString& text) override;
    void AddYesNo(int typeId, bool hasValue, bool answer) override;
    void AddUInt(int typeId, bool hasValue, unsigned long value) override;
    void AddUIntIfNonZero(int typeId, bool flag, unsigned long value) override;
    void AddUnitValue(int typeId, bool hasValue, int quantity, double value, BYTE option) override;
    void AddOptionalUnitValue(int typeId, bool hasValue, int quantity, double value, BYTE option) override;
    void AddDualUnitValue(int primaryId, int secondaryId, bool hasValue, int quantity, double value,
                          BYTE option) override;
    void AddOptionalDualUnitValue(int primaryId, int secondaryId, bool hasValue, int quantity, double value,
                                  BYTE option) override;
    void AddDualUnitValues(int primaryId, int secondaryId, bool hasValue, int quantity,
                           const std::vector<double>& values, BYTE option) override;
    void AddFluid(int typeId, bool hasValue, const CFluid& fluid) override;
    void AddVoltPhase(int typeId, bool hasValue, const CVoltPhase& supply) override;
    void AddVoltPhases(int typeId, bool hasValue, const std::vector<CVoltPhase>& supplies) override;

private:
    CRevitLink& m_Link;
    pugi::xml_node& m_Parent;
};

// Data elements: one value under a numeric type id.
void AddRevitData(pugi::xml_node& parent, int typeId, bool hasValue, const char* text);
void AddRevitDataYesNo(pugi::xml_node& parent, int typeId, bool hasValue, bool answer);
void AddRevitDataYes(pugi::xml_node& parent, int typeId);
void AddRevitDataUInt(pugi::xml_node& parent, int typeId, bool hasValue, unsigned long value);
// As AddRevitDataUInt; a number 0 is written without text.
void AddRevitDataUIntIfNonZero(pugi::xml_node& parent, int typeId, bool flag, unsigned long value);
// The value that stands for "not set" in a quantity's optional Data elements
// (a NaN never matches it).
double GetRevitNotSetMarker(int quantity);
// The distinct texts joined by one blank.
void AddTextsData(pugi::xml_node& parent, int typeId, bool hasValue, const std::vector<CString>& texts);
void AddRevitEquipmentDesc(pugi::xml_node& parent, const CString& description, const CString& identification);

// The host pairs of a project's components, in project order: a component
// that is (or whose owner is) a mounted part of type 1 or 7 pairs with the
// outermost component it is physically mounted on; any other component that
// serves equipment pairs with the outermost owner of that equipment.
CRevitHostPairs BuildRevitHostPairs(const CObArray& components);
