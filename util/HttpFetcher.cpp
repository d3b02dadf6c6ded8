#include "util/HttpFetcher.h"

#include <algorithm>
#include <cctype>
#include <new>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/Time.h"
#include "util/CurlRequest.h"
#include "util/DownloadConstants.h"
#include "util/HttpText.h"
#include "util/UtilConstants.h"

namespace {

constexpr const char* kFormContentType = "application/x-www-form-urlencoded";
constexpr int kHttpOk = 200;

bool SameNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

std::string CurlText(CURLU* parts, CURLUPart part, unsigned flags = 0) {
  char* text = nullptr;
  std::string out;
  if (curl_url_get(parts, part, &text, flags) == CURLUE_OK && text != nullptr) out = text;
  curl_free(text);
  return out;
}

struct Collected {
  std::vector<char>* body = nullptr;
  std::string headerBlock;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* collected = static_cast<Collected*>(user);
  try {
    collected->body->insert(collected->body->end(), data, data + size * count);
  } catch (const std::bad_alloc&) {
    return 0;  // the buffer cannot grow: reading ends here
  }
  return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* collected = static_cast<Collected*>(user);
  const std::string_view line(data, size * count);
  // A redirect or an interim answer starts a new block; the last one is the response's.
  if (line.starts_with("HTTP/")) collected->headerBlock.clear();
  collected->headerBlock.append(line);
  return size * count;
}

void RaiseError(int& error, int code) { error = std::max(error, code); }

}  // namespace

BOOL CHttpFetcher::OpenSession() {
  CurlGlobalInit();
  m_sessionOpen = true;
  return TRUE;
}

void CHttpFetcher::CloseSession() {
  m_sessionOpen = false;
  m_wake.Wake();
}

int CHttpFetcher::CrackUrl(std::string& url, std::string& host, std::string& path, int& port) {
  if (url.size() > kMaxUrlLength) return kUrlOther;
  CurlGlobalInit();
  CURLU* parts = curl_url();
  if (parts == nullptr) return kUrlOther;
  int kind = kUrlOther;
  if (curl_url_set(parts, CURLUPART_URL, url.c_str(), CURLU_ALLOW_SPACE | CURLU_URLENCODE) == CURLUE_OK) {
    const std::string scheme = CurlText(parts, CURLUPART_SCHEME);
    const std::string query = CurlText(parts, CURLUPART_QUERY);
    std::string crackedHost = CurlText(parts, CURLUPART_HOST);
    std::string crackedPath = CurlText(parts, CURLUPART_PATH);
    if (!query.empty()) crackedPath += "?" + query;
    const int crackedPort = std::atoi(CurlText(parts, CURLUPART_PORT, CURLU_DEFAULT_PORT).c_str());
    // libcurl takes port 0, which reaches no server.
    if (!crackedHost.empty() && crackedHost.size() <= kMaxUrlHostLength && crackedPath.size() <= kMaxUrlPathLength &&
        crackedPort > 0) {
      if (scheme == "http" || scheme == "https") kind = kUrlHttp;
      if (scheme == "ftp") kind = kUrlFtp;
    }
    if (kind != kUrlOther) {
      url = CurlText(parts, CURLUPART_URL);
      host = crackedHost;
      path = crackedPath;
      port = crackedPort;
    }
  }
  curl_url_cleanup(parts);
  return kind;
}

int CHttpFetcher::Request(const std::string& url, const char* data, int length, const std::string& user,
                          const std::string& password, DWORD timeoutMs) {
  return Send(url, data, length, user, password, timeoutMs, false);
}

int CHttpFetcher::Get(const std::string& url, const std::string& user, const std::string& password) {
  return Send(url, nullptr, 0, user, password, 0, true);
}

int CHttpFetcher::Send(const std::string& url, const char* data, int length, const std::string& user,
                       const std::string& password, DWORD timeoutMs, bool http10) {
  if (!m_sessionOpen) return 0;
  // Each request's answer is its own: an earlier answer never reaches the next caller.
  ClearResponse();
  std::string cracked = url;
  std::string host, path;
  int port = 0;
  if (CrackUrl(cracked, host, path, port) != kUrlHttp) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CrackUrl not http protocol");
    return 0;
  }
  CCurlRequest request;
  if (!request.SetAddress(cracked, port, m_caFile)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHttpFetcher::Request cannot address %s", UrlForLog(cracked).c_str());
    return 0;
  }
  CURL* easy = request.Easy();
  if (!user.empty()) {
    curl_easy_setopt(easy, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, password.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPAUTH, CURLAUTH_ANY);
  }
  if (timeoutMs != 0) {
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
    // No data for that long ends the transfer, as a receive time-out does.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>((timeoutMs + 999) / 1000)));
  }
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, http10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1);
  bool typeGiven = false;
  for (size_t i = 0; i + 1 < m_requestHeaders.size(); i += 2) {
    // libcurl states the length of the body it sends itself; a stale one from an earlier post would lie.
    if (SameNoCase(m_requestHeaders[i], "Content-Length")) continue;
    if (SameNoCase(m_requestHeaders[i], "Content-Type")) typeGiven = true;
    request.AddHeader(m_requestHeaders[i], m_requestHeaders[i + 1]);
  }
  if (data != nullptr) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(std::max(length, 0)));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, data);
    // A post carries only the type it was given; libcurl would otherwise call every body a form.
    if (!typeGiven) request.SuppressHeader("Content-Type");
    request.SuppressHeader("Expect");
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  Collected collected;
  collected.body = &m_response;
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &collected);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &collected);

  const CURLcode result = request.Perform(m_wake, [this] { return m_sessionOpen.load(); });
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  if (status > 0) {
    m_status = static_cast<int>(status);
    SplitResponseHeaders(collected.headerBlock, m_responseHeaders);
  }
  if (result != CURLE_OK) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHttpFetcher::Request Host=%s Port=%d Error=%d %s", host.c_str(), port,
              static_cast<int>(result), curl_easy_strerror(result));
  }
  return m_status;
}

BOOL CHttpFetcher::ReadHTML(CHttpFetcher* fetcher, const std::string& url, const std::string& data,
                            std::string& response, int& error, DWORD timeoutMs) {
  if (fetcher == nullptr) return FALSE;
  const std::uint64_t start = GetTickCount64();
  if (!data.empty()) {
    fetcher->SetRequestHeader("Content-Type", kFormContentType);
    fetcher->SetRequestHeader("Content-Length", std::to_string(data.size()));
  }
  const int status = fetcher->Request(url, data.c_str(), static_cast<int>(data.size()), std::string(),
                                      std::string(), timeoutMs);
  if (status == 0) {
    RaiseError(error, kReadHtmlNoResponse);
  } else if (status != kHttpOk) {
    RaiseError(error, kReadHtmlStatus);
  }
  try {
    response.assign(fetcher->GetResponseData(), static_cast<size_t>(fetcher->GetResponseLength()));
  } catch (const std::bad_alloc&) {
    RaiseError(error, kReadHtmlNoMemory);
  }
  // The form and the answer may carry the user's key: the line names only the address, the time and sizes.
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "TimeCost: %d ms, CHttpFetcher::ReadHTML, URL: %s, status %d, sent %zu bytes, "
            "received %d bytes", static_cast<int>(GetTickCount64() - start), UrlForLog(url).c_str(), status,
            data.size(), fetcher->GetResponseLength());
  return error == 0 ? TRUE : FALSE;
}

void CHttpFetcher::SetRequestHeader(const std::string& name, const std::string& value) {
  // A line break would let a value add headers of its own.
  if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) return;
  for (size_t i = 0; i + 1 < m_requestHeaders.size(); i += 2) {
    if (m_requestHeaders[i] == name) {
      m_requestHeaders[i + 1] = value;
      return;
    }
  }
  m_requestHeaders.push_back(name);
  m_requestHeaders.push_back(value);
}

void CHttpFetcher::RemoveRequestHeader(const std::string& name) {
  for (size_t i = 0; i + 1 < m_requestHeaders.size(); i += 2) {
    if (m_requestHeaders[i] == name) {
      m_requestHeaders.erase(m_requestHeaders.begin() + static_cast<std::ptrdiff_t>(i),
                             m_requestHeaders.begin() + static_cast<std::ptrdiff_t>(i) + 2);
      return;
    }
  }
}

std::string CHttpFetcher::GetResponseHeader(const std::string& name) const {
  return HeaderValue(m_responseHeaders, name);
}

void CHttpFetcher::ClearResponse() {
  std::vector<char>().swap(m_response);
  m_status = 0;
  m_responseHeaders.clear();
}
