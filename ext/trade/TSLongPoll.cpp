#include "ext/trade/TSLongPoll.h"

#include <curl/curl.h>

#include <cctype>

#include "ext/trade/TSWebChannel.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/StrFormat.h"

namespace {

// How long one wait lasts before the poll asks whether it was cancelled.
constexpr int kLongPollSliceMs = 1000;

size_t OnLongPollAnswer(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<std::string*>(user);
  const size_t n = size * count;
  if (sink->size() + n > HVP_ANSWER_LIMIT) return 0;
  sink->append(data, n);
  return n;
}

}  // namespace

CTSLongPoll::CTSLongPoll() {
  static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)once;
  multi_ = curl_multi_init();
}

CTSLongPoll::~CTSLongPoll() { curl_multi_cleanup(static_cast<CURLM*>(multi_)); }

void CTSLongPoll::Wake() {
  if (multi_ != nullptr) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

std::string CTSLongPoll::FormEscape(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.') out += static_cast<char>(c);
    else out += StrFormat("%%%02X", c);
  }
  return out;
}

bool CTSLongPoll::Post(const std::string& url, const std::string& caFile, const std::string& form, long timeoutMs,
                       const std::function<bool()>& cancelled, std::string* answer) {
  answer->clear();
  if (multi_ == nullptr) return false;
  CURLM* multi = static_cast<CURLM*>(multi_);
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return false;
  CTSWebChannel::SetHttpsPost(curl, url, caFile, form, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnLongPollAnswer);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, answer);
  curl_multi_add_handle(multi, curl);
  int running = 1;
  while (running > 0 && !cancelled()) {
    if (curl_multi_perform(multi, &running) != CURLM_OK) break;
    if (running > 0) curl_multi_poll(multi, nullptr, 0, kLongPollSliceMs, nullptr);
  }
  CURLcode done = CURLE_ABORTED_BY_CALLBACK;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg == CURLMSG_DONE && message->easy_handle == curl) done = message->data.result;
  }
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_multi_remove_handle(multi, curl);
  curl_easy_cleanup(curl);
  return !cancelled() && done == CURLE_OK && status == 200;
}
