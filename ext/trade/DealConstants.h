#pragma once
// Numbers of the trade library's deal manager and trade centre: the trade centre's window message, its query
// kinds, the deal types of symbols and the codes of an order record.

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// Sent to every window registered with the trade centre when the user's orders or fills changed: wParam the
// query kind that changed, lParam 0.
constexpr UINT WM_TRADECENTER_NOTIFY = WM_USER + 312;

// Query kinds of CTradeCenter::GetQueryData: the day's orders, the day's fills.
constexpr int kTradeQueryOrders = 0;
constexpr int kTradeQueryFills = 1;

// Deal types of a symbol (CTradeCenter::GetDealType): stocks, futures, options, Hong Kong securities, emerging
// stocks, futures combinations; kDealTypeNone for a symbol the trade library does not trade.
constexpr int kDealTypeStock = 0;
constexpr int kDealTypeFutures = 1;
constexpr int kDealTypeOption = 2;
constexpr int kDealTypeHongKong = 4;
constexpr int kDealTypeEmerging = 5;
constexpr int kDealTypeFuturesCombo = 6;
constexpr int kDealTypeNone = 99;
// The symbol types the deal types come from.
constexpr int kDealSymbolTypeStock = 1;
constexpr int kDealSymbolTypeFutures = 6;
constexpr int kDealSymbolTypeOption = 9;
constexpr int kDealSymbolTypeEmerging = 12;
constexpr int kDealSymbolTypeHongKong = 16;
constexpr int kDealFuturesComboSubType = 1;

// An order record's status: an order that works at the exchange (or did), a fill.
constexpr int kOrderStatusPending = 0;
constexpr int kOrderStatusWorking = 1;
constexpr int kOrderStatusCancelled = 2;
constexpr int kOrderStatusFailed = 3;
constexpr int kOrderStatusFilled = 4;
// The flag of an order the exchange accepted.
constexpr int kOrderFlagAccepted = 1;
// How an order is priced: at its price, at the limit-up, the limit-down or the reference price.
constexpr int kOrderPriceLimit = 0;
constexpr int kOrderPriceLimitUp = 1;
constexpr int kOrderPriceLimitDown = 2;
constexpr int kOrderPriceReference = 3;
// Where an order's price comes from: the user's price, or the market (shown at the last price).
constexpr int kOrderSourceUser = 0;
constexpr int kOrderSourceMarket = 2;
