// Insert steps: the objects and physical connections that a kind asks the
// view to insert after itself (its parts, its drives). The view inserts the
// steps in order, the objects of a step before its physical connections, and
// deletes what the steps hold when the insertion is abandoned.
#pragma once

#include "model/display/CPhysicalConnection.h"
#include "model/display/CProjectDispObj.h"

class CInsertNext {
public:
    CInsertNext() = default;
    // Copies the pointers, not the objects.
    CInsertNext(const CInsertNext& other) { *this = other; }
    CInsertNext& operator=(const CInsertNext& other);

    void Append(const CInsertNext& other);
    // Forgets the pointers without deleting.
    void RemoveAll();
    // Deletes every object and physical connection, then forgets them.
    void DeleteAll();

    CProjectDispObjArray m_Objects;
    CPhysicalConnectionArray m_PhysicalConnections;
};

class CInsertNextArray {
public:
    CInsertNextArray() = default;
    CInsertNextArray(const CInsertNextArray&) = delete;
    CInsertNextArray& operator=(const CInsertNextArray&) = delete;

    // A step of its own for one object, for one link, or a whole step.
    void AddObject(CProjectDispObj* object);
    void AddPhysicalConnection(CPhysicalConnection* connection);
    void Add(const CInsertNext& step) { m_Steps.push_back(step); }
    // Forgets every step without deleting what it holds.
    void RemoveAll() { m_Steps.clear(); }
    void DeleteAll();

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_Steps.size()); }
    // Takes group i out without deleting what it holds (the caller owns it then).
    void RemoveAt(INT_PTR i);
    CInsertNext& operator[](INT_PTR i) { return m_Steps.at(static_cast<size_t>(i)); }

private:
    std::vector<CInsertNext> m_Steps;
};
