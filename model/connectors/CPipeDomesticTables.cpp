// The fixed tables of domestic water pipes: materials with their texts,
// roughness, connection types and makers, the size table of every material,
// the fitting makers' equivalent lengths, and the look-ups on them. The rows
// live in data/domestic/ and reach the code through the generated include.
#include "model/connectors/CPipeDomestic.h"

#include "model/connectors/CPipeHydronic.h"
#include "model/display/CProjectServices.h"
#include "model/values/CManufacturerPreferred.h"

#include <cmath>

namespace {

struct DomesticMaterialRow {
    const char* shortText;
    const char* longText;  // null: the short text
    double roughness;      // ft
    BYTE connections[4];   // allowed connection types, 0xFF ends; the first replaces a wrong one
    WORD manufacturer;     // maker a material brings (0 none)
    PipeSizeTable sizes;
};

// Nominal size (in), then elbow 90, elbow 45, tee line, tee branch, coupling
// (ft); a row whose size is not positive ends a table, and 0 is no value.
using FittingLengthRow = double[6];

#include "data/domestic/DomesticPipeTables.inc"

constexpr WORD kViega = 37, kAquatherm = 14, kUponor = 49;

const double* Flat(const FittingLengthRow* table)
{
    return table[0];
}

}  // namespace

CString CPipeDomestic::GetMaterialText(BYTE material, BOOL shortForm)
{
    if (material >= kMaterialCount)
        return CString();
    const DomesticMaterialRow& r = kDomesticMaterials[material];
    return (shortForm || !r.longText) ? r.shortText : r.longText;
}

const BYTE* CPipeDomestic::GetMaterialOrder()
{
    static const BYTE kOrder[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,  15,
                                  16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 0xFF};
    return kOrder;
}

double CPipeDomestic::GetRoughness(BYTE material)
{
    return material < kMaterialCount ? kDomesticMaterials[material].roughness : 0.0;
}

const BYTE* CPipeDomestic::GetAllowedConnectionTypes(BYTE material)
{
    return material < kMaterialCount ? kDomesticMaterials[material].connections : nullptr;
}

PipeSizeTable CPipeDomestic::GetSizeTable(BYTE material)
{
    return material < kMaterialCount ? kDomesticMaterials[material].sizes : nullptr;
}

CString CPipeDomestic::GetConnectionTypeText(BYTE type, BOOL shortForm)
{
    static const char* const kShort[] = {"Unspecified", "ProPress",  "ProPress", "ProPress Stainless",
                                         "PEX Press",   "Fusiolen",  "ProPEX"};
    static const char* const kLong[] = {"Unspecified",
                                        "Viega - ProPress (Prefer Copper)",
                                        "Viega - ProPress (Prefer Bronze)",
                                        "Viega - ProPress Stainless",
                                        "Viega - PEX Press",
                                        "Aquatherm - Fusiolen",
                                        "Uponor - ProPEX"};
    if (type >= std::size(kShort))
        return CString();
    return shortForm ? kShort[type] : kLong[type];
}

CString CPipeDomestic::GetFittingText(BYTE fitting)
{
    static const char* const kTexts[PipeDomesticFitting_Total] = {"Elbow, 90\xC2\xB0", "Elbow, 45\xC2\xB0", "Tee, Line",
                                                                  "Tee, Branch", "Coupling"};
    return fitting < PipeDomesticFitting_Total ? kTexts[fitting] : "";
}

const BYTE* CPipeDomestic::GetFittingOrder()
{
    static const BYTE kOrder[] = {0, 1, 2, 3, 4, 0xFF};
    return kOrder;
}

const BYTE* CPipeDomestic::GetFittingMethodOrder()
{
    static const BYTE kOrder[] = {1, 6, 5, 2, 3, 4, 9, 0xFF};
    return kOrder;
}

double CPipeDomestic::GetEquivalentLengthFromTable(double nominal, const double* table, int columns, int column)
{
    if (!table || !(nominal > 0.0) || column < 0 || column >= columns)
        return 0.0;
    for (const double* row = table; row[0] > 0.0; row += columns)
        if (row[0] == nominal)
            return row[column];
    return 0.0;
}

const double* CPipeDomestic::GetEquivalentLengthTable(BYTE connectionType, BYTE material)
{
    switch (connectionType) {
    case 1: return Flat(kDomesticFittingsD1);
    case 2: return Flat(kDomesticFittingsD2);
    case 3: return Flat(kDomesticFittingsD3);
    case 4: return Flat(kDomesticFittingsD4);
    case 5:
        if (material == 26 || material == 28)
            return Flat(kDomesticFittingsD5);
        return material == 27 ? Flat(kDomesticFittingsD5L) : nullptr;
    case 6: return Flat(kDomesticFittingsD6);
    default: return nullptr;
    }
}

CString CPipeDomestic::GetFittingManufacturer(int group) const
{
    const double n = m_dNominalSize;
    auto within = [n](double lo, double hi) { return n >= lo && n <= hi; };
    switch (m_bConnectionType) {
    case 1:
    case 2:
    case 3: return within(0.5, 4.0) ? GetManufacturerName(kViega) : CString();
    case 4: return within(0.5, 2.0) && group != 1 ? GetManufacturerName(kViega) : CString();
    case 5: return GetManufacturerName(kAquatherm);
    case 6: return within(0.5, 3.0) ? GetManufacturerName(kUponor) : CString();
    default: return CString();
    }
}

CString CPipeDomestic::GetFittingModel(int group) const
{
    const double n = m_dNominalSize;
    auto within = [n](double lo, double hi) { return n >= lo && n <= hi; };
    const BOOL large = n > 2.0;
    switch (m_bConnectionType) {
    case 1: return within(0.5, 4.0) ? CString(large ? "ProPress XL-C" : "ProPress") : CString();
    case 2: return within(0.5, 4.0) ? CString(large ? "ProPress XL" : "ProPress") : CString();
    case 3: return within(0.5, 4.0) ? CString(large ? "ProPress Stainless XL-S" : "ProPress Stainless") : CString();
    case 4: return within(0.5, 2.0) && group != 1 ? CString("PEX Press") : CString();
    case 5: return "Fusiolen";
    case 6: return within(0.5, 3.0) ? CString("ProPEX") : CString();
    default: return CString();
    }
}

void CPipeDomestic::ApplyMaterialManufacturer()
{
    const WORD maker = m_bMaterial < kMaterialCount ? kDomesticMaterials[m_bMaterial].manufacturer : 0;
    SetManufacturerText(maker ? GetManufacturerName(maker) : CString());
    CorrectConnectionType();
}

BOOL CPipeDomestic::CorrectConnectionType()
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

BYTE CPipeDomestic::GetAutomaticFittingData(int scenario, int i)
{
    // K of one fitting per Darcy friction factor when the maker gives no length.
    static constexpr double kFrictionMultiples[PipeDomesticFitting_Total] = {30.0, 16.0, 20.0, 60.0, 1.0};
    CScenarioData& r = m_ScenarioDataArray[scenario];
    const double length =
        GetEquivalentLengthFromTable(m_dNominalSize, GetEquivalentLengthTable(m_bConnectionType, m_bMaterial), 6, 1 + i);
    if (length > 0.0) {
        r.m_dEquivalentLength[i] = length;
        r.m_nEquivalentLengthStatus[i] = m_nSizeStatus | VALUE_CALCULATED;
        return FittingMethod_EquivalentLength;
    }
    r.m_dK[i] = r.m_dFrictionFactor * kFrictionMultiples[i];
    r.m_nKStatus[i] = r.m_nFrictionFactorStatus | VALUE_CALCULATED;
    return FittingMethod_K;
}

// --- size look-ups ----------------------------------------------------------------

double CPipeDomestic::GetInsideDiameter(double nominal) const
{
    return PipeInsideDiameter(nominal, GetSizeTable(m_bMaterial));
}

double CPipeDomestic::GetNominalSize(double diameter) const
{
    return PipeNominalSize(diameter, GetSizeTable(m_bMaterial));
}

double CPipeDomestic::GetNextSmallerSize(double nominal) const
{
    PipeSizeTable table = GetSizeTable(m_bMaterial);
    if (!table)
        return nominal;
    for (int k = 0; table[k].nominal > 0.0; ++k)
        if (std::fabs(table[k].nominal - nominal) <= 0.001)
            return k == 0 ? table[0].nominal : table[k - 1].nominal;
    return nominal;
}

double CPipeDomestic::FindDiameterAtLeast(double diameter) const
{
    return PipeDiameterAtLeast(diameter, GetSizeTable(m_bMaterial), m_pProject, Medium_Domestic, m_bMaterial);
}
