#pragma once
// Numbers of the trade reports (the order and fill reports of the trade report pane and dialog): the report
// tags, market groups, account kinds and texts the report models use.

#include <cstddef>

#include "ext/trade/DealConstants.h"
#include "platform/core/WinTypes.h"

// The tag a report's query answer comes back with (WM_TRADE_REQUEST_DONE lParam), and the pane's slot of the
// report's running request.
constexpr int kReportTagOrders = 0;
constexpr int kReportTagFills = 1;
constexpr int kReportTagCount = 2;

// The market group a report model shows, as the re-query broadcast names it (WM_TRADE_REQUERY lParam is the
// account group plus 1: stock 1, futures and options 2, overseas 3).
constexpr int kReportFamilyStock = 1;
constexpr int kReportFamilyFutOpt = 2;
constexpr int kReportFamilyOverseas = 3;

// Account kinds of the account records (AccInfo::kind): 0 any group, 1 and 4 stock, 2 futures and options, 3
// Hong Kong and overseas.
constexpr int kReportAccountAll = 0;
constexpr int kReportAccountStock = 1;
constexpr int kReportAccountFutOpt = 2;
constexpr int kReportAccountOverseas = 3;
constexpr int kReportAccountStock2 = 4;

// Whether an account of the kind shows in the reports of a market group.
constexpr bool IsStockReportAccount(int kind) {
  return kind == kReportAccountAll || kind == kReportAccountStock || kind == kReportAccountStock2;
}
constexpr bool IsFutOptReportAccount(int kind) { return kind == kReportAccountAll || kind == kReportAccountFutOpt; }
constexpr bool IsOverseasReportAccount(int kind) {
  return kind == kReportAccountAll || kind == kReportAccountOverseas;
}

// The account record of a report's query: the request's character code and "any account type", as the other
// account queries of the trade views send them.
constexpr char kReportRequestAccountCode = '5';
constexpr int kReportAnyAccountType = -1;

// What the order-key records of a refresh ask for: the order (order models) or its fills (fill models).
constexpr int kReportRefreshOrder = 1;
constexpr int kReportRefreshFills = 2;

// The most orders one order notice names, and the texts' room in the refresh keys: an order key of 32
// characters (31 used), an order id of 20 (19 used), an order number of 32 (31 used).
constexpr int kReportNoticeMaxOrders = 6;
constexpr int kReportNoticeKeyChars = 31;
constexpr int kReportNoticeIdChars = 19;
constexpr int kReportNoticeOrderNoChars = 31;

// Texts of the language resource module.
constexpr UINT kReportStrErrorCode = 37438;
constexpr UINT kReportStrErrorMessage = 37439;
constexpr UINT kReportStrNoResult = 37490;

// The main log's level of the stock order model's refresh lines.
constexpr int kReportRefreshLogLevel = 64;

// The row buttons of the order reports: their commands and pictures (indexes of the row-button strip), the
// width of one button and the icon cell of the order detail.
constexpr UINT kReportCmdCancel = 6901;
constexpr UINT kReportCmdChangeQty = 6902;
constexpr UINT kReportCmdChangePrice = 6903;
constexpr UINT kReportCmdDetail = 6914;
constexpr UINT kReportCmdAltCancel = 6918;
// The other order commands: a record row's cancel, a new order, 6909, the last of the order range and 6952.
constexpr UINT kReportCmdCancelRecord = 6906;
constexpr UINT kReportCmdOrderNew = 6904;
constexpr UINT kReportCmdOrder3 = 6909;
constexpr UINT kReportCmdOrderLast = 6909;
constexpr UINT kReportCmdOrderOther = 6952;
// Nothing ticked or clicked for an order action.
constexpr UINT kReportStrNoOrderTicked = 37462;
// The trade command's letter that shows the order query view after an action.
inline constexpr const char* kReportTradeCommandQuery = "Q";
constexpr int kReportImgCancel = 4;
constexpr int kReportImgChangeQty = 5;
constexpr int kReportImgAltCancel = 6;
constexpr int kReportImgFutChange = 9;
constexpr int kReportImgChangePrice = 10;
constexpr int kReportImgDetail = 12;
// The text on a row button's face, by its picture: cancel, reduce the quantity, the other cancel, change (the
// futures price change and the securities one).
struct ReportButtonFace {
  int image;
  UINT text;
};
inline constexpr ReportButtonFace kReportButtonFaces[] = {
    {kReportImgCancel, 37481}, {kReportImgChangeQty, 37482}, {kReportImgAltCancel, 37483},
    {kReportImgFutChange, 37484}, {kReportImgChangePrice, 37484},
};
constexpr int kReportButtonWidth = 19;
constexpr int kReportButtonGap = 0;
constexpr int kReportDetailIcon = 74;
constexpr int kReportDetailIconWidth = 32;
constexpr int kReportDetailIconHeight = 16;
constexpr int kReportDetailCellWidth = 38;

// The row record's view flag: a trade report's (pane or dialog) or the quick report pane's.
constexpr int kReportViewTrade = 1;
constexpr int kReportViewQuick = 0;

// The colour of a state the broker did not accept, and the index of the colour set's state colour.
constexpr COLORREF kReportStateRejectedColor = 255;
constexpr int kReportStateColorIndex = 21;

// Texts of the report cells (language resource module).
constexpr UINT kReportStrFutMarketPrice = 37229;   // a futures order at the market price
constexpr UINT kReportStrFutRangePrice = 37249;    // a futures order at the range market price
constexpr UINT kReportStrPriceLimitUp = 37230;     // a securities order's price types
constexpr UINT kReportStrPriceLimitDown = 37231;
constexpr UINT kReportStrPriceReference = 37232;
constexpr UINT kReportStrPriceMarket = 37233;
constexpr UINT kReportStrUnitWord = 37274;         // the word after a quantity counted in trading units
constexpr UINT kReportStrNoPrice = 39128;          // an overseas price that is not set
constexpr UINT kReportStrAuction = 51035;          // an overseas order of price type 5
constexpr UINT kReportStrFutFlag0 = 51465;         // the futures two-state flag
constexpr UINT kReportStrFutFlag1 = 51466;
constexpr UINT kReportStrOverseasFlag1 = 62975;    // the overseas two-state flag
constexpr UINT kReportStrOverseasFlag0 = 62976;
// The text of an average fill price that is not set in the stock and futures reports.
inline constexpr const char* kReportTextNoAverage = "--";

// Price types the reports read: a futures order at the market price and at the range market price; an
// overseas order at auction.
constexpr int kReportFutPriceMarket = 4;
constexpr int kReportFutPriceRange = 24;
constexpr int kReportOverseasPriceAuction = 5;
// The securities trade type whose negative cancelled quantity counts as ordered (an odd-lot order's cut).
constexpr int kReportOddTradeType = 1;
// The two-leg futures trade types whose second line grounds by its side.
constexpr int kReportTwoLegTradeTypeA = kOrderTradeTwoLeg;
constexpr int kReportTwoLegTradeTypeB = kOrderTradeSpread;
constexpr bool IsReportTwoLeg(int tradeType) {
  return tradeType == kReportTwoLegTradeTypeA || tradeType == kReportTwoLegTradeTypeB;
}

// How many rows' orders a report keeps for drawing: many more than any screen shows.
constexpr std::size_t kReportKeptRowOrders = 1024;
// The most refreshes of notices' orders a report keeps while its full query has not answered (applied after
// its answer): more than the notices of any burst; past it the oldest goes.
constexpr std::size_t kReportKeptRefreshes = 64;

// The allowed-actions bit of an overseas order that the broker lets the user cancel another way.
constexpr int kReportActionAltCancel = 0x8;

// ---- The order detail view: one row per step of an order's life ----
// The view's query kinds: a securities order's steps, a futures or options order's (an overseas order has none).
constexpr int kDetailQueryStock = 0;
constexpr int kDetailQueryFutOpt = 2;
// The tag of the view's query answer (WM_TRADE_REQUEST_DONE lParam).
constexpr int kDetailQueryTag = 0;
// The view's columns: step time, side, symbol, quantity left after the step, time in force, price, ordered,
// cancelled and matched quantity, matched price, step status.
namespace DetailCol {
constexpr int kTime = 0, kSide = 1, kSymbol = 2, kRemaining = 3, kCondition = 4, kPrice = 5, kOrdered = 6,
              kCancelled = 7, kMatched = 8, kMatchPrice = 9, kStatus = 10, kColumns = 11;
}
// The side words: the language module's 37142 to 37144 already name the download periods here.
constexpr UINT kDetailStrSideOther = 63941;
constexpr UINT kDetailStrSideBuy = 63942;
constexpr UINT kDetailStrSideSell = 63943;
// The time-in-force words.
constexpr UINT kDetailStrConditionFOK = 37282;
constexpr UINT kDetailStrConditionIOC = 37283;
constexpr UINT kDetailStrConditionROD = 37279;
// The price words of a step without a price: limit up (price type 1) and limit down (2) of a securities order,
// the market price of a futures step (and of price type 4), the range market price (24), a fixed-price step.
constexpr UINT kDetailStrPriceLimitUp = 37226;
constexpr UINT kDetailStrPriceLimitDown = 37227;
constexpr UINT kDetailStrPriceMarket = 37229;
constexpr UINT kDetailStrPriceRange = 37249;
constexpr UINT kDetailStrPriceFixed = 37231;
// The view's caption and its column titles (kDetailStrTitleFirst + column).
constexpr UINT kDetailStrCaption = 63944;
constexpr UINT kDetailStrTitleFirst = 63945;
// The price types with words of their own, and the trade types the record reads.
constexpr int kDetailPriceLimitUp = 1;
constexpr int kDetailPriceLimitDown = 2;
constexpr int kDetailPriceMarket = 4;
constexpr int kDetailPriceRange = 24;
constexpr int kDetailTradeFixed = 2;
// The step status code whose price a futures combination shows as set (the price change), and the code of a
// failed step that the view offers to query again.
constexpr int kDetailStatusPriceChange = 6;
constexpr int kDetailStatusFailed = 9;
// The status flag of a step whose status is never a link.
constexpr int kDetailStatusFlagNoLink = 1;
// The colour of a failed step's status link.
constexpr COLORREF kDetailLinkColor = 255;
// The view's size in pixels and its columns' widths.
constexpr int kDetailViewWidth = 760;
constexpr int kDetailViewHeight = 260;
inline constexpr int kDetailColumnWidths[DetailCol::kColumns] = {70, 44, 120, 60, 44, 70, 60, 60, 60, 70, 90};
// The text of each step status code; a code not listed shows no text.
struct DetailStatusText {
  int code;
  UINT text;
};
inline constexpr DetailStatusText kDetailStatusTexts[] = {
    {0, 59276}, {1, 59270}, {3, 37164},  {4, 37167},  {5, 37166},  {6, 59311},  {7, 59313}, {9, 59271},
    {11, 59277}, {31, 59274}, {39, 59278}, {41, 59275}, {49, 59279}, {61, 59310}, {69, 59309}};
// Which quantity column a step fills: the ordered quantity (new, booked, failed, pre-order), the cancelled one
// (cut, cancel and their pre-order forms), the matched one (fill).
inline constexpr int kDetailOrderedCodes[] = {0, 1, 9, 11};
inline constexpr int kDetailCancelledCodes[] = {3, 4, 31, 41};
constexpr int kDetailMatchedCode = 5;
