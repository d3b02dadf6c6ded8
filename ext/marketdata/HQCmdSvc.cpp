#include "ext/marketdata/HQCmdSvc.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "ext/marketdata/HQLibrary.h"

namespace {

// The command service over the simulated market: a sort request ranks its symbols (the body: comma-separated
// ids) by the day's change in percent, best first, once per period of market time.
class CCmdService;

class CCmdRequest : public IHQCmdRequest {
 public:
  CCmdRequest(CCmdService* service, int id, IHQCmdServiceEvent* sink) : service_(service), id_(id), sink_(sink) {}
  int GetRequestID() override { return id_; }
  void SetMode(int mode) override { mode_ = mode; }
  void SetServiceName(const std::string& name) override { serviceName_ = name; }
  void SetCommandName(const std::string& name) override { commandName_ = name; }
  void SetThirdText(const std::string&) override {}
  void SetRequestBody(const char* body, int length) override {
    body_ = body != nullptr && length > 0 ? std::string(body, static_cast<size_t>(length)) : std::string();
  }
  BOOL Start() override;
  BOOL Pause() override;
  BOOL Stop() override;
  void Release() override;
  BOOL ReadResult(LPARAM result, char** text, int* length, int mode) override;
  void SetPeriod(int milliseconds) override { periodMs_ = std::max(100, milliseconds); }

  CCmdService* service_;
  int id_;
  IHQCmdServiceEvent* sink_;
  int mode_ = 0;
  std::string serviceName_, commandName_, body_;
  int periodMs_ = 1000;
  bool running_ = false;
  std::int64_t nextDueMs_ = 0;
};

class CCmdService : public IHQCmdService {
 public:
  void CancelKey(int) override {}
  IHQCmdRequest* CreateRequest(IHQCmdServiceEvent* sink) override {
    if (CHQLibrary::Get().Fails(HQOp::CmdCreateRequest)) return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!connected_) return nullptr;
    int id = ++nextId_;
    auto request = std::make_unique<CCmdRequest>(this, id, sink);
    IHQCmdRequest* raw = request.get();
    requests_[id] = std::move(request);
    return raw;
  }

  // Runs the due requests (the library's advance hook, after the market moved).
  void OnAdvance(std::int64_t nowMs) {
    struct Due {
      IHQCmdServiceEvent* sink;
      int id;
      LPARAM result;
    };
    std::vector<Due> due;
    std::vector<std::pair<int, std::string>> bodies;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      for (auto& [id, r] : requests_) {
        if (!r->running_ || nowMs < r->nextDueMs_) continue;
        r->nextDueMs_ = nowMs + r->periodMs_;
        bodies.emplace_back(id, r->body_);
      }
    }
    for (const auto& [id, body] : bodies) {
      std::string ranked = Rank(body);
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = requests_.find(id);
      if (it == requests_.end()) continue;
      LPARAM handle = ++nextResult_;
      results_[handle] = ranked;
      due.push_back({it->second->sink_, id, handle});
    }
    for (const Due& d : due)
      if (d.sink) d.sink->OnCmdReply(d.id, 1, d.result, 0);
  }

  static std::string Rank(const std::string& body) {
    std::vector<std::pair<double, std::string>> rows;
    size_t start = 0;
    while (start <= body.size()) {
      size_t comma = body.find(',', start);
      if (comma == std::string::npos) comma = body.size();
      std::string id = body.substr(start, comma - start);
      HQQuoteRecord q;
      if (!id.empty() && HQGetQuoteRecord(id, &q))
        rows.emplace_back(q.prevClose > 0 && q.open > 0 ? (q.last - q.prevClose) / q.prevClose : 0.0, id);
      start = comma + 1;
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string out;
    for (const auto& row : rows) out += (out.empty() ? "" : ",") + row.second;
    return out;
  }

  std::mutex mutex_;
  bool connected_ = false;
  int nextId_ = 0;
  LPARAM nextResult_ = 0;
  std::map<int, std::unique_ptr<CCmdRequest>> requests_;
  std::map<LPARAM, std::string> results_;
};

BOOL CCmdRequest::Start() {
  std::lock_guard<std::mutex> lock(service_->mutex_);
  running_ = true;
  nextDueMs_ = 0;
  return TRUE;
}

BOOL CCmdRequest::Pause() {
  std::lock_guard<std::mutex> lock(service_->mutex_);
  running_ = false;
  return TRUE;
}

BOOL CCmdRequest::Stop() {
  IHQCmdServiceEvent* sink = nullptr;
  {
    std::lock_guard<std::mutex> lock(service_->mutex_);
    running_ = false;
    sink = sink_;
  }
  if (sink) sink->OnCmdComplete(id_, 0, 0);
  return TRUE;
}

void CCmdRequest::Release() {
  CCmdService* service = service_;
  std::unique_ptr<CCmdRequest> self;
  std::lock_guard<std::mutex> lock(service->mutex_);
  auto it = service->requests_.find(id_);
  if (it != service->requests_.end()) {
    self = std::move(it->second);
    service->requests_.erase(it);
  }
}

BOOL CCmdRequest::ReadResult(LPARAM result, char** text, int* length, int) {
  if (text == nullptr || length == nullptr) return FALSE;
  *text = nullptr;
  *length = 0;
  std::lock_guard<std::mutex> lock(service_->mutex_);
  auto it = service_->results_.find(result);
  if (it == service_->results_.end()) return FALSE;
  *text = new char[it->second.size() + 1];
  std::memcpy(*text, it->second.c_str(), it->second.size() + 1);
  *length = static_cast<int>(it->second.size());
  service_->results_.erase(it);
  return TRUE;
}

std::mutex g_cmdMutex;
std::unique_ptr<CCmdService> g_service;

}  // namespace

namespace HQCmdSvr {

int hqCmdSvcInit(void*, const std::string& installFolder, const std::string& edition, const std::string&) {
  if (CHQLibrary::Get().Fails(HQOp::CmdInit) || installFolder.empty() || edition.empty()) return -1;
  std::lock_guard<std::mutex> lock(g_cmdMutex);
  if (!g_service) {
    g_service = std::make_unique<CCmdService>();
    CCmdService* service = g_service.get();
    CHQLibrary::Get().SetAdvanceHook([service](std::int64_t now) { service->OnAdvance(now); });
  }
  return 0;
}

int hqCmdSvcConnect(const std::string& dbServer, const std::string&) {
  if (CHQLibrary::Get().Fails(HQOp::CmdConnect) || dbServer.empty()) return -1;
  std::lock_guard<std::mutex> lock(g_cmdMutex);
  if (!g_service) return -2;
  std::lock_guard<std::mutex> serviceLock(g_service->mutex_);
  g_service->connected_ = true;
  return 0;
}

void hqCmdSvcDisconnect() {
  std::lock_guard<std::mutex> lock(g_cmdMutex);
  if (!g_service) return;
  std::lock_guard<std::mutex> serviceLock(g_service->mutex_);
  g_service->connected_ = false;
  for (auto& [id, r] : g_service->requests_) r->running_ = false;
}

void hqCmdSvcFini() {
  CHQLibrary::Get().SetAdvanceHook(nullptr);
  std::lock_guard<std::mutex> lock(g_cmdMutex);
  g_service.reset();
}

IHQCmdService* hqCmdSvcGetService() {
  std::lock_guard<std::mutex> lock(g_cmdMutex);
  return g_service.get();
}

}  // namespace HQCmdSvr
