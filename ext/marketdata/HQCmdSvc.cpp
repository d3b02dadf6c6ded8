#include "ext/marketdata/HQCmdSvc.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "ext/marketdata/HQLibrary.h"

namespace {

// The command service over the simulated market: a sort request orders its symbols by a quote field, once per
// period of market time.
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
      std::string ranked = Sort(body);
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = requests_.find(id);
      if (it == requests_.end()) continue;
      LPARAM handle = ++nextResult_;
      results_[handle] = ranked;
      due.push_back({it->second->sink_, id, handle});
    }
    // Reported under the delivery lock, each to a request still held: a Release waits for a report in progress,
    // so once it returns its sink hears nothing more and may go.
    std::lock_guard<std::recursive_mutex> deliver(deliverMutex_);
    for (const Due& d : due) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (requests_.count(d.id) == 0) continue;
      }
      if (d.sink) d.sink->OnCmdReply(d.id, 1, d.result, 0);
    }
  }

  // A sort request's body: "<ids joined with ','>;<field>;<descending 0 or 1>", and after a '|' the user's
  // exchange authorisation (which the simulated server takes as given). The answer orders the known ids by the
  // field, each as its code, "." and its exchange number; a body it cannot read gets an empty answer.
  static std::string Sort(const std::string& body) {
    const std::string request = body.substr(0, body.find('|'));
    const size_t second = request.rfind(';');
    if (second == std::string::npos || second == 0) return std::string();
    const size_t first = request.rfind(';', second - 1);
    if (first == std::string::npos || first == 0) return std::string();
    int field = 0;
    int descending = 0;
    if (!ReadWhole(request.substr(first + 1, second - first - 1), field) ||
        !ReadWhole(request.substr(second + 1), descending) || (descending != 0 && descending != 1) ||
        (field != kSortChange && field != kSortChangeRatio && field != kSortLastVolume && field != kSortDayVolume))
      return std::string();
    std::vector<std::pair<double, std::string>> rows;
    const std::string ids = request.substr(0, first);
    size_t start = 0;
    while (start <= ids.size()) {
      size_t comma = ids.find(',', start);
      if (comma == std::string::npos) comma = ids.size();
      const std::string id = ids.substr(start, comma - start);
      HQQuoteRecord q;
      if (!id.empty() && HQGetQuoteRecord(id, &q)) {
        const std::string code = q.id.substr(0, q.id.rfind('.'));
        rows.emplace_back(SortValue(q, field), code + "." + std::to_string(q.exchange));
      }
      start = comma + 1;
    }
    std::stable_sort(rows.begin(), rows.end(), [descending](const auto& a, const auto& b) {
      return descending != 0 ? a.first > b.first : a.first < b.first;
    });
    std::string out;
    for (const auto& row : rows) out += (out.empty() ? "" : ",") + row.second;
    return "<Result ID=\"" + out + "\"/>";
  }

  // The fields a sort can order by: the change, the change in percent, the last trade's and the day's volume.
  static constexpr int kSortChange = 78;
  static constexpr int kSortChangeRatio = 79;
  static constexpr int kSortLastVolume = 51;
  static constexpr int kSortDayVolume = 52;

  static double SortValue(const HQQuoteRecord& q, int field) {
    const bool traded = q.prevClose > 0 && q.open > 0;
    switch (field) {
      case kSortChange: return traded ? q.last - q.prevClose : 0.0;
      case kSortChangeRatio: return traded ? (q.last - q.prevClose) / q.prevClose : 0.0;
      case kSortLastVolume: return static_cast<double>(q.lastVolume);
      default: return static_cast<double>(q.volume);
    }
  }

  static bool ReadWhole(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && at == end;
  }

  std::mutex mutex_;
  // Held while reports are made; recursive, so a sink may release a request from its report.
  std::recursive_mutex deliverMutex_;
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
  std::lock_guard<std::recursive_mutex> deliver(service->deliverMutex_);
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
