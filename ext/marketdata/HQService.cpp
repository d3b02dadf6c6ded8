#include "ext/marketdata/HQService.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace HQService {
namespace {

class CHQServiceObj : public IHQService {
 public:
  explicit CHQServiceObj(std::string edition) : edition_(std::move(edition)) {}
  BOOL AddListener(IHQServiceEvent* sink) override {
    if (sink == nullptr) return FALSE;
    std::lock_guard<std::mutex> lock(mutex_);
    if (std::find(sinks_.begin(), sinks_.end(), sink) != sinks_.end()) return FALSE;
    sinks_.push_back(sink);
    return TRUE;
  }
  BOOL RemoveListener(IHQServiceEvent* sink) override {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find(sinks_.begin(), sinks_.end(), sink);
    if (it == sinks_.end()) return FALSE;
    sinks_.erase(it);
    return TRUE;
  }
  const std::string& GetEdition() const override { return edition_; }

  void Fire(int type, const void* payload) {
    std::vector<IHQServiceEvent*> sinks;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      sinks = sinks_;
    }
    for (IHQServiceEvent* sink : sinks) {
      // A sink removed by an earlier one during this round is not called.
      bool still = false;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        still = std::find(sinks_.begin(), sinks_.end(), sink) != sinks_.end();
      }
      if (still) sink->OnHQServiceEvent(type, payload);
    }
  }

 private:
  std::string edition_;
  std::mutex mutex_;
  std::vector<IHQServiceEvent*> sinks_;
};

std::mutex g_serviceMutex;
std::shared_ptr<CHQServiceObj> g_service;

}  // namespace

IHQService* kvHQServiceGetHQService(const std::string& edition) {
  std::lock_guard<std::mutex> lock(g_serviceMutex);
  if (!g_service) g_service = std::make_shared<CHQServiceObj>(edition);
  return g_service.get();
}

void kvHQServiceRelease() {
  std::lock_guard<std::mutex> lock(g_serviceMutex);
  g_service.reset();
}

void kvHQServiceFireUIEvent(int type, const void* payload) {
  std::shared_ptr<CHQServiceObj> service;
  {
    std::lock_guard<std::mutex> lock(g_serviceMutex);
    service = g_service;
  }
  if (service) service->Fire(type, payload);
}

}  // namespace HQService
