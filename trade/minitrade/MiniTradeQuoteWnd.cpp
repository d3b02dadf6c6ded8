/*
 * Shows one symbol in a header and six tabbed views, and passes symbols between the quote page and
 * the trade side. A symbol chosen here arrives by window message, becomes the current key and,
 * with synchronisation on, goes to the parent page as an order. A symbol from the trade side takes
 * the opposite path and sends no order back. The skip-next flag keeps the window from reacting to
 * a switch it caused itself. The views read the key and the mode settings through the host
 * interface, so both must be current before the views are refreshed.
 */
#include "trade/minitrade/MiniTradeQuoteWnd.h"

#include <algorithm>
#include <cstring>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "data/QuoteFieldRules.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/KVLog.h"
#include "platform/core/TextCompare.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQLibrary.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DC.h"
#include "tick/TickConstants.h"
#include "tick/miniquote/MQTickChartWnd.h"
#include "tick/miniquote/MQTickKWnd.h"
#include "tick/miniquote/MQTickQuoteWnd.h"
#include "tick/miniquote/MQTickTSWnd.h"
#include "trade/TradeFunctions.h"
#include "trade/minitrade/MiniTradeConstants.h"
#include "trade/minitrade/MiniTradeQuoteDlg.h"
#include "trade/minitrade/MiniTradeQuoteTab.h"
#include "util/RecentSymbolMgr.h"

namespace {

// The settings the detail window starts with: no indicator, tabs shown and aligned at the bottom, the
// single-window layout.
constexpr int kDetailShowInd = 0;
constexpr int kDetailShowTab = 1;
constexpr int kDetailTabAlign = 2;
constexpr int kDetailLayout = 1;
// The header: the larger height of "國" in the text and digit fonts plus 4, at least 16.
constexpr int kTitleMinHeight = 16;
constexpr int kTitlePad = 4;
// What an order of a symbol without a last or reference price carries as its price.
constexpr double kDetailMissingPrice = -2147483648.0;
// The relation kind of a stock's derivatives.
constexpr int kRelationDerivative = 3;
// The time-and-sales rule's exception: Hong Kong symbols of type 16 need the user's real-time right too.
constexpr int kHongKongExchange = 7;
constexpr int kSymbolTypeHongKongRight = 16;
constexpr int kDealKindRelated = 3;

// The market part of a symbol id, from its last dot; empty without one.
std::string DetailMarketSuffix(const std::string& id) {
  // Only the part after the last dot counts: "A.B.HK" gives "HK", while "AB" gives an empty text.
  const size_t dot = id.rfind('.');
  return dot == std::string::npos ? std::string() : id.substr(dot + 1);
}

}  // namespace

CMiniTradeQuoteWnd::CMiniTradeQuoteWnd() {
  // The settings' own defaults first (the font faces of the system parameters), then the window's.
  m_mode.SetDefault();
  m_mode.SetShowInd(kDetailShowInd);
  m_mode.SetShowTab(kDetailShowTab);
  m_mode.SetTabAlignType(kDetailTabAlign);
  m_mode.SetLayout(kDetailLayout);
  // One step below the default size; OnCreate does not read the tab's stored size, which reaches
  // this window through WM_MINITRADE_FONT_SIZE.
  m_mode.SetFontSize(CFontMgr2::GetOffsetSize(CFontMgr2::GetDefaultFontSize(), -1));
  // Validation comes last so that it covers the values set above as well as the defaults.
  m_mode.Validate();
}

CMiniTradeQuoteWnd::~CMiniTradeQuoteWnd() {
  // Destroying the window here, while this class is still whole, lets OnDestroy of this class run
  // with its members alive; in a base destructor the override would no longer be reached.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

CMiniTradeQuoteTab* CMiniTradeQuoteWnd::FindQuoteTab() const {
  // The tab is two levels up: the parent is the page and the page's parent is the tab. Under
  // another parent the result is null, so callers test it and work without stored settings.
  CWnd* page = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
  return page != nullptr ? dynamic_cast<CMiniTradeQuoteTab*>(page->GetParent()) : nullptr;
}

int CMiniTradeQuoteWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CMiniTradeBaseWnd::OnCreate(createStruct) == -1) return -1;
  // Without a tab m_sync keeps its initial TRUE.
  if (CMiniTradeQuoteTab* tab = FindQuoteTab()) m_sync = tab->GetSyncSetting();
  if (auto* page = dynamic_cast<CMiniTradeQuoteDlg*>(GetParent())) page->ShowSyncState(m_sync);
  // The six windows of the detail page: the information views are the tick pane's integrated windows, made by
  // name.
  m_tabs.SetTabClasses({RUNTIME_CLASS(CMQTickChartWnd), RUNTIME_CLASS(CMQTickQuoteWnd), RUNTIME_CLASS(CMQTickTSWnd),
                        RUNTIME_CLASS(CMQTickKWnd), CRuntimeClass::FromName("CIntegratedInfoWnd"),
                        CRuntimeClass::FromName("CIntegratedInfoTwoWnd")});
  m_tabs.SetTabTitles({IDS_MQ_TICK_CHART, IDS_MQ_TICK_QUOTE, IDS_MQ_TICK_TS, IDS_MQ_TICK_K, IDS_MQ_INFO, IDS_MQ_INFO_TWO});
  // Classes, titles and owner are set before Create. Classes and titles match by position, so a
  // view added to one list needs its entry at the same place in the other.
  m_tabs.SetOwner(this);
  if (!m_tabs.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
                     kMiniQuoteTabContainerId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeQuoteWnd::OnCreate() no tab container");
    return -1;
  }
  if (!m_title.CreateTitle(this, kMiniQuoteTitleId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeQuoteWnd::OnCreate() no header");
    return -1;
  }
  // Registration comes last, when header and tabs exist, because a data notice is passed on to
  // both. The result is kept so that OnDestroy removes only a registration that was made.
  if (g_pStockMgr != nullptr) m_registered = g_pStockMgr->AddNotifyWnd(GetSafeHwnd()) != FALSE;
  return 0;
}

void CMiniTradeQuoteWnd::OnDestroy() {
  // The notices stop first, then the child windows go, and only then the key: the views reach it
  // through GetStockKey, so it has to outlast them.
  if (m_registered && g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  m_registered = false;
  if (m_tabs.GetSafeHwnd() != nullptr) m_tabs.DestroyWindow();
  if (m_title.GetSafeHwnd() != nullptr) m_title.DestroyWindow();
  m_key = nullptr;
  m_pool.ClearPoolStockKey();
  CMiniTradeBaseWnd::OnDestroy();
}

CDC* CMiniTradeQuoteWnd::GetPaneDC(int cx, int cy, BOOL flag) { return CPaneWnd::GetMemDC(cx, cy, flag); }

CColorSet* CMiniTradeQuoteWnd::GetColorSet() const { return CMiniTradeBaseWnd::GetColorSet(); }

void CMiniTradeQuoteWnd::OnSize(UINT type, int cx, int cy) {
  CMiniTradeBaseWnd::OnSize(type, cx, cy);
  // A zero width or height, as when minimised, keeps the last layout.
  if (cx > 0 && cy > 0) RecalcLayout();
}

void CMiniTradeQuoteWnd::RecalcLayout() {
  if (GetSafeHwnd() == nullptr) return;
  CRect area;
  GetClientRect(&area);
  // For a client area of 300 by 200 this leaves 2,1 to 298,199, and the next line moves the top to
  // 3. With a tallest text of 15 the header is 19 high and covers 3 to 22, and the tabs take 22 to
  // 199.
  area.DeflateRect(2, 1);
  area.top += 2;
  int titleHeight = kTitleMinHeight;
  // A device context is needed only to measure text; without one the header keeps its minimum
  // height. A tallest text of 10 gives 14, which is raised to 16.
  if (CDC* dc = GetPaneDC(1, 1, TRUE)) {
    int tallest = 0;
    for (int kind : {0, 1})
      if (CFontRef font = m_mode.GetFontRef(kind)) tallest = std::max(tallest, static_cast<int>(font->CalcTextSizeCached(dc, "國").cy));
    titleHeight = std::max(kTitleMinHeight, tallest + kTitlePad);
  }
  if (m_title.GetSafeHwnd() != nullptr) {
    m_title.MoveWindow(CRect(area.left, area.top, area.right, area.top + titleHeight), TRUE);
    area.top += titleHeight;
  }
  // The bottom is held at or below the top edge, so a window lower than its header gives the tabs
  // an empty rectangle and not an inverted one.
  if (m_tabs.GetSafeHwnd() != nullptr) m_tabs.MoveWindow(CRect(area.left, area.top, area.right, std::max(area.top, area.bottom)), TRUE);
}

void CMiniTradeQuoteWnd::OnPaint(CDC& dc) {
  if (CColorSet* colours = GetColorSet()) {
    CRect clip;
    // Only the invalid part is filled; this is the sole background painting, since WM_ERASEBKGND
    // is answered without any.
    dc.GetClipBox(&clip);
    dc.FillSolidRect(clip, colours->GetColor(CLR_BACKGROUND));
  }
}

int CMiniTradeQuoteWnd::SetSymbol(const std::string& symbol) {
  if (m_key != nullptr && m_key->GetSymbolID() == symbol) return 1;
  // The key belongs to the pool, so the pointer is dropped before the pool is cleared; otherwise
  // it would refer to an entry that is gone.
  m_key = nullptr;
  m_pool.ClearPoolStockKey();
  if (!symbol.empty()) m_key = m_pool.AddPoolStockKey(symbol, 0, 0, 1, 1);
  if (m_key == nullptr) return 1;
  // Quote, trades and minute data are requested before the views are told, so that they refresh on
  // a key already asked to update.
  m_key->UpdateQuote();
  m_key->UpdateTick(kTickFreqTrade, 0, 0);
  m_key->UpdateTick(kTickFreqMinute, 0, 0);
  m_mode.SetSymbolID(symbol, TRUE, 1);
  m_title.SetSearchText(symbol);
  if (m_tabs.GetSafeHwnd() != nullptr) {
    // Which tabs may be shown depends on the new symbol's attributes, so this runs before the
    // container handles the change. ApplyTimeSalesRule uses m_key unchecked and relies on the null
    // test above.
    ApplyTimeSalesRule();
    m_tabs.OnSymbolChanged();
    m_tabs.Invalidate();
    m_tabs.OnPaneRefresh();
  }
  return 1;
}

void CMiniTradeQuoteWnd::ApplyTimeSalesRule() {
  const CStockAttr& attr = m_key->GetAttr();
  // The real-time right as the tick pane applies it: every exchange the login's symbol table gives, except that
  // Hong Kong symbols of type 16 need the user's own real-time right of exchange 7 as well.
  BOOL shown = TRUE;
  if (attr.GetSymbolType() == kSymbolTypeHongKongRight && attr.GetExchID() == kHongKongExchange)
    shown = shown && HasRealtimeExchRight7();
  m_tabs.ShowTimeSalesTab(shown);
}

void CMiniTradeQuoteWnd::ShowSymbolInPage(const std::string& symbol) {
  if (auto* page = dynamic_cast<CMiniTradeQuoteDlg*>(GetParent())) page->SetSymbolText(symbol);
}

int CMiniTradeQuoteWnd::ApplySymbol(const std::string& symbol) {
  std::string info;
  // The formatted text is not used; the call serves as the test that the symbol is known, and
  // nothing has changed yet when it fails.
  if (!FormatSymbolInfo(symbol, info)) return 0;
  m_symbolText = m_lastSymbolText = symbol;
  ShowSymbolInPage(symbol);
  // This must precede OrderShownSymbol, which builds its order from m_key and not from the text
  // passed in.
  SetSymbol(symbol);
  if (g_pSysParam != nullptr && g_pSysParam->GetRemRecentSymbol()) RecentSymbolMgr().AddSymbol(symbol);
  if (m_sync) OrderShownSymbol();
  return 1;
}

UINT CMiniTradeQuoteWnd::SideCommandOfField(int field) {
  static constexpr int kBuyFields[] = {kFieldReference, kFieldOpen, kFieldHigh, kFieldLow, kFieldBookBidPrice,
                                       kFieldBookBidPrice + 1, kFieldBookBidPrice + 2, kFieldBookBidPrice + 3,
                                       kFieldBookBidPriceLast, kFieldLast, kFieldBid, kFieldOddLotBid,
                                       kFieldOddLotLast};
  static constexpr int kSellFields[] = {kFieldBookAskPrice, kFieldBookAskPrice + 1, kFieldBookAskPrice + 2,
                                        kFieldBookAskPrice + 3, kFieldBookAskPriceLast, kFieldAsk, kFieldOddLotAsk};
  // The side follows the field, not the price: a click on a bid, last, open, high, low or
  // reference field gives buy, a click on an ask field gives sell. Other fields give 0, which
  // SendToOrderEntry takes as not orderable.
  if (std::find(std::begin(kBuyFields), std::end(kBuyFields), field) != std::end(kBuyFields)) return kMiniQuoteCmdBuy;
  if (std::find(std::begin(kSellFields), std::end(kSellFields), field) != std::end(kSellFields)) return kMiniQuoteCmdSell;
  return 0;
}

BOOL CMiniTradeQuoteWnd::OrderShownSymbol() {
  if (!CHQLibrary::Get().IsRTConnected() || m_key == nullptr) return FALSE;
  const std::string& read = m_key->GetAttr().GetReadID();
  // The read id is looked at first and the symbol id stands in for an empty one; with both empty
  // there is nothing to order.
  if ((read.empty() ? m_key->GetSymbolID() : read).empty()) return FALSE;
  std::string text;
  double price = m_key->GetDoubleFieldString(kFieldLast, text);
  // The text "--" marks a missing value, so the text is tested and not the number. With last "--"
  // and reference 12.5 the order carries 12.5; with both missing it carries kDetailMissingPrice.
  if (text == "--") price = m_key->GetDoubleFieldString(kFieldReference, text);
  if (text == "--") price = kDetailMissingPrice;
  return SendOrder(SideCommandOfField(kFieldLast), price);
}

BOOL CMiniTradeQuoteWnd::SendToOrderEntry(CStockKey* key, int field, BOOL queryOnly) {
  // Only the key shown now is accepted, because SendOrder takes the symbol from m_key; a view
  // still holding an earlier key gets FALSE.
  if (key == nullptr || key != m_key) return FALSE;
  const UINT command = SideCommandOfField(field);
  if (command == 0) return FALSE;
  // A query is answered from the field alone, before price, market and symbol type are looked at,
  // so TRUE here does not promise that SendOrder will succeed.
  if (queryOnly) return TRUE;
  std::string text;
  const double price = key->GetDoubleFieldString(field, text);
  return SendOrder(command, text == "--" ? kDetailMissingPrice : price);
}

BOOL CMiniTradeQuoteWnd::SendOrder(UINT command, double price) {
  const std::string symbol = m_key->GetSymbolID();
  CDealMgr* deal = DealMgr();
  const std::string tsid = deal != nullptr ? deal->GetActServiceTSID() : std::string();
  // Without a deal manager the market and symbol type tests are skipped and the service id stays
  // empty. With one, the suffix must be in its list: "X.HK" passes only if "HK" is there.
  if (deal != nullptr) {
    const std::vector<std::string> markets = CDealMgr::GetSupportMarket(tsid);
    if (std::find(markets.begin(), markets.end(), DetailMarketSuffix(symbol)) == markets.end()) return FALSE;
  }
  std::string leg1 = symbol;
  std::string leg2;
  // A spread without a trade id of its own is ordered by its legs, only when both have one.
  if (HQGetTradeID(symbol).empty() && !COrderUtil::TradedComboLegs(symbol, &leg1, &leg2)) return FALSE;
  const CStockAttr& attr = m_key->GetAttr();
  if (deal != nullptr && !CDealMgr::IsSupportedTradeSymbolType(tsid, attr.GetSymbolType())) return FALSE;
  // The deal kind is worked out from type and subtype; it is needed both for the order and for
  // translating the side, and a symbol without one cannot be ordered.
  const int dealKind = GetTradeSymbolType(attr.GetSymbolType(), attr.GetSubType());
  if (dealKind == kDealTypeNone) return FALSE;
  COrder order;
  order.symbolId = leg1;
  order.symbolId2 = leg2;
  order.dealType = dealKind;
  order.price = price;
  // A command that is neither buy nor sell leaves the order without a side; otherwise the side set
  // for this deal kind replaces the plain one.
  const char clicked = command == kMiniQuoteCmdBuy ? kOrderSideBuy : command == kMiniQuoteCmdSell ? kOrderSideSell : kOrderSideNone;
  order.side = clicked == kOrderSideNone ? kOrderSideNone : COrderUtil::GetTradeSetBS(dealKind, clicked);
  if (CActReportConfig* config = GetActReportConfig(tsid)) config->SetOrderMarketInfo(&order, TRUE);
  CWnd* page = GetParent();
  if (page == nullptr) return FALSE;
  // The order lives on this stack frame. SendMessage returns only after the page has handled it,
  // so the pointer stays valid; a posted message would outlive it. The reply is not examined, so
  // TRUE means handed over.
  page->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(kTradeViewCmdOrderEntry), reinterpret_cast<LPARAM>(&order));
  return TRUE;
}

// Tries three sources in turn and takes the first known symbol: the derivative relation, the
// contract code field, and the spot id.
std::string CMiniTradeQuoteWnd::RelatedSymbol(const std::string& symbol) const {
  if (g_pStockMgr == nullptr) return std::string();
  std::vector<std::string> related;
  // The first related symbol the symbol tables know (a relation may name one the market does not list).
  if (g_pStockMgr->GetRelatedIDs(symbol, kRelationDerivative, related))
    for (const std::string& id : related)
      if (IsKnownSymbol(g_pStockMgr, id)) return id;
  // A local key serves this lookup alone, so the shown symbol and its pool stay untouched.
  CStockKey key;
  if (!key.Setup(symbol, 0, nullptr, std::string(), 1, 0)) return std::string();
  key.UpdateQuote();
  std::string code;
  key.GetFieldString(kFieldContractCode, code, 0);
  if (!code.empty()) {
    const std::string suffix = DetailMarketSuffix(symbol);
    // The code carries no market, so it borrows the symbol's own: code "Y" of "X.HK" becomes
    // "Y.HK".
    const std::string candidate = suffix.empty() ? code : code + "." + suffix;
    if (IsKnownSymbol(g_pStockMgr, candidate)) return candidate;
  }
  const std::string spot = key.GetAttr().GetSpotID(FALSE);
  return IsKnownSymbol(g_pStockMgr, spot) ? spot : std::string();
}

LRESULT CMiniTradeQuoteWnd::OnOrderSymbol(const COrder* order) {
  // The flag is used up by one notice, even with synchronisation off. A hand-over passes by it and
  // leaves it set.
  if (m_skipNext && !m_handOver) {
    // The trade side's switch that this window's own order caused.
    m_skipNext = FALSE;
    return 1;
  }
  if ((!m_sync && !m_handOver) || order == nullptr) return 0;
  std::string symbol = order->symbolId;
  // The two legs of a futures combination are joined into the spread's id; if that fails, the
  // first leg is shown.
  if (order->dealType == kDealTypeFuturesCombo) {
    std::string spread;
    if (COrderUtil::MakeFutureMProdID(order->symbolId, order->symbolId2, &spread)) symbol = spread;
  }
  if (!IsKnownSymbol(g_pStockMgr, symbol)) return 0;
  std::string shown = symbol;
  if (order->dealType == kDealKindRelated) {
    const std::string related = RelatedSymbol(symbol);
    if (!related.empty()) shown = related;
  }
  // SetSymbol is called and not ApplySymbol, so no order goes back to the trade side that sent
  // this symbol, and the recent list stays as it is.
  SetSymbol(shown);
  m_symbolText = m_lastSymbolText = shown;
  ShowSymbolInPage(shown);
  return 1;
}

void CMiniTradeQuoteWnd::OnDataNotify(int type, const void* payload) {
  int concerned = m_key != nullptr ? m_key->OnHQSDataNotify(type, payload) : 0;
  // A list quote notice carries the symbol as text; it is compared without regard to case when the
  // key itself did not claim the notice.
  if (concerned == 0 && m_key != nullptr && type == kHqsListQuote && payload != nullptr)
    concerned = EqualsNoCase(static_cast<const char*>(payload), m_mode.GetSymbol()) ? 1 : 0;
  // A non-zero value implies that m_key is set, since both assignments above require it. Tick data
  // is renewed only for the notice types that can change it.
  if (concerned != 0) {
    m_key->UpdateQuote();
    if (type == kHqsQuoteOrTick || type == kHqsTick) {
      m_key->UpdateTick(kTickFreqTrade, 0, 0);
      m_key->UpdateTick(kTickFreqMinute, 0, 0);
    }
  }
  // The tabs and the header get every notice, also those of other symbols, with the flag telling
  // them which concern the shown one.
  if (m_tabs.GetSafeHwnd() != nullptr) m_tabs.OnDataNotify(type, payload, concerned);
  m_title.OnQuoteNotify(type, concerned);
}

void CMiniTradeQuoteWnd::ToggleSync() {
  // Symbols entered while synchronisation was off set the flag without sending an order; cleared
  // here, it cannot swallow the first trade-side switch after turning on.
  if (!m_sync) m_skipNext = FALSE;
  m_sync = m_sync ? FALSE : TRUE;
  if (auto* page = dynamic_cast<CMiniTradeQuoteDlg*>(GetParent())) page->ShowSyncState(m_sync);
  if (CMiniTradeQuoteTab* tab = FindQuoteTab()) tab->SetSyncSetting(m_sync);
}

void CMiniTradeQuoteWnd::ApplyFontSize(int size) {
  // Equal sizes end here, which also stops the message that StepFont sends round through the tab.
  if (size <= 0 || size == m_mode.GetFontSize()) return;
  m_mode.SetFontSize(size);
  RecalcLayout();
  Invalidate();
  if (m_tabs.GetSafeHwnd() != nullptr) m_tabs.OnSettingsChanged();
}

void CMiniTradeQuoteWnd::StepFont(UINT command) {
  // The mode already holds the new size when the tab's message comes back, so ApplyFontSize does
  // nothing for this window and the layout is redone below. At the limit of the sizes only the tab
  // is told.
  const BOOL changed = command == kMiniQuoteCmdFontUp ? m_mode.EnlargeFont() : m_mode.ShrinkFont();
  // The tab keeps the size in its settings file and tells every window of the quote pages, this one included.
  if (CMiniTradeQuoteTab* tab = FindQuoteTab()) tab->SetFontSize(m_mode.GetFontSize());
  if (!changed) return;
  RecalcLayout();
  m_title.Invalidate();
  if (m_tabs.GetSafeHwnd() != nullptr) m_tabs.OnSettingsChanged();
}

LRESULT CMiniTradeQuoteWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_HQ_DATA_NOTIFY:
      OnDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
      return 0;
    case WM_PANE_COLORS_CHANGED:
      if (m_tabs.GetSafeHwnd() != nullptr) m_tabs.OnPaneRefresh();
      if (m_title.GetSafeHwnd() != nullptr) m_title.Invalidate();
      Invalidate();
      return 0;
    case WM_MINITRADE_FONT_SIZE:
      ApplyFontSize(static_cast<int>(lParam));
      return 1;
    case WM_MINITRADE_ORDER_SYMBOL:
      return OnOrderSymbol(reinterpret_cast<const COrder*>(lParam));
    case WM_MINIQUOTE_SET_SYMBOL: {
      // Set before the symbol is applied: the order leaves by SendMessage, so the trade side's
      // switch can arrive before ApplySymbol returns.
      m_skipNext = TRUE;
      const char* text = reinterpret_cast<const char*>(wParam);
      std::string id;
      if (text != nullptr && SearchSymbol(this, text, id)) ApplySymbol(id);
      return 1;
    }
    case WM_MINIQUOTE_SEARCH_SYMBOL: {
      if (g_pStockMgr == nullptr || g_pSysParam == nullptr || g_pStockMgr->GetSymbolListMgr() == nullptr) return 0;
      m_skipNext = TRUE;
      const char* text = reinterpret_cast<const char*>(wParam);
      CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
      std::vector<UINT> order;
      // The user's exchange order is loaded into the lists before the search opens, so that the
      // search works with it.
      g_pSysParam->GetUserDefExchOrder(order);
      lists->LoadDefExchOrder(order);
      SymbolRecord chosen;
      // A missing text is searched as an empty one. A result of 0 means no choice, and the shown
      // symbol stays.
      if (CKVSymbolListMgr::DoSearchUI(lists, g_pStockMgr->GetSymbolTableMgr(), this,
                                       TrimWhitespace(text != nullptr ? text : ""), &chosen, 0, nullptr) != 0)
        ApplySymbol(chosen.GetID());
      return 1;
    }
    case WM_MINIQUOTE_TOGGLE_SYNC:
      ToggleSync();
      return 1;
    case WM_MINIQUOTE_FONT_CMD:
      StepFont(static_cast<UINT>(wParam));
      return 1;
    default:
      return CMiniTradeBaseWnd::WindowProc(message, wParam, lParam);
  }
}
