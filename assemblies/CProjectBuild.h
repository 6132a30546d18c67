// The frame of a system generation: the project that receives the objects a
// wizard makes, the assemblies it makes them in, and, for the record's
// lifetime, no undo items and no rebuilds of the connection graph, so that
// hundreds of objects go in without intermediate work.
//
// A direct build (new-project wizards) works in the document's project and
// ends with one full recalculation of it. An insert build works in a private
// settings copy of the project; afterwards the view takes the groups out of
// the copy (CollectInsertedObjects) and lets the user place them one by one,
// and the copy is discarded with the record.
#pragma once

#include "assemblies/CAssembly.h"
#include "platform/Collections.h"
#include "platform/Types.h"

class CInsertNextArray;
class CProject;

class CProjectBuild {
public:
    CProjectBuild(CProject* project, BOOL privateCopy);
    CProjectBuild(const CProjectBuild&) = delete;
    CProjectBuild& operator=(const CProjectBuild&) = delete;
    // Deletes the assemblies; then a direct build lowers both counters and
    // recalculates the project, an insert build deletes its copy.
    virtual ~CProjectBuild();

    virtual CProject* GetProject() const { return m_pProject; }
    BOOL IsPrivateCopy() const { return m_bPrivateCopy; }

    // Takes ownership of an assembly a generator made.
    void AddAssembly(CAssembly* assembly) { m_Assemblies.Add(assembly); }
    // TRUE when any assembly holds at least one component.
    BOOL HasObjects() const;
    // Empties list, appends every assembly's insert step in order, then (from
    // the last assembly to the first) takes the objects out of the project:
    // they now belong to the list's holder. Objects taken out of a private
    // copy are handed to the project the copy was made from, where they will
    // be placed: the copy dies with this record and must not be reached
    // through them afterwards.
    void CollectInsertedObjects(CInsertNextArray& list);

    CMyPtrArray<CAssembly> m_Assemblies;  // owned

private:
    CProject* m_pSource;   // the project given to the constructor
    CProject* m_pProject;  // the project built into: the source or the copy
    BYTE m_bPrivateCopy;
};
