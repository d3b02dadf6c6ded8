#pragma once
// Manager of the alert library: starts it with the user's folders over the frame manager, hands it every data
// notification and the program's messages first, and lends it the stock manager's symbol lists.

#include <string>

#include "ext/alerts/KvAlertMgr.h"
#include "services/MgrObj.h"

class CMgrAlert : public CKvAlertMgr, public IAlertMgr, public CMgrObj {
 public:
  CMgrAlert() : CKvAlertMgr(true), CMgrObj("MgrAlert", Window::None) {}  // its library needs no window of ours

  // Starts the library with the user data folder, the edition, the parent and the default sound folder.
  BOOL InitPos(CWnd* parent) override;
  LRESULT OnNotify(WPARAM wParam, LPARAM lParam) override;
  BOOL FilterMessage(void* msg) override;
  BOOL TermPre() override;

  CKVSymbolListMgr* GetSymbolListMgr() override;
  BOOL SetZRAlertConditionInfo(const std::string& symbol, const std::string& alertId,
                               const std::string& condition) override;
};
