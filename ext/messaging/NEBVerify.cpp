#include "ext/messaging/NEBVerify.h"

#include <condition_variable>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <curl/curl.h>
#include <pugixml.hpp>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/messaging/NEBObj.h"
#include "ext/messaging/NEBProxy.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TSLongPoll.h"
#include "ext/trade/TSWebChannel.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

namespace {

struct Verification {
  std::thread worker;
  bool finished = false;
  bool released = false;
  std::unique_ptr<NEBInterfaceVerify> answer;
};

struct VerifyService {
  std::mutex mutex;
  std::condition_variable held;
  bool hold = false;
  std::uint32_t next = kNebVerifyFirstHandle;
  int count = 0;
  std::string caFile;
  std::map<DWORD, std::shared_ptr<Verification>> handles;
};

VerifyService& Service() {
  static VerifyService service;
  return service;
}


size_t Collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// The verification page of the connected server and the certificate it is verified with; empty when the
// service has no connection or the demo's broker is not running.
std::string PageAddress(const NEBServiceState& state, std::string* caFile) {
  std::string host = state.address;
  if (host == HVP_DEMO_BROKER_MARKER) {
    int port = 0;
    if (!CDemoBroker::GetAddress(&host, &port)) return std::string();
    host = StrFormat("%s:%d", host.c_str(), port);
    *caFile = HVGetProgramFolder() + "/" + HVP_DEMO_CERT_FILE;
  }
  return "https://" + host + "/" + state.table + "/" + kNebVerifyPage;
}

// Asks the server; the answer code, and the result when the code is 0.
WPARAM Ask(const NEBParamVerify& record, int* result) {
  const NEBServiceState state = NEBGetState();
  if (!state.connected || state.address.empty()) return NEB_VERIFY_NOT_CONNECTED;
  std::string caFile;
  {
    std::lock_guard<std::mutex> lock(Service().mutex);
    caFile = Service().caFile;
  }
  const std::string url = PageAddress(state, &caFile);
  if (url.empty()) return NEB_VERIFY_NOT_CONNECTED;
  const std::string form =
      "Server=" + CTSLongPoll::FormEscape(RecordFieldText(record.service, sizeof record.service)) +
      "&BID=" + CTSLongPoll::FormEscape(RecordFieldText(record.bid, sizeof record.bid)) +
      "&Account=" + CTSLongPoll::FormEscape(RecordFieldText(record.account, sizeof record.account)) +
      "&Login=" + CTSLongPoll::FormEscape(RecordFieldText(record.login, sizeof record.login)) +
      "&Text=" + CTSLongPoll::FormEscape(RecordFieldText(record.text, sizeof record.text));
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return NEB_VERIFY_NO_ANSWER;
  std::string body;
  CTSWebChannel::SetHttpsPost(curl, url, caFile, form, kNebVerifyTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  const CURLcode done = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  if (done != CURLE_OK || status != 200) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "NEBVerify: the server did not answer (%s, status %ld)",
              curl_easy_strerror(done), status);
    return NEB_VERIFY_NO_ANSWER;
  }
  pugi::xml_document doc;
  pugi::xml_node verify;
  if (doc.load_buffer(body.data(), body.size())) verify = doc.child("Result").child("Verify");
  if (!verify || !verify.attribute("Code")) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "NEBVerify: the server's answer is not a verification");
    return NEB_VERIFY_NO_ANSWER;
  }
  *result = verify.attribute("Result").as_int(0);
  return static_cast<WPARAM>(verify.attribute("Code").as_uint(NEB_VERIFY_NO_ANSWER));
}

void Run(DWORD handle, NEBParamVerify record, std::shared_ptr<Verification> verification) {
  int result = 0;
  const WPARAM code = Ask(record, &result);
  std::memset(&record, 0, sizeof record);
  std::unique_lock<std::mutex> lock(Service().mutex);
  Service().held.wait(lock, [] { return !Service().hold; });
  verification->finished = true;
  if (verification->released) return;
  if (code == NEB_VERIFY_ANSWERED) verification->answer = std::make_unique<NEBInterfaceVerify>(result);
  lock.unlock();
  NEBProxyPost(code, static_cast<LPARAM>(handle));
}

// Joins the workers that are done and whose handles were released (under the service's lock).
void JoinReleased(VerifyService& service) {
  for (auto it = service.handles.begin(); it != service.handles.end();) {
    if (it->second->released && it->second->finished) {
      if (it->second->worker.joinable()) it->second->worker.join();
      it = service.handles.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

BOOL NEBVerify(const NEBParamVerify* record, DWORD* handle) {
  if (record == nullptr || handle == nullptr || !NEBGetState().started) return FALSE;
  VerifyService& service = Service();
  std::lock_guard<std::mutex> lock(service.mutex);
  JoinReleased(service);
  const DWORD id = service.next++;
  auto verification = std::make_shared<Verification>();
  service.handles[id] = verification;
  ++service.count;
  verification->worker = std::thread(Run, id, *record, verification);
  *handle = id;
  return TRUE;
}

NEBInterfaceVerify* NEBGetInterfaceVerify(DWORD handle) {
  std::lock_guard<std::mutex> lock(Service().mutex);
  auto it = Service().handles.find(handle);
  if (it == Service().handles.end() || it->second->released) return nullptr;
  return it->second->answer.get();
}

BOOL NEBRelease(DWORD handle) {
  std::lock_guard<std::mutex> lock(Service().mutex);
  auto it = Service().handles.find(handle);
  if (it == Service().handles.end() || it->second->released) return FALSE;
  it->second->released = true;
  it->second->answer.reset();
  return TRUE;
}

void NEBSetServerCertificate(const char* caFile) {
  std::lock_guard<std::mutex> lock(Service().mutex);
  Service().caFile = caFile != nullptr ? caFile : "";
}

void NEBVerifyShutdown() {
  std::map<DWORD, std::shared_ptr<Verification>> handles;
  {
    std::lock_guard<std::mutex> lock(Service().mutex);
    Service().hold = false;
    for (auto& [id, verification] : Service().handles) verification->released = true;
    handles.swap(Service().handles);
  }
  Service().held.notify_all();
  for (auto& [id, verification] : handles)
    if (verification->worker.joinable()) verification->worker.join();
}

void NEBTestHoldVerify(BOOL hold) {
  {
    std::lock_guard<std::mutex> lock(Service().mutex);
    Service().hold = hold != FALSE;
  }
  Service().held.notify_all();
}

int NEBVerifyCount() {
  std::lock_guard<std::mutex> lock(Service().mutex);
  return Service().count;
}
