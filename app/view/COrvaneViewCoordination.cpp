// COrvaneView: the commands that tie a project to files and programs outside
// it - coordination file options and flags, shortcuts, related documents,
// linked data files and the Revit connection.
#include "app/view/COrvaneView.h"

#include "app/view/CViewDocument.h"
#include "app/view/IViewEditors.h"
#include "model/component/CComponent.h"
#include "model/connectors/CConnector.h"
#include "model/equipment/CEquipment.h"
#include "model/project/CProject.h"
#include "model/undo/CUndoModify.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <vector>

namespace {
// The equipment flag of an object that has an open-properties shortcut.
constexpr BYTE kEquipmentShortcut = 0x10;

// Records the object's state before a flag of it changes.
void RecordObjectChange(CProject& p, CProjectDispObj* obj)
{
    if (auto* connector = dynamic_cast<CConnector*>(obj))
        p.AddUndoItem(new CUndoConnectorModify(connector));
    else if (auto* component = dynamic_cast<CComponent*>(obj))
        p.AddUndoItem(new CUndoComponentModify(component));
}
}  // namespace

void COrvaneView::OnManageCoordination()
{
    CProject* p = GetProject();
    std::vector<CViewObjectChoice> result;
    if (!p || !m_pDocument->GetEditors().ManageCoordination(*p, result))
        return;
    p->StartNewUndoLevel();
    for (const CViewObjectChoice& entry : result) {
        if (!entry.m_pObject) {
            if (entry.m_dwValue != p->m_dwCoordination) {
                p->AddUndoItem(new CUndoProjectModify(p));
                p->m_dwCoordination = entry.m_dwValue;
                p->SetModifiedFlag();
            }
        } else if (entry.m_dwValue != entry.m_pObject->GetDocumentFlags()) {
            RecordObjectChange(*p, entry.m_pObject);
            entry.m_pObject->SetDocumentFlags(entry.m_dwValue);
            entry.m_pObject->SetModified();
        }
    }
}

void COrvaneView::OnManageShortcuts()
{
    CProject* p = GetProject();
    std::vector<CViewObjectChoice> result;
    if (!p || !p->IsEditable() || !m_pDocument->GetEditors().ManageShortcuts(*p, result))
        return;
    p->StartNewUndoLevel();
    for (const CViewObjectChoice& entry : result) {
        const bool wanted = entry.m_dwValue != 0;
        if (!entry.m_pObject) {
            if (wanted != ((p->m_dwFlags & ProjectFlag_OpenPropertiesMarker) != 0)) {
                p->AddUndoItem(new CUndoProjectModify(p));
                p->m_dwFlags ^= ProjectFlag_OpenPropertiesMarker;
                p->SetModifiedFlag();
            }
            continue;
        }
        auto* equipment = dynamic_cast<CEquipment*>(entry.m_pObject);
        if (!equipment || wanted == ((equipment->GetEquipmentFlags() & kEquipmentShortcut) != 0))
            continue;
        RecordObjectChange(*p, entry.m_pObject);
        equipment->SetEquipmentFlags(static_cast<BYTE>(equipment->GetEquipmentFlags() ^ kEquipmentShortcut));
        entry.m_pObject->SetModified();
    }
}

void COrvaneView::OnRevitConnection()
{
    CProject* p = GetProject();
    if (!p)
        return;
    p->StartNewUndoLevel();
    // Revit links the DXF schematic (0) and equipment schedule (2) that saving
    // writes; without them there is nothing to link.
    const struct {
        BYTE type;
        const char* question;
    } outputs[] = {
        {0, "The DXF schematic output is currently unavailable. If not enabled, this output may not be available for "
            "linking into Revit.\n\nDo you want to enable this output?"},
        {2, "The DXF equipment schedule output is currently unavailable. If not enabled, this output may not be "
            "available for linking into Revit.\n\nDo you want to enable this output?"},
    };
    for (const auto& output : outputs) {
        if (p->IsCoordinationExportEnabled(output.type))
            continue;
        const int answer = AfxMessageBox(output.question, MB_YESNOCANCEL);
        if (answer == IDCANCEL)
            return;
        if (answer == IDYES) {
            p->EnableCoordinationExport(output.type, true);
            p->SetModifiedFlag();
        }
    }
    if (p->IsCalculationPending()) {
        if (AfxMessageBox("The project needs to be recalculated before proceeding.\n\nDo you want to proceed with the "
                          "recalculation?",
                          MB_YESNOCANCEL) != IDYES)
            return;
        p->RecalculateIfPending();
        if (p->IsCalculationPending()) {
            AfxMessageBox("Since project calculations were cancelled before completion,\nthe requested operation is "
                          "being cancelled.",
                          MB_OK);
            return;
        }
        p->SetModifiedFlag();
    }
    if (m_pDocument->IsModified()) {
        if (AfxMessageBox("The project has been modified and needs to be saved before proceeding.\n\nDo you want to "
                          "proceed with saving the project?",
                          MB_YESNOCANCEL) != IDYES)
            return;
        m_pDocument->Save();
        if (m_pDocument->IsModified()) {
            AfxMessageBox("Since project saving wasn't completed,\nthe requested operation is being cancelled.", MB_OK);
            return;
        }
    }
    m_pDocument->GetEditors().ShowRevitManager(*p);
}

BOOL COrvaneView::GetCoordinationFileMenu(std::vector<CString>& texts) const
{
    texts.clear();
    CStringArray paths;
    if (const CProject* p = GetProject())
        p->GetCoordinationFilePaths(paths);
    if (paths.GetSize() == 0) {
        texts.push_back(kNoCoordinationFiles);
        return FALSE;
    }
    if (m_pDocument->IsModified()) {
        texts.push_back("project is modified; coordination files are out of date; save to update files");
        return FALSE;
    }
    for (INT_PTR i = 0; i < paths.GetSize() && i <= ID_OPEN_COORDINATION_LAST - ID_OPEN_COORDINATION_FIRST; ++i) {
        const CString& path = paths[i];
        const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
        CString name = path.Mid(slash + 1);
        // A menu takes "&" for the mnemonic: doubled, it shows as itself.
        name.Replace("&", "&&");
        texts.push_back(name);
    }
    return TRUE;
}

BOOL COrvaneView::OnCoordinationCommand(UINT id)
{
    CProject* p = GetProject();
    if (id >= ID_OPEN_COORDINATION_FIRST && id <= ID_OPEN_COORDINATION_LAST) {
        // The files on disk are those of the last save: while there are
        // changes they describe another project.
        if (!p || m_pDocument->IsModified())
            return TRUE;
        CStringArray paths;
        p->GetCoordinationFilePaths(paths);
        const INT_PTR index = static_cast<INT_PTR>(id - ID_OPEN_COORDINATION_FIRST);
        if (index < paths.GetSize() && !paths[index].IsEmpty())
            m_pDocument->GetEditors().OpenWithRegisteredProgram(paths[index]);
        return TRUE;
    }
    switch (id) {
    case ID_COORDINATION_OPTIONS:
        if (p && p->IsEditable()) {
            p->StartNewUndoLevel();
            m_pDocument->GetEditors().EditProjectProperties(*p, IViewEditors::PageCoordination);
        }
        return TRUE;
    case ID_MANAGE_COORDINATION: OnManageCoordination(); return TRUE;
    case ID_MANAGE_SHORTCUTS: OnManageShortcuts(); return TRUE;
    case ID_DOWNLOAD_RELATED_DOCUMENTS:
        if (!p || !p->IsEditable())
            return TRUE;
        // The documents go beside the project file.
        if (m_pDocument->GetPathName().IsEmpty())
            AfxMessageBox("Project must be saved first.", MB_OK);
        else
            m_pDocument->GetEditors().RunDownloadRelatedDocuments(*p);
        return TRUE;
    case ID_REVIT_CONNECTION: OnRevitConnection(); return TRUE;
    case ID_UPDATE_DATA_LINKS:
        if (p)
            m_pDocument->GetEditors().ShowLinkedFiles(*p);
        return TRUE;
    default: return FALSE;
    }
}

BOOL COrvaneView::OnUpdateCoordinationCommand(UINT id, CCmdUIState& ui)
{
    CProject* p = GetProject();
    const BOOL editable = p && p->IsEditable();
    if (id >= ID_OPEN_COORDINATION_FIRST && id <= ID_OPEN_COORDINATION_LAST) {
        std::vector<CString> texts;
        ui.Enable(GetCoordinationFileMenu(texts) && id - ID_OPEN_COORDINATION_FIRST < texts.size());
        return TRUE;
    }
    switch (id) {
    case ID_COORDINATION_OPTIONS:
    case ID_MANAGE_SHORTCUTS:
    case ID_DOWNLOAD_RELATED_DOCUMENTS: ui.Enable(editable); return TRUE;
    case ID_MANAGE_COORDINATION:
    case ID_REVIT_CONNECTION:
    case ID_UPDATE_DATA_LINKS: return TRUE;
    default: return FALSE;
    }
}
