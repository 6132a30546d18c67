// Linked data records: each ties one unit of a linked load file (a Chvac
// system, zone or room; a gbXML zone; a load-import system, zone or space; a
// Calmeris zone; a Kavo Load room) to one component of the project. Only the
// names, the active and rename flags and the target are stored; the indices
// and values are found again whenever the file is read and matched.
//
// Values are inch-pound: airflows cfm, temperatures F, relative humidities as
// fractions, loads and gains Btu/h, areas ft2, volumes ft3, heights ft.
//
// Stored forms (each after the CLinkedData part, class id 0x3001 version 0:
// active flag BYTE, target's serial index int, -1 for none):
//   CLinkedDataKavoLoad 0x3003  v2: rename, room name
//                               v1: rename, room name, three doubles (dropped)
//                               v0: room name, three doubles (dropped)
//   CLinkedDataChvac 0x3005     v1: rename, system, zone, room, room number
//                               v0: without the room number
//   CLinkedDataGbXML 0x3007     v0: rename, zone
//   CLinkedDataOrvaneLoadImport 0x3009 v0: rename, system, zone, space
//   CLinkedDataCalmeris 0x300B  v0: rename, zone
#pragma once

#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

class CArchive;
class CComponent;
class CLinkedImportData;
class COrvaneFile;
class CProject;

// One value a file may give: the given flag is 1 when the file supplied it.
struct CLinkedValue {
    BYTE m_bGiven = 0;
    double m_dValue = 0.0;
    bool operator==(const CLinkedValue&) const = default;
};

class CLinkedData : public CObject {
    DECLARE_DYNAMIC(CLinkedData)

public:
    static constexpr WORD ClassId = 0x3001;
    static constexpr WORD CurrentVersion = 0;

    ~CLinkedData() override = default;

    WORD GetTypeWord() const { return m_wType; }
    BOOL IsActive() const { return m_bActive != 0; }
    void SetActive(BOOL active) { m_bActive = active ? 1 : 0; }
    CComponent* GetTarget() const { return m_pTarget; }
    void SetTarget(CComponent* target) { m_pTarget = target; }
    BOOL GetRename() const { return m_bRename != 0; }
    void SetRename(BOOL rename) { m_bRename = rename ? 1 : 0; }

    virtual void Serialize(CArchive& ar, COrvaneFile* file);
    // Copies everything when other is of the same kind and answers this;
    // answers null and copies nothing otherwise.
    virtual CLinkedData* Assign(const CLinkedData& other) = 0;
    virtual CLinkedData* Clone() const = 0;
    // The names the last match found.
    virtual BOOL IsComplete() const = 0;
    // Active flag, target, rename flag or a name (without regard to case)
    // differ; indices and values are not compared.
    virtual BOOL IsDifferent(const CLinkedData& other) const = 0;
    // Finds the record's unit in the data of a read file and takes its
    // values; the indices of levels not found are -1. The answer is whether
    // the unit was found.
    virtual BOOL Match(const CLinkedImportData& data) = 0;

    // The kind's record for a class id; null for any other code.
    static CLinkedData* CreateForClassId(WORD classId);

protected:
    explicit CLinkedData(WORD type) : m_wType(type) {}
    CLinkedData(const CLinkedData&) = default;
    CLinkedData& operator=(const CLinkedData&) = default;
    BOOL IsBaseDifferent(const CLinkedData& other) const;

    WORD m_wType;
    BYTE m_bActive = 0;
    CComponent* m_pTarget = nullptr;  // not owned
    BYTE m_bRename = 0;
};

class CLinkedDataArray : public CMyObArray<CLinkedData> {};

// The value slots of the three space kinds, by meaning. Each kind holds the
// slots its file gives (HasSlot).
enum LinkedSpaceSlot : int {
    LSS_HeatingSupplyAirflow,
    LSS_CoolingSupplyAirflow,
    LSS_HeatingVentilationAirflow,
    LSS_CoolingVentilationAirflow,
    LSS_NumberOfPeople,
    LSS_HeatingExhaustAirflow,
    LSS_CoolingExhaustAirflow,
    LSS_WinterDryBulb,
    LSS_WinterHumidity,
    LSS_SummerDryBulb,
    LSS_SummerHumidity,
    LSS_LeavingHeatingCoilDryBulb,
    LSS_LeavingCoolingCoilDryBulb,
    LSS_LeavingCoolingCoilWetBulb,
    LSS_HeatingLoad,
    LSS_PeopleSensibleGain,
    LSS_EquipmentSensibleGain,
    LSS_LightingSensibleGain,
    LSS_RoofSensibleGain,
    LSS_WallSensibleGain,
    LSS_WindowSensibleGain,
    LSS_SkylightSensibleGain,
    LSS_FloorArea,
    LSS_Volume,
    LSS_CeilingHeight,
    LSS_Count
};

// Common body of the Chvac, gbXML and load-import records.
class CLinkedDataSpace : public CLinkedData {
public:
    virtual BOOL HasSlot(int slot) const = 0;
    const CLinkedValue& GetSlot(int slot) const;
    // Stores exactly what it is given; a slot the kind lacks is left alone.
    void SetSlot(int slot, BOOL given, double value);
    // Writes the values into the target space, airflows rounded up to
    // cfmRounding; an undo item is recorded first. False when the record is
    // not complete, has no target or the target is no space.
    BOOL Apply(CProject& project, double cfmRounding);

protected:
    CLinkedDataSpace(WORD type, const int* unsetSlots);
    // What applying takes of the kind: the space's name and number texts,
    // the ceiling height as given (else from volume and area), the heating
    // pick-up time reset, the sensible gains.
    virtual CString GetSpaceName() const = 0;
    virtual CString GetSpaceNumber() const { return CString(); }
    virtual bool TakesCeilingHeight() const { return false; }
    virtual bool SetsPickUpTime() const { return true; }
    virtual bool AppliesSensibleGains() const { return false; }
    CLinkedValue m_Slots[LSS_Count];
};

class CLinkedDataChvac : public CLinkedDataSpace {
    DECLARE_DYNAMIC(CLinkedDataChvac)
public:
    static constexpr WORD ClassId = 0x3005;
    static constexpr WORD CurrentVersion = 1;
    CLinkedDataChvac();
    CLinkedDataChvac(const CLinkedDataChvac&) = default;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CLinkedData* Assign(const CLinkedData& other) override;
    CLinkedData* Clone() const override { return new CLinkedDataChvac(*this); }
    BOOL IsComplete() const override;
    BOOL IsDifferent(const CLinkedData& other) const override;
    BOOL Match(const CLinkedImportData& data) override;
    BOOL HasSlot(int slot) const override { return slot >= 0 && slot < LSS_CeilingHeight; }

    // "101: Lobby", or the room name alone when there is no number.
    CString GetRoomLabel() const;
    CString GetSpaceName() const override;
    CString GetSpaceNumber() const override;
    bool AppliesSensibleGains() const override { return true; }

    CString m_strSystem, m_strZone, m_strRoom, m_strRoomNumber;
    int m_nSystem = -1, m_nZone = -1, m_nRoom = -1;
};

class CLinkedDataGbXML : public CLinkedDataSpace {
    DECLARE_DYNAMIC(CLinkedDataGbXML)
public:
    static constexpr WORD ClassId = 0x3007;
    static constexpr WORD CurrentVersion = 0;
    CLinkedDataGbXML();
    CLinkedDataGbXML(const CLinkedDataGbXML&) = default;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CLinkedData* Assign(const CLinkedData& other) override;
    CLinkedData* Clone() const override { return new CLinkedDataGbXML(*this); }
    BOOL IsComplete() const override { return m_nZone != -1; }
    BOOL IsDifferent(const CLinkedData& other) const override;
    BOOL Match(const CLinkedImportData& data) override;
    BOOL HasSlot(int slot) const override;
    CString GetSpaceName() const override { return m_strZone; }
    bool SetsPickUpTime() const override { return false; }

    CString m_strZone;
    int m_nZone = -1;
};

class CLinkedDataOrvaneLoadImport : public CLinkedDataSpace {
    DECLARE_DYNAMIC(CLinkedDataOrvaneLoadImport)
public:
    static constexpr WORD ClassId = 0x3009;
    static constexpr WORD CurrentVersion = 0;
    CLinkedDataOrvaneLoadImport();
    CLinkedDataOrvaneLoadImport(const CLinkedDataOrvaneLoadImport&) = default;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CLinkedData* Assign(const CLinkedData& other) override;
    CLinkedData* Clone() const override { return new CLinkedDataOrvaneLoadImport(*this); }
    BOOL IsComplete() const override;
    BOOL IsDifferent(const CLinkedData& other) const override;
    BOOL Match(const CLinkedImportData& data) override;
    BOOL HasSlot(int slot) const override;
    CString GetSpaceName() const override;
    bool TakesCeilingHeight() const override { return true; }

    CString m_strSystem, m_strZone, m_strSpace;
    int m_nSystem = -1, m_nZone = -1, m_nSpace = -1;
};

class CLinkedDataCalmeris : public CLinkedData {
    DECLARE_DYNAMIC(CLinkedDataCalmeris)
public:
    static constexpr WORD ClassId = 0x300B;
    static constexpr WORD CurrentVersion = 0;
    enum : int { BoilerLoad, FluidTemperature, TemperatureDifference, Head, ZoneSystemVolume, SlotCount };
    CLinkedDataCalmeris() : CLinkedData(ClassId) {}
    CLinkedDataCalmeris(const CLinkedDataCalmeris&) = default;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CLinkedData* Assign(const CLinkedData& other) override;
    CLinkedData* Clone() const override { return new CLinkedDataCalmeris(*this); }
    BOOL IsComplete() const override { return m_nZone != -1; }
    BOOL IsDifferent(const CLinkedData& other) const override;
    BOOL Match(const CLinkedImportData& data) override;
    // Renames the target when asked and fills the heating conditions of a
    // hydronic imposed load; false when the record is not complete or has
    // no target.
    BOOL Apply(CProject& project);

    CString m_strZone;
    int m_nZone = -1;
    CLinkedValue m_Slots[SlotCount];
};

class CLinkedDataKavoLoad : public CLinkedData {
    DECLARE_DYNAMIC(CLinkedDataKavoLoad)
public:
    static constexpr WORD ClassId = 0x3003;
    static constexpr WORD CurrentVersion = 2;
    enum : int { HeatingLoad, SensibleCoolingLoad, LatentCoolingLoad, SlotCount };
    CLinkedDataKavoLoad() : CLinkedData(ClassId) {}
    CLinkedDataKavoLoad(const CLinkedDataKavoLoad&) = default;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CLinkedData* Assign(const CLinkedData& other) override;
    CLinkedData* Clone() const override { return new CLinkedDataKavoLoad(*this); }
    BOOL IsComplete() const override { return m_nRoom != -1; }
    BOOL IsDifferent(const CLinkedData& other) const override;
    BOOL Match(const CLinkedImportData& data) override;
    // Fills the loads of the target terminal unit or hydronic imposed load.
    // shared: other active records of the file feed the same target; first:
    // this is the first of them, which replaces the loads the others add to.
    BOOL Apply(CProject& project, BOOL shared, BOOL first);

    CString m_strRoom;
    int m_nRoom = -1;
    CLinkedValue m_Slots[SlotCount];
};
