#pragma once
// One connection of the trade-message channel: a thread of its own polls the channel's page on the connection's
// trade server over verified https for the connection's message id and the keys subscribed under it (long poll:
// the server holds each poll until a record changes or its wait ends), and hands every answer on. The first
// poll, and the first after the keys changed, asks for every record; the others only for the changes since the
// last answer. Stop wakes the poll under way and joins the thread.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "ext/trade/TSLongPoll.h"
#include "ext/trade/TradeMsgReader.h"

class ITSObject;

class CTradeMsgFollower {
 public:
  // An answer of the page; snapshot when it holds every record of the keys.
  using Sink = std::function<void(const TradeMsgAnswer& answer, bool snapshot)>;
  // A poll failed (the server cannot be reached, refused the session or answered what cannot be read).
  using FailSink = std::function<void()>;
  // The keys to ask for now (comma-separated).
  using Keys = std::function<std::string()>;

  // Takes a reference to the service for as long as the follower lives. account is the trade id the page
  // checks the session of.
  CTradeMsgFollower(ITSObject* service, std::string msgId, std::string account, Keys keys, Sink sink,
                    FailSink failed);
  ~CTradeMsgFollower();
  CTradeMsgFollower(const CTradeMsgFollower&) = delete;
  CTradeMsgFollower& operator=(const CTradeMsgFollower&) = delete;

  void Start();
  void Stop();
  // The keys changed: the poll under way ends and the next asks for every record.
  void Refresh();
  const std::string& MsgId() const { return msgId_; }

 private:
  void Run();
  bool Poll(bool snapshot, long long* since);

  ITSObject* service_;
  const std::string msgId_;
  const std::string account_;
  Keys keys_;
  Sink sink_;
  FailSink failed_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> refresh_{false};
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string lastError_;  // the error code the page answered the last poll with (the thread's own)
  CTSLongPoll poll_;  // woken by Stop and Refresh
};
