#include "model/defaults/CProgramDefaults.h"

#include "platform/Settings.h"

#include <string>

CProgramDefaults::CProgramDefaults()
{
    Reset();
}

void CProgramDefaults::Reset()
{
    m_Project.SetFactoryValues();
    m_PipeMaterials.Clear();
    m_Prefixes.RemoveAll();
    m_bTablesFilled = false;
    m_bFirstProject = true;
    m_nLiveProjects = 0;
}

bool CProgramDefaults::OnProjectCreated(bool bDocumentConstructor)
{
    ++m_nLiveProjects;
    if (!bDocumentConstructor)
        return false;
    if (!m_bTablesFilled) {
        m_bTablesFilled = true;
        m_Prefixes.SetFactoryPrefixes();
        m_Project.FillTables();
        m_PipeMaterials.FactoryFill(m_PipeSizes);
    }
    if (!m_bFirstProject)
        return false;
    m_bFirstProject = false;
    return true;
}

void CProgramDefaults::OnProjectDestroyed()
{
    if (m_nLiveProjects <= 0)
        return;  // unbalanced: never let the count go negative
    if (--m_nLiveProjects > 0)
        return;
    m_PipeMaterials.ClearCosts();
    m_Project.EmptyTables();
    m_bTablesFilled = false;
    m_bFirstProject = true;
}

void CProgramDefaults::ReadWritePrefixes(ISettingsStore& store, bool bWrite, bool* pbAllRead)
{
    for (SPrefixData& p : m_Prefixes) {
        const std::string entry = "Prefix " + std::to_string(p.nType);
        if (bWrite) {
            store.WriteString("Project", entry.c_str(), p.strPrefix.GetString());
            continue;
        }
        // An empty prefix is a value the user chose, not a missing entry.
        CString stored;
        if (store.GetString("Project", entry.c_str(), stored))
            p.strPrefix = stored;
        else
            *pbAllRead = false;
    }
}

bool CProgramDefaults::ReadStored(ISettingsStore& store)
{
    bool bAllRead = m_Project.ReadWrite(store, false);
    m_PipeMaterials.ReadWrite(store, false, &bAllRead);
    ReadWritePrefixes(store, false, &bAllRead);
    return bAllRead;
}

void CProgramDefaults::Store(ISettingsStore& store)
{
    bool bAllRead = true;
    m_Project.ReadWrite(store, true);
    m_PipeMaterials.ReadWrite(store, true, &bAllRead);
    ReadWritePrefixes(store, true, &bAllRead);
    store.WriteInt(CProjectDefaults::kInternalSection, CProjectDefaults::kUsedEntry, 1);
}

bool CProgramDefaults::WereStored(const ISettingsStore& store) const
{
    int used = -1;
    return store.GetInt(CProjectDefaults::kInternalSection, CProjectDefaults::kUsedEntry, used)
        && (used == 0 || used == 1);
}

bool CProgramDefaults::LoadProgramDefaults(ISettingsStore& store,
                                           const std::function<void(CProgramDefaults&)>& askUser,
                                           const LegacyProjectDefaults::LocationProvider& earlierVersions)
{
    if (ReadStored(store))
        return false;
    if (earlierVersions && !WereStored(store)) {
        for (const auto& v : LegacyProjectDefaults::Versions()) {
            std::unique_ptr<ISettingsStore> location = earlierVersions(v.nMajor, v.nMinor);
            if (location && ReadLegacyProjectDefaults(*location, v.nMajor, v.nMinor, *this))
                break;
        }
    }
    if (askUser)
        askUser(*this);
    Store(store);
    return true;
}
