/*
 * Replays a recorded request through libcurl and times it. The constructor turns the recorded
 * headers into strings once, and both kinds of post go through Post, which sets every option again
 * and times only the transfer itself. They differ in the handle: one lives as long as the object
 * and keeps its connection, the other lasts for a single post. ReportRoundTrips then reduces the
 * collected times to medians.
 */
#include "bench/trade/BrokerAnchor.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

namespace {

size_t CountAnswer(char*, size_t size, size_t count, void* user) {
  *static_cast<size_t*>(user) += size * count;
  // Any other count would make libcurl abort the transfer with a write error.
  return size * count;
}

// Sorts the caller's vector in place; an even count gives the upper middle, so 4 values yield the
// third smallest.
double Median(std::vector<double>& values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

CBrokerAnchor::CBrokerAnchor(const std::string& url, const CSimBroker::Recorded& request, const std::string& caFile)
    : m_url(url), m_body(request.body), m_caFile(caFile) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // The headers the plug-in set; libcurl writes the host, the length and the rest of the request line itself.
  for (const char* name : {"Content-Type", "Accept-Encoding", "X-YV-EncMethod", "X-YV-EncKey"}) {
    auto it = request.headers.find(name);
    if (it != request.headers.end()) m_headers.push_back(std::string(name) + ": " + it->second);
  }
  // A name without a value removes the header, so libcurl never waits for a 100 Continue before a
  // larger body.
  m_headers.push_back("Expect:");
  m_kept = curl_easy_init();
}

CBrokerAnchor::~CBrokerAnchor() {
  if (m_kept) curl_easy_cleanup(static_cast<CURL*>(m_kept));
}

double CBrokerAnchor::PostKept() { return m_kept ? Post(m_kept) : -1; }

double CBrokerAnchor::PostNew() {
  CURL* curl = curl_easy_init();
  if (!curl) return -1;
  const double ms = Post(curl);
  curl_easy_cleanup(curl);
  return ms;
}

double CBrokerAnchor::Post(void* handle) {
  CURL* curl = static_cast<CURL*>(handle);
  curl_slist* headers = nullptr;
  for (const std::string& header : m_headers) headers = curl_slist_append(headers, header.c_str());
  size_t received = 0;
  curl_easy_setopt(curl, CURLOPT_URL, m_url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, m_body.data());
  // libcurl keeps only a pointer to the body; the explicit size lets it contain zero bytes.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_body.size()));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CountAnswer);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
  if (!m_caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, m_caFile.c_str());
  const auto start = std::chrono::steady_clock::now();
  const CURLcode rc = curl_easy_perform(curl);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // The kept handle outlives this list, so it must drop the pointer before the list is freed.
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
  curl_slist_free_all(headers);
  return rc == CURLE_OK && status == 200 && received > 0 ? ms : -1;
}

double ReportRoundTrips(benchmark::State& state, RoundTrips trips) {
  const double subject = Median(trips.subject);
  const double kept = Median(trips.kept);
  state.counters["median_ms"] = subject;
  state.counters["anchor_kept_ms"] = kept;
  state.counters["anchor_new_ms"] = Median(trips.fresh);
  state.counters["ratio_to_anchor"] = kept > 0 ? subject / kept : 0;
  return subject;
}
