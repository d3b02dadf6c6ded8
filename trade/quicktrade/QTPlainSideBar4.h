#pragma once
// CQTPlainSideBar4: a side bar without a window of its own. It takes every call of the quick-trade window and
// keeps what it was last given, but shows nothing: with no window to place, the window's layout gives the ladder
// the whole width. It stands until the drawn side bars take its place (MakeQTSideBar4).

#include "trade/quicktrade/QTBarInterface4.h"

class CQTPlainSideBar4 : public CQTBarInterface4 {
 public:
  BOOL SetSymbol(const std::string& symbol, int tradeKind, int force) override;
  BOOL UpdateOrders(const std::vector<COrder*>* orders) override;
  BOOL UpdatePositions(const std::vector<COrder*>* positions) override;
  BOOL UpdateHoldings(int first, int second, int third) override;
  void LoadProdList() override {}
  BOOL ShowReloadWarning() override;
  void SetOwner(CQuickTradeInterface4* owner) override { m_owner = owner; }
  CWnd* GetWnd() override { return nullptr; }
  HWND GetSafeHwnd() const override { return nullptr; }
  void ClearPositions() override { m_positions.clear(); }

  const std::string& GetSymbol() const { return m_symbol; }
  int GetTradeKind() const { return m_kind; }
  std::size_t GetOrderCount() const { return m_orderCount; }
  const std::vector<COrder*>& GetPositions() const { return m_positions; }
  const int* GetHoldings() const { return m_holdings; }
  bool IsWarningShown() const { return m_warning; }

 private:
  CQuickTradeInterface4* m_owner = nullptr;
  std::string m_symbol;
  int m_kind = 99;
  std::size_t m_orderCount = 0;
  std::vector<COrder*> m_positions;
  int m_holdings[3] = {0, 0, 0};
  bool m_warning = false;
};
