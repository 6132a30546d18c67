// Downloads a queue of related documents to their local files, one at a time,
// without blocking the user interface: the web address is opened on one
// worker thread, the data read on a second one (never both at once), and
// timers on the main thread notice their ends, measure the time and tell the
// window about progress. A local file is replaced only after a complete,
// non-empty download, and only inside the document's own folder.
#pragma once

#include "app/CDownloadTask.h"
#include "app/CMyTimer.h"

#include "platform/CMyInternet.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class CRelatedDocument;

class CDownloadTaskManager {
public:
    using Notify = std::function<void(int taskId)>;

    CDownloadTaskManager();
    virtual ~CDownloadTaskManager();

    // Null when a queued task already downloads to the same local path (the
    // caller keeps the document then).
    CDownloadTask* AddTask(std::unique_ptr<CRelatedDocument>& document);
    // The window's handlers: progress and opened are told as the download
    // goes, finished before the next task starts (it may choose that task).
    void SetNotify(Notify progress, Notify opened, Notify finished);

    CDownloadTask* GetCurrentTask() const;
    int SetCurrentTask(CDownloadTask* task);
    CDownloadTask* FindNextPending() const;
    bool IsBusy() const;
    void StartNext();
    const CDownloadTaskArray& GetTasks() const { return m_Tasks; }
    CMyInternet& GetInternet() { return m_Internet; }

private:
    void OpenThread(CDownloadTask* task, CString url);
    void ReadThread(CDownloadTask* task, CString url, CString localPath, CString localRoot, long long time);
    void OnMonitorTimer();
    void OnOpenTimer();
    void OnReadTimer();
    void JoinWorker();

    int m_NextTaskId = 1;
    CDownloadTaskArray m_Tasks;
    CDownloadTask* m_CurrentTask = nullptr;
    CMyTimerNotifyObj<CDownloadTaskManager> m_MonitorTimer;
    CMyTimerNotifyObj<CDownloadTaskManager> m_OpenTimer;
    CMyTimerNotifyObj<CDownloadTaskManager> m_ReadTimer;
    Notify m_Progress;
    Notify m_Opened;
    Notify m_Finished;
    CMyInternet m_Internet;
    std::thread m_Worker;
    std::atomic<bool> m_WorkerDone{true};
    std::atomic<bool> m_Cancel{false};
    bool m_bOpening = false;
    bool m_bReading = false;
};
