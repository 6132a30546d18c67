// The program-wide defaults of the pipe material tables of the seven pipe
// services: per material the sizes with their unit and minimum lengths, the
// sizes that may not be used, the connection type preset for its fittings,
// and the cost of the pipe and of its fittings by size.
//
// Built empty, filled with factory values by the first project of a fill
// cycle, kept in the settings store, copied into every new project. When the
// last project closes, the cost part is emptied and the next fill rebuilds it.
#pragma once

#include "model/defaults/PipeMaterialRules.h"
#include "platform/Collections.h"
#include "reports/CCostData.h"

#include <array>
#include <functional>
#include <vector>

class ISettingsStore;

// One size of a pipe material: nominal size (in), length of one piece or coil
// (ft) and shortest length used in calculations (ft).
struct CPipeDiameterData {
    double m_dNominalSize = 0.0;
    double m_dUnitLength = 0.0;
    double m_dMinLength = 0.0;
    bool operator==(const CPipeDiameterData&) const = default;
};

class CPipeDiameterDataArray : public CMyArray<CPipeDiameterData, const CPipeDiameterData&> {
public:
    // The first record of exactly that size takes the stored lengths, each only
    // when it is above 0 by at least 0.1 ft (a stored 0 or 0.05 keeps the
    // factory length). A size the list does not have changes nothing.
    void SetStoredLengths(const CPipeDiameterData& stored);
};

// The nominal sizes (in, ascending) of a material's dimension table; empty
// for a material without one.
using PipeSizeProvider = std::function<std::vector<double>(EPipeService, int nMaterial)>;

class CPipeServiceDefaults {
public:
    explicit CPipeServiceDefaults(EPipeService eService);

    EPipeService GetService() const { return m_eService; }
    int GetMaterialCount() const { return m_nMaterials; }

    // Every table of every material emptied, connection types 0.
    void Clear();
    // Connection types, diameter data and disallowed sizes of every material
    // from the built-in rules; the cost part is not touched.
    void FactoryFill(const PipeSizeProvider& sizes);
    // Empties the cost sizes, cost records and fittings cost records of every
    // material.
    void ClearCosts();

    // Enters the cost of one size of a material: its pipe record and the four
    // fitting records of one connection type. Keeps the cost sizes ascending
    // with one pipe record per size; fittings arrays of that connection type
    // are padded with empty records to the number of sizes. An empty pipe
    // record removes the size. False when material or connection type are out
    // of range.
    bool SetCost(int nMaterial, int nConnectionType, double dNominalSize, const CCostData& pipe,
                 const std::array<CCostData, kPipeFittingKinds>& fittings);

    // Reads or writes the service's entries in its section. Reading marks
    // *pbAllRead false for every missing or malformed entry; a material whose
    // cost entries read back inconsistent (records not parallel to the sizes)
    // keeps its cost part as it was.
    void ReadWrite(ISettingsStore& store, bool bWrite, bool* pbAllRead);

    std::vector<BYTE> m_ConnectionType;                 // per material
    std::vector<CPipeDiameterDataArray> m_DiameterData;  // per material
    std::vector<std::vector<double>> m_DisallowSizes;    // per material
    std::vector<std::vector<double>> m_CostSizes;        // per material, ascending
    std::vector<std::vector<CCostData>> m_CostData;      // per material, parallel to the cost sizes
    // Per material, fitting kind and connection type (GetPipeFittingsIndex):
    // parallel to the material's cost sizes, or empty.
    std::vector<std::vector<CCostData>> m_FittingsCostData;

    std::vector<CCostData>& Fittings(int nMaterial, int nFitting, int nConnectionType);

private:
    EPipeService m_eService;
    int m_nMaterials;
};

class CPipeMaterialDefaults {
public:
    CPipeMaterialDefaults();

    CPipeServiceDefaults& Service(EPipeService e) { return m_Services[static_cast<size_t>(e)]; }
    const CPipeServiceDefaults& Service(EPipeService e) const { return m_Services[static_cast<size_t>(e)]; }

    // Every table empty, as at start-up.
    void Clear();
    // The factory fill of a new fill cycle: the services in stored order, the
    // factory costs of the insulated barrier PEX hydronic materials entered
    // after the hydronic diameter data and disallowed sizes.
    void FactoryFill(const PipeSizeProvider& sizes);
    // End of a fill cycle: the cost part of every service emptied.
    void ClearCosts();
    void ReadWrite(ISettingsStore& store, bool bWrite, bool* pbAllRead);

private:
    void FillInsulatedPEXCosts(int nMaterial);

    std::vector<CPipeServiceDefaults> m_Services;
};
