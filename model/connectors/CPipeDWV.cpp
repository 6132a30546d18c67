#include "model/connectors/CPipeDWV.h"

#include "model/connectors/CPipeDomestic.h"
#include "model/display/CProjectServices.h"
#include "model/values/CManufacturerPreferred.h"
#include "model/values/CNote.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPipeDWV, CConnector)

namespace {

struct TypeRow {
    const char* text;
    COLORREF colour;
    BYTE lineState;
};
const TypeRow kTypes[CPipeDWV::kTypeCount] = {
    {"Other", 0, 0},
    {"Sanitary Drainage - Other", 0, 8},
    {"Vent - Other", 0, 9},
    {"Sanitary Drainage - Horizontal Branch", 0x00A000, 8},
    {"Vent - Individual Branch", 0xA000A0, 9},
    {"Sanitary Drainage - Stack, 1 Interval", 0x00A000, 8},
    {"Sanitary Drainage - Stack, 2 or 3 Intervals", 0x00A000, 8},
    {"Sanitary Drainage - Stack, 4 or More Intervals", 0x00A000, 8},
    {"Vent - Stack", 0xA000A0, 9},
    {"Sanitary Drainage - Building Drain/Sewer", 0x00A000, 8},
};

const PipeSizeRow kCastIron[] = {{2, 1.96},  {3, 2.96},  {4, 3.94},   {5, 4.94},    {6, 5.94},
                                 {8, 7.94},  {10, 9.94}, {12, 11.94}, {15, 15.16}, {0, 0}};
const PipeSizeRow kABS[] = {{1.5, 1.61}, {2, 2.067}, {3, 3.068}, {4, 4.026}, {6, 6.065}, {0, 0}};
const PipeSizeRow kPVC40[] = {{1.25, 1.38}, {1.5, 1.61}, {2, 2.067}, {3, 3.068},  {4, 4.026},   {5, 5.047},
                              {6, 6.065},   {8, 7.981},  {10, 10.02}, {12, 11.938}, {14, 13.126}, {16, 15}, {0, 0}};
const PipeSizeRow kGlass[] = {{1.5, 1.48}, {2, 2}, {3, 3.01}, {4, 4.01}, {6, 6}, {0, 0}};
const PipeSizeRow kCopper[] = {{1.25, 1.295}, {1.5, 1.541}, {2, 2.041}, {3, 3.03},
                               {4, 4.009},    {5, 4.981},   {6, 5.959}, {8, 7.907}, {0, 0}};
const PipeSizeRow kLilac[] = {{0.5, 0.566929}, {0.75, 0.708661}, {1, 1.0315},     {1.25, 1.28346}, {1.5, 1.6063},
                              {2, 2.02362},    {2.5, 2.41732},   {3, 2.89764},    {3.5, 3.54331},  {4, 4.02362},
                              {6, 5.14961},    {8, 6.44094},     {10, 8.05512},   {0, 0}};

struct MaterialRow {
    const char* shortText;
    const char* longText;  // null: the short text
    BYTE connections[3];   // allowed connection types, 0xFF ends; the first replaces a wrong one
    WORD manufacturer;     // maker a material brings (0 none)
    int domesticTable;     // the domestic material whose sizes it shares, -1 its own
};
constexpr WORD kViega = 37, kAquatherm = 14;
const MaterialRow kMaterials[CPipeDWV::kMaterialCount] = {
    {"Cast Iron", nullptr, {0, 0xFF}, 0, -1},
    {"ABS", nullptr, {0, 0xFF}, 0, -1},
    {"PVC, Schedule 40", nullptr, {0, 0xFF}, 0, -1},
    {"Stainless Steel 304, 5S", "Stainless Steel 304, Schedule 5S", {0, 0xFF}, 0, 7},
    {"Stainless Steel 304, 10S", "Stainless Steel 304, Schedule 10S", {0, 0xFF}, 0, 8},
    {"Stainless Steel 304, 40S", "Stainless Steel 304, Schedule 40S", {0, 0xFF}, 0, 9},
    {"Stainless Steel 304, 80S", "Stainless Steel 304, Schedule 80S", {0, 0xFF}, 0, 10},
    {"Stainless Steel 316, 5S", "Stainless Steel 316, Schedule 5S", {0, 0xFF}, 0, 11},
    {"Stainless Steel 316, 10S", "Stainless Steel 316, Schedule 10S", {0, 0xFF}, 0, 12},
    {"Stainless Steel 316, 40S", "Stainless Steel 316, Schedule 40S", {0, 0xFF}, 0, 13},
    {"Stainless Steel 316, 80S", "Stainless Steel 316, Schedule 80S", {0, 0xFF}, 0, 14},
    {"Stainless Steel 304", "Stainless Steel 304 (Viega)", {2, 0xFF}, kViega, 17},
    {"Stainless Steel 316", "Stainless Steel 316 (Viega)", {2, 0xFF}, kViega, 18},
    {"Galvanized Steel, Schedule 40", nullptr, {0, 0xFF}, 0, 20},
    {"Galvanized Steel, Schedule 80", nullptr, {0, 0xFF}, 0, 21},
    {"Ductile Iron", nullptr, {0, 0xFF}, 0, 19},
    {"Glass", nullptr, {0, 0xFF}, 0, -1},
    {"Polypropylene, Schedule 40", nullptr, {0, 0xFF}, 0, 24},
    {"Polypropylene, Schedule 80", nullptr, {0, 0xFF}, 0, 25},
    {"Copper", nullptr, {0, 1, 0xFF}, 0, -1},
    {"Lilac Pipe; SDR 7.4/11", "Lilac Pipe; SDR 7.4/11 (Aquatherm)", {3, 0xFF}, kAquatherm, -1},
};

}  // namespace

CPipeDWV::CPipeDWV(CProjectServices* project) : CConnector(project)
{
    SetDefaults();
}

CPipeDWV::CPipeDWV(CProjectServices* project, CProjectDispObj* start, int connection, const CPipeDWV* templ)
    : CConnector(project, start, connection)
{
    SetDefaults();
    if (!templ)
        return;
    SetEquipmentFlags(templ->GetEquipmentFlags());
    SetInstallationStatus(const_cast<CPipeDWV*>(templ)->GetInstallationStatus());
    SetManufacturerText(templ->GetManufacturerText());
    SetModelText(templ->GetModelText());
    for (INT_PTR i = 0; i < templ->GetNotes().GetSize(); ++i)
        if (const CNote* note = templ->GetNotes()[i])
            CProjectDispObj::GetNotes().Add(new CNote(*note));
    m_bOverrideColor = templ->m_bOverrideColor;
    m_OverrideColor = templ->m_OverrideColor;
    m_bSolidLines = templ->m_bSolidLines;
    m_bFlags = templ->m_bFlags;
    m_bType = templ->m_bType;
    m_bMaterial = templ->m_bMaterial;
    m_bConnectionType = templ->m_bConnectionType;
    m_strLocation = templ->m_strLocation;
    m_dNominalSize = templ->m_dNominalSize;
    m_dInsideDiameter = templ->m_dInsideDiameter;
}

void CPipeDWV::SetDefaults()
{
    SetObjectType(ClassId);
    SetDocumentFlags(0x88);
    SetSupportedDocuments(0x8B);
    if (m_pProject) {
        m_bMaterial = m_pProject->GetDefaultPipeMaterial(Medium_DrainWasteVent);
        m_bConnectionType = m_pProject->GetDefaultConnectionType(Medium_DrainWasteVent, m_bMaterial);
    }
    CorrectConnectionType();
}

CPipeDWV::CPipeDWV(CProjectServices* project, BYTE material) : CPipeDWV(project)
{
    m_bMaterial = material;
    ApplyMaterialManufacturer();
}

CString CPipeDWV::GetMaterialText(BYTE material, BOOL shortForm)
{
    if (material >= kMaterialCount)
        return CString();
    const MaterialRow& r = kMaterials[material];
    return (shortForm || !r.longText) ? r.shortText : r.longText;
}

const BYTE* CPipeDWV::GetMaterialOrder()
{
    static const BYTE kOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 0xFF};
    return kOrder;
}

const BYTE* CPipeDWV::GetAllowedConnectionTypes(BYTE material)
{
    return material < kMaterialCount ? kMaterials[material].connections : nullptr;
}

CString CPipeDWV::GetConnectionTypeText(BYTE type, BOOL shortForm)
{
    switch (type) {
    case 0: return "Unspecified";
    case 1: return shortForm ? "ProPress" : "Viega - ProPress (Prefer Copper)";
    case 2: return shortForm ? "ProPress Stainless" : "Viega - ProPress Stainless";
    case 3: return shortForm ? "Fusiolen" : "Aquatherm - Fusiolen";
    default: return CString();
    }
}

BOOL CPipeDWV::CorrectConnectionType()
{
    const BYTE* allowed = GetAllowedConnectionTypes(m_bMaterial);
    if (!allowed || allowed[0] == 0xFF)
        return FALSE;
    for (const BYTE* p = allowed; *p != 0xFF; ++p)
        if (*p == m_bConnectionType)
            return FALSE;
    m_bConnectionType = allowed[0];
    return TRUE;
}

void CPipeDWV::ApplyMaterialManufacturer()
{
    const WORD maker = m_bMaterial < kMaterialCount ? kMaterials[m_bMaterial].manufacturer : 0;
    SetManufacturerText(maker ? GetManufacturerName(maker) : CString());
    CorrectConnectionType();
}

CString CPipeDWV::GetTypeText(BYTE type)
{
    return type < kTypeCount ? kTypes[type].text : "";
}

COLORREF CPipeDWV::GetWarningColor()
{
    return m_bType < kTypeCount ? kTypes[m_bType].colour : 0;
}

BYTE CPipeDWV::GetWarningState(BOOL printing)
{
    return m_bType < kTypeCount ? kTypes[m_bType].lineState : 0;
}

PipeSizeTable CPipeDWV::GetSizeTable(BYTE material)
{
    switch (material) {
    case 0: return kCastIron;
    case 1: return kABS;
    case 2: return kPVC40;
    case 16: return kGlass;
    case 19: return kCopper;
    case 20: return kLilac;
    default:
        // The steel, iron and polypropylene pipes are the domestic ones.
        if (material < kMaterialCount && kMaterials[material].domesticTable >= 0)
            return CPipeDomestic::GetSizeTable(static_cast<BYTE>(kMaterials[material].domesticTable));
        return nullptr;
    }
}

double CPipeDWV::FindSizeAtLeast(double size) const
{
    PipeSizeTable table = GetSizeTable(m_bMaterial);
    if (size == 0.0 || !table)
        return 0.0;
    for (PipeSizeTable row = table; row->nominal > 0.0; ++row)
        if (IsGreaterOrEqual(row->nominal, size, 0.001))
            return row->nominal;
    return 0.0;
}

BOOL CPipeDWV::DiffersFrom(const CPipeDWV& o) const
{
    if (Compare(o) || m_bFlags != o.m_bFlags || m_bType != o.m_bType || m_bMaterial != o.m_bMaterial ||
        m_bConnectionType != o.m_bConnectionType || m_strLocation != o.m_strLocation ||
        m_dEnteredLength != o.m_dEnteredLength || m_dNominalSize != o.m_dNominalSize ||
        m_dInsideDiameter != o.m_dInsideDiameter)
        return TRUE;
    for (int i = 0; i < PipeDWVFitting_Total; ++i)
        if (m_nFittingCount[i] != o.m_nFittingCount[i])
            return TRUE;
    for (int i = 0; i < PipeDWVFittingCostData_Total; ++i)
        if (m_FittingCost[i] != o.m_FittingCost[i])
            return TRUE;
    return FALSE;
}

void CPipeDWV::Serialize(CArchive& ar, COrvaneFile* file)
{
    CConnector::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_bFlags << m_bType << m_bMaterial << m_bConnectionType << m_strLocation << m_dEnteredLength
           << m_dNominalSize << m_dInsideDiameter;
        ar << static_cast<BYTE>(PipeDWVFitting_Total);
        for (DWORD c : m_nFittingCount)
            ar << c;
        ar << static_cast<BYTE>(PipeDWVFittingCostData_Total);
        for (CCostData& c : m_FittingCost)
            c.Serialize(ar, file);
        return;
    }
    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CPipeDWV");
    ar >> m_bFlags;
    if (v >= 1)
        ar >> m_bType;
    ar >> m_bMaterial >> m_bConnectionType >> m_strLocation >> m_dEnteredLength >> m_dNominalSize;
    CProjectServices* project = GetFileProject(file);
    if (!project)
        project = m_pProject;
    if (project)
        m_dNominalSize = project->SnapPipeSizeToStandard(m_dNominalSize);
    ar >> m_dInsideDiameter;
    const int fittings =
        ReadEnumerationCount(ar, file, "CPipeDWV", "bFittingCount", "PipeDWVFitting_Total", PipeDWVFitting_Total);
    for (int i = 0; i < fittings; ++i)
        ar >> m_nFittingCount[i];
    const int costs = ReadEnumerationCount(ar, file, "CPipeDWV", "bFittingUnitCostCount", "PipeDWVFittingCostData_Total",
                                           PipeDWVFittingCostData_Total);
    for (int i = 0; i < costs; ++i)
        m_FittingCost[i].Serialize(ar, file);
}
