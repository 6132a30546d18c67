// A physical connection: one placed object mounted on, or belonging
// physically to, another without pipe, duct or wire between them (a drive on
// its pump, a controller on its equipment). The project keeps them in one
// owning array and answers host questions from it.
//
// Stored form (class id 33):
//   version 0: host index (DWORD), attached object index (DWORD), as the
//              project numbers its objects; -1 for none.
#pragma once

#include "platform/CObject.h"
#include "platform/Collections.h"
#include "platform/Types.h"

class CArchive;
class COrvaneFile;
class CProjectDispObj;
class CProjectServices;

class CPhysicalConnection : public CObject {
    DECLARE_DYNAMIC(CPhysicalConnection)

public:
    static constexpr WORD ClassId = 33;
    static constexpr WORD CurrentVersion = 0;

    explicit CPhysicalConnection(CProjectServices* project = nullptr) : m_pProject(project) {}
    CPhysicalConnection(CProjectServices* project, CProjectDispObj* host, CProjectDispObj* attached)
        : m_pHost(host), m_pAttached(attached), m_pProject(project)
    {
    }
    CPhysicalConnection(const CPhysicalConnection&) = default;
    CPhysicalConnection& operator=(const CPhysicalConnection&) = default;

    // TRUE unless host and attached object are the same pointers.
    BOOL IsDifferent(const CPhysicalConnection& other) const
    {
        return m_pHost != other.m_pHost || m_pAttached != other.m_pAttached;
    }

    WORD GetObjectType() const { return m_objectType; }
    CProjectDispObj* GetHost() const { return m_pHost; }
    CProjectDispObj* GetAttached() const { return m_pAttached; }
    CProjectServices* GetProject() const { return m_pProject; }
    void SetProject(CProjectServices* project) { m_pProject = project; }
    void SetObjects(CProjectDispObj* host, CProjectDispObj* attached)
    {
        m_pHost = host;
        m_pAttached = attached;
    }

    virtual void Serialize(CArchive& ar, COrvaneFile* file);

private:
    WORD m_objectType = ClassId;
    CProjectDispObj* m_pHost = nullptr;      // not owned
    CProjectDispObj* m_pAttached = nullptr;  // not owned
    CProjectServices* m_pProject = nullptr;  // not owned
};

class CPhysicalConnectionArray : public CMyObArray<CPhysicalConnection> {
public:
    // The host of the object: the first connection whose attached object it
    // is; null when it is nobody's part.
    CProjectDispObj* GetPhysicalHost(const CProjectDispObj* object) const;
    // The topmost host, following hosts upward; null without a host. A chain
    // that runs into a cycle ends at the last object before it repeats.
    CProjectDispObj* GetTopPhysicalHost(const CProjectDispObj* object) const;
    // TRUE when following hosts upward from some object comes back to an
    // object already passed (a file written wrongly or damaged).
    BOOL HasHostCycle() const;
    // Throws the file-format error when the connections just read form a
    // cycle, so that no later walk over the hosts can loop.
    void CheckHostChains(CArchive& ar, COrvaneFile* file) const;
};
