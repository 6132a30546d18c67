// The document side of the schematic views: the project they show and the
// list of views open on it, through which a view tells the others what
// changed. The project document owns one; tests make their own.
#pragma once

#include "platform/CObject.h"
#include "platform/CString.h"

#include <vector>

class COrvaneView;
class CPDF;
class CProject;
class IViewEditors;

class CViewDocument {
public:
    explicit CViewDocument(CProject* project = nullptr) : m_pProject(project) {}
    virtual ~CViewDocument() = default;

    CProject* GetProject() const { return m_pProject; }
    void SetProject(CProject* project) { m_pProject = project; }

    void AddView(COrvaneView* view);
    void RemoveView(COrvaneView* view);
    const std::vector<COrvaneView*>& GetViews() const { return m_Views; }
    // Every view but the sender gets the hint.
    void UpdateAllViews(COrvaneView* sender, int hint = 0, CObject* pHint = nullptr);

    // The new-project wizard is running: the views draw nothing.
    bool IsRunningWizard() const { return m_bRunningWizard; }
    void SetRunningWizard(bool running) { m_bRunningWizard = running; }
    // The folder of the document's file (PDF backgrounds are found from it).
    virtual CString GetPathName() const { return CString(); }
    // The PDF pages laid under the project's pages (not owned); null while
    // the document keeps none (the PDF commands are disabled then).
    CPDF* GetPdfBackground() const { return m_pPdfBackground; }
    void SetPdfBackground(CPDF* background) { m_pPdfBackground = background; }
    // The identification whose properties a shortcut asked to open (empty:
    // the project's own properties).
    virtual CString GetOpenPropertiesRequest() const { return m_strOpenPropertiesRequest; }
    void SetOpenPropertiesRequest(const CString& identification) { m_strOpenPropertiesRequest = identification; }
    // The document has changes not yet saved.
    virtual BOOL IsModified() const { return FALSE; }
    // File Save of the document (which also writes the coordination files);
    // TRUE when it was saved.
    virtual BOOL Save() { return FALSE; }
    // The editors and dialogs the views' commands open; never null (the
    // default answers as a cancelled dialog).
    IViewEditors& GetEditors() const;
    void SetEditors(IViewEditors* editors) { m_pEditors = editors; }

private:
    CProject* m_pProject = nullptr;
    std::vector<COrvaneView*> m_Views;
    bool m_bRunningWizard = false;
    IViewEditors* m_pEditors = nullptr;
    CPDF* m_pPdfBackground = nullptr;
    CString m_strOpenPropertiesRequest;
};
