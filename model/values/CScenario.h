// A design scenario: one operating condition of the whole project (peak
// cooling, winter heating, economizer, or a custom heating or cooling case)
// for which every object computes its flows, loads and selections.
//
// Stored form (class id 48):
//   version 2: description (CString), kind (BYTE).
//   version 1: as 2; the old default names "Peak Heating", "Heating Season",
//              "Peak Cooling" and "Cooling Season" are replaced by the kind name.
//   version 0: description, a "cooling" BYTE and an "economizer" BYTE.
// The two editing indexes are never stored.
#pragma once

#include "model/document/Serialization.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

class CArchive;
class COrvaneFile;

class CScenario {
public:
    static constexpr WORD ClassId = 48;
    static constexpr WORD CurrentVersion = 2;

    enum : BYTE {
        Kind_WinterHeating = 0,
        Kind_SummerCooling = 1,
        Kind_Economizer = 2,
        Kind_CustomHeating = 3,
        Kind_CustomCooling = 4,
        Kind_None = 255,
    };

    CScenario() = default;
    CScenario(const char* description, BYTE kind) { Set(description, kind); }
    CScenario(const CScenario&) = default;
    CScenario& operator=(const CScenario&) = default;
    virtual ~CScenario() = default;

    // Descriptions compare without regard to letter case; the editing indexes
    // are not compared.
    bool operator!=(const CScenario& o) const;
    bool operator==(const CScenario& o) const { return !(*this != o); }

    void Set(const char* description, BYTE kind);
    void SetDescription(const char* description);
    void SetKind(BYTE kind) { m_kind = kind; }
    const CString& GetDescription() const { return m_description; }
    BYTE GetKind() const { return m_kind; }

    // The kind names; the empty text for any other value.
    static CString GetTypeName(BYTE kind);
    // The kinds in order, ended by 255.
    static const BYTE* GetScenarioKinds();

    bool IsHeating() const { return m_kind == Kind_WinterHeating || m_kind == Kind_CustomHeating; }
    // An economizer scenario counts as cooling.
    bool IsCooling() const
    {
        return m_kind == Kind_SummerCooling || m_kind == Kind_Economizer || m_kind == Kind_CustomCooling;
    }
    bool IsEconomizer() const { return m_kind == Kind_Economizer; }
    bool IsCustom() const { return m_kind == Kind_CustomHeating || m_kind == Kind_CustomCooling; }
    bool IsDefined() const { return !m_description.IsEmpty() && m_kind != Kind_None; }

    // Identity of the scenario while the scenario list is edited: its position
    // when editing began (-1 for an added one), and the position whose
    // per-scenario data an added one starts from (-1 for defaults).
    int GetPreviousIndex() const { return m_previousIndex; }
    int GetCopyFromIndex() const { return m_copyFromIndex; }
    void SetPreviousIndex(int index) { m_previousIndex = index; }
    void SetCopyFromIndex(int index) { m_copyFromIndex = index; }

    virtual void Serialize(CArchive& ar, COrvaneFile* file);

private:
    CString m_description;
    BYTE m_kind = Kind_None;
    int m_previousIndex = -1;
    int m_copyFromIndex = -1;
};

// The project's ordered scenarios (owned).
class CScenarioArray : public CMyPtrArray<CScenario> {
public:
    // True when the counts differ, or at any position the scenarios differ or
    // their previous indexes differ.
    bool operator!=(const CScenarioArray& o) const;
    bool operator==(const CScenarioArray& o) const { return !(*this != o); }
    void NumberForEditing();
    void ClearEditingIndexes();
};
