#pragma once
// Numbers of the account report views (the settlement view and the views that follow its frame): templates,
// control ids, texts and the mixed-query keys.

#include "ext/trade/DealConstants.h"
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
// The broadcast refresh's lParam the securities views answer.
constexpr LPARAM kAccountRefreshStock = 1;
// The query bar's height and the widths of its account box and button.
constexpr int kAccountBarHeight = 24;
constexpr int kAccountBoxWidth = 180;
constexpr int kAccountButtonWidth = 60;
constexpr int kAccountColumnWidth = 60;
// The settlement columns' titles, in column order: trade date, pay date, buy amount, buy fee, buy net, sell
// amount, sell fee, tax, sell net, total amount, total fee, net payable.
inline constexpr UINT kStockTransTitles[] = {51221, 51266, 51561, 51255, 51645, 51564,
                                             51255, 51256, 51645, 51567, 51568, 51644};
