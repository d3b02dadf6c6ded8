#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "testsupport/TempFolder.h"
#include "util/DownloadConstants.h"
#include "util/HttpFetcher.h"
#include "util/tests/LoopbackFileServer.h"

namespace {

using File = CLoopbackFileServer::File;

TEST(HttpFetcherTest, CrackUrl) {
  const struct {
    const char* url;
    int kind;
    const char* canonical;
    const char* host;
    const char* path;
    int port;
  } rows[] = {
      {"HTTP://Example.com/a b/x.asp?q=1", kUrlHttp, "http://Example.com/a%20b/x.asp?q=1", "Example.com",
       "/a%20b/x.asp?q=1", 80},
      {"https://h.example:8443/x/../y", kUrlHttp, "https://h.example:8443/y", "h.example", "/y", 8443},
      {"https://h.example/", kUrlHttp, "https://h.example/", "h.example", "/", 443},
      {"ftp://h.example/f.zip", kUrlFtp, "ftp://h.example/f.zip", "h.example", "/f.zip", 21},
      {"mailto:a@b.example", kUrlOther, "", "", "", 0},
      {"file:///etc/passwd", kUrlOther, "", "", "", 0},
      {"not a url", kUrlOther, "", "", "", 0},
      {"http://@h.example:0/x.exe", kUrlOther, "", "", "", 0},  // port 0 reaches no server
  };
  for (const auto& row : rows) {
    std::string url = row.url, host, path;
    int port = 0;
    EXPECT_EQ(CHttpFetcher::CrackUrl(url, host, path, port), row.kind) << row.url;
    if (row.kind == kUrlOther) {
      EXPECT_EQ(url, row.url) << "a refused address stays as it was";
      continue;
    }
    EXPECT_EQ(url, row.canonical);
    EXPECT_EQ(host, row.host);
    EXPECT_EQ(path, row.path);
    EXPECT_EQ(port, row.port);
  }
  std::string tooLong = "http://h.example/" + std::string(2040, 'a'), host, path;
  int port = 0;
  EXPECT_EQ(CHttpFetcher::CrackUrl(tooLong, host, path, port), kUrlOther);
}

TEST(HttpFetcherTest, ReadHtmlPostsAndReports) {
  CLoopbackFileServer server;
  ASSERT_TRUE(server.Start());
  server.Put("/page.asp", File{"<html>ok</html>"});
  server.Put("/gone.asp", File{"not here", 0, 404});
  const struct {
    std::string url;
    std::string data;
    BOOL ok;
    int error;
    const char* response;
    const char* contentType;
  } rows[] = {
      {server.Url("/page.asp"), "", TRUE, 0, "<html>ok</html>", "-"},  // an empty POST carries no type
      {server.Url("/page.asp"), "a=1&b=2", TRUE, 0, "<html>ok</html>", "application/x-www-form-urlencoded"},
      {server.Url("/gone.asp"), "a=1", FALSE, kReadHtmlStatus, "not here", "application/x-www-form-urlencoded"},
  };
  for (const auto& row : rows) {
    CHttpFetcher fetcher;
    fetcher.OpenSession();
    std::string response = "stale";
    int error = 0;
    EXPECT_EQ(CHttpFetcher::ReadHTML(&fetcher, row.url, row.data, response, error, 5000), row.ok) << row.url;
    EXPECT_EQ(error, row.error) << row.url;
    EXPECT_EQ(response, row.response) << row.url;
    const CLoopbackFileServer::Seen seen = server.Requests().back();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, row.data);
    EXPECT_EQ(seen.Header("Content-Type"), row.contentType) << row.data;
    EXPECT_EQ(seen.Header("Content-Length"), std::to_string(row.data.size()));
  }
  // No server answers on a port that was just closed; nothing comes back and the error is 1. No fetcher: FALSE.
  std::string closedUrl;
  {
    CLoopbackFileServer gone;
    ASSERT_TRUE(gone.Start());
    closedUrl = gone.Url("/x");
  }
  CHttpFetcher fetcher;
  fetcher.OpenSession();
  std::string response;
  int error = 0;
  EXPECT_FALSE(CHttpFetcher::ReadHTML(&fetcher, closedUrl, "a=1", response, error, 5000));
  EXPECT_EQ(error, kReadHtmlNoResponse);
  EXPECT_EQ(response, "");
  EXPECT_FALSE(CHttpFetcher::ReadHTML(nullptr, closedUrl, "", response, error, 5000));
  // Without an open session nothing is sent.
  CHttpFetcher closed;
  EXPECT_EQ(closed.Request(server.Url("/page.asp"), nullptr, 0, "", "", 0), 0);
}

// The fetcher used to keep every answer it read: a second page request returned the first page as well.
TEST(HttpFetcherTest, EachRequestReturnsOnlyItsOwnAnswer) {
  CLoopbackFileServer server;
  ASSERT_TRUE(server.Start());
  server.Put("/first", File{"FIRST"});
  server.Put("/second", File{"SECOND"});
  CHttpFetcher fetcher;
  fetcher.OpenSession();
  std::string response;
  int error = 0;
  ASSERT_TRUE(CHttpFetcher::ReadHTML(&fetcher, server.Url("/first"), "x=1", response, error, 5000));
  EXPECT_EQ(response, "FIRST");
  ASSERT_TRUE(CHttpFetcher::ReadHTML(&fetcher, server.Url("/second"), "x=2", response, error, 5000));
  EXPECT_EQ(response, "SECOND");
  EXPECT_EQ(fetcher.Request(server.Url("/first"), nullptr, 0, "", "", 5000), 200);
  EXPECT_EQ(std::string(fetcher.GetResponseData(), fetcher.GetResponseLength()), "FIRST");
  EXPECT_EQ(server.Requests().back().method, "GET");
}

// The page log used to hold the posted form and the answer, which can carry the user's key.
TEST(HttpFetcherTest, ReadHtmlLogsNeitherFormNorAnswer) {
  TempFolder dir;
  ASSERT_TRUE(KVLogInit(dir.Path(), KVLOG_OPT_ALL, 511, FALSE, TRUE, 0));
  CKVLog log;
  ASSERT_TRUE(log.storage(dir.Path(), KVLOG_MAIN, "Kv", TRUE, FALSE));
  CLoopbackFileServer server;
  ASSERT_TRUE(server.Start());
  server.Put("/trade.asp", File{"account=ANSWERSECRET"});
  CHttpFetcher fetcher;
  fetcher.OpenSession();
  std::string response;
  int error = 0;
  ASSERT_TRUE(CHttpFetcher::ReadHTML(&fetcher, server.Url("/trade.asp?token=QUERYSECRET"), "key=FORMSECRET",
                                     response, error, 5000));
  std::vector<std::string> lines;
  std::string readError;
  ASSERT_TRUE(KVLogReadFile(log.GetFilePath(), "", lines, readError)) << readError;
  KVLogFini();
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  EXPECT_EQ(all.find("SECRET"), std::string::npos) << all;
  EXPECT_NE(all.find("CHttpFetcher::ReadHTML, URL: " + server.Url("/trade.asp") + ", status 200, sent 14 bytes, "
                     "received 20 bytes"),
            std::string::npos)
      << all;
}

// An https address on a port other than 443 used to go out in the clear.
TEST(HttpFetcherTest, HttpsSpeaksVerifiedTlsOnAnyPort) {
  CLoopbackFileServer server(true);
  ASSERT_TRUE(server.Start());
  server.Put("/secure", File{"over TLS"});
  const struct {
    const char* caFile;
    int status;
    const char* body;
  } rows[] = {
      {VK_TEST_TLS_CERT, 200, "over TLS"},  // the server's authority is trusted
      {"", 0, ""},                          // the system's store does not know the test authority
  };
  for (const auto& row : rows) {
    CHttpFetcher fetcher;
    fetcher.SetCaFile(row.caFile);
    fetcher.OpenSession();
    EXPECT_EQ(fetcher.Request(server.Url("/secure"), nullptr, 0, "", "", 5000), row.status) << row.caFile;
    EXPECT_EQ(std::string(fetcher.GetResponseData(), fetcher.GetResponseLength()), row.body);
  }
}

TEST(HttpFetcherTest, RequestHeadersAndResponseHeaders) {
  CLoopbackFileServer server;
  ASSERT_TRUE(server.Start());
  server.Put("/h", File{"x", 1709634030});
  CHttpFetcher fetcher;
  fetcher.OpenSession();
  fetcher.SetRequestHeader("X-One", "1");
  fetcher.SetRequestHeader("X-One", "one");      // the same name: replaced
  fetcher.SetRequestHeader("x-one", "lower");    // names are exact: another pair
  fetcher.SetRequestHeader("", "nameless");      // ignored
  fetcher.SetRequestHeader("X-Two", "2\r\nX-Injected: 1");  // a line break would add a header: ignored
  fetcher.SetRequestHeader("X-Gone", "g");
  fetcher.RemoveRequestHeader("X-Gone");
  ASSERT_EQ(fetcher.Get(server.Url("/h"), "", ""), 200);
  const CLoopbackFileServer::Seen seen = server.Requests().back();
  std::vector<std::string> ones;
  for (const auto& [name, value] : seen.headers) {
    if (name == "X-One" || name == "x-one") ones.push_back(name + "=" + value);
  }
  EXPECT_EQ(ones, (std::vector<std::string>{"X-One=one", "x-one=lower"}));
  EXPECT_EQ(seen.Header("X-Two"), "-");
  EXPECT_EQ(seen.Header("X-Injected"), "-");
  EXPECT_EQ(seen.Header("X-Gone"), "-");
  EXPECT_EQ(fetcher.GetResponseHeader("last-modified"), "Tue, 05 Mar 2024 10:20:30 GMT");
  EXPECT_EQ(fetcher.GetResponseHeader("X-None"), "");
  fetcher.ClearResponse();
  EXPECT_EQ(fetcher.GetStatusCode(), 0);
  EXPECT_EQ(fetcher.GetResponseLength(), 0);
  EXPECT_EQ(fetcher.GetResponseHeader("Last-Modified"), "");
}

}  // namespace
