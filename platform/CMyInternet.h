// One HTTP(S) request at a time over libcurl, with the request-header and
// response-query calls the related-document and download code use.
//
// Every request is bounded: a connect timeout, a total timeout, a cap on the
// bytes of the response body and of its headers, at most five redirects, and
// only http and https, also when redirected. The system's proxy settings (the
// http_proxy, https_proxy and no_proxy variables) apply; loopback addresses
// never go through a proxy.
//
// An object belongs to one thread at a time; several objects may work on
// different threads at once.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>

// Date and time broken down, as the response queries report it (UTC).
struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0; // 1 to 12
    WORD wDayOfWeek = 0; // 0 Sunday
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};

// Response queries: one of the items, with one of the flags telling the form
// of the answer.
enum : DWORD {
    HTTP_QUERY_CONTENT_LENGTH = 5,
    HTTP_QUERY_LAST_MODIFIED = 11,
    HTTP_QUERY_STATUS_CODE = 19,
    HTTP_QUERY_FLAG_NUMBER = 0x20000000,
    HTTP_QUERY_FLAG_SYSTEMTIME = 0x40000000,
};

class CMyInternet {
public:
    static constexpr long kDefaultTimeoutSeconds = 120;
    static constexpr long kConnectTimeoutSeconds = 20;
    static constexpr unsigned long long kDefaultMaxBodyBytes = 512ull * 1024 * 1024;
    static constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

    CMyInternet();
    ~CMyInternet();
    CMyInternet(const CMyInternet&) = delete;
    CMyInternet& operator=(const CMyInternet&) = delete;

    // A request header line such as "Accept: */*" for the requests to come.
    void AddHeader(const CString& line);
    void SetTimeout(long seconds) { m_TimeoutSeconds = seconds > 0 ? seconds : kDefaultTimeoutSeconds; }
    void SetMaxBodyBytes(unsigned long long bytes) { m_MaxBodyBytes = bytes; }

    // Sends the request and reads the response's status line and headers,
    // bypassing caches; the body is not read. False when there is no session,
    // the address is not http or https, or nothing answered.
    bool OpenUrl(const CString& url);
    // Sends the request and hands the body to sink piece by piece; the sink
    // answers false to stop. False unless the whole body arrived with a 2xx
    // status within the size cap and the time limit.
    bool ReadUrl(const CString& url, const std::function<bool(const BYTE* data, std::size_t size)>& sink);

    // Posts body to the address with the request headers added so far and
    // collects the response body in response (bounded by the body cap). False
    // unless the whole response arrived with a 2xx status in time.
    bool Post(const CString& url, const std::string& body, std::string& response);

    // Queries on the last response: HTTP_QUERY_STATUS_CODE or
    // HTTP_QUERY_CONTENT_LENGTH with HTTP_QUERY_FLAG_NUMBER, and
    // HTTP_QUERY_LAST_MODIFIED with HTTP_QUERY_FLAG_SYSTEMTIME. False when the
    // response lacks the item or it is not of that form.
    bool QueryInfoNumber(DWORD query, DWORD* value) const;
    bool QueryInfoTime(DWORD query, SYSTEMTIME* value) const;

    // The text of the last failure, for messages ("" after a success).
    CString GetLastError() const { return m_LastError; }

    // Whether the address may be requested at all: http:// or https://.
    static bool IsAllowedUrl(const CString& url);

private:
    struct Transfer;
    bool Perform(const CString& url, Transfer& transfer);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
    const std::string* FindHeader(const char* name) const;

    void* m_Curl = nullptr;       // CURL*
    void* m_Headers = nullptr;    // curl_slist*
    long m_TimeoutSeconds = kDefaultTimeoutSeconds;
    unsigned long long m_MaxBodyBytes = kDefaultMaxBodyBytes;
    bool m_Open = false;
    long m_Status = 0;
    std::map<std::string, std::string> m_ResponseHeaders; // lower-case names
    CString m_LastError;
};
