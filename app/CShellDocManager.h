// Keeps the open projects of the program and opens new ones. The project
// document plugs in through SetOpener and SetCreator; until then projects are
// CPlaceholderDoc. The members that the application's commands set tell the
// next open what kind of open it is.
#pragma once

#include "app/CShellDocument.h"

#include "platform/CString.h"

#include <functional>
#include <memory>
#include <vector>

class CShellDocManager {
public:
    using Opener = std::function<std::unique_ptr<CShellDocument>(const CString& path)>;
    using Creator = std::function<std::unique_ptr<CShellDocument>()>;
    using Listener = std::function<void(CShellDocument*)>;

    static constexpr int kRecentFileCount = 10;

    enum ImportKind { kImportNone = 0, kImportCalmeris = 1, kImportKavoLoad = 2, kImportChvac = 3, kImportGbXml = 4, kImportTrane = 5 };

    CShellDocManager();

    void SetOpener(Opener opener) { m_Opener = std::move(opener); }
    void SetCreator(Creator creator) { m_Creator = std::move(creator); }
    // Told of every document opened or created (the main frame gives it a window).
    void SetOpenListener(Listener listener) { m_OnOpened = std::move(listener); }
    void SetCloseListener(Listener listener) { m_OnClosed = std::move(listener); }

    // Opens a file; null when it cannot be opened (the opener has told the user).
    CShellDocument* OpenDocumentFile(const CString& path);
    CShellDocument* NewDocument();
    void CloseDocument(CShellDocument* doc);
    const std::vector<std::unique_ptr<CShellDocument>>& GetDocuments() const { return m_Documents; }

    // The recent-file list, newest first.
    const std::vector<CString>& GetRecentFiles() const { return m_RecentFiles; }
    void AddToRecentFiles(const CString& path);
    // Removes the first entry equal to path without regard to case.
    void RemoveFromRecentFiles(const CString& path);
    // The list lives in the settings section "Recent File List" as "File1"...
    void LoadRecentFiles();
    void SaveRecentFiles() const;

    BYTE m_bOpenExample = 0;
    int m_nImportKind = kImportNone;

private:
    Opener m_Opener;
    Creator m_Creator;
    Listener m_OnOpened;
    Listener m_OnClosed;
    std::vector<std::unique_ptr<CShellDocument>> m_Documents;
    std::vector<CString> m_RecentFiles;
};
