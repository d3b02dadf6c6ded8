#pragma once
// Numbers of the trade library's deal manager and trade centre: the trade centre's window message, its query
// kinds, the deal types of symbols and the codes of an order record.

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// Posted to the stock manager for the trade windows (the trade views too) to query their accounts again, and relayed by it to every
// registered window: wParam the window that asks (0: every window queries), lParam the account group plus 1
// (0, after a trade connect: the accounts changed, every group).
constexpr UINT WM_TRADE_REQUERY = WM_USER + 355;
// Sent to every window registered with the trade centre when the user's orders or fills changed: wParam the
// query kind that changed, lParam 0.
constexpr UINT WM_TRADECENTER_NOTIFY = WM_USER + 312;
// The trade library's state reports, to the frame manager (order states: wParam a state, lParam a
// std::vector<COrder*> valid during the call) and to a main frame (the answer of a web-menu query, code 6,
// lParam a WebMenuReply valid during the call).
constexpr UINT WM_ORDER_STATE_NOTIFY = WM_USER + 310;
// Order state: the broker's answers to a send made off the window thread, where no box can be answered (the
// market-if-touched engine's worker). Each order carries its report flags: a new order, and the failure bit
// with the reason as its status text when it was not booked.
constexpr WPARAM kOrderStateAnswered = 100;
// Order states of the orders a window sent (lParam a std::vector<COrder*> valid during the call): the orders the
// broker booked, and those it refused, which carry kOrderFlagWarn. The order lists and the strategy deal view
// take their rows of such orders out.
constexpr WPARAM kOrderStateBooked = 101;
constexpr WPARAM kOrderStateRefused = 102;
// Order state: the answer of a general-API request (lParam a CGenAPIResult, ext/trade/GenAPIResult.h, which the
// receiver deletes).
constexpr WPARAM kOrderStateGenAPI = 6;
// The command message of trade views, containers and the main frame: wParam a negative code, lParam its
// argument.
constexpr UINT WM_TRADE_VIEW_COMMAND = WM_USER + 311;
// WM_TRADE_VIEW_COMMAND code: send this one order now (lParam a COrder*, the sender's; the answer is written
// back into it); the result is the send's.
constexpr WPARAM kTradeViewCmdSendOrder = static_cast<WPARAM>(-1);
// WM_TRADE_VIEW_COMMAND code to a main frame: open this order in the order entry of its trade panes (lParam a
// COrder*, which the frame owns and frees on every path).
constexpr WPARAM kTradeViewCmdOrderEntry = static_cast<WPARAM>(-11);
// WM_TRADE_VIEW_COMMAND code: the trade connection changed (lParam non-zero; 0 asks for nothing).
constexpr WPARAM kTradeViewCmdConnChanged = static_cast<WPARAM>(-5);
// WM_TRADE_VIEW_COMMAND code: show the footer at an offset from the view's own (lParam a TradeFooterChange*,
// the sender's).
constexpr WPARAM kTradeViewCmdFooterChange = static_cast<WPARAM>(-7);
struct TradeFooterChange {
  int offset = 0;  // added to the view's footer id
};
// WM_TRADE_VIEW_COMMAND code: another trade view chose an account; a view that follows the user's choice
// selects the same one. Every receiver gets lParam as a TradeAccountFollow*, the sender's, valid during the call
// (the trade library's stock manager sends it to its windows, a page's pane hands it to its view).
constexpr WPARAM kTradeViewCmdFollowAccount = static_cast<WPARAM>(-16);
// The account chosen: its kind and id, laid out as an account record's first two fields.
struct TradeAccountKey {
  int kind;
  char tradeId[32];
};
// What a following view is handed: the account, and whether it then asks the broker for it at once.
struct TradeAccountFollow {
  const TradeAccountKey* account;
  int query;
};

// Connection states of a trade service (CDealMgr::TradeConnState): logged out, changing, logged in,
// connected; orders and queries go ahead on the last two.
constexpr int kTradeStateLoggedOut = 0;
constexpr int kTradeStateChanging = 1;
constexpr int kTradeStateLoggedIn = 2;
constexpr int kTradeStateOnline = 3;
// CDealMgr::dwResetFlag while the windows are told of a trade login change: logged in, logged out, no change.
constexpr int kDealResetLoggedIn = 4;
constexpr int kDealResetLoggedOut = 3;
constexpr int kDealResetNone = 0;
// CDealMgr::UpdateAccount: the service's account is about to change (announced), or it has changed.
constexpr int kUpdateAccountChanged = 0;
constexpr int kUpdateAccountAnnounced = 1;
// Account kinds of a service's accounts: securities, futures and options, overseas.
constexpr int kAccountKindStock = 1;
constexpr int kAccountKindFutures = 2;
constexpr int kAccountKindOverseas = 3;
// Bits of what a service's accounts may trade (CDealMgr::GetAccountSupportTrade).
constexpr int kAccountTradesSecurities = 0x01;
constexpr int kAccountTradesFutures = 0x02;
constexpr int kAccountTradesOptions = 0x04;
constexpr int kAccountTradesHongKong = 0x10;

// Query kinds of CTradeCenter::GetQueryData: the day's orders, the day's fills.
constexpr int kTradeQueryOrders = 0;
constexpr int kTradeQueryFills = 1;

// Deal types of a symbol (CTradeCenter::GetDealType): stocks, futures, options, Hong Kong securities, emerging
// stocks, futures combinations; kDealTypeNone for a symbol the trade library does not trade.
constexpr int kDealTypeStock = 0;
constexpr int kDealTypeFutures = 1;
constexpr int kDealTypeOption = 2;
constexpr int kDealTypeOptionPair = 3;  // two-leg options
constexpr int kDealTypeHongKong = 4;
constexpr int kDealTypeEmerging = 5;
constexpr int kDealTypeFuturesCombo = 6;
constexpr int kDealTypeNone = 99;
// The deal types that go to the futures and options market, and those that go to the stock market.
constexpr bool IsFuturesDeal(int dealType) {
  return dealType == kDealTypeFutures || dealType == kDealTypeOption || dealType == kDealTypeOptionPair ||
         dealType == kDealTypeFuturesCombo;
}
constexpr bool IsStockDeal(int dealType) { return dealType == kDealTypeStock || dealType == kDealTypeEmerging; }
// The symbol types the deal types come from.
constexpr int kDealSymbolTypeStock = 1;
constexpr int kDealSymbolTypeFutures = 6;
constexpr int kDealSymbolTypeOption = 9;
constexpr int kDealSymbolTypeEmerging = 12;
constexpr int kDealSymbolTypeHongKong = 16;
constexpr int kDealFuturesComboSubType = 1;

// The deal kinds other libraries hand an order over with (the orders the alert library places): securities,
// futures, options, emerging stocks, futures combinations, Hong Kong securities. COrderUtil::Transform gives the
// trade library's deal type of one.
constexpr int kHandedDealStock = 0;
constexpr int kHandedDealFutures = 5;
constexpr int kHandedDealOption = 6;
constexpr int kHandedDealEmerging = 9;
constexpr int kHandedDealFuturesCombo = 10;
constexpr int kHandedDealHongKong = 199;

// An order record's status: an order that works at the exchange (or did), a fill.
constexpr int kOrderStatusPending = 0;
constexpr int kOrderStatusWorking = 1;
constexpr int kOrderStatusCancelled = 2;
constexpr int kOrderStatusFailed = 3;
constexpr int kOrderStatusFilled = 4;
// Bits of an order's flag word: the broker accepted it; booked ahead of its trading time; stopped (never to be
// sent); prepared for an order list; needs a warning before it is sent.
constexpr int kOrderFlagAccepted = 0x01;
constexpr int kOrderFlagPreOrder = 0x02;
constexpr int kOrderFlagStopped = 0x08;
constexpr int kOrderFlagListed = 0x10;
constexpr int kOrderFlagWarn = 0x80;
// Bits of a futures and options position record's flag word: an open position of one contract (its price is
// its average cost, counted in the side bars' cost and profit); a two-leg combination (its quantities are not
// one contract's open interest).
constexpr int kPositionFlagSingle = 0x10;
constexpr int kPositionFlagCombo = 0x20;
// Sides of an order (and of each leg): buy, sell, not chosen.
constexpr char kOrderSideBuy = 'B';
constexpr char kOrderSideSell = 'S';
constexpr char kOrderSideNone = 'N';
// Conditions: rest of day, immediate or cancel, fill or kill.
constexpr char kOrderConditionROD = 'R';
constexpr char kOrderConditionIOC = 'I';
constexpr char kOrderConditionFOK = 'F';
// Order types 0 to 6; none chosen yet.
constexpr int kOrderTypeNone = -1;
// Trade types of securities orders: whole trading units, odd shares, the fixed-price session; not yet chosen.
constexpr int kOrderTradeRegular = 0;
constexpr int kOrderTradeOdd = 1;
constexpr int kOrderTradeFixed = 2;
constexpr int kOrderTradeUnchosen = 999;
// Trade types of futures and options orders of two legs: a combination priced from both legs' quotes (the
// two-leg options), and a spread the market quotes as one product, the combined id of its legs (the futures
// combinations).
constexpr int kOrderTradeTwoLeg = 8;
constexpr int kOrderTradeSpread = 10;
constexpr bool IsTwoLegTradeType(int tradeType) {
  return tradeType == kOrderTradeTwoLeg || tradeType == kOrderTradeSpread;
}
// The open/close flag of futures orders: a new position, a close of one, let the broker decide.
constexpr int kOrderOpenCloseNew = 0;
constexpr int kOrderOpenCloseClose = 1;
constexpr int kOrderOpenCloseAuto = 2;
// The other open/close value the trade settings' preset can give.
constexpr int kOrderOpenClosePresetOther = 3;
// What SendOrder is asked to do with the orders: send them as new orders; cancel them (the cancel button and
// the row buttons; 5 a single order's cancel, 6 the overseas alternative cancel of an order booked ahead of its
// session); take COrder::changeCut off each order's quantity; move each order to its price.
constexpr int kOrderActionNew = 0;
constexpr int kOrderActionCancel = 1;
constexpr int kOrderActionChangeQty = 2;
constexpr int kOrderActionCancelOne = 5;
constexpr int kOrderActionAltCancel = 6;
constexpr int kOrderActionChangePrice = 13;
// Results of COrder::IsValid: valid, or the reason it is not.
constexpr int kOrderValid = 1;
constexpr int kOrderCheckNoSymbol = -1;
constexpr int kOrderCheckNoQuote = -2;
constexpr int kOrderCheckNoSide = -3;
constexpr int kOrderCheckNoQuantity = -4;
constexpr int kOrderCheckNoPrice = -5;
constexpr int kOrderCheckAboveLimit = -6;
constexpr int kOrderCheckBelowLimit = -7;
constexpr int kOrderCheckNoAccount = -8;
constexpr int kOrderCheckNoLeg2 = -9;
constexpr int kOrderCheckBadVolume = -10;  // the quantity is no whole number of the symbol's trading units
constexpr int kOrderCheckAboveMaxVolume = -11;  // the quantity is above the most one order may carry (GetMaxVol)
constexpr int kOrderCheckNotWholeVolume = -12;  // a typed quantity is no whole number ("1.5")
// A Hong Kong order carries at most this many board lots of its symbol: the exchange's limit of one order.
constexpr int kHKMaxLotsPerOrder = 3000;
// The program's text of a quantity that is no whole number of trading units (the language resource module's).
constexpr UINT IDS_ORDER_BAD_VOLUME = 59590;
// The program's texts of an order the trade safety limits refuse: its lots above the limit (lots, limit), a
// product not allowed and a product outside the allowed ones (the product).
constexpr UINT IDS_SAFE_LOT_LIMIT = 37922;
constexpr UINT IDS_SAFE_PRODUCT_REFUSED = 37923;
constexpr UINT IDS_SAFE_PRODUCT_NOT_ALLOWED = 37924;
// The other refusals of the safety limits: an odd-share order above its limit (shares, limit), a credit order
// and a day trade of a kind not allowed (the kind's name), a futures or options market order, an option order
// of a side not allowed (the side's name), a Hong Kong order of odd shares (shares, the board lot) when only
// whole lots, or odd shares below one lot, are allowed.
constexpr UINT IDS_SAFE_ODD_LIMIT_REFUSED = 37981;
constexpr UINT IDS_SAFE_CREDIT_REFUSED = 37982;
constexpr UINT IDS_SAFE_DAYTRADE_REFUSED = 37983;
constexpr UINT IDS_SAFE_MARKET_REFUSED = 37984;
constexpr UINT IDS_SAFE_OPTION_SIDE_REFUSED = 37985;
constexpr UINT IDS_SAFE_HK_WHOLE_LOTS = 37986;
constexpr UINT IDS_SAFE_HK_ODD_BELOW_LOT = 37987;
// The securities order warnings, each a question: the price outside the day's limits (price, limit down,
// limit up), a market order, lots above the one-order limit (lots, limit), the day's lots with this order above
// the day's limit (lots, limit), a credit order (the kind's name), an odd-share order (shares).
constexpr UINT IDS_SAFE_WARN_LIMITS = 37988;
constexpr UINT IDS_SAFE_WARN_MARKET = 37989;
constexpr UINT IDS_SAFE_WARN_LOTS = 37990;
constexpr UINT IDS_SAFE_WARN_DAY_LOTS = 37991;
constexpr UINT IDS_SAFE_WARN_CREDIT = 37992;
constexpr UINT IDS_SAFE_WARN_ODD = 37993;
// The names the refusals and warnings give: margin purchase, short sale, cash day trade, credit day trade (the
// safety sheet's own captions of them), the option buyer and seller.
constexpr UINT IDS_SAFE_NAME_MARGIN = 37946;
constexpr UINT IDS_SAFE_NAME_SHORT = 37947;
constexpr UINT IDS_SAFE_NAME_CASH_DAYTRADE = 37948;
constexpr UINT IDS_SAFE_NAME_CREDIT_DAYTRADE = 37949;
constexpr UINT IDS_SAFE_NAME_OPTION_BUY = 37957;
constexpr UINT IDS_SAFE_NAME_OPTION_SELL = 37958;
// Securities order types (COrder::orderType) the safety settings tell apart: a margin purchase and a short sale
// (each under both codes the brokers give them), a cash day trade and a credit day trade.
constexpr int kOrderTypeMarginCodes[] = {1, 5};
constexpr int kOrderTypeShortCodes[] = {2, 6};
constexpr int kOrderTypeCashDayTrade = 3;
constexpr int kOrderTypeCreditDayTrade = 4;
// The margin purchase and short sale under their second codes (5 and 6), and their captions.
constexpr int kOrderTypeMarginSecond = 5;
constexpr int kOrderTypeShortSecond = 6;
constexpr UINT IDS_ORDER_TYPE_MARGIN_PURCHASE = 37158;
constexpr UINT IDS_ORDER_TYPE_SHORT_SALE = 37159;
// Shares in one trading unit of a listed security the market data does not know.
constexpr int kStockLotDefault = 1000;
// How an order is priced: at its price, at the limit-up, the limit-down or the reference price.
constexpr int kOrderPriceLimit = 0;
constexpr int kOrderPriceLimitUp = 1;
constexpr int kOrderPriceLimitDown = 2;
constexpr int kOrderPriceReference = 3;
constexpr int kOrderPriceMarket = 4;
// Where an order's price comes from: the user's price, or the market (shown at the last price).
constexpr int kOrderSourceUser = 0;
constexpr int kOrderSourceMarket = 2;
// The entry code (COrder::sourceCode) of an order a market-if-touched task sends.
constexpr char kOrderEntryMIT = 'm';

// Report flags of an order record (the act-report configuration's status entries set them): an order report,
// a new order's report and the kind never notified without kActReportFailed, a fill report, no holdings
// refresh, a cancellation, a quantity change, a failed order, and the order-quantity report of futures.
constexpr int kActReportOrder = 0x1;
constexpr int kActReportNewOrder = 0x2;
constexpr int kActReportFill = 0x4;
constexpr int kActReportNoRefresh = 0x10;
constexpr int kActReportCancel = 0x20;
constexpr int kActReportQtyChange = 0x40;
constexpr int kActReportFailed = 0x80;
constexpr int kActReportQuiet = 0x800;
constexpr int kActReportOrderQty = 0x1000;

// The trade library's own texts (it is the maker's library: its texts are its own, not the program's).
inline constexpr const char* kDealTextConfirm = "確定送出下列委託？";
inline constexpr const char* kDealTextOrderLine = "%s %s %s 數量 %d 價格 %s";
inline constexpr const char* kDealTextBooked = "%s：%s（委託書號 %s）";
inline constexpr const char* kDealTextRefused = "%s：委託失敗，%s";
inline constexpr const char* kDealTextConfirmCancel = "確定刪除下列委託？";
inline constexpr const char* kDealTextConfirmChangeQty = "確定減量下列委託？";
inline constexpr const char* kDealTextConfirmChangePrice = "確定改價下列委託？";
inline constexpr const char* kDealTextOrderAmount = " 金額 %s";
inline constexpr const char* kDealTextChangeLine = "%s %s %s 委託書號 %s";
inline constexpr const char* kDealTextChangeLinePrice = "%s %s %s 委託書號 %s 新價格 %s";
inline constexpr const char* kDealTextChangedPrice = "%s：改價成功，新價格 %s（委託書號 %s）";
inline constexpr const char* kDealTextChangedQty = "%s：減量成功（委託書號 %s）";
inline constexpr const char* kDealTextCancelled = "%s：刪單成功（委託書號 %s）";
inline constexpr const char* kDealTextNoOrderId = "委託沒有交易主機的序號，無法改單";
inline constexpr const char* kDealTextNotLoggedIn = "尚未登入交易主機，無法送出委託";
inline constexpr const char* kDealTextNoAnswer = "交易主機沒有回應";
inline constexpr const char* kDealTextNotSupported = "此交易服務不提供這類委託";
inline constexpr const char* kDealTextBuy = "買進";
inline constexpr const char* kDealTextSell = "賣出";
inline constexpr const char* kDealTextMarketPrice = "市價";
// The report texts of an order's codes: trade types 0 to 2, order types 0 to 3, open/close flags 0 to 3, the
// condition names and the process names (CTradeFormatUtil).
inline constexpr const char* kDealTextTradeTypes[] = {"整股", "零股", "盤後"};
inline constexpr const char* kDealTextOrderTypes[] = {"現股", "融資", "融券", "當沖"};
inline constexpr const char* kDealTextOffsets[] = {"新倉", "平倉", "自動", "當沖"};
inline constexpr const char* kDealTextConditionROD = "ROD";
inline constexpr const char* kDealTextConditionIOC = "IOC";
inline constexpr const char* kDealTextConditionFOK = "FOK";
inline constexpr const char* kDealTextProcesses[] = {"查詢委託", "查詢成交", "刪除委託", "改單"};
// The library's currency names and order source names, where a service's configuration names none.
inline constexpr const char* kDealCurrencyNames[][2] = {
    {"TWD", "新台幣"}, {"HKD", "港幣"}, {"USD", "美元"}, {"CNY", "人民幣"}, {"JPY", "日圓"}};
inline constexpr const char* kDealSourceNames[][2] = {{"W", "網路"}, {"A", "語音"}, {"D", "專線"}, {"S", "營業員"}};
// The names of a service's extra act-report settings, by kind (login notice, login confirmation, trade bar,
// order query, fill query, logout).
inline constexpr const char* kActReportExtraNames[] = {"LoginDB",    "LoginConfirm", "TradeBar",
                                                       "QueryOrder", "MatchOrder",   "Logout"};
