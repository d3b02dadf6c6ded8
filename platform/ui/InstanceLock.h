#pragma once
// The single-instance lock of an installation and the local channel to the instance that holds it. The first
// process holds a lock file and serves a local socket; a later process finds the lock taken and can reach the
// first one's windows by class name to post WM_OPEN_MAIN_FRAME-like messages or send WM_COPYDATA, which the
// first process delivers to its window on its main thread as real messages.
//
// Both files live in a folder only the user can open ($XDG_RUNTIME_DIR when it is the user's private folder,
// else a private 0700 folder under the temporary folder), and every connection's peer must run as the same
// user, so nothing from another user reaches the program.

#include <memory>
#include <string>

#include "platform/core/WinError.h"
#include "platform/core/WinTypes.h"

struct InstanceLockImpl;

class CInstanceLock {
 public:
  explicit CInstanceLock(const std::string& name);
  ~CInstanceLock();
  CInstanceLock(const CInstanceLock&) = delete;
  CInstanceLock& operator=(const CInstanceLock&) = delete;

  // FALSE only when another process holds the lock (the channel to it is opened on first use). TRUE: this
  // process holds it now and serves the channel (the main thread's loop handles requests), or, when no private
  // folder can be made, runs as the first instance without lock or channel (IsOwner() false), as a Windows
  // program does when CreateMutexA fails.
  BOOL Acquire();
  bool IsOwner() const;
  bool HeldElsewhere() const;
  std::string SocketPath() const;
  // The private folder of the lock and socket files ("" when none can be made safely).
  static std::string RuntimeFolder();

 private:
  std::unique_ptr<InstanceLockImpl> m_impl;
};

// The Win32 shape: a handle the program keeps for the life of the process (never closed). GetLastError() is
// ERROR_ALREADY_EXISTS when another process holds the lock; FindWindowA then finds that process's windows by
// class name, and SendMessage (WM_COPYDATA, blocking until the first instance's main thread handled it) and
// PostMessage (messages allowed by AllowRemotePostMessage) reach them. Null with another last error when the
// private folder cannot be made.
CInstanceLock* CreateMutexA(void* attributes, BOOL initialOwner, const std::string& name);

// Messages the first instance accepts as posted messages from a later instance (WM_COPYDATA is always
// accepted as a sent message). Nothing else crosses the channel.
void AllowRemotePostMessage(UINT message);
