#include "app/CChildFrame.h"

#include "app/COrvaneDoc.h"
#include "app/CProjectRevitSource.h"
#include "app/CQtViewEditors.h"
#include "app/CShellDocument.h"
#include "app/view/COrvaneTabbedView.h"
#include "app/view/COrvaneView.h"
#include "app/view/CViewDocument.h"

#include <QCloseEvent>

namespace {

// The views' side of a project document: its project and file path, and the
// document's update hints passed on to every view.
class CDocViewDocument : public CViewDocument {
public:
    explicit CDocViewDocument(COrvaneDoc* doc) : CViewDocument(doc->GetProject()), m_pDoc(doc) {}
    CString GetPathName() const override { return m_pDoc->GetPathName(); }
    CString GetOpenPropertiesRequest() const override { return m_pDoc->GetOpenPropertiesRequest(); }
    BOOL IsModified() const override { return m_pDoc->IsModified(); }
    BOOL Save() override { return m_pDoc->DoFileSave(); }

private:
    COrvaneDoc* m_pDoc;
};

}  // namespace

CChildFrame::CChildFrame(CShellDocument* doc, QWidget* parent) : QMdiSubWindow(parent), m_Doc(doc)
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (auto* projectDoc = dynamic_cast<COrvaneDoc*>(doc)) {
        // A project document shows its schematic: one view per tab.
        m_pViewDocument = std::make_unique<CDocViewDocument>(projectDoc);
        auto* tabs = new COrvaneTabbedView(m_pViewDocument.get(), this);
        tabs->m_CommandSink = [projectDoc](UINT id) { projectDoc->OnCommand(id); };
        CViewDocument* views = m_pViewDocument.get();
        // The dialogs the views' commands open, over this frame.
        m_pEditors = std::make_unique<CQtViewEditors>(this);
        m_pEditors->m_SelectInView = [views](const std::vector<CProjectDispObj*>& objects) {
            if (views->GetViews().empty())
                return;
            if (objects.empty()) {
                views->UpdateAllViews(nullptr, COrvaneView::HintClearSelection);
                return;
            }
            COrvaneView* view = views->GetViews().front();
            for (size_t i = 0; i < objects.size(); ++i)
                view->Select(objects[i], i > 0 ? TRUE : FALSE);
            view->InvalidateView(false);
        };
        // The Revit connection reads the project the document holds when it opens.
        m_pEditors->m_RevitSource = [](CProject& project) -> std::unique_ptr<IRevitLinkSource> {
            return std::make_unique<CProjectRevitSource>(project);
        };
        views->SetEditors(m_pEditors.get());
        // The PDF background commands work on the project's own background list.
        if (CProject* project = projectDoc->GetProject())
            views->SetPdfBackground(&project->m_PDFBackground);
        connect(projectDoc, &COrvaneDoc::updateAllViews, tabs, [projectDoc, views, tabs](int hint) {
            // A failed read can replace the document's project.
            views->SetProject(projectDoc->GetProject());
            views->SetPdfBackground(projectDoc->GetProject() ? &projectDoc->GetProject()->m_PDFBackground : nullptr);
            if (hint == COrvaneDoc::kHintAll)
                tabs->UpdateTabs();
            views->UpdateAllViews(nullptr, hint);
        });
        setWidget(tabs);
        UpdateTitle();
        return;
    }
    // Other documents have no view of their own.
    auto* view = new QWidget(this);
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, Qt::white);
    view->setPalette(pal);
    setWidget(view);
    UpdateTitle();
}

void CChildFrame::UpdateTitle()
{
    if (!m_Doc)
        return;
    QString title = QString::fromUtf8(m_Doc->GetTitle().GetString());
    if (m_Doc->IsModified())
        title += QStringLiteral(" *");
    setWindowTitle(title);
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    emit closing();
    m_Doc = nullptr;
    QMdiSubWindow::closeEvent(event);
}

CChildFrame::~CChildFrame()
{
    // The views leave the views' document as they go, so they go first.
    delete widget();
}
