// Design heating and cooling loads of the rooms of a residential floor plan
// by the ASHRAE residential CLTD method: cooling load temperature
// differences for walls, doors and roofs, glass load factors with shade line
// factors for windows, air-change infiltration by airtightness class, a
// latent factor on the sensible cooling load, and the below-grade and
// slab-edge heat losses. Single-family detached and multifamily units have
// their own tables (data/floorplan).
//
// All values are inch-pound: loads Btu/h, areas ft2, lengths ft, temperatures
// F, U-factors Btu/h ft2 F.
//
// Use: construct, Build once from a project (which takes the site's outdoor
// design conditions when the project gives them; SetDesignConditions sets or
// overrides them), Calculate, then read the result records.
// The calculator points at the project and its floor-plan rooms without
// owning them and must not outlive them; a changed plan needs a new one.
#pragma once

#include "platform/Collections.h"
#include "platform/Types.h"

class CFloorPlanObj;
class CFloorPlanProject;
class CFloorPlanRoom;

// Orientation codes: 0 N, 1 NE, 2 E, 3 SE, 4 S, 5 SW, 6 W, 7 NW, 8 horizontal.
enum : BYTE { kCLTDOrientationHorizontal = 8, kCLTDOrientationUnset = 255 };

struct CASHRAECLTD_Wall {
    BYTE m_nOrientation = kCLTDOrientationUnset;
    double m_dArea = 0.0;  // net, ft2
    double m_dU = 0.0;
    BYTE m_nMass = 1;
};

struct CASHRAECLTD_Window {
    BYTE m_nOrientation = kCLTDOrientationUnset;
    double m_dWidth = 0.0;     // ft
    double m_dHeight = 0.0;    // ft
    double m_dU = 0.0;
    BYTE m_nGlassType = 2;     // 1-4
    BYTE m_nShading = 0;       // 0-2
    double m_dOverhang = 0.0;  // ft
    double m_dArea = 0.0;      // ft2
};

struct CASHRAECLTD_Door {
    BYTE m_nOrientation = kCLTDOrientationUnset;
    double m_dArea = 0.0;
    double m_dU = 0.0;
    BYTE m_nMass = 1;  // of the host wall
};

struct CASHRAECLTD_Partition {
    double m_dArea = 0.0;
    double m_dU = 0.0;
    double m_dAdjacentWinterTemp = 0.0;
    double m_dAdjacentSummerTemp = 100.0;
};

struct CASHRAECLTD_Floor {
    double m_dArea = 0.0;
    double m_dU = 0.0;
    double m_dAdjacentWinterTemp = 0.0;
    double m_dAdjacentSummerTemp = 100.0;
};

struct CASHRAECLTD_Roof {
    double m_dArea = 0.0;
    double m_dU = 0.0;
    BYTE m_nMass = 0;
};

// Owning arrays of entries.
template <class T>
class CASHRAECLTD_EntryArray : public CMyPtrArray<T> {
public:
    CASHRAECLTD_EntryArray() = default;
    CASHRAECLTD_EntryArray(const CASHRAECLTD_EntryArray& o) : CMyPtrArray<T>() { CopyEntries(o); }
    CASHRAECLTD_EntryArray& operator=(const CASHRAECLTD_EntryArray& o)
    {
        if (this != &o) {
            this->DeleteAll();
            CopyEntries(o);
        }
        return *this;
    }
    ~CASHRAECLTD_EntryArray() override { this->DeleteAll(); }

private:
    void CopyEntries(const CASHRAECLTD_EntryArray& o)
    {
        for (INT_PTR i = 0; i < o.GetSize(); ++i)
            this->Add(new T(*o[i]));
    }
};
using CASHRAECLTD_WallArray = CASHRAECLTD_EntryArray<CASHRAECLTD_Wall>;
using CASHRAECLTD_WindowArray = CASHRAECLTD_EntryArray<CASHRAECLTD_Window>;
using CASHRAECLTD_DoorArray = CASHRAECLTD_EntryArray<CASHRAECLTD_Door>;
using CASHRAECLTD_PartitionArray = CASHRAECLTD_EntryArray<CASHRAECLTD_Partition>;
using CASHRAECLTD_FloorArray = CASHRAECLTD_EntryArray<CASHRAECLTD_Floor>;
using CASHRAECLTD_RoofArray = CASHRAECLTD_EntryArray<CASHRAECLTD_Roof>;

struct CASHRAECLTD_HeatingLoads {
    double m_dWall = 0.0;
    double m_dWindow = 0.0;
    double m_dDoor = 0.0;
    double m_dRoof = 0.0;
    double m_dPartition = 0.0;
    double m_dFloor = 0.0;
    double m_dFloorSlab = 0.0;
    double m_dBasementWall = 0.0;
    double m_dBasementFloor = 0.0;
    double m_dInfiltration = 0.0;
    double m_dMiscellaneous = 0.0;
    double m_dSafety = 0.0;
    double m_dTotal = 0.0;
    double m_dArea = 0.0;  // ft2

    // The total is the sum of the twelve categories.
    void SumTotal();
    void Add(const CASHRAECLTD_HeatingLoads& o);
};

struct CASHRAECLTD_CoolingLoads {
    double m_dWindow = 0.0;
    double m_dDoor = 0.0;
    double m_dWall = 0.0;
    double m_dPartition = 0.0;
    double m_dFloor = 0.0;
    double m_dRoof = 0.0;
    double m_dInfiltration = 0.0;
    double m_dPeople = 0.0;
    double m_dAppliances = 0.0;
    double m_dLights = 0.0;
    double m_dMiscellaneous = 0.0;
    double m_dSafety = 0.0;
    double m_dTotalSensible = 0.0;
    double m_dLatentInfiltration = 0.0;
    double m_dLatentMiscellaneous = 0.0;
    double m_dLatentSafety = 0.0;
    double m_dTotalLatent = 0.0;
    double m_dTotal = 0.0;
    double m_dArea = 0.0;  // ft2

    void SumTotals();
    void Add(const CASHRAECLTD_CoolingLoads& o);
};

struct CASHRAECLTD_Loads {
    CASHRAECLTD_HeatingLoads m_Heating;
    CASHRAECLTD_CoolingLoads m_Cooling;

    void Add(const CASHRAECLTD_Loads& o);
    void Clear() { *this = CASHRAECLTD_Loads(); }
};

class CASHRAECLTD_Room {
public:
    explicit CASHRAECLTD_Room(CFloorPlanRoom* room) : m_pFloorPlanRoom(room) {}
    CASHRAECLTD_Room(const CASHRAECLTD_Room&) = default;
    CASHRAECLTD_Room& operator=(const CASHRAECLTD_Room&) = default;
    virtual ~CASHRAECLTD_Room() = default;

    CFloorPlanRoom* m_pFloorPlanRoom;  // not owned
    double m_dArea = 0.0;
    double m_dCeilingHeight = 0.0;  // ft
    double m_dIndoorWinterTemp = 72.0;
    double m_dIndoorSummerTemp = 75.0;
    double m_dMiscHeatingLoad = 0.0;
    double m_dPeopleLoad = 0.0;
    double m_dApplianceLoad = 0.0;
    double m_dLightingLoad = 0.0;
    double m_dMiscSensibleLoad = 0.0;
    double m_dMiscLatentLoad = 0.0;
    double m_dSlabPerimeter = 0.0;  // ft
    BYTE m_nSlabType = 2;
    bool m_bSlabInsulated = false;
    BYTE m_nSlabClimate = 2;
    double m_dBasementWallLength = 0.0;  // ft
    double m_dBasementWallTop = 0.0;     // ft below grade
    double m_dBasementWallDepth = 0.0;   // ft
    double m_dInsulationDepth = 0.0;     // ft below grade
    BYTE m_nBasementWallInsulation = 0;
    double m_dBasementFloorArea = 0.0;
    double m_dBasementDepth = 0.0;  // ft
    double m_dBasementWidth = 0.0;  // ft
    BYTE m_nBasementFloorInsulation = 0;
    CASHRAECLTD_WindowArray m_WindowArray;
    CASHRAECLTD_DoorArray m_DoorArray;
    CASHRAECLTD_WallArray m_WallArray;
    CASHRAECLTD_PartitionArray m_PartitionArray;
    CASHRAECLTD_FloorArray m_FloorArray;
    CASHRAECLTD_RoofArray m_RoofArray;
    CASHRAECLTD_Loads m_Loads;
};

class CASHRAECLTD_RoomArray : public CMyPtrArray<CASHRAECLTD_Room> {
public:
    CASHRAECLTD_RoomArray() = default;
    CASHRAECLTD_RoomArray(const CASHRAECLTD_RoomArray&) = delete;
    CASHRAECLTD_RoomArray& operator=(const CASHRAECLTD_RoomArray&) = delete;
    ~CASHRAECLTD_RoomArray() override { DeleteAll(); }
};

class CASHRAECLTD {
public:
    CASHRAECLTD() = default;
    CASHRAECLTD(const CASHRAECLTD&) = delete;
    CASHRAECLTD& operator=(const CASHRAECLTD&) = delete;
    virtual ~CASHRAECLTD() = default;

    // Appends one entry per calculated room of the project; build once.
    void Build(CFloorPlanProject& project);
    // The outdoor design conditions the project does not hand to Build.
    void SetDesignConditions(double winterOutdoor, double summerOutdoor, double summerHumidityRatio,
                             double dailyRange, double groundTemp);
    void Calculate();

    CASHRAECLTD_Room* FindRoom(const CFloorPlanRoom* room) const;
    void GetRoomTotals(const CFloorPlanRoom* room, double& heating, double& cooling, double& coolingSensible) const;
    void GetProjectTotals(double& heating, double& cooling) const;

    // --- table lookups (0 outside a table) --------------------------------
    double GetWallCLTD(BYTE orientation, BYTE mass) const;
    double GetRoofCLTD(BYTE mass) const;
    double GetGLF(BYTE orientation, BYTE glassType, BYTE shading) const;
    double GetShadeLineFactor(BYTE orientation) const;
    double GetSummerAirChanges() const;
    double GetWinterAirChanges() const;
    double GetLatentFactor() const;
    BYTE GetSolarOrientation(BYTE orientation) const;
    static double GetSlabFFactor(BYTE type, bool insulated, BYTE climate);
    static double GetBasementWallLoss(double depth, double insulationDepth, BYTE insulation);
    static double GetBasementFloorLoss(double depth, double width, BYTE insulation);
    // The design-temperature column 0-5 (85 ... 110 F) and the CLTD column 0-11.
    int GetDesignTemperatureColumn() const;
    int GetCLTDColumn() const;

    CFloorPlanProject* m_pProject = nullptr;  // not owned
    bool m_bHeating = false;
    bool m_bCooling = false;
    double m_dLatitude = 40.0;
    bool m_bNorthernHemisphere = true;
    double m_dWinterOutdoorTemp = 0.0;
    double m_dSummerOutdoorTemp = 0.0;
    double m_dSummerHumidityRatio = 0.0;  // lb water / lb dry air
    double m_dGroundTemp = 50.0;
    double m_dDailyRange = 0.0;
    bool m_bSingleFamily = false;
    BYTE m_nInfiltrationClass = 1;
    double m_dHeatingSafetyFactor = 0.0;
    double m_dCoolingSafetyFactor = 0.0;
    CASHRAECLTD_RoomArray m_RoomArray;
    CASHRAECLTD_Loads m_Totals;

private:
    void BuildRoom(CFloorPlanProject& project, CFloorPlanRoom* room, const CArray<CFloorPlanObj*>& windows,
                   const CArray<CFloorPlanObj*>& doors);
    void CalculateHeating(CASHRAECLTD_Room& room) const;
    void CalculateCooling(CASHRAECLTD_Room& room) const;
};