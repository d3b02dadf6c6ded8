#pragma once
// The trade centre's general-API channel: requests named by an API text ("name#sub-command") go, one after
// another on a thread of their own, to the broker page of the API name with their values as p0..pn, for the
// account the caller names; each answer is posted to the caller's window (CGenAPIResult). The caller never
// waits: a request is queued and its id returned at once.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/WinTypes.h"

class ITSObject;

class CGenAPIChannel {
 public:
  CGenAPIChannel() = default;
  ~CGenAPIChannel();
  CGenAPIChannel(const CGenAPIChannel&) = delete;
  CGenAPIChannel& operator=(const CGenAPIChannel&) = delete;

  struct Request {
    HWND owner = nullptr;
    std::string apiText;
    std::vector<std::string> values;
    int accountKind = 0;
    std::string accountId;
    std::string tradeKey;  // the session the service's login gave the account
    ITSObject* service = nullptr;  // one reference, the channel's
  };
  // Queues the request (the channel takes its service reference) and returns its id, at least 1; 0 (the
  // reference released) for an API text whose name cannot be a page.
  int Queue(Request request);
  // Ends the thread; queued requests are dropped unanswered.
  void Stop();

  // The page name of an API text: the part before the first "#" (the whole text when that part is empty);
  // empty when it is not letters and digits only.
  static std::string PageOf(const std::string& apiText);

 private:
  void Run();
  void Send(Request& request, int id);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<int, Request>> queue_;
  std::thread thread_;
  bool stopping_ = false;
  int lastId_ = 0;
};
