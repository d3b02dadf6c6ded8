#pragma once
// The network test of the communication-status window: the system's ping and route trace of one host, run on
// a worker thread. The worker owns what the tools wrote and posts it to the window when both ended; a test the
// user stopped ends its tools at once and its late results are dropped, never written into a window's buffers.

#include <memory>
#include <string>
#include <thread>

#include "platform/core/WinTypes.h"

class CSysCommand;

// What one test found, handed over by the posted message (wParam) with its serial number (lParam).
struct NetTestResult {
  int serial = 0;
  std::string ping;
  std::string route;
};

class CNetTest {
 public:
  CNetTest();
  ~CNetTest();
  CNetTest(const CNetTest&) = delete;
  CNetTest& operator=(const CNetTest&) = delete;

  // Starts the test of host (a name or an address, CKvcUtil::IsNetworkHost); when both tools ended the worker
  // posts message to hwnd with a NetTestResult it owns. FALSE, nothing started, while a test runs or for any
  // other host.
  BOOL Start(const std::string& host, HWND hwnd, UINT message);
  // Ends the running test now, without waiting for its results: its tools are ended and what it would have
  // posted is never taken.
  void Stop();
  BOOL IsRunning() const { return running_ ? TRUE : FALSE; }
  // The posted message's result when it is the running test's (the test then is over); null, the payload
  // freed, for a stopped or earlier test's.
  std::unique_ptr<NetTestResult> Take(WPARAM wParam, LPARAM lParam);

 private:
  void Join();

  std::shared_ptr<CSysCommand> command_;
  std::thread worker_;
  int serial_ = 0;
  bool running_ = false;
};
