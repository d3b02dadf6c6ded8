/*
 * Gives the quote table inside the mini trade list window its own reactions to picks, double
 * clicks, list notices and the first paint. A chosen symbol becomes an order that is sent to the
 * surrounding quote page for the trade side, while a double-clicked one is shown on the sibling
 * detail page. The table owns no mode data: it reads that of its direct parent, so it works fully
 * only inside a CMiniTradeUDQuoteWnd. The first column fitting is posted from OnPaint and done
 * later in WindowProc.
 */
#include "trade/minitrade/MiniTradeQuotePaneWnd.h"

#include <cstring>

#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/KVLog.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQLibrary.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/QuoteModeData.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Messages.h"
#include "quote/QuoteConstants.h"
#include "trade/TradeFunctions.h"
#include "trade/minitrade/MiniTradeConstants.h"
#include "trade/minitrade/MiniTradeQuoteTab.h"
#include "trade/minitrade/MiniTradeQuoteWnd.h"
#include "trade/minitrade/MiniTradeTabQuoteBase.h"
#include "trade/minitrade/MiniTradeUDQuoteWnd.h"

namespace {

// The first paint's fitting of the columns, posted to the pane itself.
constexpr UINT kMiniQuoteFirstFit = WM_APP + 0x3F1;

// The page that holds a window, nearest first; null outside the quote pages.
CMiniTradeTabQuoteBase* HoldingPage(CWnd* window) {
  // The search starts at the parent, so a page passed in as the window is not its own holder.
  for (CWnd* up = window != nullptr ? window->GetParent() : nullptr; up != nullptr; up = up->GetParent())
    if (auto* page = dynamic_cast<CMiniTradeTabQuoteBase*>(up)) return page;
  return nullptr;
}

}  // namespace

CModeData* CMiniTradeQuotePaneWnd::GetModeData(int mode) const {
  // Only the direct parent counts here, unlike HoldingPage, which climbs the whole parent chain.
  // Other modes, or a pane without a window, get null.
  auto* holder = mode == PM_QUOTE && GetSafeHwnd() != nullptr ? dynamic_cast<CMiniTradeUDQuoteWnd*>(GetParent())
                                                               : nullptr;
  return holder != nullptr ? holder->GetModeData() : nullptr;
}

CQuoteModeData* CMiniTradeQuotePaneWnd::GetQuoteModeData() {
  auto* data = dynamic_cast<CQuoteModeData*>(GetModeData(PM_QUOTE));
  // The list window's tool bar names the list: the table shows no header strip of its own.
  if (data != nullptr) data->SetShowTitle(0);
  return data;
}

std::string CMiniTradeQuotePaneWnd::GetTitle(BOOL) { return std::string(); }

void CMiniTradeQuotePaneWnd::OnSymbolChosen(const std::string& symbol, const std::string&) { OrderPickedSymbol(symbol); }

void CMiniTradeQuotePaneWnd::OnRowDoubleClicked(const std::string& symbol, BOOL) { ShowOnDetailPage(symbol); }

// Each test that fails ends without sending anything: no real-time connection, an empty or unknown
// symbol, no quote key, no deal kind, or a spread whose legs are not both traded. TRUE means the
// order was sent to the page, not that a pane accepted it.
BOOL CMiniTradeQuotePaneWnd::OrderPickedSymbol(const std::string& symbol) {
  if (!CHQLibrary::Get().IsRTConnected() || symbol.empty() || !IsKnownSymbol(g_pStockMgr, symbol)) return FALSE;
  CStockKey key;
  // The key has to be set up first, because the deal kind is derived from the symbol type and
  // subtype in its attributes.
  if (!key.Setup(symbol, 0, nullptr, std::string(), 1, 0)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeQuotePaneWnd::OrderPickedSymbol() %s has no quote", symbol.c_str());
    return FALSE;
  }
  const CStockAttr& attr = key.GetAttr();
  const int dealKind = GetTradeSymbolType(attr.GetSymbolType(), attr.GetSubType());
  if (dealKind == kDealTypeNone) return FALSE;
  COrder order;
  order.symbolId = symbol;
  order.dealType = dealKind;
  CDealMgr* deal = DealMgr();
  // Market details are filled in for Hong Kong orders only; without a deal manager or report
  // configuration the order still goes on without them.
  if (dealKind == kDealTypeHongKong && deal != nullptr)
    if (CActReportConfig* config = GetActReportConfig(deal->GetActServiceTSID())) config->SetOrderMarketInfo(&order, TRUE);
  // A spread is ordered by its legs, only when the broker trades both.
  if (dealKind == kDealTypeFuturesCombo && !COrderUtil::TradedComboLegs(symbol, &order.symbolId, &order.symbolId2))
    return FALSE;
  CMiniTradeTabQuoteBase* page = HoldingPage(this);
  if (page == nullptr || dynamic_cast<CMiniTradeUDQuoteWnd*>(GetParent()) == nullptr) return FALSE;
  // The order lives on this stack frame, so the message must be sent, not posted.
  page->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(kTradeViewCmdOrderEntry), reinterpret_cast<LPARAM>(&order));
  return TRUE;
}

// Climbs from the table to its page and from there to the tab control, then looks among the
// sibling pages for the detail one. FALSE means there was no such page or its window did not take
// the symbol.
BOOL CMiniTradeQuotePaneWnd::ShowOnDetailPage(const std::string& symbol) {
  CMiniTradeTabQuoteBase* page = HoldingPage(this);
  auto* tab = page != nullptr ? dynamic_cast<CKvtMainTab*>(page->GetParent()) : nullptr;
  if (symbol.empty() || tab == nullptr) return FALSE;
  for (int index = 0; index < tab->GetItemCount(); ++index) {
    auto* detailPage = dynamic_cast<CMiniTradeTabQuoteBase*>(tab->GetItemWnd(index));
    if (detailPage == nullptr || detailPage->GetKind() != kMiniQuotePageDetail) continue;
    // The tab switches before the detail window is checked, so the visible page can change even
    // when the result is FALSE.
    tab->SetCurSel(index);
    auto* detail = dynamic_cast<CMiniTradeQuoteWnd*>(detailPage->GetQuoteWnd());
    if (detail == nullptr || detail->GetSafeHwnd() == nullptr) return FALSE;
    CStockKey key;
    COrder order;
    order.symbolId = symbol;
    // If the key cannot be set up, the order keeps its default deal type and is still sent; the
    // detail window decides.
    if (key.Setup(symbol, 0, nullptr, std::string(), 1, 0))
      order.dealType = GetTradeSymbolType(key.GetAttr().GetSymbolType(), key.GetAttr().GetSubType());
    // The user asked for this symbol: the window takes it whatever its synchronisation.
    detail->SetHandOver(TRUE);
    const LRESULT shown = detail->SendMessage(WM_MINITRADE_ORDER_SYMBOL, 0, reinterpret_cast<LPARAM>(&order));
    // The override covers this one synchronous send; left on, it would also let later symbols
    // through.
    detail->SetHandOver(FALSE);
    return shown != 0 ? TRUE : FALSE;
  }
  return FALSE;
}

void CMiniTradeQuotePaneWnd::OnPaint(CDC& dc) {
  if (m_firstPaint && IsReady()) {
    // Cleared before posting, so the fitting is requested once, even if the post fails. Paints
    // before the pane is ready leave the flag set.
    m_firstPaint = FALSE;
    // After this paint: the fitting moves the grids, which a paint in progress must not see.
    if (!PostMessage(kMiniQuoteFirstFit, 0, 0))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeQuotePaneWnd::OnPaint() the first fitting cannot be queued");
  }
  CQuotePaneWnd::OnPaint(dc);
}

void CMiniTradeQuotePaneWnd::RefreshFont() {
  CRect client;
  GetClientRect(&client);
  // A client area of 0x0 has no layout to refresh; one zero side alone, such as 200x0, does not
  // stop it.
  if (!IsReady() || GetQuoteModeData() == nullptr || (client.Width() == 0 && client.Height() == 0)) return;
  RefreshFonts();
}

void CMiniTradeQuotePaneWnd::OnListNotice(LPARAM payload) {
  std::int32_t kind = 0;
  // Copying the bytes avoids reading a 32-bit value through a pointer that may not be aligned for
  // it.
  std::memcpy(&kind, reinterpret_cast<const char*>(payload) + kQuoteKvsKindOffset, sizeof(kind));
  if (kind != kQuoteKvsKindLists) return;
  const char* text = reinterpret_cast<const char*>(payload) + kQuoteKvsTextOffset;
  // The length is capped at what remains of the record after the text offset, so text that fills
  // the record without a terminator is not read past its end.
  const std::string notice(text, strnlen(text, kQuoteKvsRecordSize - kQuoteKvsTextOffset));
  CQuoteModeData* data = GetQuoteModeData();
  const CListID* id = data != nullptr ? data->GetListID(1) : nullptr;
  // Only a pane showing a user list passes a count change on, and the notice text is compared
  // without regard to case.
  if (id == nullptr || id->GetType() != kListUser || !EqualsNoCase(notice, kQuoteKvsListCountChange)) return;
  if (CWnd* holder = GetParent()) holder->SendMessage(WM_MINIQUOTE_LISTS_CHANGED, 0, 0);
}

LRESULT CMiniTradeQuotePaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KVS_NOTIFY:
      // The notice is only observed here: the break lets the base class handle the same message as
      // well.
      if (IsReady() && static_cast<int>(wParam) == kQuoteKvsUpdate && lParam != 0) OnListNotice(lParam);
      break;
    case kMiniQuoteFirstFit:
      // The column-fit command's fitting, but widening only: a table shown before its quotes came would else
      // narrow every column to its "--" and cut the prices that follow.
      if (RefitColumns(FALSE)) {
        UpdateColumnArrows();
        Invalidate(FALSE);
      }
      return 0;
    case WM_VSCROLL: {
      const LRESULT result = CQuotePaneWnd::WindowProc(message, wParam, lParam);
      // Focus is taken after the base class has scrolled, and the base's result is what the sender
      // gets.
      SetFocus();
      return result;
    }
    default:
      break;
  }
  return CQuotePaneWnd::WindowProc(message, wParam, lParam);
}
