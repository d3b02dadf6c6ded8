#pragma once
// Watches a folder and every folder below it for files and folders added, removed or renamed, and tells a
// listener on its own thread. The main frame points one at the user's favourites folder.

#include <atomic>
#include <memory>
#include <string>

#include "platform/core/FolderChanges.h"
#include "platform/core/WinTypes.h"
#include "util/BoundedThread.h"

// Receives the watch's change notices, on the watch's thread: hand them to the user-interface thread.
class IFolderWatchListener {
 public:
  virtual ~IFolderWatchListener() = default;
  virtual void OnFolderChange() = 0;
};

class CFolderWatch {
 public:
  CFolderWatch() = default;
  // Stops the watch.
  virtual ~CFolderWatch();
  CFolderWatch(const CFolderWatch&) = delete;
  CFolderWatch& operator=(const CFolderWatch&) = delete;

  void SetListener(IFolderWatchListener* listener);
  // Stops a running watch, then keeps the path for the next Start.
  void SetFolder(const std::string& folder);
  // FALSE for an empty path. Stops a running watch and starts a thread on the path (a folder that cannot be
  // watched makes the thread end at once: still TRUE); FALSE when no thread can be made.
  BOOL Start();
  // Wakes the thread and waits up to 5000 ms for it to end. One still running (its listener busy) is logged
  // and left to end; it calls the listener no more.
  void Stop();
  BOOL IsRunning() const { return thread_.IsStarted(); }
  // Whether the last Start could watch its folder (a missing folder cannot be): FALSE again after Stop. An owner
  // whose folder may appear later starts the watch again while this is FALSE.
  BOOL IsWatching() const { return watching_ ? TRUE : FALSE; }

 private:
  struct Shared {
    std::atomic<IFolderWatchListener*> listener{nullptr};
    std::atomic<bool> stopped{false};
    CWaitEvent stop;
  };
  static void Watch(std::shared_ptr<Shared> shared, CFolderChanges& changes);

  std::string folder_;
  IFolderWatchListener* listener_ = nullptr;
  std::shared_ptr<Shared> shared_;
  bool watching_ = false;
  CBoundedThread thread_;
};
