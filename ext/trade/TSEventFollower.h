#pragma once
// Follows a logged-in trade server's order and fill events: a thread of its own polls the server's event page
// over verified https (long poll: the server holds each poll until an event comes or its wait ends) for the
// events of the service's accounts, and hands each as a notification of type 4 (an order) or 5 (a match) with
// the notification payload. It starts from the server's newest event, so nothing of the day is replayed. Stop
// wakes the poll under way and joins the thread.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "ext/trade/TSLongPoll.h"
#include "ext/trade/TradeRecords.h"

class ITSObject;

class CTSEventFollower {
 public:
  using Sink = std::function<void(int type, const HVP_NOTIFY& payload)>;

  // Takes a reference to the service for as long as the follower lives.
  CTSEventFollower(ITSObject* service, std::string tsid, Sink sink);
  ~CTSEventFollower();
  CTSEventFollower(const CTSEventFollower&) = delete;
  CTSEventFollower& operator=(const CTSEventFollower&) = delete;

  void Start();
  void Stop();
  // Polls answered so far (with or without events).
  int Polls() const { return polls_.load(); }

  // The notifications of an event page's answer (UTF-8 or ASCII XML), for the service: each event as its type
  // and payload, in order; *last the answer's newest event number (unchanged when the answer has none).
  static void ReadEvents(const std::string& tsid, const std::string& answer, long long* last,
                         const Sink& sink);

 private:
  void Run();
  // One poll; FALSE when it failed or was stopped.
  BOOL Poll(bool first, long long* since);

  ITSObject* service_;
  const std::string tsid_;
  Sink sink_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> polls_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  CTSLongPoll poll_;  // woken by Stop
};
