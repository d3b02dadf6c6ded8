#pragma once
// The quick-trade helper: a hidden child window of the frame manager that keeps the listeners of quick-trade
// events (the quick-trade windows), relays the market-if-touched engine's task news to them from any thread,
// and answers whether the user's accounts are enabled for it in the account manager.

#include <functional>
#include <mutex>
#include <vector>

#include "platform/ui/Wnd.h"
#include "plugins/interface/ZRTradeHelper.h"

class CAccountMgr;

class CZRQTHelperImp : public CWnd, public IZRQTHelper {
 public:
  // The window's id under the frame manager.
  static constexpr UINT kWindowId = 3;
  // The account flag that enables an account for quick trading.
  static constexpr int kEnableFlag = 2;

  explicit CZRQTHelperImp(std::function<CAccountMgr*()> accountMgr);
  ~CZRQTHelperImp() override;

  // Makes the hidden window under the frame manager and registers it with the trade library's stock manager;
  // FALSE when the window cannot be made (the listeners work without it).
  BOOL CreateWnd(CWnd* frameManager);
  // Clears the owner and the listeners, leaves the stock manager and destroys the window.
  void CleanUp();

  int AddListener(IZRQTEvent* listener) override;
  BOOL RemoveListener(IZRQTEvent* listener) override;
  BOOL IsAccountEnabled(const AccInfo* account) override;
  BOOL IsAnyAccountEnabled() override;
  BOOL FireEvent(int event, ZRQTRecords* items) override;
  int SetOwner(void* owner) override;

  size_t ListenerCount() const;
  void* GetOwner() const { return owner_; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::function<CAccountMgr*()> accountMgr_;
  mutable std::recursive_mutex listenersMutex_;  // a listener may add or remove listeners while it is told
  std::vector<IZRQTEvent*> listeners_;
  void* owner_ = nullptr;
};
