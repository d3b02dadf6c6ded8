#include "ext/login/NotifyQueue.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#include "platform/ui/Wnd.h"

BOOL CNotifyQueue::Post(HWND window, UINT message, int type, const void* payload, std::size_t size) {
  if (window == nullptr) return FALSE;
  Entry entry{type, std::vector<BYTE>(payloadSize_, 0)};
  if (payload != nullptr) {
    std::memcpy(entry.payload.data(), payload, std::min(size, payloadSize_));
  }
  LPARAM handle;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    handle = ++nextHandle_;
    entries_.emplace(handle, std::move(entry));
  }
  // The entry is in place before the post, so a receiver on another thread can pull it at once. A message that
  // is refused, or dropped later with its window, takes its payload with it.
  return ::PostMessage(window, message, static_cast<WPARAM>(type), handle, [this, handle] {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.erase(handle);
  });
}

BOOL CNotifyQueue::PostValue(HWND window, UINT message, int type, LPARAM value) {
  if (window == nullptr) return FALSE;
  return ::PostMessage(window, message, static_cast<WPARAM>(type), value);
}

BOOL CNotifyQueue::Pull(LPARAM handle, void* buffer, int* type) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(handle);
  if (it == entries_.end()) return FALSE;
  if (buffer != nullptr) std::memcpy(buffer, it->second.payload.data(), payloadSize_);
  if (type != nullptr) *type = it->second.type;
  entries_.erase(it);
  return TRUE;
}

void CNotifyQueue::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.clear();
}

std::vector<CNotifyQueue::Pending> CNotifyQueue::GetPending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Pending> out;
  for (const auto& [handle, entry] : entries_) out.push_back({entry.type, handle});
  return out;
}
