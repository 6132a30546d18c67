#include "app/CShellDocManager.h"

#include "platform/Prompt.h"
#include "platform/Settings.h"

#include <algorithm>
#include <strings.h>

CShellDocManager::CShellDocManager()
{
    m_Opener = [](const CString& path) -> std::unique_ptr<CShellDocument> {
        if (!CPlaceholderDoc::CanOpen(path)) {
            AfxMessageBox(CString("Unable to open " + path).GetString(), MB_OK | MB_ICONERROR);
            return nullptr;
        }
        return std::make_unique<CPlaceholderDoc>(path);
    };
    m_Creator = [] { return std::make_unique<CPlaceholderDoc>(); };
}

CShellDocument* CShellDocManager::OpenDocumentFile(const CString& path)
{
    std::unique_ptr<CShellDocument> doc = m_Opener ? m_Opener(path) : nullptr;
    if (!doc)
        return nullptr;
    CShellDocument* raw = doc.get();
    m_Documents.push_back(std::move(doc));
    AddToRecentFiles(path);
    if (m_OnOpened)
        m_OnOpened(raw);
    return raw;
}

CShellDocument* CShellDocManager::NewDocument()
{
    std::unique_ptr<CShellDocument> doc = m_Creator ? m_Creator() : nullptr;
    if (!doc)
        return nullptr;
    CShellDocument* raw = doc.get();
    m_Documents.push_back(std::move(doc));
    if (m_OnOpened)
        m_OnOpened(raw);
    return raw;
}

void CShellDocManager::CloseDocument(CShellDocument* doc)
{
    const auto it = std::find_if(m_Documents.begin(), m_Documents.end(), [doc](const auto& d) { return d.get() == doc; });
    if (it == m_Documents.end())
        return;
    if (m_OnClosed)
        m_OnClosed(doc);
    m_Documents.erase(it);
}

void CShellDocManager::AddToRecentFiles(const CString& path)
{
    if (path.IsEmpty())
        return;
    RemoveFromRecentFiles(path);
    m_RecentFiles.insert(m_RecentFiles.begin(), path);
    if (m_RecentFiles.size() > static_cast<size_t>(kRecentFileCount))
        m_RecentFiles.resize(kRecentFileCount);
}

void CShellDocManager::RemoveFromRecentFiles(const CString& path)
{
    for (auto it = m_RecentFiles.begin(); it != m_RecentFiles.end(); ++it) {
        if (strcasecmp(it->GetString(), path.GetString()) == 0) {
            m_RecentFiles.erase(it);
            return;
        }
    }
}

void CShellDocManager::LoadRecentFiles()
{
    m_RecentFiles.clear();
    for (int i = 1; i <= kRecentFileCount; ++i) {
        CString entry;
        entry.Format("File%d", i);
        CString path;
        if (GetSettingsStore().GetString("Recent File List", entry, path) && !path.IsEmpty())
            m_RecentFiles.push_back(path);
    }
}

void CShellDocManager::SaveRecentFiles() const
{
    ISettingsStore& store = GetSettingsStore();
    for (int i = 1; i <= kRecentFileCount; ++i) {
        CString entry;
        entry.Format("File%d", i);
        if (static_cast<size_t>(i) <= m_RecentFiles.size())
            store.WriteString("Recent File List", entry, m_RecentFiles[static_cast<size_t>(i - 1)]);
        else
            store.DeleteEntry("Recent File List", entry);
    }
}
