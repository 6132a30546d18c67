#include "app/CProjectRevitSource.h"

#include "model/component/CComponent.h"
#include "model/component/CComponentConnection.h"
#include "model/project/CProject.h"

#include <pugixml.hpp>

namespace {

// Groups stand for their units, which Revit maps one by one.
constexpr const char* kGroupKinds[] = {
    "CFanCoilGroup",          "CFinnedRadiatorGroup",         "CHeatPumpFAGroup",
    "CPanelRadiatorGroup",    "CTerminalUnitDualDuctGroup",   "CTerminalUnitFanPoweredGroup",
    "CTerminalUnitSingleDuctGroup", "CUnitHeaterGroup",
};

}  // namespace

CProjectRevitSource::CProjectRevitSource(CProject& project) : m_Project(project)
{
    for (INT_PTR i = 0; i < project.m_ComponentArray.GetSize(); ++i)
        if (CComponent* c = project.m_ComponentArray[i]; c && TakesPart(*c))
            m_Components.push_back(c);
}

bool CProjectRevitSource::TakesPart(CComponent& c)
{
    if (c.GetOwner() || c.GetShapeId(c) == SHAPE_FREE || c.GetIdentification(-1).IsEmpty() ||
        !(c.GetDocumentFlags() & DOC_EQUIPMENT_SCHEDULE))
        return false;
    for (const char* group : kGroupKinds)
        if (IsKindOfClassNamed(&c, group))
            return false;
    return true;
}

void CProjectRevitSource::AttachLink(CRevitLink* link)
{
    m_pLink = link;
    if (link)
        link->SetUnitFormatter(m_Project.GetUnitFormatter());
}

CComponent* CProjectRevitSource::At(int index) const
{
    return index >= 0 && index < GetComponentCount() ? m_Components[static_cast<size_t>(index)] : nullptr;
}

const void* CProjectRevitSource::GetComponentKey(int index) const
{
    return At(index);
}

CString CProjectRevitSource::GetFullTypeName(int index) const
{
    CComponent* c = At(index);
    return c ? c->GetFullTypeName() : CString();
}

CString CProjectRevitSource::GetIdentification(int index) const
{
    CComponent* c = At(index);
    return c ? c->GetIdentification(-1) : CString();
}

// The equipment's auxiliary text is the id of the Revit element it is mapped
// to; the project file keeps it with the equipment.
CString CProjectRevitSource::GetRevitUniqueId(int index) const
{
    CComponent* c = At(index);
    return c ? c->GetAuxiliaryText() : CString();
}

void CProjectRevitSource::SetRevitUniqueId(int index, const CString& id)
{
    CComponent* c = At(index);
    if (!c)
        return;
    c->PushUndoModify();
    c->SetAuxiliaryText(id);
    m_Project.SetModifiedFlag();
}

void CProjectRevitSource::WriteRevitData(int index, pugi::xml_node& parent) const
{
    CComponent* c = At(index);
    if (!c || !m_pLink)
        return;
    CRevitLinkDataWriter writer(*m_pLink, parent);
    c->WriteRevitData(&writer, nullptr);
}

bool CProjectRevitSource::ShowsDualUnits() const
{
    return (m_Project.GetFlags() & ProjectFlag_DualUnits) != 0;
}

CString CProjectRevitSource::GetPathName() const
{
    return m_Project.GetHost() ? m_Project.GetHost()->GetDocumentPathName() : CString();
}

bool CProjectRevitSource::ConsolidatesRelatedComponents() const
{
    return m_Project.m_bRevitConsolidateRelated != 0;
}

CRevitHostPairs CProjectRevitSource::GetHostPairs() const
{
    CObArray components;
    for (INT_PTR i = 0; i < m_Project.m_ComponentArray.GetSize(); ++i)
        components.Add(m_Project.m_ComponentArray[i]);
    return BuildRevitHostPairs(components);
}

bool CProjectRevitSource::WriteAssociatedRevitData(const void* key, pugi::xml_node& parent) const
{
    if (!m_pLink)
        return false;
    for (INT_PTR i = 0; i < m_Project.m_ComponentArray.GetSize(); ++i) {
        CComponent* c = m_Project.m_ComponentArray[i];
        if (c != key)
            continue;
        if (!(c->GetDocumentFlags() & DOC_EQUIPMENT_SCHEDULE))
            return false;
        CRevitLinkDataWriter writer(*m_pLink, parent);
        c->WriteRevitData(&writer, nullptr);
        return true;
    }
    return false;
}

bool CProjectRevitSource::Uses50Hz() const
{
    return (m_Project.GetFlags() & ProjectFlag_50Hz) != 0;
}
