#include "model/component/CComponentConnection.h"

#include "model/component/CComponent.h"

#include <algorithm>
#include <cstring>

BOOL IsKindOfClassNamed(const CObject* object, const char* className)
{
    if (!object || !className)
        return FALSE;
    for (const CRuntimeClass* c = object->GetRuntimeClass(); c; c = c->m_pBaseClass)
        if (std::strcmp(c->m_lpszClassName, className) == 0)
            return TRUE;
    return FALSE;
}

void CComponentConnection::Reset()
{
    m_pComponent = nullptr;
    m_Index = -1;
    m_Moves.RemoveAll();
}

void CComponentConnection::SetStart(CComponent* component, int index)
{
    m_pComponent = component;
    m_Index = index;
    m_Moves.RemoveAll();
}

void CComponentConnection::AddMove(const CPtMove& move)
{
    CPtMove copy(move);
    m_Moves.Add(copy);
}

BYTE CComponentConnection::GetEndDirection(BOOL withMoves) const
{
    if (withMoves && m_Moves.GetSize() > 0)
        return m_Moves[m_Moves.GetSize() - 1].m_Direction;
    if (IsValid())
        return m_pComponent->GetConnectPointDirection(m_Index);
    return 0;
}

BOOL CComponentConnection::SetEndDirection(BYTE direction)
{
    if (m_Moves.GetSize() == 0)
        return IsValid() ? m_pComponent->SetConnectPointDirection(m_Index, direction) : FALSE;
    if (direction < 1 || direction > 4)
        return FALSE;
    AddMove(CPtMove(DirectionToMoveCode(direction), direction, 0.0));
    return TRUE;
}

BYTE CComponentConnection::TrimEndRun()
{
    const BYTE a = GetEndDirection(TRUE);
    BYTE e = a;
    while (m_Moves.GetSize() > 0) {
        m_Moves.RemoveAt(m_Moves.GetSize() - 1);
        e = GetEndDirection(TRUE);
        if (e != a)
            break;
    }
    return e;
}

CPointD CComponentConnection::GetEndPoint(BOOL withMoves) const
{
    if (!IsValid())
        return CPointD();
    m_pComponent->RecalcGeometry(FALSE, TRUE);
    CPointD pt = m_pComponent->GetConnectPointLocation(m_Index);
    if (withMoves) {
        for (INT_PTR i = 0; i < m_Moves.GetSize(); ++i) {
            // The references are the current point itself: the layout paths use
            // moves relative to it or to absolute coordinates.
            const CRectD around(pt.x, pt.y, pt.x, pt.y);
            m_Moves[i].Apply(pt, pt, pt, around, around);
        }
    }
    return pt;
}

void CComponentConnection::IncludeEndPoint(CRectD& rect) const
{
    if (!IsValid())
        return;
    const CPointD p = GetEndPoint(TRUE);
    rect.left = std::min(rect.left, p.x);
    rect.top = std::min(rect.top, p.y);
    rect.right = std::max(rect.right, p.x);
    rect.bottom = std::max(rect.bottom, p.y);
}

void CComponentConnection::IncludeEndPoint(CRectD& rect, const CComponent* except) const
{
    if (m_pComponent != except)
        IncludeEndPoint(rect);
}

BOOL CComponentConnection::IsTeeWithDirection(BYTE direction) const
{
    if (!IsValid() || !IsKindOfClassNamed(m_pComponent, "CTee"))
        return FALSE;
    const int n = m_pComponent->GetConnectionCount();
    for (int i = 0; i < n; ++i)
        if (m_pComponent->GetConnectPointDirection(i) == direction)
            return TRUE;
    return FALSE;
}
