#pragma once
// Manager of the message service: trade messages and order returns reach the registered windows.

#include <map>
#include <string>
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

  // The trade-message channel of a trade server (by its index): asked open (connect) or closed. No channel is
  // opened yet; what was asked is kept.
  BOOL Connect(BOOL connect, int index) override;
  BOOL IsTradeChannelWanted(int index) const;
  // Drops (drop 1) or makes again (drop 0) the connections of a trade service's identity.
  BOOL SubscribeTradeService(const std::string& tsid, const std::string& uid, int drop);
  // The identity whose connections the service has, empty when dropped or never made.
  std::string GetSubscribedUID(const std::string& tsid) const;
  HWND GetServiceTarget() const { return serviceTarget_; }

 protected:
  UINT ServiceMessage() const override { return WM_TRADE_MSG_NOTIFY; }

 private:
  std::vector<HWND> notifyWnds_;
  HWND serviceTarget_ = nullptr;
  std::map<int, bool> tradeChannels_;
  std::map<std::string, std::string> subscribed_;
};
