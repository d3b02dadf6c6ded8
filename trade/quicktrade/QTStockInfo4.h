#pragma once
// CQTStockInfo4: the quick-trade window's stock-information box under the order bar while a stock is traded. It
// hosts the trade library's information strip, keeps the traded symbol's quote key held in the trade library's
// pool while it shows it, and paints its own ground.

#include <string>

#include "ext/trade/QuickTradeInfoWnd.h"
#include "platform/ui/Wnd.h"

class COrder;

class CQTStockInfo4 : public CWnd {
 public:
  // The box's child id in the quick-trade window, its size when made, and the strip's id.
  static constexpr UINT kWndId = 5;
  static constexpr int kWidth = 449;
  static constexpr int kHeight = 40;
  static constexpr UINT kStripId = 10861;

  CQTStockInfo4();
  ~CQTStockInfo4() override;

  using CWnd::Create;
  BOOL Create(CWnd* parent, const CRect& rect);
  // A new symbol replaces the held one in the pool; 0 for an empty or unchanged symbol.
  int SetSymbol(const std::string& symbol);
  // The order the strip describes; 0 for none.
  int SetOrderInfo(const COrder* order);
  const std::string& GetSymbol() const { return m_symbol; }
  CQuickTradeInfoWnd& GetStrip() { return m_strip; }
  // Gives the held symbol back to the pool before the window goes.
  BOOL DestroyWindow() override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;

 private:
  CQuickTradeInfoWnd m_strip;
  std::string m_symbol;
};
