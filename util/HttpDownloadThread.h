#pragma once
// A download on a worker thread that reports its progress and result to a window with WM_DOWNLOAD_PROGRESS
// (the download progress dialog, the component check and the version dialog use it). The worker never touches
// a window: it only posts.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "util/HttpDownload.h"

class CHttpDownloadThread : public CHttpDownload {
 public:
  CHttpDownloadThread() = default;
  // Stops the worker and waits for it: a download never outlives its object.
  ~CHttpDownloadThread() override;

  BOOL IsStopRequested() override { return m_stop.load() ? TRUE : FALSE; }

  // FALSE and no change when either is empty or a download runs.
  BOOL SetParam(const std::string& url, const std::string& destination);
  // FALSE when the address or the destination is empty; otherwise clears the stop flag and starts the worker.
  BOOL Start();
  // TRUE from Start until the worker ends or Stop gives up on it.
  BOOL IsRunning() const { return m_running.load() ? TRUE : FALSE; }
  // Asks the worker to stop and waits up to 5000 ms for it. A worker still running then is logged and left to
  // end on its own (it posts nothing more); the object is free for the next download in every case.
  void Stop();
  // The destination path that messages 4 and 5 point to.
  const std::string& GetParamDestination() const { return m_paramDestination; }

 private:
  void Work();
  void Reap();

  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_running{false};
  std::mutex m_lock;
  std::condition_variable m_ended;
  bool m_workerDone = true;  // guarded by m_lock
  std::thread m_thread;
  std::string m_paramUrl;
  std::string m_paramDestination;
};
