// Inputs of the ASHRAE CLTD residential room-load method, one small value
// record per owner (project, room, wall, window, door), and the option tables
// behind their combo boxes: code lists, display texts and the U-factors and
// mass classes a construction code implies.
//
// U-factors are Btu/h ft2 F and R-values their reciprocals; which of the two
// the user enters is the project's "Input U-values instead of R-values"
// setting (m_bInputUValues), and SyncUR derives the other one.
//
// Stored forms (every record version 0, fields in declaration order, bool and
// codes one byte, doubles eight):
//   0x600 CASHRAECLTDDataProject, 0x610 CASHRAECLTDDataDoor,
//   0x620 CASHRAECLTDDataRoom, 0x630 CASHRAECLTDDataWall,
//   0x640 CASHRAECLTDDataWindow.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CArchive;
class COrvaneFile;
class CFloorPlanWall;

// Mass classes of walls and roofs.
enum : BYTE { kCLTDMassLight = 0, kCLTDMassMedium = 1, kCLTDMassHeavy = 2, kCLTDMassKeep = 255 };

class CASHRAECLTDDataProject {
public:
    static constexpr WORD ClassId = 0x600;
    static constexpr WORD CurrentVersion = 0;

    CASHRAECLTDDataProject() = default;
    virtual ~CASHRAECLTDDataProject() = default;
    CASHRAECLTDDataProject(const CASHRAECLTDDataProject&) = default;
    CASHRAECLTDDataProject& operator=(const CASHRAECLTDDataProject&) = default;

    bool Differs(const CASHRAECLTDDataProject& o) const;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    bool m_bSingleFamily = true;
    BYTE m_nInfiltrationClass = 1;     // 0 Loose, 1 Medium, 2 Tight
    double m_dHeatingSafetyFactor = 0.1;
    double m_dCoolingSafetyFactor = 0.1;
    bool m_bInputUValues = false;
};

class CASHRAECLTDDataRoom {
public:
    static constexpr WORD ClassId = 0x620;
    static constexpr WORD CurrentVersion = 0;

    CASHRAECLTDDataRoom();
    virtual ~CASHRAECLTDDataRoom() = default;
    CASHRAECLTDDataRoom(const CASHRAECLTDDataRoom&) = default;
    CASHRAECLTDDataRoom& operator=(const CASHRAECLTDDataRoom&) = default;

    bool Differs(const CASHRAECLTDDataRoom& o) const;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    // The roof U-factor (with its reciprocal) and mass class of the current
    // roof code; a code without defaults keeps the entered values.
    void ApplyRoofTypeDefaults();
    // Derives the roof and floor R from U (inputU) or U from R.
    void SyncUR(bool inputU);

    double m_dPeople = 0.0;
    double m_dLoadPerPerson = 250.0;   // Btu/h sensible
    double m_dLightingWattage = 0.0;   // W
    double m_dApplianceWattage = 0.0;  // W
    double m_dMiscHeatingLoad = 0.0;   // Btu/h
    double m_dMiscSensibleLoad = 0.0;  // Btu/h
    double m_dMiscLatentLoad = 0.0;    // Btu/h
    BYTE m_nRoofType = 3;
    double m_dRoofU = 0.041;
    double m_dRoofR = 0.0;
    BYTE m_nRoofMass = kCLTDMassLight;
    bool m_bIncludeFloorLoad = false;
    double m_dFloorU = 1.0 / 13.0;
    double m_dFloorR = 13.0;
    bool m_bSlabInsulated = false;
    BYTE m_nSlabConstruction = 2;
    BYTE m_nBasementWallInsulation = 0;
    double m_dBasementInsulationDepth = 0.0;  // ft below grade
    BYTE m_nUnderSlabInsulation = 0;
};

class CASHRAECLTDDataWall {
public:
    static constexpr WORD ClassId = 0x630;
    static constexpr WORD CurrentVersion = 0;

    explicit CASHRAECLTDDataWall(CFloorPlanWall* wall = nullptr);
    virtual ~CASHRAECLTDDataWall() = default;
    // The owner stays: a copy belongs to the wall that holds it.
    CASHRAECLTDDataWall(const CASHRAECLTDDataWall& o);
    CASHRAECLTDDataWall& operator=(const CASHRAECLTDDataWall& o);

    bool Differs(const CASHRAECLTDDataWall& o) const;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    // Stores the code, then its default U-factor and mass class where it has them.
    void SetConstruction(BYTE code);
    void SyncUR(bool inputU);
    // Keeps the construction consistent with where the owning wall lies: below
    // grade a concrete or block wall (8-11, else 9), above grade a framed or
    // masonry exterior wall (not 8-11, else 6), inside an interior partition.
    void AdjustToPlacement();

    CFloorPlanWall* GetWall() const { return m_pWall; }
    void SetWall(CFloorPlanWall* wall) { m_pWall = wall; }

    BYTE m_nConstruction = 6;
    double m_dU = 0.066;
    double m_dR = 0.0;
    BYTE m_nMass = kCLTDMassMedium;

private:
    CFloorPlanWall* m_pWall = nullptr;  // not owned, not stored
};

class CASHRAECLTDDataWindow {
public:
    static constexpr WORD ClassId = 0x640;
    static constexpr WORD CurrentVersion = 0;

    CASHRAECLTDDataWindow();
    virtual ~CASHRAECLTDDataWindow() = default;
    CASHRAECLTDDataWindow(const CASHRAECLTDDataWindow&) = default;
    CASHRAECLTDDataWindow& operator=(const CASHRAECLTDDataWindow&) = default;

    bool Differs(const CASHRAECLTDDataWindow& o) const;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    void ApplyTypeDefaults();
    void SyncUR(bool inputU);
    // Windows on the top storey are assumed shaded by a 24 in eave.
    void SetTopFloorOverhang(bool topFloor) { m_dOverhang = topFloor ? 24.0 : 0.0; }

    BYTE m_nGlassType = 3;
    BYTE m_nShading = 0;
    double m_dOverhang = 0.0;  // in
    double m_dU = 0.45;
    double m_dR = 0.0;
};

class CASHRAECLTDDataDoor {
public:
    static constexpr WORD ClassId = 0x610;
    static constexpr WORD CurrentVersion = 0;

    CASHRAECLTDDataDoor();
    virtual ~CASHRAECLTDDataDoor() = default;
    CASHRAECLTDDataDoor(const CASHRAECLTDDataDoor&) = default;
    CASHRAECLTDDataDoor& operator=(const CASHRAECLTDDataDoor&) = default;

    bool Differs(const CASHRAECLTDDataDoor& o) const;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    void ApplyTypeDefaults();
    void SyncUR(bool inputU);

    BYTE m_nType = 1;
    double m_dU = 0.46;
    double m_dR = 0.0;
};

// --- option tables --------------------------------------------------------
// Code lists end with 0xFF. A code outside a table gives the empty text, a U
// of 0 (no default) and the mass kCLTDMassKeep.

CString GetASHRAECLTDWallConstructionText(BYTE code, bool si);
const BYTE* GetASHRAECLTDWallConstructionCodes(bool exterior);
bool IsASHRAECLTDExteriorWallConstruction(BYTE code);
bool IsASHRAECLTDBelowGradeWallConstruction(BYTE code);
double GetASHRAECLTDWallConstructionU(BYTE code);
BYTE GetASHRAECLTDWallConstructionMass(BYTE code);

CString GetASHRAECLTDRoofConstructionText(BYTE code);
const BYTE* GetASHRAECLTDRoofConstructionCodes();
double GetASHRAECLTDRoofConstructionU(BYTE code);
BYTE GetASHRAECLTDRoofConstructionMass(BYTE code);

CString GetASHRAECLTDDoorTypeText(BYTE code);
const BYTE* GetASHRAECLTDDoorTypeCodes();
double GetASHRAECLTDDoorTypeU(BYTE code);

CString GetASHRAECLTDGlassTypeText(BYTE code);
const BYTE* GetASHRAECLTDGlassTypeCodes();
double GetASHRAECLTDWindowU(BYTE glassType, BYTE shading);

CString GetASHRAECLTDShadingText(BYTE code);
const BYTE* GetASHRAECLTDShadingCodes();

CString GetASHRAECLTDMassText(BYTE code);
const BYTE* GetASHRAECLTDMassCodes();

CString GetASHRAECLTDSlabConstructionText(BYTE code, bool si);
const BYTE* GetASHRAECLTDSlabConstructionCodes();

CString GetASHRAECLTDInsulationText(BYTE code, bool si);
const BYTE* GetASHRAECLTDBasementWallInsulationCodes();
const BYTE* GetASHRAECLTDUnderSlabInsulationCodes();

CString GetASHRAECLTDInfiltrationClassText(BYTE code);
const BYTE* GetASHRAECLTDInfiltrationClassCodes();
