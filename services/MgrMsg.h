#pragma once
// Manager of the message service: trade messages and order returns reach the registered windows.

#include <vector>

#include "services/MgrObj.h"
#include "services/ServiceConstants.h"

class CMgrMsg : public CMgrObj {
 public:
  CMgrMsg() : CMgrObj("MgrMsg") {}

  // WM_TRADE_MSG_NOTIFY: appends the window to the notify list unless it is there; WM_MSG_SERVICE_NOTIFY: makes
  // it the service target. Other messages are ignored.
  void AddNotifyWnd(UINT message, HWND hwnd);
  // WM_TRADE_MSG_NOTIFY: removes the window from the list; WM_MSG_SERVICE_NOTIFY: clears the service target
  // (whatever window is given).
  void RemoveNotifyWnd(UINT message, HWND hwnd);
  const std::vector<HWND>& GetNotifyWnds() const { return notifyWnds_; }
  HWND GetServiceTarget() const { return serviceTarget_; }

 protected:
  UINT ServiceMessage() const override { return WM_TRADE_MSG_NOTIFY; }

 private:
  std::vector<HWND> notifyWnds_;
  HWND serviceTarget_ = nullptr;
};
