// Parts, packaged schedules and embedded selections of components.
#include "model/component/CComponent.h"

#include "model/component/CComponentRegistry.h"
#include "model/component/CComponentServices.h"
#include "model/component/CInsertNext.h"
#include "model/display/CPhysicalConnection.h"
#include "model/display/CProjectServices.h"
#include "model/document/Serialization.h"

#include <utility>
#include <vector>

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

namespace {

// Every attached drive of the host, with the drive index each answers.
void CollectAttachedDrives(const CComponentServices* services, const CComponent* host,
                           std::vector<std::pair<CComponent*, int>>& drives)
{
    if (!services)
        return;
    CObArray attached;
    services->GetAttachedObjects(attached, host);
    for (INT_PTR i = 0; i < attached.GetSize(); ++i) {
        auto* c = dynamic_cast<CComponent*>(attached[i]);
        int index = -1;
        if (c && c->GetHostedDriveIndex(index))
            drives.emplace_back(c, index);
    }
}

} // namespace

void CComponent::EnsureVariableSpeedDrive(const BYTE& speedMode, int driveIndex, CInsertNextArray& steps)
{
    constexpr BYTE kVariableSpeed = 2;
    if (speedMode != kVariableSpeed || IsFloorPlanSymbol() || !HasViewportCopy())
        return;
    std::vector<std::pair<CComponent*, int>> drives;
    CollectAttachedDrives(GetComponentServices(), this, drives);
    bool found = false;
    for (const auto& [drive, index] : drives) {
        if (index == driveIndex) {
            found = true;
            drive->AddMissingParts(steps);
        }
    }
    if (found)
        return;
    CComponent* drive = CreateVariableSpeedDrive(m_pProject);
    if (!drive)
        return;   // no drive family in this program: nothing to add
    drive->BindToDriveHost(this, driveIndex);
    drive->SetSymbolVariant(IsFloorPlanSymbol());
    steps.AddObject(drive);
    steps.AddPhysicalConnection(new CPhysicalConnection(m_pProject, this, drive));
    drive->AddMissingParts(steps);
}

void CComponent::AttachVariableSpeedDrives()
{
    std::vector<std::pair<CComponent*, int>> drives;
    CollectAttachedDrives(GetComponentServices(), this, drives);
    for (const auto& [drive, index] : drives)
        drive->BindToDriveHost(this, index);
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
