#pragma once
// Numbers of the account report views (the settlement view and the views that follow its frame): templates,
// control ids, texts and the mixed-query keys.

#include "ext/trade/DealConstants.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/WinTypes.h"

// The settlement view's template, its account box and query button, and the report control it makes.
constexpr UINT IDD_MODE_VIEW_STOCK_TRANS = 30076;
constexpr int IDC_ACCOUNT_VIEW_ACCOUNTS = 670;
constexpr int IDC_ACCOUNT_VIEW_QUERY = 743;
constexpr UINT IDC_ACCOUNT_VIEW_REPORT = 6947;
// The query button's text, and the messages of a query without an account: the trade service is not connected,
// it lists no account, none is selected.
constexpr UINT kAccountStrQuery = 51046;
constexpr UINT kAccountStrNotConnected = 37449;
constexpr UINT kAccountStrNoAccounts = 37450;
constexpr UINT kAccountStrNoSelection = 37451;
// The settlement query's key, and the texts its rows must carry.
inline constexpr const char* kAccountKeyStockTrans = "eTransMoney";
constexpr int kStockTransTexts = 13;
// The account kinds the securities views list besides the securities kind (kAccountKindStock), which they
// select first: any group, and the second securities kind.
constexpr int kAccountKindAny = 0;
constexpr int kAccountKindStock2 = 4;
// The broadcast refresh's lParam the securities views answer, and the futures views.
constexpr LPARAM kAccountRefreshStock = 1;
constexpr LPARAM kAccountRefreshFutures = 2;
// The query bar's height and the widths of its account box and button.
constexpr int kAccountBarHeight = 24;
constexpr int kAccountBoxWidth = 180;
// The least width an account box keeps in a narrow view: still room for an account holder's name.
constexpr int kAccountBarBoxLeast = 100;
constexpr int kAccountButtonWidth = 60;
constexpr int kAccountColumnWidth = 60;
// A column's width for its title: pixels per Big5 byte of the title, and the margins.
constexpr int kAccountTitleBytePixels = 7;
constexpr int kAccountTitlePadding = 18;
// The least widths of a date column ("2024/01/05"), of the ledger's memo and of a bank account number.
constexpr int kAccountDateWidth = 90;
constexpr int kAccountMemoWidth = 140;
constexpr int kAccountBankAccountWidth = 130;
// The settlement columns' titles, in column order: trade date, pay date, buy amount, buy fee, buy net, sell
// amount, sell fee, tax, sell net, total amount, total fee, net payable.
inline constexpr UINT kStockTransTitles[] = {51221, 51266, 51561, 51255, 51645, 51564,
                                             51255, 51256, 51645, 51567, 51568, 51644};

// The unrealised-gains and bank-balance views' template, the ledger view's, and the ledger's date pickers and
// the text between them.
constexpr UINT IDD_MODE_VIEW_STOCK_BALANCE = 30078;
constexpr UINT IDD_MODE_VIEW_STOCK_LEDGER = 30081;
constexpr int IDC_LEDGER_VIEW_START = 1305;
constexpr int IDC_LEDGER_VIEW_END = 1306;
constexpr int IDC_LEDGER_VIEW_TO = 650;
constexpr int kLedgerPickerWidth = 100;
constexpr int kLedgerToWidth = 16;
// The three views' mixed-query keys, and the texts a row of each must carry.
inline constexpr const char* kAccountKeyUnGains = "eUnGains";
inline constexpr const char* kAccountKeyBankBalance = "ePPower";
inline constexpr const char* kAccountKeyLedger = "eLedger";
constexpr int kUnGainTexts = 14;
constexpr int kBankBalanceTexts = 7;
constexpr int kLedgerTexts = 6;
// The ledger query's first parameter, and the number of its parameters.
constexpr int kLedgerQueryKind = 1;
constexpr int kLedgerParamCount = 5;
// The service kind of the accounts that keep a ledger (and have no bank balance).
constexpr int kAccountServiceKindLedger = 4;
// The ledger's dates out of order; the refusal of a page the account's service kind lacks (a format of the
// page's name), and the two pages' names.
constexpr UINT kAccountStrLedgerRange = 37458;
constexpr UINT kAccountStrServiceLacks = 51678;
constexpr UINT kAccountStrLedgerName = 51643;
constexpr UINT kAccountStrBalanceName = 51677;
// The market letters of a gains row (listed, over the counter, emerging) and their texts.
inline constexpr const char* kUnGainMarketLetters[] = {"H", "O", "R"};
inline constexpr UINT kUnGainMarketTexts[] = {51408, 51409, 51410};
// The gains columns' titles: symbol, market, order type, market price, quantity, cost, reference price,
// reference amount, price range, unrealised net, unrealised gain, gain rate, break-even price.
inline constexpr UINT kUnGainTitles[] = {51137, 51153, 51132, 51113, 51269, 51223, 51133,
                                         51438, 51433, 51434, 51435, 51436, 51437};
// The bank-balance columns' titles: bank account, locked, available, balance, previous balance, currency.
inline constexpr UINT kBankBalanceTitles[] = {51494, 51680, 51653, 51652, 51654, 51194};
// The ledger columns' titles: date, memo, amount out, amount in, balance, currency.
inline constexpr UINT kLedgerTitles[] = {51536, 51674, 51675, 51676, 51677, 51194};
// The floating account report windows: their titles (one per menu command, in command order) and size.
constexpr UINT kAccountWndTitleFirst = 63956;
constexpr int kAccountWndWidth = 1040;
constexpr int kAccountWndHeight = 300;
// The futures equity view's template, its HTML part and its mixed-query key.
constexpr UINT IDD_MODE_VIEW_FUT_EQUITY = 396;
constexpr UINT IDC_ACCOUNT_VIEW_HTML = 6934;
inline constexpr const char* kAccountKeyEquity = "efEquity";
// The trade types of open positions: single-leg futures, options and either; two-leg options and futures.
constexpr int kOITradeFutures = HVP_TT_FUTURES;
constexpr int kOITradeOptions = HVP_TT_OPTION;
constexpr int kOITradeAll = HVP_TT_FUTOPT;
constexpr int kOITradeOptionPair = HVP_TT_OPTION_PAIR;
constexpr int kOITradeFuturesSpread = HVP_TT_FUTURES_SPREAD;
// The side words of the open-interest rows: buy, sell, neither.
constexpr UINT kOISideBuy = 63942;
constexpr UINT kOISideSell = 63943;
constexpr UINT kOISideNone = 63941;
// The futures open-interest view's template, its kind button and the control it hides.
constexpr UINT IDD_MODE_VIEW_FUT_OI = 393;
constexpr int IDC_OI_VIEW_KIND = 741;
constexpr int IDC_OI_VIEW_SPARE = 745;
constexpr int kOIKindButtonWidth = 110;
// The kinds of positions the view lists, in menu order: the menu text, and whether choosing it is a quiet query
// (the others wake the trade server and the other views when the answer comes) and asks the full layout.
struct OIQueryKind {
  int kind;
  UINT text;
  bool automatic;
  bool fullLayout;
};
inline constexpr OIQueryKind kOIQueryKinds[] = {{kOITradeAll, 37293, true, false},
                                                {kOITradeFutures, 63966, true, false},
                                                {kOITradeOptions, 63967, true, false},
                                                {kOITradeOptionPair, 37292, false, true}};
// The view's columns: product, side, open quantity (the link), average price, profit, currency; the column of
// the link.
inline constexpr UINT kOITitles[] = {59550, 59551, 59553, 59554, 59555, 59556};
constexpr int kOIQuantityColumn = 2;
// The trade bar's opening mode of an offsetting order: as the trade settings say.
constexpr int kOIOffsetMode = -1;
// The offset flag of an offsetting order.
constexpr int kOIOffsetClose = 1;
// The trade library's colour indexes of a two-leg row: its side buy, sell, neither.
constexpr int kOIColorBuy = 39;
constexpr int kOIColorSell = 40;
constexpr int kOIColorNone = 4;
// The stock holding view's template, its variant button (741) and its column switch (745).
constexpr UINT IDD_MODE_VIEW_STOCK_HOLDING = 391;
constexpr int IDC_HOLDING_VIEW_VARIANT = 741;
constexpr int IDC_HOLDING_VIEW_COLUMNS = 745;
// The account summary of the securities holdings and the button that shows it in place of the rows (ids of our
// own), with the button's text.
constexpr int IDC_HOLDING_VIEW_SUMMARY = 7461;
constexpr int IDC_HOLDING_VIEW_SUMMARY_BUTTON = 7462;
constexpr UINT kHoldingStrSummary = 50019;
// The holding view's account modes: securities accounts first, Hong Kong accounts first.
constexpr int kHoldingModeStock = 0;
constexpr int kHoldingModeHK = 1;
// The account kind of Hong Kong accounts.
constexpr int kAccountKindHK = 3;
// The holding reports: the full one, odd shares, trade type 9, Hong Kong.
constexpr int kHoldingReportTT3 = 1;
constexpr int kHoldingReportTT1 = 2;
constexpr int kHoldingReportTT9 = 3;
constexpr int kHoldingReportHK = 4;
// The trade type of the holdings only the trade-type-9 report lists.
constexpr int kHoldingTradeType9 = 9;
// The variant menu's texts (TT3, TT1, TT9) and the column switch's caption.
inline constexpr UINT kHoldingVariantTexts[] = {63968, 63969, 37199};
constexpr UINT kHoldingStrColumns = 63970;
// The broadcast group the holding views answer and send (the securities group).
constexpr LPARAM kHoldingRefreshGroup = kAccountRefreshStock;
// What the trade server's worker is woken for after the user's query: securities, Hong Kong holdings.
constexpr int kHoldingSignalStock = 1;
constexpr int kHoldingSignalHK = 3;
// The order types a holding's buy and sell links propose.
constexpr int kHoldingOrderTypeMargin = 5;
constexpr int kHoldingOrderTypeShort = 6;
// The labels of a Hong Kong holding (selector 0, 1).
constexpr UINT kHKHoldingLabelGeneral = 62976;
constexpr UINT kHKHoldingLabelBooked = 62975;
// The Hong Kong holding view's template and the account group it answers and wakes.
constexpr UINT IDD_MODE_VIEW_HK_HOLDING = 392;
constexpr LPARAM kHKHoldingRefreshGroup = 3;
