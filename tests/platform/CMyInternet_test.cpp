#include "platform/CMyInternet.h"

#include "tests/platform/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Response(const std::string& status, const std::string& headers, const std::string& body)
{
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size())
         + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

TEST(CMyInternet, HeadersOfAnAnswer)
{
    LoopbackHttpServer server({Response("200 OK", "Last-Modified: Wed, 21 Oct 2015 07:28:00 GMT\r\n",
                                        std::string(1536, 'x'))});
    CMyInternet net;
    net.AddHeader("Accept: */*");
    ASSERT_TRUE(net.OpenUrl(server.Url("/docs/pump.pdf").c_str()));
    DWORD status = 0, length = 0;
    ASSERT_TRUE(net.QueryInfoNumber(HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status));
    EXPECT_EQ(status, 200u);
    ASSERT_TRUE(net.QueryInfoNumber(HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &length));
    EXPECT_EQ(length, 1536u);
    SYSTEMTIME st;
    ASSERT_TRUE(net.QueryInfoTime(HTTP_QUERY_LAST_MODIFIED | HTTP_QUERY_FLAG_SYSTEMTIME, &st));
    EXPECT_EQ(st.wYear, 2015);
    EXPECT_EQ(st.wMonth, 10);
    EXPECT_EQ(st.wDay, 21);
    EXPECT_EQ(st.wHour, 7);
    EXPECT_EQ(st.wMinute, 28);
    EXPECT_EQ(st.wDayOfWeek, 3);

    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rfind("GET /docs/pump.pdf HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(requests[0].find("Accept: */*\r\n"), std::string::npos);
    EXPECT_NE(requests[0].find("Cache-Control: no-cache\r\n"), std::string::npos);
}

TEST(CMyInternet, MissingItemsAndErrorStatus)
{
    LoopbackHttpServer server({"HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\n"});
    CMyInternet net;
    ASSERT_TRUE(net.OpenUrl(server.Url("/none").c_str()));
    DWORD status = 0, length = 0;
    ASSERT_TRUE(net.QueryInfoNumber(HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status));
    EXPECT_EQ(status, 404u);
    EXPECT_FALSE(net.QueryInfoNumber(HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &length));
    SYSTEMTIME st;
    EXPECT_FALSE(net.QueryInfoTime(HTTP_QUERY_LAST_MODIFIED | HTTP_QUERY_FLAG_SYSTEMTIME, &st));
    // The wrong form of answer is refused.
    EXPECT_FALSE(net.QueryInfoNumber(HTTP_QUERY_STATUS_CODE, &status));
}

TEST(CMyInternet, ReadsTheBodyWithinTheCap)
{
    const std::string body = "0123456789abcdef";
    LoopbackHttpServer server({Response("200 OK", "", body), Response("200 OK", "", body),
                               Response("500 Oops", "", "x")});
    CMyInternet net;
    std::string got;
    auto sink = [&got](const BYTE* data, std::size_t size) {
        got.append(reinterpret_cast<const char*>(data), size);
        return true;
    };
    ASSERT_TRUE(net.ReadUrl(server.Url("/a").c_str(), sink));
    EXPECT_EQ(got, body);

    got.clear();
    net.SetMaxBodyBytes(8);
    EXPECT_FALSE(net.ReadUrl(server.Url("/b").c_str(), sink));
    EXPECT_LE(got.size(), 8u);
    EXPECT_FALSE(net.GetLastError().IsEmpty());

    net.SetMaxBodyBytes(CMyInternet::kDefaultMaxBodyBytes);
    EXPECT_FALSE(net.ReadUrl(server.Url("/c").c_str(), sink)); // status 500
}

TEST(CMyInternet, OnlyHttpAndHttpsAreRequested)
{
    CMyInternet net;
    EXPECT_FALSE(net.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(net.OpenUrl("ftp://127.0.0.1/x"));
    EXPECT_FALSE(net.OpenUrl("/etc/passwd"));
    EXPECT_TRUE(CMyInternet::IsAllowedUrl("HTTPS://example.com/a"));
    DWORD status = 0;
    EXPECT_FALSE(net.QueryInfoNumber(HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status));

    // Nor by a redirect.
    LoopbackHttpServer server({"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n"
                               "Connection: close\r\n\r\n"});
    std::string got;
    EXPECT_FALSE(net.ReadUrl(server.Url("/r").c_str(), [&got](const BYTE* d, std::size_t n) {
        got.append(reinterpret_cast<const char*>(d), n);
        return true;
    }));
    EXPECT_TRUE(got.empty());
}

TEST(CMyInternet, HeaderLinesCannotCarryMore)
{
    LoopbackHttpServer server({Response("200 OK", "", "")});
    CMyInternet net;
    net.AddHeader("Accept: */*\r\nX-Injected: 1");
    ASSERT_TRUE(net.OpenUrl(server.Url("/").c_str()));
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].find("X-Injected"), std::string::npos);
}

TEST(CMyInternet, HeadersOnlyDoNotWaitForTheBody)
{
    // The server promises a body it never sends; the headers are still the
    // answer.
    LoopbackHttpServer server({"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n",
                               "HTTP/1.1 301 Moved\r\nLocation: /there\r\nContent-Length: 0\r\n\r\n",
                               Response("200 OK", "", "abc")});
    CMyInternet net;
    net.SetTimeout(20);
    ASSERT_TRUE(net.OpenUrl(server.Url("/").c_str()));
    DWORD length = 0;
    ASSERT_TRUE(net.QueryInfoNumber(HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &length));
    EXPECT_EQ(length, 100000u);

    // A redirect is followed to the final answer.
    ASSERT_TRUE(net.OpenUrl(server.Url("/here").c_str()));
    ASSERT_TRUE(net.QueryInfoNumber(HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &length));
    EXPECT_EQ(length, 3u);
}

TEST(CMyInternet, PostSendsItsHeadersAndReturnsTheAnswer)
{
    LoopbackHttpServer server({Response("200 OK", "", "<ok/>"), Response("500 Oops", "", "x")});
    CMyInternet net;
    net.AddHeader("Content-Type: text/xml; charset=utf-8");
    std::string answer;
    ASSERT_TRUE(net.Post(server.Url("/Service.asmx").c_str(), "<q/>", answer));
    EXPECT_EQ(answer, "<ok/>");
    const std::vector<std::string> requests = server.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].rfind("POST /Service.asmx ", 0), 0u);
    EXPECT_NE(requests[0].find("Content-Type: text/xml; charset=utf-8"), std::string::npos);
    EXPECT_NE(requests[0].find("Content-Length: 4"), std::string::npos);

    EXPECT_FALSE(net.Post(server.Url("/Service.asmx").c_str(), "<q/>", answer));
    EXPECT_EQ(net.GetLastError(), "The server answered 500.");
}
