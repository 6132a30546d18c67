#include "app/CDownloadTask.h"

#include "model/values/CRelatedDocument.h"
#include "platform/numeric/Numeric.h"

CDownloadTask::CDownloadTask(int id, std::unique_ptr<CRelatedDocument> document) : m_Id(id), m_Document(std::move(document)) {}

CDownloadTask::~CDownloadTask() = default;

void CDownloadTask::AddReceived(long long bytes)
{
    std::lock_guard lock(m_Lock);
    m_Received += bytes;
}

long long CDownloadTask::GetReceived() const
{
    std::lock_guard lock(m_Lock);
    return m_Received;
}

long long CDownloadTask::GetSize() const
{
    std::lock_guard lock(m_Lock);
    if (m_Size != 0)
        return m_Size;
    return m_Document ? m_Document->GetRemoteSize() : 0;
}

void CDownloadTask::SetSize(long long bytes)
{
    std::lock_guard lock(m_Lock);
    m_Size = bytes;
}

int CDownloadTask::GetPercent() const
{
    const long long size = GetSize();
    if (size <= 0)
        return -1;
    return RoundToInt(static_cast<double>(GetReceived()) / static_cast<double>(size) * 100.0);
}

void CDownloadTask::SetElapsed(int ms)
{
    std::lock_guard lock(m_Lock);
    m_Elapsed = ms;
}

int CDownloadTask::GetElapsed() const
{
    std::lock_guard lock(m_Lock);
    return m_Elapsed;
}

CString CDownloadTask::GetElapsedText() const
{
    std::lock_guard lock(m_Lock);
    CString s;
    if (m_Elapsed != 0 && m_Error.IsEmpty())
        s.Format("%d s", m_Elapsed / 1000);
    return s;
}

void CDownloadTask::SetError(const CString& text)
{
    std::lock_guard lock(m_Lock);
    m_Error = text;
}

bool CDownloadTask::HasError() const
{
    std::lock_guard lock(m_Lock);
    return !m_Error.IsEmpty();
}

CString CDownloadTask::GetError() const
{
    std::lock_guard lock(m_Lock);
    return m_Error;
}

void CDownloadTask::SetCompleted(bool completed)
{
    std::lock_guard lock(m_Lock);
    m_Completed = completed;
}

bool CDownloadTask::IsCompleted() const
{
    std::lock_guard lock(m_Lock);
    return m_Completed;
}

bool CDownloadTask::IsFinished() const
{
    std::lock_guard lock(m_Lock);
    return m_Completed || !m_Error.IsEmpty();
}

CString CDownloadTask::GetStatusText() const
{
    {
        std::lock_guard lock(m_Lock);
        if (!m_Error.IsEmpty())
            return m_Error;
        // A download finished within the first millisecond is not pending.
        if (m_Completed)
            return "Completed";
        if (m_Elapsed == 0)
            return "Pending";
    }
    const int percent = GetPercent();
    if (percent == -1)
        return "Downloading";
    CString s;
    s.Format("%d%% completed", percent > 100 ? 100 : percent);
    return s;
}

int CDownloadTaskArray::FindIndex(const CDownloadTask* task) const
{
    if (!task)
        return -1;
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i].get() == task)
            return static_cast<int>(i);
    return -1;
}

int CDownloadTaskArray::FindIndexById(int id) const
{
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i]->GetId() == id)
            return static_cast<int>(i);
    return -1;
}

CDownloadTask* CDownloadTaskArray::GetTaskById(int id) const
{
    const int i = FindIndexById(id);
    return i < 0 ? nullptr : (*this)[static_cast<size_t>(i)].get();
}
