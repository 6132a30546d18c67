#include "assemblies/CAssembly.h"

#include "model/annotations/CAnnotationKinds.h"
#include "model/component/CComponent.h"
#include "model/component/CInsertNext.h"
#include "model/connectors/CConnector.h"
#include "model/project/CProject.h"

#include <utility>

CAssembly::CAssembly(CProject* project, BYTE bSymbolVariant, BYTE bAlternateSize)
    : m_pProject(project), m_bSymbolVariant(bSymbolVariant), m_bAlternateSize(bAlternateSize)
{
}

void CAssembly::AddObject(CProjectDispObj* object, CProjectDispObj* host)
{
    if (!object || !m_pProject)
        return;
    if (auto* component = dynamic_cast<CComponent*>(object)) {
        component->SetSymbolVariant(m_bSymbolVariant);
        m_pProject->AddComponent(component);
        m_Components.Add(component);
    } else if (dynamic_cast<CConnector*>(object)) {
        m_pProject->AddConnector(object);
        m_Connectors.Add(object);
    } else {
        m_pProject->AddAnnotation(object);
        m_Annotations.Add(object);
    }
    if (host)
        AddPhysicalConnection(host, object);
}

CPhysicalConnection* CAssembly::AddPhysicalConnection(CProjectDispObj* host, CProjectDispObj* attached)
{
    if (!m_pProject || !host || !attached || host == attached)
        return nullptr;
    auto* link = new CPhysicalConnection(m_pProject, host, attached);
    m_pProject->AddPhysicalConnection(link);
    m_PhysicalConnections.Add(link);
    return link;
}

void CAssembly::AppendInsertRecords(CInsertNextArray& list) const
{
    if (!HasObjects())
        return;
    CInsertNext step;
    step.m_Objects.Append(m_Components);
    step.m_Objects.Append(m_Connectors);
    step.m_Objects.Append(m_Annotations);
    step.m_PhysicalConnections.Append(m_PhysicalConnections);
    list.Add(step);
}

void CAssembly::ReleaseObjects()
{
    if (m_pProject) {
        // Straight out of the arrays: neither an undo item nor a deletion may
        // keep or free what the insert steps now hold.
        auto takeOut = [&](UndoArray array, const CObject* obj) {
            const int index = m_pProject->IndexOfObject(array, obj);
            if (index >= 0)
                m_pProject->RemoveObjectAt(array, index, -1);
        };
        for (INT_PTR i = m_PhysicalConnections.GetSize() - 1; i >= 0; --i)
            takeOut(UndoArray::PhysicalConnections, m_PhysicalConnections[i]);
        for (INT_PTR i = m_Annotations.GetSize() - 1; i >= 0; --i)
            takeOut(UndoArray::Annotations, m_Annotations[i]);
        for (INT_PTR i = m_Connectors.GetSize() - 1; i >= 0; --i)
            takeOut(UndoArray::Connectors, m_Connectors[i]);
        for (INT_PTR i = m_Components.GetSize() - 1; i >= 0; --i)
            takeOut(UndoArray::Components, m_Components[i]);
    }
    RemoveAll();
}

void CAssembly::RemoveFromProject()
{
    if (m_pProject) {
        // Removing an object takes its dependants along (a component its
        // parts and lines), which may be listed too: each is looked up in the
        // project before it is removed, so none is removed twice.
        const std::pair<CProjectDispObjArray*, UndoArray> lists[] = {
            {&m_Annotations, UndoArray::Annotations},
            {&m_Connectors, UndoArray::Connectors},
            {&m_Components, UndoArray::Components},
        };
        for (const auto& [list, array] : lists)
            for (INT_PTR i = list->GetSize() - 1; i >= 0; --i)
                if (m_pProject->IndexOfObject(array, (*list)[i]) >= 0)
                    m_pProject->RemoveObjectWithDependants((*list)[i]);
    }
    RemoveAll();
}

void CAssembly::RemoveAll()
{
    m_Components.RemoveAll();
    m_Connectors.RemoveAll();
    m_Annotations.RemoveAll();
    m_PhysicalConnections.RemoveAll();
}
