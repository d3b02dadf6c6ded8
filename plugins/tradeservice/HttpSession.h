#pragma once
// One form post over libcurl: request headers, status, the whole response header block and the raw body.
// libcurl decodes nothing (gzip stays for the caller), only http and https are allowed, and https always
// verifies the server against the system's trust store plus an optional CA file. A body longer than the
// session's limit ends the transfer: nothing past the limit is kept. The session borrows a handle of the
// connection pool, so the post goes out on the server's kept connection when one is open.

#include <cstddef>
#include <string>
#include <vector>

#include "plugins/interface/ITSObj.h"

namespace ts {
class CKVLog;
}

class CHttpSession {
 public:
  CHttpSession() = default;
  ~CHttpSession();
  CHttpSession(const CHttpSession&) = delete;
  CHttpSession& operator=(const CHttpSession&) = delete;

  // False with a message when the session cannot be made.
  bool Open(const std::string& proxy, const std::string& bypass, const std::string& caFile, ts::CKVLog* log);
  void SetHeader(const std::string& name, const std::string& value);
  // The most bytes of an answer's body the session keeps; a longer body ends the post with TooLarge().
  void SetBodyLimit(size_t limit) { m_bodyLimit = limit; }
  // Returns the HTTP status, 0 when none was received. timeoutMs 0 keeps libcurl's own time-outs. A kept
  // connection may turn out closed by the server only once the request is on it; with mayResend the request
  // then goes once more on a new connection, without it (an order, which may have reached the server) the
  // post fails instead.
  long Post(const std::string& url, const char* body, size_t length, long timeoutMs, bool mayResend);

  const std::vector<char>& Data() const { return m_data; }
  const TSTextList& ResponseHeaders() const { return m_responseHeaders; }
  const TSTextList& RequestHeaders() const { return m_requestHeaders; }
  long Status() const { return m_status; }
  long LastError() const { return m_lastError; }
  bool TooLarge() const { return m_tooLarge; }
  const std::string& OpenError() const { return m_openError; }

 private:
  void* m_curl = nullptr;
  std::string m_proxy;
  std::string m_bypass;
  std::string m_caFile;
  ts::CKVLog* m_log = nullptr;
  std::vector<char> m_data;
  size_t m_bodyLimit = static_cast<size_t>(-1);
  bool m_tooLarge = false;
  std::string m_rawHeaders;
  TSTextList m_responseHeaders;
  TSTextList m_requestHeaders;
  long m_status = 0;
  long m_lastError = 0;
  std::string m_openError;
};
