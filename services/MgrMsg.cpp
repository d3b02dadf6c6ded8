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

BOOL CMgrMsg::Connect(BOOL connect, int index) {
  tradeChannels_[index] = connect != FALSE;
  return TRUE;
}

BOOL CMgrMsg::IsTradeChannelWanted(int index) const {
  auto it = tradeChannels_.find(index);
  return it != tradeChannels_.end() && it->second ? TRUE : FALSE;
}

BOOL CMgrMsg::SubscribeTradeService(const std::string& tsid, const std::string& uid, int drop) {
  if (drop != 0) subscribed_.erase(tsid);
  else subscribed_[tsid] = uid;
  return TRUE;
}

std::string CMgrMsg::GetSubscribedUID(const std::string& tsid) const {
  auto it = subscribed_.find(tsid);
  return it != subscribed_.end() ? it->second : std::string();
}
