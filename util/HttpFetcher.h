#pragma once
// The program's own HTTP client beside the service libraries: one request (GET or POST) whose status, response
// headers and whole body are kept in memory, and ReadHTML, the one-call form the HTML panels post their page
// requests with. Built on libcurl, which stays out of this header.

#include <atomic>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "util/TransferWake.h"

class CHttpFetcher {
 public:
  CHttpFetcher() = default;
  CHttpFetcher(const CHttpFetcher&) = delete;
  CHttpFetcher& operator=(const CHttpFetcher&) = delete;

  // Opens the session (the system's proxy settings, no agent name, nothing cached). Callers open it before
  // their first request and close it themselves; closing also ends a transfer still running on another thread.
  BOOL OpenSession();
  void CloseSession();
  BOOL IsSessionOpen() const { return m_sessionOpen.load() ? TRUE : FALSE; }

  // The certificate authorities https servers are verified against (a PEM file); empty: the system's store.
  void SetCaFile(const std::string& path) { m_caFile = path; }

  // Canonicalises url in place and splits it: kUrlHttp for http and https, kUrlFtp for ftp, kUrlOther for
  // anything else, an address longer than 2047 bytes, a host over 256 or a path over 2048 bytes. The path
  // keeps the query; port is the address's own or its scheme's.
  static int CrackUrl(std::string& url, std::string& host, std::string& path, int& port);

  // Sends one request: a POST of data when data is not null (an empty body when length is 0), else a GET,
  // HTTP/1.1, the request headers added. timeoutMs (0: none) bounds connecting and each wait for data. Clears
  // the previous response first. Returns the status code, 0 when none was read; failures are logged without
  // the address's query.
  int Request(const std::string& url, const char* data, int length, const std::string& user,
              const std::string& password, DWORD timeoutMs);
  // The plain GET with a user name and password, HTTP/1.0.
  int Get(const std::string& url, const std::string& user, const std::string& password);

  // Posts data (form-encoded when not empty) to url and returns the body in response. error is only raised:
  // kReadHtmlNoResponse when no status came, kReadHtmlStatus for a status other than 200 (the body is still
  // returned), kReadHtmlNoMemory. TRUE when error is 0. Logs the address without its query, the time taken and
  // the sizes, never the posted form or the answer.
  static BOOL ReadHTML(CHttpFetcher* fetcher, const std::string& url, const std::string& data,
                       std::string& response, int& error, DWORD timeoutMs);

  // Request headers, sent with every request: an empty name, or a name or value holding a line break, is
  // ignored; an exact (case-sensitive) name replaces its value, else the pair is appended.
  void SetRequestHeader(const std::string& name, const std::string& value);
  void RemoveRequestHeader(const std::string& name);
  void ClearRequestHeaders() { m_requestHeaders.clear(); }

  const char* GetResponseData() const { return m_response.data(); }
  int GetResponseLength() const { return static_cast<int>(m_response.size()); }
  int GetStatusCode() const { return m_status; }
  // A response header's value, its name compared without case; empty when absent.
  std::string GetResponseHeader(const std::string& name) const;
  const std::vector<std::string>& GetResponseHeaders() const { return m_responseHeaders; }
  void ClearResponse();

 protected:
  const std::string& CaFile() const { return m_caFile; }
  const std::vector<std::string>& RequestHeaders() const { return m_requestHeaders; }
  // Wakes the running transfer so it sees a stop or a closed session at once.
  CTransferWake& Wake() { return m_wake; }

 private:
  int Send(const std::string& url, const char* data, int length, const std::string& user,
           const std::string& password, DWORD timeoutMs, bool http10);

  std::atomic<bool> m_sessionOpen{false};
  std::vector<char> m_response;
  int m_status = 0;
  std::vector<std::string> m_responseHeaders;  // name at an even index, its value at the next
  std::vector<std::string> m_requestHeaders;   // the same layout
  std::string m_caFile;
  CTransferWake m_wake;
};
