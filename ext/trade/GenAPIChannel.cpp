/*
 * Runs queued requests one at a time on a worker thread and posts each answer to a window. Queue
 * starts the thread with the first accepted request, Run takes entries off in order and Send makes
 * the call and releases the service. Posted answers are registered in one process-wide set, and
 * whoever removes an answer from it owns it. Stop is final: requests queued afterwards return 0.
 */
#include "ext/trade/GenAPIChannel.h"

#include <openssl/crypto.h>

#include <cstring>
#include <mutex>
#include <set>

#include "ext/base/KVLog.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/GenAPIResult.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TSMixQuery.h"
#include "ext/trade/TSResult.h"
#include "platform/ui/Wnd.h"

namespace {

// The answers posted and not yet taken by their windows.
struct PostedAnswers {
  std::mutex mutex;
  std::set<CGenAPIResult*> answers;
};

PostedAnswers& Posted() {
  static PostedAnswers posted;
  return posted;
}

void FreeUntakenAnswers() {
  PostedAnswers& posted = Posted();
  std::lock_guard lock(posted.mutex);
  for (CGenAPIResult* answer : posted.answers) delete answer;
  posted.answers.clear();
}

}  // namespace

CGenAPIResult* TakeGenAPIResult(LPARAM lParam) {
  auto* answer = reinterpret_cast<CGenAPIResult*>(lParam);
  PostedAnswers& posted = Posted();
  std::lock_guard lock(posted.mutex);
  // The pointer is only compared, not followed, until the set confirms it, so a second take of the
  // same lParam gives null.
  return posted.answers.erase(answer) != 0 ? answer : nullptr;
}

CGenAPIChannel::~CGenAPIChannel() { Stop(); }

std::string CGenAPIChannel::PageOf(const std::string& apiText) {
  const std::size_t mark = apiText.find('#');
  std::string name = mark == std::string::npos || mark == 0 ? apiText : apiText.substr(0, mark);
  return CTSMixQuery::IsValidKey(name.c_str()) ? name : std::string();
}

int CGenAPIChannel::Queue(Request request) {
  if (PageOf(request.apiText).empty()) {
    KVLogLine("HV", KVLOG_FAILURE, "QueryGenAPI refuses the API %s", request.apiText.c_str());
    if (request.service != nullptr) request.service->Release();
    return 0;
  }
  std::lock_guard lock(mutex_);
  if (stopping_) {
    if (request.service != nullptr) request.service->Release();
    return 0;
  }
  const int id = ++lastId_;
  queue_.emplace_back(id, std::move(request));
  if (!thread_.joinable()) thread_ = std::thread(&CGenAPIChannel::Run, this);
  wake_.notify_one();
  return id;
}

void CGenAPIChannel::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // Joined without holding mutex_, which Run needs to leave its wait; a request already being sent
  // is finished first.
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  for (auto& entry : queue_) {
    if (entry.second.service != nullptr) entry.second.service->Release();
  }
  queue_.clear();
  FreeUntakenAnswers();
}

void CGenAPIChannel::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Tested before the queue, so waiting requests are left for Stop to release.
    if (stopping_) return;
    std::pair<int, Request> entry = std::move(queue_.front());
    queue_.pop_front();
    // Unlocked during the call, so that Queue does not block its caller while the broker answers.
    lock.unlock();
    Send(entry.second, entry.first);
    lock.lock();
  }
}

void CGenAPIChannel::Send(Request& request, int id) {
  HVP_ACCOUNT_INFO account{};
  // The strict comparison leaves at least one zero byte after each copied value, as the structure
  // starts zeroed.
  const bool fits = !request.accountId.empty() && request.accountId.size() < sizeof(account.tradeId) &&
                    request.tradeKey.size() < sizeof(account.tradeKey);
  auto* answer = new CGenAPIResult{0, id, request.apiText, std::string()};
  if (request.service == nullptr || !fits) {
    answer->resultCode = HVP_RESULT_NOT_SUPPORTED;
    answer->resultText = "no trade service or account";
  } else {
    std::memcpy(account.tradeId, request.accountId.data(), request.accountId.size());
    std::memcpy(account.tradeKey, request.tradeKey.data(), request.tradeKey.size());
    CTSResult* result = CTSMixQuery::RunPage(request.service, account, PageOf(request.apiText), request.values);
    OPENSSL_cleanse(&account, sizeof(account));
    answer->resultCode = result != nullptr ? result->GetResultCode() : HVP_RESULT_NOT_SUPPORTED;
    answer->resultText = result == nullptr ? std::string()
                         : answer->resultCode == 0 ? result->GetResultText()
                                                   : result->GetDescription();
    if (result != nullptr) result->Release();
  }
  OPENSSL_cleanse(request.tradeKey.data(), request.tradeKey.size());
  if (request.service != nullptr) request.service->Release();
  request.service = nullptr;
  {
    std::lock_guard lock(Posted().mutex);
    // Registered before posting; otherwise the window could handle the message first and be told
    // there is no answer.
    Posted().answers.insert(answer);
  }
  if (request.owner == nullptr || !::PostMessage(request.owner, WM_ORDER_STATE_NOTIFY, kOrderStateGenAPI,
                                                 reinterpret_cast<LPARAM>(answer))) {
    KVLogLine("HV", KVLOG_FAILURE, "QueryGenAPI %s: no window took the answer", request.apiText.c_str());
    // Taking it out of the set before the delete keeps Stop from freeing it a second time.
    delete TakeGenAPIResult(reinterpret_cast<LPARAM>(answer));
  }
}
