#include "util/Watcher.h"

#include <vector>

#include "ext/base/KVLog.h"
#include "platform/core/FileSystem.h"
#include "util/UtilConstants.h"

namespace {

constexpr unsigned kWatchedKinds = FOLDER_CHANGE_WRITE | FOLDER_CHANGE_FILE_NAME | FOLDER_CHANGE_DIR_NAME;

WPARAM FilterOf(unsigned kind) {
  switch (kind) {
    case FOLDER_CHANGE_WRITE:
      return kFolderChangedWrite;
    case FOLDER_CHANGE_FILE_NAME:
      return kFolderChangedFileName;
    default:
      return kFolderChangedDirName;
  }
}

}  // namespace

CWatcher::~CWatcher() { Stop(); }

void CWatcher::SetTarget(HWND target) {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->target = target;
}

void CWatcher::SetFolder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->folder = folder;
}

std::string CWatcher::GetFolder() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->folder;
}

BOOL CWatcher::IsDirectory(const std::string& path) { return FolderExists(path) ? TRUE : FALSE; }

std::unique_ptr<CFolderChanges> CWatcher::OpenChanges(const std::string& folder) {
  auto changes = std::make_unique<CFolderChanges>();
  // A folder that cannot be watched leaves the thread the stop and the refresh to wait for.
  changes->Open(folder, FALSE, kWatchedKinds);
  return changes;
}

void CWatcher::Start() {
  if (thread_.IsStarted()) return;
  // Each run has its own events and flag, so a thread left running from an earlier run cannot take them.
  auto shared = std::make_shared<Shared>();
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared->target = shared_->target;
    shared->folder = shared_->folder;
  }
  shared->fresh = OpenChanges(shared->folder);
  shared_ = shared;
  thread_.Start([shared] { Watch(shared); });
}

void CWatcher::Stop() {
  if (!thread_.IsStarted()) return;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->stopped = true;
  }
  shared_->stop.Set();
  if (!thread_.JoinFor(kWatcherStopWaitMs))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CWatcher: the watching thread did not end in time and is left to end");
}

void CWatcher::Refresh() {
  if (!thread_.IsStarted()) return;
  auto changes = OpenChanges(GetFolder());
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->fresh = std::move(changes);
  }
  shared_->refresh.Set();
}

void CWatcher::Watch(std::shared_ptr<Shared> shared) {
  CWaitEvent* events[] = {&shared->stop, &shared->refresh};
  std::unique_ptr<CFolderChanges> changes;
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(shared->mutex);
      if (shared->fresh) changes = std::move(shared->fresh);
    }
    const DWORD woken = WaitForEventsOrChanges(events, changes.get(), INFINITE);
    if (woken == 0) return;
    if (woken == 1) continue;  // the refreshed notifications are taken over above
    if (woken == WAIT_FAILED && !(changes && changes->IsOpen())) {
      // Even the two events cannot be waited on: nothing is left to do but end.
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CWatcher: waiting failed; the watching thread ends");
      return;
    }
    std::vector<unsigned> kinds;
    if (woken == WAIT_FAILED || !changes->Read(&kinds)) {
      changes.reset();  // from now on only the stop and the refresh are waited for
      continue;
    }
    std::lock_guard<std::mutex> lock(shared->mutex);
    if (shared->stopped) return;
    for (unsigned kind : kinds)
      if (shared->target != nullptr) ::PostMessage(shared->target, WM_FOLDER_CHANGED, FilterOf(kind), 0);
  }
}
