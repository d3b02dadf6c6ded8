#pragma once
// Watches one folder's own entries and posts WM_FOLDER_CHANGED to a window whenever a file is written or
// changes size (wParam 24), a file name changes (1) or a folder name changes (2). The log watcher dialog uses it.

#include <memory>
#include <mutex>
#include <string>

#include "platform/core/FolderChanges.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"
#include "util/BoundedThread.h"

class CWatcher {
 public:
  CWatcher() = default;
  // Stops a running watcher.
  virtual ~CWatcher();
  CWatcher(const CWatcher&) = delete;
  CWatcher& operator=(const CWatcher&) = delete;

  // The window and the folder; set before Start (a new folder takes effect at Start or Refresh).
  void SetTarget(HWND target);
  void SetFolder(const std::string& folder);
  std::string GetFolder() const;

  // Starts the watching thread; nothing while running.
  void Start();
  // Wakes the thread and waits up to 1000 ms for it to end; one still running is logged and left to end, and
  // posts nothing more.
  void Stop();
  // Makes the running thread watch the folder set now.
  void Refresh();
  BOOL IsRunning() const { return thread_.IsStarted(); }

  // The path exists and is a folder.
  static BOOL IsDirectory(const std::string& path);

 private:
  struct Shared {
    mutable std::mutex mutex;
    HWND target = nullptr;
    std::string folder;
    bool stopped = false;
    // Notifications made by Start or Refresh on the caller's thread, so a change made right after either
    // returns is already seen; the thread takes them over.
    std::unique_ptr<CFolderChanges> fresh;
    CWaitEvent stop;
    CWaitEvent refresh;
  };
  static std::unique_ptr<CFolderChanges> OpenChanges(const std::string& folder);
  static void Watch(std::shared_ptr<Shared> shared);

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  CBoundedThread thread_;
};
