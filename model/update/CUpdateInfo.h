// An update record: the request by which an object being calculated asks for
// a value that depends on other objects (the fluid of a loop, the air state at
// a coil, the loads behind a boiler, a motor's supply). The record names an
// update code (group << 24 | item << 16), the design scenario (-1 when the
// value does not depend on one), the object or objects where the answer is
// found with their connect-point numbers, and result slots: pointers into the
// asking object, each with a status word. Source slots carry values the answer
// is computed from.
//
// The record owns its lists, never the values, status words or objects they
// point to: the asker must outlive the record. Child records belong to the
// project's update queue.
//
// Status words are bit sets: 1 not answered, 2 answered, 4 a default or a
// limited value, 8 stop, 0x10 settled for this pass.
#pragma once

#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

#include <concepts>
#include <type_traits>

class CConnector;
class CFluid;
class CProjectDispObj;
class CPsychrometricData;
class CStringArray;
class CUpdateInfo;
class CUpdateServices;
class CVoltPhase;

// Child records of a record; not owned (the queue owns them).
class CUpdateInfoArray : public CTypedPtrArray<CPtrArray, CUpdateInfo*> {};

enum : DWORD {
    UPDSTAT_NotAnswered = 0x01,
    UPDSTAT_Answered = 0x02,
    UPDSTAT_Default = 0x04,
    UPDSTAT_Stop = 0x08,
    UPDSTAT_Settled = 0x10,
};

enum : DWORD {
    UPDFLAG_OwnTarget = 0x00000001,     // answered by the object's own update operation
    UPDFLAG_RunOnce = 0x00000002,       // leaves the queue after one answer
    UPDFLAG_HasChildren = 0x00000004,   // children are withdrawn when the answer changes
    UPDFLAG_Deferred = 0x20000000,      // only while Process runs
    UPDFLAG_Incomplete = 0x40000000,    // only while Process runs: run again later
    UPDFLAG_InProgress = 0x80000000,    // only while Process runs
};

// A slot index with this bit names no slot.
constexpr int UPDSLOT_None = 0x40000000;

// How a record-typed result (load lists, fixture units, unit, space and path
// records) is reset, kept and compared. A record type T takes part through
// functions found beside it by argument-dependent lookup:
//   void ResetUpdateResult(T&)            the code's default (else T() is assigned)
//   double GetUpdateChangeValue(const T&) the value a path record's change test compares
//   void SetUpdateResultIndex(T&, int)    load and fixture-unit records: the scenario they
//                                         gather for, entries cleared
//   void CombineUpdateResult(T&, const T&) load and fixture-unit records: merges another
//                                         record's entries by the record's own rule
// and its own operator!= for the codes compared as a whole.
struct CUpdateRecordOps {
    void (*m_pfnReset)(void* value);
    void* (*m_pfnCopy)(const void* value);
    void (*m_pfnDelete)(void* copy);
    bool (*m_pfnDiffers)(const void* before, const void* after);
    double (*m_pfnChangeValue)(const void* value);
    void (*m_pfnSetIndex)(void* value, int scenario);
    void (*m_pfnCombine)(void* value, const void* other);

    template <class T>
    static const CUpdateRecordOps* For();
};

namespace orvane_update_detail {
template <class T>
concept HasReset = requires(T& t) { ResetUpdateResult(t); };
template <class T>
concept HasChangeValue = requires(const T& t) {
    { GetUpdateChangeValue(t) } -> std::convertible_to<double>;
};
template <class T>
concept HasSetIndex = requires(T& t, int scenario) { SetUpdateResultIndex(t, scenario); };
template <class T>
concept HasCombine = requires(T& t, const T& other) { CombineUpdateResult(t, other); };
template <class T>
concept HasInequality = requires(const T& a, const T& b) {
    { a != b } -> std::convertible_to<bool>;
};
// Types the record's engine knows by the code table alone.
template <class T>
concept PlainResult = std::is_arithmetic_v<T> || std::is_same_v<T, CString> || std::is_same_v<T, CStringArray> ||
                      std::is_same_v<T, CFluid> || std::is_same_v<T, CVoltPhase> ||
                      std::is_same_v<T, CPsychrometricData> || std::is_void_v<T>;
}  // namespace orvane_update_detail

template <class T>
const CUpdateRecordOps* CUpdateRecordOps::For()
{
    using namespace orvane_update_detail;
    static const CUpdateRecordOps ops{
        [](void* v) {
            T& t = *static_cast<T*>(v);
            if constexpr (HasReset<T>)
                ResetUpdateResult(t);
            else
                t = T();
        },
        [](const void* v) -> void* { return new T(*static_cast<const T*>(v)); },
        [](void* v) { delete static_cast<T*>(v); },
        [](const void* a, const void* b) -> bool {
            if constexpr (HasInequality<T>)
                return *static_cast<const T*>(a) != *static_cast<const T*>(b);
            else
                return false;
        },
        [](const void* v) -> double {
            if constexpr (HasChangeValue<T>)
                return GetUpdateChangeValue(*static_cast<const T*>(v));
            else
                return 0.0;
        },
        [](void* v, int scenario) {
            if constexpr (HasSetIndex<T>)
                SetUpdateResultIndex(*static_cast<T*>(v), scenario);
        },
        [](void* v, const void* other) {
            if constexpr (HasCombine<T>)
                CombineUpdateResult(*static_cast<T*>(v), *static_cast<const T*>(other));
        },
    };
    return &ops;
}

class CUpdateInfo {
public:
    // One result or source: the value, its status word (may be null) and,
    // for record types, how to handle the value.
    struct Slot {
        void* m_pValue = nullptr;
        DWORD* m_pStatus = nullptr;
        const CUpdateRecordOps* m_pOps = nullptr;
    };

    // No target.
    CUpdateInfo(DWORD code, int scenario);
    // The whole target: the dispatcher starts from all of its connect points.
    CUpdateInfo(DWORD code, int scenario, CProjectDispObj* target);
    CUpdateInfo(DWORD code, int scenario, CProjectDispObj* target, int id);
    CUpdateInfo(DWORD code, int scenario, CProjectDispObj* target, int id1, int id2);
    // Target ids from a list ended by -1; a null list gives none.
    CUpdateInfo(DWORD code, int scenario, CProjectDispObj* target, const int* ids);
    // On behalf of a connector, toward the components at its ends: with
    // atStart the target is the start object and its connect point, and with
    // atEnd as well the second target is the end object; with atEnd alone the
    // target is the end object. The connector is the origin.
    struct ConnectorEnds {
        BOOL m_bAtStart;
        BOOL m_bAtEnd;
    };
    CUpdateInfo(DWORD code, int scenario, CProjectDispObj* connector, ConnectorEnds ends);
    CUpdateInfo(DWORD code, int scenario, CConnector* connector, BOOL atStart, BOOL atEnd);
    ~CUpdateInfo() = default;
    CUpdateInfo(const CUpdateInfo&) = delete;
    CUpdateInfo& operator=(const CUpdateInfo&) = delete;

    // The common body of the constructors; clears the flags, copies the id
    // lists and empties the node, child and number lists.
    void Init(DWORD code, int scenario, CProjectDispObj* origin, CProjectDispObj* target, const int* ids,
              INT_PTR idCount, CProjectDispObj* target2, const int* ids2, INT_PTR idCount2);

    // --- slots -------------------------------------------------------------
    // Appends a result, writes the code's default into the value (ordinal is
    // the position among the results and picks the type where a code mixes
    // two) and sets the status word to 4. A code outside the table leaves the
    // value alone. Record types are best added through the typed form, which
    // knows how to reset and compare them.
    void AddResult(int ordinal, void* value, DWORD* status);
    template <class T>
    void AddResult(int ordinal, T* value, DWORD* status)
    {
        if constexpr (orvane_update_detail::PlainResult<T>)
            AddResult(ordinal, static_cast<void*>(value), status);
        else
            AddResultRecord(ordinal, value, status, CUpdateRecordOps::For<T>());
    }
    void AddSource(const void* value, const DWORD* status);

    INT_PTR GetResultCount() const { return m_Results.GetSize(); }
    INT_PTR GetSourceCount() const { return m_Sources.GetSize(); }

    // Result access; each does nothing, or answers the stated default, when
    // the slot is absent.
    double GetDouble(int i) const;  // 0
    void SetDouble(int i, double value);
    void AddToDouble(int i, double value);
    int GetInt(int i) const;  // 0
    void SetInt(int i, int value);
    void AddToInt(int i, int value);
    BYTE GetByte(int i) const { return GetByteOr(i, 0); }
    BYTE GetByteOr1(int i) const { return GetByteOr(i, 1); }
    BYTE GetByteOr255(int i) const { return GetByteOr(i, 255); }
    void SetByte(int i, BYTE value);
    void SetText(int i, const CString& text);
    CPsychrometricData GetPsychrometricData(int i) const;
    // Copies the given-property flags, the properties and the dirty flag.
    void SetPsychrometricData(int i, const CPsychrometricData& value);
    void SetFluid(int i, const CFluid& fluid);
    void SetVoltPhase(int i, const CVoltPhase& supply);
    // Record results: a copy of the value, or an empty record when absent.
    template <class T>
    T GetRecord(int i) const
    {
        const T* p = static_cast<const T*>(GetResultPointer(i));
        return p ? *p : T();
    }
    template <class T>
    void SetRecord(int i, const T& value)
    {
        if (T* p = static_cast<T*>(GetResultPointer(i)))
            *p = value;
    }
    void* GetResultPointer(int i) const;
    // How a record-typed result is reset, copied and merged; null for the
    // plain types and absent slots.
    const CUpdateRecordOps* GetResultOps(int i) const;

    // Source access.
    const void* GetSourcePointer(int i) const;
    double GetSourceDouble(int i) const;  // 0
    BYTE GetSourceByte(int i) const;      // 0
    DWORD GetSourceStatus(int i) const;   // 0

    // --- status words ------------------------------------------------------
    DWORD GetStatus(int i) const;  // 0 when absent
    void SetStatus(int i, DWORD status);
    void AddStatus(int i, DWORD bits);
    // The OR of every result's status word.
    DWORD GetCombinedStatus() const;
    // Every result's status word becomes the OR of the sources' status words.
    void PropagateStatus();
    // Every result status word that is 0 becomes status.
    void SetDefaultStatus(DWORD status);

    // The index of number in the number set, appended when absent.
    int AddNumber(int number);

    // --- answering ---------------------------------------------------------
    // Answers the record at once: the own-target flag hands it to the object's
    // own update operation, else to the project's dispatcher. Returns TRUE when
    // the answer was incomplete and the record must run again.
    BOOL Process(CUpdateServices* project);
    // Answers a queued record and reports whether its results changed; tells
    // the asking object, and withdraws the record (which deletes it) when its
    // answer is final. The record must not be used after Run returns unless
    // it stays queued.
    BOOL Run(CUpdateServices* project);
    // During Process: a non-zero status without the settled bit marks the
    // record incomplete. Answers whether it did.
    BOOL MarkIncomplete(DWORD status);
    // During Process: notes that the answer was deferred (unless incomplete).
    void NoteDeferred();

    // --- members (the project's dispatcher reads and fills them) ------------
    DWORD m_nCode = 0;
    int m_nScenario = -1;
    DWORD m_nFlags = 0;
    CProjectDispObj* m_pConnector = nullptr;  // the origin: the connector asking, or none
    CProjectDispObj* m_pObject = nullptr;     // target
    CMyArray<int> m_Points;                   // target connect points
    CProjectDispObj* m_pObject2 = nullptr;    // second target
    CMyArray<int> m_Points2;
    CMyArray<int> m_StartNodes;  // connection-graph nodes the project found for the targets
    CMyArray<int> m_StartNodes2;
    CArray<Slot> m_Results;
    CArray<Slot> m_Sources;
    CUpdateInfoArray m_Children;
    CMyArray<int> m_Answered;  // number set

    // A record-typed result whose handling is given (a rule asking with a
    // record of the type another record's result has).
    void AddResultRecord(int ordinal, void* value, DWORD* status, const CUpdateRecordOps* ops);

private:
    const Slot* GetResult(int i) const;
    const Slot* GetSource(int i) const;
    BYTE GetByteOr(int i, BYTE absent) const;
    void WriteDefault(const Slot& slot, int ordinal);
};
