#include "plugins/tradeservice/HttpSession.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "platform/core/StrFormat.h"
#include "plugins/tradeservice/ConnectionPool.h"
#include "plugins/tradeservice/KVLog.h"
#include "plugins/tradeservice/TSConstants.h"

namespace {
struct BodySink {
  std::vector<char>* data;
  size_t limit;
  bool* tooLarge;
};

size_t OnData(char* ptr, size_t size, size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  size_t n = size * count;
  if (n > sink->limit - sink->data->size()) {
    *sink->tooLarge = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  // Geometric growth of the vector keeps large answers linear.
  sink->data->insert(sink->data->end(), ptr, ptr + n);
  return n;
}

// How often a post may go out: libcurl sends a request again on a new connection when a kept one was found
// closed with no answer read, even after the whole request went out on it. Each try passes here first.
struct SendTries {
  int made = 0;
  int allowed = 1;
  bool refused = false;
};

int OnBeforeSend(void* user, char*, char*, int, int) {
  auto* tries = static_cast<SendTries*>(user);
  if (++tries->made <= tries->allowed) return CURL_PREREQFUNC_OK;
  tries->refused = true;
  return CURL_PREREQFUNC_ABORT;
}

size_t OnHeader(char* ptr, size_t size, size_t count, void* user) {
  auto* raw = static_cast<std::string*>(user);
  std::string line(ptr, size * count);
  // A redirect or a 100-continue starts a new header block; keep only the last one.
  if (line.rfind("HTTP/", 0) == 0) raw->clear();
  raw->append(line);
  return size * count;
}

std::string LowerScheme(const std::string& url) {
  size_t colon = url.find("://");
  if (colon == std::string::npos) return std::string();
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme;
}

// http on port 443 goes over TLS, as the broker's pages on that port expect.
std::string ForceTlsOn443(const std::string& url) {
  CURLU* h = curl_url();
  std::string out = url;
  if (curl_url_set(h, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* port = nullptr;
    if (curl_url_get(h, CURLUPART_PORT, &port, 0) == CURLUE_OK && port && std::string(port) == "443") {
      curl_url_set(h, CURLUPART_SCHEME, "https", 0);
      char* text = nullptr;
      if (curl_url_get(h, CURLUPART_URL, &text, 0) == CURLUE_OK && text) out = text;
      curl_free(text);
    }
    curl_free(port);
  }
  curl_url_cleanup(h);
  return out;
}
}  // namespace

CHttpSession::~CHttpSession() {
  m_responseHeaders.clear();
  m_requestHeaders.clear();
  CConnectionPool::Instance().Give(m_curl);
}

bool CHttpSession::Open(const std::string& proxy, const std::string& bypass, const std::string& caFile,
                        ts::CKVLog* log) {
  m_log = log;
  m_proxy = proxy;
  m_bypass = bypass;
  m_caFile = caFile;
  m_curl = CConnectionPool::Instance().Take();
  if (!m_curl) {
    m_openError = "curl_easy_init failed";
    return false;
  }
  return true;
}

void CHttpSession::SetHeader(const std::string& name, const std::string& value) {
  if (name.empty()) return;
  for (size_t i = 0; i + 1 < m_requestHeaders.size(); i += 2) {
    if (m_requestHeaders[i] == name) {
      m_requestHeaders[i + 1] = value;
      return;
    }
  }
  m_requestHeaders.push_back(name);
  m_requestHeaders.push_back(value);
}

long CHttpSession::Post(const std::string& urlIn, const char* body, size_t length, long timeoutMs,
                        bool mayResend) {
  CURL* curl = static_cast<CURL*>(m_curl);
  if (!curl) return 0;
  m_status = 0;
  m_tooLarge = false;
  m_data.clear();
  m_rawHeaders.clear();
  m_responseHeaders.clear();
  std::string scheme = LowerScheme(urlIn);
  if (scheme != "http" && scheme != "https") {
    if (m_log) m_log->Write(ts::kLogFailure, "CrackUrl not http protocol");
    m_lastError = CURLE_UNSUPPORTED_PROTOCOL;
    return 0;
  }
  // An https address is sent as it stands; only an http one is parsed for its port.
  std::string url = scheme == "https" ? urlIn : ForceTlsOn443(urlIn);

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body ? body : "");
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(length));
  // The answer's gzip is the transport's to undo; libcurl hands the body over as it came.
  curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!m_caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, m_caFile.c_str());
  if (!m_proxy.empty()) {
    curl_easy_setopt(curl, CURLOPT_PROXY, m_proxy.c_str());
    if (!m_bypass.empty()) curl_easy_setopt(curl, CURLOPT_NOPROXY, m_bypass.c_str());
  }
  if (timeoutMs != 0) {
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  }
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
  BodySink sink{&m_data, m_bodyLimit, &m_tooLarge};
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &m_rawHeaders);
  SendTries tries;
  tries.allowed = mayResend ? 2 : 1;
  curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, OnBeforeSend);
  curl_easy_setopt(curl, CURLOPT_PREREQDATA, &tries);

  curl_slist* headers = nullptr;
  headers = curl_slist_append(headers, "Expect:");
  for (size_t i = 0; i + 1 < m_requestHeaders.size(); i += 2) {
    headers = curl_slist_append(headers, StrFormat("%s: %s", m_requestHeaders[i].c_str(),
                                                   m_requestHeaders[i + 1].c_str()).c_str());
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  CURLcode rc = curl_easy_perform(curl);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
  curl_slist_free_all(headers);
  if (m_tooLarge) {
    if (m_log) m_log->Write(ts::kLogFailure, StrFormat("Answer over %zu bytes URL=%s", m_bodyLimit, url.c_str()));
    m_data = std::vector<char>();  // the memory goes back now, not when the session ends
  } else if (rc != CURLE_OK) {
    // A request that went out on a connection the server then closed unanswered ends as what it was: nothing
    // came back.
    if (tries.refused) rc = CURLE_GOT_NOTHING;
    m_lastError = rc;
    if (tries.refused && m_log) {
      m_log->Write(ts::kLogFailure, StrFormat("Connection closed before the answer, not sent again URL=%s",
                                              url.c_str()));
    }
    if (m_log && (rc == CURLE_COULDNT_CONNECT || rc == CURLE_COULDNT_RESOLVE_HOST)) {
      char* host = nullptr;
      long port = 0;
      curl_easy_getinfo(curl, CURLINFO_PRIMARY_PORT, &port);
      CURLU* h = curl_url();
      if (curl_url_set(h, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) curl_url_get(h, CURLUPART_HOST, &host, 0);
      m_log->Write(ts::kLogFailure, StrFormat("InternetConnect Host=%s Port=%ld Error=%d", host ? host : "", port,
                                              static_cast<int>(rc)));
      curl_free(host);
      curl_url_cleanup(h);
    } else if (m_log) {
      m_log->Write(ts::kLogFailure, StrFormat("HttpSendRequest Error: code= %d URL=%s", static_cast<int>(rc),
                                              url.c_str()) + " (" + curl_easy_strerror(rc) + ")");
    }
    m_data.clear();
    return 0;
  }
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  m_status = status;
  if (status != 200) {
    if (m_log) m_log->Write(ts::kLogFailure, StrFormat("nHttpStatus != 200, nHttpStatus = %ld", status));
    m_data.clear();
    return status;
  }
  if (m_tooLarge) return status;
  // The whole header block, however long: name, colon, blank, value; other lines are skipped.
  size_t start = 0;
  while (start < m_rawHeaders.size()) {
    size_t end = m_rawHeaders.find_first_of("\r\n", start);
    if (end == std::string::npos) end = m_rawHeaders.size();
    std::string line = m_rawHeaders.substr(start, end - start);
    size_t colon = line.find(": ");
    if (colon != std::string::npos && colon > 0 && line.find(':') == colon) {
      m_responseHeaders.push_back(line.substr(0, colon));
      m_responseHeaders.push_back(line.substr(colon + 2));
    }
    start = end + 1;
  }
  return status;
}
