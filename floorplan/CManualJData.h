// Inputs of the Manual J residential load method kept with the project and
// every floor-plan room, wall, window, door and skylight. Orvane stores and
// carries these selections (so that a project keeps them) but computes
// nothing from them yet, so most fields are known by position only.
//
// Each record's fields are described by one table (type, first version that
// stores it, default) read by one engine, CManualJFields, which writes, reads
// (skipping fields newer than the stored version), copies and compares them.
//
// Class ids and current versions:
//   0x700 CManualJDataProject 5        0x701 CManualJDataProjectCeiling 0
//   0x702 CManualJDataProjectFloor 0   0x704 CManualJDataProjectWall 0
//   0x710 CManualJDataDoor 1           0x720 CManualJDataRoom 3
//   0x721 CManualJDataRoomCeiling 0    0x723 CManualJDataRoomAppliance 0
//   0x724 CManualJDataRoomHotWaterPiping 0
//   0x725 CManualJDataRoomDuct 1       0x730 CManualJDataSkylight 2
//   0x740 CManualJDataWall 0           0x750 CManualJDataWindow 1
// Changes by version:
//   project 1: fields 2-5 and 23; 2: field 24; 3: the flags 9, 10, 17, 21
//   (older files derive 9 and 21 from the values 16 and 22); 4: 18-20; 5: 11.
//   door 1: field 4.  window 1: field 6.  room 1: one flag; 2: ten flags;
//   3: the last code.  duct 1: the two surface areas.
//   skylight 1: the code pair 15-16; 2: the fields in their present order
//   and two new flags.
#pragma once

#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

#include <vector>

class CArchive;
class COrvaneFile;
class CFloorPlanWall;

// Field types of the record tables.
enum class MJType : BYTE { Code, Bool, Double, Text };

struct MJField {
    MJType type;
    WORD fromVersion;  // stored from this version on
    double def;        // default (codes and bools as numbers; texts empty)
};

// The values of one record, described by its field table.
class CManualJFields {
public:
    CManualJFields(const MJField* table, int count);
    CManualJFields(const CManualJFields&) = default;
    CManualJFields& operator=(const CManualJFields&) = default;

    int GetCount() const { return static_cast<int>(m_Values.size()); }
    double Get(int i) const { return m_Values.at(static_cast<size_t>(i)); }
    BYTE GetCode(int i) const { return static_cast<BYTE>(Get(i)); }
    bool GetBool(int i) const { return Get(i) != 0.0; }
    void Set(int i, double v);
    const CString& GetText(int i) const { return m_Texts.at(static_cast<size_t>(i)); }
    void SetText(int i, const CString& s) { m_Texts.at(static_cast<size_t>(i)) = s; }

    bool Differs(const CManualJFields& o) const;
    void Write(CArchive& ar) const;
    // Reads the fields present in the stored version, in table order.
    void Read(CArchive& ar, WORD version);
    // Writes or reads field i alone.
    void WriteField(CArchive& ar, int i) const;
    void ReadField(CArchive& ar, int i);

private:
    const MJField* m_Table;
    std::vector<double> m_Values;
    std::vector<CString> m_Texts;
};

// Project defaults for above-grade (kind 0), basement (1) and partition (2)
// walls.
class CManualJDataProjectWall {
public:
    static constexpr WORD ClassId = 0x704;
    static constexpr WORD CurrentVersion = 0;
    explicit CManualJDataProjectWall(int kind = 0);
    virtual ~CManualJDataProjectWall() = default;
    bool Differs(const CManualJDataProjectWall& o) const;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);
    BYTE m_nCategory = 255;
    BYTE m_nType = 255;
};

// Project ceiling (kind 0) and ceiling partition (kind 1).
class CManualJDataProjectCeiling {
public:
    static constexpr WORD ClassId = 0x701;
    static constexpr WORD CurrentVersion = 0;
    CManualJDataProjectCeiling() = default;
    virtual ~CManualJDataProjectCeiling() = default;
    bool Differs(const CManualJDataProjectCeiling& o) const;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);
    BYTE m_nCategory = 2;
    BYTE m_nRoof = 0;
    BYTE m_nInsulation = 33;
    double m_dAngle = 0.0;
    double m_dU = 0.0;  // derived: copied, not compared, not stored
};

// Project floors, kinds 0 to 3.
class CManualJDataProjectFloor {
public:
    static constexpr WORD ClassId = 0x702;
    static constexpr WORD CurrentVersion = 0;
    explicit CManualJDataProjectFloor(int kind = 0);
    virtual ~CManualJDataProjectFloor() = default;
    bool Differs(const CManualJDataProjectFloor& o) const;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);
    bool m_bRadiantHeating = false;
    BYTE m_nCategory = 255;
    BYTE m_nType = 255;
    BYTE m_nInsulation = 255;
    double m_dU = 0.0;  // derived
};

class CManualJDataProject {
public:
    static constexpr WORD ClassId = 0x700;
    static constexpr WORD CurrentVersion = 5;
    // 0-based positions of the general fields that the version rules name.
    enum { kFlagA = 8, kValueA = 15, kFlagB = 20, kValueB = 21, kGeneralCount = 24 };

    CManualJDataProject();
    virtual ~CManualJDataProject() = default;
    CManualJDataProject(const CManualJDataProject&) = default;
    CManualJDataProject& operator=(const CManualJDataProject&) = default;
    bool Differs(const CManualJDataProject& o) const;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    CManualJFields m_General;
    CManualJDataProjectWall m_Walls[3];
    CManualJDataProjectCeiling m_Ceilings[2];
    CManualJDataProjectFloor m_Floors[4];
};

class CManualJDataRoomCeiling {
public:
    static constexpr WORD ClassId = 0x721;
    static constexpr WORD CurrentVersion = 0;
    CManualJDataRoomCeiling() = default;
    virtual ~CManualJDataRoomCeiling() = default;
    bool Differs(const CManualJDataRoomCeiling& o) const;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);
    bool m_bOverrideProject = false;
    BYTE m_nCategory = 2;
    BYTE m_nRoof = 0;
    BYTE m_nInsulation = 23;
    double m_dAngle = 0.0;
};

class CManualJDataRoomAppliance {
public:
    static constexpr WORD ClassId = 0x723;
    static constexpr WORD CurrentVersion = 0;
    CManualJDataRoomAppliance() = default;
    virtual ~CManualJDataRoomAppliance() = default;
    bool Differs(const CManualJDataRoomAppliance& o) const;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);
    BYTE m_nType = 255;
    CString m_strDescription;
    bool m_bWatts = false;
    double m_dWattage = 0.0;       // W
    double m_dSensibleLoad = 0.0;  // Btu/h
    double m_dLatentLoad = 0.0;    // Btu/h
    double m_dLoadFactor = 1.0;
    double m_dUseFactor = 1.0;
    BYTE m_nQuantity = 0;
};

class CManualJDataRoomHotWaterPiping {
public:
    static constexpr WORD ClassId = 0x724;
    static constexpr WORD CurrentVersion = 0;
    explicit CManualJDataRoomHotWaterPiping(double pipeSize = 0.5) : m_dPipeSize(pipeSize) {}
    virtual ~CManualJDataRoomHotWaterPiping() = default;
    bool Differs(const CManualJDataRoomHotWaterPiping& o) const;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);
    double m_dPipeSize;  // in: 0.5, 1, 1.5 or 2
    BYTE m_nPipeType = 1;
    CString m_strLocation;
    double m_dLength = 0.0;
    double m_dWaterTemp = 180.0;
    double m_dAmbientTemp = 50.0;
};

class CManualJDataRoomDuct {
public:
    static constexpr WORD ClassId = 0x725;
    static constexpr WORD CurrentVersion = 1;
    CManualJDataRoomDuct() = default;
    virtual ~CManualJDataRoomDuct() = default;
    bool Differs(const CManualJDataRoomDuct& o) const;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);
    BYTE m_nLocation = 0;
    BYTE m_nGeometry = 1;
    BYTE m_nInsulation = 1;
    BYTE m_nLeakage = 2;
    double m_dUnconditionedPortion = 1.0;
    double m_dSupplySurfaceArea = 0.0;
    double m_dReturnSurfaceArea = 0.0;
    bool m_bRound = false;
};

// Owning arrays: the room record deletes their elements.
using CManualJDataRoomApplianceArray = CMyPtrArray<CManualJDataRoomAppliance>;
using CManualJDataRoomHotWaterPipingArray = CMyPtrArray<CManualJDataRoomHotWaterPiping>;
using CManualJDataRoomDuctArray = CMyPtrArray<CManualJDataRoomDuct>;

class CManualJDataRoom {
public:
    static constexpr WORD ClassId = 0x720;
    static constexpr WORD CurrentVersion = 3;
    // The most elements one list of a room may hold in a file; a larger count
    // is a damaged file, not a room.
    static constexpr int kMaxListCount = 10000;

    CManualJDataRoom();
    virtual ~CManualJDataRoom();
    CManualJDataRoom(const CManualJDataRoom& o);
    CManualJDataRoom& operator=(const CManualJDataRoom& o);
    bool Differs(const CManualJDataRoom& o) const;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    // The sensible load of every appliance given in watts, in whole Btu/h.
    void UpdateApplianceLoads();

    CManualJFields m_Fields;  // five codes, one flag, ten flags, one code
    CManualJDataRoomCeiling m_Ceiling;
    CManualJDataRoomApplianceArray m_ApplianceArray;
    CManualJDataRoomHotWaterPipingArray m_HotWaterPipingArray;
    CManualJDataRoomDuctArray m_DuctArray;

private:
    void DeleteLists();
    void CopyLists(const CManualJDataRoom& o);
};

class CManualJDataDoor {
public:
    static constexpr WORD ClassId = 0x710;
    static constexpr WORD CurrentVersion = 1;
    CManualJDataDoor();
    virtual ~CManualJDataDoor() = default;
    bool Differs(const CManualJDataDoor& o) const { return m_Fields.Differs(o.m_Fields); }
    virtual void Serialize(CArchive& ar, COrvaneFile* file);
    CManualJFields m_Fields;
};

class CManualJDataWindow {
public:
    static constexpr WORD ClassId = 0x750;
    static constexpr WORD CurrentVersion = 1;
    // 0-based positions: the flag W, the two codes that follow it, and the
    // overhang projection P and its height Q.
    enum { kFlagW = 0, kFollowW1 = 8, kFollowW2 = 9, kOverhangP = 11, kOverhangQ = 12 };
    CManualJDataWindow();
    virtual ~CManualJDataWindow() = default;
    bool Differs(const CManualJDataWindow& o) const { return m_Fields.Differs(o.m_Fields); }
    virtual void Serialize(CArchive& ar, COrvaneFile* file);
    // Sets the W flag and the two codes that follow from it.
    void SetFlagW(bool w);
    // Top storey: a 24 in overhang 12 in above the glass where none is given;
    // elsewhere none.
    void SetTopFloorOverhang(bool topFloor);
    CManualJFields m_Fields;
};

class CManualJDataSkylight {
public:
    static constexpr WORD ClassId = 0x730;
    static constexpr WORD CurrentVersion = 2;
    enum { kKind = 16, kValueS = 17 };
    explicit CManualJDataSkylight(BYTE kind = 8);
    virtual ~CManualJDataSkylight() = default;
    bool Differs(const CManualJDataSkylight& o) const { return m_Fields.Differs(o.m_Fields); }
    virtual void Serialize(CArchive& ar, COrvaneFile* file);
    CManualJFields m_Fields;
};

class CManualJDataWall {
public:
    static constexpr WORD ClassId = 0x740;
    static constexpr WORD CurrentVersion = 0;
    enum : BYTE { kAboveGrade = 0, kBelowGrade = 1, kInterior = 2, kUnplaced = 255 };
    explicit CManualJDataWall(CFloorPlanWall* wall = nullptr);
    virtual ~CManualJDataWall() = default;
    // The owner stays.
    CManualJDataWall(const CManualJDataWall& o);
    CManualJDataWall& operator=(const CManualJDataWall& o);
    bool Differs(const CManualJDataWall& o) const;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);
    // The wall kind from the owning wall; a changed kind resets the first code.
    void AdjustToPlacement();
    void SetWall(CFloorPlanWall* wall) { m_pWall = wall; }

    BYTE m_nCode1 = 0;
    BYTE m_nKind = kUnplaced;
    BYTE m_nCode3 = 0;
    BYTE m_nCode4 = 9;
    double m_dDerived1 = 0.0;  // copied only
    double m_dDerived2 = 0.0;

private:
    CFloorPlanWall* m_pWall = nullptr;
};
