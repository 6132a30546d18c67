// One related document to download, with the state that the download's
// worker thread writes and the window reads: every field is read and written
// under the task's lock.
#pragma once

#include "platform/CString.h"

#include <memory>
#include <mutex>
#include <vector>

class CRelatedDocument;

class CDownloadTask {
public:
    CDownloadTask(int id, std::unique_ptr<CRelatedDocument> document);
    virtual ~CDownloadTask();

    int GetId() const { return m_Id; }
    CRelatedDocument* GetDocument() const { return m_Document.get(); }

    void AddReceived(long long bytes);
    long long GetReceived() const;
    // The announced size, else the document's own size.
    long long GetSize() const;
    void SetSize(long long bytes);
    // Received bytes in percent of the size, rounded; -1 without a size.
    int GetPercent() const;
    void SetElapsed(int ms);
    int GetElapsed() const;
    CString GetElapsedText() const;
    void SetError(const CString& text);
    bool HasError() const;
    CString GetError() const;
    void SetCompleted(bool completed);
    bool IsCompleted() const;
    bool IsFinished() const;
    CString GetStatusText() const;

private:
    const int m_Id;
    std::unique_ptr<CRelatedDocument> m_Document;
    mutable std::mutex m_Lock;
    long long m_Size = 0;
    long long m_Received = 0;
    int m_Elapsed = 0;
    CString m_Error;
    bool m_Completed = false;
};

class CDownloadTaskArray : public std::vector<std::unique_ptr<CDownloadTask>> {
public:
    int FindIndex(const CDownloadTask* task) const;
    int FindIndexById(int id) const;
    CDownloadTask* GetTaskById(int id) const;
    void DeleteAll() { clear(); }
};
