#include "model/defaults/CPrefixData.h"

#include <span>

namespace {

struct SPrefixRow {
    short nType;
    const char* pszPrefix;
};

// The built-in identification prefixes, in list order (which is not code
// order: related kinds stand together). Rows worth knowing: 7 and 8 the
// hydronic and the steam boiler; 18 to 46 the coil variants by medium and
// duty; 169 to 174 the domestic, DWV, hydronic, refrigerant, steam and VRF
// pipes and 266 the pressurized-water pipe; 257 to 261 the floor-plan door,
// room, skylight, wall and window. Code 242 is unused. The last row ends the
// table and is not part of the list.
const SPrefixRow kFactoryPrefixes[] = {
    {0, "ACB"}, {1, "AH"}, {2, "AS"}, {3, "AV"}, {4, "AW"}, {5, "APT"}, {6, "BS"}, {7, "B"},
    {8, "B"}, {9, "BF"}, {10, "BU"}, {11, "BU"}, {12, "BU"}, {13, "CFS"}, {14, "CH"}, {15, "CH"},
    {16, "CH"}, {17, "CH"}, {18, "RC"}, {19, "RHC"}, {20, "HCC"}, {21, "HC"}, {22, "CC"},
    {23, "OC"}, {24, "RHC"}, {25, "HC"}, {26, "OC"}, {27, "RHC"}, {28, "HC"}, {29, "OC"},
    {30, "RHC"}, {31, "HC"}, {32, "OC"}, {33, "RHC"}, {34, "HC"}, {35, "OC"}, {36, "CC"},
    {37, "RHC"}, {38, "HCC"}, {39, "HC"}, {40, "CC"}, {41, "OC"}, {42, "RC"}, {43, "HCC"},
    {44, "HC"}, {45, "CC"}, {46, "OC"}, {265, "CCLR"}, {47, "CN"}, {48, "REC"}, {49, "CR"},
    {50, "CU"}, {51, "CU"}, {52, "C"}, {53, "CA"}, {54, "CP"}, {55, "CCI"}, {56, "CT"},
    {57, "CTS"}, {58, "OD"}, {59, "SPD"}, {60, "RD"}, {61, "RRLD"}, {62, "RLD"}, {63, "ED"},
    {64, "TD"}, {65, "DAMPER"}, {66, "FD"}, {67, "FSD"}, {68, "SD"}, {69, "DEA"}, {70, "DIF"},
    {71, "DDIF"}, {72, "DWS"}, {73, "DRYC"}, {74, "DUCT"}, {75, "ER"}, {76, "ER"}, {77, "EC"},
    {78, "ET"}, {79, "OF"}, {80, "SF"}, {81, "RF"}, {82, "RRLF"}, {83, "RLF"}, {84, "EF"},
    {85, "TF"}, {86, "FAN"}, {87, "FC"}, {88, "FCG"}, {89, "F"}, {90, "FR"}, {91, "FRG"},
    {92, "FTP"}, {93, "FTP"}, {94, "FTP"}, {95, "FTP"}, {96, "FTP"}, {97, "FTP"}, {98, "FV"},
    {99, "SECTION"}, {100, "PLAN"}, {101, "FM"}, {102, "SFM"}, {103, "FS"}, {104, "FF"},
    {105, "FUR"}, {106, "GFS"}, {107, "GRIL"}, {108, "HDR"}, {109, "HX"}, {110, "HX"}, {111, "HX"},
    {112, "HX"}, {113, "HPF"}, {114, "HPA"}, {115, "HPA"}, {116, "HPA"}, {117, "HPA"}, {118, "HP"},
    {119, "HPG"}, {120, "HPF"}, {121, "HPF"}, {122, "HPF"}, {123, "HPF"}, {124, "ZOD"}, {125, "H"},
    {262, "HU"}, {268, "HU"}, {267, "HU"}, {263, "HU"}, {264, "HU"}, {126, "HS"}, {127, "IF"},
    {128, "IHCL"}, {129, "IHL"}, {130, "ICL"}, {131, "IL"}, {132, "IHL"}, {133, "IL"},
    {134, "IHCL"}, {135, "IHL"}, {136, "ICL"}, {137, "IL"}, {138, "IHCL"}, {139, "IHL"},
    {140, "ICL"}, {141, "IL"}, {142, "INDA"}, {143, "INDF"}, {144, "INDS"}, {145, "INDD"},
    {146, "IU"}, {147, "IUG"}, {148, "EJTD"}, {149, "EJTP"}, {150, "EJTP"}, {151, "EJTP"},
    {152, "LMB"}, {153, "HLMB"}, {154, "CLMB"}, {155, "L"}, {156, "LWCO"}, {157, "MAN"},
    {158, "MAN"}, {159, "MC"}, {160, "IMC"}, {161, "MV"}, {162, "OUHPA"}, {163, "OUHPF"},
    {164, "OUHRA"}, {165, "OUHRF"}, {166, "PR"}, {167, "PRG"}, {168, "PCB"}, {169, "DPIPE"},
    {170, "DWVPIPE"}, {171, "PIPE"}, {266, "PWPIPE"}, {172, "RPIPE"}, {173, "SPIPE"},
    {174, "VRFPIPE"}, {175, "PL"}, {176, "P"}, {177, "P"}, {178, "HP"}, {179, "CP"}, {180, "MCP"},
    {181, "RMB"}, {182, "REG"}, {183, "RTU"}, {184, "SEWER"}, {185, "SENA"}, {186, "SENF"},
    {187, "SENS"}, {188, "SEND"}, {189, "SEN"}, {190, "SC"}, {191, "ST"}, {192, "SPC"},
    {193, "STK"}, {194, "STF"}, {195, "SS"}, {196, "ST"}, {197, "STOR"}, {198, "STOR"},
    {199, "STR"}, {200, "STR"}, {201, "STR"}, {202, "SURGE"}, {203, "ITH"}, {204, "T"},
    {205, "TG"}, {206, "DT"}, {207, "DTG"}, {208, "FT"}, {209, "FTG"}, {210, "DOAFT"},
    {211, "TPF"}, {212, "TPS"}, {213, "TPD"}, {214, "TT"}, {215, "UH"}, {216, "UHG"}, {217, "V"},
    {218, "V"}, {219, "V"}, {220, "BFP"}, {221, "BFP"}, {222, "BV"}, {223, "CKV"}, {224, "CKV"},
    {225, "CKV"}, {226, "CV"}, {227, "CV"}, {228, "CV"}, {229, "ACV"}, {230, "PICV"}, {231, "DBV"},
    {232, "MXV"}, {233, "MXV"}, {234, "MXV"}, {235, "MPV"}, {236, "PRV"}, {237, "PRV"},
    {238, "PRV"}, {239, "RLFV"}, {240, "RLFV"}, {241, "RLFV"}, {243, "ZV"}, {244, "ZV"},
    {245, "VSD"}, {246, "VTR"}, {247, "WH"}, {248, "IWH"}, {249, "WM"}, {250, "WS"}, {251, "WH"},
    {252, "WIREA"}, {253, "WIRED"}, {254, "WIREN"}, {255, "WIREP"}, {256, "XPB"}, {257, "DOOR"},
    {258, "ROOM"}, {259, "SKY"}, {260, "WALL"}, {261, "WINDOW"},
    {-1, "???"},
};

}  // namespace

bool operator==(const SPrefixData& a, const SPrefixData& b)
{
    return a.nType == b.nType && a.strPrefix == b.strPrefix;
}

void CPrefixDataArray::SetFactoryPrefixes()
{
    RemoveAll();
    for (const SPrefixRow& row : kFactoryPrefixes) {
        if (row.nType == -1)
            break;
        Add(SPrefixData{row.nType, CString(row.pszPrefix)});
    }
}

INT_PTR CPrefixDataArray::FindType(short nType) const
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (GetAt(i).nType == nType)
            return i;
    return -1;
}

CString CPrefixDataArray::GetPrefix(short nType) const
{
    const INT_PTR i = FindType(nType);
    return i < 0 ? CString(kUnknownPrefix) : GetAt(i).strPrefix;
}

bool CPrefixDataArray::SetPrefix(short nType, const CString& strPrefix)
{
    const INT_PTR i = FindType(nType);
    if (i < 0)
        return false;
    ElementAt(i).strPrefix = strPrefix;
    return true;
}
