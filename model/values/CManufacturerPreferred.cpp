#include "model/values/CManufacturerPreferred.h"

#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"

IMPLEMENT_DYNAMIC(CManufacturerPreferred, CObject)

namespace {

// Index = manufacturer code; null where the code has no name.
const char* const kManufacturerNames[] = {
    "(None)", "Kavo", "Fulton", "Smith", "RBI", "Spirax Sarco", "Evapco", "Twin City", "Hurst", "Ruskin",
    nullptr, "Cleaver-Brooks", "Multiaqua", "Williams", "Aquatherm", "AERCO", "Unitech", "FHP", "Phoenix",
    "Krueger", "Titus", "Unico", "Crown", "Energy Kinetics", "Weil-McLain", "Utica", "ECR", "Dunkirk", "Argo",
    "Pennco", "Peerless", "Slant/Fin", "Burnham", "HTP", "ClimateMaster", "Dadanco", "Axiom", "Viega", "Laars",
    "Bryan", "FTF Group", "Heatex", "Modine", "Raypak", "Aermec", "Lochinvar", "IEC", "Siemens", "Danfoss",
    "Uponor", "Armstrong", "Cook", "Patterson-Kelley", "Griswold", "Bray", "Viessmann", "Price", "HPT",
};
static_assert(sizeof(kManufacturerNames) / sizeof(kManufacturerNames[0]) == ORVN_LastManufacturer + 1);

struct ColourGroup {
    WORD code;
    int group;
};

// In the order the tree looks them up: the first name that matches decides.
const ColourGroup kColourGroups[] = {
    {15, 1}, {50, 1}, {36, 1}, {34, 1}, {51, 1}, {35, 1}, {53, 1}, {57, 1}, {8, 1}, {46, 1}, {1, 1},
    {38, 1}, {12, 1}, {52, 1}, {18, 1}, {56, 1}, {20, 1}, {21, 1}, {49, 1}, {55, 1}, {13, 1},
    {44, 2}, {14, 2}, {28, 2}, {54, 2}, {39, 2}, {32, 2}, {11, 2}, {22, 2}, {48, 2}, {27, 2}, {26, 2},
    {23, 2}, {17, 2}, {40, 2}, {2, 2}, {41, 2}, {33, 2}, {45, 2}, {42, 2}, {30, 2}, {29, 2}, {43, 2},
    {4, 2}, {9, 2}, {47, 2}, {31, 2}, {3, 2}, {5, 2}, {7, 2}, {25, 2}, {37, 2}, {24, 2},
    {6, 3}, {19, 3}, {16, 3},
};

} // namespace

CString GetManufacturerName(WORD code)
{
    if (code == 0xFFFF)
        return CString();
    if (code <= ORVN_LastManufacturer && kManufacturerNames[code])
        return kManufacturerNames[code];
    return CString::Formatted("Unnamed manufacturer (%4x)", static_cast<unsigned>(code));
}

int GetManufacturerColorGroup(const CString& name)
{
    for (const ColourGroup& entry : kColourGroups) {
        const char* candidate = kManufacturerNames[entry.code];
        if (CString(candidate).GetLength() == name.GetLength() && name.CompareNoCase(candidate) == 0)
            return entry.group;
    }
    return 0;
}

COLORREF GetManufacturerGroupColor(int group, COLORREF defaultColour)
{
    switch (group) {
    case 1: return RGB(0, 128, 0);
    case 2: return RGB(255, 128, 0);
    case 3: return RGB(100, 50, 0);
    default: return defaultColour;
    }
}

void CManufacturerPreferred::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_kind << m_manufacturer;
        return;
    }
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CManufacturerPreferred");
    ar >> m_kind >> m_manufacturer;
}
