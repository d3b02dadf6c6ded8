#pragma once
// The notifications a service library posts to a window and the window pulls by handle: each payload is kept
// under a handle until it is pulled once, or dropped when the post fails or the library finishes.

#include <cstddef>
#include <map>
#include <mutex>
#include <vector>

#include "platform/core/WinTypes.h"

class CNotifyQueue {
 public:
  explicit CNotifyQueue(std::size_t payloadSize) : payloadSize_(payloadSize) {}
  CNotifyQueue(const CNotifyQueue&) = delete;
  CNotifyQueue& operator=(const CNotifyQueue&) = delete;

  // Keeps the payload (cut or zero-filled to the payload size) under a new handle and posts message(type,
  // handle) to window. When the post fails the payload is dropped at once and FALSE returned.
  BOOL Post(HWND window, UINT message, int type, const void* payload, std::size_t size);
  // Posts message(type, value) with no payload kept.
  static BOOL PostValue(HWND window, UINT message, int type, LPARAM value);
  // Copies the payload of a handle into buffer (payloadSize bytes) and forgets the handle.
  BOOL Pull(LPARAM handle, void* buffer, int* type);
  // Drops every payload not pulled.
  void Clear();

  struct Pending {
    int type;
    LPARAM handle;
  };
  std::vector<Pending> GetPending() const;

 private:
  struct Entry {
    int type;
    std::vector<BYTE> payload;
  };
  const std::size_t payloadSize_;
  mutable std::mutex mutex_;
  std::map<LPARAM, Entry> entries_;
  LPARAM nextHandle_ = 0;
};
