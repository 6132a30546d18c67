#include "app/CQtViewEditors.h"

#include "app/CMainFrame.h"
#include "app/COrvaneApp.h"
#include "app/CRevitLink.h"
#include "model/display/CProjectDispObj.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "ui/framework/CDlgAffinityLaws.h"
#include "ui/framework/CDlgBoilerFlueSizing.h"
#include "ui/framework/CDlgFluidProperties.h"
#include "ui/framework/CDlgInsertPreferredType.h"
#include "ui/framework/CDlgObjectList.h"
#include "ui/framework/CDlgOptions.h"
#include "ui/framework/CDlgProjectEdits.h"
#include "ui/framework/CDlgPsychrometricCalculators.h"
#include "ui/framework/CDlgRevitManager.h"
#include "ui/framework/CDlgScenarioManager.h"
#include "ui/framework/CDlgSelectObjType.h"
#include "ui/framework/CDlgViewZoom.h"

#include <QFileDialog>

#include <vector>

namespace {

// The link's reports go to the window's history.
class CHistoryReports : public IRevitLinkReports {
public:
    explicit CHistoryReports(IRevitHistory& history) : m_History(history) {}
    void ReportStatus(const CString& text) override { m_History.LogStatus(text); }
    void ReportReceived(const CString& text) override { m_History.LogReceived(text); }
    void ReportSent(const CString& text) override { m_History.LogSent(text); }

private:
    IRevitHistory& m_History;
};

enum : UINT {
    CmdFindEquipment = 32913,
    CmdFindUnconnected = 32914,
    CmdOptions = 33200,
    CmdFluidProperties = 33210,
    CmdBoilerFlueSize = 33211,
    CmdPumpLaws = 33212,
    CmdAirProperties = 33220,
    CmdMixedAir = 33221,
    CmdFanLaws = 33222,
};

}  // namespace

bool CRevitMonitorLink::IsConnected() const { return m_Link.IsBlockOpen(); }

void CRevitMonitorLink::TryConnect() { m_Link.OpenBlock(); }

bool CRevitMonitorLink::ProcessPendingRequest(IRevitHistory& history)
{
    CHistoryReports reports(history);
    return m_Link.ProcessRequest(&reports);
}

std::string CQtViewEditors::ToQtFilter(const CString& filter)
{
    // Descriptions and patterns alternate; Qt reads the pattern from the
    // description, and a description without its pattern is left out.
    std::string out;
    std::string text = filter.GetString();
    std::vector<std::string> parts;
    for (size_t start = 0; start <= text.size();) {
        const size_t bar = text.find('|', start);
        const std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!part.empty())
            parts.push_back(part);
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        out += (out.empty() ? "" : ";;") + parts[i];
    return out;
}

CString CQtViewEditors::AskOpenFileName(const CString& title, const CString& filter)
{
    const QString path = QFileDialog::getOpenFileName(m_pParent, QString::fromUtf8(title.GetString()), QString(),
                                                      QString::fromStdString(ToQtFilter(filter)));
    return CString(path.toUtf8().constData());
}

BOOL CQtViewEditors::AskPdfBackgroundScaling(CProject& project, double& scale)
{
    CDlgPDFBackgroundScaling dlg(&project, m_pParent);
    dlg.m_dScale = scale;
    if (dlg.exec() != QDialog::Accepted)
        return FALSE;
    scale = dlg.m_dScale;
    return TRUE;
}

BOOL CQtViewEditors::AskSchematicScaling(CProject& project, double& scale)
{
    CDlgSchematicScaling dlg(&project, m_pParent);
    dlg.m_dScale = scale;
    if (dlg.exec() != QDialog::Accepted)
        return FALSE;
    scale = dlg.m_dScale;
    return TRUE;
}

BOOL CQtViewEditors::AskMergeProjectProperties(CProject&, DWORD& parts)
{
    CDlgMergeProjectProperties dlg(m_pParent);
    dlg.m_dwParts = parts;
    if (dlg.exec() != QDialog::Accepted)
        return FALSE;
    // The dialog's bits are the project's merge bits.
    static_assert(MergeNotes == CProject::MergeProperties_Notes && MergeElectrical == CProject::MergeProperties_ElectricalData
                  && MergeCosts == CProject::MergeProperties_CostData
                  && MergeControlPoints == CProject::MergeProperties_ControlPoints
                  && MergeFixtureUnits == CProject::MergeProperties_FixtureUnitFlows);
    parts = dlg.m_dwParts;
    return TRUE;
}

BOOL CQtViewEditors::AskGlycolFeedSystem(CProject& project, BYTE& type, double& staticHeight)
{
    // The dialog keeps its choices program-wide for its next opening.
    CDlgInsertGlycolFeedSystem dlg(&project, m_pParent);
    if (dlg.exec() != QDialog::Accepted)
        return FALSE;
    type = OrvaneGlobals().m_ToolDialogs.m_nGlycolFeedSystemType;
    staticHeight = OrvaneGlobals().m_ToolDialogs.m_dGlycolFeedSystemStaticHeight;
    return TRUE;
}

void CQtViewEditors::OpenWithRegisteredProgram(const CString& path)
{
    ShellOpen(m_pParent, QString::fromUtf8(path.GetString()));
}

int CQtViewEditors::SelectTypeToEdit(const CTypeGroupList& groups, int& chosen)
{
    std::vector<CDlgSelectObjType::CTypeRow> rows;
    for (INT_PTR g = 0; g < groups.GetSize(); ++g) {
        const CTypeGroup* group = groups.GetAt(g);
        if (!group)
            continue;
        CDlgSelectObjType::CTypeRow row;
        row.m_strName = group->m_name;
        for (INT_PTR i = 0; i < group->m_objects.GetSize(); ++i)
            if (CProjectDispObj* obj = group->m_objects.GetAt(i)) {
                if (!row.m_strIdentifications.IsEmpty())
                    row.m_strIdentifications += ", ";
                row.m_strIdentifications += obj->GetIdentification(-1);
            }
        row.m_nTag = static_cast<int>(g);
        rows.push_back(row);
    }
    CDlgSelectObjType dlg(rows, m_pParent);
    const int result = dlg.exec();
    const CDlgSelectObjType::CTypeRow* row = dlg.GetSelected();
    if (!row || (result != CDlgSelectObjType::IdEdit && result != CDlgSelectObjType::IdSelectOnly))
        return SelectTypeCancel;
    chosen = row->m_nTag;
    return result == CDlgSelectObjType::IdEdit ? SelectTypeEdit : SelectTypeSelectOnly;
}

BOOL CQtViewEditors::EditScenarioList(CProject& project, CScenarioArray& result)
{
    CDlgScenarioManager dlg(&project, m_pParent);
    if (dlg.exec() != QDialog::Accepted)
        return FALSE;
    dlg.FillResult(result);
    return TRUE;
}

int CQtViewEditors::RunFindDialog(UINT id, CProject& project)
{
    const ObjectListKind kind = id == CmdFindUnconnected ? ObjectListKind::FindUnconnected : ObjectListKind::FindEquipment;
    CDlgObjectList dlg(kind, project, m_SelectInView, m_pParent);
    // Select is IDOK (1), Cancel IDCANCEL (2); Edit and Delete end with their commands.
    const int result = dlg.exec();
    return result == QDialog::Rejected ? 2 : result;
}

void CQtViewEditors::ShowToolDialog(UINT id, CProject& project)
{
    switch (id) {
    case CmdOptions: {
        CProgramOptions current;
        if (COrvaneApp* app = COrvaneApp::Get()) {
            current.m_bBackup = app->m_bBackup ? 1 : 0;
            current.m_dBackupMinutes = app->m_dBackupTime;
            current.m_bExpandPropertyTree = app->m_bExpandPropertyTree ? 1 : 0;
        }
        auto apply = [this](const CProgramOptions& o) {
            if (m_ApplyOptions) {
                m_ApplyOptions(o);
                return;
            }
            if (COrvaneApp* app = COrvaneApp::Get()) {
                app->m_bBackup = o.m_bBackup != 0;
                app->m_dBackupTime = o.m_dBackupMinutes;
                app->m_bExpandPropertyTree = o.m_bExpandPropertyTree != 0;
                app->SaveAppOptions();
            }
        };
        CDlgOptions dlg(&project, current, apply, m_pParent);
        dlg.exec();
        return;
    }
    case CmdFluidProperties: CDlgFluidProperties(&project, m_pParent).exec(); return;
    case CmdBoilerFlueSize: CDlgBoilerFlueSizing(&project, m_pParent).exec(); return;
    case CmdPumpLaws: CDlgPumpLaws(&project, m_pParent).exec(); return;
    case CmdAirProperties: CDlgAirProperties(&project, m_pParent).exec(); return;
    case CmdMixedAir: CDlgMixedAir(&project, m_pParent).exec(); return;
    case CmdFanLaws: CDlgFanLaws(&project, m_pParent).exec(); return;
    default: return;
    }
}

BOOL CQtViewEditors::RunManager(bool coordination, CProject& project, std::vector<CViewObjectChoice>& result)
{
    CDlgObjectList dlg(coordination ? ObjectListKind::ManageCoordination : ObjectListKind::ManageShortcuts, project,
                       m_SelectInView, m_pParent);
    // The view writes the answers with its own undo items.
    dlg.SetWriteOnOk(false);
    if (dlg.exec() != QDialog::Accepted)
        return FALSE;
    const CObjectListModel& model = dlg.GetModel();
    for (int i = 0; i < model.GetCount(); ++i) {
        const CObjectListEntry& e = model.GetEntry(i);
        if (!e.m_pObject && !e.m_pProject)
            continue;
        result.push_back(CViewObjectChoice{e.m_pObject, coordination ? e.m_dwFlags : DWORD(e.m_bShortcut ? 1 : 0)});
    }
    return TRUE;
}

BOOL CQtViewEditors::ManageCoordination(CProject& project, std::vector<CViewObjectChoice>& result)
{
    return RunManager(true, project, result);
}

BOOL CQtViewEditors::ManageShortcuts(CProject& project, std::vector<CViewObjectChoice>& result)
{
    return RunManager(false, project, result);
}

void CQtViewEditors::ShowRevitManager(CProject& project)
{
    std::unique_ptr<IRevitLinkSource> source = m_RevitSource ? m_RevitSource(project) : nullptr;
    CRevitLink link(source.get());
    CRevitMonitorLink monitor(link);
    CDlgRevitManager dlg(&project, monitor, m_pParent);
    dlg.exec();
    // The window has stopped polling; the link closes with it.
    link.CloseBlock();
}
