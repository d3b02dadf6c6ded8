#include "config/FolderWatch.h"

#include <exception>
#include <vector>

#include "config/ConfigConstants.h"
#include "ext/base/KVLog.h"

CFolderWatch::~CFolderWatch() { Stop(); }

void CFolderWatch::SetListener(IFolderWatchListener* listener) {
  listener_ = listener;
  if (shared_) shared_->listener = listener;
}

void CFolderWatch::SetFolder(const std::string& folder) {
  Stop();
  folder_ = folder;
}

BOOL CFolderWatch::Start() {
  if (folder_.empty()) return FALSE;
  Stop();
  // Each run has its own stop event and flag, so a thread left running from an earlier run stays stopped.
  auto shared = std::make_shared<Shared>();
  shared->listener = listener_;
  // Opened here rather than on the thread, so a change made right after Start returns is already seen.
  auto changes = std::make_shared<CFolderChanges>();
  changes->Open(folder_, TRUE, FOLDER_CHANGE_FILE_NAME | FOLDER_CHANGE_DIR_NAME);
  const bool opened = changes->IsOpen();
  if (!thread_.Start([shared, changes] { Watch(shared, *changes); })) return FALSE;
  shared_ = std::move(shared);
  watching_ = opened;
  return TRUE;
}

void CFolderWatch::Stop() {
  watching_ = false;
  if (!shared_) return;
  shared_->stopped = true;
  shared_->stop.Set();
  if (!thread_.JoinFor(kFolderWatchStopWaitMs))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFolderWatch: the watching thread did not end in time and is left to end");
  shared_.reset();
}

void CFolderWatch::Watch(std::shared_ptr<Shared> shared, CFolderChanges& changes) {
  if (!changes.IsOpen()) return;
  CWaitEvent* events[] = {&shared->stop};
  for (;;) {
    const DWORD woken = WaitForEventsOrChanges(events, &changes, INFINITE);
    std::vector<unsigned> kinds;
    if (woken != 1 || !changes.Read(&kinds)) return;
    if (kinds.empty()) continue;
    if (shared->stopped) return;
    IFolderWatchListener* listener = shared->listener;
    if (listener == nullptr) continue;
    try {
      listener->OnFolderChange();
    } catch (...) {
      // A listener's failure must not end the watch.
    }
  }
}
