#pragma once
// A value guarded by its own mutex: the stop flag a worker reads between its steps while the main thread sets it.

#include <mutex>

template <typename T>
class CMtxData {
 public:
  explicit CMtxData(T value = T()) : value_(value) {}
  void Set(T value) {
    std::lock_guard<std::mutex> lock(mutex_);
    value_ = value;
  }
  T Get() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return value_;
  }

 private:
  mutable std::mutex mutex_;
  T value_;
};
