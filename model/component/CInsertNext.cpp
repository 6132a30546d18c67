#include "model/component/CInsertNext.h"

CInsertNext& CInsertNext::operator=(const CInsertNext& other)
{
    if (this != &other) {
        m_Objects.Copy(other.m_Objects);
        m_PhysicalConnections.Copy(other.m_PhysicalConnections);
    }
    return *this;
}

void CInsertNext::Append(const CInsertNext& other)
{
    m_Objects.Append(other.m_Objects);
    m_PhysicalConnections.Append(other.m_PhysicalConnections);
}

void CInsertNext::RemoveAll()
{
    m_Objects.RemoveAll();
    m_PhysicalConnections.RemoveAll();
}

void CInsertNext::DeleteAll()
{
    m_Objects.DeleteAll();
    m_PhysicalConnections.DeleteAll();
}

void CInsertNextArray::AddObject(CProjectDispObj* object)
{
    CInsertNext step;
    step.m_Objects.Add(object);
    m_Steps.push_back(step);
}

void CInsertNextArray::AddPhysicalConnection(CPhysicalConnection* connection)
{
    CInsertNext step;
    step.m_PhysicalConnections.Add(connection);
    m_Steps.push_back(step);
}

void CInsertNextArray::DeleteAll()
{
    for (CInsertNext& step : m_Steps)
        step.DeleteAll();
    m_Steps.clear();
}

void CInsertNextArray::RemoveAt(INT_PTR i)
{
    if (i >= 0 && i < GetSize())
        m_Steps.erase(m_Steps.begin() + i);
}
