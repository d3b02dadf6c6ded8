#pragma once
// Change notifications of a folder, the way the program's watchers ask for them: writes, file names and folder
// names of the folder's entries (optionally of every folder below it), on inotify. A watching thread waits on
// them together with wake events, as the Windows code waits on change handles and events at once.

#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/WinTypes.h"

// Kinds of change, combinable as a mask.
constexpr unsigned FOLDER_CHANGE_WRITE = 0x1;      // a file was written or changed size
constexpr unsigned FOLDER_CHANGE_FILE_NAME = 0x2;  // a file was created, deleted or renamed
constexpr unsigned FOLDER_CHANGE_DIR_NAME = 0x4;   // a folder was created, deleted or renamed

constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// An automatic-reset event a watching thread can wait on beside a folder's changes (an eventfd).
class CWaitEvent {
 public:
  CWaitEvent();
  ~CWaitEvent();
  CWaitEvent(const CWaitEvent&) = delete;
  CWaitEvent& operator=(const CWaitEvent&) = delete;

  // Signals the event; several signals before a wait count as one. Safe from any thread.
  void Set();
  // Clears the event; TRUE when it was signalled.
  BOOL Take();
  int Fd() const { return fd_; }

 private:
  int fd_;
};

class CFolderChanges {
 public:
  CFolderChanges() = default;
  ~CFolderChanges();
  CFolderChanges(const CFolderChanges&) = delete;
  CFolderChanges& operator=(const CFolderChanges&) = delete;

  // Watches the folder's own entries for the kinds of the mask; with subFolders also every folder below it,
  // followed as folders appear and go (symbolic links are not followed). FALSE when the folder cannot be
  // watched (missing, not a folder, no inotify left). Closes an earlier watch first.
  BOOL Open(const std::string& folder, BOOL subFolders, unsigned kinds);
  void Close();
  BOOL IsOpen() const { return fd_ >= 0; }
  int Fd() const { return fd_; }

  // Reads what is pending without blocking: each kind seen, once, in the order first seen (a lost-events
  // overflow counts as every kind watched). FALSE when the notifications cannot be read any more.
  BOOL Read(std::vector<unsigned>* kinds);

 private:
  void AddTree(const std::string& folder);
  void AddOne(const std::string& folder);
  void RemoveTree(const std::string& folder);

  int fd_ = -1;
  unsigned kinds_ = 0;
  bool subFolders_ = false;
  std::map<int, std::string> folders_;  // watch descriptor -> folder path
};

// Waits until one of the events is signalled (it is taken) or changes are pending on `changes` (null or not
// open: events only). Returns the index of the event, events.size() for pending changes, WAIT_TIMEOUT or
// WAIT_FAILED. Events are tested in order, so an earlier one wins when several are ready.
DWORD WaitForEventsOrChanges(std::span<CWaitEvent* const> events, const CFolderChanges* changes, DWORD timeoutMs);
