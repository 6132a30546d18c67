// The editors, dialogs and wizards that the schematic view's commands open.
// The view decides when and what; the host shows the window and answers, so
// the view stays free of any toolkit and tests script every answer. The
// defaults answer as a cancelled dialog.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CProject;
class CProjectDispObj;
class CScenarioArray;
class CTypeGroupList;

#include <vector>

// One line of the coordination or shortcut dialogs: the project itself (a
// null object) or one placed object, with what the user chose for it - the
// coordination flag word, or whether it has a shortcut (0 or 1).
struct CViewObjectChoice {
    CProjectDispObj* m_pObject = nullptr;
    DWORD m_dwValue = 0;
};

class IViewEditors {
public:
    virtual ~IViewEditors() = default;

    // Pages of the project's own property sheet that a command opens first.
    enum ProjectPage : int { PageProperties = 0, PageCoordination = 8, PagePdfBackground = 16 };
    // The project's property sheet, modal; TRUE after OK.
    virtual BOOL EditProjectProperties(CProject& project, int page) { return FALSE; }

    // An existing file chosen in an Open dialog; empty when cancelled.
    // filter pairs a description with its pattern: "PDF Files (*.pdf)|*.pdf|".
    virtual CString AskOpenFileName(const CString& title, const CString& filter) { return CString(); }

    // "Merge Project Properties": which kinds of project-wide data to take
    // from the project on the clipboard (the project's MergeProperties_
    // bits); TRUE after OK.
    virtual BOOL AskMergeProjectProperties(CProject& project, DWORD& parts) { return FALSE; }

    // "Insert Glycol Feed System": the type of feeder and its static height
    // above the tank (ft) the user chose; TRUE after OK.
    virtual BOOL AskGlycolFeedSystem(CProject& project, BYTE& type, double& staticHeight) { return FALSE; }

    // The scaling dialogs, started from the current value; TRUE after OK.
    virtual BOOL AskPdfBackgroundScaling(CProject& project, double& scale) { return FALSE; }
    virtual BOOL AskSchematicScaling(CProject& project, double& scale) { return FALSE; }

    // "Select Type": which group of a mixed selection to edit or only to
    // keep selected.
    enum SelectTypeAnswer : int { SelectTypeCancel = 0, SelectTypeEdit = 1, SelectTypeSelectOnly = 2 };
    virtual int SelectTypeToEdit(const CTypeGroupList& groups, int& chosen) { return SelectTypeCancel; }

    // The scenario manager on a copy of the project's scenarios: TRUE after
    // OK with the edited list in result.
    virtual BOOL EditScenarioList(CProject& project, CScenarioArray& result) { return FALSE; }

    // The find dialogs (equipment 32913, unconnected components 32914): they
    // select what they find in the project; the answer is IDOK, IDCANCEL, or
    // the command to run on the selection (32900 properties, 32901 delete).
    virtual int RunFindDialog(UINT id, CProject& project) { return 2; }

    // The tool dialogs of the Tools menu (options and calculators), modal.
    virtual void ShowToolDialog(UINT id, CProject& project) {}

    // Manage Coordination and Manage Shortcuts: TRUE after OK with one line
    // per entry of the dialog.
    virtual BOOL ManageCoordination(CProject& project, std::vector<CViewObjectChoice>& result) { return FALSE; }
    virtual BOOL ManageShortcuts(CProject& project, std::vector<CViewObjectChoice>& result) { return FALSE; }
    // The related-documents download wizard, modal.
    virtual void RunDownloadRelatedDocuments(CProject& project) {}
    // The Revit manager window: runs the link until the user closes it.
    virtual void ShowRevitManager(CProject& project) {}
    // Opens a file with the program the desktop registers for it, which
    // reports its own errors.
    virtual void OpenWithRegisteredProgram(const CString& path) {}
    // The linked data files, re-imported as the user picks them.
    virtual void ShowLinkedFiles(CProject& project) {}
};
