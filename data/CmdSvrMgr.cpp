/*
 * Keeps the command-service requests a window holds in a map by id, from creation through
 * configuring, starting and stopping to release. Callers hold only the id: the methods look it up
 * and answer FALSE once the request is gone. The mutex guards the map against the service's
 * thread, and it is not held while a request is stopped or released, because that can call back
 * into this class.
 */
#include "data/CmdSvrMgr.h"

#include <memory>

#include <pugixml.hpp>

#include "data/AppHooks.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/marketdata/HQCmdSvc.h"
#include "platform/core/TextTrim.h"

namespace {

constexpr const char* kSortServiceName = "WNSort";
constexpr const char* kSortCommandName = "Sort";
// The service's read mode for a result it hands over as a new text block.
constexpr int kReadResultCopy = 1;

}  // namespace

// The hooks are looked up at each use and not captured here, so a registry built before they are
// set still finds the service later.
CCmdSvrMgr::CCmdSvrMgr()
    : CCmdSvrMgr([]() -> IHQCmdService* {
        const DataAppHooks* hooks = GetDataAppHooks();
        return hooks != nullptr && hooks->getCmdService ? hooks->getCmdService() : nullptr;
      }) {}

CCmdSvrMgr::CCmdSvrMgr(ServiceSource source) : source_(std::move(source)) {}

CCmdSvrMgr::~CCmdSvrMgr() {
  // Take the map first: a request's stop may report back to a window that asks HasRequest.
  std::map<int, IHQCmdRequest*> requests;
  {
    // The lock covers the swap alone: the mutex is not recursive, so a HasRequest made while Stop
    // runs would hang if it were still held.
    std::lock_guard<std::mutex> lock(mutex_);
    requests.swap(requests_);
  }
  for (auto& [id, request] : requests) {
    if (request == nullptr) continue;
    request->Stop();
    request->Release();
  }
  if (enabled_ != 0) {
    if (IHQCmdService* service = Service())
      for (int key : keys_) service->CancelKey(key);
  }
  keys_.clear();
}

IHQCmdService* CCmdSvrMgr::Service() const { return source_ ? source_() : nullptr; }

void CCmdSvrMgr::Attach(CWnd*, IHQCmdServiceEvent* sink) { sink_ = sink; }

int CCmdSvrMgr::CreateRequest() {
  if (enabled_ == 0) return 0;
  IHQCmdService* service = Service();
  if (service == nullptr) return 0;
  IHQCmdRequest* request = service->CreateRequest(sink_);
  if (request == nullptr) return 0;
  const int id = request->GetRequestID();
  std::lock_guard<std::mutex> lock(mutex_);
  requests_[id] = request;
  return id;
}

// Takes no lock itself, because ReadResult calls it with the mutex already held and a second lock
// would deadlock. The other callers run on the window's thread, the only one that changes the map.
IHQCmdRequest* CCmdSvrMgr::Find(int requestId) const {
  auto it = requests_.find(requestId);
  return it == requests_.end() ? nullptr : it->second;
}

BOOL CCmdSvrMgr::SetSortRequest(int requestId, BOOL configured, const std::string& body, int mode, int periodMs) {
  IHQCmdRequest* request = Find(requestId);
  if (request == nullptr) return FALSE;
  // Checked after the lookup, so an unknown id still gives FALSE; a configured request keeps its
  // earlier body, mode and period.
  if (configured) return TRUE;
  request->SetServiceName(kSortServiceName);
  request->SetCommandName(kSortCommandName);
  request->SetThirdText(std::string());
  request->SetMode(mode);
  request->SetPeriod(periodMs);
  request->SetRequestBody(body.data(), static_cast<int>(body.size()));
  KVLogLine(KVLOG_MAIN, KVLOG_TRACE, "Add a new auto sort request command : %s\n", body.c_str());
  return TRUE;
}

BOOL CCmdSvrMgr::StartRequest(int requestId) {
  IHQCmdRequest* request = Find(requestId);
  if (request == nullptr) return FALSE;
  request->Start();
  return TRUE;
}

BOOL CCmdSvrMgr::PauseRequest(int requestId) {
  IHQCmdRequest* request = Find(requestId);
  if (request == nullptr) return FALSE;
  request->Pause();
  return TRUE;
}

BOOL CCmdSvrMgr::StopRequest(int requestId) {
  IHQCmdRequest* request = Find(requestId);
  if (request == nullptr) return FALSE;
  request->Stop();
  return TRUE;
}

BOOL CCmdSvrMgr::ReleaseRequest(int requestId) {
  IHQCmdRequest* request = nullptr;
  {
    // Taken out under the lock, so a result read on the service's thread finishes first or finds nothing.
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = requests_.find(requestId);
    if (it == requests_.end()) return FALSE;
    request = it->second;
    requests_.erase(it);
  }
  // Released outside it: the service waits for a report it is making to this window, which may ask HasRequest.
  if (request != nullptr) request->Release();
  return TRUE;
}

BOOL CCmdSvrMgr::ReadResult(int requestId, LPARAM result, std::string& text) {
  text.clear();
  // Held through the whole read, so ReleaseRequest cannot take the request out of the map and
  // release it while its result is being copied.
  std::lock_guard<std::mutex> lock(mutex_);
  IHQCmdRequest* request = Find(requestId);
  if (request == nullptr) return FALSE;
  char* block = nullptr;
  int length = 0;
  request->ReadResult(result, &block, &length, kReadResultCopy);
  // The copy mode hands over a new block that belongs to this method, so it is freed here even
  // when the length is 0.
  std::unique_ptr<char[]> owned(block);
  if (owned != nullptr && length > 0) text.assign(owned.get(), static_cast<size_t>(length));
  return text.empty() ? FALSE : TRUE;
}

BOOL CCmdSvrMgr::HasRequest(int requestId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_.count(requestId) != 0 ? TRUE : FALSE;
}

// For ids "a.1" and "b.2", field 5, descending and authorisation "X" the body is "a.1,b.2;5;1|X".
// Without an authorisation the '|' is left out too, and an empty id list gives ";5;1".
std::string CCmdSvrMgr::MakeSortBody(const std::vector<std::string>& ids, int field, BOOL descending,
                                     const std::string& exchangeAuth) {
  std::string body;
  for (const std::string& id : ids) body += (body.empty() ? "" : ",") + id;
  body += ";" + std::to_string(field) + ";" + (descending ? "1" : "0");
  if (!exchangeAuth.empty()) body += "|" + exchangeAuth;
  return body;
}

std::vector<std::string> CCmdSvrMgr::ReadRankedIds(const std::string& result) {
  pugi::xml_document doc;
  if (!doc.load_buffer(result.data(), result.size())) return {};
  const pugi::xml_node node = doc.child("Result");
  if (!node) return {};
  // A Result without an ID attribute reads as an empty text, not as an error.
  return SplitSkipEmpty(node.attribute("ID").value(), ',');
}
