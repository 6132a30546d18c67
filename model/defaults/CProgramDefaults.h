// The program-wide defaults that every new project starts from, and their
// cycle: the project defaults, the pipe material tables and the default
// identification prefixes, the switches that tell whether the tables are
// filled and whether the stored set still has to be loaded, and the count of
// live projects.
//
// The project model drives the cycle: its document constructor calls
// OnProjectCreated(true) (and, when that returns true, LoadProgramDefaults),
// its other constructor OnProjectCreated(false), its destructor
// OnProjectDestroyed.
#pragma once

#include "model/defaults/CPipeMaterialDefaults.h"
#include "model/defaults/CPrefixData.h"
#include "model/defaults/CProjectDefaults.h"
#include "model/defaults/LegacyProjectDefaults.h"

#include <functional>

class ISettingsStore;

class CProgramDefaults {
public:
    CProgramDefaults();
    // Everything as at program start: factory values, tables empty, switches
    // and count reset. The pipe size provider is kept.
    void Reset();

    // The nominal sizes of each material's dimension table, for the diameter
    // data of the pipe tables.
    void SetPipeSizeProvider(PipeSizeProvider provider) { m_PipeSizes = std::move(provider); }

    // A project was built. The first one built for a document in a fill cycle
    // fills the tables (prefixes, coordination switches, fixture-unit tables,
    // pipe tables); returns true when it must now load the stored defaults
    // (the first such project after start or after the last project closed).
    bool OnProjectCreated(bool bDocumentConstructor);
    // A project was destroyed. The last one ends the fill cycle: the cost part
    // of the pipe tables and the fixture-unit tables are emptied and the next
    // project refills and reloads them.
    void OnProjectDestroyed();
    int GetLiveProjectCount() const { return m_nLiveProjects; }
    bool AreTablesFilled() const { return m_bTablesFilled; }

    // Reads every stored default; true when every entry was present and
    // well-formed. Entries missing or malformed keep their value.
    bool ReadStored(ISettingsStore& store);
    // Writes every stored default, then marks the set as stored.
    void Store(ISettingsStore& store);
    // Whether a set was ever stored (the mark reads 0 or 1).
    bool WereStored(const ISettingsStore& store) const;
    // Reads the stored set; when it is incomplete, asks the user for the
    // defaults (askUser copies the answers into these defaults: a project's
    // settings sheet in defaults mode, which cannot be cancelled) and stores
    // the set. Before asking, a set that was never stored takes over the
    // defaults of the newest earlier version that kept a complete set (older
    // versions are read over an incomplete newer one until one is complete).
    // Returns whether the user was asked.
    bool LoadProgramDefaults(ISettingsStore& store, const std::function<void(CProgramDefaults&)>& askUser,
                             const LegacyProjectDefaults::LocationProvider& earlierVersions = {});

    CProjectDefaults m_Project;
    CPipeMaterialDefaults m_PipeMaterials;
    CPrefixDataArray m_Prefixes;

private:
    void ReadWritePrefixes(ISettingsStore& store, bool bWrite, bool* pbAllRead);

    PipeSizeProvider m_PipeSizes;
    bool m_bTablesFilled = false;
    bool m_bFirstProject = true;
    int m_nLiveProjects = 0;
};
