#pragma once
// CQuickTradeInfoWnd: the trade library's information strip of the quick-trade window while a stock is traded:
// for the order in the entry it shows the symbol, the side, the price, the quantity and the amount the order
// comes to (price times quantity).

#include <string>

#include "ext/trade/Order.h"
#include "platform/ui/Wnd.h"

class CQuickTradeInfoWnd : public CWnd {
 public:
  // The strip's words: buy, sell, and the amount's label.
  static constexpr UINT IDS_INFO_BUY = 59792;
  static constexpr UINT IDS_INFO_SELL = 59793;
  static constexpr UINT IDS_INFO_AMOUNT = 59794;

  CQuickTradeInfoWnd();
  ~CQuickTradeInfoWnd() override;

  // Clears what the strip shows.
  void Init();
  // The order the strip describes (copied); null shows nothing.
  void SetProdInfo(const COrder* order);
  // What the strip shows, one text.
  std::string GetInfoText() const;
  // The amount the order comes to; 0 without an order.
  double GetAmount() const;

 protected:
  void OnPaint(CDC& dc) override;

 private:
  COrder m_order;
  bool m_hasOrder = false;
};
