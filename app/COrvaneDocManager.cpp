#include "app/COrvaneDocManager.h"

#include "app/CMainFrame.h"
#include "app/COrvaneApp.h"
#include "app/COrvaneDoc.h"
#include "model/document/OpenPropertiesShortcut.h"

#include <QApplication>
#include <QFileDialog>
#include <QWidget>

#include <strings.h>

namespace {

// The import formats in the order of their kind numbers (1 to 5).
const COrvaneDocManager::Filter kImportFilters[] = {
    {"Calmeris Files (*.rad)", "*.rad"},
    {"Kavo Load Files (*.kld)", "*.kld"},
    {"Chvac ASCII Spreadsheet Files (*.txt)", "*.txt"},
    {"gbXML Files (*.xml)", "*.xml"},
    {"Orvane Load Import Files (*.xml)", "*.xml"},
};
const COrvaneDocManager::Filter kDocumentFilters[] = {
    {"Orvane Project Files (*.orp)", "*.orp"},
    {"Orvane Project Shortcut Files (*.ors)", "*.ors"},
};
const COrvaneDocManager::Filter kAllFiles = {"All Files (*.*)", "*"};

std::unique_ptr<COrvaneDoc> Make()
{
    auto doc = std::make_unique<COrvaneDoc>();
    // The main frame shows the new title and modified state at once.
    QObject::connect(doc.get(), &COrvaneDoc::titleChanged, [] {
        if (COrvaneApp* app = COrvaneApp::Get(); app && app->GetMainFrame())
            app->GetMainFrame()->UpdateDocumentTitles();
    });
    QObject::connect(doc.get(), &COrvaneDoc::modifiedChanged, [] {
        if (COrvaneApp* app = COrvaneApp::Get(); app && app->GetMainFrame())
            app->GetMainFrame()->UpdateDocumentTitles();
    });
    if (COrvaneDoc::GetServices().onCreated)
        COrvaneDoc::GetServices().onCreated(*doc);
    return doc;
}

CString ExtensionOf(const CString& path)
{
    const int dot = path.ReverseFind('.');
    const int slash = path.ReverseFind('/');
    return dot > slash ? path.Mid(dot + 1) : CString();
}

}  // namespace

std::vector<COrvaneDocManager::Filter> COrvaneDocManager::GetFilters(int importKind)
{
    std::vector<Filter> filters;
    if (importKind >= 1 && importKind <= 5)
        filters.push_back(kImportFilters[importKind - 1]);
    else
        filters.assign(std::begin(kDocumentFilters), std::end(kDocumentFilters));
    filters.push_back(kAllFiles);
    return filters;
}

QString COrvaneDocManager::FilterText(int importKind)
{
    QStringList parts;
    for (const Filter& f : GetFilters(importKind)) {
        // Qt takes the patterns from the parentheses; the description keeps
        // the familiar "*.*" but must name the pattern Qt matches.
        QString text = QString::fromUtf8(f.description);
        if (QLatin1String(f.pattern) == QLatin1String("*"))
            text = QStringLiteral("All Files (*)");
        parts << text;
    }
    return parts.join(QStringLiteral(";;"));
}

void COrvaneDocManager::Install(CShellDocManager& docs)
{
    docs.SetOpener([&docs](const CString& path) { return Open(docs, path); });
    docs.SetCreator([] { return Create(); });
    COrvaneDoc::GetServices().promptSaveAs = &PromptSaveAs;
    COrvaneDoc::InstallStandardServices();
}

std::unique_ptr<CShellDocument> COrvaneDocManager::Open(CShellDocManager& docs, const CString& path)
{
    const CString ext = ExtensionOf(path);
    COpenPropertiesRequest request;
    const bool shortcut = strcasecmp(ext.GetString(), "ors") == 0 && ParseOpenPropertiesShortcut(path, request);
    const CString target = shortcut ? request.projectPath : path;

    auto doc = Make();
    if (!doc->OnOpenDocument(target))
        return nullptr;
    if (shortcut)
        doc->ApplyOpenProperties(request.verb, request.identification);
    docs.m_nImportKind = CShellDocManager::kImportNone;
    return doc;
}

std::unique_ptr<CShellDocument> COrvaneDocManager::Create()
{
    auto doc = Make();
    if (!doc->OnNewDocument())
        return nullptr;
    return doc;
}

bool COrvaneDocManager::PromptSaveAs(CString& path)
{
    QWidget* parent = QApplication::activeWindow();
    const QString chosen = QFileDialog::getSaveFileName(parent, QStringLiteral("Save As"), QString::fromUtf8(path.GetString()),
                                                        FilterText(0));
    if (chosen.isEmpty())
        return false;
    path = CString(chosen.toUtf8().constData());
    return true;
}
