#pragma once
// A ranking window's requests at the data server's command service: the server sorts the window's symbol list by
// a field and sends the ranked list back once per period. Each ranking window owns one registry; it creates a
// request, configures it as a sort request, starts, pauses, stops and releases it, and reads a result when the
// service tells the window one is ready. The registry creates nothing until it is enabled.
//
// The window's thread makes, runs and releases the requests; the service's thread may read a result and ask
// whether a request is still held (ReadResult, HasRequest), so those and every change of the held requests take
// one lock, and a released request is never read.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CWnd;
class IHQCmdRequest;
class IHQCmdService;
class IHQCmdServiceEvent;

class CCmdSvrMgr {
 public:
  // Where the command service comes from: by default the application's (the data hooks' getCmdService), which
  // hands one out only while the service is initialised.
  using ServiceSource = std::function<IHQCmdService*()>;

  CCmdSvrMgr();
  explicit CCmdSvrMgr(ServiceSource source);
  CCmdSvrMgr(const CCmdSvrMgr&) = delete;
  CCmdSvrMgr& operator=(const CCmdSvrMgr&) = delete;
  // Stops and releases every request still held (in id order), then cancels the registered keys.
  virtual ~CCmdSvrMgr();

  // The owning window and the sink the service reports the window's results to; the requests made afterwards
  // report there.
  void Attach(CWnd* owner, IHQCmdServiceEvent* sink);
  // A window enables its registry when it may ask for a server sort at all (the related lists do, and create
  // requests only while the system parameters allow the sort); a disabled one creates nothing.
  void Enable(BOOL enable) { enabled_ = enable ? 1 : 0; }
  BOOL IsEnabled() const { return enabled_ != 0 ? TRUE : FALSE; }

  // The id of a new request; 0 while disabled, without a service, or when the service makes none.
  int CreateRequest();
  // Configures a sort request (service "WNSort", command "Sort", the body, mode and period); TRUE at once, with
  // nothing sent, when configured is non-zero.
  BOOL SetSortRequest(int requestId, BOOL configured, const std::string& body, int mode, int periodMs);
  BOOL StartRequest(int requestId);
  BOOL PauseRequest(int requestId);
  BOOL StopRequest(int requestId);
  // Releases the request at the service and forgets it.
  BOOL ReleaseRequest(int requestId);
  // The result text of the service's event; FALSE for an unknown id or an empty text (text then empty).
  BOOL ReadResult(int requestId, LPARAM result, std::string& text);
  BOOL HasRequest(int requestId) const;
  int GetRequestCount() const { return static_cast<int>(requests_.size()); }

  // A sort request's body as the command service reads it: the symbol ids joined with ',', the field, 1 for
  // descending (else 0), and after a '|' the user's exchange authorisation.
  static std::string MakeSortBody(const std::vector<std::string>& ids, int field, BOOL descending,
                                  const std::string& exchangeAuth);
  // The ranked symbols of a sort result ("<Result ID="a.1,b.2"/>"), each as its code, '.' and exchange number;
  // empty for a text that is not a result.
  static std::vector<std::string> ReadRankedIds(const std::string& result);

 private:
  IHQCmdRequest* Find(int requestId) const;
  IHQCmdService* Service() const;

  ServiceSource source_;
  mutable std::mutex mutex_;
  std::map<int, IHQCmdRequest*> requests_;
  std::vector<int> keys_;
  IHQCmdServiceEvent* sink_ = nullptr;
  int enabled_ = 0;
};
