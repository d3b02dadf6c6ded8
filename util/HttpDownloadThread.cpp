#include "util/HttpDownloadThread.h"

#include <chrono>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/ui/Wnd.h"

CHttpDownloadThread::~CHttpDownloadThread() {
  m_stop = true;
  Wake().Wake();
  Reap();
}

BOOL CHttpDownloadThread::SetParam(const std::string& url, const std::string& destination) {
  // A running worker reads them: they change only between downloads.
  if (url.empty() || destination.empty() || IsRunning()) return FALSE;
  Reap();  // a worker a stop gave up on ends soon
  m_paramUrl = url;
  m_paramDestination = destination;
  return TRUE;
}

BOOL CHttpDownloadThread::Start() {
  if (m_paramUrl.empty() || m_paramDestination.empty()) return FALSE;
  // A worker a stop gave up on ends soon (the stop woke it); one object runs one download at a time.
  Reap();
  m_stop = false;
  {
    std::lock_guard<std::mutex> lock(m_lock);
    m_workerDone = false;
  }
  m_running = true;
  m_thread = std::thread([this] { Work(); });
  return TRUE;
}

void CHttpDownloadThread::Work() {
  if (!m_stop) {
    const int result = Download(m_paramUrl, m_paramDestination);
    const HWND window = GetNotifyWindow();
    if (window != nullptr && !m_stop) {
      ::PostMessage(window, WM_DOWNLOAD_PROGRESS, result == kDownloadOk ? kDownloadNotifyDone : kDownloadNotifyFailed,
                    reinterpret_cast<LPARAM>(&m_paramDestination));
    }
  }
  m_running = false;
  std::lock_guard<std::mutex> lock(m_lock);
  m_workerDone = true;
  m_ended.notify_all();
}

void CHttpDownloadThread::Stop() {
  m_stop = true;
  Wake().Wake();
  std::unique_lock<std::mutex> lock(m_lock);
  const bool ended = m_ended.wait_for(lock, std::chrono::milliseconds(kDownloadStopWaitMs), [this] {
    return m_workerDone;
  });
  lock.unlock();
  if (ended) {
    Reap();
  } else {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHttpDownloadThread::Stop: the download of %s is still running",
              m_paramDestination.c_str());
  }
  m_running = false;
}

void CHttpDownloadThread::Reap() {
  if (m_thread.joinable()) m_thread.join();
}
