#include "model/defaults/PipeMaterialRules.h"

#include "platform/numeric/Numeric.h"

#include <span>

namespace {

const SPipeServiceInfo kServices[kPipeServiceCount] = {
    {EPipeService::Domestic, "Domestic", "Pipe, Domestic", 30, 7},
    {EPipeService::DWV, "DWV", "Pipe, DWV", 21, 4},
    {EPipeService::Hydronic, "Hydronic", "Pipe, Hydronic", 28, 8},
    {EPipeService::PressurizedWater, "PressurizedWater", "Pipe, Pressurized Water", 7, 0},
    {EPipeService::Refrigerant, "Refrigerant", "Pipe, Refrigerant", 2, 0},
    {EPipeService::Steam, "Steam", "Pipe, Steam", 2, 0},
    {EPipeService::VRF, "VRF", "Pipe, VRF", 2, 0},
};

// A length rule: materials nFirst..nLast, at one nominal size (0: any size).
// The first rule that matches wins; a service's last rule covers every
// material (-1..-1 stands for "all others").
struct SLengthRule {
    int nFirst;
    int nLast;
    double dAtSize;
    double dFeet;
};
constexpr int kOthers = -1;

const SLengthRule kDomesticUnit[] = {
    {6, 6, 0, 100},
    {15, 15, 0.375, 300}, {15, 15, 0.5, 250}, {15, 15, 0.625, 500}, {15, 15, 1, 150}, {15, 15, 0, 100},
    {16, 16, 0, 150},
    {20, 21, 0, 21},
    {26, 28, 4, 13}, {26, 28, 0, 19},
    {kOthers, kOthers, 0, 20},
};
const SLengthRule kDomesticMin[] = {{6, 6, 0, 6}, {15, 16, 0, 6}, {kOthers, kOthers, 0, 3}};

const SLengthRule kDWVUnit[] = {
    {0, 1, 0, 10}, {13, 14, 0, 21}, {16, 16, 0, 5}, {20, 20, 4, 13}, {20, 20, 0, 19}, {kOthers, kOthers, 0, 20},
};
const SLengthRule kDWVMin[] = {{0, 1, 0, 2}, {16, 16, 0, 1}, {kOthers, kOthers, 0, 3}};

const SLengthRule kHydronicUnit[] = {
    {0, 1, 0, 21},
    {8, 8, 4, 13}, {8, 8, 0, 19}, {23, 23, 4, 13}, {23, 23, 0, 19},
    {22, 22, 0, 19}, {24, 24, 0, 19},
    {9, 9, 0, 100},
    {26, 26, 1.25, 300}, {26, 26, 2, 200}, {26, 26, 0, 100},
    {27, 27, 1, 300}, {27, 27, 1.25, 200}, {27, 27, 0, 100},
    {kOthers, kOthers, 0, 20},
};
const SLengthRule kHydronicMin[] = {{9, 9, 0, 6}, {26, 27, 0, 6}, {kOthers, kOthers, 0, 3}};

const SLengthRule kPressurizedWaterUnit[] = {{6, 6, 0, 50}, {kOthers, kOthers, 0, 20}};
const SLengthRule kPressurizedWaterMin[] = {{6, 6, 0, 5}, {kOthers, kOthers, 0, 3}};

// Refrigerant and VRF: annealed (soft) copper comes in coils, drawn in lengths.
const SLengthRule kCopperACRUnit[] = {{0, 0, 0, 100}, {kOthers, kOthers, 0, 20}};
const SLengthRule kCopperACRMin[] = {{0, 0, 0, 6}, {kOthers, kOthers, 0, 3}};

const SLengthRule kSteamUnit[] = {{kOthers, kOthers, 0, 21}};
const SLengthRule kSteamMin[] = {{kOthers, kOthers, 0, 3}};

struct SServiceRules {
    std::span<const SLengthRule> unit;
    std::span<const SLengthRule> minimum;
};

const SServiceRules kRules[kPipeServiceCount] = {
    {kDomesticUnit, kDomesticMin},
    {kDWVUnit, kDWVMin},
    {kHydronicUnit, kHydronicMin},
    {kPressurizedWaterUnit, kPressurizedWaterMin},
    {kCopperACRUnit, kCopperACRMin},
    {kSteamUnit, kSteamMin},
    {kCopperACRUnit, kCopperACRMin},
};

// Preset connection types: materials nFirst..nLast get the code.
struct SConnectionPreset {
    EPipeService eService;
    int nFirst;
    int nLast;
    BYTE nCode;
};
const SConnectionPreset kConnectionPresets[] = {
    {EPipeService::Domestic, 15, 16, 4},  // Viega - PEX Press
    {EPipeService::Domestic, 17, 18, 3},  // Viega - ProPress Stainless
    {EPipeService::Domestic, 26, 28, 5},  // Aquatherm - Fusiolen
    {EPipeService::Domestic, 29, 29, 6},  // Uponor - ProPEX
    {EPipeService::DWV, 11, 12, 2},       // Viega - ProPress Stainless
    {EPipeService::DWV, 20, 20, 3},       // Aquatherm - Fusiolen
    {EPipeService::Hydronic, 8, 8, 1},    // Aquatherm - Fusiolen
    {EPipeService::Hydronic, 22, 24, 1},
    {EPipeService::Hydronic, 18, 19, 5},  // Viega - PEX Press
    {EPipeService::Hydronic, 20, 21, 4},  // Viega - ProPress Stainless
    {EPipeService::Hydronic, 25, 25, 6},  // Uponor - ProPEX
    {EPipeService::Hydronic, 26, 27, 7},  // Viega - Insulated PEX Compression
};

int ServiceIndex(EPipeService e)
{
    const int i = static_cast<int>(e);
    return i >= 0 && i < kPipeServiceCount ? i : 0;
}

double ApplyRules(std::span<const SLengthRule> rules, int nMaterial, double dSize, bool bBySize)
{
    for (const SLengthRule& r : rules) {
        const bool bMaterial = r.nFirst == kOthers || (nMaterial >= r.nFirst && nMaterial <= r.nLast);
        if (!bMaterial)
            continue;
        if (r.dAtSize > 0 && (!bBySize || !IsEqual(dSize, r.dAtSize, 0.001)))
            continue;
        return r.dFeet;
    }
    return 0.0;
}

}  // namespace

const SPipeServiceInfo& GetPipeServiceInfo(EPipeService eService)
{
    return kServices[ServiceIndex(eService)];
}

const SPipeServiceInfo* GetPipeServiceInfos()
{
    return kServices;
}

int GetPipeConnectionSlots(EPipeService eService)
{
    const int c = GetPipeServiceInfo(eService).nConnectionTypes;
    return c > 0 ? c : 1;
}

int GetPipeFittingsArrayCount(EPipeService eService)
{
    return GetPipeServiceInfo(eService).nMaterials * kPipeFittingKinds * GetPipeConnectionSlots(eService);
}

int GetPipeFittingsIndex(EPipeService eService, int nMaterial, int nFitting, int nConnectionType)
{
    const int slots = GetPipeConnectionSlots(eService);
    if (nMaterial < 0 || nMaterial >= GetPipeServiceInfo(eService).nMaterials || nFitting < 0
        || nFitting >= kPipeFittingKinds || nConnectionType < 0 || nConnectionType >= slots)
        return -1;
    return (nMaterial * kPipeFittingKinds + nFitting) * slots + nConnectionType;
}

double GetPipeUnitLength(EPipeService eService, int nMaterial, double dNominalSize)
{
    return ApplyRules(kRules[ServiceIndex(eService)].unit, nMaterial, dNominalSize, true);
}

double GetPipeMinLength(EPipeService eService, int nMaterial)
{
    return ApplyRules(kRules[ServiceIndex(eService)].minimum, nMaterial, 0.0, false);
}

BYTE GetPipePresetConnectionType(EPipeService eService, int nMaterial)
{
    for (const SConnectionPreset& p : kConnectionPresets)
        if (p.eService == eService && nMaterial >= p.nFirst && nMaterial <= p.nLast)
            return p.nCode;
    return 0;
}

std::vector<double> GetPipeFactoryDisallowedSizes(EPipeService eService)
{
    if (eService == EPipeService::Steam)
        return {0.5, 3.5};
    return {3.5};
}

bool IsPipeLengthRuleReappliedOnImport(EPipeService eService, int nMaterial)
{
    switch (eService) {
    case EPipeService::Domestic: return nMaterial >= 26 && nMaterial <= 28;
    case EPipeService::DWV: return nMaterial == 20;
    case EPipeService::Hydronic: return nMaterial == 8 || (nMaterial >= 22 && nMaterial <= 24);
    default: return false;
    }
}

std::vector<SPipeInstallTime> GetHydronicInsulatedPEXInstallTimes(int nMaterial)
{
    if (nMaterial == kHydronicInsulatedPEXSingle)
        return {{0.75, 0.6}, {1, 0.6}, {1.25, 0.6}, {1.5, 0.6}, {2, 0.6}, {2.5, 0.6}, {3, 0.9}, {4, 1.0}};
    if (nMaterial == kHydronicInsulatedPEXDual)
        return {{0.75, 0.7}, {1, 0.7}, {1.25, 0.7}, {1.5, 0.8}};
    return {};
}
