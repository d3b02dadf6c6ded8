#include "services/MgrMsg.h"

#include <algorithm>

void CMgrMsg::AddNotifyWnd(UINT message, HWND hwnd) {
  if (message == WM_TRADE_MSG_NOTIFY) {
    if (std::find(notifyWnds_.begin(), notifyWnds_.end(), hwnd) == notifyWnds_.end()) notifyWnds_.push_back(hwnd);
  } else if (message == WM_MSG_SERVICE_NOTIFY) {
    serviceTarget_ = hwnd;
  }
}

void CMgrMsg::RemoveNotifyWnd(UINT message, HWND hwnd) {
  if (message == WM_TRADE_MSG_NOTIFY) {
    notifyWnds_.erase(std::remove(notifyWnds_.begin(), notifyWnds_.end(), hwnd), notifyWnds_.end());
  } else if (message == WM_MSG_SERVICE_NOTIFY) {
    serviceTarget_ = nullptr;
  }
}
