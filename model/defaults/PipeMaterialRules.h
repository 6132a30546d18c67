// The built-in rules of the pipe material tables: the seven pipe services with
// their material and connection-type counts, the unit length and the minimum
// length for calculations of each material, the connection type preset for a
// material's fittings, and the sizes a material may not use.
//
// Lengths are in feet, nominal sizes in inches. The rules are data (one table
// per service) read by the functions below.
#pragma once

#include "platform/Types.h"

#include <vector>

enum class EPipeService : int {
    Domestic = 0,
    DWV,
    Hydronic,
    PressurizedWater,
    Refrigerant,
    Steam,
    VRF,
};
constexpr int kPipeServiceCount = 7;

// Fitting cost kinds: 90-degree elbow, 45-degree elbow, tee, coupling.
constexpr int kPipeFittingKinds = 4;

struct SPipeServiceInfo {
    EPipeService eService;
    const char* pszWord;     // as in the project members m_Pipe<word>CostData
    const char* pszSection;  // settings section of the service's tables
    int nMaterials;
    int nConnectionTypes;    // 0: the service's fittings have no connection types
};

const SPipeServiceInfo& GetPipeServiceInfo(EPipeService eService);
// The services in their stored order: domestic, DWV, hydronic, pressurized
// water, refrigerant, steam, VRF.
const SPipeServiceInfo* GetPipeServiceInfos();

// Connection types taking part in the fittings index: 1 for the services
// without connection types.
int GetPipeConnectionSlots(EPipeService eService);
// Fittings cost arrays of the whole service: materials x 4 x slots.
int GetPipeFittingsArrayCount(EPipeService eService);
// Index of the fittings array of material m, fitting kind f, connection type c:
// (m x 4 + f) x slots + c; -1 when any of them is out of range.
int GetPipeFittingsIndex(EPipeService eService, int nMaterial, int nFitting, int nConnectionType);

// Unit length (feet) of one piece or coil of the material in that nominal size.
// A rule given at a size applies when the size matches within 0.001 in.
double GetPipeUnitLength(EPipeService eService, int nMaterial, double dNominalSize);
// Minimum length for calculations (feet) of the material.
double GetPipeMinLength(EPipeService eService, int nMaterial);
// The connection type code preset for the material's fittings; 0
// ("Unspecified") for materials without a preset and for services without
// connection types.
BYTE GetPipePresetConnectionType(EPipeService eService, int nMaterial);
// The factory list of sizes the material may not use: {3.5}; steam {0.5, 3.5}.
std::vector<double> GetPipeFactoryDisallowedSizes(EPipeService eService);
// Materials whose lengths are set from the rules again after an older stored
// set gave one unit length for all sizes of a material: the materials sold in
// size-dependent lengths (domestic 26-28, DWV 20, hydronic 8 and 22-24).
bool IsPipeLengthRuleReappliedOnImport(EPipeService eService, int nMaterial);

// Built-in installation times of the two insulated barrier PEX hydronic
// materials: nominal size (in) and minutes per foot.
struct SPipeInstallTime {
    double dNominalSize;
    double dMinutesPerFoot;
};
constexpr int kHydronicInsulatedPEXSingle = 26;
constexpr int kHydronicInsulatedPEXDual = 27;
// The connection type of their fittings ("Viega - Insulated PEX Compression").
constexpr BYTE kHydronicInsulatedPEXConnection = 7;
std::vector<SPipeInstallTime> GetHydronicInsulatedPEXInstallTimes(int nMaterial);
