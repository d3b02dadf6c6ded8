#include "ext/trade/StockMgr2.h"

#include <algorithm>
#include <memory>

#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxyConstants.h"

namespace {

constexpr const char* kStockMgr2Class = "VESKATradeStockMgr";

std::unique_ptr<CStockMgr2>& TheStockMgr2() {
  static std::unique_ptr<CStockMgr2> mgr;
  return mgr;
}

}  // namespace

CStockMgr2* StockMgr() { return TheStockMgr2().get(); }

CStockMgr2* StartStockMgr2() {
  if (!TheStockMgr2()) TheStockMgr2() = std::make_unique<CStockMgr2>();
  return TheStockMgr2().get();
}

void StopStockMgr2() {
  if (TheStockMgr2()) TheStockMgr2()->Fini();
  TheStockMgr2().reset();
}

BOOL CStockMgr2::Create(CWnd* parent, int) {
  if (GetSafeHwnd() != nullptr) return TRUE;
  return CreateHidden(kStockMgr2Class, std::string(), parent);
}

BOOL CStockMgr2::Init(const std::string& editionCode, const std::string&, const std::string&, int) {
  if (GetSafeHwnd() == nullptr) return FALSE;
  editionCode_ = editionCode;
  return TRUE;
}

void CStockMgr2::Fini() {
  windows_.clear();
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

void CStockMgr2::AddNotifyWnd(HWND hwnd) {
  if (hwnd != nullptr && std::find(windows_.begin(), windows_.end(), hwnd) == windows_.end()) windows_.push_back(hwnd);
}

void CStockMgr2::RemoveNotifyWnd(HWND hwnd) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), hwnd), windows_.end());
}

LRESULT CStockMgr2::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TRADE_NOTIFY) {
    // The trade centre asks again on order and fill events.
    if (CDealMgr* deal = DealMgr()) {
      deal->GetTradeCenter()->OnTradeNotify(static_cast<int>(wParam), reinterpret_cast<const HVP_NOTIFY*>(lParam));
    }
    // The payload lives only during the bridge's relay: every window gets it before this returns.
    const std::vector<HWND> windows = windows_;
    for (HWND hwnd : windows) {
      if (::IsWindow(hwnd)) ::SendMessage(hwnd, message, wParam, lParam);
    }
    return 0;
  }
  if (message == WM_STOCKMGR2_ACCOUNTS) {
    ++accountChanges_;
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
