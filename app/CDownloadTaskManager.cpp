#include "app/CDownloadTaskManager.h"

#include "model/values/CRelatedDocument.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMonitorPeriodMs = 500;
constexpr int kThreadPollMs = 200;

CString StatusError(long code)
{
    switch (code) {
    case 200:
    case 206:
        return CString();
    case 401:
        return "Access denied";
    case 403:
        return "Access request forbidden";
    case 404:
        return "File not found";
    case 407:
        return "Proxy authentication required";
    case 408:
        return "Server timed out";
    default: {
        CString s;
        s.Format("Open error, status code: %d", static_cast<int>(code));
        return s;
    }
    }
}

// Whether path lies inside root once both are made absolute and normal: a
// document's file may only ever land in its own folder.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& root)
{
    const auto p = path.lexically_normal();
    const auto r = root.lexically_normal();
    if (r.empty())
        return false;
    auto pi = p.begin();
    for (auto ri = r.begin(); ri != r.end(); ++ri, ++pi) {
        if (ri->empty())
            continue;
        if (pi == p.end() || *pi != *ri)
            return false;
    }
    for (; pi != p.end(); ++pi)
        if (*pi == "..")
            return false;
    return true;
}

} // namespace

CDownloadTaskManager::CDownloadTaskManager()
    : m_MonitorTimer(kMonitorPeriodMs, this, &CDownloadTaskManager::OnMonitorTimer),
      m_OpenTimer(kThreadPollMs, this, &CDownloadTaskManager::OnOpenTimer),
      m_ReadTimer(kThreadPollMs, this, &CDownloadTaskManager::OnReadTimer)
{
    m_Internet.AddHeader("Accept: */*");
}

CDownloadTaskManager::~CDownloadTaskManager()
{
    m_MonitorTimer.Stop();
    m_OpenTimer.Stop();
    m_ReadTimer.Stop();
    m_Cancel = true;
    JoinWorker();
    m_Tasks.DeleteAll();
}

void CDownloadTaskManager::JoinWorker()
{
    if (m_Worker.joinable())
        m_Worker.join();
}

CDownloadTask* CDownloadTaskManager::AddTask(std::unique_ptr<CRelatedDocument>& document)
{
    if (!document)
        return nullptr;
    const CString path = document->GetLocalFilePath();
    for (const auto& t : m_Tasks)
        if (strcasecmp(t->GetDocument()->GetLocalFilePath().GetString(), path.GetString()) == 0)
            return nullptr;
    m_Tasks.push_back(std::make_unique<CDownloadTask>(m_NextTaskId++, std::move(document)));
    return m_Tasks.back().get();
}

void CDownloadTaskManager::SetNotify(Notify progress, Notify opened, Notify finished)
{
    m_Progress = std::move(progress);
    m_Opened = std::move(opened);
    m_Finished = std::move(finished);
}

CDownloadTask* CDownloadTaskManager::GetCurrentTask() const
{
    return m_Tasks.FindIndex(m_CurrentTask) >= 0 ? m_CurrentTask : nullptr;
}

int CDownloadTaskManager::SetCurrentTask(CDownloadTask* task)
{
    const int index = m_Tasks.FindIndex(task);
    m_CurrentTask = index >= 0 ? task : nullptr;
    return index;
}

CDownloadTask* CDownloadTaskManager::FindNextPending() const
{
    for (const auto& t : m_Tasks)
        if (!t->IsFinished())
            return t.get();
    return nullptr;
}

bool CDownloadTaskManager::IsBusy() const { return GetCurrentTask() != nullptr || FindNextPending() != nullptr; }

void CDownloadTaskManager::StartNext()
{
    CDownloadTask* task = GetCurrentTask();
    if (!task || m_bOpening || m_bReading)
        return;
    m_MonitorTimer.Start();
    m_OpenTimer.Start();
    JoinWorker();
    m_bOpening = true;
    m_WorkerDone = false;
    m_Worker = std::thread(&CDownloadTaskManager::OpenThread, this, task, task->GetDocument()->GetRemoteUrl());
}

void CDownloadTaskManager::OpenThread(CDownloadTask* task, CString url)
{
    if (!m_Internet.OpenUrl(url)) {
        CString s;
        const CString why = m_Internet.GetLastError();
        if (!why.IsEmpty())
            s.Format("Connection error (%s)", why.GetString());
        else
            s.Format("Connection error (%d)", errno);
        task->SetError(s);
    }
    m_WorkerDone = true;
}

void CDownloadTaskManager::OnOpenTimer()
{
    if (!m_WorkerDone)
        return;
    JoinWorker();
    m_OpenTimer.Stop();
    m_bOpening = false;
    CDownloadTask* task = GetCurrentTask();
    if (!task)
        return;
    DWORD status = 0;
    if (!task->HasError() && m_Internet.QueryInfoNumber(HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status)) {
        const CString error = StatusError(static_cast<long>(status));
        if (!error.IsEmpty())
            task->SetError(error);
    }
    DWORD length = 0;
    if (!task->HasError() && m_Internet.QueryInfoNumber(HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &length))
        task->SetSize(length);
    if (m_Opened)
        m_Opened(task->GetId());
    m_ReadTimer.Start();
    const CRelatedDocument::DownloadInfo info = task->GetDocument()->GetDownloadInfo();
    m_bReading = true;
    m_WorkerDone = false;
    m_Worker = std::thread(&CDownloadTaskManager::ReadThread, this, task, info.remoteUrl, info.localFilePath,
                           task->GetDocument()->GetLocalRoot(), info.remoteTime);
}

void CDownloadTaskManager::ReadThread(CDownloadTask* task, CString url, CString localPath, CString localRoot,
                                      long long time)
{
    struct Done {
        std::atomic<bool>& flag;
        ~Done() { flag = true; }
    } done{m_WorkerDone};
    if (task->HasError())
        return;
    namespace fs = std::filesystem;
    const fs::path target(localPath.GetString());
    if (localPath.IsEmpty() || !IsInside(target, fs::path(localRoot.GetString()))) {
        task->SetError("Folder creation error");
        return;
    }
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec || !fs::is_directory(target.parent_path())) {
        task->SetError("Folder creation error");
        return;
    }
    const std::string temp = target.string() + ".tmpORVN";
    FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) {
        task->SetError("Write error");
        return;
    }
    bool writeFailed = false;
    const bool ok = m_Internet.ReadUrl(url, [&](const BYTE* data, std::size_t size) {
        if (m_Cancel)
            return false;
        if (std::fwrite(data, 1, size, out) != size) {
            writeFailed = true;
            return false;
        }
        task->AddReceived(static_cast<long long>(size));
        return true;
    });
    const bool closed = std::fclose(out) == 0;
    bool renamed = false;
    if (writeFailed || !closed) {
        task->SetError("Write error");
    } else if (!ok) {
        task->SetError("Read error");
    } else if (task->GetReceived() == 0) {
        task->SetError("File is empty");
    } else {
        // rename() replaces the old file in one step; the file then takes the
        // document's date.
        if (std::rename(temp.c_str(), target.c_str()) != 0) {
            task->SetError("Rename error");
        } else {
            renamed = true;
            struct timespec times[2];
            times[0].tv_sec = static_cast<time_t>(time);
            times[0].tv_nsec = 0;
            times[1] = times[0];
            if (time != 0 && ::utimensat(AT_FDCWD, target.c_str(), times, 0) != 0)
                task->SetError("Rename error");
            else
                task->SetCompleted(true);
        }
    }
    if (!renamed)
        std::remove(temp.c_str());
}

void CDownloadTaskManager::OnReadTimer()
{
    if (!m_WorkerDone)
        return;
    JoinWorker();
    m_bReading = false;
    m_ReadTimer.Stop();
    m_MonitorTimer.Stop();
    CDownloadTask* finishing = GetCurrentTask();
    if (finishing)
        finishing->SetElapsed(m_MonitorTimer.GetElapsed());
    SetCurrentTask(FindNextPending());
    if (finishing && m_Finished)
        m_Finished(finishing->GetId());
    StartNext();
}

void CDownloadTaskManager::OnMonitorTimer()
{
    CDownloadTask* task = GetCurrentTask();
    if (!task)
        return;
    task->SetElapsed(m_MonitorTimer.GetElapsed());
    if (m_Progress)
        m_Progress(task->GetId());
}
