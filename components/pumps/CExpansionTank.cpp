#include "components/pumps/CExpansionTank.h"

#include "components/pumps/PumpFamily.h"
#include "model/component/CComponentServices.h"
#include "model/display/CConnectPoint.h"
#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/project/CProject.h"
#include "model/selection/SelectionFolder.h"
#include "model/update/CUpdateInfo.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cstring>
#include <iterator>

IMPLEMENT_DYNAMIC(CExpansionTank, CComponent)

namespace {

// Update codes the tank asks its system (hydronic / domestic).
enum : DWORD {
    UPD_HydronicReliefValveFound = 0x03060000,
    UPD_HydronicReliefValvePressure = 0x03080000,
    UPD_HydronicMaxWorkingPressure = 0x03090000,
    UPD_HydronicAllPipesCopper = 0x03030000,
    UPD_HydronicFluid = 0x05000000,
    UPD_HydronicMaxTemperature = 0x05020000,
    UPD_HydronicMinTemperature = 0x05030000,
    UPD_HydronicVolumes = 0x060F0000,
    UPD_DomesticAllPipesCopper = 0x09070000,
    UPD_DomesticReliefValveFound = 0x09080000,
    UPD_DomesticReliefValvePressure = 0x09090000,
    UPD_DomesticMaxWorkingPressure = 0x090A0000,
    UPD_DomesticMaxTemperature = 0x0A010000,
    UPD_DomesticMinTemperature = 0x0A020000,
    UPD_DomesticVolumes = 0x0B120000,
};

constexpr double kNotSet = -999.0;
constexpr double kGallonsPerCubicFoot = 7.48051948051948;
constexpr double kFeetOfHeadPerPsi = 2.3067;

struct STypeName {
    const char* longName;
    const char* shortName;
};
constexpr STypeName kTypeNames[] = {
    {"Other", "Other"},
    {"Horizontal Bladder, Full Expansion", "Horiz Bladder, Full"},
    {"Vertical Bladder, Full Expansion", "Vert Bladder, Full"},
    {"Horizontal Compression", "Horiz, Compress"},
    {"Vertical Compression", "Vert, Compress"},
    {"Horizontal Diaphragm", "Horiz, Diaphragm"},
    {"Vertical Diaphragm, Floor", "Vert Diaph, Floor"},
    {"Vertical Diaphragm, Pipe", "Vert Diaph, Pipe"},
    {"Horizontal Bladder, Partial Expansion", "Horiz Blad, Partial"},
    {"Vertical Bladder, Partial Expansion", "Vert Blad, Partial"},
    {"Horizontal Bladder, Potable Water", "Horiz Blad, Potable"},
    {"Vertical Bladder, Potable Water", "Vert Blad, Potable"},
};

constexpr BYTE kMedia[] = {TANK_MEDIUM_HYDRONIC, TANK_MEDIUM_DOMESTIC, 0xFF};
constexpr BYTE kHydronicTypes[] = {0, 6, 7, 1, 2, 3, 4, 5, 8, 9, 10, 11, 0xFF};
constexpr BYTE kDomesticTypes[] = {0, 6, 7, 0xFF};

// Shapes by (medium, type): plain, and the variant drawn with the second
// symbol flag.
struct SShape {
    BYTE medium, type;
    WORD plain, alt;
};
constexpr SShape kShapes[] = {
    {0, 0, 20, 3460},     {0, 1, 26, 3461},     {0, 2, 45, 3466},     {0, 3, 58, 3471},
    {0, 4, 62, 3472},     {0, 5, 63, 3473},     {0, 6, 68, 3474},     {0, 7, 1333, 3475},
    {0, 8, 3462, 3463},   {0, 9, 3467, 3468},   {0, 10, 3464, 3465},  {0, 11, 3469, 3470},
    {18, 0, 1991, 3476},  {18, 6, 2815, 3477},  {18, 7, 2816, 3478},
};
// With the first symbol flag (the floor-plan form) only these have shapes.
constexpr SShape kFloorPlanShapes[] = {{0, 0, 2325, 1114}, {0, 6, 2326, 1120}, {0, 7, 2327, 1334}};

// The built-in domestic tanks, smallest first: model and acceptance volume (gal).
struct SDomesticTank {
    const char* model;
    double acceptance;
};
constexpr SDomesticTank kDomesticTanks[] = {{"DT-2", 0.9}, {"DT-5", 2.5}, {"DT-5V", 2.5}, {"DT-20", 11.3}};

constexpr pumpfamily::SStatusText kStatusTexts[] = {
    {0x80000000, "Type is not selectable."},
    {0x80000001, "Minimum tank volume is invalid."},
    {0x80000002, "Minimum tank volume is below the minimum accepted value."},
    {0x80000003, "Minimum tank volume is above the maximum accepted value."},
    {0x80000004, "Minimum acceptance volume is invalid."},
    {0x80000005, "Minimum acceptance volume is below the minimum accepted value."},
    {0x80000006, "Minimum acceptance volume is above the maximum accepted value."},
    {0x80000007, "Maximum system temperature is invalid."},
    {0x80000008, "Maximum system temperature is below the minimum accepted value."},
    {0x80000009, "Maximum system temperature is above the maximum accepted value."},
    {0x8000000a, "Maximum system pressure is invalid."},
    {0x8000000b, "Maximum system pressure is below the minimum accepted value."},
    {0x8000000c, "Maximum system pressure is above the maximum accepted value."},
    {0x8000000d, "ASME certification is not selectable."},
};

bool IsKnownMedium(BYTE medium) { return medium == TANK_MEDIUM_HYDRONIC || medium == TANK_MEDIUM_DOMESTIC; }

}  // namespace

// --- option tables and pure rules ----------------------------------------------------------------

CString GetExpansionTankTypeString(BYTE type, BOOL shortForm)
{
    if (type >= std::size(kTypeNames))
        return CString();
    return shortForm ? kTypeNames[type].shortName : kTypeNames[type].longName;
}

const BYTE* GetExpansionTankMediumList() { return kMedia; }

const BYTE* GetExpansionTankTypeList(BYTE medium)
{
    if (medium == TANK_MEDIUM_HYDRONIC)
        return kHydronicTypes;
    if (medium == TANK_MEDIUM_DOMESTIC)
        return kDomesticTypes;
    return nullptr;
}

double GetExpansionTankPressureAllowance(double t, double h)
{
    // Rows by highest temperature, columns by static head (limits inclusive).
    static constexpr double kHeads[] = {0, 5, 10, 20, 30, 40};
    static constexpr double kRows[4][7] = {
        {4, 4, 4, 4, 4, 4, 4},
        {13, 11, 9, 4, 4, 4, 4},
        {17, 15, 13, 8, 4, 4, 4},
        {25, 23, 21, 16, 12, 8, 4},
    };
    const int row = t <= 220.0 ? 0 : (t <= 230.0 ? 1 : (t <= 240.0 ? 2 : 3));
    int column = 0;
    while (column < 6 && h > kHeads[column])
        ++column;
    return kRows[row][column];
}

double GetExpansionTankAcceptanceFactor(BYTE tankType, double pa, double p1, double p2)
{
    if (p1 == 0.0 || p2 == 0.0 || p2 <= p1)
        return 0.0;
    if (tankType == 3 || tankType == 4)
        return pa / p1 - pa / p2;
    return 1.0 - p1 / p2;
}

BOOL IsSameExpansionTankSelectionData(const ExpansionTankSelectionData& a, const ExpansionTankSelectionData& b)
{
    return a.ConditionCount == b.ConditionCount && a.TankType == b.TankType &&
           !IsNotEqual(a.MinTankVolume, b.MinTankVolume, 0.01) &&
           !IsNotEqual(a.MinAcceptanceVolume, b.MinAcceptanceVolume, 0.01) && a.MaxTemperature == b.MaxTemperature &&
           a.ReliefValvePressure == b.ReliefValvePressure && a.ASMERequired == b.ASMERequired;
}

std::vector<CString> GetExpansionTankPluginPaths(WORD manufacturerCode)
{
    std::vector<CString> paths;
    if (manufacturerCode == 1)
        paths.push_back(GetSelectionPluginPath("Kavo/Expansion Tank 3.so"));
    return paths;
}

int ChooseExpansionTankCandidate(const std::vector<ExpansionTankSpecificationData>& list)
{
    int best = -1;
    double key[4] = {999999999.0, 999999999.0, 999999999.0, 999999999.0};
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const ExpansionTankSpecificationData& c = list[i];
        if (c.ASMECertified == 0)
            return i;
        const double k[4] = {c.TankVolume, c.AcceptanceVolume, c.Diameter, c.Height};
        if (std::lexicographical_compare(std::begin(k), std::end(k), std::begin(key), std::end(key))) {
            std::copy(std::begin(k), std::end(k), std::begin(key));
            best = i;
        }
    }
    return best;
}

// --- construction ----------------------------------------------------------------------------------

CExpansionTank::CExpansionTank(CProjectServices* project) : CComponent(project)
{
    InitDefaults();
}

CExpansionTank::CExpansionTank(CProjectServices* project, BYTE medium, BYTE tankType) : CComponent(project)
{
    InitDefaults();
    SetMedium(medium);
    m_TankType = tankType;
}

CExpansionTank::CExpansionTank(const CExpansionTank& other) : CComponent(other)
{
    CopyTank(other);
}

CExpansionTank& CExpansionTank::operator=(const CExpansionTank& other)
{
    if (this != &other) {
        CComponent::operator=(other);
        CopyTank(other);
    }
    return *this;
}

CExpansionTank::~CExpansionTank() = default;

void CExpansionTank::InitDefaults()
{
    m_objectType = ClassId;
    m_KindPoints.Resize(1, GetScenarioCount());
    m_KindPoints[0].Set(0, 0, Flow_Both);
    SetDocumentFlags(0x1AB);
    SetSupportedDocuments(0x1AB);
    SetManufacturer(1);
    m_TankFlags = 0;
    SetMedium(TANK_MEDIUM_HYDRONIC);
    m_TankType = 2;
    m_Location.Empty();
    m_VolumePortion = 1.0;
    m_OtherVolume = 0.0;
    m_StaticHead = 20.0;
    m_PressureBelowRelief = 0.1;
    m_Height = m_Diameter = m_ShippingWeight = m_TankVolume = m_AcceptanceVolume = 0.0;
    m_FittingSize = 1.0;
    m_PressureRating = 125.0;
    std::memset(&m_SelectionData, 0, sizeof m_SelectionData);
    CalculateAndUpdateCostData();
}

void CExpansionTank::CopyTank(const CExpansionTank& o)
{
    m_TankFlags = o.m_TankFlags;
    m_Medium = o.m_Medium;
    m_TankType = o.m_TankType;
    m_Location = o.m_Location;
    m_VolumePortion = o.m_VolumePortion;
    m_OtherVolume = o.m_OtherVolume;
    m_StaticHead = o.m_StaticHead;
    m_ReliefValvePressure = o.m_ReliefValvePressure;
    m_PressureBelowRelief = o.m_PressureBelowRelief;
    m_Height = o.m_Height;
    m_Diameter = o.m_Diameter;
    m_ShippingWeight = o.m_ShippingWeight;
    m_TankVolume = o.m_TankVolume;
    m_FittingSize = o.m_FittingSize;
    m_AcceptanceVolume = o.m_AcceptanceVolume;
    m_PressureRating = o.m_PressureRating;
    m_SelectionData = o.m_SelectionData;
    m_ReliefValveFound = o.m_ReliefValveFound;
    m_ReliefValveFoundStatus = o.m_ReliefValveFoundStatus;
    m_ReliefPressureStatus = o.m_ReliefPressureStatus;
    m_PressureBelowReliefStatus = o.m_PressureBelowReliefStatus;
    m_Fluid = o.m_Fluid;
    m_ComponentsVolume = o.m_ComponentsVolume;
    m_PipingVolume = o.m_PipingVolume;
    m_MinTemperature = o.m_MinTemperature;
    m_MaxTemperature = o.m_MaxTemperature;
    m_MaxWorkingPressure = o.m_MaxWorkingPressure;
    m_MaxWorkingPressureStatus = o.m_MaxWorkingPressureStatus;
    m_SystemVolume = o.m_SystemVolume;
    m_MinAcceptanceVolume = o.m_MinAcceptanceVolume;
    m_MinFillPressure = o.m_MinFillPressure;
    m_MinTankVolume = o.m_MinTankVolume;
    m_MaxWeight = o.m_MaxWeight;
    m_AllPipesCopper = o.m_AllPipesCopper;
    m_ScenarioMinTemperatures = o.m_ScenarioMinTemperatures;
    m_ScenarioMaxTemperatures = o.m_ScenarioMaxTemperatures;
}

bool CExpansionTank::operator!=(const CExpansionTank& o) const
{
    if (IsDifferent(o))
        return true;
    const ExpansionTankSelectionData& a = m_SelectionData;
    const ExpansionTankSelectionData& b = o.m_SelectionData;
    const bool requestDiffers = a.ConditionCount != b.ConditionCount || a.TankType != b.TankType ||
                                IsNotEqual(a.MinTankVolume, b.MinTankVolume, 1e-9) ||
                                IsNotEqual(a.MinAcceptanceVolume, b.MinAcceptanceVolume, 1e-9) ||
                                a.MaxTemperature != b.MaxTemperature || a.ReliefValvePressure != b.ReliefValvePressure ||
                                a.ASMERequired != b.ASMERequired;
    return requestDiffers || m_TankFlags != o.m_TankFlags || m_Medium != o.m_Medium || m_TankType != o.m_TankType ||
           m_Location != o.m_Location || m_VolumePortion != o.m_VolumePortion || m_OtherVolume != o.m_OtherVolume ||
           m_StaticHead != o.m_StaticHead || m_ReliefValvePressure != o.m_ReliefValvePressure ||
           m_PressureBelowRelief != o.m_PressureBelowRelief || m_Height != o.m_Height || m_Diameter != o.m_Diameter ||
           m_ShippingWeight != o.m_ShippingWeight || m_TankVolume != o.m_TankVolume ||
           m_FittingSize != o.m_FittingSize || m_AcceptanceVolume != o.m_AcceptanceVolume ||
           m_PressureRating != o.m_PressureRating;
}

void CExpansionTank::CopyFrom(const CComponent& other)
{
    if (const auto* tank = dynamic_cast<const CExpansionTank*>(&other))
        *this = *tank;
}

void CExpansionTank::SetMedium(BYTE medium)
{
    m_Medium = medium;
    ResetReliefValvePressure();
    UpdateConnectPointMedium();
}

void CExpansionTank::ResetReliefValvePressure()
{
    m_ReliefValvePressure = m_Medium == TANK_MEDIUM_DOMESTIC ? 125.0 : 30.0;
}

void CExpansionTank::UpdateConnectPointMedium()
{
    if (m_KindPoints.GetSize() < 1)
        return;
    CConnectPoint& p = m_KindPoints[0];
    const int scenarios = p.GetScenarioCount();
    CArray<BYTE> flows;
    for (int k = 0; k < scenarios; ++k)
        flows.Add(p.GetScenarioData(k));
    p.Set(p.GetPairing(), m_Medium, p.GetDefaultFlow());
    for (int k = 0; k < scenarios; ++k)
        p.SetScenarioData(k, flows[k]);
}

// --- placed-object overrides ------------------------------------------------------------------------

BOOL CExpansionTank::IsDeletable()
{
    return IsKnownMedium(m_Medium) && m_FloorPlan == 0;
}

CString CExpansionTank::GetFullTypeName()
{
    CString name = GetTypeName();
    name += ", ";
    name += GetSystemTypeName(m_Medium, false);
    return name;
}

void CExpansionTank::NameConnectPoint(int index)
{
    CConnectPoint* p = GetConnectPoint(index);
    if (!p || index != 0)
        return;
    CString name = m_Medium == TANK_MEDIUM_HYDRONIC ? "Hydronic " : (m_Medium == TANK_MEDIUM_DOMESTIC ? "Domestic " : "");
    name += "Connection";
    p->SetName(name);
}

WORD CExpansionTank::GetShapeId(const CComponent& drawn)
{
    if (m_pOwner && &drawn == this)
        return CComponent::GetShapeId(drawn);
    const bool alt = drawn.IsTopView();
    if (m_FloorPlan) {
        for (const SShape& s : kFloorPlanShapes)
            if (s.medium == m_Medium && s.type == m_TankType)
                return alt ? s.alt : s.plain;
        return CComponent::GetShapeId(drawn);
    }
    for (const SShape& s : kShapes)
        if (s.medium == m_Medium && s.type == m_TankType)
            return alt ? s.alt : s.plain;
    return CComponent::GetShapeId(drawn);
}

// --- archive -------------------------------------------------------------------------------------------

void CExpansionTank::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (!ar.IsStoring()) {
        const WORD version = file ? file->GetVersion(ClassId) : COrvaneFile::kNoVersion;
        ReadClassVersion(ar, file, ClassId, CurrentVersion, "CExpansionTank");
        CComponent::Serialize(ar, file);
        ReadStored(ar, file, version);
        return;
    }
    if (file)
        file->SetVersion(ClassId, CurrentVersion);
    CComponent::Serialize(ar, file);
    ar << m_TankFlags << m_Medium << m_TankType << m_Location;
    ar << m_VolumePortion << m_OtherVolume << m_StaticHead << m_ReliefValvePressure << m_PressureBelowRelief << m_Height
       << m_Diameter << m_ShippingWeight << m_TankVolume << m_FittingSize << m_AcceptanceVolume << m_PressureRating;
    const ExpansionTankSelectionData& s = m_SelectionData;
    ar << s.ConditionCount << s.TankType << s.MinTankVolume << s.MinAcceptanceVolume << s.MaxTemperature
       << s.ReliefValvePressure << s.ASMERequired;
}

void CExpansionTank::ReadStored(CArchive& ar, COrvaneFile* file, WORD v)
{
    if (v == 0 && HasManufacturerAndModel())
        m_EquipmentFlags |= Flag_NoManufacturer;
    if (v >= 3)
        ar >> m_TankFlags;
    if (v >= 4)
        ar >> m_Medium;
    ar >> m_TankType >> m_Location;
    ar >> m_VolumePortion >> m_OtherVolume >> m_StaticHead >> m_ReliefValvePressure >> m_PressureBelowRelief >>
        m_Height >> m_Diameter >> m_ShippingWeight >> m_TankVolume >> m_FittingSize;
    if (m_pProject)
        m_FittingSize = m_pProject->SnapPipeSizeToStandard(m_FittingSize);
    ExpansionTankSelectionData& s = m_SelectionData;
    if (v >= 1) {
        ar >> m_AcceptanceVolume >> m_PressureRating;
        if (v >= 2)
            ar >> s.ConditionCount;
        ar >> s.TankType >> s.MinTankVolume >> s.MinAcceptanceVolume >> s.MaxTemperature >> s.ReliefValvePressure;
        if (v >= 3)
            ar >> s.ASMERequired;
    }
    (void)file;
    UpdateConnectPointMedium();
}

// --- calculation -----------------------------------------------------------------------------------------

void CExpansionTank::PrepareCalculation()
{
    CComponent::PrepareCalculation();
    if (!IsKnownMedium(m_Medium))
        return;
    const bool domestic = m_Medium == TANK_MEDIUM_DOMESTIC;
    m_ReliefValveFound = 0;
    m_ReliefValveFoundStatus = 0;
    CUpdateInfo found(domestic ? UPD_DomesticReliefValveFound : UPD_HydronicReliefValveFound, -1, this, 0);
    found.AddResult(0, &m_ReliefValveFound, &m_ReliefValveFoundStatus);
    pumpfamily::ProcessNow(m_pProject, found);
    if (!m_ReliefValveFound) {
        m_ReliefPressureStatus = 2;
        m_PressureBelowReliefStatus = 2;
        return;
    }
    auto* pressure = new CUpdateInfo(domestic ? UPD_DomesticReliefValvePressure : UPD_HydronicReliefValvePressure, -1, this, 0);
    pressure->AddResult(0, &m_ReliefValvePressure, &m_ReliefPressureStatus);
    PostUpdateInfo(pressure);
    auto* working = new CUpdateInfo(domestic ? UPD_DomesticMaxWorkingPressure : UPD_HydronicMaxWorkingPressure, -1, this, 0);
    working->AddResult(0, &m_MaxWorkingPressure, &m_MaxWorkingPressureStatus);
    PostUpdateInfo(working);
}

void CExpansionTank::CalcPressures()
{
    if (m_ReliefValveFound) {
        m_PressureBelowReliefStatus = m_ReliefPressureStatus | m_MaxWorkingPressureStatus;
        // A relief valve that answers a setting of 0 leaves the margin
        // unformed rather than infinite; the input check then reports the
        // relief pressure.
        if (m_ReliefValvePressure == 0.0) {
            m_PressureBelowRelief = 0.0;
            m_PressureBelowReliefStatus |= 4;
            return;
        }
        m_PressureBelowRelief = 1.0 - m_MaxWorkingPressure / m_ReliefValvePressure;
    } else {
        m_MaxWorkingPressureStatus = m_ReliefPressureStatus | m_PressureBelowReliefStatus;
        m_MaxWorkingPressure = (1.0 - m_PressureBelowRelief) * m_ReliefValvePressure;
    }
}

void CExpansionTank::Calculate()
{
    CComponent::Calculate();
    CalcPressures();
}

void CExpansionTank::FinishCalculation()
{
    CComponent::FinishCalculation();
    UpdateSystemData();
}

void CExpansionTank::UpdateSystemData()
{
    const int scenarios = GetScenarioCount();
    m_ScenarioMinTemperatures.assign(scenarios, 0.0);
    m_ScenarioMaxTemperatures.assign(scenarios, 0.0);
    if (IsKnownMedium(m_Medium)) {
        const bool domestic = m_Medium == TANK_MEDIUM_DOMESTIC;
        CUpdateInfo volumes(domestic ? UPD_DomesticVolumes : UPD_HydronicVolumes, -1, this, 0);
        volumes.AddResult(0, &m_ComponentsVolume, nullptr);
        volumes.AddResult(1, &m_PipingVolume, nullptr);
        pumpfamily::ProcessNow(m_pProject, volumes);
        if (domestic) {
            m_Fluid = CFluid();   // domestic water
        } else {
            CUpdateInfo fluid(UPD_HydronicFluid, -1, this, 0);
            fluid.AddResult(0, &m_Fluid, nullptr);
            pumpfamily::ProcessNow(m_pProject, fluid);
        }
        for (int i = 0; i < scenarios; ++i) {
            m_ScenarioMinTemperatures[i] = m_ScenarioMaxTemperatures[i] = kNotSet;
            CUpdateInfo low(domestic ? UPD_DomesticMinTemperature : UPD_HydronicMinTemperature, i, this, 0);
            low.AddResult(0, &m_ScenarioMinTemperatures[i], nullptr);
            pumpfamily::ProcessNow(m_pProject, low);
            CUpdateInfo high(domestic ? UPD_DomesticMaxTemperature : UPD_HydronicMaxTemperature, i, this, 0);
            high.AddResult(0, &m_ScenarioMaxTemperatures[i], nullptr);
            pumpfamily::ProcessNow(m_pProject, high);
        }
        CUpdateInfo copper(domestic ? UPD_DomesticAllPipesCopper : UPD_HydronicAllPipesCopper, -1, this, 0);
        copper.AddResult(0, &m_AllPipesCopper, nullptr);
        pumpfamily::ProcessNow(m_pProject, copper);
    } else {
        m_AllPipesCopper = 0;
    }
    ApplyTemperatureExtremes();
}

void CExpansionTank::ApplyTemperatureExtremes()
{
    const size_t scenarios = std::min(m_ScenarioMinTemperatures.size(), m_ScenarioMaxTemperatures.size());
    m_MinTemperature = 40.0;
    m_MaxTemperature = 90.0;
    for (size_t i = 0; i < scenarios; ++i) {
        if (m_ScenarioMinTemperatures[i] != kNotSet && m_ScenarioMinTemperatures[i] < m_MinTemperature)
            m_MinTemperature = m_ScenarioMinTemperatures[i];
        if (m_ScenarioMaxTemperatures[i] != kNotSet && m_ScenarioMaxTemperatures[i] > m_MaxTemperature)
            m_MaxTemperature = m_ScenarioMaxTemperatures[i];
    }
    // Water below 33 degF would be ice; the tank is sized for the liquid.
    if (m_MinTemperature < 33.0)
        m_MinTemperature = 33.0;
    if (m_MinTemperature > 40.0)
        m_MinTemperature = 40.0;
    if (m_MaxTemperature < 90.0)
        m_MaxTemperature = 90.0;
}

double CExpansionTank::GetAtmosphericPressure() const
{
    if (m_pProject)
        if (const CProject* project = m_pProject->AsProject())
            return project->CalcAtmosphericPressure();
    return 14.696;
}

void CExpansionTank::CalcSizing()
{
    m_SystemVolume = (m_PipingVolume + m_ComponentsVolume) * m_VolumePortion + m_OtherVolume;
    double low = 0.0, high = 0.0;
    if (IsKnownMedium(m_Medium)) {
        low = m_Fluid.GetSpecificVolume(m_MinTemperature);
        high = m_Fluid.GetSpecificVolume(m_MaxTemperature);
    }
    const bool copper = IsKnownMedium(m_Medium) && m_AllPipesCopper == 1;
    // Linear expansion of the piping per degF: copper grows more than steel
    // and so takes up more of the water's expansion.
    const double a = copper ? 9.5e-6 : 6.5e-6;
    m_MinAcceptanceVolume = 0.0;
    if (low != 0.0 && high != 0.0) {
        m_MinAcceptanceVolume = (high / low - 1.0 - 3.0 * a * (m_MaxTemperature - m_MinTemperature)) * m_SystemVolume;
        if (m_MinAcceptanceVolume < 0.0)
            m_MinAcceptanceVolume = 0.0;
    }
    m_MinFillPressure = m_StaticHead / kFeetOfHeadPerPsi + GetExpansionTankPressureAllowance(m_MaxTemperature, m_StaticHead);
    const double pa = GetAtmosphericPressure();
    const double f =
        GetExpansionTankAcceptanceFactor(m_TankType, pa, m_MinFillPressure + pa, m_MaxWorkingPressure + pa);
    m_MinTankVolume = f > 0.0 ? m_MinAcceptanceVolume / f : 0.0;
}

void CExpansionTank::CalcMaximumWeight()
{
    const double density = IsKnownMedium(m_Medium) ? m_Fluid.GetDensity(m_MinTemperature) : 0.0;
    m_MaxWeight = m_ShippingWeight + density * m_AcceptanceVolume / kGallonsPerCubicFoot;
}

void CExpansionTank::UpdateCostLine()
{
    CCostData& cost = GetCostData();
    if (!(cost.m_bFlags & CCostData::Flag_UserDescription)) {
        cost.m_strDescription.Empty();
        cost.AppendDescription(GetTypeName(), ", ");
        cost.AppendDescription(GetExpansionTankTypeString(m_TankType, TRUE), ", ");
        cost.AppendDescription(GetSystemTypeName(m_Medium, false), ", ");
        AppendManufacturerModelToCost();
    }
    cost.m_dQuantity = GetQuantity();
    cost.CalcTotals();
}

void CExpansionTank::UpdateCostData()
{
    CComponent::UpdateCostData();
    CalcSizing();
    CalcMaximumWeight();
    UpdateCostLine();
}

int CExpansionTank::QueryValue(void* out, DWORD code, int scenario, int position)
{
    if (!m_ReliefValveFound) {
        DWORD status = 0;
        double value = 0.0;
        bool answered = false;
        if (code == UPD_HydronicReliefValvePressure || code == UPD_DomesticReliefValvePressure) {
            value = m_ReliefValvePressure;
            status = m_ReliefPressureStatus | m_ReliefValveFoundStatus;
            answered = true;
        } else if (code == UPD_HydronicMaxWorkingPressure || code == UPD_DomesticMaxWorkingPressure) {
            value = m_MaxWorkingPressure;
            status = m_MaxWorkingPressureStatus | m_ReliefValveFoundStatus;
            answered = true;
        }
        if (answered) {
            if (out)
                *static_cast<double*>(out) = value;
            return static_cast<int>(status);
        }
    }
    return CComponent::QueryValue(out, code, scenario, position);
}

void CExpansionTank::CheckSelectionInput()
{
    int status = -1;
    if (m_TankType == 0)
        status = static_cast<int>(0x80000000u);
    else if (m_MinTankVolume <= 0.0)
        status = static_cast<int>(0x80000001u);
    else if (m_MinAcceptanceVolume <= 0.0)
        status = static_cast<int>(0x80000004u);
    else if (m_MaxTemperature == kNotSet)
        status = static_cast<int>(0x80000007u);
    else if (m_ReliefValvePressure <= 0.0)
        status = static_cast<int>(0x8000000Au);
    SetSelectionStatus(status);
}

// --- selection -----------------------------------------------------------------------------------------------

void CExpansionTank::BuildSelectionData(ExpansionTankSelectionData& out) const
{
    std::memset(&out, 0, sizeof out);
    out.ConditionCount = 1;
    out.TankType = m_TankType;
    out.MinTankVolume = m_MinTankVolume;
    out.MinAcceptanceVolume = m_MinAcceptanceVolume;
    out.MaxTemperature = m_MaxTemperature;
    out.ReliefValvePressure = m_ReliefValvePressure;
    out.ASMERequired = (m_TankFlags & TANK_ASME_REQUIRED) ? 1 : 0;
}

void CExpansionTank::SelectDomesticTanks(std::vector<ExpansionTankSpecificationData>& list,
                                         const ExpansionTankSelectionData& request)
{
    for (const SDomesticTank& t : kDomesticTanks) {
        if (t.acceptance < request.MinAcceptanceVolume)
            continue;
        ExpansionTankSpecificationData c;
        std::memset(&c, 0, sizeof c);
        std::strcpy(c.Manufacturer, " ");
        std::strcpy(c.Model, t.model);
        c.AcceptanceVolume = t.acceptance;
        c.ASMECertified = request.ASMERequired;
        list.push_back(c);
    }
    SetSelectionStatus(list.empty() ? static_cast<int>(0x80000006u) : -1);
}

BOOL CExpansionTank::RunSelection(std::vector<ExpansionTankSpecificationData>& list,
                                  const ExpansionTankSelectionData& request)
{
    list.clear();
    if (m_Medium == TANK_MEDIUM_DOMESTIC) {
        SelectDomesticTanks(list, request);
        return list.empty() ? FALSE : TRUE;
    }
    int status = -1;
    const BOOL found = pumpfamily::RunPluginSelection<CAPISelectionExpansionTank>(
        GetManufacturer(), GetExpansionTankPluginPaths(GetManufacturer()), request, list, status);
    if (!found)
        SetSelectionStatus(status);
    return found;
}

BOOL CExpansionTank::ApplySelection(const ExpansionTankSpecificationData& c, const ExpansionTankSelectionData& request,
                                    BOOL recordUndo)
{
    const CString maker = pumpfamily::FieldText(c.Manufacturer);
    const CString model = pumpfamily::FieldText(c.Model);
    const bool certified = c.ASMECertified != 0;
    const bool same = GetManufacturerText() == maker && GetModelText() == model && m_TankVolume == c.TankVolume &&
                      m_AcceptanceVolume == c.AcceptanceVolume && m_Diameter == c.Diameter && m_Height == c.Height &&
                      m_ShippingWeight == c.ShippingWeight && m_FittingSize == c.FittingSize &&
                      m_PressureRating == c.PressureRating && ((m_TankFlags & TANK_ASME_CERTIFIED) != 0) == certified;
    if (!same) {
        if (recordUndo)
            if (CComponentServices* services = GetComponentServices())
                services->RecordComponentModify(this);
        SetManufacturerText(maker);
        SetModelText(model);
        m_TankVolume = c.TankVolume;
        m_AcceptanceVolume = c.AcceptanceVolume;
        m_Diameter = c.Diameter;
        m_Height = c.Height;
        m_ShippingWeight = c.ShippingWeight;
        m_FittingSize = c.FittingSize;
        m_PressureRating = c.PressureRating;
        m_TankFlags = static_cast<BYTE>(certified ? (m_TankFlags | TANK_ASME_CERTIFIED) : (m_TankFlags & ~TANK_ASME_CERTIFIED));
        CalcMaximumWeight();
    }
    SetSelectedManufacturer(GetManufacturer());
    m_SelectionData = request;
    return same ? FALSE : TRUE;
}

BOOL CExpansionTank::NeedsReselection()
{
    if (GetManufacturer() != GetSelectedManufacturer())
        return TRUE;
    ExpansionTankSelectionData request;
    BuildSelectionData(request);
    return IsSameExpansionTankSelectionData(request, m_SelectionData) ? FALSE : TRUE;
}

BOOL CExpansionTank::SelectAutomatically(int mode, BOOL showProperties)
{
    if (!CanSelect())
        return FALSE;
    CheckSelectionInput();
    return pumpfamily::SelectFromPlugin<ExpansionTankSelectionData, ExpansionTankSpecificationData>(
        *this, mode, showProperties, [this](auto& request) { BuildSelectionData(request); },
        [this](auto& list, const auto& request) { RunSelection(list, request); },
        [](const auto& list) { return ChooseExpansionTankCandidate(list); },
        [this](const auto& chosen, const auto& request, BOOL undo) { return ApplySelection(chosen, request, undo); });
}

CString CExpansionTank::GetSelectionStatusMessage()
{
    if (const char* text = pumpfamily::FindStatusText(kStatusTexts, GetSelectionStatus()))
        return text;
    return CComponent::GetSelectionStatusMessage();
}
