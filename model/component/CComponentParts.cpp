// Parts, packaged schedules and embedded selections of components.
#include "model/component/CComponent.h"

#include "model/component/CComponentServices.h"
#include "model/component/CInsertNext.h"
#include "model/display/CProjectServices.h"
#include "model/document/Serialization.h"

void CComponent::PushUndoModify()
{
    if (CComponentServices* services = GetComponentServices())
        services->RecordComponentModify(this);
}

BOOL CComponent::HasViewportCopy()
{
    const CComponentServices* services = GetComponentServices();
    const CComponent* copy = services ? services->FindContainedComponent(this, m_PartCode) : nullptr;
    return copy && copy->IsViewportCopy();
}

void CComponent::AddMissingParts(CInsertNextArray& steps)
{
    const CComponentServices* services = GetComponentServices();
    if (!m_NetworkedControls || !HasViewportCopy())
        return;
    if (services && services->FindContainedComponent(this, Part_Network))
        return;
    steps.AddObject(new CComponent(m_pProject, this, Part_Network));
}

void CComponent::SetScheduleInclusion(BOOL include, BOOL recordUndo)
{
    DWORD bits = 0;
    for (DWORD b : {static_cast<DWORD>(DOC_EQUIPMENT_SCHEDULE), static_cast<DWORD>(DOC_ELECTRICAL_SCHEDULE),
                    static_cast<DWORD>(DOC_BILL_OF_MATERIALS)})
        if (SupportsDocument(b))
            bits |= b;
    if (bits == 0)
        return;
    if (include) {
        if ((m_documentFlags & bits) == bits)
            return;
        if (recordUndo)
            PushUndoModify();
        m_documentFlags |= bits;
    } else {
        if ((m_documentFlags & bits) == 0)
            return;
        if (recordUndo)
            PushUndoModify();
        m_documentFlags &= ~bits;
    }
}

void CComponent::PropagateScheduleInclusion(BOOL recordUndo)
{
    if (!SupportsDocument(DOC_EQUIPMENT_SCHEDULE_PACKAGED))
        return;
    const CComponentServices* services = GetComponentServices();
    if (!services)
        return;
    CObArray attached;
    services->GetAttachedComponentsSorted(attached, this, TRUE);
    const BOOL include = (m_documentFlags & DOC_EQUIPMENT_SCHEDULE_PACKAGED) == 0;
    for (INT_PTR i = 0; i < attached.GetSize(); ++i)
        if (attached[i] && attached[i]->IsKindOf(RUNTIME_CLASS(CComponent)))
            static_cast<CComponent*>(attached[i])->SetScheduleInclusion(include, recordUndo);
}

BOOL CComponent::RefreshEquipmentSelection(const BYTE& selectionMode, CEquipment* equipment)
{
    if (!equipment)
        return FALSE;
    if (selectionMode == 2) {
        if (equipment->GetEquipmentFlags() & CEquipment::Flag_NoManufacturer)
            return FALSE;
        return equipment->SelectAutomatically(0, FALSE);
    }
    equipment->SetManufacturerText(CString());
    equipment->SetModelText(CString());
    return FALSE;
}

BOOL CComponent::QueryFlagAnyScenario(DWORD code, int position)
{
    const int n = GetScenarioCount();
    for (int s = 0; s < n; ++s)
        if (QueryFlag(code, s, position))
            return TRUE;
    return FALSE;
}
