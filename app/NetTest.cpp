#include "app/NetTest.h"

#include <utility>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/SysCommand.h"
#include "platform/ui/Wnd.h"

CNetTest::CNetTest() = default;

CNetTest::~CNetTest() { Stop(); }

BOOL CNetTest::Start(const std::string& host, HWND hwnd, UINT message) {
  if (running_ || !CKvcUtil::IsNetworkHost(host)) return FALSE;
  Join();
  command_ = std::make_shared<CSysCommand>();
  const int serial = ++serial_;
  running_ = true;
  worker_ = std::thread([command = command_, host, hwnd, message, serial] {
    auto result = std::make_unique<NetTestResult>();
    result->serial = serial;
    CKvcUtil::GetSysPingResult(host, *command, result->ping);
    if (command->IsCancelled()) return;
    CKvcUtil::GetSysTracertResult(host, *command, result->route);
    if (command->IsCancelled()) return;
    // A window that is gone frees the result with the message.
    PostOwnedMessage(hwnd, message, std::move(result), static_cast<LPARAM>(serial));
  });
  return TRUE;
}

void CNetTest::Stop() {
  if (command_ != nullptr) command_->Cancel();
  running_ = false;
  Join();
}

void CNetTest::Join() {
  if (worker_.joinable()) worker_.join();
}

std::unique_ptr<NetTestResult> CNetTest::Take(WPARAM wParam, LPARAM lParam) {
  std::unique_ptr<NetTestResult> result(reinterpret_cast<NetTestResult*>(wParam));
  if (result == nullptr || !running_ || result->serial != serial_ || lParam != static_cast<LPARAM>(serial_)) {
    MainLog()(kLogInfo).Write("CNetTest result of test %ld dropped (the test was stopped)", static_cast<long>(lParam));
    return nullptr;
  }
  running_ = false;
  // The worker posted this as its last step.
  Join();
  return result;
}
