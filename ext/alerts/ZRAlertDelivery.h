#pragma once
// The symbol-alert data's own thread: the calls for the alert windows' sinks run on it one after another, in the
// order they were queued. It starts with the first call and is joined when the object goes.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class CZRAlertDelivery {
 public:
  CZRAlertDelivery() = default;
  ~CZRAlertDelivery();
  CZRAlertDelivery(const CZRAlertDelivery&) = delete;
  CZRAlertDelivery& operator=(const CZRAlertDelivery&) = delete;

  void Post(std::function<void()> call);
  // Waits until every call queued before it has run; at once on the delivery thread itself.
  void Flush();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> calls_;
  bool running_ = false;  // a call is under way
  bool stop_ = false;
  std::thread thread_;
};
