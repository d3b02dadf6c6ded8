#pragma once
// The numbers of the option chain pane (pane mode 6) and its settings.

#include "config/FontSize.h"
#include "ext/symbols/FieldNumbers.h"
#include "pages/panes/ZIVConstants.h"
#include "platform/core/WinTypes.h"
#include "quote/QuoteConstants.h"

namespace option {

// Settings defaults and limits.
constexpr int kDefaultType = 1;
constexpr int kDefaultShowType = 1;
constexpr int kDefaultCycleSec = 5;
constexpr int kMinCycleSec = 3;
constexpr int kMaxCycleSec = 180;
constexpr int kDefaultSortSide = 1;   // the call grid
constexpr int kNoSortColumn = -1;
constexpr int kNoFirstCol = -1;
constexpr int kDefaultGridAlign = 1;  // columns from the first scrolled one rightwards
// The quote fields the grids show by default: bid, ask, last, change, volume, total volume.
constexpr UINT kDefaultTitleIDs[] = {49, 50, 48, 78, 51, 52};
// The kind of group notification after which the pane reads its product again.
constexpr int kProductNotifyKind = 5;
// The symbol table's look-up of whether a symbol is known, and the relation that gives a product's underlyings.
constexpr int kLookupKnownSymbol = 110;
constexpr int kRelationUnderlyings = 3;
// The symbol-list exchange a product id may carry, and the one it stands for.
constexpr const char* kListExchangeFrom = "TE";
constexpr const char* kListExchangeTo = "TW";

}  // namespace option

namespace option {

// ---- The chain grids ----------------------------------------------------------------------------------------------
// Control ids of the call grid and the put grid.
constexpr UINT kCallGridId = 10;
constexpr UINT kPutGridId = 11;
// The windows the market panes give the chain, made by run-time class name (none when the name is not
// registered): the call board, the put board and the call/put contract window between them, under their ids.
constexpr const char* kCallBoardClass = "CCallQuotePaneWnd";
constexpr const char* kPutBoardClass = "CPutQuotePaneWnd";
constexpr const char* kContractWndClass = "COptCallPutContractWnd";
constexpr UINT kCallBoardId = 9140;
constexpr UINT kPutBoardId = 9141;
constexpr UINT kContractWndId = 9142;
// The arbitrage columns the put grid carries after the quote fields: the synthetic futures bought, the
// conversion (futures bid less the synthetic), the synthetic sold and the reversal (the synthetic less the
// futures ask). Ids from kFirstArbitrageId up are no quote fields.
constexpr UINT kFirstArbitrageId = 1000;
constexpr UINT kArbitrageSyntheticBuy = 1000;
constexpr UINT kArbitrageConversion = 1001;
constexpr UINT kArbitrageSyntheticSell = 1002;
constexpr UINT kArbitrageReversal = 1003;
constexpr UINT kArbitrageIds[] = {1000, 1001, 1002, 1003};
// The value an arbitrage cell holds while one of its quotes is missing.
constexpr double kMissingArbitrage = -2147483648.0;
// The fixed colour of the grids' lines.
constexpr COLORREF kGridLineColour = 0x007B7877;  // red 119, green 120, blue 123
// The colour set's entries the grids and the pane read.
constexpr int kClrBackground = 20;
constexpr int kClrText = 21;
// An unchanged price, or one without a reference to compare with.
constexpr int kClrFlat = 27;
constexpr int kClrChangedFill = 35;
constexpr int kClrHeaderBack = 50;
constexpr int kClrHeaderHot = 51;
constexpr int kClrHeaderLight = 52;
constexpr int kClrHeaderDark = 53;
constexpr int kClrHotLight = 54;
constexpr int kClrHotDark = 55;
constexpr int kClrHeaderText = 56;
constexpr int kClrEvenRow = 58;
constexpr int kClrChangedFrame = 60;
constexpr int kClrStripHeader = 211;
constexpr int kClrStripEven = 212;
constexpr int kClrStripOdd = 213;
constexpr int kClrAtTheMoney = 466;
// The grid's column layout modes: from the first scrolled column on, and anchored at the last column.
constexpr int kLayoutFromFirst = 1;
constexpr int kLayoutFromLast = 2;
constexpr int kLayoutResized = 3;
// The sort orders of the sort mark.
constexpr int kSortNone = 0;
constexpr int kSortAscending = 1;
constexpr int kSortDescending = 2;
// Sort values: fields whose 0 means "no value yet", and field 80, which only some symbols carry and only after
// their first trade of the day (the tick time of ext/symbols' field numbers).
constexpr UINT kZeroIsMissingFields[] = {kFieldOpen, kFieldHigh, kFieldLow, kFieldLast, kFieldBid, kFieldAsk,
                                         kFieldAverage, kCalcImpliedVol, kOptBreakEven};
constexpr int kSortNoTradeValueType = 15;     // ... missing for this type unless its sub type is the one below
constexpr int kSortNoTradeValueSubType = 1;
constexpr int kSortNoTradeValueType2 = 18;    // ... and always missing for this type
// The changed-value styles of the system settings: fill, frame, underline.
constexpr int kChangedStyleFrame = 0;
constexpr int kChangedStyleFill = 1;
constexpr int kChangedStyleUnderline = 3;
// The grid-line types of the system settings that draw the row and column lines.
constexpr int kGridLinesRowsAndColumns = 1;
constexpr int kGridLinesColumns = 2;
// A header cell narrower than this text shows only the ellipsis.
constexpr const char* kHeaderProbe = "國...";
constexpr const char* kHeaderEllipsis = "...";
constexpr const char* kNoValueText = "--";

// ---- The arbitrage trade ------------------------------------------------------------------------------------------
// The multiplier table's rows: contract code, points value, name.
constexpr int kMultiplierColumns = 3;
// The futures leg's code is the underlying's code before this mark, the page's month and the market part.
constexpr char kAliasMark = '*';
constexpr const char* kFuturesMarket = ".TF";
// Every leg is a market order, immediate or cancel, of one futures contract (the option legs by the ratio).
constexpr int kFuturesLegQuantity = 1;

}  // namespace option

namespace option {

// ---- The pane ---------------------------------------------------------------------------------------------------
// The settings' fonts: the text face and the digit face.
constexpr int kTextFace = 0;
constexpr int kDigitFace = 2;
// Child controls: the page selector, the product selector and the rows' scroll bar.
constexpr UINT kPageSelectorId = 1275;
constexpr UINT kProductSelectorId = 1278;
// The side switches of the single-side views: 1276 in the calls' view, 1277 in the puts' view.
constexpr UINT kCallSideSelectorId = 1276;
constexpr UINT kPutSideSelectorId = 1277;
// The reference underlying of the arbitrage layout: 160 pixels wide; the underlying's line starts 16 after it.
constexpr UINT kUnderlyingSelectorId = 1279;
constexpr int kUnderlyingSelectorWidth = 160;
constexpr int kUnderlyingLineGap = 16;
// What the underlyings' names lose in the selector.
constexpr UINT IDS_OPTION_UNDERLYING_NAME_CUT = 43456;
// A side switch keeps this distance from its caption's left edge.
constexpr int kSideSelectorMargin = 16;
constexpr UINT kScrollBarId = 9165;
// The pane's menu: the chain kind (by month, by strike) and the four views, above the pane menu's own items.
constexpr UINT kCmdKindByMonth = 9151;
constexpr UINT kCmdKindByStrike = 9152;
constexpr UINT kCmdViewChain = 9153;
constexpr UINT kCmdViewSpread = 9156;
constexpr UINT IDS_OPTION_KIND_BY_MONTH = 43430;
constexpr UINT IDS_OPTION_KIND_BY_STRIKE = 43431;
constexpr UINT IDS_OPTION_VIEW_CHAIN = 43432;
constexpr UINT IDS_OPTION_VIEW_SPREAD = 43433;
// The pane menu's last item fits the columns to their content; the frame's font commands step the pane's font.
constexpr UINT kCmdFitColumns = 9157;
constexpr UINT IDS_OPTION_FIT_COLUMNS = 43434;
// The cycle button below the scroll bar (automatic paging on and off), a square of the scroll bar's width.
constexpr UINT kCycleButtonId = 1101;
// The pane's timers: automatic paging (every CycleSec seconds) and the expiry of change marks (every 500 ms).
constexpr UINT kCycleTimerId = 9160;
constexpr UINT kMarkTimerId = 9161;
constexpr UINT kMarkTimerMs = 500;
// Timer 9162 follows which column-shift button the pointer is over.
constexpr UINT kShiftHoverTimerId = 9162;
constexpr UINT kShiftHoverTimerMs = 200;
constexpr UINT kMsPerSecond = 1000;
// The service's command notices the pane follows: item 18 starts (a non-zero number in its text) or stops the
// expiry of change marks, items 27 and 28 repaint the grids.
constexpr int kNoticeMarks = 18;
constexpr int kNoticeRepaintFirst = 27;
constexpr int kNoticeRepaintLast = 28;
// A quote notification's payload: the symbol text, within the notice buffer.
constexpr size_t kQuotePayloadBytes = 400;
// The notices that bring the chain again: the symbol table, changed symbols (their text from this byte), the
// information tables (their kind first; the product tables, and the volatility tables that the derived values
// read) and a group's type or members.
constexpr int kHqsSymbolChange = 2;
constexpr int kHqsInfoData = 11;
constexpr int kHqsGroupType = 13;
constexpr int kHqsGroup = 14;
constexpr size_t kSymbolChangeTextOffset = 4;
constexpr int kInfoVolatilityFirst = 14;
constexpr int kInfoVolatilityLast = 15;
// The page selector's item data: a month page (chain kind 1) or a strike page (kind 2).
constexpr UINT kMonthPageItem = 2;
constexpr UINT kStrikePageItem = 1;
// Chain kinds and views.
constexpr int kChainByMonth = 1;
constexpr int kChainByStrike = 2;
constexpr int kViewChain = 1;
constexpr int kViewCalls = 2;
constexpr int kViewPuts = 3;
constexpr int kViewSpread = 4;
// The field types of chain kind 2: rows are the contract months (1), or turned over, rows are the quote fields (2).
constexpr int kMonthRowsType = 1;
constexpr int kTurnedOverType = 2;
// Relations of the market data: a product's contracts.
constexpr int kRelationContracts = 4;
// Extended attributes: a contract's year, month, strike and side; a product's underlying; its further products.
constexpr int kExtAttrContract = 3;
constexpr int kExtAttrUnderlying = 17;
constexpr int kExtAttrFurtherProducts = 19;
// Layout: the product selector's width and the gap after it; the scroll bar's width; the gap after each part of
// the spot line.
constexpr int kProductSelectorWidth = 160;
constexpr int kSummaryGap = 5;
constexpr int kScrollBarWidth = 16;
constexpr int kSpotPartGap = 12;
constexpr int kSelectorDropHeight = 200;
// The probe texts the strike strip and the value columns are measured with.
constexpr const char* kMonthLabelProbe = "0000/00W0 ";
constexpr const char* kStrikeLabelProbe = "0000 ";
constexpr int kLabelPadding = 30;
// A chain by month titles its strip with the days-left line: as wide as the widest such line.
constexpr const char* kDaysLeftProbe = "國國: 9999國";
// A turned-over strip is at least as wide as a month label.
constexpr const char* kMonthOnlyProbe = "0000/00 ";
// The working area stands this far in from the client area's sides, further while the detail windows show.
constexpr int kGridFrameInset = 1;
constexpr int kGridFrameDetailInset = 3;
// The splitter stands this far in from the client area's sides, its 2-pixel bar 1 pixel under the middle.
constexpr int kSplitterInset = 2;
constexpr int kSplitterTop = 1;
constexpr int kSplitterBottom = 3;
// Strings: the two sides, the strip's titles, the arbitrage columns.
constexpr UINT IDS_OPTION_CALL = 43401;
constexpr UINT IDS_OPTION_PUT = 43402;
constexpr UINT IDS_OPTION_MONTH_TITLE = 43403;
constexpr UINT IDS_OPTION_STRIKE_TITLE = 43404;
constexpr UINT IDS_OPTION_ARBITRAGE_FIRST = 43451;  // 43451 to 43454 for the columns 1000 to 1003
constexpr UINT IDS_OPTION_DAYS_LEFT = 43457;
// The words after a side's name in its caption, and the title shown while the at-the-money call is in a
// secondary state (the status characters '4' and '5').
constexpr UINT IDS_OPTION_CALL_CAPTION = 43407;
constexpr UINT IDS_OPTION_PUT_CAPTION = 43408;
constexpr UINT IDS_OPTION_STATUS_TITLE = 43460;
constexpr int kStatusSecondFirst = 4;
constexpr int kStatusSecondLast = 5;
constexpr int kClrStatusTitle = 475;
// A row button is as wide as a "國" and this many pixels; the status title keeps this gap before the spot's line.
constexpr int kArrowButtonPad = 2;
constexpr int kStatusTitleGap = 12;
// Row codes: the call (100 + i) and the put (200 + i) of visible row i.
constexpr int kCallRowCode = 100;
constexpr int kPutRowCode = 200;
constexpr int kLastRowCode = 300;
// The pointer's last item was a summary line's name.
constexpr int kNameHitCode = 500;
// The main frame's function that opens a symbol's linked page, and the pane's own message that asks it for a
// row's contract.
constexpr int kFunctionOpenLink = 51;
constexpr UINT kMsgOpenRow = 1452;
constexpr UINT kMsgRowMenu = 1451;
// The row menu's item that adds the contract to a symbol list.
constexpr UINT kCmdAddToList = kZIVCmdAddToList;
constexpr UINT IDS_OPTION_ADD_TO_LIST = kIdsZIVAddToList;
// The column-shift buttons: the call grid's and the put grid's right buttons, then their left buttons; their
// width, their strip picture and their tips.
constexpr UINT kShiftCallRightId = 1102;
constexpr UINT kShiftPutRightId = 1103;
constexpr UINT kShiftCallLeftId = 1104;
constexpr UINT kShiftPutLeftId = 1105;
constexpr int kShiftButtonWidth = 16;
constexpr UINT kShiftStripBitmap = 90;
constexpr UINT IDS_OPTION_SHIFT_LEFT = 43405;
constexpr UINT IDS_OPTION_SHIFT_RIGHT = 43406;
// The notice of the first arbitrage trade of a frame.
constexpr UINT IDS_OPTION_ARBITRAGE_NOTICE = 51608;

}  // namespace option

namespace option {

// ---- The spread view ----------------------------------------------------------------------------------------------
constexpr UINT kSpreadGridId = 12;
// The strike-gap selector, the page selector inside the spread grid's header, and the spread type's two radio
// pairs: calls (1106) or puts (1107), bull (1108) or bear (1109).
constexpr UINT kStrikeGapSelectorId = 1280;
constexpr UINT kSpreadPageSelectorId = 1281;
constexpr UINT kRadioCalls = 1106;
constexpr UINT kRadioPuts = 1107;
constexpr UINT kRadioBull = 1108;
constexpr UINT kRadioBear = 1109;
// The spread quote types: leg A the lower strike, leg B the strike a gap higher on the same side.
constexpr int kSpreadBullCall = 1;  // calls, A bought at its ask, B sold at its bid
constexpr int kSpreadBearCall = 2;  // calls, A sold, B bought
constexpr int kSpreadBullPut = 3;   // puts, A bought, B sold
constexpr int kSpreadBearPut = 4;   // puts, A sold, B bought
// The strike gaps the selector offers.
constexpr int kFirstStrikeGap = 1;
constexpr int kLastStrikeGap = 5;
constexpr int kSpreadSelectorDropHeight = 160;
// The spread grid's columns: the value cells 0 to 5, then the bought leg's ask and size, the two strikes and the
// sold leg's bid and size. A grid holds at most kSpreadMaxColumns columns.
constexpr int kSpreadCellCount = 12;
constexpr int kSpreadAskColumn = 6;
constexpr int kSpreadBoughtStrikeColumn = 8;
constexpr int kSpreadSoldStrikeColumn = 9;
constexpr int kSpreadBidColumn = 10;
constexpr int kSpreadMaxColumns = 200;
constexpr int kSpreadHeaderLevels = 2;
// The column titles 43411 to 43422 and the group captions over the two legs; 43416 is the spread price column.
constexpr UINT IDS_SPREAD_MAX_LOSS = 43411;
constexpr UINT IDS_SPREAD_MAX_PROFIT = 43412;
constexpr UINT IDS_SPREAD_PROFIT_RATIO = 43413;
constexpr UINT IDS_SPREAD_BREAK_EVEN = 43414;
constexpr UINT IDS_SPREAD_UNWIND_PRICE = 43415;
constexpr UINT IDS_SPREAD_ENTRY_PRICE = 43416;
constexpr UINT IDS_SPREAD_BOUGHT_GROUP = 43417;
constexpr UINT IDS_SPREAD_ASK = 43418;
constexpr UINT IDS_SPREAD_SIZE = 43419;
constexpr UINT IDS_SPREAD_STRIKE = 43420;
constexpr UINT IDS_SPREAD_SOLD_GROUP = 43421;
constexpr UINT IDS_SPREAD_BID = 43422;
// The radio texts of the bull and bear spreads and the strike gap's caption.
constexpr UINT IDS_SPREAD_BULL = 43409;
constexpr UINT IDS_SPREAD_BEAR = 43410;
constexpr UINT IDS_SPREAD_GAP_CAPTION = 43455;
// The width of the hosted page selector's group.
constexpr int kSpreadPageGroupWidth = 160;
// A spread order: two option legs, marked as one combination.
constexpr int kSpreadOrderKind = 2;
// A contract's side in its extended attribute ("V4"): a call.
constexpr const char* kCallSideCode = "C";
// Colours: the limit-price backgrounds, the up, down and limit colours of a leg price.
constexpr int kClrLimitUpBack = 31;
constexpr int kClrLimitDownBack = 33;
constexpr int kClrUp = 28;
constexpr int kClrDown = 29;
constexpr int kClrLimitUp = 347;
constexpr int kClrLimitDown = 348;
// The colour rule that swaps the up and down colours of a field.
constexpr int kColourRuleSwapped = -3;

}  // namespace option

// The chain's call/put contract window: the messages that hand it the chosen call and put (wParam the symbol's
// text, null for none). Their numbers are the tab strips' messages' too (WM_PANEFRAME_SELECT_TAB,
// WM_PAGE_TAB_CHANGED), which go to other windows.
constexpr UINT WM_OPT_SET_CALL_CONTRACT = WM_USER + 604;
constexpr UINT WM_OPT_SET_PUT_CONTRACT = WM_USER + 605;
// The chain's view (wParam: 1 the chain, 2 the calls, 3 the puts), which is the sides the window shows; a number of
// its own.
constexpr UINT WM_OPT_SET_CONTRACT_MODE = WM_USER + 1630;
