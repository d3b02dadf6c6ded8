#pragma once
// Counts the times a file is written as every file the program saves is: a whole new file renamed over it. It
// watches the file's folder with inotify from its making on, so a test can tell how often a run of the program
// rewrote one of its files.

#include <sys/inotify.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

class FileWriteCounter {
 public:
  FileWriteCounter(const std::string& folder, std::string name) : name_(std::move(name)) {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0 && inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~FileWriteCounter() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileWriteCounter(const FileWriteCounter&) = delete;
  FileWriteCounter& operator=(const FileWriteCounter&) = delete;

  bool Watching() const { return fd_ >= 0; }

  // The writes of the file since the counter was made: renames onto its name and writes of the file in place.
  int Writes() {
    alignas(inotify_event) char buffer[64 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (;;) {
      const ssize_t got = fd_ >= 0 ? ::read(fd_, buffer, sizeof buffer) : -1;
      if (got <= 0) break;
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && name_ == event->name) ++writes_;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return writes_;
  }

 private:
  std::string name_;
  int fd_ = -1;
  int writes_ = 0;
};
