/*
 * Runs a worker thread that long-polls a service page for one message id and passes each answer it
 * can read to the sink. The first request asks for a snapshot, later ones for what came after the
 * last position read, and a failure or Refresh goes back to a snapshot. Stop and Refresh steer the
 * worker through two atomic flags, a condition variable and a wake of the poll.
 */
#include "ext/trade/TradeMsgFollower.h"

#include <chrono>

#include "ext/base/KVLog.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TSWebChannel.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr const char* kMsgFollowerLog = "TS";
// Extra time the client gives a held poll beyond the server's wait.
constexpr long kMsgPollSlackMs = 10000;

}  // namespace

CTradeMsgFollower::CTradeMsgFollower(ITSObject* service, std::string msgId, std::string account, Keys keys,
                                     Sink sink, FailSink failed)
    : service_(service),
      msgId_(std::move(msgId)),
      account_(std::move(account)),
      keys_(std::move(keys)),
      sink_(std::move(sink)),
      failed_(std::move(failed)) {
  // The worker uses the service in each poll, so this reference is held until the destructor has
  // joined the thread.
  if (service_ != nullptr) service_->AddRef();
}

CTradeMsgFollower::~CTradeMsgFollower() {
  Stop();
  if (service_ != nullptr) service_->Release();
}

void CTradeMsgFollower::Start() {
  if (thread_.joinable() || service_ == nullptr || !poll_.Ready()) return;
  stopping_.store(false);
  thread_ = std::thread([this] { Run(); });
}

// Must not be called from the sink, keys or failure callback: they run on the worker, which cannot
// join itself. Once this returns, none of them runs until another Start.
void CTradeMsgFollower::Stop() {
  {
    // Setting the flag under the mutex keeps the worker from testing it and then going to sleep
    // past the notification.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_.store(true);
  }
  wake_.notify_all();
  poll_.Wake();
  if (thread_.joinable()) thread_.join();
}

void CTradeMsgFollower::Refresh() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    refresh_.store(true);
  }
  wake_.notify_all();
  poll_.Wake();
}

void CTradeMsgFollower::Run() {
  long long since = 0;
  bool snapshot = true;
  bool failing = false;
  while (!stopping_.load()) {
    // The flag is cleared before Poll reads the keys, so a Refresh arriving during the request
    // sets it again and is not lost.
    if (refresh_.exchange(false)) snapshot = true;
    if (Poll(snapshot, &since)) {
      snapshot = false;
      failing = false;
      continue;
    }
    if (stopping_.load()) break;
    if (refresh_.load()) continue;  // the keys changed under the poll: ask again at once
    // One run of failures is logged and reported once; a successful poll arms the report again.
    if (!failing) {
      KVLogLine(kMsgFollowerLog, KVLOG_FAILURE, "HVM %s: the poll failed%s%s", msgId_.c_str(),
                lastError_.empty() ? "" : ": the page answered ", lastError_.c_str());
      if (failed_) failed_();
    }
    failing = true;
    snapshot = true;
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait_for(lock, std::chrono::milliseconds(HVM_RETRY_MS),
                   [this] { return stopping_.load() || refresh_.load(); });
  }
}

bool CTradeMsgFollower::Poll(bool snapshot, long long* since) {
  HVP_SERVERINFO info{};
  std::string caFile;
  std::string reason;
  if (!CTSWebChannel::ReadEndpoint(service_, &info, &caFile)) return false;
  const std::string url = CTSWebChannel::DeskAddress(info, HVM_PAGE, &reason);
  if (url.empty()) return false;
  std::string form = CTSWebChannel::AccountFields(service_, account_) + "&ID=" + CTSLongPoll::FormEscape(msgId_) +
                     "&Keys=" + CTSLongPoll::FormEscape(keys_ ? keys_() : std::string());
  // A snapshot leaves out both fields, so the position from before a failure is not sent.
  if (!snapshot) form += StrFormat("&Since=%lld&Wait=%ld", *since, HVM_POLL_MS);
  std::string answer;
  lastError_.clear();
  if (!poll_.Post(url, caFile, form, HVM_POLL_MS + kMsgPollSlackMs,
                  [this] { return stopping_.load() || refresh_.load(); }, &answer)) {
    return false;
  }
  TradeMsgAnswer read;
  if (!CTradeMsgReader::Read(msgId_, answer, &read)) {
    lastError_ = read.error;
    return false;
  }
  lastError_.clear();
  *since = read.last;
  // Runs on the worker thread and delays the next poll until it returns.
  if (sink_) sink_(read, snapshot);
  return true;
}
