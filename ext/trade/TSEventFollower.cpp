#include "ext/trade/TSEventFollower.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include <pugixml.hpp>

#include "ext/base/KVLog.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TSWebChannel.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr const char* kFollowerLog = "TS";
// Extra time the client gives a held poll beyond the server's wait.
constexpr long kPollSlackMs = 10000;
constexpr char kEventOrder = 'O';
constexpr char kEventMatch = 'M';

void PutText(char* field, std::size_t size, const char* text) {
  std::strncpy(field, text, size - 1);
  field[size - 1] = '\0';
}

}  // namespace

CTSEventFollower::CTSEventFollower(ITSObject* service, std::string tsid, Sink sink)
    : service_(service), tsid_(std::move(tsid)), sink_(std::move(sink)) {
  if (service_ != nullptr) service_->AddRef();
}

CTSEventFollower::~CTSEventFollower() {
  Stop();
  if (service_ != nullptr) service_->Release();
}

void CTSEventFollower::Start() {
  if (thread_.joinable() || service_ == nullptr || !poll_.Ready()) return;
  stopping_.store(false);
  thread_ = std::thread([this] { Run(); });
}

void CTSEventFollower::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_.store(true);
  }
  wake_.notify_all();
  poll_.Wake();
  if (thread_.joinable()) thread_.join();
}

void CTSEventFollower::Run() {
  long long since = 0;
  bool first = true;
  bool failing = false;
  while (!stopping_.load()) {
    if (Poll(first, &since)) {
      first = false;
      failing = false;
      continue;
    }
    if (stopping_.load()) break;
    if (!failing) KVLogLine(kFollowerLog, KVLOG_FAILURE, "HV events of %s: the poll failed", tsid_.c_str());
    failing = true;
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait_for(lock, std::chrono::milliseconds(HVP_EVENT_RETRY_MS), [this] { return stopping_.load(); });
  }
}

BOOL CTSEventFollower::Poll(bool first, long long* since) {
  HVP_SERVERINFO info{};
  std::string caFile;
  std::string reason;
  if (!CTSWebChannel::ReadEndpoint(service_, &info, &caFile)) return FALSE;
  const std::string url = CTSWebChannel::DeskAddress(info, HVP_PAGE_EVENTS, &reason);
  if (url.empty()) return FALSE;
  std::string form = CTSWebChannel::AccountFields(service_);
  if (!first) form += StrFormat("&Since=%lld&Wait=%ld", *since, HVP_EVENT_POLL_MS);
  std::string answer;
  if (!poll_.Post(url, caFile, form, HVP_EVENT_POLL_MS + kPollSlackMs, [this] { return stopping_.load(); },
                  &answer)) {
    return FALSE;
  }
  long long last = -1;
  ReadEvents(tsid_, answer, &last, sink_);
  if (last < 0) return FALSE;
  *since = last;
  ++polls_;
  return TRUE;
}

void CTSEventFollower::ReadEvents(const std::string& tsid, const std::string& answer, long long* last,
                                  const Sink& sink) {
  pugi::xml_document doc;
  if (!doc.load_buffer(answer.data(), answer.size(), pugi::parse_default, pugi::encoding_utf8)) return;
  const pugi::xml_node events = doc.child("Result").child("Events");
  if (!events || !events.attribute("Last")) return;
  *last = events.attribute("Last").as_llong();
  for (const pugi::xml_node event : events.children("Event")) {
    const char kind = event.attribute("Kind").as_string()[0];
    HVP_NOTIFY payload{};
    PutText(payload.tsid, sizeof(payload.tsid), tsid.c_str());
    PutText(payload.account, sizeof(payload.account), event.attribute("Account").as_string());
    payload.market = event.attribute("Market").as_int();
    const long long seq = event.attribute("Seq").as_llong();
    // Numbers the page does not give (or gives as no number) are 0.
    const int tradeType = event.attribute("TT").as_int();
    const int tdate = event.attribute("TDate").as_int();
    const int extra = event.attribute("Extra").as_int();
    if (kind == kEventOrder) {
      // One event names one order.
      payload.order.count = 1;
      payload.order.tradeType[0] = tradeType;
      PutText(payload.order.orderId[0], sizeof(payload.order.orderId[0]), event.attribute("OrderNo").as_string());
      payload.order.tdate[0] = tdate;
      payload.order.flag[0] = extra;
      payload.order.value = static_cast<int>(seq);
      if (sink) sink(HVP_NOTIFY_ORDER, payload);
    } else if (kind == kEventMatch) {
      payload.match.tradeType = tradeType;
      PutText(payload.match.id1, sizeof(payload.match.id1), event.attribute("MatchID").as_string());
      PutText(payload.match.id2, sizeof(payload.match.id2), event.attribute("OID").as_string());
      PutText(payload.match.orderNo, sizeof(payload.match.orderNo), event.attribute("OrderNo").as_string());
      payload.match.refresh = HVP_NOTIFY_REFRESH_FILL;
      payload.match.fillNo = event.attribute("FillNo").as_int();
      payload.match.fillQty = event.attribute("Qty").as_int();
      payload.match.tdate = tdate;
      payload.match.flag = extra;
      payload.match.value = static_cast<int>(seq);
      if (sink) sink(HVP_NOTIFY_MATCH, payload);
    }
  }
}
