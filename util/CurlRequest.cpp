#include "util/CurlRequest.h"

#include <mutex>

#include "util/DownloadConstants.h"
#include "util/TransferWake.h"

namespace {
std::once_flag g_curlInit;
constexpr int kPollMs = 1000;
constexpr int kHttpsPort = 443;
}  // namespace

void CurlGlobalInit() {
  std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CCurlRequest::CCurlRequest() {
  CurlGlobalInit();
  m_easy = curl_easy_init();
  m_multi = curl_multi_init();
  if (m_easy != nullptr) {
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
  }
}

CCurlRequest::~CCurlRequest() {
  if (m_multi != nullptr) curl_multi_cleanup(m_multi);
  if (m_easy != nullptr) curl_easy_cleanup(m_easy);
  curl_slist_free_all(m_headers);
}

bool CCurlRequest::SetAddress(const std::string& url, int port, const std::string& caFile) {
  if (!IsValid()) return false;
  CURLU* parts = curl_url();
  if (parts == nullptr) return false;
  bool ok = curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  char* scheme = nullptr;
  bool tls = false;
  if (ok && curl_url_get(parts, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && scheme != nullptr) {
    tls = std::string(scheme) == "https" || port == kHttpsPort;
  }
  curl_free(scheme);
  // Port 443 speaks TLS whatever the scheme says; an https address speaks it on every port.
  if (ok && tls) ok = curl_url_set(parts, CURLUPART_SCHEME, "https", 0) == CURLUE_OK;
  char* full = nullptr;
  if (ok) ok = curl_url_get(parts, CURLUPART_URL, &full, 0) == CURLUE_OK && full != nullptr;
  if (ok) ok = curl_easy_setopt(m_easy, CURLOPT_URL, full) == CURLE_OK;  // libcurl copies the text
  curl_free(full);
  curl_url_cleanup(parts);
  if (!ok) return false;
  curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.empty()) curl_easy_setopt(m_easy, CURLOPT_CAINFO, caFile.c_str());
  curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, tls ? "https" : "http,https");
  return true;
}

void CCurlRequest::AddHeader(const std::string& name, const std::string& value) {
  const std::string line = value.empty() ? name + ";" : name + ": " + value;
  if (curl_slist* grown = curl_slist_append(m_headers, line.c_str())) m_headers = grown;
  curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
}

void CCurlRequest::SuppressHeader(const std::string& name) {
  if (curl_slist* grown = curl_slist_append(m_headers, (name + ":").c_str())) m_headers = grown;
  curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
}

CURLcode CCurlRequest::Perform(CTransferWake& wake, const std::function<bool()>& keepGoing) {
  if (!IsValid()) return CURLE_FAILED_INIT;
  if (curl_multi_add_handle(m_multi, m_easy) != CURLM_OK) return CURLE_FAILED_INIT;
  wake.Attach(m_multi);
  CURLcode result = CURLE_OK;
  bool ended = false;
  int running = 1;
  while (!ended) {
    if (!keepGoing()) {
      result = CURLE_ABORTED_BY_CALLBACK;
      break;
    }
    if (curl_multi_perform(m_multi, &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
      if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy) {
        result = message->data.result;
        ended = true;
      }
    }
    if (!ended && running == 0) break;  // gone without a result: treated as done
    if (!ended && curl_multi_poll(m_multi, nullptr, 0, kPollMs, nullptr) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
  }
  wake.Detach();
  curl_multi_remove_handle(m_multi, m_easy);
  return result;
}
