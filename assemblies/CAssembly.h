// Assemblies: working groups of schematic objects built in one go by the
// layout builders, the system generators and the wizards. Every object an
// assembly creates enters the project at once (with its undo item) and is
// owned by the project from then on; the assembly keeps only lists of what
// it made, the physical links, an insertion point and a rectangle. Nothing
// here is stored in the project file, and deleting an assembly never deletes
// an object of the project.
#pragma once

#include "model/component/CComponentConnection.h"
#include "model/display/CPhysicalConnection.h"
#include "model/display/CProjectDispObj.h"
#include "platform/Collections.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

class CInsertNextArray;
class CProject;

class CAssembly {
public:
    // bSymbolVariant: every component made through the assembly takes it as
    // its floor-plan flag. bAlternateSize: every hydronic pipe made through it
    // is sized by the alternate (higher) unit head loss.
    CAssembly(CProject* project, BYTE bSymbolVariant, BYTE bAlternateSize);
    CAssembly(const CAssembly&) = delete;
    CAssembly& operator=(const CAssembly&) = delete;
    // Frees the lists only; the listed objects stay with the project.
    virtual ~CAssembly() = default;

    // Whether the group is complete enough to be joined: at least one
    // component for a plain group.
    virtual BOOL IsConnected() const { return m_Components.GetSize() > 0; }

    // TRUE when the first object list (the components) is not empty.
    BOOL HasObjects() const { return m_Components.GetSize() > 0; }

    // Adds a new object to the project (with its undo item) and to the list
    // of its kind: components, connectors, or annotations for every other
    // object. With a host, the object is linked to it by a physical
    // connection. The project owns the object from here on.
    void AddObject(CProjectDispObj* object, CProjectDispObj* host = nullptr);
    // Links attached to host in the project and lists the link; a null or
    // equal pair makes nothing. Returns the link or null.
    CPhysicalConnection* AddPhysicalConnection(CProjectDispObj* host, CProjectDispObj* attached);

    // When the assembly has objects: appends one insert step holding all of
    // them (components, connectors, annotations) and its physical links.
    void AppendInsertRecords(CInsertNextArray& list) const;
    // Takes the listed objects and links out of the project without deleting
    // them: from here on they belong to whoever holds the insert steps made
    // by AppendInsertRecords. The lists are emptied.
    void ReleaseObjects();
    // Removes every listed object from the project with its dependants (and
    // their undo items), annotations first, then connectors, then
    // components, each from the last to the first; then empties the lists.
    void RemoveFromProject();
    // Empties the four lists; the project is not touched.
    void RemoveAll();

    CProject* GetProject() const { return m_pProject; }

    CProject* m_pProject;  // not owned
    BYTE m_bSymbolVariant;
    BYTE m_bAlternateSize;
    CProjectDispObjArray m_Components;
    CProjectDispObjArray m_Connectors;
    CProjectDispObjArray m_Annotations;
    CPhysicalConnectionArray m_PhysicalConnections;  // the project owns the links
    CPointD m_ptInsert;
    CRectD m_rcBounds;
};

// A group joined at an inlet and an outlet run, and for some groups at a
// second pair.
class CAssemblyInOut : public CAssembly {
public:
    CAssemblyInOut(CProject* project, BYTE bSymbolVariant, BYTE bAlternateSize)
        : CAssembly(project, bSymbolVariant, bAlternateSize)
    {
    }
    // Inlet and outlet set; the second pair does not count.
    BOOL IsConnected() const override { return m_Inlet.IsValid() && m_Outlet.IsValid(); }

    CComponentConnection m_Inlet;
    CComponentConnection m_Outlet;
    CComponentConnection m_Inlet2;
    CComponentConnection m_Outlet2;
};
