#pragma once
// Numbers and texts of the trade library's order-entry bar: the controls of its trade dialog, its size and the
// owner kinds the hosts set. The texts are the library's own (it is the maker's library, not the program).

#include "platform/core/WinTypes.h"

// Control ids of the trade dialog inside the bar.
constexpr int kTradeBarDlgId = 7601;           // the active trade dialog, a child of the bar
constexpr int kTradeBarMarketId = 7610;        // static: the market the bar is on
constexpr int kTradeBarAccountId = 7611;       // combo: the account
constexpr int kTradeBarSideId = 7612;          // combo: buy or sell
constexpr int kTradeBarSymbolId = 7613;        // edit: the symbol's quote id
constexpr int kTradeBarPriceKindId = 7614;     // combo: limit or market
constexpr int kTradeBarPriceId = 7615;         // edit: the price
constexpr int kTradeBarQuantityId = 7616;      // edit: the quantity
constexpr int kTradeBarConditionId = 7617;     // combo: ROD, IOC, FOK
constexpr int kTradeBarSendId = 7618;          // button: send
constexpr int kTradeBarAnswerId = 7619;        // static: the answer to the last send
constexpr int kTradeBarQuoteId = 7620;         // static: the entered symbol's name and quote
constexpr int kTradeBarLabelBase = 7630;       // statics: the captions above the fields, in field order

// Owner kinds a host gives the bar: a trade pane, the main frame's trade view, the order-list group of the
// trade view, a view-set window.
constexpr int kTradeBarOwnerPane = 2;
constexpr int kTradeBarOwnerTradeView = 3;
constexpr int kTradeBarOwnerListGroup = 4;
constexpr int kTradeBarOwnerViewSet = 5;

// The bar's command of the unsigned ChangeTrade: the form starts again empty on the market it is on.
constexpr UINT kTradeBarCmdReset = 520;

// The dialog's mode the container set-up gives it: order entry inside a container.
constexpr int kTradeDlgModeContainer = 4;

// The bar's size: one row of captions over one row of fields, and the symbol's quote line under them.
constexpr int kTradeBarHeight = 66;
// The form reads the entered symbol's quote again each second while it shows it.
constexpr UINT_PTR kTradeBarQuoteTimer = 1;
constexpr UINT kTradeBarQuoteMs = 1000;
constexpr int kTradeBarMinWidth = 760;

inline constexpr const char* kTradeBarTextStock = "證券";
inline constexpr const char* kTradeBarTextFutures = "期貨";
inline constexpr const char* kTradeBarTextOption = "選擇權";
inline constexpr const char* kTradeBarTextOptionPair = "選擇權複式";
inline constexpr const char* kTradeBarTextHongKong = "港股";
inline constexpr const char* kTradeBarTextEmerging = "興櫃";
inline constexpr const char* kTradeBarTextFuturesPair = "期貨價差";
inline constexpr const char* kTradeBarTextAccount = "帳號";
inline constexpr const char* kTradeBarTextSide = "買賣";
inline constexpr const char* kTradeBarTextSymbol = "商品";
inline constexpr const char* kTradeBarTextPriceKind = "價格別";
inline constexpr const char* kTradeBarTextPrice = "價格";
inline constexpr const char* kTradeBarTextQuantity = "數量";
inline constexpr const char* kTradeBarTextCondition = "條件";
inline constexpr const char* kTradeBarTextSend = "送出";
inline constexpr const char* kTradeBarTextLimit = "限價";
inline constexpr const char* kTradeBarTextBooked = "委託成功，委託書號 %s";
inline constexpr const char* kTradeBarTextNotSent = "委託未成功：%s";
inline constexpr const char* kTradeBarTextNoOwner = "無法送出委託";
inline constexpr const char* kTradeBarTextDisabled = "尚未登入交易主機";
// The quote line: name, last, bid and ask; the day's limits when the quote has them; the shares of one unit, or
// a contract's points value.
inline constexpr const char* kTradeBarTextQuote = "%s　成交 %s　買進 %s　賣出 %s";
inline constexpr const char* kTradeBarTextLimits = "　漲停 %s　跌停 %s";
inline constexpr const char* kTradeBarTextUnit = "　每單位 %d 股";
// A futures or options contract: what one point of its price is worth.
inline constexpr const char* kTradeBarTextPoints = "　每點 %s 元";
// Texts of the order check results (COrderUtil::OrderCheckErrorString).
inline constexpr const char* kOrderCheckTextNoSymbol = "請輸入商品代碼";
inline constexpr const char* kOrderCheckTextNoQuote = "查無商品 %s 的報價資料";
inline constexpr const char* kOrderCheckTextNoQuoteAny = "查無商品的報價資料";
inline constexpr const char* kOrderCheckTextNoSide = "請選擇買賣別";
inline constexpr const char* kOrderCheckTextNoQuantity = "請輸入委託數量";
inline constexpr const char* kOrderCheckTextNoPrice = "請輸入委託價格";
inline constexpr const char* kOrderCheckTextAboveLimit = "委託價格高於漲停價";
inline constexpr const char* kOrderCheckTextBelowLimit = "委託價格低於跌停價";
inline constexpr const char* kOrderCheckTextNoAccount = "請選擇帳號";
inline constexpr const char* kOrderCheckTextNoLeg2 = "請輸入第二腳商品代碼";
inline constexpr const char* kOrderCheckTextOther = "委託資料有誤（%d）";
inline constexpr const char* kOrderCheckTextAboveMaxVolume = "委託數量超過單筆上限";
inline constexpr const char* kOrderCheckTextNotWholeVolume = "委託數量須為整數";
