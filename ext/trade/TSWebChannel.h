#pragma once
// The proxy's own channel to the trade servers: a login, logout or trading-date request becomes one https form
// post to the server's login desk (libcurl, the server's certificate and name verified against the system's
// store or the server's configured certificate file, as the trade-service plug-in does), run on a worker
// thread of its own (a worker that finished waits a while for the next request, so a busy trader's requests
// do not each start a thread; for the first microseconds it looks for one without sleeping, so an order that
// follows another reaches an awake worker); the answer completes the request. A server that cannot be
// reached, answers with another status or answers what cannot be read completes the request with a non-zero
// code and a description that says so. A cancelled request's late answer reaches nobody (the request no longer takes a completion).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ext/trade/HandOffSignal.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TSTransport.h"
#include "platform/core/WinTypes.h"

class CTSResult;

class CTSWebChannel final : public ITSTransport {
 public:
  CTSWebChannel() = default;
  ~CTSWebChannel();
  CTSWebChannel(const CTSWebChannel&) = delete;
  CTSWebChannel& operator=(const CTSWebChannel&) = delete;

  int Send(CTSRequest* request) override;
  void Cancel(CTSRequest* request) override;

  // Posts under way (a cancelled request's post runs on until its answer comes).
  int Busy() const;
  // Worker threads running, busy or waiting for their next request.
  int Workers() const;
  // TRUE once no post runs, FALSE after timeoutMs.
  BOOL WaitIdle(DWORD timeoutMs);
  // Ends every post under way (its request completes as unreachable) and joins the workers.
  void Shutdown();

  // Where a service's pages lie: "https://<server>/<path>/<page>"; empty (with the reason) when the configured
  // server names another scheme.
  // How long a worker that finished waits for another request.
  static constexpr int kWorkerIdleMs = 30000;
  // How long it looks for one before it sleeps: about the time a caller takes from one answer to its next
  // request; a worker idle for longer costs no processor time.
  static constexpr std::chrono::microseconds kWorkerSpin{100};

  static std::string DeskAddress(const HVP_SERVERINFO& info, const char* page, std::string* reason);
  // The service's server block and the certificate file its server is verified with (empty: the system's
  // store); FALSE when the service has no configuration.
  static BOOL ReadEndpoint(ITSObject* service, HVP_SERVERINFO* info, std::string* caFile);
  // The account fields of a poll of the service's pages, form-encoded: u0, the service's trade ids
  // (comma-separated; only the one named when only is not empty), and u1, the trade key its login gave them
  // (CDealMgr::AccountTradeKey), which the server takes as the login's session.
  static std::string AccountFields(ITSObject* service, const std::string& only = std::string());
  // Sets a libcurl easy handle up for a form post to url: https only, no redirects, the server's certificate
  // and name verified (against caFile when given), the connect and whole-transfer time-outs. form must outlive
  // the transfer.
  static void SetHttpsPost(void* curl, const std::string& url, const std::string& caFile, const std::string& form,
                           long timeoutMs);

 private:
  struct Worker {
    std::thread thread;
    // The request Send gave the worker while it waited (guarded by the channel's mutex), and its wake-up.
    CTSRequest* next = nullptr;
    CHandOffSignal given;
    bool done = false;
  };
  // A worker runs its first request, then the ones given to it until none comes for a while (or the channel
  // stops).
  void Work(CTSRequest* first, Worker* worker);
  // Posts and completes the request; FALSE when the channel stops (the worker then waits for no other).
  bool Run(CTSRequest* request, Worker* worker);
  CTSResult* Post(CTSRequest* request);
  void JoinFinished();

  mutable std::mutex mutex_;
  std::condition_variable idle_;
  std::list<Worker> workers_;
  // The workers waiting for a request, the one that finished last at the back: it is the one most likely still
  // looking, so it is given the next request.
  std::vector<Worker*> waiting_;
  int busy_ = 0;
  std::atomic<bool> stopping_{false};
};
