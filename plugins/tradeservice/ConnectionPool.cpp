#include "plugins/tradeservice/ConnectionPool.h"

#include <curl/curl.h>

CConnectionPool& CConnectionPool::Instance() {
  static CConnectionPool pool;
  return pool;
}

CConnectionPool::CConnectionPool() { curl_global_init(CURL_GLOBAL_DEFAULT); }

CConnectionPool::~CConnectionPool() {
  for (void* handle : m_idle) curl_easy_cleanup(static_cast<CURL*>(handle));
  m_idle.clear();
}

void* CConnectionPool::Take() {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_idle.empty()) {
      void* handle = m_idle.back();
      m_idle.pop_back();
      return handle;
    }
  }
  return curl_easy_init();
}

void CConnectionPool::Give(void* handle) {
  if (!handle) return;
  // The next request sets every option it needs; a reset keeps the handle's connections and TLS sessions.
  curl_easy_reset(static_cast<CURL*>(handle));
  std::lock_guard<std::mutex> guard(m_lock);
  m_idle.push_back(handle);
}
