/*
 * Carries out trade requests on worker threads and completes each with a result. Send gives a
 * request to a waiting worker or starts a new one; the worker's Work loop calls Run, which posts,
 * completes the request and drops the channel's reference. Post chooses the way by request kind:
 * through the plug-in classes, or as an https form post with libcurl. One mutex guards the worker
 * list, the waiting list, the busy count and each worker's next and done, while the atomic
 * stopping_ also lets running curl transfers be ended.
 */
#include "ext/trade/TSWebChannel.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include <chrono>
#include <cstring>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ProxyLastError.h"
#include "ext/trade/TSDeskWire.h"
#include "ext/trade/TSLongPoll.h"
#include "ext/trade/TSOrderRequest.h"
#include "ext/trade/TSRequest.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/TSSignCheck.h"
#include "ext/trade/TSHoldingQuery.h"
#include "ext/trade/TSMixQuery.h"
#include "ext/trade/TSOrderQuery.h"
#include "ext/trade/TSTradeQuery.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

namespace {

constexpr const char* kChannelLog = "TS";

// Gathers the body of an answer as libcurl delivers it piece by piece.
struct Sink {
  std::string data;
  bool tooLarge = false;
};

// Returning less than it was given makes libcurl end the transfer with a write error, so an answer
// above the limit ends up as a failed post. A body of exactly the limit is still taken.
size_t OnAnswer(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  size_t n = size * count;
  if (sink->data.size() + n > HVP_ANSWER_LIMIT) {
    sink->tooLarge = true;
    return 0;
  }
  sink->data.append(data, n);
  return n;
}

// libcurl asks this while a transfer runs: non-zero ends it (the channel is shutting down).
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// The static's initialiser runs once even when several workers arrive together, and the later ones
// wait for it. It has to come before the first easy handle is made.
void EnsureCurl() {
  static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)once;
}

// Records the error as the last one and also returns it as a result with one reference, the code
// serving as its own error text.
CTSResult* Failure(int code, const std::string& description, int errorType) {
  std::string codeText = StrFormat("%d", code);
  HVRecordLastError(errorType, codeText, description);
  return CTSResult::Create(code, codeText, description);
}

}  // namespace

// Joins server, path and page with single slashes: server "desk/", path "/a/b/" and page "p" give
// "desk/a/b/p" behind the https prefix. On failure it returns an empty text and fills reason,
// which must not be null.
std::string CTSWebChannel::DeskAddress(const HVP_SERVERINFO& info, const char* page, std::string* reason) {
  // strnlen stops at the array's end, as a completely filled field has no terminator.
  std::string server(info.server, strnlen(info.server, sizeof(info.server)));
  std::string path(info.path, strnlen(info.path, sizeof(info.path)));
  const std::string https = "https://";
  if (server.compare(0, https.size(), https) == 0) server = server.substr(https.size());
  // With the https prefix gone, a remaining "://" means another scheme. The prefix test is
  // case-sensitive, so one in capitals is refused here too.
  if (server.empty() || server.find("://") != std::string::npos) {
    *reason = StrFormat(HVP_TEXT_NOT_HTTPS, server.c_str());
    return std::string();
  }
  while (!server.empty() && server.back() == '/') server.pop_back();
  while (!path.empty() && path.front() == '/') path.erase(0, 1);
  while (!path.empty() && path.back() == '/') path.pop_back();
  return https + server + "/" + (path.empty() ? std::string() : path + "/") + page;
}

// Gives FALSE without a service or its configuration. A certificate file that does not start with
// a slash is taken relative to the program folder; an empty one means that none was named.
BOOL CTSWebChannel::ReadEndpoint(ITSObject* service, HVP_SERVERINFO* info, std::string* caFile) {
  ITSConfig* config = nullptr;
  if (service == nullptr || !service->GetConfig(&config)) return FALSE;
  config->GetServerInfo(info);
  caFile->clear();
  if (config->GetValue(HVP_CONFIG_CA_FILE, caFile) && !caFile->empty() && caFile->front() != '/') {
    *caFile = HVGetProgramFolder() + "/" + *caFile;
  }
  config->Release();
  return TRUE;
}

// libcurl keeps a pointer to the form instead of copying it, so the caller's string must stay
// alive and unchanged until the transfer is over.
void CTSWebChannel::SetHttpsPost(void* handle, const std::string& url, const std::string& caFile,
                                 const std::string& form, long timeoutMs) {
  CURL* curl = static_cast<CURL*>(handle);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  // A redirect is not followed, so the form, which may hold a password, is not sent on to another
  // address. The 3xx answer then fails the status test in Post.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps libcurl from using signals for its timeouts, which does not work in a program with
  // several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // Takes the place of libcurl's default certificate bundle; without a file the default stays in
  // force.
  if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, HVP_CONNECT_TIMEOUT_MS);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
}

CTSWebChannel::~CTSWebChannel() { Shutdown(); }

// Returns 0 once a worker has the request, or -1 for null or a stopping channel, in which case the
// request is not completed.
int CTSWebChannel::Send(CTSRequest* request) {
  if (request == nullptr || stopping_.load()) return -1;
  // Collects the threads that have ended since, so they do not pile up. A call from inside a
  // completion cannot join its own thread, because that worker is not marked done yet.
  JoinFinished();
  // The worker's reference: it keeps the request alive while it is posted, and Run releases it.
  request->AddRef();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Tested again under the lock, since Shutdown may have set it after the first look.
    if (stopping_.load()) {
      request->Release();
      return -1;
    }
    ++busy_;
    // A worker that waits for work takes the request; otherwise a new one starts with it, so no request ever
    // waits behind another's post.
    if (!waiting_.empty()) {
      // Takes the worker that began to wait last, so the others can reach their idle timeout and
      // end when there is little to do.
      Worker* waiting = waiting_.back();
      waiting_.pop_back();
      waiting->next = request;
      // Raised under the lock: the worker may end once the lock is let go (its wait timed out meanwhile), and
      // a waiting worker looks for the raise before it takes the lock, so it rarely finds it held.
      waiting->given.Raise();
    } else {
      // The list never moves its elements, so the pointer given to the thread stays good as others
      // come and go. The thread member is set while the lock is held, so JoinFinished and
      // Shutdown, which take the same lock, do not see the entry half made.
      workers_.emplace_back();
      Worker* worker = &workers_.back();
      worker->thread = std::thread([this, request, worker] { Work(request, worker); });
    }
  }
  return 0;
}

void CTSWebChannel::Cancel(CTSRequest*) {
  // The post runs on; the cancelled request ignores its answer.
}

// Counts requests from the moment Send accepts them until their completion has returned, so one
// that runs its completion code is still counted.
int CTSWebChannel::Busy() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return busy_;
}

// Includes workers that are waiting for work, but not those that have ended and are yet to be
// joined.
int CTSWebChannel::Workers() const {
  std::lock_guard<std::mutex> lock(mutex_);
  int running = 0;
  for (const Worker& worker : workers_) running += worker.done ? 0 : 1;
  return running;
}

// FALSE means that the time ran out with requests still busy; it cancels nothing. Run wakes the
// wait after each request.
BOOL CTSWebChannel::WaitIdle(DWORD timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  return idle_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return busy_ == 0; }) ? TRUE : FALSE;
}

// Blocks until the running workers have ended. A transfer in libcurl is cut short through
// OnProgress, but a plug-in call has to return by itself. Requests already accepted are still
// completed. Must not be called from a completion, as the worker would then wait for itself.
void CTSWebChannel::Shutdown() {
  std::vector<Worker*> waiting;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_.store(true);
    // Emptied in the same step that sets stopping_, so no later Send can hand work to a worker
    // that is being told to end.
    waiting.swap(waiting_);
  }
  for (Worker* worker : waiting) worker->given.Raise();
  std::list<Worker> workers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapped out so that the joins happen without the lock, which the workers need in order to
    // finish. Swapping lists keeps the elements where they are, so the workers' own pointers stay
    // valid.
    workers.swap(workers_);
  }
  for (Worker& worker : workers) {
    if (worker.thread.joinable()) worker.thread.join();
  }
  std::lock_guard<std::mutex> lock(mutex_);
  waiting_.clear();
  // The channel can be used again after this; a later Send starts new workers.
  stopping_.store(false);
}

// Moves ended workers out under the lock and joins them outside it. Joining is quick, since done
// is set as a worker's last step.
void CTSWebChannel::JoinFinished() {
  std::list<Worker> finished;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
      // Taken before the splice, after which the iterator belongs to the other list.
      auto next = std::next(it);
      if (it->done) finished.splice(finished.end(), workers_, it);
      it = next;
    }
  }
  for (Worker& worker : finished) worker.thread.join();
}

// The life of one worker thread: it runs its first request, then waits for further ones until it
// has been idle too long or the channel stops.
void CTSWebChannel::Work(CTSRequest* request, Worker* worker) {
  while (request != nullptr && Run(request, worker)) {
    request = nullptr;
    while (true) {
      const bool raised = worker->given.Wait(kWorkerSpin, std::chrono::milliseconds(kWorkerIdleMs));
      std::lock_guard<std::mutex> lock(mutex_);
      // Read whether or not the wait timed out, because Send may have given a request just as the
      // time ran out; looking only at raised would lose it.
      request = worker->next;
      worker->next = nullptr;
      if (request != nullptr) break;
      // None came for a while, or the channel stops: the worker leaves the waiting ones and ends.
      if (!raised || stopping_.load()) {
        // Done under the lock that Send holds while it picks a worker: Send either found this one
        // before and set its next, or can no longer find it.
        std::erase(waiting_, worker);
        break;
      }
      // The raise of a request the worker took before it waited (given as its wait timed out): wait on.
    }
  }
  std::lock_guard<std::mutex> lock(mutex_);
  // From here on another thread may join and destroy this entry, so the worker must not touch it
  // after the lock is let go.
  worker->done = true;
}

// Returns whether the worker should wait for more work; false once the channel is stopping.
bool CTSWebChannel::Run(CTSRequest* request, Worker* worker) {
  CTSResult* result = Post(request);
  // The worker waits for work from before the completion on: the caller woken by it may send its next request
  // at once, which then goes to this worker instead of starting another.
  bool waits = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    waits = !stopping_.load();
    if (waits) waiting_.push_back(worker);
  }
  // The text goes along only when the result carries a non-zero code; a success completes with an
  // empty one.
  request->Complete(result, result != nullptr && result->GetResultCode() != 0 ? result->GetDescription() : "");
  if (result != nullptr) result->Release();
  request->Release();
  std::lock_guard<std::mutex> lock(mutex_);
  // Lowered after the references are dropped, so when WaitIdle sees 0 this worker is through with
  // the request.
  --busy_;
  idle_.notify_all();
  return waits;
}

// Returns a result with one reference, which Run releases. The tests go from the plug-in's kinds
// to the plain form posts, and what no class claims and no page serves ends as not supported.
// Records arrive as raw bytes, so their size is compared before they are copied over a structure.
CTSResult* CTSWebChannel::Post(CTSRequest* request) {
  // The account queries go through the service's trade-service plug-in, which posts on its own.
  if (IsAccountQuery(request->GetKind())) {
    HVP_ACCOUNT_INFO account{};
    const std::vector<BYTE>& record = request->GetAccount();
    if (record.size() != sizeof(account)) {
      return Failure(HVP_RESULT_NOT_SUPPORTED, HVP_TEXT_NOT_SUPPORTED, HV_ERROR_SERVICE);
    }
    std::memcpy(&account, record.data(), sizeof(account));
    if (request->GetKind() == TSRequestKind::MixQueryData) {
      HVP_MIXQUERY_INFO query{};
      const std::vector<BYTE>& queryRecord = request->GetRecord();
      // The comma expression copies the record first and then runs the query; a record of the
      // wrong size falls to the failure, and the account copy is wiped either way.
      CTSResult* result = queryRecord.size() == sizeof(query)
                              ? (std::memcpy(&query, queryRecord.data(), sizeof(query)),
                                 CTSMixQuery::Run(request->GetService(), account, query))
                              : Failure(HVP_RESULT_NOT_SUPPORTED, HVP_TEXT_NOT_SUPPORTED, HV_ERROR_SERVICE);
      OPENSSL_cleanse(&account, sizeof(account));
      return result;
    }
    if (CTSOrderQuery::ServesDetail(request->GetKind())) {
      // The detail queries name their order by the key their record carries.
      HVP_ORDER_KEY key{};
      const std::vector<BYTE>& keyRecord = request->GetRecord();
      CTSResult* result = keyRecord.size() == sizeof(key)
                              ? (std::memcpy(&key, keyRecord.data(), sizeof(key)),
                                 CTSOrderQuery::RunDetail(request->GetKind(), request->GetService(), account, key))
                              : Failure(HVP_RESULT_NOT_SUPPORTED, HVP_TEXT_NOT_SUPPORTED, HV_ERROR_SERVICE);
      OPENSSL_cleanse(&account, sizeof(account));
      return result;
    }
    // Whatever account query is left goes to CTSTradeQuery, which sorts out the report queries and
    // rejects kinds it does not know.
    CTSResult* result = CTSHoldingQuery::Serves(request->GetKind())
                            ? CTSHoldingQuery::Run(request->GetKind(), request->GetService(), account)
                            : CTSTradeQuery::Run(request->GetKind(), request->GetService(), account, nullptr);
    // The copy may hold the trade password.
    OPENSSL_cleanse(&account, sizeof(account));
    return result;
  }
  // So do the orders.
  if (CTSOrderRequest::Serves(request->GetKind())) {
    HVP_ORDER_INFO order{};
    const std::vector<BYTE>& record = request->GetRecord();
    if (record.size() != sizeof(order)) {
      return Failure(HVP_RESULT_NOT_SUPPORTED, HVP_TEXT_NOT_SUPPORTED, HV_ERROR_SERVICE);
    }
    std::memcpy(&order, record.data(), sizeof(order));
    CTSResult* result = CTSOrderRequest::Run(request->GetKind(), request->GetService(), order);
    // The copy may hold the trade password.
    OPENSSL_cleanse(&order, sizeof(order));
    return result;
  }
  if (CTSOrderRequest::ServesChange(request->GetKind())) {
    HVP_MODIFY_INFO change{};
    const std::vector<BYTE>& record = request->GetRecord();
    if (record.size() != sizeof(change)) {
      return Failure(HVP_RESULT_NOT_SUPPORTED, HVP_TEXT_NOT_SUPPORTED, HV_ERROR_SERVICE);
    }
    std::memcpy(&change, record.data(), sizeof(change));
    CTSResult* result = CTSOrderRequest::RunChange(request->GetKind(), request->GetService(), change);
    // Wiped after the call, as with the order above.
    OPENSSL_cleanse(&change, sizeof(change));
    return result;
  }
  // And the sign checks, as the certificate requests of the plug-in.
  if (CTSSignCheck::Serves(request->GetKind())) return CTSSignCheck::Run(*request);
  const char* page = CTSDeskWire::PageOf(request->GetKind());
  ITSObject* service = request->GetService();
  HVP_SERVERINFO info{};
  std::string caFile;
  // A kind without a page is refused before its service's configuration is opened.
  if (page == nullptr || !ReadEndpoint(service, &info, &caFile)) {
    return Failure(HVP_RESULT_NOT_SUPPORTED, HVP_TEXT_NOT_SUPPORTED, HV_ERROR_SERVICE);
  }
  std::string reason;
  const std::string url = DeskAddress(info, page, &reason);
  if (url.empty()) return Failure(HVP_RESULT_UNREACHABLE, reason, HV_ERROR_NETWORK);
  const std::vector<BYTE>& record = request->GetRecord();
  std::string form;
  if (!CTSDeskWire::BuildForm(request->GetKind(), std::string(record.begin(), record.end()), &form)) {
    return Failure(HVP_RESULT_NOT_SUPPORTED, HVP_TEXT_NOT_SUPPORTED, HV_ERROR_SERVICE);
  }

  EnsureCurl();
  CURL* curl = curl_easy_init();
  Sink sink;
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
  SetHttpsPost(curl, url, caFile, form, HVP_POST_TIMEOUT_MS);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnAnswer);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  // libcurl calls the progress function only when this is 0; without it, Shutdown would have to
  // wait for the post's timeout.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping_);
  CURLcode done = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // The handle goes first, because it still points to the header list and the form, which are
  // freed and wiped next.
  curl_easy_cleanup(curl);
  curl_slist_free_all(headers);
  // The form of a login holds the password.
  OPENSSL_cleanse(form.data(), form.size());

  // Covers more than an unreachable server: an answer over the limit and a transfer ended by
  // Shutdown arrive here as well.
  if (done != CURLE_OK) {
    KVLogLine(kChannelLog, KVLOG_FAILURE, "HV post %s failed: %s", url.c_str(), curl_easy_strerror(done));
    return Failure(HVP_RESULT_UNREACHABLE, StrFormat(HVP_TEXT_UNREACHABLE, url.c_str(), curl_easy_strerror(done)),
                   HV_ERROR_NETWORK);
  }
  // Nothing but 200 is read as an answer; a 302, for instance, is a failure because redirects are
  // not followed.
  if (status != 200) {
    KVLogLine(kChannelLog, KVLOG_FAILURE, "HV post %s answered %ld", url.c_str(), status);
    return Failure(HVP_RESULT_BAD_STATUS, StrFormat(HVP_TEXT_BAD_STATUS, status), HV_ERROR_SERVER);
  }
  CTSResult* result = CTSDeskWire::ReadAnswer(request->GetKind(), sink.data);
  if (result == nullptr) {
    KVLogLine(kChannelLog, KVLOG_FAILURE, "HV post %s: the answer cannot be read", url.c_str());
    return Failure(HVP_RESULT_BAD_ANSWER, HVP_TEXT_BAD_ANSWER, HV_ERROR_SERVER);
  }
  // The server answered but refused: its own code and text are recorded as the last error, and the
  // result is returned as it is.
  if (result->GetResultCode() != 0) {
    HVRecordLastError(HV_ERROR_SERVER, result->GetErrorCode(), result->GetDescription());
  }
  return result;
}

// Builds the u0 and u1 form fields: the account ids joined by commas, and the trade key of the
// last one. Accounts "a1", "" and "a3" give the ids "a1,a3" with the key of "a3". When only is
// set, the loop is skipped and both fields are about that account.
std::string CTSWebChannel::AccountFields(ITSObject* service, const std::string& only) {
  std::string ids, last = only;
  const int count = only.empty() && service != nullptr ? service->GetAccountCount() : 0;
  for (int i = 0; i < count; ++i) {
    AccInfo account{};
    if (!service->GetAccount(i, &account)) continue;
    // Just the id is needed from this copy, so its secrets are wiped at once, before the empty-id
    // test can skip the rest.
    OPENSSL_cleanse(account.password, sizeof(account.password));
    OPENSSL_cleanse(account.tradeKey, sizeof(account.tradeKey));
    const std::string id = RecordFieldText(account.tradeId, sizeof(account.tradeId));
    if (id.empty()) continue;
    if (!ids.empty()) ids += ',';
    ids += id;
    last = id;
  }
  if (!only.empty()) ids = only;
  // One login gives its accounts one key, as the trade-service plug-in's requests carry their last account's.
  return "u0=" + CTSLongPoll::FormEscape(ids) + "&u1=" + CTSLongPoll::FormEscape(CDealMgr::AccountTradeKey(service, last));
}
