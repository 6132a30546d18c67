// How the program opens and creates projects: installs the project document
// in the shell's document manager, opens open-properties shortcuts and files
// to import, and builds the file dialogs' filters for each kind of open.
#pragma once

#include "app/CShellDocManager.h"

#include "platform/CString.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class COrvaneDoc;

class COrvaneDocManager {
public:
    struct Filter {
        const char* description;
        const char* pattern;
    };

    // The filters of the open dialog for an import kind (0: the project and
    // shortcut files), always followed by "All Files (*.*)".
    static std::vector<Filter> GetFilters(int importKind);
    // The same as a Qt file dialog's filter text.
    static QString FilterText(int importKind);

    // Makes COrvaneDoc the shell's document for opening and creating.
    static void Install(CShellDocManager& docs);
    // Opens a path for the shell: a project, an open-properties shortcut
    // (the project of its name, then the properties it asks for) or a file to
    // import (the document then takes a project file name). Null when nothing
    // opened; the user has been told why.
    static std::unique_ptr<CShellDocument> Open(CShellDocManager& docs, const CString& path);
    static std::unique_ptr<CShellDocument> Create();

    // The program's Save As dialog (a Qt file dialog); installed into the
    // document's services by Install.
    static bool PromptSaveAs(CString& path);
};
