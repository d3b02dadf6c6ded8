#pragma once
// The mini trade windows' numbers: their messages, controls and commands, and the deal kinds their trade panes
// are made for (the service bit each needs, its tab title, and the order the panes come in when the service
// names none).

#include <array>

#include "frame/TradePaneManager.h"
#include "platform/core/WinTypes.h"
#include "trade/quickreport/QuickReportConstants.h"

// Messages among the mini trade windows, their tabs and their host pane.
constexpr UINT WM_MINITRADE_TAB_CHANGED = WM_USER + 481;  // wParam the previous tab, lParam the new one
constexpr UINT WM_MINITRADE_SET_ORDER_TARGET = WM_SET_OWNER_FRAME;
constexpr UINT WM_MINITRADE_DEAL_KIND = WM_MINITRADE_DEAL_TYPE;
// To the quote pages: the trade side switched to a symbol (lParam a COrder* with it, the sender's).
constexpr UINT WM_MINITRADE_ORDER_SYMBOL = WM_USER + 600;
// To the quote pages: the quote windows' font size (lParam).
constexpr UINT WM_MINITRADE_FONT_SIZE = WM_USER + 483;
// From a quote page's tool bar to its detail window: a symbol text typed or picked (wParam a const char*, the
// sender's), the search dialog on a text, the synchronisation switch, a font step (wParam the command).
constexpr UINT WM_MINIQUOTE_SET_SYMBOL = WM_USER + 601;
constexpr UINT WM_MINIQUOTE_SEARCH_SYMBOL = WM_USER + 602;
constexpr UINT WM_MINIQUOTE_TOGGLE_SYNC = WM_USER + 603;
constexpr UINT WM_MINIQUOTE_FONT_CMD = WM_USER + 604;
// From a list window's quote table to the list window: the symbol lists changed, its combo box is refilled.
constexpr UINT WM_MINIQUOTE_LISTS_CHANGED = WM_USER + 500;

// The tab control of the quote pages (the trade panes' is the main tab's own id).
constexpr UINT kMiniQuoteTabId = 6946;
// The quote pages' tab titles: this base plus the page's kind.
constexpr UINT IDS_MINIQUOTE_PAGE_BASE = 63000;
// The dialogs' templates: the mini trade window and the quick report pane's mini trade view.
constexpr UINT IDD_MINITRADE_DLG = 25170;
constexpr UINT IDD_MINITRADE_REPORT = 25172;

// The dialogs' requests (WM_TRADE_VIEW_COMMAND codes) beyond the shared ones (kTradeViewCmd*).
constexpr int kMiniReqFirstFrame = -28;
constexpr int kMiniReqOwnerFrame = -26;
constexpr int kMiniReqShowSymbol = -18;
constexpr int kMiniReqClose = -12;
// The source mark an order sent from a mini trade window carries (the trade panes send it from that window).
constexpr int kMiniTradeOrderSource = kOrderSourceMiniTrade;

struct MiniTradeDealKind {
  int kind;
  int supportBit;
  UINT titleId;
};
// The deal kinds by kind number; futures combinations share the futures bit.
constexpr std::array<MiniTradeDealKind, 7> kMiniTradeDealKinds = {{{0, 0x1, 62640},
                                                                   {1, 0x2, 62641},
                                                                   {2, 0x4, 62643},
                                                                   {3, 0x8, 62644},
                                                                   {4, 0x10, 62646},
                                                                   {5, 0x20, 62645},
                                                                   {6, 0x2, 62642}}};
// The table's entry of a deal kind; null for a kind outside it.
constexpr const MiniTradeDealKind* FindMiniTradeDealKind(int kind) {
  for (const MiniTradeDealKind& entry : kMiniTradeDealKinds)
    if (entry.kind == kind) return &entry;
  return nullptr;
}
// The deal kind that stands for every pane (CMiniTradePanes::ShowPanes).
constexpr int kMiniTradeEveryPane = -1;
// The panes' order when the trade library names none for the service.
constexpr std::array<int, 7> kMiniTradeDefaultOrder = {0, 1, 2, 6, 3, 5, 4};
// Hong Kong panes need the account's support too.
constexpr int kMiniTradeHongKongBit = 0x10;
