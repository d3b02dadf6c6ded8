#pragma once
// CMiniTradeTabQuoteBase: the mini-trade dialog's factory of tab windows. Of its tab kinds, kind 4 is the
// securities order list and kind 5 the securities fill list, each a quick report window.

#include <memory>

#include "platform/core/WinTypes.h"

class CMiniTradeBaseWnd;
class CWnd;

// The tab kinds and the control ids of their windows.
constexpr int kMiniTradeTabOrders = 4;
constexpr int kMiniTradeTabFills = 5;
constexpr UINT kMiniTradeTabOrdersId = 25192;
constexpr UINT kMiniTradeTabFillsId = 25193;

class CMiniTradeTabQuoteBase {
 public:
  // The window of a tab, made as a visible child of the parent; null for a kind without a window here or when
  // it cannot be made.
  static std::unique_ptr<CMiniTradeBaseWnd> CreateTabWindow(int kind, CWnd* parent);
};
