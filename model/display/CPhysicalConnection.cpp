#include "model/display/CPhysicalConnection.h"

#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

IMPLEMENT_DYNAMIC(CPhysicalConnection, CObject)

void CPhysicalConnection::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        CProjectServices* project = m_pProject ? m_pProject : GetFileProject(file);
        const int host = (project && m_pHost) ? project->IndexOfObject(m_pHost) : -1;
        const int attached = (project && m_pAttached) ? project->IndexOfObject(m_pAttached) : -1;
        ar << static_cast<DWORD>(host) << static_cast<DWORD>(attached);
        return;
    }
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CPhysicalConnection");
    m_pProject = GetFileProject(file);
    DWORD host = 0, attached = 0;
    ar >> host >> attached;
    m_pHost = m_pProject ? m_pProject->ObjectAtIndex(static_cast<int>(host)) : nullptr;
    m_pAttached = m_pProject ? m_pProject->ObjectAtIndex(static_cast<int>(attached)) : nullptr;
}

CProjectDispObj* CPhysicalConnectionArray::GetPhysicalHost(const CProjectDispObj* object) const
{
    if (!object)
        return nullptr;
    for (const CPhysicalConnection* c : *this)
        if (c && c->GetAttached() == object)
            return c->GetHost();
    return nullptr;
}

CProjectDispObj* CPhysicalConnectionArray::GetTopPhysicalHost(const CProjectDispObj* object) const
{
    std::unordered_set<const CProjectDispObj*> seen;
    seen.insert(object);
    CProjectDispObj* top = nullptr;
    for (CProjectDispObj* host = GetPhysicalHost(object); host; host = GetPhysicalHost(host)) {
        if (!seen.insert(host).second)
            break;
        top = host;
    }
    return top;
}

BOOL CPhysicalConnectionArray::HasHostCycle() const
{
    // attached -> host, the first connection deciding as GetPhysicalHost does.
    std::unordered_map<const CProjectDispObj*, const CProjectDispObj*> hostOf;
    for (const CPhysicalConnection* c : *this)
        if (c && c->GetAttached())
            hostOf.emplace(c->GetAttached(), c->GetHost());
    // Each object is walked once: 1 on the current walk, 2 known to end.
    std::unordered_map<const CProjectDispObj*, int> state;
    for (const auto& entry : hostOf) {
        std::vector<const CProjectDispObj*> walk;
        const CProjectDispObj* object = entry.first;
        while (object) {
            auto it = state.find(object);
            if (it != state.end()) {
                if (it->second == 1)
                    return TRUE;
                break;
            }
            state[object] = 1;
            walk.push_back(object);
            auto h = hostOf.find(object);
            object = h == hostOf.end() ? nullptr : h->second;
        }
        for (const CProjectDispObj* o : walk)
            state[o] = 2;
    }
    return FALSE;
}

void CPhysicalConnectionArray::CheckHostChains(CArchive& ar, COrvaneFile* file) const
{
    if (HasHostCycle())
        file->ThrowFileFormatError(ar, CPhysicalConnection::CurrentVersion, CPhysicalConnection::CurrentVersion,
                             "CProject: m_PhysicalConnectionArray: host cycle");
}
