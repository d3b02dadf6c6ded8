#pragma once
// The trade library's stock manager: a hidden window of the frame manager that receives the trade bridge's
// trade notifications and hands each, unchanged and at once, to the trade windows registered with it (they copy
// what they keep). The library has one, reached through StockMgr(): none before StartStockMgr2.

#include <string>
#include <vector>

#include "platform/ui/Wnd.h"

// Posted to the stock manager after a trade connect: the accounts changed.
constexpr UINT WM_STOCKMGR2_ACCOUNTS = WM_USER + 355;

class CStockMgr2 : public CWnd {
 public:
  // Creates the hidden window under the parent; FALSE when it cannot be made.
  BOOL Create(CWnd* parent, int mode);
  BOOL Init(const std::string& editionCode, const std::string& text1, const std::string& text2, int mode);
  void Fini();
  const std::string& GetEditionCode() const { return editionCode_; }

  // Trade windows that want the trade notifications (no duplicates, in registration order).
  void AddNotifyWnd(HWND hwnd);
  void RemoveNotifyWnd(HWND hwnd);
  // How many account changes were posted to the manager since it was made.
  int GetAccountChanges() const { return accountChanges_; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::string editionCode_;
  std::vector<HWND> windows_;
  int accountChanges_ = 0;
};

CStockMgr2* StockMgr();
CStockMgr2* StartStockMgr2();
void StopStockMgr2();
