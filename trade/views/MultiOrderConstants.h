#pragma once
// Control ids, string ids and limits of the multi-order list views.

#include "ext/trade/DealConstants.h"
#include "platform/core/WinTypes.h"
#include "trade/reports/ReportConstants.h"

constexpr UINT kMultiOrderTemplateId = 402;
// The lists with an account box above the grid (the emerging list, the broker's grids).
constexpr UINT kMultiOrderAccountTemplateId = 422;
// The broker's Hong Kong grid: the account box and a label with the local time beside it.
constexpr UINT kMultiOrderHKTemplateId = 423;
constexpr int kMultiOrderTimeLabelId = 761;
// The time label is written again every minute, by this timer.
constexpr UINT_PTR kMultiOrderTimeTimerId = 9237;
constexpr UINT kMultiOrderTimeTimerMs = 60000;
// A broker grid's two-leg row whose quote has no price.
constexpr const char* kMultiOrderUnpricedText = "--";
// The broker grids' own buckets (those outside a bucket window): one per market, under this instance of the
// store, which no bucket window shows, and named after the grids.
constexpr const char* kBrokerGridBucketInst = "BrokerGrid";
constexpr const char* kBrokerGridBucketName = "券商多筆下單";
// A list holds at most this many orders.
constexpr int kMultiOrderMaxRows = 500;

// The order files' root, and the sections and elements of the lists' settings and order files.
constexpr const char* kOrderFileRoot = "PlmOrdersFile";
constexpr const char* kUserUISection = "UserUI";
constexpr const char* kOrdersSection = "Orders";
constexpr const char* kOrderElement = "Order";
constexpr const char* kKeepOrderValue = "KeepOrder";

// The order types of a securities row (the trade library's texts name them): cash, margin purchase, short sale.
constexpr int kOrderTypeCash = 0;
constexpr int kOrderTypeMarginBuy = 1;
constexpr int kOrderTypeShortSell = 2;

// The order types of a Hong Kong row: an enhanced limit order, and an at-auction order, which takes no price.
constexpr int kHKOrderTypeEnhancedLimit = 12;
constexpr int kHKOrderTypeAuction = 10;
constexpr UINT kTextHKOrderTypeAuction = 59580;
constexpr UINT kTextHKOrderTypeEnhancedLimit = 59582;

// The Hong Kong price option's price type (column kMultiColHKOption).
constexpr int kPriceKindHKOption = 5;

// Controls.
constexpr int kMultiOrderKeepBoxId = 730;
constexpr int kMultiOrderCheckAllId = 750;
constexpr int kMultiOrderUncheckAllId = 751;
constexpr int kMultiOrderSpecialPriceId = 752;
constexpr int kMultiOrderSendId = 753;
constexpr int kMultiOrderDeleteId = 754;
constexpr int kMultiOrderImportId = 758;
constexpr int kMultiOrderExportId = 759;
// The emerging list's account box: it shows the orders of one account, or of all.
constexpr int kMultiOrderAccountBoxId = 670;
// The box a quantity or price cell is edited in.
constexpr int kMultiOrderCellEditId = 760;
// The trade library's order-state reports a list follows (wParam of WM_ORDER_STATE_NOTIFY, lParam a
// std::vector<COrder*>).
constexpr WPARAM kOrderStateListFirst = kOrderStateBooked;
constexpr WPARAM kOrderStateListLast = kOrderStateRefused;

// The grid's columns.
constexpr int kMultiColCheck = 0;
constexpr int kMultiColDelete = 1;
constexpr int kMultiColAccount = 2;
constexpr int kMultiColTradeType = 3;
constexpr int kMultiColOrderType = 4;
constexpr int kMultiColSide = 5;
constexpr int kMultiColCondition = 6;
constexpr int kMultiColSymbol = 7;
constexpr int kMultiColCurrentPrice = 8;
constexpr int kMultiColQuantity = 9;
constexpr int kMultiColPrice = 10;
constexpr int kMultiColMessage = 11;
constexpr int kMultiColHKOption = 12;
// A futures row's open/close flag: ticked, the other value of the preset (3); clear, the broker decides (2).
constexpr int kMultiColOpenClose = 13;
constexpr int kMultiColSend = 14;
// A futures and options row's product button: it opens the product search of the row's deal kind.
constexpr int kMultiColProduct = 15;
// An emerging stock's row names the broker it trades with (code and name).
constexpr int kMultiColBroker = 16;
constexpr int kMultiColCount = 17;

// Messages.
constexpr UINT kMsgListNoPrice = 37452;
constexpr UINT kMsgListNoSide = 37453;
constexpr UINT kMsgListNoQuantity = 37460;
constexpr UINT kMsgListNoneChecked = 37462;
constexpr UINT kMsgListDeleteAsk = 37463;
constexpr UINT kMsgListFull = 38875;
constexpr UINT kMsgListBadUnit = 59590;
constexpr UINT kMsgListStopped = 37021;
constexpr UINT kMsgListFileUnread = 52688;

// Column titles: 37500 + the title's number in the column table (see CVierEvoruM::CreateColumns).
constexpr UINT kMultiColumnTitles[kMultiColCount] = {37500, 37508, 37502, 37517, 37503, 37504, 37510, 37505,
                                                     37519, 37506, 37520, 37511, 37516, 37513, 37518, 38124,
                                                     51167};
// Button and box captions, the cell texts.
constexpr UINT kTextCheckAll = 37597;
constexpr UINT kTextUncheckAll = 37598;
// A Hong Kong row's choice: a reserved or a normal order.
constexpr int kHKChoiceReserved = 1;
constexpr UINT kTextHKChoiceReserved = 62975;
constexpr UINT kTextHKChoiceNormal = 62976;
constexpr UINT kTextSpecialPrice = 37523;
constexpr UINT kTextSendChecked = 37524;
constexpr UINT kTextDeleteChecked = 37525;
constexpr UINT kTextImport = 37526;
constexpr UINT kTextExport = 37527;
constexpr UINT kTextKeepOrders = 37528;
constexpr UINT kTextTradeRegular = 37529;  // + 0 regular, + 1 odd-share, + 2 fixed-price session
constexpr UINT kTextSideBuy = 37532;
constexpr UINT kTextSideSell = 37533;
constexpr UINT kTextSideNone = 37534;
constexpr UINT kTextMarketPrice = 37535;
constexpr UINT kTextLimitPrice = 37556;
// The price kinds without number, from limit up (1) to market (4): the reports' texts of them, in that order.
constexpr UINT kTextPriceKindFirst = kReportStrPriceLimitUp;
static_assert(kReportStrPriceMarket - kTextPriceKindFirst == kOrderPriceMarket - kOrderPriceLimitUp);
// The conditions a futures row picks from.
constexpr UINT kTextConditionROD = 37279;
constexpr UINT kTextConditionIOC = 37283;
constexpr UINT kTextConditionFOK = 37282;
constexpr UINT kTextRowDelete = 37536;
constexpr UINT kTextRowSend = 37537;
constexpr UINT kTextProductChange = 38124;
constexpr UINT kTextAllAccounts = 47265;
// The broker cell's entry that names no broker.
constexpr UINT kTextBrokerNone = 51168;
// The market data's information table of the brokers that quote emerging stocks: rows of code, name, branch and
// telephone.
constexpr int kEmergingBrokerInfoKind = 1;
