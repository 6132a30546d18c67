// The windows behind the schematic view's editors: the scenario manager,
// the find and manage dialogs, the tool dialogs with the program options,
// the scaling and select-type dialogs and the Revit connection window, each
// run modally over the view's project. The view keeps the decisions and the
// undo; this class only shows the dialogs and hands back the answers.
#pragma once

#include "app/view/IViewEditors.h"
#include "ui/framework/core/CRevitMonitor.h"

#include <functional>
#include <memory>
#include <string>

class CRevitLink;
class IRevitLinkSource;
class QWidget;

// The Revit connection window's view of the live link.
class CRevitMonitorLink : public IRevitMonitorLink {
public:
    explicit CRevitMonitorLink(CRevitLink& link) : m_Link(link) {}
    bool IsConnected() const override;
    void TryConnect() override;
    bool ProcessPendingRequest(IRevitHistory& history) override;

private:
    CRevitLink& m_Link;
};

class CQtViewEditors : public IViewEditors {
public:
    explicit CQtViewEditors(QWidget* parent = nullptr) : m_pParent(parent) {}

    // Selects objects in the schematic view while a find dialog is open.
    std::function<void(const std::vector<CProjectDispObj*>&)> m_SelectInView;
    // The project as the Revit link reads it; none leaves the link without
    // project data (it still answers its status requests).
    std::function<std::unique_ptr<IRevitLinkSource>(CProject&)> m_RevitSource;

    CString AskOpenFileName(const CString& title, const CString& filter) override;
    BOOL AskPdfBackgroundScaling(CProject& project, double& scale) override;
    BOOL AskSchematicScaling(CProject& project, double& scale) override;
    BOOL AskMergeProjectProperties(CProject& project, DWORD& parts) override;
    BOOL AskGlycolFeedSystem(CProject& project, BYTE& type, double& staticHeight) override;
    int SelectTypeToEdit(const CTypeGroupList& groups, int& chosen) override;
    BOOL EditScenarioList(CProject& project, CScenarioArray& result) override;
    int RunFindDialog(UINT id, CProject& project) override;
    void ShowToolDialog(UINT id, CProject& project) override;
    BOOL ManageCoordination(CProject& project, std::vector<CViewObjectChoice>& result) override;
    BOOL ManageShortcuts(CProject& project, std::vector<CViewObjectChoice>& result) override;
    void ShowRevitManager(CProject& project) override;
    void OpenWithRegisteredProgram(const CString& path) override;

    // "Description (*.x)|*.x|...||" as a Qt filter list ("Description (*.x);;...").
    static std::string ToQtFilter(const CString& filter);

    // Applies options accepted in the options dialog to the program and its
    // profile (none: they only stay in the dialog).
    std::function<void(const struct CProgramOptions&)> m_ApplyOptions;

private:
    BOOL RunManager(bool coordination, CProject& project, std::vector<CViewObjectChoice>& result);
    QWidget* m_pParent;
};
