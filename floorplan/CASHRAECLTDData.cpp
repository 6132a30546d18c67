#include "floorplan/CASHRAECLTDData.h"

#include "floorplan/CFloorPlanProject.h"
#include "floorplan/CFloorPlanWall.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

#include <cstring>

namespace {

// One row of an option table: the code, its text (inch-pound and, where the
// text carries a dimension, SI), the default U-factor (0: none) and the mass
// class it implies (kCLTDMassKeep: none).
struct OptionRow {
    BYTE code;
    const char* text;
    const char* textSI;
    double u;
    BYTE mass;
};

constexpr BYTE L = kCLTDMassLight, M = kCLTDMassMedium, H = kCLTDMassHeavy, K = kCLTDMassKeep;

constexpr OptionRow kWallRows[] = {
    {0, "Other", nullptr, 0.0, K},
    {1, "Wood Siding, Sheathing, Batt Ins, Wood", nullptr, 0.071, L},
    {2, "Stucco, Sheathing, Batt Ins, Gyp Board", nullptr, 0.073, L},
    {3, "EIFS, Ins Board, Sheathing, Gyp Board", nullptr, 0.118, L},
    {4, "EIFS, Ins Board, Sheathing, Batt Ins, Gyp Board", nullptr, 0.054, L},
    {5, "Brick, Ins Board, Sheathing, Gyp Board", nullptr, 0.101, M},
    {6, "Brick, Sheathing, Batt Ins, Gyp Board", nullptr, 0.066, M},
    {7, "Brick, Ins Board, Sheathing, Batt Ins, Gyp Board", nullptr, 0.05, M},
    {8, "8\" LW CMU, Batt Ins, Gyp Board", "200 mm LW CMU, Batt Ins, Gyp Board", 0.067, M},
    {9, "8\" HW Concrete, Batt Ins, Gyp Board", "200 mm HW Concrete, Batt Ins, Gyp Board", 0.076, H},
    {10, "12\" HW Concrete, Batt Ins, Gyp Board", "300 mm HW Concrete, Batt Ins, Gyp Board", 0.047, H},
    {11, "12\" HW Concrete", "300 mm HW Concrete", 0.55, H},
    {200, "Other", nullptr, 0.0, K},
    {201, "Gyp Board, Air Space, Gyp Board", nullptr, 1.0 / 3.35, L},
};
constexpr BYTE kWallExteriorCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0xFF};
constexpr BYTE kWallInteriorCodes[] = {200, 201, 0xFF};

constexpr OptionRow kRoofRows[] = {
    {0, "Other", nullptr, 0.0, K},
    {1, "Metal Roof, Batt Ins, Gyp Board", nullptr, 0.044, L},
    {2, "Metal Roof, Batt Ins", nullptr, 0.045, L},
    {3, "Asphalt Shingles, Wood Sheathing, Batt Ins, Gyp Board", nullptr, 0.041, L},
    {4, "Slate or Tile, Wood Sheathing, Batt Ins, Gyp Board", nullptr, 0.042, M},
    {5, "Wood Shingles, Wood Sheathing, Batt Ins, Gyp Board", nullptr, 0.041, L},
    {6, "Membrane, Sheathing, Ins Board, Wood Deck", nullptr, 0.069, M},
    {7, "Membrane, Sheathing, Ins Board, Metal Deck", nullptr, 0.08, L},
    {8, "Membrane, Sheathing, Ins Board, LW Concrete", nullptr, 0.052, M},
};
constexpr BYTE kRoofCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0xFF};

constexpr OptionRow kDoorRows[] = {
    {0, "Other", nullptr, 0.0, K},
    {1, "Swinging, Wood Slab in Wood Frame", nullptr, 0.46, K},
    {2, "Swinging, Insulated Steel Slab in Wood Frame", nullptr, 0.16, K},
    {3, "Swinging, Foam Insulated Steel Slab in Steel Frame", nullptr, 0.37, K},
    {4, "Swinging, Cardboard Honeycomb Slab in Steel Frame", nullptr, 0.61, K},
    {5, "Sectional Overhead, Uninsulated Steel", nullptr, 1.15, K},
    {6, "Sectional Overhead, Insulated Steel", nullptr, 0.24, K},
};
constexpr BYTE kDoorCodes[] = {0, 1, 2, 3, 4, 5, 6, 0xFF};

constexpr OptionRow kGlassRows[] = {
    {1, "Single Glass, Regular", nullptr, 0.0, K},
    {2, "Double Glass, Regular", nullptr, 0.0, K},
    {3, "Double Glass, Heat Absorbing", nullptr, 0.0, K},
    {4, "Triple Glass, Clear", nullptr, 0.0, K},
};
constexpr BYTE kGlassCodes[] = {1, 2, 3, 4, 0xFF};
// [glass type - 1][shading]
constexpr double kWindowU[4][3] = {
    {1.04, 0.81, 0.81}, {0.61, 0.55, 0.55}, {0.45, 0.44, 0.44}, {0.44, 0.40, 0.40}};

constexpr OptionRow kShadingRows[] = {
    {0, "None", nullptr, 0.0, K},
    {1, "Draperies, Blinds, Translucent Roller Shades", nullptr, 0.0, K},
    {2, "Opaque Roller Shades", nullptr, 0.0, K},
};
constexpr BYTE kShadingCodes[] = {0, 1, 2, 0xFF};

constexpr OptionRow kMassRows[] = {
    {0, "Light", nullptr, 0.0, K}, {1, "Medium", nullptr, 0.0, K}, {2, "Heavy", nullptr, 0.0, K}};
constexpr BYTE kMassCodes[] = {0, 1, 2, 0xFF};

constexpr OptionRow kSlabRows[] = {
    {0, "None", nullptr, 0.0, K},
    {1, "8\" Block Wall, Brick Facing", "200 mm Block Wall, Brick Facing", 0.0, K},
    {2, "4\" Block Wall, Brick Facing", "100 mm Block Wall, Brick Facing", 0.0, K},
    {3, "Metal Stud Wall, Stucco", nullptr, 0.0, K},
    {4, "Poured Concrete Wall, Duct Near Perimeter", nullptr, 0.0, K},
};
constexpr BYTE kSlabCodes[] = {0, 1, 2, 3, 4, 0xFF};

constexpr OptionRow kInsulationRows[] = {
    {0, "None", nullptr, 0.0, K},
    {1, "R-4.17", "R-0.88", 0.0, K},
    {2, "R-8.34", "R-1.76", 0.0, K},
    {3, "R-12.5", "R-2.64", 0.0, K},
};
constexpr BYTE kBasementWallInsulationCodes[] = {0, 1, 2, 3, 0xFF};
constexpr BYTE kUnderSlabInsulationCodes[] = {0, 1, 2, 3, 0xFF};

constexpr OptionRow kInfiltrationRows[] = {
    {0, "Loose", nullptr, 0.0, K}, {1, "Medium", nullptr, 0.0, K}, {2, "Tight", nullptr, 0.0, K}};
constexpr BYTE kInfiltrationCodes[] = {0, 1, 2, 0xFF};

template <size_t N>
const OptionRow* FindRow(const OptionRow (&rows)[N], BYTE code)
{
    for (const OptionRow& r : rows)
        if (r.code == code)
            return &r;
    return nullptr;
}

template <size_t N>
CString RowText(const OptionRow (&rows)[N], BYTE code, bool si)
{
    const OptionRow* r = FindRow(rows, code);
    if (!r)
        return CString();
    return CString((si && r->textSI) ? r->textSI : r->text);
}

// The U-factor of a row, 0 for a code the table lacks.
template <size_t N>
double RowU(const OptionRow (&rows)[N], BYTE code)
{
    const OptionRow* r = FindRow(rows, code);
    return r ? r->u : 0.0;
}

// The mass class of a row, kCLTDMassKeep for a code the table lacks.
template <size_t N>
BYTE RowMass(const OptionRow (&rows)[N], BYTE code)
{
    const OptionRow* r = FindRow(rows, code);
    return r ? r->mass : static_cast<BYTE>(kCLTDMassKeep);
}

bool InList(const BYTE* list, BYTE code)
{
    for (; *list != 0xFF; ++list)
        if (*list == code)
            return true;
    return false;
}

// One of a U/R pair entered, the other derived.
void SyncPair(bool inputU, double& u, double& r)
{
    if (inputU)
        r = SafeReciprocal(u);
    else
        u = SafeReciprocal(r);
}

void ApplyU(double u, double& dU, double& dR)
{
    if (u > 0.0) {
        dU = u;
        dR = SafeReciprocal(u);
    }
}

void ReadVersion0(CArchive& ar, COrvaneFile* file, WORD classId, const char* name)
{
    const WORD v = ReadClassVersion(ar, file, classId, 0, name);
    if (v != 0)
        file->ThrowFileFormatError(ar, v, 0, name);
}

}  // namespace

// --- project --------------------------------------------------------------

bool CASHRAECLTDDataProject::Differs(const CASHRAECLTDDataProject& o) const
{
    return m_bSingleFamily != o.m_bSingleFamily || m_nInfiltrationClass != o.m_nInfiltrationClass ||
           m_dHeatingSafetyFactor != o.m_dHeatingSafetyFactor ||
           m_dCoolingSafetyFactor != o.m_dCoolingSafetyFactor || m_bInputUValues != o.m_bInputUValues;
}

void CASHRAECLTDDataProject::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_bSingleFamily << m_nInfiltrationClass << m_dHeatingSafetyFactor << m_dCoolingSafetyFactor
           << m_bInputUValues;
    } else {
        ReadVersion0(ar, file, ClassId, "CASHRAECLTDDataProject");
        ar >> m_bSingleFamily >> m_nInfiltrationClass >> m_dHeatingSafetyFactor >> m_dCoolingSafetyFactor >>
            m_bInputUValues;
    }
}

// --- room -----------------------------------------------------------------

CASHRAECLTDDataRoom::CASHRAECLTDDataRoom()
{
    // The old default roof, then the defaults of the asphalt-shingle roof.
    m_dRoofU = 0.308;
    m_dRoofR = SafeReciprocal(m_dRoofU);
    m_nRoofMass = kCLTDMassMedium;
    ApplyRoofTypeDefaults();
}

bool CASHRAECLTDDataRoom::Differs(const CASHRAECLTDDataRoom& o) const
{
    return m_dPeople != o.m_dPeople || m_dLoadPerPerson != o.m_dLoadPerPerson ||
           m_dLightingWattage != o.m_dLightingWattage || m_dApplianceWattage != o.m_dApplianceWattage ||
           m_dMiscHeatingLoad != o.m_dMiscHeatingLoad || m_dMiscSensibleLoad != o.m_dMiscSensibleLoad ||
           m_dMiscLatentLoad != o.m_dMiscLatentLoad || m_nRoofType != o.m_nRoofType || m_dRoofU != o.m_dRoofU ||
           m_dRoofR != o.m_dRoofR || m_nRoofMass != o.m_nRoofMass || m_bIncludeFloorLoad != o.m_bIncludeFloorLoad ||
           m_dFloorU != o.m_dFloorU || m_dFloorR != o.m_dFloorR || m_bSlabInsulated != o.m_bSlabInsulated ||
           m_nSlabConstruction != o.m_nSlabConstruction || m_nBasementWallInsulation != o.m_nBasementWallInsulation ||
           m_dBasementInsulationDepth != o.m_dBasementInsulationDepth ||
           m_nUnderSlabInsulation != o.m_nUnderSlabInsulation;
}

void CASHRAECLTDDataRoom::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_dPeople << m_dLoadPerPerson << m_dLightingWattage << m_dApplianceWattage << m_dMiscHeatingLoad
           << m_dMiscSensibleLoad << m_dMiscLatentLoad << m_nRoofType << m_dRoofU << m_dRoofR << m_nRoofMass
           << m_bIncludeFloorLoad << m_dFloorU << m_dFloorR << m_bSlabInsulated << m_nSlabConstruction
           << m_nBasementWallInsulation << m_dBasementInsulationDepth << m_nUnderSlabInsulation;
    } else {
        ReadVersion0(ar, file, ClassId, "CASHRAECLTDDataRoom");
        ar >> m_dPeople >> m_dLoadPerPerson >> m_dLightingWattage >> m_dApplianceWattage >> m_dMiscHeatingLoad >>
            m_dMiscSensibleLoad >> m_dMiscLatentLoad >> m_nRoofType >> m_dRoofU >> m_dRoofR >> m_nRoofMass >>
            m_bIncludeFloorLoad >> m_dFloorU >> m_dFloorR >> m_bSlabInsulated >> m_nSlabConstruction >>
            m_nBasementWallInsulation >> m_dBasementInsulationDepth >> m_nUnderSlabInsulation;
    }
}

void CASHRAECLTDDataRoom::ApplyRoofTypeDefaults()
{
    ApplyU(GetASHRAECLTDRoofConstructionU(m_nRoofType), m_dRoofU, m_dRoofR);
    const BYTE mass = GetASHRAECLTDRoofConstructionMass(m_nRoofType);
    if (mass != kCLTDMassKeep)
        m_nRoofMass = mass;
}

void CASHRAECLTDDataRoom::SyncUR(bool inputU)
{
    SyncPair(inputU, m_dRoofU, m_dRoofR);
    SyncPair(inputU, m_dFloorU, m_dFloorR);
}

// --- wall -----------------------------------------------------------------

CASHRAECLTDDataWall::CASHRAECLTDDataWall(CFloorPlanWall* wall) : m_pWall(wall)
{
    m_dR = SafeReciprocal(m_dU);
    SetConstruction(6);
}

CASHRAECLTDDataWall::CASHRAECLTDDataWall(const CASHRAECLTDDataWall& o)
    : m_nConstruction(o.m_nConstruction), m_dU(o.m_dU), m_dR(o.m_dR), m_nMass(o.m_nMass)
{
}

CASHRAECLTDDataWall& CASHRAECLTDDataWall::operator=(const CASHRAECLTDDataWall& o)
{
    m_nConstruction = o.m_nConstruction;
    m_dU = o.m_dU;
    m_dR = o.m_dR;
    m_nMass = o.m_nMass;
    return *this;
}

bool CASHRAECLTDDataWall::Differs(const CASHRAECLTDDataWall& o) const
{
    return m_nConstruction != o.m_nConstruction || m_dU != o.m_dU || m_dR != o.m_dR || m_nMass != o.m_nMass;
}

void CASHRAECLTDDataWall::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_nConstruction << m_dU << m_dR << m_nMass;
    } else {
        ReadVersion0(ar, file, ClassId, "CASHRAECLTDDataWall");
        ar >> m_nConstruction >> m_dU >> m_dR >> m_nMass;
    }
}

void CASHRAECLTDDataWall::SetConstruction(BYTE code)
{
    m_nConstruction = code;
    ApplyU(GetASHRAECLTDWallConstructionU(code), m_dU, m_dR);
    const BYTE mass = GetASHRAECLTDWallConstructionMass(code);
    if (mass != kCLTDMassKeep)
        m_nMass = mass;
}

void CASHRAECLTDDataWall::SyncUR(bool inputU) { SyncPair(inputU, m_dU, m_dR); }

void CASHRAECLTDDataWall::AdjustToPlacement()
{
    if (!m_pWall)
        return;
    const bool exterior = m_pWall->IsExterior();
    if (exterior) {
        if (IsFloorPlanBelowGradeLevel(m_pWall, m_pWall->GetLevel())) {
            if (!IsASHRAECLTDBelowGradeWallConstruction(m_nConstruction))
                SetConstruction(9);
        } else if (!IsASHRAECLTDExteriorWallConstruction(m_nConstruction) ||
                   IsASHRAECLTDBelowGradeWallConstruction(m_nConstruction)) {
            SetConstruction(6);
        }
    } else if (IsASHRAECLTDExteriorWallConstruction(m_nConstruction)) {
        SetConstruction(201);
    }
}

// --- window ---------------------------------------------------------------

CASHRAECLTDDataWindow::CASHRAECLTDDataWindow()
{
    m_dR = SafeReciprocal(m_dU);
    ApplyTypeDefaults();
}

bool CASHRAECLTDDataWindow::Differs(const CASHRAECLTDDataWindow& o) const
{
    return m_nGlassType != o.m_nGlassType || m_nShading != o.m_nShading || m_dOverhang != o.m_dOverhang ||
           m_dU != o.m_dU || m_dR != o.m_dR;
}

void CASHRAECLTDDataWindow::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_nGlassType << m_nShading << m_dOverhang << m_dU << m_dR;
    } else {
        ReadVersion0(ar, file, ClassId, "CASHRAECLTDDataWindow");
        ar >> m_nGlassType >> m_nShading >> m_dOverhang >> m_dU >> m_dR;
    }
}

void CASHRAECLTDDataWindow::ApplyTypeDefaults() { ApplyU(GetASHRAECLTDWindowU(m_nGlassType, m_nShading), m_dU, m_dR); }

void CASHRAECLTDDataWindow::SyncUR(bool inputU) { SyncPair(inputU, m_dU, m_dR); }

// --- door -----------------------------------------------------------------

CASHRAECLTDDataDoor::CASHRAECLTDDataDoor()
{
    m_dR = SafeReciprocal(m_dU);
    ApplyTypeDefaults();
}

bool CASHRAECLTDDataDoor::Differs(const CASHRAECLTDDataDoor& o) const
{
    return m_nType != o.m_nType || m_dU != o.m_dU || m_dR != o.m_dR;
}

void CASHRAECLTDDataDoor::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_nType << m_dU << m_dR;
    } else {
        ReadVersion0(ar, file, ClassId, "CASHRAECLTDDataDoor");
        ar >> m_nType >> m_dU >> m_dR;
    }
}

void CASHRAECLTDDataDoor::ApplyTypeDefaults() { ApplyU(GetASHRAECLTDDoorTypeU(m_nType), m_dU, m_dR); }

void CASHRAECLTDDataDoor::SyncUR(bool inputU) { SyncPair(inputU, m_dU, m_dR); }

// --- option tables --------------------------------------------------------

CString GetASHRAECLTDWallConstructionText(BYTE code, bool si) { return RowText(kWallRows, code, si); }
const BYTE* GetASHRAECLTDWallConstructionCodes(bool exterior)
{
    return exterior ? kWallExteriorCodes : kWallInteriorCodes;
}
bool IsASHRAECLTDExteriorWallConstruction(BYTE code) { return InList(kWallExteriorCodes, code); }
bool IsASHRAECLTDBelowGradeWallConstruction(BYTE code)
{
    return IsASHRAECLTDExteriorWallConstruction(code) && code >= 8 && code <= 11;
}
double GetASHRAECLTDWallConstructionU(BYTE code) { return RowU(kWallRows, code); }
BYTE GetASHRAECLTDWallConstructionMass(BYTE code) { return RowMass(kWallRows, code); }

CString GetASHRAECLTDRoofConstructionText(BYTE code) { return RowText(kRoofRows, code, false); }
const BYTE* GetASHRAECLTDRoofConstructionCodes() { return kRoofCodes; }
double GetASHRAECLTDRoofConstructionU(BYTE code) { return RowU(kRoofRows, code); }
BYTE GetASHRAECLTDRoofConstructionMass(BYTE code) { return RowMass(kRoofRows, code); }

CString GetASHRAECLTDDoorTypeText(BYTE code) { return RowText(kDoorRows, code, false); }
const BYTE* GetASHRAECLTDDoorTypeCodes() { return kDoorCodes; }
double GetASHRAECLTDDoorTypeU(BYTE code) { return RowU(kDoorRows, code); }

CString GetASHRAECLTDGlassTypeText(BYTE code) { return RowText(kGlassRows, code, false); }
const BYTE* GetASHRAECLTDGlassTypeCodes() { return kGlassCodes; }
double GetASHRAECLTDWindowU(BYTE glassType, BYTE shading)
{
    if (glassType < 1 || glassType > 4 || shading > 2)
        return 0.0;
    return kWindowU[glassType - 1][shading];
}

CString GetASHRAECLTDShadingText(BYTE code) { return RowText(kShadingRows, code, false); }
const BYTE* GetASHRAECLTDShadingCodes() { return kShadingCodes; }

CString GetASHRAECLTDMassText(BYTE code) { return RowText(kMassRows, code, false); }
const BYTE* GetASHRAECLTDMassCodes() { return kMassCodes; }

CString GetASHRAECLTDSlabConstructionText(BYTE code, bool si) { return RowText(kSlabRows, code, si); }
const BYTE* GetASHRAECLTDSlabConstructionCodes() { return kSlabCodes; }

CString GetASHRAECLTDInsulationText(BYTE code, bool si) { return RowText(kInsulationRows, code, si); }
const BYTE* GetASHRAECLTDBasementWallInsulationCodes() { return kBasementWallInsulationCodes; }
const BYTE* GetASHRAECLTDUnderSlabInsulationCodes() { return kUnderSlabInsulationCodes; }

CString GetASHRAECLTDInfiltrationClassText(BYTE code) { return RowText(kInfiltrationRows, code, false); }
const BYTE* GetASHRAECLTDInfiltrationClassCodes() { return kInfiltrationCodes; }
