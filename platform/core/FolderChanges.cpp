/*
 * Turns inotify records into a short list of change kinds and lets one poll wait for events and
 * folder changes together. Open fills folders_, the map from watch descriptor to path, which Read
 * uses to rebuild a sub-folder's path and keeps in step as folders appear, move or vanish.
 * WaitForEventsOrChanges consumes the event it reports but leaves folder records queued, so the
 * caller must drain them with Read or the next wait returns at once.
 */
#include "platform/core/FolderChanges.h"

#include <dirent.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>

namespace {

constexpr uint32_t kNameEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;

// Uses lstat, so a symbolic link to a folder does not count as one, in line with IN_DONT_FOLLOW
// below.
bool IsFolder(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void AddKind(std::vector<unsigned>* kinds, unsigned kind) {
  if (std::find(kinds->begin(), kinds->end(), kind) == kinds->end()) kinds->push_back(kind);
}

}  // namespace

CWaitEvent::CWaitEvent() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

CWaitEvent::~CWaitEvent() {
  if (fd_ >= 0) close(fd_);
}

void CWaitEvent::Set() {
  const uint64_t one = 1;
  // A full counter (never reached here) only means the event is signalled already.
  if (fd_ >= 0) (void)!write(fd_, &one, sizeof(one));
}

// Reading resets the counter to zero, so three calls of Set before one Take give a single TRUE.
// When nothing is set, the non-blocking read fails and the result is FALSE.
BOOL CWaitEvent::Take() {
  uint64_t count = 0;
  return fd_ >= 0 && read(fd_, &count, sizeof(count)) == static_cast<ssize_t>(sizeof(count)) && count > 0;
}

CFolderChanges::~CFolderChanges() { Close(); }

BOOL CFolderChanges::Open(const std::string& folder, BOOL subFolders, unsigned kinds) {
  Close();
  if (folder.empty() || !IsFolder(folder)) return FALSE;
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return FALSE;
  // Both fields must be in place before the first watch, because AddOne builds its mask from them.
  kinds_ = kinds;
  subFolders_ = subFolders != FALSE;
  if (subFolders_)
    AddTree(folder);
  else
    AddOne(folder);
  // Without the folder itself there is nothing to report (sub-folders alone would tell half the story).
  const bool watchingFolder = std::any_of(folders_.begin(), folders_.end(),
                                          [&folder](const auto& entry) { return entry.second == folder; });
  if (!watchingFolder) {
    Close();
    return FALSE;
  }
  return TRUE;
}

void CFolderChanges::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  folders_.clear();
}

void CFolderChanges::AddOne(const std::string& folder) {
  uint32_t mask = IN_ONLYDIR | IN_DONT_FOLLOW | IN_EXCL_UNLINK;
  if (kinds_ & FOLDER_CHANGE_WRITE) mask |= IN_MODIFY;
  if (kinds_ & (FOLDER_CHANGE_FILE_NAME | FOLDER_CHANGE_DIR_NAME)) mask |= kNameEvents;
  // A followed tree must hear of new folders whatever kinds it reports.
  if (subFolders_) mask |= IN_CREATE | IN_MOVED_TO;
  const int wd = inotify_add_watch(fd_, folder.c_str(), mask);
  // Watching the same folder again yields the same descriptor, so this replaces the path instead
  // of adding a second entry.
  if (wd >= 0) folders_[wd] = folder;
}

void CFolderChanges::RemoveTree(const std::string& folder) {
  // With the slash, removing a/b also takes a/b/c but leaves a/bc.
  const std::string below = folder + "/";
  for (auto it = folders_.begin(); it != folders_.end();) {
    if (it->second == folder || it->second.compare(0, below.size(), below) == 0) {
      inotify_rm_watch(fd_, it->first);
      it = folders_.erase(it);
    } else {
      ++it;
    }
  }
}

void CFolderChanges::AddTree(const std::string& folder) {
  // Iterative, so a deep tree cannot exhaust the stack.
  std::vector<std::string> pending{folder};
  while (!pending.empty()) {
    const std::string current = pending.back();
    pending.pop_back();
    // The watch comes before the listing: a sub-folder made in between shows up in the listing or
    // as an event, whereas the reverse order could miss it.
    AddOne(current);
    DIR* dir = opendir(current.c_str());
    if (dir == nullptr) continue;
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      const std::string child = current + "/" + name;
      // Some file systems give no entry type, hence the lstat fallback. Links are not descended
      // into.
      if (entry->d_type == DT_DIR || (entry->d_type == DT_UNKNOWN && IsFolder(child))) pending.push_back(child);
    }
    closedir(dir);
  }
}

// Drains the queue and adds to kinds without clearing it. TRUE means the queue was emptied, even
// if no requested kind turned up.
BOOL CFolderChanges::Read(std::vector<unsigned>* kinds) {
  if (fd_ < 0) return FALSE;
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    const ssize_t got = read(fd_, buffer, sizeof(buffer));
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno == EAGAIN || errno == EWOULDBLOCK;
    }
    if (got == 0) return FALSE;
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // The step covers the padded name too, and comes before the branches so that each continue
      // moves on to the next record.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      // Records were lost, so every requested kind is reported as possibly changed.
      if (event->mask & IN_Q_OVERFLOW) {
        for (unsigned kind : {FOLDER_CHANGE_WRITE, FOLDER_CHANGE_FILE_NAME, FOLDER_CHANGE_DIR_NAME})
          if (kinds_ & kind) AddKind(kinds, kind);
        continue;
      }
      if (event->mask & IN_IGNORED) {
        folders_.erase(event->wd);
        continue;
      }
      const bool isDir = (event->mask & IN_ISDIR) != 0;
      if (subFolders_ && isDir && event->len > 0) {
        auto parent = folders_.find(event->wd);
        if (parent != folders_.end()) {
          const std::string path = parent->second + "/" + event->name;
          if (event->mask & (IN_CREATE | IN_MOVED_TO)) AddTree(path);
          // A folder moved away (or within the tree: its new place comes back with IN_MOVED_TO) stops being
          // followed here, so nothing outside the tree is reported under a stale path.
          if (event->mask & IN_MOVED_FROM) RemoveTree(path);
        }
      }
      unsigned kind = 0;
      if (event->mask & IN_MODIFY) {
        kind = isDir ? 0 : FOLDER_CHANGE_WRITE;
      } else if (event->mask & kNameEvents) {
        kind = isDir ? FOLDER_CHANGE_DIR_NAME : FOLDER_CHANGE_FILE_NAME;
      }
      // A tree opened for FOLDER_CHANGE_WRITE alone still receives folder creations; they extend
      // the watches above but are dropped here.
      if (kind != 0 && (kinds_ & kind)) AddKind(kinds, kind);
    }
  }
}

// Returns the index of the event taken, or events.size() for a folder change: with two events, 0
// or 1, and 2 for the folder. Events are checked first, lowest index first.
DWORD WaitForEventsOrChanges(std::span<CWaitEvent* const> events, const CFolderChanges* changes, DWORD timeoutMs) {
  std::vector<pollfd> fds;
  for (CWaitEvent* event : events) fds.push_back({event->Fd(), POLLIN, 0});
  const bool watching = changes != nullptr && changes->IsOpen();
  if (watching) fds.push_back({changes->Fd(), POLLIN, 0});
  // Fixed once, so an interrupted poll or an event lost to another waiter does not restart the
  // full timeout.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int wait = -1;
    if (timeoutMs != INFINITE) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      // Clamped at zero because poll takes a negative timeout as endless.
      wait = static_cast<int>(std::max<long long>(0, left.count()));
    }
    const int ready = poll(fds.data(), fds.size(), wait);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return WAIT_FAILED;
    }
    if (ready == 0) return WAIT_TIMEOUT;
    for (size_t i = 0; i < events.size(); ++i) {
      if (fds[i].revents & (POLLERR | POLLNVAL)) return WAIT_FAILED;
      // Another waiter may have taken the event between the poll and here: then wait on.
      if ((fds[i].revents & POLLIN) && events[i]->Take()) return static_cast<DWORD>(i);
    }
    if (watching) {
      const short revents = fds.back().revents;
      if (revents & (POLLERR | POLLNVAL | POLLHUP)) return WAIT_FAILED;
      if (revents & POLLIN) return static_cast<DWORD>(events.size());
    }
  }
}
