#include "plugins/tradeservice/ConnectionPool.h"

#include <curl/curl.h>

namespace {
// One lock per kind of shared data, as libcurl asks.
std::mutex g_shareLocks[CURL_LOCK_DATA_LAST];

void LockShare(CURL*, curl_lock_data data, curl_lock_access, void*) { g_shareLocks[data].lock(); }
void UnlockShare(CURL*, curl_lock_data data, void*) { g_shareLocks[data].unlock(); }
}  // namespace

CConnectionPool& CConnectionPool::Instance() {
  static CConnectionPool pool;
  return pool;
}

CConnectionPool::CConnectionPool() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLSH* share = curl_share_init();
  if (share) {
    curl_share_setopt(share, CURLSHOPT_LOCKFUNC, LockShare);
    curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, UnlockShare);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  }
  m_share = share;
}

CConnectionPool::~CConnectionPool() {
  for (void* handle : m_idle) curl_easy_cleanup(static_cast<CURL*>(handle));
  m_idle.clear();
  if (m_share) curl_share_cleanup(static_cast<CURLSH*>(m_share));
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
  CURL* handle = curl_easy_init();
  if (handle && m_share) curl_easy_setopt(handle, CURLOPT_SHARE, static_cast<CURLSH*>(m_share));
  return handle;
}

void CConnectionPool::Give(void* handle) {
  if (!handle) return;
  // The next request sets every option it needs; a reset keeps the connections, the TLS sessions and the share.
  curl_easy_reset(static_cast<CURL*>(handle));
  std::lock_guard<std::mutex> guard(m_lock);
  m_idle.push_back(handle);
}
