#include "platform/CMyInternet.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>

namespace {

void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// The no_proxy list of the environment with the loopback names added.
std::string NoProxyList()
{
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        if (const char* v = std::getenv(name); v && *v) {
            list = std::string(v) + "," + list;
            break;
        }
    }
    return list;
}

} // namespace

struct CMyInternet::Transfer {
    CMyInternet* self = nullptr;
    bool wantBody = false;
    const std::function<bool(const BYTE*, std::size_t)>* sink = nullptr;
    unsigned long long bodyBytes = 0;
    std::size_t headerBytes = 0;
    bool headersDone = false;
    bool tooLarge = false;
    bool stoppedBySink = false;
    const std::string* postBody = nullptr;
};

std::size_t CMyInternet::OnHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    CMyInternet* self = t->self;
    const std::size_t n = size * count;
    t->headerBytes += n;
    if (t->headerBytes > kMaxHeaderBytes)
        return 0; // a flood of headers ends the transfer

    const std::string line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response (after a redirect or a 100 Continue) replaces the last.
        self->m_ResponseHeaders.clear();
        self->m_Status = 0;
        t->headersDone = false;
        const auto sp = line.find(' ');
        if (sp != std::string::npos)
            self->m_Status = std::strtol(line.c_str() + sp + 1, nullptr, 10);
        return n;
    }
    const std::string trimmed = Trim(line);
    if (trimmed.empty()) {
        t->headersDone = true;
        // Asked for the headers only: stop at the end of the final answer's
        // headers rather than wait for a body (a redirect is still followed).
        const bool redirect = self->m_Status >= 300 && self->m_Status < 400
                           && self->m_ResponseHeaders.count("location") != 0;
        if (!t->wantBody && self->m_Status >= 200 && !redirect)
            return 0;
        return n;
    }
    const auto colon = trimmed.find(':');
    if (colon != std::string::npos)
        self->m_ResponseHeaders[Lower(Trim(trimmed.substr(0, colon)))] = Trim(trimmed.substr(colon + 1));
    return n;
}

std::size_t CMyInternet::OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (!t->wantBody)
        return 0; // the headers are all that was asked for
    t->bodyBytes += n;
    if (t->bodyBytes > t->self->m_MaxBodyBytes) {
        t->tooLarge = true;
        return 0;
    }
    if (!(*t->sink)(reinterpret_cast<const BYTE*>(data), n)) {
        t->stoppedBySink = true;
        return 0;
    }
    return n;
}

CMyInternet::CMyInternet()
{
    GlobalInit();
    m_Curl = curl_easy_init();
}

CMyInternet::~CMyInternet()
{
    if (m_Headers)
        curl_slist_free_all(static_cast<curl_slist*>(m_Headers));
    if (m_Curl)
        curl_easy_cleanup(static_cast<CURL*>(m_Curl));
}

void CMyInternet::AddHeader(const CString& line)
{
    // A line break inside would start a header of the caller's choosing.
    if (line.Find('\r') >= 0 || line.Find('\n') >= 0)
        return;
    m_Headers = curl_slist_append(static_cast<curl_slist*>(m_Headers), line.GetString());
}

bool CMyInternet::IsAllowedUrl(const CString& url)
{
    const std::string lower = Lower(url.str());
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

bool CMyInternet::Perform(const CString& url, Transfer& t)
{
    m_Open = false;
    m_Status = 0;
    m_ResponseHeaders.clear();
    m_LastError.Empty();
    CURL* curl = static_cast<CURL*>(m_Curl);
    if (!curl) {
        m_LastError = "No internet session.";
        return false;
    }
    if (!IsAllowedUrl(url)) {
        m_LastError = "Only http and https addresses are allowed.";
        return false;
    }

    curl_easy_reset(curl);
    const std::string noProxy = NoProxyList();
    curl_slist* headers = static_cast<curl_slist*>(m_Headers);
    // Always from the server: no cached copy on the way.
    curl_slist* request = nullptr;
    for (curl_slist* h = headers; h; h = h->next)
        request = curl_slist_append(request, h->data);
    request = curl_slist_append(request, "Cache-Control: no-cache");
    request = curl_slist_append(request, "Pragma: no-cache");

    curl_easy_setopt(curl, CURLOPT_URL, url.GetString());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, noProxy.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, request);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, m_TimeoutSeconds);
    // A server that stops sending for half a minute has gone.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(
        std::min<unsigned long long>(m_MaxBodyBytes, std::numeric_limits<curl_off_t>::max())));
    if (t.postBody) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, t.postBody->data());
    }
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &CMyInternet::OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CMyInternet::OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);

    t.self = this;
    const CURLcode rc = curl_easy_perform(curl);
    curl_slist_free_all(request);

    // Asked for the headers only, a complete set of them is the answer
    // whatever happens to the body after.
    if (rc == CURLE_OK || (!t.wantBody && t.headersDone)) {
        m_Open = m_Status > 0;
        if (!m_Open)
            m_LastError = "No answer from the server.";
        return m_Open;
    }
    if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
        m_LastError = "The file is larger than allowed.";
    else
        m_LastError = curl_easy_strerror(rc);
    // The headers of a body read that failed still answer the queries.
    m_Open = t.headersDone && m_Status > 0;
    return false;
}

bool CMyInternet::OpenUrl(const CString& url)
{
    Transfer t;
    t.wantBody = false;
    return Perform(url, t);
}

bool CMyInternet::ReadUrl(const CString& url, const std::function<bool(const BYTE*, std::size_t)>& sink)
{
    Transfer t;
    t.wantBody = true;
    t.sink = &sink;
    if (!Perform(url, t))
        return false;
    if (m_Status < 200 || m_Status > 299) {
        m_LastError.Format("The server answered %ld.", m_Status);
        return false;
    }
    return true;
}

bool CMyInternet::Post(const CString& url, const std::string& body, std::string& response)
{
    response.clear();
    const std::function<bool(const BYTE*, std::size_t)> sink = [&response](const BYTE* data, std::size_t size) {
        response.append(reinterpret_cast<const char*>(data), size);
        return true;
    };
    Transfer t;
    t.wantBody = true;
    t.sink = &sink;
    t.postBody = &body;
    if (!Perform(url, t))
        return false;
    if (m_Status < 200 || m_Status > 299) {
        m_LastError.Format("The server answered %ld.", m_Status);
        return false;
    }
    return true;
}

const std::string* CMyInternet::FindHeader(const char* name) const
{
    const auto it = m_ResponseHeaders.find(name);
    return it == m_ResponseHeaders.end() ? nullptr : &it->second;
}

bool CMyInternet::QueryInfoNumber(DWORD query, DWORD* value) const
{
    if (!m_Open || !value || !(query & HTTP_QUERY_FLAG_NUMBER))
        return false;
    switch (query & 0xFFFF) {
    case HTTP_QUERY_STATUS_CODE:
        *value = static_cast<DWORD>(m_Status);
        return true;
    case HTTP_QUERY_CONTENT_LENGTH: {
        const std::string* text = FindHeader("content-length");
        if (!text || text->empty() || !std::isdigit(static_cast<unsigned char>((*text)[0])))
            return false;
        errno = 0;
        char* end = nullptr;
        const unsigned long long v = std::strtoull(text->c_str(), &end, 10);
        if (errno != 0 || *end != '\0' || v > 0xFFFFFFFFull)
            return false;
        *value = static_cast<DWORD>(v);
        return true;
    }
    default:
        return false;
    }
}

bool CMyInternet::QueryInfoTime(DWORD query, SYSTEMTIME* value) const
{
    if (!m_Open || !value || !(query & HTTP_QUERY_FLAG_SYSTEMTIME) || (query & 0xFFFF) != HTTP_QUERY_LAST_MODIFIED)
        return false;
    const std::string* text = FindHeader("last-modified");
    if (!text)
        return false;
    const time_t t = curl_getdate(text->c_str(), nullptr);
    if (t == -1)
        return false;
    std::tm tm{};
    if (!gmtime_r(&t, &tm))
        return false;
    value->wYear = static_cast<WORD>(tm.tm_year + 1900);
    value->wMonth = static_cast<WORD>(tm.tm_mon + 1);
    value->wDayOfWeek = static_cast<WORD>(tm.tm_wday);
    value->wDay = static_cast<WORD>(tm.tm_mday);
    value->wHour = static_cast<WORD>(tm.tm_hour);
    value->wMinute = static_cast<WORD>(tm.tm_min);
    value->wSecond = static_cast<WORD>(tm.tm_sec);
    value->wMilliseconds = 0;
    return true;
}
