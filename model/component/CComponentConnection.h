// A layout path: it starts at one connect point of a component and goes on by
// a list of moves. Layout routines and wizards describe each connector end
// this way while they place and join components; never stored.
#pragma once

#include "model/component/CPtMove.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

class CComponent;

// Whether an object's class is, or derives from, the class of that name; for
// tests of kinds this layer does not compile against.
BOOL IsKindOfClassNamed(const CObject* object, const char* className);

class CComponentConnection {
public:
    CComponentConnection() = default;
    CComponentConnection(CComponent* component, int index) : m_pComponent(component), m_Index(index) {}
    CComponentConnection(const CComponentConnection&) = default;
    CComponentConnection& operator=(const CComponentConnection&) = default;

    // Same component and connect point; the moves are not compared.
    BOOL operator==(const CComponentConnection& o) const { return m_pComponent == o.m_pComponent && m_Index == o.m_Index; }
    BOOL IsValid() const { return m_pComponent != nullptr && m_Index != -1; }
    void Reset();
    void SetStart(CComponent* component, int index);
    void RemoveAllMoves() { m_Moves.RemoveAll(); }
    void AddMove(const CPtMove& move);
    void OffsetMoves(const CSizeD& delta) { m_Moves.OffsetAbsoluteMoves(delta); }

    // The direction of the last move (withMoves and there are moves), else of
    // the connect point; 0 for an invalid connection.
    BYTE GetEndDirection(BOOL withMoves) const;
    // Without moves the connect point takes the direction (only a component
    // drawn by itself does); with moves a turn without length is appended.
    BOOL SetEndDirection(BYTE direction);
    // Removes the trailing moves that run in the end direction and the first
    // move whose removal changes it; the new end direction.
    BYTE TrimEndRun();
    CPointD GetEndPoint(BOOL withMoves) const;
    void IncludeEndPoint(CRectD& rect) const;
    void IncludeEndPoint(CRectD& rect, const CComponent* except) const;
    BOOL IsTeeWithDirection(BYTE direction) const;

    CComponent* m_pComponent = nullptr;   // not owned
    int m_Index = -1;
    CPtMoveArray m_Moves;
};
